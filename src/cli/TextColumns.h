#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::cli {

// The columns a UTF-8 text takes on a terminal: two for East Asian wide characters (the
// Chinese labels), one for the others.
std::size_t DisplayWidth(std::string_view utf8);

// Rows of cells written with every column as wide as its widest cell, two blanks apart, each row
// indented and ended with a line end; trailing blanks are dropped. A column whose entry in
// `rightAligned` is true has its cells aligned on the right (numbers); the others on the left.
std::string AlignedRows(const std::vector<std::vector<std::string>>& rows, std::string_view indent,
                        const std::vector<bool>& rightAligned = {});

}  // namespace zolt::cli
