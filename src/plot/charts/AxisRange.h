#pragma once

#include <QValueAxis>

#include "plot/DrawableValues.h"

namespace zolt {

// A new axis with round ticks anchored at 0, labelled "%g", already holding a range and a step.
// Ticks at round values read better than ticks that cut the range into equal parts: -0.3..1.8 is
// labelled 0, 0.5, 1, 1.5 rather than -0.3, 0.225, 0.75, 1.275, 1.8.
QValueAxis* MakeRoundTickAxis();

// Shows a drawable range on an axis with round ticks at multiples of the step TickInterval gives.
void ShowRange(QValueAxis* axis, const AxisRange& range);

// The range an axis shows now.
inline AxisRange ShownRange(const QValueAxis* axis) { return AxisRange{axis->min(), axis->max()}; }

}  // namespace zolt
