/*
 * Loads the plot module once from the program folder, then opens a fresh main window for each test
 * over that module, the recording presenter and the given catalogue.
 */
#include "support/MainWindowFixture.h"

#include <QTest>

#include "database/ProgramFolder.h"
#include "plot/GraphPluginLoader.h"

namespace zolt::testing {

void MainWindowFixture::LoadPlotModule() {
  // A null error pointer asks for no reason text, so a failed load shows only the fixed message
  // below.
  graphs_ = LoadGraphPlugin(QString::fromStdString(ProgramFolder()), nullptr);
  QVERIFY2(graphs_ != nullptr, "the plot module must be built beside the tests");
}

void MainWindowFixture::OpenWindow(const std::string& catalogue) {
  // Cleared first so a test sees only the messages of the window it opens now.
  presenter_.messages.clear();
  window_ = std::make_unique<ZoltMotorSizerDlg>(*graphs_, presenter_, catalogue);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

}  // namespace zolt::testing
