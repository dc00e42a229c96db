// The keyboard as a user's keys reach the window: every key here goes to a native window
// (QWindow), as the platform delivers it, and Qt passes it on to the widget with the focus.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "WindowFixture.h"
#include "controls/ControlIds.h"
#include "gui/DlgCalcInertia.h"

namespace zolt {
namespace {

namespace id = ids;

void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

QStringList NamesOf(const QStringList& ids) {
  QStringList names;
  for (const QString& control : ids) names << QStringLiteral("control") + control;
  return names;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture fixture_;
  ZoltMotorSizerDlg* window_ = nullptr;

  WidgetControls& Linear() { return window_->LinearPageDialog().Controls(); }

  // Opens a drop-down list as a click would; returns its popup.
  QWidget* OpenList(QComboBox* list) {
    list->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr && QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
  }

 private slots:
  void initTestCase() {
    QVERIFY2(fixture_.SetUpApplication(), "the plot module must be built beside the tests");
  }
  void init() { window_ = &fixture_.OpenWindow(); }
  void cleanup() { fixture_.CloseWindow(); }

  void enterAndEscapeDismissAMessageBox_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
  }

  void enterAndEscapeDismissAMessageBox() {
    QFETCH(int, key);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ZoltMotorSizer"), QStringLiteral("text"),
                    QMessageBox::Ok, window_);
    box.setWindowModality(Qt::NonModal);  // the modal watchdog stays out of it
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    Press(&box, static_cast<Qt::Key>(key));
    QTRY_VERIFY2(!box.isVisible(), "the key did not reach the message box");
    QVERIFY(window_->isVisible());
  }

  // The File menu's dialogs: Enter chooses the file typed, Escape cancels.
  void enterAndEscapeAnswerAFileDialog_data() { enterAndEscapeDismissAMessageBox_data(); }

  void enterAndEscapeAnswerAFileDialog() {
    QFETCH(int, key);
    QFileDialog dialog(window_, QString(), QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::NonModal);  // the modal watchdog stays out of it
    dialog.selectFile(QStringLiteral("axis.zms"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Press(&dialog, static_cast<Qt::Key>(key));
    QTRY_VERIFY2(!dialog.isVisible(), "the key did not reach the file dialog");
    QCOMPARE(dialog.result(),
             key == Qt::Key_Escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
  }

  // Everywhere else the keys are discarded: Enter presses no button and Escape closes neither
  // the main window nor the inertia calculator.
  void enterAndEscapeChangeNothingElsewhere_data() {
    QTest::addColumn<bool>("calculator");
    QTest::addColumn<int>("key");
    for (const auto& [name, key] :
         {std::pair{"Return", Qt::Key_Return}, std::pair{"keypad Enter", Qt::Key_Enter},
          std::pair{"Escape", Qt::Key_Escape}}) {
      QTest::newRow(qPrintable(QStringLiteral("main window, ") + QLatin1String(name)))
          << false << int(key);
      QTest::newRow(qPrintable(QStringLiteral("calculator, ") + QLatin1String(name)))
          << true << int(key);
    }
  }

  void enterAndEscapeChangeNothingElsewhere() {
    QFETCH(bool, calculator);
    QFETCH(int, key);
    QWidget* target = window_;
    if (calculator) {
      window_->RotaryPageDialog().OnCalculatorClicked();
      target = window_->RotaryPageDialog().Calculator();
      QVERIFY(QTest::qWaitForWindowExposed(target));
    } else {
      for (const auto& [field, text] :
           {std::pair{id::kMaxVelocityEntry, "1"}, std::pair{id::kMaxAccelerationEntry, "2"},
            std::pair{id::kTravelDistanceEntry, "1"}, std::pair{id::kPayloadMassEntry, "10"}}) {
        Linear().WidgetAs<QLineEdit>(field)->setText(QString::fromLatin1(text));
      }
      Linear().WidgetAs<QLineEdit>(id::kPayloadMassEntry)->setFocus();
    }
    Press(target, static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();
    QVERIFY(target->isVisible());
    QCOMPARE(QString::fromStdString(Linear().Text(id::kRequiredRms)), QString());
    QCOMPARE(QString::fromStdString(Linear().Text(id::kPayloadMassEntry)),
             calculator ? QString() : QStringLiteral("10"));
    QVERIFY(fixture_.presenter.messages.isEmpty());
  }

  // An open drop-down list takes Enter (choose the highlighted entry) and Escape (close it and
  // keep the choice); without them it held the keyboard until a mouse click.
  void anOpenListTakesEnterAndEscape_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("40%");
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QStringLiteral("40%");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringLiteral("30%");
  }

  void anOpenListTakesEnterAndEscape() {
    QFETCH(int, key);
    QFETCH(QString, chosen);
    Linear().SetText(id::kSafetyRmsLinear, "1.000");
    auto* list = Linear().WidgetAs<QComboBox>(id::kSafetyFactor);
    QWidget* popup = OpenList(list);
    QVERIFY(popup != nullptr);
    Press(popup, Qt::Key_Down);
    Press(popup, static_cast<Qt::Key>(key));
    QTRY_VERIFY2(!popup->isVisible(), "the list is still open");
    QCOMPARE(list->currentText(), chosen);
    // A choice runs the list's handler, which clears the safety fields; closing it does not.
    QCOMPARE(QString::fromStdString(Linear().Text(id::kSafetyRmsLinear)).isEmpty(),
             chosen != QStringLiteral("30%"));
  }

  // Tab goes from the language button through the page in reading order, passes the plots and
  // the display fields by, and comes back to the language button.
  void tabFollowsTheReadingOrder_data() {
    QTest::addColumn<bool>("rotary");
    QTest::addColumn<QStringList>("expected");
    const QStringList motorGroup =
        NamesOf({"1051", "1023", "1068", "1073", "1071", "1221", "1223", "1075"});
    QTest::newRow("linear page") << false
                                 << QStringList{"languageButton"} +
                                        NamesOf({"1003", "1247", "1006", "1007", "1008", "1009",
                                                 "1010", "1011", "1012", "1013", "1014", "1015",
                                                 "1024", "1242", "1245"}) +
                                        motorGroup + QStringList{"languageButton"};
    QTest::newRow("rotary page") << true
                                 << QStringList{"languageButton"} +
                                        NamesOf({"1004", "1247", "1006", "1007", "1008", "1009",
                                                 "1010", "1120", "1116", "1091", "1014", "1015",
                                                 "1024", "1245"}) +
                                        motorGroup + QStringList{"languageButton"};
  }

  void tabFollowsTheReadingOrder() {
    QFETCH(bool, rotary);
    QFETCH(QStringList, expected);
    QApplication::setActiveWindow(window_);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window_->LanguageButton()));
    if (rotary) {
      window_->Menu().Action(MenuItem::RotaryTab)->setChecked(true);
      window_->Tabs()->setCurrentIndex(1);
    }
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < expected.size(); ++step) {
      Press(window_, Qt::Key_Tab);
      visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("nothing"));
    }
    QCOMPARE(visited, expected);
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::KeyboardTest)
#include "KeyboardTest.moc"
