/*
 * Installs a Qt message handler that buffers every message in a file-level vector while the
 * application object is built. A fatal message ends the process at once. If the display looks like
 * the cause, it prints a one-line display error; otherwise it replays the buffer. Started, also
 * run by the destructor, removes the handler and flushes the buffer.
 */
#include "gui/NoDisplayReport.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {
namespace {

std::vector<std::string> heldBack;

void WriteHeldBack() {
  for (const std::string& message : heldBack) std::fprintf(stderr, "%s\n", message.c_str());
  heldBack.clear();
}

// The display counts as the cause when both variables are empty or unset, or when a held message
// names the connection failure.
bool DisplayWasTheProblem() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  for (const std::string& message : heldBack) {
    if (message.find("could not connect to display") != std::string::npos) return true;
  }
  return false;
}

QString Shown(const char* variable) {
  return qEnvironmentVariableIsSet(variable)
             ? QStringLiteral("\"%1\"").arg(qEnvironmentVariable(variable))
             : QStringLiteral("not set");
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  QByteArray line = text.toLocal8Bit();
  // Messages outside the default category are prefixed with their category name and a colon.
  if (context.category != nullptr && std::string_view(context.category) != "default") {
    line.prepend(QByteArray(context.category) + ": ");
  }
  heldBack.emplace_back(line.constData(), static_cast<std::size_t>(line.size()));
  if (type != QtFatalMsg) return;
  if (DisplayWasTheProblem()) {
    const QString reason =
        QStringLiteral(
            "ZoltMotorSizer cannot start: no display could be opened (DISPLAY %1, WAYLAND_DISPLAY %2).")
            .arg(Shown("DISPLAY"), Shown("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
  } else {
    WriteHeldBack();
  }
  std::fflush(stderr);
  // _Exit skips atexit handlers and static destructors, so the explicit flush above is what gets
  // the text out. It ends with status 1 before Qt's own abort can follow the fatal message.
  std::_Exit(1);
}

}  // namespace

NoDisplayReport::NoDisplayReport() { qInstallMessageHandler(Hold); }

NoDisplayReport::~NoDisplayReport() { Started(); }

// Safe to call twice: the second call finds nothing held back.
void NoDisplayReport::Started() {
  // Restores Qt's default handler before flushing, so later messages go straight out instead of
  // into the vector.
  qInstallMessageHandler(nullptr);
  WriteHeldBack();
}

}  // namespace zolt
