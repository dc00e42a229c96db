/*
 * Holds the two fixed row layouts of the sizing pages as constexpr tables and picks one by motor
 * kind. The array sizes in PageForm fix the row counts: eight condition rows, six result rows, ten
 * motor rows and five application rows. Both tables share most labels and differ in units, in the
 * motion rows' labels, in the payload row and in the safety fields.
 */
#include "gui/PageForm.h"

namespace zolt {
namespace {

namespace id = ids;

// The linear page uses metres, m/s, kg and newtons. Its motor rows end with coil weight and coil
// length, and the back-EMF is given per m/s.
constexpr PageForm kLinearForm{
    {{id::kMaxVelocityLabel, id::kMaxVelocityEntry, id::kMaxVelocityCalculated, "m/s"},
     {id::kMaxAccelerationLabel, id::kMaxAccelerationEntry, id::kMaxAccelerationCalculated, "m/s/s"},
     {id::kTravelTimeLabel, id::kTravelTimeEntry, id::kTravelTimeCalculated, "s"},
     {id::kTravelDistanceLabel, id::kTravelDistanceEntry, id::kTravelDistanceCalculated, "m"},
     {id::kPayloadLabel, id::kPayloadMassEntry, id::kPayloadMassCalculated, "kg"},
     {id::kDwellTimeLabel, id::kDwellTimeEntry, id::kDwellTimeCalculated, "s"},
     {id::kFrictionLabel, id::kFrictionEntry, id::kFrictionCalculated, "N"},
     {id::kOpposingLabel, id::kOpposingEntry, id::kOpposingCalculated, "N"}},
    {{id::kRequiredRmsLabel, id::kRequiredRms, "N"},
     {id::kRequiredPeakLabel, id::kRequiredPeak, "N"},
     {id::kAccelTimeLabel, id::kAccelTime, "s"},
     {id::kCruiseTimeLabel, id::kCruiseTime, "s"},
     {id::kDecelTimeLabel, id::kDecelTime, "s"},
     {id::kCycleTimeLabel, id::kCycleTime, "s"}},
    {{id::kContinuousRatingLabel, id::kContinuousRating, "N"},
     {id::kPeakRatingLabel, id::kPeakRating, "N"},
     {id::kContinuousCurrentLabel, id::kContinuousCurrent, "Arms"},
     {id::kPeakCurrentLabel, id::kPeakCurrent, "Arms"},
     {id::kInductanceLabel, id::kInductance, "mH"},
     {id::kResistanceLabel, id::kResistance, "Ohm"},
     {id::kForceConstantLabel, id::kForceConstant, "N/Arms"},
     {id::kBackEmfLabel, id::kBackEmf, "V/(m/s)"},
     {id::kCoilWeightLabel, id::kCoilWeight, "kg"},
     {id::kCoilLengthLabel, id::kCoilLength, "mm"}},
    {{id::kSafetyRmsLabel, id::kSafetyRmsLinear, "N"},
     {id::kSafetyPeakLabelLinear, id::kSafetyPeakLinear, "N"},
     {id::kAppContinuousCurrentLabel, id::kAppContinuousCurrent, "Arms"},
     {id::kAppPeakCurrentLabel, id::kAppPeakCurrent, "Arms"},
     {id::kBusVoltageLabel, id::kBusVoltage, "V"}},
};

// The rotary page uses rotation time and angle in degrees and gives loads as torques in N-m. Its
// payload row holds the Calculator button in the entry column, with the inertia in kg-m^2 as the
// calculated value. The row with the rotor-inertia label keeps the kCoilWeight field, shown in
// kg-m^2.
constexpr PageForm kRotaryForm{
    {{id::kMaxVelocityLabel, id::kMaxVelocityEntry, id::kMaxVelocityCalculated, "deg/s"},
     {id::kMaxAccelerationLabel, id::kMaxAccelerationEntry, id::kMaxAccelerationCalculated, "deg/s/s"},
     {id::kRotationTimeLabel, id::kRotationTimeEntry, id::kRotationTimeCalculated, "s"},
     {id::kRotationAngleLabel, id::kRotationAngleEntry, id::kRotationAngleCalculated, "deg"},
     {id::kPayloadLabel, id::kCalculatorButton, id::kPayloadInertiaCalculated, "kg-m^2"},
     {id::kDwellTimeLabel, id::kDwellTimeEntry, id::kDwellTimeCalculated, "s"},
     {id::kFrictionLabel, id::kFrictionEntry, id::kFrictionCalculated, "N-m"},
     {id::kOpposingLabel, id::kOpposingEntry, id::kOpposingCalculated, "N-m"}},
    {{id::kRequiredRmsLabel, id::kRequiredRms, "N-m"},
     {id::kRequiredPeakLabel, id::kRequiredPeak, "N-m"},
     {id::kAccelTimeLabel, id::kAccelTime, "s"},
     {id::kCruiseTimeLabel, id::kCruiseTime, "s"},
     {id::kDecelTimeLabel, id::kDecelTime, "s"},
     {id::kCycleTimeLabel, id::kCycleTime, "s"}},
    {{id::kContinuousRatingLabel, id::kContinuousRating, "N-m"},
     {id::kPeakRatingLabel, id::kPeakRating, "N-m"},
     {id::kContinuousCurrentLabel, id::kContinuousCurrent, "Arms"},
     {id::kPeakCurrentLabel, id::kPeakCurrent, "Arms"},
     {id::kInductanceLabel, id::kInductance, "mH"},
     {id::kResistanceLabel, id::kResistance, "Ohm"},
     {id::kForceConstantLabel, id::kForceConstant, "N-m/Arms"},
     {id::kBackEmfLabel, id::kBackEmf, "V/(rad/s)"},
     {id::kRotorInertiaLabel, id::kCoilWeight, "kg-m^2"},
     {id::kCoilLengthLabel, id::kCoilLength, "mm"}},
    {{id::kSafetyRmsLabel, id::kSafetyRmsRotary, "N-m"},
     {id::kSafetyPeakLabelRotary, id::kSafetyPeakRotary, "N-m"},
     {id::kAppContinuousCurrentLabel, id::kAppContinuousCurrent, "Arms"},
     {id::kAppPeakCurrentLabel, id::kAppPeakCurrent, "Arms"},
     {id::kBusVoltageLabel, id::kBusVoltage, "V"}},
};

}  // namespace

// Any kind other than Linear gets the rotary table. The returned reference points at a static
// constant and stays valid for the whole run.
const PageForm& FormOf(MotorKind kind) { return kind == MotorKind::Linear ? kLinearForm : kRotaryForm; }

}  // namespace zolt
