#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "controls/PageControls.h"
#include "controls/RecordingGraph.h"

namespace zolt {

// Controls held in memory: what the command-line tool and the tests drive the page logic with.
// Any id can be used; an unknown one reads as empty, unchecked, enabled, with an empty list.
class MemoryControls final : public PageControls {
 public:
  struct List {
    std::vector<std::string> entries;
    int selection = -1;
  };

  // Gives the window plots behind these graph ids.
  explicit MemoryControls(std::vector<ControlId> graphIds = {});

  std::string Text(ControlId id) const override;
  void SetText(ControlId id, std::string_view text) override;
  bool IsChecked(ControlId id) const override;
  void SetChecked(ControlId id, bool checked) override;
  void SetEnabled(ControlId id, bool enabled) override;
  void SetStale(ControlId id, bool stale) override;
  void SetWarning(ControlId id, std::string_view warning) override;
  void ClearList(ControlId id) override;
  void AddListEntry(ControlId id, std::string_view entry) override;
  void AddListEntries(ControlId id, const std::vector<std::string>& entries) override;
  int ListCount(ControlId id) const override;
  std::string ListEntry(ControlId id, int index) const override;
  int ListSelection(ControlId id) const override;
  void SelectListEntry(ControlId id, int index) override;
  void ShowMessage(std::string_view text) override;
  GraphControl* Graph(ControlId id) override;

  bool IsEnabled(ControlId id) const;
  bool IsStale(ControlId id) const;
  std::string Warning(ControlId id) const;
  const List& ListOf(ControlId id) const;
  std::vector<std::string> ListEntries(ControlId id) const { return ListOf(id).entries; }
  const RecordingGraph* Recorded(ControlId id) const;
  // Every message shown so far, in order.
  const std::vector<std::string>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }

 private:
  // Hashed: a family search reads and writes some twenty fields per motor. Elements never
  // move, so references handed out (ListOf, Graph, Recorded) stay valid.
  std::unordered_map<ControlId, std::string> texts_;
  std::unordered_map<ControlId, bool> checks_;
  std::unordered_map<ControlId, bool> enabled_;
  std::unordered_map<ControlId, bool> stale_;
  std::unordered_map<ControlId, std::string> warnings_;
  std::unordered_map<ControlId, List> lists_;
  std::unordered_map<ControlId, RecordingGraph> graphs_;
  std::vector<std::string> messages_;
};

}  // namespace zolt
