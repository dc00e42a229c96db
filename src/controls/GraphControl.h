#pragma once

#include <cstdint>
#include <string_view>

namespace zolt {

// The seven operations the pages drive a plot with. Nothing is read back. An implementation
// must survive any numbers (NaN, infinities, reversed ranges) without crashing or hanging.
class GraphControl {
 public:
  virtual ~GraphControl() = default;

  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetValueAxisTitle(std::string_view title) = 0;
  // After this no point of an earlier drawing remains.
  virtual void ResetCurve() = 0;
  // Colour as 0x00BBGGRR.
  virtual void SetCurveColor(std::uint32_t color) = 0;
  virtual void SetCurveWidth(std::int32_t width) = 0;
  // The plot area spans exactly these ranges.
  virtual void SetAxisRanges(double xMin, double xMax, double yMin, double yMax) = 0;
  // Joins the point to the previous point of the same curve with a straight line.
  virtual void AppendPoint(double x, double y, std::int16_t curve) = 0;
};

}  // namespace zolt
