/*
 * Checks the command-line parser through its ParsedCommand variant: a PageCommand with raw option
 * entries, a UsageError whose reason names the first problem, or a HelpRequest. Values are kept as
 * typed, in either the --name value or the --name=value form. Unknown, repeated or malformed
 * options are refused in the order they appear, and --help ends reading where it is reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "controls/ControlIds.h"

namespace zolt::cli {
namespace {

ParsedCommand Parse(const std::vector<std::string_view>& arguments) {
  return ParseCommandLine(arguments);
}

// Every option the subcommand knows has an entry, empty when not given, so at() on
// --max-acceleration must find it rather than throw.
TEST(CommandLineTest, ValuesAreKeptAsTypedInEitherForm) {
  const ParsedCommand parsed = Parse(
      {"profile", "--opposing", "-5", "--max-velocity=12abc", "--friction", "", "--payload=a=b"});
  const auto* command = std::get_if<PageCommand>(&parsed);
  ASSERT_NE(command, nullptr);
  const auto& entries = command->options.entries;
  EXPECT_EQ(entries.at("--max-velocity"), "12abc");
  EXPECT_EQ(entries.at("--payload"), "a=b");  // only the first '=' splits
  EXPECT_EQ(entries.at("--friction"), "");    // a blank field, not an unset one
  EXPECT_EQ(entries.at("--opposing"), "-5");  // a value may start with '-'
  EXPECT_FALSE(entries.at("--max-acceleration").has_value());
}

// Once an option takes a value, the next argument is consumed whatever it looks like, even --help
// or --. --json is a flag and takes none.
TEST(CommandLineTest, AnythingAfterAnOptionIsItsValue) {
  const ParsedCommand parsed = Parse({"profile", "--payload", "--help", "--friction=", "--json",
                                      "--opposing", "--", "--dwell-time", "-x"});
  const auto* command = std::get_if<PageCommand>(&parsed);
  ASSERT_NE(command, nullptr);
  const auto& entries = command->options.entries;
  EXPECT_EQ(entries.at("--payload"), "--help");
  EXPECT_EQ(entries.at("--friction"),
            "");  // "--name=" is a blank value, not a name whose value follows
  EXPECT_EQ(entries.at("--opposing"), "--");
  EXPECT_EQ(entries.at("--dwell-time"), "-x");
  EXPECT_TRUE(command->options.json);
}

// The comma list becomes preference control ids in the order written, and "none" becomes an empty
// list.
TEST(CommandLineTest, PreferenceListsBecomeClicksInOrder) {
  const ParsedCommand parsed = Parse({"profile", "--prefer", "time,velocity"});
  const auto* command = std::get_if<PageCommand>(&parsed);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->options.preferences,
            (std::vector<ControlId>{ids::kPreferTime, ids::kPreferVelocity}));

  const ParsedCommand none = Parse({"profile", "--prefer", "none"});
  ASSERT_NE(std::get_if<PageCommand>(&none), nullptr);
  EXPECT_EQ(std::get<PageCommand>(none).options.preferences, std::vector<ControlId>{});
}

// Reasons are matched by substring, so the wording around each expected part may change.
TEST(CommandLineTest, UsageErrorsNameTheirCause) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string reasonPart;
  };
  const Case cases[] = {
      {{}, "no subcommand"},
      {{"size"}, "unknown subcommand \"size\""},
      {{"profile", "--family", "F2"}, "profile has no option --family"},
      {{"motor", "--shape", "sphere"}, "motor has no option --shape"},
      {{"catalog", "--json"}, "catalog has no option --json"},
      {{"profile", "--max-velocity"}, "--max-velocity needs a value"},
      {{"profile", "--payload", "1", "--payload=2"}, "--payload is given twice"},
      {{"profile", "--json=yes"}, "--json takes no value"},
      {{"profile", "stray"}, "no argument \"stray\""},
      {{"profile", "--trapezoidal", "--triangular"}, "exclude each other"},
      {{"profile", "--prefer", ""}, "\"\" is none of them"},
      {{"profile", "--prefer", "velocity,,time"}, "\"\" is none of them"},
      {{"profile", "--prefer", "time,time"}, "names \"time\" twice"},
      {{"profile", "--language", "de"}, "en or zh"},
      {{"inertia", "--mass", "2"}, "inertia needs --shape"},
      {{"inertia", "--shape", "cube"}, "not \"cube\""},
      {{"profile", "--"}, "profile has no option --"},
      {{"profile", "++"}, "no argument \"++\""},
      {{"profile", "-x"}, "no argument \"-x\""},
      {{"profile", "--json="}, "--json takes no value"},
      {{"profile", "--json", "--json"}, "--json is given twice"},
      {{"--json", "profile"}, "unknown subcommand \"--json\""},
      {{"catalog", "--check", "--check"}, "--check is given twice"},
      // The first problem on the command line is the one reported.
      {{"profile", "--bogus", "--language", "de"}, "profile has no option --bogus"},
      {{"profile", "--language", "de", "--bogus"}, "en or zh"},
      {{"profile", "--prefer", "x", "--trapezoidal", "--triangular"}, "\"x\" is none of them"},
      {{"inertia", "--bogus", "--shape", "cube"}, "inertia has no option --bogus"},
      {{"inertia", "--shape", "sphere", "--shape", "cube"}, "--shape is given twice"},
      // --help stops the reading only where it is reached.
      {{"profile", "--bogus", "--help"}, "profile has no option --bogus"},
      {{"profile", "--language", "de", "--help"}, "en or zh"},
      {{"profile", "--trapezoidal", "--triangular", "--help"}, "exclude each other"},
      {{"profile", "--json", "--json", "--help"}, "--json is given twice"},
      {{"profile", "--help=1"}, "--help takes no value"},
  };
  // ASSERT stops at the first case that parses without an error, and the streamed reasonPart names
  // that case.
  for (const Case& c : cases) {
    const ParsedCommand parsed = Parse(c.arguments);
    const auto* error = std::get_if<UsageError>(&parsed);
    ASSERT_NE(error, nullptr) << c.reasonPart;
    EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos)
        << "expected \"" << c.reasonPart << "\" in: " << error->reason;
  }
}

// The topic is the subcommand when one precedes --help, and empty at the top level.
TEST(CommandLineTest, HelpWinsWhereverItIsReached) {
  const ParsedCommand overall = Parse({"--help"});
  ASSERT_NE(std::get_if<HelpRequest>(&overall), nullptr);
  EXPECT_FALSE(std::get<HelpRequest>(overall).topic.has_value());
  const ParsedCommand inertia = Parse({"inertia", "--help"});  // --shape is not needed for help
  ASSERT_NE(std::get_if<HelpRequest>(&inertia), nullptr);
  EXPECT_EQ(std::get<HelpRequest>(inertia).topic, Subcommand::Inertia);

  // Whatever follows --help is not read.
  const std::vector<std::vector<std::string_view>> helps = {
      {"--help", "size", "--bogus"},
      {"motor", "--help", "--bogus"},
      {"motor", "--json", "--help", "--language", "de"},
      {"motor", "--help", "--"},
  };
  // Each list has at least two arguments, and arguments[1] labels a failing one.
  for (const auto& arguments : helps) {
    const ParsedCommand parsed = Parse(arguments);
    EXPECT_NE(std::get_if<HelpRequest>(&parsed), nullptr) << arguments[1];
  }
}

}  // namespace
}  // namespace zolt::cli
