// The comparison: the row of every motor a press evaluates, its default order, the all-family
// search and Figure 3's data, over a small fixture catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "controls/ControlIds.h"
#include "pages/ComparisonCells.h"
#include "pages/ComparisonObserver.h"
#include "pages/PageFields.h"
#include "support/MemoryPage.h"

namespace zolt {
namespace {

namespace id = ids;

// Linear families CA (K1..K5), CB (K2, K1: the same motor files again) and CC (no list file).
// Every motor: Kf 10 N/Arms, R 1 ohm, L 0, coil 1 kg, cycle length 60 mm.
const std::string kDatabase = std::string(ZOLT_FIXTURES_DIR) + "/comparison/Database";

// Records what a press tells its observer, and how many messages the page had shown by the end.
struct Recorder final : ComparisonObserver {
  explicit Recorder(const MemoryControls& shown) : controls(shown) {}
  void OnPressBegun(const ComparisonPress& begun) override {
    press = begun;
    rows.clear();
    ++begins;
  }
  void OnMotorEvaluated(ComparisonRow&& row) override { rows.push_back(std::move(row)); }
  void OnPressEnded() override {
    ++ends;
    messagesAtEnd = controls.Messages().size();
  }

  const MemoryControls& controls;
  ComparisonPress press;
  std::vector<ComparisonRow> rows;
  int begins = 0;
  int ends = 0;
  std::size_t messagesAtEnd = 0;
};

// The worked move with a 9 kg payload, so that with a 1 kg coil M = 10 kg: accelerate, cruise
// and brake for 0.5 s each at 2 m/s² and 1 m/s, dwell 0.5 s, no friction. At 30 %:
// safety RMS 1.3·√2·10 = 18.385 N, safety peak 1.3·20 = 26 N.
struct ComparisonPage : testing::MemoryPage {
  ComparisonPage() : MemoryPage(MotorKind::Linear, kDatabase), recorder(controls) {
    EnterWorkedLinearMove();
    controls.SetText(id::kPayloadMassEntry, "9");
    controls.SetText(id::kFrictionEntry, "");
    page.SetComparisonObserver(&recorder);
  }
  void EnterChecks(const char* busVoltage, const char* ambient) {
    controls.SetText(id::kBusVoltageEntry, busVoltage);
    page.OnCheckEntryChanged(id::kBusVoltageEntry);
    controls.SetText(id::kAmbientEntry, ambient);
    page.OnCheckEntryChanged(id::kAmbientEntry);
  }
  void SearchFamily(std::string_view family) {
    ASSERT_TRUE(SelectFamily(family));
    PickSelectedMotor(controls.ListCount(id::kSelectedMotor) - 1);  // "--Any--"
    page.OnCalculateMotor();
  }

