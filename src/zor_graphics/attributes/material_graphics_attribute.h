// MaterialGraphicsAttribute binds an element to a material: the material by GUID, the values of
// its uniforms, six per-slot arrays for the material's texture inputs (texture, sub-image ID,
// source rectangle, extend, filtering, subsampling), and the device material, device uniform
// buffer and device textures an engine made for it, which are never copied or stored. The
// drawing and mesh attributes stand on it.
//
// Slot indices come from documents and paths: an index of MAX_SLOT_COUNT or more is refused, and
// a read array longer than that is refused, so no stored number decides how much is allocated.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_texture.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/layout/rect.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_graphics_attribute.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct MaterialGraphicsAttributeLevel {
  ZOR_CLASS_IDENTITY("MaterialGraphicsAttribute", ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_CLASS_GUID)

  MaterialGraphicsAttributeLevel() = default;
  MaterialGraphicsAttributeLevel(const MaterialGraphicsAttributeLevel&) = delete;
  MaterialGraphicsAttributeLevel& operator=(const MaterialGraphicsAttributeLevel&) = delete;

  void init_This();
  void release_This();
  // The references come unbound and dirty, the uniforms as a clone; the device caches stay empty.
  void copy_This(const MaterialGraphicsAttributeLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const;
  void collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const;
  void replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map);

  bool_t insertMaterialUniform(uint32_t p_index, VariableValue* p_value);
  void deleteMaterialUniforms();
  void setDeviceMaterial(IDeviceMaterial* p_deviceMaterial);
  void setDeviceUniformBuffer(IDeviceUniformBuffer* p_deviceUniformBuffer);
  void setDeviceTextures(const Array<IDeviceTexture*>& p_deviceTextures);
  void releaseDeviceTextures();

  // By path: *p_handled tells whether the root is one of this level's names; otherwise the base
  // answers. The setters run on p_owner, the object's top-level interface.
  VariableReference* getVariableReferenceByPath(const String& p_path, bool_t& p_handled);
  bool_t setVariableValueByPath(IMaterialGraphicsAttribute* p_owner, const String& p_path, VariableValue* p_value,
                                bool_t& p_handled);

  ObjectGUIDReference m_material;
  IUniformBuffer* m_materialUniforms = nullptr;
  Array<ObjectGUIDReference> m_textureSlots;
  Array<uint32_t> m_subImageIDSlots;
  Array<Rect<float>> m_srcRectSlots;
  Array<int16_t> m_extendSlots;
  Array<int16_t> m_filteringSlots;
  Array<int16_t> m_subsamplingSlots;
  IDeviceMaterial* m_deviceMaterial = nullptr;
  IDeviceUniformBuffer* m_deviceUniformBuffer = nullptr;
  Array<IDeviceTexture*> m_deviceTextures;
};

// Slot p_index of p_slots takes p_value, the array first growing with defaults up to it; an
// index of MAX_SLOT_COUNT or more is refused with a WARN naming p_kind.
bool_t zor_setGraphicsAttributeSlot(Array<ObjectGUIDReference>& p_slots, uint32_t p_index,
                                    const ObjectGUIDReference& p_value, const char* p_kind);
bool_t zor_setGraphicsAttributeSlot(Array<uint32_t>& p_slots, uint32_t p_index, uint32_t p_value,
                                    const char* p_kind);
bool_t zor_setGraphicsAttributeSlot(Array<Rect<float>>& p_slots, uint32_t p_index, const Rect<float>& p_value,
                                    const char* p_kind);
bool_t zor_setGraphicsAttributeSlot(Array<int16_t>& p_slots, uint32_t p_index, int16_t p_value, const char* p_kind);

