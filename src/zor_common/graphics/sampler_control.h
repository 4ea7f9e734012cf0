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
#include "zor_common/graphics/graphics_static_value_rules.h"
#include "zor_common/graphics/graphics_type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

// What every instance shares, compiled once: the keys and the slot after the value.
class SamplerControlLevel {
 public:
  // -2 in the unsigned field: the static value applies.
  static constexpr uint32_t NO_SLOT = 0xFFFFFFFEu;

  static const String& getStaticValueKey();
  static const String& getAttributeSlotKey();
  // "attributeSlot" alone, as uint32; anything else (staticValue included) null.
  static VariableReference* referSlot(const String& p_path, uint32_t& p_attributeSlot);
};

template <typename T>
class SamplerControl {
 public:
  SamplerControl() { init_This(); }
  SamplerControl(const T& p_staticValue, uint32_t p_attributeSlot)
      : staticValue(p_staticValue), attributeSlot(p_attributeSlot) {}
  SamplerControl(const SamplerControl& p_other) { copy_This(p_other); }
  SamplerControl& operator=(const SamplerControl& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // A number keeps its static value; any other value takes its default.
  void init_This() {
    GraphicsStaticValueRules::init(staticValue);
    attributeSlot = SamplerControlLevel::NO_SLOT;
  }
  void release_This() { GraphicsStaticValueRules::release(staticValue); }
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const SamplerControl& p_other) {
    staticValue = p_other.staticValue;
    attributeSlot = p_other.attributeSlot;
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<SamplerControl<T>>(); }

  VariableReference* getVariableReferenceByPath(const String& p_path) {
    return SamplerControlLevel::referSlot(p_path, attributeSlot);
  }

  // Never cleared first: a missing key keeps its field. The first failed read ends the read.
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // Both keys are content: the text formats write nothing in the first pass.
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const;
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const;

  T staticValue;
  uint32_t attributeSlot;
};

#define ZOR_DECLARE_SAMPLER_CONTROL_INSTANCE(p_type, p_name) extern template class SamplerControl<p_type>;
ZOR_SAMPLER_CONTROL_ARGUMENTS(ZOR_DECLARE_SAMPLER_CONTROL_INSTANCE)
#undef ZOR_DECLARE_SAMPLER_CONTROL_INSTANCE

}  // namespace zor
