#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zolt {

// Asks the user where to save a file. Tests put a chooser with set answers in its place, as
// they do with the message presenter.
class SaveFileChooser {
 public:
  virtual ~SaveFileChooser() = default;
  // The chosen path, empty when the user cancels. filters: "PDF (*.pdf)" and the like, the
  // first one chosen at the start. A name typed without a suffix gets the one of the filter
  // chosen when the dialog closed.
  virtual QString ChooseSaveFile(QWidget* owner, const QString& caption,
                                 const QString& suggestedName, const QStringList& filters) = 0;
};

// Qt's file dialog, which asks before it overwrites a file.
class DialogSaveFileChooser final : public SaveFileChooser {
 public:
  QString ChooseSaveFile(QWidget* owner, const QString& caption, const QString& suggestedName,
                         const QStringList& filters) override;
};

}  // namespace zolt
