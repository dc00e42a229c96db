#pragma once

#include <functional>
#include <vector>

#include "pages/ComparisonObserver.h"

namespace zolt {

// Follows one sizing page from the start, so the comparison window shows the last press's rows
// even when it is first opened after the press. The rows of a press are gathered as they come
// and take the place of the shown ones, sorted into the default order, when the press ends;
// then `ended` runs. The shown rows never change while a press is under way.
class ComparisonFollower final : public ComparisonObserver {
 public:
  void OnPressBegun(const ComparisonPress& press) override;
  void OnMotorEvaluated(ComparisonRow&& row) override;
  void OnPressEnded() override;

  void SetEndedHandler(std::function<void()> ended) { ended_ = std::move(ended); }

  // Whether any press has ended yet.
  bool Pressed() const { return pressed_; }
  const ComparisonPress& Press() const { return press_; }
  // The rows of the last press that ended, in the default order.
  const std::vector<ComparisonRow>& Rows() const { return shown_; }
  std::size_t SuitableCount() const { return suitable_; }

 private:
  ComparisonPress incomingPress_;
  std::vector<ComparisonRow> incoming_;
  ComparisonPress press_;
  std::vector<ComparisonRow> shown_;
  std::size_t suitable_ = 0;
  bool pressed_ = false;
  std::function<void()> ended_;
};

}  // namespace zolt
