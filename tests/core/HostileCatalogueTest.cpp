// Pages over damaged or hostile catalogues, built at run time in a scratch folder: special files
// where list and motor files should be, symbolic link loops, links and names that lead out of
// the folder, a 10 MB line, broken encodings, NUL bytes, binary garbage, oversized files and
// values, repeated sections, a family list that names itself. Whatever the catalogue holds, a
// page shows what it could read inside its folder and nothing else: no crash, no hang, and only
// the messages a search defines, or the one that says a list is too large to be read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "WithoutRootPrivileges.h"
#include "controls/ControlIds.h"
#include "database/TextDecoding.h"
#include "support/MemoryPage.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

using namespace std::string_literals;
using Entries = std::vector<std::string>;
using testing::MemoryPage;

const std::string kNoSuitableMotors = "No Suitable Motors can be found!";
const std::string kNoMotorsListed = "No motors are listed for this motor family!";
const std::string kNotSuitable = "The Selected Motor is NOT suitable for the application！";

// A linear motor that covers the worked linear move, as the catalogue maintainer writes it.
const std::string kMotorText =
    "[Motor_Parameters]\n"
    "Continuous_Force=30\nPeak_Force=100\nContinuous_Current=2.5\nPeak_Current=8\n"
    "Inductance=10\nResistance=2\nForce_Constant=20\nBack_EMF_Constant=16\n"
    "Coil_Weight=2\nCoil_Length=120\nElectrical_Cycle_Length=60\n";

constexpr std::array<ControlId, 10> kMotorFields = {
    ids::kContinuousRating, ids::kPeakRating, ids::kContinuousCurrent, ids::kPeakCurrent,
    ids::kInductance,       ids::kResistance, ids::kForceConstant,     ids::kBackEmf,
    ids::kCoilWeight,       ids::kCoilLength};

constexpr std::array<ControlId, 5> kApplicationFields = {
    ids::kSafetyRmsLinear, ids::kSafetyPeakLinear, ids::kAppContinuousCurrent, ids::kAppPeakCurrent,
    ids::kBusVoltage};

// ASCII text as UTF-16, with or without its byte-order mark.
std::string Utf16(std::string_view ascii, bool bigEndian, bool withBom) {
  std::string bytes = withBom ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (const char c : ascii) {
    bytes += bigEndian ? '\0' : c;
    bytes += bigEndian ? c : '\0';
  }
  return bytes;
}

