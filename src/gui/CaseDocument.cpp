/*
 * Keeps the two sizing pages tied to a case file: the path the case came from or went to, and a
 * baseline of what that file holds. The constructor captures both pages as the baseline and
 * connects every control a case holds to Follow. Follow later compares a fresh Capture with the
 * baseline and sets the window's modified mark. New, Open and a successful save each replace the
 * baseline and the path, then refresh the title. A file the pages could only partly take sets
 * partlyApplied_, which keeps the document modified until it is saved.
 */
#include "gui/CaseDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QWidget>
#include <vector>

#include "app/InterfaceTexts.h"
#include "case/CaseFile.h"
#include "case/CaseFormat.h"
#include "controls/ControlIds.h"
#include "gui/DlgSizingPage.h"
#include "pages/CaseOnPage.h"
#include "pages/PageFields.h"
#include "plot/ToQString.h"

namespace zolt {

// saved_ is declared after the two page references, so the Capture in this initialiser list reads
// references that are already bound.
CaseDocument::CaseDocument(QWidget& window, DlgSizingPage& linear, DlgSizingPage& rotary,
                           MessagePresenter& presenter, const MessageTable& messages)
    : QObject(&window),
      window_(window),
      linear_(linear),
      rotary_(rotary),
      presenter_(presenter),
      messages_(messages),
      saved_(Capture()) {
  for (DlgSizingPage* page : {&linear, &rotary}) Watch(*page);
  ShowTitle();
}

void CaseDocument::Watch(DlgSizingPage& page) {
  const WidgetControls& controls = page.Controls();
  std::vector<ControlId> entries;
  // The watched entries are this page kind's condition rows plus the check entries; an id with no
  // QLineEdit behind it is skipped below.
  for (const ConditionRow& row : ConditionRows(page.Logic().Kind())) entries.push_back(row.entry);
  for (const CheckEntry& check : CheckEntries()) entries.push_back(check.entry);
  for (const ControlId id : entries) {
    if (auto* entry = controls.WidgetAs<QLineEdit>(id))
      connect(entry, &QLineEdit::textChanged, this, &CaseDocument::Follow);
  }
  for (const ControlId mark : {ids::kTrapezoidal, ids::kTriangular, ids::kPreferVelocity,
                               ids::kPreferAcceleration, ids::kPreferTime, ids::kReturnMove}) {
    if (auto* button = controls.WidgetAs<QAbstractButton>(mark))
      connect(button, &QAbstractButton::toggled, this, &CaseDocument::Follow);
  }
  for (const ControlId list : {ids::kSafetyFactor, ids::kMotorFamily, ids::kSelectedMotor}) {
    if (auto* box = controls.WidgetAs<QComboBox>(list))
      connect(box, &QComboBox::currentIndexChanged, this, &CaseDocument::Follow);
  }
}

SizingCase CaseDocument::Capture() const {
  SizingCase now;
  now.linear = CapturePage(linear_.Controls(), MotorKind::Linear);
  now.rotary = CapturePage(rotary_.Controls(), MotorKind::Rotary);
  return now;
}

// A partly applied file counts as unsaved even when the pages equal the baseline.
bool CaseDocument::HasUnsavedChanges() const { return partlyApplied_ || Capture() != saved_; }

void CaseDocument::Follow() {
  // Once the event loop turns: a list reports its change while it is still filling, and a
  // search writes many fields one after the other.
  if (followPending_) return;
  followPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before ShowModified runs, so a change reported from here on schedules a fresh
        // check.
        followPending_ = false;
        ShowModified();
      },
      Qt::QueuedConnection);
}

void CaseDocument::ShowModified() { window_.setWindowModified(HasUnsavedChanges()); }

QString CaseDocument::Text(const char* english, const char* chinese) const {
  return QString::fromUtf8(IsChinese(messages_.Language()) ? chinese : english);
}

void CaseDocument::ShowTitle() {
  const QString program = ToQString(kWindowTitle);
  // "[*]" is where Qt shows the unsaved-changes mark.
  window_.setWindowTitle(path_.isEmpty()
                             ? program + QStringLiteral("[*]")
                             : QFileInfo(path_).fileName() + QStringLiteral("[*] - ") + program);
  ShowModified();
}

