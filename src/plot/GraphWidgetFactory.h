#pragma once

#include <QtPlugin>

#include "controls/GraphControl.h"

class QPainter;
class QRectF;
class QSize;
class QWidget;

namespace zolt {

// What the graph module offers the application. The application links only this header and the
// loader; every charting type stays inside the module, so the drawing library can be swapped by
// rebuilding one folder.
//
// A graph applies the operations of its GraphControl at the next turn of the event loop, at most
// once per turn, whatever number of operations came in between; a test sees the applied state
// after QCoreApplication::processEvents().
class GraphWidgetFactory {
 public:
  virtual ~GraphWidgetFactory() = default;

  // A widget that draws one graph, and in *control the GraphControl that drives it. The widget
  // owns the control: the control lives exactly as long as the widget.
  virtual QWidget* CreateGraph(QWidget* parent, GraphControl** control) = 0;

  // Draws the drawing of `graph`, a widget CreateGraph made, into `target` of any painter: a
  // PDF or SVG as vector graphics, an image as pixels. It is laid out as on a screen widget of
  // `layoutSize` pixels and scaled to fill target, so layoutSize sets the size of its texts;
  // they are set in the painter's font families. The page's axis ranges are drawn, whatever
  // zoom the user has made; the widget is left as it is.
  virtual void RenderGraph(QWidget* graph, QPainter& painter, const QRectF& target,
                           const QSize& layoutSize) = 0;
};

}  // namespace zolt

#define ZOLT_GRAPH_WIDGET_FACTORY_IID "org.zoltmotorsizer.GraphWidgetFactory/1.1"
Q_DECLARE_INTERFACE(zolt::GraphWidgetFactory, ZOLT_GRAPH_WIDGET_FACTORY_IID)
