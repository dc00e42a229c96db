#pragma once

#include <QValueAxis>

#include "plot/DrawableValues.h"

namespace zolt {

// Shows a drawable range on an axis with round ticks at multiples of the step TickInterval gives.
void ShowRange(QValueAxis* axis, const AxisRange& range);

// The range an axis shows now.
inline AxisRange ShownRange(const QValueAxis* axis) { return AxisRange{axis->min(), axis->max()}; }

}  // namespace zolt
