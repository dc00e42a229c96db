// The artwork as the application gets it: through resources.qrc, compiled into the program.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <cstdlib>

namespace {

// Counts a pixel as light cyan when red is above 100, green and blue each exceed red by more than
// 20, and green and blue lie within 40 of each other. For example, (150, 220, 230) passes, while
// pure white (255, 255, 255) fails because green is not above red + 20, so the white background is
// not counted.
bool IsLightCyan(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  return r > 100 && g > r + 20 && b > r + 20 && std::abs(g - b) < 40;
}

// A shape picture (SVG) drawn at its size in the calculator, 123 x 101.
QImage ShapePicture(const QString& path) {
  QImageReader reader(path);
  // Scaling at read time makes the SVG render straight at 123 x 101, so the corner and coverage
  // checks see the pixels at the calculator's size rather than a resampled image.
  reader.setScaledSize(QSize(123, 101));
  return reader.read();
}

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void bannerIsADarkStripOfItsFixedSize();
  void iconLoadsAsPng();
  void shapePicturesAreLightCyanSolidsOnWhite_data();
  void shapePicturesAreLightCyanSolidsOnWhite();
  void everyShapeHasItsOwnPicture();
};

void ArtworkTest::bannerIsADarkStripOfItsFixedSize() {
  const QImage banner(QStringLiteral(":/banner.png"));
  QCOMPARE(banner.size(), QSize(1165, 80));
  // Dark where the page's language button and tab strip meet it: its right part.
  double lightness = 0.0;
  int samples = 0;
  // Samples every 7th column from x = 600 and every 5th of the first 76 rows. On the 1165-wide
  // banner that is 81 columns (600 to 1160) times 16 rows (0 to 75), so 1296 samples whose mean
  // lightness must stay below 0.25.
  for (int x = 600; x < banner.width(); x += 7) {
    for (int y = 0; y < 76; y += 5) {
      lightness += QColor(banner.pixel(x, y)).lightnessF();
      ++samples;
    }
  }
  QVERIFY(lightness / samples < 0.25);
}

void ArtworkTest::iconLoadsAsPng() {
  QCOMPARE(QImage(QStringLiteral(":/icons/hicolor/256x256/zoltmotorsizer.png")).size(), QSize(256, 256));
}

void ArtworkTest::shapePicturesAreLightCyanSolidsOnWhite_data() {
  QTest::addColumn<QString>("path");
  for (const char* name : {"solid-cylinder", "hollow-cylinder", "solid-rectangle", "sphere", "cone", "frustum-cone"}) {
    QTest::newRow(name) << QStringLiteral(":/shapes/%1.svg").arg(QString::fromLatin1(name));
  }
}

void ArtworkTest::shapePicturesAreLightCyanSolidsOnWhite() {
  QFETCH(QString, path);
  const QImage picture = ShapePicture(path);
  QCOMPARE(picture.size(), QSize(123, 101));
  // 122 and 100 are the last column and row of a 123 x 101 image, so these are its four corner
  // pixels.
  for (const QPoint corner : {QPoint(0, 0), QPoint(122, 0), QPoint(0, 100), QPoint(122, 100)}) {
    const QColor color(picture.pixel(corner));
    QVERIFY2(color == QColor(Qt::white), qPrintable(QStringLiteral("the corner at %1,%2 is %3")
                                                         .arg(corner.x())
                                                         .arg(corner.y())
                                                         .arg(color.name())));
  }
  // The threshold below is 123 * 101 / 10 = 1242 in integer division, about a tenth of the 12423
  // pixels.
  int cyan = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) cyan += IsLightCyan(picture.pixel(x, y)) ? 1 : 0;
  }
  // The solid fills a good part of the picture.
  QVERIFY2(cyan > 123 * 101 / 10, qPrintable(QString::number(cyan)));
}

void ArtworkTest::everyShapeHasItsOwnPicture() {
  QSet<QByteArray> pictures;
  for (const char* name : {"solid-cylinder", "hollow-cylinder", "solid-rectangle", "sphere", "cone", "frustum-cone"}) {
    const QImage picture = ShapePicture(QStringLiteral(":/shapes/%1.svg").arg(QString::fromLatin1(name)));
    // The key is each rendering's raw pixel bytes, so two shapes that render identically fall into
    // one set entry and the count below drops under 6.
    pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
  }
  QCOMPARE(pictures.size(), 6);
}

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
