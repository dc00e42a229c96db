/*
 * Checks TerminalSafe against a table of named cases. Valid UTF-8 text passes through unchanged,
 * while control characters, backslashes and bytes that do not form valid UTF-8 come out as visible
 * backslash escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/TerminalSafe.h"

namespace zolt::cli {
namespace {

using namespace std::string_literals;

// C1 controls are escaped byte by byte in octal even though they are valid UTF-8, for example 0xC2
// 0x9B becomes \302\233. The backslash is doubled so an escape in the output can't be forged. The
// s suffix keeps the NUL inside its string.
TEST(TerminalSafeTest, ControlCharactersAndBrokenBytesBecomeVisibleEscapes) {
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain ASCII", "ZLF-0110 Iron Core", "ZLF-0110 Iron Core"},
      {"Chinese", "\u76F4\u7EBF\u7535\u673A", "\u76F4\u7EBF\u7535\u673A"},
      {"a title-setting sequence", "M\x1B]0;owned\x07", "M\\033]0;owned\\a"},
      {"clear screen", "\x1B[2J\x1B[H", "\\033[2J\\033[H"},
      {"the seven named ones", "\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
      {"NUL", "A\0B"s, "A\\000B"},
      {"other C0 controls", "\x01\x1F", "\\001\\037"},
      {"DEL", "A\x7F", "A\\177"},
      {"a C1 control (CSI)",
       "\xC2\x9B"
       "31m",
       "\\302\\23331m"},
      {"the first character after C1", "\xC2\xA0", "\xC2\xA0"},
      {"a backslash", "a\\033", "a\\\\033"},
      {"a stray byte",
       "A\xFF"
       "B",
       "A\\377B"},
      {"a cut-off sequence", "\xE7\x9B", "\\347\\233"},
      {"an overlong form", "\xC0\xAF", "\\300\\257"},
      {"a four-byte character", "\xF0\x9F\x94\xA7", "\xF0\x9F\x94\xA7"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalSafe(c.text), c.shown) << c.what;
}

}  // namespace
}  // namespace zolt::cli
