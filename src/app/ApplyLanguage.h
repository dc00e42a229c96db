#pragma once

#include <string>
#include <string_view>

#include "app/InterfaceLanguage.h"
#include "app/InterfaceTexts.h"
#include "app/MessageTable.h"
#include "controls/PageControls.h"

namespace zolt {

// What the language logic needs of the main window.
class MainWindowControls {
 public:
  virtual ~MainWindowControls() = default;

  virtual int TabSelection() const = 0;  // -1 when nothing is selected
  virtual void ClearTabs() = 0;
  // Index 0 is the linear page's tab, index 1 the rotary page's.
  virtual void InsertTab(int index, std::string_view text) = 0;
  // Selecting from the program sends no selection-change notification.
  virtual void SelectTab(int index) = 0;
  virtual std::string LanguageButtonCaption() const = 0;
  virtual void SetLanguageButtonCaption(std::string_view caption) = 0;
  // nullptr while the page has no window.
  virtual PageControls* LinearPage() = 0;
  virtual PageControls* RotaryPage() = 0;
  // Whether the user asked for the rotary page's tab (View -> "Direct-Drive Rotary").
  virtual bool RotaryTabChosen() const = 0;
  virtual void SetMenuText(MenuItem item, std::string_view text) = 0;
};

// The language shown, as the language button's caption tells.
InterfaceLanguage ShownLanguage(const MainWindowControls& window);

// Sets every language-dependent text of the tabs, the menus, both pages and their four plots, and
// fills the message table. The rotary page's tab is there when the user chose it. Any value other
// than Chinese shows English. Never touches the language button or the window title.
void ApplyLanguage(MainWindowControls& window, MessageTable& messages, InterfaceLanguage language);

// The language button: its caption is the only record of the language shown.
void OnLanguageButton(MainWindowControls& window, MessageTable& messages);

// After the system resumes from sleep the language shown is applied again.
void OnResumeFromSleep(MainWindowControls& window, MessageTable& messages);

// View -> "Direct-Drive Rotary" was checked or unchecked: the tabs are laid out again, in the
// language shown; the page shown stays unless its tab went away.
void OnRotaryTabChosen(MainWindowControls& window, MessageTable& messages);

}  // namespace zolt
