#include <QApplication>
#include <QString>

#include "app/InterfaceTexts.h"
#include "database/DatabasePath.h"
#include "database/ProgramFolder.h"
#include "gui/EnterEscapeFilter.h"
#include "gui/MessagePresenter.h"
#include "gui/SleepResumeWatcher.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/charts/GraphPluginLoader.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Lets Wayland desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zoltmotorsizer.ZoltMotorSizer"));
  zolt::MessagePresenter& presenter = zolt::ApplicationPresenter();

  // The plot module must be there before the first page exists.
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
  window.show();
  return application.exec();
}
