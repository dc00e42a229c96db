#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "database/MotorKind.h"

namespace zolt {

// What a user set on one sizing page: the options, every typed text and the catalogue choices.
// Results are not part of it; opening a case computes them again.
struct PageCase {
  bool triangular = false;  // the profile radio: "Triangular" instead of "Trapezoidal"
  bool preferVelocity = false;
  bool preferAcceleration = false;
  bool preferTime = false;
  bool returnMove = false;
  // The text of each entry by its key (EntryKeys); every key of the page is present.
  std::map<std::string, std::string, std::less<>> entries;
  std::string safetyFactor;  // the text of the chosen safety factor, "30%"
  std::string family;        // "" when no family is selected
  std::string motor;         // "" when no motor is selected

  bool operator==(const PageCase&) const = default;
};

struct SizingCase {
  PageCase linear;
  PageCase rotary;

  PageCase& Page(MotorKind kind) { return kind == MotorKind::Linear ? linear : rotary; }
  const PageCase& Page(MotorKind kind) const { return kind == MotorKind::Linear ? linear : rotary; }
  bool operator==(const SizingCase&) const = default;
};

// The keys of a page's entries in a case, in page order: the "Conditions" rows, then the two
// entries of "Suitable Motor" the motor checks read. The rotary page has no incline.
std::span<const std::string_view> EntryKeys(MotorKind kind);

}  // namespace zolt
