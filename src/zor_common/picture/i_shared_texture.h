// The interface of a frame held in GPU memory and shared between graphics APIs or processes: its
// size and pixel format, the device's own texture and shared handle, and the read-back into a
// system-memory image. A device module's texture derives from its wrapper.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IImage;
class IReadbackContext;

// The companion through which a device module describes the base texture, and the object services
// a wrapper runs on its level. The order of the operations is a dispatch-table layout shared with
// the plug-ins: it is frozen.
class SharedTextureReserved {
 public:
  virtual ~SharedTextureReserved() = 0;

  virtual void setWidth(uint32_t p_width) = 0;
  virtual void setHeight(uint32_t p_height) = 0;
  // A PixelFormatEnum value.
  virtual void setFormat(uint32_t p_format) = 0;
  // Width, height and format to 0.
  virtual void init_This() = 0;
  // The base texture holds nothing to give back.
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline SharedTextureReserved::~SharedTextureReserved() {}

class ISharedTexture : public IObject {
 public:
  ~ISharedTexture() override = 0;

  virtual uint32_t getWidth() const = 0;
  virtual uint32_t getHeight() const = 0;
  virtual PixelFormatEnum getFormat() const = 0;
  // p_addRef non-zero hands out one more reference, which the caller releases; otherwise the
  // context is lent.
  virtual IReadbackContext* getReadbackContext(uint8_t p_addRef) const = 0;
  virtual void setReadbackContext(IReadbackContext* p_context) = 0;
  virtual void* getOriginalTexture() const = 0;
  virtual void setOriginalTexture(void* p_texture) = 0;
  virtual void* getSharedHandle() const = 0;
  virtual void setSharedHandle(void* p_handle) = 0;
  // The pixels in p_dst, or in a new image when p_dst is null; null on failure.
  virtual IImage* copyToSystemMemory(IImage* p_dst) const = 0;
  // A device texture describes its device in the two words; the base answers FALSE.
  virtual bool_t getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const = 0;
  virtual SharedTextureReserved* getSharedTextureReserved() const = 0;
};

inline ISharedTexture::~ISharedTexture() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISharedTexture, "SharedTexture", Picture, SHARED_TEXTURE)
