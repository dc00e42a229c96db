/*
 * Declares motorsizer's command line with CLI11: four subcommands, each with option groups whose
 * callbacks write straight into the caller's OptionTargets, so those structs are the parsed
 * command once parsing ends. Values that need checking, such as preference lists, the language,
 * the shape and the exclusive profile radios, are turned into page terms inside the callbacks and
 * refused by throwing CLI::ValidationError. Finish makes every option act as soon as it is read,
 * so the first refusal on the line is the one reported. The help text is written from these same
 * declarations, with field descriptions from OptionDescriptions.
 */
#include "cli/OptionDeclarations.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/OptionDescriptions.h"
#include "controls/ControlIds.h"
#include "inertia/InertiaCalculator.h"
#include "pages/PageFields.h"

namespace zolt::cli {
namespace {

// Text shown at the top of motorsizer's own help.
constexpr const char* kOverview =
    "motorsizer runs the sizing page of ZoltMotorSizer without a window: it fills the page as a "
    "user would, presses its button and reports what the page then shows.";

// Footer of the top-level help; it lists what each exit status means.
constexpr const char* kExitStatus = R"(Exit status:
  0  the operation ran (also when no suitable motor is found or the chosen one is not suitable)
  1  a message refused the calculation (a missing or inconsistent entry), the inertia input was
     refused, catalog --check found a problem, or part of a --case could not be applied
  2  usage error (also a --case that is no sizing case, a --save-case that cannot be written);
     the reason is one line on stderr)";

// Footer of the profile and motor help, stating how typed texts are read and what the page starts
// with.
constexpr const char* kPageNotes =
    R"(Every TEXT is typed into its field as given and read the way the page reads it: the leading
decimal number counts ("12abc" is 12, "1,5" is 1); a blank or a text without a number is 0.
Options left out leave the page as it starts: the linear page Trapezoidal with Velocity and
Acceleration, the rotary page Triangular with Time, every field empty. Angles are degrees.)";

constexpr const char* kInertiaNotes =
    "Typing into a field the shape does not have, or that its page has disabled, is a usage error.";

constexpr const char* kDatabase =
    "the motor catalogue folder (default: Database beside the executable)";
constexpr const char* kJson = "write one JSON object instead of the report";

// [[noreturn]] lets the functions below end in a Refuse without a return value; the thrown error
// carries the reason out of the parse.
[[noreturn]] void Refuse(std::string reason) { throw CLI::ValidationError(std::move(reason)); }

// An option whose value is kept exactly as typed.
CLI::Option* AddText(CLI::App& app, std::string_view name, std::optional<std::string>& target,
                     const std::string& description, const std::string& valueName) {
  // The callback holds the target by reference, so the target must outlive the App. An empty value
  // still sets it, so a blank option given on the line differs from one left out.
  return app
      .add_option_function<std::string>(
          std::string(name), [&target](const std::string& value) { target = value; }, description)
      ->type_name(valueName);
}

// Maps each word of --prefer to the check box it clicks.
struct PreferenceName {
  std::string_view name;
  ControlId box;
};

constexpr PreferenceName kPreferenceNames[] = {
    {"velocity", ids::kPreferVelocity},
    {"acceleration", ids::kPreferAcceleration},
    {"time", ids::kPreferTime},
};

