#pragma once

#include <QStringList>
#include <string>
#include <vector>

namespace zolt::testing {

// The core's UTF-8 texts, as the widgets show them.
QStringList ToQt(const std::vector<std::string>& texts);

}  // namespace zolt::testing
