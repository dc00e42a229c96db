#pragma once

#include <array>
#include <string>

#include "app/InterfaceLanguage.h"

namespace zolt {

// The fixed slots of the message table; the readers index the table by these numbers.
enum class MessageSlot : int {
  TravelDistanceNotDefined = 0,
  PayloadMassNotDefined = 1,
  MaxVelocityNotDefined = 2,
  MaxAccelerationNotDefined = 3,
  TravelTimeNotDefined = 4,
  VelocityTooLow = 6,
  AccelerationTooLow = 7,
  PreferencesNotSelected = 8,
  SelectedMotorNotSuitable = 10,
  NoSuitableMotors = 11,
  ChooseOneFromThree = 12,
  ChooseOneOrTwoFromThree = 13,
  RotationAngleNotDefined = 14,
  PayloadInertiaNotDefined = 16,
};

// The messages of the language applied last, 100 slots; slots without a message stay empty.
class MessageTable {
 public:
  static constexpr int kSize = 100;

  const std::string& operator[](MessageSlot slot) const { return slots_[static_cast<int>(slot)]; }
  const std::string& At(int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }

 private:
  friend void FillMessageTable(MessageTable& table, InterfaceLanguage language);
  std::array<std::string, kSize> slots_{};
};

// Writes every message slot in one language: Chinese for 4, English for every other value.
void FillMessageTable(MessageTable& table, InterfaceLanguage language);

}  // namespace zolt
