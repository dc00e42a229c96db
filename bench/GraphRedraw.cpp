// How long a family search of 10,000 motors spends drawing: both graphs of a page are redrawn
// once per motor inside one handler, then the event loop turns once. Run by hand:
//   QT_QPA_PLATFORM=offscreen bin/zolt_bench_graph_redraw

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWidget>

#include <memory>

#include "plot/GraphPluginLoader.h"

namespace {

constexpr int kMotors = 10000;

// Replaces both curves with one motor's profile: accelerate for ta, cruise for tc, decelerate for
// ta, then rest until the cycle ends at 0.6 s.
void DrawOneMotor(zolt::GraphControl& velocity, zolt::GraphControl& load, int motor) {
  const double v = 1.5, ta = 0.1, tc = 0.2, cycle = 0.6;
  velocity.ResetCurve();
  velocity.SetCurveColor(0x00FF0000u);
  velocity.SetCurveWidth(2);
  // Leaves 20% of v below and above the curve: v = 1.5 gives an axis from -0.3 to 1.8.
  velocity.SetAxisRanges(0.0, cycle, -0.2 * v, 1.2 * v);
  const double velocityCorners[][2] = {{0, 0}, {ta, v}, {ta + tc, v}, {2 * ta + tc, 0}, {cycle, 0}};
  for (const auto& c : velocityCorners) velocity.AppendPoint(c[0], c[1], 0);

  // Only the peak depends on the motor, so every pass draws different values: motor 0 gives 50,
  // motor 9999 gives 149.99.
  const double peak = 50.0 + motor * 0.01, cruise = 5.0;
  load.ResetCurve();
  load.SetCurveColor(0x00FF0000u);
  load.SetCurveWidth(2);
  // Peak 50 and cruise 5 give an axis from -55 to 65.
  load.SetAxisRanges(0.0, cycle, -1.2 * peak + cruise, 1.2 * peak + cruise);
  const double loadCorners[][2] = {{0, peak},         {ta, peak},       {ta, cruise},
                                   {ta + tc, cruise}, {ta + tc, -peak}, {2 * ta + tc, -peak},
                                   {2 * ta + tc, 0},  {cycle, 0}};
  for (const auto& c : loadCorners) load.AppendPoint(c[0], c[1], 0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTextStream out(stdout);
  QString error;
  zolt::GraphWidgetFactory* factory =
      zolt::LoadGraphPlugin(QCoreApplication::applicationDirPath(), &error);
  if (factory == nullptr) {
    out << error << "\n";
    return 1;
  }
  QWidget page;
  zolt::GraphControl* velocity = nullptr;
  zolt::GraphControl* load = nullptr;
  factory->CreateGraph(&page, &velocity)->setGeometry(0, 0, 600, 300);
  factory->CreateGraph(&page, &load)->setGeometry(0, 300, 600, 300);
  page.resize(600, 600);
  page.show();
  // Handles the first show, layout and paint before the timer starts, so the figures leave them
  // out.
  QCoreApplication::processEvents();

  QElapsedTimer timer;
  timer.start();
  // No events are handled during this loop, so anything the graphs leave for the event loop waits
  // for the processEvents call below.
  for (int motor = 0; motor < kMotors; ++motor) DrawOneMotor(*velocity, *load, motor);
  const qint64 handlerNs = timer.nsecsElapsed();
  QCoreApplication::processEvents();
  // Grabbing renders the page into a pixmap, so its painting is counted even when the offscreen
  // platform shows nothing.
  page.grab();
  const qint64 totalNs = timer.nsecsElapsed();

  // Dividing the nanoseconds by 1e6 prints milliseconds.
  out << kMotors << " redraws of both graphs: " << handlerNs / 1e6 << " ms in the handler, "
      << (totalNs - handlerNs) / 1e6 << " ms to update and paint the charts once\n";
  return 0;
}
