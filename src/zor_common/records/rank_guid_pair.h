// A GUID with a rank, the attributes "rank" and "guidRef": an ordered reference to an object.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/records/virtual_value_record.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"

namespace zor {

class RankGUIDPair {
 public:
  // Rank 0, all-zero GUID.
#define ZOR_RANK_GUID_PAIR_FIELDS(p_row)     \
  p_row(Int32, m_rank, "rank", ATTRIBUTE, 0) \
  p_row(GUID, m_guid, "guidRef", ATTRIBUTE, GUID_t())
  ZOR_VALUE_RECORD_LEVEL(RankGUIDPair, ZOR_RANK_GUID_PAIR_FIELDS)
#undef ZOR_RANK_GUID_PAIR_FIELDS

  RankGUIDPair() = default;
  RankGUIDPair(int32_t p_rank, const GUID_t& p_guid) : m_rank(p_rank), m_guid(p_guid) {}
  RankGUIDPair(const RankGUIDPair&) = default;
  RankGUIDPair& operator=(const RankGUIDPair&) = default;
  virtual ~RankGUIDPair() {}

  ZOR_VIRTUAL_VALUE_RECORD_MEMBERS(RankGUIDPair)
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(RankGUIDPair)
