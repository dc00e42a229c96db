/*
 * Checks cli::JsonWriter, whose calls append to one text that Text() returns, with no line end.
 * Strings are escaped with repair of bytes that are not UTF-8, numbers read back to the same
 * double, non-finite numbers become null, and the writer itself places the commas and colons
 * between nested values and members.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "cli/JsonWriter.h"

namespace zolt::cli {
namespace {

// A fresh writer per call, so the text holds just that one value.
std::string StringJson(std::string_view text) {
  JsonWriter json;
  json.String(text);
  return json.Text();
}

std::string NumberJson(double value) {
  JsonWriter json;
  json.Number(value);
  return json.Text();
}

TEST(JsonWriterTest, StringsAreEscapedAndStayValidUtf8) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\" \\ back", R"("say \"hi\" \\ back")"},
      {"line\nbreak\ttab\r", R"("line\u000Abreak\u0009tab\u000D")"},
      {std::string("nul\0end", 7), R"("nul\u0000end")"},
      {"\x1F\x7F", "\"\\u001F\x7F\""},
      // UTF-8 passes through untouched, fullwidth marks and CJK included.
      {"运动距离未设置！", "\"运动距离未设置！\""},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      // Bytes that are not UTF-8 would make the whole output unreadable: each becomes U+FFFD.
      {"a\xFFz", "\"a\xEF\xBF\xBDz\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},                                  // cut short
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong '/'
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(StringJson(c.text), c.json) << c.text;
}

TEST(JsonWriterTest, NumbersReadBackToTheSameDouble) {
  for (const double value : {0.1 + 0.2, 14.790199457749032, 1.0 / 3.0, -24.7, 1e-300, 5e-324,
                             1.7976931348623157e308, 0.0025000000000000005, 37.7, 2.0}) {
    const std::string text = NumberJson(value);
    double back = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(parsed.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(back, value) << text;
  }
  // 2.0 is written without a fraction, and 0.1 + 0.2 needs all seventeen significant digits to
  // read back.
  EXPECT_EQ(NumberJson(2.0), "2");
  EXPECT_EQ(NumberJson(0.1 + 0.2), "0.30000000000000004");
}

TEST(JsonWriterTest, NonFiniteNumbersAreNull) {
  EXPECT_EQ(NumberJson(std::nan("")), "null");
  EXPECT_EQ(NumberJson(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(NumberJson(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonWriterTest, CommasAndNesting) {
  // Keys and values are called in document order and every Begin is closed by its End; the writer
  // puts ", " between siblings and ": " after a key, none after an opening bracket, so an empty
  // array gives [].
  JsonWriter json;
  json.BeginObject();
  json.Key("a");
  json.BeginArray();
  json.BeginArray();
  json.Number(1);
  json.Number(2);
  json.EndArray();
  json.BeginArray();
  json.EndArray();
  json.EndArray();
  json.Key("b");
  json.BeginObject();
  json.EndObject();
  json.Key("c");
  json.Null();
  json.Key("d");
  json.Integer(-3);
  json.EndObject();
  EXPECT_EQ(json.Text(), R"({"a": [[1, 2], []], "b": {}, "c": null, "d": -3})");
}

}  // namespace
}  // namespace zolt::cli
