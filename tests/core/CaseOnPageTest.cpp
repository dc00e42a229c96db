// A sizing case put on the pages as a user would set them: every option and entry comes back
// through a saved file, the results are those of the same entries typed, what the option rules
// or the catalogue refuse is named in one message and the rest still loads, and New brings a
// page back to how it opened.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "case/CaseFile.h"
#include "case/CaseFormat.h"
#include "controls/ControlIds.h"
#include "pages/CaseOnPage.h"
#include "pages/PageFields.h"
#include "support/MemoryPage.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

using testing::MemoryPage;

// ZOLT_FIXTURES_DIR comes from the build. Both pages of every test read this one catalogue, so the
// family and motor names below must exist in it.
const std::string kCatalogue = std::string(ZOLT_FIXTURES_DIR) + "/pages/Database";

// Both pages of a window as it opens, each a page of its own over the fixture catalogue.
struct TwoPages {
  MemoryPage linear{MotorKind::Linear, kCatalogue};
  MemoryPage rotary{MotorKind::Rotary, kCatalogue};

  // Gives the linear page for Linear and the rotary page for every other kind.
  MemoryPage& Of(MotorKind kind) { return kind == MotorKind::Linear ? linear : rotary; }
  // Builds the case from what the controls show now, with the linear page first as in SizingCase.
  SizingCase Capture() {
    return {CapturePage(linear.controls, MotorKind::Linear),
            CapturePage(rotary.controls, MotorKind::Rotary)};
  }
  // Returns the text of what could not be applied, and an empty string when everything loaded. The
  // message texts are taken from the linear window.
  std::string Open(const SizingCase& sizingCase) {
    return OpenCaseOnPages(linear.page, rotary.page, sizingCase, linear.window.Messages());
  }
};

// Every option away from the start and every entry typed, the extensions' included.
PageCase Worked(MotorKind kind) {
  // Starts from a default PageCase and changes every member away from that start, so a member lost
  // on the way through the file shows up as a difference.
  PageCase c;
  c.returnMove = true;
  c.entries = {{"max_velocity", "1"},
               {"max_acceleration", "4"},
               {"travel_time", ""},
               {"travel_distance", "0.6"},
               {"payload", "7"},
               {"dwell_time", "0.25"},
               {"friction", "3"},
               {"opposing", "-2"},
               {"s_curve", "30"},
               {"bus_voltage", "48"},
               {"ambient_temperature", "35"}};
  if (kind == MotorKind::Linear) {
    c.preferVelocity = true;  // acceleration unchecked
    c.entries["incline"] = "20";
    c.safetyFactor = "40%";
    c.family = "F2";
    c.motor = "M3";
  } else {
    c.triangular = false;  // a click away from the rotary page's triangle
    c.preferAcceleration = true;
    c.preferTime = true;
    // The rotary page needs other magnitudes, so these keys override the shared ones.
    c.entries["travel_distance"] = "120";
    c.entries["max_velocity"] = "400";
    c.entries["max_acceleration"] = "4000";
    c.entries["travel_time"] = "0.5";
    c.entries["payload"] = "0.03";
    c.safetyFactor = "0%";
    c.family = "R1";
    c.motor = "D2";
  }
  return c;
}

// Collects the result fields first and then the calculated column of every condition row, always
// in the same order, so two pages compare position by position.
std::vector<std::string> ResultTexts(const MemoryPage& page) {
  std::vector<std::string> texts;
  for (const ShownField& field : ResultFields(page.window.Kind()))
    texts.push_back(page.controls.Text(field.field));
  for (const ConditionRow& row : ConditionRows(page.window.Kind()))
    texts.push_back(page.controls.Text(row.calculated));
  return texts;
}

// Reduces each point to its x and y so the two load curves compare as plain pairs.
std::vector<std::pair<double, double>> Flat(const std::vector<PlotPoint>& points) {
  std::vector<std::pair<double, double>> flat;
  for (const PlotPoint& point : points) flat.emplace_back(point.x, point.y);
  return flat;
}

TEST(CaseOnPageTest, EveryOptionAndEntryComesBackThroughAFile) {
  TwoPages before;
  // The page state is built by opening a case rather than by clicks, so the capture below reflects
  // what OpenCaseOnPages set.
  before.Open({Worked(MotorKind::Linear), Worked(MotorKind::Rotary)});
  const SizingCase captured = before.Capture();
  EXPECT_TRUE(captured.linear.returnMove && captured.rotary.returnMove);
  EXPECT_EQ(captured.linear.motor, "M3");

  const testing::ScratchFolder folder;
  const std::string path = folder.Path() + "/axis.zms";
  // An empty string from WriteFileAtomically means the save succeeded.
  ASSERT_EQ(WriteFileAtomically(path, CaseToText(captured)), "");
  const auto read = ReadCaseFile(path);
  ASSERT_TRUE(std::holds_alternative<SizingCase>(read));
  TwoPages after;
  EXPECT_EQ(after.Open(std::get<SizingCase>(read)), "");
  EXPECT_EQ(after.Capture(), captured);
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    // The results match only because opening a case also calculates the profile.
    EXPECT_EQ(ResultTexts(after.Of(kind)), ResultTexts(before.Of(kind)));
    EXPECT_TRUE(after.Of(kind).controls.Messages().empty());
  }
}

