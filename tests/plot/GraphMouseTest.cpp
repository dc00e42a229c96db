// Reading and zooming a graph with the mouse, through events delivered to the graph's window as
// the platform delivers them. The page's ranges come back with a double-click or the next drawing.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QRegularExpression>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <memory>

#include "plot/GraphPluginLoader.h"

namespace {

// Both ends of one axis as shown, read together so a test can compare the span and each end.
struct Range {
  double min;
  double max;
};

}  // namespace

class GraphMouseTest : public QObject {
  Q_OBJECT

 private:
  // Loaded once in initTestCase and used by every test; the graph itself is made again in init.
  zolt::GraphWidgetFactory* factory_ = nullptr;
  std::unique_ptr<QWidget> graph_;
  // Filled in through CreateGraph's out-parameter and drives the same graph as graph_.
  zolt::GraphControl* control_ = nullptr;

  // The graph's widget must itself be a QChartView; otherwise this returns null.
  QChartView* View() const { return qobject_cast<QChartView*>(graph_.get()); }
  QValueAxis* Axis(Qt::Orientation orientation) const {
    // Takes the first axis of that orientation, so the chart must already have one.
    return qobject_cast<QValueAxis*>(View()->chart()->axes(orientation).front());
  }
  Range Shown(Qt::Orientation orientation) const {
    return {Axis(orientation)->min(), Axis(orientation)->max()};
  }

  // The page's drawing: velocity over one cycle, time 0..0.6 s, value -0.3..1.8.
  void Draw() {
    // Runs after each init and again in the drag test, where it stands for the page calculating
    // again; its ranges are the ones VerifyPageRanges expects.
    control_->ResetCurve();
    control_->SetValueAxisTitle("Velocity(m/s)");
    control_->SetAxisRanges(0.0, 0.6, -0.3, 1.8);
    for (const auto& [x, y] :
         {std::pair{0.0, 0.0}, {0.1, 1.5}, {0.3, 1.5}, {0.4, 0.0}, {0.6, 0.0}}) {
      control_->AppendPoint(x, y, 0);
    }
    // Handles pending events so layout and repaints are done before At reads the plot area.
    QCoreApplication::processEvents();
  }

  // Where a time and value lie in the graph's window.
  QPoint At(double t, double v) const {
    QChart* chart = View()->chart();
    const QRectF area = chart->plotArea();
    const Range time = Shown(Qt::Horizontal);
    const Range value = Shown(Qt::Vertical);
    // A linear map inside the plot area, with the value axis flipped because screen y grows
    // downward. Under the page's ranges, t = 0.3 lands halfway across, and v = 1.8 lands on the
    // area's top edge.
    const QPointF inChart(
        area.left() + (t - time.min) / (time.max - time.min) * area.width(),
        area.bottom() - (v - value.min) / (value.max - value.min) * area.height());
    // Goes from chart to scene to viewport, then to graph_; graph_ is a top-level widget, so these
    // are the window coordinates that QTest events use.
    const QPoint inViewport = View()->mapFromScene(chart->mapToScene(inChart));
    return View()->viewport()->mapTo(graph_.get(), inViewport);
  }

  QWindow* Window() const { return graph_->windowHandle(); }

  // Finds the scene's text item tagged "readout" in data(0); null when there is none.
  const QGraphicsSimpleTextItem* Readout() const {
    for (QGraphicsItem* item : View()->scene()->items()) {
      auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
      if (text != nullptr && text->data(0).toString() == QStringLiteral("readout")) return text;
    }
    return nullptr;
  }

  // In angleDelta, 120 is one wheel notch and positive is away from the user. sendEvent delivers
  // the event before returning, so the axes can be read right after the call.
  void Wheel(QPoint at, int eighthsOfADegree) {
    const QPointF global = Window()->mapToGlobal(at);
    QWheelEvent wheel(at, global, QPoint(), QPoint(0, eighthsOfADegree), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &wheel);
  }

  // Counts the multiples of step between min and max. The 1e-9 slack keeps an end that sits on a
  // tick, such as 0.6/0.1 = 5.999…, from being lost to rounding. The mantissa scales step into [1,
  // 10). For 0..0.6 with step 0.1 this gives 7 ticks and mantissa 1, so it passes.
  static bool HasFiveRoundTicks(const QValueAxis* axis) {
    const double step = axis->tickInterval();
    const double ticks =
        std::floor(axis->max() / step + 1e-9) - std::ceil(axis->min() / step - 1e-9) + 1.0;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    const bool round = std::fabs(mantissa - 1.0) < 1e-9 || std::fabs(mantissa - 2.0) < 1e-9 ||
                       std::fabs(mantissa - 5.0) < 1e-9;
    return round && ticks >= 5.0 && ticks <= 13.0;
  }

  // Exact comparisons: the ranges must come back as the very values Draw set.
  void VerifyPageRanges() {
    QCOMPARE(Shown(Qt::Horizontal).min, 0.0);
    QCOMPARE(Shown(Qt::Horizontal).max, 0.6);
    QCOMPARE(Shown(Qt::Vertical).min, -0.3);
    QCOMPARE(Shown(Qt::Vertical).max, 1.8);
  }

