#pragma once

namespace zolt {

// One solved move cycle, SI units (radians on the rotary page). decelTime always equals
// accelTime; dwellTime and cycleTime are completed by the page calculation.
struct MoveProfile {
  double travelDistance = 0.0;
  double maxVelocity = 0.0;
  double acceleration = 0.0;  // also the magnitude of the deceleration
  double travelTime = 0.0;
  double accelTime = 0.0;
  double cruiseTime = 0.0;
  double decelTime = 0.0;
  double dwellTime = 0.0;
  double cycleTime = 0.0;
};

enum class ProfileShape { Trapezoidal, Triangular };

// Which of maximum velocity, acceleration and travel time the profile must honour.
struct PreferenceOptions {
  bool velocity = false;
  bool acceleration = false;
  bool time = false;
};

}  // namespace zolt
