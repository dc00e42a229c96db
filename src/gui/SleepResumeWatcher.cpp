/*
 * Subscribes at construction to logind's PrepareForSleep on the system bus, and skips that when
 * the bus is not connected.
 */
#include "gui/SleepResumeWatcher.h"

#include <QDBusConnection>

namespace zolt {

SleepResumeWatcher::SleepResumeWatcher(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return;
  bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
              QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
              this, SLOT(OnPrepareForSleep(bool)));
}

void SleepResumeWatcher::OnPrepareForSleep(bool sleeping) {
  // The signal carries true before sleeping and false after waking; only false emits resumed.
  if (!sleeping) emit resumed();
}

}  // namespace zolt
