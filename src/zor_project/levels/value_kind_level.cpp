// The values and segment counts of the value kinds in the object formats.
#include "zor_project/levels/value_kind_level.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

const String& noType() {
  static const String s_none;
  return s_none;
}

}  // namespace

// Key i names count i, so both arrays need at least p_size entries in the same order.
bool_t ValueKindFields::writeCounts(ISerializer* p_serializer, const String* p_keys, const uint32_t* p_counts,
                                    uint32_t p_size, bool_t p_attributePass, bool_t p_structurePass,
                                    bool_t& p_flag) {
  for (uint32_t i = 0; i < p_size; ++i) {
    if (!RecordFields::writeUInt32(p_serializer, p_keys[i], p_counts[i], nullptr, CONTENT, p_attributePass,
                                   p_structurePass, p_flag)) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t ValueKindFields::readCounts(IDeserializer* p_deserializer, const String* p_keys, uint32_t* p_counts,
                                   uint32_t p_size, uint32_t p_max) {
  for (uint32_t i = 0; i < p_size; ++i) {
    // Starts from the present count, so that a read that leaves it untouched stores the same
    // number back.
    uint32_t count = p_counts[i];
    if (!RecordFields::readUInt32(p_deserializer, p_keys[i], count, nullptr)) {
      return FALSE;
    }
    // The limit itself is allowed: with p_max 100, a stored 100 is kept and 101 is refused. Counts
    // read earlier in the loop stay changed.
    if (count > p_max) {
      ZOR_LOG_WARN("Segment count %u under %s exceeds %u, read refused", static_cast<unsigned>(count),
                   p_keys[i].getData(), static_cast<unsigned>(p_max));
      return FALSE;
    }
    p_counts[i] = count;
  }
  return TRUE;
}

bool_t ValueKindFields::writeValueHeader(ISerializer* p_serializer, const String& p_key, const String& p_typeName) {
  return p_serializer->writeHeaderVariable(p_key, 254, 0, p_typeName);
}

bool_t ValueKindFields::beginWriteValue(ISerializer* p_serializer, const String& p_key, const String& p_typeName,
                                        bool_t p_held, bool_t p_attributePass, bool_t& p_written) {
  // TRUE with p_written still FALSE means that there is nothing more to do, and writeValue then
  // returns without ending an entry.
  p_written = FALSE;
  if (!RecordFields::isWrittenInPass(p_serializer, CONTENT, p_attributePass)) {
    return TRUE;
  }
  if (!p_held) {
    if (!p_serializer->isBinary()) {
      return TRUE;
    }
    if (!p_serializer->beginWriteUnknownSingleVariable(p_key, noType(), FALSE)) {
      return FALSE;
    }
    // The empty entry is closed here, because p_written stays FALSE and the caller ends only an
    // entry reported as written.
    p_serializer->endWriteSingleVariable();
    return TRUE;
  }
  if (!p_serializer->beginWriteUnknownSingleVariable(p_key, p_typeName, FALSE)) {
    return FALSE;
  }
  // The entry stays open from here; the caller writes the value into it and must end it.
  p_written = TRUE;
  return TRUE;
}

bool_t ValueKindFields::beginReadValue(IDeserializer* p_deserializer, const String& p_key, const String& p_typeName,
                                       const String& p_otherTypeName, bool_t p_anyType, bool_t& p_open) {
  p_open = FALSE;
  String typeName;
  if (!p_deserializer->beginReadUnknownSingleVariable(p_key, typeName)) {
    return FALSE;
  }
  // An entry that names no type has no end call.
  if (typeName.getLength() == 0) {
    // With p_open FALSE, readValue succeeds and keeps the value it already holds.
    return TRUE;
  }
  // A float level passes the float and the double type names, so a value stored as double is let
  // through to it as well.
  if (!p_anyType && typeName != p_typeName && typeName != p_otherTypeName) {
    // The type name comes from the document, so it is escaped before it goes into the log.
    ZOR_LOG_WARN("Entry %s holds a %s where the element keeps a %s, read refused", p_key.getData(),
                 zor_escapeLogText(typeName).getData(), p_typeName.getData());
    // The entry was opened above and p_open is still FALSE, so the caller will not end it.
    p_deserializer->endReadSingleVariable();
    return FALSE;
  }
  p_open = TRUE;
  return TRUE;
}

}  // namespace zor
