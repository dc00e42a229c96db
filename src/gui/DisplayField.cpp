#include "gui/DisplayField.h"

#include <QMouseEvent>

namespace zolt {
namespace {

// A value of hundreds of digits would make a tooltip wider than any screen: it is shown in
// lines of this many characters.
constexpr qsizetype kTooltipLineLength = 64;

QString InLines(const QString& text) {
  QString lines;
  for (qsizetype start = 0; start < text.size(); start += kTooltipLineLength) {
    if (start > 0) lines += QLatin1Char('\n');
    lines += text.mid(start, kTooltipLineLength);
  }
  return lines;
}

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
  // A value wider than the field shows its start, where sign and leading digits are, and the
  // whole of it as tooltip; the caret a new text leaves at its end would show the tail.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    setCursorPosition(0);
    setToolTip(InLines(text));
  });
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
