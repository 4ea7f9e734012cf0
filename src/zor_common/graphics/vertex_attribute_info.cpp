#include "zor_common/graphics/vertex_attribute_info.h"

#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"

namespace zor {

namespace {

enum VertexAttributeCase : unsigned int { FORMAT = 0, TYPE, LOCATION, ITEMS, OFFSET, SIZE, CASE_COUNT };

const ValueFieldNames<CASE_COUNT>& getFieldNames() {
  static const char* s_names[] = {"format", "type", "location", "items", "offset", "size"};
  static const ValueFieldNames<CASE_COUNT>* const s_fieldNames = new ValueFieldNames<CASE_COUNT>(s_names);
  return *s_fieldNames;
}

// Stored in 16 bits: a value outside them does not survive the trip.
int16_t toStored(int32_t p_value) { return static_cast<int16_t>(static_cast<uint16_t>(p_value & 0xFFFF)); }

bool_t readStoredEnum(IDeserializer* p_deserializer, const String& p_key, int32_t& p_field,
                      SerializationConverter_FUNC<int16_t> p_converter) {
  bool_t found = FALSE;
  int16_t stored = 0;
  if (!p_deserializer->readSingleInt16Variable(p_key, found, stored, p_converter)) {
    return FALSE;
  }
  p_field = stored;
  return TRUE;
}

}  // namespace

void VertexAttributeInfo::init_This() {
  location = 0;
  format = VertexAttributeFormatEnum::POSITION;
  type = VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT;
  items = 1;
  offset = 0;
  size = 12;
}

void VertexAttributeInfo::copy_This(const VertexAttributeInfo& p_other) {
  location = p_other.location;
  format = p_other.format;
  type = p_other.type;
  items = p_other.items;
  offset = p_other.offset;
  size = p_other.size;
}

VariableReference* VertexAttributeInfo::getVariableReferenceByPath(const String& p_path) {
  String rest;
  switch (getFieldNames().findCase(p_path, rest)) {
    case FORMAT:
      return new VariableReference(zor_getVariableTypeEnum<int32_t>(), &format);
    case TYPE:
      return new VariableReference(zor_getVariableTypeEnum<int32_t>(), &type);
    case LOCATION:
      return ValueServices::referField(location, rest);
    case ITEMS:
      return ValueServices::referField(items, rest);
    case OFFSET:
      return ValueServices::referField(offset, rest);
    case SIZE:
      return ValueServices::referField(size, rest);
    default:
      return nullptr;
  }
}

bool_t VertexAttributeInfo::readSerialized_This(IDeserializer* p_deserializer) {
  const ValueFieldNames<CASE_COUNT>& names = getFieldNames();
  int32_t stored = 0;
  if (!readStoredEnum(p_deserializer, names.getKey(FORMAT), stored, &zor_convertVertexAttributeFormatName)) {
    return FALSE;
  }
  format = static_cast<VertexAttributeFormatEnum>(stored);
  if (!readStoredEnum(p_deserializer, names.getKey(TYPE), stored, &zor_convertVertexAttributeTypeName)) {
    return FALSE;
  }
  type = static_cast<VariableTypeEnum>(stored);
  bool_t found = FALSE;
  if (!p_deserializer->readSingleUInt32Variable(names.getKey(LOCATION), found, location, nullptr)) {
    return FALSE;
  }
  return p_deserializer->readSingleUInt32Variable(names.getKey(ITEMS), found, items, nullptr);
}

bool_t VertexAttributeInfo::writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
  return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
}

bool_t VertexAttributeInfo::writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                                                 bool_t& p_flag) const {
  const ValueFieldNames<CASE_COUNT>& names = getFieldNames();
  const int16_t storedFormat = toStored(static_cast<int32_t>(format));
  const int16_t storedType = toStored(static_cast<int32_t>(type));
  if (p_header) {
    return p_serializer->writeHeaderSingleInt16Variable(names.getKey(FORMAT), storedFormat, p_flag) &&
           p_serializer->writeHeaderSingleInt16Variable(names.getKey(TYPE), storedType, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(names.getKey(LOCATION), location, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(names.getKey(ITEMS), items, p_flag);
  }
  if (!LayoutSerialization::writesPlainFields(p_serializer, p_firstPass)) {
    return TRUE;
  }
  return p_serializer->writeSingleInt16Variable(names.getKey(FORMAT), storedFormat, FALSE, TRUE,
                                                &zor_convertVertexAttributeFormatName) &&
         p_serializer->writeSingleInt16Variable(names.getKey(TYPE), storedType, FALSE, TRUE,
                                                &zor_convertVertexAttributeTypeName) &&
         p_serializer->writeSingleUInt32Variable(names.getKey(LOCATION), location, FALSE, TRUE, nullptr) &&
         p_serializer->writeSingleUInt32Variable(names.getKey(ITEMS), items, FALSE, TRUE, nullptr);
}

}  // namespace zor
