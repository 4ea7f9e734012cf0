#include "zor_core/plugins/plugin_modules_handler.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_plugin_module.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/os/file_system.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

void PluginModulesHandlerLevel::release_This() {
  if (m_pluginModules != nullptr) {
    m_pluginModules->release();
    m_pluginModules = nullptr;
  }
}

bool_t PluginModulesHandlerLevel::loadFromDirectory(const String& p_directory) {
  ZOR_ASSERT_SEQUENCE(m_loadSequence);
  String path;
  if (p_directory.isAbsolutePath()) {
    path = p_directory;
  } else {
    // The plug-ins directory ends with "/", so "plugins/" names the folder beside the program.
    zor_getPluginsDirectory(path);
    path += p_directory;
  }
  path.setCoherentPathSlashes();

  List<FileDescription> files;
  if (!zor_getFilesListInDirectory(path, files, FALSE)) {
    ZOR_LOG_WARN("Unable to get files in directory: %s", zor_escapeLogText(path).getData());
    return FALSE;
  }
  // In the system's directory order: nothing is sorted.
  for (List<FileDescription>::iterator it = files.begin(); it != files.end(); ++it) {
    const String& file = (*it).m_path;
    // Exactly ".so", case-sensitive: "x.so.1" and "X.SO" are not plug-ins.
    if (file.getSeparatedStringRight('.', nullptr, TRUE, FALSE) == String("so")) {
      loadLibrary(file);
    }
  }
  return TRUE;
}

void PluginModulesHandlerLevel::loadLibrary(const String& p_path) {
  ZOR_LOG_INFO("Loading plugin module: %s", zor_escapeLogText(p_path).getData());
  // Every symbol is bound now: with lazy binding a plug-in that calls a function no library
  // defines would end the whole process at the call, unlogged; bound at once it is refused here.
  void* handle = zor_loadLibrary(p_path, FALSE, FALSE, FALSE, FALSE);
  if (handle == nullptr) {
    ZOR_LOG_WARN("Unable to load library. Skip plugin module: %s", zor_escapeLogText(p_path).getData());
    return;
  }
  RefPtr<IPluginModule> pluginModule = RefPtr<IPluginModule>::adopt(zor_createObject<IPluginModule>());
  ZOR_ASSERT(pluginModule != NULL);
  if (!pluginModule->initLibrary(handle)) {
    ZOR_LOG_WARN("Unable to init plugin module from library. Skip plugin module: %s",
                 zor_escapeLogText(p_path).getData());
    // The module never held the handle; nothing of the library ran, so it is closed again, once
    // the module is gone.
    pluginModule.reset();
    zor_freeLibrary(handle);
    return;
  }
  if (m_pluginModules == nullptr) {
    m_pluginModules = zor_createObject<IListOfObjects>();
    ZOR_ASSERT(m_pluginModules != NULL);
  }
  m_pluginModules->pushBack(pluginModule.get());
}

namespace {

// A list element that is not a plug-in module means the list was written by something else.
IPluginModule* checkedPluginModule(IObject* p_object, const char* p_nullText, const char* p_classText) {
  if (p_object == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_nullText);
  }
  if (!p_object->findClassGUID(ZOR_PLUGIN_MODULE_CLASS_GUID)) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_classText);
  }
  return static_cast<IPluginModule*>(p_object);
}

}  // namespace

void PluginModulesHandlerLevel::initializePluginModules(ApplicationData* p_applicationData) {
  ZOR_ASSERT_SEQUENCE(m_loadSequence);
  if (m_pluginModules == nullptr) {
    ZOR_LOG_INFO("No plugin modules to initialize");
    return;
  }
  List<IObject*> refused;
  for (IListOfObjects::iterator it = m_pluginModules->begin(); it != m_pluginModules->end(); ++it) {
    IPluginModule* pluginModule = checkedPluginModule(
        *it, "*it != NULL", "(*it)->findClassGUID(IPluginModule::getClassGUIDStatic())");
    if (!pluginModule->initialize(p_applicationData)) {
      String name;
      pluginModule->getName(name);
      ZOR_LOG_WARN("Unable to initialize plugin module:%s. Remove from the list", zor_escapeLogText(name).getData());
      refused.pushBack(*it);
    }
  }
  // Removed after the walk, so that the walk's position stays valid. The module keeps its library
  // loaded: the plug-in may have registered code before it refused.
  for (List<IObject*>::iterator itr = refused.begin(); itr != refused.end(); ++itr) {
    checkedPluginModule(*itr, "*itr != NULL", "(*itr)->findClassGUID(IPluginModule::getClassGUIDStatic())");
    IListOfObjects::iterator position = m_pluginModules->find(*itr);
    if (position != m_pluginModules->end()) {
      m_pluginModules->remove(position);
    }
  }
}

IListOfObjects* PluginModulesHandler::getPluginModules(bool_t p_retain) const {
  IListOfObjects* modules = getLevel().m_pluginModules;
  if (p_retain && modules != nullptr) {
    modules->addRef();
  }
  return modules;
}

}  // namespace zor
