// The graph module as the application uses it: loaded from the program folder, each graph driven
// only through GraphControl. The checks read the Qt Charts objects behind the widget after the
// event loop has turned, which is when a graph applies what it was told.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QPen>
#include <QPointF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "plot/GraphPluginLoader.h"
#include "support/RowTrace.h"

namespace {

// Hostile inputs for the range and point tests below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The Qt Charts objects behind one graph widget.
struct ChartParts {
  // Each pointer stays null unless PartsOf finds exactly one matching object in the chart.
  QChart* chart = nullptr;
  QLineSeries* curve = nullptr;
  QValueAxis* timeAxis = nullptr;
  QValueAxis* valueAxis = nullptr;
};

// Accepts either a graph widget that is itself a QChartView or one that holds one as a child. The
// curve is filled in only when the chart has exactly one series and it is a QLineSeries. Each axis
// is filled in only when its orientation has exactly one axis and that axis is a QValueAxis. In
// every other case the member stays null.
ChartParts PartsOf(QWidget* graph) {
  ChartParts parts;
  auto* view = qobject_cast<QChartView*>(graph);
  if (view == nullptr) view = graph->findChild<QChartView*>();
  if (view == nullptr) return parts;
  parts.chart = view->chart();
  const QList<QAbstractSeries*> series = parts.chart->series();
  if (series.size() == 1) parts.curve = qobject_cast<QLineSeries*>(series.front());
  const QList<QAbstractAxis*> horizontal = parts.chart->axes(Qt::Horizontal);
  const QList<QAbstractAxis*> vertical = parts.chart->axes(Qt::Vertical);
  if (horizontal.size() == 1) parts.timeAxis = qobject_cast<QValueAxis*>(horizontal.front());
  if (vertical.size() == 1) parts.valueAxis = qobject_cast<QValueAxis*>(vertical.front());
  return parts;
}

// Only for failure messages. Any axis other than the time axis is named the value axis, including
// a null one.
QString AxisName(const ChartParts& parts, const QValueAxis* axis) {
  return axis == parts.timeAxis ? QStringLiteral("the time axis")
                                : QStringLiteral("the value axis");
}

// A tick step of 1, 2 or 5 times a power of ten with five to thirteen of its multiples on the
// axis, so that the labels are round numbers, enough to read a value off, and the tick loop of
// the axis ends.
bool HasRoundTicks(const QValueAxis& axis) {
  const double step = axis.tickInterval();
  // Rejects ticks that are not dynamic or not anchored at zero. The test !(step > 0.0) also
  // rejects a NaN step, which plain step <= 0.0 would let through.
  if (axis.tickType() != QValueAxis::TicksDynamic || axis.tickAnchor() != 0.0 || !(step > 0.0))
    return false;
  // Counts the multiples of step inside [min, max], with 1e-9 slack so that a bound that is a
  // multiple up to rounding still counts. For -0.3..1.8 with step 0.2: floor(9) - ceil(-1.5) + 1 =
  // 9 - (-1) + 1 = 11 ticks.
  const double ticks =
      std::floor(axis.max() / step + 1e-9) - std::ceil(axis.min() / step - 1e-9) + 1.0;
  // Divides the step by its power of ten. A step of 0.2 gives floor(log10 0.2) = -1, so the
  // mantissa is 0.2 / 0.1 = 2 and is accepted. A step of 0.25 gives 2.5 and is rejected.
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
  const bool round =
      std::fabs(mantissa - std::round(mantissa)) < 1e-9 &&
      (std::round(mantissa) == 1.0 || std::round(mantissa) == 2.0 || std::round(mantissa) == 5.0);
  return round && ticks >= 5.0 && ticks <= 13.0;
}

// The velocity curve of a trapezoidal move with dwell, as a page draws it.
const QList<QPointF> kVelocityCorners = {
    {0.0, 0.0}, {0.1, 1.5}, {0.3, 1.5}, {0.4, 0.0}, {0.6, 0.0}};

// Draws on curve 0. The colour 0x00FF0000 is read as blue-green-red, so it shows as blue. The
// ranges pad the corners: time 0..0.6 exactly, value -0.3..1.8 around 0..1.5.
void DrawVelocityCurve(zolt::GraphControl& graph) {
  graph.ResetCurve();
  graph.SetCurveColor(0x00FF0000u);
  graph.SetCurveWidth(2);
  graph.SetAxisRanges(0.0, 0.6, -0.3, 1.8);
  for (const QPointF& corner : kVelocityCorners) graph.AppendPoint(corner.x(), corner.y(), 0);
}

}  // namespace

