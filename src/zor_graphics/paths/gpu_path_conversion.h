// The graphics table's conversion of a 2D shape into a GPU path (its entry 70), which the GPU
// devices call when they fill a path buffer from a shape. Shapes come from documents, so every
// count is that of the arrays the shape actually holds.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/layout/rect.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

// Clears the path, then records p_rect and the shape's ID and builds the shape's contours with
// its origin at (0, 0). TRUE when the path got at least one segment; FALSE for a null shape (the
// path left cleared) and for the plain shape, the polygon hull and any other kind not converted
// (the path holding only the rectangle and the ID).
bool_t extern_buildGPUPathDataFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_rect, GPUPathData& p_path);

}  // namespace zor
