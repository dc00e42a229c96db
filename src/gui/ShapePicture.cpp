/*
 * Loads the SVG once at construction and renders it across the whole fixed-size widget on every
 * paint.
 */
#include "gui/ShapePicture.h"

#include <QPainter>

namespace zolt {

ShapePicture::ShapePicture(const QString& svgPath, QWidget* parent)
    : QWidget(parent), path_(svgPath), picture_(svgPath) {
  setFixedSize(123, 101);
}

void ShapePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  picture_.render(&painter, QRectF(rect()));
}

}  // namespace zolt
