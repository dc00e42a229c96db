#include "plot/GraphPluginLoader.h"

#include <QObject>
#include <QPluginLoader>

namespace zolt {

GraphWidgetFactory* LoadGraphPlugin(const QString& programFolder, QString* error) {
  const QString path = programFolder + QLatin1Char('/') + QLatin1String(kGraphModuleFileName);
  QPluginLoader loader(path);
  QObject* root = loader.instance();
  if (root == nullptr) {
    if (error != nullptr) *error = path + QStringLiteral(": ") + loader.errorString();
    return nullptr;
  }
  auto* factory = qobject_cast<GraphWidgetFactory*>(root);
  if (factory == nullptr) {
    loader.unload();
    if (error != nullptr) *error = path + QStringLiteral(": not a graph module");
    return nullptr;
  }
  // The module stays loaded: QPluginLoader keeps the library until the process ends unless
  // unload() is called, and the factory's graphs need its code.
  return factory;
}

}  // namespace zolt
