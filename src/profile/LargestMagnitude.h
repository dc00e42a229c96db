#pragma once

#include <cmath>

namespace zolt {

// The largest magnitude of the values added, 0 before any. The first NaN added is kept as it is
// (sign included), so a peak that cannot be computed shows as it always has.
class LargestMagnitude {
 public:
  void Add(double value) {
    if (std::isnan(largest_)) return;
    if (std::isnan(value)) {
      largest_ = value;
    } else if (std::fabs(value) > largest_) {
      largest_ = std::fabs(value);
    }
  }
  double Value() const { return largest_; }

 private:
  double largest_ = 0.0;
};

}  // namespace zolt
