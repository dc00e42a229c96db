#include "gui/MainMenu.h"
#include "plot/ToQString.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zolt {

MainMenu::MainMenu(QWidget* window) : bar_(new QMenuBar(window)) {
  bar_->setObjectName(QStringLiteral("menuBar"));
  // File: the case's entries, then what writes the page out in other forms, then Quit.
  QMenu* file = bar_->addMenu(QString());
  actions_[MenuItem::FileMenu] = file->menuAction();
  const struct {
    MenuItem item;
    QKeySequence::StandardKey shortcut;
    const char* withoutDesktop;
  } caseEntries[] = {{MenuItem::NewCase, QKeySequence::New, "Ctrl+N"},
                     {MenuItem::OpenCase, QKeySequence::Open, "Ctrl+O"},
                     {MenuItem::SaveCase, QKeySequence::Save, "Ctrl+S"},
                     {MenuItem::SaveCaseAs, QKeySequence::SaveAs, "Ctrl+Shift+S"},
                     {MenuItem::Quit, QKeySequence::Quit, "Ctrl+Q"}};
  for (const auto& entry : caseEntries) {
    if (entry.item == MenuItem::Quit) {
      // The exports: the report and the plots of the page in front, which have no standard keys.
      file->addSeparator();
      actions_[MenuItem::ExportReport] = file->addAction(QString());
      actions_[MenuItem::ExportPlots] = file->addAction(QString());
      file->addSeparator();
    }
    QAction* action = file->addAction(QString());
    // The desktop's own keys; a window manager without a desktop theme has none for some.
    QList<QKeySequence> keys = QKeySequence::keyBindings(entry.shortcut);
    if (keys.isEmpty()) keys.append(QKeySequence(QString::fromLatin1(entry.withoutDesktop)));
    action->setShortcuts(keys);
    actions_[entry.item] = action;
  }
  actions_[MenuItem::Quit]->setMenuRole(QAction::QuitRole);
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
