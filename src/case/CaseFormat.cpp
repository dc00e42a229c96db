/*
 * Turns a SizingCase into indented JSON text and reads one back, using nlohmann::json. Writing
 * builds an ordered document: format name, version, then one object per page with every entry key.
 * Reading parses the bytes, then walks the document with ObjectReader objects that share one
 * optional CaseFault: the first missing, mistyped or unknown member records its JSON pointer, and
 * from then on every read does nothing, so the caller gets only the first fault. A version above
 * kCaseFormatVersion is reported as soon as it is seen, before the rest is checked.
 */
#include "case/CaseFormat.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace zolt {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr std::string_view kProfileTrapezoidal = "trapezoidal";
constexpr std::string_view kProfileTriangular = "triangular";

// A member name as a JSON pointer writes it.
std::string PointerToken(std::string_view key) {
  // '~' becomes "~0" and '/' becomes "~1", so a key "a/b" appears in the fault's pointer as
  // "a~1b".
  std::string token;
  for (const char c : key) {
    if (c == '~')
      token += "~0";
    else if (c == '/')
      token += "~1";
    else
      token += c;
  }
  return token;
}

// Written in the order a reader of the file expects: the format first, each page as it is laid out.
ordered_json PageToJson(const PageCase& page, MotorKind kind) {
  // Every key of EntryKeys(kind) is written, an absent one as an empty string, so the file always
  // has the full set ReadPage demands; keys in page.entries outside that list are not written.
  ordered_json entries = ordered_json::object();
  for (const std::string_view key : EntryKeys(kind)) {
    const auto found = page.entries.find(key);
    entries[std::string(key)] = found == page.entries.end() ? std::string() : found->second;
  }
  // The profile is written as the same two strings ReadPage accepts.
  return ordered_json{
      {"profile", page.triangular ? kProfileTriangular : kProfileTrapezoidal},
      {"preferences",
       {{"velocity", page.preferVelocity},
        {"acceleration", page.preferAcceleration},
        {"time", page.preferTime}}},
      {"return_move", page.returnMove},
      {"entries", std::move(entries)},
      {"safety_factor", page.safetyFactor},
      {"family", page.family},
      {"motor", page.motor},
  };
}

// Reads one object member by member; the first fault found is kept and later reads do nothing.
class ObjectReader {
 public:
  ObjectReader(const json& object, std::string pointer, std::optional<CaseFault>& fault)
      : object_(object), pointer_(std::move(pointer)), fault_(fault) {
    // A non-object records a fault at the object's own pointer; with the fault set, Only and
    // Member return before treating object_ as an object.
    if (!object_.is_object()) Fail(pointer_);
  }

  // Refuses members other than these.
  void Only(std::initializer_list<std::string_view> keys) {
    // Only the first key not in the list is reported.
    if (fault_) return;
    for (const auto& [key, value] : object_.items()) {
      bool known = false;
      for (const std::string_view allowed : keys) known = known || key == allowed;
      if (!known) return Fail(pointer_ + "/" + PointerToken(key));
    }
  }

  // Returns null both when a fault already exists and when the member is missing or has another
  // type; callers treat null as "skip". The type must match exactly, so a number where text is
  // expected fails.
  const json* Member(std::string_view key, json::value_t type) {
    if (fault_) return nullptr;
    const auto found = object_.find(key);
    if (found == object_.end() || found->type() != type) {
      Fail(pointer_ + "/" + std::string(key));
      return nullptr;
    }
    return &*found;
  }

  void Text(std::string_view key, std::string& into) {
    // On failure into keeps its earlier value; the caller discards the whole case whenever a fault
    // is set.
    if (const json* value = Member(key, json::value_t::string)) into = value->get<std::string>();
  }
  void Flag(std::string_view key, bool& into) {
    if (const json* value = Member(key, json::value_t::boolean)) into = value->get<bool>();
  }
  void Fail(const std::string& where) {
    // Only the first call records anything, so the fault names the first problem in reading order.
    if (!fault_) fault_ = CaseFault{MessageSlot::CaseWrongContent, where};
  }

 private:
  const json& object_;
  std::string pointer_;
  std::optional<CaseFault>& fault_;
};

