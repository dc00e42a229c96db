/*
 * Holds the English and Chinese texts of the comparison table: failed-check words, column headings
 * and verdicts. Each lookup indexes an array by its enum value, so the order of each array must
 * match its enum.
 */
#include "app/ComparisonTexts.h"

#include <array>

namespace zolt {
namespace {

// In FailedCheck order: Continuous, Peak, Voltage, Thermal.
constexpr std::array<TwoTexts, 4> kFailedTexts = {{
    {"continuous", "持续"},
    {"peak", "峰值"},
    {"voltage", "电压"},
    {"thermal", "温度"},
}};

// The moving-mass column is the only one that differs between the pages.
constexpr TwoTexts kCoilWeight{"Coil Weight (kg)", "动子质量 (kg)"};
constexpr TwoTexts kRotorInertia{"Rotor Inertia (kg-m^2)", "转子惯量 (kg-m^2)"};

// One entry per ComparisonColumn, in enum order. The MovingMass entry stays empty because
// ComparisonHeading picks that text by page.
constexpr std::array<TwoTexts, kComparisonColumnCount> kHeadings = {{
    {"Motor", "电机"},
    {"Family", "电机系列"},
    {"Verdict", "结论"},
    {"RMS Use (%)", "持续负载率 (%)"},
    {"Peak Use (%)", "峰值负载率 (%)"},
    {"DC Bus Voltage (V)", "直流母线电压 (V)"},
    {"Voltage Use (%)", "电压利用率 (%)"},
    {"Winding Temp. (°C)", "绕组温度 (°C)"},
    {"Regen Energy (J)", "再生能量 (J)"},
    {"", ""},  // the moving mass, by page
    {"Continuous Current (Arms)", "持续电流 (Arms)"},
    {"Peak Current (Arms)", "峰值电流 (Arms)"},
    {"Failed Checks", "未通过的校核"},
}};

}  // namespace

std::string_view FailedCheckKey(FailedCheck check) {
  // Always the English word, so the JSON keys are the same whatever language is shown.
  return kFailedTexts[static_cast<std::size_t>(check)].english;
}

std::string_view FailedCheckText(FailedCheck check, InterfaceLanguage language) {
  return kFailedTexts[static_cast<std::size_t>(check)].In(language);
}

std::string ComparisonHeading(ComparisonColumn column, InterfaceLanguage language, bool rotary) {
  // For example, MovingMass with rotary true gives "Rotor Inertia (kg-m^2)", and with rotary false
  // gives "Coil Weight (kg)".
  if (column == ComparisonColumn::MovingMass)
    return std::string((rotary ? kRotorInertia : kCoilWeight).In(language));
  return std::string(kHeadings[static_cast<std::size_t>(column)].In(language));
}

std::string_view VerdictText(bool suitable, InterfaceLanguage language) {
  static constexpr TwoTexts kSuitable{"Suitable", "合适"};
  static constexpr TwoTexts kNotSuitable{"Not suitable", "不合适"};
  return (suitable ? kSuitable : kNotSuitable).In(language);
}

}  // namespace zolt
