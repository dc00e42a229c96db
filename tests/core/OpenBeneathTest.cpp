// OpenBeneath opens a catalogue file only when its whole path, links included, stays in the
// catalogue folder. Every case runs twice: through openat2, where the kernel enforces it, and
// through a call that answers ENOSYS as kernels before 5.6 do, where realpath and a comparison
// stand in. What was opened is told by the descriptor's real path (/proc/self/fd/N), not by the
// name that was asked for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "database/OpenBeneath.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

long AnswersLikeAnOldKernel(int, const char*, open_how*, std::size_t) {
  errno = ENOSYS;
  return -1;
}

// The real path of an open descriptor, as the kernel tells it.
std::string RealPathOf(int fd) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

// scratch/Database with a file, a subfolder and links of every kind; scratch/secret beside it.
class LinkedCatalogue {
 public:
  LinkedCatalogue() : database_(scratch_.Path() + "/Database") {
    EXPECT_EQ(mkdir(database_.c_str(), 0755), 0);
    EXPECT_EQ(mkdir((database_ + "/sub").c_str(), 0755), 0);
    scratch_.Write("Database/real.mtr", "real");
    scratch_.Write("Database/sub/inner.mtr", "inner");
    secret_ = scratch_.Write("secret", "secret");
    for (const auto& [name, target] :
         {std::pair{"inner-link.mtr", std::string("sub/inner.mtr")},
          std::pair{"alias", std::string("sub")}, std::pair{"secret-absolute.mtr", secret_},
          std::pair{"secret-relative.mtr", std::string("../secret")},
          std::pair{"sub/secret-deeper.mtr", std::string("../../secret")},
          std::pair{"up", std::string("..")},
          std::pair{"passwd.mtr", std::string("/etc/passwd")}}) {
      EXPECT_EQ(symlink(target.c_str(), (database_ + "/" + name).c_str()), 0) << name;
    }
    folder_ = open(database_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(folder_, 0);
  }
  LinkedCatalogue(const LinkedCatalogue&) = delete;
  LinkedCatalogue& operator=(const LinkedCatalogue&) = delete;
  ~LinkedCatalogue() { close(folder_); }

  int Folder() const { return folder_; }
  const std::string& Database() const { return database_; }
  const std::string& Secret() const { return secret_; }
  std::string Canonical(const std::string& relative) const {
    return std::filesystem::canonical(database_ + "/" + relative).string();
  }

 private:
  testing::ScratchFolder scratch_;
  std::string database_;
  std::string secret_;
  int folder_ = -1;
};

TEST(OpenBeneathTest, OpensOnlyWhatStaysInTheFolder) {
  const LinkedCatalogue catalogue;
  const struct {
    const char* what;
    std::string relative;
    std::string opens;  // the file it opens, below the folder; "" when refused with EXDEV
  } cases[] = {
      {"a plain file", "real.mtr", "real.mtr"},
      {"a file in a subfolder", "sub/inner.mtr", "sub/inner.mtr"},
      {"a relative link inside", "inner-link.mtr", "sub/inner.mtr"},
      {"a subfolder link inside", "alias/inner.mtr", "sub/inner.mtr"},
      {"a name that climbs back in", "sub/../real.mtr", "real.mtr"},
      {"an absolute link out", "secret-absolute.mtr", ""},
      {"a relative link out", "secret-relative.mtr", ""},
      {"a link out from a subfolder", "sub/secret-deeper.mtr", ""},
      {"a subfolder link out", "up/secret", ""},
      {"a link to /etc/passwd", "passwd.mtr", ""},
      {"a name that climbs out", "../secret", ""},
      {"an absolute name", catalogue.Secret(), ""},
  };
  for (const Openat2Call call : {&SystemOpenat2, &AnswersLikeAnOldKernel}) {
    const char* kernel = call == &SystemOpenat2 ? "openat2" : "without openat2";
    for (const auto& c : cases) {
      errno = 0;
      const int fd = OpenBeneath(catalogue.Folder(), catalogue.Database(), c.relative,
                                 O_RDONLY | O_CLOEXEC, call);
      const int error = errno;
      if (c.opens.empty()) {
        EXPECT_EQ(fd, -1) << kernel << ", " << c.what << ": opened " << RealPathOf(fd);
        EXPECT_EQ(error, EXDEV) << kernel << ", " << c.what;
      } else {
        EXPECT_EQ(RealPathOf(fd), catalogue.Canonical(c.opens)) << kernel << ", " << c.what;
      }
      if (fd >= 0) close(fd);
    }
  }
}

TEST(OpenBeneathTest, ProcMagicLinksAreNotFollowed) {
  // /proc/self/fd/N names whatever N is open on, wherever it lies: a catalogue folder there
  // must not reach the file.
  const LinkedCatalogue catalogue;
  const int secret = open(catalogue.Secret().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(secret, 0);
  const int fdFolder = open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fdFolder, 0);
  for (const Openat2Call call : {&SystemOpenat2, &AnswersLikeAnOldKernel}) {
    const int fd =
        OpenBeneath(fdFolder, "/proc/self/fd", std::to_string(secret), O_RDONLY | O_CLOEXEC, call);
    EXPECT_EQ(fd, -1) << "opened " << RealPathOf(fd);
    EXPECT_EQ(errno, EXDEV);
    if (fd >= 0) close(fd);
  }
  close(fdFolder);
  close(secret);
}

TEST(OpenBeneathTest, NulByteNamesNoFile) {
  const LinkedCatalogue catalogue;
  // Cut at the NUL, the name would be "real.mtr".
  const int fd = OpenBeneath(catalogue.Folder(), catalogue.Database(),
                             std::string("real.mtr\0x", 10), O_RDONLY);
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(errno, EINVAL);
  if (fd >= 0) close(fd);
}

// A rename during the walk makes the kernel answer EAGAIN and ask for another try.
int eagainAnswersLeft = 0;
long AnswersEagainFirst(int folder, const char* path, open_how* how, std::size_t size) {
  if (eagainAnswersLeft > 0) {
    --eagainAnswersLeft;
    errno = EAGAIN;
    return -1;
  }
  return SystemOpenat2(folder, path, how, size);
}

TEST(OpenBeneathTest, TriesAgainAfterARenameButNotForever) {
  const LinkedCatalogue catalogue;
  eagainAnswersLeft = 2;
  const int fd = OpenBeneath(catalogue.Folder(), catalogue.Database(), "real.mtr",
                             O_RDONLY | O_CLOEXEC, &AnswersEagainFirst);
  EXPECT_EQ(RealPathOf(fd), catalogue.Canonical("real.mtr"));
  if (fd >= 0) close(fd);

  eagainAnswersLeft = 1000;
  EXPECT_EQ(OpenBeneath(catalogue.Folder(), catalogue.Database(), "real.mtr", O_RDONLY | O_CLOEXEC,
                        &AnswersEagainFirst),
            -1);
  EXPECT_EQ(errno, EAGAIN);
  EXPECT_GT(eagainAnswersLeft, 0) << "gave up after a few tries";
}

}  // namespace
}  // namespace zolt
