#include "gui/EnterEscapeFilter.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>

namespace zolt {

bool EnterEscapeFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
  if (auto* widget = qobject_cast<QWidget*>(watched)) {
    if (qobject_cast<QMessageBox*>(widget->window()) != nullptr) return false;
  }
  return true;
}

}  // namespace zolt
