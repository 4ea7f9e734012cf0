#include "zor_common/object/i_plugin_modules_handler.h"
#include "zor_common/runtime/application_data.h"

namespace zor {

// The handler's own operations (loadFromDirectory, initializePluginModules, getPluginModules) need
// the plug-in modules handler's interface; until it is declared no handler can be created, so the
// application data never holds one and the answer is the no-handler answer.
IListOfObjects* ApplicationData::getPluginModules(bool_t p_retain) const {
  (void)p_retain;
  return nullptr;
}

void ApplicationData::releasePluginModulesHandler() {
  if (m_pluginModulesHandler != nullptr) {
    m_pluginModulesHandler->release();
    m_pluginModulesHandler = nullptr;
  }
}

}  // namespace zor
