#include <QApplication>

#include "gui/ApplicationShell.h"
#include "gui/NoDisplayReport.h"
#include "gui/ZoltMotorSizerDlg.h"

int main(int argc, char* argv[]) {
  zolt::NoDisplayReport noDisplay;
  QApplication application(argc, argv);
  noDisplay.Started();
  // Lets Wayland desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zoltmotorsizer.ZoltMotorSizer"));
  zolt::ApplicationShell shell(application);
  if (shell.MainWindow() == nullptr) return 1;
  shell.MainWindow()->show();
  return application.exec();
}
