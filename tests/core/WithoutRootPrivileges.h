#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

namespace zolt::testing {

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