// The same bytes on every run and every machine.
std::string BinaryGarbage(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 0x2545F491u;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::size_t LineCount(std::string_view bytes) {
  std::size_t lines = 0;
  while (!bytes.empty()) {
    ++lines;
    const std::size_t end = bytes.find('\n');
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return lines;
}

// A catalogue folder "Database" in a scratch folder, with helpers for the things that must never
// be committed: FIFOs, links, huge files.
class HostileCatalogue {
 public:
  HostileCatalogue() : database_(scratch_.Path() + "/Database") {
    EXPECT_EQ(mkdir(database_.c_str(), 0755), 0);
  }
  HostileCatalogue(const HostileCatalogue&) = delete;
  HostileCatalogue& operator=(const HostileCatalogue&) = delete;
  ~HostileCatalogue() {
    for (const int fd : heldFifos_) close(fd);
  }

  const std::string& Database() const { return database_; }
  std::string PathOf(std::string_view name) const { return database_ + "/" + std::string(name); }

  void File(std::string_view name, std::string_view bytes) const {
    scratch_.Write("Database/" + std::string(name), bytes);
  }
  // A file beside the catalogue folder, outside it; returns its full path.
  std::string Outside(std::string_view name, std::string_view bytes) const {
    return scratch_.Write(std::string(name), bytes);
  }
  void OutsideFolder(std::string_view name) const {
    EXPECT_EQ(mkdir((scratch_.Path() + "/" + std::string(name)).c_str(), 0700), 0) << name;
  }
  void Folder(std::string_view name) const {
    EXPECT_EQ(mkdir(PathOf(name).c_str(), 0700), 0) << name;
  }
  void Link(std::string_view name, const std::string& target) const {
    EXPECT_EQ(symlink(target.c_str(), PathOf(name).c_str()), 0) << name;
  }
  // A FIFO that this catalogue keeps open for writing and never writes to: a reader that opened
  // it would wait for data forever.
  void WaitingFifo(std::string_view name) {
    const std::string path = PathOf(name);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    heldFifos_.push_back(fd);
  }
  // A file that claims the size but holds no data blocks: nothing to write, much to read.
  void SparseFile(std::string_view name, off_t size) const {
    File(name, "");
    ASSERT_EQ(truncate(PathOf(name).c_str(), size), 0) << name;
  }
  // Replaces the catalogue folder itself by a link that points to itself.
  void FolderIsLinkLoop() const {
    std::filesystem::remove_all(database_);
    ASSERT_EQ(symlink("Database", database_.c_str()), 0);
  }
  void FolderIsFile() const {
    std::filesystem::remove_all(database_);
    scratch_.Write("Database", "F\n");
  }

 private:
  testing::ScratchFolder scratch_;
  std::string database_;
  std::vector<int> heldFifos_;
};

// Ways a list or motor file can be there and yet not be readable.
struct UnreadableCase {
  const char* what;
  std::function<void(HostileCatalogue&, std::string_view name)> make;
};

const UnreadableCase kUnreadableFiles[] = {
    {"a directory", [](HostileCatalogue& c, std::string_view name) { c.Folder(name); }},
    {"a FIFO whose writer never writes",
     [](HostileCatalogue& c, std::string_view name) { c.WaitingFifo(name); }},
    {"a symbolic link loop",
     [](HostileCatalogue& c, std::string_view name) {
       c.Link(name, "loop-b");
       c.Link("loop-b", std::string(name));
     }},
    {"a link to itself",
     [](HostileCatalogue& c, std::string_view name) { c.Link(name, std::string(name)); }},
    {"a dangling link",
     [](HostileCatalogue& c, std::string_view name) { c.Link(name, "nowhere"); }},
    {"a link to an endless device",
     [](HostileCatalogue& c, std::string_view name) { c.Link(name, "/dev/zero"); }},
    // Were they followed, the file outside would read as a list of its lines, or as a motor.
    {"an absolute link to a file outside the folder",
     [](HostileCatalogue& c, std::string_view name) {
       c.Link(name, c.Outside("outside", kMotorText));
     }},
    {"a relative link that climbs out of the folder",
     [](HostileCatalogue& c, std::string_view name) {
       c.Outside("outside", kMotorText);
       c.Link(name, "../outside");
     }},
};

// A file that claims the size but holds no data blocks: nothing to write, much to read.
void MakeSparseTebibyte(HostileCatalogue& c, std::string_view name) {
  c.SparseFile(name, 1LL << 40);
}

TEST(HostileCatalogueTest, FamilyListThatCannotBeReadLeavesBothListsEmpty) {
  std::vector<UnreadableCase> cases(std::begin(kUnreadableFiles), std::end(kUnreadableFiles));
  cases.push_back({"the catalogue folder a link loop",
                   [](HostileCatalogue& c, std::string_view) { c.FolderIsLinkLoop(); }});
  cases.push_back({"the catalogue folder a file",
                   [](HostileCatalogue& c, std::string_view) { c.FolderIsFile(); }});
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    const std::string familyList =
        kind == MotorKind::Linear ? "LinearMotorFamily.dat" : "DDR-Family.dat";
    for (const UnreadableCase& c : cases) {
      SCOPED_TRACE(familyList + ": " + c.what);
      HostileCatalogue catalogue;
      catalogue.File("F.dat", "M\n");
      catalogue.File("M.mtr", kMotorText);
      c.make(catalogue, familyList);

      MemoryPage page(kind, catalogue.Database());
      EXPECT_EQ(page.controls.ListCount(ids::kMotorFamily), 0);
      EXPECT_EQ(page.controls.ListCount(ids::kSelectedMotor), 0);
      page.EnterWorkedLinearMove();
      page.page.OnCalculateMotor();  // nothing loaded, nothing to check or search, and it says so
      EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);
      EXPECT_EQ(page.controls.Text(ids::kRequiredRms), "");
      EXPECT_EQ(page.controls.Messages(), std::vector<std::string>{kNoMotorsListed});
    }
  }
}

