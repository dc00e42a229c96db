#pragma once

namespace zolt {

// The two sizing pages: linear motors (forces, metres, kilograms) and direct-drive rotary motors
// (torques, degrees, kilogram square metres). Each kind has its own family list and key set.
enum class MotorKind { Linear, Rotary };

}  // namespace zolt
