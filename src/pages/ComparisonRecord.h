#pragma once

#include <deque>
#include <vector>

#include "pages/ComparisonObserver.h"

namespace zolt {

// The rows of the latest press, as a report lists them: without the cycle each row carries for
// Figure 3, which a report does not draw, and in a deque, which grows without moving what it
// holds, so that a search of 10,000 motors keeps under 4 MiB and never twice that.
class ComparisonRecord final : public ComparisonObserver {
 public:
  void OnPressBegun(const ComparisonPress&) override { rows_ = {}; }
  void OnMotorEvaluated(ComparisonRow&& row) override {
    row.figure.cycle = MotionCycle{};
    rows_.push_back(std::move(row));
  }
  void OnPressEnded() override {}

  std::vector<ComparisonRow> Rows() const { return {rows_.begin(), rows_.end()}; }

 private:
  std::deque<ComparisonRow> rows_;
};

}  // namespace zolt