bool CaseDocument::MayDiscardChanges() {
  if (!HasUnsavedChanges()) return true;
  // Save returns OnSave's result, so a cancelled Save As dialog or a failed write keeps the
  // changes and answers false.
  switch (presenter_.AskToSave(&window_, Text(kUnsavedChangesEnglish, kUnsavedChangesChinese))) {
    case MessagePresenter::UnsavedChoice::Save: return OnSave();
    case MessagePresenter::UnsavedChoice::Discard: return true;
    case MessagePresenter::UnsavedChoice::Cancel: return false;
  }
  return false;
}

void CaseDocument::OnNew() {
  if (!MayDiscardChanges()) return;
  linear_.Logic().ResetToStart();
  rotary_.Logic().ResetToStart();
  path_.clear();
  // The baseline is the reset pages, so a fresh document shows no unsaved mark.
  saved_ = Capture();
  partlyApplied_ = false;
  ShowTitle();
}

void CaseDocument::OnOpen() {
  if (!MayDiscardChanges()) return;
  const QString path =
      presenter_.ChooseFileToOpen(&window_, Text(kCaseFilterEnglish, kCaseFilterChinese));
  if (!path.isEmpty()) Open(path);
}

void CaseDocument::Open(const QString& path) {
  auto read = ReadCaseFile(path.toStdString());
  if (const CaseFault* fault = std::get_if<CaseFault>(&read)) {
    // A file that cannot be read as a case leaves the pages, the path and the baseline as they
    // were.
    presenter_.Show(&window_, ToQString(CaseFaultMessage(messages_, *fault)));
    return;
  }
  const SizingCase& opened = std::get<SizingCase>(read);
  const std::string notApplied =
      OpenCaseOnPages(linear_.Logic(), rotary_.Logic(), opened, messages_);
  path_ = QFileInfo(path).absoluteFilePath();
  // The pages as the case left them, the "0" its calculation shows for a blank entry included;
  // what could not be applied shows as an unsaved change, as saving now would drop it.
  saved_ = Capture();
  partlyApplied_ = !notApplied.empty();
  ShowTitle();
  if (!notApplied.empty()) presenter_.Show(&window_, ToQString(notApplied));
}

bool CaseDocument::OnSave() { return path_.isEmpty() ? OnSaveAs() : SaveTo(path_); }

bool CaseDocument::OnSaveAs() {
  // With no path yet, the dialog proposes "untitled." followed by the case suffix.
  const QString suggested =
      path_.isEmpty() ? QStringLiteral("untitled.") + QString::fromLatin1(kCaseSuffix) : path_;
  const QString path =
      presenter_.ChooseFileToSave(&window_, Text(kCaseFilterEnglish, kCaseFilterChinese),
                                  QString::fromLatin1(kCaseSuffix), suggested);
  return !path.isEmpty() && SaveTo(path);
}

bool CaseDocument::SaveTo(const QString& path) {
  // One capture is both written and kept as the new baseline.
  const SizingCase now = Capture();
  const std::string text = CaseToText(now);
  // Written beside the file and renamed over it once complete: a crash leaves the old file.
  // Unbuffered, so each write says how much reached the file: a buffered QSaveFile commits a
  // file cut short by a full disk or a file-size limit as if it were whole.
  QSaveFile file(path);
  qint64 written = 0;
  const auto size = static_cast<qint64>(text.size());
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    // Partial writes continue from where the last one stopped: 1000 bytes may go as 600 and then
    // 400. A count of zero or less ends the loop.
    while (written < size) {
      const qint64 count = file.write(text.data() + written, size - written);
      if (count <= 0) break;
      written += count;
    }
    // Cancelling makes the later commit fail, so the file at path stays as it was.
    if (written < size) file.cancelWriting();
  }
  // commit runs only when every byte was written.
  const bool saved = written == size && file.commit();
  if (!saved) {
    presenter_.Show(&window_, ToQString(messages_[MessageSlot::CaseNotSaved]) +
                                  QStringLiteral(" ") + file.errorString());
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  saved_ = now;
  partlyApplied_ = false;
  ShowTitle();
  return true;
}

}  // namespace zolt
