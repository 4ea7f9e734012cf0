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
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// Handed out as the root companion, whose operations it has in their order.
typedef ObjectReserved AgentDescriptionReserved;

class IAgentDescription : public IObject {
 public:
  ~IAgentDescription() override = 0;

  virtual const GUID_t& getTokenGUID() const = 0;
  virtual void setTokenGUID(const GUID_t& p_tokenGUID) = 0;
  virtual uint32_t getPid() const = 0;
  virtual void setPid(uint32_t p_pid) = 0;
  virtual uint32_t getSid() const = 0;
  virtual void setSid(uint32_t p_sid) = 0;
  virtual bool_t isSystem() const = 0;
  virtual void setSystem(bool_t p_system) = 0;
  virtual AgentDescriptionReserved* getAgentDescriptionReserved() const = 0;
};

inline IAgentDescription::~IAgentDescription() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IAgentDescription, "AgentDescription", Core, AGENT_DESCRIPTION)
