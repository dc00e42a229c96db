// The "Motor Comparison" window driven as a user drives it: opened from the page's button and
// the Tools menu, filled by "Calculate Motor", sorted and chosen from with the mouse and the
// keyboard through its native window, exported to CSV, in both languages. The catalogue is a
// small family written for these tests, whose ratings order the motors differently by name, by
// text and by number.
#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QWindow>
#include <cmath>

#include "WindowFixture.h"
#include "controls/ControlIds.h"
#include "gui/SaveFileChooser.h"
#include "gui/comparison/DlgMotorComparison.h"
#include "numbers/TextToNumber.h"
#include "support/RowTrace.h"
#include "support/WidgetInput.h"

namespace zolt {
namespace {

namespace id = ids;
using testing::ClickThroughWindow;
using testing::TypeThroughWindow;

// Ratings (continuous, peak in N) spread so that the RMS use sorts differently as text and as
// number, and a name that a CSV field must quote.
struct FixtureMotor {
  const char* name;
  int continuous;
  int peak;
  double coilWeight;
};
const FixtureMotor kAlpha[] = {{"Small", 8, 40, 0.5},
                               {"Medium", 60, 300, 2.0},
                               {"Large", 200, 900, 4.0},
                               {"Quote \"Q\", 7", 100, 500, 3.0}};
// Suitable first with the highest RMS use first, then the one that is not, as evaluated.
const QStringList kDefaultOrder = {"Medium", "Quote \"Q\", 7", "Large", "Small"};

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

void WriteCatalogue(const QString& folder) {
  QByteArray list;
  for (const FixtureMotor& motor : kAlpha) {
    list += QByteArray(motor.name) + "\n";
    WriteFile(folder + QLatin1Char('/') + QString::fromUtf8(motor.name) + QStringLiteral(".mtr"),
              "[Motor_Parameters]\nContinuous_Force=" + QByteArray::number(motor.continuous) +
                  "\nPeak_Force=" + QByteArray::number(motor.peak) +
                  "\nContinuous_Current=3\nPeak_Current=12\nInductance=5\nResistance=2"
                  "\nForce_Constant=" +
                  QByteArray::number(motor.continuous / 3.0) +
                  "\nBack_EMF_Constant=20\nCoil_Weight=" + QByteArray::number(motor.coilWeight) +
                  "\nCoil_Length=120\nElectrical_Cycle_Length=60\n");
  }
  WriteFile(folder + QStringLiteral("/Alpha.dat"), list);
  WriteFile(folder + QStringLiteral("/Beta.dat"), "Medium\n");
  // The linear page starts on the second family.
  WriteFile(folder + QStringLiteral("/LinearMotorFamily.dat"), "Beta\nAlpha\n");
  WriteFile(folder + QStringLiteral("/DDR-Family.dat"), "Gamma\n");
  WriteFile(folder + QStringLiteral("/Gamma.dat"), "Spin\n");
  WriteFile(folder + QStringLiteral("/Spin.mtr"),
            "[Motor_Parameters]\nContinuous_Torque=50\nPeak_Torque=150\nContinuous_Current=3"
            "\nPeak_Current=9\nInductance=4\nResistance=1.5\nTorque_Constant=10"
            "\nBack_EMF_Constant=3\nInertia=0.05\nCoil_Length=180\nPole_Number=10\n");
}

// Answers the file dialog with a path set beforehand.
class AnsweringChooser final : public SaveFileChooser {
 public:
  QString Choose(QWidget*, const QString&, const QString&, const QString&,
                 const QString&) override {
    ++asked;
    return answer;
  }
  QString answer;
  int asked = 0;
};

// RFC 4180 read back: fields split at commas outside quotes, "" inside quotes is one quote,
// records end in CR LF. Returns the records, or nothing when a line ends otherwise.
QList<QStringList> ParseCsv(const QString& text, bool* wellFormed) {
  QList<QStringList> records;
  QStringList record;
  QString field;
  bool quoted = false;
  *wellFormed = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      record << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      record << field;
      records << record;
      record.clear();
      field.clear();
      ++i;
    } else if (c == u'\r' || c == u'\n') {
      *wellFormed = false;
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !record.isEmpty()) *wellFormed = false;  // no CR LF after the last
  return records;
}

}  // namespace

class ComparisonWindowTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture fixture_;
  QTemporaryDir catalogue_;
  ZoltMotorSizerDlg* window_ = nullptr;

  WidgetControls& Linear() { return window_->LinearPageDialog().Controls(); }
  DlgMotorComparison* Comparison() { return window_->Comparison(); }
  QTableView* Table() { return Comparison()->Table(); }
  QAbstractItemModel* Shown() { return Table()->model(); }

  int Column(ComparisonColumn column) const { return static_cast<int>(column); }
  QString Cell(int row, ComparisonColumn column) {
    return Shown()->index(row, Column(column)).data().toString();
  }
  QStringList ColumnTexts(ComparisonColumn column) {
    QStringList texts;
    for (int row = 0; row < Shown()->rowCount(); ++row) texts << Cell(row, column);
    return texts;
  }
  QStringList Headings() {
    QStringList headings;
    for (int column = 0; column < Shown()->columnCount(); ++column)
      headings << Shown()->headerData(column, Qt::Horizontal).toString();
    return headings;
  }
  int RowOf(const QString& motor) {
    return static_cast<int>(ColumnTexts(ComparisonColumn::Motor).indexOf(motor));
  }

  // A 5 kg payload moved 0.3 m at up to 1 m/s and 10 m/s², with dwell and friction.
  void TypeTheMove() {
    const std::pair<ControlId, const char*> move[] = {
        {id::kMaxVelocityEntry, "1"},      {id::kMaxAccelerationEntry, "10"},
        {id::kTravelDistanceEntry, "0.3"}, {id::kPayloadMassEntry, "5"},
        {id::kDwellTimeEntry, "0.2"},      {id::kFrictionEntry, "5"}};
    for (const auto& [field, text] : move)
      TypeThroughWindow(Linear(), field, QString::fromLatin1(text));
  }

  void OpenWithTheButton() {
    ClickThroughWindow(Linear(), id::kCompareButton);
    QVERIFY(Comparison() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
  }

  // The comparison window opened with the page's button, and the family searched.
  // The move typed first: the comparison window takes the focus when it opens.
  void OpenAndSearch() {
    TypeTheMove();
    OpenWithTheButton();
    ClickThroughWindow(Linear(), id::kCalculateMotor);
    QCOMPARE(fixture_.presenter.messages, QStringList());
    QCOMPARE(Shown()->rowCount(), 4);
  }

  void ClickCell(int row, ComparisonColumn column) {
    const QModelIndex index = Shown()->index(row, Column(column));
    Table()->scrollTo(index);
    ClickThroughWindow(Table()->viewport(), Table()->visualRect(index).center());
  }

  void ClickHeading(ComparisonColumn column) {
    QHeaderView* header = Table()->horizontalHeader();
    const int section = Column(column);
    Table()->scrollTo(Shown()->index(0, section));
    ClickThroughWindow(
        header, QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                       header->height() / 2));
  }

  void Press(Qt::Key key) { QTest::keyClick(Comparison()->windowHandle(), key); }

 private slots:
  void initTestCase() {
    QVERIFY2(fixture_.SetUpApplication(), "the plot module must be built beside the tests");
    QVERIFY(catalogue_.isValid());
    WriteCatalogue(catalogue_.path());
  }
  void init() { window_ = &fixture_.OpenWindow(catalogue_.path().toStdString()); }
  void cleanup() { fixture_.CloseWindow(); }

  // Every motor the press evaluated, in the default order, with the values the page shows for
  // it once chosen there; then the same table in Chinese after the language button.
  void tableAfterASearchInBothLanguages() {
    QVERIFY2(Comparison() == nullptr, "the window is made when first opened, not at start");
    OpenAndSearch();
    QCOMPARE(Comparison()->windowTitle(), QStringLiteral("Motor Comparison"));
    QCOMPARE(Headings(),
             (QStringList{"Motor", "Family", "Verdict", "RMS Use\n(%)", "Peak Use\n(%)",
                          "DC Bus Voltage\n(V)", "Voltage Use\n(%)", "Winding Temp.\n(°C)",
                          "Regen Energy\n(J)", "Coil Weight\n(kg)", "Continuous Current\n(Arms)",
                          "Peak Current\n(Arms)", "Failed Checks"}));
    QCOMPARE(ColumnTexts(ComparisonColumn::Motor), kDefaultOrder);
    QCOMPARE(ColumnTexts(ComparisonColumn::Family), QStringList(4, QStringLiteral("Alpha")));
    QCOMPARE(ColumnTexts(ComparisonColumn::Verdict),
             (QStringList{"Suitable", "Suitable", "Suitable", "Not suitable"}));
    QCOMPARE(ColumnTexts(ComparisonColumn::MovingMass),
             (QStringList{"2.000", "3.000", "4.000", "0.500"}));
    // Without Bus Voltage and Ambient Temperature those checks computed nothing.
    QCOMPARE(ColumnTexts(ComparisonColumn::VoltageUse), QStringList(4, QString()));
    QCOMPARE(ColumnTexts(ComparisonColumn::WindingTemperature), QStringList(4, QString()));
    QCOMPARE(ColumnTexts(ComparisonColumn::Failed), (QStringList{"", "", "", "continuous, peak"}));
    QVERIFY2(
        Comparison()->Summary()->text().contains(QStringLiteral("4 motors evaluated, 3 suitable")),
        qPrintable(Comparison()->Summary()->text()));

    // Each suitable row holds what the page shows for the motor: its use of the ratings, the
    // bus voltage and the currents.
    auto* suitable = Linear().WidgetAs<QComboBox>(id::kSuitableMotors);
    for (int row = 0; row < 3; ++row) {
      const testing::RowTrace trace(Cell(row, ComparisonColumn::Motor));
      suitable->setCurrentIndex(suitable->findText(Cell(row, ComparisonColumn::Motor)));
      window_->LinearPageDialog().Logic().OnSelchangeSuitableMotor();
      const double safetyRms = TextToNumber(Linear().Text(id::kSafetyRmsLinear));
      const double rating = TextToNumber(Linear().Text(id::kContinuousRating));
      QCOMPARE(Cell(row, ComparisonColumn::RmsUse).toDouble(),
               QString::number(100.0 * safetyRms / rating, 'f', 3).toDouble());
      QCOMPARE(Cell(row, ComparisonColumn::BusVoltage),
               QString::fromStdString(Linear().Text(id::kBusVoltage)));
      QCOMPARE(Cell(row, ComparisonColumn::ContinuousCurrent),
               QString::fromStdString(Linear().Text(id::kAppContinuousCurrent)));
      QCOMPARE(Cell(row, ComparisonColumn::PeakCurrent),
               QString::fromStdString(Linear().Text(id::kAppPeakCurrent)));
    }

    window_->LanguageButton()->click();
    QCOMPARE(Comparison()->windowTitle(), QStringLiteral("电机对比"));
    QCOMPARE(Headings().first(3), (QStringList{"电机", "电机系列", "结论"}));
    QCOMPARE(Headings()[Column(ComparisonColumn::MovingMass)], QStringLiteral("动子质量\n(kg)"));
    QCOMPARE(ColumnTexts(ComparisonColumn::Verdict),
             (QStringList{"合适", "合适", "合适", "不合适"}));
    QCOMPARE(ColumnTexts(ComparisonColumn::Failed), (QStringList{"", "", "", "持续, 峰值"}));
    QCOMPARE(Comparison()->SearchAllFamiliesButton()->text(), QStringLiteral("搜索全部系列"));
    QCOMPARE(Comparison()->ExportButton()->text(), QStringLiteral("导出 CSV…"));
    QCOMPARE(Comparison()->CloseButton()->text(), QStringLiteral("关闭"));
    QVERIFY(
        Comparison()->Summary()->text().contains(QStringLiteral("已评估 4 个电机，其中 3 个合适")));
    QCOMPARE(Linear().Text(id::kCompareButton), std::string("对比…"));
    QCOMPARE(window_->Menu().Action(MenuItem::MotorComparison)->text(),
             QStringLiteral("电机对比(&M)…"));
  }

  // A click on a heading sorts by its numbers, not by their text, and the next click turns
  // the order round; the verdict gives the default order back.
  void sortingByANumberColumn() {
    OpenAndSearch();
    QStringList rmsUse = ColumnTexts(ComparisonColumn::RmsUse);
    QCOMPARE(rmsUse.size(), 4);
    QVERIFY2(rmsUse[3].toDouble() >= 100.0 && rmsUse[0].toDouble() < 100.0,
             "the fixture must have a use of three digits beside uses of two");
    ClickHeading(ComparisonColumn::RmsUse);
    QCOMPARE(ColumnTexts(ComparisonColumn::Motor),
             (QStringList{"Large", "Quote \"Q\", 7", "Medium", "Small"}));
    rmsUse = ColumnTexts(ComparisonColumn::RmsUse);
    for (int row = 1; row < rmsUse.size(); ++row)
      QVERIFY2(rmsUse[row - 1].toDouble() < rmsUse[row].toDouble(), qPrintable(rmsUse.join(u' ')));
    ClickHeading(ComparisonColumn::RmsUse);
    QCOMPARE(ColumnTexts(ComparisonColumn::Motor),
             (QStringList{"Small", "Medium", "Quote \"Q\", 7", "Large"}));
    ClickHeading(ComparisonColumn::MovingMass);
    QCOMPARE(ColumnTexts(ComparisonColumn::MovingMass),
             (QStringList{"0.500", "2.000", "3.000", "4.000"}));
    ClickHeading(ComparisonColumn::Verdict);
    QCOMPARE(ColumnTexts(ComparisonColumn::Motor), kDefaultOrder);
  }

  // A click on a suitable row, and the arrow keys, choose its motor in "Suitable Motor(s)" as a
  // choice there does: the page shows its values. A row that is not suitable changes nothing
  // on the page, and Figure 3 follows every row.
  void choosingASuitableRowChoosesItOnThePage() {
    OpenAndSearch();
    auto* suitable = Linear().WidgetAs<QComboBox>(id::kSuitableMotors);
    QCOMPARE(suitable->currentText(), QStringLiteral("Medium"));
    QCOMPARE(Table()->currentIndex().row(), RowOf(QStringLiteral("Medium")));

    ClickCell(RowOf(QStringLiteral("Large")), ComparisonColumn::RmsUse);
    QCOMPARE(suitable->currentText(), QStringLiteral("Large"));
    QCOMPARE(Linear().Text(id::kContinuousRating), std::string("200"));
    QCOMPARE(Linear().Text(id::kCoilWeight), std::string("4"));

    QVERIFY(Table()->hasFocus());
    Press(Qt::Key_Up);
    QCOMPARE(suitable->currentText(), QStringLiteral("Quote \"Q\", 7"));
    QCOMPARE(Linear().Text(id::kContinuousRating), std::string("100"));

    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    QCOMPARE(Cell(Table()->currentIndex().row(), ComparisonColumn::Motor), QStringLiteral("Small"));
    QCOMPARE(suitable->currentText(), QStringLiteral("Large"));
    QCOMPARE(Linear().Text(id::kContinuousRating), std::string("200"));
  }

  // Export CSV writes the table as shown, sorted as shown, in RFC 4180: quoted where needed,
  // CR LF line ends, UTF-8, and numbers with "." under this test's German locale.
  void exportWritesTheTableAsCsv() {
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    OpenAndSearch();
    ClickHeading(ComparisonColumn::MovingMass);
    window_->LanguageButton()->click();
    QTemporaryDir folder;
    AnsweringChooser chooser;
    chooser.answer = folder.filePath(QStringLiteral("对比.csv"));
    Comparison()->SetSaveFileChooser(chooser);
    ClickThroughWindow(Comparison()->ExportButton());
    QCOMPARE(chooser.asked, 1);
    QCOMPARE(fixture_.presenter.messages, QStringList());

    QFile file(chooser.answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.contains("\r\n\"Quote \"\"Q\"\", 7\",Alpha,合适,"), bytes.constData());
    QVERIFY(bytes.startsWith("电机,电机系列,结论,持续负载率 (%),"));
    bool wellFormed = false;
    const QList<QStringList> records = ParseCsv(QString::fromUtf8(bytes), &wellFormed);
    QVERIFY2(wellFormed, bytes.constData());
    QCOMPARE(records.size(), 5);
    for (int row = 0; row < 4; ++row) {
      const testing::RowTrace trace(QString::number(row));
      QStringList shown;
      for (int column = 0; column < Shown()->columnCount(); ++column)
        shown << Shown()->index(row, column).data().toString();
      QCOMPARE(records[row + 1], shown);
    }
    QCOMPARE(records[1][Column(ComparisonColumn::MovingMass)], QStringLiteral("0.500"));
    for (const QStringList& record : records.mid(1)) {
      for (const ComparisonColumn column : {ComparisonColumn::RmsUse, ComparisonColumn::BusVoltage,
                                            ComparisonColumn::PeakCurrent}) {
        QVERIFY2(record[Column(column)].contains(u'.') && !record[Column(column)].contains(u','),
                 qPrintable(record.join(u'|')));
      }
    }

    // A file that cannot be written is reported, and nothing else happens.
    chooser.answer = folder.filePath(QStringLiteral("missing/folder/comparison.csv"));
    ClickThroughWindow(Comparison()->ExportButton());
    QCOMPARE(fixture_.presenter.messages.size(), 1);
    QVERIFY2(fixture_.presenter.messages[0].startsWith(QStringLiteral("对比表无法保存！\n")),
             qPrintable(fixture_.presenter.messages[0]));
    QVERIFY(fixture_.presenter.messages[0].contains(QStringLiteral("comparison.csv")));
  }

  // Figure 3 of the chosen row: the two ratings as level lines, the voltage limit of the Bus
  // Voltage entered, falling to 0 at √2·U/Ke, and the cycle's trace, within the ranges set.
  void figureShowsTheChosenRow() {
    TypeTheMove();
    TypeThroughWindow(Linear(), id::kBusVoltageEntry, QStringLiteral("60"));
    OpenWithTheButton();
    ClickThroughWindow(Linear(), id::kCalculateMotor);
    ClickCell(RowOf(QStringLiteral("Large")), ComparisonColumn::Motor);
    auto* view = qobject_cast<QChartView*>(Comparison()->Figure());
    QVERIFY(view != nullptr);
    QChart* chart = view->chart();
    QCOMPARE(chart->title(), QStringLiteral("Figure 3: Force Vs Velocity"));
    QList<QLineSeries*> lines;
    QStringList names;
    for (QAbstractSeries* series : chart->series()) {
      lines << qobject_cast<QLineSeries*>(series);
      names << series->name();
    }
    QCOMPARE(names, (QStringList{"Continuous rating", "Peak rating", "Voltage limit", "Cycle"}));
    QCOMPARE(lines[0]->points().front().y(), 200.0);
    QCOMPARE(lines[1]->points().back().y(), 900.0);
    auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    QCOMPARE(x->min(), 0.0);
    QCOMPARE(y->min(), 0.0);

    // Back EMF constant 20 V/(m/s): no force is left beyond √2 · 60 / 20 m/s.
    const double noForce = std::sqrt(2.0) * 60.0 / 20.0;
    const QList<QPointF> limit = lines[2]->points();
    qsizetype zero = 0;
    while (zero < limit.size() && limit[zero].y() > 1e-9 * limit[0].y()) ++zero;
    QVERIFY2(zero > 0 && zero < limit.size(), "the limit falls to 0 within the plot");
    QVERIFY2(std::abs(limit[zero].x() - noForce) < 1e-6 * noForce,
             qPrintable(QString::number(limit[zero].x())));
    QVERIFY(x->max() >= noForce);
    for (qsizetype i = 1; i < limit.size(); ++i) QVERIFY(limit[i].y() <= limit[i - 1].y());

    double fastest = 0.0;
    for (const QPointF& point : lines[3]->points()) {
      QVERIFY(point.x() >= 0.0 && point.x() <= x->max());
      QVERIFY(point.y() >= 0.0 && point.y() <= y->max());
      fastest = std::max(fastest, point.x());
    }
    QVERIFY2(std::abs(fastest - 1.0) < 1e-9, "the trace reaches the move's top speed");
    QVERIFY(y->max() >= 900.0);
  }

  // Tools -> "Motor Comparison…" opens the window before any press, named for a screen reader and
  // within the screen; Tab walks table and buttons; Escape closes it; the menu shows it again.
  void keyboardAndMenu() {
    window_->Menu().Action(MenuItem::MotorComparison)->trigger();
    DlgMotorComparison* comparison = Comparison();
    QVERIFY(comparison != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(comparison));
    QCOMPARE(Shown()->rowCount(), 0);
    QVERIFY(!comparison->ExportButton()->isEnabled());
    QCOMPARE(Table()->accessibleName(), QStringLiteral("Motors evaluated"));
    QCOMPARE(comparison->Figure()->accessibleName(), QStringLiteral("Figure 3: Force Vs Velocity"));
    // It fits the screen it opens on.
    QVERIFY(comparison->screen()->availableGeometry().contains(comparison->frameGeometry()));
    QApplication::setActiveWindow(comparison);
    QTRY_VERIFY(comparison->isActiveWindow());
    Table()->setFocus();
    QStringList walk;
    for (int step = 0; step < 2; ++step) {
      Press(Qt::Key_Tab);
      walk << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walk, (QStringList{"searchAllFamilies", "closeComparison"}));
    Press(Qt::Key_Escape);
    QTRY_VERIFY(!comparison->isVisible());
    window_->Menu().Action(MenuItem::MotorComparison)->trigger();
    QCOMPARE(Comparison(), comparison);
    QVERIFY(comparison->isVisible());
  }

  // The window shows the last press of the page in front: the rotary page's rows, with its
  // headings, while its tab is chosen, and the linear page's again on the linear tab.
  void followsThePageInFront() {
    OpenAndSearch();
    window_->Menu().Action(MenuItem::RotaryTab)->trigger();
    window_->Tabs()->setCurrentIndex(1);
    QVERIFY(Comparison()->Summary()->text().startsWith(QStringLiteral("Direct-Drive Rotary: ")));
    QCOMPARE(Shown()->rowCount(), 0);
    WidgetControls& rotary = window_->RotaryPageDialog().Controls();
    for (const auto& [field, text] :
         {std::pair{id::kRotationTimeEntry, "0.4"}, std::pair{id::kRotationAngleEntry, "90"},
          std::pair{id::kDwellTimeEntry, "0.2"}}) {
      rotary.WidgetAs<QLineEdit>(field)->setText(QString::fromLatin1(text));
    }
    rotary.WidgetAs<QLineEdit>(id::kPayloadInertiaCalculated)->setText(QStringLiteral("0.01"));
    ClickThroughWindow(rotary, id::kCalculateMotor);
    QCOMPARE(ColumnTexts(ComparisonColumn::Motor), QStringList{QStringLiteral("Spin")});
    QCOMPARE(Headings()[Column(ComparisonColumn::MovingMass)],
             QStringLiteral("Rotor Inertia\n(kg-m^2)"));
    QCOMPARE(Cell(0, ComparisonColumn::MovingMass), QStringLiteral("0.050"));
    window_->Tabs()->setCurrentIndex(0);
    QCOMPARE(ColumnTexts(ComparisonColumn::Motor), kDefaultOrder);
  }

  // "Search All Families" searches every family of the page: the rows name their family.
  void searchAllFamilies() {
    TypeTheMove();
    OpenWithTheButton();
    ClickThroughWindow(Comparison()->SearchAllFamiliesButton());
    QCOMPARE(fixture_.presenter.messages, QStringList());
    QCOMPARE(Shown()->rowCount(), 5);
    QCOMPARE(ColumnTexts(ComparisonColumn::Family).count(QStringLiteral("Beta")), 1);
    QCOMPARE(ColumnTexts(ComparisonColumn::Motor).count(QStringLiteral("Medium")), 2);
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::ComparisonWindowTest)
#include "ComparisonWindowTest.moc"
