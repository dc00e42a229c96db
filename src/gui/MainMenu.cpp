#include "gui/MainMenu.h"
#include "plot/ToQString.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zolt {

MainMenu::MainMenu(QWidget* window) : bar_(new QMenuBar(window)) {
  bar_->setObjectName(QStringLiteral("menuBar"));
  QMenu* file = bar_->addMenu(QString());
  actions_[MenuItem::FileMenu] = file->menuAction();
  file->addSeparator();
  actions_[MenuItem::ExportReport] = file->addAction(QString());
  actions_[MenuItem::ExportPlots] = file->addAction(QString());
  file->addSeparator();
  // Menus in the order they stand in the bar, each with its entries.
  const std::pair<MenuItem, MenuItem> menus[] = {{MenuItem::ViewMenu, MenuItem::RotaryTab},
                                                 {MenuItem::ToolsMenu, MenuItem::InertiaCalculator},
                                                 {MenuItem::HelpMenu, MenuItem::About}};
  for (const auto& [menuItem, entryItem] : menus) {
    QMenu* menu = bar_->addMenu(QString());
    actions_[menuItem] = menu->menuAction();
    actions_[entryItem] = menu->addAction(QString());
  }
  actions_[MenuItem::RotaryTab]->setCheckable(true);
  actions_[MenuItem::About]->setMenuRole(QAction::AboutRole);
}

QAction* MainMenu::Action(MenuItem item) const { return actions_.at(item); }

void MainMenu::SetText(MenuItem item, std::string_view text) {
  actions_.at(item)->setText(ToQString(text));
}

}  // namespace zolt