 private slots:
  void initTestCase() {
    QString error;
    // When loading fails, error is filled in and QVERIFY2 prints it.
    factory_ = zolt::LoadGraphPlugin(QStringLiteral(ZOLT_PROGRAM_FOLDER), &error);
    QVERIFY2(factory_ != nullptr, qPrintable(error));
  }

  void init() {
    // A fresh graph for each test, so zoom state from one test cannot carry into the next.
    graph_.reset(factory_->CreateGraph(nullptr, &control_));
    graph_->resize(480, 320);
    graph_->show();
    // Waits until the window is exposed and has a handle before events are sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(graph_.get()));
    Draw();
  }

  void cleanup() { graph_.reset(); }

  void hoverShowsTimeAndValueUnderTheCursor() {
    QTest::mouseMove(Window(), At(0.25, 1.0));
    const QGraphicsSimpleTextItem* readout = Readout();
    QVERIFY(readout != nullptr && readout->isVisible());
    const QRegularExpressionMatch read =
        QRegularExpression(QStringLiteral("^t\\(s\\) = (\\S+)\nVelocity\\(m/s\\) = (\\S+)$"))
            .match(readout->text());
    QVERIFY2(read.hasMatch(), qPrintable(readout->text()));
    // Within a pixel of where the cursor is.
    QVERIFY(std::fabs(read.captured(1).toDouble() - 0.25) < 0.6 / 300);
    QVERIFY(std::fabs(read.captured(2).toDouble() - 1.0) < 2.1 / 150);

    // The readout item must still exist here, only hidden.
    QTest::mouseMove(Window(), QPoint(2, 2));  // outside the plot area
    QVERIFY(!Readout()->isVisible());
  }

  void wheelZoomsAroundTheCursorAndDoubleClickRestores() {
    const QPoint cursor = At(0.1, 1.5);
    Wheel(cursor, 120);  // one notch away from the user: in
    const Range time = Shown(Qt::Horizontal);
    const Range value = Shown(Qt::Vertical);
    // One notch must shrink the span by more than 15%. A minimum above 0 that stays below the
    // cursor's time of 0.1 shows the zoom centres on the cursor.
    QVERIFY(time.max - time.min < 0.6 * 0.85);
    QVERIFY(time.min > 0.0 && time.min < 0.1 && time.max > 0.1);
    QVERIFY(value.min > -0.3 && value.max < 1.8);
    QVERIFY(HasFiveRoundTicks(Axis(Qt::Horizontal)));
    QVERIFY(HasFiveRoundTicks(Axis(Qt::Vertical)));

    // From the zoomed-in state, two notches out must open wider than the page's 0.6 s.
    Wheel(cursor, -240);  // two notches back: out beyond the page's ranges
    QVERIFY(Shown(Qt::Horizontal).max - Shown(Qt::Horizontal).min > 0.6);

    // A double-click anywhere in the plot restores the exact page ranges.
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(0.3, 0.5));
    VerifyPageRanges();
  }

  void dragZoomsIntoTheRectangleAndTheNextDrawingRestores() {
    // The middle move makes the drag pass through points between its ends, as a real drag does;
    // the expected ranges then allow about a pixel of error.
    const QPoint from = At(0.1, 1.6);
    const QPoint to = At(0.3, 1.2);
    QTest::mousePress(Window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Window(), (from + to) / 2);
    QTest::mouseMove(Window(), to);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    const Range time = Shown(Qt::Horizontal);
    const Range value = Shown(Qt::Vertical);
    QVERIFY2(std::fabs(time.min - 0.1) < 0.01 && std::fabs(time.max - 0.3) < 0.01,
             qPrintable(QStringLiteral("%1 .. %2").arg(time.min).arg(time.max)));
    QVERIFY2(std::fabs(value.min - 1.2) < 0.02 && std::fabs(value.max - 1.6) < 0.02,
             qPrintable(QStringLiteral("%1 .. %2").arg(value.min).arg(value.max)));
    QVERIFY(HasFiveRoundTicks(Axis(Qt::Horizontal)));
    QVERIFY(HasFiveRoundTicks(Axis(Qt::Vertical)));

    // The next drawing restores the page ranges without a double-click.
    Draw();  // the page calculates again
    VerifyPageRanges();
  }

  // A click is no rectangle, and zooming never leaves what the plot can draw.
  void clicksAndEndlessZoomLeaveADrawableRange() {
    // A press and release at one point must not zoom.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(0.3, 0.5));
    VerifyPageRanges();
    // 1200 is ten notches, sent 400 times; At is called again each time because the axes keep
    // changing.
    for (int i = 0; i < 400; ++i) Wheel(At(0.3, 0.5), 1200);
    QVERIFY(Shown(Qt::Horizontal).max > Shown(Qt::Horizontal).min);
    QVERIFY(HasFiveRoundTicks(Axis(Qt::Horizontal)));
    // Twice as many steps out, to push well past the page's ranges.
    for (int i = 0; i < 800; ++i) Wheel(At(0.3, 0.5), -1200);
    QVERIFY(std::isfinite(Shown(Qt::Vertical).max - Shown(Qt::Vertical).min));
    QVERIFY(HasFiveRoundTicks(Axis(Qt::Vertical)));
    // A non-null grab shows the widget still renders at these extremes.
    QVERIFY(!graph_->grab().isNull());
  }
};

QTEST_MAIN(GraphMouseTest)
#include "GraphMouseTest.moc"
