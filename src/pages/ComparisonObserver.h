#pragma once

#include <vector>

#include "database/MotorKind.h"
#include "pages/ComparisonRow.h"

namespace zolt {

// What one press was asked to do, told before its first row.
struct ComparisonPress {
  MotorKind kind = MotorKind::Linear;
  bool allFamilies = false;   // "Search All Families" rather than "Calculate Motor"
  bool voltageCheck = false;  // a Bus Voltage was entered: rows have a voltage use
  bool thermalCheck = false;  // an Ambient Temperature was entered
};

// Whoever follows the comparison: the comparison window's table, the command line's table and
// JSON. A SizingPage with an observer (SizingPage::SetComparisonObserver) tells it, for every
// press of "Calculate Motor" and every "Search All Families":
//   OnPressBegun once, before anything else of the press (reset the table here);
//   OnMotorEvaluated once per motor the press evaluated (a single motor check: one; a family
//     search: one per list entry, in list order, until the search ends or a refused
//     calculation stops it), with the row of the values the page computed for it;
//   OnPressEnded once, when the page's lists and fields are written, before the page shows
//     its closing verdict message ("No Suitable Motors can be found!", "The Selected Motor is
//     NOT suitable ..."), so the table is complete behind that box. A press that a message
//     refuses (no motors listed, a missing entry) still begins and ends, with no rows or with
//     those evaluated before the refusal.
// Rows arrive in evaluation order, not in the default order: sort with SortByDefault. The
// calls come on the thread that presses, from inside the page's handlers: an observer must not
// call back into the page from them.
class ComparisonObserver {
 public:
  virtual ~ComparisonObserver() = default;
  virtual void OnPressBegun(const ComparisonPress& press) = 0;
  virtual void OnMotorEvaluated(ComparisonRow&& row) = 0;
  virtual void OnPressEnded() = 0;
};

// The simplest observer: keeps the rows of the latest press, in evaluation order.
class ComparisonCollector final : public ComparisonObserver {
 public:
  void OnPressBegun(const ComparisonPress& press) override {
    press_ = press;
    rows_.clear();
  }
  void OnMotorEvaluated(ComparisonRow&& row) override { rows_.push_back(std::move(row)); }
  void OnPressEnded() override {}

  const ComparisonPress& Press() const { return press_; }
  const std::vector<ComparisonRow>& Rows() const { return rows_; }
  std::vector<ComparisonRow> TakeRows() { return std::move(rows_); }

 private:
  ComparisonPress press_;
  std::vector<ComparisonRow> rows_;
};

}  // namespace zolt
