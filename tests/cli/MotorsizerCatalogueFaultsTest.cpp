// The built motorsizer over catalogues with faults: every message names the real cause, and a
// list too large to be read is said in the output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace zolt::testing {
namespace {

using namespace std::string_literals;
using Args = std::vector<std::string>;

const std::string kMotorText =
    "[Motor_Parameters]\nContinuous_Force=30\nPeak_Force=100\nContinuous_Current=2.5\nPeak_Current=8\n"
    "Inductance=10\nResistance=2\nForce_Constant=20\nBack_EMF_Constant=16\nCoil_Weight=2\nCoil_Length=120\n"
    "Electrical_Cycle_Length=60\n";

const std::string kTooLarge = "A motor family or motor list is larger than 64 MiB and can NOT be read！";

Args WorkedMove(Args head) {
  for (const char* argument : {"--travel-distance", "1", "--max-velocity", "1", "--max-acceleration", "2",
                               "--payload", "10", "--dwell-time", "0.5", "--friction", "5"}) {
    head.push_back(argument);
  }
  return head;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void MakeSparse(const ScratchCatalogue& db, const std::string& name, off_t size) {
  db.Write(name, "");
  ASSERT_EQ(truncate((db.Path() + "/" + name).c_str(), size), 0) << name;
}

TEST(MotorsizerCatalogueFaultsTest, MessagesNameTheRealCause) {
  const struct {
    const char* what;
    std::function<void(const ScratchCatalogue&)> make;
    Args args;  // --database DIR is appended
    int status;
    bool onStderr;
    std::string said;
    std::string notSaid;
  } cases[] = {
      {"motor without a family list", [](const ScratchCatalogue&) {}, WorkedMove({"motor"}), 2, true,
       "the family list LinearMotorFamily.dat in \"", "no motor family is selected"},
      {"motor with an empty family list", [](const ScratchCatalogue& db) { db.Write("LinearMotorFamily.dat", ""); },
       WorkedMove({"motor"}), 2, true, "the family list LinearMotorFamily.dat in \"", "no motor family"},
      {"motor without the family's motor list",
       [](const ScratchCatalogue& db) { db.Write("LinearMotorFamily.dat", "Other\nF\n"); },
       WorkedMove({"motor", "--family", "F"}), 2, true,
       "the motor list of the family \"F\" is missing, so there is no motor to check", ""},
      {"catalog without a family list", [](const ScratchCatalogue&) {}, {"catalog"}, 1, true,
       "motorsizer: LinearMotorFamily.dat, the linear family list, is missing\n", ""},
      {"catalog with a folder for a family list",
       [](const ScratchCatalogue& db) { ASSERT_EQ(mkdir((db.Path() + "/DDR-Family.dat").c_str(), 0755), 0); },
       {"catalog", "--rotary"}, 1, true, "DDR-Family.dat, the rotary family list, is not a regular file", ""},
      {"catalog --check without a family list", [](const ScratchCatalogue&) {}, {"catalog", "--check"}, 1, false,
       "problem: LinearMotorFamily.dat, the linear family list, is missing\n", ""},
      {"catalog --check with a NUL byte in a name",
       [](const ScratchCatalogue& db) {
         db.Write("LinearMotorFamily.dat", "F\n");
         db.Write("F.dat", "A\0B\n"s);
         db.Write("A.mtr", kMotorText);
       },
       {"catalog", "--check"}, 1, false, "F.dat line 1: the motor name \"A\0B\" holds a NUL byte"s, "outside"},
      {"catalog --check with a link out of the folder",
       [](const ScratchCatalogue& db) {
         db.Write("LinearMotorFamily.dat", "F\n");
         db.Write("F.dat", "Secret\n");
         ASSERT_EQ(symlink("/etc/passwd", (db.Path() + "/Secret.mtr").c_str()), 0);
       },
       {"catalog", "--check"}, 1, false,
       "F.dat line 1: the motor file Secret.mtr leads outside the catalogue folder and is never read", "root:"},
      {"catalog --check with a motor list over 64 MiB",
       [](const ScratchCatalogue& db) {
         db.Write("LinearMotorFamily.dat", "F\n");
         MakeSparse(db, "F.dat", 100'000'000);
       },
       {"catalog", "--check"}, 1, false, "the motor list F.dat of \"F\" is larger than 64 MiB and is not read", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchCatalogue db;
    c.make(db);
    Args args = c.args;
    args.insert(args.end(), {"--database", db.Path()});
    const ProgramRun run = RunMotorsizer(args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    const std::string& said = c.onStderr ? run.err : run.out;
    EXPECT_TRUE(Has(said, c.said)) << said;
    if (!c.notSaid.empty()) {
      EXPECT_FALSE(Has(run.out + run.err, c.notSaid)) << run.out << run.err;
    }
    if (c.onStderr) {
      EXPECT_EQ(run.out, "");
    }
  }
}

TEST(MotorsizerCatalogueFaultsTest, ListTooLargeIsSaidInTheOutput) {
  const struct {
    const char* what;
    const char* oversized;
    Args args;
    int status;
  } cases[] = {
      {"motor, family list", "LinearMotorFamily.dat", WorkedMove({"motor", "--family", "F"}), 1},
      {"motor, motor list", "F.dat", WorkedMove({"motor", "--family", "F", "--motor", "M"}), 1},
      // The profile reads no catalogue, so the message refuses nothing.
      {"profile", "LinearMotorFamily.dat", WorkedMove({"profile"}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchCatalogue db;
    db.Write("LinearMotorFamily.dat", "Other\nF\n");
    db.Write("F.dat", "M\n");
    db.Write("M.mtr", kMotorText);
    MakeSparse(db, c.oversized, 1LL << 40);
    Args args = c.args;
    args.insert(args.end(), {"--database", db.Path()});

    const ProgramRun report = RunMotorsizer(args);
    EXPECT_EQ(report.status, c.status) << report.err;
    EXPECT_TRUE(report.out.starts_with("! " + kTooLarge + "\n")) << report.out;
    args.push_back("--json");
    const ProgramRun json = RunMotorsizer(args);
    EXPECT_EQ(json.status, c.status) << json.err;
    EXPECT_TRUE(json.out.starts_with("{\"messages\": [\"" + kTooLarge + "\"]")) << json.out;
  }
}

}  // namespace
}  // namespace zolt::testing
