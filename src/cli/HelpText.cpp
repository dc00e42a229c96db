#include "cli/HelpText.h"

#include <algorithm>
#include <vector>

#include "app/InterfaceTexts.h"
#include "pages/PageFields.h"
#include "cli/TextColumns.h"
#include "inertia/InertiaCalculator.h"
#include "controls/InertiaControlIds.h"
#include "inertia/MaterialTable.h"
#include "inertia/ShapeDescription.h"

namespace zolt::cli {
namespace {

// An option and what it does.
struct OptionHelp {
  std::string option;
  std::string description;
};

constexpr std::size_t kDescriptionColumn = 27;
constexpr std::size_t kLineWidth = 98;

// Options in two columns, each description wrapped at word boundaries under its column.
std::string OptionBlock(const std::string& heading, const std::vector<OptionHelp>& options) {
  std::string out = heading + "\n";
  for (const OptionHelp& help : options) {
    std::string line = "  " + help.option;
    line += line.size() + 2 > kDescriptionColumn
                ? std::string("\n") + std::string(kDescriptionColumn, ' ')
                : std::string(kDescriptionColumn - line.size(), ' ');
    std::size_t column = kDescriptionColumn;
    std::size_t start = 0;
    bool first = true;
    while (start < help.description.size()) {
      std::size_t end = help.description.find(' ', start);
      if (end == std::string::npos) end = help.description.size();
      const std::string word = help.description.substr(start, end - start);
      if (!first && column + 1 + DisplayWidth(word) > kLineWidth) {
        line += "\n" + std::string(kDescriptionColumn, ' ');
        column = kDescriptionColumn;
        first = true;
      }
      if (!first) {
        line += ' ';
        ++column;
      }
      line += word;
      column += DisplayWidth(word);
      first = false;
      start = end + 1;
    }
    out += line + "\n";
  }
  return out;
}

// The English label of a control of one page, from the interface text tables.
std::string EnglishLabel(TextScope page, ControlId id) {
  for (const InterfaceText& text : PageTexts()) {
    if (text.id == id && (text.scope == page || text.scope == TextScope::BothPages)) return text.english;
  }
  return {};
}

std::string LabelWithUnit(std::string_view label, std::string_view unit) {
  return std::string(label) + " (" + std::string(unit) + ")";
}

std::string PageOptionsHelp() {
  std::vector<OptionHelp> options = {
      {"--rotary", "the rotary (direct-drive) page; default: the linear page"},
      {"--trapezoidal", "click \"Trapezoidal\": Velocity and Acceleration become preferred"},
      {"--triangular", "click \"Triangular\": Time becomes preferred"},
      {"--prefer LIST",
       "after the profile click, uncheck all \"Preference Options\", then click each named box in "
       "order: "
       "a comma-separated subset of velocity, acceleration and time, or none. With Trapezoidal one or "
       "two "
       "boxes may stay checked, with Triangular one; a refused click is a usage error"},
  };
  const std::span<const ConditionRow> linear = ConditionRows(MotorKind::Linear);
  const std::span<const ConditionRow> rotary = ConditionRows(MotorKind::Rotary);
  for (std::size_t i = 0; i < linear.size(); ++i) {
    const std::string onLinear =
        LabelWithUnit(EnglishLabel(TextScope::LinearPage, linear[i].label), linear[i].unit);
    const std::string onRotary =
        LabelWithUnit(EnglishLabel(TextScope::RotaryPage, rotary[i].label), rotary[i].unit);
    std::string description =
        onLinear == onRotary ? onLinear : "linear: " + onLinear + "; rotary: " + onRotary;
    if (rotary[i].entryIsCalculated) description += ", the field the inertia calculator fills";
    options.push_back({std::string(linear[i].option) + " TEXT", description});
  }
  options.insert(
      options.end(),
      {
          {"--safety-factor PCT", "Safety Factor: 0%, 10%, 20%, 30%, 40% or 50% (default 30%)"},
          {"--language en|zh", "language of the labels and messages (default en)"},
          {"--database DIR", "the motor catalogue folder (default: Database beside the executable)"},
          {"--json", "write one JSON object instead of the report"},
      });
  return OptionBlock("Page options (profile and motor):", options) +
         "\nEvery TEXT is typed into its field as given and read the way the page reads it: the "
         "leading\n"
         "decimal number counts (\"12abc\" is 12, \"1,5\" is 1); a blank or a text without a number is "
         "0.\n"
         "Options left out leave the page as it starts: the linear page Trapezoidal with Velocity and\n"
         "Acceleration, the rotary page Triangular with Time, every field empty. Angles are degrees.\n";
}

std::string MotorOptionsHelp() {
  return OptionBlock(
      "Motor options:",
      {{"--family NAME",
        "choose this entry of \"Motor Family\" (default: the page's first choice, the second linear "
        "family or the first rotary family)"},
       {"--motor NAME",
        "choose this entry of \"Selected Motor\"; its values are shown and then \"Calculate Motor\" "
        "checks it. Without --motor the press searches the whole family (\"--Any--\"). A family or "
        "motor the list does not hold is a usage error"}});
}

// The shapes that have a field, and whether only in DensityEntry.
std::string ShapesWith(ControlId field) {
  std::string shapes;
  for (int k = 0; k < kShapeKindCount; ++k) {
    const ShapeDescription& shape = DescribeShape(static_cast<ShapeKind>(k));
    const bool densityOnly = shape.densityOnlyDimension && shape.densityOnlyDimension->id == field;
    const bool always = std::any_of(shape.dimensions.begin(), shape.dimensions.end(),
                                    [field](const FieldDescription& d) { return d.id == field; });
    if (!densityOnly && !always) continue;
    if (!shapes.empty()) shapes += ", ";
    shapes += ShapeOptionName(shape.kind);
    if (densityOnly) shapes += " (with --density-entry)";
  }
  return shapes;
}

std::string FieldLabel(ControlId field) {
  for (int k = 0; k < kShapeKindCount; ++k) {
    const ShapeDescription& shape = DescribeShape(static_cast<ShapeKind>(k));
    if (shape.densityOnlyDimension && shape.densityOnlyDimension->id == field) {
      return LabelWithUnit(shape.densityOnlyDimension->label, shape.densityOnlyDimension->unit);
    }
    for (const FieldDescription& d : shape.dimensions) {
      if (d.id == field) return LabelWithUnit(d.label, d.unit);
    }
  }
  return {};
}

// The shapes whose Density can be typed only for the material "Other".
std::string OnlyForOther() {
  std::string shapes;
  for (int k = 0; k < kShapeKindCount; ++k) {
    const ShapeDescription& shape = DescribeShape(static_cast<ShapeKind>(k));
    if (!shape.densityEditableOnlyForOther) continue;
    shapes += (shapes.empty() ? "" : " and ") + std::string(ShapeOptionName(shape.kind));
  }
  return shapes;
}

std::string InertiaOptionsHelp() {
  std::string shapes;
  for (int k = 0; k < kShapeKindCount; ++k) {
    shapes += (k == 0 ? "" : ", ") + std::string(ShapeOptionName(static_cast<ShapeKind>(k)));
  }
  std::string materials;
  for (const Material& material : MaterialTable()) {
    materials += (materials.empty() ? "" : ", ") + std::string(material.name);
  }
  std::vector<OptionHelp> options{
      {"--shape SHAPE", "the shape page to fill (required): " + shapes},
      {"--density-entry",
       "click the page's density radio: the mass becomes the volume times the density"}};
  for (const ShapeFieldOption& option : ShapeFieldOptions()) {
    if (option.field == inertia_ids::kMass) {
      options.push_back(
          {std::string(option.option) + " TEXT",
           LabelWithUnit(kMassField.label, kMassField.unit) + ": every shape, in mass entry"});
    } else {
      options.push_back({std::string(option.option) + " TEXT",
                         FieldLabel(option.field) + ": " + ShapesWith(option.field)});
    }
  }
  options.push_back({"--material NAME",
                     "with --density-entry, choose " + materials + "; its density is written into Density"});
  options.push_back({"--density TEXT", LabelWithUnit(kDensityField.label, kDensityField.unit) +
                                           ": with --density-entry, overwrites the material's where the "
                                           "page lets it be typed (" +
                                           OnlyForOther() + ": only with --material Other)"});
  options.push_back({"--json", "write one JSON object instead of the report"});
  return OptionBlock("Inertia options (the result is in " + std::string(kCalcInertiaUnit) +
                         "; the calculator's texts are always English):",
                     options) +
         "\nTyping into a field the shape does not have, or that its page has disabled, is a usage "
         "error.\n";
}

std::string CatalogOptionsHelp() {
  return OptionBlock(
      "Catalog options:",
      {{"--rotary", "the rotary families (default: the linear families)"},
       {"--check",
        "also report every problem a catalogue maintainer should fix: a missing list or motor file, a "
        "missing key, a value that is not a plain number, an empty line, blanks around a name, a name "
        "listed twice, a name that leads outside the folder, a family named like a family list file or "
        "used by both kinds; exits 1 when there is one"},
       {"--database DIR", "the motor catalogue folder (default: Database beside the executable)"}});
}

constexpr const char* kExitStatus = R"(Exit status:
  0  the operation ran (also when no suitable motor is found or the chosen one is not suitable)
  1  a message refused the calculation (a missing or inconsistent entry), the inertia input was
     refused, or catalog --check found a problem
  2  usage error; the reason is one line on stderr
)";

constexpr const char* kOverview =
    R"(motorsizer runs the sizing page of ZoltMotorSizer without a window: it fills the page as a
user would, presses its button and reports what the page then shows.

Usage:
  motorsizer profile [PAGE OPTIONS]                   press "Calculate Profile"
  motorsizer motor [PAGE OPTIONS] [--family NAME] [--motor NAME]
                                                      press "Calculate Motor"
  motorsizer inertia --shape SHAPE [INERTIA OPTIONS]  press "Calculate" in the inertia calculator
  motorsizer catalog [--rotary] [--check] [--database DIR]
                                                      list the families and their motors
  motorsizer [SUBCOMMAND] --help                      this help, or that of one subcommand
)";

}  // namespace

