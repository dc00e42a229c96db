// The motion of a real axis in the window, driven through key and mouse events delivered to its
// window handle: the incline, S-curve and return-move controls in both languages, the plots of
// an out-and-back vertical move, and the range messages of the two new entries.
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/ControlIds.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "support/MainWindowFixture.h"
#include "support/PlotView.h"
#include "support/WidgetInput.h"

namespace zolt {
namespace {

namespace id = ids;
using testing::ClickThroughWindow;
using testing::TypeThroughWindow;

constexpr double kGravity = 9.80665;

struct ShownText {
  ControlId control;
  const char* english;
  const char* chinese;
};

// What the new controls read; the incline row is the linear page's only.
constexpr ShownText kMotionTexts[] = {
    {id::kInclineLabel, "Incline Angle", "倾斜角度"},
    {id::kSCurveLabel, "S-Curve", "S曲线比例"},
    {id::kReturnMove, "Return Move", "往返运动"},
    {id::kPeakAccelerationLabel, "Peak Acceleration", "峰值加速度"},
    {id::kJerkLabel, "Jerk", "加加速度"},
};

}  // namespace

class AxisMotionWindowTest : public testing::MainWindowFixture {
  Q_OBJECT

 private:
  QString Text(WidgetControls& page, ControlId control) {
    return QString::fromStdString(page.Text(control));
  }

  // The points of the graph's first series, once the plot module has applied its pending state.
  QList<QPointF> Plotted(ControlId graph) {
    QCoreApplication::processEvents();
    QChartView* view = testing::ChartViewOf(Linear(), graph);
    if (view == nullptr || view->chart()->series().isEmpty()) return {};
    return static_cast<QXYSeries*>(view->chart()->series().first())->points();
  }

  // A 9 kg payload lifted 0.2 m in 1 s with a 40 % S-curve, held 0.5 s, lowered and held again.
  void EnterVerticalOutAndBack() {
    TypeThroughWindow(Linear(), id::kTravelDistanceEntry, QStringLiteral("0.2"));
    TypeThroughWindow(Linear(), id::kTravelTimeEntry, QStringLiteral("1"));
    TypeThroughWindow(Linear(), id::kPayloadMassEntry, QStringLiteral("9"));
    TypeThroughWindow(Linear(), id::kDwellTimeEntry, QStringLiteral("0.5"));
    TypeThroughWindow(Linear(), id::kInclineEntry, QStringLiteral("90"));
    TypeThroughWindow(Linear(), id::kSCurveEntry, QStringLiteral("40"));
    // The page starts preferring velocity and acceleration; only the time is to be kept.
    for (const ControlId box : {id::kPreferVelocity, id::kPreferAcceleration, id::kPreferTime}) {
      ClickThroughWindow(Linear(), box);
    }
    ClickThroughWindow(Linear(), id::kReturnMove);
    QVERIFY(!Linear().IsChecked(id::kPreferVelocity) &&
            !Linear().IsChecked(id::kPreferAcceleration));
    QVERIFY(Linear().IsChecked(id::kPreferTime));
    QVERIFY(Linear().IsChecked(id::kReturnMove));
  }

 private slots:
  void initTestCase() { LoadPlotModule(); }

  void init() { OpenWindow(std::string(ZOLT_FIXTURES_DIR) + "/pages/Database"); }

  void cleanup() { window_.reset(); }

  void newRowsAndBoxFollowTheLanguageButton() {
    WidgetControls& rotary = window_->RotaryPageDialog().Controls();
    for (const ControlId entry : {id::kInclineEntry, id::kSCurveEntry}) {
      QVERIFY2(Linear().Widget(entry)->isVisible(),
               qPrintable(QStringLiteral("entry %1").arg(entry)));
    }
    QVERIFY(rotary.Widget(id::kInclineLabel) == nullptr);
    QVERIFY(rotary.Widget(id::kInclineEntry) == nullptr);
    QVERIFY(rotary.Widget(id::kSCurveEntry) != nullptr);

    for (const bool chinese : {false, true, false}) {
      for (const ShownText& shown : kMotionTexts) {
        const QString wanted = QString::fromUtf8(chinese ? shown.chinese : shown.english);
        const QString name =
            QStringLiteral("%1 in %2").arg(shown.english, chinese ? "Chinese" : "English");
        QVERIFY2(Linear().Widget(shown.control)->isVisible(), qPrintable(name + " is hidden"));
        QVERIFY2(Text(Linear(), shown.control) == wanted,
                 qPrintable(name + " reads " + Text(Linear(), shown.control)));
        if (shown.control != id::kInclineLabel) {
          QVERIFY2(Text(rotary, shown.control) == wanted, qPrintable(name + " on the rotary page"));
        }
      }
      ClickThroughWindow(window_->LanguageButton());
    }
    QVERIFY(presenter_.messages.isEmpty());
  }