TEST(CaseOnPageTest, OpenedResultsAreThoseOfTheSameEntriesTyped) {
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    const PageCase worked = Worked(kind);
    // Typed and clicked by hand, then both buttons pressed.
    MemoryPage typed(kind, kCatalogue);
    // The rotary page opens on a triangle, so it takes a click to reach the worked trapezoid.
    if (kind == MotorKind::Rotary) typed.Click(ids::kTrapezoidal);
    // A click flips the box that the worked case changes from the start: acceleration on the
    // linear page and velocity on the rotary page.
    typed.Click(kind == MotorKind::Linear ? ids::kPreferAcceleration : ids::kPreferVelocity);
    if (kind == MotorKind::Rotary) typed.Click(ids::kPreferTime);
    // SetChecked does not run the handler, so the handler is called here as the window would call
    // it.
    typed.controls.SetChecked(ids::kReturnMove, true);
    typed.page.OnReturnMoveClicked();
    // at() throws when a key is missing, so Worked must hold every condition and check key of both
    // kinds.
    for (const ConditionRow& row : ConditionRows(kind))
      typed.controls.SetText(row.entry, worked.entries.at(std::string(row.key)));
    for (const CheckEntry& check : CheckEntries())
      typed.controls.SetText(check.entry, worked.entries.at(std::string(check.key)));
    // List positions 4 and 0 have to be where the worked "40%" and "0%" stand, or the two pages
    // differ.
    typed.controls.SelectListEntry(ids::kSafetyFactor, kind == MotorKind::Linear ? 4 : 0);
    typed.page.OnSelchangeSafetyFactor();
    // False when the family is not in the list. The test stops there, because everything after it
    // would compare against the wrong family.
    ASSERT_TRUE(typed.SelectFamily(worked.family));
    typed.page.OnCalculateProfile();

    MemoryPage opened(kind, kCatalogue);
    // An empty list means ApplyPageCase applied every item of the case.
    EXPECT_TRUE(ApplyPageCase(opened.page, worked, opened.window.Messages()).empty());
    EXPECT_EQ(ResultTexts(opened), ResultTexts(typed)) << static_cast<int>(kind);
    EXPECT_EQ(Flat(opened.LoadPoints()), Flat(typed.LoadPoints()));

    // The search of the whole family finds the same motors with the same values.
    opened.controls.SelectListEntry(ids::kSelectedMotor, -1);
    // Both pages run the same search, so any difference comes from how the case was applied.
    for (MemoryPage* page : {&typed, &opened}) page->page.OnCalculateMotor();
    EXPECT_EQ(opened.controls.ListEntries(ids::kSuitableMotors),
              typed.controls.ListEntries(ids::kSuitableMotors));
    for (const ShownField& field : ApplicationFields(kind))
      EXPECT_EQ(opened.controls.Text(field.field), typed.controls.Text(field.field));
  }
}

