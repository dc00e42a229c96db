/*
 * Carries the page logic's reads and writes out on bound widgets, choosing the action by the
 * widget's type, which Bind finds once. Every call goes through Find, so an unbound id or a
 * destroyed widget reads as empty and ignores writes. Line edit reads go through a per-binding
 * UTF-8 cache that is checked by buffer identity. Combo entries wait in a per-binding pending list
 * until a read, a widget handout, a message box or a queued event-loop call adds them. Changing a
 * label's text renames every field that NameAfterLabel registered under it.
 */
#include "gui/WidgetControls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

#include "plot/ToQString.h"

namespace zolt {
namespace {

// QString::toStdString yields UTF-8, so texts round-trip with ToQString.
std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace

WidgetControls::WidgetControls(QWidget* owner, MessagePresenter& presenter)
    : owner_(owner), presenter_(presenter) {}

void WidgetControls::Bind(ControlId id, QWidget* widget) {
  // Rebinding an id resets the whole binding, dropping the old cache, pending entries and stale
  // mark.
  Binding& binding = bindings_[id];
  binding = Binding{};
  binding.widget = widget;
  binding.edit = qobject_cast<QLineEdit*>(widget);
  binding.combo = qobject_cast<QComboBox*>(widget);
  widget->setObjectName(QStringLiteral("control%1").arg(id));
}

void WidgetControls::NameAfterLabel(QWidget* field, ControlId label, ControlId heading,
                                    const QString& unit) {
  if (auto* labelWidget = WidgetAs<QLabel>(label)) labelWidget->setBuddy(field);
  namedFields_.push_back(NamedField{field, label, heading, unit});
  // Names the field at once, from the label's current text.
  NameFieldsAfter(label);
}

void WidgetControls::NameFieldsAfter(ControlId label) {
  for (const NamedField& named : namedFields_) {
    // Destroyed fields are skipped. A field is renamed when either its label or its heading
    // changed, so one heading's change renames every field of its column.
    if (named.field.isNull() || (named.label != label && named.heading != label)) continue;
    QString name = ToQString(Text(named.label));
    if (named.heading != 0) name += QStringLiteral(", ") + ToQString(Text(named.heading));
    if (!named.unit.isEmpty()) name += QStringLiteral(" (%1)").arg(named.unit);
    named.field->setAccessibleName(name);
  }
}

void WidgetControls::BindGraph(ControlId id, GraphControl* graph) { graphs_[id] = graph; }

WidgetControls::Binding* WidgetControls::Find(ControlId id) const {
  const auto it = bindings_.find(id);
  // The map entry outlives its widget; the QPointer turns null when the widget is destroyed, and
  // this reports the id as unbound.
  return it == bindings_.end() || it->second.widget.isNull() ? nullptr : &it->second;
}

QWidget* WidgetControls::Widget(ControlId id) const {
  Binding* binding = Find(id);
  if (binding == nullptr) return nullptr;
  AddPendingEntries(*binding);  // whoever takes the widget sees every entry
  return binding->widget.data();
}

const std::string& WidgetControls::EditText(Binding& binding) const {
  const QString now = binding.edit->text();
  // The same buffer means the same text: `shown` holds a reference, so the edit had to copy
  // the buffer before changing anything in it.
  if (now.constData() != binding.shown.constData() || now.size() != binding.shown.size()) {
    binding.shownUtf8 = FromQt(now);
    binding.shown = now;
  }
  return binding.shownUtf8;
}

std::string WidgetControls::Text(ControlId id) const {
  Binding* binding = Find(id);
  if (binding == nullptr) return {};
  // Editable text is served from the cache, so an unchanged edit costs no conversion.
  if (binding->edit != nullptr) return EditText(*binding);
  if (binding->combo != nullptr) {
    AddPendingEntries(*binding);
    // With no selection the answer is empty, whatever the combo's entries are.
    return binding->combo->currentIndex() < 0 ? std::string()
                                              : FromQt(binding->combo->currentText());
  }
  QWidget* widget = binding->widget.data();
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQt(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQt(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return FromQt(group->title());
  // Any other widget type has no text to read.
  return {};
}

void WidgetControls::SetText(ControlId id, std::string_view text) {
  Binding* binding = Find(id);
  if (binding == nullptr) return;
  if (binding->edit != nullptr) {
    // Compares against the cached UTF-8, so the common repeat write costs neither a conversion nor
    // a widget update.
    if (EditText(*binding) == text) return;  // a search writes the same texts many times
    const QString value = ToQString(text);
    if (binding->edit->text() != value) binding->edit->setText(value);
    // Refreshes the cache so it shares the edit's new buffer, and the next write of the same text
    // returns early.
    EditText(*binding);
    return;
  }
  QWidget* widget = binding->widget.data();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(ToQString(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(ToQString(text));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(ToQString(text));
  }
  // Line edits returned above; other controls may be labels or headings of named fields, whose
  // accessible names follow the new text.
  NameFieldsAfter(id);
}

bool WidgetControls::IsChecked(ControlId id) const {
  const Binding* binding = Find(id);
  auto* button =
      binding == nullptr ? nullptr : qobject_cast<QAbstractButton*>(binding->widget.data());
  return button != nullptr && button->isChecked();
}

void WidgetControls::SetChecked(ControlId id, bool checked) {
  const Binding* binding = Find(id);
  auto* button =
      binding == nullptr ? nullptr : qobject_cast<QAbstractButton*>(binding->widget.data());
  if (button == nullptr) return;
  // A radio button of an exclusive pair can only be unchecked by checking its partner; lift
  // the exclusivity for the moment, as the program sets both marks itself.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
  // Only a checked exclusive button moves the tab stop; unchecking leaves the group's focus
  // policies as they were.
  if (exclusive && checked) MakeTheGroupsTabStop(button);
}

void WidgetControls::MakeTheGroupsTabStop(QAbstractButton* checked) {
  // Tab enters an exclusive group at its checked button, as Qt arranges after a click.
  if (checked->parentWidget() == nullptr) return;
  for (QAbstractButton* member :
       checked->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    // Only auto-exclusive direct siblings form the group; other buttons under the same parent keep
    // their policy.
    if (!member->autoExclusive()) continue;
    const Qt::FocusPolicy policy = member->focusPolicy();
    // Only the TabFocus bit changes. For example, StrongFocus on a sibling becomes ClickFocus, so
    // the mouse still focuses it.
    member->setFocusPolicy(member == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                             : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

void WidgetControls::SetEnabled(ControlId id, bool enabled) {
  if (const Binding* binding = Find(id)) binding->widget->setEnabled(enabled);
}

void WidgetControls::SetStale(ControlId id, bool stale) {
  Binding* binding = Find(id);
  // Repeating the current mark does nothing, so palettes and effects are not rebuilt for each
  // motor of a search.
  if (binding == nullptr || binding->stale == stale) return;
  binding->stale = stale;
  QWidget* widget = binding->widget.data();
  if (qobject_cast<QLabel*>(widget) != nullptr) {
    widget->setVisible(stale);  // a hint: it has nothing to say while the values are current
  } else if (binding->edit != nullptr || binding->combo != nullptr) {
    // The text in the colour of a disabled field: still legible, plainly not current.
    QPalette greyed;
    if (stale)
      greyed.setColor(QPalette::Text, widget->palette().color(QPalette::Disabled, QPalette::Text));
    // When not stale, the palette set has no colours of its own, so the widget takes the inherited
    // ones again.
    widget->setPalette(greyed);
  } else {  // a plot: what a scroll area shows is painted by its viewport
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* painted = area != nullptr ? area->viewport() : widget;
    if (stale) {
      // The effect is parented to the painted widget; setting a new one or nullptr makes Qt delete
      // the previous effect.
      auto* faded = new QGraphicsOpacityEffect(painted);
      faded->setOpacity(0.4);
      painted->setGraphicsEffect(faded);
    } else {
      painted->setGraphicsEffect(nullptr);
    }
  }
}

void WidgetControls::SetWarning(ControlId id, std::string_view warning) {
  Binding* binding = Find(id);
  if (binding == nullptr) return;
  QWidget* widget = binding->widget.data();
  QPalette tinted;
  // An empty warning leaves the palette without colours of its own and the tooltip empty, undoing
  // an earlier warning.
  if (!warning.empty()) {
    tinted.setColor(QPalette::Base, QColor(0xFF, 0xE8, 0xB0));
    tinted.setColor(QPalette::Text, Qt::black);  // legible on the tint in a dark theme too
  }
  widget->setPalette(tinted);
  widget->setToolTip(ToQString(warning));
}

void WidgetControls::AddPendingEntries(Binding& binding) const {
  if (binding.combo == nullptr || binding.pendingEntries.isEmpty()) return;
  // A combo box selects its first entry when one is added to an empty list; the lists here
  // stay without a selection until someone makes one.
  const int selection = binding.combo->currentIndex();
  binding.combo->addItems(binding.pendingEntries);
  binding.pendingEntries.clear();
  // For example, an empty combo at index -1 selects 0 after addItems and is put back to -1; a
  // combo already at index 2 keeps 2 and needs no call.
  if (binding.combo->currentIndex() != selection) binding.combo->setCurrentIndex(selection);
}

void WidgetControls::AddAllPendingEntries() const {
  for (auto& [id, binding] : bindings_) {
    // Entries pending for destroyed widgets stay in their bindings and are never added.
    if (!binding.widget.isNull()) AddPendingEntries(binding);
  }
}

void WidgetControls::ScheduleAddingPendingEntries() const {
  // One queued call serves any number of AddListEntry calls before the next turn of the event
  // loop.
  if (addingScheduled_) return;
  addingScheduled_ = true;
  // Queued on the owner, which owns these controls: nothing runs after they are gone.
  QMetaObject::invokeMethod(
      owner_,
      [this] {
        // Cleared before adding, so entries appended later schedule a new call.
        addingScheduled_ = false;
        AddAllPendingEntries();
      },
      Qt::QueuedConnection);
}

QComboBox* WidgetControls::Combo(ControlId id) const {
  Binding* binding = Find(id);
  if (binding == nullptr || binding->combo == nullptr) return nullptr;
  // Reads and selections always act on the complete list.
  AddPendingEntries(*binding);
  return binding->combo;
}

void WidgetControls::ClearList(ControlId id) {
  Binding* binding = Find(id);
  if (binding == nullptr || binding->combo == nullptr) return;
  // Entries queued before the clear must not reappear after it; a call already scheduled finds
  // nothing to add.
  binding->pendingEntries.clear();
  binding->combo->clear();
}

void WidgetControls::AddListEntry(ControlId id, std::string_view entry) {
  Binding* binding = Find(id);
  if (binding == nullptr || binding->combo == nullptr) return;
  binding->pendingEntries.append(ToQString(entry));
  ScheduleAddingPendingEntries();
}

void WidgetControls::AddListEntries(ControlId id, const std::vector<std::string>& entries) {
  Binding* binding = Find(id);
  if (binding == nullptr || binding->combo == nullptr) return;
  // Reserving once avoids regrowth while thousands of entries are appended.
  binding->pendingEntries.reserve(binding->pendingEntries.size() +
                                  static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) binding->pendingEntries.append(ToQString(entry));
  // Added at once in one addItems call, after any entries queued earlier by AddListEntry, so their
  // order is kept.
  AddPendingEntries(*binding);
}

int WidgetControls::ListCount(ControlId id) const {
  QComboBox* combo = Combo(id);
  return combo == nullptr ? 0 : combo->count();
}

std::string WidgetControls::ListEntry(ControlId id, int index) const {
  QComboBox* combo = Combo(id);
  // An index out of range reads as empty rather than failing.
  if (combo == nullptr || index < 0 || index >= combo->count()) return {};
  return FromQt(combo->itemText(index));
}

int WidgetControls::ListSelection(ControlId id) const {
  QComboBox* combo = Combo(id);
  // Reports -1 both for an unbound id and for a list without a selection.
  return combo == nullptr ? -1 : combo->currentIndex();
}

void WidgetControls::SelectListEntry(ControlId id, int index) {
  QComboBox* combo = Combo(id);
  if (combo == nullptr) return;
  // An index out of range clears the selection rather than keeping the old one: with 3 entries,
  // index 5 becomes -1.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void WidgetControls::ShowMessage(std::string_view text) {
  AddAllPendingEntries();  // the page stands complete behind the box
  presenter_.Show(owner_, ToQString(text));
}

GraphControl* WidgetControls::Graph(ControlId id) {
  const auto it = graphs_.find(id);
  // Graphs are stored as given, without a check that they still exist; an id never bound answers
  // nullptr.
  return it == graphs_.end() ? nullptr : it->second;
}

}  // namespace zolt
