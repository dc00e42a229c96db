#pragma once

#include <QString>

#include "controls/PageControls.h"
#include "gui/WidgetControls.h"

namespace zolt::testing {

// Types into a line edit of the page as a user does: cleared, then key by key.
void Type(WidgetControls& page, ControlId field, const QString& text);

// Clicks a button, check box or radio button of the page with the mouse.
void Click(WidgetControls& page, ControlId button);

}  // namespace zolt::testing
