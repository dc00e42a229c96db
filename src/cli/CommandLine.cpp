/*
 * Turns the arguments after the program name into one ParsedCommand. ParseCommandLine declares the
 * option tree into an OptionTargets, matches the first argument against help or a subcommand name,
 * and passes the rest through CheckArguments. It then lets CLI11 fill the targets from the checked
 * options and returns the target of the chosen subcommand. Refusals are ranked: a CLI11 parse
 * error first, then the checker's error, then a help request, then missing required options. The
 * shape-name and shape-field tables are read elsewhere through ShapeOptionName and
 * ShapeFieldOptions.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/ArgumentCheck.h"
#include "cli/OptionDeclarations.h"
#include "controls/InertiaControlIds.h"

namespace zolt::cli {
namespace {

// Indexed by the ShapeKind value, so the order here must follow the order of ShapeKind.
constexpr std::array<std::string_view, kShapeKindCount> kShapeNames = {
    "solid-cylinder", "hollow-cylinder", "solid-rectangle", "sphere", "cone", "frustum-cone"};

constexpr std::array<ShapeFieldOption, 9> kShapeFieldOptions{{
    {"--outer-diameter", inertia_ids::kOuterDiameter},
    {"--inner-diameter", inertia_ids::kInnerDiameter},
    {"--length", inertia_ids::kLength},
    {"--width", inertia_ids::kWidth},
    {"--height", inertia_ids::kHeight},
    {"--diameter", inertia_ids::kDiameter},
    {"--base-radius", inertia_ids::kBaseRadius},
    {"--top-radius", inertia_ids::kTopRadius},
    {"--mass", inertia_ids::kMass},
}};

constexpr Subcommand kSubcommands[] = {Subcommand::Profile, Subcommand::Motor, Subcommand::Inertia,
                                       Subcommand::Catalog};

UsageError Refused(std::string text) { return UsageError{std::move(text)}; }

// The required options of a subcommand that the command line left out.
std::string MissingRequired(const CLI::App& subcommand) {
  std::string missing;
  for (const CLI::Option* option : subcommand.get_options()) {
    if (option->get_required() && option->count() == 0) {
      missing += (missing.empty() ? "" : " and ") + option->get_name();
    }
  }
  return missing;
}

ParsedCommand Parsed(Subcommand which, const OptionTargets& targets) {
  switch (which) {
    case Subcommand::Profile: return targets.profile;
    case Subcommand::Motor: return targets.motor;
    case Subcommand::Inertia: return targets.inertia;
    case Subcommand::Catalog: return targets.catalog;
  }
  // Reached only for a Subcommand value outside the four named ones.
  return Refused("unknown subcommand");
}

}  // namespace

std::string_view SubcommandName(Subcommand subcommand) {
  switch (subcommand) {
    case Subcommand::Profile: return "profile";
    case Subcommand::Motor: return "motor";
    case Subcommand::Inertia: return "inertia";
    case Subcommand::Catalog: return "catalog";
  }
  return "";
}

std::string_view ShapeOptionName(ShapeKind kind) {
  return kShapeNames[static_cast<std::size_t>(kind)];
}

std::span<const ShapeFieldOption> ShapeFieldOptions() { return kShapeFieldOptions; }

ParsedCommand ParseCommandLine(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return Refused("no subcommand given (see motorsizer --help)");
  OptionTargets targets;
  const std::unique_ptr<CLI::App> motorsizer = DeclareOptions(targets);

  // Only the first argument names the subcommand; nothing may come before it.
  const std::string first(arguments.front());
  // Checked before the subcommand names, so a help option in first place gives the help of the
  // whole program.
  if (motorsizer->get_help_ptr()->check_name(first)) return HelpRequest{};
  const auto* which = std::find_if(std::begin(kSubcommands), std::end(kSubcommands),
                                   [&first](Subcommand s) { return SubcommandName(s) == first; });
  if (which == std::end(kSubcommands)) {
    return Refused("unknown subcommand \"" + first +
                   "\": use profile, motor, inertia or catalog (see motorsizer --help)");
  }
  const CLI::App& subcommand = *motorsizer->get_subcommand(first);
  // Only the arguments after the subcommand name are checked; the subcommand itself is already
  // matched.
  const CheckedArguments checked = CheckArguments(subcommand, arguments.subspan(1));

  // CLI11 takes the arguments last to first.
  std::vector<std::string> reversed(checked.options.rbegin(), checked.options.rend());
  // Pushed last so that, with the arguments taken last to first, CLI11 sees the subcommand name
  // before its options.
  reversed.push_back(first);
  bool requiredMissing = false;
  try {
    motorsizer->parse(reversed);
  } catch (const CLI::RequiredError&) {
    requiredMissing = true;  // reported only when nothing else on the command line is
  } catch (const CLI::ParseError& error) {
    return Refused(error.what());
  }
  // A checker error comes after the parse so that any CLI11 parse error has already been returned,
  // but it wins over help and a missing required option.
  if (checked.error) return *checked.error;
  if (checked.help) return HelpRequest{*which};
  if (requiredMissing) return Refused(first + " needs " + MissingRequired(subcommand));
  return Parsed(*which, targets);
}

}  // namespace zolt::cli
