#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "database/DatabasePath.h"

namespace zolt {

inline constexpr std::string_view kMotorSection = "Motor_Parameters";
// Motor files are a few hundred bytes; a larger file than this is not one and is never read.
inline constexpr std::size_t kMaxMotorFileBytes = 4 * 1024 * 1024;

// The motor-file reader: INI text read the way the Windows private-profile reader reads it.
// It keeps only the path; every read opens the file beneath its catalogue folder, reads and
// closes it, so an edit shows at the next read.
//
// Format as read here:
// - "[name]" starts a section; blanks around the name inside the brackets are ignored, text
//   after the "]" too. A "[" line without "]" names the section by the rest of the line.
// - "key = value" lines belong to the section above them; lines before the first section,
//   lines without "=" and lines with an empty key carry nothing.
// - Lines whose first non-blank character is ';' or '#' are comments. There are no comments
//   after a value: "Inductance=5 ; mH" reads "5 ; mH" (shown as written, computed with as 5).
// - Section and key names match without regard to the case of ASCII letters.
// - Repeats: only the first section of a name is read (keys under a later section of the same
//   name are not seen), and within it the first line of a key wins.
// - The value: blanks (space, tab, CR, VT, FF) around it removed, then one pair of enclosing
//   matching quotes ('...' or "...") removed, then cut to 259 characters (never inside a UTF-8
//   sequence), then cut before an embedded NUL. A key present with an empty value reads "".
// - A missing or unreadable file, one that is not a regular file, one whose path leads out of
//   the catalogue folder, or one larger than 4 MiB, a missing section and a missing key all
//   read as defaultText.
// - Encoding: a UTF-8 byte-order mark is skipped; FF FE or FE FF start UTF-16 (little or big
//   endian); otherwise the text is UTF-8 when it is valid UTF-8 and code page 936 (GBK) when it
//   is not. Results are UTF-8.
class CIniFile {
 public:
  explicit CIniFile(CataloguePath path);
  virtual ~CIniFile();

  std::string ReadValue(std::string_view section, std::string_view key,
                        std::string_view defaultText) const;

  // Several keys from one read of the file, with the same result per key as ReadValue.
  std::vector<std::string> ReadValues(std::string_view section,
                                      const std::vector<std::string_view>& keys,
                                      std::string_view defaultText) const;

  const CataloguePath& Path() const;

 private:
  CataloguePath path_;
};

}  // namespace zolt
