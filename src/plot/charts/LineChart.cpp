/*
 * Draws several named lines on two round-tick axes with a legend below, and applies each control
 * call to the chart at once. SetLines keeps one series per line in series_, reusing them by index,
 * dropping extras and adding missing ones, then shows the set axis ranges again. The
 * ChartNavigation made in the constructor zooms the axes and calls ShowRanges on a double-click.
 */
#include "plot/charts/LineChart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include "plot/ToQString.h"
#include "plot/charts/AxisRange.h"
#include "plot/charts/ChartNavigation.h"

namespace zolt {
namespace {

// Unpacks 0x00BBGGRR: the low byte is red, so 0x0000FF gives pure red and 0xFF0000 pure blue; the
// top byte is ignored.
QColor ColorOf(std::uint32_t color) {
  return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                static_cast<int>((color >> 16) & 0xFFu));
}

}  // namespace

LineChart::LineChart(QWidget* parent)
    : QChartView(parent), xAxis_(MakeRoundTickAxis()), yAxis_(MakeRoundTickAxis()) {
  setRenderHint(QPainter::Antialiasing);
  QChart* plot = chart();  // owned by the view
  plot->legend()->setAlignment(Qt::AlignBottom);
  QFont titleFont = font();
  titleFont.setBold(true);
  plot->setTitleFont(titleFont);
  plot->addAxis(xAxis_, Qt::AlignBottom);
  plot->addAxis(yAxis_, Qt::AlignLeft);
  new ChartNavigation(this, xAxis_, yAxis_, [this] { ShowRanges(); });
}

void LineChart::SetCaption(std::string_view caption) { chart()->setTitle(ToQString(caption)); }

void LineChart::SetAxisTitles(std::string_view xTitle, std::string_view yTitle) {
  xAxis_->setTitleText(ToQString(xTitle));
  yAxis_->setTitleText(ToQString(yTitle));
}

void LineChart::SetAxisRanges(double xMin, double xMax, double yMin, double yMax) {
  xRange_ = DrawableAxisRange(xMin, xMax);
  yRange_ = DrawableAxisRange(yMin, yMax);
  ShowRanges();
}

// Laying the chart out now lets a smaller tick step show at the next paint rather than one event
// later.
void LineChart::ShowRanges() {
  ShowRange(xAxis_, xRange_);
  ShowRange(yAxis_, yRange_);
  chart()->layout()->activate();
}

QLineSeries* LineChart::AddSeries() {
  auto* series = new QLineSeries;
  chart()->addSeries(series);  // the chart owns it from here on
  // The series joins the axes the constructor already placed on the chart.
  series->attachAxis(xAxis_);
  series->attachAxis(yAxis_);
  series_.push_back(series);
  return series;
}

void LineChart::SetLines(std::span<const ChartLine> lines) {
  // Trimming from the back keeps series_[i] paired with lines[i]; removeSeries hands the series
  // back, so it is deleted here.
  while (series_.size() > lines.size()) {
    QLineSeries* extra = series_.back();
    series_.pop_back();
    chart()->removeSeries(extra);
    delete extra;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ChartLine& line = lines[i];
    QLineSeries* series = i < series_.size() ? series_[i] : AddSeries();
    series->setName(ToQString(line.name));
    QPen pen(ColorOf(line.color), DrawableCurveWidth(line.width));
    if (line.dashed) pen.setStyle(Qt::DashLine);
    series->setPen(pen);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.points.size()));
    for (const ChartPoint& point : line.points) {
      // Points that cannot be drawn are dropped, so a line may show fewer points than it was
      // given.
      if (IsDrawablePoint(point.x, point.y)) points.append(QPointF(point.x, point.y));
    }
    // One replace instead of point-by-point appends, which re-lay the chart out for every point.
    series->replace(points);
  }
  // A new drawing ends a zoom: the ranges set come back with it.
  ShowRanges();
}

}  // namespace zolt