  Recorder recorder;
};

struct ExpectedRow {
  const char* motor;
  std::optional<double> rmsUse, peakUse, busVoltage, voltageUse, windingTemperature;
  std::vector<FailedCheck> failed;
};

void ExpectNear(const std::optional<double>& actual, const std::optional<double>& expected,
                const char* what) {
  ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
  if (expected) {
    EXPECT_NEAR(*actual, *expected, 1e-3) << what;
  }
}

TEST(ComparisonRowTest, EveryMotorOfTheFamilyGivesItsHandWorkedRow) {
  ComparisonPage f;
  f.EnterChecks("48", "40");
  f.SearchFamily("CA");
  // Required bus voltage: √2·2.6 A·0.75·1 Ω + (Ke/√2)·1 m/s; use over 48 V.
  // Winding (Thermal_Resistance only, no time constant): mean loss P25 = 3·1·(1.3²·200)/10²
  // = 10.14 W, T = (40 + R_th·P25·(1 − 25α)) / (1 − α·R_th·P25), α = 0.00393.
  const std::vector<ExpectedRow> expected = {
      {"K1", 91.924, 50.0, 16.900, 35.208, 107.048, {}},  // R_th 5
      {"K2", 45.962, 86.667, 16.900, 35.208, std::nullopt, {}},
      {"K3", 183.848, 26.0, 16.900, 35.208, std::nullopt, {FailedCheck::Continuous}},
      {"K4", 45.962, 26.0, 59.326, 123.596, std::nullopt, {FailedCheck::Voltage}},  // Ke 80
      {"K5", 45.962, 26.0, 16.900, 35.208, 166.104, {FailedCheck::Thermal}},        // R_th 8
  };
  ASSERT_EQ(f.recorder.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ComparisonRow& row = f.recorder.rows[i];
    const ExpectedRow& want = expected[i];
    SCOPED_TRACE(want.motor);
    EXPECT_EQ(row.motor, want.motor);
    EXPECT_EQ(row.family, "CA");
    EXPECT_EQ(row.evaluated, i);
    EXPECT_EQ(row.failed, want.failed);
    EXPECT_EQ(row.suitable, want.failed.empty());
    ExpectNear(row.rmsUse, want.rmsUse, "rms use");
    ExpectNear(row.peakUse, want.peakUse, "peak use");
    ExpectNear(row.busVoltage, want.busVoltage, "bus voltage");
    ExpectNear(row.voltageUse, want.voltageUse, "voltage use");
    ExpectNear(row.windingTemperature, want.windingTemperature, "winding temperature");
    // Braking returns 26·v − 3·1·2.6² W while v > 0.78 m/s: 5.72·0.11 − 26·0.11² = 0.3146 J.
    ExpectNear(row.regenEnergy, 0.3146, "regen energy");
    ExpectNear(row.movingMass, 1.0, "moving mass");
    ExpectNear(row.continuousCurrent, 1.838, "continuous current");
    ExpectNear(row.peakCurrent, 2.6, "peak current");
  }
  // The suitable rows point at their entries of "Suitable Motor(s)".
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), (std::vector<std::string>{"K1", "K2"}));
  EXPECT_EQ(f.recorder.rows[0].suitableIndex, 0);
  EXPECT_EQ(f.recorder.rows[1].suitableIndex, 1);
  EXPECT_EQ(f.recorder.rows[3].suitableIndex, -1);
}

TEST(ComparisonRowTest, RowsShowWhatTheFieldsShowForTheSameMotor) {
  ComparisonPage f;
  f.EnterChecks("48", "40");
  ASSERT_TRUE(f.SelectFamily("CA"));
  f.PickSelectedMotor(0);  // K1, checked alone
  f.page.OnCalculateMotor();
  ASSERT_EQ(f.recorder.rows.size(), 1u);
  const ComparisonRow& row = f.recorder.rows[0];
  for (const auto& [column, field] :
       {std::pair{ComparisonColumn::BusVoltage, id::kBusVoltage},
        std::pair{ComparisonColumn::VoltageUse, id::kVoltageUse},
        std::pair{ComparisonColumn::WindingTemperature, id::kWindingTemperature},
        std::pair{ComparisonColumn::RegenEnergy, id::kRegenEnergy},
        std::pair{ComparisonColumn::ContinuousCurrent, id::kAppContinuousCurrent},
        std::pair{ComparisonColumn::PeakCurrent, id::kAppPeakCurrent}}) {
    EXPECT_EQ(ComparisonCellText(row, column, InterfaceLanguage::English), f.controls.Text(field))
        << static_cast<int>(column);
  }
  EXPECT_EQ(row.suitableIndex, 0);
}

TEST(ComparisonRowTest, ChecksLeftOffLeaveTheirValuesEmpty) {
  ComparisonPage f;
  f.SearchFamily("CA");
  ASSERT_EQ(f.recorder.rows.size(), 5u);
  EXPECT_FALSE(f.recorder.press.voltageCheck);
  EXPECT_FALSE(f.recorder.press.thermalCheck);
  for (const ComparisonRow& row : f.recorder.rows) {
    EXPECT_FALSE(row.voltageUse.has_value()) << row.motor;
    EXPECT_FALSE(row.windingTemperature.has_value()) << row.motor;
    EXPECT_TRUE(row.busVoltage.has_value()) << row.motor;
  }
  // Only K3's continuous rating falls short now.
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors),
            (std::vector<std::string>{"K1", "K2", "K4", "K5"}));
}