// Every test builds its own graph through NewGraph and drives it only through the GraphControl the
// factory hands back.
class GraphModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void newGraphHasOneCurveAndGeneralTickLabels();
  void drawingReachesTheChart();
  void curveColourIsReadAsBlueGreenRed_data();
  void curveColourIsReadAsBlueGreenRed();
  void oneTurnIsEnoughForThePaintedChart();
  void captionsKeepTheirUtf8Text();
  void resetLeavesNoEarlierPoint();
  void pointsOfOtherCurvesAreIgnored();
  void manyDrawingsInOneTurnUpdateTheChartOnce();
  void graphDestroyedWithPendingDrawingIsHarmless();

  void hostileRangesGiveADrawableScale_data();
  void hostileRangesGiveADrawableScale();
  void nonFinitePointsAreLeftOut();
  void farPointsOnATinyScaleStillPaint();
  void curveWidthStaysDrawable_data();
  void curveWidthStaysDrawable();

  void missingModuleIsReported();
  void fileThatIsNoModuleIsReported();

 private:
  // A fresh graph, shown at a page-like size so that its chart lays out and paints.
  std::unique_ptr<QWidget> NewGraph(zolt::GraphControl** control);

  // Loaded once. If loading fails, initTestCase fails and QtTest skips the remaining slots.
  zolt::GraphWidgetFactory* factory_ = nullptr;
};

void GraphModuleTest::initTestCase() {
  QString error;
  // The error text is only read for the failure message.
  factory_ = zolt::LoadGraphPlugin(QStringLiteral(ZOLT_PROGRAM_FOLDER), &error);
  QVERIFY2(factory_ != nullptr, qPrintable(error));
}

// *control is cleared first, so a factory that does not set it leaves null for the caller's
// QVERIFY to catch. The widget has no parent, so the returned unique_ptr alone owns it.
std::unique_ptr<QWidget> GraphModuleTest::NewGraph(zolt::GraphControl** control) {
  *control = nullptr;
  std::unique_ptr<QWidget> graph(factory_->CreateGraph(nullptr, control));
  graph->resize(480, 320);
  graph->show();
  return graph;
}

void GraphModuleTest::newGraphHasOneCurveAndGeneralTickLabels() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  QVERIFY(control != nullptr);
  const ChartParts parts = PartsOf(graph.get());
  QVERIFY(parts.curve != nullptr);
  QVERIFY(parts.timeAxis != nullptr);
  QVERIFY(parts.valueAxis != nullptr);
  QCOMPARE(parts.curve->count(), 0);
  for (const QValueAxis* axis : {parts.timeAxis, parts.valueAxis}) {
    const zolt::testing::RowTrace row(AxisName(parts, axis));
    QCOMPARE(axis->min(), 0.0);
    QCOMPARE(axis->max(), 1.0);
  }
  QCOMPARE(parts.timeAxis->labelFormat(), QStringLiteral("%g"));
  QCOMPARE(parts.valueAxis->labelFormat(), QStringLiteral("%g"));
  QCOMPARE(parts.curve->attachedAxes().size(), 2);
}

