#pragma once

#include <string>

#include "check/MotorChecks.h"
#include "check/Regeneration.h"
#include "database/MotorRecord.h"
#include "pages/ComparisonRow.h"
#include "profile/ApplicationValues.h"

namespace zolt {

// What the page computes for one motor once its safety values are known: the values of the
// application fields, the outcome of the active checks and the regeneration. The fields and the
// comparison row are both written from it.
struct MotorEvaluation {
  ApplicationValues application;
  MotorCheckResults checks;
  Regeneration regeneration;
};

// The comparison row of one evaluated motor. continuousRating and peakRating are what the
// verdict compared the safety values with; the row is suitable exactly when both cover them
// and every active check passed, which is the page's own rule.
ComparisonRow MakeComparisonRow(std::string name, std::string family, const MotorRecord& motor,
                                double continuousRating, double peakRating,
                                const MotorEvaluation& evaluation, ForceVelocityBasis figure);

}  // namespace zolt
