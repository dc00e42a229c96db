/*
 * Drives the axis-motion page of a headless window loaded from a fixture database. Each test types
 * text into controls, calls the calculate handler, and compares result fields, validation messages
 * and recorded plot points. The tests cover the labels of the incline, S-curve, return, peak
 * acceleration and jerk rows in both languages, and the order of the range checks. They also check
 * that an S-curve of 0 gives exactly what a blank entry gives, that gravity counts on a vertical
 * axis, and that a rotary move with S-curve and return works.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "controls/ControlIds.h"
#include "numbers/FormatFixed3.h"
#include "pages/HeadlessWindow.h"

namespace zolt {
namespace {

namespace id = ids;

// ZOLT_FIXTURES_DIR comes from the build as a string literal.
const std::string kFixtureDatabase = std::string(ZOLT_FIXTURES_DIR) + "/pages/Database";

using Entries = std::vector<std::pair<ControlId, std::string>>;

// The worked linear move: v = 1, a = 2, D = 1, 10 kg, 0.5 s dwell, 5 N friction.
const Entries kWorkedMove = {{id::kMaxVelocityEntry, "1"},    {id::kMaxAccelerationEntry, "2"},
                             {id::kTravelDistanceEntry, "1"}, {id::kPayloadMassEntry, "10"},
                             {id::kDwellTimeEntry, "0.5"},    {id::kFrictionEntry, "5"}};

struct Page {
  explicit Page(MotorKind kind, InterfaceLanguage language = InterfaceLanguage::English)
      : window(kind, kFixtureDatabase, language) {}

  // Enter only sets text and calls no handler, so entries are read when Calculate runs. A later
  // Enter for the same field replaces the earlier text.
  void Enter(const Entries& entries) {
    for (const auto& [field, text] : entries) window.Controls().SetText(field, text);
  }
  void Calculate() { window.Page().OnCalculateProfile(); }
  std::string Text(ControlId field) const { return window.Controls().Text(field); }
  const MemoryControls& Controls() const { return window.Controls(); }

  HeadlessWindow window;
};

TEST(AxisMotionPageTest, NewRowsInBothLanguages) {
  const struct {
    InterfaceLanguage language;
    std::vector<std::pair<ControlId, std::string>> texts;
  } cases[] = {
      {InterfaceLanguage::English,
       {{id::kInclineLabel, "Incline Angle"},
        {id::kSCurveLabel, "S-Curve"},
        {id::kReturnMove, "Return Move"},
        {id::kPeakAccelerationLabel, "Peak Acceleration"},
        {id::kJerkLabel, "Jerk"}}},
      {InterfaceLanguage::Chinese,
       {{id::kInclineLabel, "倾斜角度"},
        {id::kSCurveLabel, "S曲线比例"},
        {id::kReturnMove, "往返运动"},
        {id::kPeakAccelerationLabel, "峰值加速度"},
        {id::kJerkLabel, "加加速度"}}},
  };
  for (const auto& c : cases) {
    const Page page(MotorKind::Linear, c.language);
    for (const auto& [label, text] : c.texts) EXPECT_EQ(page.Text(label), text) << label;
  }
  // The rotary page has no incline.
  EXPECT_EQ(Page(MotorKind::Rotary).Text(id::kInclineLabel), "");
}

// Each case starts from the worked move and then overrides fields. The order shown is: distance
// and payload checks first, then the incline, then the S-curve, then the solver. A blank max
// velocity is the solver's failure, so it loses to the S-curve message. "1e999" overflows a double
// and is still refused as an incline out of range.
TEST(AxisMotionPageTest, RangeChecksInTheirOrder) {
  const std::string incline = "Incline Angle must be between -90 and 90 degrees!";
  const std::string sCurve = "S-Curve must be between 0 and 100%!";
  const struct {
    const char* name;
    Entries entries;
    std::string message;  // "" when the calculation goes through
  } cases[] = {
      {"both limits of both entries pass",
       {{id::kInclineEntry, "-90"}, {id::kSCurveEntry, "100"}},
       ""},
      {"and their other ends", {{id::kInclineEntry, "90"}, {id::kSCurveEntry, "0"}}, ""},
      {"incline above 90", {{id::kInclineEntry, "90.001"}}, incline},
      {"incline below -90", {{id::kInclineEntry, "-91"}}, incline},
      {"incline beyond the double range", {{id::kInclineEntry, "1e999"}}, incline},
      {"S-curve below 0", {{id::kSCurveEntry, "-0.5"}}, sCurve},
      {"S-curve above 100", {{id::kSCurveEntry, "101"}}, sCurve},
      {"incline is checked before the S-curve",
       {{id::kInclineEntry, "95"}, {id::kSCurveEntry, "101"}},
       incline},
      {"the distance is checked before both",
       {{id::kTravelDistanceEntry, ""}, {id::kInclineEntry, "95"}},
       "Travel Distance is NOT defined！"},
      {"the payload is checked before both",
       {{id::kPayloadMassEntry, ""}, {id::kSCurveEntry, "101"}},
       "Payload Mass is NOT defined！"},
      {"the solver comes after both",
       {{id::kMaxVelocityEntry, ""}, {id::kSCurveEntry, "101"}},
       sCurve},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Page page(MotorKind::Linear);
    page.Enter(kWorkedMove);
    page.Enter(c.entries);
    page.Calculate();
    const std::vector<std::string> expected =
        c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
    EXPECT_EQ(page.Controls().Messages(), expected);
    // A refused calculation writes nothing.
    EXPECT_EQ(page.Text(id::kRequiredRms).empty(), !c.message.empty());
  }
}

// Both pages get the same inputs, except that zero also gets an explicit "0" for S-curve and
// incline. Results and plot points are compared with exact equality, so any change in the
// arithmetic path would fail. The S-curve entry is compared too, since a blank one shows "0" after
// calculating.
TEST(AxisMotionPageTest, ZeroSCurveIsTheBlankEntryDigitForDigit) {
  for (const char* shape : {"trapezoid", "triangle"}) {
    SCOPED_TRACE(shape);
    Page blank(MotorKind::Linear);
    Page zero(MotorKind::Linear);
    for (Page* page : {&blank, &zero}) {
      page->Enter(kWorkedMove);
      page->Enter({{id::kOpposingEntry, "-40"}});
      if (std::string(shape) == "triangle") {
        // Switching to a triangle needs both check states set and the click handler called, as a
        // real click would do. The triangle then takes a 1.2 s travel time.
        page->window.Controls().SetChecked(id::kTrapezoidal, false);
        page->window.Controls().SetChecked(id::kTriangular, true);
        page->window.Page().OnTriangularClicked();
        page->Enter({{id::kTravelTimeEntry, "1.2"}});
      }
    }
    zero.Enter({{id::kSCurveEntry, "0"}, {id::kInclineEntry, "0"}});
    blank.Calculate();
    zero.Calculate();
    for (const ControlId field : {id::kRequiredRms, id::kRequiredPeak, id::kCycleTime,
                                  id::kPeakAcceleration, id::kJerk, id::kSCurveEntry}) {
      EXPECT_EQ(blank.Text(field), zero.Text(field)) << field;
    }
    for (const ControlId graph : {id::kVelocityGraph, id::kLoadGraph}) {
      const RecordingGraph& a = *blank.Controls().Recorded(graph);
      const RecordingGraph& b = *zero.Controls().Recorded(graph);
      EXPECT_EQ(a.Ranges(), b.Ranges());
      ASSERT_EQ(a.Points().size(), b.Points().size());
      for (std::size_t i = 0; i < a.Points().size(); ++i) {
        EXPECT_EQ(a.Points()[i].x, b.Points()[i].x);
        EXPECT_EQ(a.Points()[i].y, b.Points()[i].y);
      }
    }
  }
}

// Worked move: reaching 1 m/s at 2 m/s² takes 0.5 s over 0.25 m, braking takes the same, and
// cruising the remaining 0.5 m takes 0.5 s. With the 0.5 s dwell, the cycle is 2 s. The inertial
// force is 10 kg × 2 = 20 N. The 90° incline adds the full weight Fg throughout, and friction is
// blanked so only gravity is added. The RMS squares are (20+Fg)² while accelerating, Fg² while
// cruising and in the dwell, and (Fg−20)² while braking, each over 0.5 s, divided by the 2 s
// cycle.
TEST(AxisMotionPageTest, VerticalAxisCountsTheHoldingForce) {
  Page page(MotorKind::Linear);
  page.Enter(kWorkedMove);
  page.Enter({{id::kFrictionEntry, ""}, {id::kInclineEntry, "90"}});
  page.Calculate();
  const double Fg = 10 * 9.80665 * std::sin(90 * 3.1415926 / 180);
  const double rms =
      std::sqrt(((20 + Fg) * (20 + Fg) + 2 * Fg * Fg + (Fg - 20) * (Fg - 20)) * 0.5 / 2);
  EXPECT_EQ(page.Text(id::kRequiredRms), FormatFixed3(rms));
  EXPECT_EQ(page.Text(id::kRequiredPeak), FormatFixed3(20 + Fg));
  EXPECT_EQ(page.Text(id::kInclineCalculated), "90.000");
  // Blank optional entries show the 0 they were read as; the S-curve results stay blank.
  EXPECT_EQ(page.Text(id::kSCurveEntry), "0");
  EXPECT_EQ(page.Text(id::kSCurveCalculated), "0.000");
  EXPECT_EQ(page.Text(id::kPeakAcceleration), "");
  EXPECT_EQ(page.Text(id::kJerk), "");
  // The load plot holds the load in the dwell.
  const std::vector<PlotPoint>& load = page.Controls().Recorded(id::kLoadGraph)->Points();
  // The last load point sits at the 2 s end of the cycle and still carries Fg.
  EXPECT_EQ(load.back().x, 2.0);
  EXPECT_DOUBLE_EQ(load.back().y, Fg);
}

TEST(AxisMotionPageTest, RotaryPageWithSCurveAndReturn) {
  Page page(MotorKind::Rotary);
  // The rotary page starts on a triangle with travel time preferred.
  page.window.Controls().SetChecked(id::kTriangular, false);
  // Switching to a trapezoid needs both check states set and the click handler called.
  page.window.Controls().SetChecked(id::kTrapezoidal, true);
  page.window.Page().OnTrapezoidalClicked();
  page.Enter({{id::kMaxVelocityEntry, "180"},
              {id::kMaxAccelerationEntry, "360"},
              {id::kRotationAngleEntry, "180"},
              {id::kPayloadInertiaCalculated, "0.5"},
              {id::kDwellTimeEntry, "0.5"},
              {id::kSCurveEntry, "50"}});
  page.window.Controls().SetChecked(id::kReturnMove, true);
  page.Calculate();
  ASSERT_TRUE(page.Controls().Messages().empty());
  // 0.5 s to accelerate, cruise and brake each, then the dwell; and all of it back again.
  EXPECT_EQ(page.Text(id::kCycleTime), "4.000");
  EXPECT_EQ(page.Text(id::kPeakAcceleration), "480.000");  // 360 / (1 - 0.25), deg/s/s
  EXPECT_EQ(page.Text(id::kJerk), "3840.000");             // over Tj = 0.125 s, deg/s/s/s
  EXPECT_EQ(page.Text(id::kSCurveCalculated), "50.000");
  // The rotary page has no incline, so its entry stays blank rather than showing 0.
  EXPECT_EQ(page.Text(id::kInclineEntry), "");
  // Velocity in deg/s, below zero on the way back.
  const std::vector<PlotPoint>& velocity = page.Controls().Recorded(id::kVelocityGraph)->Points();
  // Starting at 0 means only negative velocities lower the minimum. The return leg should reach
  // −180 deg/s.
  double lowest = 0.0;
  for (const PlotPoint& point : velocity) lowest = std::min(lowest, point.y);
  EXPECT_NEAR(lowest, -180.0, 1e-9);
}

}  // namespace
}  // namespace zolt
