#pragma once

#include <string>
#include <string_view>

namespace zolt {

// ProgramFolder() + "/Database": the catalogue the programs read.
std::string DefaultDatabaseFolder();

// One file of a catalogue: the catalogue folder, and the file's path below it exactly as a list
// entry names it (no trimming, no case folding). The readers open the file beneath the folder
// (see OpenBeneath): a path that would lead out of it, whether through "..", an absolute name or
// a symbolic link, is never opened. Names into subfolders ("sub/Motor") and links that stay
// inside the folder keep working.
struct CataloguePath {
  std::string folder;
  std::string relative;
  // A descriptor open on `folder`, held by a CatalogueFolder for several reads; -1: each read
  // opens the folder itself.
  int openFolder = -1;

  bool operator==(const CataloguePath&) const = default;
};

// The file of a list entry: `name` + `extension` below `databaseFolder`.
CataloguePath DatabasePath(std::string_view databaseFolder, std::string_view name,
                           std::string_view extension);

inline constexpr std::string_view kLinearFamilyListName = "LinearMotorFamily";  // + ".dat"
inline constexpr std::string_view kRotaryFamilyListName = "DDR-Family";         // + ".dat"
inline constexpr std::string_view kListExtension = ".dat";
inline constexpr std::string_view kMotorExtension = ".mtr";

}  // namespace zolt
