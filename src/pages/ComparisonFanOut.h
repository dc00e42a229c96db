#pragma once

#include <vector>

#include "pages/ComparisonObserver.h"

namespace zolt {

// Tells every press to several observers, in the order they were added, so that the report's
// record of the last press and a comparison table can follow the same page. Each observer gets
// its own copy of a row.
class ComparisonFanOut final : public ComparisonObserver {
 public:
  void Add(ComparisonObserver& observer) { observers_.push_back(&observer); }

  void OnPressBegun(const ComparisonPress& press) override {
    for (ComparisonObserver* observer : observers_) observer->OnPressBegun(press);
  }
  void OnMotorEvaluated(ComparisonRow&& row) override {
    for (std::size_t i = 0; i + 1 < observers_.size(); ++i) {
      observers_[i]->OnMotorEvaluated(ComparisonRow(row));
    }
    if (!observers_.empty()) observers_.back()->OnMotorEvaluated(std::move(row));
  }
  void OnPressEnded() override {
    for (ComparisonObserver* observer : observers_) observer->OnPressEnded();
  }

 private:
  std::vector<ComparisonObserver*> observers_;
};

}  // namespace zolt
