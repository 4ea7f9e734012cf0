#include "zor_common/base/log.h"
#include "zor_common/object/i_plugin_modules_handler.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"

namespace zor {

IListOfObjects* ApplicationData::getPluginModules(bool_t p_retain) const {
  if (m_pluginModulesHandler == nullptr) {
    return nullptr;
  }
  return m_pluginModulesHandler->getPluginModules(p_retain);
}

bool_t ApplicationData::pluginModulesInitialize(const List<String>& p_directories) {
  if (m_pluginModulesHandler == nullptr) {
    m_pluginModulesHandler = zor_createObject<IPluginModulesHandler>();
    if (m_pluginModulesHandler == nullptr) {
      ZOR_LOG_WARN("Unable to create PluginModulesHandler. Maybe core module is not initialized yet");
      return FALSE;
    }
  }
  // Directories load in list order; a directory that cannot be listed ends the call before any
  // plug-in is initialised, and the modules loaded from earlier ones wait in the handler.
  for (List<String>::const_iterator it = p_directories.beginConst(); it != p_directories.endConst(); ++it) {
    if (!m_pluginModulesHandler->loadFromDirectory(*it)) {
      return FALSE;
    }
  }
  m_pluginModulesHandler->initializePluginModules(this);
  return TRUE;
}

void ApplicationData::releasePluginModulesHandler() {
  if (m_pluginModulesHandler != nullptr) {
    m_pluginModulesHandler->release();
    m_pluginModulesHandler = nullptr;
  }
}

}  // namespace zor