// The boxes of a --prefer list, in the order they are to be clicked.
std::vector<ControlId> PreferenceClicks(std::string_view list) {
  std::vector<ControlId> boxes;
  // "none" gives an empty list: ClickPreferences then only unchecks every box and clicks none.
  if (list == "none") return boxes;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    // Each item runs from start to the next comma, or to the end. For "velocity,time": "velocity"
    // first, then start becomes 9 and "time" is read up to npos, which returns. An empty item, as
    // in "velocity," or an empty list, matches no name and is refused.
    const std::string_view name = list.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const auto known = std::find_if(std::begin(kPreferenceNames), std::end(kPreferenceNames),
                                    [name](const PreferenceName& p) { return p.name == name; });
    if (known == std::end(kPreferenceNames)) {
      Refuse(
          "--prefer takes a comma-separated list of velocity, acceleration and time, or none; \"" +
          std::string(name) + "\" is none of them");
    }
    // A second click on the same box would take its mark away again.
    if (std::find(boxes.begin(), boxes.end(), known->box) != boxes.end()) {
      Refuse("--prefer names \"" + std::string(name) + "\" twice");
    }
    boxes.push_back(known->box);
    if (comma == std::string_view::npos) return boxes;
    start = comma + 1;
  }
}

InterfaceLanguage LanguageNamed(std::string_view name) {
  if (name == "en") return InterfaceLanguage::English;
  if (name == "zh") return InterfaceLanguage::Chinese;
  // Refuse never returns, so no value is needed after it.
  Refuse("--language takes en or zh, not \"" + std::string(name) + "\"");
}

ShapeKind ShapeNamed(std::string_view name) {
  // Shape kinds are tried in order by their option names; a name that matches none is refused with
  // the full list.
  for (int k = 0; k < kShapeKindCount; ++k) {
    if (ShapeOptionName(static_cast<ShapeKind>(k)) == name) return static_cast<ShapeKind>(k);
  }
  Refuse("--shape takes " + ShapeNames() + ", not \"" + std::string(name) + "\"");
}

// The profile radios: a click on one after the other would undo it.
void AddProfileClick(CLI::App& app, const char* name, ProfileClick click, const char* description,
                     std::optional<ProfileClick>& target) {
  // Both profile flags share one target. Whether it is already set is the only test, so naming the
  // same flag twice is refused as well.
  app.add_flag_callback(
      name,
      [&target, click] {
        if (target) Refuse("--trapezoidal and --triangular exclude each other");
        target = click;
      },
      description);
}

void AddPageOptions(CLI::App& app, PageOptions& o) {
  // Sets the help group for every option added after this call; Finish moves it back to "Options"
  // for the help flag.
  app.option_defaults()->group("Page options");
  app.add_flag_callback(
      "--rotary", [&o] { o.kind = MotorKind::Rotary; },
      "the rotary (direct-drive) page; default: the linear page");
  AddProfileClick(app, "--trapezoidal", ProfileClick::Trapezoidal,
                  "click \"Trapezoidal\": Velocity and Acceleration become preferred", o.shape);
  AddProfileClick(app, "--triangular", ProfileClick::Triangular,
                  "click \"Triangular\": Time becomes preferred", o.shape);
  // A second --prefer replaces the first list rather than adding to it.
  app.add_option_function<std::string>(
         "--prefer", [&o](const std::string& list) { o.preferences = PreferenceClicks(list); },
         "after the profile click, uncheck all \"Preference Options\", then click each named box in "
         "order: a comma-separated subset of velocity, acceleration and time, or none. With "
         "Trapezoidal one or two boxes may stay checked, with Triangular one; a refused click is a "
         "usage error")
      ->type_name("LIST");
  app.add_flag(
      "--return-move", o.returnMove,
      "click \"Return Move\": after the dwell the axis makes the same move back and dwells "
      "again");
  // The linear page has every row the rotary page has, and the incline besides.
  for (const ConditionRow& row : ConditionRows(MotorKind::Linear)) {
    // Declaring the option inserts an empty entry for each linear row now, so FillPage can tell
    // from the optional whether the option was given. It also refuses rows the rotary page lacks.
    AddText(app, row.option, o.entries[std::string(row.option)],
            ConditionRowDescription(row.option), "TEXT");
  }
  // Kept as typed and later matched exactly against the Safety Factor list's entries, so the text
  // must be written as the list shows it, such as "30%".
  AddText(app, "--safety-factor", o.safetyFactor,
          "Safety Factor: 0%, 10%, 20%, 30%, 40% or 50% (default 30%)", "PCT");
  app.add_option_function<std::string>(
         "--language", [&o](const std::string& name) { o.language = LanguageNamed(name); },
         "language of the labels and messages (default en)")
      ->type_name("en|zh");
  AddText(app, "--database", o.database, kDatabase, "DIR");
  app.add_flag("--json", o.json, kJson);
}

