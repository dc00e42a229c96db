/*
 * Installs or removes Qt's Chinese qtbase translation as the shown language changes, loading it on
 * the first switch to Chinese.
 */
#include "gui/QtOwnTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zolt {

void QtOwnTexts::Follow(bool chinese) {
  if (chinese && !installed_) {
    if (!loaded_) {
      loaded_ =
          translator_.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // After a failed load nothing is installed and Qt stays English; the next call with true
    // retries the load.
    if (loaded_) installed_ = QCoreApplication::installTranslator(&translator_);
  } else if (!chinese && installed_) {
    QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
  }
}

}  // namespace zolt
