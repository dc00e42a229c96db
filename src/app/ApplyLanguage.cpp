/*
 * Puts every language-dependent text of the main window into English or Chinese through the
 * MainWindowControls interface. ApplyLanguage rebuilds the tabs, then sets page texts, plot
 * captions and axis titles, the message table, the rotary calculator button and the menus, and
 * restores the earlier tab selection last. The language button's caption is the only stored record
 * of the language: OnLanguageButton flips it before applying, while the resume and rotary-tab
 * handlers read it back through ShownLanguage.
 */
#include "app/ApplyLanguage.h"

namespace zolt {
namespace {

// Only texts scoped to both pages or to this page are set; texts of the other page are skipped.
void ApplyPageTexts(PageControls& page, TextScope pageScope, bool chinese) {
  for (const InterfaceText& text : PageTexts()) {
    if (text.scope == TextScope::BothPages || text.scope == pageScope) {
      page.SetText(text.id, chinese ? text.chinese : text.english);
    }
  }
}

// Captions first, then value-axis titles, velocity graph before load graph.
void ApplyGraphTexts(PageControls& page, TextScope pageScope, bool chinese) {
  // Two passes, so every caption is set before any axis title. Plots the page does not have (a
  // null Graph) are skipped.
  for (const PlotTexts& texts : GraphTexts()) {
    if (texts.page != pageScope) continue;
    if (GraphControl* graph = page.Graph(texts.graph)) {
      graph->SetCaption(chinese ? texts.captionChinese : texts.captionEnglish);
    }
  }
  for (const PlotTexts& texts : GraphTexts()) {
    if (texts.page != pageScope) continue;
    if (GraphControl* graph = page.Graph(texts.graph)) {
      graph->SetValueAxisTitle(chinese ? texts.axisChinese : texts.axisEnglish);
    }
  }
}

void ApplyMenuTexts(MainWindowControls& window, bool chinese) {
  for (const MenuText& text : MenuTexts())
    window.SetMenuText(text.item, chinese ? text.chinese : text.english);
}

}  // namespace

InterfaceLanguage ShownLanguage(const MainWindowControls& window) {
  // Any caption other than the while-Chinese one counts as English.
  return window.LanguageButtonCaption() == kLanguageButtonWhileChinese ? InterfaceLanguage::Chinese
                                                                       : InterfaceLanguage::English;
}

void ApplyLanguage(MainWindowControls& window, MessageTable& messages, InterfaceLanguage language) {
  // Read before ClearTabs, because clearing the tabs loses the selection; SelectTab restores it at
  // the end without sending a change notification.
  const int selection = window.TabSelection();
  window.ClearTabs();
  PageControls* linear = window.LinearPage();
  // With no linear page, the tabs stay cleared and no text is set.
  if (linear == nullptr) return;

  const bool chinese = IsChinese(language);
  window.InsertTab(0, chinese ? kTabText.chinese : kTabText.english);
  // The rotary tab goes in only when it is chosen and the page has a window. The rotary page's
  // texts are still set below whenever the page exists.
  if (window.RotaryTabChosen() && window.RotaryPage() != nullptr) {
    window.InsertTab(1, chinese ? kRotaryTabText.chinese : kRotaryTabText.english);
  }
  ApplyPageTexts(*linear, TextScope::LinearPage, chinese);
  ApplyGraphTexts(*linear, TextScope::LinearPage, chinese);
  FillMessageTable(messages, language);
  if (PageControls* rotary = window.RotaryPage()) {
    ApplyPageTexts(*rotary, TextScope::RotaryPage, chinese);
    ApplyGraphTexts(*rotary, TextScope::RotaryPage, chinese);
    const InterfaceText& calculator = CalculatorButtonText();
    rotary->SetText(calculator.id, chinese ? calculator.chinese : calculator.english);
  }
  ApplyMenuTexts(window, chinese);
  window.SelectTab(selection);
}

void OnLanguageButton(MainWindowControls& window, MessageTable& messages) {
  // Only the while-English caption switches to Chinese; any other caption switches to English.
  if (window.LanguageButtonCaption() == kLanguageButtonWhileEnglish) {
    window.SetLanguageButtonCaption(kLanguageButtonWhileChinese);
    ApplyLanguage(window, messages, InterfaceLanguage::Chinese);
  } else {
    window.SetLanguageButtonCaption(kLanguageButtonWhileEnglish);
    ApplyLanguage(window, messages, InterfaceLanguage::English);
  }
}

void OnResumeFromSleep(MainWindowControls& window, MessageTable& messages) {
  ApplyLanguage(window, messages, ShownLanguage(window));
}

void OnRotaryTabChosen(MainWindowControls& window, MessageTable& messages) {
  ApplyLanguage(window, messages, ShownLanguage(window));
}

}  // namespace zolt
