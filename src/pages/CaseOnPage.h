#pragma once

#include <string>
#include <vector>

#include "app/MessageTable.h"
#include "case/CaseFault.h"
#include "case/SizingCase.h"
#include "controls/PageControls.h"
#include "database/MotorKind.h"
#include "pages/SizingPage.h"

namespace zolt {

// What a page of this kind shows now, as a case: options, entry texts and choices.
PageCase CapturePage(const PageControls& controls, MotorKind kind);

// Puts a case on a page the way a user would: the profile radio is clicked, then each
// preference box and the "Return Move" box whose mark differs, each text that differs is typed,
// the safety factor, family and motor are chosen; every click and choice runs its handler.
// What the page would refuse is left as the page allows: a preference box the option rules
// would refuse is not clicked, and a safety factor, family or motor its list does not hold is
// left unselected. Then "Calculate Profile" is pressed if the entries allow it, so that no
// message of the page shows. Returns what could not be applied, each as "label "text"" in the
// page's language; empty when everything was.
std::vector<std::string> ApplyPageCase(SizingPage& page, const PageCase& pageCase,
                                       const MessageTable& messages);

// Both pages: each reset to its start state, then given its part of the case. Returns the one
// message that names what could not be applied, "" when everything was.
std::string OpenCaseOnPages(SizingPage& linear, SizingPage& rotary, const SizingCase& sizingCase,
                            const MessageTable& messages);

// The message of a file that was not opened as a case.
std::string CaseFaultMessage(const MessageTable& messages, const CaseFault& fault);
// The message that names what of a case was not applied, one item a line.
std::string PartlyAppliedMessage(const MessageTable& messages,
                                 const std::vector<std::string>& notApplied);

}  // namespace zolt
