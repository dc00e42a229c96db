#pragma once

#include <array>
#include <string>

#include "app/InterfaceLanguage.h"
#include "controls/MessageSlot.h"

namespace zolt {

// The messages of the language applied last, 100 slots; slots without a message stay empty.
class MessageTable {
 public:
  static constexpr int kSize = 100;

  const std::string& operator[](MessageSlot slot) const { return slots_[static_cast<int>(slot)]; }
  const std::string& At(int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }
  // The language of the messages; English until the table is filled.
  InterfaceLanguage Language() const { return language_; }

 private:
  friend void FillMessageTable(MessageTable& table, InterfaceLanguage language);
  std::array<std::string, kSize> slots_{};
  InterfaceLanguage language_ = InterfaceLanguage::English;
};

// Writes every message slot in one language: Chinese for 4, English for every other value.
void FillMessageTable(MessageTable& table, InterfaceLanguage language);

}  // namespace zolt
