#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ApplyLanguage.h"
#include "app/InterfaceTexts.h"
#include "controls/ControlIds.h"
#include "controls/MemoryControls.h"

namespace zolt {
namespace {

namespace id = ids;

// The main window held in memory: a tab list, the language button and the two pages.
class MemoryMainWindow final : public MainWindowControls {
 public:
  int TabSelection() const override { return selection; }
  void ClearTabs() override {
    tabs.clear();
    selection = -1;
  }
  void InsertTab(int index, std::string_view text) override {
    tabs.insert(tabs.begin() + index, std::string(text));
  }
  void SelectTab(int index) override { selection = index < static_cast<int>(tabs.size()) ? index : -1; }
  std::string LanguageButtonCaption() const override { return caption; }
  void SetLanguageButtonCaption(std::string_view text) override { caption = text; }
  PageControls* LinearPage() override { return linearHasWindow ? &linear : nullptr; }
  PageControls* RotaryPage() override { return &rotary; }
  bool RotaryTabChosen() const override { return rotaryTabChosen; }
  void SetMenuText(MenuItem item, std::string_view text) override { menus[item] = text; }

  std::vector<std::string> tabs;
  bool rotaryTabChosen = false;
  std::map<MenuItem, std::string> menus;
  int selection = -1;
  std::string caption = kLanguageButtonWhileEnglish;
  bool linearHasWindow = true;
  MemoryControls linear{{id::kVelocityGraph, id::kLoadGraph}};
  MemoryControls rotary{{id::kVelocityGraph, id::kLoadGraph}};
};

struct Snapshot {
  std::vector<std::string> tabs;
  std::vector<std::string> texts;
  std::string caption;
};

Snapshot Take(MemoryMainWindow& window) {
  Snapshot s{window.tabs, {}, window.caption};
  for (MemoryControls* page : {&window.linear, &window.rotary}) {
    for (const InterfaceText& text : PageTexts()) s.texts.push_back(page->Text(text.id));
    s.texts.push_back(page->Text(id::kCalculatorButton));
    for (const ControlId graph : {id::kVelocityGraph, id::kLoadGraph}) {
      s.texts.push_back(page->Recorded(graph)->Caption());
      s.texts.push_back(page->Recorded(graph)->ValueAxisTitle());
    }
  }
  return s;
}

class ApplyLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.InsertTab(0, "Linear Motor");
    window.SelectTab(0);
    ApplyLanguage(window, messages, InterfaceLanguage::English);
  }
  MemoryMainWindow window;
  MessageTable messages;
};

TEST_F(ApplyLanguageTest, EnglishTextsOnBothPagesAndPlots) {
  EXPECT_EQ(window.tabs, std::vector<std::string>{"Linear Motor"});
  EXPECT_EQ(window.selection, 0);
  EXPECT_EQ(window.linear.Text(id::kPayloadLabel), "Payload Mass");
  EXPECT_EQ(window.rotary.Text(id::kPayloadLabel), "Payload Inertia");
  EXPECT_EQ(window.linear.Text(id::kSafetyPeakLabelLinear), "Safety Peak Force");
  EXPECT_EQ(window.rotary.Text(id::kCalculatorButton), "Calculator");
  EXPECT_EQ(window.rotary.Text(id::kSafetyPeakLabelRotary), "Safety Peak Torque");
  EXPECT_EQ(window.linear.Recorded(id::kLoadGraph)->Caption(), "Figure 2: Force Vs Time");
  EXPECT_EQ(window.rotary.Recorded(id::kVelocityGraph)->ValueAxisTitle(), "Velocity(deg/s)");
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "No Suitable Motors can be found!");
}

