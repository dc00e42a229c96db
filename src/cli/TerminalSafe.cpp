#include "cli/TerminalSafe.h"

#include <cstddef>

#include "database/TextDecoding.h"

namespace zolt::cli {
namespace {

// The length of the valid UTF-8 sequence at the start of `text`, 0 when there is none.
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (length > text.size() || !IsValidUtf8(text.substr(0, length))) return 0;
  return length;
}

// C0, DEL and C1 (U+0080..U+009F, C2 80..C2 9F in UTF-8).
bool IsControl(std::string_view sequence) {
  const auto first = static_cast<unsigned char>(sequence.front());
  if (sequence.size() == 1) return first < 0x20 || first == 0x7F;
  return sequence.size() == 2 && first == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kNamed[] = "abtnvfr";  // BEL (7) to CR (13)
  out += '\\';
  if (byte >= 7 && byte <= 13) {
    out += kNamed[byte - 7];
    return;
  }
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    const std::string_view sequence = text.substr(0, length == 0 ? 1 : length);  // a bad byte alone
    if (length == 0 || IsControl(sequence)) {
      for (const char byte : sequence) AppendEscaped(out, static_cast<unsigned char>(byte));
    } else {
      if (sequence == "\\") out += '\\';
      out.append(sequence);
    }
    text.remove_prefix(sequence.size());
  }
  return out;
}

}  // namespace zolt::cli
