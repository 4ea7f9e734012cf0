// The field kinds that material nodes and stages add to the record field table: a node reference,
// stored as an input reference; a list of input references, read densely as its items come; and a
// 16-bit sampler control written flat, as "<key>.staticValue" and "<key>.attributeSlot".
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/graphics/values/expression_node_reference.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

typedef ExpressionNodeReference<IMaterialNode> MaterialNodeReference;

// Declared and stored under the input reference's type name, "ObjectInputGUIDReference": the
// reference class is only how the program tells node references from others.
struct FieldNodeReference {
  typedef MaterialNodeReference Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return RecordItems::writeNested(p_serializer, p_key, static_cast<const ObjectInputGUIDReference&>(p_value),
                                    p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    return RecordItems::readNested(p_deserializer, p_key, static_cast<ObjectInputGUIDReference&>(p_value));
  }
};

struct MaterialInputList {
  // The items present, appended in order as each is read: a stated count sizes nothing, and an
  // item the document lacks leaves no gap. The first failed item ends the read with FALSE, the
  // items before it kept.
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Array<ObjectInputGUIDReference>& p_items);
};

struct FieldInputList {
  typedef Array<ObjectInputGUIDReference> Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return RecordItems::writeArray(p_serializer, p_key, p_value, p_attributePass, p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter) {
    return MaterialInputList::read(p_deserializer, p_key, p_value);
  }
};

struct FlatSamplerControl16 {
  static bool_t write(ISerializer* p_serializer, const String& p_key, const SamplerControl<int16_t>& p_value,
                      SerializationConverter_FUNC<int16_t> p_converter, bool_t p_attributePass,
                      bool_t p_structurePass, bool_t& p_flag);
  // The static value through a number that starts at 0, so a missing key gives the enumeration's
  // 0; the slot straight into the field, so a missing key keeps it.
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, SamplerControl<int16_t>& p_value,
                     SerializationConverter_FUNC<int16_t> p_converter);
};

struct FieldFlatSamplerControl16 {
  typedef SamplerControl<int16_t> Type;
  typedef SerializationConverter_FUNC<int16_t> Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter p_converter,
                      RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return FlatSamplerControl16::write(p_serializer, p_key, p_value, p_converter, p_attributePass, p_structurePass,
                                       p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_converter) {
    return FlatSamplerControl16::read(p_deserializer, p_key, p_value, p_converter);
  }
};

}  // namespace zor
