#include "zor_core/object/agent_description.h"

#include <cstring>

#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

const String& tokenGUIDKey() {
  static const String s_key("tokenGUID");
  return s_key;
}
const String& pidKey() {
  static const String s_key("pid");
  return s_key;
}
const String& sidKey() {
  static const String s_key("sid");
  return s_key;
}
const String& systemKey() {
  static const String s_key("system");
  return s_key;
}

}  // namespace

void AgentDescriptionLevel::init_This() {
  memset(m_tokenGUID.m_bytes, 0, sizeof(m_tokenGUID.m_bytes));
  m_pid = 0;
  m_sid = 0;
  m_system = FALSE;
}

void AgentDescriptionLevel::copy_This(const AgentDescriptionLevel& p_src) {
  m_tokenGUID = p_src.m_tokenGUID;
  m_pid = p_src.m_pid;
  m_sid = p_src.m_sid;
  m_system = p_src.m_system;
}

bool_t AgentDescriptionLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return RecordFields::readGUID(p_deserializer, tokenGUIDKey(), m_tokenGUID) &&
         RecordFields::readUInt32(p_deserializer, pidKey(), m_pid, nullptr) &&
         RecordFields::readUInt32(p_deserializer, sidKey(), m_sid, nullptr) &&
         RecordFields::readBoolean(p_deserializer, systemKey(), m_system);
}

bool_t AgentDescriptionLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                   bool_t p_structurePass, bool_t& p_flag) {
  const RecordFieldRoleEnum role = RecordFieldRoleEnum::ATTRIBUTE;
  return RecordFields::writeGUID(p_serializer, tokenGUIDKey(), m_tokenGUID, role, p_attributePass, p_structurePass,
                                 p_flag) &&
         RecordFields::writeUInt32(p_serializer, pidKey(), m_pid, nullptr, role, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeUInt32(p_serializer, sidKey(), m_sid, nullptr, role, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeBoolean(p_serializer, systemKey(), m_system, role, p_attributePass, p_structurePass,
                                    p_flag);
}

IObject* AgentDescription::clone() const {
  AgentDescription* copy = new AgentDescription();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
