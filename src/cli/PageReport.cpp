#include "cli/PageReport.h"

#include "cli/TerminalSafe.h"
#include "cli/TextColumns.h"
#include "numbers/FormatFixed3.h"

namespace zolt::cli {
namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string Mark(bool on, bool radio) {
  if (radio) return on ? "(*) " : "( ) ";
  return on ? "[x] " : "[ ] ";
}

// Field texts may come from a motor file, so they are written terminal-safe.
void AddFields(Rows& rows, const std::vector<FieldShown>& fields) {
  for (const FieldShown& field : fields)
    rows.push_back({field.label, TerminalSafe(field.text), std::string(field.unit)});
}

// A list entry as the catalogue names it, terminal-safe. An empty entry, or one with blanks at
// an end, is shown in quotes so it can be seen.
std::string Visible(const std::string& entry) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const std::string shown = TerminalSafe(entry);
  if (entry.empty() || blank(entry.front()) || blank(entry.back())) return "\"" + shown + "\"";
  return shown;
}

// The entries of a list, the selected one in brackets.
std::string ListLine(const ListShown& list) {
  std::string line;
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    if (!line.empty()) line += ", ";
    const std::string entry = Visible(list.entries[i]);
    line += static_cast<int>(i) == list.selection ? "[" + entry + "]" : entry;
  }
  return line;
}

std::string PlotSection(const PlotShown& plot) {
  if (!plot.drawn) return {};
  std::string out = "  " + plot.caption + "\n";
  Rows rows{{"s", plot.valueAxisTitle}};
  for (const PlotPoint& point : plot.points)
    rows.push_back({FormatFixed3(point.x), FormatFixed3(point.y)});
  return out + AlignedRows(rows, "    ");
}

}  // namespace

std::string PageReport(const PageSnapshot& page, bool withMotorGroup) {
  std::string out;
  for (const std::string& message : page.messages) out += "! " + message + "\n";
  if (!page.messages.empty()) out += "\n";

  out += page.profileGroup + ": " + Mark(page.trapezoidal, true) + page.shapeTrapezoidal + "  " +
         Mark(!page.trapezoidal, true) + page.shapeTriangular + "  " +
         Mark(page.returnMove, false) + page.returnMoveLabel + "\n";
  out += page.preferenceGroup + ":";
  for (const auto& [label, checked] : page.preferences) out += " " + Mark(checked, false) + label;
  out += "\n\n";

  Rows conditions{{page.conditionsGroup, page.userEntryHeading, page.calculatedHeading}};
  for (const ConditionShown& row : page.conditions) {
    conditions.push_back({"  " + row.label, TerminalSafe(row.entry.value_or("-")), row.calculated,
                          std::string(row.unit)});
  }
  out += AlignedRows(conditions, "") + "\n";

  Rows results;
  AddFields(results, page.results);
  out += page.resultGroup + "\n" + AlignedRows(results, "  ") + "\n";

  if (withMotorGroup) {
    // The lists in a block of their own, so their long lines do not push the units aside.
    Rows lists;
    for (const ListShown* list :
         {&page.safetyFactor, &page.family, &page.selectedMotor, &page.suitableMotors}) {
      lists.push_back({list->label, ListLine(*list)});
    }
    Rows motor;
    AddFields(motor, page.checkEntries);
    AddFields(motor, page.motor);
    out += page.motorGroup + "\n" + AlignedRows(lists, "  ") + AlignedRows(motor, "  ");
    Rows application;
    AddFields(application, page.application);
    out += "  " + page.applicationGroup + "\n" + AlignedRows(application, "    ") + "\n";
  }

  if (page.velocityPlot.drawn || page.loadPlot.drawn) {
    out += page.plotGroup + "\n" + PlotSection(page.velocityPlot) + PlotSection(page.loadPlot);
  }
  return out;
}

}  // namespace zolt::cli
