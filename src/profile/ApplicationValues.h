#pragma once

namespace zolt {

// The motor constants the application values need, as numbers from the motor file.
struct MotorConstants {
  double forceConstant = 0.0;    // Kf in N/Arms, or Kt in N-m/Arms on the rotary page
  double backEmfConstant = 0.0;  // Ke in V/(m/s), or V/(rad/s)
  double resistance = 0.0;       // R, phase, ohm
  double inductance = 0.0;       // L, phase, mH
  double cycleLengthMm = 0.0;    // linear: electrical cycle length in mm
  double poleNumber = 0.0;       // rotary: number of magnetic poles
};

// What the application demands of one motor.
struct ApplicationValues {
  double safetyRms = 0.0;
  double safetyPeak = 0.0;
  double continuousCurrent = 0.0;
  double peakCurrent = 0.0;
  double busVoltage = 0.0;
};

// The two speed-dependent parts of the bus-voltage model at one velocity: the phase impedance
// Z(v) in ohm and the back-EMF term (Ke/√2)·v in V. Both the required bus voltage and the force
// a bus can drive at a speed are built from them.
struct PhaseVoltageModel {
  double impedance = 0.0;
  double backEmf = 0.0;
};

// v in m/s. A zero cycle length gives a non-finite impedance.
PhaseVoltageModel LinearPhaseVoltageModel(const MotorConstants& motor, double v);
// v in deg/s; the back EMF constant is per rad/s.
PhaseVoltageModel RotaryPhaseVoltageModel(const MotorConstants& motor, double v);

// The bus voltage that drives the peak current Ipk against the model: (√2·Ipk)·(0.75·Z) + back EMF.
double RequiredBusVoltage(double peakCurrent, const PhaseVoltageModel& model);

// v is the maximum velocity in m/s. The bus voltage covers the drop over the phase impedance at
// the peak current plus the back EMF at v. A zero force constant or cycle length gives
// non-finite values, which are shown as such.
ApplicationValues ComputeLinearApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v);

// v is the maximum angular velocity in deg/s.
ApplicationValues ComputeRotaryApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v);

}  // namespace zolt
