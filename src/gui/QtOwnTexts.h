#pragma once

#include <QTranslator>

namespace zolt {

// Qt's own texts, such as the standard buttons of a message box ("OK" reads 确定), in the
// language the window shows: Qt's Chinese translation while Chinese is shown, Qt's built-in
// English otherwise. Without the translation files installed Qt's texts stay English.
class QtOwnTexts {
 public:
  void Follow(bool chinese);

 private:
  QTranslator translator_;
  bool loaded_ = false;
  bool installed_ = false;
};

}  // namespace zolt
