#include "plot/charts/ChartGraph.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include "plot/charts/AxisRange.h"
#include "plot/charts/ChartNavigation.h"

#include "plot/ToQString.h"

namespace zolt {

namespace {

// The time axis is titled with a symbol and a unit, which read the same in every language.
const char kTimeAxisTitle[] = "t(s)";

}  // namespace

ChartGraph::ChartGraph(QWidget* parent)
    : QChartView(parent),
      curve_(new QLineSeries),
      timeAxis_(MakeRoundTickAxis()),
      valueAxis_(MakeRoundTickAxis()) {
  setRenderHint(QPainter::Antialiasing);
  QChart* plot = chart();  // owned by the view
  plot->legend()->hide();
  QFont titleFont = font();
  titleFont.setBold(true);
  plot->setTitleFont(titleFont);
  curve_->setName(QStringLiteral("Element-0"));
  curve_->setPen(QPen(curveColor_, curveWidth_));
  plot->addSeries(curve_);  // the chart owns the series and the axes from here on
  timeAxis_->setTitleText(QString::fromLatin1(kTimeAxisTitle));
  plot->addAxis(timeAxis_, Qt::AlignBottom);
  plot->addAxis(valueAxis_, Qt::AlignLeft);
  curve_->attachAxis(timeAxis_);
  curve_->attachAxis(valueAxis_);
  new ChartNavigation(this, timeAxis_, valueAxis_, [this] { ShowPageRanges(); });
}

void ChartGraph::ShowPageRanges() {
  ShowRange(timeAxis_, xRange_);
  ShowRange(valueAxis_, yRange_);
  // A smaller tick step only takes effect at the chart's next layout, which Qt would post as one
  // more event; laying out now lets whatever paints next show the finished chart.
  chart()->layout()->activate();
}

void ChartGraph::SetCaption(std::string_view caption) {
  caption_ = ToQString(caption);
  captionChanged_ = true;
  ScheduleUpdate();
}

void ChartGraph::SetValueAxisTitle(std::string_view title) {
  valueAxisTitle_ = ToQString(title);
  valueAxisTitleChanged_ = true;
  ScheduleUpdate();
}

void ChartGraph::ResetCurve() {
  points_.clear();  // keeps the capacity: the next drawing allocates nothing
  pointsChanged_ = true;
  ScheduleUpdate();
}

void ChartGraph::SetCurveColor(std::uint32_t color) {
  curveColor_ = QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                       static_cast<int>((color >> 16) & 0xFFu));
  penChanged_ = true;
  ScheduleUpdate();
}

void ChartGraph::SetCurveWidth(std::int32_t width) {
  curveWidth_ = DrawableCurveWidth(width);
  penChanged_ = true;
  ScheduleUpdate();
}

void ChartGraph::SetAxisRanges(double xMin, double xMax, double yMin, double yMax) {
  xRange_ = DrawableAxisRange(xMin, xMax);
  yRange_ = DrawableAxisRange(yMin, yMax);
  rangesChanged_ = true;
  ScheduleUpdate();
}

void ChartGraph::AppendPoint(double x, double y, std::int16_t curve) {
  // The graph has the one curve 0; points for any other curve have nowhere to go.
  if (curve != 0 || !IsDrawablePoint(x, y)) return;
  points_.append(QPointF(x, y));
  pointsChanged_ = true;
  ScheduleUpdate();
}

void ChartGraph::Render(QPainter& painter, const QRectF& target, const QSize& layoutSize) const {
  ChartGraph twin;
  const QStringList families = painter.font().families();
  QFont texts = font();
  texts.setFamilies(families);
  twin.setFont(texts);
  QFont title = chart()->titleFont();
  title.setFamilies(families);
  twin.chart()->setTitleFont(title);
  for (QValueAxis* axis : {twin.timeAxis_, twin.valueAxis_}) {
    QFont labels = axis->labelsFont();
    labels.setFamilies(families);
    axis->setLabelsFont(labels);
    QFont axisTitle = axis->titleFont();
    axisTitle.setFamilies(families);
    axis->setTitleFont(axisTitle);
  }
  twin.caption_ = caption_;
  twin.valueAxisTitle_ = valueAxisTitle_;
  twin.curveColor_ = curveColor_;
  twin.curveWidth_ = curveWidth_;
  twin.xRange_ = xRange_;
  twin.yRange_ = yRange_;
  twin.points_ = points_;
  twin.captionChanged_ = twin.valueAxisTitleChanged_ = twin.penChanged_ = twin.rangesChanged_ =
      twin.pointsChanged_ = true;
  twin.ApplyToChart();
  // A view never shown gets no resize event, so the chart takes the size directly.
  const QRectF area(QPointF(0, 0), QSizeF(layoutSize));
  twin.scene()->setSceneRect(area);
  twin.chart()->setGeometry(area);
  twin.chart()->layout()->activate();
  twin.scene()->render(&painter, target, area, Qt::IgnoreAspectRatio);
}

void ChartGraph::ScheduleUpdate() {
  if (updateScheduled_) return;
  updateScheduled_ = true;
  // Queued on this object, so a graph destroyed before the turn ends simply drops it.
  QMetaObject::invokeMethod(this, &ChartGraph::ApplyToChart, Qt::QueuedConnection);
}

void ChartGraph::ApplyToChart() {
  updateScheduled_ = false;
  if (captionChanged_) chart()->setTitle(caption_);
  if (valueAxisTitleChanged_) valueAxis_->setTitleText(valueAxisTitle_);
  if (penChanged_) curve_->setPen(QPen(curveColor_, curveWidth_));
  // One replace instead of point-by-point appends, which re-lay the chart out for every point.
  if (pointsChanged_) curve_->replace(points_);
  // A new drawing also ends a zoom: the page's ranges come back with it.
  if (rangesChanged_ || pointsChanged_) ShowPageRanges();
  captionChanged_ = valueAxisTitleChanged_ = penChanged_ = rangesChanged_ = pointsChanged_ = false;
}

}  // namespace zolt
