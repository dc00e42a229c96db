#pragma once

#include <QString>

class QWidget;

namespace zolt {

// Shows the program's message boxes: one OK button, captioned with the application name, owned
// by the reporting window, waiting until dismissed. Tests put a recording presenter in its place.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void Show(QWidget* owner, const QString& text) = 0;
};

// The presenter of the running application.
class MessageBoxPresenter final : public MessagePresenter {
 public:
  void Show(QWidget* owner, const QString& text) override;
};

// For scripted runs without a person at the screen (ZOLT_MESSAGES=stderr): each message goes to
// standard error and the program continues as if OK had been pressed.
class StderrPresenter final : public MessagePresenter {
 public:
  void Show(QWidget* owner, const QString& text) override;
};

// The presenter the environment asks for.
MessagePresenter& ApplicationPresenter();

}  // namespace zolt