void AddCaseOptions(CLI::App& app, PageOptions& o) {
  app.option_defaults()->group("Case options");
  AddText(app, "--case", o.caseFile,
          "open this sizing case (a .zms file) first: its part for the page is applied as a user "
          "would set it; the page options then change it. A file that is not a case is a usage "
          "error; a family, motor or preference the page cannot take is named in a message",
          "FILE");
  AddText(app, "--save-case", o.saveCase,
          "after the options, write the page as a sizing case to FILE (a temporary file renamed "
          "over it); the other page's part comes from --case, else as the page starts",
          "FILE");
}

void AddMotorOptions(CLI::App& app, PageOptions& o) {
  app.option_defaults()->group("Motor options");
  AddText(app, "--family", o.family,
          "choose this entry of \"Motor Family\" (default: the page's first choice, the second "
          "linear family or the first rotary family)",
          "NAME");
  AddText(app, "--motor", o.motor,
          "choose this entry of \"Selected Motor\"; its values are shown and then \"Calculate "
          "Motor\" checks it. Without --motor the press searches the whole family (\"--Any--\"). A "
          "family or motor the list does not hold is a usage error",
          "NAME");
  // Each check entry is stored under its option name; the name is captured by value because the
  // callback runs long after this loop.
  for (const CheckEntry& entry : CheckEntries()) {
    app.add_option_function<std::string>(
           std::string(entry.option),
           [&o, option = entry.option](const std::string& value) {
             o.checkEntries[option] = value;
           },
           CheckEntryDescription(entry.option))
        ->type_name("TEXT");
  }
  CLI::Option* allFamilies = app.add_flag(
      "--all-families", o.allFamilies,
      "press \"Search All Families\" instead of \"Calculate Motor\": every family of \"Motor "
      "Family\" is searched at once, and \"Suitable Motor(s)\" lists each suitable motor as "
      "\"MOTOR [FAMILY]\"");
  // CLI11 refuses these combinations during the parse, since a search of all families has no
  // family or motor to choose.
  allFamilies->excludes("--family");
  allFamilies->excludes("--motor");
  CLI::Option* table = app.add_flag(
      "--table", o.table,
      "write the comparison table instead of the report: every motor the press evaluated, the "
      "suitable ones first and the closest fit (highest RMS use) first among them, with its "
      "verdict, RMS and peak use, DC bus voltage, voltage use, winding temperature, regen "
      "energy, moving mass, currents and failed checks; the page's messages come before it");
  // Looks up the --json option that AddPageOptions declared, so AddMotorOptions must run after
  // AddPageOptions on the same app.
  table->excludes(app.get_option("--json"));
}

void AddInertiaOptions(CLI::App& app, InertiaCommand& c) {
  app.option_defaults()->group("Inertia options");
  app.add_option_function<std::string>(
         "--shape", [&c](const std::string& name) { c.shape = ShapeNamed(name); },
         "the shape page to fill: " + ShapeNames())
      ->type_name("SHAPE")
      ->required();
  app.add_flag("--density-entry", c.densityEntry,
               "click the page's density radio: the mass becomes the volume times the density");
  for (const ShapeFieldOption& field : ShapeFieldOptions()) {
    app.add_option_function<std::string>(
           std::string(field.option),
           [&c, field](const std::string& text) {
             // Each occurrence appends, so fields are typed in command-line order, and each keeps
             // its option name beside the field id so a refusal can name the option.
             c.fields.push_back({field.option, field.field, text});
           },
           ShapeFieldDescription(field.field))
        ->type_name("TEXT");
  }
  AddText(
      app, "--material", c.material,
      "with --density-entry, choose " + MaterialNames() + "; its density is written into Density",
      "NAME");
  AddText(app, "--density", c.density, DensityDescription(), "TEXT");
  app.add_flag("--json", c.json, kJson);
}

