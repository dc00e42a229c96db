#pragma once

#include <string>
#include <string_view>

namespace zolt::testing {

// A fresh folder in the temporary directory, removed with everything in it when this ends.
class ScratchFolder {
 public:
  // Throws std::system_error when no folder can be made: the test using it fails at once.
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& Path() const { return path_; }

  // Writes the bytes exactly as given and returns the file's full path.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
};

}  // namespace zolt::testing
