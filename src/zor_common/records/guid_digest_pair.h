// The content digest of a named resource: its name, its GUID and the digest, the attributes
// "name", "guidRef" and "digestRef".
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/records/virtual_value_record.h"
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

  ZOR_VIRTUAL_VALUE_RECORD_MEMBERS(GUIDDigestPair)
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(GUIDDigestPair)
