#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/ApplyLanguage.h"
#include "app/MessageTable.h"
#include "controls/MemoryControls.h"
#include "database/MotorKind.h"
#include "pages/SizingPage.h"

namespace zolt {

// The main window without a screen: both pages' controls in memory, the tab and the language
// button as plain values, and the sizing page of one kind to drive. ApplyLanguage and the
// message table work on it as they do on the real window.
class HeadlessWindow final : public MainWindowControls {
 public:
  // Opens as the real window does, with its one tab selected and the language button offering
  // the other language; initialises the page of `kind` over the catalogue, then applies the
  // language.
  HeadlessWindow(MotorKind kind, std::string databaseFolder, InterfaceLanguage language);

  SizingPage& Page() { return page_; }
  MemoryControls& Controls() { return Kind() == MotorKind::Linear ? linear_ : rotary_; }
  const MemoryControls& Controls() const { return Kind() == MotorKind::Linear ? linear_ : rotary_; }
  const MessageTable& Messages() const { return messages_; }
  // The language button, as a user presses it.
  void PressLanguageButton() { OnLanguageButton(*this, messages_); }
  MotorKind Kind() const { return page_.Kind(); }

  int TabSelection() const override { return tabSelection_; }
  void ClearTabs() override;
  void InsertTab(int index, std::string_view text) override;
  void SelectTab(int index) override;
  std::string LanguageButtonCaption() const override { return languageButton_; }
  void SetLanguageButtonCaption(std::string_view caption) override { languageButton_ = caption; }
  const std::vector<std::string>& Tabs() const { return tabs_; }
  // Both pages always have their controls; typed as what they are, for callers that read back.
  MemoryControls* LinearPage() override { return &linear_; }
  MemoryControls* RotaryPage() override { return &rotary_; }
  // The menu bar as texts; the View menu's rotary tab as a plain choice, off at the start.
  bool RotaryTabChosen() const override { return rotaryTabChosen_; }
  void SetMenuText(MenuItem item, std::string_view text) override { menus_[item] = text; }
  void ChooseRotaryTab(bool chosen) { rotaryTabChosen_ = chosen; }
  const std::map<MenuItem, std::string>& Menus() const { return menus_; }

 private:
  MemoryControls linear_;
  MemoryControls rotary_;
  MessageTable messages_;
  SizingPage page_;
  std::vector<std::string> tabs_;
  int tabSelection_ = -1;
  std::string languageButton_;
  bool rotaryTabChosen_ = false;
  std::map<MenuItem, std::string> menus_;
};

}  // namespace zolt
