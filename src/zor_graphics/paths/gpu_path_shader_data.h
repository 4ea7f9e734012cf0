// The graphics table's packing of a GPU path into the contour and segment records that the path
// shaders read (its entry 69): record i of each array is contour or segment i of the path, so
// the indices the records hold stay valid on the GPU.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/gpu_path_data.h"

namespace zor {

// Overwrites both arrays, sized to the path's, so a caller that packs a path each frame may hand in
// the same two arrays and keep their storage. FALSE, both arrays empty, when the path lacks
// contours or segments.
bool_t extern_buildGPUPathShaderData(const GPUPathData& p_path, Array<GPUPathContourShaderData>& p_contours,
                                     Array<GPUPathSegmentShaderData>& p_segments);

}  // namespace zor