void AddCatalogOptions(CLI::App& app, CatalogCommand& c) {
  app.option_defaults()->group("Catalog options");
  app.add_flag_callback(
      "--rotary", [&c] { c.kind = MotorKind::Rotary; },
      "the rotary families (default: the linear families)");
  app.add_flag(
      "--check", c.check,
      "also report every problem a catalogue maintainer should fix: a missing list or motor "
      "file, a missing key, a value that is not a plain number, an empty line, blanks around "
      "a name, a name listed twice, a name that leads outside the folder, a family named "
      "like a family list file or used by both kinds; exits 1 when there is one");
  AddText(app, "--database", c.database, kDatabase, "DIR");
}

CLI::App& AddSubcommand(CLI::App& motorsizer, Subcommand which, const std::string& description,
                        const std::string& notes) {
  // The subcommand's name comes from SubcommandName, and its notes become the footer of its help.
  CLI::App& app = *motorsizer.add_subcommand(std::string(SubcommandName(which)), description);
  app.footer(notes);
  return app;
}

// Each option does its work as soon as it is read, so the first refusal on the command line is
// the one reported; after its own options, a subcommand's --help.
void Finish(CLI::App& app) {
  // By default CLI11 runs callbacks after the whole line is read; triggering on parse runs them in
  // command-line order, so the first bad value wins.
  for (CLI::Option* option : app.get_options()) option->trigger_on_parse();
  app.option_defaults()->group("Options");
  // The help flag is declared after the group is reset, so it appears under "Options", last in the
  // subcommand's help.
  app.set_help_flag("--help", "this help");
}

}  // namespace

std::unique_ptr<CLI::App> DeclareOptions(OptionTargets& targets) {
  auto motorsizer = std::make_unique<CLI::App>(kOverview, "motorsizer");
  motorsizer->set_help_flag("--help", "this help: every subcommand with its options");
  motorsizer->footer(kExitStatus);
  // Exactly one subcommand must be named; none, or more than one, fails the parse.
  motorsizer->require_subcommand(1);

  CLI::App& profile =
      AddSubcommand(*motorsizer, Subcommand::Profile,
                    "Fills the sizing page and presses \"Calculate Profile\".", kPageNotes);
  // Case options come after the page options, both writing into the same PageOptions.
  AddPageOptions(profile, targets.profile.options);
  AddCaseOptions(profile, targets.profile.options);
  Finish(profile);

  CLI::App& motor = AddSubcommand(
      *motorsizer, Subcommand::Motor,
      "Fills the sizing page, chooses the family and motor, and presses \"Calculate Motor\".",
      kPageNotes);
  AddPageOptions(motor, targets.motor.options);
  AddCaseOptions(motor, targets.motor.options);
  // Must follow AddPageOptions, because the --table exclusion looks up this app's --json.
  AddMotorOptions(motor, targets.motor.options);
  Finish(motor);

  CLI::App& inertia = AddSubcommand(
      *motorsizer, Subcommand::Inertia,
      "Fills one shape page of the inertia calculator and presses \"Calculate\". The result is in " +
          std::string(kCalcInertiaUnit) + "; the calculator's texts are always English.",
      kInertiaNotes);
  AddInertiaOptions(inertia, targets.inertia);
  Finish(inertia);

  CLI::App& catalog =
      AddSubcommand(*motorsizer, Subcommand::Catalog,
                    "Lists the motor families of one kind, each with its motors.", "");
  AddCatalogOptions(catalog, targets.catalog);
  Finish(catalog);
  return motorsizer;
}

}  // namespace zolt::cli
