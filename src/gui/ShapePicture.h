#pragma once

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace zolt {

// A shape picture of the inertia calculator, 123 x 101, drawn from its SVG at the screen's own
// resolution, so it stays sharp at 200% and any other scale.
class ShapePicture final : public QWidget {
  Q_OBJECT
 public:
  ShapePicture(const QString& svgPath, QWidget* parent);
  // The picture drawn, as its resource path.
  const QString& SvgPath() const { return path_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString path_;
  QSvgRenderer picture_;
};

}  // namespace zolt
