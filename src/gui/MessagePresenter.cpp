/*
 * Implements the two presenters. MessageBoxPresenter opens modal Qt boxes and file dialogs that
 * wait for the user. StderrPresenter writes each text to standard error and returns at once with
 * Discard or an empty path. ApplicationPresenter reads ZOLT_MESSAGES on each call and returns one
 * of two function-local statics, so every caller gets the same instance of whichever presenter it
 * picks.
 */
#include "gui/MessagePresenter.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zolt {

void MessageBoxPresenter::Show(QWidget* owner, const QString& text) {
  // There is no icon and the caption is the application name; exec runs a nested event loop until
  // the box closes, and the box lives on the stack for that span.
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                  owner);
  box.exec();
}

void StderrPresenter::Show(QWidget*, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  std::fprintf(stderr, "%s\n", utf8.constData());
}

MessagePresenter::UnsavedChoice MessageBoxPresenter::AskToSave(QWidget* owner,
                                                               const QString& question) {
  QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
  // Save is the default button, so Enter inside the box answers Save; the Enter/Escape filter lets
  // these keys through inside message boxes.
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return UnsavedChoice::Save;
    case QMessageBox::Discard: return UnsavedChoice::Discard;
    // Every other result of exec, such as Cancel or closing the box, becomes Cancel.
    default: return UnsavedChoice::Cancel;
  }
}

QString MessageBoxPresenter::ChooseFileToOpen(QWidget* owner, const QString& filter) {
  return QFileDialog::getOpenFileName(owner, QString(), QString(), filter);
}

QString MessageBoxPresenter::ChooseFileToSave(QWidget* owner, const QString& filter,
                                              const QString& suffix, const QString& suggested) {
  QFileDialog dialog(owner, QString(), suggested, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  // Where the filter offers several types, a name typed without a suffix gets the chosen one's.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& type) {
    // For "PNG (*.png)" the pattern captures "png". A type without "*.ext", such as "All (*)",
    // leaves the previous default suffix in place.
    const QRegularExpressionMatch pattern =
        QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(type);
    if (pattern.hasMatch()) dialog.setDefaultSuffix(pattern.captured(1));
  });
  // A cancelled dialog and an accepted one with no selection both give an empty string, which the
  // interface treats as cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

MessagePresenter::UnsavedChoice StderrPresenter::AskToSave(QWidget* owner,
                                                           const QString& question) {
  // Logs the question marked as discarded, then answers Discard so a scripted run goes on without
  // saving.
  Show(owner, question + QStringLiteral(" (discarded)"));
  return UnsavedChoice::Discard;
}

QString StderrPresenter::ChooseFileToOpen(QWidget* owner, const QString& filter) {
  Show(owner, filter + QStringLiteral(": no file chosen without a person at the screen"));
  return {};
}

QString StderrPresenter::ChooseFileToSave(QWidget* owner, const QString& filter, const QString&,
                                          const QString&) {
  // Saving is declined the same way as opening, with the filter written to standard error; the
  // suffix and suggested name are not used.
  return ChooseFileToOpen(owner, filter);
}

MessagePresenter& ApplicationPresenter() {
  static MessageBoxPresenter boxes;
  static StderrPresenter toStderr;
  // Only the exact value "stderr" selects the stderr presenter; an unset variable or any other
  // value gives message boxes.
  const char* mode = std::getenv("ZOLT_MESSAGES");
  if (mode != nullptr && std::strcmp(mode, "stderr") == 0) return toStderr;
  return boxes;
}

}  // namespace zolt
