#pragma once

#include <QString>

#include "plot/GraphWidgetFactory.h"

namespace zolt {

// The file name of the graph module in the program folder.
inline constexpr char kGraphModuleFileName[] = "libZoltGraph.so";

// Loads the graph module from programFolder (no trailing slash) and returns its factory, which
// lives until the process ends. Returns nullptr when the module is missing, cannot be loaded or
// is not a graph module; *error (when given) then says why.
GraphWidgetFactory* LoadGraphPlugin(const QString& programFolder, QString* error);

}  // namespace zolt
