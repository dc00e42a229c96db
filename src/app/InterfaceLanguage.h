#pragma once

#include <string_view>

namespace zolt {

// The two interface languages, by their Windows primary language identifiers. Every value other
// than Chinese means English.
enum class InterfaceLanguage : int { Chinese = 4, English = 9 };

inline bool IsChinese(InterfaceLanguage language) { return language == InterfaceLanguage::Chinese; }

// One text of the interface in both languages.
struct TwoTexts {
  const char* english;
  const char* chinese;

  std::string_view In(InterfaceLanguage language) const {
    return IsChinese(language) ? chinese : english;
  }
};

}  // namespace zolt
