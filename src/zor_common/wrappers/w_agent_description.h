// The wrapper level of IAgentDescription, for classes of other modules that extend the agent
// description: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WAgentDescriptionT<I, B> is that level for a class handed out as I that
// wraps a B; WAgentDescription wraps and is handed out as IAgentDescription.
//
// Its level services run on the inner object's companion for AgentDescription: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_agent_description.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WAgentDescriptionT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_AGENT_DESCRIPTION_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WAgentDescriptionT, getAgentDescriptionReserved)
};

typedef WAgentDescriptionT<IAgentDescription> WAgentDescription;

}  // namespace zor
