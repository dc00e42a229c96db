// The size limit of the catalogue readers: a file over it is refused by the size fstat tells,
// before anything is read or allocated; a file whose size fstat cannot tell is held to the limit
// while it is read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/FileContents.h"
#include "database/ListFile.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

// The number after "key" in a /proc text file ("rchar: 123", "VmHWM:  456 kB"), read with
// plain streams so that the reader under test is not involved.
std::optional<std::uint64_t> ProcValue(const std::string& file, std::string_view key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(key)) return std::stoull(line.substr(key.size()));
  }
  return std::nullopt;
}

// Bytes this thread has had from read() and kindred calls, whatever the file.
std::optional<std::uint64_t> BytesReadByThisThread() {
  return ProcValue("/proc/thread-self/io", "rchar:");
}

// The peak resident memory since it was last reset, in KiB; resetting makes it the current size.
std::optional<std::uint64_t> PeakResidentKiB() { return ProcValue("/proc/self/status", "VmHWM:"); }
bool ResetPeakResident() {
  return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush);
}

TEST(FileContentsTest, ListOverTheLimitIsRefusedWithoutBeingRead) {
  // A sparse 100 MB file costs nothing to make; read, it would fill memory with 64 MiB of zeros
  // before the limit stopped the reader. Refused by its size, it costs no read and no memory.
  const testing::ScratchFolder folder;
  const std::string path = folder.Write("Huge.dat", "");
  ASSERT_EQ(truncate(path.c_str(), 100'000'000), 0);

  const bool peakKnown = ResetPeakResident() && PeakResidentKiB().has_value();
  const std::optional<std::uint64_t> peakBefore = PeakResidentKiB();
  const std::optional<std::uint64_t> readBefore = BytesReadByThisThread();
  if (!peakKnown && !readBefore) GTEST_SKIP() << "/proc tells neither peak memory nor bytes read";

  std::vector<std::string> entries{"kept"};
  const ReadResult result = ReadListFile({folder.Path(), "Huge.dat"}, entries);

  const std::optional<std::uint64_t> readAfter = BytesReadByThisThread();
  const std::optional<std::uint64_t> peakAfter = PeakResidentKiB();
  EXPECT_EQ(result.outcome, ReadOutcome::TooLarge);
  EXPECT_EQ(entries, std::vector<std::string>{"kept"});
  // Reading /proc/thread-self/io itself counts a few hundred bytes.
  if (readBefore && readAfter) {
    EXPECT_LT(*readAfter - *readBefore, 4096u) << "bytes read";
  }
  if (peakKnown && peakAfter) {
    EXPECT_LT(*peakAfter - *peakBefore, 8u * 1024) << "KiB of peak memory grown";
  }
}

TEST(FileContentsTest, LimitHoldsToTheByte) {
  const testing::ScratchFolder folder;
  folder.Write("four", "1234");
  const FileContents atLimit = ReadFileContents({folder.Path(), "four"}, 4);
  EXPECT_EQ(atLimit.result.outcome, ReadOutcome::Read);
  EXPECT_EQ(atLimit.bytes, "1234");
  const FileContents overLimit = ReadFileContents({folder.Path(), "four"}, 3);
  EXPECT_EQ(overLimit.result.outcome, ReadOutcome::TooLarge);
  EXPECT_EQ(overLimit.bytes, "");
}

TEST(FileContentsTest, FileOfUntoldSizeIsHeldToTheLimitWhileRead) {
  // /proc files say size 0 and hold more.
  const FileContents status = ReadFileContents({"/proc/self", "status"}, 1 << 20);
  EXPECT_EQ(status.result.outcome, ReadOutcome::Read);
  EXPECT_NE(status.bytes.find("VmHWM:"), std::string::npos);
  EXPECT_EQ(ReadFileContents({"/proc/self", "status"}, 16).result.outcome, ReadOutcome::TooLarge);
}

}  // namespace
}  // namespace zolt
