// Entries that drive the results to not-a-number, infinities, negative times and the ends of the
// double range, typed into the real window. Whatever the numbers, the window shows what the page
// logic defines (the same texts and messages as the in-memory page), its plots hold only finite
// points on finite, ordered axes with a handful of ticks and paint, and a normal calculation
// afterwards works.
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>
#include <memory>

#include "app/MessageTable.h"
#include "database/ProgramFolder.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "controls/ControlIds.h"
#include "controls/MemoryControls.h"
#include "pages/SizingPage.h"
#include "plot/GraphPluginLoader.h"

namespace zolt {
namespace {

namespace id = ids;

const std::string kPageCatalogue = std::string(ZOLT_FIXTURES_DIR) + "/pages/Database";

// The entry fields of the linear page, in the order of a case's entries.
constexpr ControlId kEntries[] = {id::kMaxVelocityEntry, id::kMaxAccelerationEntry, id::kTravelTimeEntry,
                                  id::kTravelDistanceEntry, id::kPayloadMassEntry, id::kDwellTimeEntry,
                                  id::kFrictionEntry, id::kOpposingEntry};

// Every field a calculation or a motor search writes.
constexpr ControlId kResultFields[] = {
    id::kRequiredRms,          id::kRequiredPeak,        id::kMaxVelocityCalculated, id::kMaxAccelerationCalculated,
    id::kTravelTimeCalculated, id::kTravelDistanceCalculated, id::kPayloadMassCalculated, id::kDwellTimeCalculated,
    id::kFrictionCalculated,   id::kOpposingCalculated,  id::kAccelTime,             id::kCruiseTime,
    id::kDecelTime,            id::kCycleTime,           id::kContinuousRating,      id::kPeakRating,
    id::kCoilWeight,           id::kSafetyRmsLinear,     id::kSafetyPeakLinear,      id::kAppContinuousCurrent,
    id::kAppPeakCurrent,       id::kBusVoltage};

class RecordingPresenter final : public MessagePresenter {
 public:
  void Show(QWidget*, const QString& text) override { messages.append(text); }
  QStringList messages;
};

QStringList ToQt(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list.append(QString::fromStdString(text));
  return list;
}

// The linear page logic over in-memory controls: what the window must show.
struct ReferencePage {
  ReferencePage() : controls({id::kVelocityGraph, id::kLoadGraph}), page(MotorKind::Linear, controls, messages, kPageCatalogue) {
    FillMessageTable(messages, InterfaceLanguage::English);
    page.OnInitDialog();
  }

  // As in the window: a click on the triangle radio button moves the mark there; a click on a
  // check box flips its mark. Then the page's rule for it runs.
  void Click(ControlId button) {
    if (button == id::kTriangular) {
      controls.SetChecked(id::kTriangular, true);
      controls.SetChecked(id::kTrapezoidal, false);
      page.OnTriangularClicked();
      return;
    }
    controls.SetChecked(button, !controls.IsChecked(button));
    page.OnPreferenceClicked(button);
  }

  QStringList Results() const {
    QStringList texts;
    for (const ControlId field : kResultFields) texts.append(QString::fromStdString(controls.Text(field)));
    return texts;
  }

  MessageTable messages;
  MemoryControls controls;
  SizingPage page;
};

}  // namespace

class ExtremeEntriesTest : public QObject {
  Q_OBJECT

 private:
  GraphWidgetFactory* graphs_ = nullptr;
  RecordingPresenter presenter_;
  std::unique_ptr<ZoltMotorSizerDlg> window_;
  QTimer modalWatchdog_;

  WidgetControls& Linear() { return window_->LinearPageDialog().Controls(); }

