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

bool IsDrawableBound(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestBound; }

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

double TickInterval(const AxisRange& range) {
  const double rough = (range.max - range.min) / 5.0;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double mantissa = rough / power;
  const double round = mantissa < 1.5 ? 1.0 : mantissa < 3.0 ? 2.0 : mantissa < 7.0 ? 5.0 : 10.0;
  return round * power;
}

int DrawableCurveWidth(std::int32_t width) { return std::clamp<std::int32_t>(width, 1, kWidestCurve); }

bool IsDrawablePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace zolt
