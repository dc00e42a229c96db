// The CSV of the comparison table: RFC 4180 fields and the lines of a whole table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/ComparisonCsv.h"

namespace zolt {
namespace {

TEST(ComparisonCsv, FieldsAreQuotedOnlyWhereTheyMustBe) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"ZLF-0110", "ZLF-0110"},
      {"", ""},
      {"12.500", "12.500"},
      {"continuous, peak", "\"continuous, peak\""},
      {"Quote \"Q\"", "\"Quote \"\"Q\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"carriage\rreturn", "\"carriage\rreturn\""},
      {"Winding Temp. (°C)", "Winding Temp. (°C)"},
      {"直线 电机", "直线 电机"},
      {"semi;colon 'single'", "semi;colon 'single'"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// The headings alone, for a table without rows: one CR LF-ended line of 13 fields, the unit in
// each heading, the moving mass by page.
TEST(ComparisonCsv, HeadingLineOfEachPage) {
  EXPECT_EQ(ComparisonCsv({}, InterfaceLanguage::English, false),
            "Motor,Family,Verdict,RMS Use (%),Peak Use (%),DC Bus Voltage (V),Voltage Use (%),"
            "Winding Temp. (°C),Regen Energy (J),Coil Weight (kg),Continuous Current (Arms),"
            "Peak Current (Arms),Failed Checks\r\n");
  const std::string rotary = ComparisonCsv({}, InterfaceLanguage::Chinese, true);
  EXPECT_EQ(rotary.substr(0, rotary.find(',')), "电机");
  EXPECT_NE(rotary.find(",转子惯量 (kg-m^2),"), std::string::npos) << rotary;
  EXPECT_EQ(rotary.substr(rotary.size() - 2), "\r\n");
}

}  // namespace
}  // namespace zolt
