#pragma once

#include <QPoint>
#include <QString>

#include "controls/PageControls.h"
#include "gui/WidgetControls.h"

class QLineEdit;
class QWidget;

namespace zolt::testing {

// Types into a line edit of the page as a user does: cleared, then key by key.
void Type(WidgetControls& page, ControlId field, const QString& text);

// Clicks a button, check box or radio button of the page with the mouse.
void Click(WidgetControls& page, ControlId button);

// The same through the top-level window's handle, as the platform delivers them: what a
// QScrollArea hides is scrolled into view first, the mouse press goes to the window at the
// widget's place, so whatever lies on top of it takes the click, and the keys go to whichever
// widget has the focus.
void ClickThroughWindow(QWidget* widget);
// The same at a point of the widget (a cell of a table's viewport, a section of a header).
void ClickThroughWindow(QWidget* widget, QPoint position);
void ClickThroughWindow(WidgetControls& page, ControlId button);
// Clicks into the entry, selects its text with Ctrl+A and types over it.
void TypeThroughWindow(WidgetControls& page, ControlId field, const QString& text);

}  // namespace zolt::testing
