#pragma once

namespace zolt {

// Qt ends a program that cannot open any display with a fatal message, a hint to reinstall the
// application and an abort. While the application object is being made, this holds Qt's
// messages back; if that fails, it says in one line that no display could be opened and ends the
// program with status 1 (or, when the failure was something else, writes what Qt said and ends
// the same way). Started() writes whatever was held back and gives the messages back to Qt.
class NoDisplayReport {
 public:
  NoDisplayReport();
  ~NoDisplayReport();
  NoDisplayReport(const NoDisplayReport&) = delete;
  NoDisplayReport& operator=(const NoDisplayReport&) = delete;

  void Started();
};

}  // namespace zolt
