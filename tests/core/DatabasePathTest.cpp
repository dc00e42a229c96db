#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "database/DatabasePath.h"
#include "database/ProgramFolder.h"

namespace zolt {
namespace {

using namespace std::string_literals;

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

TEST(DatabasePathTest, ProgramFolderIsTheTestExecutablesFolder) {
  const std::string& folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  EXPECT_EQ(std::filesystem::path(folder), std::filesystem::canonical("/proc/self/exe").parent_path());
  EXPECT_EQ(&ProgramFolder(), &folder) << "derived once";
  EXPECT_EQ(DefaultDatabaseFolder(), folder + "/Database");
}

TEST(DatabasePathTest, JoinsFolderNameAndExtensionUnchanged) {
  const struct {
    std::string_view name;
    std::string_view extension;
    std::string path;
  } cases[] = {
      {"LinearMotorFamily", ".dat", "/db/LinearMotorFamily.dat"},
      {" ZLF Iron-Core Flat ", ".dat", "/db/ ZLF Iron-Core Flat .dat"},
      {"zlf-0110", ".mtr", "/db/zlf-0110.mtr"},
      {"--Any--", ".mtr", "/db/--Any--.mtr"},
      {"\u76F4\u7EBF\u7535\u673A", ".dat", "/db/\u76F4\u7EBF\u7535\u673A.dat"},
      {"", ".mtr", "/db/.mtr"},
      {"Tubular/ZLT-0030", ".mtr", "/db/Tubular/ZLT-0030.mtr"},
      {"Tubular/../ZLT-0030", ".mtr", "/db/Tubular/../ZLT-0030.mtr"},
      {"./ZLT-0030", ".mtr", "/db/./ZLT-0030.mtr"},
      {"..", ".mtr", "/db/...mtr"},
      {"..hidden", ".mtr", "/db/..hidden.mtr"},
      {"a\\..\\..\\b", ".mtr", "/db/a\\..\\..\\b.mtr"},
      {"Tubular//ZLT", ".mtr", "/db/Tubular//ZLT.mtr"},
  };
  for (const auto& c : cases) EXPECT_EQ(DatabasePath("/db", c.name, c.extension), c.path) << c.name;
}

TEST(DatabasePathTest, RefusesNamesThatLeaveTheFolder) {
  const struct {
    std::string name;  // not a view: the names with a NUL byte are temporaries
    std::string_view extension;
  } cases[] = {
      {"../secret", ".mtr"},
      {"..", ""},
      {"../", ".dat"},
      {"Tubular/../../secret", ".mtr"},
      {"./../secret", ".mtr"},
      {"Tubular/../..", ""},
      {"/etc/passwd", ""},
      {"/abs", ".mtr"},
      {"ZLF\0../x"s, ".mtr"},
      {"ZLF\0"s, ".mtr"},
  };
  for (const auto& c : cases) EXPECT_EQ(DatabasePath("/db", c.name, c.extension), "") << c.name;
}

}  // namespace
}  // namespace zolt
