// The line chart of the graph module as the comparison window uses it: loaded from the program
// folder, driven only through LineChartControl, checked on the Qt Charts objects behind it.

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QTest>
#include <QValueAxis>

#include <limits>
#include <memory>
#include <vector>

#include "plot/GraphPluginLoader.h"

namespace {

// Used for infinite points and ranges in the hostile-numbers test.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Null when the widget is not a QChartView.
QChart* ChartOf(QWidget* widget) {
  auto* view = qobject_cast<QChartView*>(widget);
  return view != nullptr ? view->chart() : nullptr;
}

// Null unless there is exactly one axis of that orientation, so an extra axis added for each line
// fails the test.
QValueAxis* AxisOf(QChart* chart, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> axes = chart->axes(orientation);
  return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
}

// A series that is not a line still takes a slot as null, so positions stay aligned with the order
// the lines were given.
QList<QLineSeries*> LinesOf(QChart* chart) {
  QList<QLineSeries*> lines;
  for (QAbstractSeries* series : chart->series()) lines << qobject_cast<QLineSeries*>(series);
  return lines;
}

// The given points as QPointF, to compare with QLineSeries::points.
QList<QPointF> PointsOf(const zolt::ChartLine& line) {
  QList<QPointF> points;
  for (const zolt::ChartPoint& point : line.points) points << QPointF(point.x, point.y);
  return points;
}

// A force–velocity picture: two rating lines, a limit curve and a trace.
const std::vector<zolt::ChartLine> kFourLines = {
    {"Continuous", 0x00008000u, 2, true, {{0.0, 100.0}, {2.0, 100.0}}},
    {"Peak", 0x000000FFu, 2, true, {{0.0, 300.0}, {2.0, 300.0}}},
    {"Limit", 0x00800080u, 2, false, {{0.0, 300.0}, {1.0, 300.0}, {1.5, 0.0}}},
    {"Cycle", 0x00FF0000u, 1, false, {{0.0, 10.0}, {0.5, 200.0}, {1.0, 20.0}}},
};

}  // namespace

// Each test builds its own chart with NewChart; the factory is loaded once for all tests.
class LineChartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QString error;
    factory_ = zolt::LoadGraphPlugin(QStringLiteral(ZOLT_PROGRAM_FOLDER), &error);
    QVERIFY2(factory_ != nullptr, qPrintable(error));
  }

  void linesCaptionAxesAndRangesReachTheChart() {
    zolt::LineChartControl* control = nullptr;
    auto widget = NewChart(&control);
    control->SetCaption("Figure 3: Force Vs Velocity");
    // A non-ASCII title checks that UTF-8 text reaches Qt intact.
    control->SetAxisTitles("Velocity(m/s)", "推力(N)");
    control->SetAxisRanges(0.0, 2.0, 0.0, 330.0);
    control->SetLines(kFourLines);

    QChart* chart = ChartOf(widget.get());
    QCOMPARE(chart->title(), QStringLiteral("Figure 3: Force Vs Velocity"));
    QValueAxis* x = AxisOf(chart, Qt::Horizontal);
    QValueAxis* y = AxisOf(chart, Qt::Vertical);
    QVERIFY(x != nullptr && y != nullptr);
    QCOMPARE(x->titleText(), QStringLiteral("Velocity(m/s)"));
    QCOMPARE(y->titleText(), QStringLiteral("推力(N)"));
    QCOMPARE(x->min(), 0.0);
    QCOMPARE(x->max(), 2.0);
    QCOMPARE(y->min(), 0.0);
    QCOMPARE(y->max(), 330.0);
    QVERIFY(chart->legend()->isVisible());

    const QList<QLineSeries*> lines = LinesOf(chart);
    QCOMPARE(lines.size(), 4);
    // The expected colours read a value with red in its lowest byte: 0x000000FF gives (255,0,0)
    // and 0x00FF0000 gives (0,0,255).
    const QColor colours[] = {QColor(0, 128, 0), QColor(255, 0, 0), QColor(128, 0, 128),
                              QColor(0, 0, 255)};
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const zolt::ChartLine& given = kFourLines[static_cast<std::size_t>(i)];
      QCOMPARE(lines[i]->name(), QString::fromStdString(given.name));
      QCOMPARE(lines[i]->points(), PointsOf(given));
      QCOMPARE(lines[i]->pen().color(), colours[i]);
      // The fourth field of a line chooses dashed or solid.
      QCOMPARE(lines[i]->pen().style(), given.dashed ? Qt::DashLine : Qt::SolidLine);
      // Each series must be attached to both axes.
      QCOMPARE(lines[i]->attachedAxes().size(), 2);
    }
    QVERIFY(!widget->grab().isNull());
  }

  // The next drawing replaces the lines: fewer lines leave none of the earlier ones behind, and
  // more are added with both axes.
  void eachDrawingReplacesAllLines() {
    zolt::LineChartControl* control = nullptr;
    auto widget = NewChart(&control);
    control->SetLines(kFourLines);
    // Only the last two lines, Limit and Cycle.
    const std::vector<zolt::ChartLine> two(kFourLines.begin() + 2, kFourLines.end());
    control->SetLines(two);
    QList<QLineSeries*> lines = LinesOf(ChartOf(widget.get()));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0]->name(), QStringLiteral("Limit"));
    QCOMPARE(lines[1]->points(), PointsOf(kFourLines[3]));
    control->SetLines(kFourLines);
    lines = LinesOf(ChartOf(widget.get()));
    QCOMPARE(lines.size(), 4);
    // Lines added again must also be attached to both axes.
    QCOMPARE(lines[3]->attachedAxes().size(), 2);
    // An empty list must remove every series.
    control->SetLines({});
    QVERIFY(ChartOf(widget.get())->series().isEmpty());
  }

  // Non-finite points are left out and a hostile range becomes a drawable one.
  void hostileNumbersStayDrawable() {
    zolt::LineChartControl* control = nullptr;
    auto widget = NewChart(&control);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<zolt::ChartLine> lines = {
        {"", 0, 0, false, {{0.0, 1.0}, {nan, 2.0}, {1.0, kInf}, {2.0, 3.0}}}};
    control->SetLines(lines);
    // A NaN minimum, an infinite maximum and an empty 5..5 range.
    control->SetAxisRanges(nan, kInf, 5.0, 5.0);
    QChart* chart = ChartOf(widget.get());
    QCOMPARE(LinesOf(chart).front()->points(),
             (QList<QPointF>{QPointF(0.0, 1.0), QPointF(2.0, 3.0)}));
    QValueAxis* x = AxisOf(chart, Qt::Horizontal);
    QValueAxis* y = AxisOf(chart, Qt::Vertical);
    // The non-finite time range must fall back to exactly 0..1.
    QCOMPARE(x->min(), 0.0);
    QCOMPARE(x->max(), 1.0);
    // The empty value range must be widened on both sides of 5.
    QVERIFY(y->min() < 5.0 && y->max() > 5.0);
    QVERIFY(!widget->grab().isNull());
  }

 private:
  // *control is cleared first, so it stays null unless CreateLineChart sets it. The widget is
  // shown but the test does not wait for it to be exposed.
  std::unique_ptr<QWidget> NewChart(zolt::LineChartControl** control) {
    *control = nullptr;
    std::unique_ptr<QWidget> widget(factory_->CreateLineChart(nullptr, control));
    widget->resize(480, 320);
    widget->show();
    return widget;
  }

  zolt::GraphWidgetFactory* factory_ = nullptr;
};

QTEST_MAIN(LineChartTest)
#include "LineChartTest.moc"
