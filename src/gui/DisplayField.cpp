#include "gui/DisplayField.h"

#include <QMouseEvent>

namespace zolt {
namespace {

// A layout may squeeze a field (a small screen, 200% scale): it never gets narrower than a
// shown value such as "-12345.678", so no digit is cut off.
void KeepRoomForAValue(QLineEdit* field) {
  const int text = field->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000"));
  field->setMinimumWidth(text + 2 * field->fontMetrics().averageCharWidth());
}

}  // namespace

DisplayField::DisplayField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignCenter);
  KeepRoomForAValue(this);
}

void DisplayField::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void DisplayField::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    event->accept();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

QLineEdit* MakeEntryField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setAlignment(Qt::AlignCenter);
  KeepRoomForAValue(field);
  return field;
}

}  // namespace zolt
