// The wrapper level of IPluginModule, for classes of other modules that extend the plug-in
// module: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WPluginModuleT<I, B> is that level for a class handed out as I that wraps a
// B; WPluginModule wraps and is handed out as IPluginModule.
//
// A plug-in module is neither copied nor serialized: its level services are init_This and
// release_This, run on the inner object's companion for that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_plugin_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WPluginModuleT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PLUGIN_MODULE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getPluginModuleReserved)
};

typedef WPluginModuleT<IPluginModule> WPluginModule;

}  // namespace zor
