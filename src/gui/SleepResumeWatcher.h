#pragma once

#include <QObject>

namespace zolt {

// Tells when the system has resumed from sleep: logind's PrepareForSleep(false) on the system
// bus. Where there is no system bus or no logind, it simply never fires.
class SleepResumeWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit SleepResumeWatcher(QObject* parent = nullptr);

 signals:
  void resumed();

 private slots:
  void OnPrepareForSleep(bool sleeping);
};

}  // namespace zolt