TEST(HostileCatalogueTest, FamilyListOfHostileBytesListsItsLinesAndLoadsNothingElse) {
  const std::string longLine(10 * 1024 * 1024, 'x');
  const std::string garbage = BinaryGarbage(64 * 1024);
  const struct {
    const char* what;
    std::string bytes;
    Entries families;  // empty: only checked to be one valid UTF-8 entry per line
  } cases[] = {
      {"10 MB in one line", "F\n" + longLine, {"F", longLine}},
      {"invalid GBK", "\x81\r\n\xFF\xD6\n", {"\uFFFD", "\uFFFD\uFFFD"}},
      // "F\0" must not be cut to "F" and open the motor list of F.
      {"NUL bytes", "A\0B\nF\0\n"s, {"A\0B"s, "F\0"s}},
      {"binary garbage", garbage, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", c.bytes);
    catalogue.File("F.dat", "M\n");
    catalogue.File("M.mtr", kMotorText);

    MemoryPage page(MotorKind::Linear, catalogue.Database());
    const Entries families = page.controls.ListEntries(ids::kMotorFamily);
    if (c.families.empty()) {
      EXPECT_EQ(families.size(), LineCount(c.bytes));
      for (const std::string& family : families) EXPECT_TRUE(IsValidUtf8(family));
    } else {
      EXPECT_EQ(families, c.families);
    }
    EXPECT_EQ(page.controls.ListSelection(ids::kMotorFamily), 1);
    EXPECT_EQ(page.controls.ListCount(ids::kSelectedMotor), 0);
    page.EnterWorkedLinearMove();
    page.page.OnCalculateMotor();
    EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);
    EXPECT_EQ(page.controls.Messages(), std::vector<std::string>{kNoMotorsListed});
  }
}

TEST(HostileCatalogueTest, MotorListThatCannotBeReadLeavesSelectedMotorEmpty) {
  for (const UnreadableCase& c : kUnreadableFiles) {
    SCOPED_TRACE(c.what);
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    catalogue.File("M.mtr", kMotorText);
    c.make(catalogue, "F.dat");

    MemoryPage page(MotorKind::Linear, catalogue.Database());
    EXPECT_EQ(page.controls.Text(ids::kMotorFamily), "F");
    EXPECT_EQ(page.controls.ListCount(ids::kSelectedMotor), 0);  // not even "--Any--"
    page.EnterWorkedLinearMove();
    page.page.OnCalculateMotor();
    EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);
    EXPECT_EQ(page.controls.Messages(), std::vector<std::string>{kNoMotorsListed});
  }
}

