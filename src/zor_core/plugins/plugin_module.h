// PluginModule, one plug-in library opened by the plug-in modules handler: the library's twelve C
// entry points bound by name, through which the plug-in tells its identity and dependencies and
// is initialised with the host's application data.
//
// Once its initialize entry has been called, the plug-in may have registered its code in the
// host's registries, so the library stays loaded for the rest of the process, whatever the answer
// was; an unbound module or one never initialised closes its library when it is released.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_plugin_module.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

class IDeserializer;
class ISerializer;

// The entry points' types, as the plug-ins export them.
typedef const char* (*PluginGetText_FUNC)();
typedef uint64_t (*PluginGetVersion_FUNC)();
typedef uint8_t (*PluginInitialize_FUNC)(void* p_applicationData);
typedef void (*PluginDeinitialize_FUNC)();
typedef uint8_t (*PluginIsExtensionSupported_FUNC)(const char* p_name, int* p_value);
typedef void* (*PluginGetProcAddress_FUNC)(const char* p_name);
typedef uintptr_t (*PluginEnumPublicObjects_FUNC)(GUID_t* p_guid);

// A library handle is owned by one module: a copy starts unbound.
class PluginModuleLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("PluginModule", ZOR_PLUGIN_MODULE_CLASS_GUID)

  PluginModuleLevel() {}
  PluginModuleLevel(const PluginModuleLevel&) = delete;
  PluginModuleLevel& operator=(const PluginModuleLevel&) = delete;

  // Every entry point and the handle null.
  void init_This();
  // Closes the library unless the plug-in was initialised (see the class comment).
  void release_This();

  PluginGetText_FUNC m_getName = nullptr;
  PluginGetVersion_FUNC m_getVersion = nullptr;
  PluginGetText_FUNC m_getLongName = nullptr;
  PluginGetText_FUNC m_getGUID = nullptr;
  PluginGetText_FUNC m_getDescription = nullptr;
  PluginGetText_FUNC m_getNamespace = nullptr;
  PluginGetText_FUNC m_getDependenciesComponentModules = nullptr;
  PluginGetText_FUNC m_getDependenciesPluginModules = nullptr;
  PluginInitialize_FUNC m_initialize = nullptr;
  PluginDeinitialize_FUNC m_deinitialize = nullptr;
  PluginIsExtensionSupported_FUNC m_isExtensionSupported = nullptr;
  PluginGetProcAddress_FUNC m_getProcAddress = nullptr;
  PluginEnumPublicObjects_FUNC m_enumPublicObjects = nullptr;
  void* m_libraryHandle = nullptr;
  // Set before the initialize entry runs; from then on the library is never closed.
  bool_t m_initializeCalled = FALSE;
};

class PluginModule : public ObjectLevelT<PluginModule, ObjectT<IPluginModule>, PluginModuleLevel> {
 public:
  bool_t getName(String& p_out) const override;
  uint64_t getVersion() const override;
  bool_t getLongName(String& p_out) const override;
  // The entry's text must be a whole GUID ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"); any other
  // text gives the zero GUID with a WARN line, as a null text gives it silently.
  bool_t getPluginGUID(GUID_t& p_out) const override;
  bool_t getDescription(String& p_out) const override;
  bool_t getNamespace(String& p_out) const override;
  bool_t getDependenciesComponentModules(List<String>& p_out) const override;
  // One GUID per comma-separated piece, parsed as getPluginGUID parses its text.
  bool_t getDependenciesPluginModules(List<GUID_t>& p_out) const override;
  bool_t initialize(ApplicationData* p_applicationData) override;
  bool_t deinitialize() override;
  bool_t isPluginExtensionSupported(const String& p_name, int* p_value) override;
  void* getProcAddress(const String& p_name) override;
  uintptr_t enumPublicObjects(const GUID_t& p_guid) override;
  void* getLibraryHandle() const override { return getLevel().m_libraryHandle; }
  // Binds the entry points in their fixed order; the first missing one stops the binding, is
  // logged and leaves the module unbound. The library is never closed here.
  bool_t initLibrary(void* p_handle) override;
  PluginModuleReserved* getPluginModuleReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
