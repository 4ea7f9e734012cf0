// The interface of a decoded, or not yet encoded, frame: its size and frame number, its pixels as
// a system-memory image or a shared GPU texture, and the map of the blocks that changed. Encoder
// contexts take one and decoder contexts hand one out.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDiffmap;
class IImage;
class ISharedTexture;

// The companion through which the producer of an unpacked frame (a decoder context, a capture)
// fills it, and the object services a wrapper runs on its level. The order of the operations is a
// dispatch-table layout shared with the plug-ins: it is frozen.
class UnpackedFrameDataReserved {
 public:
  virtual ~UnpackedFrameDataReserved() = 0;

  virtual void setWidth(uint32_t p_width) = 0;
  virtual void setHeight(uint32_t p_height) = 0;
  virtual void setVideoFrameID(uint64_t p_videoFrameID) = 0;
  // The object setters take a reference on the new object before the old one is released.
  virtual void setSystemMemory(IImage* p_image) = 0;
  virtual void setGPUMemory(ISharedTexture* p_texture) = 0;
  virtual void setDiffmap(IDiffmap* p_diffmap) = 0;
  // Every field to 0 and the object pointers to null, releasing nothing.
  virtual void init_This() = 0;
  // Releases the image, the texture and the map, leaving the pointers as they are.
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline UnpackedFrameDataReserved::~UnpackedFrameDataReserved() {}

#define ZOR_UNPACKED_FRAME_DATA_OPERATIONS(X)                                                                          \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                          \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                         \
  X(PLAIN, uint64_t, getVideoFrameID, (), (), const)                                                                   \
  /* With p_fromGPU a frame that holds only a texture reads it back first. The getters lend the */                     \
  /* object, or hand out one more reference with p_addRef, which the caller releases. */                               \
  X(PLAIN, IImage*, getSystemMemory, (bool_t p_addRef, bool_t p_fromGPU), (p_addRef, p_fromGPU), const)                \
  X(PLAIN, ISharedTexture*, getGPUMemory, (bool_t p_addRef), (p_addRef), const)                                        \
  X(PLAIN, IDiffmap*, getDiffmap, (bool_t p_addRef), (p_addRef), const)                                                \
  X(PLAIN, UnpackedFrameDataReserved*, getUnpackedFrameDataReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IUnpackedFrameData, IObject, ZOR_UNPACKED_FRAME_DATA_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IUnpackedFrameData, "UnpackedFrameData", Picture, UNPACKED_FRAME_DATA)
