#include "profile/LoadRequirement.h"

#include <cmath>
#include <initializer_list>

#include "profile/LargestMagnitude.h"

namespace zolt {

LoadRequirement ComputeLoadRequirement(const MoveProfile& profile, double M, double Ff, double Fo) {
  const double a = profile.acceleration;
  LoadRequirement load;
  load.accelLoad = a * M + Ff + Fo;
  load.decelLoad = a * M - Ff - Fo;
  load.cruiseLoad = Ff + Fo;
  const double Fa = load.accelLoad;
  const double Fc = load.cruiseLoad;
  const double Fd = load.decelLoad;
  load.rmsLoad = std::sqrt(
      (Fa * Fa * profile.accelTime + Fc * Fc * profile.cruiseTime + Fd * Fd * profile.decelTime) /
      (profile.travelTime + profile.dwellTime));
  // The largest force the cycle takes. That is Fa unless the constant load aids the move: then
  // braking takes more than accelerating.
  LargestMagnitude peak;
  for (const double level : {Fa, Fc, Fd}) peak.Add(level);
  load.peakLoad = peak.Value();
  return load;
}

}  // namespace zolt
