// The device textures' device-independent levels: the owner device and the texture resource the
// device texture was made from, the size and pixel format of the storage the device allocated
// (written by the device's upload, LUMINANCE_8 until the first one), and the atlas of sub-textures
// of a 2D image texture, one per atlas rectangle of its source, made by the same device.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/graphics/device/i_device_image_texture_1d.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_image_texture_3d.h"
#include "zor_common/graphics/device/i_device_texture.h"
#include "zor_common/graphics/device/i_device_texture_1d.h"
#include "zor_common/graphics/device/i_device_texture_2d.h"
#include "zor_common/graphics/device/i_device_texture_3d.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/object/object_identity.h"
#include "zor_graphics/resources/device_resource.h"

namespace zor {

// Sits between the owner level and the dimension levels, so every device texture class in this
// header carries m_texture through it.
struct DeviceTextureLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceTexture", ZOR_DEVICE_TEXTURE_CLASS_GUID)

  void init_This() {
    DeviceOwnerLevel::init_This();
    // Overwrites the pointer without releasing it, so init may only run on a level that holds no
    // texture.
    m_texture = nullptr;
  }
  void release_This() {
    DeviceOwnerLevel::release_This();
    // Null is a normal state here: it lasts from init until setTexture is given a texture.
    if (m_texture != nullptr) {
      m_texture->release();
    }
  }

  // Owned: release_This drops one reference for it, so whatever is stored here must come with a
  // reference of its own.
  ITexture* m_texture = nullptr;
};

template <typename I>
class DeviceTextureT : public DeviceOwnerLevelT<DeviceTextureT<I>, ObjectT<I>, DeviceTextureLevel> {
 public:
  ITexture* getTexture(bool_t p_addRef) const override { return zor_handOut(this->getLevel().m_texture, p_addRef); }
  // Goes through zor_replaceHeld and not a bare assignment, because the field owns a reference
  // that release_This later gives back.
  void setTexture(ITexture* p_texture) override { zor_replaceHeld(this->getLevel().m_texture, p_texture); }
  DeviceTextureReserved* getDeviceTextureReserved() const override { return this->getLevelReserved(); }
};

class DeviceTexture final : public DeviceResourceT<DeviceTexture, DeviceTextureT<IDeviceTexture>, IDeviceTexture> {};

// The three dimension levels add nothing but their identity.
struct DeviceTexture1DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceTexture1D", ZOR_DEVICE_TEXTURE_1D_CLASS_GUID)
};
struct DeviceTexture2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceTexture2D", ZOR_DEVICE_TEXTURE_2D_CLASS_GUID)
};
struct DeviceTexture3DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceTexture3D", ZOR_DEVICE_TEXTURE_3D_CLASS_GUID)
};

// Stacks the 1D identity on the device texture level. DeviceTexture1D closes the chain with the
// plain 1D interface, while DeviceImageTexture1D puts the level with width and format on top
// first. The 2D and 3D templates are used in the same way.
template <typename I>
class DeviceTexture1DT : public ObjectLevelT<DeviceTexture1DT<I>, DeviceTextureT<I>, DeviceTexture1DLevel> {
 public:
  DeviceTexture1DReserved* getDeviceTexture1DReserved() const override { return this->getLevelReserved(); }
};
template <typename I>
class DeviceTexture2DT : public ObjectLevelT<DeviceTexture2DT<I>, DeviceTextureT<I>, DeviceTexture2DLevel> {
 public:
  DeviceTexture2DReserved* getDeviceTexture2DReserved() const override { return this->getLevelReserved(); }
};
template <typename I>
class DeviceTexture3DT : public ObjectLevelT<DeviceTexture3DT<I>, DeviceTextureT<I>, DeviceTexture3DLevel> {
 public:
  DeviceTexture3DReserved* getDeviceTexture3DReserved() const override { return this->getLevelReserved(); }
};

// Nothing is written out here: the overrides come from the level templates, and the final class
// only fixes the interface.
class DeviceTexture1D final
    : public DeviceResourceT<DeviceTexture1D, DeviceTexture1DT<IDeviceTexture1D>, IDeviceTexture1D> {};
class DeviceTexture2D final
    : public DeviceResourceT<DeviceTexture2D, DeviceTexture2DT<IDeviceTexture2D>, IDeviceTexture2D> {};
class DeviceTexture3D final
    : public DeviceResourceT<DeviceTexture3D, DeviceTexture3DT<IDeviceTexture3D>, IDeviceTexture3D> {};

// Owns no pointers, so init is the one step it writes itself; the others come from
// StatelessLevelSteps.
struct DeviceImageTexture1DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceImageTexture1D", ZOR_DEVICE_IMAGE_TEXTURE_1D_CLASS_GUID)

  void init_This() {
    m_width = 0;
    m_format = PixelFormatEnum::LUMINANCE_8;
  }

  uint32_t m_width = 0;
  PixelFormatEnum m_format = PixelFormatEnum::LUMINANCE_8;
};

