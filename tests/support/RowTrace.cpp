/*
 * Notes whether the test had already failed at construction, so only failures that happen while
 * this lives name the row.
 */
#include "support/RowTrace.h"

#include <QDebug>
#include <QTest>
#include <utility>

namespace zolt::testing {

RowTrace::RowTrace(QString row) : row_(std::move(row)), failedBefore_(QTest::currentTestFailed()) {}

RowTrace::~RowTrace() {
  if (!failedBefore_ && QTest::currentTestFailed())
    qInfo().noquote() << "the failing check was on" << row_;
}

}  // namespace zolt::testing
