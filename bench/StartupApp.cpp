// Start-up of the desktop application: everything main() does, up to the first time the main
// window is on screen, then the process ends. Launched as a whole process by bench/run_bench.py.
#include <QApplication>
#include <QString>

#include "FirstShown.h"
#include "app/InterfaceTexts.h"
#include "database/DatabasePath.h"
#include "database/ProgramFolder.h"
#include "gui/EnterEscapeFilter.h"
#include "gui/MessagePresenter.h"
#include "gui/SleepResumeWatcher.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/charts/GraphPluginLoader.h"

// The same steps as src/gui/main.cpp; only the end differs.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zolt::MessagePresenter& presenter = zolt::ApplicationPresenter();

  const QString programFolder = QString::fromStdString(zolt::ProgramFolder());
  zolt::GraphWidgetFactory* graphs = zolt::LoadGraphPlugin(programFolder, nullptr);
  if (graphs == nullptr) {
    presenter.Show(nullptr, QString::fromUtf8(zolt::kGraphMissingMessage));
    return 1;
  }

  zolt::EnterEscapeFilter enterEscape;
  application.installEventFilter(&enterEscape);

  zolt::ZoltMotorSizerDlg window(*graphs, presenter, zolt::DefaultDatabaseFolder());
  zolt::SleepResumeWatcher resume;
  QObject::connect(&resume, &zolt::SleepResumeWatcher::resumed, &window,
                   &zolt::ZoltMotorSizerDlg::OnResumeFromSleep);
  zolt::bench::FirstShown firstShown(window);
  window.show();
  return application.exec();
}
