#pragma once

// What the tests of the main window share: the window over a catalogue, shown, its messages
// recorded instead of opening boxes, and the application's Enter/Escape filter installed.

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "database/ProgramFolder.h"
#include "gui/EnterEscapeFilter.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/GraphPluginLoader.h"
#include "support/ModalDialogWatchdog.h"
#include "support/RecordingPresenter.h"

namespace zolt {

class WindowFixture {
 public:
  // The plot module and the application's Enter/Escape filter. The watchdog fails the test
  // when a modal dialog opens: every message goes through the presenter.
  bool SetUpApplication() {
    graphs_ = LoadGraphPlugin(QString::fromStdString(ProgramFolder()), nullptr);
    if (graphs_ == nullptr) return false;
    qApp->installEventFilter(new EnterEscapeFilter(qApp));
    return true;
  }

  // The catalogue under tests/fixtures unless another is named.
  ZoltMotorSizerDlg& OpenWindow(const std::string& catalogue = std::string(ZOLT_FIXTURES_DIR) +
                                                               "/pages/Database") {
    presenter.messages.clear();
    window_ = std::make_unique<ZoltMotorSizerDlg>(*graphs_, presenter, catalogue);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the main window was not exposed");
    return *window_;
  }

  void CloseWindow() { window_.reset(); }

  testing::RecordingPresenter presenter;

 private:
  GraphWidgetFactory* graphs_ = nullptr;
  std::unique_ptr<ZoltMotorSizerDlg> window_;
  testing::ModalDialogWatchdog modalWatchdog_;
};

}  // namespace zolt
