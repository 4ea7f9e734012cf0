// One captured pointer: its colour image and masks, its hot spot and how the images combine. The
// display fills one through its companion when asked for the pointer; the server sends it on.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IImage;

// The image setters follow the retain rule of ScreenDataReserved. Frozen order.
class PointerCursorDataReserved {
 public:
  virtual ~PointerCursorDataReserved() = 0;

  virtual void setColorImage(IImage* p_image) = 0;
  virtual void setANDMaskImage(IImage* p_image) = 0;
  virtual void setXORMaskImage(IImage* p_image) = 0;
  virtual void setHotSpot(const Vector2<int>& p_hotSpot) = 0;
  virtual void setType(PointerCursorTypeEnum p_type) = 0;
  // No images, hot spot (0, 0), TYPE_COLOR; nothing released.
  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline PointerCursorDataReserved::~PointerCursorDataReserved() {}

#define ZOR_POINTER_CURSOR_DATA_OPERATIONS(X)                                                                          \
  /* The size of the colour image, else of the AND mask, else of the XOR mask, else 0. */                              \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                          \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                         \
  X(PLAIN, IImage*, getColorImage, (bool_t p_addRef), (p_addRef), const)                                               \
  X(PLAIN, IImage*, getANDMaskImage, (bool_t p_addRef), (p_addRef), const)                                             \
  X(PLAIN, IImage*, getXORMaskImage, (bool_t p_addRef), (p_addRef), const)                                             \
  X(PLAIN, const Vector2<int>&, getHotSpot, (), (), const)                                                             \
  X(PLAIN, PointerCursorTypeEnum, getType, (), (), const)                                                              \
  X(PLAIN, PointerCursorDataReserved*, getPointerCursorDataReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPointerCursorData, IObject, ZOR_POINTER_CURSOR_DATA_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IPointerCursorData, "PointerCursorData", System, POINTER_CURSOR_DATA)
