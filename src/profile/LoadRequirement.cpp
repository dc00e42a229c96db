#include "profile/LoadRequirement.h"

#include <cmath>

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
  load.rmsLoad = std::sqrt((Fa * Fa * profile.accelTime + Fc * Fc * profile.cruiseTime +
                            Fd * Fd * profile.decelTime) /
                           (profile.travelTime + profile.dwellTime));
  load.peakLoad = Fa;
  return load;
}

}  // namespace zolt
