#pragma once

namespace zolt {

// The two interface languages, by their Windows primary language identifiers. Every value other
// than Chinese means English.
enum class InterfaceLanguage : int { Chinese = 4, English = 9 };

inline bool IsChinese(InterfaceLanguage language) { return language == InterfaceLanguage::Chinese; }

}  // namespace zolt
