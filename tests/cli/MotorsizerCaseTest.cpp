// motorsizer --case and --save-case: a saved page opened again gives exactly the output of
// typing the same options, the options after --case change it, and a file that is no case or
// holds what the page cannot take says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunProgram.h"
#include "support/ScratchFolder.h"

namespace zolt::testing {
namespace {

using Args = std::vector<std::string>;

const std::string kFixture = ZOLT_PAGE_FIXTURE_DATABASE;

// Takes head by value and returns it with tail appended, so shared pieces of a command line can be
// combined without changing them.
Args Joined(Args head, const Args& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(MotorsizerCaseTest, AnOpenedCaseEqualsTypingTheSameOptions) {
  // The four lines cover a linear and a rotary profile, a named motor with safety factor, bus
  // voltage and ambient, and a family search.
  const Args commandLines[] = {
      {"profile",  "--travel-distance", "1",  "--max-velocity", "1",   "--max-acceleration",
       "2",        "--payload",         "10", "--dwell-time",   "0.5", "--friction",
       "5",        "--incline",         "30", "--s-curve",      "40",  "--return-move",
       "--prefer", "velocity"},
      {"profile", "--rotary", "--triangular", "--travel-distance", "90", "--travel-time", "0.4",
       "--payload", "0.02", "--opposing", "-1", "--s-curve", "100", "--language", "zh"},
      {"motor", "--family", "F2", "--motor", "M2", "--travel-distance", "0.3", "--max-velocity",
       "1", "--max-acceleration", "10", "--payload", "5", "--safety-factor", "50%", "--bus-voltage",
       "48", "--ambient", "40"},
      {"motor", "--family", "F2", "--travel-distance", "0.3", "--max-velocity", "1",
       "--max-acceleration", "10", "--payload", "5", "--return-move"},
  };
  // One folder and one path serve every command line; each pass saves to axis.zms before it opens
  // it.
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/axis.zms";
  for (const Args& options : commandLines) {
    const Args base = Joined(options, {"--database", kFixture, "--json"});
    const ProgramRun typed = RunMotorsizer(base);
    ASSERT_EQ(typed.status, 0) << typed.err;
    const ProgramRun saving = RunMotorsizer(Joined(base, {"--save-case", path}));
    EXPECT_EQ(saving.out, typed.out) << "saving changes nothing of the output";

    // Only what says which page and what to press, the rest from the case.
    Args opening = {options[0], "--case", path, "--database", kFixture, "--json"};
    // Each kept token is pushed once for each time it occurs; because --language comes before zh
    // in this loop, the pair keeps its order.
    for (const char* kept : {"--rotary", "--language", "zh"}) {
      for (const std::string& option : options)
        if (option == kept) opening.push_back(kept);
    }
    const ProgramRun opened = RunMotorsizer(opening);
    EXPECT_EQ(opened.status, 0) << opened.err;
    // A failure names the page and the first option of the line.
    EXPECT_EQ(opened.out, typed.out) << options[0] << " " << options[1];
  }
}

TEST(MotorsizerCaseTest, OptionsAfterTheCaseChangeIt) {
  const ScratchFolder folder;
  const std::string path = folder.Path() + "/axis.zms";
  const Args common = {"--database", kFixture, "--json"};
  const Args move = {"--travel-distance", "1",   "--max-velocity", "1", "--max-acceleration", "2",
                     "--travel-time",     "1.5", "--return-move"};
  // The case is saved with payload 10 and the move, whose --return-move checks that box.
  ASSERT_EQ(RunMotorsizer(
                Joined(Joined({"profile", "--save-case", path, "--payload", "10"}, move), common))
                .status,
            0);
  // --return-move leaves the case's checked box checked; the payload and preference change.
  const ProgramRun changed =
      RunMotorsizer(Joined({"profile", "--case", path, "--payload", "20", "--return-move",
                            "--prefer", "acceleration,time"},
                           common));
  // The same result typed in full: the move with payload 20 and the new preference, so the case's
  // payload 10 must be gone.
  const ProgramRun typed = RunMotorsizer(Joined(
      Joined({"profile", "--payload", "20", "--prefer", "acceleration,time"}, move), common));
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(changed.status, 0) << changed.err;
  EXPECT_EQ(changed.out, typed.out);
}

TEST(MotorsizerCaseTest, WhatCannotBeOpenedOrAppliedIsSaid) {
  const ScratchFolder folder;
  // Write returns the written file's path, which is passed as the --case argument.
  const std::string notJson = folder.Write("notes.zms", "axis 3: 10 kg\n");
  const ProgramRun refused = RunMotorsizer({"profile", "--case", notJson});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "motorsizer: --case \"" + notJson +
                             "\": The file is not a sizing case: it is not JSON text！\n");
  EXPECT_EQ(refused.out, "");

  const std::string path = folder.Path() + "/axis.zms";
  // The case is saved over the page fixture, which has family F2 and motor M1.
  ASSERT_EQ(RunMotorsizer({"motor", "--database", kFixture, "--family", "F2", "--motor", "M1",
                           "--travel-distance", "1", "--max-velocity", "1", "--max-acceleration",
                           "2", "--payload", "1", "--save-case", path})
                .status,
            0);
  // The same case over the bundled catalogue, which has no family F2.
  const ProgramRun lacking = RunMotorsizer({"profile", "--case", path, "--json"});
  // Exit 1: the case loads, but the part it cannot apply is reported in the JSON output.
  EXPECT_EQ(lacking.status, 1) << lacking.err;
  // The text is searched as it stands inside a JSON string, so line breaks are \\n and quotes \\\"
  // there.
  EXPECT_NE(lacking.out.find("could NOT be applied and was left as the page allows:\\nMotor "
                             "Family \\\"F2\\\"\\nSelected Motor \\\"M1\\\""),
            std::string::npos)
      << lacking.out;
  // The entries still load: the profile is calculated.
  EXPECT_NE(lacking.out.find(R"("travel_distance": "1.000")"), std::string::npos) << lacking.out;

  // The parent folders do not exist, so saving fails: exit 2 with the reason on stderr.
  const ProgramRun unwritable =
      RunMotorsizer({"profile", "--save-case", folder.Path() + "/no/such/folder/axis.zms"});
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.err.find("The sizing case could NOT be saved: "), std::string::npos)
      << unwritable.err;
}

}  // namespace
}  // namespace zolt::testing