void GraphModuleTest::drawingReachesTheChart() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  control->SetCaption("Figure 1: Velocity Vs Time");
  control->SetValueAxisTitle("Velocity(m/s)");
  DrawVelocityCurve(*control);
  QCoreApplication::processEvents();

  const ChartParts parts = PartsOf(graph.get());
  QCOMPARE(parts.chart->title(), QStringLiteral("Figure 1: Velocity Vs Time"));
  QCOMPARE(parts.valueAxis->titleText(), QStringLiteral("Velocity(m/s)"));
  QCOMPARE(parts.curve->points(), kVelocityCorners);
  // The 0x00FF0000 from DrawVelocityCurve, read as blue-green-red, is pure blue.
  QCOMPARE(parts.curve->pen().color(), QColor(0, 0, 255));
  QCOMPARE(parts.curve->pen().widthF(), 2.0);
  // The plot spans exactly the ranges given, not ranges the chart would find nicer.
  QCOMPARE(parts.timeAxis->min(), 0.0);
  QCOMPARE(parts.timeAxis->max(), 0.6);
  QCOMPARE(parts.valueAxis->min(), -0.3);
  QCOMPARE(parts.valueAxis->max(), 1.8);
  // At least five ticks at round values inside the range: 0, 0.1, ... 0.6 s and -0.2, 0, ...
  // 1.8 m/s (0.5 would label only 0, 0.5, 1 and 1.5).
  QCOMPARE(parts.timeAxis->tickInterval(), 0.1);
  QCOMPARE(parts.valueAxis->tickInterval(), 0.2);
  // Grabbing forces a paint with the new ticks and labels, which must finish and yield an image.
  QVERIFY(!graph->grab().isNull());
}

void GraphModuleTest::curveColourIsReadAsBlueGreenRed_data() {
  QTest::addColumn<quint32>("bgr");
  QTest::addColumn<QColor>("shown");
  // Bytes from low to high are red, green and blue. In the mixed row 0x00123456 gives red 0x56,
  // green 0x34 and blue 0x12.
  QTest::newRow("blue") << quint32{0x00FF0000u} << QColor(0, 0, 255);
  QTest::newRow("red") << quint32{0x000000FFu} << QColor(255, 0, 0);
  QTest::newRow("green") << quint32{0x0000FF00u} << QColor(0, 255, 0);
  QTest::newRow("mixed") << quint32{0x00123456u} << QColor(0x56, 0x34, 0x12);
  QTest::newRow("top byte ignored") << quint32{0xFF123456u} << QColor(0x56, 0x34, 0x12);
}

void GraphModuleTest::curveColourIsReadAsBlueGreenRed() {
  QFETCH(quint32, bgr);
  QFETCH(QColor, shown);
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  control->SetCurveColor(bgr);
  QCoreApplication::processEvents();
  QCOMPARE(PartsOf(graph.get()).curve->pen().color(), shown);
}

void GraphModuleTest::oneTurnIsEnoughForThePaintedChart() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  QCoreApplication::processEvents();
  // From the initial 0..1 to a range with a finer tick step.
  DrawVelocityCurve(*control);
  QCoreApplication::processEvents();
  // If the chart needed extra turns to settle after the tick step changed, the three further turns
  // below would repaint it differently and the images would not match.
  const QImage afterOneTurn = graph->grab().toImage();
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  QCOMPARE(graph->grab().toImage(), afterOneTurn);
}

void GraphModuleTest::captionsKeepTheirUtf8Text() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  // These are UTF-8 byte strings, and the expected texts are QStringLiterals, so the graph must
  // decode them as UTF-8.
  control->SetCaption("图 2: 转矩 Vs 时间");
  control->SetValueAxisTitle("转矩(N-m)");
  QCoreApplication::processEvents();
  const ChartParts parts = PartsOf(graph.get());
  QCOMPARE(parts.chart->title(), QStringLiteral("图 2: 转矩 Vs 时间"));
  QCOMPARE(parts.valueAxis->titleText(), QStringLiteral("转矩(N-m)"));
  // Switching back replaces the texts; the time axis keeps its title in every language.
  const QString timeTitle = parts.timeAxis->titleText();
  control->SetCaption("Figure 2: Torque Vs Time");
  control->SetValueAxisTitle("Torque(N-m)");
  QCoreApplication::processEvents();
  QCOMPARE(parts.chart->title(), QStringLiteral("Figure 2: Torque Vs Time"));
  QCOMPARE(parts.valueAxis->titleText(), QStringLiteral("Torque(N-m)"));
  QCOMPARE(parts.timeAxis->titleText(), timeTitle);
}