// Everything a press writes on the page, to compare two pages.
std::vector<std::string> PageState(const testing::MemoryPage& p) {
  std::vector<std::string> state = p.controls.Messages();
  for (const auto fields : {ResultFields(MotorKind::Linear), MotorFields(MotorKind::Linear),
                            ApplicationFields(MotorKind::Linear), ApplicationDetailFields()}) {
    for (const ShownField& shown : fields) state.push_back(p.controls.Text(shown.field));
  }
  for (const std::string& entry : p.controls.ListEntries(id::kSuitableMotors))
    state.push_back(entry);
  state.push_back(std::to_string(p.controls.ListSelection(id::kSuitableMotors)));
  for (const PlotPoint& point : p.LoadPoints())
    state.push_back(std::to_string(point.x) + "," + std::to_string(point.y));
  return state;
}

TEST(ComparisonPressTest, AnObservedPressLeavesThePageAsAnUnobservedOne) {
  for (const bool checks : {false, true}) {
    ComparisonPage observed;
    ComparisonPage plain;
    plain.page.SetComparisonObserver(nullptr);
    for (ComparisonPage* p : {&observed, &plain}) {
      if (checks) p->EnterChecks("48", "40");
      p->SearchFamily("CA");
    }
    EXPECT_EQ(PageState(observed), PageState(plain)) << "checks " << checks;
    EXPECT_EQ(observed.recorder.rows.size(), 5u);
  }
}

TEST(ComparisonPressTest, EachPressBeginsAndEndsOnceTheRowsAreInAndBeforeTheVerdict) {
  struct Case {
    const char* name;
    const char* distance;  // blank: the calculation is refused before any motor
    int selectedMotor;     // -1: the last entry, "--Any--"
    std::size_t rows;
    std::size_t messagesAtEnd;
    std::size_t messagesAfter;
  };
  const Case cases[] = {
      {"family search", "1", -1, 5, 0, 0},
      {"one suitable motor", "1", 0, 1, 0, 0},
      {"one unsuitable motor: the verdict follows the end", "1", 2, 1, 0, 1},
      {"refused: no row, the message before the end", "", -1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComparisonPage f;
    f.controls.SetText(id::kTravelDistanceEntry, c.distance);
    ASSERT_TRUE(f.SelectFamily("CA"));
    f.PickSelectedMotor(c.selectedMotor >= 0 ? c.selectedMotor
                                             : f.controls.ListCount(id::kSelectedMotor) - 1);
    f.page.OnCalculateMotor();
    EXPECT_EQ(f.recorder.begins, 1);
    EXPECT_EQ(f.recorder.ends, 1);
    EXPECT_EQ(f.recorder.rows.size(), c.rows);
    EXPECT_EQ(f.recorder.messagesAtEnd, c.messagesAtEnd);
    EXPECT_EQ(f.controls.Messages().size(), c.messagesAfter);
  }
}

ComparisonRow Row(bool suitable, std::optional<double> rmsUse, std::size_t evaluated) {
  ComparisonRow row;
  row.motor = "M" + std::to_string(evaluated);
  row.suitable = suitable;
  row.rmsUse = rmsUse;
  row.evaluated = evaluated;
  return row;
}

TEST(ComparisonOrderTest, SuitableFirstClosestFitFirstThenTheRestAsEvaluated) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<ComparisonRow> rows = {
      Row(false, 99.0, 0), Row(true, 40.0, 1), Row(true, nan, 2),          Row(false, 300.0, 3),
      Row(true, 95.0, 4),  Row(true, 40.0, 5), Row(true, std::nullopt, 6), Row(false, 10.0, 7),
  };
  SortByDefault(rows);
  std::vector<std::size_t> order;
  for (const ComparisonRow& row : rows) order.push_back(row.evaluated);
  // 95 before the two 40s (tie: as evaluated), then the suitable rows without a number, then
  // every unsuitable row in evaluation order, whatever its RMS use.
  EXPECT_EQ(order, (std::vector<std::size_t>{4, 1, 5, 2, 6, 0, 3, 7}));
}

