#pragma once

#include "app/InterfaceLanguage.h"
#include "controls/LineChartControl.h"
#include "pages/ComparisonRow.h"

namespace zolt {

// Draws "Figure 3: Force Vs Velocity" of one comparison row: the continuous and peak ratings as
// dashed lines, the voltage limit F_max(v) when the press had a Bus Voltage, and the cycle's
// trace (|v(t)|, |SF·F(t)|), over ranges from 0 that hold them all. Without a row (nullptr) the
// figure keeps its caption and axes and draws no line.
void DrawForceVelocity(LineChartControl& chart, const ComparisonRow* row,
                       InterfaceLanguage language, bool rotary);

}  // namespace zolt