void GraphModuleTest::resetLeavesNoEarlierPoint() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  const ChartParts parts = PartsOf(graph.get());

  // A load curve first, then a shorter velocity curve: none of the eight old corners remains.
  control->ResetCurve();
  // Points (0, 100) to (7, 107), all far above the value range of 0..1.
  for (int corner = 0; corner < 8; ++corner) control->AppendPoint(corner, 100.0 + corner, 0);
  QCoreApplication::processEvents();
  QCOMPARE(parts.curve->count(), 8);
  // Points far outside do not refit the axes: the plot keeps the ranges last given.
  QCOMPARE(parts.valueAxis->min(), 0.0);
  QCOMPARE(parts.valueAxis->max(), 1.0);
  DrawVelocityCurve(*control);
  QCoreApplication::processEvents();
  QCOMPARE(parts.curve->points(), kVelocityCorners);

  // Points told before a reset within the same turn never show.
  control->AppendPoint(9.0, 9.0, 0);
  control->ResetCurve();
  control->AppendPoint(1.0, 2.0, 0);
  QCoreApplication::processEvents();
  // Only the point told after the last reset is left.
  QCOMPARE(parts.curve->points(), QList<QPointF>{QPointF(1.0, 2.0)});

  // A reset alone empties the curve.
  control->ResetCurve();
  QCoreApplication::processEvents();
  QCOMPARE(parts.curve->count(), 0);
}

void GraphModuleTest::pointsOfOtherCurvesAreIgnored() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  control->ResetCurve();
  control->AppendPoint(0.0, 1.0, 0);
  // Points for any curve other than 0, negative indices included, are dropped.
  control->AppendPoint(0.5, 5.0, 1);
  control->AppendPoint(0.7, 7.0, -1);
  control->AppendPoint(1.0, 1.0, 0);
  QCoreApplication::processEvents();
  QCOMPARE(PartsOf(graph.get()).curve->points(), (QList<QPointF>{{0.0, 1.0}, {1.0, 1.0}}));
}

void GraphModuleTest::manyDrawingsInOneTurnUpdateTheChartOnce() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  const ChartParts parts = PartsOf(graph.get());
  // Counts how many times the curve's points are replaced as a whole.
  QSignalSpy replaced(parts.curve, &QXYSeries::pointsReplaced);

  // A family search: one full drawing per motor, all inside one handler.
  for (int motor = 0; motor < 2000; ++motor) {
    control->ResetCurve();
    control->SetCurveColor(0x00FF0000u);
    control->SetCurveWidth(2);
    control->SetAxisRanges(0.0, 1.0 + motor, -1.0, 1.0 + motor);
    for (int corner = 0; corner < 8; ++corner) control->AppendPoint(corner, motor, 0);
  }
  // Nothing reaches the chart while the handler runs: the 2000 drawings are only recorded.
  QCOMPARE(replaced.count(), 0);
  QCoreApplication::processEvents();

  QCOMPARE(replaced.count(), 1);
  QCOMPARE(parts.curve->count(), 8);
  // The last drawing wins. Motor 1999 put its eighth corner at (7, 1999), and its ranges ended at
  // 1 + 1999 = 2000.
  QCOMPARE(parts.curve->at(7), QPointF(7.0, 1999.0));
  QCOMPARE(parts.timeAxis->max(), 2000.0);
  QCOMPARE(parts.valueAxis->max(), 2000.0);

  // Nothing told, nothing redone.
  QCoreApplication::processEvents();
  // A turn with nothing new told must not replace the points again.
  QCOMPARE(replaced.count(), 1);
}

