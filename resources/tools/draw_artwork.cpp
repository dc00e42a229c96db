// Draws the program's artwork into a resources folder: the banner, the application icon at its
// sizes (rendered from icons/zoltmotorsizer.svg) and the six shape pictures of the inertia
// calculator (SVG, so they stay sharp at any scale). Run it again after changing a drawing; see
// README.md beside it.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QTextStream>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// ---------------------------------------------------------------------------------------------
// Shape pictures: 123 x 101, the solid in light cyan on white, the axis X as a thin red arrow,
// dimensions as thin black arrows labelled in capitals.

constexpr int kShapeWidth = 123;
constexpr int kShapeHeight = 101;

const QColor kOutline(0x2e, 0x7d, 0x8c);
const QColor kCyanLight(0xe4, 0xfb, 0xfe);
const QColor kCyanMid(0xb4, 0xee, 0xf6);
const QColor kCyanDark(0x80, 0xd2, 0xe0);
const QColor kCyanTop(0xcf, 0xf6, 0xfb);
const QColor kHole(0x6f, 0xb9, 0xc7);
const QColor kDimension(0x00, 0x00, 0x00);
const QColor kAxis(0xc0, 0x28, 0x28);

QFont LabelFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(8);
  font.setStretch(QFont::Condensed);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// A body lit from the left: light at its left edge, darker to the right.
QLinearGradient SideShade(double left, double right) {
  QLinearGradient shade(left, 0, right, 0);
  shade.setColorAt(0.0, kCyanLight);
  shade.setColorAt(0.45, kCyanMid);
  shade.setColorAt(1.0, kCyanDark);
  return shade;
}

void ArrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& color, double length = 4.5,
               double halfWidth = 1.9) {
  const QPointF d = tip - from;
  const double n = std::hypot(d.x(), d.y());
  if (n == 0.0) return;
  const QPointF u = d / n;
  const QPointF v(-u.y(), u.x());
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip - u * length + v * halfWidth);
  head.lineTo(tip - u * length - v * halfWidth);
  head.closeSubpath();
  p.fillPath(head, color);
}

void ThinLine(QPainter& p, QPointF a, QPointF b, const QColor& color, double width = 1.0) {
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

// A dimension: a line with an arrowhead at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b) {
  ThinLine(p, a, b, kDimension);
  ArrowHead(p, a, b, kDimension);
  ArrowHead(p, b, a, kDimension);
}

// A radius: from the centre to the rim, one arrowhead at the rim.
void Radius(QPainter& p, QPointF centre, QPointF rim) {
  ThinLine(p, centre, rim, kDimension);
  ArrowHead(p, rim, centre, kDimension);
  p.setPen(Qt::NoPen);
  p.setBrush(kDimension);
  p.drawEllipse(centre, 1.0, 1.0);
}

void Extension(QPainter& p, QPointF a, QPointF b) { ThinLine(p, a, b, QColor(0x9a, 0x9a, 0x9a)); }

// The axis of rotation: a thin arrow from tail to tip, labelled X beside its tip.
void Axis(QPainter& p, QPointF tail, QPointF tip, QPointF labelAt) {
  QPen pen(kAxis, 1.0, Qt::DashDotLine, Qt::FlatCap);
  pen.setDashPattern({6.0, 2.0, 1.5, 2.0});
  p.setPen(pen);
  const QPointF d = tip - tail;
  const QPointF beforeHead = tip - d / std::hypot(d.x(), d.y()) * 4.0;
  p.drawLine(tail, beforeHead);
  ArrowHead(p, tip, tail, kAxis, 5.0, 2.3);
  QFont font = LabelFont();
  font.setBold(true);
  const QFontMetricsF metrics(font);
  const QString x = QStringLiteral("X");
  QPainterPath glyph;
  glyph.addText(labelAt.x() - metrics.horizontalAdvance(x) / 2.0,
                labelAt.y() + (metrics.ascent() - metrics.descent()) / 2.0, font, x);
  p.fillPath(glyph, kAxis);
}

enum class Anchor { Left, Centre, Right };

