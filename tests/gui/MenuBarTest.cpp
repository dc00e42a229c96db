// The menu bar: the rotary page's tab from the View menu, the inertia calculator from the Tools
// menu, the About box from the Help menu, all in the language shown.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>

#include "WindowFixture.h"
#include "controls/ControlIds.h"
#include "gui/DlgCalcInertia.h"

namespace zolt {

class MenuBarTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture fixture_;
  ZoltMotorSizerDlg* window_ = nullptr;

  QAction* Action(MenuItem item) { return window_->Menu().Action(item); }
  QStringList TabTexts() {
    QStringList texts;
    for (int i = 0; i < window_->Tabs()->count(); ++i) texts << window_->Tabs()->tabText(i);
    return texts;
  }

 private slots:
  void initTestCase() {
    QVERIFY2(fixture_.SetUpApplication(), "the plot module must be built beside the tests");
  }
  void init() { window_ = &fixture_.OpenWindow(); }
  void cleanup() { fixture_.CloseWindow(); }

  // The menu bar changes nothing of the start: one tab, the linear page, English.
  void startsWithTheLinearTabOnly() {
    QCOMPARE(TabTexts(), QStringList{QStringLiteral("Linear Motor")});
    QVERIFY(!Action(MenuItem::RotaryTab)->isChecked());
    QVERIFY(Action(MenuItem::RotaryTab)->isCheckable());
    QVERIFY(window_->LinearPageDialog().isVisible());
    QVERIFY(!window_->RotaryPageDialog().isVisible());
    QStringList menus;
    for (QAction* menu : window_->Menu().Bar()->actions()) menus << menu->text();
    QCOMPARE(menus, (QStringList{"&File", "&View", "&Tools", "&Help"}));
  }

  // The rotary page's tab shows the page as it is: what was put there before the tab existed.
  void viewMenuAddsTheRotaryTab() {
    WidgetControls& rotary = window_->RotaryPageDialog().Controls();
    rotary.WidgetAs<QLineEdit>(ids::kDwellTimeEntry)->setText(QStringLiteral("0.25"));
    Action(MenuItem::RotaryTab)->trigger();
    QCOMPARE(TabTexts(), (QStringList{"Linear Motor", "Direct-Drive Rotary"}));
    QCOMPARE(window_->Tabs()->currentIndex(), 0);
    window_->Tabs()->setCurrentIndex(1);
    QVERIFY(window_->RotaryPageDialog().isVisible());
    QVERIFY(!window_->LinearPageDialog().isVisible());
    QCOMPARE(rotary.WidgetAs<QLineEdit>(ids::kDwellTimeEntry)->text(), QStringLiteral("0.25"));

    // A language switch keeps both tabs and the page shown, and switches the menus too.
    window_->LanguageButton()->click();
    QCOMPARE(TabTexts(), (QStringList{"直线电机", "直驱旋转电机"}));
    QCOMPARE(window_->Tabs()->currentIndex(), 1);
    QVERIFY(window_->RotaryPageDialog().isVisible());
    QCOMPARE(Action(MenuItem::ViewMenu)->text(), QStringLiteral("视图(&V)"));
    QCOMPARE(Action(MenuItem::RotaryTab)->text(), QStringLiteral("直驱旋转电机(&D)"));
    QCOMPARE(Action(MenuItem::InertiaCalculator)->text(), QStringLiteral("惯量计算器(&I)…"));

    // Unchecked, the tab goes and the linear page is shown again.
    Action(MenuItem::RotaryTab)->trigger();
    QCOMPARE(TabTexts(), QStringList{QStringLiteral("直线电机")});
    QVERIFY(window_->LinearPageDialog().isVisible());
    QVERIFY(!window_->RotaryPageDialog().isVisible());
  }

  // Alt+V opens the View menu and Enter chooses its entry: the keys reach an open menu.
  void viewMenuFromTheKeyboard() {
    QApplication::setActiveWindow(window_);
    QTRY_VERIFY(window_->isActiveWindow());
    QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(Action(MenuItem::RotaryTab)->isChecked());
    QCOMPARE(window_->Tabs()->count(), 2);
  }

  void toolsMenuOpensTheCalculatorOnTheRotaryPage() {
    Action(MenuItem::InertiaCalculator)->trigger();
    DlgCalcInertia* calculator = window_->RotaryPageDialog().Calculator();
    QVERIFY(calculator != nullptr && calculator->isVisible());
    QVERIFY(Action(MenuItem::RotaryTab)->isChecked());
    QCOMPARE(window_->Tabs()->currentIndex(), 1);
    QVERIFY(window_->RotaryPageDialog().isVisible());
    calculator->hide();
  }

  void helpMenuShowsAboutInTheLanguageShown() {
    Action(MenuItem::About)->trigger();
    QCOMPARE(fixture_.presenter.messages.size(), 1);
    QVERIFY2(fixture_.presenter.messages[0].startsWith(QStringLiteral("ZoltMotorSizer 2.2")),
             qPrintable(fixture_.presenter.messages[0]));
    QVERIFY(fixture_.presenter.messages[0].contains(QStringLiteral("servo motor")));
    window_->LanguageButton()->click();
    Action(MenuItem::About)->trigger();
    QVERIFY(fixture_.presenter.messages[1].contains(QStringLiteral("伺服电机")));
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::MenuBarTest)
#include "MenuBarTest.moc"
