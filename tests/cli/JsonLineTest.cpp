/*
 * Checks cli::JsonLine, which writes one nlohmann::ordered_json value as a single line of text
 * ending in '\n'. The cases cover string escaping with repair of bytes that are not UTF-8, numbers
 * written as the shortest text that reads back, null for non-finite numbers, and the layout with a
 * blank after each comma and colon. Text checks the line end and drops it, so each case compares
 * only the value's own text.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/JsonLine.h"

namespace zolt::cli {
namespace {

using Json = nlohmann::ordered_json;

// The text of one value, without the line end.
std::string Text(const Json& value) {
  const std::string line = JsonLine(value);
  EXPECT_TRUE(line.ends_with("\n")) << line;
  return line.substr(0, line.size() - 1);
}

TEST(JsonLineTest, StringsAreEscapedAndStayValidUtf8) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\" \\ back", R"("say \"hi\" \\ back")"},
      {"line\nbreak\ttab\r", R"("line\nbreak\ttab\r")"},
      {std::string("nul\0end", 7), R"("nul\u0000end")"},
      {"\x1F\x7F", "\"\\u001f\x7F\""},
      // UTF-8 passes through untouched, fullwidth marks and CJK included.
      {"运动距离未设置！", "\"运动距离未设置！\""},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      // Bytes that are not UTF-8 would make the whole output unreadable: each ill-formed
      // sequence becomes U+FFFD.
      {"a\xFFz", "\"a\xEF\xBF\xBDz\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},                                  // cut short
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong '/'
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.text), c.json) << c.text;
}

TEST(JsonLineTest, NumbersAreTheShortestTextThatReadsBack) {
  // nlohmann-json's own dump would write 2.0, 0.0001 and 100000.0 here.
  struct Case {
    double value;
    std::string json;
  };
  // Exponents carry a sign and at least two digits, as 1e-04 and 1e+05 show, and -0 keeps its
  // sign.
  const Case cases[] = {
      {2.0, "2"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-4, "1e-04"},
      {0.0012, "0.0012"},
      {1e5, "1e+05"},
      {100000100000.0, "100000100000"},
      {1e21, "1e+21"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.value), c.json) << c.json;

  // Here only the round trip is checked: from_chars must use up the whole text and give back the
  // identical double.
  for (const double value :
       {14.790199457749032, 1.0 / 3.0, -24.7, 1e-300, 0.0025000000000000005, 37.7}) {
    const std::string text = Text(value);
    double back = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(parsed.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(back, value) << text;
  }
}

TEST(JsonLineTest, NonFiniteNumbersAreNull) {
  EXPECT_EQ(Text(std::nan("")), "null");
  EXPECT_EQ(Text(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(Text(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonLineTest, OneLineWithBlanksAfterCommasAndColonsInInsertionOrder) {
  // Keys go in as z, b, a, d, s and must come out in that order, which ordered_json keeps; empty
  // containers print as [] and {}.
  Json json = Json::object();
  json["z"] = Json::array({Json::array({1, 2.5}), Json::array()});
  json["b"] = Json::object();
  json["a"] = nullptr;
  json["d"] = -3;
  json["s"] = Json::array({"x", "y"});
  EXPECT_EQ(JsonLine(json),
            "{\"z\": [[1, 2.5], []], \"b\": {}, \"a\": null, \"d\": -3, \"s\": [\"x\", \"y\"]}\n");
}

}  // namespace
}  // namespace zolt::cli
