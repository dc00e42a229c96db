#include <QApplication>

#include "gui/ApplicationShell.h"
#include "gui/NoDisplayReport.h"
#include "gui/ZoltMotorSizerDlg.h"

int main(int argc, char* argv[]) {
  zolt::NoDisplayReport noDisplay;
  QApplication application(argc, argv);
  noDisplay.Started();
  zolt::ApplicationShell shell(application);
  if (shell.MainWindow() == nullptr) return 1;
  shell.MainWindow()->show();
  return application.exec();
}
