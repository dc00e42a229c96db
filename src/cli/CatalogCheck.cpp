/*
 * Lists one kind's motor families and their motors from the database folder and, when asked,
 * checks the names and motor files, collecting problems as terminal-safe text. The Checker reads
 * the kind's family list, compares it with the other kind's list, then reads each family's motor
 * list and each motor's file once; listing and problems go into one report. A family listed again
 * is listed again, but its motor faults are muted through a quiet flag set around that family.
 */
#include "cli/CatalogCheck.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>

#include "cli/ReadFailureText.h"
#include "cli/ShortestNumber.h"
#include "cli/TerminalSafe.h"
#include "database/DatabasePath.h"
#include "database/FileContents.h"
#include "database/IniFile.h"
#include "database/ListFile.h"
#include "database/MotorRecord.h"
#include "numbers/TextToNumber.h"

namespace zolt::cli {
namespace {

// No value read from a file can be a NUL alone: the reader cuts values before a NUL.
constexpr std::string_view kMissingKey("\0", 1);
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only space and tab count as blanks at a name's ends.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Sign, digits with at most one '.', an optional exponent, and nothing else.
bool IsPlainNumber(std::string_view text) {
  // Examples: "1.5e-3", "-.5" and "5." pass; ".", "1e", "1.2.3", "0x10" and " 1" fail.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  const auto skipDigits = [&] {
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  };
  skipDigits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    skipDigits();
  }
  // digits counts both sides of the point, so at least one digit anywhere in the mantissa is
  // enough.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // An 'e' with no digits after it fails, so "1e+" is not a number.
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

bool HoldsNul(std::string_view name) { return name.find('\0') != std::string_view::npos; }

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string_view KindName(MotorKind kind) {
  return kind == MotorKind::Linear ? "linear" : "rotary";
}

std::string_view FamilyListName(MotorKind kind) {
  return kind == MotorKind::Linear ? kLinearFamilyListName : kRotaryFamilyListName;
}

// Where a name was read: "F2.dat line 3".
std::string Place(std::string_view listName, std::size_t line) {
  return std::string(listName) + ".dat line " + std::to_string(line);
}

class Checker {
 public:
  // With check false only the listing is built: Problem records nothing and no motor file is read.
  Checker(std::string databaseFolder, MotorKind kind, bool check)
      : folder_(std::move(databaseFolder)), kind_(kind), check_(check) {}

  CatalogReport Run() {
    const std::string_view listName = FamilyListName(kind_);
    std::vector<std::string> families;
    const ReadResult read = ReadListFile(DatabasePath(folder_, listName, kListExtension), families);
    // Without the family list nothing else can be listed; the fault is kept in the report, and
    // also as a problem when checking.
    if (!read) {
      report_.familyListFault = std::string(listName) + ".dat, the " +
                                std::string(KindName(kind_)) + " family list, " +
                                WhyNotRead(read, kMaxListFileBytes);
      Problem(report_.familyListFault);
      return std::move(report_);
    }
    const MotorKind other = kind_ == MotorKind::Linear ? MotorKind::Rotary : MotorKind::Linear;
    std::vector<std::string> otherFamilies;
    // The other kind's list is read only to spot shared names; its result is ignored, so an
    // unreadable list finds no clash.
    ReadListFile(DatabasePath(folder_, FamilyListName(other), kListExtension), otherFamilies);
    const std::set<std::string> otherNames(otherFamilies.begin(), otherFamilies.end());

    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < families.size(); ++i) {
      const std::string& family = families[i];
      const std::string where = Place(listName, i + 1);
      report_.listing += TerminalSafe(Shown(family)) + "\n";
      CheckName(family, where, "family");
      if (!family.empty()) {
        // Such a family's motor list path would be the family list file itself.
        if (family == kLinearFamilyListName || family == kRotaryFamilyListName) {
          Problem(where + ": the family " + Quoted(family) +
                  " is named like a family list file, so its "
                  "motor list would be that family list");
        }
        if (otherNames.count(family) != 0) {
          Problem(where + ": " + Quoted(family) + " is also a " + std::string(KindName(other)) +
                  " family; both kinds share one folder, so both would read the motor list " +
                  family + ".dat");
        }
      }
      // A family listed again is listed again, but its faults are named once.
      quiet_ = !Duplicate(seen, family, i + 1, listName, "family");
      ListMotors(family, where);
      // Reset so the next family's name checks and clashes are reported.
      quiet_ = false;
    }
    return std::move(report_);
  }

 private:
  // Names that would be hard to see are shown in quotes.
  static std::string Shown(const std::string& name) {
    // " F2" and an empty name are shown in quotes, so the blanks and the emptiness stay visible.
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return Quoted(name);
    return name;
  }

  // Names and values in the text are shown terminal-safe.
  void Problem(const std::string& text) {
    // The text is made terminal-safe as a whole after being built, so quoted names in it are too.
    if (check_ && !quiet_) report_.problems.push_back(TerminalSafe(text));
  }

