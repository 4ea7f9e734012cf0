// SharedTexture, the base of a GPU texture shared between a device and a codec: it stores only the
// width, height and pixel format, which a device module sets through its companion, and answers
// every device operation neutrally. Device textures derive from its wrapper and override those.
// Other modules see it as ISharedTexture.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_readback_context.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/picture/i_image.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct SharedTextureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("SharedTexture", ZOR_SHARED_TEXTURE_CLASS_GUID)

  void init_This() {
    m_width = 0;
    m_height = 0;
    m_format = 0;
  }
  // The texture keeps Object's copy and serialization: its own level has none.

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  // A PixelFormatEnum value.
  uint32_t m_format = 0;
};

template <typename Owner>
class SharedTextureReservedT final : public PictureLevelReservedBaseT<Owner, SharedTextureReserved> {
 public:
  using PictureLevelReservedBaseT<Owner, SharedTextureReserved>::PictureLevelReservedBaseT;

  void setWidth(uint32_t p_width) override { this->m_object->getOwnLevel().m_width = p_width; }
  void setHeight(uint32_t p_height) override { this->m_object->getOwnLevel().m_height = p_height; }
  void setFormat(uint32_t p_format) override { this->m_object->getOwnLevel().m_format = p_format; }
};

class SharedTexture
    : public ObjectLevelT<SharedTexture, ObjectT<ISharedTexture>, SharedTextureLevel, SharedTextureReservedT> {
  typedef ObjectT<ISharedTexture> Root;

 public:
  uint32_t getWidth() const override { return getLevel().m_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  PixelFormatEnum getFormat() const override { return static_cast<PixelFormatEnum>(getLevel().m_format); }
  IReadbackContext* getReadbackContext(uint8_t) const override { return nullptr; }
  void setReadbackContext(IReadbackContext*) override {}
  void* getOriginalTexture() const override { return nullptr; }
  void setOriginalTexture(void*) override {}
  void* getSharedHandle() const override { return nullptr; }
  void setSharedHandle(void*) override {}
  IImage* copyToSystemMemory(IImage*) const override { return nullptr; }
  bool_t getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const override {
    p_first = 0;
    p_second = 0;
    return FALSE;
  }
  SharedTextureReserved* getSharedTextureReserved() const override { return getLevelReserved(); }

  // Clearing and copying are Object's: the size and format belong to the device that set them.
  void clear() override { Root::clear(); }
  void copyUnsafe(const IObject* p_src) override { Root::copyUnsafe(p_src); }
};

}  // namespace zor
