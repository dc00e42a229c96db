#pragma once

#include "controls/PageControls.h"
#include "gui/WidgetControls.h"

class QChartView;

namespace zolt::testing {

// The chart view the plot module put behind a graph of the page, the graph's widget itself or a
// child of it; nullptr when there is none.
QChartView* ChartViewOf(const WidgetControls& page, ControlId graph);

}  // namespace zolt::testing
