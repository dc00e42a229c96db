#pragma once

#include <memory>

#include "gui/EnterEscapeFilter.h"

class QApplication;

namespace zolt {

class SleepResumeWatcher;
class ZoltMotorSizerDlg;

// Everything start-up sets up before the event loop runs: the desktop-file name, the plot module
// (it must be there before the first page exists), the Enter/Escape filter, the main window with
// both pages, and the resume watcher that re-applies the language. When the plot module cannot be
// loaded, the message has been shown and there is no main window: the program ends.
class ApplicationShell {
 public:
  explicit ApplicationShell(QApplication& application);
  ~ApplicationShell();
  ApplicationShell(const ApplicationShell&) = delete;
  ApplicationShell& operator=(const ApplicationShell&) = delete;

  // The main window, not yet shown; nullptr when the plot module is missing.
  ZoltMotorSizerDlg* MainWindow() const { return window_.get(); }

 private:
  EnterEscapeFilter enterEscape_;
  std::unique_ptr<ZoltMotorSizerDlg> window_;
  std::unique_ptr<SleepResumeWatcher> resume_;
};

}  // namespace zolt
