// A GUID with a rank, the attributes "rank" and "guidRef": an ordered reference to an object.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"

namespace zor {

class RankGUIDPair {
 public:
  // Rank 0, all-zero GUID.
  RankGUIDPair();
  RankGUIDPair(int32_t p_rank, const GUID_t& p_guid);
  RankGUIDPair(const RankGUIDPair& p_other);
  RankGUIDPair& operator=(const RankGUIDPair& p_other);
  virtual ~RankGUIDPair();

  virtual void clear();
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void init_This();
  void release_This();
  void copy_This(const RankGUIDPair& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  int32_t m_rank;
  GUID_t m_guid;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::RankGUIDPair>(const zor::RankGUIDPair*) {
  static const zor::String s_name("RankGUIDPair");
  return s_name;
}
