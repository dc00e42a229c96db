#pragma once

#include <cstdint>

namespace zolt {

// Qt Charts misbehaves on some numbers: non-finite ranges are refused with a warning, empty ones
// leave the scale undefined, a tick step below the rounding step of the range makes its tick loop
// run forever, and a huge pen makes every repaint stroke a huge area. These turn whatever a
// caller passes into numbers the chart draws sanely.

struct AxisRange {
  double min = 0.0;
  double max = 1.0;
};

// Ordinary ranges pass unchanged. A range with a non-finite or absurdly large bound, or whose
// span overflows, becomes the default 0..1; a reversed one is swapped; an empty (or vanishing:
// below 1e-100, or below 1e-12 of its bounds) one is widened around its value: about 0 to
// -1..1, v to v ± 10 %.
AxisRange DrawableAxisRange(double min, double max);

// The largest round tick step (1, 2 or 5 times a power of ten) whose multiples put at least
// kFewestTicks ticks, and at most thirteen, within a drawable range. Ticks sit at multiples of
// the step, so 0 is always one when the range holds it.
inline constexpr int kFewestTicks = 5;
double TickInterval(const AxisRange& range);
// How many multiples of step lie within the range, its bounds included.
int TickCount(const AxisRange& range, double step);

// Pen widths below 1 draw 1 pixel wide, widths above kWidestCurve draw kWidestCurve wide.
inline constexpr int kWidestCurve = 20;
int DrawableCurveWidth(std::int32_t width);

// A point with a non-finite coordinate is left out of the curve: the line runs from the point
// before it straight to the point after it.
bool IsDrawablePoint(double x, double y);

}  // namespace zolt
