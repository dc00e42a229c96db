#pragma once

#include <QString>
#include <QStringList>

#include "gui/MessagePresenter.h"

namespace zolt::testing {

// Keeps every message the window shows, in order, where the application would open a box.
// Questions are recorded too and answered with `answer`; the file dialogs return the file a
// test has put in `fileToChoose` (empty: the user cancels).
class RecordingPresenter : public MessagePresenter {
 public:
  void Show(QWidget*, const QString& text) override { messages.append(text); }
  UnsavedChoice AskToSave(QWidget*, const QString& question) override {
    questions.append(question);
    return answer;
  }
  QString ChooseFileToOpen(QWidget*, const QString&) override { return fileToChoose; }
  QString ChooseFileToSave(QWidget*, const QString&, const QString&, const QString&) override {
    return fileToChoose;
  }

  QStringList messages;
  QStringList questions;
  UnsavedChoice answer = UnsavedChoice::Cancel;
  QString fileToChoose;
};

}  // namespace zolt::testing
