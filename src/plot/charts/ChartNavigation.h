#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <functional>
#include <optional>

class QChartView;
class QGraphicsSimpleTextItem;
class QRubberBand;
class QValueAxis;

namespace zolt {

// Reading and zooming a plot with the mouse. Hovering the plot area shows the time and value
// under the cursor; the wheel zooms in and out around the cursor; dragging a rectangle zooms
// into it; a double-click restores the ranges the page set. Only what the axes show changes:
// the curve and the page's ranges stay as drawn.
class ChartNavigation final : public QObject {
  Q_OBJECT
 public:
  // Watches the view's mouse events; owned by the view. restorePageRanges shows the ranges the
  // page set.
  ChartNavigation(QChartView* view, QValueAxis* timeAxis, QValueAxis* valueAxis,
                  std::function<void()> restorePageRanges);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A point of the view in the chart's coordinates, and the time and value there.
  QPointF InChart(QPoint position) const;
  QPointF ValueOf(QPointF inChart) const;
  // The time and value at a point of the view, when it lies in the plot area.
  std::optional<QPointF> ValueAt(QPoint position) const;
  void ShowReadout(QPoint position);
  void HideReadout();
  void ZoomAround(QPoint position, double factor);
  void ZoomTo(QPointF corner, QPointF oppositeCorner);

  QChartView* view_;
  QValueAxis* timeAxis_;
  QValueAxis* valueAxis_;
  std::function<void()> restorePageRanges_;
  QGraphicsSimpleTextItem* readout_;
  QRubberBand* band_;
  std::optional<QPoint> dragStart_;
};

}  // namespace zolt
