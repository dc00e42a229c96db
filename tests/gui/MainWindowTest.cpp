/*
 * Exercises the real main window through the shared window fixture. It types and clicks a worked
 * move, checks the option rules, switches the language twice, uses the inertia calculator and
 * squeezes the windows to check field widths and focus handling. Each test opens a fresh window on
 * the fixture catalogue in init and destroys it in cleanup. The presenter records every message. A
 * few tests start the program binary, or the command-line tool from the program folder, as a child
 * process, and judge it by its exit status and its output.
 */
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/InterfaceTexts.h"
#include "controls/ControlIds.h"
#include "controls/InertiaControlIds.h"
#include "database/ProgramFolder.h"
#include "gui/DisplayField.h"
#include "gui/DlgCalcInertia.h"
#include "gui/EnterEscapeFilter.h"
#include "gui/ZoltMotorSizerDlg.h"
#include "support/MainWindowFixture.h"
#include "support/PlotView.h"
#include "support/WidgetInput.h"

namespace zolt {
namespace {

namespace id = ids;
using testing::Click;
using testing::Type;

// The program folder as a QString, for building paths to the bundled catalogue and executables.
QString ProgramFolderQt() { return QString::fromStdString(ProgramFolder()); }

}  // namespace

class MainWindowTest : public testing::MainWindowFixture {
  Q_OBJECT

 private:
  // The line edit behind a control id of the given page.
  QLineEdit* Field(WidgetControls& page, ControlId field) {
    return page.WidgetAs<QLineEdit>(field);
  }
  QString Text(WidgetControls& page, ControlId field) {
    return QString::fromStdString(page.Text(field));
  }

  // Velocity 1, acceleration 2, distance 1, payload 10, dwell 0.5 and friction 5, with travel time
  // left blank, so the page derives it.
  void EnterWorkedMove() {
    Type(Linear(), id::kMaxVelocityEntry, "1");
    Type(Linear(), id::kMaxAccelerationEntry, "2");
    Type(Linear(), id::kTravelDistanceEntry, "1");
    Type(Linear(), id::kPayloadMassEntry, "10");
    Type(Linear(), id::kDwellTimeEntry, "0.5");
    Type(Linear(), id::kFrictionEntry, "5");
  }

  // The chart the plot module drew into, once its pending state has been applied.
  QChart* ChartOf(WidgetControls& page, ControlId graph) {
    // The plot module applies its drawing through the event loop; without this the chart could
    // still hold its previous state.
    QCoreApplication::processEvents();
    QChartView* view = testing::ChartViewOf(page, graph);
    return view == nullptr ? nullptr : view->chart();
  }

  QList<QPointF> Plotted(WidgetControls& page, ControlId graph) {
    QChart* chart = ChartOf(page, graph);
    // An empty list stands for "no chart" or "no series", so callers can compare sizes without
    // null checks.
    if (chart == nullptr || chart->series().isEmpty()) return {};
    return static_cast<QXYSeries*>(chart->series().first())->points();
  }

 private slots:
  void initTestCase() {
    LoadPlotModule();
    // Installed once for the whole application and owned by qApp; enterAndEscapeChangeNothing
    // relies on this filter catching the keys.
    qApp->installEventFilter(new EnterEscapeFilter(qApp));
  }

  void init() { OpenWindow(std::string(ZOLT_FIXTURES_DIR) + "/pages/Database"); }

  void cleanup() { window_.reset(); }

