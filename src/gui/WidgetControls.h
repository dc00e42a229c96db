#pragma once

#include <QPointer>
#include <QWidget>
#include <unordered_map>

#include "gui/MessagePresenter.h"
#include "pages/PageControls.h"

namespace zolt {

// The controls of one window as Qt widgets, bound to their control ids: line edits, labels,
// group boxes, buttons and combo boxes. What the page logic does to a control id happens to
// the bound widget; an id without a widget reads as empty and ignores writes.
class WidgetControls final : public PageControls {
 public:
  WidgetControls(QWidget* owner, MessagePresenter& presenter);

  void Bind(ControlId id, QWidget* widget);
  void BindGraph(ControlId id, GraphControl* graph);
  QWidget* Widget(ControlId id) const;
  template <typename T>
  T* WidgetAs(ControlId id) const {
    return qobject_cast<T*>(Widget(id));
  }

  std::string Text(ControlId id) const override;
  void SetText(ControlId id, std::string_view text) override;
  bool IsChecked(ControlId id) const override;
  void SetChecked(ControlId id, bool checked) override;
  void SetEnabled(ControlId id, bool enabled) override;
  void ClearList(ControlId id) override;
  void AddListEntry(ControlId id, std::string_view entry) override;
  void AddListEntries(ControlId id, const std::vector<std::string>& entries) override;
  int ListCount(ControlId id) const override;
  std::string ListEntry(ControlId id, int index) const override;
  int ListSelection(ControlId id) const override;
  void SelectListEntry(ControlId id, int index) override;
  void ShowMessage(std::string_view text) override;
  GraphControl* Graph(ControlId id) override;

 private:
  QWidget* owner_;
  MessagePresenter& presenter_;
  std::unordered_map<ControlId, QPointer<QWidget>> widgets_;
  std::unordered_map<ControlId, GraphControl*> graphs_;
};

}  // namespace zolt
