// One sampling parameter of an image texture: a constant of type T, or, when attributeSlot is not
// NO_SLOT, the element at that index in the matching slot list of the material graphics attribute
// that draws (an index past the list's end gives the reader's own default, not staticValue).
// staticValue keeps its value whatever the slot says.
//
// Copies of a SamplerControl<ObjectGUIDReference> carry the GUID only, unbound, as the reference
// itself does. The record keeps natural alignment; it is built for the value types of
// ZOR_SAMPLER_CONTROL_ARGUMENTS, the instances compiled once in sampler_control.cpp.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_static_value_field.h"
#include "zor_common/graphics/values/graphics_static_value_rules.h"
#include "zor_common/graphics/values/graphics_type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

class SamplerControlLevel {
 public:
  // -2 in the unsigned field: the static value applies.
  static constexpr uint32_t NO_SLOT = 0xFFFFFFFEu;
};

template <typename T>
class SamplerControl {
 public:
  // Both rows are content: the text formats write nothing in the first pass. Never cleared
  // before a read: a missing key keeps its field, and the first failed read ends the read.
#define ZOR_SAMPLER_CONTROL_FIELDS(p_row)                         \
  p_row(StaticValue<T>, staticValue, "staticValue", ELEMENT, T()) \
  p_row(UInt32, attributeSlot, "attributeSlot", ELEMENT, SamplerControlLevel::NO_SLOT)
  ZOR_VALUE_RECORD_LEVEL(SamplerControl, ZOR_SAMPLER_CONTROL_FIELDS)
#undef ZOR_SAMPLER_CONTROL_FIELDS

  SamplerControl() = default;
  SamplerControl(const T& p_staticValue, uint32_t p_attributeSlot)
      : staticValue(p_staticValue), attributeSlot(p_attributeSlot) {}
  SamplerControl(const SamplerControl& p_other) = default;
  SamplerControl& operator=(const SamplerControl& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // A number keeps its static value; any other value takes its default.
  void init_This() { RecordFieldTable::init(*this); }
  void release_This() { GraphicsStaticValueRules::release(staticValue); }
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const SamplerControl& p_other) { RecordFieldTable::copy(*this, p_other); }

  const String& getClassName() const { return zor_getNameAssociatedToType<SamplerControl<T>>(); }

  // "attributeSlot" alone, as uint32; anything else (staticValue included) null.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }

  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
};

#define ZOR_DECLARE_SAMPLER_CONTROL_INSTANCE(p_type, p_name) extern template class SamplerControl<p_type>;
ZOR_SAMPLER_CONTROL_ARGUMENTS(ZOR_DECLARE_SAMPLER_CONTROL_INSTANCE)
#undef ZOR_DECLARE_SAMPLER_CONTROL_INSTANCE

}  // namespace zor
