#pragma once

#include <QString>

namespace zolt::testing {

// Qt Test's counterpart of GoogleTest's SCOPED_TRACE: when a check fails while this lives, the
// test log names the row that was being checked, which a QCOMPARE inside a loop cannot say.
class RowTrace {
 public:
  explicit RowTrace(QString row);
  RowTrace(const RowTrace&) = delete;
  RowTrace& operator=(const RowTrace&) = delete;
  ~RowTrace();

 private:
  QString row_;
  bool failedBefore_;
};

}  // namespace zolt::testing
