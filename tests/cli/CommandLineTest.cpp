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

TEST(CommandLineTest, ValuesAreKeptAsTypedInEitherForm) {
  const ParsedCommand parsed =
      Parse({"profile", "--opposing", "-5", "--max-velocity=12abc", "--friction", "", "--payload=a=b"});
  const auto* command = std::get_if<PageCommand>(&parsed);
  ASSERT_NE(command, nullptr);
  const auto& entries = command->options.entries;
  EXPECT_EQ(entries[0], "12abc");  // max velocity
  EXPECT_EQ(entries[4], "a=b");    // payload: only the first '=' splits
  EXPECT_EQ(entries[6], "");       // friction: a blank field, not an unset one
  EXPECT_EQ(entries[7], "-5");     // opposing: a value may start with '-'
  EXPECT_FALSE(entries[1].has_value());
}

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
  };
  for (const Case& c : cases) {
    const ParsedCommand parsed = Parse(c.arguments);
    const auto* error = std::get_if<UsageError>(&parsed);
    ASSERT_NE(error, nullptr) << c.reasonPart;
    EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos) << error->reason;
  }
}

TEST(CommandLineTest, HelpWinsWhereverItIsReached) {
  const ParsedCommand overall = Parse({"--help"});
  ASSERT_NE(std::get_if<HelpRequest>(&overall), nullptr);
  EXPECT_FALSE(std::get<HelpRequest>(overall).topic.has_value());
  const ParsedCommand inertia = Parse({"inertia", "--help"});  // --shape is not needed for help
  ASSERT_NE(std::get_if<HelpRequest>(&inertia), nullptr);
  EXPECT_EQ(std::get<HelpRequest>(inertia).topic, Subcommand::Inertia);
}

}  // namespace
}  // namespace zolt::cli
