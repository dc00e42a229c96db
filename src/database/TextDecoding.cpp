#include "database/TextDecoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zolt {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

void AppendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

namespace {

// Decodes a stretch of code page 936 text onto `out`; converter is (iconv_t)-1 when the C
// library has no conversion module, and then only the ASCII part can be told.
void AppendCp936(iconv_t converter, std::string_view bytes, std::string& out) {
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    for (const char byte : bytes) {
      if (static_cast<unsigned char>(byte) < 0x80) {
        out += byte;
      } else {
        out += kReplacementCharacter;
      }
    }
    return;
  }
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  // iconv takes a non-const input pointer but never writes through it.
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPointer = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &inLeft, &outPointer, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // An invalid or cut-off sequence: replace its first byte and resynchronise on the next,
      // so an ASCII byte after a stray lead byte (a line end, say) survives.
      out += kReplacementCharacter;
      ++in;
      --inLeft;
    }
  }
}

}  // namespace

std::string DecodeCp936(std::string_view bytes) {
  std::string out;
  if (bytes.empty()) return out;
  out.reserve(bytes.size() * 3 / 2);

  // ASCII is its own UTF-8 and list files are mostly ASCII names, so only the stretches that
  // hold other bytes go through iconv, each up to the next line end. A run of ASCII bytes that
  // starts on a character boundary is all single characters (trail bytes in the ASCII range
  // follow a lead byte, which is never ASCII), and a line end is a boundary: LF is never a
  // trail byte, and a lead byte cut off by it is replaced alone either way.
  iconv_t converter = reinterpret_cast<iconv_t>(-1);
  bool opened = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t asciiStart = pos;
    while (pos < bytes.size() && static_cast<unsigned char>(bytes[pos]) < 0x80) ++pos;
    out.append(bytes.substr(asciiStart, pos - asciiStart));
    if (pos == bytes.size()) break;
    const std::size_t stretchEnd = std::min(bytes.find('\n', pos), bytes.size());
    if (!opened) {
      converter = iconv_open("UTF-8", "CP936");
      opened = true;
    }
    AppendCp936(converter, bytes.substr(pos, stretchEnd - pos), out);
    pos = stretchEnd;
  }
  if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
  return out;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  const auto unitAt = [&](std::size_t pos) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(bytes[pos]);
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    return bigEndian ? (std::uint32_t{first} << 8 | second) : (std::uint32_t{second} << 8 | first);
  };
  const auto isHigh = [](std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto isLow = [](std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };

  std::size_t pos = 0;
  while (pos + 1 < bytes.size()) {
    std::uint32_t codePoint = unitAt(pos);
    pos += 2;
    if (isHigh(codePoint) && pos + 1 < bytes.size() && isLow(unitAt(pos))) {
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (unitAt(pos) - 0xDC00);
      pos += 2;
    } else if (isHigh(codePoint) || isLow(codePoint)) {
      codePoint = 0xFFFD;
    }
    AppendUtf8(out, codePoint);
  }
  if (pos < bytes.size()) out += kReplacementCharacter;
  return out;
}

bool IsValidUtf8(std::string_view text) {
  // Catalogue files are nearly always pure ASCII, which one pass over eight bytes at a time
  // tells: no byte has its high bit set.
  std::uint64_t highBits = 0;
  std::size_t word = 0;
  for (; word + 8 <= text.size(); word += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + word, sizeof eight);
    highBits |= eight;
  }
  for (std::size_t rest = word; rest < text.size(); ++rest)
    highBits |= static_cast<unsigned char>(text[rest]);
  if ((highBits & 0x8080808080808080u) == 0) return true;

  std::size_t pos = 0;
  while (pos < text.size()) {
    // Catalogue files are nearly all ASCII: skip eight ASCII bytes at a time.
    std::uint64_t eight = 0;
    if (pos + sizeof eight <= text.size()) {
      std::memcpy(&eight, text.data() + pos, sizeof eight);
      if ((eight & 0x8080808080808080u) == 0) {
        pos += sizeof eight;
        continue;
      }
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
      ++pos;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      codePoint = lead & 0x07;
    } else {
      return false;
    }
    if (pos + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(text[pos + i]);
      if (!IsContinuationByte(byte)) return false;
      codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool overlong =
        (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return false;
    pos += length;
  }
  return true;
}

std::string_view FirstCharacters(std::string_view utf8, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
    if (IsContinuationByte(static_cast<unsigned char>(utf8[pos]))) continue;
    if (characters == maxCharacters) return utf8.substr(0, pos);
    ++characters;
  }
  return utf8;
}

}  // namespace zolt
