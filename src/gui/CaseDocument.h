#pragma once

#include <QObject>
#include <QString>

#include "app/MessageTable.h"
#include "case/SizingCase.h"
#include "gui/MessagePresenter.h"

class QWidget;

namespace zolt {

class DlgSizingPage;

// The sizing case the main window shows: the file it was opened from or saved to, and whether
// the pages differ from that file. The window's title shows both (the file name and Qt's
// unsaved-changes mark). New, Open, Save and Save As of the File menu, and the question before
// unsaved changes would be lost, all go through the program's message presenter.
class CaseDocument final : public QObject {
  Q_OBJECT
 public:
  CaseDocument(QWidget& window, DlgSizingPage& linear, DlgSizingPage& rotary,
               MessagePresenter& presenter, const MessageTable& messages);

  // Both pages as they are now.
  SizingCase Capture() const;
  const QString& FilePath() const { return path_; }
  bool HasUnsavedChanges() const;

  void OnNew();
  void OnOpen();
  // False when nothing was saved (no file chosen, or the write failed).
  bool OnSave();
  bool OnSaveAs();
  // Opens this file, when the pages may be replaced; a file that is no case changes nothing.
  void Open(const QString& path);
  // Asks before unsaved changes are lost; false when the user cancels (or a save fails).
  bool MayDiscardChanges();
  // To be called whenever something on a page may have changed; the mark follows once the
  // event loop turns.
  void Follow();

 private:
  // Follows the controls a case holds: entries, marks and the three lists.
  void Watch(DlgSizingPage& page);
  bool SaveTo(const QString& path);
  void ShowTitle();
  void ShowModified();
  QString Text(const char* english, const char* chinese) const;

  QWidget& window_;
  DlgSizingPage& linear_;
  DlgSizingPage& rotary_;
  MessagePresenter& presenter_;
  const MessageTable& messages_;
  QString path_;
  SizingCase saved_;            // what the file holds, or the pages as they started
  bool partlyApplied_ = false;  // the file holds what the pages could not take
  bool followPending_ = false;
};

}  // namespace zolt