TEST(CaseOnPageTest, WhatThePageRefusesIsNamedOnceAndTheRestLoads) {
  const struct {
    const char* what;
    bool triangular;
    bool velocity, acceleration, time;
    const char* family;
    const char* motor;
    const char* safetyFactor;
    // Each item is expected on a line of its own, as "\nLinear Motor: <item>", after the
    // CasePartlyApplied text.
    std::vector<std::string> notApplied;
    // The family list position expected after opening: -1 when the family is refused, so nothing
    // is selected.
    int familySelection;
  } rows[] = {
      {"three boxes with a trapezoid", false, true, true, true, "F2", "", "30%", {"Time"}, 1},
      {"two boxes with a triangle", true, true, false, true, "F2", "", "30%", {"Velocity"}, 1},
      {"a family the catalogue lacks",
       false,
       true,
       true,
       false,
       "Gone",
       "M1",
       "30%",
       {"Motor Family \"Gone\"", "Selected Motor \"M1\""},
       -1},
      {"a motor the family lacks",
       false,
       true,
       true,
       false,
       "F2",
       "M9",
       "30%",
       {"Selected Motor \"M9\""},
       1},
      {"a safety factor the list lacks",
       false,
       true,
       true,
       false,
       "F3",
       "",
       "35%",
       {"Safety Factor \"35%\""},
       2},
  };
  for (const auto& row : rows) {
    PageCase c = Worked(MotorKind::Linear);
    c.triangular = row.triangular;
    c.preferVelocity = row.velocity;
    c.preferAcceleration = row.acceleration;
    c.preferTime = row.time;
    c.family = row.family;
    c.motor = row.motor;
    c.safetyFactor = row.safetyFactor;
    c.entries["travel_time"] = "1";  // what a triangle needs
    TwoPages pages;
    // The expected message starts with the window's own CasePartlyApplied text, so a change of
    // wording does not break the test.
    std::string expected = pages.linear.window.Messages()[MessageSlot::CasePartlyApplied];
    for (const std::string& item : row.notApplied) expected += "\nLinear Motor: " + item;
    EXPECT_EQ(pages.Open({c, Worked(MotorKind::Rotary)}), expected) << row.what;
    // No message of the page itself: the refused clicks were never made.
    EXPECT_TRUE(pages.linear.controls.Messages().empty()) << row.what;
    // A refused family leaves no selection, while in the other rows the named family is still
    // selected.
    EXPECT_EQ(pages.linear.controls.ListSelection(ids::kMotorFamily), row.familySelection);
    // Stays empty in every row: the motor is either refused or never named.
    EXPECT_EQ(pages.linear.controls.Text(ids::kSelectedMotor), "") << row.what;
    // The entries load and the profile is calculated all the same.
    EXPECT_EQ(pages.linear.controls.Text(ids::kPayloadMassEntry), "7") << row.what;
    // A non-empty required RMS shows that the profile was calculated despite the refusals.
    EXPECT_NE(pages.linear.controls.Text(ids::kRequiredRms), "") << row.what;
  }
}

TEST(CaseOnPageTest, ProfileIsPressedOnlyWhereTheEntriesAllowIt) {
  TwoPages pages;
  PageCase noDistance = Worked(MotorKind::Linear);
  noDistance.entries["travel_distance"] = "";
  // The rotary page captured as it opened, so opening it again changes nothing there.
  PageCase start = CapturePage(pages.rotary.controls, MotorKind::Rotary);
  EXPECT_EQ(pages.Open({noDistance, start}), "");
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    EXPECT_TRUE(pages.Of(kind).controls.Messages().empty());
    // Without a travel distance the profile button is not pressed, so no required RMS appears and
    // no message is raised.
    EXPECT_EQ(pages.Of(kind).controls.Text(ids::kRequiredRms), "");
  }
}

TEST(CaseOnPageTest, ResetBringsAPageBackToHowItOpened) {
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    MemoryPage fresh(kind, kCatalogue);
    MemoryPage used(kind, kCatalogue);
    ApplyPageCase(used.page, Worked(kind), used.window.Messages());
    // A text that is no number, then the change notice and a motor search on it, so the reset has
    // an error state and a search to undo.
    used.controls.SetText(ids::kTravelDistanceEntry, "1,5x");
    used.page.OnEntryChanged(ids::kTravelDistanceEntry);
    used.page.OnCalculateMotor();
    used.page.ResetToStart();

    // After ResetToStart the options and entries must equal those of a page that was never
    // touched.
    EXPECT_EQ(CapturePage(used.controls, kind), CapturePage(fresh.controls, kind));
    EXPECT_EQ(ResultTexts(used), ResultTexts(fresh));
    for (const ControlId list : {ids::kMotorFamily, ids::kSelectedMotor, ids::kSuitableMotors})
      EXPECT_EQ(used.controls.ListEntries(list), fresh.controls.ListEntries(list));
    // The motor and application fields of a fresh page are blank, and so must these be after the
    // reset.
    for (const ShownField& field : MotorFields(kind))
      EXPECT_EQ(used.controls.Text(field.field), "");
    for (const ShownField& field : ApplicationFields(kind))
      EXPECT_EQ(used.controls.Text(field.field), "");
    // The load curve drawn by the earlier calculation must be gone too.
    EXPECT_TRUE(used.LoadPoints().empty());
  }
}

// The case and the page name the same entries: a new entry of the page needs its key.
TEST(CaseOnPageTest, CaseKeysAreThePageEntries) {
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    std::vector<std::string_view> pageKeys;
    for (const ConditionRow& row : ConditionRows(kind)) pageKeys.push_back(row.key);
    // Order matters: condition rows first, then check entries, and together they must match
    // EntryKeys element by element.
    for (const CheckEntry& check : CheckEntries()) pageKeys.push_back(check.key);
    const std::span<const std::string_view> caseKeys = EntryKeys(kind);
    EXPECT_EQ(pageKeys, std::vector<std::string_view>(caseKeys.begin(), caseKeys.end()));
  }
}

}  // namespace
}  // namespace zolt
