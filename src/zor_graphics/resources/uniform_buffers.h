// The uniform inputs of materials on their way to a device: a uniform block's declaration (its
// instance and type names, binding point and members), the values of such a block, and the device
// resource that stands for the values on a device, holding its owner device and the uniform buffer
// it was filled from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/resources/device_resource.h"

namespace zor {

// The state of a uniform block's declaration, kept apart from the class that exposes it. Three
// attributes are rows of the field table; the member list is no row of that table, so it needs
// handling of its own wherever the level is released, copied, read or written.
struct UniformBufferDescriptorLevel {
  ZOR_CLASS_IDENTITY("UniformBufferDescriptor", ZOR_UNIFORM_BUFFER_DESCRIPTOR_CLASS_GUID)

#define ZOR_UNIFORM_BUFFER_DESCRIPTOR_FIELDS(p_row)                                          \
  p_row(String, m_name, "name", ATTRIBUTE, String(), GET_SET(getName, setName))              \
  p_row(String, m_typeName, "typeName", ATTRIBUTE, String(), GET_SET(getTypeName, setTypeName)) \
  p_row(UInt32, m_bindingPoint, "bindingPoint", ATTRIBUTE, 0, GET_SET(getBindingPoint, setBindingPoint))
  ZOR_RECORD_FIELDS(UniformBufferDescriptorLevel, ZOR_UNIFORM_BUFFER_DESCRIPTOR_FIELDS)
#undef ZOR_UNIFORM_BUFFER_DESCRIPTOR_FIELDS

  UniformBufferDescriptorLevel() = default;
  // A memberwise copy would duplicate the raw entry pointers with no references behind them, and
  // two levels would then release the same entries. Copies go through copy_This.
  UniformBufferDescriptorLevel(const UniformBufferDescriptorLevel&) = delete;
  UniformBufferDescriptorLevel& operator=(const UniformBufferDescriptorLevel&) = delete;

  void release_This();
  void copy_This(const UniformBufferDescriptorLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // These are the flags VariableEntries::write takes: p_structurePass asks for the structure to be
  // described instead of the values, and p_attributePass tells the passes for ATTRIBUTE and
  // ELEMENT content apart.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  // Holds one reference per non-null entry. A null entry keeps its index, so the members after it
  // do not shift.
  Array<VariableDescriptor*> m_descriptors;
};

class UniformBufferDescriptor final
    : public ObjectLevelT<UniformBufferDescriptor, ObjectT<IUniformBufferDescriptor>, UniformBufferDescriptorLevel> {
 public:
  void pushBackDescriptor(VariableDescriptor* p_descriptor) override;
  bool_t setDescriptor(uint32_t p_index, VariableDescriptor* p_descriptor) override;
  VariableDescriptor* getDescriptor(uint32_t p_index) const override;
  void clearDescriptors() override;
  // Hands out the level's own array, not a copy, and adds no reference to the entries. A caller
  // that keeps an entry past a change to the list needs a reference of its own.
  const Array<VariableDescriptor*>& getDescriptors() const override { return getLevel().m_descriptors; }
  size_t getTotalTypeSize() const override;
  UniformBufferDescriptorReserved* getUniformBufferDescriptorReserved() const override { return getLevelReserved(); }
};

struct UniformBufferLevel {
  ZOR_CLASS_IDENTITY("UniformBuffer", ZOR_UNIFORM_BUFFER_CLASS_GUID)

#define ZOR_UNIFORM_BUFFER_FIELDS(p_row) p_row(String, m_name, "name", ATTRIBUTE, String(), GET_SET(getName, setName))
  ZOR_RECORD_FIELDS(UniformBufferLevel, ZOR_UNIFORM_BUFFER_FIELDS)
#undef ZOR_UNIFORM_BUFFER_FIELDS

  UniformBufferLevel() = default;
  UniformBufferLevel(const UniformBufferLevel&) = delete;
  UniformBufferLevel& operator=(const UniformBufferLevel&) = delete;

  void release_This();
  void copy_This(const UniformBufferLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  // Owned like the member list of a declaration. This level has no pointer to a declaration, so
  // nothing in it can match a value's type or the number of values against the declared members.
  Array<VariableValue*> m_uniforms;
};

class UniformBuffer final : public ObjectLevelT<UniformBuffer, ObjectT<IUniformBuffer>, UniformBufferLevel> {
 public:
  bool_t setUniform(uint32_t p_index, VariableValue* p_value) override;
  VariableValue* getUniform(uint32_t p_index) const override;
  void clearUniforms() override;
  const Array<VariableValue*>& getUniforms() const override { return getLevel().m_uniforms; }
  UniformBufferReserved* getUniformBufferReserved() const override { return getLevelReserved(); }
};

// Inherits DeviceOwnerLevel plainly, so init_This and release_This hide the base functions of the
// same name. Each has to call the base one itself, or the state kept there would be left out.
struct DeviceUniformBufferLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceUniformBuffer", ZOR_DEVICE_UNIFORM_BUFFER_CLASS_GUID)

  void init_This() {
    DeviceOwnerLevel::init_This();
    // Drops no reference: on a level that still holds a buffer, release_This has to run first or
    // that reference is lost.
    m_uniformBuffer = nullptr;
  }
  void release_This() {
    DeviceOwnerLevel::release_This();
    // The pointer is not reset after the release, so it must not be used again until init_This has
    // cleared it.
    if (m_uniformBuffer != nullptr) {
      m_uniformBuffer->release();
    }
  }

  IUniformBuffer* m_uniformBuffer = nullptr;
};

class DeviceUniformBuffer final
    : public DeviceResourceT<
          DeviceUniformBuffer,
          DeviceOwnerLevelT<DeviceUniformBuffer, ObjectT<IDeviceUniformBuffer>, DeviceUniformBufferLevel>,
          IDeviceUniformBuffer> {
 public:
  // The held pointer is null until a buffer is set, so callers have to expect null.
  IUniformBuffer* getUniformBuffer(bool_t p_addRef) const override {
    return zor_handOut(getLevel().m_uniformBuffer, p_addRef);
  }
  // A bare assignment would lose the reference to the old buffer and take none on the new one,
  // although release_This later gives one up; the exchange is therefore left to zor_replaceHeld.
  void setUniformBuffer(IUniformBuffer* p_uniformBuffer) override {
    zor_replaceHeld(getLevel().m_uniformBuffer, p_uniformBuffer);
  }
  DeviceUniformBufferReserved* getDeviceUniformBufferReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
