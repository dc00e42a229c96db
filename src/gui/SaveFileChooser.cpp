#include "gui/SaveFileChooser.h"

#include <QFileDialog>

namespace zolt {

QString DialogSaveFileChooser::Choose(QWidget* owner, const QString& caption,
                                      const QString& suggestedPath, const QString& filter,
                                      const QString& suffix) {
  QFileDialog dialog(owner, caption, suggestedPath, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace zolt
