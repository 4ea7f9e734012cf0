// AgentDescription, the record of an agent process: the token GUID it was started with, its
// process and session ids, and whether it runs as the system. It crosses between the program and
// its agents as a serialized object.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_agent_description.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct AgentDescriptionLevel {
  ZOR_CLASS_IDENTITY("AgentDescription", ZOR_AGENT_DESCRIPTION_CLASS_GUID)

  // The token GUID is stored as its text, empty for the zero GUID; a token that is not a whole
  // GUID text fails the read.
#define ZOR_AGENT_DESCRIPTION_FIELDS(p_row)                                      \
  p_row(GUID, m_tokenGUID, "tokenGUID", ATTRIBUTE, GUID_t(), GET_SET(getTokenGUID, setTokenGUID)) \
  p_row(UInt32, m_pid, "pid", ATTRIBUTE, 0, GET_SET(getPid, setPid))                        \
  p_row(UInt32, m_sid, "sid", ATTRIBUTE, 0, GET_SET(getSid, setSid))                        \
  p_row(Boolean, m_system, "system", ATTRIBUTE, FALSE, GET_SET(isSystem, setSystem))
  ZOR_RECORD_FIELDS(AgentDescriptionLevel, ZOR_AGENT_DESCRIPTION_FIELDS)
#undef ZOR_AGENT_DESCRIPTION_FIELDS
};

class AgentDescription
    : public ObjectLevelT<AgentDescription, ObjectT<IAgentDescription>, AgentDescriptionLevel> {
 public:
  AgentDescriptionReserved* getAgentDescriptionReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
