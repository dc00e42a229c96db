// File -> "Export Report…" and "Export Plots…" on the real window: the report's text, read back
// from the PDF with pdftotext, holds what the page shows in the language shown; the plots come
// out as an SVG drawing of paths and as a PNG image of the size asked for; a page with nothing
// solved and a file that cannot be written each give one message.
#include <sys/resource.h>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXYSeries>
#include <csignal>

#include "app/ComparisonTexts.h"
#include "app/ReportTexts.h"
#include "controls/ControlIds.h"
#include "database/DatabasePath.h"
#include "gui/report/ExportCommands.h"
#include "gui/report/ReportFiles.h"
#include "pages/PageFields.h"
#include "support/MainWindowFixture.h"
#include "support/PlotView.h"
#include "support/WidgetInput.h"

namespace zolt {
namespace {

namespace id = ids;
using testing::ClickThroughWindow;
using testing::TypeThroughWindow;

// The PDF's text as pdftotext reads it, one space for each run of white space, so that a value
// that wraps inside its cell still reads as one.
QString PdfText(const QString& path, int page = 0) {
  QStringList arguments;
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  arguments << path << "-";
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), arguments);
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

int PdfPageCount(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  if (!pdfinfo.waitForFinished(30000)) return 0;
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
          .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

}  // namespace

class ReportExportTest : public testing::MainWindowFixture {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

  QString Shown(ControlId control) { return QString::fromStdString(Linear().Text(control)); }

  // A move with an S-curve and both checks, a family search, and the first suitable motor
  // shown.
  void SizeTheWorkedMove() {
    const std::pair<ControlId, const char*> move[] = {
        {id::kMaxVelocityEntry, "1.5"},    {id::kMaxAccelerationEntry, "10"},
        {id::kTravelDistanceEntry, "0.6"}, {id::kPayloadMassEntry, "12"},
        {id::kDwellTimeEntry, "0.3"},      {id::kFrictionEntry, "8"},
        {id::kSCurveEntry, "25"},          {id::kBusVoltageEntry, "300"},
        {id::kAmbientEntry, "40"}};
    for (const auto& [field, text] : move) {
      TypeThroughWindow(Linear(), field, QString::fromLatin1(text));
    }
    ClickThroughWindow(Linear(), id::kCalculateProfile);
    ClickThroughWindow(Linear(), id::kCalculateMotor);
    QVERIFY(!Shown(id::kSuitableMotors).isEmpty());
  }

  void Trigger(MenuItem item, const QString& answer) {
    presenter_.fileToChoose = answer;
    window_->Menu().Action(item)->trigger();
  }

 private slots:
  void initTestCase() {
    LoadPlotModule();
    QVERIFY(folder_.isValid());
  }
  void init() { OpenWindow(DefaultDatabaseFolder()); }
  void cleanup() { window_.reset(); }

  void reportHoldsWhatThePageShows_data() {
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
  }
  // Every entry set, every solved value, the chosen motor's values and what it must deliver,
  // each with the label the page shows it under, in the language shown.
  void reportHoldsWhatThePageShows() {
    QFETCH(bool, chinese);
    SizeTheWorkedMove();
    if (chinese) ClickThroughWindow(window_->LanguageButton());
    const QString path = folder_.filePath(chinese ? "zh.pdf" : "en.pdf");
    Trigger(MenuItem::ExportReport, path);
    QCOMPARE(presenter_.messages, QStringList{});
    const QString text = PdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) must read the report");

