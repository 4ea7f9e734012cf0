// One captured frame of a screen: its size, its pixels in system memory or in a shared GPU
// texture, and the map of the 32 x 32 blocks that changed since the previous frame. A screen
// capture fills one through its companion; the server's encoder reads it.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IDiffmap;
class IImage;
class ISharedTexture;

// How a capture fills its frame. The object setters take a reference on the new object (null
// allowed) before they release the one they replace. The order is a dispatch-table layout shared
// with the plug-ins: it is frozen.
class ScreenDataReserved {
 public:
  virtual ~ScreenDataReserved() = 0;

  virtual void setWidth(uint32_t p_width) = 0;
  virtual void setHeight(uint32_t p_height) = 0;
  virtual void assignSystemMemory(IImage* p_image) = 0;
  virtual void assignGPUMemory(ISharedTexture* p_texture) = 0;
  virtual void assignDiffmap(IDiffmap* p_diffmap) = 0;
  // The five data fields to 0 or null, releasing nothing.
  virtual void init_This() = 0;
  // Releases the image, the texture and the map that are set.
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline ScreenDataReserved::~ScreenDataReserved() {}

#define ZOR_SCREEN_DATA_OPERATIONS(X)                                                                                  \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                          \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                         \
  /* With p_fromGPU a frame that holds only a texture reads it back first and keeps the copy. The */                   \
  /* getters lend the object, or hand out one more reference with p_addRef. */                                         \
  X(PLAIN, IImage*, getSystemMemory, (bool_t p_addRef, bool_t p_fromGPU), (p_addRef, p_fromGPU), const)                \
  X(PLAIN, ISharedTexture*, getGPUMemory, (bool_t p_addRef), (p_addRef), const)                                        \
  X(PLAIN, IDiffmap*, getDiffmap, (bool_t p_addRef), (p_addRef), const)                                                \
  X(PLAIN, ScreenDataReserved*, getScreenDataReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScreenData, IObject, ZOR_SCREEN_DATA_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IScreenData, "ScreenData", System, SCREEN_DATA)
