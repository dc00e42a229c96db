/*
 * Tests three number helpers through tables of inputs and expected results. IsPlainNumber accepts
 * text only when all of it, once trimmed, is one decimal number. ReadShownNumber turns the four
 * non-finite spellings into NaN and the infinities, and otherwise reads text exactly as
 * TextToNumber does, down to the sign of zero. FormatKeepingSmallDigits writes magnitudes below
 * one with four significant digits and everything else with three decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numbers/ShownNumber.h"
#include "numbers/TextToNumber.h"

namespace zolt {
namespace {

// Non-finite inputs, so the format cases can cover the spellings that ReadShownNumber turns back
// into numbers.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An exponent that overflows ("1e400") still counts as plain. Spelled non-finite values, hex,
// full-width digits, separators, units and trailing garbage do not.
TEST(IsPlainNumberTest, TheWholeTrimmedTextMustBeOneNumber) {
  const struct {
    const char* text;
    bool plain;
  } cases[] = {
      {"250", true},  {" -1.5e3 ", true}, {"+.5", true},  {"5.", true},     {"1e400", true},
      {"2E-3", true}, {"\t7\n", true},    {"0", true},    {"250mm", false}, {"1,2", false},
      {"2g", false},  {"1e", false},      {"1e+", false}, {"", false},      {"   ", false},
      {".", false},   {"-", false},       {"1 2", false}, {"1.2.3", false}, {"inf", false},
      {"nan", false}, {"0x1A", false},    {"--1", false}, {"１２", false},  {"12 N", false},
  };
  for (const auto& c : cases) {
    // The message quotes the text so that the blank and whitespace cases can be told apart when
    // one fails.
    EXPECT_EQ(IsPlainNumber(c.text), c.plain) << "text: \"" << c.text << "\"";
  }
}

TEST(ReadShownNumberTest, NonFiniteSpellingsReadAsWhatTheyStandFor) {
  // NaN never compares equal to anything, so both NaN spellings are checked with isnan.
  EXPECT_TRUE(std::isnan(ReadShownNumber("nan")));
  EXPECT_TRUE(std::isnan(ReadShownNumber("-nan")));
  EXPECT_EQ(ReadShownNumber("inf"), kInf);
  EXPECT_EQ(ReadShownNumber("-inf"), -kInf);
  // Everything else reads exactly as an entry does.
  for (const char* text : {"1.250", "-0.000", "", "12abc", "infinity", " nan", "1e400"}) {
    // The expected value comes from TextToNumber itself, so any non-exact spelling (leading space,
    // "infinity") must fall through to the ordinary entry reading.
    const double expected = TextToNumber(text);
    const double read = ReadShownNumber(text);
    // -0.0 == 0.0 is true, so without this sign check "-0.000" could read back as +0 and still
    // pass the next line.
    EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text;
    EXPECT_EQ(read, expected) << text;
  }
}

// Leading zeros are not counted among the four digits: 0.000384 keeps "3840" after three zeros,
// and the smallest subnormal keeps "4941" after 323 zeros.
TEST(FormatKeepingSmallDigitsTest, BelowOneKeepsFourSignificantDigits) {
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {0.0, "0.000"},
      {-0.0, "-0.000"},
      {0.000384, "0.0003840"},
      {-0.000384, "-0.0003840"},
      {0.0014, "0.001400"},
      {0.5, "0.5000"},
      {0.9995, "0.9995"},
      {0.99994, "0.9999"},
      {0.99996, "1.000"},  // rounds up to 1, which keeps three decimals
      {1.0, "1.000"},
      {1.0004, "1.000"},
      {-1.5, "-1.500"},
      {1234.5678, "1234.568"},
      {1e-300, "0." + std::string(299, '0') + "1000"},
      {4.9406564584124654e-324, "0." + std::string(323, '0') + "4941"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNaN, "nan"},
      {-kNaN, "-nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatKeepingSmallDigits(c.value), c.text) << "value: " << c.value;
  }
}

}  // namespace
}  // namespace zolt
