// The 2D command model the back ends share: which clip and rectangle sizes each back end records,
// how a command's transform meets its buffer's, the check that opens the execution of a buffer,
// and the decomposition of a framed rectangle (a stretchable nine-part border) into the rectangle
// commands a back end appends in its place.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_graphics/backend/device_conventions.h"

namespace zor {

// Whether a clip rectangle of that size is recorded: always on Vulkan, above 0 on OpenGL, at
// least 1 once truncated on Cairo (which thereby drops a clip 0.5 wide).
bool_t zor_isClipRectRecorded(DeviceBackEndEnum p_backEnd, const Rect<float>& p_clip);
// Whether a drawn rectangle of that size is recorded (before the attribute checks): always on
// Vulkan, above 0 on OpenGL, at least 1 once truncated on Cairo.
bool_t zor_isDrawnRectRecorded(DeviceBackEndEnum p_backEnd, const Rect<float>& p_rect);

// The transform a command draws with: its own first, then its buffer's.
Matrix3x3<float> zor_getCommandDrawTransform(const Matrix3x3<float>& p_bufferTransform,
                                             const Matrix3x3<float>& p_commandTransform);

// The checks in front of an execution: those of the conventions, then an empty list (INFO
// "The argument commandBuffer is empty. Nothing to do", tested before the class), then the class.
bool_t zor_checkCommandBuffer2DExecution(const DeviceConventions& p_conventions, const char* p_function,
                                         IDeviceCommandBuffer2D* p_buffer, const GUID_t& p_bufferClassGUID);

// The rectangles of one framed-rectangle element, all but the destination in source coordinates.
struct FramedRect {
  Rect<float> m_destination;
  bool_t m_stretchToBoundary = FALSE;
  Rect<float> m_cropRect;
  Rect<float> m_overRect;
  Rect<float> m_outerRect;
  Rect<float> m_innerRect;
  Rect<float> m_filledRect;
  Matrix3x3<float> m_transform;
};

// One rectangle command of a framed rectangle: the drawn rectangle (source coordinates), the
// transform that places it, and which of the element's attributes it is drawn with. The UV
// reference rectangle of every piece is empty and none has a uniform buffer.
struct FramedRectPiece {
  Rect<float> m_rect;
  Matrix3x3<float> m_transform;
  // The piece's fill is the frame attribute (a border piece) rather than the fill attribute.
  bool_t m_fillIsFrame = FALSE;
  // The piece is also outlined with the frame attribute (OpenGL's stretch mode).
  bool_t m_strokeIsFrame = FALSE;
};

// The scale guard of OpenGL and Cairo: factors not above 0.00001 become 0.00001.
float zor_guardFramedRectScale(float p_scale);

// The pieces in drawing order: fill, top left, top, top right, left, right, bottom left, bottom,
// bottom right; the top row only with a top band, the bottom row only with a bottom band. With
// neither attribute nothing is made.
void zor_decomposeFramedRect(DeviceBackEndEnum p_backEnd, const FramedRect& p_framed, bool_t p_hasFill,
                             bool_t p_hasFrame, Array<FramedRectPiece>& p_pieces);

}  // namespace zor
