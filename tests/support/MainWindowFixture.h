#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "gui/WidgetControls.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/GraphWidgetFactory.h"
#include "support/ModalDialogWatchdog.h"
#include "support/RecordingPresenter.h"

namespace zolt::testing {

// What the Qt Test classes that drive the main window share: the plot module loaded from the
// program folder, messages recorded instead of shown, a watch for modal dialogs, and a fresh
// window over a catalogue for each test function.
class MainWindowFixture : public QObject {
 protected:
  // For initTestCase.
  void LoadPlotModule();
  // For init: a new window over the catalogue, shown, and no message recorded yet.
  void OpenWindow(const std::string& catalogue);
  WidgetControls& Linear() { return window_->LinearPageDialog().Controls(); }

  GraphWidgetFactory* graphs_ = nullptr;
  RecordingPresenter presenter_;
  std::unique_ptr<ZoltMotorSizerDlg> window_;

 private:
  ModalDialogWatchdog modalWatchdog_;
};

}  // namespace zolt::testing
