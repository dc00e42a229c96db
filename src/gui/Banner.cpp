/*
 * Draws the picture at its natural size, then stretches its last pixel column over any width left.
 */
#include "gui/Banner.h"

#include <QPainter>

namespace zolt {

Banner::Banner(const QPixmap& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setFixedHeight(picture_.isNull() ? 0 : picture_.height());
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize Banner::sizeHint() const { return picture_.size(); }

void Banner::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  // A 600-pixel picture in an 800-pixel banner gives rest 200, filled by scaling that one column.
  const int rest = width() - picture_.width();
  if (rest > 0) {
    painter.drawPixmap(QRect(picture_.width(), 0, rest, picture_.height()), picture_,
                       QRect(picture_.width() - 1, 0, 1, picture_.height()));
  }
}

}  // namespace zolt