  void Type(ControlId field, const QString& text) {
    auto* edit = Linear().WidgetAs<QLineEdit>(field);
    QVERIFY(edit != nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  void Click(ControlId button) {
    auto* widget = Linear().WidgetAs<QAbstractButton>(button);
    QVERIFY(widget != nullptr);
    const bool marked = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, marked ? QPoint(6, widget->height() / 2) : widget->rect().center());
  }

  QStringList Results() {
    QStringList texts;
    for (const ControlId field : kResultFields) texts.append(QString::fromStdString(Linear().Text(field)));
    return texts;
  }

  QStringList SuitableMotors() {
    QStringList motors;
    for (int i = 0; i < Linear().ListCount(id::kSuitableMotors); ++i) {
      motors.append(QString::fromStdString(Linear().ListEntry(id::kSuitableMotors, i)));
    }
    return motors;
  }

  QChartView* ViewOf(ControlId graph) {
    QWidget* widget = Linear().Widget(graph);
    auto* view = qobject_cast<QChartView*>(widget);
    return view != nullptr || widget == nullptr ? view : widget->findChild<QChartView*>();
  }

  // Lets the plots take their pending drawing, then checks and paints both.
  void VerifyPlotsDrawable() {
    QCoreApplication::processEvents();
    for (const ControlId graph : {id::kVelocityGraph, id::kLoadGraph}) {
      QChartView* view = ViewOf(graph);
      QVERIFY(view != nullptr);
      for (QAbstractSeries* series : view->chart()->series()) {
        for (const QPointF& point : static_cast<QXYSeries*>(series)->points()) {
          QVERIFY2(std::isfinite(point.x()) && std::isfinite(point.y()), "a plotted point is not finite");
        }
      }
      const QList<QAbstractAxis*> axes = view->chart()->axes();
      QCOMPARE(axes.size(), 2);
      for (QAbstractAxis* abstractAxis : axes) {
        auto* axis = qobject_cast<QValueAxis*>(abstractAxis);
        QVERIFY(axis != nullptr);
        QVERIFY2(std::isfinite(axis->min()) && std::isfinite(axis->max()) && axis->min() < axis->max(),
                 "an axis range that is not finite and ordered");
        const double ticks = (axis->max() - axis->min()) / axis->tickInterval();
        QVERIFY2(std::isfinite(ticks) && ticks >= 1 && ticks <= 20, "an axis with no ticks or far too many");
      }
      QVERIFY(!view->grab().isNull());
    }
  }

 private slots:
  void initTestCase() {
    graphs_ = LoadGraphPlugin(QString::fromStdString(ProgramFolder()), nullptr);
    QVERIFY2(graphs_ != nullptr, "the plot module must be built beside the tests");
    connect(&modalWatchdog_, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        QFAIL("an unexpected modal dialog opened");
      }
    });
    modalWatchdog_.start(200);
  }

