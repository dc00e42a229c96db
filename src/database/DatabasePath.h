#pragma once

#include <string>
#include <string_view>

namespace zolt {

// ProgramFolder() + "/Database": the catalogue the programs read.
std::string DefaultDatabaseFolder();

// databaseFolder + "/" + name + extension. The name is used exactly as it comes from a list
// entry: no trimming, no case folding. A name that would lead outside the folder gives "",
// which every reader treats as a missing file: an absolute name, ".." components that climb
// above the folder, or a NUL byte. Names into subfolders ("sub/Motor") keep working. Symbolic
// links inside the folder are the catalogue maintainer's business and are followed.
std::string DatabasePath(std::string_view databaseFolder, std::string_view name,
                         std::string_view extension);

inline constexpr std::string_view kLinearFamilyListName = "LinearMotorFamily";  // + ".dat"
inline constexpr std::string_view kRotaryFamilyListName = "DDR-Family";         // + ".dat"
inline constexpr std::string_view kListExtension = ".dat";
inline constexpr std::string_view kMotorExtension = ".mtr";

}  // namespace zolt
