#include "gui/ApplicationShell.h"

#include <QApplication>
#include <QString>

#include "app/InterfaceTexts.h"
#include "database/DatabasePath.h"
#include "database/ProgramFolder.h"
#include "gui/MessagePresenter.h"
#include "gui/SleepResumeWatcher.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/GraphPluginLoader.h"
#include "plot/ToQString.h"

namespace zolt {

ApplicationShell::ApplicationShell(QApplication& application) {
  // Lets Wayland desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zoltmotorsizer.ZoltMotorSizer"));
  MessagePresenter& presenter = ApplicationPresenter();
  const QString programFolder = QString::fromStdString(ProgramFolder());
  GraphWidgetFactory* graphs = LoadGraphPlugin(programFolder, nullptr);
  if (graphs == nullptr) {
    presenter.Show(nullptr, ToQString(kGraphMissingMessage));
    return;
  }

  application.installEventFilter(&enterEscape_);
  window_ = std::make_unique<ZoltMotorSizerDlg>(*graphs, presenter, DefaultDatabaseFolder());
  resume_ = std::make_unique<SleepResumeWatcher>();
  QObject::connect(resume_.get(), &SleepResumeWatcher::resumed, window_.get(),
                   &ZoltMotorSizerDlg::OnResumeFromSleep);
}

// Members go in reverse order: the watcher, then the window, then the filter.
ApplicationShell::~ApplicationShell() = default;

}  // namespace zolt
