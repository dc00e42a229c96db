#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zolt::testing {

// A fresh folder under the test temp dir, removed with everything in it at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = ::testing::TempDir() + "zolt-db-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
    chmod(path_.c_str(), 0755);  // reachable while a test reads as another user
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }

  // Writes the bytes exactly as given and returns the file's full path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string path = path_ + "/" + std::string(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                   static_cast<std::streamsize>(bytes.size()));
    return path;
  }

 private:
  std::string path_;
};

// Permission bits do not stop root, and tests (CI too) may run as root. While this lives, a test
// that runs as root reads with the effective user and group "nobody", so a file without read
// permission really cannot be read; elsewhere it changes nothing.
class WithoutRootPrivileges {
 public:
  WithoutRootPrivileges() : wasRoot_(geteuid() == 0) {
    if (!wasRoot_) return;
    EXPECT_EQ(setegid(kNobody), 0);
    EXPECT_EQ(seteuid(kNobody), 0);
  }
  WithoutRootPrivileges(const WithoutRootPrivileges&) = delete;
  WithoutRootPrivileges& operator=(const WithoutRootPrivileges&) = delete;
  ~WithoutRootPrivileges() {
    if (!wasRoot_) return;
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
};

}  // namespace zolt::testing