  void init() {
    presenter_.messages.clear();
    window_ = std::make_unique<ZoltMotorSizerDlg>(*graphs_, presenter_, kPageCatalogue);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void extremeEntries_data() {
    QTest::addColumn<QList<int>>("clicks");        // option clicks before typing
    QTest::addColumn<QStringList>("entries");      // velocity, acceleration, time, distance, payload,
                                                   // dwell, friction, opposing load
    QTest::addColumn<QString>("velocityShown");    // part of the Calculated velocity; "" when unchecked

    const QList<int> accelerationOnly{id::kPreferVelocity};
    const QList<int> velocityOnly{id::kPreferAcceleration};
    const QList<int> triangleOverTime{id::kTriangular};
    QTest::newRow("not-a-number: acceleration only with D.A < 0")
        << accelerationOnly << QStringList{"", "2", "", "-1", "10", "", "", ""} << "nan";
    QTest::newRow("negative velocity and acceleration: a root of -2")
        << QList<int>{} << QStringList{"-1", "-2", "", "1", "10", "", "", ""} << "nan";
    QTest::newRow("negative distance: times run backwards, the time axis is reversed")
        << velocityOnly << QStringList{"1", "", "", "-1", "10", "0.5", "", ""} << "1.000";
    QTest::newRow("infinite distance: 1e400 reads as infinity")
        << QList<int>{} << QStringList{"1", "2", "", "1e400", "10", "", "", ""} << "1.000";
    QTest::newRow("infinite load: a huge payload on a short, hard move")
        << QList<int>{} << QStringList{"1", "1e308", "", "1e-300", "1e308", "", "1e308", ""} << "";
    QTest::newRow("1e308 everywhere")
        << QList<int>{} << QStringList{"1e308", "1e308", "1e308", "1e308", "1e308", "1e308", "1e308", "-1e308"}
        << "";
    QTest::newRow("1e-308 everywhere")
        << QList<int>{} << QStringList(8, QStringLiteral("1e-308")) << "";
    QTest::newRow("triangle over the smallest time: infinite velocity")
        << triangleOverTime << QStringList{"", "", "4.9e-324", "1", "1", "", "", ""} << "inf";
    QTest::newRow("negative everything")
        << QList<int>{} << QStringList{"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8"} << "";
    QTest::newRow("spellings of infinity and not-a-number are no numbers")
        << QList<int>{} << QStringList{"inf", "nan", "", "1", "10", "", "", ""} << "";
  }

  void extremeEntries() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, entries);
    QFETCH(QString, velocityShown);
    ReferencePage reference;
    for (const int button : clicks) {
      Click(button);
      reference.Click(button);
    }
    for (int i = 0; i < entries.size(); ++i) {
      Type(kEntries[i], entries[i]);
      reference.controls.SetText(kEntries[i], entries[i].toStdString());
    }

    Click(id::kCalculateProfile);
    reference.page.OnCalculateProfile();
    QCOMPARE(presenter_.messages, ToQt(reference.controls.Messages()));
    QCOMPARE(Results(), reference.Results());
    QVERIFY(QString::fromStdString(Linear().Text(id::kMaxVelocityCalculated)).contains(velocityShown));
    VerifyPlotsDrawable();
    if (QTest::currentTestFailed()) return;

    // A family search redraws for every motor and may end on any of them.
    Click(id::kCalculateMotor);
    reference.page.OnCalculateMotor();
    QCOMPARE(presenter_.messages, ToQt(reference.controls.Messages()));
    QCOMPARE(SuitableMotors(), ToQt(reference.controls.ListEntries(id::kSuitableMotors)));
    QCOMPARE(Results(), reference.Results());
    QVERIFY(presenter_.messages.size() <= 2);
    VerifyPlotsDrawable();
    if (QTest::currentTestFailed()) return;

    // The window still works: the worked move after the extreme one.
    presenter_.messages.clear();
    Click(id::kTrapezoidal);
    const QStringList worked{"1", "2", "", "1", "10", "0.5", "5", ""};
    for (int i = 0; i < worked.size(); ++i) Type(kEntries[i], worked[i]);
    Click(id::kCalculateProfile);
    QVERIFY(presenter_.messages.isEmpty());
    QCOMPARE(QString::fromStdString(Linear().Text(id::kRequiredRms)), QStringLiteral("14.790"));
    QCOMPARE(QString::fromStdString(Linear().Text(id::kCycleTime)), QStringLiteral("2.000"));
    VerifyPlotsDrawable();
    QChartView* load = ViewOf(id::kLoadGraph);
    const QList<QPointF> expected = {{0, 25}, {0.5, 25}, {0.5, 5}, {1, 5}, {1, -15}, {1.5, -15}, {1.5, 0}, {2, 0}};
    QCOMPARE(static_cast<QXYSeries*>(load->chart()->series().first())->points(), expected);
    const auto* time = qobject_cast<QValueAxis*>(load->chart()->axes(Qt::Horizontal).first());
    QCOMPARE(time->min(), 0.0);
    QCOMPARE(time->max(), 2.0);
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::ExtremeEntriesTest)
#include "ExtremeEntriesTest.moc"
