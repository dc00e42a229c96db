#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zolt {

// Code page 936 (GBK, plain ASCII included) to UTF-8, whatever the process locale. Each byte
// that starts no valid character becomes U+FFFD and decoding goes on with the next byte.
std::string DecodeCp936(std::string_view bytes);

// UTF-16 (without its byte-order mark) to UTF-8. Unpaired surrogates and an odd last byte
// become U+FFFD.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The first maxCharacters characters of valid UTF-8 text; a character is never split.
std::string_view FirstCharacters(std::string_view utf8, std::size_t maxCharacters);

}  // namespace zolt
