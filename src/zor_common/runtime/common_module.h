// The common module's entry points: the first component module of every program and plug-in. Its
// initialise function makes the given application data the current one, records the main thread
// and ignores the broken-pipe signal; its deinitialise function only checks that application
// data is still installed.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class ApplicationData;
// As application_data.h declares it, so that this header need not bring the application data.
typedef bool_t (*ModuleInitialize_FUNC)(ApplicationData* p_applicationData);

// Called through ApplicationData::commonInitialize, which records the result as the module's
// state. No version check: the common code is compiled into the program that creates the
// application data, and a plug-in's entry point checks before it gets here.
bool_t commonInitialize(ApplicationData* p_applicationData);
void commonDeinitialize();

}  // namespace zor

// The compatibility rule every other module and every plug-in applies before it installs or
// registers anything: the major and the minor part of the two version words must match; the
// patch part is free.
zor::bool_t zor_isFrameworkVersionCompatible(uint64_t p_applicationVersion, uint64_t p_moduleVersion);

// Apply the rule to the application data's word and the module's own (zor_getFrameworkVersion()
// of the module's copy of the framework). When they differ they log at WARN, under p_moduleName
// and with p_function as the function, "Application framework version:<a> is incompatible with
// module framework version:<m>. Cannot initialize component module: <name>" (or "... plugin
// module: <name>") and answer false.
zor::bool_t zor_checkComponentModuleVersion(const zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                            const char* p_moduleName, const char* p_function);
zor::bool_t zor_checkPluginModuleVersion(const zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                         const char* p_moduleName, const char* p_function);

// The start every component module's initialise function shares, its lines logged under
// p_logModule (the module's ZOR_MODULE_NAME) with p_function as the function: the application data
// is given ("Application data is NULL, cannot initialize component module: <p_moduleName>"), the
// framework versions agree (zor_checkComponentModuleVersion), the data becomes the process's, and
// the common module runs ("Unable to initialize component module dependency: common"). False
// when one of them fails.
zor::bool_t zor_startComponentModule(zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                     const char* p_moduleName, const char* p_logModule, const char* p_function);

// Runs the module dependency p_dependency through the application data: the initialise function
// the application stored in p_stored, or p_default stored there first where it stored none. A
// failure logs "Unable to initialize component module dependency: <p_dependency>" under
// p_logModule with p_function as the function, and answers false.
zor::bool_t zor_initializeModuleDependency(zor::ApplicationData* p_applicationData,
                                           zor::ModuleInitialize_FUNC zor::ApplicationData::*p_stored,
                                           zor::ModuleInitialize_FUNC p_default,
                                           zor::bool_t (zor::ApplicationData::*p_run)(), const char* p_dependency,
                                           const char* p_logModule, const char* p_function);

// The start every plug-in's zor_plugin_initialize shares, its lines logged under p_logModule (the
// library's file name) with p_function as the function, each message ending with p_messageName:
// the application data is given ("Application data is NULL, cannot initialize plugin module: "),
// the framework versions agree ("... Cannot initialize plugin module: "), the data becomes the
// plug-in's, and each of the p_count dependencies runs, in order, through the initialise function
// the host registered ("Unable to initialize component module dependency: <name>"). A plug-in
// never stores its own copy's function there: the host has started these modules already. False
// when one of them fails; nothing is registered by then.
struct PluginModuleDependency {
  const char* m_name;
  zor::bool_t (zor::ApplicationData::*m_initialize)();
};
zor::bool_t zor_startPluginModule(zor::ApplicationData* p_applicationData, uint64_t p_moduleVersion,
                                  const char* p_messageName, const PluginModuleDependency* p_dependencies,
                                  uint32_t p_count, const char* p_logModule, const char* p_function);

// The next step of a plug-in that holds a runtime library open until it is de-initialised: a
// second start while *p_library is open is refused ("Component module <p_messageName> is already
// initialized"), otherwise p_libraryName is opened into *p_library ("Unable to load library:
// <p_libraryName>" when it cannot be). Lines go under p_logModule and p_function as above.
zor::bool_t zor_openPluginRuntime(void** p_library, const char* p_libraryName, const char* p_messageName,
                                  const char* p_logModule, const char* p_function);

// The two in a module's initialise function, under its own name and function text.
#define ZOR_START_COMPONENT_MODULE(p_applicationData, p_moduleName) \
  zor_startComponentModule((p_applicationData), zor_getFrameworkVersion(), (p_moduleName), ZOR_MODULE_NAME, ZOR_FUNCTION)
#define ZOR_INITIALIZE_MODULE_DEPENDENCY(p_applicationData, p_dependency)                                     \
  zor_initializeModuleDependency((p_applicationData), &zor::ApplicationData::m_##p_dependency##InitializeFunction, \
                                 &zor::p_dependency##Initialize, &zor::ApplicationData::p_dependency##Initialize,    \
                                 #p_dependency, ZOR_MODULE_NAME, ZOR_FUNCTION)
