#include "zor_common/records/rank_guid_pair.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

struct Keys {
  String m_rank{"rank"};
  String m_guid{"guidRef"};
};

const Keys& getKeys() {
  static const Keys s_keys;
  return s_keys;
}

}  // namespace

RankGUIDPair::RankGUIDPair() { init_This(); }

RankGUIDPair::RankGUIDPair(int32_t p_rank, const GUID_t& p_guid) : m_rank(p_rank), m_guid(p_guid) {}

RankGUIDPair::RankGUIDPair(const RankGUIDPair& p_other) : RankGUIDPair() { copy_This(p_other); }

RankGUIDPair& RankGUIDPair::operator=(const RankGUIDPair& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

RankGUIDPair::~RankGUIDPair() { release_This(); }

void RankGUIDPair::init_This() {
  m_rank = 0;
  m_guid = GUID_t();
}

void RankGUIDPair::release_This() {}

void RankGUIDPair::copy_This(const RankGUIDPair& p_other) {
  m_rank = p_other.m_rank;
  m_guid = p_other.m_guid;
}

void RankGUIDPair::clear() {
  release_This();
  init_This();
}

bool_t RankGUIDPair::readSerialized(IDeserializer* p_deserializer) {
  clear();
  return readSerialized_This(p_deserializer);
}

bool_t RankGUIDPair::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t RankGUIDPair::readSerialized_This(IDeserializer* p_deserializer) {
  const Keys& keys = getKeys();
  return RecordFields::readInt32(p_deserializer, keys.m_rank, m_rank) &&
         RecordFields::readGUID(p_deserializer, keys.m_guid, m_guid);
}

bool_t RankGUIDPair::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                          bool_t& p_flag) const {
  const Keys& keys = getKeys();
  return RecordFields::writeInt32(p_serializer, keys.m_rank, m_rank, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                  p_structurePass, p_flag) &&
         RecordFields::writeGUID(p_serializer, keys.m_guid, m_guid, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                 p_structurePass, p_flag);
}

}  // namespace zor