void ReadPage(const json& value, MotorKind kind, const std::string& pointer, PageCase& page,
              std::optional<CaseFault>& fault) {
  ObjectReader reader(value, pointer, fault);
  reader.Only(
      {"profile", "preferences", "return_move", "entries", "safety_factor", "family", "motor"});
  std::string profile;
  reader.Text("profile", profile);
  // Skipped once a fault exists, so a missing profile is reported only at its own pointer; a text
  // other than the two known ones fails at "/profile".
  if (!fault && profile != kProfileTrapezoidal && profile != kProfileTriangular)
    reader.Fail(pointer + "/profile");
  // An empty or unknown profile leaves triangular false, and such a page is discarded with the
  // fault anyway.
  page.triangular = profile == kProfileTriangular;
  if (const json* preferences = reader.Member("preferences", json::value_t::object)) {
    // The nested reader shares fault, so a bad flag stops every later read on both pages.
    ObjectReader boxes(*preferences, pointer + "/preferences", fault);
    boxes.Only({"velocity", "acceleration", "time"});
    boxes.Flag("velocity", page.preferVelocity);
    boxes.Flag("acceleration", page.preferAcceleration);
    boxes.Flag("time", page.preferTime);
  }
  reader.Flag("return_move", page.returnMove);
  if (const json* entries = reader.Member("entries", json::value_t::object)) {
    ObjectReader texts(*entries, pointer + "/entries", fault);
    // Unknown entry keys are checked by hand here because the allowed keys come from
    // EntryKeys(kind), not from a fixed list that Only could take.
    const std::span<const std::string_view> keys = EntryKeys(kind);
    for (const auto& [key, text] : entries->items()) {
      bool known = false;
      for (const std::string_view allowed : keys) known = known || key == allowed;
      if (!known) texts.Fail(pointer + "/entries/" + PointerToken(key));
    }
    // Each allowed key must be present as text; operator[] creates the map slot first, so
    // page.entries gets every key even when reading fails.
    for (const std::string_view key : keys) texts.Text(key, page.entries[std::string(key)]);
  }
  // The safety factor, family and motor are kept as text, as written.
  reader.Text("safety_factor", page.safetyFactor);
  reader.Text("family", page.family);
  reader.Text("motor", page.motor);
}

// A parse error at the end of the text: the file stops in the middle of the case.
bool EndsTooSoon(const json::parse_error& error, std::string_view bytes) {
  // Counted as cut short when the text is empty or only whitespace, or when the parser's error
  // position is at or beyond the last byte; any earlier error means the text is not JSON.
  return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos || error.byte >= bytes.size();
}

}  // namespace

std::string CaseToText(const SizingCase& sizingCase) {
  // Indented by two spaces with non-ASCII characters kept as they are, and ended with a newline.
  const ordered_json document{
      {"format", kCaseFormatName},
      {"version", kCaseFormatVersion},
      {"linear", PageToJson(sizingCase.linear, MotorKind::Linear)},
      {"rotary", PageToJson(sizingCase.rotary, MotorKind::Rotary)},
  };
  // A text that is not UTF-8 is written with replacement characters rather than refused.
  return document.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::variant<SizingCase, CaseFault> CaseFromText(std::string_view bytes) {
  json document;
  try {
    // A parse error near the end becomes CaseTruncated, any other JSON error CaseNotJson.
    document = json::parse(bytes.begin(), bytes.end());
  } catch (const json::parse_error& error) {
    return CaseFault{
        EndsTooSoon(error, bytes) ? MessageSlot::CaseTruncated : MessageSlot::CaseNotJson, {}};
  } catch (const json::exception&) {
    // Well-formed text the reader cannot hold, such as a number beyond any double.
    return CaseFault{MessageSlot::CaseNotJson, {}};
  }
  // Shared by every ObjectReader below, so both pages report into the same single fault.
  std::optional<CaseFault> fault;
  ObjectReader reader(document, "", fault);
  std::string format;
  reader.Text("format", format);
  // A wrong or missing format fails at "/format" and stops the other reads, so the version check
  // below is skipped.
  if (!fault && format != kCaseFormatName) reader.Fail("/format");
  // The version is looked at before the rest, which a newer format may lay out otherwise.
  if (const json* version = reader.Member("version", json::value_t::number_unsigned)) {
    const auto number = version->get<std::uint64_t>();
    // Zero is recorded as a fault and the fault is returned at the end; a version above
    // kCaseFormatVersion returns at once, e.g. version 7 gives CaseNewerVersion with detail "7".
    if (number == 0) reader.Fail("/version");
    if (number > static_cast<std::uint64_t>(kCaseFormatVersion))
      return CaseFault{MessageSlot::CaseNewerVersion, std::to_string(number)};
  }
  // Unknown top-level members are checked only after the version, so a newer file is reported by
  // its version rather than by a member this format lacks.
  reader.Only({"format", "version", "linear", "rotary"});
  SizingCase sizingCase;
  if (const json* linear = reader.Member("linear", json::value_t::object))
    ReadPage(*linear, MotorKind::Linear, "/linear", sizingCase.linear, fault);
  if (const json* rotary = reader.Member("rotary", json::value_t::object))
    ReadPage(*rotary, MotorKind::Rotary, "/rotary", sizingCase.rotary, fault);
  // Any fault throws away the partly filled case.
  if (fault) return *fault;
  return sizingCase;
}

}  // namespace zolt
