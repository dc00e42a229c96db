// The yardstick for start-up: the least a Qt Widgets program with a Qt Charts plot does, one
// window holding one chart with one line, up to the first time the window is on screen.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QWidget>

#include "FirstShown.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  auto* series = new QLineSeries;
  series->append({QPointF(0, 0), QPointF(1, 1), QPointF(2, 0)});
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->createDefaultAxes();
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QChartView(chart, &window));
  zolt::bench::FirstShown firstShown(window);
  window.show();
  return application.exec();
}