void GraphModuleTest::graphDestroyedWithPendingDrawingIsHarmless() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  DrawVelocityCurve(*control);
  // The widget is destroyed while a drawing is still pending. The test passes if the following
  // turn of the event loop completes.
  graph.reset();
  QCoreApplication::processEvents();
}

void GraphModuleTest::hostileRangesGiveADrawableScale_data() {
  QTest::addColumn<double>("min");
  QTest::addColumn<double>("max");
  QTest::addColumn<double>("shownMin");
  QTest::addColumn<double>("shownMax");
  // Ordinary ranges, including negative and very small ones, stay exactly as given.
  QTest::newRow("ordinary") << -2.5 << 7.25 << -2.5 << 7.25;
  QTest::newRow("small but real") << 1e-9 << 3e-9 << 1e-9 << 3e-9;
  QTest::newRow("large but real") << -1e12 << 1e12 << -1e12 << 1e12;
  // Reversed bounds are swapped.
  QTest::newRow("reversed") << 5.0 << 2.0 << 2.0 << 5.0;
  // Empty ranges (zero load, zero speed) open around their value.
  QTest::newRow("empty at zero") << 0.0 << 0.0 << -1.0 << 1.0;
  QTest::newRow("empty at 10") << 10.0 << 10.0 << 9.0 << 11.0;
  QTest::newRow("empty at -10") << -10.0 << -10.0 << -11.0 << -9.0;
  // A span of 1e-15 around 1 is expected to be treated as empty and opened to 0.9..1.1.
  QTest::newRow("rounding-noise span") << 1.0 << 1.0 + 1e-15 << 0.9 << 1.1;
  // 1e-310 is below the smallest normal double. It is expected to open like an empty range at
  // zero.
  QTest::newRow("vanishing span") << 0.0 << 1e-310 << -1.0 << 1.0;
  // What cannot be drawn falls back to 0..1.
  QTest::newRow("NaN min") << kNaN << 1.0 << 0.0 << 1.0;
  QTest::newRow("NaN max") << 0.0 << kNaN << 0.0 << 1.0;
  QTest::newRow("infinite max") << 0.0 << kInf << 0.0 << 1.0;
  QTest::newRow("both infinite") << -kInf << kInf << 0.0 << 1.0;
  // max - min overflows to infinity here, so the expected range is the 0..1 fallback.
  QTest::newRow("span overflows") << -1.7e308 << 1.7e308 << 0.0 << 1.0;
  QTest::newRow("largest double empty") << 1.7e308 << 1.7e308 << 0.0 << 1.0;
}

void GraphModuleTest::hostileRangesGiveADrawableScale() {
  QFETCH(double, min);
  QFETCH(double, max);
  QFETCH(double, shownMin);
  QFETCH(double, shownMax);
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  const ChartParts parts = PartsOf(graph.get());
  DrawVelocityCurve(*control);
  // Both axes get the same range, so one row checks both of them.
  control->SetAxisRanges(min, max, min, max);
  QCoreApplication::processEvents();

  for (const QValueAxis* axis : {parts.timeAxis, parts.valueAxis}) {
    const zolt::testing::RowTrace row(AxisName(parts, axis));
    QCOMPARE(axis->min(), shownMin);
    QCOMPARE(axis->max(), shownMax);
    // Even the fallback and opened ranges must yield 5 to 13 round ticks, which keeps the axis's
    // tick layout finite.
    QVERIFY(HasRoundTicks(*axis));
  }
  // Changing ranges leaves the points already drawn untouched.
  QCOMPARE(parts.curve->points(), kVelocityCorners);
  // Painting lays out ticks and labels; it must finish.
  QVERIFY(!graph->grab().isNull());
}

