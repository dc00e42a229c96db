#include "plot/charts/AxisRange.h"

#include <algorithm>

namespace zolt {

QValueAxis* MakeRoundTickAxis() {
  auto* axis = new QValueAxis;
  axis->setLabelFormat(QStringLiteral("%g"));
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0.0);
  // Step and range before the axis joins a chart: a chart lays out an axis without a step forever.
  ShowRange(axis, AxisRange{});
  return axis;
}

// The axis lays its ticks out as soon as its range or step changes. Going through the larger of
// the old and new steps keeps every intermediate layout at no more ticks than the old or the new
// one: a small old step on a huge new range would otherwise mean billions of ticks.
void ShowRange(QValueAxis* axis, const AxisRange& range) {
  const double interval = TickInterval(range);
  axis->setTickInterval(std::max(axis->tickInterval(), interval));
  axis->setRange(range.min, range.max);
  axis->setTickInterval(interval);
}

}  // namespace zolt