TEST(HostileCatalogueTest, MotorListOfHostileBytesIsSearchedLikeAnyOther) {
  const std::string garbage = BinaryGarbage(16 * 1024);
  const struct {
    const char* what;
    std::string bytes;
    Entries suitable;
    std::vector<std::string> messages;
  } cases[] = {
      // A name of 10 MB names no file: evaluated with zeros, never suitable.
      {"10 MB in one line", std::string(10 * 1024 * 1024, 'M'), {}, {kNoSuitableMotors}},
      {"invalid GBK around a good name", "\xFF\nM\n\x81", {"M"}, {}},
      {"NUL bytes: M\\0 is not M", "M\0\nM\n\0M"s, {"M"}, {}},
      {"binary garbage", garbage, {}, {kNoSuitableMotors}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    catalogue.File("F.dat", c.bytes);
    catalogue.File("M.mtr", kMotorText);

    MemoryPage page(MotorKind::Linear, catalogue.Database());
    const Entries motors = page.controls.ListEntries(ids::kSelectedMotor);
    ASSERT_EQ(motors.size(), LineCount(c.bytes) + 1);
    EXPECT_EQ(motors.back(), "--Any--");
    for (const std::string& motor : motors) EXPECT_TRUE(IsValidUtf8(motor));

    page.EnterWorkedLinearMove();
    page.page.OnCalculateMotor();
    EXPECT_EQ(page.controls.ListEntries(ids::kSuitableMotors), c.suitable);
    EXPECT_EQ(page.controls.Messages(), c.messages);
    if (!c.suitable.empty()) {
      EXPECT_EQ(page.controls.Text(ids::kContinuousRating), "30");
    }
  }
}

TEST(HostileCatalogueTest, ListTooLargeToReadIsRefusedAndThePageSaysSo) {
  const std::vector<std::string> kTooLarge = {
      "A motor family or motor list is larger than 64 MiB and can NOT be read！"};
  const struct {
    const char* what;
    MotorKind kind;
    const char* list;  // the file made too large
    off_t size;
    Entries families;
  } cases[] = {
      {"linear family list of 1 TiB", MotorKind::Linear, "LinearMotorFamily.dat", 1LL << 40, {}},
      {"rotary family list of 1 TiB", MotorKind::Rotary, "DDR-Family.dat", 1LL << 40, {}},
      {"motor list of 1 TiB", MotorKind::Linear, "F.dat", 1LL << 40, {"Other", "F"}},
      {"motor list one byte over 64 MiB",
       MotorKind::Linear,
       "F.dat",
       64 * 1024 * 1024 + 1,
       {"Other", "F"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    catalogue.File("DDR-Family.dat", "F\n");
    catalogue.File("F.dat", "M\n");
    catalogue.File("M.mtr", kMotorText);
    catalogue.SparseFile(c.list, c.size);

    MemoryPage page(c.kind, catalogue.Database());
    EXPECT_EQ(page.controls.ListEntries(ids::kMotorFamily), c.families);
    EXPECT_EQ(page.controls.ListCount(ids::kSelectedMotor), 0);
    EXPECT_EQ(page.controls.Messages(), kTooLarge);
    page.EnterWorkedLinearMove();
    page.page.OnCalculateMotor();  // nothing loaded: the press says so
    EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);
    std::vector<std::string> both = kTooLarge;
    both.push_back("No motors are listed for this motor family!");
    EXPECT_EQ(page.controls.Messages(), both);
  }

  // A motor list that grows past the limit after it was loaded: the search reads it again.
  HostileCatalogue catalogue;
  catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
  catalogue.File("F.dat", "M\n");
  catalogue.File("M.mtr", kMotorText);
  MemoryPage page(MotorKind::Linear, catalogue.Database());
  ASSERT_EQ(page.controls.ListEntries(ids::kSelectedMotor), (Entries{"M", "--Any--"}));
  catalogue.SparseFile("F.dat", 1LL << 40);
  page.EnterWorkedLinearMove();
  page.PickSelectedMotor(1);
  page.page.OnCalculateMotor();
  EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);
  EXPECT_EQ(page.controls.Messages(), kTooLarge);
}

// The motor M of a family search, made in different ways. The page reads it, and finds it
// suitable, exactly when the path to its file stays in the catalogue folder at every step.
TEST(HostileCatalogueTest, LinksAndNamesAreFollowedOnlyWhileTheyStayInTheFolder) {
  using Make = std::function<std::string(HostileCatalogue&)>;  // makes the motor, returns its name
  const struct {
    const char* what;
    Make make;
    bool read;
  } cases[] = {
      {"a relative link to a file in a subfolder",
       [](HostileCatalogue& c) {
         c.Folder("sub");
         c.File("sub/real.mtr", kMotorText);
         c.Link("M.mtr", "sub/real.mtr");
         return "M";
       },
       true},
      {"a name through a subfolder link that stays inside",
       [](HostileCatalogue& c) {
         c.Folder("sub");
         c.File("sub/real.mtr", kMotorText);
         c.Link("alias", "sub");
         return "alias/real";
       },
       true},
      {"a name that climbs back into the folder",
       [](HostileCatalogue& c) {
         c.Folder("sub");
         c.File("M.mtr", kMotorText);
         return "sub/../M";
       },
       true},
      {"an absolute link to a file outside",
       [](HostileCatalogue& c) {
         c.Link("M.mtr", c.Outside("outside.mtr", kMotorText));
         return "M";
       },
       false},
      {"a relative link that climbs out",
       [](HostileCatalogue& c) {
         c.Outside("outside.mtr", kMotorText);
         c.Link("M.mtr", "../outside.mtr");
         return "M";
       },
       false},
      {"a name through a subfolder link to a folder outside",
       [](HostileCatalogue& c) {
         c.OutsideFolder("elsewhere");
         c.Outside("elsewhere/real.mtr", kMotorText);
         c.Link("linkdir", "../elsewhere");
         return "linkdir/real";
       },
       false},
      {"a name that climbs out",
       [](HostileCatalogue& c) {
         c.Outside("outside.mtr", kMotorText);
         return "../outside";
       },
       false},
      {"an absolute name",
       [](HostileCatalogue& c) {
         const std::string path = c.Outside("outside.mtr", kMotorText);
         return path.substr(0, path.size() - 4);
       },
       false},
      // An absolute link target leaves the folder first, wherever it points afterwards.
      {"an absolute link to a file inside the folder",
       [](HostileCatalogue& c) {
         c.File("real.mtr", kMotorText);
         c.Link("M.mtr", c.PathOf("real.mtr"));
         return "M";
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    const std::string name = c.make(catalogue);
    catalogue.File("F.dat", name + "\n");

    MemoryPage page(MotorKind::Linear, catalogue.Database());
    page.EnterWorkedLinearMove();
    page.page.OnCalculateMotor();  // searches the family
    if (c.read) {
      EXPECT_EQ(page.controls.ListEntries(ids::kSuitableMotors), Entries{name});
      EXPECT_EQ(page.controls.Text(ids::kContinuousRating), "30");
      EXPECT_TRUE(page.controls.Messages().empty());
    } else {
      EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);
      EXPECT_EQ(page.controls.Text(ids::kContinuousRating), "");
      EXPECT_EQ(page.controls.Messages(), std::vector<std::string>{kNoSuitableMotors});
    }
  }
}

TEST(HostileCatalogueTest, MotorFileThatCannotBeReadCountsAsEmpty) {
  std::vector<UnreadableCase> cases(std::begin(kUnreadableFiles), std::end(kUnreadableFiles));
  const auto withContent = [](std::string bytes) {
    return [bytes](HostileCatalogue& c, std::string_view name) { c.File(name, bytes); };
  };
  cases.push_back(
      {"larger than 4 MiB", withContent(kMotorText + ";" + std::string(5 * 1024 * 1024, 'z'))});
  cases.push_back({"a sparse file of 1 TiB", MakeSparseTebibyte});
  cases.push_back({"the section missing",
                   withContent("[Motor]\n" + kMotorText.substr(kMotorText.find('\n') + 1))});
  cases.push_back(
      {"keys before any section", withContent(kMotorText.substr(kMotorText.find('\n') + 1))});
  cases.push_back({"UTF-16 without byte-order mark", withContent(Utf16(kMotorText, false, false))});
  cases.push_back({"empty", withContent("")});
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.what);
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    catalogue.File("F.dat", "M\n");
    c.make(catalogue, "M.mtr");

    MemoryPage page(MotorKind::Linear, catalogue.Database());
    page.EnterWorkedLinearMove();
    page.PickSelectedMotor(0);
    EXPECT_EQ(page.Texts(kMotorFields), std::vector<std::string>(kMotorFields.size()));

    // Checked alone, M has no ratings; it is evaluated with the payload alone and fails.
    page.page.OnCalculateMotor();
    EXPECT_EQ(page.controls.Messages(), std::vector<std::string>{kNotSuitable});
    EXPECT_EQ(page.controls.Text(ids::kSafetyPeakLinear),
              "32.500");  // 1.3 x (10 kg x 2 m/s^2 + 5 N)
    EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);

    // Searched, the family has nothing suitable.
    page.controls.ClearMessages();
    page.PickSelectedMotor(1);  // "--Any--"
    page.page.OnCalculateMotor();
    EXPECT_EQ(page.controls.Messages(), std::vector<std::string>{kNoSuitableMotors});
    EXPECT_EQ(page.Texts(kApplicationFields), std::vector<std::string>(kApplicationFields.size()));
  }
}