// A label whose text box is placed by its vertical middle at y; angle -90 runs it upwards.
void Label(QPainter& p, const QString& text, QPointF at, Anchor anchor, double angle = 0.0) {
  const QFont font = LabelFont();
  const QFontMetricsF metrics(font);
  const double w = metrics.horizontalAdvance(text);
  double left = 0.0;
  switch (anchor) {
    case Anchor::Left: left = 0.0; break;
    case Anchor::Centre: left = -w / 2.0; break;
    case Anchor::Right: left = -w; break;
  }
  p.save();
  p.translate(at);
  p.rotate(angle);
  // As outlines, so the picture looks the same wherever it is drawn, whatever fonts are there.
  QPainterPath glyphs;
  glyphs.addText(left, (metrics.ascent() - metrics.descent()) / 2.0, font, text);
  p.fillPath(glyphs, kDimension);
  p.restore();
}

void Outlined(QPainter& p, const QPainterPath& path, const QBrush& fill) {
  p.setPen(QPen(kOutline, 1.0));
  p.setBrush(fill);
  p.drawPath(path);
}

// An upright cylinder (or tube when holeRx > 0) seen slightly from above.
void UprightCylinder(QPainter& p, double cx, double topY, double bottomY, double rx, double ry,
                     double holeRx) {
  QPainterPath body;
  body.moveTo(cx - rx, topY);
  body.lineTo(cx - rx, bottomY);
  body.arcTo(QRectF(cx - rx, bottomY - ry, 2 * rx, 2 * ry), 180.0, 180.0);
  body.lineTo(cx + rx, topY);
  body.arcTo(QRectF(cx - rx, topY - ry, 2 * rx, 2 * ry), 0.0, -180.0);
  body.closeSubpath();
  Outlined(p, body, SideShade(cx - rx, cx + rx));
  QPainterPath top;
  top.addEllipse(QPointF(cx, topY), rx, ry);
  Outlined(p, top, kCyanTop);
  if (holeRx > 0.0) {
    const double holeRy = ry * holeRx / rx;
    QPainterPath hole;
    hole.addEllipse(QPointF(cx, topY), holeRx, holeRy);
    QLinearGradient depth(cx - holeRx, 0, cx + holeRx, 0);
    depth.setColorAt(0.0, kHole.darker(115));
    depth.setColorAt(1.0, kCyanMid);
    Outlined(p, hole, depth);
  }
}

// A cone or frustum standing on its base; topRx 0 makes a cone with its apex at topY.
void UprightCone(QPainter& p, double cx, double topY, double bottomY, double topRx, double bottomRx,
                 double bottomRy) {
  const double topRy = bottomRy * topRx / bottomRx;
  QPainterPath body;
  body.moveTo(cx - topRx, topY);
  body.lineTo(cx - bottomRx, bottomY);
  body.arcTo(QRectF(cx - bottomRx, bottomY - bottomRy, 2 * bottomRx, 2 * bottomRy), 180.0, 180.0);
  body.lineTo(cx + topRx, topY);
  if (topRx > 0.0) body.arcTo(QRectF(cx - topRx, topY - topRy, 2 * topRx, 2 * topRy), 0.0, -180.0);
  body.closeSubpath();
  Outlined(p, body, SideShade(cx - bottomRx, cx + bottomRx));
  // The hidden back half of the base, as a faint line.
  p.setPen(QPen(kOutline.lighter(150), 0.6, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(cx - bottomRx, bottomY - bottomRy, 2 * bottomRx, 2 * bottomRy), 0, 180 * 16);
  if (topRx > 0.0) {
    QPainterPath top;
    top.addEllipse(QPointF(cx, topY), topRx, topRy);
    Outlined(p, top, kCyanTop);
  }
}

// Whole coordinates fall on pixel centres, so that 1-pixel lines along the axes stay crisp.
void PrepareShapePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(0.5, 0.5);
}

// A shape picture as SVG, so it stays sharp at any scale: white, then the drawing.
void SaveShape(const std::function<void(QPainter&)>& draw, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kShapeWidth, kShapeHeight));
  svg.setViewBox(QRect(0, 0, kShapeWidth, kShapeHeight));
  svg.setTitle(QFileInfo(path).completeBaseName());
  QPainter p(&svg);
  p.fillRect(QRect(0, 0, kShapeWidth, kShapeHeight), Qt::white);
  PrepareShapePainter(p);
  draw(p);
  if (!p.end()) {
    QTextStream(stderr) << "cannot write " << path << "\n";
    std::exit(1);
  }
  QTextStream(stdout) << path << "\n";
}

