// The content digest of a named resource: its name, its GUID and the digest, the attributes
// "name", "guidRef" and "digestRef".
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class GUIDDigestPair {
 public:
  // Empty name, all-zero GUID and digest.
#define ZOR_GUID_DIGEST_PAIR_FIELDS(p_row)            \
  p_row(String, m_name, "name", ATTRIBUTE, String())  \
  p_row(GUID, m_guid, "guidRef", ATTRIBUTE, GUID_t()) \
  p_row(GUID, m_digest, "digestRef", ATTRIBUTE, GUID_t())
  ZOR_VALUE_RECORD_LEVEL(GUIDDigestPair, ZOR_GUID_DIGEST_PAIR_FIELDS)
#undef ZOR_GUID_DIGEST_PAIR_FIELDS

  GUIDDigestPair() = default;
  GUIDDigestPair(const String& p_name, const GUID_t& p_guid, const GUID_t& p_digest)
      : m_name(p_name), m_guid(p_guid), m_digest(p_digest) {}
  GUIDDigestPair(const GUIDDigestPair&) = default;
  GUIDDigestPair& operator=(const GUIDDigestPair&) = default;
  virtual ~GUIDDigestPair() {}

  virtual void clear() { init_This(); }
  // Cleared first: a key the input lacks reads as its default.
  virtual bool_t readSerialized(IDeserializer* p_deserializer) {
    clear();
    return readSerialized_This(p_deserializer);
  }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_structurePass, p_flag);
  }

  void init_This() { RecordFieldTable::init(*this); }
  void release_This() {}
  void copy_This(const GUIDDigestPair& p_other) { RecordFieldTable::copy(*this, p_other); }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(GUIDDigestPair)
