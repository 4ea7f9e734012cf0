// A font prepared on a device. The graphics context keeps its faces in a cache and drops, at the
// end of a frame, each face that the frame did not use.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

struct FontSizeMetrics;

#define ZOR_DEVICE_FONT_FACE_OPERATIONS(X) \
  /* Whether the face drew since the end of the last frame. */ \
  X(PLAIN, bool_t, isUsed, (), (), const) \
  X(PLAIN, void, setUsed, (bool_t p_used), (p_used), ) \
  X(PLAIN, const FontSizeMetrics&, getFontSizeMetrics, (), (), const) \
  X(PLAIN, FontSizeMetrics&, getMutableFontSizeMetrics, (), (), ) \
  X(PLAIN, void, setFontSizeMetrics, (const FontSizeMetrics& p_metrics), (p_metrics), ) \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), ) \
  X(PLAIN, DeviceFontFaceReserved*, getDeviceFontFaceReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceFontFace, IObject, ZOR_DEVICE_FONT_FACE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceFontFace, "DeviceFontFace", Graphics, DEVICE_FONT_FACE)
