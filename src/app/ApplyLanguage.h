#pragma once

#include <string>
#include <string_view>

#include "app/InterfaceLanguage.h"
#include "app/MessageTable.h"
#include "controls/PageControls.h"

namespace zolt {

// What the language logic needs of the main window.
class MainWindowControls {
 public:
  virtual ~MainWindowControls() = default;

  virtual int TabSelection() const = 0;  // -1 when nothing is selected
  virtual void ClearTabs() = 0;
  virtual void InsertTab(int index, std::string_view text) = 0;
  // Selecting from the program sends no selection-change notification.
  virtual void SelectTab(int index) = 0;
  virtual std::string LanguageButtonCaption() const = 0;
  virtual void SetLanguageButtonCaption(std::string_view caption) = 0;
  // nullptr while the page has no window.
  virtual PageControls* LinearPage() = 0;
  virtual PageControls* RotaryPage() = 0;
};

// Sets every language-dependent text of the tab, both pages and their four plots, and fills the
// message table. Any value other than Chinese shows English. Never touches the language button
// or the window title.
void ApplyLanguage(MainWindowControls& window, MessageTable& messages, InterfaceLanguage language);

// The language button: its caption is the only record of the language shown.
void OnLanguageButton(MainWindowControls& window, MessageTable& messages);

// After the system resumes from sleep the language shown is applied again.
void OnResumeFromSleep(MainWindowControls& window, MessageTable& messages);

}  // namespace zolt
