/*
 * Measures how many terminal columns a UTF-8 text takes and lays out rows of cells as a padded
 * table. DisplayWidth decodes each code point and counts two columns for those in IsWide's ranges
 * and one for any other. AlignedRows makes two passes: it first finds each column's widest cell
 * over all rows, then pads every cell to that width.
 */
#include "cli/TextColumns.h"

#include <algorithm>
#include <cstdint>

namespace zolt::cli {
namespace {

bool IsWide(std::uint32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The texts come from the page and are UTF-8; a broken sequence still counts its bytes.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Keeps only the lead byte's payload bits: 0x7F >> length leaves 5 bits for a 2-byte lead, 4
    // for 3 and 3 for 4, so 0xE4 gives 0x04.
    std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // Stops at the text's end, so a sequence cut short decodes only the bytes present; i then
    // passes the size and the loop ends.
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    width += IsWide(c) ? 2 : 1;
    i += length;
  }
  return width;
}

std::string AlignedRows(const std::vector<std::vector<std::string>>& rows, std::string_view indent,
                        const std::vector<bool>& rightAligned) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(row[i]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line(indent);
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Cannot underflow, since the first pass made widths[i] at least this cell's width.
      const std::size_t padding = widths[i] - DisplayWidth(row[i]);
      const bool right = i < rightAligned.size() && rightAligned[i];
      if (right) line.append(padding, ' ');
      line += row[i];
      // A right-aligned cell already had its padding put before its text, so only the two-blank
      // gap follows it; a row's last cell gets no gap.
      if (i + 1 < row.size()) line.append((right ? 0 : padding) + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

}  // namespace zolt::cli
