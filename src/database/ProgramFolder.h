#pragma once

#include <string>
#include <string_view>

namespace zolt {

// The executable's folder, without a trailing '/', derived once from /proc/self/exe (symlinks
// resolved, any path length). Empty when /proc cannot tell the executable's path.
const std::string& ProgramFolder();

// The path cut before its last '/'; a path without '/' stays whole. "/x" gives "".
std::string FolderOfPath(std::string_view executablePath);

}  // namespace zolt
