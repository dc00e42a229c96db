// The window on small screens and at 200%: it fits down to 1024 x 600, where a page scrolls
// instead of being cut off, a larger window gives its extra room to the plots, and pictures
// are drawn at the screen's resolution.

#include <QAction>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "WindowFixture.h"
#include "controls/ControlIds.h"
#include "gui/DlgCalcInertia.h"

namespace zolt {
namespace {

namespace id = ids;

QScrollArea* ScrollAreaOf(QWidget* page) {
  for (QWidget* up = page->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(up)) return area;
  }
  return nullptr;
}

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture fixture_;

  void Resize(QWidget& window, QSize size) {
    window.resize(size);
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() {
    QVERIFY2(fixture_.SetUpApplication(), "the plot module must be built beside the tests");
  }
  void cleanup() { fixture_.CloseWindow(); }

  // Window sizes of common screens: the whole screen less a panel and the title bar.
  void fitsAndScrolls_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 x 600") << QSize(1024, 600);
    QTest::newRow("1280 x 720 less a title bar") << QSize(1280, 690);
    QTest::newRow("1366 x 768 less a 32-pixel panel and a title bar") << QSize(1366, 706);
  }

  void fitsAndScrolls() {
    QFETCH(QSize, size);
    ZoltMotorSizerDlg& window = fixture_.OpenWindow();
    Resize(window, size);
    QCOMPARE(window.size(), size);
    window.Menu().Action(MenuItem::RotaryTab)->setChecked(true);
    for (DlgSizingPage* page : {static_cast<DlgSizingPage*>(&window.LinearPageDialog()),
                                static_cast<DlgSizingPage*>(&window.RotaryPageDialog())}) {
      window.Tabs()->setCurrentIndex(page == &window.LinearPageDialog() ? 0 : 1);
      QCoreApplication::processEvents();
      // Never squeezed below what its layout needs, so nothing in it is cut off ...
      const QSize needed = page->minimumSizeHint();
      QVERIFY2(page->width() >= needed.width() && page->height() >= needed.height(),
               qPrintable(QStringLiteral("%1 is %2 x %3, needs %4 x %5")
                              .arg(page->objectName())
                              .arg(page->width())
                              .arg(page->height())
                              .arg(needed.width())
                              .arg(needed.height())));
      // ... and what the window cannot show is scrolled to.
      QScrollArea* area = ScrollAreaOf(page);
      QVERIFY(area != nullptr);
      const QSize shown = area->viewport()->size();
      QCOMPARE(area->verticalScrollBar()->maximum(), qMax(0, page->height() - shown.height()));
      QCOMPARE(area->horizontalScrollBar()->maximum(), qMax(0, page->width() - shown.width()));
    }
    // A page fits the width of the smallest screen: it only ever scrolls up and down.
    QVERIFY2(window.LinearPageDialog().minimumSizeHint().width() <= 1024 - 20,
             qPrintable(QString::number(window.LinearPageDialog().minimumSizeHint().width())));
  }

  // A window larger than the page needs gives the room to the plots.
  void extraRoomGoesToThePlots() {
    ZoltMotorSizerDlg& window = fixture_.OpenWindow();
    WidgetControls& page = window.LinearPageDialog().Controls();
    Resize(window, QSize(1366, 706));
    const QSize small = page.Widget(id::kLoadGraph)->size();
    Resize(window, QSize(1920, 1200));
    const QSize large = page.Widget(id::kLoadGraph)->size();
    QVERIFY2(large.width() >= small.width() + 400 && large.height() >= small.height() + 100,
             qPrintable(QStringLiteral("%1 x %2 -> %3 x %4")
                            .arg(small.width())
                            .arg(small.height())
                            .arg(large.width())
                            .arg(large.height())));
  }

  // Minimise and close, resizable by its border, but no maximise box.
  void noMaximiseBox() {
    ZoltMotorSizerDlg& window = fixture_.OpenWindow();
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(window.minimumSize() != window.maximumSize());
  }

  // Every entry of every list shows whole: "ZLU Ironless U-Channel" in "Motor Family" too.
  void listsAreWideEnoughForTheirEntries() {
    ZoltMotorSizerDlg& window = fixture_.OpenWindow(ProgramFolder() + "/Database");
    Resize(window, QSize(1024, 600));
    for (DlgSizingPage* page : {static_cast<DlgSizingPage*>(&window.LinearPageDialog()),
                                static_cast<DlgSizingPage*>(&window.RotaryPageDialog())}) {
      for (const ControlId list :
           {id::kSafetyFactor, id::kMotorFamily, id::kSelectedMotor, id::kSuitableMotors}) {
        auto* combo = page->Controls().WidgetAs<QComboBox>(list);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
          const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
          QVERIFY2(text.width() >= needed,
                   qPrintable(QStringLiteral("\"%1\" needs %2 pixels, %3 has %4")
                                  .arg(combo->itemText(i))
                                  .arg(needed)
                                  .arg(combo->objectName())
                                  .arg(text.width())));
        }
      }
    }
  }

  // At 200% a shape picture is drawn with twice the detail, not as a bitmap blown up: a blown-up
  // bitmap has every 2 x 2 block of pixels in one colour.
  void shapePicturesAreSharpAtTwiceTheScale() {
    ZoltMotorSizerDlg& window = fixture_.OpenWindow();
    window.RotaryPageDialog().OnCalculatorClicked();
    DlgCalcInertia& calculator = *window.RotaryPageDialog().Calculator();
    for (int shape = 0; shape < kShapeKindCount; ++shape) {
      QWidget* page = calculator.ShapePageWidget(static_cast<ShapeKind>(shape));
      QWidget* picture = nullptr;
      for (QWidget* child : page->findChildren<QWidget*>()) {
        if (child->size() == QSize(123, 101)) picture = child;
      }
      QVERIFY(picture != nullptr);
      QImage image(picture->size() * 2, QImage::Format_RGB32);
      image.setDevicePixelRatio(2);
      image.fill(Qt::white);
      picture->render(&image);
      int detailed = 0;
      for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
          const QRgb corner = image.pixel(x, y);
          if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
              image.pixel(x + 1, y + 1) != corner) {
            ++detailed;
          }
        }
      }
      QVERIFY2(
          detailed > 300,
          qPrintable(QStringLiteral("shape %1: %2 blocks with detail").arg(shape).arg(detailed)));
    }
    calculator.hide();
  }
};

}  // namespace zolt

QTEST_MAIN(zolt::SmallScreenTest)
#include "SmallScreenTest.moc"
