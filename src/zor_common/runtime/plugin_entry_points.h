// The twelve C entry points of a plug-in library, as the host's plug-in loader binds them. A
// plug-in writes
//
//   ZOR_DEFINE_PLUGIN_ENTRY_POINTS(s_constants, s_dependencies, registerClasses)
//
// once, in namespace zor, with its constant texts (PluginModuleConstants), its component module
// dependencies (PluginModuleDependency, run in that order) and a function that registers its
// classes once the host's application data is adopted and answers the entry point's result. The
// entry points carry C linkage, so the host finds them by these names; being declared in namespace
// zor, their log lines name them as "uint8_t zor::zor_plugin_initialize(void*)".
#pragma once

#include <cstdint>

#include "zor_common/application/application_data.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/runtime/common_module.h"

#define ZOR_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace zor {

struct PluginModuleConstants {
  const char* m_name;
  const char* m_longName;
  uint64_t m_version;
  const char* m_guid;
  const char* m_description;
  const char* m_componentDependencies;
  // Ends the messages of the entry points: "... cannot initialize plugin module: <m_messageName>".
  const char* m_messageName;
};

}  // namespace zor

// The ten entry points that answer the plug-in's constant texts.
#define ZOR_DEFINE_PLUGIN_QUERY_ENTRY_POINTS(p_constants)                                                   \
  ZOR_PLUGIN_EXPORT const char* zor_plugin_getName() { return (p_constants).m_name; }                        \
  ZOR_PLUGIN_EXPORT const char* zor_plugin_getLongName() { return (p_constants).m_longName; }                \
  ZOR_PLUGIN_EXPORT uint64_t zor_plugin_getVersion() { return (p_constants).m_version; }                     \
  ZOR_PLUGIN_EXPORT const char* zor_plugin_getGUID() { return (p_constants).m_guid; }                        \
  ZOR_PLUGIN_EXPORT const char* zor_plugin_getDescription() { return (p_constants).m_description; }          \
  ZOR_PLUGIN_EXPORT const char* zor_plugin_getNamespace() { return "ZOR"; }                                  \
  ZOR_PLUGIN_EXPORT const char* zor_plugin_getDependenciesComponentModules() {                               \
    return (p_constants).m_componentDependencies;                                                            \
  }                                                                                                          \
  ZOR_PLUGIN_EXPORT const char* zor_plugin_getDependenciesPluginModules() { return ""; }                     \
  ZOR_PLUGIN_EXPORT uint8_t zor_plugin_isExtensionSupported(const char*, int*) { return 0; }                 \
  ZOR_PLUGIN_EXPORT void* zor_plugin_getProcAddress(const char*) { return nullptr; }

// The framework version the plug-in was built with is its copy's zor_getFrameworkVersion(): the
// version check compares the host's against it, not against the plug-in's own version. Used inside
// zor_plugin_initialize, so that its lines name that entry point.
#define ZOR_START_PLUGIN_MODULE(p_applicationData, p_constants, p_dependencies)                                 \
  zor_startPluginModule(static_cast<ApplicationData*>(p_applicationData), zor_getFrameworkVersion(),            \
                        (p_constants).m_messageName, (p_dependencies),                                          \
                        static_cast<uint32_t>(sizeof(p_dependencies) / sizeof((p_dependencies)[0])), ZOR_MODULE_NAME, \
                        ZOR_FUNCTION)

// A plug-in that holds a runtime library open writes its own zor_plugin_initialize (opening the
// runtime is its own), starting it with ZOR_START_PLUGIN_MODULE and then ZOR_OPEN_PLUGIN_RUNTIME
// into p_library, and its de-initialisation closes the runtime through p_closeRuntime when it is
// open. Plug-ins without a runtime use ZOR_DEFINE_PLUGIN_ENTRY_POINTS.
#define ZOR_OPEN_PLUGIN_RUNTIME(p_library, p_libraryName, p_constants) \
  zor_openPluginRuntime(&(p_library), (p_libraryName), (p_constants).m_messageName, ZOR_MODULE_NAME, ZOR_FUNCTION)
#define ZOR_DEFINE_PLUGIN_RUNTIME_DEINITIALIZE(p_constants, p_library, p_closeRuntime)                              \
  ZOR_PLUGIN_EXPORT void zor_plugin_deinitialize() {                                                                \
    if (zor_getApplicationData() == nullptr) {                                                                      \
      ZOR_LOG_WARN("Application data is NULL, cannot deinitialize plugin module: %s", (p_constants).m_messageName); \
      return;                                                                                                       \
    }                                                                                                               \
    if ((p_library) != nullptr) {                                                                                   \
      p_closeRuntime();                                                                                             \
    }                                                                                                               \
  }

#define ZOR_DEFINE_PLUGIN_ENTRY_POINTS(p_constants, p_dependencies, p_registerClasses)                            \
  ZOR_DEFINE_PLUGIN_QUERY_ENTRY_POINTS(p_constants)                                                                \
  ZOR_PLUGIN_EXPORT uint8_t zor_plugin_initialize(void* p_applicationData) {                                       \
    if (!ZOR_START_PLUGIN_MODULE(p_applicationData, p_constants, p_dependencies)) {                                \
      return 0;                                                                                                    \
    }                                                                                                              \
    return p_registerClasses();                                                                                    \
  }                                                                                                                \
  ZOR_PLUGIN_EXPORT void zor_plugin_deinitialize() {                                                               \
    if (zor_getApplicationData() == nullptr) {                                                                     \
      ZOR_LOG_WARN("Application data is NULL, cannot deinitialize plugin module: %s", (p_constants).m_messageName); \
    }                                                                                                              \
  }
