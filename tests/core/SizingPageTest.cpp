/*
 * Tests the motor sizing page through an in-memory page fixture: fake controls, a window with a
 * language button, and a catalogue folder. Each test builds a fresh fixture, sets texts and check
 * boxes, calls page handlers such as OnCalculateProfile, OnCalculateMotor and the selection-change
 * handlers, then reads back texts, list entries, messages, recorded graphs, stale marks and
 * warnings. The areas covered are start-up state, lists loaded from catalogue files, option rules,
 * linear and rotary profile calculations, motor searches and single-motor checks, stale marking,
 * and warnings for entries that are not plain numbers. Messages pile up within one fixture, so
 * tests compare the whole message list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ControlIds.h"
#include "numbers/FormatFixed3.h"
#include "support/MemoryPage.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

namespace id = ids;

// The shared catalogue. Tests that need a different one write a ScratchFolder or pass a path that
// does not exist.
const std::string kFixtureDatabase = std::string(ZOLT_FIXTURES_DIR) + "/pages/Database";

// One page over the fixture catalogue: linear families F1 (empty list), F2 (M1 passes, M2 fails,
// M3 passes for the worked entries), F3 (no list file) and Edge; rotary families R1 and R2.
struct PageFixture : testing::MemoryPage {
  // The catalogue path is taken by value and moved into MemoryPage. A test can therefore pass a
  // temporary folder path without keeping the string alive.
  explicit PageFixture(MotorKind kind, std::string database = kFixtureDatabase)
      : MemoryPage(kind, std::move(database)) {}
};

// The linear defaults are a trapezoid that prefers velocity and acceleration, a 30% safety factor,
// and the second family. The motor list is loaded but nothing in it is selected.
TEST(SizingPageInitTest, LinearPageStartsOnTheSecondFamily) {
  PageFixture f(MotorKind::Linear);
  EXPECT_TRUE(f.controls.IsChecked(id::kTrapezoidal));
  EXPECT_FALSE(f.controls.IsChecked(id::kTriangular));
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferVelocity));
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferAcceleration));
  EXPECT_FALSE(f.controls.IsChecked(id::kPreferTime));
  EXPECT_EQ(f.controls.ListEntries(id::kSafetyFactor),
            (std::vector<std::string>{"0%", "10%", "20%", "30%", "40%", "50%"}));
  EXPECT_EQ(f.controls.Text(id::kSafetyFactor), "30%");
  // The entry "30%" gives a factor of 1 + 30/100 = 1.3.
  EXPECT_EQ(f.page.SelectedSafetyFactor(), 1.3);
  EXPECT_EQ(f.controls.ListEntries(id::kMotorFamily),
            (std::vector<std::string>{"F1", "F2", "F3", "Edge"}));
  EXPECT_EQ(f.controls.Text(id::kMotorFamily), "F2");
  EXPECT_EQ(f.controls.ListEntries(id::kSelectedMotor),
            (std::vector<std::string>{"M1", "M2", "M3", "--Any--"}));
  // With no selection (-1), "Calculate Motor" searches the whole family and then shows "--Any--".
  EXPECT_EQ(f.controls.ListSelection(id::kSelectedMotor), -1);
  EXPECT_TRUE(f.controls.Messages().empty());
}

// The rotary defaults are a triangle that prefers time, and the first family. A blank line in a
// motor list file stays a blank entry.
TEST(SizingPageInitTest, RotaryPageStartsOnTheFirstFamilyAndKeepsBlankEntries) {
  PageFixture f(MotorKind::Rotary);
  EXPECT_TRUE(f.controls.IsChecked(id::kTriangular));
  EXPECT_FALSE(f.controls.IsChecked(id::kTrapezoidal));
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferTime));
  EXPECT_FALSE(f.controls.IsChecked(id::kPreferVelocity));
  EXPECT_EQ(f.controls.Text(id::kMotorFamily), "R1");
  EXPECT_EQ(f.controls.ListEntries(id::kSelectedMotor),
            (std::vector<std::string>{"D1", "", "D2", "--Any--"}));
}

TEST(SizingPageInitTest, MissingCatalogueLeavesBothListsEmpty) {
  // A catalogue path that does not exist is not an error at start-up: no message until a
  // calculation needs a motor list.
  PageFixture f(MotorKind::Linear, "/nonexistent/Database");
  EXPECT_EQ(f.controls.ListCount(id::kMotorFamily), 0);
  EXPECT_EQ(f.controls.ListCount(id::kSelectedMotor), 0);
  EXPECT_TRUE(f.controls.Messages().empty());
  // With no motor list at all "Calculate Motor" says so and calculates nothing.
  f.EnterWorkedLinearMove();
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Messages(),
            std::vector<std::string>{"No motors are listed for this motor family!"});
  // The blank required RMS shows the profile was not calculated either. The missing list is
  // reported before anything runs.
  EXPECT_EQ(f.controls.Text(id::kRequiredRms), "");
}

TEST(SizingPageMotorTest, FamilyWithoutMotorListSaysWhyNothingIsCalculated) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  ASSERT_TRUE(f.SelectFamily("F3"));  // no list file
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Messages(),
            std::vector<std::string>{"No motors are listed for this motor family!"});
  EXPECT_EQ(f.controls.Text(id::kRequiredRms), "");
  // The same refusal after a language switch comes out in Chinese. back() is used because the
  // English message is still in the list.
  f.window.PressLanguageButton();
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Messages().back(), "该电机系列没有列出电机！");
}

TEST(SizingPageListsTest, FamilyChangesLoadTheirMotorLists) {
  PageFixture f(MotorKind::Linear);
  // An existing but empty list file still gets the "--Any--" entry. A missing file gives no
  // entries at all.
  ASSERT_TRUE(f.SelectFamily("F1"));  // existing empty list
  EXPECT_EQ(f.controls.ListEntries(id::kSelectedMotor), (std::vector<std::string>{"--Any--"}));
  ASSERT_TRUE(f.SelectFamily("F3"));  // no list file
  EXPECT_EQ(f.controls.ListCount(id::kSelectedMotor), 0);
  // R2 in the rotary catalogue has no motors to load either.
  PageFixture rotary(MotorKind::Rotary);
  ASSERT_TRUE(rotary.SelectFamily("R2"));
  EXPECT_EQ(rotary.controls.ListCount(id::kSelectedMotor), 0);
}

// Short family lists: the linear page opens the second family, the rotary page the first; a
// blank entry is a family without motors.
TEST(SizingPageListsTest, ShortFamilyListsOpenWhatTheyCan) {
  // Each case writes one family list and a motor list F.dat with one motor M. The rule is that
  // linear opens the second entry and rotary the first; a blank entry, or no such entry, loads no
  // motors. Examples: linear "\nF\n" opens F; linear "F\n\n" opens a blank entry; rotary "\nF\n"
  // opens the blank first entry.
  const struct {
    MotorKind kind;
    const char* familyList;
    std::vector<std::string> families;
    std::string chosen;  // "" for no selection
    std::vector<std::string> motors;
  } cases[] = {
      {MotorKind::Linear, "F\n", {"F"}, "", {}},
      {MotorKind::Linear, "", {}, "", {}},
      {MotorKind::Linear, "\nF\n", {"", "F"}, "F", {"M", "--Any--"}},
      {MotorKind::Linear, "F\n\n", {"F", ""}, "", {}},
      {MotorKind::Rotary, "F\n", {"F"}, "F", {"M", "--Any--"}},
      {MotorKind::Rotary, "", {}, "", {}},
      {MotorKind::Rotary, "\nF\n", {"", "F"}, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind == MotorKind::Linear ? "linear: " : "rotary: ") + c.familyList);
    // A fresh folder for each case. The family list file name depends on the motor kind, while the
    // motors of family F always come from F.dat.
    const testing::ScratchFolder database;
    database.Write(c.kind == MotorKind::Linear ? "LinearMotorFamily.dat" : "DDR-Family.dat",
                   c.familyList);
    database.Write("F.dat", "M\n");
    PageFixture f(c.kind, database.Path());
    EXPECT_EQ(f.controls.ListEntries(id::kMotorFamily), c.families);
    const int selection = f.controls.ListSelection(id::kMotorFamily);
    // A blank selected entry and no selection both compare as "" here. The motor list tells the
    // two apart only by being empty in both cases.
    EXPECT_EQ(selection < 0 ? "" : f.controls.ListEntry(id::kMotorFamily, selection), c.chosen);
    EXPECT_EQ(f.controls.ListEntries(id::kSelectedMotor), c.motors);
    EXPECT_TRUE(f.controls.Messages().empty());
  }
}

// With a trapezoid, at most two of the three preferences may be checked; with a triangle, only
// one. A refused click undoes its own check and adds one message.
TEST(SizingPageOptionsTest, OptionRulesAndTheirMessages) {
  PageFixture f(MotorKind::Linear);
  f.Click(id::kPreferTime);  // a third box with Trapezoidal
  EXPECT_FALSE(f.controls.IsChecked(id::kPreferTime));
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferVelocity));
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferAcceleration));
  ASSERT_EQ(f.controls.Messages().size(), 1u);
  EXPECT_EQ(f.controls.Messages()[0], "You can just choose one or two from three！");

  // Switching to the triangle resets the preferences to time only.
  f.Click(id::kTriangular);
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferTime));
  EXPECT_FALSE(f.controls.IsChecked(id::kPreferVelocity));
  EXPECT_FALSE(f.controls.IsChecked(id::kPreferAcceleration));

  f.Click(id::kPreferVelocity);
  EXPECT_FALSE(f.controls.IsChecked(id::kPreferVelocity));
  ASSERT_EQ(f.controls.Messages().size(), 2u);
  EXPECT_EQ(f.controls.Messages()[1], "You can just choose one from three！");

  // Refusals only apply to checking a box. Here time is cleared first, so checking velocity leaves
  // one box and adds no message.
  f.Click(id::kPreferTime);      // unchecking is always allowed
  f.Click(id::kPreferVelocity);  // the velocity-only triangle
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferVelocity));
  EXPECT_EQ(f.controls.Messages().size(), 2u);

  // Trapezoidal clicked again, with only Time checked, restores velocity and acceleration.
  f.controls.SetChecked(id::kPreferVelocity, false);
  f.controls.SetChecked(id::kPreferTime, true);
  f.Click(id::kTrapezoidal);
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferVelocity));
  EXPECT_TRUE(f.controls.IsChecked(id::kPreferAcceleration));
  EXPECT_FALSE(f.controls.IsChecked(id::kPreferTime));
}

TEST(SizingPageProfileTest, LinearWorkedExample) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.page.OnCalculateProfile();
  EXPECT_TRUE(f.controls.Messages().empty());
  const std::pair<ControlId, const char*> expected[] = {
      {id::kRequiredRms, "14.790"},
      {id::kRequiredPeak, "25.000"},
      {id::kMaxVelocityCalculated, "1.000"},
      {id::kMaxAccelerationCalculated, "2.000"},
      {id::kTravelTimeCalculated, "1.500"},
      {id::kTravelDistanceCalculated, "1.000"},
      {id::kPayloadMassCalculated, "10.000"},
      {id::kDwellTimeCalculated, "0.500"},
      {id::kFrictionCalculated, "5.000"},
      {id::kOpposingCalculated, "0.000"},
      {id::kAccelTime, "0.500"},
      {id::kCruiseTime, "0.500"},
      {id::kDecelTime, "0.500"},
      {id::kCycleTime, "2.000"},
      // Blank entries read as 0 are rewritten "0"; the others keep what was typed.
      {id::kTravelTimeEntry, "0"},
      {id::kOpposingEntry, "0"},
      {id::kDwellTimeEntry, "0.5"},
      {id::kMaxVelocityEntry, "1"},
  };
  for (const auto& [field, text] : expected) EXPECT_EQ(f.controls.Text(field), text) << field;

  const RecordingGraph& velocity = *f.controls.Recorded(id::kVelocityGraph);
  // The velocity curve's colour and width are fixed values checked as they stand.
  EXPECT_EQ(velocity.CurveColor(), 0x00FF0000u);
  EXPECT_EQ(velocity.CurveWidth(), 2);
  ASSERT_EQ(velocity.Points().size(), 5u);
  // Point 2 is the end of the cruise, at t = 0.5+0.5 = 1.0 with v = 1.
  EXPECT_EQ(velocity.Points()[2].x, 1.0);
  EXPECT_EQ(velocity.Points()[2].y, 1.0);
  const RecordingGraph& load = *f.controls.Recorded(id::kLoadGraph);
  EXPECT_EQ(load.Ranges(), (std::array<double, 4>{0, 2, -25, 35}));
  // Two points per phase, at its start and end: accelerate, cruise, decelerate, dwell.
  const double ly[] = {25, 25, 5, 5, -15, -15, 0, 0};
  ASSERT_EQ(load.Points().size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(load.Points()[i].y, ly[i]) << i;
}

TEST(SizingPageProfileTest, MotorMassAndSafetyFactorReachOutputsAndLoadPlotOnly) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  double rms = 0;
  double peak = 0;
  // Motor mass 2 kg and factor 1.3 go in, and rms and peak come back by reference. Peak =
  // 1.3·((10+2)·2+5) = 1.3·29 = 37.7. The decel force is -(12·2-5) = -19, which gives 361 in the
  // RMS sum.
  f.page.RunProfileCalculation(2.0, 1.3, rms, peak);
  EXPECT_DOUBLE_EQ(peak, 37.7);
  EXPECT_DOUBLE_EQ(rms, 1.3 * std::sqrt((841 * 0.5 + 25 * 0.5 + 361 * 0.5) / 2));
  // The text fields stay the payload-only values, while the load plot and its range use the scaled
  // ones.
  EXPECT_EQ(f.controls.Text(id::kRequiredRms), "14.790");  // payload only
  EXPECT_EQ(f.controls.Text(id::kRequiredPeak), "25.000");
  EXPECT_EQ(f.controls.Text(id::kPayloadMassCalculated), "10.000");
  const auto points = f.LoadPoints();
  EXPECT_EQ(points[0].y, 1.3 * 29.0);
  EXPECT_EQ(points[4].y, -(1.3 * 19.0));
  EXPECT_EQ(f.controls.Recorded(id::kLoadGraph)->Ranges()[3], (1.2 * peak + 5.0) + 0.0);
  // The velocity range top is 1.2 times the peak velocity of 1.
  EXPECT_EQ(f.controls.Recorded(id::kVelocityGraph)->Ranges()[3], 1.2);
}

// Each case first runs a good calculation and then blanks one required entry. It also changes
// friction to 7, to show that a refused run writes nothing.
TEST(SizingPageProfileTest, FailuresShowOneMessageAndKeepEverything) {
  struct Case {
    const char* name;
    ControlId blank;
    const char* message;
  };
  const Case cases[] = {
      {"distance", id::kTravelDistanceEntry, "Travel Distance is NOT defined！"},
      {"payload", id::kPayloadMassEntry, "Payload Mass is NOT defined！"},
      {"velocity", id::kMaxVelocityEntry, "Max Velocity is NOT defined！"},
      {"acceleration", id::kMaxAccelerationEntry, "Max Acceleration is NOT defined！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageFixture f(MotorKind::Linear);
    f.EnterWorkedLinearMove();
    f.page.OnCalculateProfile();
    f.controls.SetText(c.blank, "");
    f.controls.SetText(id::kFrictionEntry, "7");
    // -1 sentinels show a refused run leaves the reference outputs untouched.
    double rms = -1;
    double peak = -1;
    f.page.RunProfileCalculation(0.0, 1.0, rms, peak);
    ASSERT_EQ(f.controls.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(rms, -1);
    EXPECT_EQ(peak, -1);
    EXPECT_EQ(f.controls.Text(id::kRequiredRms), "14.790");
    // Friction still shows the earlier 5, not the new 7. The blanked entry is not rewritten as
    // "0", unlike blank optional entries after a successful run.
    EXPECT_EQ(f.controls.Text(id::kFrictionCalculated), "5.000");
    EXPECT_EQ(f.controls.Text(c.blank), "");
    EXPECT_EQ(f.LoadPoints()[0].y, 25.0);
  }
}

// Distance and payload are both blank here, and only the distance message appears. Checks stop at
// the first missing value, with distance first.
TEST(SizingPageProfileTest, BlankDistanceIsReportedBeforeBlankPayload) {
  PageFixture f(MotorKind::Linear);
  f.controls.SetText(id::kMaxVelocityEntry, "1");
  f.controls.SetText(id::kMaxAccelerationEntry, "2");
  f.page.OnCalculateProfile();
  EXPECT_EQ(f.controls.Messages(), std::vector<std::string>{"Travel Distance is NOT defined！"});
}

TEST(SizingPageProfileTest, RotaryConvertsDegreesWithItsOwnPi) {
  PageFixture f(MotorKind::Rotary);
  f.controls.SetChecked(id::kPreferTime, false);
  f.controls.SetChecked(id::kPreferVelocity, true);
  f.controls.SetText(id::kRotationAngleEntry, "90");
  f.controls.SetText(id::kMaxVelocityEntry, "180");
  f.controls.SetText(id::kPayloadInertiaCalculated, "0.5");
  f.page.OnCalculateProfile();
  ASSERT_TRUE(f.controls.Messages().empty());
  EXPECT_EQ(f.controls.Text(id::kRotationTimeCalculated), "1.000");
  EXPECT_EQ(f.controls.Text(id::kRotationAngleCalculated), "90.000");
  EXPECT_EQ(f.controls.Text(id::kMaxVelocityCalculated), "180.000");
  // The blank rotation time entry reads as 0 and is rewritten "0", as on the linear page.
  EXPECT_EQ(f.controls.Text(id::kRotationTimeEntry), "0");
  EXPECT_EQ(f.controls.Text(id::kPayloadInertiaCalculated), "0.5");  // never rewritten
  EXPECT_EQ(f.controls.Text(id::kTravelTimeCalculated), "");         // a linear-only field
  // a = v / (t/2) in rad/s^2 with pi = 3.1415926; the torque is J * a.
  const double v = 180 * 3.1415926 / 180.0;
  const double t = 2.0 * (90 * 3.1415926 / 180.0) / v;
  EXPECT_EQ(f.controls.Text(id::kRequiredPeak), FormatFixed3(v / (t * 0.5) * 0.5));
  // The velocity curve is plotted in degrees, so radians are turned back with the same constant.
  EXPECT_EQ(f.controls.Recorded(id::kVelocityGraph)->Points()[1].y, v * 180.0 / 3.1415926);
}

TEST(SizingPageProfileTest, RotaryMessagesAndTinyInertia) {
  PageFixture f(MotorKind::Rotary);
  f.controls.SetText(id::kRotationTimeEntry, "1");
  // The first run stops at the blank angle. The second, with inertia "0.000" reading as 0, stops
  // at the inertia.
  f.page.OnCalculateProfile();
  f.controls.SetText(id::kRotationAngleEntry, "90");
  f.controls.SetText(id::kPayloadInertiaCalculated, "0.000");
  f.page.OnCalculateProfile();
  EXPECT_EQ(f.controls.Messages(), (std::vector<std::string>{"Rotation Angle is NOT defined!",
                                                             "Payload Inertia is NOT defined！"}));
}

// Index 0 of the safety factor list is "0%", which gives a factor of 1.0.
TEST(SizingPageSafetyFactorTest, ChangeClearsOnlyTheMotorApplicationFields) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.page.OnCalculateMotor();  // family search fills the suitable list and application values
  ASSERT_GT(f.controls.ListCount(id::kSuitableMotors), 0);
  const std::string motorField = f.controls.Text(id::kContinuousRating);
  f.controls.SelectListEntry(id::kSafetyFactor, 0);
  f.page.OnSelchangeSafetyFactor();
  EXPECT_EQ(f.page.SelectedSafetyFactor(), 1.0);
  EXPECT_EQ(f.controls.ListCount(id::kSuitableMotors), 0);
  for (const ControlId field : {id::kSafetyRmsLinear, id::kSafetyPeakLinear,
                                id::kAppContinuousCurrent, id::kAppPeakCurrent, id::kBusVoltage}) {
    EXPECT_EQ(f.controls.Text(field), "") << field;
  }
  // The profile results, the motor's catalogue values and the load plot all survive the clearing.
  EXPECT_EQ(f.controls.Text(id::kRequiredRms), "14.790");
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), motorField);
  EXPECT_FALSE(f.LoadPoints().empty());
}

// With no motor selected, the whole family is searched. M2 fails, so the suitable list keeps M1
// and M3, selects the first, and shows its catalogue values.
TEST(SizingPageMotorTest, FamilySearchListsPassingMotorsAndShowsTheFirst) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.page.OnCalculateMotor();
  EXPECT_TRUE(f.controls.Messages().empty());
  EXPECT_EQ(f.controls.Text(id::kSelectedMotor), "--Any--");
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), (std::vector<std::string>{"M1", "M3"}));
  EXPECT_EQ(f.controls.ListSelection(id::kSuitableMotors), 0);
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), "30");
  EXPECT_EQ(f.controls.Text(id::kCoilWeight), "2");
  EXPECT_EQ(f.controls.Text(id::kCoilLength), "120");
  // M1: coil 2 kg on 10 kg payload, 30 %.
  EXPECT_EQ(f.controls.Text(id::kSafetyPeakLinear), "37.700");
  EXPECT_EQ(f.controls.Text(id::kSafetyRmsLinear),
            FormatFixed3(1.3 * std::sqrt((841 * 0.5 + 25 * 0.5 + 361 * 0.5) / 2)));
  // The expected peak current is the safety peak of 37.7 divided by 20.
  EXPECT_EQ(f.controls.Text(id::kAppPeakCurrent), FormatFixed3(37.7 / 20));
  // The load plot shows the motor evaluated last, the first suitable one.
  EXPECT_EQ(f.LoadPoints()[0].y, 1.3 * 29.0);
}

TEST(SizingPageMotorTest, SingleMotorCheckBothWays) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  // Picking a motor shows its catalogue values at once, before any calculation.
  f.PickSelectedMotor(0);  // M1
  EXPECT_EQ(f.controls.Text(id::kPeakRating), "100");
  f.page.OnCalculateMotor();
  EXPECT_TRUE(f.controls.Messages().empty());
  // A passing single-motor check lists only that motor.
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), (std::vector<std::string>{"M1"}));
  EXPECT_EQ(f.controls.ListSelection(id::kSuitableMotors), 0);
  EXPECT_EQ(f.controls.Text(id::kSafetyPeakLinear), "37.700");

  f.PickSelectedMotor(1);  // M2 fails its continuous rating
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Messages(),
            std::vector<std::string>{"The Selected Motor is NOT suitable for the application！"});
  EXPECT_EQ(f.controls.ListCount(id::kSuitableMotors), 0);
  // On failure the suitable list is emptied, but the application values just calculated stay.
  EXPECT_EQ(f.controls.Text(id::kSafetyPeakLinear), "37.700");  // the values stay on screen
  EXPECT_NE(f.controls.Text(id::kBusVoltage), "");
}

// A velocity that is not a number (a root of -2 here) used to read back from its field as 0,
// which gave a plausible bus voltage; the loads themselves stay finite.
TEST(SizingPageMotorTest, NonFiniteVelocityGivesNonFiniteBusVoltage) {
  PageFixture f(MotorKind::Linear);
  // v = -1 and a = -2 give a square root of a negative number, so the calculated velocity is NaN.
  f.controls.SetText(id::kMaxVelocityEntry, "-1");
  f.controls.SetText(id::kMaxAccelerationEntry, "-2");
  f.controls.SetText(id::kTravelDistanceEntry, "1");
  f.controls.SetText(id::kPayloadMassEntry, "10");
  f.PickSelectedMotor(0);  // M1
  f.page.OnCalculateMotor();
  // Searching for "nan" accepts both the signed and unsigned spellings.
  ASSERT_NE(f.controls.Text(id::kMaxVelocityCalculated).find("nan"), std::string::npos);
  // The peak current must still show digits, because the forces do not depend on the NaN velocity.
  EXPECT_NE(f.controls.Text(id::kAppPeakCurrent).find_first_of("0123456789"), std::string::npos)
      << f.controls.Text(id::kAppPeakCurrent);
  EXPECT_NE(f.controls.Text(id::kBusVoltage).find("nan"), std::string::npos)
      << f.controls.Text(id::kBusVoltage);
}

TEST(SizingPageMotorTest, EqualityPassesAndPeakShortFails) {
  PageFixture f(MotorKind::Linear);
  // The Edge family at factor 0%, so no safety margin changes the 40 N.
  ASSERT_TRUE(f.SelectFamily("Edge"));
  f.controls.SelectListEntry(id::kSafetyFactor, 0);
  f.page.OnSelchangeSafetyFactor();
  // Triangle over T = 1 s, no dwell or friction: RMS = peak = 4 m/s^2 x 10 kg = 40 N exactly.
  f.Click(id::kTriangular);
  // Triangle with T = 1 and d = 1: peak velocity 2 and a = 2/0.5 = 4. The force is 40 in both
  // halves, so RMS equals peak, and E40 is the one motor listed.
  f.controls.SetText(id::kTravelTimeEntry, "1");
  f.controls.SetText(id::kTravelDistanceEntry, "1");
  f.controls.SetText(id::kPayloadMassEntry, "10");
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), std::vector<std::string>{"E40"});
  EXPECT_EQ(f.controls.Text(id::kSafetyRmsLinear), "40.000");
}

TEST(SizingPageMotorTest, NoSuitableMotorClearsAndSaysSo) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  // A payload of 1000 kg is beyond every motor in F2.
  f.controls.SetText(id::kPayloadMassEntry, "1000");
  f.PickSelectedMotor(0);
  f.controls.SetText(id::kBusVoltage, "stale");
  // Picking a motor and then deselecting it turns the check back into a whole-family search.
  f.controls.SelectListEntry(id::kSelectedMotor, -1);
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Messages(), std::vector<std::string>{"No Suitable Motors can be found!"});
  EXPECT_EQ(f.controls.ListCount(id::kSuitableMotors), 0);
  // The search that finds nothing clears the text that was set beforehand, so no old application
  // value survives.
  EXPECT_EQ(f.controls.Text(id::kBusVoltage), "");
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), "");   // no motor file named "--Any--"
  EXPECT_EQ(f.LoadPoints()[0].y, 1.3 * (2.0 * 1001 + 5));  // the last motor, M3, evaluated last
}

// A search that fails on its profile gives only the profile message, never "No Suitable Motors can
// be found!", and empties the suitable list.
TEST(SizingPageMotorTest, FailingCalculationEndsTheSearchSilently) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.page.OnCalculateMotor();
  f.controls.ClearMessages();
  f.controls.SetText(id::kTravelDistanceEntry, "");
  f.controls.SelectListEntry(id::kSelectedMotor, -1);
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Messages(), std::vector<std::string>{"Travel Distance is NOT defined！"});
  EXPECT_EQ(f.controls.ListCount(id::kSuitableMotors), 0);

  // The same blank entry in a single-motor check keeps the earlier suitable entries.
  PageFixture g(MotorKind::Linear);
  g.EnterWorkedLinearMove();
  g.page.OnCalculateMotor();
  g.controls.SetText(id::kTravelDistanceEntry, "");
  // Motor 2 is M3, checked alone with the blank distance.
  g.PickSelectedMotor(2);
  g.page.OnCalculateMotor();
  EXPECT_EQ(g.controls.Messages(), std::vector<std::string>{"Travel Distance is NOT defined！"});
  EXPECT_EQ(g.controls.ListEntries(id::kSuitableMotors), (std::vector<std::string>{"M1", "M3"}));
}

// A blank payload reads as 0 without a message, so only M1's 2 kg coil is moved: 1.3·(2·2+5) =
// 11.7.
TEST(SizingPageMotorTest, BlankPayloadIsEvaluatedWithTheCoilMassAlone) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.controls.SetText(id::kPayloadMassEntry, "");
  f.page.OnCalculateMotor();
  EXPECT_TRUE(f.controls.Messages().empty());
  EXPECT_EQ(f.controls.Text(id::kPayloadMassCalculated), "0.000");
  EXPECT_EQ(f.controls.Text(id::kSafetyPeakLinear), FormatFixed3(1.3 * (2.0 * 2 + 5)));
}

TEST(SizingPageMotorTest, SuitableChoiceKeepsSelectedMotorAndAnyClearsFields) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.page.OnCalculateMotor();
  // Picking from the selected list loads that motor. It leaves the suitable list in place but
  // deselects it.
  f.PickSelectedMotor(1);  // M2: its catalogue values, suitable list deselected, app values cleared
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), "20");
  EXPECT_EQ(f.controls.ListSelection(id::kSuitableMotors), -1);
  EXPECT_EQ(f.controls.ListCount(id::kSuitableMotors), 2);
  EXPECT_EQ(f.controls.Text(id::kSafetyRmsLinear), "");

  f.controls.SelectListEntry(id::kSuitableMotors, 1);  // M3
  // Picking from the suitable list loads M3 and its application values, with coil mass 1:
  // 1.3·(2·11+5) = 35.1. The selected motor is left as M2.
  f.page.OnSelchangeSuitableMotor();
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), "25");
  EXPECT_EQ(f.controls.Text(id::kSelectedMotor), "M2");
  EXPECT_EQ(f.controls.Text(id::kSafetyPeakLinear), FormatFixed3(1.3 * (2.0 * 11 + 5)));

  // The single check now takes M2's mass but M3's ratings from the fields, which cover it, so
  // M2 is listed although its own continuous rating (20 N) would not.
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Text(id::kSafetyPeakLinear), "37.700");
  EXPECT_TRUE(f.controls.Messages().empty());
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), std::vector<std::string>{"M2"});

  // Index 3 is "--Any--", which names no motor file, so the catalogue and application fields are
  // emptied.
  f.PickSelectedMotor(3);  // "--Any--"
  EXPECT_EQ(f.controls.Text(id::kContinuousRating), "");
  EXPECT_EQ(f.controls.Text(id::kBusVoltage), "");
}

TEST(SizingPageMotorTest, RotarySearchUsesInertiaAndTorqueKeys) {
  PageFixture f(MotorKind::Rotary);
  // Time 0.5 and angle 90°: peak velocity 2·(π/2)/0.5 = 2π and a = 2π/0.25 = 8π.
  f.controls.SetText(id::kRotationTimeEntry, "0.5");
  f.controls.SetText(id::kRotationAngleEntry, "90");
  f.controls.SetText(id::kPayloadInertiaCalculated, "0.2");
  f.page.OnCalculateMotor();
  // The blank entry between D1 and D2 names no motor: zero ratings never pass.
  EXPECT_EQ(f.controls.ListEntries(id::kSuitableMotors), std::vector<std::string>{"D2"});
  // The inertia used is 0.25 = payload 0.2 + D2's 0.05, the value shown in the coil weight field.
  EXPECT_EQ(f.controls.Text(id::kCoilWeight), "0.05");
  const double a = (2.0 * (90 * 3.1415926 / 180.0) / 0.5) / 0.25;
  EXPECT_EQ(f.controls.Text(id::kSafetyPeakRotary), FormatFixed3(1.3 * (a * 0.25)));
  // RMS equals peak because the torque has the same size in both halves of the triangle.
  EXPECT_EQ(f.controls.Text(id::kSafetyRmsRotary), FormatFixed3(1.3 * (a * 0.25)));
}

// What "Calculate Profile" writes, and what "Calculate Motor" writes besides, on the linear page.
constexpr ControlId kProfileOutputs[] = {id::kMaxVelocityCalculated,
                                         id::kMaxAccelerationCalculated,
                                         id::kTravelTimeCalculated,
                                         id::kTravelDistanceCalculated,
                                         id::kPayloadMassCalculated,
                                         id::kDwellTimeCalculated,
                                         id::kFrictionCalculated,
                                         id::kOpposingCalculated,
                                         id::kRequiredRms,
                                         id::kRequiredPeak,
                                         id::kAccelTime,
                                         id::kCruiseTime,
                                         id::kDecelTime,
                                         id::kCycleTime,
                                         id::kVelocityGraph,
                                         id::kLoadGraph,
                                         id::kProfileStaleHint};
// The motor-side outputs, including the suitable list and the motor stale hint.
constexpr ControlId kMotorOutputs[] = {
    id::kContinuousRating, id::kPeakRating,           id::kContinuousCurrent, id::kPeakCurrent,
    id::kInductance,       id::kResistance,           id::kForceConstant,     id::kBackEmf,
    id::kCoilWeight,       id::kCoilLength,           id::kSuitableMotors,    id::kSafetyRmsLinear,
    id::kSafetyPeakLinear, id::kAppContinuousCurrent, id::kAppPeakCurrent,    id::kBusVoltage,
    id::kMotorStaleHint};

// "all", "none" or the ids that are stale when they should not be, and the reverse.
std::string StaleState(const MemoryControls& controls, std::span<const ControlId> outputs) {
  // Counts the marked outputs. A partial result is reported as a count such as "3 of 17", so a
  // failure shows how far off the marking is.
  int stale = 0;
  for (const ControlId output : outputs) stale += controls.IsStale(output) ? 1 : 0;
  if (stale == 0) return "none";
  if (stale == static_cast<int>(outputs.size())) return "all";
  return std::to_string(stale) + " of " + std::to_string(outputs.size());
}

// After a calculation, each change marks the outputs it puts out of date, texts untouched,
// until the next calculation that succeeds.
TEST(SizingPageStaleTest, ChangesMarkWhatTheyPutOutOfDate) {
  // Captureless lambdas convert to the plain function pointer in make.
  const struct {
    const char* change;
    void (*make)(PageFixture&);
    const char* profile;
    const char* motor;
  } cases[] = {
      {"entry typed",
       [](PageFixture& f) {
         f.controls.SetText(id::kFrictionEntry, "6");
         f.page.OnEntryChanged(id::kFrictionEntry);
       },
       "all", "all"},
      {"preference unchecked", [](PageFixture& f) { f.Click(id::kPreferVelocity); }, "all", "all"},
      {"preference refused",
       [](PageFixture& f) {
         // A refused click restores the box, so nothing counts as changed.
         f.Click(id::kPreferTime);  // a third box on a trapezoid: refused, nothing changed
       },
       "none", "none"},
      {"shape clicked",
       [](PageFixture& f) {
         f.controls.SetChecked(id::kTrapezoidal, false);
         f.controls.SetChecked(id::kTriangular, true);
         f.page.OnTriangularClicked();
       },
       "all", "all"},
      {"safety factor chosen",
       [](PageFixture& f) {
         f.controls.SelectListEntry(id::kSafetyFactor, 1);
         f.page.OnSelchangeSafetyFactor();
       },
       "all", "all"},
      {"family chosen", [](PageFixture& f) { EXPECT_TRUE(f.SelectFamily("Edge")); }, "none", "all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    PageFixture f(MotorKind::Linear);
    EXPECT_EQ(StaleState(f.controls, kProfileOutputs), "none");
    EXPECT_EQ(StaleState(f.controls, kMotorOutputs), "none");
    f.EnterWorkedLinearMove();
    // "Calculate Motor" also produces the profile results, so both groups start current.
    f.page.OnCalculateMotor();
    const std::string rms = f.controls.Text(id::kRequiredRms);
    const std::string busVoltage = f.controls.Text(id::kBusVoltage);
    c.make(f);
    EXPECT_EQ(StaleState(f.controls, kProfileOutputs), c.profile);
    EXPECT_EQ(StaleState(f.controls, kMotorOutputs), c.motor);
    EXPECT_EQ(f.controls.Text(id::kRequiredRms), rms);
    if (std::string_view(c.change) != "safety factor chosen") {  // that one clears them, as ever
      EXPECT_EQ(f.controls.Text(id::kBusVoltage), busVoltage);
    }
  }
}

TEST(SizingPageStaleTest, OnlyASuccessfulCalculationMakesOutputsCurrent) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.page.OnCalculateMotor();
  f.controls.SetText(id::kTravelDistanceEntry, "");
  f.page.OnEntryChanged(id::kTravelDistanceEntry);
  // A refused calculation clears no marks.
  f.page.OnCalculateProfile();  // refused: "Travel Distance is NOT defined！"
  EXPECT_EQ(StaleState(f.controls, kProfileOutputs), "all");

  f.controls.SetText(id::kTravelDistanceEntry, "2");
  f.page.OnEntryChanged(id::kTravelDistanceEntry);
  // A successful profile run clears only the profile marks. The motor group waits for its own
  // calculation.
  f.page.OnCalculateProfile();
  EXPECT_EQ(StaleState(f.controls, kProfileOutputs), "none");
  EXPECT_EQ(StaleState(f.controls, kMotorOutputs), "all");  // still the motor of the old move

  f.page.OnCalculateMotor();  // the search of the whole family, M1 and M3 pass
  EXPECT_EQ(StaleState(f.controls, kMotorOutputs), "none");

  ASSERT_TRUE(
      f.SelectFamily("F1"));  // an empty family: the search finds nothing, and that is current
  // A search that finds nothing still succeeds, so the motor group becomes current.
  f.page.OnCalculateMotor();
  EXPECT_EQ(f.controls.Messages().back(), "No Suitable Motors can be found!");
  EXPECT_EQ(StaleState(f.controls, kMotorOutputs), "none");
}

// Typing before any calculation marks nothing: no result is out of date yet.
TEST(SizingPageStaleTest, NoResultNothingToMarkOutOfDate) {
  // With no result yet, neither an entry change nor a preference click marks anything.
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.controls.SetText(id::kFrictionEntry, "6");
  f.page.OnEntryChanged(id::kFrictionEntry);
  f.Click(id::kPreferVelocity);
  EXPECT_EQ(StaleState(f.controls, kProfileOutputs), "none");
  EXPECT_EQ(StaleState(f.controls, kMotorOutputs), "none");
}

// Typing before any "Calculate Motor" leaves the motor group alone: nothing there is out of date.
TEST(SizingPageStaleTest, NoMotorResultNothingToMarkOutOfDate) {
  PageFixture f(MotorKind::Linear);
  f.EnterWorkedLinearMove();
  f.page.OnCalculateProfile();
  f.controls.SetText(id::kFrictionEntry, "6");
  f.page.OnEntryChanged(id::kFrictionEntry);
  // Only the profile group has a result, so only it is marked.
  EXPECT_EQ(StaleState(f.controls, kProfileOutputs), "all");
  EXPECT_EQ(StaleState(f.controls, kMotorOutputs), "none");
}

// The rotary payload, which the calculator writes, is an entry like the others; its Calculated
// field is that payload itself, never marked.
TEST(SizingPageStaleTest, RotaryPayloadChangeMarksTheRotaryOutputs) {
  PageFixture f(MotorKind::Rotary);
  f.controls.SetText(id::kRotationTimeEntry, "0.5");
  f.controls.SetText(id::kRotationAngleEntry, "90");
  f.controls.SetText(id::kPayloadInertiaCalculated, "0.2");
  f.page.OnCalculateProfile();
  EXPECT_FALSE(f.controls.IsStale(id::kRotationAngleCalculated));
  // "0.0003840" is a plain number, so this change marks outputs but raises no warning.
  f.controls.SetText(id::kPayloadInertiaCalculated, "0.0003840");
  f.page.OnEntryChanged(id::kPayloadInertiaCalculated);
  EXPECT_TRUE(f.controls.IsStale(id::kRotationAngleCalculated));
  EXPECT_TRUE(f.controls.IsStale(id::kLoadGraph));
  EXPECT_FALSE(f.controls.IsStale(id::kPayloadInertiaCalculated));
  // The payload entry itself is never marked stale and shows no warning.
  EXPECT_EQ(f.controls.Warning(id::kPayloadInertiaCalculated), "");
}

// The reading stays as it is; an entry that is not a plain number says what it was read as.
TEST(SizingPageEntryWarningTest, EntriesThatAreNotPlainNumbersSayWhatTheyReadAs) {
  // The warning shows the leading number the entry reads as. "1,2" stops at the comma, "1e" at the
  // empty exponent, and "1e400 N" overflows to inf. Plain numbers and blank or whitespace-only
  // text get no warning.
  const struct {
    const char* text;
    const char* english;
    const char* chinese;
  } cases[] = {
      {"250mm", "read as 250", "读作 250"},
      {"1,2", "read as 1", "读作 1"},
      {"2g", "read as 2", "读作 2"},
      {"abc", "read as 0", "读作 0"},
      {"1e", "read as 1", "读作 1"},
      {"-.5x", "read as -0.5", "读作 -0.5"},
      {"1e400 N", "read as inf", "读作 inf"},
      {"250", "", ""},
      {" 1.5e-3 ", "", ""},
      {"", "", ""},
      {"   ", "", ""},
  };
  for (const auto& c : cases) {
    for (const InterfaceLanguage language :
         {InterfaceLanguage::English, InterfaceLanguage::Chinese}) {
      PageFixture f(MotorKind::Linear);
      // Switching language before typing makes the warning come out in Chinese.
      if (language == InterfaceLanguage::Chinese) f.window.PressLanguageButton();
      f.controls.SetText(id::kTravelDistanceEntry, c.text);
      f.page.OnEntryChanged(id::kTravelDistanceEntry);
      EXPECT_EQ(f.controls.Warning(id::kTravelDistanceEntry),
                language == InterfaceLanguage::English ? c.english : c.chinese)
          << "text: \"" << c.text << "\"";
    }
  }
  // A language switch says it again in the new language, and marks nothing.
  {
    PageFixture f(MotorKind::Linear);
    f.EnterWorkedLinearMove();
    f.controls.SetText(id::kPayloadMassEntry, "2g");
    f.page.OnEntryChanged(id::kPayloadMassEntry);
    f.page.OnCalculateProfile();
    f.window.PressLanguageButton();
    // The refresh repeats the existing warning in the new language. It marks nothing stale,
    // although the results were calculated before the switch.
    f.page.RefreshEntryWarnings();
    EXPECT_EQ(f.controls.Warning(id::kPayloadMassEntry), "读作 2");
    EXPECT_EQ(f.controls.Warning(id::kFrictionEntry), "");
    EXPECT_FALSE(f.controls.IsStale(id::kRequiredRms));
  }
  // Mended text clears the warning.
  PageFixture f(MotorKind::Linear);
  f.controls.SetText(id::kPayloadMassEntry, "2g");
  f.page.OnEntryChanged(id::kPayloadMassEntry);
  f.controls.SetText(id::kPayloadMassEntry, "2");
  // Retyping the entry as a plain number removes its warning on the next change.
  f.page.OnEntryChanged(id::kPayloadMassEntry);
  EXPECT_EQ(f.controls.Warning(id::kPayloadMassEntry), "");
}

}  // namespace
}  // namespace zolt
