// The common module's entry points: the first component module of every program and plug-in. Its
// initialise function makes the given application data the current one, records the main thread
// and ignores the broken-pipe signal; its deinitialise function only checks that application
// data is still installed.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class ApplicationData;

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
