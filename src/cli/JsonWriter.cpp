/*
 * Streams one JSON text into a string as the caller opens containers, names keys and writes
 * values. containerHasItems_ holds one flag per open container, telling whether it has an item
 * yet, so BeforeValue can put ", " before every item but the first. afterKey_ keeps the value that
 * follows Key from taking a second comma. Strings are walked sequence by sequence, so only
 * well-formed UTF-8 passes through unchanged.
 */
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace zolt::cli {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or cut short).
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The second byte's range is narrowed per lead byte; leads C0, C1 and F5 to FF are refused
  // outright below, since they begin no valid sequence.
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would be an overlong three-byte form; after ED one above 9F
    // would encode a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After F0 a second byte below 90 is an overlong four-byte form; after F4 one above 8F goes
    // beyond U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text counts as malformed; for example, a lone E2 as the
  // last byte gives 0.
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

void JsonWriter::BeforeValue() {
  // The value after a key completes that key's member, whose comma Key already placed, so no
  // separator is written here.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!containerHasItems_.empty()) {
    if (containerHasItems_.back()) out_ += ", ";
    containerHasItems_.back() = true;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  containerHasItems_.push_back(false);
}

void JsonWriter::EndObject() {
  // Only the closed container's flag is dropped; the enclosing container was marked when
  // BeginObject ran BeforeValue.
  containerHasItems_.pop_back();
  out_ += '}';
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  containerHasItems_.push_back(false);
}

void JsonWriter::EndArray() {
  containerHasItems_.pop_back();
  out_ += ']';
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  WriteQuoted(name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  WriteQuoted(text);
}

void JsonWriter::WriteQuoted(std::string_view text) {
  out_ += '"';
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.front());
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += static_cast<char>(c);
    } else if (c < 0x20) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out_ += "\\u00";
      out_ += kHex[c >> 4];
      out_ += kHex[c & 0xF];
    } else {
      const std::size_t length = Utf8SequenceLength(text);
      // Only the one bad byte is replaced and skipped, so decoding resumes at the next byte: "A",
      // FF, "B" becomes A, U+FFFD, B.
      if (length == 0) {
        out_ += kReplacementCharacter;
        text.remove_prefix(1);
        continue;
      }
      out_ += text.substr(0, length);
      text.remove_prefix(length);
      continue;
    }
    text.remove_prefix(1);
  }
  out_ += '"';
}

void JsonWriter::Number(double value) {
  // Null runs its own BeforeValue, so returning before this method's call places the comma once.
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  char buffer[32];
  // to_chars without a format gives the shortest text that reads back as the same double; 32 bytes
  // hold any such text.
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, written.ptr);
}

void JsonWriter::Integer(long long value) {
  BeforeValue();
  char buffer[24];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, written.ptr);
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

}  // namespace zolt::cli
