/*
 * Keeps each control's state in memory, one hashed map per kind of state keyed by id, so the page
 * logic runs without a window. Reads go through find and return defaults for ids never written;
 * writes create the entry. A list keeps its entries and selection together in List. Graphs exist
 * only for the ids given at construction.
 */
#include "controls/MemoryControls.h"

namespace zolt {

MemoryControls::MemoryControls(std::vector<ControlId> graphIds) {
  // operator[] default-constructs one RecordingGraph per id; a repeated id still yields a single
  // graph.
  for (const ControlId id : graphIds) graphs_[id];
}

std::string MemoryControls::Text(ControlId id) const {
  // A list takes precedence: an id that has a list reads as its selected entry, never as text
  // stored by SetText.
  if (const auto list = lists_.find(id); list != lists_.end()) {
    const List& l = list->second;
    // Both -1 and a selection past the entries read as empty.
    if (l.selection < 0 || l.selection >= static_cast<int>(l.entries.size())) return {};
    return l.entries[static_cast<std::size_t>(l.selection)];
  }
  const auto it = texts_.find(id);
  return it == texts_.end() ? std::string() : it->second;
}

void MemoryControls::SetText(ControlId id, std::string_view text) { texts_[id].assign(text); }

bool MemoryControls::IsChecked(ControlId id) const {
  const auto it = checks_.find(id);
  return it != checks_.end() && it->second;
}

void MemoryControls::SetChecked(ControlId id, bool checked) { checks_[id] = checked; }

void MemoryControls::SetEnabled(ControlId id, bool enabled) { enabled_[id] = enabled; }

bool MemoryControls::IsEnabled(ControlId id) const {
  const auto it = enabled_.find(id);
  // A control counts as enabled until it is explicitly disabled.
  return it == enabled_.end() || it->second;
}

void MemoryControls::SetStale(ControlId id, bool stale) { stale_[id] = stale; }

bool MemoryControls::IsStale(ControlId id) const {
  const auto it = stale_.find(id);
  return it != stale_.end() && it->second;
}

void MemoryControls::SetWarning(ControlId id, std::string_view warning) {
  warnings_[id].assign(warning);
}

std::string MemoryControls::Warning(ControlId id) const {
  const auto it = warnings_.find(id);
  return it == warnings_.end() ? std::string() : it->second;
}

// Replaces the list whole, so its selection also returns to -1.
void MemoryControls::ClearList(ControlId id) { lists_[id] = List{}; }

void MemoryControls::AddListEntry(ControlId id, std::string_view entry) {
  lists_[id].entries.emplace_back(entry);
}

void MemoryControls::AddListEntries(ControlId id, const std::vector<std::string>& entries) {
  std::vector<std::string>& list = lists_[id].entries;
  list.insert(list.end(), entries.begin(), entries.end());
}

int MemoryControls::ListCount(ControlId id) const {
  return static_cast<int>(ListOf(id).entries.size());
}

std::string MemoryControls::ListEntry(ControlId id, int index) const {
  const List& list = ListOf(id);
  if (index < 0 || index >= static_cast<int>(list.entries.size())) return {};
  return list.entries[static_cast<std::size_t>(index)];
}

int MemoryControls::ListSelection(ControlId id) const { return ListOf(id).selection; }

void MemoryControls::SelectListEntry(ControlId id, int index) {
  List& list = lists_[id];
  // An index outside the entries clears the selection rather than keeping the old one; index 3 on
  // a two-entry list gives -1.
  list.selection = (index >= 0 && index < static_cast<int>(list.entries.size())) ? index : -1;
}

void MemoryControls::ShowMessage(std::string_view text) { messages_.emplace_back(text); }

GraphControl* MemoryControls::Graph(ControlId id) {
  const auto it = graphs_.find(id);
  // Never creates a graph, so any id not given at construction gives nullptr.
  return it == graphs_.end() ? nullptr : &it->second;
}

const MemoryControls::List& MemoryControls::ListOf(ControlId id) const {
  // One shared empty list answers unknown ids, so reads never insert into lists_.
  static const List kEmpty;
  const auto it = lists_.find(id);
  return it == lists_.end() ? kEmpty : it->second;
}

const RecordingGraph* MemoryControls::Recorded(ControlId id) const {
  const auto it = graphs_.find(id);
  return it == graphs_.end() ? nullptr : &it->second;
}

}  // namespace zolt
