// AgentDescription, the record of an agent process: the token GUID it was started with, its
// process and session ids, and whether it runs as the system. It crosses between the program and
// its agents as a serialized object.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_agent_description.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct AgentDescriptionLevel {
  ZOR_CLASS_IDENTITY("AgentDescription", ZOR_AGENT_DESCRIPTION_CLASS_GUID)

  void init_This();
  void release_This() {}
  void copy_This(const AgentDescriptionLevel& p_src);
  // "tokenGUID" (its text, empty for the zero GUID), "pid", "sid", "system". A token that is not a
  // whole GUID text fails the read.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  GUID_t m_tokenGUID;
  uint32_t m_pid;
  uint32_t m_sid;
  bool_t m_system;
};

class AgentDescription
    : public ObjectLevelT<AgentDescription, ObjectT<IAgentDescription>, AgentDescriptionLevel> {
 public:
  const GUID_t& getTokenGUID() const override { return getLevel().m_tokenGUID; }
  void setTokenGUID(const GUID_t& p_tokenGUID) override { getLevel().m_tokenGUID = p_tokenGUID; }
  uint32_t getPid() const override { return getLevel().m_pid; }
  void setPid(uint32_t p_pid) override { getLevel().m_pid = p_pid; }
  uint32_t getSid() const override { return getLevel().m_sid; }
  void setSid(uint32_t p_sid) override { getLevel().m_sid = p_sid; }
  bool_t isSystem() const override { return getLevel().m_system; }
  void setSystem(bool_t p_system) override { getLevel().m_system = p_system; }
  AgentDescriptionReserved* getAgentDescriptionReserved() const override { return getLevelReserved(); }
  IObject* clone() const override;
};

}  // namespace zor
