/*
 * Opens the folder once as an O_PATH descriptor and copies that descriptor into each CataloguePath
 * it builds, so reads find files beneath it. The destructor closes the descriptor.
 */
#include "database/CatalogueFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace zolt {

CatalogueFolder::CatalogueFolder(std::string path)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

CatalogueFolder::~CatalogueFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}

CataloguePath CatalogueFolder::File(std::string_view name, std::string_view extension) const {
  CataloguePath file = DatabasePath(path_, name, extension);
  file.openFolder = descriptor_;
  return file;
}

}  // namespace zolt
