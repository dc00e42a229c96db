#pragma once

#include <string>
#include <string_view>

namespace zolt::cli {

// Text from a catalogue or a command line, made safe to write to a terminal: a name holding ESC
// or BEL could otherwise set the window title or clear the screen. Valid UTF-8 (Chinese names
// included) is kept as it is, except that every control character and every byte that is not
// part of valid UTF-8 becomes a visible backslash escape, as `ls --quoting-style=escape` writes
// them: \a \b \t \n \v \f \r for those seven, three octal digits per byte for the others (ESC is
// \033, NUL \000, DEL \177, the C1 control U+009B \302\233). A backslash is written \\, so an
// escape never reads as the name itself.
std::string TerminalSafe(std::string_view text);

}  // namespace zolt::cli
