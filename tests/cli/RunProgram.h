#pragma once

#include <string>
#include <vector>

namespace zolt::testing {

struct ProgramRun {
  int status = -1;  // the exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs the built motorsizer with these arguments (no shell involved) and collects its output.
ProgramRun RunMotorsizer(const std::vector<std::string>& arguments);

// A fresh folder under the test temp dir, removed with its content at the end of the test.
class ScratchCatalogue {
 public:
  ScratchCatalogue();
  ScratchCatalogue(const ScratchCatalogue&) = delete;
  ScratchCatalogue& operator=(const ScratchCatalogue&) = delete;
  ~ScratchCatalogue();

  const std::string& Path() const { return path_; }
  // Writes the bytes exactly as given.
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace zolt::testing
