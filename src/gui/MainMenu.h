#pragma once

#include <QObject>
#include <map>
#include <string_view>

#include "app/InterfaceTexts.h"

class QAction;
class QMenuBar;
class QWidget;

namespace zolt {

// The main window's menu bar: File -> New, Open…, Save, Save As… with the standard shortcuts,
// "Export Report…", "Export Plots…", Quit; View -> "Direct-Drive Rotary" (checkable, off at
// every start), Tools -> "Inertia Calculator…", Help -> "About ZoltMotorSizer". Its texts are
// set by the language logic, item by item.
class MainMenu final {
 public:
  explicit MainMenu(QWidget* window);

  QMenuBar* Bar() const { return bar_; }
  QAction* Action(MenuItem item) const;
  void SetText(MenuItem item, std::string_view text);

 private:
  QMenuBar* bar_;
  std::map<MenuItem, QAction*> actions_;
};

}  // namespace zolt
