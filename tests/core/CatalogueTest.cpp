/*
 * Checks the shipped motor catalogue. Each family list names families with 5 to 10 motors each,
 * and every motor's file holds plain positive decimals whose values hang together physically. Each
 * continuous rating is shown to be the thermal limit at 25 °C by running RunMotorChecks on a
 * one-phase cycle. Family names must be distinct across both lists and from the list names. A
 * family whose name is stored in GBK must load under several locales; EnvironmentLocale switches
 * the process locale for each one and restores it when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "check/MotorChecks.h"
#include "database/DatabasePath.h"
#include "database/ListFile.h"
#include "database/MotorRecord.h"
#include "numbers/TextToNumber.h"

namespace zolt {
namespace {

// ZOLT_CATALOGUE_DIR comes from the build and points at the shipped catalogue, not a fixture.
const std::string kCatalogue = ZOLT_CATALOGUE_DIR;
// The name as the program should hold it once decoded, while the list file stores it in another
// encoding.
const std::string kGbkFamily =
    "\u76F4\u7EBF\u7535\u673A\u7D27\u51D1\u7CFB\u5217";  // 直线电机紧凑系列

// A failed read fails the test but still returns whatever entries were read, so the caller's
// checks go on.
std::vector<std::string> ReadList(std::string_view name) {
  std::vector<std::string> entries;
  EXPECT_TRUE(ReadListFile(DatabasePath(kCatalogue, name, kListExtension), entries)) << name;
  return entries;
}

// The catalogue writes plain decimals: digits with at most one point, nothing else.
bool IsPlainDecimal(std::string_view text) {
  // Refuses "", ".5" and "5.", so only digits with an inner point or no point get through.
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  int points = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  // "1.2.3" counts two points and is refused.
  return points <= 1;
}

struct KindCase {
  MotorKind kind;
  std::string_view familyList;
  std::size_t minimumFamilies;
};

constexpr KindCase kKinds[] = {
    {MotorKind::Linear, kLinearFamilyListName, 3},
    {MotorKind::Rotary, kRotaryFamilyListName, 2},
};

TEST(CatalogueTest, EveryListedMotorHasACompleteConsistentFile) {
  // Shared across both kinds, so a motor name may appear only once in the whole catalogue.
  std::set<std::string> motorNames;
  for (const KindCase& kind : kKinds) {
    const std::vector<std::string> families = ReadList(kind.familyList);
    EXPECT_GE(families.size(), kind.minimumFamilies) << kind.familyList;
    for (const std::string& family : families) {
      const std::vector<std::string> motors = ReadList(family);
      EXPECT_GE(motors.size(), 5u) << family;
      EXPECT_LE(motors.size(), 10u) << family;
      // Reset for each family: ratings must rise from motor to motor within a family, not across
      // families.
      double previousRating = 0;
      for (const std::string& motor : motors) {
        EXPECT_TRUE(motorNames.insert(motor).second) << motor << " is listed twice";
        const CataloguePath path = DatabasePath(kCatalogue, motor, kMotorExtension);
        ASSERT_TRUE(std::filesystem::is_regular_file(path.folder + "/" + path.relative))
            << path.relative;
        const MotorRecord record = ReadMotorRecord(path, kind.kind);
        // Every text of the record must be a plain decimal and greater than zero.
        for (std::size_t i = 0; i < record.texts.size(); ++i) {
          EXPECT_TRUE(IsPlainDecimal(record.texts[i]))
              << motor << " " << MotorKeys(kind.kind)[i] << "=\"" << record.texts[i] << "\"";
          EXPECT_GT(TextToNumber(record.texts[i]), 0.0) << motor << " " << MotorKeys(kind.kind)[i];
        }
        // Physical consistency of the invented values.
        EXPECT_GT(record.continuousRating, previousRating) << motor << ": families ascend";
        previousRating = record.continuousRating;
        // The peak rating must lie between 2.5 and 4.5 times the continuous rating.
        EXPECT_GE(record.peakRating, 2.5 * record.continuousRating) << motor;
        EXPECT_LE(record.peakRating, 4.5 * record.continuousRating) << motor;
        EXPECT_NEAR(record.forceConstant / record.backEmfConstant, 1.2247, 0.02) << motor;
        // texts[2] is taken as the continuous current, so current times Kf must give the
        // continuous rating within 1 %.
        const double continuousCurrent = TextToNumber(record.texts[2]);
        EXPECT_NEAR(continuousCurrent * record.forceConstant / record.continuousRating, 1.0, 0.01)
            << motor;
        if (kind.kind == MotorKind::Linear) {
          EXPECT_GE(record.cycleLengthOrPoles, 30.0) << motor;
          EXPECT_LE(record.cycleLengthOrPoles, 100.0) << motor;
        } else {
          // Rotary motors store a pole count here, and it must be even.
          EXPECT_EQ(static_cast<int>(record.cycleLengthOrPoles) % 2, 0)
              << motor << ": poles pair up";
        }
      }
    }
  }
}

// Each motor's continuous rating is its thermal limit at 25 °C: a cycle at exactly that RMS load
// brings the winding to Max_Winding_Temperature, and half a kelvin more ambient fails it. The
// thermal time constants grow with the motor, from tens of seconds to tens of minutes.
TEST(CatalogueTest, ContinuousRatingIsTheThermalLimitAt25Degrees) {
  for (const KindCase& kind : kKinds) {
    for (const std::string& family : ReadList(kind.familyList)) {
      double previousTimeConstant = 0;
      for (const std::string& motor : ReadList(family)) {
        SCOPED_TRACE(motor);
        const MotorRecord record =
            ReadMotorRecord(DatabasePath(kCatalogue, motor, kMotorExtension), kind.kind);
        ASSERT_GT(record.thermalResistance, 0.0);
        EXPECT_GE(record.maxWindingTemperature, 100.0);
        // Time constants must rise within each family, from at least 10 s to at most an hour.
        EXPECT_GT(record.thermalTimeConstant, previousTimeConstant);
        EXPECT_GE(record.thermalTimeConstant, 10.0);
        EXPECT_LE(record.thermalTimeConstant, 3600.0);
        previousTimeConstant = record.thermalTimeConstant;

        // Rated force at 1.3 times the safety factor: the safety RMS is the rating.
        MotionCycle rated;
        // One phase of one second whose force is the rating divided by 1.3. With a safety factor
        // of 1.3, the safety RMS comes out as the rating.
        rated.phases.push_back({1.0, 0, 0, 0, 0, record.continuousRating / 1.3});
        const MotorCheckResults at25 = RunMotorChecks(rated, 1.3, record, 0.0, {0.0, 25.0});
        ASSERT_TRUE(at25.windingTemperature.has_value());
        EXPECT_NEAR(*at25.windingTemperature, record.maxWindingTemperature, 1e-3);
        // A safety factor a hair smaller keeps the winding just under its limit, so the check
        // passes.
        EXPECT_TRUE(RunMotorChecks(rated, 1.3 * 0.9999, record, 0.0, {0.0, 25.0}).passes);
        // Half a kelvin more ambient pushes the winding over its limit.
        EXPECT_FALSE(RunMotorChecks(rated, 1.3, record, 0.0, {0.0, 25.5}).passes);
      }
    }
  }
}

TEST(CatalogueTest, FamilyNamesCannotBeMistakenForOtherLists) {
  const std::vector<std::string> linear = ReadList(kLinearFamilyListName);
  const std::vector<std::string> rotary = ReadList(kRotaryFamilyListName);
  std::set<std::string> seen;
  for (const std::string& family : linear) EXPECT_TRUE(seen.insert(family).second) << family;
  for (const std::string& family : rotary) EXPECT_TRUE(seen.insert(family).second) << family;
  // Family lists and family lists of motors are both opened through ReadList, so a family named
  // like a family list would read the wrong file.
  EXPECT_EQ(seen.count(std::string(kLinearFamilyListName)), 0u);
  EXPECT_EQ(seen.count(std::string(kRotaryFamilyListName)), 0u);
  for (const std::string& family : seen) EXPECT_FALSE(family.empty());
}

// Sets LANG and LC_ALL and adopts them, as a program started in that environment would; puts
// everything back afterwards.
class EnvironmentLocale {
 public:
  // Saves the current locale and both variables before changing anything, so the destructor can
  // put them back.
  explicit EnvironmentLocale(const char* name)
      : savedLocale_(std::setlocale(LC_ALL, nullptr)),
        savedLang_(Get("LANG")),
        savedLcAll_(Get("LC_ALL")) {
    setenv("LANG", name, 1);
    setenv("LC_ALL", name, 1);
    // An empty name makes setlocale take LC_ALL and LANG from the environment. It returns null
    // when that locale is not installed.
    adopted_ = std::setlocale(LC_ALL, "") != nullptr;
  }
  // False when the locale is not installed: the process kept its old one.
  bool Adopted() const { return adopted_; }
  // Restores the environment first, then the saved locale string, which needs no environment.
  ~EnvironmentLocale() {
    Restore("LANG", savedLang_);
    Restore("LC_ALL", savedLcAll_);
    std::setlocale(LC_ALL, savedLocale_.c_str());
  }

 private:
  // An unset variable becomes nullopt, so Restore can unset it again rather than set it to an
  // empty value.
  static std::optional<std::string> Get(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* variable, const std::optional<std::string>& value) {
    if (value) {
      setenv(variable, value->c_str(), 1);
    } else {
      unsetenv(variable);
    }
  }
  std::string savedLocale_;
  std::optional<std::string> savedLang_;
  std::optional<std::string> savedLcAll_;
  bool adopted_ = false;
};

TEST(CatalogueTest, GbkNamedFamilyLoadsWhateverTheLocale) {
  // The family list holds the name as GBK bytes, so the shipped catalogue exercises decoding.
  std::ifstream listFile(std::string(kCatalogue) + "/LinearMotorFamily.dat", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(listFile),
                          std::istreambuf_iterator<char>()};
  EXPECT_NE(bytes.find("\xD6\xB1\xCF\xDF\xB5\xE7\xBB\xFA\xBD\xF4\xB4\xD5\xCF\xB5\xC1\xD0"),
            std::string::npos);
  // The list must not hold the decoded form, so finding the family proves that the reader decodes.
  EXPECT_EQ(bytes.find(kGbkFamily), std::string::npos);

  for (const char* locale :
       {"C", "POSIX", "C.UTF-8", "de_DE.UTF-8", "zh_CN.GBK", "en_US.ISO-8859-1"}) {
    const EnvironmentLocale environment(locale);
    ASSERT_TRUE(environment.Adopted())
        << "the " << locale << " locale is missing; scripts/setup.sh generates it";
    const std::vector<std::string> families = ReadList(kLinearFamilyListName);
    // Exactly one entry must decode to the expected name, whatever the locale's own encoding is.
    ASSERT_EQ(std::count(families.begin(), families.end(), kGbkFamily), 1) << locale;
    // The decoded name must also find its motor list, so decoding and the file lookup agree.
    const std::vector<std::string> motors = ReadList(kGbkFamily);
    ASSERT_GE(motors.size(), 5u) << locale;
    for (const std::string& motor : motors) {
      const MotorRecord record =
          ReadMotorRecord(DatabasePath(kCatalogue, motor, kMotorExtension), MotorKind::Linear);
      EXPECT_GT(record.continuousRating, 0.0) << locale << " " << motor;
    }
  }
}

}  // namespace
}  // namespace zolt
