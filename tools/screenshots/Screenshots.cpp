// Fills the linear page with a sample move, presses "Calculate Profile" and "Calculate Motor" as
// a user would, and saves the main window in English and in Chinese; then an out-and-back
// vertical move with an S-curve, in both languages; then opens the inertia calculator from the
// Tools menu, saves it, and saves the rotary page it writes into.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "controls/ControlIds.h"
#include "controls/InertiaControlIds.h"
#include "database/DatabasePath.h"
#include "database/ProgramFolder.h"
#include "gui/DlgCalcInertia.h"
#include "gui/MessagePresenter.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/GraphPluginLoader.h"

namespace {

void Settle() {
  // The plots apply their changes on the next turns of the event loop and lay out after that.
  for (int turn = 0; turn < 10; ++turn) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

void Save(QWidget& window, const QString& path) {
  Settle();
  if (!window.grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// Chinese rows are taller than English ones: the window grows by what the page shown would
// otherwise scroll, so the picture holds all of it.
void SaveWholePage(zolt::ZoltMotorSizerDlg& window, const QString& path) {
  Settle();
  if (auto* area = qobject_cast<QScrollArea*>(window.Tabs()->currentWidget())) {
    const int hidden = area->widget()->height() - area->viewport()->height();
    if (hidden > 0) window.resize(window.width(), window.height() + hidden);
  }
  Save(window, path);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QString outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  zolt::StderrPresenter presenter;
  zolt::GraphWidgetFactory* graphs =
      zolt::LoadGraphPlugin(QString::fromStdString(zolt::ProgramFolder()), nullptr);
  if (graphs == nullptr) {
    std::fprintf(stderr, "the plot module is missing\n");
    return 1;
  }
  zolt::ZoltMotorSizerDlg window(*graphs, presenter, zolt::DefaultDatabaseFolder());
  // As tall as it opens, the whole page with no scroll bar, and wide enough for roomy plots.
  window.resize(std::max(window.width(), 1400), window.height());
  window.show();

  // A sample move, with the drive's bus and the cabinet's temperature so the checks show.
  QTimer::singleShot(300, [&] {
    zolt::WidgetControls& page = window.LinearPageDialog().Controls();
    namespace id = zolt::ids;
    const std::pair<zolt::ControlId, const char*> move[] = {
        {id::kMaxVelocityEntry, "1.5"},    {id::kMaxAccelerationEntry, "10"},
        {id::kTravelDistanceEntry, "0.6"}, {id::kPayloadMassEntry, "12"},
        {id::kDwellTimeEntry, "0.3"},      {id::kFrictionEntry, "8"},
        {id::kOpposingEntry, "0"},         {id::kBusVoltageEntry, "325"},
        {id::kAmbientEntry, "40"}};
    for (const auto& [field, text] : move)
      page.WidgetAs<QLineEdit>(field)->setText(QString::fromLatin1(text));
    page.WidgetAs<QAbstractButton>(id::kCalculateProfile)->click();
    page.WidgetAs<QAbstractButton>(id::kCalculateMotor)->click();
    SaveWholePage(window, outputFolder + QStringLiteral("/screenshot-english.png"));
    window.LanguageButton()->click();
    SaveWholePage(window, outputFolder + QStringLiteral("/screenshot-chinese.png"));

    // A 9 kg payload lifted 0.2 m in 1 s with a 40 % S-curve, held, lowered and held again.
    const std::pair<zolt::ControlId, const char*> vertical[] = {
        {id::kMaxVelocityEntry, ""},       {id::kMaxAccelerationEntry, ""},
        {id::kTravelDistanceEntry, "0.2"}, {id::kTravelTimeEntry, "1"},
        {id::kPayloadMassEntry, "9"},      {id::kDwellTimeEntry, "0.5"},
        {id::kFrictionEntry, ""},          {id::kOpposingEntry, ""},
        {id::kInclineEntry, "90"},         {id::kSCurveEntry, "40"}};
    for (const auto& [field, text] : vertical)
      page.WidgetAs<QLineEdit>(field)->setText(QString::fromLatin1(text));
    for (const zolt::ControlId box :
         {id::kPreferVelocity, id::kPreferAcceleration, id::kPreferTime}) {
      page.WidgetAs<QAbstractButton>(box)->click();
    }
    page.WidgetAs<QAbstractButton>(id::kReturnMove)->click();
    page.WidgetAs<QAbstractButton>(id::kCalculateProfile)->click();
    page.WidgetAs<QAbstractButton>(id::kCalculateMotor)->click();
    SaveWholePage(window, outputFolder + QStringLiteral("/screenshot-vertical-chinese.png"));
    window.LanguageButton()->click();
    SaveWholePage(window, outputFolder + QStringLiteral("/screenshot-vertical-english.png"));

    // Tools -> Inertia Calculator: a hollow aluminium cylinder computed from its density.
    window.Menu().Action(zolt::MenuItem::InertiaCalculator)->trigger();
    zolt::DlgDDR& rotary = window.RotaryPageDialog();
    zolt::DlgCalcInertia& calculator = *rotary.Calculator();
    namespace iid = zolt::inertia_ids;
    zolt::WidgetControls& list = calculator.Controls();
    list.WidgetAs<QComboBox>(iid::kShapeList)->setCurrentIndex(1);
    emit list.WidgetAs<QComboBox>(iid::kShapeList)->activated(1);
    zolt::WidgetControls& hollow = calculator.ShapeControls(zolt::ShapeKind::HollowCylinder);
    hollow.WidgetAs<QAbstractButton>(iid::kLengthDensityEntry)->click();
    hollow.WidgetAs<QComboBox>(iid::kMaterial)->setCurrentIndex(1);
    emit hollow.WidgetAs<QComboBox>(iid::kMaterial)->activated(1);
    for (const auto& [field, text] :
         {std::pair{iid::kOuterDiameter, "0.2"}, std::pair{iid::kInnerDiameter, "0.1"},
          std::pair{iid::kLength, "0.5"}}) {
      hollow.WidgetAs<QLineEdit>(field)->setText(QString::fromLatin1(text));
    }
    list.WidgetAs<QAbstractButton>(iid::kCalculate)->click();
    Save(calculator, outputFolder + QStringLiteral("/screenshot-inertia.png"));

    // "Accept": the rotary page, its tab added by the Tools menu, with the payload inertia, and
    // a quarter turn in 0.4 s calculated on it.
    list.WidgetAs<QAbstractButton>(iid::kAccept)->click();
    zolt::WidgetControls& rotaryPage = rotary.Controls();
    for (const auto& [field, text] :
         {std::pair{id::kRotationTimeEntry, "0.4"}, std::pair{id::kRotationAngleEntry, "90"},
          std::pair{id::kDwellTimeEntry, "0.2"}, std::pair{id::kFrictionEntry, "0.5"}}) {
      rotaryPage.WidgetAs<QLineEdit>(field)->setText(QString::fromLatin1(text));
    }
    rotaryPage.WidgetAs<QAbstractButton>(id::kCalculateProfile)->click();
    SaveWholePage(window, outputFolder + QStringLiteral("/screenshot-rotary.png"));
    application.quit();
  });
  return application.exec();
}