  void startsWithOneTabTheLinearPageAndEnglish() {
    // Read from the native window handle, which is where the platform shows the title.
    QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Arvantis Motor Sizer V2.2"));
    QCOMPARE(window_->Tabs()->count(), 1);
    QCOMPARE(window_->Tabs()->tabText(0), QStringLiteral("Linear Motor"));
    QVERIFY(window_->LinearPageDialog().isVisible());
    QVERIFY(!window_->RotaryPageDialog().isVisible());
    // The button is labelled with the language it switches to, not the one in use.
    QCOMPARE(window_->LanguageButton()->text(), QStringLiteral("中 文"));
    QCOMPARE(Text(Linear(), id::kCalculateProfile), QStringLiteral("Calculate Profile"));
    QCOMPARE(Text(window_->RotaryPageDialog().Controls(), id::kCalculatorButton),
             QStringLiteral("Calculator"));
    QCOMPARE(Text(Linear(), id::kMotorFamily), QStringLiteral("F2"));
    // The fixture family F2 lists four motors, and none is selected until the user picks one.
    QCOMPARE(Linear().ListCount(id::kSelectedMotor), 4);
    QCOMPARE(Linear().ListSelection(id::kSelectedMotor), -1);
    QVERIFY(Linear().IsChecked(id::kTrapezoidal));
    // A result field counts as not editable if it is either disabled or read-only.
    QVERIFY(!Field(Linear(), id::kRequiredRms)->isEnabled() ||
            Field(Linear(), id::kRequiredRms)->isReadOnly());
    QVERIFY(presenter_.messages.isEmpty());
  }

  void calculateProfileByTypingAndClicking() {
    EnterWorkedMove();
    Click(Linear(), id::kCalculateProfile);
    QVERIFY(presenter_.messages.isEmpty());
    QCOMPARE(Text(Linear(), id::kRequiredRms), QStringLiteral("14.790"));
    QCOMPARE(Text(Linear(), id::kRequiredPeak), QStringLiteral("25.000"));
    QCOMPARE(Text(Linear(), id::kCycleTime), QStringLiteral("2.000"));
    // The blank travel-time entry reads "0" after the calculation.
    QCOMPARE(Text(Linear(), id::kTravelTimeEntry), QStringLiteral("0"));
    const QList<QPointF> load = Plotted(Linear(), id::kLoadGraph);
    const QList<QPointF> expected = {{0, 25},  {0.5, 25},  {0.5, 5}, {1, 5},
                                     {1, -15}, {1.5, -15}, {1.5, 0}, {2, 0}};
    QCOMPARE(load, expected);
    // Only the number of velocity points is checked, not their values.
    QCOMPARE(Plotted(Linear(), id::kVelocityGraph).size(), 5);
  }

  void optionRuleClicksShowTheirMessages() {
    // Checking time preference on its own is refused: the box stays unchecked and the
    // two-from-three message appears.
    Click(Linear(), id::kPreferTime);
    QVERIFY(!Linear().IsChecked(id::kPreferTime));
    QCOMPARE(presenter_.messages,
             QStringList{QStringLiteral("You can just choose one or two from three！")});
    // The triangular profile checks time preference and clears velocity preference.
    Click(Linear(), id::kTriangular);
    QVERIFY(Linear().IsChecked(id::kPreferTime));
    QVERIFY(!Linear().IsChecked(id::kPreferVelocity));
    // After that, velocity preference cannot be added back, and the one-from-three message is
    // raised.
    Click(Linear(), id::kPreferVelocity);
    QVERIFY(!Linear().IsChecked(id::kPreferVelocity));
    QCOMPARE(presenter_.messages.last(), QStringLiteral("You can just choose one from three！"));
  }

