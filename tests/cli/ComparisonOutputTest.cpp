// motorsizer's comparison table and JSON "candidates" against the rows the page hands a
// comparison observer for the same entries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "app/ComparisonTexts.h"
#include "cli/CommandLine.h"
#include "cli/RunCommand.h"
#include "controls/ControlIds.h"
#include "pages/ComparisonCells.h"
#include "pages/ComparisonObserver.h"
#include "support/MemoryPage.h"

namespace zolt::testing {
namespace {

using Args = std::vector<std::string>;

// Both the page driven here and the command line read this fixture catalogue, so the page's rows
// and the printed candidates come from the same motors.
const std::string kDatabase = ZOLT_COMPARISON_FIXTURE_DATABASE;

// The worked move with M = 10 kg on the 1 kg coils, a 48 V bus and a 40 °C cabinet.
const Args kEntries = {
    "--travel-distance", "1",   "--max-velocity", "1",  "--max-acceleration", "2", "--payload", "9",
    "--dwell-time",      "0.5", "--bus-voltage",  "48", "--ambient",          "40"};

// One press of the page and the matching command line: the all-families search when allFamilies is
// set, otherwise one family's Calculate Motor; family is null in the all-families press and is
// then never read.
struct Press {
  const char* name;
  bool allFamilies;
  const char* family;  // for one family's search
  InterfaceLanguage language;
};

// Two presses cover both branches of PageRows and RunInProcess and both languages; each test runs
// every press under a SCOPED_TRACE with its name.
const Press kPresses[] = {
    {"family CA", false, "CA", InterfaceLanguage::English},
    {"all families, Chinese", true, nullptr, InterfaceLanguage::Chinese},
};

// The rows of the press on a page driven as the window drives it, in the default order.
std::vector<ComparisonRow> PageRows(const Press& press) {
  MemoryPage page(MotorKind::Linear, kDatabase);
  // Entries are taken as option and value pairs; i + 1 < size stops before a last option that has
  // no value.
  for (std::size_t i = 0; i + 1 < kEntries.size(); i += 2) {
    const std::string& option = kEntries[i];
    // Any option not named in this chain falls to the ambient entry, so an option added to
    // kEntries needs its own branch here.
    const ControlId field = option == "--travel-distance"    ? ids::kTravelDistanceEntry
                            : option == "--max-velocity"     ? ids::kMaxVelocityEntry
                            : option == "--max-acceleration" ? ids::kMaxAccelerationEntry
                            : option == "--payload"          ? ids::kPayloadMassEntry
                            : option == "--dwell-time"       ? ids::kDwellTimeEntry
                            : option == "--bus-voltage"      ? ids::kBusVoltageEntry
                                                             : ids::kAmbientEntry;
    page.controls.SetText(field, kEntries[i + 1]);
  }
  ComparisonCollector collector;
  // The collector is set before the press so it receives the rows that press produces.
  page.page.SetComparisonObserver(&collector);
  if (press.allFamilies) {
    page.page.OnSearchAllFamilies();
  } else {
    EXPECT_TRUE(page.SelectFamily(press.family));
    // The index is the list count less one, so the last entry of Selected Motor is picked before
    // Calculate Motor is pressed.
    page.PickSelectedMotor(page.controls.ListCount(ids::kSelectedMotor) - 1);
    page.page.OnCalculateMotor();
  }
  std::vector<ComparisonRow> rows = collector.TakeRows();
  // The command line's candidates are compared position by position, so the page's rows must be
  // put in the same default order first.
  SortByDefault(rows);
  return rows;
}

// Builds the argument list the program would get and runs parsing and the command in this process,
// returning what it writes; output is the format option, --json or --table. A status other than
// kRan fails the test with run.error, but the text is still returned.
std::string RunInProcess(const Press& press, std::string_view output) {
  Args args = {"motor", "--database", kDatabase};
  args.insert(args.end(), kEntries.begin(), kEntries.end());
  if (press.allFamilies) {
    args.push_back("--all-families");
  } else {
    args.insert(args.end(), {"--family", press.family});
  }
  args.insert(args.end(), {"--language", IsChinese(press.language) ? "zh" : "en"});
  args.emplace_back(output);
  // The views point into args, which stays alive until RunCommand has returned.
  const std::vector<std::string_view> views(args.begin(), args.end());
  const cli::CommandOutput run = cli::RunCommand(cli::ParseCommandLine(views));
  EXPECT_EQ(run.status, cli::kRan) << run.error;
  return run.out;
}

// The cells of one table line: columns are two or more blanks apart, cells hold single blanks
// at most ("Not suitable", "continuous, peak").
std::vector<std::string> Cells(std::string_view line) {
  // Example: "  M1  CA  Not suitable" starts at 2, the gap at 4 gives "M1", the next cell runs
  // from 6 to the gap at 8 as "CA", and from 10 no gap is left, so "Not suitable" runs to the end;
  // blanks at the line's end make find_first_not_of return npos, so no empty cell is added.
  std::vector<std::string> cells;
  std::size_t i = line.find_first_not_of(' ');
  while (i != std::string_view::npos) {
    std::size_t end = line.find("  ", i);
    cells.emplace_back(line.substr(i, end == std::string_view::npos ? end : end - i));
    i = end == std::string_view::npos ? end : line.find_first_not_of(' ', end);
  }
  return cells;
}

TEST(ComparisonOutputTest, JsonCandidatesAreThePagesRowsInTheDefaultOrder) {
  for (const Press& press : kPresses) {
    SCOPED_TRACE(press.name);
    const std::vector<ComparisonRow> rows = PageRows(press);
    const auto json = nlohmann::json::parse(RunInProcess(press, "--json"));
    const auto& candidates = json.at("candidates");
    ASSERT_EQ(candidates.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const ComparisonRow& row = rows[i];
      const auto& candidate = candidates[i];
      // Three text members, nine numbers and failed make thirteen, so a key added to or dropped
      // from the output fails here.
      EXPECT_EQ(candidate.size(), 13u);
      EXPECT_EQ(candidate.at("motor"), row.motor);
      EXPECT_EQ(candidate.at("family"), row.family);
      EXPECT_EQ(candidate.at("suitable"), row.suitable);
      for (const auto& [key, value] :
           {std::pair{"rms_use", row.rmsUse}, std::pair{"peak_use", row.peakUse},
            std::pair{"bus_voltage", row.busVoltage}, std::pair{"voltage_use", row.voltageUse},
            std::pair{"winding_temperature", row.windingTemperature},
            std::pair{"regen_energy", row.regenEnergy}, std::pair{"moving_mass", row.movingMass},
            std::pair{"continuous_current", row.continuousCurrent},
            std::pair{"peak_current", row.peakCurrent}}) {
        // An empty optional must print as JSON null, not 0 or a missing key, and a present value
        // must read back to exactly the page's double.
        if (value) {
          EXPECT_EQ(candidate.at(key).get<double>(), *value) << row.motor << " " << key;
        } else {
          EXPECT_TRUE(candidate.at(key).is_null()) << row.motor << " " << key;
        }
      }
      std::vector<std::string> failed;
      // Failed checks are compared as their key strings, in the row's order.
      for (const FailedCheck check : row.failed) failed.emplace_back(FailedCheckKey(check));
      EXPECT_EQ(candidate.at("failed").get<std::vector<std::string>>(), failed);
    }
  }
}

TEST(ComparisonOutputTest, TableLinesAreThePagesRowsWithHeadingsInTheLanguage) {
  for (const Press& press : kPresses) {
    SCOPED_TRACE(press.name);
    const std::vector<ComparisonRow> rows = PageRows(press);
    const std::string table = RunInProcess(press, "--table");
    std::vector<std::string_view> lines;
    // Each table line ends in '\n'; after the last one start equals table.size() and the loop ends
    // without adding an empty line.
    for (std::size_t start = 0; start < table.size();) {
      const std::size_t end = table.find('\n', start);
      lines.push_back(std::string_view(table).substr(start, end - start));
      start = end + 1;
    }
    ASSERT_EQ(lines.size(), rows.size() + 1);
    std::vector<std::string> headings;
    for (int c = 0; c < kComparisonColumnCount; ++c)
      headings.push_back(
          ComparisonHeading(static_cast<ComparisonColumn>(c), press.language, false));
    EXPECT_EQ(Cells(lines[0]), headings);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::vector<std::string> cells;
      for (int c = 0; c < kComparisonColumnCount; ++c) {
        std::string cell =
            ComparisonCellText(rows[i], static_cast<ComparisonColumn>(c), press.language);
        // Cells merges an empty cell into the gap around it, so the expected list leaves empty
        // cells out as well.
        if (!cell.empty()) cells.push_back(std::move(cell));  // a blank cell is only blanks
      }
      EXPECT_EQ(Cells(lines[i + 1]), cells) << lines[i + 1];
    }
  }
}

TEST(ComparisonOutputTest, TheProgramRefusesCombinationsThatMeanNothing) {
  const struct {
    Args args;
    const char* reason;
  } cases[] = {
      {{"motor", "--all-families", "--family", "CA"}, "--all-families"},
      {{"motor", "--all-families", "--motor", "K1"}, "--all-families"},
      {{"motor", "--table", "--json"}, "--table"},
      {{"profile", "--table"}, "--table"},
  };
  for (const auto& c : cases) {
    Args args = c.args;
    args.insert(args.end(), {"--database", kDatabase});
    // This goes through RunMotorsizer rather than RunCommand, so the exit status and both streams
    // are checked.
    const ProgramRun run = RunMotorsizer(args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace zolt::testing
