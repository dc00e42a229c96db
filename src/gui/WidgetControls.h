#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <unordered_map>
#include <vector>

#include "controls/PageControls.h"
#include "gui/MessagePresenter.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace zolt {

// The controls of one window as Qt widgets, bound to their control ids: line edits, labels,
// group boxes, buttons and combo boxes. What the page logic does to a control id happens to
// the bound widget; an id without a widget reads as empty and ignores writes.
//
// A family search reads and writes the same line edits thousands of times inside one handler,
// nearly always with the texts they already hold, and appends to one list thousands of times.
// So a line edit's text is also kept in UTF-8 for as long as the edit still holds it, and list
// entries are handed to their combo box in one go: before anything reads or selects in that
// list, before the widget is handed out, before a message box opens, and at the latest at the
// next turn of the event loop. Every read answers exactly what the widgets show or will show.
class WidgetControls final : public PageControls {
 public:
  WidgetControls(QWidget* owner, MessagePresenter& presenter);

  // The widget takes the object name "control<id>", so tools and tests find it by its id.
  void Bind(ControlId id, QWidget* widget);
  // The label `label` becomes the buddy label of `field`, and the field's accessible name
  // follows the label's text in every language: the label, the heading `heading` of its column
  // or group when one is given (0: none), and the unit: "Max Velocity, Calculated (m/s)".
  void NameAfterLabel(QWidget* field, ControlId label, ControlId heading, const QString& unit);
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

 private:
  struct Binding {
    QPointer<QWidget> widget;
    QLineEdit* edit = nullptr;   // the widget as a line edit, when it is one
    QComboBox* combo = nullptr;  // the widget as a combo box, when it is one
    // A line edit's text as last read or written here. `shown` shares the edit's own text
    // buffer until the edit changes its text, so an unchanged buffer means an unchanged text.
    QString shown;
    std::string shownUtf8;
    QStringList pendingEntries;  // a combo box's entries not yet added to it
    bool stale = false;          // a search marks the same fields current once per motor
  };

  // The binding of a live widget, or nullptr.
  Binding* Find(ControlId id) const;
  const std::string& EditText(Binding& binding) const;
  void AddPendingEntries(Binding& binding) const;
  void AddAllPendingEntries() const;
  void ScheduleAddingPendingEntries() const;
  QComboBox* Combo(ControlId id) const;
  void NameFieldsAfter(ControlId label);
  static void MakeTheGroupsTabStop(QAbstractButton* checked);

  QWidget* owner_;
  MessagePresenter& presenter_;
  // Mutable: reading brings the widgets up to date with what was written before.
  mutable std::unordered_map<ControlId, Binding> bindings_;
  mutable bool addingScheduled_ = false;
  std::unordered_map<ControlId, GraphControl*> graphs_;
  struct NamedField {
    QPointer<QWidget> field;
    ControlId label;
    ControlId heading;
    QString unit;
  };
  std::vector<NamedField> namedFields_;
};

}  // namespace zolt
