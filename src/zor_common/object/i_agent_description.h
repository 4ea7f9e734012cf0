// The interface of the description of an agent process: the token GUID it was started with, its
// process and session ids and whether it runs as the system. A serializable record that crosses
// between the program and the agents.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// Handed out as the root companion, whose operations it has in their order.
typedef ObjectReserved AgentDescriptionReserved;

#define ZOR_AGENT_DESCRIPTION_OPERATIONS(X)                                                                            \
  X(PLAIN, const GUID_t&, getTokenGUID, (), (), const)                                                                 \
  X(PLAIN, void, setTokenGUID, (const GUID_t& p_tokenGUID), (p_tokenGUID), )                                           \
  X(PLAIN, uint32_t, getPid, (), (), const)                                                                            \
  X(PLAIN, void, setPid, (uint32_t p_pid), (p_pid), )                                                                  \
  X(PLAIN, uint32_t, getSid, (), (), const)                                                                            \
  X(PLAIN, void, setSid, (uint32_t p_sid), (p_sid), )                                                                  \
  X(PLAIN, bool_t, isSystem, (), (), const)                                                                            \
  X(PLAIN, void, setSystem, (bool_t p_system), (p_system), )                                                           \
  X(PLAIN, AgentDescriptionReserved*, getAgentDescriptionReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAgentDescription, IObject, ZOR_AGENT_DESCRIPTION_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IAgentDescription, "AgentDescription", Core, AGENT_DESCRIPTION)
