#include "cli/CommandLine.h"

#include <algorithm>
#include <functional>
#include <set>

#include "pages/PageFields.h"
#include "controls/InertiaControlIds.h"
#include "controls/ControlIds.h"

namespace zolt::cli {
namespace {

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

struct PreferenceName {
  std::string_view name;
  ControlId box;
};

constexpr PreferenceName kPreferenceNames[] = {
    {"velocity", ids::kPreferVelocity},
    {"acceleration", ids::kPreferAcceleration},
    {"time", ids::kPreferTime},
};

// What an option does with its value (or with nothing, for a switch); a refusal is the reason.
using OptionAction = std::function<std::optional<UsageError>(std::string_view value)>;

struct KnownOption {
  std::string_view name;
  bool takesValue;
  OptionAction apply;
};

UsageError Refused(std::string text) {
  return UsageError{std::move(text)};
}

OptionAction Store(std::optional<std::string>& target) {
  return [&target](std::string_view value) -> std::optional<UsageError> {
    target = std::string(value);
    return std::nullopt;
  };
}

OptionAction Set(bool& target) {
  return [&target](std::string_view) -> std::optional<UsageError> {
    target = true;
    return std::nullopt;
  };
}

std::optional<UsageError> ParsePreferences(std::string_view list, std::vector<ControlId>& boxes) {
  boxes.clear();
  if (list == "none") return std::nullopt;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name =
        list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const auto known = std::find_if(std::begin(kPreferenceNames), std::end(kPreferenceNames),
                                    [name](const PreferenceName& p) { return p.name == name; });
    if (known == std::end(kPreferenceNames)) {
      return Refused(
          "--prefer takes a comma-separated list of velocity, acceleration and time, or none; \"" +
          std::string(name) + "\" is none of them");
    }
    const ControlId box = known->box;
    // A second click on the same box would take its mark away again.
    if (std::find(boxes.begin(), boxes.end(), box) != boxes.end()) {
      return Refused("--prefer names \"" + std::string(name) + "\" twice");
    }
    boxes.push_back(box);
    if (comma == std::string_view::npos) return std::nullopt;
    start = comma + 1;
  }
}

std::vector<KnownOption> KnownPageOptions(PageOptions& o) {
  std::vector<KnownOption> known = {
      {"--rotary", false,
       [&o](std::string_view) -> std::optional<UsageError> {
         o.kind = MotorKind::Rotary;
         return std::nullopt;
       }},
      {"--trapezoidal", false,
       [&o](std::string_view) -> std::optional<UsageError> {
         if (o.shape) return Refused("--trapezoidal and --triangular exclude each other");
         o.shape = ProfileClick::Trapezoidal;
         return std::nullopt;
       }},
      {"--triangular", false,
       [&o](std::string_view) -> std::optional<UsageError> {
         if (o.shape) return Refused("--trapezoidal and --triangular exclude each other");
         o.shape = ProfileClick::Triangular;
         return std::nullopt;
       }},
      {"--prefer", true,
       [&o](std::string_view value) -> std::optional<UsageError> {
         std::vector<ControlId> boxes;
         if (auto error = ParsePreferences(value, boxes)) return error;
         o.preferences = std::move(boxes);
         return std::nullopt;
       }},
      {"--safety-factor", true, Store(o.safetyFactor)},
      {"--language", true,
       [&o](std::string_view value) -> std::optional<UsageError> {
         if (value == "en")
           o.language = InterfaceLanguage::English;
         else if (value == "zh")
           o.language = InterfaceLanguage::Chinese;
         else
           return Refused("--language takes en or zh, not \"" + std::string(value) + "\"");
         return std::nullopt;
       }},
      {"--database", true, Store(o.database)},
      {"--json", false, Set(o.json)},
  };
  // The rows have the same options on both pages.
  const std::span<const ConditionRow> rows = ConditionRows(MotorKind::Linear);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    known.push_back({rows[i].option, true, Store(o.entries[i])});
  }
  return known;
}

std::vector<KnownOption> KnownInertiaOptions(InertiaCommand& c) {
  std::vector<KnownOption> known = {
      {"--shape", true,
       [&c](std::string_view value) -> std::optional<UsageError> {
         for (std::size_t i = 0; i < kShapeNames.size(); ++i) {
           if (kShapeNames[i] == value) {
             c.shape = static_cast<ShapeKind>(i);
             return std::nullopt;
           }
         }
         std::string names;
         for (const std::string_view name : kShapeNames)
           names += (names.empty() ? "" : ", ") + std::string(name);
         return Refused("--shape takes " + names + ", not \"" + std::string(value) + "\"");
       }},
      {"--density-entry", false, Set(c.densityEntry)},
      {"--material", true, Store(c.material)},
      {"--density", true, Store(c.density)},
      {"--json", false, Set(c.json)},
  };
  for (const ShapeFieldOption& option : kShapeFieldOptions) {
    known.push_back(
        {option.option, true, [&c, option](std::string_view value) -> std::optional<UsageError> {
           c.fields.push_back({option.option, option.field, std::string(value)});
           return std::nullopt;
         }});
  }
  return known;
}

