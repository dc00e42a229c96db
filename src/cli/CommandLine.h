#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "controls/PageControls.h"
#include "database/MotorKind.h"
#include "inertia/ShapeInertia.h"

namespace zolt::cli {

enum class Subcommand { Profile, Motor, Inertia, Catalog };

// A command line that cannot be carried out as asked; the reason is one line for stderr.
struct UsageError {
  std::string reason;
};

enum class ProfileClick { Trapezoidal, Triangular };

// Every value is kept exactly as typed: the page reads it the way it reads any field.
struct PageOptions {
  MotorKind kind = MotorKind::Linear;
  std::optional<ProfileClick> shape;
  // --prefer: the preference boxes clicked, in order, after all three have been unchecked.
  std::optional<std::vector<ControlId>> preferences;
  // --return-move: the "Return Move" box clicked.
  bool returnMove = false;
  // The texts of the Conditions rows, by option name ("--max-velocity").
  std::map<std::string, std::optional<std::string>, std::less<>> entries;
  std::optional<std::string> safetyFactor;
  InterfaceLanguage language = InterfaceLanguage::English;
  std::optional<std::string> database;
  bool json = false;
  // --case: a sizing case put on the page before the other options; --save-case: the page as
  // the options leave it, written as a case.
  std::optional<std::string> caseFile;
  std::optional<std::string> saveCase;
  // The motor subcommand only.
  std::optional<std::string> family;
  std::optional<std::string> motor;
  // The texts of Bus Voltage and Ambient Temperature by option ("--bus-voltage").
  std::map<std::string_view, std::string> checkEntries;
  // --all-families: "Search All Families" instead of "Calculate Motor".
  bool allFamilies = false;
  // --table: the comparison table instead of the report.
  bool table = false;
};

struct PageCommand {
  Subcommand which;  // Profile or Motor
  PageOptions options;
};

// A text typed into one field of a shape page.
struct ShapeFieldText {
  std::string_view option;
  ControlId field;
  std::string text;
};

struct InertiaCommand {
  std::optional<ShapeKind> shape;
  bool densityEntry = false;
  std::vector<ShapeFieldText> fields;  // dimensions and mass, in command-line order
  std::optional<std::string> material;
  std::optional<std::string> density;
  bool json = false;
};

struct CatalogCommand {
  MotorKind kind = MotorKind::Linear;
  bool check = false;
  std::optional<std::string> database;
};

// --help, for the whole program or for one subcommand.
struct HelpRequest {
  std::optional<Subcommand> topic;
};

using ParsedCommand =
    std::variant<HelpRequest, PageCommand, InertiaCommand, CatalogCommand, UsageError>;

// The arguments after the program name. Options take their value as the next argument or
// after '='; a value may start with '-' ("--opposing -5"). An option given twice, one that the
// subcommand does not have, a missing value and a stray argument are usage errors.
ParsedCommand ParseCommandLine(std::span<const std::string_view> arguments);

std::string_view SubcommandName(Subcommand subcommand);

// The --shape names, in ShapeKind order: "solid-cylinder" ... "frustum-cone".
std::string_view ShapeOptionName(ShapeKind kind);

// The options that type into a shape page's dimension fields and its "Mass".
struct ShapeFieldOption {
  std::string_view option;
  ControlId field;
};
std::span<const ShapeFieldOption> ShapeFieldOptions();

}  // namespace zolt::cli
