#pragma once

#include <QObject>

#include "plot/GraphWidgetFactory.h"

namespace zolt {

// The root object of the graph module: hands out graphs drawn with Qt Charts.
class ChartsGraphPlugin final : public QObject, public GraphWidgetFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ZOLT_GRAPH_WIDGET_FACTORY_IID)
  Q_INTERFACES(zolt::GraphWidgetFactory)

 public:
  QWidget* CreateGraph(QWidget* parent, GraphControl** control) override;
  void RenderGraph(QWidget* graph, QPainter& painter, const QRectF& target,
                   const QSize& layoutSize) override;
};

}  // namespace zolt
