#pragma once

// What the tests of the main window share: a presenter that records messages instead of
// opening boxes, and the window over a catalogue, shown.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "database/ProgramFolder.h"
#include "gui/EnterEscapeFilter.h"
#include "gui/MessagePresenter.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/GraphPluginLoader.h"

namespace zolt {

class RecordingPresenter final : public MessagePresenter {
 public:
  void Show(QWidget*, const QString& text) override { messages.append(text); }
  QStringList messages;
};

class WindowFixture {
 public:
  // The plot module, the application's Enter/Escape filter and a watchdog that fails the test
  // when a modal dialog opens (every message goes through the presenter).
  bool SetUpApplication() {
    graphs_ = LoadGraphPlugin(QString::fromStdString(ProgramFolder()), nullptr);
    if (graphs_ == nullptr) return false;
    qApp->installEventFilter(new EnterEscapeFilter(qApp));
    QObject::connect(&modalWatchdog_, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        QFAIL("an unexpected modal dialog opened");
      }
    });
    modalWatchdog_.start(200);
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

  RecordingPresenter presenter;

 private:
  GraphWidgetFactory* graphs_ = nullptr;
  std::unique_ptr<ZoltMotorSizerDlg> window_;
  QTimer modalWatchdog_;
};

}  // namespace zolt
