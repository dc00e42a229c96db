#pragma once

#include "controls/PageControls.h"

// Control ids of the inertia calculator and of its shape pages. Every shape page has its own
// controls, so the same id names the same field on each page that has it.
namespace zolt::inertia_ids {

// The calculator window.
inline constexpr ControlId kShapeList = 1092;
inline constexpr ControlId kPageArea = 1095;
inline constexpr ControlId kCalcInertia = 1009;
inline constexpr ControlId kCalculate = 1091;
inline constexpr ControlId kAccept = 1094;

// Fields common to every shape page.
inline constexpr ControlId kMassEntry = 1096;
inline constexpr ControlId kMass = 1010;
inline constexpr ControlId kMaterial = 1106;
inline constexpr ControlId kDensity = 1107;

// Dimensions.
inline constexpr ControlId kOuterDiameter = 1098;
inline constexpr ControlId kLength = 1099;
inline constexpr ControlId kBaseRadius = 1100;
inline constexpr ControlId kDiameter = 1101;
inline constexpr ControlId kWidth = 1102;
inline constexpr ControlId kHeight = 1103;
inline constexpr ControlId kInnerDiameter = 1104;
inline constexpr ControlId kTopRadius = 1105;

// The density radio, whose id and text depend on the shape.
inline constexpr ControlId kLengthDensityEntry = 1097;
inline constexpr ControlId kDensityEntry = 1120;
inline constexpr ControlId kHeightDensityEntry = 1119;

}  // namespace zolt::inertia_ids
