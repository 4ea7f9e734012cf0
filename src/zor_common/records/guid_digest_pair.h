// The content digest of a named resource: its name, its GUID and the digest, the attributes
// "name", "guidRef" and "digestRef".
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class GUIDDigestPair {
 public:
  // Empty name, all-zero GUID and digest.
  GUIDDigestPair();
  GUIDDigestPair(const String& p_name, const GUID_t& p_guid, const GUID_t& p_digest);
  GUIDDigestPair(const GUIDDigestPair& p_other);
  GUIDDigestPair& operator=(const GUIDDigestPair& p_other);
  virtual ~GUIDDigestPair();

  virtual void clear();
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void init_This();
  void release_This();
  void copy_This(const GUIDDigestPair& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  String m_name;
  GUID_t m_guid;
  GUID_t m_digest;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::GUIDDigestPair>(const zor::GUIDDigestPair*) {
  static const zor::String s_name("GUIDDigestPair");
  return s_name;
}
