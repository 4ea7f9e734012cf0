// The forwarding wrapper of the settings handler, for classes of other modules that extend it:
// every operation goes to the inner handler, created through the core module's table by a class
// derived from it, which calls initObjectInterface from its constructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/settings/setting_value.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WSettingsHandlerT : public WObjectT<I, B> {
  static_assert(std::is_base_of_v<ISettingsHandler, B>, "the settings handler wrapper holds a settings handler");

 public:
  WSettingsHandlerT() {}
  ~WSettingsHandlerT() override {}

  ZOR_FORWARD_OPERATIONS(ZOR_SETTINGS_HANDLER_OPERATIONS)

  // The settings handler level's own state, run on the inner handler's companion; these hide the
  // root level's forms, which a derived class reaches through copy_Backwards.
  ZOR_WRAPPER_LEVEL_COPY_SERVICES(WSettingsHandlerT, getSettingsHandlerReserved)
};

extern template class WSettingsHandlerT<ISettingsHandler>;

class WSettingsHandler : public WSettingsHandlerT<ISettingsHandler> {
 public:
  WSettingsHandler() = default;
  ~WSettingsHandler() override;
};

}  // namespace zor
