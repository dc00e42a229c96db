/*
 * Computes a cycle's RMS and peak load in one of two ways. A default AxisMotion copies rmsLoad and
 * peakLoad from ComputeLoadRequirement. Any other motion is built with BuildMotionCycle and then
 * read with CycleRmsForce and CyclePeakForce.
 */
#include "profile/CycleLoads.h"

#include "profile/LoadRequirement.h"
#include "profile/MotionCycle.h"

namespace zolt {

CycleLoads ComputeCycleLoads(const MoveProfile& profile, const AxisMotion& motion, double M,
                             double Ff, double Fo) {
  if (motion.IsDefault()) {
    const LoadRequirement load = ComputeLoadRequirement(profile, M, Ff, Fo);
    return {load.rmsLoad, load.peakLoad};
  }
  const MotionCycle cycle = BuildMotionCycle(profile, motion, M, Ff, Fo);
  return {CycleRmsForce(cycle), CyclePeakForce(cycle)};
}

}  // namespace zolt
