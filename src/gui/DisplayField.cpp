#include "gui/DisplayField.h"

#include <QMouseEvent>

namespace zolt {

DisplayField::DisplayField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignCenter);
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
  return field;
}

}  // namespace zolt
