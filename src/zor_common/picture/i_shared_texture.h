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
#include "zor_common/object/interface_operations.h"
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

#define ZOR_SHARED_TEXTURE_OPERATIONS(X)                                                                               \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                          \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                         \
  X(PLAIN, PixelFormatEnum, getFormat, (), (), const)                                                                  \
  /* p_addRef non-zero hands out one more reference, which the caller releases; otherwise the */                       \
  /* context is lent. */                                                                                               \
  X(PLAIN, IReadbackContext*, getReadbackContext, (uint8_t p_addRef), (p_addRef), const)                               \
  X(PLAIN, void, setReadbackContext, (IReadbackContext* p_context), (p_context), )                                     \
  X(PLAIN, void*, getOriginalTexture, (), (), const)                                                                   \
  X(PLAIN, void, setOriginalTexture, (void* p_texture), (p_texture), )                                                 \
  X(PLAIN, void*, getSharedHandle, (), (), const)                                                                      \
  X(PLAIN, void, setSharedHandle, (void* p_handle), (p_handle), )                                                      \
  /* The pixels in p_dst, or in a new image when p_dst is null; null on failure. */                                    \
  X(PLAIN, IImage*, copyToSystemMemory, (IImage* p_dst), (p_dst), const)                                               \
  /* A device texture describes its device in the two words; the base answers FALSE. */                                \
  X(PLAIN, bool_t, getDeviceInfo, (uint32_t& p_first, uint32_t& p_second), (p_first, p_second), const)                 \
  X(PLAIN, SharedTextureReserved*, getSharedTextureReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ISharedTexture, IObject, ZOR_SHARED_TEXTURE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISharedTexture, "SharedTexture", Picture, SHARED_TEXTURE)
