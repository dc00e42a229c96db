#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/GraphControl.h"

namespace zolt {

using ControlId = int;

// The controls of one window (a sizing page, the inertia calculator, one shape page), addressed
// by control id. The page logic reads every value from here when it runs and keeps none itself.
// The Qt widgets implement it for the application, an in-memory set for the tests and the CLI.
class PageControls {
 public:
  virtual ~PageControls() = default;

  // Edit fields, labels, group boxes, buttons. The text of a drop-down list is the text of its
  // selected entry, empty when nothing is selected.
  virtual std::string Text(ControlId id) const = 0;
  virtual void SetText(ControlId id, std::string_view text) = 0;

  // Radio buttons and check boxes. Setting a mark from the program runs no click handler.
  virtual bool IsChecked(ControlId id) const = 0;
  virtual void SetChecked(ControlId id, bool checked) = 0;

  virtual void SetEnabled(ControlId id, bool enabled) = 0;

  // Marks what a control shows as out of date, or as current again; its text stays. A view
  // greys a stale field, list or plot; a hint label shows only while it is marked.
  virtual void SetStale(ControlId id, bool stale) = 0;
  // A warning about an entry's text, shown beside it (a tint and a tooltip); empty clears it.
  virtual void SetWarning(ControlId id, std::string_view warning) = 0;

  // Drop-down lists, unsorted, in the order entries are added. A selection set from the program
  // never runs the list's selection handler.
  virtual void ClearList(ControlId id) = 0;
  virtual void AddListEntry(ControlId id, std::string_view entry) = 0;
  virtual void AddListEntries(ControlId id, const std::vector<std::string>& entries) = 0;
  virtual int ListCount(ControlId id) const = 0;
  virtual std::string ListEntry(ControlId id, int index) const = 0;
  virtual int ListSelection(ControlId id) const = 0;          // -1 when nothing is selected
  virtual void SelectListEntry(ControlId id, int index) = 0;  // -1 clears the selection

  // A message box with a single OK button, owned by this window; returns once it is dismissed.
  virtual void ShowMessage(std::string_view text) = 0;

  // The plot behind a graph control id, nullptr when there is none.
  virtual GraphControl* Graph(ControlId id) = 0;
};

}  // namespace zolt