class DeviceImageTexture1D final
    : public DeviceResourceT<DeviceImageTexture1D,
                             ObjectLevelT<DeviceImageTexture1D, DeviceTexture1DT<IDeviceImageTexture1D>,
                                          DeviceImageTexture1DLevel>,
                             IDeviceImageTexture1D> {
 public:
  uint32_t getWidth() const override { return getLevel().m_width; }
  // Only notes the width: no storage is allocated or resized here, so the caller has to pass what
  // the device really allocated. The other size and format setters work alike.
  void setWidth(uint32_t p_width) override { getLevel().m_width = p_width; }
  PixelFormatEnum getFormat() const override { return getLevel().m_format; }
  void setFormat(PixelFormatEnum p_format) override { getLevel().m_format = p_format; }
  DeviceImageTexture1DReserved* getDeviceImageTexture1DReserved() const override { return getLevelReserved(); }
};

struct DeviceImageTexture2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceImageTexture2D", ZOR_DEVICE_IMAGE_TEXTURE_2D_CLASS_GUID)

  void init_This() {
    m_width = 0;
    m_height = 0;
    m_format = PixelFormatEnum::LUMINANCE_8;
    // Forgets the atlas without releasing it; running init on a level that still has one would
    // leak the array.
    m_textureAtlas = nullptr;
  }
  // The atlas gives back its own references to the sub-textures.
  void release_This() { deleteTextureAtlas(); }
  // Serves both release_This and the public deleteTextureAtlas. Clearing the pointer makes a
  // second call do nothing, so a delete followed by the object's release gives the array back
  // once. It also lets getMutableTextureAtlas make a fresh array afterwards.
  void deleteTextureAtlas() {
    if (m_textureAtlas != nullptr) {
      m_textureAtlas->release();
      m_textureAtlas = nullptr;
    }
  }

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  PixelFormatEnum m_format = PixelFormatEnum::LUMINANCE_8;
  // Null until getMutableTextureAtlas is first called, and null again after a delete.
  IArrayOfObjects* m_textureAtlas = nullptr;
};

// From the bottom up the chain is object, owner device, source texture, 2D identity, and then
// size, format and atlas.
class DeviceImageTexture2D final
    : public DeviceResourceT<DeviceImageTexture2D,
                             ObjectLevelT<DeviceImageTexture2D, DeviceTexture2DT<IDeviceImageTexture2D>,
                                          DeviceImageTexture2DLevel>,
                             IDeviceImageTexture2D> {
 public:
  uint32_t getWidth() const override { return getLevel().m_width; }
  void setWidth(uint32_t p_width) override { getLevel().m_width = p_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  void setHeight(uint32_t p_height) override { getLevel().m_height = p_height; }
  PixelFormatEnum getFormat() const override { return getLevel().m_format; }
  void setFormat(PixelFormatEnum p_format) override { getLevel().m_format = p_format; }
  // Does not create the atlas, unlike the mutable getter, so readers must handle null. No
  // reference is added for the caller: the pointer is good only while the texture keeps its atlas.
  IArrayOfObjects* getTextureAtlas() const override { return getLevel().m_textureAtlas; }
  IArrayOfObjects* getMutableTextureAtlas(bool_t p_addRef) override;
  // Drops the texture's reference to the array; size and format stay as they are.
  void deleteTextureAtlas() override { getLevel().deleteTextureAtlas(); }
  DeviceImageTexture2DReserved* getDeviceImageTexture2DReserved() const override { return getLevelReserved(); }
};

struct DeviceImageTexture3DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceImageTexture3D", ZOR_DEVICE_IMAGE_TEXTURE_3D_CLASS_GUID)

  void init_This() {
    m_width = 0;
    m_height = 0;
    m_depth = 0;
    m_format = PixelFormatEnum::LUMINANCE_8;
  }

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint32_t m_depth = 0;
  PixelFormatEnum m_format = PixelFormatEnum::LUMINANCE_8;
};

class DeviceImageTexture3D final
    : public DeviceResourceT<DeviceImageTexture3D,
                             ObjectLevelT<DeviceImageTexture3D, DeviceTexture3DT<IDeviceImageTexture3D>,
                                          DeviceImageTexture3DLevel>,
                             IDeviceImageTexture3D> {
 public:
  uint32_t getWidth() const override { return getLevel().m_width; }
  void setWidth(uint32_t p_width) override { getLevel().m_width = p_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  void setHeight(uint32_t p_height) override { getLevel().m_height = p_height; }
  uint32_t getDepth() const override { return getLevel().m_depth; }
  // The three sizes and the format are set one by one, so between two setters a reader can see a
  // mix of old and new values.
  void setDepth(uint32_t p_depth) override { getLevel().m_depth = p_depth; }
  PixelFormatEnum getFormat() const override { return getLevel().m_format; }
  void setFormat(PixelFormatEnum p_format) override { getLevel().m_format = p_format; }
  DeviceImageTexture3DReserved* getDeviceImageTexture3DReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
