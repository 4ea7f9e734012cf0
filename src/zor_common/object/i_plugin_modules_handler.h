// The interface of the handler of the loaded plug-in modules that the application data holds:
// it loads the plug-in libraries of a directory, initialises them with the host's application
// data and hands out the list of those that stayed.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class ApplicationData;
class IListOfObjects;

typedef ObjectReserved PluginModulesHandlerReserved;

#define ZOR_PLUGIN_MODULES_HANDLER_OPERATIONS(X)                                                                       \
  /* A relative directory is taken below the plug-ins directory. False only when the directory */                      \
  /* cannot be listed. */                                                                                              \
  X(CHECKED, bool_t, loadFromDirectory, (const String& p_directory), (p_directory), )                                  \
  X(PLAIN, void, initializePluginModules, (ApplicationData* p_applicationData), (p_applicationData), )                 \
  /* The IPluginModule objects in load order; null before the first module bound. With p_retain the */                 \
  /* caller receives a reference to release. */                                                                        \
  X(PLAIN, IListOfObjects*, getPluginModules, (bool_t p_retain), (p_retain), const)                                    \
  X(PLAIN, PluginModulesHandlerReserved*, getPluginModulesHandlerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPluginModulesHandler, IObject, ZOR_PLUGIN_MODULES_HANDLER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IPluginModulesHandler, "PluginModulesHandler", Core, PLUGIN_MODULES_HANDLER)
