/*
 * Walks a subcommand's arguments in order, matching each against the CLI11 app's options, and
 * stops at the first that is not a known long option with its value, at a repeat, or at --help.
 * What came before is kept in one normalised form, each option followed by its value as its own
 * argument.
 */
#include "cli/ArgumentCheck.h"

#include <set>

#include <CLI/CLI.hpp>

namespace zolt::cli {

CheckedArguments CheckArguments(const CLI::App& subcommand,
                                std::span<const std::string_view> arguments) {
  const std::string& command = subcommand.get_name();
  CheckedArguments checked;
  // The partial result goes back with the error, so options read before the stop stay in it.
  const auto stop = [&checked](std::string reason) {
    checked.error = UsageError{std::move(reason)};
    return checked;
  };
  std::set<const CLI::Option*> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with("--")) {
      return stop(command + " takes no argument \"" + std::string(argument) + "\"");
    }
    const std::size_t equals = argument.find('=');
    const bool attached = equals != std::string_view::npos;
    const std::string name(argument.substr(0, equals));
    const CLI::Option* option = subcommand.get_option_no_throw(name);
    if (option == nullptr) {
      return stop(command + " has no option " + name + " (see motorsizer " + command + " --help)");
    }
    // "--help=x" is not taken as help; it goes on to the checks below like any other switch.
    if (option == subcommand.get_help_ptr() && !attached) {
      checked.help = true;
      return checked;
    }
    // The set holds option pointers, so an option reached by two of its names still counts as
    // given twice.
    if (!seen.insert(option).second) return stop(name + " is given twice");
    if (option->get_expected_max() == 0) {
      if (attached) return stop(name + " takes no value");
      checked.options.push_back(name);
      continue;
    }
    if (!attached && i + 1 == arguments.size()) return stop(name + " needs a value");
    checked.options.push_back(name);
    // "--payload=5" and "--payload 5" both add "--payload", "5"; the next argument is taken
    // whatever it is, so "--opposing -5" gives -5.
    checked.options.emplace_back(attached ? argument.substr(equals + 1) : arguments[++i]);
  }
  return checked;
}

}  // namespace zolt::cli
