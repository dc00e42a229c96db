// The resume watcher against a bus of its own: a private dbus-daemon stands in for the system
// bus, and the test's own connection plays logind.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "gui/SleepResumeWatcher.h"

namespace zolt {

class SleepResumeWatcherTest : public QObject {
  Q_OBJECT

  // Sends logind's PrepareForSleep(sleeping) from the given connection.
  static void PrepareForSleep(QDBusConnection& from, bool sleeping) {
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    QVERIFY(from.send(signal));
  }

 private slots:
  void initTestCase() {
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    QVERIFY2(bus_.waitForStarted(10000), "dbus-daemon is missing; scripts/setup.sh installs it");
    QVERIFY(bus_.waitForReadyRead(10000));
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    QVERIFY(!address_.isEmpty());
    // Read the first time the watcher asks for the system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toUtf8());
  }

  void cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
    bus_.terminate();
    bus_.waitForFinished(10000);
  }

  void onlyLogindsWakeUpCounts() {
    // As on a real system, logind holds its name before the program starts.
    QDBusConnection logind = QDBusConnection::connectToBus(address_, QStringLiteral("logind"));
    QDBusConnection stranger = QDBusConnection::connectToBus(address_, QStringLiteral("stranger"));
    QVERIFY(logind.isConnected() && stranger.isConnected());
    QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    SleepResumeWatcher watcher;
    QSignalSpy resumed(&watcher, &SleepResumeWatcher::resumed);
    // One blocking call on the watcher's connection: the bus has its match rule once this returns.
    QVERIFY(QDBusConnection::systemBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.login1")));

    PrepareForSleep(logind, true);     // going to sleep: nothing yet
    PrepareForSleep(stranger, false);  // the same signal from anyone else: ignored
    PrepareForSleep(logind, false);    // woken up
    QTRY_COMPARE(resumed.count(), 1);
    QTest::qWait(100);
    QCOMPARE(resumed.count(), 1);
  }

 private:
  QProcess bus_;
  QString address_;
};

}  // namespace zolt

QTEST_GUILESS_MAIN(zolt::SleepResumeWatcherTest)
#include "SleepResumeWatcherTest.moc"
