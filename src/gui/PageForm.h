#pragma once

#include "database/MotorKind.h"
#include "pages/ControlIds.h"

namespace zolt {

// The arrangement of a sizing page's rows: which label, field and unit share a row. Texts of
// labels come from the language tables; units never change with the language.
struct ConditionRow {
  ControlId label;
  ControlId entry;       // the "User Entry" field, or the rotary page's Calculator button
  ControlId calculated;
  const char* unit;
};

struct ValueRow {
  ControlId label;
  ControlId field;
  const char* unit;
};

struct PageForm {
  ConditionRow conditions[8];
  ValueRow results[6];       // the two loads, then the four times
  ValueRow motor[10];        // the ten motor fields in key order
  ValueRow application[5];   // safety RMS and peak, currents, bus voltage
};

const PageForm& FormOf(MotorKind kind);

}  // namespace zolt
