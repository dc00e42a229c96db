/*
 * Checks how catalogue paths are formed. FolderOfPath cuts a path at its last slash. ProgramFolder
 * is derived once from the running executable, and DefaultDatabaseFolder adds "/Database" to it.
 * DatabasePath keeps the folder and joins the name and extension byte for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "database/DatabasePath.h"
#include "database/ProgramFolder.h"

namespace zolt {
namespace {

using namespace std::string_literals;

// Without a slash the whole path comes back. "/x" gives an empty folder, and a trailing slash
// removes only that slash. Spaces and non-ASCII bytes pass through unchanged.
TEST(DatabasePathTest, FolderOfPathCutsBeforeTheLastSlash) {
  const struct {
    std::string_view path;
    std::string folder;
  } cases[] = {
      {"/opt/zolt/bin/ZoltMotorSizer", "/opt/zolt/bin"},
      {"/x", ""},
      {"ZoltMotorSizer", "ZoltMotorSizer"},
      {"", ""},
      {"bin/motorsizer", "bin"},
      {"/opt/zolt/", "/opt/zolt"},
      {"/opt/zolt dir/bin/Zolt Motor Sizer", "/opt/zolt dir/bin"},
      {"/opt/\u76F4\u7EBF/ZoltMotorSizer", "/opt/\u76F4\u7EBF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

// Comparing addresses shows that each call returns the same stored string. The folder has no
// trailing slash and equals the parent of the canonical /proc/self/exe.
TEST(DatabasePathTest, ProgramFolderIsTheTestExecutablesFolder) {
  const std::string& folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  EXPECT_EQ(std::filesystem::path(folder),
            std::filesystem::canonical("/proc/self/exe").parent_path());
  EXPECT_EQ(&ProgramFolder(), &folder) << "derived once";
  EXPECT_EQ(DefaultDatabaseFolder(), folder + "/Database");
}

TEST(DatabasePathTest, KeepsTheFolderAndJoinsNameAndExtensionUnchanged) {
  // Whether a name stays inside the folder is for the kernel to tell when it is opened
  // (OpenBeneathTest); the name itself is kept exactly as listed.
  const struct {
    std::string name;  // not a view: the names with a NUL byte are temporaries
    std::string_view extension;
    std::string relative;
  } cases[] = {
      {"LinearMotorFamily", ".dat", "LinearMotorFamily.dat"},
      {" ZLF Iron-Core Flat ", ".dat", " ZLF Iron-Core Flat .dat"},
      {"zlf-0110", ".mtr", "zlf-0110.mtr"},
      {"--Any--", ".mtr", "--Any--.mtr"},
      {"\u76F4\u7EBF\u7535\u673A", ".dat", "\u76F4\u7EBF\u7535\u673A.dat"},
      {"", ".mtr", ".mtr"},
      {"Tubular/ZLT-0030", ".mtr", "Tubular/ZLT-0030.mtr"},
      {"Tubular/../ZLT-0030", ".mtr", "Tubular/../ZLT-0030.mtr"},
      {"..", ".mtr", "...mtr"},
      {"a\\..\\..\\b", ".mtr", "a\\..\\..\\b.mtr"},
      {"../secret", ".mtr", "../secret.mtr"},
      {"/etc/passwd", "", "/etc/passwd"},
      {"ZLF\0"s, ".mtr", "ZLF\0.mtr"s},
  };
  // The folder stays "/db" even for "../secret" or "/etc/passwd", since nothing is resolved here.
  // An empty name leaves just the extension, and an embedded NUL byte is kept in the relative
  // part.
  for (const auto& c : cases) {
    const CataloguePath path = DatabasePath("/db", c.name, c.extension);
    EXPECT_EQ(path.folder, "/db") << c.name;
    EXPECT_EQ(path.relative, c.relative) << c.name;
  }
}

}  // namespace
}  // namespace zolt
