#pragma once

#include <QObject>

class QWidget;

namespace zolt {

// Installed on the application: key presses of Enter (main and keypad) and Escape are swallowed
// before any window sees them, so neither presses a default button nor closes a window. Inside a
// message box they dismiss the box as usual, and in an open drop-down list or menu they choose
// or close it. A window that LetEscapeClose marked takes Escape as usual: a dialog closes.
class EnterEscapeFilter final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Lets Escape reach `window`, a top-level widget, where a dialog closes on it.
void LetEscapeClose(QWidget* window);

}  // namespace zolt
