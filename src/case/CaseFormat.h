#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "case/CaseFault.h"
#include "case/SizingCase.h"

namespace zolt {

// The sizing-case file is JSON text:
//
//   {"format": "ZoltMotorSizer sizing case", "version": 1,
//    "linear": PAGE, "rotary": PAGE}
//   PAGE = {"profile": "trapezoidal" | "triangular",
//           "preferences": {"velocity": bool, "acceleration": bool, "time": bool},
//           "return_move": bool,
//           "entries": {KEY: text, ...}   every key of EntryKeys(page), no other
//           "safety_factor": text, "family": text, "motor": text}
//
// Every member is required and no other is accepted, so a misspelt key is found rather than
// silently ignored. A later format that holds more raises the version.
inline constexpr std::string_view kCaseFormatName = "ZoltMotorSizer sizing case";
inline constexpr int kCaseFormatVersion = 1;

// The case as file text, pretty-printed, ending in a newline.
std::string CaseToText(const SizingCase& sizingCase);

// The case a file's bytes hold, or why they hold none.
std::variant<SizingCase, CaseFault> CaseFromText(std::string_view bytes);

}  // namespace zolt