void SolidCylinder(QPainter& p) {
  const double cx = 46, top = 24, bottom = 74, rx = 22, ry = 6.5;
  UprightCylinder(p, cx, top, bottom, rx, ry, 0.0);
  Axis(p, {cx, 86}, {cx, 3}, {cx + 7, 8});
  // O D below the base.
  Extension(p, {cx - rx, bottom + 2}, {cx - rx, 94});
  Extension(p, {cx + rx, bottom + 2}, {cx + rx, 94});
  Dimension(p, {cx - rx, 91}, {cx + rx, 91});
  Label(p, QStringLiteral("O D"), {cx + rx + 4, 91}, Anchor::Left);
  // LENGTH beside the body.
  Extension(p, {cx + rx + 2, top}, {cx + rx + 13, top});
  Extension(p, {cx + rx + 2, bottom}, {cx + rx + 13, bottom});
  Dimension(p, {cx + rx + 10, top}, {cx + rx + 10, bottom});
  Label(p, QStringLiteral("LENGTH"), {cx + rx + 14, (top + bottom) / 2}, Anchor::Left);
}

void HollowCylinder(QPainter& p) {
  const double cx = 46, top = 28, bottom = 74, rx = 22, ry = 6.5, hole = 11;
  UprightCylinder(p, cx, top, bottom, rx, ry, hole);
  Axis(p, {cx, 86}, {cx, 3}, {cx - 7, 7});
  // I D above the opening.
  Extension(p, {cx - hole, top - 2}, {cx - hole, 11});
  Extension(p, {cx + hole, top - 2}, {cx + hole, 11});
  Dimension(p, {cx - hole, 14}, {cx + hole, 14});
  Label(p, QStringLiteral("ID"), {cx + hole + 4, 14}, Anchor::Left);
  // O D below the base.
  Extension(p, {cx - rx, bottom + 2}, {cx - rx, 94});
  Extension(p, {cx + rx, bottom + 2}, {cx + rx, 94});
  Dimension(p, {cx - rx, 91}, {cx + rx, 91});
  Label(p, QStringLiteral("O D"), {cx + rx + 4, 91}, Anchor::Left);
  // LENGTH beside the body.
  Extension(p, {cx + rx + 2, top}, {cx + rx + 13, top});
  Extension(p, {cx + rx + 2, bottom}, {cx + rx + 13, bottom});
  Dimension(p, {cx + rx + 10, top}, {cx + rx + 10, bottom});
  Label(p, QStringLiteral("LENGTH"), {cx + rx + 14, (top + bottom) / 2}, Anchor::Left);
}

void SolidRectangle(QPainter& p) {
  // Front face, and the depth (width) drawn obliquely up and to the right.
  const double left = 40, right = 90, top = 40, bottom = 66;
  const QPointF depth(16, -13);
  const QPointF fTL(left, top), fTR(right, top), fBL(left, bottom), fBR(right, bottom);
  QPainterPath front;
  front.addRect(QRectF(fTL, fBR));
  Outlined(p, front, kCyanMid);
  QPainterPath topFace;
  topFace.moveTo(fTL);
  topFace.lineTo(fTL + depth);
  topFace.lineTo(fTR + depth);
  topFace.lineTo(fTR);
  topFace.closeSubpath();
  Outlined(p, topFace, kCyanLight);
  QPainterPath endFace;
  endFace.moveTo(fTR);
  endFace.lineTo(fTR + depth);
  endFace.lineTo(fBR + depth);
  endFace.lineTo(fBR);
  endFace.closeSubpath();
  Outlined(p, endFace, kCyanDark);
  // The axis runs along the length through the middle of the end faces.
  const double axisY = (top + bottom) / 2 + depth.y() / 2;
  Axis(p, {left - 4, axisY}, {120, axisY}, {116, axisY - 8});
  // LENGTH under the front face.
  Extension(p, {left, bottom + 2}, {left, 80});
  Extension(p, {right, bottom + 2}, {right, 80});
  Dimension(p, {left, 77}, {right, 77});
  Label(p, QStringLiteral("LENGTH"), {(left + right) / 2, 88}, Anchor::Centre);
  // HEIGHT at the near end, label to its left.
  Extension(p, {left - 2, top}, {left - 12, top});
  Extension(p, {left - 2, bottom}, {left - 12, bottom});
  Dimension(p, {left - 9, top}, {left - 9, bottom});
  Label(p, QStringLiteral("HEIGHT"), {left - 12, (top + bottom) / 2}, Anchor::Right);
  // WIDTH along the upper edge of the near end, label above it to the left.
  const QPointF away(-4.4, -5.6);  // perpendicular to the depth edge, up and to the left
  Extension(p, fTL + away * 0.3, fTL + away * 1.3);
  Extension(p, fTL + depth + away * 0.3, fTL + depth + away * 1.3);
  Dimension(p, fTL + away, fTL + depth + away);
  Label(p, QStringLiteral("WIDTH"), fTL + depth / 2 + away + QPointF(-5, -4), Anchor::Right);
}

