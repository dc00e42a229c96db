// What the window shows about its own values, driven through the real event path: keys and
// clicks delivered to the top-level window, as the platform delivers them. A long value shows
// its start, results out of date are greyed with a hint, an entry read differently from how it
// is written says so, and Qt's own texts follow the language button.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "controls/ControlIds.h"
#include "database/ProgramFolder.h"
#include "gui/DisplayField.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "plot/GraphPluginLoader.h"
#include "support/RecordingPresenter.h"
#include "support/WidgetInput.h"

namespace zolt {
namespace {

namespace id = ids;

const std::string kPageCatalogue = std::string(ZOLT_FIXTURES_DIR) + "/pages/Database";

}  // namespace

class ValuesAtAGlanceTest : public QObject {
  Q_OBJECT

 private:
  GraphWidgetFactory* graphs_ = nullptr;
  testing::RecordingPresenter presenter_;
  std::unique_ptr<ZoltMotorSizerDlg> window_;

  WidgetControls& Linear() { return window_->LinearPageDialog().Controls(); }

  void ClickOn(QWidget* widget) { testing::ClickThroughWindow(widget); }
  void Type(ControlId entry, const QString& text) {
    testing::TypeThroughWindow(Linear(), entry, text);
  }
  void Press(ControlId button) { testing::ClickThroughWindow(Linear(), button); }

  void EnterWorkedMove() {
    const std::pair<ControlId, const char*> entries[] = {
        {id::kMaxVelocityEntry, "1"},    {id::kMaxAccelerationEntry, "2"},
        {id::kTravelDistanceEntry, "1"}, {id::kPayloadMassEntry, "10"},
        {id::kDwellTimeEntry, "0.5"},    {id::kFrictionEntry, "5"}};
    for (const auto& [entry, text] : entries) Type(entry, QString::fromLatin1(text));
  }

  bool LooksGreyed(ControlId field) {
    QWidget* widget = Linear().Widget(field);
    return widget->palette().color(QPalette::Active, QPalette::Text) ==
           widget->palette().color(QPalette::Disabled, QPalette::Text);
  }

  // A plot greys by fading what its viewport paints.
  bool PlotFaded(ControlId graph) {
    auto* area = qobject_cast<QAbstractScrollArea*>(Linear().Widget(graph));
    return area != nullptr && area->viewport()->graphicsEffect() != nullptr;
  }

  bool HintShown(ControlId hint) { return Linear().WidgetAs<QLabel>(hint)->isVisible(); }

 private slots:
  void initTestCase() {
    graphs_ = LoadGraphPlugin(QString::fromStdString(ProgramFolder()), nullptr);
    QVERIFY2(graphs_ != nullptr, "the plot module must be built beside the tests");
  }

  void init() {
    presenter_.messages.clear();
    window_ = std::make_unique<ZoltMotorSizerDlg>(*graphs_, presenter_, kPageCatalogue);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  // 1e308 gives a velocity of 309 digits: the field used to show its last few ("...176.000").
  void longValueShowsItsStartAndAllOfItAsTooltip() {
    EnterWorkedMove();
    Type(id::kMaxVelocityEntry, QStringLiteral("1e308"));
    Type(id::kMaxAccelerationEntry, QStringLiteral("1e308"));
    Type(id::kTravelDistanceEntry, QStringLiteral("1e308"));
    Press(id::kCalculateProfile);
    auto* velocity = Linear().WidgetAs<DisplayField>(id::kMaxVelocityCalculated);
    QVERIFY(velocity->text().size() > 300);
    QVERIFY(velocity->text().startsWith(QStringLiteral("1000000")));
    QCOMPARE(velocity->cursorPosition(), 0);
    QCOMPARE(velocity->toolTip().remove(QLatin1Char('\n')), velocity->text());
    QVERIFY(velocity->toolTip().count(QLatin1Char('\n')) >= 4);  // in lines a screen can show
    // What is painted is the start: the rendering equals that of a field holding only the
    // first half, scrolled to its start.
    DisplayField start;
    start.resize(velocity->size());
    start.setText(velocity->text().left(velocity->text().size() / 2));
    start.setCursorPosition(0);
    QCOMPARE(velocity->grab().toImage().convertToFormat(QImage::Format_RGB32),
             start.grab().toImage().convertToFormat(QImage::Format_RGB32));
  }

  void changesGreyTheResultsUntilTheNextCalculation() {
    EnterWorkedMove();
    Press(id::kCalculateMotor);
    QVERIFY(presenter_.messages.isEmpty());
    const QString rms = Linear().WidgetAs<QLineEdit>(id::kRequiredRms)->text();
    QVERIFY(!LooksGreyed(id::kRequiredRms));
    QVERIFY(!HintShown(id::kProfileStaleHint));
    QVERIFY(!HintShown(id::kMotorStaleHint));

    Type(id::kFrictionEntry, QStringLiteral("6"));
    for (const ControlId field :
         {id::kRequiredRms, id::kFrictionCalculated, id::kBusVoltage, id::kSuitableMotors}) {
      QVERIFY2(LooksGreyed(field), qPrintable(QString::number(field)));
    }
    QCOMPARE(Linear().WidgetAs<QLineEdit>(id::kRequiredRms)->text(), rms);  // the text stays
    QVERIFY(PlotFaded(id::kLoadGraph));
    QVERIFY(HintShown(id::kProfileStaleHint));
    QVERIFY(HintShown(id::kMotorStaleHint));
    QCOMPARE(Linear().WidgetAs<QLabel>(id::kProfileStaleHint)->text(),
             QStringLiteral("Out of date: press \"Calculate Profile\""));

    Press(id::kCalculateProfile);
    QVERIFY(!LooksGreyed(id::kRequiredRms));
    QVERIFY(!PlotFaded(id::kLoadGraph));
    QVERIFY(!HintShown(id::kProfileStaleHint));
    QVERIFY(LooksGreyed(id::kBusVoltage));
    QVERIFY(HintShown(id::kMotorStaleHint));

    Press(id::kCalculateMotor);
    QVERIFY(!LooksGreyed(id::kBusVoltage));
    QVERIFY(!HintShown(id::kMotorStaleHint));
  }

  void misreadEntryIsTintedAndSaysWhatItReadAs() {
    auto* distance = Linear().WidgetAs<QLineEdit>(id::kTravelDistanceEntry);
    const QColor plain = distance->palette().color(QPalette::Base);
    Type(id::kTravelDistanceEntry, QStringLiteral("250mm"));
    QVERIFY(distance->palette().color(QPalette::Base) != plain);
    QCOMPARE(distance->toolTip(), QStringLiteral("read as 250"));
    ClickOn(window_->LanguageButton());
    QCOMPARE(distance->toolTip(), QStringLiteral("读作 250"));
    ClickOn(window_->LanguageButton());
    Type(id::kTravelDistanceEntry, QStringLiteral("0.25"));
    QCOMPARE(distance->palette().color(QPalette::Base), plain);
    QCOMPARE(distance->toolTip(), QString());
  }

  // The box is built as the program's message boxes are; its button reads what Qt translates.
  void messageBoxButtonsFollowTheLanguage() {
    const auto okText = [] {
      QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("text"), QMessageBox::Ok);
      return box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&'));
    };
    QCOMPARE(okText(), QStringLiteral("OK"));
    ClickOn(window_->LanguageButton());
    QCOMPARE(okText(), QStringLiteral("确定"));
    ClickOn(window_->LanguageButton());
    QCOMPARE(okText(), QStringLiteral("OK"));
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::ValuesAtAGlanceTest)
#include "ValuesAtAGlanceTest.moc"
