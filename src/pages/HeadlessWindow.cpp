/*
 * Implements the in-memory main window. The constructor links the page to one of its two control
 * sets and to the message table, then initialises the page and applies the language. The tab
 * methods keep a list of tab texts and a selection index.
 */
#include "pages/HeadlessWindow.h"

#include <algorithm>
#include <utility>

#include "app/InterfaceTexts.h"
#include "controls/ControlIds.h"

namespace zolt {

HeadlessWindow::HeadlessWindow(MotorKind kind, std::string databaseFolder,
                               InterfaceLanguage language)
    : linear_({ids::kVelocityGraph, ids::kLoadGraph}),
      rotary_({ids::kVelocityGraph, ids::kLoadGraph}),
      page_(kind, kind == MotorKind::Linear ? linear_ : rotary_, messages_,
            std::move(databaseFolder)),
      tabs_{kTabText.english},
      tabSelection_(0),
      languageButton_(IsChinese(language) ? kLanguageButtonWhileChinese
                                          : kLanguageButtonWhileEnglish) {
  // The page may have something to say while it loads its lists.
  FillMessageTable(messages_, language);
  page_.OnInitDialog();
  ApplyLanguage(*this, messages_, language);
}

void HeadlessWindow::ClearTabs() {
  tabs_.clear();
  tabSelection_ = -1;
}

void HeadlessWindow::InsertTab(int index, std::string_view text) {
  // An index outside the list is clamped, so inserting at 5 into a list of two tabs appends the
  // new tab.
  const auto position = tabs_.begin() + std::clamp(index, 0, static_cast<int>(tabs_.size()));
  tabs_.insert(position, std::string(text));
}

void HeadlessWindow::SelectTab(int index) {
  // Any index outside the list selects nothing (-1), the same state ClearTabs leaves.
  tabSelection_ = (index >= 0 && index < static_cast<int>(tabs_.size())) ? index : -1;
}

}  // namespace zolt
