// The artwork as the application carries it: the resources of zolt_gui, read by the paths the
// windows use, and shown by the inertia calculator.

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <cstddef>
#include <cstdlib>

#include "controls/MemoryControls.h"
#include "gui/Artwork.h"
#include "gui/DlgCalcInertia.h"
#include "gui/MessagePresenter.h"
#include "gui/ShapePicture.h"

namespace {

using zolt::kShapePictures;

// Red must be above 100, green and blue must each clear red by more than 20, and green and blue
// must be within 40 of each other. (150, 220, 230) passes; white fails because green does not
// exceed red.
bool IsLightCyan(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  return r > 100 && g > r + 20 && b > r + 20 && std::abs(g - b) < 40;
}

// A shape picture (SVG) drawn at its size in the calculator, 123 x 101.
QImage ShapePicture(const QString& path) {
  // Scaling while reading renders the SVG at the calculator's size, so the corner points and pixel
  // counts below refer to 123 × 101.
  QImageReader reader(path);
  reader.setScaledSize(QSize(123, 101));
  return reader.read();
}

QImage Picture(const char* path) { return QImage(QString::fromLatin1(path)); }

class NoMessages final : public zolt::MessagePresenter {
 public:
  // Any message, question or file dialog fails the test. Show can use QFAIL, which returns; the
  // others call qFail so they can still return a value.
  void Show(QWidget*, const QString& text) override { QFAIL(qPrintable(text)); }
  UnsavedChoice AskToSave(QWidget*, const QString& question) override {
    QTest::qFail(qPrintable(question), __FILE__, __LINE__);
    return UnsavedChoice::Cancel;
  }
  QString ChooseFileToOpen(QWidget*, const QString& filter) override {
    QTest::qFail(qPrintable(filter), __FILE__, __LINE__);
    return {};
  }
  QString ChooseFileToSave(QWidget* owner, const QString& filter, const QString&,
                           const QString&) override {
    return ChooseFileToOpen(owner, filter);
  }
};

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void bannerIsADarkStripOfItsFixedSize();
  void windowIconIsASquareOf256Pixels();
  void shapePicturesAreLightCyanSolidsOnWhite_data();
  void shapePicturesAreLightCyanSolidsOnWhite();
  void everyShapeHasItsOwnPicture();
  void calculatorShowsEachShapeItsPicture();
};

void ArtworkTest::bannerIsADarkStripOfItsFixedSize() {
  const QImage banner = Picture(zolt::kBannerPicture);
  QCOMPARE(banner.size(), QSize(1165, 80));
  // Dark where the page's language button and tab strip meet it: its right part.
  double lightness = 0.0;
  int samples = 0;
  // Samples every 7th column from x = 600 and every 5th row above y = 76; the mean HSL lightness
  // must stay below 0.25.
  for (int x = 600; x < banner.width(); x += 7) {
    for (int y = 0; y < 76; y += 5) {
      lightness += QColor(banner.pixel(x, y)).lightnessF();
      ++samples;
    }
  }
  QVERIFY(lightness / samples < 0.25);
}

void ArtworkTest::windowIconIsASquareOf256Pixels() {
  QCOMPARE(Picture(zolt::kWindowIconPicture).size(), QSize(256, 256));
}

void ArtworkTest::shapePicturesAreLightCyanSolidsOnWhite_data() {
  QTest::addColumn<QString>("path");
  for (const char* path : kShapePictures) QTest::newRow(path) << QString::fromLatin1(path);
}

void ArtworkTest::shapePicturesAreLightCyanSolidsOnWhite() {
  QFETCH(QString, path);
  const QImage picture = ShapePicture(path);
  QCOMPARE(picture.size(), QSize(123, 101));
  // The four extreme pixels must all be pure white.
  for (const QPoint corner : {QPoint(0, 0), QPoint(122, 0), QPoint(0, 100), QPoint(122, 100)}) {
    const QColor color(picture.pixel(corner));
    QVERIFY2(color == QColor(Qt::white), qPrintable(QStringLiteral("the corner at %1,%2 is %3")
                                                        .arg(corner.x())
                                                        .arg(corner.y())
                                                        .arg(color.name())));
  }
  int cyan = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) cyan += IsLightCyan(picture.pixel(x, y)) ? 1 : 0;
  }
  // The solid fills a good part of the picture.
  QVERIFY2(cyan > 123 * 101 / 10, qPrintable(QString::number(cyan)));
}

void ArtworkTest::everyShapeHasItsOwnPicture() {
  QSet<QByteArray> pictures;
  for (const char* path : kShapePictures) {
    const QImage picture = ShapePicture(QString::fromLatin1(path));
    // Keys are the raw pixel bytes, so two shapes that render identically fall into one entry and
    // the count comes up short.
    pictures.insert(
        QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
  }
  QCOMPARE(pictures.size(), static_cast<qsizetype>(kShapePictures.size()));
}

void ArtworkTest::calculatorShowsEachShapeItsPicture() {
  zolt::MemoryControls rotaryPage;
  NoMessages presenter;
  zolt::DlgCalcInertia calculator(rotaryPage, presenter, nullptr);
  // The i-th picture path is paired with ShapeKind i.
  for (std::size_t i = 0; i < kShapePictures.size(); ++i) {
    const auto kind = static_cast<zolt::ShapeKind>(i);
    bool shown = false;
    for (const zolt::ShapePicture* picture :
         calculator.ShapePageWidget(kind)->findChildren<zolt::ShapePicture*>()) {
      // Any ShapePicture child on the shape's page with the matching SVG path counts.
      shown |= picture->SvgPath() == QString::fromLatin1(kShapePictures[i]);
    }
    QVERIFY2(shown, kShapePictures[i]);
  }
}

// QTEST_MAIN supplies main and the application object that the calculator's widgets need.
QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
