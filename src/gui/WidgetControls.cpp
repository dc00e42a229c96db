#include "gui/WidgetControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace zolt {
namespace {

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace

WidgetControls::WidgetControls(QWidget* owner, MessagePresenter& presenter)
    : owner_(owner), presenter_(presenter) {}

void WidgetControls::Bind(ControlId id, QWidget* widget) { widgets_[id] = widget; }

void WidgetControls::BindGraph(ControlId id, GraphControl* graph) { graphs_[id] = graph; }

QWidget* WidgetControls::Widget(ControlId id) const {
  const auto it = widgets_.find(id);
  return it == widgets_.end() ? nullptr : it->second.data();
}

std::string WidgetControls::Text(ControlId id) const {
  QWidget* widget = Widget(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return FromQt(edit->text());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    return combo->currentIndex() < 0 ? std::string() : FromQt(combo->currentText());
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQt(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQt(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return FromQt(group->title());
  return {};
}

void WidgetControls::SetText(ControlId id, std::string_view text) {
  QWidget* widget = Widget(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QString value = ToQt(text);
    if (edit->text() != value) edit->setText(value);  // a search writes the same texts many times
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(ToQt(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(ToQt(text));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(ToQt(text));
  }
}

bool WidgetControls::IsChecked(ControlId id) const {
  auto* button = WidgetAs<QAbstractButton>(id);
  return button != nullptr && button->isChecked();
}

void WidgetControls::SetChecked(ControlId id, bool checked) {
  auto* button = WidgetAs<QAbstractButton>(id);
  if (button == nullptr) return;
  // A radio button of an exclusive pair can only be unchecked by checking its partner; lift
  // the exclusivity for the moment, as the program sets both marks itself.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

void WidgetControls::SetEnabled(ControlId id, bool enabled) {
  if (QWidget* widget = Widget(id)) widget->setEnabled(enabled);
}

void WidgetControls::ClearList(ControlId id) {
  if (auto* combo = WidgetAs<QComboBox>(id)) combo->clear();
}

void WidgetControls::AddListEntry(ControlId id, std::string_view entry) {
  AddListEntries(id, {std::string(entry)});
}

void WidgetControls::AddListEntries(ControlId id, const std::vector<std::string>& entries) {
  auto* combo = WidgetAs<QComboBox>(id);
  if (combo == nullptr) return;
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) items.append(ToQt(entry));
  // A combo box selects its first entry when one is added to an empty list; the lists here
  // stay without a selection until someone makes one.
  const int selection = combo->currentIndex();
  combo->addItems(items);
  if (combo->currentIndex() != selection) combo->setCurrentIndex(selection);
}

int WidgetControls::ListCount(ControlId id) const {
  auto* combo = WidgetAs<QComboBox>(id);
  return combo == nullptr ? 0 : combo->count();
}

std::string WidgetControls::ListEntry(ControlId id, int index) const {
  auto* combo = WidgetAs<QComboBox>(id);
  if (combo == nullptr || index < 0 || index >= combo->count()) return {};
  return FromQt(combo->itemText(index));
}

int WidgetControls::ListSelection(ControlId id) const {
  auto* combo = WidgetAs<QComboBox>(id);
  return combo == nullptr ? -1 : combo->currentIndex();
}

void WidgetControls::SelectListEntry(ControlId id, int index) {
  auto* combo = WidgetAs<QComboBox>(id);
  if (combo == nullptr) return;
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void WidgetControls::ShowMessage(std::string_view text) { presenter_.Show(owner_, ToQt(text)); }

GraphControl* WidgetControls::Graph(ControlId id) {
  const auto it = graphs_.find(id);
  return it == graphs_.end() ? nullptr : it->second;
}

}  // namespace zolt
