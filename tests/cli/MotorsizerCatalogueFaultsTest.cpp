// The built motorsizer over catalogues with faults: a list too large to be read is said in the
// output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "RunProgram.h"

namespace zolt::testing {
namespace {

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

void MakeSparse(const ScratchCatalogue& db, const std::string& name, off_t size) {
  db.Write(name, "");
  ASSERT_EQ(truncate((db.Path() + "/" + name).c_str(), size), 0) << name;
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
