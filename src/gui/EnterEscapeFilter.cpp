#include "gui/EnterEscapeFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace zolt {
namespace {

// The top-level widget a key is meant for. The platform hands a key first to the native window
// (a QWindow behind the top-level widget), then Qt passes it on to the widget with the focus.
QWidget* TopLevelOf(QObject* receiver) {
  if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window();
  if (auto* window = qobject_cast<QWindow*>(receiver)) {
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
      if (topLevel->windowHandle() == window) return topLevel;
    }
  }
  return nullptr;
}

// Where Enter and Escape keep their usual meaning: a message box (dismiss it), a file dialog
// (choose the file or cancel) and a popup, an open drop-down list or menu (choose or close it),
// which would otherwise hold the keyboard. While a popup is open, Qt hands it every key,
// whichever window the platform addressed.
bool KeepsEnterAndEscape(const QWidget* topLevel) {
  if (QApplication::activePopupWidget() != nullptr) return true;
  return topLevel != nullptr && (qobject_cast<const QMessageBox*>(topLevel) != nullptr ||
                                 qobject_cast<const QFileDialog*>(topLevel) != nullptr ||
                                 topLevel->windowType() == Qt::Popup);
}

}  // namespace

bool EnterEscapeFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
  return !KeepsEnterAndEscape(TopLevelOf(watched));
}

}  // namespace zolt
