/*
 * Checks ReadMotorRecord against fixture motor files and scratch files. Each record keeps the raw
 * value of each of its 11 kind-specific keys in `texts`, in `MotorKeys` order, and derives its
 * numbers from the start of each value. The tests cover a linear and a rotary file, a rotary file
 * read as linear, a motor whose file does not exist, a listed name with blanks, and the optional
 * thermal keys. Each case reads a file by the path that DatabasePath builds from a folder, a name
 * and the motor extension.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/DatabasePath.h"
#include "database/ListFile.h"
#include "database/MotorRecord.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

// Holds the ZFX-LINEAR and ZFX-ROTARY motor files.
const std::string kFixtures = ZOLT_FIXTURES_DIR "/database";

TEST(DatabaseMotorRecordTest, ReadsALinearMotorWithItsQuirks) {
  const MotorRecord record =
      ReadMotorRecord(DatabasePath(kFixtures, "ZFX-LINEAR", kMotorExtension), MotorKind::Linear);
  // Each value is kept as written, unit text and all; index 4 is empty because the linear file has
  // no inductance in its section.
  const std::array<std::string, 11> texts = {"120.5 N", "480",          "2.5", "10",  "",  "3.2",
                                             "48.2",    "39.5 V/(m/s)", "1,5", "150", "32"};
  EXPECT_EQ(record.texts, texts);
  // The number is read from the start of a value, so "120.5 N" gives 120.5 and "39.5 V/(m/s)"
  // gives 39.5.
  EXPECT_EQ(record.continuousRating, 120.5);
  EXPECT_EQ(record.peakRating, 480.0);
  EXPECT_EQ(record.inductance, 0.0) << "missing in its section";
  EXPECT_EQ(record.resistance, 3.2);
  EXPECT_EQ(record.forceConstant, 48.2);
  EXPECT_EQ(record.backEmfConstant, 39.5);
  EXPECT_EQ(record.movingLoad, 1.0) << "a comma ends the number";
  EXPECT_EQ(record.cycleLengthOrPoles, 32.0);
}

TEST(DatabaseMotorRecordTest, ReadsARotaryMotor) {
  const MotorRecord record =
      ReadMotorRecord(DatabasePath(kFixtures, "ZFX-ROTARY", kMotorExtension), MotorKind::Rotary);
  const std::array<std::string, 11> texts = {"12",   "36",   "3.1",    "9.3", "6.5", "2.1",
                                             "3.87", "3.16", "0.0042", "150", "22"};
  EXPECT_EQ(record.texts, texts);
  EXPECT_EQ(record.continuousRating, 12.0);
  EXPECT_EQ(record.peakRating, 36.0);
  EXPECT_EQ(record.inductance, 6.5);
  EXPECT_EQ(record.resistance, 2.1);
  EXPECT_EQ(record.forceConstant, 3.87);
  EXPECT_EQ(record.backEmfConstant, 3.16);
  EXPECT_EQ(record.movingLoad, 0.0042);
  EXPECT_EQ(record.cycleLengthOrPoles, 22.0);
}

// Keys are chosen by the kind asked for, not by the file. Reading the rotary file as linear finds
// no Continuous_Force, so both its text and its number stay empty and zero. Continuous_Current is
// read under either kind.
TEST(DatabaseMotorRecordTest, KeysOfTheOtherKindAreNotRead) {
  const MotorRecord record =
      ReadMotorRecord(DatabasePath(kFixtures, "ZFX-ROTARY", kMotorExtension), MotorKind::Linear);
  EXPECT_EQ(record.texts[0], "") << "Continuous_Force";
  EXPECT_EQ(record.texts[2], "3.1") << "Continuous_Current is shared";
  EXPECT_EQ(record.continuousRating, 0.0);
  EXPECT_EQ(record.movingLoad, 0.0) << "Coil_Weight, not Inertia";
}

// "--Any--" has no file among the fixtures. Reading it is no error: every text is empty and every
// number is zero, for both kinds.
TEST(DatabaseMotorRecordTest, AMotorWithoutFileReadsEmptyAndZero) {
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    SCOPED_TRACE(kind == MotorKind::Linear ? "linear" : "rotary");
    const MotorRecord record =
        ReadMotorRecord(DatabasePath(kFixtures, "--Any--", kMotorExtension), kind);
    for (std::size_t i = 0; i < record.texts.size(); ++i)
      EXPECT_EQ(record.texts[i], "") << MotorKeys(kind)[i];
    EXPECT_EQ(record.continuousRating, 0.0);
    EXPECT_EQ(record.peakRating, 0.0);
    EXPECT_EQ(record.movingLoad, 0.0);
    EXPECT_EQ(record.cycleLengthOrPoles, 0.0);
  }
}

// ReadListFile drops the CR LF line end but keeps the blanks around " M1 ". DatabasePath joins
// that name unchanged, so the record comes from " M1 .mtr" (5) and not from "M1.mtr" (9).
TEST(DatabaseMotorRecordTest, BlanksAroundAListedNameArePartOfTheFileName) {
  const testing::ScratchFolder folder;
  folder.Write("Family.dat", " M1 \r\n");
  folder.Write(" M1 .mtr", "[Motor_Parameters]\nContinuous_Force=5\n");
  folder.Write("M1.mtr", "[Motor_Parameters]\nContinuous_Force=9\n");
  std::vector<std::string> motors;
  ASSERT_TRUE(ReadListFile(DatabasePath(folder.Path(), "Family", kListExtension), motors));
  ASSERT_EQ(motors, std::vector<std::string>{" M1 "});
  const MotorRecord record = ReadMotorRecord(
      DatabasePath(folder.Path(), motors.front(), kMotorExtension), MotorKind::Linear);
  EXPECT_EQ(record.continuousRating, 5.0);
}

// Peak_Current is read under both kinds. Thermal key names match in any case, and spaces or double
// quotes around a value are ignored. A value that is not a number, not positive, or that overflows
// a double like 1e999 reads as 0.
TEST(DatabaseMotorRecordTest, OptionalThermalKeys) {
  const testing::ScratchFolder folder;
  const std::string head = "[Motor_Parameters]\nPeak_Current=8.5\n";
  const struct {
    const char* name;
    std::string body;
    double thermalResistance, timeConstant, maxWinding;
  } cases[] = {
      {"absent: zeros, as an older motor file", "", 0, 0, 0},
      {"all three, either kind of case",
       "thermal_resistance=0.42\nThermal_Time_Constant = 900 \nMAX_WINDING_TEMPERATURE=\"155\"\n",
       0.42, 900, 155},
      {"not positive or not a number counts as absent",
       "Thermal_Resistance=abc\nThermal_Time_Constant=-5\nMax_Winding_Temperature=1e999\n", 0, 0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case rewrites the same file, and Write truncates it, so no earlier body is left over.
    folder.Write("M.mtr", head + c.body);
    for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
      const MotorRecord record =
          ReadMotorRecord(DatabasePath(folder.Path(), "M", kMotorExtension), kind);
      EXPECT_EQ(record.peakCurrent, 8.5);
      EXPECT_EQ(record.thermalResistance, c.thermalResistance);
      EXPECT_EQ(record.thermalTimeConstant, c.timeConstant);
      EXPECT_EQ(record.maxWindingTemperature, c.maxWinding);
    }
  }
}

}  // namespace
}  // namespace zolt
