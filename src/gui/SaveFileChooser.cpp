/*
 * Runs a modal save dialog whose default suffix follows the chosen name filter and returns the
 * chosen path, or an empty string on cancel.
 */
#include "gui/SaveFileChooser.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace zolt {
namespace {

// "PNG image (*.png)" -> "png".
QString SuffixOfFilter(const QString& filter) {
  // Takes the first "*.ext" made of letters and digits, so "PNG image (*.png)" gives "png". A
  // filter without one gives an empty suffix, and a name typed without an extension is then kept
  // as typed.
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("\\*\\.([A-Za-z0-9]+)")).match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

QString DialogSaveFileChooser::ChooseSaveFile(QWidget* owner, const QString& caption,
                                              const QString& suggestedName,
                                              const QStringList& filters) {
  QFileDialog dialog(owner, caption, suggestedName);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  // value(0) gives an empty string for an empty list, so with no filters there is no default
  // suffix.
  dialog.setDefaultSuffix(SuffixOfFilter(filters.value(0)));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace zolt
