/*
 * Every 200 ms, closes any active modal widget and fails the running test.
 */
#include "support/ModalDialogWatchdog.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zolt::testing {

ModalDialogWatchdog::ModalDialogWatchdog() {
  QObject::connect(&timer_, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->close();
      QFAIL("an unexpected modal dialog opened");
    }
  });
  timer_.start(200);
}

}  // namespace zolt::testing
