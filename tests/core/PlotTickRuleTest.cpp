#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot/DrawableValues.h"

namespace zolt {
namespace {

bool IsRoundStep(double step) {
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
  const double nearest = std::round(mantissa);
  return std::fabs(mantissa - nearest) < 1e-9 &&
         (nearest == 1.0 || nearest == 2.0 || nearest == 5.0);
}

// Ranges as the pages set them: a velocity from 0 up, a force around 0, tiny and huge spans,
// ranges off 0, and the widened ranges of an empty one.
TEST(PlotTickRuleTest, AtLeastFiveRoundTicksWithinEveryRange) {
  const struct {
    double min;
    double max;
    double step;  // 0: only the rule's bounds are checked
  } cases[] = {
      {-500.0, 500.0, 200.0},  // was 500: three labels
      {-600.0, 600.0, 200.0}, {0.0, 1.0, 0.2},        {-0.3, 1.8, 0.2},
      {0.0, 2.5, 0.5},        {0.0, 0.6, 0.1},        {0.0, 4.0, 1.0},
      {0.0, 3.9, 0.5},        {-1.0, 1.0, 0.5},       {9.0, 11.0, 0.5},
      {1e-99, 5e-99, 1e-99},  {-1e300, 1e300, 5e299}, {123456.0, 123457.0, 0.2},
      {-7.25, -3.5, 0.5},     {0.0, 1e-6, 2e-7},      {1e6, 1e6 + 1e-5, 0.0},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.min) + " .. " + std::to_string(c.max);
    const AxisRange range{c.min, c.max};
    const double step = TickInterval(range);
    EXPECT_TRUE(IsRoundStep(step)) << name << ": step " << step;
    EXPECT_GE(TickCount(range, step), kFewestTicks) << name << ": step " << step;
    EXPECT_LE(TickCount(range, step), 13) << name << ": step " << step;
    // No larger round step would do: the next one up gives fewer than five.
    const double larger = IsRoundStep(step * 2.0) ? step * 2.0 : step * 2.5;
    EXPECT_LT(TickCount(range, larger), kFewestTicks) << name << ": step " << step;
    if (c.step != 0.0) {
      EXPECT_DOUBLE_EQ(step, c.step) << name;
    }
  }
}

TEST(PlotTickRuleTest, TicksAreCountedWithTheBoundsIncluded) {
  EXPECT_EQ(TickCount({-500.0, 500.0}, 500.0), 3);
  EXPECT_EQ(TickCount({-500.0, 500.0}, 200.0), 5);
  EXPECT_EQ(TickCount({0.1, 0.3}, 0.1), 3);  // 0.3 / 0.1 is 2.9999999999999996
  EXPECT_EQ(TickCount({0.01, 0.09}, 0.1), 0);
}

}  // namespace
}  // namespace zolt