  void CheckName(const std::string& name, const std::string& where, std::string_view what) {
    // An empty name stops here; the other checks would all be about its ends and bytes.
    if (name.empty()) {
      Problem(where + " is empty: the list shows an empty " + std::string(what) + " entry");
      return;
    }
    if (IsBlank(name.front()) || IsBlank(name.back())) {
      Problem(where + ": the " + std::string(what) + " name " + Quoted(name) +
              " has blanks around it, which are part of its file name");
    }
    if (name.find(kReplacementCharacter) != std::string::npos) {
      Problem(where + ": the " + std::string(what) + " name " + Quoted(name) +
              " holds bytes that are not GBK (the list files are code page 936)");
    }
    if (HoldsNul(name)) {
      Problem(where + ": the " + std::string(what) + " name " + Quoted(name) +
              " holds a NUL byte, which no file name can hold, and is never read");
    }
  }

  // Names the second listing of a name; false when it was listed before.
  bool Duplicate(std::map<std::string, std::size_t>& seen, const std::string& name,
                 std::size_t line, std::string_view listName, std::string_view what) {
    // emplace leaves an existing entry, so first->second is the line of the first listing.
    const auto [first, inserted] = seen.emplace(name, line);
    // Repeated empty names are not reported again, since CheckName reports each empty entry; false
    // is still returned.
    if (!inserted && !name.empty()) {
      Problem(Place(listName, line) + ": the " + std::string(what) + " " + Quoted(name) +
              " is listed twice (first on line " + std::to_string(first->second) + ")");
    }
    return inserted;
  }

  void ListMotors(const std::string& family, const std::string& familyPlace) {
    if (family.empty()) return;    // the page loads nothing for an empty family name
    if (HoldsNul(family)) return;  // reported with the name
    std::vector<std::string> motors;
    const ReadResult read = ReadListFile(DatabasePath(folder_, family, kListExtension), motors);
    if (!read) {
      // The family keeps its line in the listing, marked as having no readable motor list.
      report_.listing += "  (no motor list)\n";
      Problem(familyPlace + ": the motor list " + family + ".dat of " + Quoted(family) + " " +
              WhyNotRead(read, kMaxListFileBytes));
      return;
    }
    if (motors.empty()) report_.listing += "  (no motors)\n";
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < motors.size(); ++i) {
      const std::string& motor = motors[i];
      const std::string where = Place(family, i + 1);
      report_.listing += "  " + TerminalSafe(Shown(motor)) + "\n";
      CheckName(motor, where, "motor");
      Duplicate(seen, motor, i + 1, family, "motor");
      // checkedMotors_ spans every family of the run, so a motor listed twice or in several
      // families has its file checked once.
      if (!motor.empty() && checkedMotors_.insert(motor).second) CheckMotorFile(motor, where);
    }
  }

  void CheckMotorFile(const std::string& motor, const std::string& where) {
    if (!check_) return;
    if (HoldsNul(motor)) return;  // reported with the name
    const CataloguePath path = DatabasePath(folder_, motor, kMotorExtension);
    const std::string file = motor + ".mtr";
    const ReadResult read = ReadFileContents(path, kMaxMotorFileBytes).result;
    if (!read) {
      Problem(where + ": the motor file " + file + " " + WhyNotRead(read, kMaxMotorFileBytes));
      return;
    }
    const auto& keys = MotorKeys(kind_);
    const auto& optionalKeys = OptionalMotorKeys();
    std::vector<std::string_view> allKeys(keys.begin(), keys.end());
    allKeys.insert(allKeys.end(), optionalKeys.begin(), optionalKeys.end());
    const std::vector<std::string> values =
        CIniFile(path).ReadValues(kMotorSection, allKeys, kMissingKey);
    std::size_t missing = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) missing += values[k] == kMissingKey ? 1 : 0;
    // When no required key is present, one problem names the missing section instead of one per
    // key.
    if (missing == keys.size()) {
      Problem(file + " has no [" + std::string(kMotorSection) + "] section with the keys of a " +
              std::string(KindName(kind_)) + " motor");
      return;
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const std::string key(keys[k]);
      if (values[k] == kMissingKey) {
        Problem(file + " lacks the key " + key);
      } else if (!IsPlainNumber(values[k])) {
        Problem(file + ": " + key + " = " + Quoted(values[k]) +
                " is not a plain number (it computes as " +
                ShortestNumber(TextToNumber(values[k])) + ")");
      }
    }
    for (std::size_t k = 0; k < optionalKeys.size(); ++k) {
      const std::string& value = values[keys.size() + k];
      if (value != kMissingKey) CheckOptionalValue(file, optionalKeys[k], value);
    }
  }

  // An optional key may be left out, but when it is there it must say something.
  void CheckOptionalValue(const std::string& file, std::string_view key, const std::string& value) {
    const double number = TextToNumber(value);
    // Zero, negatives, non-plain text and non-finite results are all reported the same way.
    if (IsPlainNumber(value) && number > 0.0 && std::isfinite(number)) return;
    Problem(file + ": " + std::string(key) + " = " + Quoted(value) +
            " is not a positive number, so the programs take the key as absent");
  }

  std::string folder_;
  MotorKind kind_;
  bool check_;
  // Mutes Problem while a repeated family's motors are listed.
  bool quiet_ = false;
  CatalogReport report_;
  // Motors whose file has been checked, across every family of this run.
  std::set<std::string> checkedMotors_;
};

}  // namespace

// Each call builds a fresh Checker, so no seen names or quiet state carry between calls.
CatalogReport ListCatalog(const std::string& databaseFolder, MotorKind kind, bool check) {
  return Checker(databaseFolder, kind, check).Run();
}

}  // namespace zolt::cli
