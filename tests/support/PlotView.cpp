/*
 * Finds a graph's chart view: the widget itself when it is one, otherwise a QChartView found among
 * its children.
 */
#include "support/PlotView.h"

#include <QChartView>

namespace zolt::testing {

QChartView* ChartViewOf(const WidgetControls& page, ControlId graph) {
  QWidget* widget = page.Widget(graph);
  if (widget == nullptr) return nullptr;
  if (auto* view = qobject_cast<QChartView*>(widget)) return view;
  return widget->findChild<QChartView*>();
}

}  // namespace zolt::testing
