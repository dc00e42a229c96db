#pragma once

#include <QChartView>
#include <vector>

#include "controls/LineChartControl.h"
#include "plot/DrawableValues.h"

class QLineSeries;
class QValueAxis;

namespace zolt {

// A chart of several named lines with a legend below, driven through LineChartControl. Each call
// reaches the chart at once; the lines' series are kept and refilled with one replace() each.
// The mouse reads and zooms it as it does a page's graph.
class LineChart final : public QChartView, public LineChartControl {
  Q_OBJECT

 public:
  explicit LineChart(QWidget* parent = nullptr);

  void SetCaption(std::string_view caption) override;
  void SetAxisTitles(std::string_view xTitle, std::string_view yTitle) override;
  void SetAxisRanges(double xMin, double xMax, double yMin, double yMax) override;
  void SetLines(std::span<const ChartLine> lines) override;

 private:
  void ShowRanges();
  QLineSeries* AddSeries();

  QValueAxis* xAxis_;
  QValueAxis* yAxis_;
  std::vector<QLineSeries*> series_;  // owned by the chart
  AxisRange xRange_;
  AxisRange yRange_;
};

}  // namespace zolt