void GraphModuleTest::nonFinitePointsAreLeftOut() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  control->ResetCurve();
  control->SetAxisRanges(0.0, 4.0, 0.0, 4.0);
  control->AppendPoint(0.0, 0.0, 0);
  control->AppendPoint(kNaN, 1.0, 0);
  control->AppendPoint(1.0, kInf, 0);
  control->AppendPoint(2.0, 2.0, 0);
  control->AppendPoint(-kInf, kNaN, 0);
  control->AppendPoint(4.0, 0.0, 0);
  QCoreApplication::processEvents();
  // Only the points with both coordinates finite stay, in the order they were told.
  QCOMPARE(PartsOf(graph.get()).curve->points(),
           (QList<QPointF>{{0.0, 0.0}, {2.0, 2.0}, {4.0, 0.0}}));
  QVERIFY(!graph->grab().isNull());
}

void GraphModuleTest::farPointsOnATinyScaleStillPaint() {
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  control->ResetCurve();
  // The scale spans only 1e-300, while the points lie up to 1.7e308 away, near the largest double.
  // All three are kept, and painting must still finish.
  control->SetAxisRanges(0.0, 1e-300, 0.0, 1e-300);
  control->AppendPoint(-1e300, -1e300, 0);
  control->AppendPoint(1e300, 1e300, 0);
  control->AppendPoint(1.7e308, -1.7e308, 0);
  QCoreApplication::processEvents();
  QCOMPARE(PartsOf(graph.get()).curve->count(), 3);
  QVERIFY(!graph->grab().isNull());
}

void GraphModuleTest::curveWidthStaysDrawable_data() {
  QTest::addColumn<qint32>("width");
  QTest::addColumn<double>("shownWidth");
  QTest::newRow("ordinary") << qint32{3} << 3.0;
  // Widths of zero or below are expected to show as 1, and the largest qint32 is expected to be
  // capped at 20.
  QTest::newRow("zero") << qint32{0} << 1.0;
  QTest::newRow("negative") << qint32{-4} << 1.0;
  QTest::newRow("smallest") << std::numeric_limits<qint32>::min() << 1.0;
  QTest::newRow("largest") << std::numeric_limits<qint32>::max() << 20.0;
}

void GraphModuleTest::curveWidthStaysDrawable() {
  QFETCH(qint32, width);
  QFETCH(double, shownWidth);
  zolt::GraphControl* control = nullptr;
  auto graph = NewGraph(&control);
  DrawVelocityCurve(*control);
  control->SetCurveWidth(width);
  QCoreApplication::processEvents();
  QCOMPARE(PartsOf(graph.get()).curve->pen().widthF(), shownWidth);
  QVERIFY(!graph->grab().isNull());
}

void GraphModuleTest::missingModuleIsReported() {
  QTemporaryDir emptyFolder;
  QVERIFY(emptyFolder.isValid());
  QString error;
  QCOMPARE(zolt::LoadGraphPlugin(emptyFolder.path(), &error), nullptr);
  // The error must name the file the loader looked for in that folder.
  QVERIFY2(error.contains(emptyFolder.path() + QStringLiteral("/libZoltGraph.so")),
           qPrintable(error));
  // The caller may not care why.
  QCOMPARE(zolt::LoadGraphPlugin(emptyFolder.path(), nullptr), nullptr);
}

void GraphModuleTest::fileThatIsNoModuleIsReported() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  // A file with the module's name whose content is plain text, so the failure comes from loading
  // it rather than from finding it.
  QFile module(folder.filePath(QStringLiteral("libZoltGraph.so")));
  QVERIFY(module.open(QIODevice::WriteOnly));
  module.write("not a shared library\n");
  module.close();
  QString error;
  QCOMPARE(zolt::LoadGraphPlugin(folder.path(), &error), nullptr);
  // Only a non-empty error is required here, not any particular text.
  QVERIFY(!error.isEmpty());
}

QTEST_MAIN(GraphModuleTest)
#include "GraphModuleTest.moc"
