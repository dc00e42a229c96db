// Entries that drive the results to not-a-number, infinities, negative times and the ends of the
// double range, typed into the real window. Whatever the numbers, the window shows what the page
// logic defines (the same texts and messages as the in-memory page), its plots hold only finite
// points on finite, ordered axes with a handful of ticks and paint, and a normal calculation
// afterwards works.
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPixmap>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>

#include "controls/ControlIds.h"
#include "support/MainWindowFixture.h"
#include "support/MemoryPage.h"
#include "support/PlotView.h"
#include "support/QtTexts.h"
#include "support/RowTrace.h"
#include "support/WidgetInput.h"

namespace zolt {
namespace {

namespace id = ids;
using testing::Click;
using testing::ToQt;
using testing::Type;

// Catalogue folder of the test fixtures, under a directory the build supplies; both the window and
// the in-memory reference page read it, so their motor lists agree.
const std::string kPageCatalogue = std::string(ZOLT_FIXTURES_DIR) + "/pages/Database";

// The entry fields of the linear page, in the order of a case's entries.
constexpr ControlId kEntries[] = {id::kMaxVelocityEntry, id::kMaxAccelerationEntry,
                                  id::kTravelTimeEntry,  id::kTravelDistanceEntry,
                                  id::kPayloadMassEntry, id::kDwellTimeEntry,
                                  id::kFrictionEntry,    id::kOpposingEntry};

// Every field a calculation or a motor search writes.
constexpr ControlId kResultFields[] = {id::kRequiredRms,
                                       id::kRequiredPeak,
                                       id::kMaxVelocityCalculated,
                                       id::kMaxAccelerationCalculated,
                                       id::kTravelTimeCalculated,
                                       id::kTravelDistanceCalculated,
                                       id::kPayloadMassCalculated,
                                       id::kDwellTimeCalculated,
                                       id::kFrictionCalculated,
                                       id::kOpposingCalculated,
                                       id::kAccelTime,
                                       id::kCruiseTime,
                                       id::kDecelTime,
                                       id::kCycleTime,
                                       id::kContinuousRating,
                                       id::kPeakRating,
                                       id::kCoilWeight,
                                       id::kSafetyRmsLinear,
                                       id::kSafetyPeakLinear,
                                       id::kAppContinuousCurrent,
                                       id::kAppPeakCurrent,
                                       id::kBusVoltage};

}  // namespace

// Each data row types one extreme case into a fresh window and, in parallel, into the in-memory
// page, then compares messages, result texts, the suitable-motor list and the plots, before a
// normal move proves the window still works.
class ExtremeEntriesTest : public testing::MainWindowFixture {
  Q_OBJECT

 private:
  // Reads the result fields in the order of kResultFields, so the list compares element for
  // element with reference.Texts(kResultFields).
  QStringList Results() {
    QStringList texts;
    for (const ControlId field : kResultFields)
      texts.append(QString::fromStdString(Linear().Text(field)));
    return texts;
  }

  // The suitable-motor entries as the window lists them, in list order, for comparison with the
  // reference list.
  QStringList SuitableMotors() {
    QStringList motors;
    for (int i = 0; i < Linear().ListCount(id::kSuitableMotors); ++i) {
      motors.append(QString::fromStdString(Linear().ListEntry(id::kSuitableMotors, i)));
    }
    return motors;
  }

