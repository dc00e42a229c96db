#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "controls/GraphControl.h"
#include "plot/DrawableValues.h"

class QLineSeries;
class QValueAxis;

namespace zolt {

// One graph: a chart with a single curve, a time axis and a value axis, driven through
// GraphControl. The operations only note the wanted state; it reaches the chart once, at the
// next turn of the event loop. A family search redraws the plots thousands of times inside one
// handler and only its last drawing is ever seen, so it costs one chart update. The mouse reads
// and zooms the plot (see ChartNavigation) until the next drawing.
class ChartGraph final : public QChartView, public GraphControl {
  Q_OBJECT

 public:
  explicit ChartGraph(QWidget* parent = nullptr);

  void SetCaption(std::string_view caption) override;
  void SetValueAxisTitle(std::string_view title) override;
  void ResetCurve() override;
  void SetCurveColor(std::uint32_t color) override;
  void SetCurveWidth(std::int32_t width) override;
  void SetAxisRanges(double xMin, double xMax, double yMin, double yMax) override;
  void AppendPoint(double x, double y, std::int16_t curve) override;

  // Draws the wanted state, applied or not yet, into target of painter (see
  // GraphWidgetFactory::RenderGraph). A twin of this graph that is never shown does the drawing,
  // so the widget on screen keeps its size, zoom and pending updates.
  void Render(QPainter& painter, const QRectF& target, const QSize& layoutSize) const;

 private:
  void ScheduleUpdate();
  void ApplyToChart();
  void ShowPageRanges();

  QLineSeries* curve_;
  QValueAxis* timeAxis_;
  QValueAxis* valueAxis_;

  // The wanted state, and which parts of it the chart does not show yet.
  QString caption_;
  QString valueAxisTitle_;
  QColor curveColor_{Qt::blue};
  int curveWidth_ = 1;
  AxisRange xRange_;
  AxisRange yRange_;
  QList<QPointF> points_;
  bool captionChanged_ = false;
  bool valueAxisTitleChanged_ = false;
  bool penChanged_ = false;
  bool rangesChanged_ = false;
  bool pointsChanged_ = false;
  bool updateScheduled_ = false;
};

}  // namespace zolt
