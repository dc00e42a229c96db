// A family search evaluates every motor of the family, each evaluation rewriting the result
// fields and both plots, and the window lets all but the last drawing go unseen. These tests
// hold the window to what the last evaluation wrote: the same search runs through the page
// logic over in-memory controls, which keep every write as it comes, and every field, list and
// plot of the window must end up exactly as they did.
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include "controls/ControlIds.h"
#include "database/ProgramFolder.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "pages/HeadlessWindow.h"
#include "pages/PageFields.h"
#include "plot/GraphPluginLoader.h"
#include "support/PlotView.h"
#include "support/QtTexts.h"
#include "support/RecordingPresenter.h"
#include "support/RowTrace.h"

namespace zolt {
namespace {

namespace id = ids;
using testing::ToQt;

QStringList Entries(QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

// Records each message together with the entries that "Suitable Motor(s)" shows behind it.
class SnapshotPresenter final : public testing::RecordingPresenter {
 public:
  void Show(QWidget* owner, const QString& text) override {
    RecordingPresenter::Show(owner, text);
    suitableBehindMessage.append(suitable == nullptr ? QStringList() : Entries(suitable));
  }
  QComboBox* suitable = nullptr;
  QList<QStringList> suitableBehindMessage;
};

// A family of `count` motors whose ratings rise and fall along the list, so the first suitable
// motor is neither the first nor the last, and a family that stops at a motor without a mass.
void WriteCatalogue(const QString& folder, int count) {
  const auto write = [&](const QString& name, const QByteArray& text) {
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  QByteArray search;
  QByteArray stops;
  for (int i = 1; i <= count; ++i) {
    const QByteArray name = "S-" + QByteArray::number(i);
    const int force = 20 + (i * 37) % 300;
    write(
        QString::fromLatin1(name) + QStringLiteral(".mtr"),
        "[Motor_Parameters]\nContinuous_Force=" + QByteArray::number(force) + "\nPeak_Force=" +
            QByteArray::number(force * 3.5) + "\nContinuous_Current=2\nPeak_Current=7" +
            "\nInductance=4.5\nResistance=1.8\nForce_Constant=" + QByteArray::number(force / 2.0) +
            "\nBack_EMF_Constant=16\nCoil_Weight=" + QByteArray::number(0.1 + 0.004 * force) +
            "\nCoil_Length=120\nElectrical_Cycle_Length=60\n");
    search += name + "\n";
    stops += name + "\n";
    if (i == count / 2) stops += "NoMass\n";
  }
  write(QStringLiteral("NoMass.mtr"),
        "[Motor_Parameters]\nContinuous_Force=500\nPeak_Force=2000\n");
  write(QStringLiteral("Search.dat"), search);
  write(QStringLiteral("Stops.dat"), stops);
  write(QStringLiteral("LinearMotorFamily.dat"), "Search\nStops\n");
}

// Every line edit of the linear page: entries, results, motor and application fields.
QList<ControlId> TextFields() {
  QList<ControlId> fields;
  for (const ConditionRow& row : ConditionRows(MotorKind::Linear))
    fields << row.entry << row.calculated;
  for (const auto shown : {ResultFields(MotorKind::Linear), MotorFields(MotorKind::Linear),
                           ApplicationFields(MotorKind::Linear)}) {
    for (const ShownField& field : shown) fields << field.field;
  }
  return fields;
}

}  // namespace

class FamilySearchViewTest : public QObject {
  Q_OBJECT

 private:
  GraphWidgetFactory* graphs_ = nullptr;
  QTemporaryDir catalogue_;

 private slots:
  void initTestCase() {
    graphs_ = LoadGraphPlugin(QString::fromStdString(ProgramFolder()), nullptr);
    QVERIFY2(graphs_ != nullptr, "the plot module must be built beside the tests");
    QVERIFY(catalogue_.isValid());
    WriteCatalogue(catalogue_.path(), 240);
  }

  void windowShowsWhatTheLastEvaluationWrote_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("findsMotors");
    // The last evaluation: the first suitable motor, shown once more; the last motor of the
    // list; the motor before the one whose missing mass ends the search with a message.
    QTest::newRow("suitable motors found") << "Search"
                                           << "0.3"
                                           << "20" << true;
    QTest::newRow("no motor suitable") << "Search"
                                       << "0.3"
                                       << "5000" << false;
    QTest::newRow("a motor without a mass ends it") << "Stops"
                                                    << "0.3"
                                                    << "" << true;
    QTest::newRow("the first evaluation fails") << "Search"
                                                << ""
                                                << "20" << false;
  }

  void windowShowsWhatTheLastEvaluationWrote() {
    QFETCH(QString, family);
    QFETCH(QString, distance);
    QFETCH(QString, payload);
    QFETCH(bool, findsMotors);
    const std::pair<ControlId, QString> entries[] = {
        {id::kMaxVelocityEntry, QStringLiteral("1")},
        {id::kMaxAccelerationEntry, QStringLiteral("10")},
        {id::kTravelDistanceEntry, distance},
        {id::kPayloadMassEntry, payload},
        {id::kDwellTimeEntry, QStringLiteral("0.2")},
        {id::kFrictionEntry, QStringLiteral("5")}};

    // The page logic over in-memory controls: every write kept as it comes.
    HeadlessWindow expected(MotorKind::Linear, catalogue_.path().toStdString(),
                            InterfaceLanguage::English);
    MemoryControls& memory = expected.Controls();
    for (const auto& [field, text] : entries) memory.SetText(field, text.toStdString());
    memory.SelectListEntry(id::kMotorFamily, family == QStringLiteral("Search") ? 0 : 1);
    expected.Page().OnSelchangeMotorFamily();
    expected.Page().OnCalculateMotor();

    // The window, driven as a user drives it.
    SnapshotPresenter presenter;
    ZoltMotorSizerDlg window(*graphs_, presenter, catalogue_.path().toStdString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WidgetControls& page = window.LinearPageDialog().Controls();
    auto* suitable = qobject_cast<QComboBox*>(page.Widget(id::kSuitableMotors));
    presenter.suitable = suitable;
    auto* families = qobject_cast<QComboBox*>(page.Widget(id::kMotorFamily));
    families->setCurrentIndex(families->findText(family));
    emit families->activated(families->currentIndex());
    for (const auto& [field, text] : entries)
      qobject_cast<QLineEdit*>(page.Widget(field))->setText(text);
    qobject_cast<QAbstractButton*>(page.Widget(id::kCalculateMotor))->click();

    // Right after the handler, before the event loop turns: fields and lists as the user sees
    // them, read from the widgets themselves.
    for (const ControlId field : TextFields()) {
      const testing::RowTrace row(QStringLiteral("field %1").arg(field));
      QCOMPARE(qobject_cast<QLineEdit*>(page.Widget(field))->text(),
               QString::fromStdString(memory.Text(field)));
    }
    QCOMPARE(Entries(suitable), ToQt(memory.ListEntries(id::kSuitableMotors)));
    QCOMPARE(suitable->currentIndex(), memory.ListSelection(id::kSuitableMotors));
    QCOMPARE(qobject_cast<QComboBox*>(page.Widget(id::kSelectedMotor))->currentIndex(),
             memory.ListSelection(id::kSelectedMotor));
    QCOMPARE(suitable->count() > 0, findsMotors);
    QCOMPARE(presenter.messages, ToQt(memory.Messages()));
    // A message in the middle of the search finds the list complete behind it.
    if (family == QStringLiteral("Stops"))
      QCOMPARE(presenter.suitableBehindMessage.value(0), Entries(suitable));

    // The plots once the event loop has applied them: the last drawing, point for point.
    QCoreApplication::processEvents();
    for (const ControlId graph : {id::kVelocityGraph, id::kLoadGraph}) {
      const testing::RowTrace row(graph == id::kVelocityGraph ? "the velocity plot"
                                                              : "the load plot");
      const RecordingGraph* recorded = memory.Recorded(graph);
      QChart* chart = testing::ChartViewOf(page, graph)->chart();
      QList<QPointF> wanted;
      for (const PlotPoint& point : recorded->Points()) wanted << QPointF(point.x, point.y);
      QCOMPARE(static_cast<QXYSeries*>(chart->series().first())->points(), wanted);
      if (!recorded->Drawn()) continue;  // never drawn: the axes keep their first ranges
      const auto* time = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
      const auto* value = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
      QCOMPARE(time->min(), recorded->Ranges()[0]);
      QCOMPARE(time->max(), recorded->Ranges()[1]);
      QCOMPARE(value->min(), recorded->Ranges()[2]);
      QCOMPARE(value->max(), recorded->Ranges()[3]);
    }
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::FamilySearchViewTest)
#include "FamilySearchViewTest.moc"
