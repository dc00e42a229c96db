/*
 * Creates ChartGraph widgets that serve as their own GraphControl, and renders a graph by casting
 * the widget back to ChartGraph and calling its Render.
 */
#include "plot/charts/ChartsGraphPlugin.h"

#include "plot/charts/ChartGraph.h"

namespace zolt {

QWidget* ChartsGraphPlugin::CreateGraph(QWidget* parent, GraphControl** control) {
  auto* graph = new ChartGraph(parent);
  if (control != nullptr) *control = graph;  // the widget is its own control
  return graph;
}

void ChartsGraphPlugin::RenderGraph(QWidget* graph, QPainter& painter, const QRectF& target,
                                    const QSize& layoutSize) {
  // Any other widget, or null, draws nothing.
  if (const auto* chart = qobject_cast<const ChartGraph*>(graph)) {
    chart->Render(painter, target, layoutSize);
  }
}

}  // namespace zolt
