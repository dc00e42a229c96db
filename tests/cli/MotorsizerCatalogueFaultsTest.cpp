// The built motorsizer over catalogues with faults: every message names the real cause, names
// from the catalogue cannot drive the terminal, and a list too large to be read is said in the
// output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "support/ScratchFolder.h"

namespace zolt::testing {
namespace {

using namespace std::string_literals;
using Args = std::vector<std::string>;

// A linear motor file with eleven keys, all plain numbers, written under several names by the
// cases below.
const std::string kMotorText =
    "[Motor_Parameters]\nContinuous_Force=30\nPeak_Force=100\nContinuous_Current=2.5\nPeak_Current=8\n"
    "Inductance=10\nResistance=2\nForce_Constant=20\nBack_EMF_Constant=16\nCoil_Weight=2\nCoil_Length=120\n"
    "Electrical_Cycle_Length=60\n";

// The exact message; it must be the first line of the report and the first JSON message.
const std::string kTooLarge =
    "A motor family or motor list is larger than 64 MiB and can NOT be read！";

// Unlike the program test's helper, this adds no --json, so runs print the report unless a case
// adds it.
Args WorkedMove(Args head) {
  for (const char* argument :
       {"--travel-distance", "1", "--max-velocity", "1", "--max-acceleration", "2", "--payload",
        "10", "--dwell-time", "0.5", "--friction", "5"}) {
    head.push_back(argument);
  }
  return head;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Writes an empty file and truncate extends it to size without writing data; the ASSERT here
// leaves only this helper, and the case goes on.
void MakeSparse(const ScratchFolder& db, const std::string& name, off_t size) {
  db.Write(name, "");
  ASSERT_EQ(truncate((db.Path() + "/" + name).c_str(), size), 0) << name;
}

TEST(MotorsizerCatalogueFaultsTest, MessagesNameTheRealCause) {
  const struct {
    const char* what;
    // Builds the case's catalogue inside the fresh folder.
    std::function<void(const ScratchFolder&)> make;
    Args args;  // --database DIR is appended
    int status;
    // Whether said is expected on stderr, which also requires stdout to stay empty, or on stdout.
    bool onStderr;
    std::string said;
    // When not empty, a text that must appear on neither stream.
    std::string notSaid;
  } cases[] = {
      {"motor without a family list", [](const ScratchFolder&) {}, WorkedMove({"motor"}), 2, true,
       "the family list LinearMotorFamily.dat in \"", "no motor family is selected"},
      {"motor with an empty family list",
       [](const ScratchFolder& db) { db.Write("LinearMotorFamily.dat", ""); },
       WorkedMove({"motor"}), 2, true, "the family list LinearMotorFamily.dat in \"",
       "no motor family"},
      {"motor without the family's motor list",
       [](const ScratchFolder& db) { db.Write("LinearMotorFamily.dat", "Other\nF\n"); },
       WorkedMove({"motor", "--family", "F"}), 2, true,
       "the motor list of the family \"F\" is missing, so there is no motor to check", ""},
      {"catalog without a family list",
       [](const ScratchFolder&) {},
       {"catalog"},
       1,
       true,
       "motorsizer: LinearMotorFamily.dat, the linear family list, is missing\n",
       ""},
      {"catalog with a folder for a family list",
       [](const ScratchFolder& db) {
         // A folder sits where the rotary family list is expected.
         ASSERT_EQ(mkdir((db.Path() + "/DDR-Family.dat").c_str(), 0755), 0);
       },
       {"catalog", "--rotary"},
       1,
       true,
       "DDR-Family.dat, the rotary family list, is not a regular file",
       ""},
      {"catalog --check without a family list",
       [](const ScratchFolder&) {},
       {"catalog", "--check"},
       1,
       false,
       "problem: LinearMotorFamily.dat, the linear family list, is missing\n",
       ""},
      {"catalog --check with a NUL byte in a name",
       [](const ScratchFolder& db) {
         db.Write("LinearMotorFamily.dat", "F\n");
         // The s suffix keeps the NUL inside the string; a plain const char* would end at it.
         db.Write("F.dat", "A\0B\n"s);
         db.Write("A.mtr", kMotorText);
       },
       {"catalog", "--check"},
       1,
       false,
       "F.dat line 1: the motor name \"A\\000B\" holds a NUL byte",
       "outside"},
      {"catalog --check with a link out of the folder",
       [](const ScratchFolder& db) {
         db.Write("LinearMotorFamily.dat", "F\n");
         db.Write("F.dat", "Secret\n");
         // The motor file links to a file outside the folder; notSaid "root:" would show if that
         // file's text reached the output.
         ASSERT_EQ(symlink("/etc/passwd", (db.Path() + "/Secret.mtr").c_str()), 0);
       },
       {"catalog", "--check"},
       1,
       false,
       "F.dat line 1: the motor file Secret.mtr leads outside the catalogue folder and is never read",
       "root:"},
      {"catalog --check with a motor list over 64 MiB",
       [](const ScratchFolder& db) {
         db.Write("LinearMotorFamily.dat", "F\n");
         // 100,000,000 bytes is more than 64 MiB, which is 67,108,864 bytes.
         MakeSparse(db, "F.dat", 100'000'000);
       },
       {"catalog", "--check"},
       1,
       false,
       "the motor list F.dat of \"F\" is larger than 64 MiB and is not read",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchFolder db;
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

TEST(MotorsizerCatalogueFaultsTest, CatalogueTextsCannotDriveTheTerminal) {
  const ScratchFolder db;
  // The family name carries an escape sequence and a BEL that a terminal would act on.
  const std::string family = "Evil\x1B]0;owned\x07";
  // The second motor's name is GBK in the list and UTF-8 on disk.
  db.Write("LinearMotorFamily.dat", "Other\n" + family + "\n");
  // The list holds a motor name with a clear-screen sequence and a CR before the line end, and a
  // second name in GBK bytes.
  db.Write(family + ".dat", "M\x1B[2J\r\n\xD6\xB1\xCF\xDF\n");
  std::string loud = kMotorText;
  // 13 is the length of "Inductance=10", so the value gains an escape sequence after it.
  loud.replace(loud.find("Inductance=10"), 13, "Inductance=10\x1B[31m");
  db.Write("M\x1B[2J.mtr", loud);
  db.Write("\u76F4\u7EBF.mtr", kMotorText);

  const ProgramRun listing = RunMotorsizer({"catalog", "--database", db.Path()});
  EXPECT_EQ(listing.status, 0);
  // ESC is shown as \033 and BEL as \a, the CR is not shown, and the GBK name is listed as its
  // UTF-8 text.
  EXPECT_EQ(listing.out,
            "Other\n  (no motor list)\nEvil\\033]0;owned\\a\n  M\\033[2J\n  \u76F4\u7EBF\n");

  const ProgramRun check = RunMotorsizer({"catalog", "--check", "--database", db.Path()});
  EXPECT_TRUE(Has(check.out, "M\\033[2J.mtr: Inductance = \"10\\033[31m\" is not a plain number"))
      << check.out;

  const ProgramRun report = RunMotorsizer(
      WorkedMove({"motor", "--family", family, "--motor", "M\x1B[2J", "--database", db.Path()}));
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_TRUE(Has(report.out, "[Evil\\033]0;owned\\a]")) << report.out;
  // The report's motor list shows the selected motor in brackets, then the rest, then --Any--.
  EXPECT_TRUE(Has(report.out, "[M\\033[2J], \u76F4\u7EBF, --Any--")) << report.out;
  EXPECT_TRUE(Has(report.out, "10\\033[31m")) << report.out;

  const ProgramRun usage =
      RunMotorsizer(WorkedMove({"motor", "--family", "Nope\x1B[2J", "--database", db.Path()}));
  EXPECT_EQ(usage.status, 2);
  EXPECT_TRUE(
      Has(usage.err,
          "\"Nope\\033[2J\" is not listed; the list holds \"Other\", \"Evil\\033]0;owned\\a\""))
      << usage.err;

  Args json = WorkedMove({"motor", "--family", family, "--database", db.Path()});
  json.push_back("--json");
  const ProgramRun asJson = RunMotorsizer(json);
  EXPECT_TRUE(Has(asJson.out, "[\"M\\u001")) << asJson.out;  // JSON escapes it its own way

  // None of the five runs may let a raw ESC, BEL or CR reach stdout or stderr.
  for (const ProgramRun* run : {&listing, &check, &report, &usage, &asJson}) {
    for (const char control : {'\x1B', '\x07', '\r'}) {
      EXPECT_FALSE(Has(run->out + run->err, std::string(1, control))) << run->out << run->err;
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
    const ScratchFolder db;
    db.Write("LinearMotorFamily.dat", "Other\nF\n");
    db.Write("F.dat", "M\n");
    db.Write("M.mtr", kMotorText);
    // 1LL << 40 bytes is 1 TiB, far beyond the 64 MiB limit; truncate sets the size without
    // writing the data.
    MakeSparse(db, c.oversized, 1LL << 40);
    Args args = c.args;
    args.insert(args.end(), {"--database", db.Path()});

    const ProgramRun report = RunMotorsizer(args);
    EXPECT_EQ(report.status, c.status) << report.err;
    // The report's first line is the message after "! ".
    EXPECT_TRUE(report.out.starts_with("! " + kTooLarge + "\n")) << report.out;
    // The same run again as JSON, whose messages array must start with the same text.
    args.push_back("--json");
    const ProgramRun json = RunMotorsizer(args);
    EXPECT_EQ(json.status, c.status) << json.err;
    // The press of "Calculate Motor" may add its own message after it.
    EXPECT_TRUE(json.out.starts_with("{\"messages\": [\"" + kTooLarge + "\"")) << json.out;
  }
}

}  // namespace
}  // namespace zolt::testing
