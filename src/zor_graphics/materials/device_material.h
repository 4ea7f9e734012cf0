// The part of a material's device form that every device shares: the device that made it and the
// material it was made from, the numbering of the textures the material samples, the device
// textures of its static textures, and the sampler controls of each texture index. It holds what
// a device's update fills in (zor_fillDeviceMaterial) and computes nothing; it is never stored
// or copied, so clearing, copying and reading touch the root object only.
#pragma once

#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct DeviceMaterialLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceMaterial", ZOR_DEVICE_MATERIAL_CLASS_GUID)

  typedef HashMap<Pair<ITexture*, uint32_t>, uint32_t> TextureBindings;
  typedef HashMap<uint32_t, SamplerControl<uint32_t>> SubImageIDControls;
  typedef HashMap<uint32_t, SamplerControl<int16_t>> Controls16;

  DeviceMaterialLevel() = default;
  DeviceMaterialLevel(const DeviceMaterialLevel&) = delete;
  DeviceMaterialLevel& operator=(const DeviceMaterialLevel&) = delete;

  void init_This() {
    m_imageTextures = nullptr;
    m_graphicsDevice = nullptr;
    m_material = nullptr;
  }
  void release_This() {
    m_textureBindings.clear();
    if (m_imageTextures != nullptr) {
      m_imageTextures->release();
      m_imageTextures = nullptr;
    }
    m_subImageIDs.clear();
    m_hExtends.clear();
    m_vExtends.clear();
    m_filterings.clear();
    m_subsamplings.clear();
    if (m_graphicsDevice != nullptr) {
      m_graphicsDevice->release();
    }
    if (m_material != nullptr) {
      m_material->release();
    }
  }

  TextureBindings m_textureBindings;
  IHashMapOfObjects<uint32_t>* m_imageTextures = nullptr;
  SubImageIDControls m_subImageIDs;
  Controls16 m_hExtends;
  Controls16 m_vExtends;
  Controls16 m_filterings;
  Controls16 m_subsamplings;
  IGraphicsDevice* m_graphicsDevice = nullptr;
  IMaterial* m_material = nullptr;
};

// p_target emptied, then given p_source's entries in its order.
template <typename M>
void zor_setDeviceMaterialMap(M& p_target, const M& p_source) {
  if (&p_target == &p_source) {
    return;
  }
  p_target.clear();
  for (typename M::const_iterator it = p_source.beginConst(); it != p_source.endConst(); ++it) {
    p_target.pushBack(it->m_first, it->m_second, nullptr);
  }
}

#define ZOR_DEVICE_MATERIAL_MAP_ACCESSORS(p_type, p_name, p_member)                                  \
  const p_type& get##p_name() const override { return getLevel().p_member; }                        \
  p_type& getMutable##p_name() override { return getLevel().p_member; }                             \
  void set##p_name(const p_type& p_value) override { zor_setDeviceMaterialMap(getLevel().p_member, p_value); }

class DeviceMaterial final : public ObjectLevelT<DeviceMaterial, ObjectT<IDeviceMaterial>, DeviceMaterialLevel> {
 public:
  ZOR_DEVICE_MATERIAL_MAP_ACCESSORS(DeviceMaterialLevel::TextureBindings, TextureBindings, m_textureBindings)
  const IHashMapOfObjects<uint32_t>* getImageTextures() const override { return getLevel().m_imageTextures; }
  IHashMapOfObjects<uint32_t>* getMutableImageTextures(bool_t p_addRef) override;
  void setImageTextures(IHashMapOfObjects<uint32_t>* p_textures) override {
    zor_replaceHeld(getLevel().m_imageTextures, p_textures);
  }
  ZOR_DEVICE_MATERIAL_MAP_ACCESSORS(DeviceMaterialLevel::SubImageIDControls, SubImageIDControls, m_subImageIDs)
  ZOR_DEVICE_MATERIAL_MAP_ACCESSORS(DeviceMaterialLevel::Controls16, HExtendControls, m_hExtends)
  ZOR_DEVICE_MATERIAL_MAP_ACCESSORS(DeviceMaterialLevel::Controls16, VExtendControls, m_vExtends)
  ZOR_DEVICE_MATERIAL_MAP_ACCESSORS(DeviceMaterialLevel::Controls16, FilteringControls, m_filterings)
  ZOR_DEVICE_MATERIAL_MAP_ACCESSORS(DeviceMaterialLevel::Controls16, SubsamplingControls, m_subsamplings)
  IGraphicsDevice* getGraphicsDevice(bool_t p_addRef) const override {
    return zor_handOut(getLevel().m_graphicsDevice, p_addRef);
  }
  void setGraphicsDevice(IGraphicsDevice* p_device) override { zor_replaceHeld(getLevel().m_graphicsDevice, p_device); }
  IMaterial* getMaterial(bool_t p_addRef) const override { return zor_handOut(getLevel().m_material, p_addRef); }
  void setMaterial(IMaterial* p_material) override { zor_replaceHeld(getLevel().m_material, p_material); }
  DeviceMaterialReserved* getDeviceMaterialReserved() const override { return getLevelReserved(); }

  // What a device made is not the object's content: the root object alone is cleared and copied.
  void clear() override { ObjectT<IDeviceMaterial>::clear(); }
  void copyUnsafe(const IObject* p_src) override { ObjectT<IDeviceMaterial>::copyUnsafe(p_src); }
};

#undef ZOR_DEVICE_MATERIAL_MAP_ACCESSORS

}  // namespace zor
