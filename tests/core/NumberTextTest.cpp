#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "numbers/FormatFixed3.h"
#include "numbers/TextToNumber.h"

namespace zolt {
namespace {

struct TextCase {
  const char* text;
  double expected;
};

TEST(TextToNumberTest, ReadsTheLeadingDecimalNumber) {
  const TextCase cases[] = {
      {"12abc", 12.0},       {" 1.5e-1", 0.15},    {"abc", 0.0},         {"", 0.0},
      {"12.5 N", 12.5},      {"1,5", 1.0},         {" -3e2", -300.0},    {"+4.25", 4.25},
      {"\t\n 7", 7.0},       {".5", 0.5},          {"5.", 5.0},          {"1e", 1.0},
      {"1e+", 1.0},          {"2E3x", 2000.0},     {"1.2.3", 1.2},       {"-", 0.0},
      {".", 0.0},            {"+.e1", 0.0},        {"0x1A", 0.0},        {"inf", 0.0},
      {"nan", 0.0},          {"--1", 0.0},         {"1 2", 1.0},         {"１２", 0.0},
      {"0.1", 0.1},          {"1e-400", 0.0},      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.expected) << "text: \"" << c.text << "\"";
  }
}

TEST(TextToNumberTest, OutOfRangeMagnitudesSaturate) {
  EXPECT_EQ(TextToNumber("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToNumber("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToNumber("1e99999999999999999999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToNumber("0.0000001e-400"), 0.0);
  EXPECT_TRUE(std::signbit(TextToNumber("-0")));
  EXPECT_EQ(TextToNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
  EXPECT_EQ(TextToNumber("4.9e-324"), std::numeric_limits<double>::denorm_min());
}

TEST(FormatFixed3Test, MatchesCLocalePrintf) {
  const double values[] = {0.0,    -0.0,    1.0,     14.790199457749,  0.0025, 0.0005,
                           0.00049, 1.0005, 2.0005,  -0.0001, 1e21,  123456.78949,
                           -15.0,  0.1245,  1e-320, 37.7,    1.7976931348623157e308};
  for (const double v : values) {
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.3f", v);
    EXPECT_EQ(FormatFixed3(v), expected) << v;
  }
}

TEST(FormatFixed3Test, NonFiniteValues) {
  EXPECT_EQ(FormatFixed3(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(FormatFixed3(-std::numeric_limits<double>::quiet_NaN()), "-nan");
  EXPECT_EQ(FormatFixed3(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(FormatFixed3(-std::numeric_limits<double>::infinity()), "-inf");
}

// Qt sets the process locale from the environment; a comma-decimal locale must change nothing.
TEST(NumberTextLocaleTest, CommaDecimalLocaleChangesNothing) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing; scripts/setup.sh generates it";
  const double read = TextToNumber("1.5");
  const std::string shown = FormatFixed3(1.5);
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(read, 1.5);
  EXPECT_EQ(shown, "1.500");
}

}  // namespace
}  // namespace zolt
