#pragma once

namespace zolt {

// Standard gravity, m/s².
inline constexpr double kStandardGravity = 9.80665;

// What a real axis adds to the solved move. All three at their defaults describe the plain
// horizontal move followed by a dwell.
struct AxisMotion {
  // s, from 0 to 1: each acceleration phase ramps its acceleration up over s·ta/2 and down over
  // as long again. 0 is the rectangular pulse, 1 a triangle.
  double sCurve = 0.0;
  // θ in radians; above 0 the outward move climbs. Always 0 on a rotary axis.
  double incline = 0.0;
  // The cycle goes out, dwells, comes back the same way and dwells again.
  bool returnMove = false;

  bool IsDefault() const { return sCurve == 0.0 && incline == 0.0 && !returnMove; }
};

}  // namespace zolt
