// Sizes a worked move on the linear page as a user would (the entries typed, "Calculate Profile"
// and "Calculate Motor" pressed) and exports its report through File -> Export Report…, once in
// English and once in Chinese, into the folder given: report-english.pdf, report-chinese.pdf.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "controls/ControlIds.h"
#include "database/DatabasePath.h"
#include "database/ProgramFolder.h"
#include "gui/MessagePresenter.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/GraphPluginLoader.h"

namespace {

// Says its messages on standard error and answers the file dialog with the next report's name.
class NamedFile final : public zolt::MessagePresenter {
 public:
  void Show(QWidget* owner, const QString& text) override { onStderr.Show(owner, text); }
  UnsavedChoice AskToSave(QWidget* owner, const QString& question) override {
    return onStderr.AskToSave(owner, question);
  }
  QString ChooseFileToOpen(QWidget* owner, const QString& filter) override {
    return onStderr.ChooseFileToOpen(owner, filter);
  }
  QString ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
    return name;
  }
  QString name;

 private:
  zolt::StderrPresenter onStderr;
};

void Settle() {
  for (int turn = 0; turn < 10; ++turn) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QString outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  NamedFile chooser;
  zolt::GraphWidgetFactory* graphs =
      zolt::LoadGraphPlugin(QString::fromStdString(zolt::ProgramFolder()), nullptr);
  if (graphs == nullptr) {
    std::fprintf(stderr, "the plot module is missing\n");
    return 1;
  }
  zolt::ZoltMotorSizerDlg window(*graphs, chooser, zolt::DefaultDatabaseFolder());
  window.show();

  QTimer::singleShot(300, [&] {
    zolt::WidgetControls& page = window.LinearPageDialog().Controls();
    namespace id = zolt::ids;
    // A 12 kg carriage moved 0.6 m up a 15° slope with a 25 % S-curve, on an 80 V bus in a 40 °C
    // cabinet, searched in the tubular family.
    const std::pair<zolt::ControlId, const char*> move[] = {
        {id::kMaxVelocityEntry, "1.5"},    {id::kMaxAccelerationEntry, "10"},
        {id::kTravelDistanceEntry, "0.6"}, {id::kPayloadMassEntry, "12"},
        {id::kDwellTimeEntry, "0.3"},      {id::kFrictionEntry, "8"},
        {id::kInclineEntry, "15"},         {id::kSCurveEntry, "25"},
        {id::kBusVoltageEntry, "80"},      {id::kAmbientEntry, "40"}};
    for (const auto& [field, text] : move)
      page.WidgetAs<QLineEdit>(field)->setText(QString::fromLatin1(text));
    auto* family = page.WidgetAs<QComboBox>(id::kMotorFamily);
    const int tubular = family->findText(QStringLiteral("ZLT Tubular"));
    family->setCurrentIndex(tubular);
    emit family->activated(tubular);
    page.WidgetAs<QAbstractButton>(id::kCalculateProfile)->click();
    page.WidgetAs<QAbstractButton>(id::kCalculateMotor)->click();
    Settle();
    chooser.name = outputFolder + QStringLiteral("/report-english.pdf");
    window.Menu().Action(zolt::MenuItem::ExportReport)->trigger();
    window.LanguageButton()->click();
    Settle();
    chooser.name = outputFolder + QStringLiteral("/report-chinese.pdf");
    window.Menu().Action(zolt::MenuItem::ExportReport)->trigger();
    application.quit();
  });
  return application.exec();
}
