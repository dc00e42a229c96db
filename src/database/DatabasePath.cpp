/*
 * Builds catalogue paths: the default folder under the program folder, and a file entry that keeps
 * the folder apart from name plus extension ("M1" and ".mtr" give "M1.mtr").
 */
#include "database/DatabasePath.h"

#include "database/ProgramFolder.h"

namespace zolt {

std::string DefaultDatabaseFolder() { return ProgramFolder() + "/Database"; }

CataloguePath DatabasePath(std::string_view databaseFolder, std::string_view name,
                           std::string_view extension) {
  CataloguePath path{std::string(databaseFolder), {}};
  path.relative.reserve(name.size() + extension.size());
  path.relative.append(name).append(extension);
  return path;
}

}  // namespace zolt