std::vector<KnownOption> KnownCatalogOptions(CatalogCommand& c) {
  return {
      {"--rotary", false,
       [&c](std::string_view) -> std::optional<UsageError> {
         c.kind = MotorKind::Rotary;
         return std::nullopt;
       }},
      {"--check", false, Set(c.check)},
      {"--database", true, Store(c.database)},
  };
}

// Applies the arguments in order. Sets `help` and stops at "--help".
std::optional<UsageError> ParseOptions(Subcommand subcommand, std::span<const std::string_view> args,
                                       const std::vector<KnownOption>& known, bool& help) {
  const std::string command(SubcommandName(subcommand));
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      help = true;
      return std::nullopt;
    }
    if (!arg.starts_with("--")) {
      return Refused(command + " takes no argument \"" + std::string(arg) + "\"");
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto option = std::find_if(known.begin(), known.end(),
                                     [name](const KnownOption& candidate) { return candidate.name == name; });
    if (option == known.end()) {
      return Refused(command + " has no option " + std::string(name) + " (see motorsizer " + command +
                     " --help)");
    }
    if (!seen.insert(option->name).second) return Refused(std::string(name) + " is given twice");
    std::string_view value;
    if (option->takesValue) {
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return Refused(std::string(name) + " needs a value");
      }
    } else if (equals != std::string_view::npos) {
      return Refused(std::string(name) + " takes no value");
    }
    if (auto error = option->apply(value)) return error;
  }
  return std::nullopt;
}

template <typename Command>
ParsedCommand Finish(Subcommand subcommand, std::optional<UsageError> error, bool help,
                     Command command) {
  if (help) return HelpRequest{subcommand};
  if (error) return *error;
  return command;
}

}  // namespace

std::string_view SubcommandName(Subcommand subcommand) {
  switch (subcommand) {
    case Subcommand::Profile:
      return "profile";
    case Subcommand::Motor:
      return "motor";
    case Subcommand::Inertia:
      return "inertia";
    case Subcommand::Catalog:
      return "catalog";
  }
  return "";
}

std::string_view ShapeOptionName(ShapeKind kind) {
  return kShapeNames[static_cast<std::size_t>(kind)];
}

std::span<const ShapeFieldOption> ShapeFieldOptions() {
  return kShapeFieldOptions;
}

ParsedCommand ParseCommandLine(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return Refused("no subcommand given (see motorsizer --help)");
  const std::string_view first = arguments.front();
  const std::span<const std::string_view> rest = arguments.subspan(1);
  if (first == "--help") return HelpRequest{};
  bool help = false;

  for (const Subcommand page : {Subcommand::Profile, Subcommand::Motor}) {
    if (first != SubcommandName(page)) continue;
    PageCommand command{page, {}};
    std::vector<KnownOption> known = KnownPageOptions(command.options);
    if (page == Subcommand::Motor) {
      known.push_back({"--family", true, Store(command.options.family)});
      known.push_back({"--motor", true, Store(command.options.motor)});
    }
    const std::optional<UsageError> error = ParseOptions(page, rest, known, help);
    return Finish(page, error, help, std::move(command));
  }
  if (first == SubcommandName(Subcommand::Inertia)) {
    InertiaCommand command;
    std::optional<UsageError> error =
        ParseOptions(Subcommand::Inertia, rest, KnownInertiaOptions(command), help);
    if (!error && !command.shape) error = Refused("inertia needs --shape");
    return Finish(Subcommand::Inertia, error, help, std::move(command));
  }
  if (first == SubcommandName(Subcommand::Catalog)) {
    CatalogCommand command;
    const std::optional<UsageError> error =
        ParseOptions(Subcommand::Catalog, rest, KnownCatalogOptions(command), help);
    return Finish(Subcommand::Catalog, error, help, std::move(command));
  }
  return Refused("unknown subcommand \"" + std::string(first) +
                 "\": use profile, motor, inertia or catalog (see motorsizer --help)");
}

}  // namespace zolt::cli
