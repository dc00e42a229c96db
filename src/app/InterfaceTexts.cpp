/*
 * Holds the bilingual texts of the sizing pages' controls, graphs and menus as constant tables and
 * hands them out as spans for the caller to apply. Each page row pairs a TextScope with a control
 * id, so one id can carry different words on the linear and rotary pages, such as kPayloadLabel
 * reading "Payload Mass" or "Payload Inertia". The rotary page's calculator button is kept out of
 * the main table and returned on its own. Graph rows pair a page with a graph control, menu rows
 * key on MenuItem, and ReadAsWarning is the one text here that embeds a value.
 */
#include "app/InterfaceTexts.h"

#include "controls/ControlIds.h"

namespace zolt {
namespace {

using enum TextScope;
namespace id = ids;

// Rows run BothPages, then LinearPage, then RotaryPage, the order in which they are applied. An id
// listed under both LinearPage and RotaryPage takes the row that matches the page being labelled;
// on the rotary page kCoilLengthLabel reads "Outer Diameter" and kForceConstantLabel gets its own
// Chinese word. Ids listed under one page only, such as kInclineLabel, kCoilWeightLabel or
// kRotorInertiaLabel, get no text from this table on the other page. The two stale hints name the
// buttons kCalculateProfile and kCalculateMotor, so a change to those button texts must be
// repeated in them.
constexpr InterfaceText kPageTexts[] = {
    // The same on both pages.
    {BothPages, id::kVelocityProfileGroup, "Velocity Profile", "速度曲线"},
    {BothPages, id::kTrapezoidal, "Trapezoidal", "梯形"},
    {BothPages, id::kTriangular, "Triangular", "三角形"},
    {BothPages, id::kPreferenceGroup, "Preference Options", "优先条件"},
    {BothPages, id::kPreferVelocity, "Velocity", "速度"},
    {BothPages, id::kPreferAcceleration, "Acceleration", "加速度"},
    {BothPages, id::kPreferTime, "Time", "时间"},
    {BothPages, id::kConditionsGroup, "Conditions", "技术要求"},
    {BothPages, id::kUserEntryHeading, "User Entry", "输入值"},
    {BothPages, id::kCalculatedHeading, "Calculated", "计算值"},
    {BothPages, id::kDwellTimeLabel, "Dwelling Time", "停顿时间"},
    {BothPages, id::kSafetyFactorLabel, "Safety Factor", "安全系数"},
    {BothPages, id::kResultGroup, "Calculated Result (Payload Only)", "计算结果 (仅净负载)"},
    {BothPages, id::kAccelTimeLabel, "Acceleration Time", "加速时间"},
    {BothPages, id::kCruiseTimeLabel, "Cruise Time", "匀速时间"},
    {BothPages, id::kDecelTimeLabel, "Deceleration Time", "减速时间"},
    {BothPages, id::kCalculateProfile, "Calculate Profile", "计算曲线"},
    {BothPages, id::kCalculateMotor, "Calculate Motor", "计算电机"},
    {BothPages, id::kSuitableMotorGroup, "Suitable Motor", "合适的电机"},
    {BothPages, id::kMotorFamilyLabel, "Motor Family", "电机系列"},
    {BothPages, id::kSuitableMotorsLabel, "Suitable Motor(s)", "合适的电机"},
    {BothPages, id::kSelectedMotorLabel, "Selected Motor", "选中的电机"},
    {BothPages, id::kContinuousCurrentLabel, "Continuous Current", "持续电流"},
    {BothPages, id::kPeakCurrentLabel, "Peak Current", "峰值电流"},
    {BothPages, id::kInductanceLabel, "Phase Inductance", "相间电感"},
    {BothPages, id::kResistanceLabel, "Phase Resistance", "相间电阻"},
    {BothPages, id::kBackEmfLabel, "Back EMF Constant", "反电动势常数"},
    {BothPages, id::kApplicationGroup, "Calculated Motor Value For Application",
     "针对应用计算的电机参数"},
    {BothPages, id::kAppContinuousCurrentLabel, "Continuous Current", "持续电流"},
    {BothPages, id::kAppPeakCurrentLabel, "Peak Current", "峰值电流"},
    {BothPages, id::kBusVoltageLabel, "DC Bus Voltage", "直流母线电压"},
    {BothPages, id::kMotionProfileGroup, "Motion Profile For Application",
     "针对应用计算的速度曲线"},
    {BothPages, id::kProfileStaleHint, "Out of date: press \"Calculate Profile\"",
     "结果已过期：请按“计算曲线”"},
    {BothPages, id::kMotorStaleHint, "Out of date: press \"Calculate Motor\"",
     "结果已过期：请按“计算电机”"},
    {BothPages, id::kSCurveLabel, "S-Curve", "S曲线比例"},
    {BothPages, id::kReturnMove, "Return Move", "往返运动"},
    {BothPages, id::kPeakAccelerationLabel, "Peak Acceleration", "峰值加速度"},
    {BothPages, id::kJerkLabel, "Jerk", "加加速度"},
    {BothPages, id::kBusVoltageEntryLabel, "Bus Voltage", "直流母线电压"},
    {BothPages, id::kAmbientLabel, "Ambient Temperature", "环境温度"},
    {BothPages, id::kVoltageUseLabel, "Voltage Use", "电压利用率"},
    {BothPages, id::kWindingTemperatureLabel, "Winding Temp.", "绕组温度"},
    {BothPages, id::kRegenEnergyLabel, "Regen Energy", "再生能量"},
    {BothPages, id::kRegenPeakPowerLabel, "Regen Peak Power", "再生峰值功率"},
    {BothPages, id::kRegenMeanPowerLabel, "Regen Mean Power", "再生平均功率"},

    // Linear page.
    {LinearPage, id::kMaxVelocityLabel, "Max Velocity", "最大速度"},
    {LinearPage, id::kMaxAccelerationLabel, "Max Acceleration", "最大加速度"},
    {LinearPage, id::kTravelTimeLabel, "Travel Time", "运动时间"},
    {LinearPage, id::kTravelDistanceLabel, "Travel Distance", "运动距离"},
    {LinearPage, id::kPayloadLabel, "Payload Mass", "净负载质量"},
    {LinearPage, id::kFrictionLabel, "Friction Force", "摩擦阻力"},
    {LinearPage, id::kOpposingLabel, "Opposing Force", "反向阻力"},
    {LinearPage, id::kInclineLabel, "Incline Angle", "倾斜角度"},
    {LinearPage, id::kRequiredRmsLabel, "Required RMS Force", "所需持续推力"},
    {LinearPage, id::kRequiredPeakLabel, "Required Peak Force", "所需峰值推力"},
    {LinearPage, id::kCycleTimeLabel, "Total Cycle Time", "完整周期时间"},
    {LinearPage, id::kContinuousRatingLabel, "Continuous Force", "持续推力"},
    {LinearPage, id::kPeakRatingLabel, "Peak Force", "峰值推力"},
    {LinearPage, id::kForceConstantLabel, "Force Constant", "力常数"},
    {LinearPage, id::kCoilWeightLabel, "Coil Weight", "动子质量"},
    {LinearPage, id::kCoilLengthLabel, "Coil Length", "动子长度"},
    {LinearPage, id::kSafetyRmsLabel, "Safety RMS Force", "安全持续推力"},
    {LinearPage, id::kSafetyPeakLabelLinear, "Safety Peak Force", "安全峰值推力"},

    // Rotary page.
    {RotaryPage, id::kMaxVelocityLabel, "Max Angular Vel.", "最大速度"},
    {RotaryPage, id::kMaxAccelerationLabel, "Max Angular Accel.", "最大加速度"},
    {RotaryPage, id::kRotationTimeLabel, "Rotation Time", "转动时间"},
    {RotaryPage, id::kRotationAngleLabel, "Rotation Angle", "转动角度"},
    {RotaryPage, id::kPayloadLabel, "Payload Inertia", "净负载惯量"},
    {RotaryPage, id::kFrictionLabel, "Friction Torque", "摩擦转矩"},
    {RotaryPage, id::kOpposingLabel, "Opposing Torque", "反向转矩"},
    {RotaryPage, id::kRequiredRmsLabel, "Required RMS Torque", "所需持续转矩"},
    {RotaryPage, id::kRequiredPeakLabel, "Required Peak Torque", "所需峰值转矩"},
    {RotaryPage, id::kCycleTimeLabel, "Total Cycle Time", "周期时间"},
    {RotaryPage, id::kContinuousRatingLabel, "Continuous Torque", "持续转矩"},
    {RotaryPage, id::kPeakRatingLabel, "Peak Torque", "峰值转矩"},
    {RotaryPage, id::kForceConstantLabel, "Force Constant", "力矩常数"},
    {RotaryPage, id::kRotorInertiaLabel, "Rotor Inertia", "转子惯量"},
    {RotaryPage, id::kCoilLengthLabel, "Outer Diameter", "转子外径"},
    {RotaryPage, id::kSafetyRmsLabel, "Safety RMS Torque", "安全持续转矩"},
    {RotaryPage, id::kSafetyPeakLabelRotary, "Safety Peak Torque", "安全峰值转矩"},
};

// Scoped to RotaryPage only; CalculatorButtonText returns this single row apart from PageTexts.
constexpr InterfaceText kCalculatorButton{RotaryPage, id::kCalculatorButton, "Calculator",
                                          "计算器"};

// Four rows, one per page and graph; units differ by page (m/s and N on the linear page, deg/s and
// N-m on the rotary page), the same units the comparison window's third figure uses.
constexpr PlotTexts kGraphTexts[] = {
    {LinearPage, id::kVelocityGraph, "Figure 1: Velocity Vs Time", "图 1: 速度 Vs 时间",
     "Velocity(m/s)", "速度(m/s)"},
    {LinearPage, id::kLoadGraph, "Figure 2: Force Vs Time", "图 2: 推力 Vs 时间", "Force(N)",
     "推力(N)"},
    {RotaryPage, id::kVelocityGraph, "Figure 1: Velocity Vs Time", "图 1: 速度 Vs 时间",
     "Velocity(deg/s)", "速度(deg/s)"},
    {RotaryPage, id::kLoadGraph, "Figure 2: Torque Vs Time", "图 2: 转矩 Vs 时间", "Torque(N-m)",
     "转矩(N-m)"},
};

// One row per MenuItem, in the enum's order; the Chinese texts append the access letter in
// parentheses after the word, as in "文件(&F)", so both languages open each menu with the same
// letter.
constexpr MenuText kMenuTexts[] = {
    {MenuItem::FileMenu, "&File", "文件(&F)"},
    {MenuItem::NewCase, "&New", "新建(&N)"},
    {MenuItem::OpenCase, "&Open…", "打开(&O)…"},
    {MenuItem::SaveCase, "&Save", "保存(&S)"},
    {MenuItem::SaveCaseAs, "Save &As…", "另存为(&A)…"},
    {MenuItem::ExportReport, "Export &Report…", "导出报告(&R)…"},
    {MenuItem::ExportPlots, "Export &Plots…", "导出曲线图(&P)…"},
    {MenuItem::Quit, "&Quit", "退出(&Q)"},
    {MenuItem::ViewMenu, "&View", "视图(&V)"},
    {MenuItem::RotaryTab, "&Direct-Drive Rotary", "直驱旋转电机(&D)"},
    {MenuItem::ToolsMenu, "&Tools", "工具(&T)"},
    {MenuItem::InertiaCalculator, "&Inertia Calculator…", "惯量计算器(&I)…"},
    {MenuItem::HelpMenu, "&Help", "帮助(&H)"},
    {MenuItem::About, "&About ZoltMotorSizer", "关于 ZoltMotorSizer(&A)"},
};

}  // namespace

// Each span views a constexpr array with static storage, so it stays valid for the whole program
// and never needs copying.
std::span<const MenuText> MenuTexts() { return kMenuTexts; }
std::span<const InterfaceText> PageTexts() { return kPageTexts; }
const InterfaceText& CalculatorButtonText() { return kCalculatorButton; }
std::span<const PlotTexts> GraphTexts() { return kGraphTexts; }

// The number text is appended unchanged after the prefix; English with "1.5" gives "read as 1.5".
std::string ReadAsWarning(InterfaceLanguage language, std::string_view number) {
  return (IsChinese(language) ? std::string("读作 ") : std::string("read as ")).append(number);
}

}  // namespace zolt
