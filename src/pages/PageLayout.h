#pragma once

#include <string_view>

#include "controls/MessageSlot.h"
#include "database/MotorKind.h"
#include "pages/PageFields.h"

namespace zolt {

// Where the two sizing pages differ: the rows whose fields move (their ids are those of the
// page's field tables), the messages of the entry checks, the family list, and the unit
// conversion of the rotary page.
struct PageLayout {
  MotorKind kind;
  const ConditionRow& time;
  const ConditionRow& distance;
  const ConditionRow& payload;  // rotary: its entry is the Calculated inertia, never rewritten
  const ShownField& safetyRms;
  const ShownField& safetyPeak;
  MessageSlot distanceMissing;
  MessageSlot payloadMissing;
  std::string_view familyListName;
  bool degrees;  // V, A and D are shown and entered in degrees
};

const PageLayout& LayoutOf(MotorKind kind);

}  // namespace zolt
