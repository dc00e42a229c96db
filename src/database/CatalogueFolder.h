#pragma once

#include <string>
#include <string_view>

#include "database/DatabasePath.h"

namespace zolt {

// A catalogue folder held open while one operation reads many of its files, a family search
// above all: each file is then found beneath this one descriptor, and the folder's own path is
// walked once instead of once per file. The files are those of the folder as it was opened.
class CatalogueFolder {
 public:
  explicit CatalogueFolder(std::string path);
  CatalogueFolder(const CatalogueFolder&) = delete;
  CatalogueFolder& operator=(const CatalogueFolder&) = delete;
  ~CatalogueFolder();

  // The file of a list entry, read through this folder's descriptor while the folder lives.
  // When the folder could not be opened, each read opens it again and says why it cannot.
  CataloguePath File(std::string_view name, std::string_view extension) const;

 private:
  std::string path_;
  int descriptor_;
};

}  // namespace zolt
