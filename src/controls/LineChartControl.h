#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

struct ChartPoint {
  double x = 0.0;
  double y = 0.0;
};

// One line of a chart, handed over whole.
struct ChartLine {
  std::string name;         // its entry in the legend
  std::uint32_t color = 0;  // 0x00BBGGRR, as GraphControl takes it
  std::int32_t width = 1;
  bool dashed = false;
  std::vector<ChartPoint> points;
};

// A chart of several named lines over two value axes, redrawn whole each time (the force–velocity
// plot of the comparison window). Like GraphControl, it survives any numbers: a point with a
// non-finite coordinate is left out, ranges are made drawable.
class LineChartControl {
 public:
  virtual ~LineChartControl() = default;

  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetAxisTitles(std::string_view xTitle, std::string_view yTitle) = 0;
  // The plot area spans exactly these ranges.
  virtual void SetAxisRanges(double xMin, double xMax, double yMin, double yMax) = 0;
  // Afterwards the chart draws exactly these lines, in this order; no line of an earlier call
  // remains.
  virtual void SetLines(std::span<const ChartLine> lines) = 0;
};

}  // namespace zolt