TEST(AllFamilySearchTest, FamiliesListingTheSameMotorsAreKeptApart) {
  ComparisonPage f;
  f.page.OnSearchAllFamilies();
  EXPECT_TRUE(f.recorder.press.allFamilies);
  EXPECT_TRUE(f.controls.Messages().empty());  // CC has no list: passed over
  // Every motor of CA, then those of CB; K3 alone falls short on its continuous rating.
  std::vector<std::string> evaluated;
  for (const ComparisonRow& row : f.recorder.rows)
    evaluated.push_back(row.motor + "/" + row.family);
  EXPECT_EQ(evaluated, (std::vector<std::string>{"K1/CA", "K2/CA", "K3/CA", "K4/CA", "K5/CA",
                                                 "K2/CB", "K1/CB"}));
  const std::vector<std::string> suitable = {"K1 [CA]", "K2 [CA]", "K4 [CA]",
                                             "K5 [CA]", "K2 [CB]", "K1 [CB]"};
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), suitable);
  for (const ComparisonRow& row : f.recorder.rows) {
    if (!row.suitable) continue;
    EXPECT_EQ(suitable[static_cast<std::size_t>(row.suitableIndex)],
              row.motor + " [" + row.family + "]");
  }

  // Choosing CB's K2 shows K2's values, as choosing it after a search of CB alone does.
  f.page.OnChooseSuitableMotor(4);
  EXPECT_EQ(f.controls.ListSelection(id::kSuitableMotors), 4);
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), "40");
  EXPECT_EQ(f.controls.Text(id::kPeakRating), "30");
  const std::string shownAfterAll = f.controls.Text(id::kAppContinuousCurrent);
  f.SearchFamily("CB");
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), (std::vector<std::string>{"K2", "K1"}));
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), "40");
  EXPECT_EQ(f.controls.Text(id::kAppContinuousCurrent), shownAfterAll);
  // Out of range: nothing changes.
  f.page.OnChooseSuitableMotor(7);
  EXPECT_EQ(f.controls.ListSelection(id::kSuitableMotors), 0);
}

TEST(AllFamilySearchTest, NoReadableFamilyListSaysNoMotorsAreListed) {
  testing::MemoryPage f(MotorKind::Linear, "/nonexistent/Database");
  f.page.OnSearchAllFamilies();
  EXPECT_EQ(f.controls.Messages(),
            std::vector<std::string>{"No motors are listed for this motor family!"});
}

TEST(ForceVelocityFigureTest, TraceRatingsAndTheVoltageLimitOfARow) {
  ComparisonPage f;
  f.EnterChecks("48", "");
  f.SearchFamily("CA");
  const ComparisonRow& k4 = f.recorder.rows[3];
  ASSERT_EQ(k4.motor, "K4");
  const ForceVelocityFigure figure = ForceVelocityOf(k4);
  EXPECT_EQ(figure.continuousRating, 40.0);
  EXPECT_EQ(figure.peakRating, 100.0);
  // The trace: 26 N from standstill, 0 N at 1 m/s while cruising, nothing above either.
  double fastest = 0.0;
  double strongest = 0.0;
  for (const CurvePoint& point : figure.trace) {
    fastest = std::max(fastest, point.x);
    strongest = std::max(strongest, point.y);
  }
  EXPECT_NEAR(fastest, 1.0, 1e-12);
  EXPECT_NEAR(strongest, 26.0, 1e-12);
  // The limit at 48 V: 10·min(8 A, 48 / (√2·0.75·1 Ω)) = 80 N at rest, 0 from √2·48/80 =
  // 0.849 m/s on, below the speed the move needs: the voltage check fails.
  ASSERT_FALSE(figure.limit.empty());
  EXPECT_NEAR(figure.limit.front().y, 80.0, 1e-9);
  for (const CurvePoint& point : figure.limit) {
    if (point.x >= 0.8486) {
      EXPECT_EQ(point.y, 0.0) << point.x;
    }
  }
  EXPECT_GE(figure.xMax, fastest);
  EXPECT_GE(figure.yMax, 100.0);

  // Without a Bus Voltage there is no limit curve.
  ComparisonPage off;
  off.SearchFamily("CA");
  EXPECT_TRUE(ForceVelocityOf(off.recorder.rows[3]).limit.empty());
}

}  // namespace
}  // namespace zolt
