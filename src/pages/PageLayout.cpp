/*
 * Builds the layout of each sizing page once, on the first request, from the shared field tables.
 * The time, distance and payload rows and the two safety fields are picked from ConditionRows and
 * ApplicationFields by fixed index, so each PageLayout holds references to elements of the spans
 * those functions return.
 */
#include "pages/PageLayout.h"

#include "database/DatabasePath.h"

namespace zolt {
namespace {

// Spans are indexed without bounds checks, so ConditionRows must hold more than kPayloadRow
// entries and ApplicationFields more than kSafetyPeakField for either kind.
PageLayout MakeLayout(MotorKind kind, MessageSlot distanceMissing, MessageSlot payloadMissing,
                      std::string_view familyListName, bool degrees) {
  const std::span<const ConditionRow> rows = ConditionRows(kind);
  const std::span<const ShownField> application = ApplicationFields(kind);
  return PageLayout{kind,
                    rows[kTimeRow],
                    rows[kDistanceRow],
                    rows[kPayloadRow],
                    application[kSafetyRmsField],
                    application[kSafetyPeakField],
                    distanceMissing,
                    payloadMissing,
                    familyListName,
                    degrees};
}

}  // namespace

// Both function-local statics are built on the first call and reused after it; any kind other than
// Linear gets the rotary layout.
const PageLayout& LayoutOf(MotorKind kind) {
  static const PageLayout linear =
      MakeLayout(MotorKind::Linear, MessageSlot::TravelDistanceNotDefined,
                 MessageSlot::PayloadMassNotDefined, kLinearFamilyListName, false);
  static const PageLayout rotary =
      MakeLayout(MotorKind::Rotary, MessageSlot::RotationAngleNotDefined,
                 MessageSlot::PayloadInertiaNotDefined, kRotaryFamilyListName, true);
  return kind == MotorKind::Linear ? linear : rotary;
}

}  // namespace zolt
