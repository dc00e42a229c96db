#pragma once

#include <array>
#include <vector>

#include "profile/MoveProfile.h"

namespace zolt {

struct CurvePoint {
  double x = 0.0;
  double y = 0.0;
};

// One plotted curve: the exact axis ranges and the corners, in time order, that the plot joins
// with straight lines (a vertical step where two corners share their time).
struct CurveData {
  double xMin = 0.0;
  double xMax = 0.0;
  double yMin = 0.0;
  double yMax = 0.0;
  std::vector<CurvePoint> corners;
};

// Velocity against time over one cycle, five corners; v in the unit the page shows.
CurveData VelocityCurve(const MoveProfile& profile, double v);

// The three load levels the load curve holds through acceleration, cruise and deceleration.
struct LoadLevels {
  double accel = 0.0;   // La
  double cruise = 0.0;  // Fc
  double decel = 0.0;   // Ld
};

// The levels the page draws: La is the safety peak Ps itself (safety factor times the
// acceleration load of the total moving mass), Ld is minus the safety factor times the
// deceleration load of the total moving mass, since the drive brakes the load.
LoadLevels PlottedLoadLevels(double safetyFactor, double totalAccelLoad, double totalDecelLoad,
                             double cruiseLoad);

// Load against time over one cycle, eight corners, zero through the dwell. The vertical range is
// centred on the cruise load and reaches 1.2 Ps to either side.
CurveData LoadCurve(const MoveProfile& profile, const LoadLevels& levels, double Ff, double Fo,
                    double Ps);

}  // namespace zolt
