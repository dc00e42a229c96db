#pragma once

#include <QString>

class QWidget;

namespace zolt {

// Shows the program's message boxes: one OK button, captioned with the application name, owned
// by the reporting window, waiting until dismissed. Tests put a recording presenter in its place.
// The same goes for the questions and file dialogs of the sizing-case file.
class MessagePresenter {
 public:
  enum class UnsavedChoice { Save, Discard, Cancel };

  virtual ~MessagePresenter() = default;
  virtual void Show(QWidget* owner, const QString& text) = 0;
  // Save, Discard or Cancel, before unsaved changes would be lost.
  virtual UnsavedChoice AskToSave(QWidget* owner, const QString& question) = 0;
  // The file to open, or to save to (a name without a suffix gets `suffix`, or the suffix of
  // the type chosen among several the filter offers, "PNG (*.png);;SVG (*.svg)"); empty when
  // the user cancels.
  virtual QString ChooseFileToOpen(QWidget* owner, const QString& filter) = 0;
  virtual QString ChooseFileToSave(QWidget* owner, const QString& filter, const QString& suffix,
                                   const QString& suggested) = 0;
};

// The presenter of the running application.
class MessageBoxPresenter final : public MessagePresenter {
 public:
  void Show(QWidget* owner, const QString& text) override;
  UnsavedChoice AskToSave(QWidget* owner, const QString& question) override;
  QString ChooseFileToOpen(QWidget* owner, const QString& filter) override;
  QString ChooseFileToSave(QWidget* owner, const QString& filter, const QString& suffix,
                           const QString& suggested) override;
};

// For scripted runs without a person at the screen (ZOLT_MESSAGES=stderr): each message goes to
// standard error and the program continues as if OK had been pressed. Questions are answered
// Discard and file dialogs cancelled, each said on standard error, so nothing waits for a person.
class StderrPresenter final : public MessagePresenter {
 public:
  void Show(QWidget* owner, const QString& text) override;
  UnsavedChoice AskToSave(QWidget* owner, const QString& question) override;
  QString ChooseFileToOpen(QWidget* owner, const QString& filter) override;
  QString ChooseFileToSave(QWidget* owner, const QString& filter, const QString& suffix,
                           const QString& suggested) override;
};

// The presenter the environment asks for.
MessagePresenter& ApplicationPresenter();

}  // namespace zolt
