#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolt::cli {

// Writes one JSON text into a string, on one line, with ", " and ": " between items. Commas are
// placed by the writer; the caller only opens, fills and closes containers in a valid order.
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The member name of the next value in an object.
  void Key(std::string_view name);

  // UTF-8 passes through; quote and backslash are escaped, control characters written as
  // \u00XX, and bytes that are not UTF-8 replaced by U+FFFD so the output stays valid JSON.
  void String(std::string_view text);
  // The shortest text that reads back as the same double; NaN and infinities as null.
  void Number(double value);
  void Integer(long long value);
  void Null();

  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();
  void WriteQuoted(std::string_view text);

  std::string out_;
  std::vector<bool> containerHasItems_;
  bool afterKey_ = false;
};

}  // namespace zolt::cli
