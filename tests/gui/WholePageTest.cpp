// On a screen with room for it the window opens showing the whole linear page, every row of
// the conditions and results included, with nothing to scroll.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "support/MainWindowFixture.h"

namespace zolt {

class WholePageTest : public testing::MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { LoadPlotModule(); }

  void cleanup() { window_.reset(); }

  void opensWithTheWholeLinearPageInSight() {
    QVERIFY2(QGuiApplication::primaryScreen()->size().height() >= 1440,
             "runs on the large screen of its configuration");
    OpenWindow(std::string(ZOLT_FIXTURES_DIR) + "/pages/Database");
    QWidget& page = window_->LinearPageDialog();
    auto* area = qobject_cast<QScrollArea*>(page.parentWidget()->parentWidget());
    QVERIFY(area != nullptr);
    QCOMPARE(page.height(), area->viewport()->height());
    QVERIFY(page.height() >= page.minimumSizeHint().height());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::WholePageTest)
#include "WholePageTest.moc"
