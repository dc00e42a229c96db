/*
 * Carries out a parsed command: help text, a usage error, a page command, an inertia command or a
 * catalog command. Each path returns a CommandOutput holding stdout text, stderr text and an exit
 * status. A page command runs the page driver, takes a snapshot of the resulting window, and
 * writes it as JSON, a table or a report. Its status comes from CalculationRefused, so the status
 * is the same for every output form.
 */
#include "cli/RunCommand.h"

#include <filesystem>

#include "cli/CatalogCheck.h"
#include "cli/ComparisonOutput.h"
#include "cli/HelpText.h"
#include "cli/InertiaOutput.h"
#include "cli/PageDriver.h"
#include "cli/PageJson.h"
#include "cli/PageReport.h"
#include "cli/PageSnapshot.h"
#include "database/DatabasePath.h"

namespace zolt::cli {
namespace {

CommandOutput Usage(const UsageError& error) {
  // Stdout stays empty; the single stderr line carries the program name and the reason, and the
  // status is kUsage.
  return {{}, "motorsizer: " + error.reason + "\n", kUsage};
}

// The page's messages, as the report begins, then the comparison table.
std::string TableOutput(const PageSnapshot& page, const std::vector<ComparisonRow>& rows,
                        InterfaceLanguage language) {
  std::string out;
  for (const std::string& message : page.messages) out += "! " + message + "\n";
  if (!page.messages.empty()) out += "\n";
  return out + ComparisonTable(rows, language, page.kind);
}

CommandOutput RunPage(const PageCommand& command) {
  const bool motor = command.which == Subcommand::Motor;
  // The report shows no comparison, so only the JSON and the table have the rows made.
  const bool compare = motor && (command.options.json || command.options.table);
  ComparisonCollector comparison;
  // The observer points at the local collector, which outlives the call and TakeRows; without an
  // observer, rows stays empty.
  auto ran = RunPageCommand(command, compare ? &comparison : nullptr);
  if (const UsageError* error = std::get_if<UsageError>(&ran)) return Usage(*error);
  // The usage-error case has already returned, so the variant holds the window here.
  const HeadlessWindow& window = *std::get<std::unique_ptr<HeadlessWindow>>(ran);
  const PageSnapshot page = TakeSnapshot(window.Controls(), window.Kind());
  std::vector<ComparisonRow> rows = comparison.TakeRows();
  SortByDefault(rows);
  CommandOutput output;
  // If both --json and --table are given, JSON wins.
  if (command.options.json)
    output.out = PageJson(page, motor ? &rows : nullptr);
  else if (command.options.table)
    output.out = TableOutput(page, rows, command.options.language);
  else
    output.out = PageReport(page, motor);
  output.status = CalculationRefused(window, command.which) ? kRefused : kRan;
  return output;
}

CommandOutput RunInertia(const InertiaCommand& command) {
  auto ran = RunInertiaCommand(command);
  if (const UsageError* error = std::get_if<UsageError>(&ran)) return Usage(*error);
  const InertiaOutcome& outcome = std::get<InertiaOutcome>(ran);
  CommandOutput output;
  output.out = command.json ? InertiaJson(outcome) : InertiaReport(outcome);
  // Any inertia message, whatever its text, makes the status kRefused.
  output.status = outcome.messages.empty() ? kRan : kRefused;
  return output;
}

CommandOutput RunCatalog(const CatalogCommand& command) {
  const std::string database = command.database.value_or(DefaultDatabaseFolder());
  // With the error_code overload, a failed status query returns false instead of throwing, and it
  // is reported as a missing folder.
  std::error_code ignored;
  if (!std::filesystem::is_directory(database, ignored)) {
    return Usage({"the catalogue folder \"" + database + "\" does not exist"});
  }
  const CatalogReport report = ListCatalog(database, command.kind, command.check);
  // Without its family list there is nothing to list; a check names it as a problem.
  if (!report.familyListFault.empty() && !command.check) {
    return {{}, "motorsizer: " + report.familyListFault + "\n", kRefused};
  }
  CommandOutput output{report.listing, {}, kRan};
  if (command.check) {
    output.out += "\n";
    for (const std::string& problem : report.problems) output.out += "problem: " + problem + "\n";
    // Two problems, for example, give "2 problem(s)" and status kRefused.
    output.out += report.problems.empty()
                      ? "no problems\n"
                      : std::to_string(report.problems.size()) + " problem(s)\n";
    if (!report.problems.empty()) output.status = kRefused;
  }
  return output;
}

}  // namespace

CommandOutput RunCommand(const ParsedCommand& command) {
  if (const auto* help = std::get_if<HelpRequest>(&command))
    return {HelpText(help->topic), {}, kRan};
  if (const auto* error = std::get_if<UsageError>(&command)) return Usage(*error);
  if (const auto* page = std::get_if<PageCommand>(&command)) return RunPage(*page);
  if (const auto* inertia = std::get_if<InertiaCommand>(&command)) return RunInertia(*inertia);
  // The last alternative is taken to be CatalogCommand; std::get throws bad_variant_access if it
  // is not.
  return RunCatalog(std::get<CatalogCommand>(command));
}

}  // namespace zolt::cli
