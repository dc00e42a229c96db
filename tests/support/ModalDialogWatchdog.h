#pragma once

#include <QTimer>

namespace zolt::testing {

// While it lives, a modal dialog that opens fails the running test and is closed, so no test
// waits for a person: every message must go through a recording presenter.
class ModalDialogWatchdog {
 public:
  ModalDialogWatchdog();

 private:
  QTimer timer_;
};

}  // namespace zolt::testing
