#pragma once

#include "profile/MoveProfile.h"

namespace zolt {

// Force (N) or torque (N-m) that one move cycle demands of the drive.
struct LoadRequirement {
  double accelLoad = 0.0;   // inertial load plus friction plus opposing load
  double cruiseLoad = 0.0;  // friction plus opposing load
  double decelLoad = 0.0;   // inertial load minus friction and opposing load, which help to brake
  double rmsLoad = 0.0;     // over the whole cycle, zero load during the dwell
  double peakLoad = 0.0;    // the largest magnitude of the three
};

// M is the moving mass in kg, or the moving inertia in kg-m^2 with the profile in radians.
// Uses the profile's accel, cruise and decel times, travel time and dwell time.
LoadRequirement ComputeLoadRequirement(const MoveProfile& profile, double M, double Ff, double Fo);

}  // namespace zolt
