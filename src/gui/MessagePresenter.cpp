#include "gui/MessagePresenter.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zolt {

void MessageBoxPresenter::Show(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                  owner);
  box.exec();
}

void StderrPresenter::Show(QWidget*, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  std::fprintf(stderr, "%s\n", utf8.constData());
}

MessagePresenter& ApplicationPresenter() {
  static MessageBoxPresenter boxes;
  static StderrPresenter toStderr;
  const char* mode = std::getenv("ZOLT_MESSAGES");
  if (mode != nullptr && std::strcmp(mode, "stderr") == 0) return toStderr;
  return boxes;
}

}  // namespace zolt