TEST(HostileCatalogueTest, MotorFileInAnyReadableShapeActsLikeThePlainFile) {
  const std::string body = kMotorText.substr(kMotorText.find('\n') + 1);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-16 little endian", Utf16(kMotorText, false, true)},
      {"UTF-16 big endian", Utf16(kMotorText, true, true)},
      {"UTF-8 byte-order mark and CR LF", "\xEF\xBB\xBF[Motor_Parameters]\r\n" +
                                              [&] {
                                                std::string crlf;
                                                for (const char ch : body)
                                                  crlf += ch == '\n' ? "\r\n" : std::string(1, ch);
                                                return crlf;
                                              }()},
      // The first section of the name and the first line of a key win; later ones would fail M.
      {"repeated sections and keys",
       "[motor_parameters]\nContinuous_Force=30\nCONTINUOUS_FORCE=1\n" + body +
           "Peak_Force=1\n[Other]\nPeak_Force=1\n[Motor_Parameters]\nContinuous_Force=1\nPeak_Force=1\n"},
      {"a 1 MB value in between",
       "[Motor_Parameters]\nNote=" + std::string(1024 * 1024, 'n') + "\n" + body},
  };

  // Selected alone, then found by a search and chosen from the suitable motors.
  const auto run = [](const std::string& motorBytes) {
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    catalogue.File("F.dat", "M\n");
    catalogue.File("M.mtr", motorBytes);
    MemoryPage page(MotorKind::Linear, catalogue.Database());
    page.EnterWorkedLinearMove();
    page.PickSelectedMotor(0);
    std::vector<std::string> seen = page.Texts(kMotorFields);
    page.PickSelectedMotor(1);
    page.page.OnCalculateMotor();
    page.controls.SelectListEntry(ids::kSuitableMotors, 0);
    page.page.OnSelchangeSuitableMotor();
    for (auto texts : {page.controls.ListEntries(ids::kSuitableMotors), page.Texts(kMotorFields),
                       page.Texts(kApplicationFields), page.controls.Messages()}) {
      seen.insert(seen.end(), texts.begin(), texts.end());
    }
    return seen;
  };

  const std::vector<std::string> plain = run(kMotorText);
  ASSERT_EQ(plain[0], "30");
  ASSERT_EQ(plain[10], "M");  // found suitable
  for (const auto& c : cases) EXPECT_EQ(run(c.bytes), plain) << c.what;
}