void Sphere(QPainter& p) {
  const QPointF c(46, 48);
  const double r = 30;
  QRadialGradient light(c + QPointF(-r * 0.4, -r * 0.4), r * 1.5);
  light.setColorAt(0.0, Qt::white);
  light.setColorAt(0.25, kCyanLight);
  light.setColorAt(0.7, kCyanMid);
  light.setColorAt(1.0, kCyanDark);
  QPainterPath ball;
  ball.addEllipse(c, r, r);
  Outlined(p, ball, light);
  // The equator, for roundness.
  p.setPen(QPen(kOutline.lighter(140), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - r, c.y() - 7, 2 * r, 14), 180 * 16, 180 * 16);
  Axis(p, {c.x(), 84}, {c.x(), 3}, {c.x() + 7, 8});
  // DIAMETER below.
  Extension(p, {c.x() - r, c.y() + 4}, {c.x() - r, 95});
  Extension(p, {c.x() + r, c.y() + 4}, {c.x() + r, 95});
  Dimension(p, {c.x() - r, 91}, {c.x() + r, 91});
  Label(p, QStringLiteral("DIAMETER"), {c.x() + r + 3, 91}, Anchor::Left);
}

void Cone(QPainter& p) {
  const double cx = 50, apex = 16, base = 74, rx = 28, ry = 7;
  UprightCone(p, cx, apex, base, 0.0, rx, ry);
  Axis(p, {cx, base + ry + 4}, {cx, 3}, {cx - 7, 7});
  // BASE RADIUS on the base, label underneath.
  Radius(p, {cx, base}, {cx + rx, base});
  Label(p, QStringLiteral("BASE RADIUS"), {cx + 8, 93}, Anchor::Centre);
  // HEIGHT to the left, from the apex to the base.
  Extension(p, {cx - 3, apex}, {cx - rx - 12, apex});
  Extension(p, {cx - rx - 2, base}, {cx - rx - 12, base});
  Dimension(p, {cx - rx - 9, apex}, {cx - rx - 9, base});
  Label(p, QStringLiteral("HEIGHT"), {cx - rx - 15, (apex + base) / 2}, Anchor::Centre, -90.0);
}

void FrustumCone(QPainter& p) {
  const double cx = 50, top = 26, base = 74, topRx = 14, rx = 28, ry = 7;
  UprightCone(p, cx, top, base, topRx, rx, ry);
  Axis(p, {cx, base + ry + 4}, {cx, 3}, {cx - 7, 7});
  // TOP RADIUS on the top face, label to its right.
  Radius(p, {cx, top}, {cx + topRx, top});
  Label(p, QStringLiteral("TOP RADIUS"), {cx + topRx + 5, top - 8}, Anchor::Left);
  Extension(p, {cx + topRx + 1, top - 1}, {cx + topRx + 5, top - 6});
  // BASE RADIUS on the base, label underneath.
  Radius(p, {cx, base}, {cx + rx, base});
  Label(p, QStringLiteral("BASE RADIUS"), {cx + 8, 93}, Anchor::Centre);
  // HEIGHT to the left.
  Extension(p, {cx - topRx - 2, top}, {cx - rx - 12, top});
  Extension(p, {cx - rx - 2, base}, {cx - rx - 12, base});
  Dimension(p, {cx - rx - 9, top}, {cx - rx - 9, base});
  Label(p, QStringLiteral("HEIGHT"), {cx - rx - 15, (top + base) / 2}, Anchor::Centre, -90.0);
}

