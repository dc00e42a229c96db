#pragma once

#include <QFontMetricsF>
#include <string>
#include <vector>

namespace zolt {

// The widths of a table's columns on a line `width` wide. Each column is at least as wide as
// its widest word (and `least`), so that no word is broken, and as near to its widest cell as
// the width allows; the room to spare goes to the columns in proportion to what they lack.
// The first row holds the headings, measured in `header`, the others in `body`; `padding` is
// what a cell adds to its text.
std::vector<double> TableColumnWidths(const std::vector<std::vector<std::string>>& rows,
                                      const QFontMetricsF& header, const QFontMetricsF& body,
                                      double padding, double least, double width);

}  // namespace zolt