  void languageButtonTwice() {
    WidgetControls& rotary = window_->RotaryPageDialog().Controls();
    QTest::mouseClick(window_->LanguageButton(), Qt::LeftButton);
    QCOMPARE(window_->LanguageButton()->text(), QStringLiteral("English"));
    QCOMPARE(window_->Tabs()->tabText(0), QStringLiteral("直线电机"));
    QCOMPARE(window_->Tabs()->count(), 1);
    QVERIFY(window_->LinearPageDialog().isVisible());
    QVERIFY(!window_->RotaryPageDialog().isVisible());
    QCOMPARE(Text(Linear(), id::kCalculateMotor), QStringLiteral("计算电机"));
    QCOMPARE(Text(rotary, id::kCalculatorButton), QStringLiteral("计算器"));
    QCOMPARE(ChartOf(Linear(), id::kLoadGraph)->title(), QStringLiteral("图 2: 推力 Vs 时间"));
    QCOMPARE(ChartOf(rotary, id::kVelocityGraph)->title(), QStringLiteral("图 1: 速度 Vs 时间"));
    // The window title stays the same in both languages.
    QCOMPARE(window_->windowHandle()->title(), QStringLiteral("Arvantis Motor Sizer V2.2"));
    // A message after the switch is in the new language.
    Type(Linear(), id::kPayloadMassEntry, "1000000");
    Type(Linear(), id::kTravelDistanceEntry, "1");
    Type(Linear(), id::kMaxVelocityEntry, "1");
    Type(Linear(), id::kMaxAccelerationEntry, "1");
    Click(Linear(), id::kCalculateMotor);
    QCOMPARE(presenter_.messages, QStringList{QStringLiteral("找不到合适的电机！")});

    // The second click must restore every English text, and the page stays on tab 0.
    QTest::mouseClick(window_->LanguageButton(), Qt::LeftButton);
    QCOMPARE(window_->LanguageButton()->text(), QStringLiteral("中 文"));
    QCOMPARE(window_->Tabs()->tabText(0), QStringLiteral("Linear Motor"));
    QCOMPARE(Text(Linear(), id::kCalculateMotor), QStringLiteral("Calculate Motor"));
    QCOMPARE(Text(rotary, id::kPayloadLabel), QStringLiteral("Payload Inertia"));
    QCOMPARE(window_->Tabs()->currentIndex(), 0);
  }

  void inertiaCalculatorAcceptFillsThePayloadInertia() {
    DlgDDR& rotary = window_->RotaryPageDialog();
    // Opening the calculator creates the dialog that Calculator() returns.
    rotary.OnCalculatorClicked();
    DlgCalcInertia* calculator = rotary.Calculator();
    QVERIFY(calculator != nullptr && calculator->isVisible());
    QCOMPARE(calculator->windowTitle(), QStringLiteral("Inertia Calculator"));
    WidgetControls& cylinder = calculator->ShapeControls(ShapeKind::SolidCylinder);
    Type(cylinder, inertia_ids::kOuterDiameter, "0.1");
    Type(cylinder, inertia_ids::kMass, "2");
    Click(calculator->Controls(), inertia_ids::kCalculate);
    // For a solid cylinder of mass 2 and diameter 0.1 the expected inertia is m·d²/8 = 2·0.01/8 =
    // 0.0025, shown with six decimals.
    QCOMPARE(Text(calculator->Controls(), inertia_ids::kCalcInertia), QStringLiteral("0.002500"));
    // Accepting closes the calculator and copies its result into the rotary page's calculated
    // payload inertia.
    Click(calculator->Controls(), inertia_ids::kAccept);
    QVERIFY(!calculator->isVisible());
    QCOMPARE(Text(rotary.Controls(), id::kPayloadInertiaCalculated), QStringLiteral("0.002500"));
    // Reopened, it shows what was left there; the language switch never touches it.
    QTest::mouseClick(window_->LanguageButton(), Qt::LeftButton);
    rotary.OnCalculatorClicked();
    QCOMPARE(Text(cylinder, inertia_ids::kOuterDiameter), QStringLiteral("0.1"));
    QCOMPARE(Text(calculator->Controls(), inertia_ids::kCalculate), QStringLiteral("Calculate"));
    // Hidden so the calculator is not left open for the window's teardown.
    calculator->hide();
  }