TEST(HostileCatalogueTest, OneMegabyteValueShowsItsFirst259CharactersAndTheRestStillReads) {
  const auto search = [](const std::string& motorBytes) {
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    catalogue.File("F.dat", "M\n");
    catalogue.File("M.mtr", motorBytes);
    MemoryPage page(MotorKind::Linear, catalogue.Database());
    page.EnterWorkedLinearMove();
    page.page.OnCalculateMotor();
    EXPECT_TRUE(page.controls.Messages().empty());
    EXPECT_EQ(page.controls.ListEntries(ids::kSuitableMotors), Entries{"M"});
    return std::pair{page.Texts(kMotorFields), page.Texts(kApplicationFields)};
  };
  std::string motor = kMotorText;
  motor.replace(motor.find("Coil_Length=120"), 15, "Coil_Length=" + std::string(1024 * 1024, '7'));

  auto [fields, application] = search(motor);
  const auto [plainFields, plainApplication] = search(kMotorText);
  EXPECT_EQ(fields.back(), std::string(259, '7'));
  fields.back() = plainFields.back();
  EXPECT_EQ(fields, plainFields);
  // The bus voltage needs Electrical_Cycle_Length, the key after the long value.
  EXPECT_EQ(application, plainApplication);
}

TEST(HostileCatalogueTest, FamilyListNamingItselfListsItsOwnLines) {
  HostileCatalogue catalogue;
  catalogue.File("LinearMotorFamily.dat", "F\nLinearMotorFamily\n");
  catalogue.File("DDR-Family.dat", "DDR-Family\n");

  MemoryPage linear(MotorKind::Linear, catalogue.Database());
  EXPECT_EQ(linear.controls.Text(ids::kMotorFamily), "LinearMotorFamily");
  EXPECT_EQ(linear.controls.ListEntries(ids::kSelectedMotor),
            (Entries{"F", "LinearMotorFamily", "--Any--"}));
  linear.EnterWorkedLinearMove();
  linear.page.OnCalculateMotor();  // neither name has a motor file
  EXPECT_EQ(linear.controls.Messages(), std::vector<std::string>{kNoSuitableMotors});

  MemoryPage rotary(MotorKind::Rotary, catalogue.Database());
  EXPECT_EQ(rotary.controls.ListEntries(ids::kSelectedMotor), (Entries{"DDR-Family", "--Any--"}));
  EXPECT_TRUE(rotary.controls.Messages().empty());
}

TEST(HostileCatalogueTest, FilesWithoutReadPermissionCountAsMissing) {
  const struct {
    const char* what;
    const char* locked;
    int motorCount;  // entries of "Selected Motor"
  } cases[] = {
      {"family list", "LinearMotorFamily.dat", 0},
      {"motor list", "F.dat", 0},
      {"motor file", "M.mtr", 2},
      {"catalogue folder", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HostileCatalogue catalogue;
    catalogue.File("LinearMotorFamily.dat", "Other\nF\n");
    catalogue.File("F.dat", "M\n");
    catalogue.File("M.mtr", kMotorText);
    const std::string locked =
        std::string(c.locked).empty() ? catalogue.Database() : catalogue.PathOf(c.locked);
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    {
      const testing::WithoutRootPrivileges asAnyUser;
      MemoryPage page(MotorKind::Linear, catalogue.Database());
      EXPECT_EQ(page.controls.ListCount(ids::kSelectedMotor), c.motorCount);
      page.EnterWorkedLinearMove();
      page.page.OnCalculateMotor();
      EXPECT_EQ(page.controls.ListCount(ids::kSuitableMotors), 0);
      EXPECT_EQ(page.controls.Messages(),
                std::vector<std::string>{c.motorCount > 0 ? kNoSuitableMotors : kNoMotorsListed});
      EXPECT_EQ(page.controls.Text(ids::kContinuousRating), "");
    }
    chmod(locked.c_str(), 0755);  // lets the scratch folder go
  }
}

}  // namespace
}  // namespace zolt