// ---------------------------------------------------------------------------------------------
// Icon and banner.

QImage RenderSvg(const QString& path, int size) {
  QImageReader reader(path);
  reader.setScaledSize(QSize(size, size));
  QImage image = reader.read();
  if (image.isNull()) {
    QTextStream(stderr) << path << ": " << reader.errorString()
                        << " (is the Qt SVG image plugin installed?)\n";
    std::exit(1);
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

// A dark strip of 1165 x 80 with the icon's mark and the name at its left end.
QImage Banner(const QImage& mark) {
  QImage image(1165, 80, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient dark(0, 0, 0, 80);
  dark.setColorAt(0.0, QColor(0x1b, 0x2a, 0x3d));
  dark.setColorAt(1.0, QColor(0x0d, 0x15, 0x20));
  p.fillRect(image.rect(), dark);
  // A faint row of move profiles fading out to the right, as texture.
  for (int i = 0; i < 9; ++i) {
    const double x0 = 470.0 + i * 76.0;
    QColor line(0x5a, 0x8f, 0xd0);
    line.setAlphaF(0.22 * (1.0 - i / 10.0));
    p.setPen(QPen(line, 1.5));
    const QPointF corners[] = {
        {x0, 62}, {x0 + 16, 24}, {x0 + 40, 24}, {x0 + 56, 62}, {x0 + 76, 62}};
    p.drawPolyline(corners, 5);
  }
  // Accent line along the bottom edge.
  QLinearGradient accent(0, 0, 1165, 0);
  accent.setColorAt(0.0, QColor(0xff, 0xb3, 0x19));
  accent.setColorAt(0.6, QColor(0xff, 0xb3, 0x19, 60));
  accent.setColorAt(1.0, QColor(0xff, 0xb3, 0x19, 0));
  p.fillRect(QRectF(0, 77, 1165, 3), accent);

  p.drawImage(QPointF(14, 11), mark);
  QFont name(QStringLiteral("DejaVu Sans"));
  name.setPixelSize(34);
  name.setBold(true);
  p.setFont(name);
  const QFontMetricsF metrics(name);
  const double baseline = 40 + (metrics.ascent() - metrics.descent()) / 2.0;
  double x = 84;
  p.setPen(QColor(0xff, 0xb3, 0x19));
  p.drawText(QPointF(x, baseline), QStringLiteral("Zolt"));
  x += metrics.horizontalAdvance(QStringLiteral("Zolt"));
  p.setPen(QColor(0xf2, 0xf5, 0xf9));
  p.drawText(QPointF(x, baseline), QStringLiteral("MotorSizer"));
  return image;
}

void Save(const QImage& image, const QString& path) {
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  if (!image.save(path, "PNG")) {
    QTextStream(stderr) << "cannot write " << path << "\n";
    std::exit(1);
  }
  QTextStream(stdout) << path << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: draw_artwork <resources folder>\n";
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString svg = out + QStringLiteral("/icons/zoltmotorsizer.svg");

  for (int size : {16, 32, 48, 64, 128, 256}) {
    Save(RenderSvg(svg, size),
         QStringLiteral("%1/icons/hicolor/%2x%2/zoltmotorsizer.png").arg(out).arg(size));
  }
  Save(Banner(RenderSvg(svg, 58)), out + QStringLiteral("/banner.png"));

  const std::pair<const char*, std::function<void(QPainter&)>> shapes[] = {
      {"solid-cylinder", SolidCylinder},
      {"hollow-cylinder", HollowCylinder},
      {"solid-rectangle", SolidRectangle},
      {"sphere", Sphere},
      {"cone", Cone},
      {"frustum-cone", FrustumCone}};
  for (const auto& [name, draw] : shapes) {
    SaveShape(draw, QStringLiteral("%1/shapes/%2.svg").arg(out, QString::fromLatin1(name)));
  }
  return 0;
}
