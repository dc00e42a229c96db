#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/GraphControl.h"

namespace zolt {

struct PlotPoint {
  double x = 0.0;
  double y = 0.0;
};

// A plot that keeps what it was told instead of drawing it: the graph of the in-memory controls
// that the command-line tool and the tests use.
class RecordingGraph final : public GraphControl {
 public:
  void SetCaption(std::string_view caption) override { caption_ = caption; }
  void SetValueAxisTitle(std::string_view title) override { valueAxisTitle_ = title; }
  void ResetCurve() override {
    points_.clear();
    drawn_ = true;
  }
  void SetCurveColor(std::uint32_t color) override { curveColor_ = color; }
  void SetCurveWidth(std::int32_t width) override { curveWidth_ = width; }
  void SetAxisRanges(double xMin, double xMax, double yMin, double yMax) override {
    ranges_ = {xMin, xMax, yMin, yMax};
  }
  void AppendPoint(double x, double y, std::int16_t curve) override {
    if (curve == 0) points_.push_back({x, y});
  }

  const std::string& Caption() const { return caption_; }
  const std::string& ValueAxisTitle() const { return valueAxisTitle_; }
  std::uint32_t CurveColor() const { return curveColor_; }
  std::int32_t CurveWidth() const { return curveWidth_; }
  const std::array<double, 4>& Ranges() const { return ranges_; }
  const std::vector<PlotPoint>& Points() const { return points_; }
  // True once a curve has been drawn (reset) at least once.
  bool Drawn() const { return drawn_; }

 private:
  std::string caption_;
  std::string valueAxisTitle_;
  std::uint32_t curveColor_ = 0;
  std::int32_t curveWidth_ = 1;
  std::array<double, 4> ranges_{};
  std::vector<PlotPoint> points_;
  bool drawn_ = false;
};

}  // namespace zolt
