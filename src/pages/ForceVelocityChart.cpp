/*
 * Fills a line chart with one row's force-velocity figure. The caption and axis titles are set
 * first, in the chosen language; then the lines built from ForceVelocityOf are added, then ranges
 * from zero to the figure's maxima. Each line carries a translated legend name, a colour, width 2
 * and a dashed flag.
 */
#include "pages/ForceVelocityChart.h"

#include <string>
#include <vector>

#include "app/ComparisonWindowTexts.h"

namespace zolt {
namespace {

// 0x00BBGGRR, as the page's plots take their colours.
constexpr std::uint32_t kContinuousGreen = 0x00008000u;
constexpr std::uint32_t kPeakRed = 0x000000C0u;
constexpr std::uint32_t kLimitPurple = 0x00800080u;
constexpr std::uint32_t kCycleBlue = 0x00FF0000u;

std::vector<ChartPoint> ToChartPoints(const std::vector<CurvePoint>& curve) {
  std::vector<ChartPoint> points;
  points.reserve(curve.size());
  for (const CurvePoint& point : curve) points.push_back({point.x, point.y});
  return points;
}

ChartLine Line(ComparisonWindowText name, InterfaceLanguage language, std::uint32_t colour,
               bool dashed, std::vector<ChartPoint> points) {
  return ChartLine{std::string(ComparisonWindowTextIn(name, language)), colour, 2, dashed,
                   std::move(points)};
}

}  // namespace

void DrawForceVelocity(LineChartControl& chart, const ComparisonRow* row,
                       InterfaceLanguage language, bool rotary) {
  const ForceVelocityTexts texts = ForceVelocityTextsIn(language, rotary);
  chart.SetCaption(texts.caption);
  chart.SetAxisTitles(texts.velocityAxis, texts.loadAxis);
  // With no row the chart is given unit ranges and an empty line list, so the previous row's lines
  // do not stay on screen.
  if (row == nullptr) {
    chart.SetAxisRanges(0.0, 1.0, 0.0, 1.0);
    chart.SetLines({});
    return;
  }
  const ForceVelocityFigure figure = ForceVelocityOf(*row);
  std::vector<ChartLine> lines;
  // Each rating is a two-point horizontal segment at that rating's force, running from velocity 0
  // to xMax.
  lines.push_back(Line(ComparisonWindowText::LegendContinuous, language, kContinuousGreen, true,
                       {{0.0, figure.continuousRating}, {figure.xMax, figure.continuousRating}}));
  lines.push_back(Line(ComparisonWindowText::LegendPeak, language, kPeakRed, true,
                       {{0.0, figure.peakRating}, {figure.xMax, figure.peakRating}}));
  // limit is empty when the row's busVoltage is 0, and then neither the limit line nor its legend
  // entry is added.
  if (!figure.limit.empty()) {
    lines.push_back(Line(ComparisonWindowText::LegendVoltageLimit, language, kLimitPurple, false,
                         ToChartPoints(figure.limit)));
  }
  lines.push_back(Line(ComparisonWindowText::LegendCycle, language, kCycleBlue, false,
                       ToChartPoints(figure.trace)));
  // The ranges come from the same figure as the lines, so every line fits inside them.
  chart.SetAxisRanges(0.0, figure.xMax, 0.0, figure.yMax);
  chart.SetLines(lines);
}

}  // namespace zolt
