#include "plot/charts/ChartsGraphPlugin.h"

#include "plot/charts/ChartGraph.h"

namespace zolt {

QWidget* ChartsGraphPlugin::CreateGraph(QWidget* parent, GraphControl** control) {
  auto* graph = new ChartGraph(parent);
  if (control != nullptr) *control = graph;  // the widget is its own control
  return graph;
}

}  // namespace zolt
