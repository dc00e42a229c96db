#pragma once

#include <string_view>

#include "controls/MessageSlot.h"
#include "database/DatabasePath.h"
#include "database/MotorKind.h"
#include "controls/ControlIds.h"

namespace zolt {

// Where the two sizing pages differ: the ids of the rows whose fields move, the messages of the
// entry checks, the family list, and the unit conversion of the rotary page.
struct PageLayout {
  MotorKind kind;
  ControlId timeEntry;
  ControlId distanceEntry;
  ControlId payloadSource;          // linear: the payload entry; rotary: the Calculated inertia
  ControlId timeCalculated;
  ControlId distanceCalculated;
  ControlId payloadCalculated;      // the payload rewritten after a calculation; 0 on rotary
  ControlId safetyRms;
  ControlId safetyPeak;
  MessageSlot distanceMissing;
  MessageSlot payloadMissing;
  std::string_view familyListName;
  bool degrees;                     // V, A and D are shown and entered in degrees
};

inline constexpr PageLayout kLinearLayout{
    MotorKind::Linear,           ids::kTravelTimeEntry,         ids::kTravelDistanceEntry,
    ids::kPayloadMassEntry,      ids::kTravelTimeCalculated,    ids::kTravelDistanceCalculated,
    ids::kPayloadMassCalculated, ids::kSafetyRmsLinear,         ids::kSafetyPeakLinear,
    MessageSlot::TravelDistanceNotDefined, MessageSlot::PayloadMassNotDefined,
    kLinearFamilyListName,       false};

inline constexpr PageLayout kRotaryLayout{
    MotorKind::Rotary,           ids::kRotationTimeEntry,       ids::kRotationAngleEntry,
    ids::kPayloadInertiaCalculated, ids::kRotationTimeCalculated, ids::kRotationAngleCalculated,
    0,                           ids::kSafetyRmsRotary,         ids::kSafetyPeakRotary,
    MessageSlot::RotationAngleNotDefined, MessageSlot::PayloadInertiaNotDefined,
    kRotaryFamilyListName,       true};

inline const PageLayout& LayoutOf(MotorKind kind) {
  return kind == MotorKind::Linear ? kLinearLayout : kRotaryLayout;
}

}  // namespace zolt