  // Lets the plots take their pending drawing, then checks and paints both.
  void VerifyPlotsDrawable() {
    QCoreApplication::processEvents();
    for (const ControlId graph : {id::kVelocityGraph, id::kLoadGraph}) {
      // Labels any failure below with the plot it concerns, since both plots share the same
      // checks.
      const testing::RowTrace row(graph == id::kVelocityGraph ? "the velocity plot"
                                                              : "the load plot");
      QChartView* view = testing::ChartViewOf(Linear(), graph);
      QVERIFY(view != nullptr);
      for (QAbstractSeries* series : view->chart()->series()) {
        // Every series is read as an XY series. A single infinite or not-a-number coordinate fails
        // the row.
        for (const QPointF& point : static_cast<QXYSeries*>(series)->points()) {
          QVERIFY2(std::isfinite(point.x()) && std::isfinite(point.y()),
                   "a plotted point is not finite");
        }
      }
      const QList<QAbstractAxis*> axes = view->chart()->axes();
      // Each plot must carry exactly one horizontal and one vertical axis, both numeric value
      // axes.
      QCOMPARE(axes.size(), 2);
      for (QAbstractAxis* abstractAxis : axes) {
        auto* axis = qobject_cast<QValueAxis*>(abstractAxis);
        QVERIFY(axis != nullptr);
        QVERIFY2(
            std::isfinite(axis->min()) && std::isfinite(axis->max()) && axis->min() < axis->max(),
            "an axis range that is not finite and ordered");
        // Interval count across the range, e.g. an axis from 0 to 2 with a tick interval of 0.5
        // gives 4. A zero or not-a-number interval makes this infinite or not-a-number and fails
        // the check.
        const double ticks = (axis->max() - axis->min()) / axis->tickInterval();
        QVERIFY2(std::isfinite(ticks) && ticks >= 1 && ticks <= 20,
                 "an axis with no ticks or far too many");
      }
      // Grabbing paints the view into a pixmap; a null pixmap means nothing could be painted.
      QVERIFY(!view->grab().isNull());
    }
  }

 private slots:
  void initTestCase() { LoadPlotModule(); }
  // Every row gets a new window on the fixture catalogue, so no row inherits options, entries or
  // plots from another.
  void init() { OpenWindow(kPageCatalogue); }

  // Destroys the window after each row.
  void cleanup() { window_.reset(); }

  void extremeEntries_data() {
    // Stored as ints because the option buttons are passed as control ids.
    QTest::addColumn<QList<int>>("clicks");    // option clicks before typing
    QTest::addColumn<QStringList>("entries");  // velocity, acceleration, time, distance, payload,
                                               // dwell, friction, opposing load
    QTest::addColumn<QString>(
        "velocityShown");  // part of the Calculated velocity; "" when unchecked

    // The lists are named after the preference they leave in force, not after the button they
    // press.
    const QList<int> accelerationOnly{id::kPreferVelocity};
    const QList<int> velocityOnly{id::kPreferAcceleration};
    const QList<int> triangleOverTime{id::kTriangular};
    // Empty strings leave a field blank. The last column must appear somewhere in the calculated
    // velocity text.
    QTest::newRow("not-a-number: acceleration only with D.A < 0")
        << accelerationOnly << QStringList{"", "2", "", "-1", "10", "", "", ""} << "nan";
    QTest::newRow("negative velocity and acceleration: a root of -2")
        << QList<int>{} << QStringList{"-1", "-2", "", "1", "10", "", "", ""} << "nan";
    QTest::newRow("negative distance: times run backwards, the time axis is reversed")
        << velocityOnly << QStringList{"1", "", "", "-1", "10", "0.5", "", ""} << "1.000";
    QTest::newRow("infinite distance: 1e400 reads as infinity")
        << QList<int>{} << QStringList{"1", "2", "", "1e400", "10", "", "", ""} << "1.000";
    // An empty velocityShown matches any text, because every string contains the empty string.
    QTest::newRow("infinite load: a huge payload on a short, hard move")
        << QList<int>{} << QStringList{"1", "1e308", "", "1e-300", "1e308", "", "1e308", ""} << "";
    QTest::newRow("1e308 everywhere")
        << QList<int>{}
        << QStringList{"1e308", "1e308", "1e308", "1e308", "1e308", "1e308", "1e308", "-1e308"}
        << "";
    QTest::newRow("1e-308 everywhere")
        << QList<int>{} << QStringList(8, QStringLiteral("1e-308")) << "";
    // 4.9e-324 is the smallest positive double, so a distance of 1 over that time overflows the
    // velocity to infinity.
    QTest::newRow("triangle over the smallest time: infinite velocity")
        << triangleOverTime << QStringList{"", "", "4.9e-324", "1", "1", "", "", ""} << "inf";
    QTest::newRow("negative everything")
        << QList<int>{} << QStringList{"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8"} << "";
    // Typed as text, "inf" and "nan" must be refused as entries like any other non-number.
    QTest::newRow("spellings of infinity and not-a-number are no numbers")
        << QList<int>{} << QStringList{"inf", "nan", "", "1", "10", "", "", ""} << "";
  }

