#pragma once

#include <QString>

#include <string_view>

namespace zolt {

// Text of the core and of the graph interface, always UTF-8, as Qt text. Here in the plot seam,
// the lowest folder that has Qt, so the window and the plot module convert text the same way.
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zolt
