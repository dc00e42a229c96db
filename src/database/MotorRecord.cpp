/*
 * Reads one motor's catalogue values from its file. The kind's eleven keys and then the three
 * optional keys go to one ReadValues call, so the file is read once. The order of that list is
 * what the KeyIndex positions point into. The texts are kept as read and the main numbers parsed
 * from them; the optional numbers are kept only when positive and finite.
 */
#include "database/MotorRecord.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "database/IniFile.h"
#include "numbers/TextToNumber.h"

namespace zolt {
namespace {

// Positions 2 (Continuous_Current) and 9 (Coil_Length) get no number of their own; they stay only
// in MotorRecord::texts.
constexpr std::array<std::string_view, 11> kLinearKeys = {
    "Continuous_Force", "Peak_Force",  "Continuous_Current",     "Peak_Current",
    "Inductance",       "Resistance",  "Force_Constant",         "Back_EMF_Constant",
    "Coil_Weight",      "Coil_Length", "Electrical_Cycle_Length"};

constexpr std::array<std::string_view, 11> kRotaryKeys = {
    "Continuous_Torque", "Peak_Torque", "Continuous_Current", "Peak_Current",
    "Inductance",        "Resistance",  "Torque_Constant",    "Back_EMF_Constant",
    "Inertia",           "Coil_Length", "Pole_Number"};

constexpr std::array<std::string_view, 3> kOptionalKeys = {
    "Thermal_Resistance", "Thermal_Time_Constant", "Max_Winding_Temperature"};

// Positions in the key order of both kinds.
enum KeyIndex : std::size_t {
  kContinuousRating = 0,
  kPeakRating = 1,
  kPeakCurrent = 3,
  kInductance = 4,
  kResistance = 5,
  kForceConstant = 6,
  kBackEmfConstant = 7,
  kMovingLoad = 8,
  kCycleLengthOrPoles = 10,
  // These three index into the fourteen read values, not into texts, which holds only the kind's
  // eleven.
  kThermalResistance = 11,  // the optional keys follow the eleven of the kind
  kThermalTimeConstant = 12,
  kMaxWindingTemperature = 13,
};

// The full request: the kind's eleven keys at 0..10, then the optional keys at 11..13.
std::vector<std::string_view> AllKeys(const std::array<std::string_view, 11>& keys) {
  std::vector<std::string_view> all(keys.begin(), keys.end());
  all.insert(all.end(), kOptionalKeys.begin(), kOptionalKeys.end());
  return all;
}

// A negative, zero, NaN or infinite result reads 0, which MotorRecord treats as absent.
double PositiveOrZero(const std::string& text) {
  const double value = TextToNumber(text);
  return value > 0.0 && std::isfinite(value) ? value : 0.0;
}

}  // namespace

const std::array<std::string_view, 11>& MotorKeys(MotorKind kind) {
  return kind == MotorKind::Linear ? kLinearKeys : kRotaryKeys;
}

const std::array<std::string_view, 3>& OptionalMotorKeys() { return kOptionalKeys; }

MotorRecord ReadMotorRecord(CataloguePath motorFile, MotorKind kind) {
  // Built once: a family search reads thousands of records.
  static const std::vector<std::string_view> kLinearKeyList = AllKeys(kLinearKeys);
  static const std::vector<std::string_view> kRotaryKeyList = AllKeys(kRotaryKeys);
  // ReadValues gives one string per requested key, fourteen here; a missing file, section or key
  // gives "".
  std::vector<std::string> values =
      CIniFile(std::move(motorFile))
          .ReadValues(kMotorSection, kind == MotorKind::Linear ? kLinearKeyList : kRotaryKeyList,
                      "");

  MotorRecord record;
  // Moves only entries 0..10, so values[11..13] are still whole when they are read below.
  for (std::size_t i = 0; i < record.texts.size(); ++i) record.texts[i] = std::move(values[i]);
  record.continuousRating = TextToNumber(record.texts[kContinuousRating]);
  record.peakRating = TextToNumber(record.texts[kPeakRating]);
  record.inductance = TextToNumber(record.texts[kInductance]);
  record.resistance = TextToNumber(record.texts[kResistance]);
  record.forceConstant = TextToNumber(record.texts[kForceConstant]);
  record.backEmfConstant = TextToNumber(record.texts[kBackEmfConstant]);
  record.movingLoad = TextToNumber(record.texts[kMovingLoad]);
  record.cycleLengthOrPoles = TextToNumber(record.texts[kCycleLengthOrPoles]);
  record.peakCurrent = TextToNumber(record.texts[kPeakCurrent]);
  record.thermalResistance = PositiveOrZero(values[kThermalResistance]);
  record.thermalTimeConstant = PositiveOrZero(values[kThermalTimeConstant]);
  record.maxWindingTemperature = PositiveOrZero(values[kMaxWindingTemperature]);
  return record;
}

}  // namespace zolt