  void extremeEntries() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, entries);
    QFETCH(QString, velocityShown);
    // The page logic over in-memory controls: what the window must show.
    testing::MemoryPage reference(MotorKind::Linear, kPageCatalogue);
    // Each option click goes to both the window and the reference, so both start the calculation
    // from the same option state.
    for (const int button : clicks) {
      Click(Linear(), button);
      reference.Click(button);
    }
    // entries has eight items, one per entry field of kEntries, in the same order.
    for (int i = 0; i < entries.size(); ++i) {
      Type(Linear(), kEntries[i], entries[i]);
      reference.controls.SetText(kEntries[i], entries[i].toStdString());
    }

    Click(Linear(), id::kCalculateProfile);
    reference.page.OnCalculateProfile();
    // Both message lists accumulate over the row, so this compares every message so far, not just
    // the latest.
    QCOMPARE(presenter_.messages, ToQt(reference.controls.Messages()));
    QCOMPARE(Results(), ToQt(reference.Texts(kResultFields)));
    QVERIFY(
        QString::fromStdString(Linear().Text(id::kMaxVelocityCalculated)).contains(velocityShown));
    VerifyPlotsDrawable();
    // A failed QVERIFY inside VerifyPlotsDrawable returns only from that helper, so the row has to
    // stop here itself.
    if (QTest::currentTestFailed()) return;

    // A family search redraws for every motor and may end on any of them.
    Click(Linear(), id::kCalculateMotor);
    reference.page.OnCalculateMotor();
    QCOMPARE(presenter_.messages, ToQt(reference.controls.Messages()));
    QCOMPARE(SuitableMotors(), ToQt(reference.controls.ListEntries(id::kSuitableMotors)));
    QCOMPARE(Results(), ToQt(reference.Texts(kResultFields)));
    // Over both calculations together the extreme entries may raise at most two messages.
    QVERIFY(presenter_.messages.size() <= 2);
    VerifyPlotsDrawable();
    if (QTest::currentTestFailed()) return;

    // The window still works: the worked move after the extreme one.
    presenter_.messages.clear();
    // Restores the trapezoidal profile, which the triangle row replaced.
    Click(Linear(), id::kTrapezoidal);
    const QStringList worked{"1", "2", "", "1", "10", "0.5", "5", ""};
    for (int i = 0; i < worked.size(); ++i) Type(Linear(), kEntries[i], worked[i]);
    Click(Linear(), id::kCalculateProfile);
    QVERIFY(presenter_.messages.isEmpty());
    // From the plotted load below: four 0.5 s segments at 25, 5, -15 and 0 over a 2 s cycle give
    // sqrt((625+25+225)·0.5/2) = 14.790.
    QCOMPARE(QString::fromStdString(Linear().Text(id::kRequiredRms)), QStringLiteral("14.790"));
    QCOMPARE(QString::fromStdString(Linear().Text(id::kCycleTime)), QStringLiteral("2.000"));
    VerifyPlotsDrawable();
    QChartView* load = testing::ChartViewOf(Linear(), id::kLoadGraph);
    const QList<QPointF> expected = {{0, 25},  {0.5, 25},  {0.5, 5}, {1, 5},
                                     {1, -15}, {1.5, -15}, {1.5, 0}, {2, 0}};
    QCOMPARE(static_cast<QXYSeries*>(load->chart()->series().first())->points(), expected);
    const auto* time = qobject_cast<QValueAxis*>(load->chart()->axes(Qt::Horizontal).first());
    // The time axis must again run forward from 0 to 2, whatever range the extreme case left
    // behind.
    QCOMPARE(time->min(), 0.0);
    QCOMPARE(time->max(), 2.0);
  }
};

}  // namespace zolt

// Creates the application object the window and plots need, then runs every slot of the test
// class.
QTEST_MAIN(zolt::ExtremeEntriesTest)
#include "ExtremeEntriesTest.moc"
