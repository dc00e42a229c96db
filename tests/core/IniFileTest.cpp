/*
 * Checks CIniFile, which looks up one key in one section of a motor file and returns a
 * caller-given default when the file, section or key cannot be had. Each test writes bytes into a
 * fresh scratch folder, builds a CIniFile on that catalogue path and compares ReadValue or
 * ReadValues with an exact string. kDefault is chosen so a found empty value and a fallback never
 * look alike. The cases pin down parsing, text decoding, the value length cut, the file size cap,
 * which files are refused outright, and that nothing is cached between calls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "database/IniFile.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

using namespace std::string_literals;

// A default that no case expects as a value, so "missing" and "empty" stay apart.
constexpr std::string_view kDefault = "<default>";

// Joins the scratch folder and a file name into the folder-plus-name pair that every CIniFile here
// is built from.
CataloguePath In(const testing::ScratchFolder& folder, std::string name) {
  return {folder.Path(), std::move(name)};
}

// UTF-16 bytes with their byte-order mark.
std::string Utf16WithBom(std::u16string_view text, bool bigEndian) {
  // The order mark comes first so the reader can tell the byte order: FE FF for big endian, FF FE
  // for little endian.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    // Each unit is split into its high and low byte, with the high byte first only for big endian,
    // so a unit 0x005B gives 00 5B or 5B 00. Units go in unchanged, so a character beyond 16 bits
    // would arrive as its two surrogate units.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// One lookup: a label for failure output, the raw file bytes, the key asked for in the motor
// section, and the exact string ReadValue must return.
struct IniCase {
  const char* what;
  std::string content;
  std::string_view key;
  std::string expected;
};

TEST(IniFileTest, ReadsValuesLikeThePrivateProfileReader) {
  // The UTF-8 form of the text; the UTF-8, GBK and UTF-16 cases all expect it, so every input
  // encoding must come out as the same UTF-8 bytes.
  const std::string chinese = "\u76F4\u7EBF";
  // The rows pin down these rules: section and key names match without regard to case, and blanks
  // inside the brackets and text after them are ignored. The value is trimmed and loses one
  // matching pair of outer quotes, and only the first '=' splits. The first key in the first
  // matching section wins, comments are whole lines starting with ';' or '#', and a NUL ends the
  // value. kDefault.data() works as a C string only because the view covers a whole literal.
  const IniCase cases[] = {
      {"plain", "[Motor_Parameters]\nInductance=12.5\n", "Inductance", "12.5"},
      {"section case ignored", "[MOTOR_parameters]\nInductance=1\n", "Inductance", "1"},
      {"key case ignored", "[Motor_Parameters]\ninDUCTANCE=2\n", "Inductance", "2"},
      {"blanks inside the brackets", "[ Motor_Parameters\t]\nK=3\n", "K", "3"},
      {"text after the brackets", "[Motor_Parameters] ; motor\nK=4\n", "K", "4"},
      {"bracket never closed", "[Motor_Parameters\nK=5\n", "K", "5"},
      {"longer section name", "[Motor_Parameters2]\nK=6\n", "K", kDefault.data()},
      {"blanks around key and value", "[Motor_Parameters]\n  K \t=  12.5 mH \t\r\n", "K",
       "12.5 mH"},
      {"double quotes", "[Motor_Parameters]\nK=\" 12 \"\n", "K", " 12 "},
      {"single quotes", "[Motor_Parameters]\nK = '12' \n", "K", "12"},
      {"quotes that do not match", "[Motor_Parameters]\nK=\"12'\n", "K", "\"12'"},
      {"one quote alone", "[Motor_Parameters]\nK=\"\n", "K", "\""},
      {"only one pair removed", "[Motor_Parameters]\nK=\"\"12\"\"\n", "K", "\"12\""},
      {"empty quotes", "[Motor_Parameters]\nK=''\n", "K", ""},
      {"empty value is not missing", "[Motor_Parameters]\nK=\nK=2\n", "K", ""},
      {"equals sign in the value", "[Motor_Parameters]\nK=a=b\n", "K", "a=b"},
      {"missing key", "[Motor_Parameters]\nOther=1\n", "K", kDefault.data()},
      {"key of the same size and ends", "[Motor_Parameters]\nCoil_XYZ=1\ncOIL_abc=2\n", "Coil_abc",
       "2"},
      {"missing section", "[Other]\nK=1\n", "K", kDefault.data()},
      {"key before any section", "K=1\n[Motor_Parameters]\n", "K", kDefault.data()},
      {"key of the next section", "[Motor_Parameters]\nA=1\n[Other]\nK=2\n", "K", kDefault.data()},
      {"first of repeated keys", "[Motor_Parameters]\nK=1\nk=2\n", "K", "1"},
      {"first of repeated sections", "[Motor_Parameters]\nK=1\n[Motor_Parameters]\nK=2\n", "K",
       "1"},
      {"later repeat of the section unseen", "[Motor_Parameters]\nA=1\n[motor_parameters]\nK=2\n",
       "K", kDefault.data()},
      {"semicolon comment", "[Motor_Parameters]\n;K=1\nK=2\n", "K", "2"},
      {"hash comment", "[Motor_Parameters]\n# K=1\n", "K", kDefault.data()},
      {"indented comment", "[Motor_Parameters]\n  ;K=1\nK=2\n", "K", "2"},
      {"commented section header", ";[Motor_Parameters]\nK=1\n", "K", kDefault.data()},
      {"no comments after a value", "[Motor_Parameters]\nK=5 ; mH\n", "K", "5 ; mH"},
      {"line without equals sign", "[Motor_Parameters]\nK\nK=2\n", "K", "2"},
      {"empty key name", "[Motor_Parameters]\n=1\n", "", kDefault.data()},
      {"CR LF and no final line end", "[Motor_Parameters]\r\nA=1\r\nK=7", "K", "7"},
      {"cut at an embedded NUL", "[Motor_Parameters]\nK=ab\0cd\n"s, "K", "ab"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[Motor_Parameters]\nK=1\n", "K", "1"},
      {"UTF-8 text", "[Motor_Parameters]\nK=" + chinese + "\n", "K", chinese},
      {"GBK when not UTF-8", "[Motor_Parameters]\nK=\xD6\xB1\xCF\xDF\n", "K", chinese},
      {"UTF-16 little endian", Utf16WithBom(u"[Motor_Parameters]\r\nK=\u76F4\u7EBF\r\n", false),
       "K", chinese},
      {"UTF-16 big endian", Utf16WithBom(u"[motor_parameters]\r\nk = 'x'\r\n", true), "K", "x"},
      {"empty file", "", "K", kDefault.data()},
  };
  for (const IniCase& c : cases) {
    // A fresh folder per case, so a later row can never read a file left by an earlier one.
    const testing::ScratchFolder folder;
    folder.Write("motor.mtr", c.content);
    const CIniFile file(In(folder, "motor.mtr"));
    EXPECT_EQ(file.ReadValue(kMotorSection, c.key, kDefault), c.expected) << c.what;
  }
}

// Values are cut to 259 characters after trimming and quote removal. The multi-byte case expects
// 259 whole characters, so the limit counts characters and never splits a sequence. The 1 MB row
// shows that a long value before the key does not stop the search.
TEST(IniFileTest, CutsValuesTo259Characters) {
  const std::string ascii(300, 'x');
  std::string chinese;
  std::string chinese259;
  for (int i = 0; i < 300; ++i) chinese += "\u76F4";
  for (int i = 0; i < 259; ++i) chinese259 += "\u76F4";
  const IniCase cases[] = {
      {"300 ASCII characters", "[Motor_Parameters]\nK=" + ascii + "\n", "K", ascii.substr(0, 259)},
      {"exactly 259", "[Motor_Parameters]\nK=" + ascii.substr(0, 259) + "\n", "K",
       ascii.substr(0, 259)},
      {"quotes removed before the cut", "[Motor_Parameters]\nK=\"" + ascii + "\"\n", "K",
       ascii.substr(0, 259)},
      {"never inside a UTF-8 sequence", "[Motor_Parameters]\nK=" + chinese + "\n", "K", chinese259},
      {"a 1 MB value, then the next key",
       "[Motor_Parameters]\nA=" + std::string(1 << 20, 'y') + "\nK=8\n", "K", "8"},
  };
  for (const IniCase& c : cases) {
    const testing::ScratchFolder folder;
    folder.Write("motor.mtr", c.content);
    const CIniFile file(In(folder, "motor.mtr"));
    EXPECT_EQ(file.ReadValue(kMotorSection, c.key, kDefault), c.expected) << c.what;
  }
}

TEST(IniFileTest, UnreadableFilesGiveTheDefault) {
  const testing::ScratchFolder folder;
  const std::string fifo = folder.Path() + "/fifo.mtr";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The key sits at the top, so getting the default proves an oversized file is refused whole
  // rather than read up to some point.
  folder.Write("huge.mtr", "[Motor_Parameters]\nK=1\n;" + std::string(5 * 1024 * 1024, 'z') + "\n");
  const struct {
    const char* what;
    CataloguePath path;
  } cases[] = {
      {"missing file", In(folder, "--Any--.mtr")},
      {"a directory", In(folder, ".")},
      {"a FIFO without writer (must not block)", In(folder, "fifo.mtr")},
      {"a device that never ends", {"/dev", "zero"}},
      {"a file larger than 4 MiB", In(folder, "huge.mtr")},
      {"empty path", {"", ""}},
  };
  for (const auto& c : cases) {
    // Every path must yield kDefault; a read that waited on the pipe or kept reading the device
    // would stall the test here.
    EXPECT_EQ(CIniFile(c.path).ReadValue(kMotorSection, "K", kDefault), kDefault) << c.what;
  }
}

TEST(IniFileTest, ReadsFilesUpToTheMotorFileCapExactly) {
  const std::string head = "[Motor_Parameters]\nK=1\n;";
  const struct {
    const char* what;
    std::size_t size;
    std::string_view expected;
  } cases[] = {
      {"a file of exactly the cap", kMaxMotorFileBytes, "1"},
      {"a file one byte over the cap", kMaxMotorFileBytes + 1, kDefault},
  };
  for (const auto& c : cases) {
    const testing::ScratchFolder folder;
    // The head is 24 bytes and the rest is one comment line of 'z', so the file is exactly c.size
    // bytes long and still holds K=1. c.size must not be below 24, or the size_t subtraction would
    // wrap.
    folder.Write("motor.mtr", head + std::string(c.size - head.size(), 'z'));
    const CIniFile file(In(folder, "motor.mtr"));
    EXPECT_EQ(file.ReadValue(kMotorSection, "K", kDefault), c.expected) << c.what;
  }
}

// ReadValues gives one answer per requested key, in request order. Repeats are answered again, 'b'
// finds B, and the empty C yields an empty string rather than the default. An unknown section
// yields the default for every key.
TEST(IniFileTest, ReadValuesAnswersEachKeyInOrder) {
  const testing::ScratchFolder folder;
  folder.Write("motor.mtr", "[Motor_Parameters]\nB=2\nA=1\nC=\n");
  const CIniFile file(In(folder, "motor.mtr"));
  EXPECT_EQ(file.ReadValues(kMotorSection, {"A", "Missing", "b", "C", "A"}, kDefault),
            (std::vector<std::string>{"1", kDefault.data(), "2", "", "1"}));
  EXPECT_EQ(file.ReadValues("Other", {"A", "B"}, kDefault),
            (std::vector<std::string>{kDefault.data(), kDefault.data()}));
}

// One CIniFile is kept while the file appears and changes, so each ReadValue must open and parse
// the file again. Constructing on a path that does not exist yet is allowed.
TEST(IniFileTest, ReadsTheFileAfreshEachTime) {
  const testing::ScratchFolder folder;
  const CataloguePath path = In(folder, "motor.mtr");
  const CIniFile file(path);
  EXPECT_EQ(file.Path(), path);
  EXPECT_EQ(file.ReadValue(kMotorSection, "K", kDefault), kDefault);
  folder.Write("motor.mtr", "[Motor_Parameters]\nK=1\n");
  EXPECT_EQ(file.ReadValue(kMotorSection, "K", kDefault), "1");
  folder.Write("motor.mtr", "[Motor_Parameters]\nK=2\n");
  EXPECT_EQ(file.ReadValue(kMotorSection, "K", kDefault), "2");
}

}  // namespace
}  // namespace zolt
