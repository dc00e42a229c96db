#pragma once

#include <QString>

class QWidget;

namespace zolt {

// Asks where to save a file: the application asks with a file dialog, a test answers in its place.
class SaveFileChooser {
 public:
  virtual ~SaveFileChooser() = default;
  // The path chosen, empty when the user cancelled. The dialog starts at suggestedPath; suffix
  // (no dot) is added to a name typed without one.
  virtual QString Choose(QWidget* owner, const QString& caption, const QString& suggestedPath,
                         const QString& filter, const QString& suffix) = 0;
};

// The file dialog of the platform (or Qt's own), modal to its owner.
class DialogSaveFileChooser final : public SaveFileChooser {
 public:
  QString Choose(QWidget* owner, const QString& caption, const QString& suggestedPath,
                 const QString& filter, const QString& suffix) override;
};

}  // namespace zolt
