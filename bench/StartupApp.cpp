// Start-up of the desktop application: everything main() does, up to the first time the main
// window is on screen, then the process ends. Launched as a whole process by bench/run_bench.py.
#include <QApplication>

#include "FirstShown.h"
#include "gui/ApplicationShell.h"
#include "gui/NoDisplayReport.h"
#include "gui/ZoltMotorSizerDlg.h"

int main(int argc, char* argv[]) {
  zolt::NoDisplayReport noDisplay;
  QApplication application(argc, argv);
  noDisplay.Started();
  zolt::ApplicationShell shell(application);
  if (shell.MainWindow() == nullptr) return 1;
  zolt::bench::FirstShown firstShown(*shell.MainWindow());
  shell.MainWindow()->show();
  return application.exec();
}