// The material attribute's operations over the interface I it is handed out as (itself, or a
// drawing or mesh attribute).
template <typename I>
class MaterialGraphicsAttributeT
    : public WrapperLevelT<MaterialGraphicsAttributeT<I>, WGraphicsAttributeT<I, IGraphicsAttribute>,
                           MaterialGraphicsAttributeLevel> {
  typedef WrapperLevelT<MaterialGraphicsAttributeT<I>, WGraphicsAttributeT<I, IGraphicsAttribute>,
                        MaterialGraphicsAttributeLevel>
      Base;

 public:
  VariableValue* getMaterialUniform(uint32_t p_index) const override;
  bool_t insertMaterialUniform(uint32_t p_index, VariableValue* p_value) override {
    return this->getLevel().insertMaterialUniform(p_index, p_value);
  }
  void deleteMaterialUniforms() override { this->getLevel().deleteMaterialUniforms(); }
  const Array<ObjectGUIDReference>& getTextureSlots() const override { return this->getLevel().m_textureSlots; }
  bool_t setTextureSlot(uint32_t p_index, const ObjectGUIDReference& p_texture) override {
    return zor_setGraphicsAttributeSlot(this->getLevel().m_textureSlots, p_index, p_texture, "texture");
  }
  void clearTextureSlots() override { this->getLevel().m_textureSlots.clear(); }
  const Array<uint32_t>& getSubImageIDSlots() const override { return this->getLevel().m_subImageIDSlots; }
  bool_t setSubImageIDSlot(uint32_t p_index, uint32_t p_subImageID) override {
    return zor_setGraphicsAttributeSlot(this->getLevel().m_subImageIDSlots, p_index, p_subImageID, "subImageID");
  }
  void clearSubImageIDSlots() override { this->getLevel().m_subImageIDSlots.clear(); }
  const Array<Rect<float>>& getSrcRectSlots() const override { return this->getLevel().m_srcRectSlots; }
  bool_t setSrcRectSlot(uint32_t p_index, const Rect<float>& p_rect) override {
    return zor_setGraphicsAttributeSlot(this->getLevel().m_srcRectSlots, p_index, p_rect, "srcRect");
  }
  void clearSrcRectSlots() override { this->getLevel().m_srcRectSlots.clear(); }

  const ObjectGUIDReference& getMaterial() const override { return this->getLevel().m_material; }
  ObjectGUIDReference& getMutableMaterial() override { return this->getLevel().m_material; }
  // The GUID only: the reference comes unbound and dirty.
  void setMaterial(const ObjectGUIDReference& p_material) override { this->getLevel().m_material = p_material; }
  IUniformBuffer* getMaterialUniforms(bool_t p_addRef) const override;
  const Array<int16_t>& getExtendSlots() const override { return this->getLevel().m_extendSlots; }
  bool_t setExtendSlot(uint32_t p_index, int16_t p_extend) override {
    return zor_setGraphicsAttributeSlot(this->getLevel().m_extendSlots, p_index, p_extend, "extend");
  }
  void clearExtendSlots() override { this->getLevel().m_extendSlots.clear(); }
  const Array<int16_t>& getFilteringSlots() const override { return this->getLevel().m_filteringSlots; }
  bool_t setFilteringSlot(uint32_t p_index, int16_t p_filtering) override {
    return zor_setGraphicsAttributeSlot(this->getLevel().m_filteringSlots, p_index, p_filtering, "filtering");
  }
  void clearFilteringSlots() override { this->getLevel().m_filteringSlots.clear(); }
  const Array<int16_t>& getSubsamplingSlots() const override { return this->getLevel().m_subsamplingSlots; }
  bool_t setSubsamplingSlot(uint32_t p_index, int16_t p_subsampling) override {
    return zor_setGraphicsAttributeSlot(this->getLevel().m_subsamplingSlots, p_index, p_subsampling, "subsampling");
  }
  void clearSubsamplingSlots() override { this->getLevel().m_subsamplingSlots.clear(); }
  IDeviceMaterial* getDeviceMaterial(bool_t p_addRef) const override;
  void setDeviceMaterial(IDeviceMaterial* p_deviceMaterial) override {
    this->getLevel().setDeviceMaterial(p_deviceMaterial);
  }
  IDeviceUniformBuffer* getDeviceUniformBuffer(bool_t p_addRef) const override;
  void setDeviceUniformBuffer(IDeviceUniformBuffer* p_deviceUniformBuffer) override {
    this->getLevel().setDeviceUniformBuffer(p_deviceUniformBuffer);
  }
  const Array<IDeviceTexture*>& getDeviceTextures() const override { return this->getLevel().m_deviceTextures; }
  Array<IDeviceTexture*>& getMutableDeviceTextures() override { return this->getLevel().m_deviceTextures; }
  // The attribute takes over one reference per non-null element.
  void setDeviceTextures(const Array<IDeviceTexture*>& p_deviceTextures) override {
    this->getLevel().setDeviceTextures(p_deviceTextures);
  }
  MaterialGraphicsAttributeReserved* getMaterialGraphicsAttributeReserved() const override {
    return this->getLevelReserved();
  }

  void collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const override {
    Base::collectResourceGUIDReferences(p_deep, p_references);
    this->getLevel().collectResourceGUIDReferences(p_deep, p_references);
  }
  void collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const override {
    Base::collectGUIDsWhereAvailable(p_deep, p_out);
    this->getLevel().collectGUIDsWhereAvailable(p_deep, p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) override {
    Base::replaceGUIDsWhereAvailable(p_deep, p_map);
    this->getLevel().replaceGUIDsWhereAvailable(p_deep, p_map);
  }
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    bool_t handled = FALSE;
    VariableReference* reference = this->getLevel().getVariableReferenceByPath(p_path, handled);
    return handled ? reference : Base::getVariableReferenceByPath(p_path);
  }
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;
};

class MaterialGraphicsAttribute final : public MaterialGraphicsAttributeT<IMaterialGraphicsAttribute> {
 public:
  IObject* clone() const override {
    MaterialGraphicsAttribute* copy = new MaterialGraphicsAttribute();
    copy->copyUnsafe(this);
    return copy;
  }
};

template <typename I>
VariableValue* MaterialGraphicsAttributeT<I>::getMaterialUniform(uint32_t p_index) const {
  const IUniformBuffer* uniforms = this->getLevel().m_materialUniforms;
  return uniforms != nullptr ? uniforms->getUniform(p_index) : nullptr;
}

template <typename I>
IUniformBuffer* MaterialGraphicsAttributeT<I>::getMaterialUniforms(bool_t p_addRef) const {
  return zor_handOut(this->getLevel().m_materialUniforms, p_addRef);
}

template <typename I>
IDeviceMaterial* MaterialGraphicsAttributeT<I>::getDeviceMaterial(bool_t p_addRef) const {
  return zor_handOut(this->getLevel().m_deviceMaterial, p_addRef);
}

template <typename I>
IDeviceUniformBuffer* MaterialGraphicsAttributeT<I>::getDeviceUniformBuffer(bool_t p_addRef) const {
  return zor_handOut(this->getLevel().m_deviceUniformBuffer, p_addRef);
}

template <typename I>
bool_t MaterialGraphicsAttributeT<I>::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  bool_t handled = FALSE;
  // An outer wrapper sees the slot setters called by path.
  IMaterialGraphicsAttribute* owner = dynamic_cast<IMaterialGraphicsAttribute*>(this->getTLIObject());
  if (owner == nullptr) {
    owner = this;
  }
  const bool_t result = this->getLevel().setVariableValueByPath(owner, p_path, p_value, handled);
  return handled ? result : Base::setVariableValueByPath(p_path, p_value);
}

}  // namespace zor
