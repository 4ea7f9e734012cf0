#include "zor_graphics/resources/vertex_attributes_layout.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

const String& getAttributesKey() {
  static const String* const s_key = new String("vertexAttributesDescriptors");
  return *s_key;
}

// Custom attributes are keyed after every standard format, with 13 and 14 left free.
constexpr uint32_t CUSTOM_KEY_BASE = 15;

// Bytes of one item of a vertex attribute of that type; 0 for a type a vertex cannot carry.
uint32_t getItemSize(VariableTypeEnum p_type) {
  switch (static_cast<int32_t>(p_type)) {
    case 1:
      return 1;
    case 6:
    case 7:
    case 10:
      return 4;
    case 11:
    case 13:
    case 14:
    case 17:
      return 8;
    case 19:
    case 20:
    case 23:
    case 71:
      return 12;
    case 18:
    case 25:
    case 26:
    case 29:
    case 73:
      return 16;
    case 24:
    case 72:
      return 24;
    case 30:
    case 74:
      return 32;
    case 31:
      return 36;
    case 33:
      return 64;
    default:
      return 0;
  }
}

}  // namespace

void VertexAttributesLayoutLevel::insert(VertexAttributeFormatEnum p_format, VariableTypeEnum p_type,
                                         uint32_t p_location, uint32_t p_items) {
  const uint32_t key = p_format == VertexAttributeFormatEnum::CUSTOM ? p_location + CUSTOM_KEY_BASE
                                                                      : static_cast<uint32_t>(p_format);
  // The record is new, replacing one or not, and has no item size until its type gives one: a type
  // without a size moves no other attribute, and a layout read back from its document, which
  // keeps only the last record of a key, places it alike.
  m_attributes.insert(key, VertexAttributeInfo(p_location, p_format, p_type, p_items, 0, 0));
  place();
}

void VertexAttributesLayoutLevel::place() {
  m_stride = 0;
  for (auto position = m_attributes.begin(); position != m_attributes.end(); ++position) {
    VertexAttributeInfo& info = position->m_value;
    const uint32_t size = getItemSize(info.type);
    if (size != 0) {
      info.size = size;
    } else {
      ZOR_LOG_WARN("Unsupported variable type:%d", static_cast<int>(info.type));
    }
    info.offset = m_stride;
    m_stride += info.size * info.items;
  }
}

bool_t VertexAttributesLayoutLevel::readSerialized_This(IDeserializer* p_deserializer) {
  Array<VertexAttributeInfo> records;
  bool_t found = FALSE;
  // The stated count is bounded by the document's bytes and the records grow as they are read.
  if (!RecordItems::readArray(p_deserializer, getAttributesKey(), 0xFFFFFFFFu, records, found)) {
    return FALSE;
  }
  for (size_t i = 0; i < records.getSize(); ++i) {
    insert(records[i].format, records[i].type, records[i].location, records[i].items);
  }
  return TRUE;
}

bool_t VertexAttributesLayoutLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                         bool_t p_structurePass, bool_t& p_flag) {
  Array<VertexAttributeInfo> records;
  for (auto position = m_attributes.beginConst(); position != m_attributes.endConst(); ++position) {
    records.pushBack(position->m_value);
  }
  return RecordItems::writeArray(p_serializer, getAttributesKey(), records, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
