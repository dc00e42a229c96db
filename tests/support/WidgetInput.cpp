/*
 * Sends input to page widgets in two ways: straight to the widget through QTest, or through the
 * top-level window, so the click passes through hit-testing and focus as a real one does.
 * ClickPoint picks where to click, and ScrollIntoView scrolls every enclosing scroll area first.
 */
#include "support/WidgetInput.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace zolt::testing {
namespace {

// Check boxes and radio buttons take clicks on their mark and text, not on the empty space
// their layout may give them.
QPoint ClickPoint(const QWidget* widget) {
  const bool marked =
      qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
  // Six pixels in and halfway down lands on the mark itself.
  return marked ? QPoint(6, widget->height() / 2) : widget->rect().center();
}

void ScrollIntoView(QWidget* widget) {
  for (QWidget* parent = widget->parentWidget(); parent != nullptr;
       parent = parent->parentWidget()) {
    // Each enclosing scroll area is asked in turn, since nested areas can each hide the widget.
    if (auto* area = qobject_cast<QScrollArea*>(parent)) area->ensureWidgetVisible(widget);
  }
}

}  // namespace

void Type(WidgetControls& page, ControlId field, const QString& text) {
  auto* edit = page.WidgetAs<QLineEdit>(field);
  QVERIFY(edit != nullptr);
  // Cleared first so the typed text replaces the old text instead of being appended.
  edit->clear();
  QTest::keyClicks(edit, text);
}

void Click(WidgetControls& page, ControlId button) {
  auto* widget = page.WidgetAs<QAbstractButton>(button);
  QVERIFY(widget != nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, ClickPoint(widget));
}

void ClickThroughWindow(QWidget* widget) {
  QVERIFY(widget != nullptr);
  ClickThroughWindow(widget, ClickPoint(widget));
}

void ClickThroughWindow(QWidget* widget, QPoint position) {
  QVERIFY(widget != nullptr);
  // A hidden widget would receive no click through the window, so this fails early and names the
  // widget.
  QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + QStringLiteral(" is hidden")));
  ScrollIntoView(widget);
  QWidget* top = widget->window();
  // The position is mapped into the top-level widget's coordinates, because the event goes to that
  // window.
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, position));
}

void ClickThroughWindow(WidgetControls& page, ControlId button) {
  ClickThroughWindow(page.Widget(button));
}

void TypeThroughWindow(WidgetControls& page, ControlId field, const QString& text) {
  auto* edit = page.WidgetAs<QLineEdit>(field);
  QVERIFY(edit != nullptr);
  ClickThroughWindow(edit);
  QVERIFY2(edit->hasFocus(),
           qPrintable(QStringLiteral("entry %1 took no focus from the click").arg(field)));
  QWindow* window = edit->window()->windowHandle();
  // Ctrl+A selects all of the text; Delete is sent only when there is text to remove.
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  if (!edit->text().isEmpty()) QTest::keyClick(window, Qt::Key_Delete);
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
  // The entry must end up holding exactly the text that was typed.
  QCOMPARE(edit->text(), text);
}

}  // namespace zolt::testing
