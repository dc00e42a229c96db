/*
 * Checks the text helpers used on catalogue bytes. IsValidUtf8 is a strict validity test.
 * DecodeUtf16 handles either byte order, and DecodeCp936 handles double-byte text of any length.
 * Each decoder puts U+FFFD where input is broken. FirstCharacters cuts by code point.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "database/TextDecoding.h"

namespace zolt {
namespace {

using namespace std::string_literals;

// Valid means strict UTF-8: overlong forms, surrogates, code points above U+10FFFF, truncated
// sequences and stray continuation or FF bytes all fail. Empty input passes.
TEST(DatabaseTextDecodingTest, TellsWellFormedUtf8) {
  const struct {
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"Motor 12.5", true},
      {"\u76F4\u7EBF", true},
      {"\xC2\xB2", true},           // U+00B2
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xD6\xB1\xCF\xDF", false},  // GBK for U+76F4 U+7EBF
      {"\xC0\x80", false},          // overlong NUL
      {"\xE0\x80\x80", false},      // overlong three-byte form
      {"\xF0\x80\x80\x80", false},  // overlong four-byte form
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE7\x9B", false},          // cut short
      {"\x80", false},              // continuation without lead
      {"\xFF", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(std::string(c.bytes));
}

// Bytes are taken in pairs in the chosen order. An unpaired surrogate of either half becomes a
// single U+FFFD, and the unit after it is decoded on its own. An odd final byte also becomes
// U+FFFD, and empty input gives empty output.
TEST(DatabaseTextDecodingTest, DecodesUtf16) {
  const struct {
    std::string bytes;
    bool bigEndian;
    std::string text;
  } cases[] = {
      {"A\0"s, false, "A"},
      {"\0A"s, true, "A"},
      {"\xF4\x76\xBF\x7E", false, "\u76F4\u7EBF"},
      {"\xD8\x3D\xDE\x00"s, true, "\U0001F600"},  // a surrogate pair
      {"\xD8\x3D\x00\x41"s, true, "\uFFFDA"},     // high surrogate without its low half
      {"\xDE\x00\x00\x41"s, true, "\uFFFDA"},     // low surrogate alone
      {"\xD8\x3D", true, "\uFFFD"},               // high surrogate at the end
      {"A\0B"s, false, "A\uFFFD"},                // odd last byte
      {"", false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeUtf16(c.bytes, c.bigEndian), c.text) << ::testing::PrintToString(c.bytes);
  }
}

TEST(DatabaseTextDecodingTest, DecodesCp936) {
  EXPECT_EQ(DecodeCp936("\xD6\xB1\xCF\xDF"), "\u76F4\u7EBF");
  EXPECT_EQ(DecodeCp936("ZLF\x81\x30"), "ZLF\uFFFD0") << "a four-byte GB18030 form is no CP936";
  EXPECT_EQ(DecodeCp936("A\x81\x40Z\n\x81\n@"), "A\u4E02Z\n\uFFFD\n@")
      << "a trail byte in the ASCII range belongs to its lead byte; a line end never does";
  // 5000 double-byte characters, 10000 bytes in and 15000 UTF-8 bytes out, then a lead byte with
  // no trail byte, which must become U+FFFD.
  std::string gbk;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    gbk += "\xB5\xE7";
    expected += "\u7535";
  }
  // EXPECT_TRUE on == keeps a failure from printing both long strings.
  EXPECT_TRUE(DecodeCp936(gbk + "\xB5") == expected + "\uFFFD")
      << "output beyond one conversion buffer";
}

// Counts are in code points, not bytes: a three-byte or four-byte character counts as one. A count
// past the end returns the whole text, and 0 returns empty.
TEST(DatabaseTextDecodingTest, FirstCharactersNeverSplitsACharacter) {
  EXPECT_EQ(FirstCharacters("abc", 2), "ab");
  EXPECT_EQ(FirstCharacters("abc", 3), "abc");
  EXPECT_EQ(FirstCharacters("abc", 5), "abc");
  EXPECT_EQ(FirstCharacters("\u76F4\u7EBFx", 1), "\u76F4");
  EXPECT_EQ(FirstCharacters("a\U0001F600b", 2), "a\U0001F600");
  EXPECT_EQ(FirstCharacters("\u76F4", 0), "");
}

}  // namespace
}  // namespace zolt
