/*
 * Tests ApplyLanguage and the handlers for the language button, resume from sleep and the rotary
 * tab, all on a headless window. The fixture applies English in SetUp, so each test starts from
 * English texts and its own message table. Take records every page text, the calculator button and
 * both graph titles on both pages. This lets a round trip through Chinese be compared exactly with
 * the start. WithoutLinearPage forwards to the real window but reports no linear page. A last test
 * checks that the text table gives no control two texts on one page.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ApplyLanguage.h"
#include "app/InterfaceTexts.h"
#include "controls/ControlIds.h"
#include "controls/MemoryControls.h"
#include "pages/HeadlessWindow.h"

namespace zolt {
namespace {

namespace id = ids;

// The main window before its linear page has a window: everything else is the headless window.
class WithoutLinearPage final : public MainWindowControls {
 public:
  // Holds a reference only, so the window must outlive this wrapper.
  explicit WithoutLinearPage(HeadlessWindow& window) : window_(window) {}

  int TabSelection() const override { return window_.TabSelection(); }
  void ClearTabs() override { window_.ClearTabs(); }
  void InsertTab(int index, std::string_view text) override { window_.InsertTab(index, text); }
  void SelectTab(int index) override { window_.SelectTab(index); }
  std::string LanguageButtonCaption() const override { return window_.LanguageButtonCaption(); }
  void SetLanguageButtonCaption(std::string_view caption) override {
    window_.SetLanguageButtonCaption(caption);
  }
  // The one member that does not forward: a null linear page.
  PageControls* LinearPage() override { return nullptr; }
  PageControls* RotaryPage() override { return window_.RotaryPage(); }
  bool RotaryTabChosen() const override { return window_.RotaryTabChosen(); }
  void SetMenuText(MenuItem item, std::string_view text) override {
    window_.SetMenuText(item, text);
  }

 private:
  HeadlessWindow& window_;
};

struct Snapshot {
  std::vector<std::string> tabs;
  std::vector<std::string> texts;
  std::string caption;
};

// Walks the pages, texts and graphs in a fixed order, so two snapshots compare element by element.
// Both pages and both recorded graphs are dereferenced unchecked, so they must exist.
Snapshot Take(HeadlessWindow& window) {
  Snapshot s{window.Tabs(), {}, window.LanguageButtonCaption()};
  for (const MemoryControls* page : {window.LinearPage(), window.RotaryPage()}) {
    for (const InterfaceText& text : PageTexts()) s.texts.push_back(page->Text(text.id));
    s.texts.push_back(page->Text(id::kCalculatorButton));
    for (const ControlId graph : {id::kVelocityGraph, id::kLoadGraph}) {
      s.texts.push_back(page->Recorded(graph)->Caption());
      s.texts.push_back(page->Recorded(graph)->ValueAxisTitle());
    }
  }
  return s;
}

// A window without a catalogue, so that its lists hold only what a test puts there, and a
// message table of the test's own.
class ApplyLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override { ApplyLanguage(window, messages, InterfaceLanguage::English); }

  HeadlessWindow window{MotorKind::Linear, "/nonexistent/Database", InterfaceLanguage::English};
  // These references are bound after window because members are initialised in declaration order.
  // Moving window below them would dereference pages that do not exist yet.
  MemoryControls& linear = *window.LinearPage();
  MemoryControls& rotary = *window.RotaryPage();
  MessageTable messages;
};

TEST_F(ApplyLanguageTest, EnglishTextsOnBothPagesAndPlots) {
  EXPECT_EQ(window.Tabs(), std::vector<std::string>{"Linear Motor"});
  EXPECT_EQ(window.TabSelection(), 0);
  EXPECT_EQ(linear.Text(id::kPayloadLabel), "Payload Mass");
  EXPECT_EQ(rotary.Text(id::kPayloadLabel), "Payload Inertia");
  EXPECT_EQ(linear.Text(id::kSafetyPeakLabelLinear), "Safety Peak Force");
  EXPECT_EQ(rotary.Text(id::kCalculatorButton), "Calculator");
  EXPECT_EQ(rotary.Text(id::kSafetyPeakLabelRotary), "Safety Peak Torque");
  EXPECT_EQ(linear.Recorded(id::kLoadGraph)->Caption(), "Figure 2: Force Vs Time");
  EXPECT_EQ(rotary.Recorded(id::kVelocityGraph)->ValueAxisTitle(), "Velocity(deg/s)");
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "No Suitable Motors can be found!");
}

// The first press shows Chinese and sets the caption to "English", the language the next press
// gives. The second press returns to English. The snapshot comparison proves no Chinese text is
// left anywhere on either page.
TEST_F(ApplyLanguageTest, ButtonTwiceRestoresExactlyTheStartTexts) {
  const Snapshot start = Take(window);
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.LanguageButtonCaption(), "English");
  EXPECT_EQ(window.Tabs(), std::vector<std::string>{"直线电机"});
  EXPECT_EQ(window.TabSelection(), 0);
  EXPECT_EQ(linear.Text(id::kSuitableMotorGroup), "合适的电机");
  EXPECT_EQ(linear.Text(id::kSuitableMotorsLabel), "合适的电机");
  EXPECT_EQ(rotary.Text(id::kCalculatorButton), "计算器");
  EXPECT_EQ(rotary.Recorded(id::kLoadGraph)->Caption(), "图 2: 转矩 Vs 时间");
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "找不到合适的电机！");
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.LanguageButtonCaption(), "中 文");
  const Snapshot back = Take(window);
  EXPECT_EQ(back.tabs, start.tabs);
  EXPECT_EQ(back.texts, start.texts);
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "No Suitable Motors can be found!");
}

// Resume reapplies the language currently shown, not English. So the "stale" text is overwritten
// with Chinese, and the caption still offers English.
TEST_F(ApplyLanguageTest, ResumeKeepsTheLanguageShown) {
  OnResumeFromSleep(window, messages);
  EXPECT_EQ(linear.Text(id::kCalculateMotor), "Calculate Motor");
  OnLanguageButton(window, messages);
  linear.SetText(id::kCalculateMotor, "stale");
  OnResumeFromSleep(window, messages);
  EXPECT_EQ(linear.Text(id::kCalculateMotor), "计算电机");
  EXPECT_EQ(window.LanguageButtonCaption(), "English");
}

// Applying a language rewrites labels only. Typed values and list entries stay, and calling
// ApplyLanguage directly leaves the button caption alone; only OnLanguageButton changes it.
TEST_F(ApplyLanguageTest, NeverTouchesValuesListsOrTheButton) {
  linear.SetText(id::kMaxVelocityEntry, "1.5");
  linear.AddListEntry(id::kSelectedMotor, "--Any--");
  ApplyLanguage(window, messages, InterfaceLanguage::Chinese);
  EXPECT_EQ(linear.Text(id::kMaxVelocityEntry), "1.5");
  EXPECT_EQ(linear.ListEntries(id::kSelectedMotor), std::vector<std::string>{"--Any--"});
  EXPECT_EQ(window.LanguageButtonCaption(), "中 文");
}

// With a null linear page, the tabs are cleared but nothing else changes. The rotary page and the
// message table keep their English texts.
TEST_F(ApplyLanguageTest, WithoutLinearPageOnlyTheTabsAreEmptied) {
  WithoutLinearPage opening(window);
  ApplyLanguage(opening, messages, InterfaceLanguage::Chinese);
  EXPECT_TRUE(window.Tabs().empty());
  EXPECT_EQ(rotary.Text(id::kCalculatorButton), "Calculator");
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "No Suitable Motors can be found!");
}

TEST_F(ApplyLanguageTest, MenusFollowTheLanguageButton) {
  // Every entry of MenuTexts gets a menu text, so the two counts match.
  EXPECT_EQ(window.Menus().size(), MenuTexts().size());
  EXPECT_EQ(window.Menus().at(MenuItem::ViewMenu), "&View");
  EXPECT_EQ(window.Menus().at(MenuItem::InertiaCalculator), "&Inertia Calculator…");
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.Menus().at(MenuItem::ViewMenu), "视图(&V)");
  EXPECT_EQ(window.Menus().at(MenuItem::About), "关于 ZoltMotorSizer(&A)");
  OnResumeFromSleep(window, messages);
  EXPECT_EQ(window.Menus().at(MenuItem::HelpMenu), "帮助(&H)");
}

// The rotary page's tab comes and goes with the View menu, in the language shown, and survives
// a language switch with its page still selected.
TEST_F(ApplyLanguageTest, RotaryTabWhenChosen) {
  // ChooseRotaryTab only sets the View menu state. OnRotaryTabChosen is what adds or removes the
  // tab, in the language shown.
  window.ChooseRotaryTab(true);
  OnRotaryTabChosen(window, messages);
  EXPECT_EQ(window.Tabs(), (std::vector<std::string>{"Linear Motor", "Direct-Drive Rotary"}));
  EXPECT_EQ(window.TabSelection(), 0);
  window.SelectTab(1);
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.Tabs(), (std::vector<std::string>{"直线电机", "直驱旋转电机"}));
  // The rotary tab selected before the switch is still selected after the tabs are rebuilt in
  // Chinese.
  EXPECT_EQ(window.TabSelection(), 1);
  window.ChooseRotaryTab(false);
  OnRotaryTabChosen(window, messages);
  EXPECT_EQ(window.Tabs(), std::vector<std::string>{"直线电机"});
  EXPECT_EQ(linear.Text(id::kCalculateMotor), "计算电机");
}

// Each page collects the ids of the texts in its own scope plus BothPages. A false result from
// insert means one control got two texts. The calculator button's text is handled apart from
// PageTexts, so it must not also appear among the rotary page's texts.
TEST(InterfaceTextsTest, NoControlGetsTwoTextsOnOnePage) {
  for (const TextScope page : {TextScope::LinearPage, TextScope::RotaryPage}) {
    SCOPED_TRACE(page == TextScope::LinearPage ? "linear page" : "rotary page");
    std::set<ControlId> seen;
    for (const InterfaceText& text : PageTexts()) {
      if (text.scope != TextScope::BothPages && text.scope != page) continue;
      EXPECT_TRUE(seen.insert(text.id).second) << "control " << text.id;
    }
    if (page == TextScope::RotaryPage) {
      EXPECT_FALSE(seen.count(CalculatorButtonText().id));
    }
  }
}

}  // namespace
}  // namespace zolt
