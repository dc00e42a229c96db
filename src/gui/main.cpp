#include <QApplication>
#include <QStringList>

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
  // ZoltMotorSizer FILE: the sizing case a file manager opens the program with.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) shell.MainWindow()->Document().Open(arguments.at(1));
  return application.exec();
}
