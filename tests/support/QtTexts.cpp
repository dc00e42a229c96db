/*
 * Converts each UTF-8 string to a QString, keeping their order.
 */
#include "support/QtTexts.h"

namespace zolt::testing {

QStringList ToQt(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list.append(QString::fromStdString(text));
  return list;
}

}  // namespace zolt::testing
