#pragma once

#include <array>
#include <string>
#include <string_view>

#include "database/DatabasePath.h"
#include "database/MotorKind.h"

namespace zolt {

// The eleven keys of a page kind: the ten shown keys in the order of their fields (1058..1065,
// 1076, 1077), then the key that is only computed with (Electrical_Cycle_Length or
// Pole_Number).
const std::array<std::string_view, 11>& MotorKeys(MotorKind kind);

// Keys a motor file may add, the same for both kinds: the winding's thermal resistance to
// ambient (K/W), its thermal time constant (s) and its temperature limit (°C).
const std::array<std::string_view, 3>& OptionalMotorKeys();

// One motor's catalogue values, read afresh for each operation and never kept beyond it.
struct MotorRecord {
  std::array<std::string, 11> texts;              // as read, "" when absent, in MotorKeys order
  double continuousRating = 0, peakRating = 0;    // Continuous_Force/Peak_Force or _Torque
  double inductance = 0, resistance = 0;          // mH, ohm
  double forceConstant = 0, backEmfConstant = 0;  // Force_Constant or Torque_Constant
  double movingLoad = 0;                          // Coil_Weight (kg) or Inertia (kg-m^2)
  double cycleLengthOrPoles = 0;                  // Electrical_Cycle_Length (mm) or Pole_Number
  double peakCurrent = 0;                         // Peak_Current, Arms
  // The optional keys; a value that is not a positive finite number counts as absent and reads 0.
  double thermalResistance = 0, thermalTimeConstant = 0, maxWindingTemperature = 0;
};

// Reads every key of the kind and the optional keys from one read of the motor file (section
// Motor_Parameters, default ""). A missing file gives empty texts and zeros.
MotorRecord ReadMotorRecord(CataloguePath motorFile, MotorKind kind);

}  // namespace zolt
