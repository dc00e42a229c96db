#include "support/WidgetInput.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace zolt::testing {

void Type(WidgetControls& page, ControlId field, const QString& text) {
  auto* edit = page.WidgetAs<QLineEdit>(field);
  QVERIFY(edit != nullptr);
  edit->clear();
  QTest::keyClicks(edit, text);
}

void Click(WidgetControls& page, ControlId button) {
  auto* widget = page.WidgetAs<QAbstractButton>(button);
  QVERIFY(widget != nullptr);
  // Check boxes and radio buttons take clicks on their mark and text, not on the empty space
  // their layout may give them.
  const bool marked = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
  const QPoint at = marked ? QPoint(6, widget->height() / 2) : widget->rect().center();
  QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

}  // namespace zolt::testing
