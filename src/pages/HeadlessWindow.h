#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ApplyLanguage.h"
#include "app/MessageTable.h"
#include "database/MotorKind.h"
#include "controls/MemoryControls.h"
#include "pages/SizingPage.h"

namespace zolt {

// The main window without a screen: both pages' controls in memory, the tab and the language
// button as plain values, and the sizing page of one kind to drive. ApplyLanguage and the
// message table work on it as they do on the real window.
class HeadlessWindow final : public MainWindowControls {
 public:
  // Initialises the page of `kind` over the catalogue, then applies the language.
  HeadlessWindow(MotorKind kind, std::string databaseFolder, InterfaceLanguage language);

  SizingPage& Page() { return page_; }
  MemoryControls& Controls() { return Kind() == MotorKind::Linear ? linear_ : rotary_; }
  const MemoryControls& Controls() const { return Kind() == MotorKind::Linear ? linear_ : rotary_; }
  const MessageTable& Messages() const { return messages_; }
  MotorKind Kind() const { return page_.Kind(); }

  int TabSelection() const override { return tabSelection_; }
  void ClearTabs() override;
  void InsertTab(int index, std::string_view text) override;
  void SelectTab(int index) override;
  std::string LanguageButtonCaption() const override { return languageButton_; }
  void SetLanguageButtonCaption(std::string_view caption) override { languageButton_ = caption; }
  PageControls* LinearPage() override { return &linear_; }
  PageControls* RotaryPage() override { return &rotary_; }
  // No menu bar: one tab, as at the window's start.
  bool RotaryTabChosen() const override { return false; }
  void SetMenuText(MenuItem, std::string_view) override {}

 private:
  MemoryControls linear_;
  MemoryControls rotary_;
  MessageTable messages_;
  SizingPage page_;
  std::vector<std::string> tabs_;
  int tabSelection_ = -1;
  std::string languageButton_;
};

}  // namespace zolt
