/*
 * Checks ReadListFile, which appends one string per line of a file to a caller's vector and
 * reports success, or a ReadOutcome with an error number. Lines end at LF, and one CR before the
 * LF is dropped. Blanks and NULs are kept, and bytes are decoded as GBK into UTF-8, with U+FFFD
 * for bytes that do not decode. On any failure the vector is left exactly as it was, which the
 * tests check with a sentinel entry.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <string>
#include <vector>

#include "WithoutRootPrivileges.h"
#include "database/ListFile.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

using namespace std::string_literals;

using Entries = std::vector<std::string>;

CataloguePath In(const testing::ScratchFolder& folder, std::string name) {
  return {folder.Path(), std::move(name)};
}

struct ListCase {
  const char* what;
  std::string bytes;
  Entries entries;
};

// A final LF adds no empty entry but a second one does, and a lone CR is ordinary text. Bytes that
// also form valid UTF-8 are still read as GBK. A GBK lead byte cut off by a line end or by the end
// of the file becomes one U+FFFD and does not swallow the LF.
TEST(ListFileTest, SplitsLinesAndDecodesGbk) {
  const ListCase cases[] = {
      {"CR LF line ends", "A\r\nB\r\n", {"A", "B"}},
      {"last line without line end", "A\nB", {"A", "B"}},
      {"blank line in the middle", "A\n\nB\n", {"A", "", "B"}},
      {"second line end at the very end", "A\nB\n\n", {"A", "B", ""}},
      {"only a line end", "\n", {""}},
      {"blanks and tabs kept", " A \n\tB\t\r\n  \n", {" A ", "\tB\t", "  "}},
      {"lone CR is no line end", "A\rB\n", {"A\rB"}},
      {"only the CR before LF goes", "A\r\r\n", {"A\r"}},
      {"CR at the very end stays", "A\r", {"A\r"}},
      {"duplicates kept in order", "B\nA\nB\n", {"B", "A", "B"}},
      {"GBK", "\xD6\xB1\xCF\xDF\r\n", {"\u76F4\u7EBF"}},
      {"GBK between ASCII", "ZLF \xB5\xE7\xBB\xFA-1\n", {"ZLF \u7535\u673A-1"}},
      {"invalid GBK byte", "\xFF\n", {"\uFFFD"}},
      {"lead byte before a line end", "\xD6\nB\n", {"\uFFFD", "B"}},
      {"lead byte at the end of the file", "A\xD6", {"A\uFFFD"}},
      {"UTF-8 is not guessed", "\xE7\x9B\xB4\n", {"\u9429\uFFFD"}},
      {"NUL byte kept", "A\0B\n"s, {"A\0B"s}},
  };
  for (const ListCase& c : cases) {
    const testing::ScratchFolder folder;
    folder.Write("list.dat", c.bytes);
    Entries entries;
    // The ReadResult is tested as a bool here, and it must be true when the read succeeds.
    EXPECT_TRUE(ReadListFile(In(folder, "list.dat"), entries)) << c.what;
    EXPECT_EQ(entries, c.entries) << c.what;
  }
}

// An empty file succeeds with no entries, while a file holding only LF gives one empty entry.
TEST(ListFileTest, EmptyFileIsAListWithoutEntries) {
  const testing::ScratchFolder folder;
  Entries entries;
  folder.Write("empty.dat", "");
  EXPECT_TRUE(ReadListFile(In(folder, "empty.dat"), entries));
  EXPECT_TRUE(entries.empty());
}

TEST(ListFileTest, LinesOfAnyLength) {
  const testing::ScratchFolder folder;
  const std::string longLine(200000, 'x');
  Entries entries;
  folder.Write("long.dat", longLine + "\r\nB");
  EXPECT_TRUE(ReadListFile(In(folder, "long.dat"), entries));
  EXPECT_EQ(entries, (Entries{longLine, "B"}));
}

// Entries already in the vector stay first; reading only appends.
TEST(ListFileTest, AppendsAfterWhatTheListHolds) {
  const testing::ScratchFolder folder;
  Entries entries{"kept"};
  folder.Write("list.dat", "A\n");
  EXPECT_TRUE(ReadListFile(In(folder, "list.dat"), entries));
  EXPECT_EQ(entries, (Entries{"kept", "A"}));
}

// The two symlinks sit inside the folder but point outside it. Both give LeadsOutside, even the
// one to a device, so the outside check comes before the file type check. list.dat exists, so the
// NUL rows would find it if the path were cut at the NUL; Unreadable shows the path is refused
// instead.
TEST(ListFileTest, UnreadableFilesLeaveTheListUnchanged) {
  const testing::ScratchFolder folder;
  const std::string fifo = folder.Path() + "/fifo.dat";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  folder.Write("list.dat", "A\n");
  ASSERT_EQ(symlink("/dev/zero", (folder.Path() + "/zero.dat").c_str()), 0);
  ASSERT_EQ(symlink("/etc/passwd", (folder.Path() + "/passwd.dat").c_str()), 0);
  const struct {
    const char* what;
    CataloguePath path;
    ReadOutcome outcome;
  } cases[] = {
      {"missing file", In(folder, "missing.dat"), ReadOutcome::Unreadable},
      {"missing subfolder", In(folder, "nowhere/list.dat"), ReadOutcome::Unreadable},
      {"missing catalogue folder",
       {folder.Path() + "/nowhere", "list.dat"},
       ReadOutcome::Unreadable},
      {"a directory", In(folder, "."), ReadOutcome::NotRegularFile},
      {"a FIFO without writer (must not block)", In(folder, "fifo.dat"),
       ReadOutcome::NotRegularFile},
      {"a character device", {"/dev", "zero"}, ReadOutcome::NotRegularFile},
      {"a link out of the folder to a device", In(folder, "zero.dat"), ReadOutcome::LeadsOutside},
      {"a link out of the folder to a file", In(folder, "passwd.dat"), ReadOutcome::LeadsOutside},
      {"empty path", {"", ""}, ReadOutcome::Unreadable},
      {"NUL inside the name", In(folder, "list.dat\0x"s), ReadOutcome::Unreadable},
      {"NUL inside the folder", {folder.Path() + "\0x"s, "list.dat"}, ReadOutcome::Unreadable},
  };
  for (const auto& c : cases) {
    Entries entries{"kept"};
    EXPECT_EQ(ReadListFile(c.path, entries).outcome, c.outcome) << c.what;
    EXPECT_EQ(entries, Entries{"kept"}) << c.what;
  }
}

TEST(ListFileTest, FileWithoutReadPermissionIsNotRead) {
  const testing::ScratchFolder folder;
  const std::string path = folder.Write("locked.dat", "A\n");
  folder.Write("open.dat", "B\n");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // Mode bits do not bind root, so EACCES can only be expected from an unprivileged process.
  const testing::WithoutRootPrivileges asAnyUser;
  Entries entries;
  const ReadResult locked = ReadListFile(In(folder, "locked.dat"), entries);
  EXPECT_EQ(locked.outcome, ReadOutcome::Unreadable);
  EXPECT_EQ(locked.error, EACCES);
  EXPECT_TRUE(entries.empty());
  EXPECT_TRUE(ReadListFile(In(folder, "open.dat"), entries));  // the folder itself is readable
  EXPECT_EQ(entries, Entries{"B"});
}

}  // namespace
}  // namespace zolt
