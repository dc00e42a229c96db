#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/InterfaceLanguage.h"

#include "controls/PageControls.h"

namespace zolt {

// Which sizing page a text row belongs to.
enum class TextScope { BothPages, LinearPage, RotaryPage };

// One language-dependent text of a control, in both languages.
struct InterfaceText {
  TextScope scope;
  ControlId id;
  const char* english;
  const char* chinese;
};

// The labels, group boxes, radio buttons, check boxes and buttons of the sizing pages, in the
// order they are applied. The rotary page's "Calculator" button is not among them: it is set
// last, on its own (see CalculatorButtonText).
std::span<const InterfaceText> PageTexts();
const InterfaceText& CalculatorButtonText();

// The caption and value-axis title of one graph of one page.
struct PlotTexts {
  TextScope page;  // LinearPage or RotaryPage
  ControlId graph;
  const char* captionEnglish;
  const char* captionChinese;
  const char* axisEnglish;
  const char* axisChinese;
};
std::span<const PlotTexts> GraphTexts();

// The warning beside an entry whose text is not a plain number: what it was read as.
std::string ReadAsWarning(InterfaceLanguage language, std::string_view number);

// The tabs of the main window: the linear page's always, the rotary page's when the user asks
// for it in the View menu.
inline constexpr InterfaceText kTabText{TextScope::LinearPage, 0, "Linear Motor", "直线电机"};
inline constexpr InterfaceText kRotaryTabText{TextScope::RotaryPage, 1, "Direct-Drive Rotary",
                                              "直驱旋转电机"};

// The menus of the main window's menu bar and their entries.
enum class MenuItem {
  // File: the sizing case, its report and plots.
  FileMenu,
  NewCase,
  OpenCase,
  SaveCase,
  SaveCaseAs,
  ExportReport,
  ExportPlots,
  Quit,
  ViewMenu,
  RotaryTab,
  ToolsMenu,
  InertiaCalculator,
  HelpMenu,
  About,
};

struct MenuText {
  MenuItem item;
  const char* english;  // "&" marks the letter that Alt opens or chooses it with
  const char* chinese;
};
std::span<const MenuText> MenuTexts();

// What Help -> About says.
inline constexpr const char* kAboutEnglish =
    "ZoltMotorSizer 2.2\n\nSizes a linear or direct-drive rotary servo motor for a repeated "
    "point-to-point move.";
inline constexpr const char* kAboutChinese =
    "ZoltMotorSizer 2.2\n\n为重复的点到点运动选择直线电机或直驱旋转伺服电机。";

// The sizing-case file: the question before unsaved changes are lost, and the file dialogs'
// filter.
inline constexpr const char* kUnsavedChangesEnglish =
    "The sizing case has changes that are not saved. Save them?";
inline constexpr const char* kUnsavedChangesChinese = "选型案例有未保存的更改。是否保存？";
inline constexpr const char* kCaseFilterEnglish = "Sizing cases (*.zms)";
inline constexpr const char* kCaseFilterChinese = "选型案例 (*.zms)";
inline constexpr const char* kCaseSuffix = "zms";

// Texts that never change with the language.
inline constexpr const char* kWindowTitle = "Arvantis Motor Sizer V2.2";
inline constexpr const char* kLanguageButtonWhileEnglish = "中 文";
inline constexpr const char* kLanguageButtonWhileChinese = "English";
inline constexpr const char* kGraphMissingMessage = "找不到Graph控件!";

}  // namespace zolt