std::string HelpText(std::optional<Subcommand> topic) {
  if (!topic) {
    return std::string(kOverview) + "\n" + PageOptionsHelp() + "\n" + MotorOptionsHelp() + "\n" +
           InertiaOptionsHelp() + "\n" + CatalogOptionsHelp() + "\n" + kExitStatus;
  }
  switch (*topic) {
    case Subcommand::Profile:
      return "Usage: motorsizer profile [PAGE OPTIONS]\n"
             "Fills the sizing page and presses \"Calculate Profile\".\n\n" +
             PageOptionsHelp() + "\n" + kExitStatus;
    case Subcommand::Motor:
      return "Usage: motorsizer motor [PAGE OPTIONS] [--family NAME] [--motor NAME]\n"
             "Fills the sizing page, chooses the family and motor, and presses \"Calculate "
             "Motor\".\n\n" +
             PageOptionsHelp() + "\n" + MotorOptionsHelp() + "\n" + kExitStatus;
    case Subcommand::Inertia:
      return "Usage: motorsizer inertia --shape SHAPE [INERTIA OPTIONS]\n"
             "Fills one shape page of the inertia calculator and presses \"Calculate\".\n\n" +
             InertiaOptionsHelp() + "\n" + kExitStatus;
    case Subcommand::Catalog:
      return "Usage: motorsizer catalog [--rotary] [--check] [--database DIR]\n"
             "Lists the motor families of one kind, each with its motors.\n\n" +
             CatalogOptionsHelp() + "\n" + kExitStatus;
  }
  return {};
}

}  // namespace zolt::cli
