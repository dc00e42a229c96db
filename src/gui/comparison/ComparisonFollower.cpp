#include "gui/comparison/ComparisonFollower.h"

#include <algorithm>

namespace zolt {

void ComparisonFollower::OnPressBegun(const ComparisonPress& press) {
  incomingPress_ = press;
  incoming_.clear();
}

void ComparisonFollower::OnMotorEvaluated(ComparisonRow&& row) {
  incoming_.push_back(std::move(row));
}

void ComparisonFollower::OnPressEnded() {
  SortByDefault(incoming_);
  shown_.swap(incoming_);
  // The rows shown before go at once: two searches' rows are never held for longer than a press.
  incoming_.clear();
  press_ = incomingPress_;
  suitable_ = static_cast<std::size_t>(std::count_if(
      shown_.begin(), shown_.end(), [](const ComparisonRow& row) { return row.suitable; }));
  pressed_ = true;
  if (ended_) ended_();
}

}  // namespace zolt
