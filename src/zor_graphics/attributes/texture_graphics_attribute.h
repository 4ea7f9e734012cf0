// TextureGraphicsAttribute names one texture resource by GUID, with the device texture an engine
// made from it (never copied or stored). The slot operations keep the plain graphics attribute's
// answers: no slots, and setting one is refused.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_texture.h"
#include "zor_common/graphics/device/i_texture_graphics_attribute.h"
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

struct TextureGraphicsAttributeLevel {
  ZOR_CLASS_IDENTITY("TextureGraphicsAttribute", ZOR_TEXTURE_GRAPHICS_ATTRIBUTE_CLASS_GUID)

  TextureGraphicsAttributeLevel() = default;
  TextureGraphicsAttributeLevel(const TextureGraphicsAttributeLevel&) = delete;
  TextureGraphicsAttributeLevel& operator=(const TextureGraphicsAttributeLevel&) = delete;

  void init_This() { m_deviceTexture = nullptr; }
  void release_This() {
    m_texture.clear();
    zor_replaceHeld<IDeviceTexture>(m_deviceTexture, nullptr);
  }
  // The reference comes unbound and dirty; the device texture stays empty.
  void copy_This(const TextureGraphicsAttributeLevel& p_src) { m_texture = p_src.m_texture; }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  ObjectGUIDReference m_texture;
  IDeviceTexture* m_deviceTexture = nullptr;
};

// Whether p_path's root is "texture", the attribute's one path.
bool_t zor_isTextureAttributePath(const String& p_path);

class TextureGraphicsAttribute final
    : public WrapperLevelT<TextureGraphicsAttribute, WGraphicsAttributeT<ITextureGraphicsAttribute, IGraphicsAttribute>,
                           TextureGraphicsAttributeLevel> {
  typedef WrapperLevelT<TextureGraphicsAttribute, WGraphicsAttributeT<ITextureGraphicsAttribute, IGraphicsAttribute>,
                        TextureGraphicsAttributeLevel>
      Base;

 public:
  const ObjectGUIDReference& getTexture() const override { return getLevel().m_texture; }
  ObjectGUIDReference& getMutableTexture() override { return getLevel().m_texture; }
  void setTexture(const ObjectGUIDReference& p_texture) override { getLevel().m_texture = p_texture; }
  IDeviceTexture* getDeviceTexture(bool_t p_addRef) const override {
    return zor_handOut(getLevel().m_deviceTexture, p_addRef);
  }
  void setDeviceTexture(IDeviceTexture* p_deviceTexture) override {
    zor_replaceHeld(getLevel().m_deviceTexture, p_deviceTexture);
  }
  TextureGraphicsAttributeReserved* getTextureGraphicsAttributeReserved() const override {
    return getLevelReserved();
  }

  void collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const override;
  void replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) override;
  // A reference onto the texture's GUID, whatever follows the root.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  // An object reference rebinds to its GUID with no object; a GUID replaces the GUID, the
  // binding kept until the next resolve.
  bool_t setVariableValueByPath(const String& p_path, VariableValue* p_value) override;
};

}  // namespace zor
