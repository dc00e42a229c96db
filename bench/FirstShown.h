#pragma once

// Ends a start-up measurement at the moment a window is first on screen: its first expose event
// has been handled, which paints the whole window into its backing store and flushes it. Then
// prints "shown_ns <CLOCK_MONOTONIC nanoseconds>", for the launcher to subtract the moment it
// started the process, and quits the event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>

#include "Report.h"

namespace zolt::bench {

class FirstShown final : public QObject {
 public:
  explicit FirstShown(QWidget& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Expose || watched != window_.windowHandle() ||
        !window_.windowHandle()->isExposed()) {
      return false;
    }
    done_ = true;
    QCoreApplication::sendEvent(watched, event);  // the window paints itself now
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    ReportCount("shown_ns", std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    QCoreApplication::quit();
    return true;
  }

 private:
  QWidget& window_;
  bool done_ = false;
};

}  // namespace zolt::bench
