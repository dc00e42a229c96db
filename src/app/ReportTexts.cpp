/*
 * Looks up the report's fixed headings and words, and its list of model assumptions, in English or
 * Chinese. Headings are found by a linear search of a table keyed on ReportText; the assumptions
 * are two arrays of five sentences, one per language, returned whole as a span.
 */
#include "app/ReportTexts.h"

#include <array>

namespace zolt {
namespace {

// One row of kTexts: the report text it answers for and its two translations.
struct TextPair {
  ReportText text;
  const char* english;
  const char* chinese;
};

// Row order does not matter since ReportTextOf searches; PageNumber keeps "%1" for the caller to
// replace, and the offered file names differ by language.
constexpr TextPair kTexts[] = {
    {ReportText::Title, "Motor Sizing Report", "电机选型报告"},
    {ReportText::Date, "Date", "日期"},
    {ReportText::Program, "Program", "程序"},
    {ReportText::Inputs, "Inputs", "输入参数"},
    {ReportText::SolvedProfile, "Solved Profile", "求解的运动曲线"},
    {ReportText::ChosenMotor, "Chosen Motor", "选定的电机"},
    {ReportText::NoMotorChosen, "No motor is chosen: press \"Calculate Motor\".",
     "未选定电机：请按“计算电机”。"},
    {ReportText::Checks, "Checks", "校核"},
    {ReportText::Comparison, "Motor Comparison", "电机对比"},
    {ReportText::NoComparison, "No motor has been evaluated: press \"Calculate Motor\".",
     "尚未评估任何电机：请按“计算电机”。"},
    {ReportText::Assumptions, "Model Assumptions", "模型假设"},
    {ReportText::Yes, "Yes", "是"},
    {ReportText::Pass, "pass", "通过"},
    {ReportText::Fail, "FAIL", "不通过"},
    {ReportText::NotCalculated, "Not calculated: press \"Calculate Profile\".",
     "未计算：请按“计算曲线”。"},
    {ReportText::PageNumber, "Page %1", "第 %1 页"},
    {ReportText::ListSeparator, ", ", "、"},
    {ReportText::PdfFilter, "PDF document (*.pdf)", "PDF 文档 (*.pdf)"},
    {ReportText::PngFilter, "PNG image (*.png)", "PNG 图像 (*.png)"},
    {ReportText::SvgFilter, "SVG drawing (*.svg)", "SVG 矢量图 (*.svg)"},
    {ReportText::ReportFileName, "sizing-report.pdf", "选型报告.pdf"},
    {ReportText::PlotsFileName, "motion-profile.png", "运动曲线.png"},
};

// Must stay sentence for sentence parallel with kAssumptionsChinese and the same length, since the
// report lists whichever array matches the language, in this order.
constexpr std::array<const char*, 5> kAssumptionsEnglish{
    "Rigid load: the motor's moving part and the payload move as one body, without compliance, "
    "backlash or resonance.",
    "Constant friction: the friction and opposing entries keep their size over the whole move "
    "and act against the motion; at rest they vanish.",
    "Symmetric phases: deceleration mirrors acceleration in time, velocity change and jerk, and a "
    "return move mirrors the outward move.",
    "One thermal node: the winding heats as one body with a thermal resistance and time constant "
    "to ambient; copper resistance rises by 0.393 % per K above 25 °C.",
    "Bus voltage: the DC bus must cover the back EMF at top speed, Ke·v/√2, plus the drop "
    "√2·I_peak·0.75·Z over the phase impedance Z at that speed's electrical frequency; Voltage "
    "Use is this requirement over the entered Bus Voltage.",
};

// The Chinese counterpart of kAssumptionsEnglish, in the same order.
constexpr std::array<const char*, 5> kAssumptionsChinese{
    "刚性负载：电机动子与负载作为一个整体运动，不计弹性、间隙与共振。",
    "恒定摩擦：摩擦阻力与反向阻力在整个运动中大小不变，方向与运动相反；静止时为零。",
    "对称阶段：减速与加速在时间、速度变化和加加速度上对称，返程与去程对称。",
    "单一热节点：绕组作为一个物体经热阻与时间常数向环境散热；铜电阻在25 °C以上每升高1 K增大0.393 %。",
    "母线电压：直流母线须覆盖最高速度下的反电动势 Ke·v/√2，加上峰值电流在该速度电频率下相阻抗 Z "
    "上的压降 √2·I_peak·0.75·Z；电压利用率为该要求与输入的直流母线电压之比。",
};

}  // namespace

// A scan over all rows; the first row whose enumerator matches supplies the text.
const char* ReportTextOf(ReportText text, InterfaceLanguage language) {
  for (const TextPair& pair : kTexts) {
    if (pair.text == text) return IsChinese(language) ? pair.chinese : pair.english;
  }
  // An enumerator without a row yields an empty text rather than a null pointer.
  return "";
}

// One branch is converted explicitly so both sides of the conditional have the same span type;
// both arrays have static storage, so the span outlives the call.
std::span<const char* const> ReportAssumptions(InterfaceLanguage language) {
  return IsChinese(language) ? std::span<const char* const>(kAssumptionsChinese)
                             : kAssumptionsEnglish;
}

}  // namespace zolt
