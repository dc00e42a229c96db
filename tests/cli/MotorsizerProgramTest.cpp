// The built motorsizer, run as a script would run it: its JSON, its report and its exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "support/ScratchFolder.h"

namespace zolt::testing {
namespace {

using Args = std::vector<std::string>;

const std::string kFixture = ZOLT_PAGE_FIXTURE_DATABASE;

// The worked linear move: trapezoid with velocity and acceleration preferred.
Args WorkedMove(Args head) {
  // --json goes last so a test can pop_back it to get the plain report.
  for (const char* argument :
       {"--travel-distance", "1", "--max-velocity", "1", "--max-acceleration", "2", "--payload",
        "10", "--dwell-time", "0.5", "--friction", "5", "--json"}) {
    head.push_back(argument);
  }
  return head;
}

// The arguments as one line, to name a row of a table of command lines.
std::string Joined(const Args& args) {
  std::string line;
  // A blank goes only between arguments, never before the first.
  for (const std::string& argument : args) line += (line.empty() ? "" : " ") + argument;
  return line;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The JSON text of one member, from its key to the start of the next top-level member.
std::string Member(const std::string& json, const std::string& key, const std::string& nextKey) {
  // The next key is searched from start, so it must come after key; anything between the two is
  // kept.
  const std::size_t start = json.find("\"" + key + "\": ");
  const std::size_t end = json.find(", \"" + nextKey + "\": ", start);
  // An empty result when either key is missing makes the caller's Has fail instead of matching
  // text elsewhere.
  if (start == std::string::npos || end == std::string::npos) return {};
  return json.substr(start, end - start);
}

void ExpectOneJsonLine(const ProgramRun& run) {
  // ASSERT stops this helper on empty output before out.front() is read.
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.front(), '{');
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "exactly one line";
  EXPECT_EQ(run.out[run.out.size() - 2], '}');
}

TEST(MotorsizerProfileTest, WorkedMoveGivesResultsAndThePlottedCorners) {
  // The expected values follow from the entries: 10 kg × 2 m/s² + 5 N friction = 25 N for 0.5 s, 5
  // N cruising for 0.5 s, −20 + 5 = −15 N braking for 0.5 s and 0 N in the 0.5 s dwell, so the
  // cycle is 2 s and the RMS is √((25² + 5² + 15²) × 0.5 / 2) = √218.75 = 14.790.
  const ProgramRun run = RunMotorsizer(WorkedMove({"profile"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ExpectOneJsonLine(run);
  EXPECT_TRUE(Has(run.out, R"("messages": [], )"));
  for (const char* field :
       {R"("required_rms": "14.790")", R"("required_peak": "25.000")", R"("cycle_time": "2.000")",
        R"("travel_time": "1.500")", R"("payload": "10.000")", R"("opposing": "0.000")",
        R"("accel_time": "0.500")"}) {
    EXPECT_TRUE(Has(run.out, field)) << field;
  }
  // The load plot steps between those four forces, each level given by its start and end point.
  EXPECT_TRUE(Has(
      Member(run.out, "load_plot", "suitable_motors"),
      R"("points": [[0, 25], [0.5, 25], [0.5, 5], [1, 5], [1, -15], [1.5, -15], [1.5, 0], [2, 0]]})"))
      << run.out;
  // 1 m/s is reached after 1 / 2 = 0.5 s; 0.25 m accelerating, 0.5 m cruising and 0.25 m braking
  // make the 1 m travel.
  EXPECT_TRUE(Has(Member(run.out, "velocity_plot", "load_plot"),
                  R"("points": [[0, 0], [0.5, 1], [1, 1], [1.5, 0], [2, 0]]})"))
      << run.out;
  // No motor was asked for: the motor group is as the page starts.
  EXPECT_TRUE(Has(run.out, R"("suitable_motors": [], "selected_suitable": null)"));
  EXPECT_TRUE(Has(run.out, R"("Continuous_Force": "", )"));
  EXPECT_TRUE(Has(run.out, R"("application": {"safety_rms": "", "safety_peak": "", )"));
}

TEST(MotorsizerProfileTest, EntriesAreReadAsThePageReadsThem) {
  // The entries are written as a person could type them: a leading blank, a trailing unit and
  // trailing letters.
  const ProgramRun run =
      RunMotorsizer({"profile", "--travel-distance", " 1e0m", "--max-velocity", "1,5",
                     "--max-acceleration", "2", "--payload", "12abc", "--json"});
  EXPECT_EQ(run.status, 0) << run.out;
  // "12abc" reads as 12 and " 1e0m" as 1: reading skips the leading blank and stops at the first
  // character that cannot continue the number.
  EXPECT_TRUE(Has(run.out, R"("payload": "12.000")"));
  EXPECT_TRUE(Has(run.out, R"("max_velocity": "1.000")"));  // the comma ends the number
  EXPECT_TRUE(Has(run.out, R"("travel_distance": "1.000")"));
}

// A refused calculation: exit 1, the message in the chosen language, nothing written.
TEST(MotorsizerProfileTest, RefusedCalculationsExitOneWithTheirMessage) {
  struct Case {
    Args args;
    std::string message;
  };
  // The messages are matched byte for byte, so the fullwidth and the ASCII exclamation marks must
  // stay as they are.
  const Case cases[] = {
      {{"profile", "--payload", "10", "--json"}, "Travel Distance is NOT defined！"},
      {{"profile", "--payload", "10", "--language", "zh", "--json"}, "运动距离未设置！"},
      {{"profile", "--travel-distance", "1", "--json"}, "Payload Mass is NOT defined！"},
      {{"profile", "--travel-distance", "1", "--payload", "1", "--prefer", "none", "--json"},
       "Preference options haven't been selected！"},
      {{"profile", "--rotary", "--travel-time", "1", "--payload", "0.5", "--json"},
       "Rotation Angle is NOT defined!"},
      {{"motor", "--database", kFixture, "--family", "F2", "--payload", "10", "--json"},
       "Travel Distance is NOT defined！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const ProgramRun run = RunMotorsizer(c.args);
    // A refusal is exit 1 with the message in the JSON on stdout and nothing on stderr.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // The messages array holds exactly this one message.
    EXPECT_TRUE(Has(run.out, "\"messages\": [\"" + c.message + "\"]")) << run.out;
    EXPECT_TRUE(Has(run.out, R"("required_rms": "")")) << run.out;
    // No result is computed, so the result fields are empty and both plots are null.
    EXPECT_TRUE(Has(run.out, R"("velocity_plot": null, "load_plot": null)")) << run.out;
  }
}

TEST(MotorsizerProfileTest, RotaryPayloadIsTheCalculatedInertiaField) {
  const ProgramRun run = RunMotorsizer({"profile", "--rotary", "--travel-distance", "90",
                                        "--travel-time", "1", "--payload", "0.5", "--json"});
  EXPECT_EQ(run.status, 0) << run.out;
  // Triangular with Time at start; the field is read but never rewritten.
  EXPECT_TRUE(Has(run.out, R"("payload": "0.5")")) << run.out;
  EXPECT_TRUE(Has(run.out, R"("travel_distance": "90.000")")) << run.out;
  EXPECT_TRUE(Has(run.out, R"("travel_time": "1.000")")) << run.out;
}

TEST(MotorsizerProfileTest, ReportUsesThePageLabelsOfTheLanguage) {
  // Relies on --json being the last argument WorkedMove adds.
  Args args = WorkedMove({"profile", "--language", "zh"});
  args.pop_back();  // no --json
  const ProgramRun run = RunMotorsizer(args);
  EXPECT_EQ(run.status, 0);
  for (const char* part :
       {"所需持续推力", "14.790", "完整周期时间", "图 2: 推力 Vs 时间", "m/s/s"}) {
    EXPECT_TRUE(Has(run.out, part)) << part << "\n" << run.out;
  }
  // No English label may be left in the Chinese report.
  EXPECT_FALSE(Has(run.out, "Required RMS Force"));
}

TEST(MotorsizerMotorTest, FamilySearchListsTheSuitableMotors) {
  // Family F2 holds M1, M2 and M3; M1 and M3 pass, and selected_suitable 0 points at M1.
  const ProgramRun run =
      RunMotorsizer(WorkedMove({"motor", "--database", kFixture, "--family", "F2"}));
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectOneJsonLine(run);
  EXPECT_TRUE(Has(run.out, R"("messages": [], )"));
  EXPECT_TRUE(Has(run.out, R"("suitable_motors": ["M1", "M3"], "selected_suitable": 0)"))
      << run.out;
  // The first suitable motor is shown with its application values (coil 2 kg, 30 %).
  EXPECT_TRUE(Has(run.out, R"("motor": {"Continuous_Force": "30", "Peak_Force": "100", )"))
      << run.out;
  // With the 2 kg coil moving too: 12 kg × 2 m/s² + 5 N = 29 N, and the 30 % safety factor gives
  // 29 × 1.3 = 37.7 N.
  EXPECT_TRUE(Has(run.out, R"("safety_peak": "37.700")")) << run.out;
  // The load plot is drawn for the motor's moving mass and the safety factor.
  EXPECT_TRUE(Has(Member(run.out, "load_plot", "suitable_motors"), "[[0, 37.7], [0.5, 37.7], "))
      << run.out;
}

// Two motors of the worked example's M1 (2 kg coil, R = 2, Kf = 20) with thermal keys: Cool
// reaches 100.402 °C at a 50 °C ambient, Hot fails its 80 °C limit there.
TEST(MotorsizerMotorTest, BusVoltageAndAmbientAddTheirChecks) {
  // A scratch catalogue with one family of two motors that differ only in Hot's winding limit.
  const testing::ScratchFolder db;
  const std::string motor =
      "[Motor_Parameters]\nContinuous_Force=30\nPeak_Force=100\nContinuous_Current=1.5\nPeak_Current=5\n"
      "Inductance=10\nResistance=2\nForce_Constant=20\nBack_EMF_Constant=16\nCoil_Weight=2\nCoil_Length=120\n"
      "Electrical_Cycle_Length=60\nThermal_Resistance=5\n";
  db.Write("LinearMotorFamily.dat", "Other\nChecked\n");
  db.Write("Checked.dat", "Cool\nHot\n");
  db.Write("Cool.mtr", motor);
  db.Write("Hot.mtr", motor + "Max_Winding_Temperature=80\n");
  // Braking from 1 m/s with 1.3·19 N less 9.151 W of copper loss: 2.447 J in the first 0.315 s,
  // 15.549 W at its start, 1.223 W over the 2 s cycle.
  const std::string regeneration =
      R"("regen_energy": "2.447", "regen_peak_power": "15.549", "regen_mean_power": "1.223")";
  // notSuitable is matched in full, fullwidth mark included.
  const std::string notSuitable = "The Selected Motor is NOT suitable for the application！";
  // Each case adds its options to the same worked move on this catalogue and lists texts the JSON
  // must hold; in the 12 V case, voltage_use 131.895 is 15.827 V over 12 V as a percentage.
  const struct {
    const char* name;
    Args extra;
    std::vector<std::string> parts;
  } cases[] = {
      {"no checks: today's list",
       {},
       {R"("messages": [])", R"("suitable_motors": ["Cool", "Hot"])",
        R"("voltage_use": "", "winding_temperature": "", )" + regeneration}},
      {"a 50 °C cabinet",
       {"--ambient", "50"},
       {R"("suitable_motors": ["Cool"])", R"("winding_temperature": "100.402")"}},
      {"a 12 V bus for a motor that needs 15.827 V",
       {"--motor", "Cool", "--bus-voltage", "12"},
       {"\"messages\": [\"" + notSuitable + "\"]", R"("suitable_motors": [])",
        R"("voltage_use": "131.895")"}},
  };
  // Every case exits 0: a motor that fails a check is a result, not a refusal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Args args = WorkedMove({"motor", "--database", db.Path()});
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const ProgramRun run = RunMotorsizer(args);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& part : c.parts)
      EXPECT_TRUE(Has(run.out, part)) << part << "\n" << run.out;
  }
  // The profile alone computes no motor values, and the checks' entries belong to the motor.
  const ProgramRun profile = RunMotorsizer(WorkedMove({"profile"}));
  EXPECT_TRUE(
      Has(profile.out, R"("regen_energy": "", "regen_peak_power": "", "regen_mean_power": "")"))
      << profile.out;
  // --ambient on the profile page is a usage error, exit 2.
  EXPECT_EQ(RunMotorsizer(WorkedMove({"profile", "--ambient", "40"})).status, 2);
}

TEST(MotorsizerMotorTest, NamedMotorThatFailsStillRuns) {
  const ProgramRun run = RunMotorsizer(
      WorkedMove({"motor", "--database", kFixture, "--family", "F2", "--motor", "M2"}));
  // A named motor that fails still exits 0, with the failure as the one message.
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(
      Has(run.out, R"("messages": ["The Selected Motor is NOT suitable for the application！"])"));
  // The list of suitable motors is empty and nothing in it is selected.
  EXPECT_TRUE(Has(run.out, R"("suitable_motors": [], "selected_suitable": null)"));
  // Picking M2 showed its values; its application values stay on screen.
  EXPECT_TRUE(Has(run.out, R"("Continuous_Force": "20")"));
  EXPECT_TRUE(Has(run.out, R"("safety_rms": "22.769")")) << run.out;
}

TEST(MotorsizerMotorTest, NamedMotorThatPassesIsTheOnlySuitableOne) {
  // No --family is given, yet M3 is found; 0% makes the factor 1.0.
  const ProgramRun run = RunMotorsizer(
      WorkedMove({"motor", "--database", kFixture, "--motor", "M3", "--safety-factor", "0%"}));
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Has(run.out, R"("messages": [], )"));
  EXPECT_TRUE(Has(run.out, R"("suitable_motors": ["M3"], "selected_suitable": 0)")) << run.out;
  // (10 + 1) kg × 2 m/s² + 5 N = 27 N, unchanged by a factor of 1.0.
  EXPECT_TRUE(Has(run.out, R"("safety_peak": "27.000")")) << run.out;  // coil 1 kg, factor 1.0
}

TEST(MotorsizerMotorTest, EmptyFamilyFindsNoMotorAndStillRuns) {
  // F1 is a family with an empty motor list, listed as "(no motors)" by the catalog test below.
  const ProgramRun run =
      RunMotorsizer(WorkedMove({"motor", "--database", kFixture, "--family", "F1"}));
  EXPECT_EQ(run.status, 0);
  // Finding no suitable motor is a result: exit 0 with this message.
  EXPECT_TRUE(Has(run.out, R"("messages": ["No Suitable Motors can be found!"])")) << run.out;
}

// A family without a motor list, or a catalogue without a family list, leaves "Selected Motor"
// empty. The window's "Calculate Motor" then says "No motors are listed for this motor family!";
// motorsizer names the file that is missing before it presses anything, in any language.
TEST(MotorsizerMotorTest, EmptySelectedMotorListIsARefusalThatSaysWhy) {
  // An empty folder under gtest's TempDir, so the family list is missing; create_directories does
  // not fail when the folder is already there from an earlier run.
  const std::string noFamilyList = ::testing::TempDir() + "/motorsizer-no-family-list";
  std::filesystem::create_directories(noFamilyList);
  const struct {
    Args args;
    std::string message;
  } cases[] = {
      {WorkedMove({"motor", "--database", kFixture, "--family", "F3"}),
       "the motor list of the family \"F3\" is missing"},
      {WorkedMove({"motor", "--database", noFamilyList}),
       "the family list LinearMotorFamily.dat in"},
      {WorkedMove({"motor", "--database", kFixture, "--family", "F3", "--language", "zh"}),
       "the motor list of the family \"F3\" is missing"},
  };
  // Every case exits 2 with nothing on stdout; the zh case still expects the English text on
  // stderr.
  for (const auto& c : cases) {
    const ProgramRun run = RunMotorsizer(c.args);
    EXPECT_EQ(run.status, 2) << c.message << run.err;
    EXPECT_TRUE(Has(run.err, c.message)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(MotorsizerMotorTest, BundledCatalogueIsFoundBesideTheProgram) {
  // Without --database the catalogue must be found beside the program and hold at least one
  // suitable motor for the worked move.
  const ProgramRun run = RunMotorsizer(WorkedMove({"motor"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(Has(run.out, R"("suitable_motors": [])")) << run.out;
}

// Usage errors: exit 2, nothing on stdout, one line on stderr that says why.
TEST(MotorsizerUsageTest, UsageErrorsExitTwoWithOneLineReason) {
  struct Case {
    Args args;
    std::string reasonPart;
  };
  // Errors from option parsing, catalogue names, preference rules, list choices and inertia shape
  // rules all share this form.
  const Case cases[] = {
      {{"profile", "--speed", "3"}, "no option --speed"},
      {WorkedMove({"motor", "--database", kFixture, "--family", "F9"}), "\"F9\" is not listed"},
      {WorkedMove({"motor", "--database", kFixture, "--motor", "M9"}), "\"M9\" is not listed"},
      {WorkedMove({"motor", "--database", kFixture, "--family", "F3"}),
       "the motor list of the family \"F3\" is missing"},
      {WorkedMove({"motor", "--database", kFixture + "/nowhere"}), "does not exist"},
      {{"profile", "--triangular", "--prefer", "velocity,time"},
       "You can just choose one from three！"},
      {{"profile", "--prefer", "velocity,acceleration,time"},
       "You can just choose one or two from three！"},
      {{"profile", "--language", "zh", "--prefer", "velocity,acceleration,time"},
       "只能三选二或三选一！"},
      {{"profile", "--safety-factor", "25%"}, "\"25%\" is not listed"},
      {{"inertia", "--shape", "sphere", "--length", "1"}, "sphere has no --length"},
      {{"inertia", "--shape", "sphere", "--diameter", "0.2", "--density", "1000"},
       "needs --density-entry"},
      {{"inertia", "--shape", "cone", "--density-entry", "--material", "Steel", "--density", "1"},
       "only with --material Other"},
      {{"inertia", "--shape", "solid-rectangle", "--density-entry", "--mass", "2"}, "Mass field"},
      {{"inertia", "--shape", "cone", "--density-entry", "--material", "Gold"},
       "\"Gold\" is not listed"},
      {{"catalog", "--database", kFixture + "/nowhere"}, "does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const ProgramRun run = RunMotorsizer(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("motorsizer: ")) << run.err;
    // The only '\n' is the last character, so the reason is one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_TRUE(Has(run.err, c.reasonPart)) << run.err;
  }
}

TEST(MotorsizerUsageTest, HelpDescribesEveryOptionWithItsUnits) {
  const ProgramRun run = RunMotorsizer({"--help"});
  EXPECT_EQ(run.status, 0);
  // Options of every page and page labels with units, linear and rotary, must appear in the
  // general help.
  for (const char* part : {"--rotary",
                           "--trapezoidal",
                           "--triangular",
                           "--prefer",
                           "--max-velocity",
                           "--max-acceleration",
                           "--travel-time",
                           "--travel-distance",
                           "--payload",
                           "--dwell-time",
                           "--friction",
                           "--opposing",
                           "--safety-factor",
                           "--language",
                           "--database",
                           "--json",
                           "--family",
                           "--motor",
                           "--shape",
                           "--density-entry",
                           "--outer-diameter",
                           "--inner-diameter",
                           "--length",
                           "--width",
                           "--height",
                           "--diameter",
                           "--base-radius",
                           "--top-radius",
                           "--mass",
                           "--material",
                           "--density",
                           "--check",
                           "Max Velocity (m/s)",
                           "Max Angular Vel. (deg/s)",
                           "Payload Inertia (kg-m^2)",
                           "Friction Torque (N-m)",
                           "Kg/m³"}) {
    EXPECT_TRUE(Has(run.out, part)) << part;
  }
  // A page's help holds its own options, such as --family NAME, and not another page's, such as
  // --shape.
  const ProgramRun motorHelp = RunMotorsizer({"motor", "--help"});
  EXPECT_EQ(motorHelp.status, 0);
  EXPECT_TRUE(Has(motorHelp.out, "--family NAME"));
  EXPECT_FALSE(Has(motorHelp.out, "--shape"));
}

TEST(MotorsizerInertiaTest, ShapesGiveTheCalculatorsResult) {
  // A solid cylinder of 2 kg and 0.1 m diameter has 2 × 0.1² / 8 = 0.0025 kg·m²; result is the
  // text rounded to six places, inertia the full double.
  const ProgramRun solid = RunMotorsizer(
      {"inertia", "--shape", "solid-cylinder", "--outer-diameter", "0.1", "--mass", "2", "--json"});
  EXPECT_EQ(solid.status, 0);
  EXPECT_EQ(
      solid.out,
      "{\"messages\": [], \"result\": \"0.002500\", \"inertia\": 0.0025000000000000005, \"density\": \"\", "
      "\"mass\": 2}\n");

  // Steel at 7750.37 kg/m³ over π × 0.05² × 0.1 m³ gives 6.0871 kg, and 6.0871 × 0.05² / 2 =
  // 0.0076089 kg·m².
  const ProgramRun steel =
      RunMotorsizer({"inertia", "--shape", "solid-cylinder", "--density-entry", "--outer-diameter",
                     "0.1", "--length", "0.1", "--material", "Steel", "--json"});
  EXPECT_EQ(steel.status, 0);
  EXPECT_TRUE(Has(steel.out, R"("result": "0.007609", "inertia": 0.0076089)")) << steel.out;
  EXPECT_TRUE(Has(steel.out, R"("density": "7750.37", "mass": 6.0871)")) << steel.out;

  // Where the page lets Density be typed, --density overwrites the material's.
  const ProgramRun sphere =
      RunMotorsizer({"inertia", "--shape", "sphere", "--density-entry", "--diameter", "0.2",
                     "--material", "Brass", "--density", "1000", "--json"});
  EXPECT_EQ(sphere.status, 0);
  EXPECT_TRUE(Has(sphere.out, R"("density": "1000")")) << sphere.out;
}

TEST(MotorsizerInertiaTest, RefusedShapeExitsOneWithItsMessage) {
  // Equal inner and outer diameters are refused: exit 1, the message, result "0.000", inertia 0
  // and mass null.
  const ProgramRun run = RunMotorsizer({"inertia", "--shape", "hollow-cylinder", "--outer-diameter",
                                        "0.1", "--inner-diameter", "0.1", "--mass", "2", "--json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.out,
      "{\"messages\": [\"The Inner Diameter should be less than the Outer Diameter!\"], \"result\": "
      "\"0.000\", \"inertia\": 0, \"density\": \"\", \"mass\": null}\n");
}

TEST(MotorsizerCatalogTest, BundledCataloguePassesItsCheck) {
  // Both the linear and the rotary lists of the bundled catalogue must pass.
  for (const Args& args : {Args{"catalog", "--check"}, Args{"catalog", "--check", "--rotary"}}) {
    SCOPED_TRACE(Joined(args));
    const ProgramRun run = RunMotorsizer(args);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "\nno problems\n")) << run.out;
  }
}

TEST(MotorsizerCatalogTest, FixtureCatalogueListsAndFails) {
  const ProgramRun listing = RunMotorsizer({"catalog", "--database", kFixture});
  EXPECT_EQ(listing.status, 0);
  // "(no motors)" marks a motor list that is present but empty, "(no motor list)" one whose file
  // is missing.
  EXPECT_EQ(
      listing.out,
      "F1\n  (no motors)\nF2\n  M1\n  M2\n  M3\nF3\n  (no motor list)\nEdge\n  E40\n  PeakShort\n");

  const ProgramRun check = RunMotorsizer({"catalog", "--check", "--database", kFixture});
  EXPECT_EQ(check.status, 1);
  EXPECT_TRUE(Has(check.out, "problem: LinearMotorFamily.dat line 3: the motor list F3.dat"))
      << check.out;

  const ProgramRun rotary =
      RunMotorsizer({"catalog", "--check", "--rotary", "--database", kFixture});
  EXPECT_EQ(rotary.status, 1);
  EXPECT_TRUE(Has(rotary.out, "problem: R1.dat line 2 is empty")) << rotary.out;
  EXPECT_TRUE(Has(rotary.out, "the motor list R2.dat")) << rotary.out;
}

// One catalogue with one fault of each kind a maintainer should fix.
TEST(MotorsizerCatalogTest, CheckNamesEveryFault) {
  const ScratchFolder db;
  const std::string fullLinear =
      "[Motor_Parameters]\nContinuous_Force=30\nPeak_Force=100\nContinuous_Current=2.5\nPeak_Current=8\n"
      "Inductance=10\nResistance=2\nForce_Constant=20\nBack_EMF_Constant=16\nCoil_Weight=2\nCoil_Length="
      "120\n"
      "Electrical_Cycle_Length=60\n";
  // The family list uses CRLF line ends and lists Good twice, Shared also as a rotary family, a
  // name that leads out of the folder, one named like the rotary family list file, and one with a
  // byte that is not GBK.
  db.Write("LinearMotorFamily.dat",
           "Good\r\nGood\r\nShared\r\n../Outside\r\nDDR-Family\r\nBad\xFF\r\n");
  db.Write("DDR-Family.dat", "Shared\n");
  db.Write("Good.dat", "A\n\nA\nB \nNoKey\nText\nMissing\nNoSection\nThermal\n");
  db.Write("Shared.dat", "");
  // A.mtr is complete and its thermal values are positive, 1.3e2 included, so nothing about it may
  // be reported.
  db.Write(
      "A.mtr",
      fullLinear +
          "Thermal_Resistance=0.5\nThermal_Time_Constant=600\nMax_Winding_Temperature=1.3e2\n");
  db.Write("Thermal.mtr",
           fullLinear +
               "Thermal_Resistance=abc\nThermal_Time_Constant=-60\nMax_Winding_Temperature=0\n");
  db.Write("B .mtr", fullLinear);
  std::string noKey = fullLinear;
  // 14 is the length of "Inductance=10\n", so the key is gone.
  noKey.erase(noKey.find("Inductance=10\n"), 14);
  db.Write("NoKey.mtr", noKey);
  std::string text = fullLinear;
  // 12 and 15 are the lengths of the replaced texts; the new values still start with a number, so
  // they compute as 2 and 1.
  text.replace(text.find("Resistance=2"), 12, "Resistance=2 Ohm");
  text.replace(text.find("Coil_Length=120"), 15, "Coil_Length=1,5");
  db.Write("Text.mtr", text);
  // A key with no [Motor_Parameters] section above it.
  db.Write("NoSection.mtr", "Continuous_Force=30\n");

  const ProgramRun run = RunMotorsizer({"catalog", "--check", "--database", db.Path()});
  EXPECT_EQ(run.status, 1);
  for (const char* problem : {
           "LinearMotorFamily.dat line 2: the family \"Good\" is listed twice (first on line 1)",
           "\"Shared\" is also a rotary family",
           "\"../Outside\" leads outside the catalogue folder",
           "family \"DDR-Family\" is named like a family list file",
           "holds bytes that are not GBK",
           "Good.dat line 2 is empty",
           "Good.dat line 3: the motor \"A\" is listed twice",
           "the motor name \"B \" has blanks around it",
           "NoKey.mtr lacks the key Inductance",
           "Text.mtr: Resistance = \"2 Ohm\" is not a plain number (it computes as 2)",
           "Text.mtr: Coil_Length = \"1,5\" is not a plain number (it computes as 1)",
           "Good.dat line 7: the motor file Missing.mtr is missing",
           "NoSection.mtr has no [Motor_Parameters] section",
           "Thermal.mtr: Thermal_Resistance = \"abc\" is not a positive number",
           "Thermal.mtr: Thermal_Time_Constant = \"-60\" is not a positive number",
           "Thermal.mtr: Max_Winding_Temperature = \"0\" is not a positive number",
       }) {
    EXPECT_TRUE(Has(run.out, std::string("problem: ") + problem) || Has(run.out, problem))
        << problem << "\n"
        << run.out;
  }
  // A complete motor and an empty but present motor list are no faults; a family listed twice
  // has its faults named once.
  EXPECT_FALSE(Has(run.out, "A.mtr"));
  EXPECT_FALSE(Has(run.out, "Shared.dat of"));
  // find and rfind agree only when the text appears once, though Good is listed twice.
  EXPECT_EQ(run.out.find("Good.dat line 2 is empty"), run.out.rfind("Good.dat line 2 is empty"));
}

}  // namespace
}  // namespace zolt::testing
