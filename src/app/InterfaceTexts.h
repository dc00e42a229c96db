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

// The single tab of the main window.
inline constexpr InterfaceText kTabText{TextScope::BothPages, 0, "Linear Motor", "直线电机"};

// Texts that never change with the language.
inline constexpr const char* kWindowTitle = "Arvantis Motor Sizer V2.2";
inline constexpr const char* kLanguageButtonWhileEnglish = "中 文";
inline constexpr const char* kLanguageButtonWhileChinese = "English";
inline constexpr const char* kGraphMissingMessage = "找不到Graph控件!";

}  // namespace zolt
