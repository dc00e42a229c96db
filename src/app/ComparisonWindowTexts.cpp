/*
 * Supplies the Motor Comparison window's fixed texts in English or Chinese, the axis and caption
 * texts of its force-velocity figure, and the summary line above its table. Window texts are found
 * by using the ComparisonWindowText value directly as an index into kWindowTexts, so that array
 * must keep the enum's order and count. The summary starts with the name of the page's tab and
 * goes on with either a hint to press Calculate Motor or the evaluated and suitable counts.
 */
#include "app/ComparisonWindowTexts.h"

#include <array>
#include <charconv>
#include <string>

#include "app/InterfaceTexts.h"

namespace zolt {
namespace {

// In the order of ComparisonWindowText.
constexpr std::array<TwoTexts, 11> kWindowTexts = {{
    {"Motor Comparison", "电机对比"},
    {"Motors evaluated", "已评估的电机"},
    {"Search All Families", "搜索全部系列"},
    {"Export CSV…", "导出 CSV…"},
    {"Close", "关闭"},
    {"Export CSV", "导出 CSV"},
    {"CSV files (*.csv)", "CSV 文件 (*.csv)"},
    {"Continuous rating", "持续额定值"},
    {"Peak rating", "峰值额定值"},
    {"Voltage limit", "电压极限"},
    {"Cycle", "运动周期"},
}};

// Follows the tab name while pressed is false, e.g. "Linear Motor: Press \"Calculate Motor\" on
// the page to compare its motors."
constexpr TwoTexts kBeforeAnyPress{"Press \"Calculate Motor\" on the page to compare its motors.",
                                   "在页面上按“计算电机”即可对比所评估的电机。"};

// Rows come in pairs, linear before rotary, and within each pair English before Chinese;
// ForceVelocityTextsIn computes its index from that layout.
constexpr std::array<ForceVelocityTexts, 4> kFigureTexts = {{
    {"Figure 3: Force Vs Velocity", "Velocity(m/s)", "Force(N)"},
    {"图 3: 推力 Vs 速度", "速度(m/s)", "推力(N)"},
    {"Figure 3: Torque Vs Velocity", "Velocity(deg/s)", "Torque(N-m)"},
    {"图 3: 转矩 Vs 速度", "速度(deg/s)", "转矩(N-m)"},
}};

// to_chars writes plain decimal digits with no locale; 24 chars hold the 20 digits of the largest
// 64-bit count.
std::string CountText(std::size_t count) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
  return std::string(digits, end);
}

}  // namespace

std::string_view ComparisonWindowTextIn(ComparisonWindowText text, InterfaceLanguage language) {
  // The enumerator's value is the index with no check, so only the eleven listed values may be
  // passed.
  return kWindowTexts[static_cast<std::size_t>(text)].In(language);
}

std::string ComparisonSummary(InterfaceLanguage language, bool rotary, bool pressed,
                              std::size_t evaluated, std::size_t suitable) {
  const bool chinese = IsChinese(language);
  const InterfaceText& tab = rotary ? kRotaryTabText : kTabText;
  std::string summary = chinese ? tab.chinese : tab.english;
  summary += chinese ? "：" : ": ";
  // Before any press the counts are ignored.
  if (!pressed) return summary.append(kBeforeAnyPress.In(language));
  const std::string count = CountText(evaluated);
  const std::string fits = CountText(suitable);
  // English example: rotary, evaluated 1, suitable 0 gives "Direct-Drive Rotary: 1 motor
  // evaluated, 0 suitable"; only exactly one evaluated motor takes the singular, and the Chinese
  // form has no plural.
  if (chinese) return summary + "已评估 " + count + " 个电机，其中 " + fits + " 个合适";
  return summary + count + (evaluated == 1 ? " motor" : " motors") + " evaluated, " + fits +
         " suitable";
}

ForceVelocityTexts ForceVelocityTextsIn(InterfaceLanguage language, bool rotary) {
  // E.g. rotary and Chinese give 2 + 1 = 3, the last row; linear and English give row 0.
  return kFigureTexts[(rotary ? 2u : 0u) + (IsChinese(language) ? 1u : 0u)];
}

}  // namespace zolt