TEST_F(ApplyLanguageTest, ButtonTwiceRestoresExactlyTheStartTexts) {
  const Snapshot start = Take(window);
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.caption, "English");
  EXPECT_EQ(window.tabs, std::vector<std::string>{"直线电机"});
  EXPECT_EQ(window.selection, 0);
  EXPECT_EQ(window.linear.Text(id::kSuitableMotorGroup), "合适的电机");
  EXPECT_EQ(window.linear.Text(id::kSuitableMotorsLabel), "合适的电机");
  EXPECT_EQ(window.rotary.Text(id::kCalculatorButton), "计算器");
  EXPECT_EQ(window.rotary.Recorded(id::kLoadGraph)->Caption(), "图 2: 转矩 Vs 时间");
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "找不到合适的电机！");
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.caption, "中 文");
  const Snapshot back = Take(window);
  EXPECT_EQ(back.tabs, start.tabs);
  EXPECT_EQ(back.texts, start.texts);
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "No Suitable Motors can be found!");
}

TEST_F(ApplyLanguageTest, ResumeKeepsTheLanguageShown) {
  OnResumeFromSleep(window, messages);
  EXPECT_EQ(window.linear.Text(id::kCalculateMotor), "Calculate Motor");
  OnLanguageButton(window, messages);
  window.linear.SetText(id::kCalculateMotor, "stale");
  OnResumeFromSleep(window, messages);
  EXPECT_EQ(window.linear.Text(id::kCalculateMotor), "计算电机");
  EXPECT_EQ(window.caption, "English");
}

TEST_F(ApplyLanguageTest, NeverTouchesValuesListsOrTheButton) {
  window.linear.SetText(id::kMaxVelocityEntry, "1.5");
  window.linear.AddListEntry(id::kSelectedMotor, "--Any--");
  ApplyLanguage(window, messages, InterfaceLanguage::Chinese);
  EXPECT_EQ(window.linear.Text(id::kMaxVelocityEntry), "1.5");
  EXPECT_EQ(window.linear.ListEntries(id::kSelectedMotor), std::vector<std::string>{"--Any--"});
  EXPECT_EQ(window.caption, "中 文");
}

TEST_F(ApplyLanguageTest, WithoutLinearPageOnlyTheTabsAreEmptied) {
  window.linearHasWindow = false;
  ApplyLanguage(window, messages, InterfaceLanguage::Chinese);
  EXPECT_TRUE(window.tabs.empty());
  EXPECT_EQ(window.rotary.Text(id::kCalculatorButton), "Calculator");
  EXPECT_EQ(messages[MessageSlot::NoSuitableMotors], "No Suitable Motors can be found!");
}

TEST_F(ApplyLanguageTest, MenusFollowTheLanguageButton) {
  EXPECT_EQ(window.menus.size(), MenuTexts().size());
  EXPECT_EQ(window.menus[MenuItem::ViewMenu], "&View");
  EXPECT_EQ(window.menus[MenuItem::InertiaCalculator], "&Inertia Calculator…");
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.menus[MenuItem::ViewMenu], "视图(&V)");
  EXPECT_EQ(window.menus[MenuItem::About], "关于 ZoltMotorSizer(&A)");
  OnResumeFromSleep(window, messages);
  EXPECT_EQ(window.menus[MenuItem::HelpMenu], "帮助(&H)");
}

// The rotary page's tab comes and goes with the View menu, in the language shown, and survives
// a language switch with its page still selected.
TEST_F(ApplyLanguageTest, RotaryTabWhenChosen) {
  window.rotaryTabChosen = true;
  OnRotaryTabChosen(window, messages);
  EXPECT_EQ(window.tabs, (std::vector<std::string>{"Linear Motor", "Direct-Drive Rotary"}));
  EXPECT_EQ(window.selection, 0);
  window.SelectTab(1);
  OnLanguageButton(window, messages);
  EXPECT_EQ(window.tabs, (std::vector<std::string>{"直线电机", "直驱旋转电机"}));
  EXPECT_EQ(window.selection, 1);
  window.rotaryTabChosen = false;
  OnRotaryTabChosen(window, messages);
  EXPECT_EQ(window.tabs, std::vector<std::string>{"直线电机"});
  EXPECT_EQ(window.linear.Text(id::kCalculateMotor), "计算电机");
}

TEST(InterfaceTextsTest, NoControlGetsTwoTextsOnOnePage) {
  for (const TextScope page : {TextScope::LinearPage, TextScope::RotaryPage}) {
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
