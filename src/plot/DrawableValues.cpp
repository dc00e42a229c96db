#include "plot/DrawableValues.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zolt {

namespace {

// Far beyond any physical value of a move, yet small enough that spans, widened ranges and the
// chart's pixel arithmetic stay finite.
constexpr double kLargestBound = 1e300;
// Below this share of its size a span is only rounding noise: the axis could not label it.
constexpr double kSmallestRelativeSpan = 1e-12;
// Below this a span (or a value, for widening) counts as nothing; it keeps the chart's pixels per
// unit finite.
constexpr double kSmallestSpan = 1e-100;

bool IsDrawableBound(double value) {
  return std::isfinite(value) && std::fabs(value) <= kLargestBound;
}

}  // namespace

AxisRange DrawableAxisRange(double min, double max) {
  if (!IsDrawableBound(min) || !IsDrawableBound(max)) return AxisRange{};
  if (min > max) std::swap(min, max);
  const double size = std::max(std::fabs(min), std::fabs(max));
  const double span = max - min;
  if (span > size * kSmallestRelativeSpan && span >= kSmallestSpan) return AxisRange{min, max};
  const double middle = min + span / 2.0;
  if (std::fabs(middle) < kSmallestSpan) return AxisRange{-1.0, 1.0};
  const double halfWidth = std::fabs(middle) * 0.1;
  return AxisRange{middle - halfWidth, middle + halfWidth};
}

int TickCount(const AxisRange& range, double step) {
  // A tick a rounding error outside the range still counts: the axis draws it at the edge.
  constexpr double kTolerance = 1e-9;
  const double first = std::ceil(range.min / step - kTolerance);
  const double last = std::floor(range.max / step + kTolerance);
  return last < first ? 0 : static_cast<int>(last - first) + 1;
}

double TickInterval(const AxisRange& range) {
  // From the power of ten at or above the span down, the first of 5, 2 and 1 times it that puts
  // five multiples in the range. The step before gave at most four, and is at most 2.5 times
  // larger, so the chosen one gives at most thirteen.
  const double span = range.max - range.min;
  if (!(span > 0.0) || !std::isfinite(span)) return 1.0;  // not a drawable range
  double power = std::pow(10.0, std::ceil(std::log10(span)));
  for (;;) {
    for (const double round : {5.0, 2.0, 1.0}) {
      if (TickCount(range, round * power) >= kFewestTicks) return round * power;
    }
    power /= 10.0;
  }
}

int DrawableCurveWidth(std::int32_t width) {
  return std::clamp<std::int32_t>(width, 1, kWidestCurve);
}

bool IsDrawablePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace zolt
