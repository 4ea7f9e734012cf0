// The interface of one loaded plug-in library: its twelve C entry points bound by name, the
// plug-in's identity and dependencies read through them, and its initialisation with the host's
// application data. Every operation answers its failure value without calling anything when the
// entry point behind it is not bound.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class ApplicationData;

// The plug-in module level's companion has the root companion's operations in their order.
typedef ObjectReserved PluginModuleReserved;

#define ZOR_PLUGIN_MODULE_OPERATIONS(X)                                                                                \
  X(PLAIN, bool_t, getName, (String& p_out), (p_out), const)                                                           \
  /* Major in the top 24 bits, minor in the next 24, patch in the low 16; 0 when unbound. */                           \
  X(PLAIN, uint64_t, getVersion, (), (), const)                                                                        \
  X(PLAIN, bool_t, getLongName, (String& p_out), (p_out), const)                                                       \
  X(PLAIN, bool_t, getPluginGUID, (GUID_t& p_out), (p_out), const)                                                     \
  X(PLAIN, bool_t, getDescription, (String& p_out), (p_out), const)                                                    \
  X(PLAIN, bool_t, getNamespace, (String& p_out), (p_out), const)                                                      \
  /* Append to p_out; the list is not cleared first. */                                                                \
  X(PLAIN, bool_t, getDependenciesComponentModules, (List<String>& p_out), (p_out), const)                             \
  X(PLAIN, bool_t, getDependenciesPluginModules, (List<GUID_t>& p_out), (p_out), const)                                \
  X(CHECKED, bool_t, initialize, (ApplicationData* p_applicationData), (p_applicationData), )                          \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  X(PLAIN, bool_t, isPluginExtensionSupported, (const String& p_name, int* p_value), (p_name, p_value), )              \
  X(PLAIN, void*, getProcAddress, (const String& p_name), (p_name), )                                                  \
  /* The plug-in's own procedure of that name, passed through; 0 when it has none. */                                  \
  X(PLAIN, uintptr_t, enumPublicObjects, (const GUID_t& p_guid), (p_guid), )                                           \
  X(PLAIN, void*, getLibraryHandle, (), (), const)                                                                     \
  X(CHECKED, bool_t, initLibrary, (void* p_handle), (p_handle), )                                                      \
  X(PLAIN, PluginModuleReserved*, getPluginModuleReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPluginModule, IObject, ZOR_PLUGIN_MODULE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IPluginModule, "PluginModule", Core, PLUGIN_MODULE)
