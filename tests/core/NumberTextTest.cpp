/*
 * Pins two functions to the C library: TextToNumber, which reads the leading decimal number of a
 * text, against std::from_chars, and FormatFixed3, which writes a value with three decimals,
 * against snprintf "%.3f". Random texts, near-tie values across magnitudes and a comma-decimal
 * locale check that they agree.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/FormatFixed3.h"
#include "numbers/TextToNumber.h"

namespace zolt {
namespace {

struct TextCase {
  const char* text;
  double expected;
};

TEST(TextToNumberTest, ReadsTheLeadingDecimalNumber) {
  // Leading whitespace is skipped and reading stops where the number can no longer continue, so a
  // dangling e or e+ is dropped. Hex, inf, nan, a comma and full-width digits read as 0 or end the
  // number.
  const TextCase cases[] = {
      {"12abc", 12.0},
      {" 1.5e-1", 0.15},
      {"abc", 0.0},
      {"", 0.0},
      {"12.5 N", 12.5},
      {"1,5", 1.0},
      {" -3e2", -300.0},
      {"+4.25", 4.25},
      {"\t\n 7", 7.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"2E3x", 2000.0},
      {"1.2.3", 1.2},
      {"-", 0.0},
      {".", 0.0},
      {"+.e1", 0.0},
      {"0x1A", 0.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {"--1", 0.0},
      {"1 2", 1.0},
      {"１２", 0.0},
      {"0.1", 0.1},
      {"1e-400", 0.0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), c.expected) << "text: \"" << c.text << "\"";
  }
}

// Short decimals take a quick way; every text must read as the full conversion reads it.
TEST(TextToNumberTest, AgreesWithTheFullConversion) {
  // A fixed seed keeps the 300000 texts the same on every run.
  std::mt19937_64 random(7);
  std::size_t mismatches = 0;
  for (int i = 0; i < 300000; ++i) {
    std::string text;
    const int integerDigits = static_cast<int>(random() % 18);
    const int fractionDigits = static_cast<int>(random() % 18);
    for (int d = 0; d < integerDigits; ++d) text += static_cast<char>('0' + random() % 10);
    if (fractionDigits > 0 || integerDigits == 0) text += '.';
    // When no digits are drawn, the loop still adds one after the '.', so no text is empty or a
    // bare point.
    for (int d = 0; d < fractionDigits || text == "."; ++d)
      text += static_cast<char>('0' + random() % 10);
    if (random() % 3 == 0)
      text.append("e").append(std::to_string(static_cast<int>(random() % 61) - 30));
    double expected = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    // Every mismatch is counted, but only the first ten are reported.
    if (TextToNumber(text) != expected && ++mismatches <= 10)
      ADD_FAILURE() << text << " reads " << TextToNumber(text);
    const std::string negative = std::string("-").append(text);
    if (TextToNumber(negative) != -expected && ++mismatches <= 10) ADD_FAILURE() << negative;
  }
  EXPECT_EQ(mismatches, 0u);
}

// Overflow saturates to ±infinity even for an exponent beyond int range, and underflow gives 0.
// '-0' keeps its sign, and the largest double and the smallest subnormal read exactly.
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
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           14.790199457749,
                           0.0025,
                           0.0005,
                           0.00049,
                           1.0005,
                           2.0005,
                           -0.0001,
                           1e21,
                           123456.78949,
                           -15.0,
                           0.1245,
                           1e-320,
                           37.7,
                           1.7976931348623157e308};
  for (const double v : values) {
    // 400 chars hold the largest double's 309 integer digits with sign, point, three decimals and
    // terminator.
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.3f", v);
    EXPECT_EQ(FormatFixed3(v), expected) << v;
  }
}

// Values near a half thousandth are where a quick rounding of value * 1000 would go wrong.
TEST(FormatFixed3Test, MatchesCLocalePrintfAcrossMagnitudesAndNearHalves) {
  std::vector<double> values;
  // Around each thousandth from −40 to 40: the nearest double to the half, both its neighbours,
  // the thousandth itself and its lower neighbour.
  for (int k = -40000; k <= 40000; ++k) {
    const double half = (k + 0.5) / 1000.0;  // the double nearest a half thousandth
    values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300),
                                 k / 1000.0, std::nextafter(k / 1000.0, -1e300)});
  }
  for (int k = 0; k < 4096; ++k)
    values.push_back(k / 8192.0);  // exact halves: printf rounds to even
  std::mt19937_64 random(20240601);
  for (int exponent = -12; exponent <= 16; ++exponent) {
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 4000; ++i) {
      const double v = mantissa(random) * std::pow(10.0, exponent);
      // The third value sits near a half thousandth; at the largest magnitudes the added 0.0005 is
      // lost to rounding.
      values.insert(values.end(), {v, -v, std::round(v * 1000.0) / 1000.0 + 0.0005});
    }
  }
  std::size_t mismatches = 0;
  for (const double v : values) {
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.3f", v);
    if (FormatFixed3(v) != expected && ++mismatches <= 10)
      ADD_FAILURE() << v << " gives " << FormatFixed3(v);
  }
  EXPECT_EQ(mismatches, 0u);
}

TEST(FormatFixed3Test, NonFiniteValues) {
  // Non-finite values carry no decimals, and a negative NaN keeps its sign.
  EXPECT_EQ(FormatFixed3(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(FormatFixed3(-std::numeric_limits<double>::quiet_NaN()), "-nan");
  EXPECT_EQ(FormatFixed3(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(FormatFixed3(-std::numeric_limits<double>::infinity()), "-inf");
}

// Qt sets the process locale from the environment; a comma-decimal locale must change nothing.
TEST(NumberTextLocaleTest, CommaDecimalLocaleChangesNothing) {
  // The name that setlocale returns may be overwritten by the next call, so it is copied first.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing; scripts/setup.sh generates it";
  const double read = TextToNumber("1.5");
  const std::string shown = FormatFixed3(1.5);
  // Both results are taken under de_DE and the locale is restored before any check, so later tests
  // keep the previous locale.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(read, 1.5);
  EXPECT_EQ(shown, "1.500");
}

}  // namespace
}  // namespace zolt
