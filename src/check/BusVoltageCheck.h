#pragma once

#include "database/MotorKind.h"
#include "profile/ApplicationValues.h"

namespace zolt {

// The share of the drive's bus that the motor needs, and whether it is enough.
struct BusVoltageCheck {
  double use = 0.0;  // 100 · required / available, %
  bool passes = false;
};

// busVoltage > 0: the required voltage is the application's DC bus voltage.
BusVoltageCheck CheckBusVoltage(double requiredBusVoltage, double busVoltage);

// The force (rotary: torque) the motor can give at speed v from a bus of busVoltage: the bus
// voltage model solved for the current, I(v) = (U − back EMF) / (√2 · 0.75 · Z(v)), capped at the
// rated peak current and times Kf. 0 where the back EMF reaches the bus, at |v| = √2·U/Ke.
// v in m/s, or deg/s on a rotary motor.
double LimitForce(MotorKind kind, const MotorConstants& motor, double peakCurrentRating,
                  double busVoltage, double v);

}  // namespace zolt
