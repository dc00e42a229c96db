// The report's content, composed from the page's controls: which entries it names, what an
// unsolved page gives, and the chosen motor's checks and the comparison from the rows of the
// last press, in both languages.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ReportTexts.h"
#include "controls/ControlIds.h"
#include "pages/ReportComposer.h"
#include "support/MemoryPage.h"

namespace zolt {
namespace {

namespace id = ids;
using Row = std::vector<std::string>;
using testing::MemoryPage;

const ReportOrigin kOrigin{"2026-12-12 21:00", "ZoltMotorSizer 2.2"};

// The rows of the values block that follows the heading `heading`; empty when there is none.
std::vector<Row> ValuesUnder(const ReportDocument& report, const std::string& heading) {
  const auto& blocks = report.blocks;
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
    if (blocks[i].kind == ReportBlock::Kind::Heading && blocks[i].text == heading &&
        blocks[i + 1].kind != ReportBlock::Kind::Heading) {
      return blocks[i + 1].rows;
    }
  }
  return {};
}

bool HasRow(const std::vector<Row>& rows, const Row& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

bool HasLabel(const std::vector<Row>& rows, const std::string& label) {
  return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row[0] == label; });
}

int Count(const ReportDocument& report, ReportBlock::Kind kind) {
  return static_cast<int>(std::count_if(report.blocks.begin(), report.blocks.end(),
                                        [&](const ReportBlock& b) { return b.kind == kind; }));
}

std::string Say(ReportText text, InterfaceLanguage language) {
  return ReportTextOf(text, language);
}

// A motion entry counts when it changes the motion, a check entry when it is not blank: 0 °C
// is an ambient temperature.
TEST(ReportComposerTest, InputsNameEveryEntryAndTheMotionEntriesOnlyWhenSet) {
  MemoryPage linear(MotorKind::Linear, ZOLT_FIXTURES_DIR "/pages/Database");
  linear.EnterWorkedLinearMove();
  linear.controls.SetText(id::kSCurveEntry, "20");
  linear.controls.SetText(id::kAmbientEntry, "0");
  linear.controls.SetChecked(id::kReturnMove, true);
  linear.page.OnReturnMoveClicked();
  linear.page.OnCalculateProfile();
  ASSERT_TRUE(HasSolvedProfile(linear.controls, MotorKind::Linear));

  const ReportDocument report =
      ComposeReport(linear.controls, MotorKind::Linear, InterfaceLanguage::English, kOrigin, {});
  const std::vector<Row> inputs = ValuesUnder(report, "Inputs");
  for (const Row& row : std::vector<Row>{{"Velocity Profile", "Trapezoidal", ""},
                                         {"Preference Options", "Velocity, Acceleration", ""},
                                         {"Return Move", "Yes", ""},
                                         {"Max Velocity", "1", "m/s"},
                                         {"Travel Time", "0", "s"},
                                         {"S-Curve", "20", "%"},
                                         {"Safety Factor", "30%", ""},
                                         {"Ambient Temperature", "0", "°C"}}) {
    EXPECT_TRUE(HasRow(inputs, row)) << row[0];
  }
  EXPECT_FALSE(HasLabel(inputs, "Incline Angle"));
  EXPECT_FALSE(HasLabel(inputs, "Bus Voltage"));
  const std::vector<Row> results = ValuesUnder(report, "Calculated Result (Payload Only)");
  EXPECT_TRUE(HasRow(results, {"Required RMS Force", linear.controls.Text(id::kRequiredRms), "N"}));
  EXPECT_TRUE(HasRow(results, {"Jerk", linear.controls.Text(id::kJerk), "m/s/s/s"}));
  EXPECT_EQ(Count(report, ReportBlock::Kind::Figure), 2);
  EXPECT_EQ(report.titleLines, (std::vector<std::string>{"Linear Motor", "Date: 2026-12-12 21:00",
                                                         "Program: ZoltMotorSizer 2.2"}));
}

