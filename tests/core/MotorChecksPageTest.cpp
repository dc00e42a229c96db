/*
 * Drives the motor page without a screen over a scratch catalogue to check three outputs, voltage
 * use, winding temperature and regeneration energy, together with the bus voltage and ambient
 * entries that turn them on. ChecksCatalogue writes the family lists and motor files, and Page
 * opens a HeadlessWindow on that folder. Page sets entries as text through its MemoryControls and
 * calls the page's handlers itself. Each test builds its own catalogue and page, enters the worked
 * move, calculates and reads the results back as shown text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlIds.h"
#include "numbers/TextToNumber.h"
#include "pages/HeadlessWindow.h"
#include "support/ScratchFolder.h"

namespace zolt {
namespace {

namespace id = ids;

// M1 of the page fixtures (30 N continuous, 100 N peak, Kf = 20, R = 2, a 2 kg coil) with
// thermal keys. For the worked move the safety RMS is 22.769 N: 7.776 W of copper loss at 25 °C.
std::string Motor(const std::string& thermal) {
  // The thermal text is appended inside the [Motor_Parameters] section; an empty string gives a
  // motor with no thermal keys.
  return "[Motor_Parameters]\nContinuous_Force=30\nPeak_Force=100\nContinuous_Current=1.5\n"
         "Peak_Current=5\nInductance=10\nResistance=2\nForce_Constant=20\nBack_EMF_Constant=16\n"
         "Coil_Weight=2\nCoil_Length=120\nElectrical_Cycle_Length=60\n" +
         thermal;
}

// Linear family "Checked" (the page opens the second family): Cool stays below 130 °C at a 50 °C
// ambient (100.402 °C), Hot has the same winding but an 80 °C limit, NoThermal has no thermal
// keys, Warm has no limit of its own (130 °C) and a slow winding that reaches 140 °C at 50 °C.
// Rotary family "Rot": one motor without winding resistance.
class ChecksCatalogue {
 public:
  // Each name in a family list gets a matching .mtr file, such as Cool in Checked.dat and
  // Cool.mtr.
  ChecksCatalogue() {
    folder.Write("LinearMotorFamily.dat", "Other\nChecked\n");
    folder.Write("Checked.dat", "Cool\nHot\nNoThermal\nWarm\n");
    folder.Write("Cool.mtr", Motor("Thermal_Resistance=5\n"));
    folder.Write("Hot.mtr", Motor("Thermal_Resistance=5\nMax_Winding_Temperature=80\n"));
    folder.Write("NoThermal.mtr", Motor(""));
    folder.Write("Warm.mtr", Motor("Thermal_Resistance=8\nThermal_Time_Constant=600\n"));
    folder.Write("DDR-Family.dat", "Rot\n");
    folder.Write("Rot.dat", "D\n");
    folder.Write("D.mtr",
                 "[Motor_Parameters]\nContinuous_Torque=50\nPeak_Torque=150\nTorque_Constant=1\n"
                 "Resistance=0\nInertia=0.01\nPole_Number=10\nBack_EMF_Constant=1\n");
  }
  testing::ScratchFolder folder;
};

// Kind and language are fixed when the window is built, so a test that varies either builds a new
// Page.
struct Page {
  Page(const ChecksCatalogue& catalogue, MotorKind kind,
       InterfaceLanguage language = InterfaceLanguage::English)
      : window(kind, catalogue.folder.Path(), language) {}

  void Set(ControlId field, const std::string& text) { window.Controls().SetText(field, text); }
  std::string Text(ControlId field) const { return window.Controls().Text(field); }
  MemoryControls& Controls() { return window.Controls(); }

  // v = 1, a = 2, D = 1, 10 kg, 0.5 s dwell, 5 N friction.
  void EnterWorkedMove() {
    for (const auto& [field, text] :
         {std::pair{id::kMaxVelocityEntry, "1"}, std::pair{id::kMaxAccelerationEntry, "2"},
          std::pair{id::kTravelDistanceEntry, "1"}, std::pair{id::kPayloadMassEntry, "10"},
          std::pair{id::kDwellTimeEntry, "0.5"}, std::pair{id::kFrictionEntry, "5"}}) {
      Set(field, text);
    }
  }
  void PickSelectedMotor(const std::string& name) {
    // Matches the shown entry text exactly, then calls OnSelchangeSelectedMotor so the page reacts
    // as it would to a user's choice.
    for (int i = 0; i < Controls().ListCount(id::kSelectedMotor); ++i) {
      if (Controls().ListEntry(id::kSelectedMotor, i) == name) {
        Controls().SelectListEntry(id::kSelectedMotor, i);
        window.Page().OnSelchangeSelectedMotor();
        return;
      }
    }
    FAIL() << "no motor " << name;
  }
  std::vector<std::string> Suitable() const {
    return window.Controls().ListEntries(id::kSuitableMotors);
  }

  HeadlessWindow window;
};

// The outputs that a new page shows blank and that a clearing change must blank again.
const std::vector<ControlId> kCheckFields = {id::kVoltageUse, id::kWindingTemperature,
                                             id::kRegenEnergy};

// Every language is checked on both the linear and the rotary page, with the control id reported
// on failure.
TEST(MotorChecksPageTest, LabelsInBothLanguagesOnBothPages) {
  const ChecksCatalogue catalogue;
  const struct {
    InterfaceLanguage language;
    std::vector<std::pair<ControlId, std::string>> texts;
  } cases[] = {
      {InterfaceLanguage::English,
       {{id::kBusVoltageEntryLabel, "Bus Voltage"},
        {id::kAmbientLabel, "Ambient Temperature"},
        {id::kVoltageUseLabel, "Voltage Use"},
        {id::kWindingTemperatureLabel, "Winding Temp."},
        {id::kRegenEnergyLabel, "Regen Energy"}}},
      {InterfaceLanguage::Chinese,
       {{id::kBusVoltageEntryLabel, "直流母线电压"},
        {id::kAmbientLabel, "环境温度"},
        {id::kVoltageUseLabel, "电压利用率"},
        {id::kWindingTemperatureLabel, "绕组温度"},
        {id::kRegenEnergyLabel, "再生能量"}}},
  };
  for (const auto& c : cases) {
    for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
      const Page page(catalogue, kind, c.language);
      for (const auto& [label, text] : c.texts) EXPECT_EQ(page.Text(label), text) << label;
      for (const ControlId field : kCheckFields)
        EXPECT_EQ(page.Text(field), "") << "blank at start";
    }
  }
}

// A blank or whitespace-only ambient leaves the family search as before. Any number, 0 included,
// computes winding temperatures and drops motors over their limit, while motors without thermal
// keys are kept.
TEST(MotorChecksPageTest, FamilySearchByAmbient) {
  const ChecksCatalogue catalogue;
  const struct {
    const char* name;
    std::string ambient;
    std::vector<std::string> suitable;
    std::string windingTemperature;  // of the first suitable motor, Cool
  } cases[] = {
      {"blank: today's rule, no temperature", "", {"Cool", "Hot", "NoThermal", "Warm"}, ""},
      {"blanks only are blank too", " \t", {"Cool", "Hot", "NoThermal", "Warm"}, ""},
      // (25 + 5·7.776·(1 − 25α)) / (1 − α·5·7.776)
      {"25 °C: every winding stays below its limit",
       "25",
       {"Cool", "Hot", "NoThermal", "Warm"},
       "70.893"},
      {"50 °C: Hot passes 80 °C and Warm 130 °C; a motor without thermal keys is not judged",
       "50",
       {"Cool", "NoThermal"},
       "100.402"},
      {"0 °C is an ambient, not a blank", "0", {"Cool", "Hot", "NoThermal", "Warm"}, "41.384"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Page page(catalogue, MotorKind::Linear);
    page.EnterWorkedMove();
    page.Set(id::kAmbientEntry, c.ambient);
    page.window.Page().OnCalculateMotor();
    // Dropped motors raise no message; only the suitable list shrinks.
    EXPECT_TRUE(page.Controls().Messages().empty());
    EXPECT_EQ(page.Suitable(), c.suitable);
    // Cool's thermal resistance of 5 turns 7.776 W into 38.88 °C of rise before the temperature
    // correction, which the formula above scales to 70.893 °C at a 25 °C ambient.
    EXPECT_EQ(page.Text(id::kWindingTemperature), c.windingTemperature);
    // No bus voltage was entered, so voltage use stays blank.
    EXPECT_EQ(page.Text(id::kVoltageUse), "");
    EXPECT_EQ(page.Text(id::kSafetyRmsLinear), "22.769") << "today's values stay";
    EXPECT_NE(page.Text(id::kRegenEnergy), "") << "written with the application values";
  }
}

// Voltage use is the required voltage over the bus voltage, in percent. Above 100 the picked motor
// fails even though its force ratings pass, and a blank or zero bus turns the check off.
TEST(MotorChecksPageTest, SingleMotorByBusVoltage) {
  const ChecksCatalogue catalogue;
  const std::string notSuitable = "The Selected Motor is NOT suitable for the application！";
  // The ratings pass; the bus must give (√2·1.885)·(0.75·Z) + 16/√2 = 15.827 V at 1 m/s.
  const struct {
    const char* name;
    std::string busVoltage;
    std::string voltageUse;
    bool suitable;
  } cases[] = {
      {"blank: off", "", "", true},
      {"0: off", "0", "", true},
      {"24 V is enough", "24", "65.947", true},
      {"12 V is not, though both ratings pass", "12", "131.895", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Page page(catalogue, MotorKind::Linear);
    page.EnterWorkedMove();
    page.Set(id::kBusVoltageEntry, c.busVoltage);
    page.PickSelectedMotor("Cool");
    page.window.Page().OnCalculateMotor();
    // The required voltage is shown in every case: 15.827 V over 24 V is about 65.947 %, and over
    // 12 V about 131.895 %.
    EXPECT_EQ(page.Text(id::kBusVoltage), "15.827");
    EXPECT_EQ(page.Text(id::kVoltageUse), c.voltageUse);
    EXPECT_EQ(page.Suitable(),
              c.suitable ? std::vector<std::string>{"Cool"} : std::vector<std::string>{});
    // A failing single motor gives exactly one message and an empty suitable list.
    EXPECT_EQ(page.Controls().Messages(),
              c.suitable ? std::vector<std::string>{} : std::vector<std::string>{notSuitable});
  }
}

// A safety factor change or a new selected motor must blank the three outputs and the required bus
// voltage.
TEST(MotorChecksPageTest, NewFieldsAreClearedWithTheApplicationFields) {
  const ChecksCatalogue catalogue;
  const struct {
    const char* name;
    void (*clear)(Page&);
  } cases[] = {
      {"a change of safety factor",
       [](Page& page) {
         page.Controls().SelectListEntry(id::kSafetyFactor, 1);
         page.window.Page().OnSelchangeSafetyFactor();
       }},
      {"a choice in Selected Motor", [](Page& page) { page.PickSelectedMotor("Hot"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Page page(catalogue, MotorKind::Linear);
    page.EnterWorkedMove();
    page.Set(id::kBusVoltageEntry, "24");
    page.Set(id::kAmbientEntry, "25");
    page.window.Page().OnCalculateMotor();
    // Asserted first so the later blank check cannot pass on fields that were never written.
    for (const ControlId field : kCheckFields) ASSERT_NE(page.Text(field), "") << field;
    c.clear(page);
    for (const ControlId field : kCheckFields) EXPECT_EQ(page.Text(field), "") << field;
    EXPECT_EQ(page.Text(id::kBusVoltage), "");
  }
}

TEST(MotorChecksPageTest, RotaryRegenerationInJoules) {
  // 360° in 2 s, triangular: braking from 360 deg/s = 6.2831852 rad/s with 0.04 + 0.01 kg-m².
  // Without winding resistance the braking returns the whole kinetic energy, times 1.3.
  const ChecksCatalogue catalogue;
  Page page(catalogue, MotorKind::Rotary);
  page.Set(id::kRotationAngleEntry, "360");
  page.Set(id::kRotationTimeEntry, "2");
  page.Set(id::kPayloadInertiaCalculated, "0.04");
  page.window.Page().OnCalculateMotor();
  ASSERT_EQ(page.Suitable(), std::vector<std::string>{"D"});
  // π is cut to the same seven decimals as the comment above; the 0.0005 tolerance allows the
  // three-decimal text of 1.3 × 0.5 × 0.05 × 39.478 ≈ 1.283 J.
  const double omega = 360 * 3.1415926 / 180;
  EXPECT_NEAR(TextToNumber(page.Text(id::kRegenEnergy)), 1.3 * 0.5 * 0.05 * omega * omega, 0.0005);
}

}  // namespace
}  // namespace zolt
