// A family search in the desktop application: the real main window with its widgets and plot
// module, on the offscreen platform, and the memory the process holds before and after.
//
//   QT_QPA_PLATFORM=offscreen zolt_bench_qt_search CATALOGUE FAMILY RUNS [--option TEXT]...
//
// The options are motorsizer's Conditions options (--travel-distance 0.3 ...): each text is typed
// into its field. The family is chosen in "Motor Family" and "Calculate Motor" is pressed once as a
// warm-up, then RUNS times more. For each press it prints
//   handler_ms  from the press to the end of the button's handler;
//   shown_ms    from the press until the event loop has applied and painted everything that the
//               handler left for it (plots, fields), i.e. until the user sees the result.
// Memory (VmRSS, VmHWM in KiB) is printed once the window is up and again after the searches.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWindow>
#include <cstdio>
#include <string>
#include <string_view>

#include "ProcessMemory.h"
#include "Report.h"
#include "controls/ControlIds.h"
#include "database/ProgramFolder.h"
#include "gui/EnterEscapeFilter.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "numbers/TextToNumber.h"
#include "pages/PageFields.h"
#include "plot/GraphPluginLoader.h"

namespace {

namespace id = zolt::ids;

// Counts messages instead of opening boxes; a benchmark run must show none.
class CountingPresenter final : public zolt::MessagePresenter {
 public:
  void Show(QWidget*, const QString& text) override {
    ++shown;
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  // The benchmark never opens or saves a case.
  UnsavedChoice AskToSave(QWidget* owner, const QString& question) override {
    Show(owner, question);
    return UnsavedChoice::Cancel;
  }
  QString ChooseFileToOpen(QWidget* owner, const QString& filter) override {
    Show(owner, filter);
    return {};
  }
  QString ChooseFileToSave(QWidget* owner, const QString& filter, const QString&,
                           const QString&) override {
    return ChooseFileToOpen(owner, filter);
  }
  int shown = 0;
};

// Whatever the event loop has been left: the plot module's pending state, layouts, repaints.
void RunPendingEvents() {
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

bool TypeEntry(zolt::WidgetControls& page, std::string_view option, const char* text) {
  for (const zolt::ConditionRow& row : zolt::ConditionRows(zolt::MotorKind::Linear)) {
    if (row.option != option) continue;
    auto* edit = page.WidgetAs<QLineEdit>(row.entry);
    if (edit == nullptr) return false;
    edit->setText(QString::fromUtf8(text));
    return true;
  }
  return false;
}

bool ChooseFamily(zolt::DlgSizingPage& page, const QString& family) {
  auto* families = page.Controls().WidgetAs<QComboBox>(id::kMotorFamily);
  const int index = families->findText(family);
  if (index < 0) return false;
  if (index != families->currentIndex()) {
    families->setCurrentIndex(index);
    page.Logic().OnSelchangeMotorFamily();
  }
  return true;
}

void ReportMemory(std::string_view when) {
  const zolt::bench::ResidentMemory memory = zolt::bench::ReadResidentMemory();
  zolt::bench::Report(std::string("rss_kib_") + std::string(when), memory.rssKiB);
  zolt::bench::Report(std::string("hwm_kib_") + std::string(when), memory.peakKiB);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 4 || argc % 2 != 0) {
    std::fputs("usage: zolt_bench_qt_search CATALOGUE FAMILY RUNS [--option TEXT]...\n", stderr);
    return 2;
  }
  const std::string catalogue = argv[1];
  const QString family = QString::fromUtf8(argv[2]);
  const int runs = static_cast<int>(zolt::TextToNumber(argv[3]));

  CountingPresenter presenter;
  zolt::GraphWidgetFactory* graphs =
      zolt::LoadGraphPlugin(QString::fromStdString(zolt::ProgramFolder()), nullptr);
  if (graphs == nullptr) {
    std::fputs("the plot module is missing\n", stderr);
    return 1;
  }
  zolt::EnterEscapeFilter enterEscape;
  application.installEventFilter(&enterEscape);
  zolt::ZoltMotorSizerDlg window(*graphs, presenter, catalogue);
  window.show();
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  RunPendingEvents();
  ReportMemory("started");

  zolt::DlgSizingPage& page = window.LinearPageDialog();
  for (int i = 4; i + 1 < argc; i += 2) {
    if (!TypeEntry(page.Controls(), argv[i], argv[i + 1])) {
      std::fprintf(stderr, "unknown entry option %s\n", argv[i]);
      return 2;
    }
  }
  if (!ChooseFamily(page, family)) {
    std::fputs("the family is not in the Motor Family list\n", stderr);
    return 1;
  }
  RunPendingEvents();

  auto* calculateMotor = page.Controls().WidgetAs<QAbstractButton>(id::kCalculateMotor);
  for (int press = 0; press <= runs; ++press) {
    QElapsedTimer clock;
    clock.start();
    calculateMotor->click();
    const qint64 handlerNs = clock.nsecsElapsed();
    RunPendingEvents();
    const qint64 shownNs = clock.nsecsElapsed();
    if (press == 0) continue;  // the warm-up
    zolt::bench::Report("handler_ms", static_cast<double>(handlerNs) / 1e6);
    zolt::bench::Report("shown_ms", static_cast<double>(shownNs) / 1e6);
  }
  ReportMemory("searched");
  zolt::bench::ReportCount("suitable", page.Controls().ListCount(id::kSuitableMotors));
  zolt::bench::ReportLine("first_suitable", page.Controls().ListEntry(id::kSuitableMotors, 0));
  zolt::bench::ReportLine("shown_motor_continuous", page.Controls().Text(id::kContinuousRating));
  zolt::bench::ReportLine("shown_bus_voltage", page.Controls().Text(id::kBusVoltage));
  zolt::bench::ReportCount("messages", presenter.shown);
  return presenter.shown == 0 ? 0 : 1;
}