// Before "Calculate Profile" the report has the inputs and says what is missing, no figures. The
// page's labels are in the language the page shows, here English; the report's own in Chinese.
TEST(ReportComposerTest, UnsolvedPageSaysItIsNotCalculated) {
  MemoryPage rotary(MotorKind::Rotary, ZOLT_FIXTURES_DIR "/pages/Database");
  EXPECT_FALSE(HasSolvedProfile(rotary.controls, MotorKind::Rotary));
  const ReportDocument report =
      ComposeReport(rotary.controls, MotorKind::Rotary, InterfaceLanguage::Chinese, kOrigin, {});
  EXPECT_EQ(Count(report, ReportBlock::Kind::Figure), 0);
  const auto notes = std::count_if(report.blocks.begin(), report.blocks.end(), [](const auto& b) {
    return b.kind == ReportBlock::Kind::Note &&
           b.text == Say(ReportText::NotCalculated, InterfaceLanguage::Chinese);
  });
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(report.titleLines.front(), "直驱旋转电机");
  // A blank entry, which the page reads as 0, shows as a dash.
  EXPECT_TRUE(HasRow(ValuesUnder(report, "输入参数"), {"Max Angular Vel.", "—", "deg/s"}));
}

struct LanguageCase {
  InterfaceLanguage language;
  Row rmsCheck;
  Row verdict;
  Row tableHeadingsStart;
};

class ReportComparisonTest : public ::testing::TestWithParam<LanguageCase> {};

// The chosen motor's checks are its row's; the table lists every row, suitable ones first.
TEST_P(ReportComparisonTest, ChecksAndTableComeFromTheRowsOfThePress) {
  const LanguageCase& c = GetParam();
  MemoryPage linear(MotorKind::Linear, ZOLT_FIXTURES_DIR "/pages/Database");
  linear.controls.AddListEntry(id::kSuitableMotors, "M2");
  linear.controls.SelectListEntry(id::kSuitableMotors, 0);
  ComparisonRow failing;
  failing.motor = "M1";
  failing.family = "F2";
  failing.rmsUse = 80.0;
  failing.peakUse = 130.0;
  failing.failed = {FailedCheck::Peak};
  ComparisonRow chosen;
  chosen.motor = "M2";
  chosen.family = "F2";
  chosen.suitable = true;
  chosen.suitableIndex = 0;
  chosen.evaluated = 1;
  chosen.rmsUse = 50.0;
  chosen.peakUse = 40.0;
  const std::vector<ComparisonRow> rows{failing, chosen};

  const ReportDocument report =
      ComposeReport(linear.controls, MotorKind::Linear, c.language, kOrigin, rows);
  const std::vector<Row> checks = ValuesUnder(report, Say(ReportText::Checks, c.language));
  EXPECT_TRUE(HasRow(checks, c.rmsCheck));
  EXPECT_TRUE(HasRow(checks, c.verdict));
  EXPECT_EQ(checks.size(), 3u);  // RMS, peak, verdict: the voltage and thermal checks were off

  const auto table = std::find_if(report.blocks.begin(), report.blocks.end(),
                                  [](const auto& b) { return b.kind == ReportBlock::Kind::Table; });
  ASSERT_NE(table, report.blocks.end());
  ASSERT_EQ(table->rows.size(), 3u);
  EXPECT_EQ(Row(table->rows[0].begin(), table->rows[0].begin() + 3), c.tableHeadingsStart);
  EXPECT_EQ(table->rows[1][0], "M2");
  EXPECT_EQ(table->rows[2][0], "M1");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReportComparisonTest,
                         ::testing::Values(LanguageCase{InterfaceLanguage::English,
                                                        {"RMS Use (%)", "50.000", "pass"},
                                                        {"Verdict", "Suitable", ""},
                                                        {"Motor", "Family", "Verdict"}},
                                           LanguageCase{InterfaceLanguage::Chinese,
                                                        {"持续负载率 (%)", "50.000", "通过"},
                                                        {"结论", "合适", ""},
                                                        {"电机", "电机系列", "结论"}}));

}  // namespace
}  // namespace zolt
