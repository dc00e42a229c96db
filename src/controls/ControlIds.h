#pragma once

#include "controls/PageControls.h"

// Control ids of the sizing pages. Both pages share one id space; where the rotary page uses
// another id for the same role, the constant says so.
namespace zolt::ids {

// Group "Velocity Profile" and "Preference Options".
inline constexpr ControlId kVelocityProfileGroup = 1002;
inline constexpr ControlId kTrapezoidal = 1003;
inline constexpr ControlId kTriangular = 1004;
inline constexpr ControlId kPreferenceGroup = 1005;
inline constexpr ControlId kPreferVelocity = 1006;
inline constexpr ControlId kPreferAcceleration = 1007;
inline constexpr ControlId kPreferTime = 1008;

// Group "Conditions": column headings and row labels.
inline constexpr ControlId kConditionsGroup = 1069;
inline constexpr ControlId kUserEntryHeading = 1086;
inline constexpr ControlId kCalculatedHeading = 1087;
inline constexpr ControlId kMaxVelocityLabel = 1026;
inline constexpr ControlId kMaxAccelerationLabel = 1027;
inline constexpr ControlId kTravelTimeLabel = 1028;      // linear
inline constexpr ControlId kRotationTimeLabel = 1119;    // rotary
inline constexpr ControlId kTravelDistanceLabel = 1029;  // linear
inline constexpr ControlId kRotationAngleLabel = 1118;   // rotary
inline constexpr ControlId kPayloadLabel = 1030;
inline constexpr ControlId kDwellTimeLabel = 1031;
inline constexpr ControlId kFrictionLabel = 1032;
inline constexpr ControlId kOpposingLabel = 1033;

// "User Entry" fields.
inline constexpr ControlId kMaxVelocityEntry = 1009;
inline constexpr ControlId kMaxAccelerationEntry = 1010;
inline constexpr ControlId kTravelTimeEntry = 1011;      // linear
inline constexpr ControlId kRotationTimeEntry = 1120;    // rotary
inline constexpr ControlId kTravelDistanceEntry = 1012;  // linear
inline constexpr ControlId kRotationAngleEntry = 1116;   // rotary
inline constexpr ControlId kPayloadMassEntry = 1013;     // linear only
inline constexpr ControlId kDwellTimeEntry = 1014;
inline constexpr ControlId kFrictionEntry = 1015;
inline constexpr ControlId kOpposingEntry = 1024;

// "Calculated" fields.
inline constexpr ControlId kMaxVelocityCalculated = 1016;
inline constexpr ControlId kMaxAccelerationCalculated = 1017;
inline constexpr ControlId kTravelTimeCalculated = 1018;      // linear
inline constexpr ControlId kRotationTimeCalculated = 1121;    // rotary
inline constexpr ControlId kTravelDistanceCalculated = 1019;  // linear
inline constexpr ControlId kRotationAngleCalculated = 1117;   // rotary
inline constexpr ControlId kPayloadMassCalculated = 1020;     // linear
inline constexpr ControlId kPayloadInertiaCalculated = 1115;  // rotary, written by the calculator
inline constexpr ControlId kDwellTimeCalculated = 1021;
inline constexpr ControlId kFrictionCalculated = 1022;
inline constexpr ControlId kOpposingCalculated = 1025;

// Group "Calculated Result (Payload Only)".
inline constexpr ControlId kResultGroup = 1085;
inline constexpr ControlId kRequiredRmsLabel = 1036;
inline constexpr ControlId kRequiredPeakLabel = 1037;
inline constexpr ControlId kAccelTimeLabel = 1038;
inline constexpr ControlId kCruiseTimeLabel = 1039;
inline constexpr ControlId kDecelTimeLabel = 1040;
inline constexpr ControlId kCycleTimeLabel = 1041;
inline constexpr ControlId kRequiredRms = 1042;
inline constexpr ControlId kRequiredPeak = 1043;
inline constexpr ControlId kAccelTime = 1044;
inline constexpr ControlId kCruiseTime = 1047;
inline constexpr ControlId kDecelTime = 1048;
inline constexpr ControlId kCycleTime = 1049;
inline constexpr ControlId kCalculateProfile = 1051;

// Group "Suitable Motor".
inline constexpr ControlId kSuitableMotorGroup = 1035;
inline constexpr ControlId kSafetyFactorLabel = 1034;
inline constexpr ControlId kSafetyFactor = 1023;
inline constexpr ControlId kMotorFamilyLabel = 1067;
inline constexpr ControlId kMotorFamily = 1068;
inline constexpr ControlId kSelectedMotorLabel = 1072;
inline constexpr ControlId kSelectedMotor = 1073;
inline constexpr ControlId kSuitableMotorsLabel = 1070;
inline constexpr ControlId kSuitableMotors = 1071;
inline constexpr ControlId kCalculateMotor = 1075;

// The ten motor fields and their labels.
inline constexpr ControlId kContinuousRatingLabel = 1050;
inline constexpr ControlId kPeakRatingLabel = 1052;
inline constexpr ControlId kContinuousCurrentLabel = 1053;
inline constexpr ControlId kPeakCurrentLabel = 1054;
inline constexpr ControlId kInductanceLabel = 1055;
inline constexpr ControlId kResistanceLabel = 1056;
inline constexpr ControlId kForceConstantLabel = 1057;
inline constexpr ControlId kBackEmfLabel = 1066;
inline constexpr ControlId kCoilWeightLabel = 1074;    // linear
inline constexpr ControlId kRotorInertiaLabel = 1122;  // rotary
inline constexpr ControlId kCoilLengthLabel = 1089;    // "Outer Diameter" on the rotary page
inline constexpr ControlId kContinuousRating = 1058;
inline constexpr ControlId kPeakRating = 1059;
inline constexpr ControlId kContinuousCurrent = 1060;
inline constexpr ControlId kPeakCurrent = 1061;
inline constexpr ControlId kInductance = 1062;
inline constexpr ControlId kResistance = 1063;
inline constexpr ControlId kForceConstant = 1064;
inline constexpr ControlId kBackEmf = 1065;
inline constexpr ControlId kCoilWeight = 1076;  // "Rotor Inertia" on the rotary page
inline constexpr ControlId kCoilLength = 1077;  // "Outer Diameter" on the rotary page

// Group "Calculated Motor Value For Application".
inline constexpr ControlId kApplicationGroup = 1078;
inline constexpr ControlId kSafetyRmsLabel = 1090;
inline constexpr ControlId kSafetyPeakLabelLinear = 1091;
inline constexpr ControlId kSafetyPeakLabelRotary = 1124;
inline constexpr ControlId kAppContinuousCurrentLabel = 1080;
inline constexpr ControlId kAppPeakCurrentLabel = 1081;
inline constexpr ControlId kBusVoltageLabel = 1082;
inline constexpr ControlId kSafetyRmsLinear = 1092;
inline constexpr ControlId kSafetyPeakLinear = 1093;
inline constexpr ControlId kSafetyRmsRotary = 1093;
inline constexpr ControlId kSafetyPeakRotary = 1123;
inline constexpr ControlId kAppContinuousCurrent = 1079;
inline constexpr ControlId kAppPeakCurrent = 1083;
inline constexpr ControlId kBusVoltage = 1084;

// Rotary page only: opens the inertia calculator (on the linear page 1091 is a label).
inline constexpr ControlId kCalculatorButton = 1091;

// One-line hints under the buttons, shown while what the button computes is out of date.
inline constexpr ControlId kProfileStaleHint = 1201;
inline constexpr ControlId kMotorStaleHint = 1202;

// The motion of a real axis: rows of "Conditions", the box of "Velocity Profile" and two
// results of "Calculated Result (Payload Only)".
inline constexpr ControlId kInclineLabel = 1241;       // linear only
inline constexpr ControlId kInclineEntry = 1242;       // linear only
inline constexpr ControlId kInclineCalculated = 1243;  // linear only
inline constexpr ControlId kSCurveLabel = 1244;
inline constexpr ControlId kSCurveEntry = 1245;
inline constexpr ControlId kSCurveCalculated = 1246;
inline constexpr ControlId kReturnMove = 1247;
inline constexpr ControlId kPeakAccelerationLabel = 1248;
inline constexpr ControlId kPeakAcceleration = 1249;
inline constexpr ControlId kJerkLabel = 1250;
inline constexpr ControlId kJerk = 1251;

// Checks beyond the two ratings: two entries of "Suitable Motor" and three fields of
// "Calculated Motor Value For Application".
inline constexpr ControlId kBusVoltageEntryLabel = 1220;
inline constexpr ControlId kBusVoltageEntry = 1221;  // the drive's bus, not kBusVoltage
inline constexpr ControlId kAmbientLabel = 1222;
inline constexpr ControlId kAmbientEntry = 1223;
inline constexpr ControlId kVoltageUseLabel = 1224;
inline constexpr ControlId kVoltageUse = 1225;
inline constexpr ControlId kWindingTemperatureLabel = 1226;
inline constexpr ControlId kWindingTemperature = 1227;
inline constexpr ControlId kRegenEnergyLabel = 1228;
inline constexpr ControlId kRegenEnergy = 1229;
// The regeneration's peak and mean power: values of the page that the window leaves out and the
// command line reports.
inline constexpr ControlId kRegenPeakPowerLabel = 1230;
inline constexpr ControlId kRegenPeakPower = 1231;
inline constexpr ControlId kRegenMeanPowerLabel = 1232;
inline constexpr ControlId kRegenMeanPower = 1233;

// Group "Motion Profile For Application" and its two graphs.
inline constexpr ControlId kMotionProfileGroup = 1088;
inline constexpr ControlId kVelocityGraph = 1045;
inline constexpr ControlId kLoadGraph = 1046;

}  // namespace zolt::ids