  // Squeezed as small as its layout allows, no window cuts a shown value short.
  void fieldsKeepRoomForAValueWhenSqueezed() {
    DlgDDR& rotary = window_->RotaryPageDialog();
    rotary.OnCalculatorClicked();
    for (QWidget* window :
         {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(rotary.Calculator())}) {
      // A size of 1×1 lets the layouts shrink each window to its minimum size.
      window->resize(1, 1);
      QCoreApplication::processEvents();
      const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
      QVERIFY2(!fields.isEmpty(), qPrintable(window->windowTitle()));
      for (const QLineEdit* field : fields) {
        // Hidden fields and the editors inside combo boxes are not value fields.
        if (!field->isVisible() || qobject_cast<const QComboBox*>(field->parentWidget()) != nullptr)
          continue;
        // The width of a signed five-digit value with three decimals is the room every shown field
        // must keep.
        const int needed = field->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000"));
        QVERIFY2(field->contentsRect().width() >= needed,
                 qPrintable(field->objectName() +
                            QStringLiteral(" is %1 wide").arg(field->contentsRect().width())));
      }
    }
    rotary.Calculator()->hide();
  }

  // Result fields are for reading: a click gives them no caret and Tab passes them by.
  void displayFieldsTakeNoFocus() {
    // Focus only moves within the active window, so the window is activated first.
    QApplication::setActiveWindow(window_.get());
    QLineEdit* entry = Field(Linear(), id::kTravelDistanceEntry);
    entry->setFocus();
    QTRY_VERIFY(entry->hasFocus());
    QLineEdit* shown = Field(Linear(), id::kRequiredRms);
    // A single and a double click on a result field must both leave the focus where it was.
    QTest::mouseClick(shown, Qt::LeftButton);
    QTest::mouseDClick(shown, Qt::LeftButton);
    QVERIFY(!shown->hasFocus());
    QVERIFY(entry->hasFocus());
    QSet<QWidget*> visited;
    // Walks the Tab order from the entry field and stops when the focus is lost or returns to a
    // widget already seen, so a closed cycle ends the loop.
    for (QWidget* focus = entry; focus != nullptr && !visited.contains(focus);
         focus = QApplication::focusWidget()) {
      visited.insert(focus);
      QVERIFY2(qobject_cast<DisplayField*>(focus) == nullptr, qPrintable(focus->objectName()));
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(visited.size() > 8);  // every entry field and more were reached
  }

  void familySearchMatchesTheCommandLineTool() {
    // The bundled catalogue, searched by the window and by motorsizer with the same entries.
    const QString catalogue = ProgramFolderQt() + QStringLiteral("/Database");
    // A separate window on the bundled catalogue, sharing the fixture's presenter.
    ZoltMotorSizerDlg bundled(*graphs_, presenter_, catalogue.toStdString());
    WidgetControls& page = bundled.LinearPageDialog().Controls();
    const std::pair<ControlId, const char*> entries[] = {
        {id::kMaxVelocityEntry, "1"},    {id::kMaxAccelerationEntry, "2"},
        {id::kTravelDistanceEntry, "1"}, {id::kPayloadMassEntry, "10"},
        {id::kDwellTimeEntry, "0.5"},    {id::kFrictionEntry, "5"}};
    for (const auto& [field, text] : entries) Type(page, field, QString::fromLatin1(text));
    Click(page, id::kCalculateMotor);
    QStringList listed;
    for (int i = 0; i < page.ListCount(id::kSuitableMotors); ++i) {
      listed << QString::fromStdString(page.ListEntry(id::kSuitableMotors, i));
    }
    QVERIFY(!listed.isEmpty());

    QProcess cli;
    // The command-line tool is given the same six entries as the window, in its own option names.
    cli.start(ProgramFolderQt() + QStringLiteral("/motorsizer"),
              {"motor", "--database", catalogue, "--travel-distance", "1", "--max-velocity", "1",
               "--max-acceleration", "2", "--payload", "10", "--dwell-time", "0.5", "--friction",
               "5", "--json"});
    // The tool searches the whole bundled catalogue, so it gets up to a minute.
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QString json = QString::fromUtf8(cli.readAllStandardOutput());
    // Builds the exact JSON array text, e.g. two motors A and B give "suitable_motors": ["A",
    // "B"], so order and count must both match.
    QString expected = QStringLiteral("\"suitable_motors\": [");
    for (int i = 0; i < listed.size(); ++i) {
      expected +=
          (i ? QStringLiteral(", \"") : QStringLiteral("\"")) + listed[i] + QStringLiteral("\"");
    }
    expected += QStringLiteral("]");
    QVERIFY2(json.contains(expected), qPrintable(json));
  }

  // The window opens on its first family list; one too large to be read must not leave the
  // family box empty without a word.
  void oversizedFamilyListIsSaidAtStart() {
    QTemporaryDir catalogue;
    QVERIFY(catalogue.isValid());
    QFile list(catalogue.filePath(QStringLiteral("LinearMotorFamily.dat")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // 1 << 40 bytes is 1 TiB, far beyond the 64 MiB in the message.
    QVERIFY(list.resize(qint64{1} << 40));  // sparse: nothing is written
    list.close();
    presenter_.messages.clear();
    // Constructing the window is enough: it reads the family list at start and must report the
    // size.
    const ZoltMotorSizerDlg window(*graphs_, presenter_, catalogue.path().toStdString());
    QCOMPARE(presenter_.messages,
             QStringList{QStringLiteral(
                 "A motor family or motor list is larger than 64 MiB and can NOT be read！")});
  }

  void missingPlotModuleSaysSoAndEnds() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A copy of the program in an empty folder, so no plot module lies beside it.
    const QString copy = folder.filePath(QStringLiteral("ZoltMotorSizer"));
    QVERIFY(QFile::copy(ProgramFolderQt() + QStringLiteral("/ZoltMotorSizer"), copy));
    // The copy is made executable again before it is started.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the program's messages to standard error, where the test can read them.
    environment.insert(QStringLiteral("ZOLT_MESSAGES"), QStringLiteral("stderr"));
    // The offscreen platform lets the program start without a display, so the missing plot module
    // is the only failure.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(copy, {});
    QVERIFY(program.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(program.readAllStandardError())
                .contains(QStringLiteral("找不到Graph控件!")));
    // Besides the message, the program must end with a nonzero status.
    QVERIFY(program.exitCode() != 0);
  }

  // Started where no display can be opened, the program says so in one line and ends with
  // status 1 instead of Qt's reinstall hint and an abort.
  void noDisplaySaysSoInOneLine_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no display set") << QString() << QStringLiteral("DISPLAY not set");
    QTest::newRow("display without server")
        << QStringLiteral(":9797") << QStringLiteral("DISPLAY \":9797\"");
  }

  void noDisplaySaysSoInOneLine() {
    QFETCH(QString, display);
    QFETCH(QString, shown);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes every variable that could pick a platform or a display, so only the row's DISPLAY
    // value, if any, remains.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(environment);
    program.start(ProgramFolderQt() + QStringLiteral("/ZoltMotorSizer"), {});
    QVERIFY(program.waitForFinished(30000));
    // A normal exit means no abort or crash; the status must be exactly 1.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines =
        QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith(
                 QStringLiteral("ZoltMotorSizer cannot start: no display could be opened")),
             qPrintable(lines.front()));
    QVERIFY2(lines.front().contains(shown), qPrintable(lines.front()));
  }

  void enterAndEscapeChangeNothing() {
    EnterWorkedMove();
    QLineEdit* distance = Field(Linear(), id::kTravelDistanceEntry);
    distance->setFocus();
    // Return, keypad Enter and Escape go to the focused entry field, and one more Escape goes to
    // the window itself.
    QTest::keyClick(distance, Qt::Key_Return);
    QTest::keyClick(distance, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(distance, Qt::Key_Escape);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(window_->isVisible());
    // An empty RMS field shows that no key started a calculation.
    QCOMPARE(Text(Linear(), id::kRequiredRms), QString());
    QCOMPARE(distance->text(), QStringLiteral("1"));
    QVERIFY(presenter_.messages.isEmpty());
  }
};

}  // namespace zolt

// Creates the application object and runs every test slot of MainWindowTest.
QTEST_MAIN(zolt::MainWindowTest)
#include "MainWindowTest.moc"