  void verticalOutAndBackPlotsReturnAndHoldingForce() {
    EnterVerticalOutAndBack();
    ClickThroughWindow(Linear(), id::kCalculateProfile);
    QCOMPARE(presenter_.messages, QStringList());
    // Out 1 s, dwell 0.5 s, back 1 s, dwell 0.5 s.
    QCOMPARE(Text(Linear(), id::kCycleTime), QStringLiteral("3.000"));
    QVERIFY(!Text(Linear(), id::kPeakAcceleration).isEmpty());
    QVERIFY(!Text(Linear(), id::kJerk).isEmpty());

    const double topSpeed = Text(Linear(), id::kMaxVelocityCalculated).toDouble();
    const QList<QPointF> velocity = Plotted(id::kVelocityGraph);
    QVERIFY(!velocity.isEmpty());
    const auto [slowest, fastest] =
        std::minmax_element(velocity.begin(), velocity.end(),
                            [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    QVERIFY2(std::abs(fastest->y() - topSpeed) < 1e-3, qPrintable(QString::number(fastest->y())));
    QVERIFY2(std::abs(slowest->y() + topSpeed) < 1e-3, qPrintable(QString::number(slowest->y())));
    QVERIFY2(slowest->x() > 1.5 && slowest->x() < 2.5, "the way back is the second move");
    for (const QPointF& point : velocity) {
      if (point.x() > 1.5 && point.x() < 2.5) {
        QVERIFY2(point.y() <= 0.0,
                 qPrintable(QStringLiteral("v(%1) = %2").arg(point.x()).arg(point.y())));
      }
    }
    // The first jerk ramp lasts 40 % of half the acceleration time; the velocity bends through it.
    const double firstRampEnd = 0.4 * Text(Linear(), id::kAccelTime).toDouble() / 2 + 1e-3;
    const auto inFirstRamp =
        std::count_if(velocity.begin(), velocity.end(),
                      [&](const QPointF& point) { return point.x() <= firstRampEnd; });
    QVERIFY2(inFirstRamp >= 16, qPrintable(QStringLiteral("%1 points").arg(inFirstRamp)));

    // At rest the motor holds the payload against gravity, after the lift and after the descent:
    // each dwell is one level line at the holding force.
    const double holding = 9 * kGravity;
    const QList<QPointF> load = Plotted(id::kLoadGraph);
    for (const auto& [from, to] : {std::pair{1.0, 1.5}, std::pair{2.5, 3.0}}) {
      const QString dwell = QStringLiteral("dwell from %1 s to %2 s").arg(from).arg(to);
      const auto drawn =
          std::adjacent_find(load.begin(), load.end(), [&](const QPointF& a, const QPointF& b) {
            return std::abs(a.x() - from) < 1e-9 && std::abs(b.x() - to) < 1e-9;
          });
      QVERIFY2(drawn != load.end(), qPrintable(dwell + " is not drawn"));
      for (const QPointF& point : {drawn[0], drawn[1]}) {
        QVERIFY2(std::abs(point.y() - holding) < 1e-9,
                 qPrintable(dwell +
                            QStringLiteral(" draws %1 N, not %2 N").arg(point.y()).arg(holding)));
      }
    }
  }

  void rangeMessagesGoThroughThePresenter_data() {
    QTest::addColumn<ControlId>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("message");
    const QString incline = QStringLiteral("Incline Angle must be between -90 and 90 degrees!");
    const QString sCurve = QStringLiteral("S-Curve must be between 0 and 100%!");
    QTest::newRow("incline past vertical")
        << id::kInclineEntry << QStringLiteral("95") << false << incline;
    QTest::newRow("incline past vertical downwards")
        << id::kInclineEntry << QStringLiteral("-90.5") << false << incline;
    QTest::newRow("S-curve above 100")
        << id::kSCurveEntry << QStringLiteral("101") << false << sCurve;
    QTest::newRow("S-curve below 0") << id::kSCurveEntry << QStringLiteral("-1") << false << sCurve;
    QTest::newRow("incline in Chinese") << id::kInclineEntry << QStringLiteral("95") << true
                                        << QStringLiteral("倾斜角度必须在-90到90度之间！");
    QTest::newRow("S-curve in Chinese") << id::kSCurveEntry << QStringLiteral("101") << true
                                        << QStringLiteral("S曲线比例必须在0到100%之间！");
  }

  void rangeMessagesGoThroughThePresenter() {
    QFETCH(ControlId, entry);
    QFETCH(QString, text);
    QFETCH(bool, chinese);
    QFETCH(QString, message);
    EnterVerticalOutAndBack();
    if (chinese) ClickThroughWindow(window_->LanguageButton());
    TypeThroughWindow(Linear(), entry, text);
    ClickThroughWindow(Linear(), id::kCalculateProfile);
    QCOMPARE(presenter_.messages, QStringList{message});
    QCOMPARE(Text(Linear(), id::kRequiredRms), QString());  // nothing was computed
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::AxisMotionWindowTest)
#include "AxisMotionWindowTest.moc"
