#pragma once

#include <memory>
#include <variant>

#include "cli/CommandLine.h"
#include "pages/HeadlessWindow.h"

namespace zolt::cli {

// Opens the page of the command's kind, fills it the way a user would (profile radio click,
// preference clicks, typed entries, safety factor, family and motor choices, each running its
// handler) and presses "Calculate Profile" or "Calculate Motor". What a user could not do, such
// as a refused preference combination or a family that is not listed, is a usage error, and so
// is a catalogue without a readable family or motor list (the reason names the file and why).
// A list the page refuses for its size is no usage error: the page's message says so.
// With --all-families the press is "Search All Families", which needs a family list only.
// observer, when given, follows the press (see ComparisonObserver).
std::variant<std::unique_ptr<HeadlessWindow>, UsageError> RunPageCommand(
    const PageCommand& command, ComparisonObserver* observer = nullptr);

// True when a message box refused the calculation: any message other than the two that report
// an unsuitable motor after the operation has run. A list too large to be read leaves "Calculate
// Motor" nothing to check, but refuses no profile: "Calculate Profile" reads no catalogue.
bool CalculationRefused(const HeadlessWindow& window, Subcommand which);

}  // namespace zolt::cli