    const InterfaceLanguage language =
        chinese ? InterfaceLanguage::Chinese : InterfaceLanguage::English;
    QVERIFY(text.contains(QString::fromUtf8(ReportTextOf(ReportText::Title, language))));
    QVERIFY(text.contains(QString::fromUtf8(ReportTextOf(ReportText::Assumptions, language))));
    QStringList missing;
    const auto expect = [&](ControlId label, ControlId value, std::string_view unit) {
      if (Shown(value).isEmpty()) return;  // a blank field is left out
      const QString line = Shown(label) + " " + Shown(value) + " " + QString::fromUtf8(unit);
      if (!text.contains(line.simplified())) missing << line;
    };
    for (const ConditionRow& row : ConditionRows(MotorKind::Linear)) {
      if (row.entry == id::kInclineEntry) continue;  // left blank: not reported
      expect(row.label, row.entry, row.unit);
      expect(row.label, row.calculated, row.unit);
    }
    for (const auto fields : {&ResultFields, &MotorFields, &ApplicationFields}) {
      for (const ShownField& field : fields(MotorKind::Linear)) {
        expect(field.label, field.field, field.unit);
      }
    }
    for (const CheckEntry& check : CheckEntries()) expect(check.label, check.entry, check.unit);
    QVERIFY(!Shown(id::kVoltageUse).isEmpty() && !Shown(id::kWindingTemperature).isEmpty());
    expect(id::kSuitableMotorsLabel, id::kSuitableMotors, "");
    // The comparison: its headings, and a row for every motor of the family searched.
    for (const ComparisonColumn column :
         {ComparisonColumn::Motor, ComparisonColumn::RmsUse, ComparisonColumn::Failed}) {
      // A narrow column wraps its heading: the words may come apart.
      const QString heading = QString::fromStdString(ComparisonHeading(column, language, false));
      if (!QString(text).remove(' ').contains(QString(heading).remove(' '))) missing << heading;
    }
    // Only the table names the motors that were not chosen; the cells of a row may come out
    // of pdftotext apart where a neighbouring cell wraps.
    for (int i = 0; i < Linear().ListCount(id::kSelectedMotor); ++i) {
      const QString motor = QString::fromStdString(Linear().ListEntry(id::kSelectedMotor, i));
      if (motor != "--Any--" && !text.contains(motor + " ")) missing << motor;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));
    QVERIFY(!text.contains(Shown(id::kInclineLabel)));
  }

  // The report is of the page in front: the rotary page's, once its tab is chosen, with its
  // own labels and units; the linear page behind it has nothing solved.
  void reportIsOfThePageInFront() {
    window_->Menu().Action(MenuItem::RotaryTab)->trigger();
    window_->Tabs()->setCurrentIndex(1);
    WidgetControls& rotary = window_->RotaryPageDialog().Controls();
    // What the inertia calculator's "Accept" writes.
    rotary.WidgetAs<QLineEdit>(id::kPayloadInertiaCalculated)->setText(QStringLiteral("0.02"));
    for (const auto& [field, text] :
         {std::pair{id::kRotationTimeEntry, "0.4"}, std::pair{id::kRotationAngleEntry, "90"},
          std::pair{id::kDwellTimeEntry, "0.2"}}) {
      TypeThroughWindow(rotary, field, QString::fromLatin1(text));
    }
    ClickThroughWindow(rotary, id::kCalculateProfile);
    const QString path = folder_.filePath("rotary.pdf");
    Trigger(MenuItem::ExportReport, path);
    QCOMPARE(presenter_.messages, QStringList{});
    const QString text = PdfText(path);
    for (const QString& expected :
         {QStringLiteral("Direct-Drive Rotary"), QStringLiteral("Rotation Angle 90 deg"),
          QStringLiteral("Required RMS Torque ") +
              QString::fromStdString(rotary.Text(id::kRequiredRms)) + QStringLiteral(" N-m")}) {
      QVERIFY2(text.contains(expected), qPrintable(expected));
    }
  }

  // Both figures as vector lines of an SVG drawing, each curve with every piece between its
  // plotted points; and the PNG image at the export's size.
  void plotsExportAsPathsAndPixels() {
    SizeTheWorkedMove();
    const QString svgPath = folder_.filePath("plots.svg");
    Trigger(MenuItem::ExportPlots, svgPath);
    QCOMPARE(presenter_.messages, QStringList{});
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString drawing = QString::fromUtf8(svg.readAll());
    // The straight pieces drawn in the curves' colour: Qt Charts draws a curve piece by piece.
    qsizetype pieces = 0;
    QRegularExpressionMatchIterator groups =
        QRegularExpression(QStringLiteral("<g [^>]*stroke=\"#0000ff\"[^>]*>(.*?)</g>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .globalMatch(drawing);
    while (groups.hasNext()) {
      QRegularExpressionMatchIterator lines =
          QRegularExpression(QStringLiteral("points=\"([^\"]*)\""))
              .globalMatch(groups.next().captured(1));
      while (lines.hasNext()) {
        pieces += lines.next().captured(1).split(' ', Qt::SkipEmptyParts).size() - 1;
      }
    }
    qsizetype plotted = 0;
    for (const ControlId graph : {id::kVelocityGraph, id::kLoadGraph}) {
      QChartView* view = testing::ChartViewOf(Linear(), graph);
      QVERIFY(view != nullptr);
      // A piece between two equal points draws nothing and is left out.
      const QList<QPointF> points =
          static_cast<QXYSeries*>(view->chart()->series().first())->points();
      for (qsizetype i = 1; i < points.size(); ++i) plotted += points[i] != points[i - 1] ? 1 : 0;
    }
    QVERIFY(plotted > 0);
    QCOMPARE(pieces, plotted);

    const QString pngPath = folder_.filePath("plots.png");
    Trigger(MenuItem::ExportPlots, pngPath);
    QCOMPARE(presenter_.messages, QStringList{});
    const QImage image(pngPath);
    QCOMPARE(image.size(), QSize(kPlotExportWidth, kPlotExportHeight));
  }

  // Before "Calculate Profile" there is nothing to report: one message, and no file is
  // written.
  void nothingSolvedNothingExported() {
    for (const MenuItem item : {MenuItem::ExportReport, MenuItem::ExportPlots}) {
      presenter_.messages.clear();
      Trigger(item, folder_.filePath("never.pdf"));
      QCOMPARE(
          presenter_.messages,
          QStringList{QString::fromStdString(window_->Messages()[MessageSlot::NothingToExport])});
    }
    QVERIFY(!QFile::exists(folder_.filePath("never.pdf")));
  }

  // A table longer than a page: no row is cut by a page break, and every page it continues on
  // starts with its headings again. Each row's cells wrap onto several lines.
  void longTablesBreakBetweenRows() {
    ReportDocument report;
    report.title = "Rows";
    report.footer = "footer";
    report.pageNumber = "Page %1";
    ReportBlock table{ReportBlock::Kind::Table, {}, {{"Name", "Text"}}, 0};
    const int rows = 90;
    for (int r = 0; r < rows; ++r) {
      const std::string n = std::to_string(r);
      table.rows.push_back({"row-" + n, "first-" + n + " " + std::string(160, 'x') + " last-" + n});
    }
    report.blocks.push_back(table);
    const QString path = folder_.filePath("rows.pdf");
    QString error;
    QVERIFY2(WriteReportPdf(
                 report, [](ControlId, QPainter&, const QRectF&, const QSize&) {}, path, &error),
             qPrintable(error));
    const int pages = PdfPageCount(path);
    QVERIFY(pages >= 2);
    int found = 0;
    for (int page = 1; page <= pages; ++page) {
      const QString text = PdfText(path, page);
      // pdftotext may join neighbouring cells without a space.
      QVERIFY2(QString(text).remove(' ').startsWith(page == 1 ? "RowsNameText" : "NameText"),
               qPrintable(text.left(80)));
      for (int r = 0; r < rows; ++r) {
        const bool first = text.contains(QStringLiteral("first-%1 ").arg(r));
        const bool last = text.contains(QStringLiteral("last-%1 ").arg(r)) ||
                          text.endsWith(QStringLiteral("last-%1").arg(r));
        QVERIFY2(first == last, qPrintable(QStringLiteral("row %1 on page %2").arg(r).arg(page)));
        found += first ? 1 : 0;
      }
    }
    QCOMPARE(found, rows);
  }

  // A file that cannot be written is named in one message with the reason, and a file already
  // there is replaced only by a whole new one.
  void unwritableFileSaysSo() {
    SizeTheWorkedMove();
    const QString missingFolder = folder_.filePath("no-such-folder/report.pdf");
    Trigger(MenuItem::ExportReport, missingFolder);
    QCOMPARE(presenter_.messages.size(), 1);
    QVERIFY(presenter_.messages.front().startsWith(
        QString::fromStdString(window_->Messages()[MessageSlot::ReportNotWritten])));
    QVERIFY(presenter_.messages.front().contains(QDir::toNativeSeparators(missingFolder)));

    // A file-size limit cuts the new report short: the report already there stays whole.
    const QString earlier = folder_.filePath("earlier.pdf");
    {
      QFile file(earlier);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("the earlier report");
    }
    rlimit unlimited{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    const rlimit small{4096, unlimited.rlim_max};
    presenter_.messages.clear();
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    Trigger(MenuItem::ExportReport, earlier);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    QCOMPARE(presenter_.messages.size(), 1);
    QVERIFY(presenter_.messages.front().startsWith(
        QString::fromStdString(window_->Messages()[MessageSlot::ReportNotWritten])));
    QFile kept(earlier);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the earlier report"));
    QCOMPARE(QDir(folder_.path()).entryList({"earlier.pdf*"}, QDir::Files | QDir::Hidden),
             QStringList{"earlier.pdf"});

    presenter_.messages.clear();
    Trigger(MenuItem::ExportPlots, folder_.filePath("no-such-folder/plots.svg"));
    QCOMPARE(presenter_.messages.size(), 1);
    QVERIFY(presenter_.messages.front().startsWith(
        QString::fromStdString(window_->Messages()[MessageSlot::PlotsNotWritten])));
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::ReportExportTest)
#include "ReportExportTest.moc"
