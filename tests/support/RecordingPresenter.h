#pragma once

#include <QString>
#include <QStringList>

#include "gui/MessagePresenter.h"

namespace zolt::testing {

// Keeps every message the window shows, in order, where the application would open a box.
class RecordingPresenter : public MessagePresenter {
 public:
  void Show(QWidget*, const QString& text) override { messages.append(text); }

  QStringList messages;
};

}  // namespace zolt::testing
