#include "zor_graphics/paths/gpu_path_shader_data.h"

#include <cstddef>

namespace {

// Sized straight from what the array holds, so that a caller's array refilled with a path of the
// same size keeps its buffer and nothing is copied or constructed; every element is written after.
// An array whose size may not change (bound fixed-size data, a model that refuses) is emptied into
// the default model first, as it always was.
template <typename T>
bool sizeFor(zor::Array<T>& p_array, size_t p_size) {
  if (p_array.resize(p_size)) {
    return true;
  }
  p_array.clear();
  return p_array.resize(p_size);
}

}  // namespace

namespace zor {

bool_t extern_buildGPUPathShaderData(const GPUPathData& p_path, Array<GPUPathContourShaderData>& p_contours,
                                     Array<GPUPathSegmentShaderData>& p_segments) {
  const size_t contourCount = p_path.m_contours.getSize();
  const size_t segmentCount = p_path.m_segments.getSize();
  if (contourCount == 0 || segmentCount == 0) {
    p_contours.clear();
    p_segments.clear();
    return FALSE;
  }
  if (!sizeFor(p_contours, contourCount) || !sizeFor(p_segments, segmentCount)) {
    p_contours.clear();
    p_segments.clear();
    return FALSE;
  }
  GPUPathContourShaderData* contours = p_contours.getData();
  for (size_t i = 0; i < contourCount; ++i) {
    const GPUPathContour& contour = p_path.m_contours[i];
    GPUPathContourShaderData& record = contours[i];
    record.m_bounds = Vector4<float>(contour.m_bounds.x, contour.m_bounds.y, contour.m_bounds.width,
                                     contour.m_bounds.height);
    record.m_startEnd = Vector4<float>(contour.m_start.x, contour.m_start.y, contour.m_end.x, contour.m_end.y);
    record.m_firstSegment = contour.m_firstSegment;
    record.m_segmentsCount = contour.m_segmentsCount;
    record.m_closed = contour.m_closed ? 1u : 0u;
    record.m_reserved0 = 0;
  }
  GPUPathSegmentShaderData* segments = p_segments.getData();
  for (size_t i = 0; i < segmentCount; ++i) {
    const GPUPathSegment& segment = p_path.m_segments[i];
    GPUPathSegmentShaderData& record = segments[i];
    record.m_p0p1 = Vector4<float>(segment.m_p0.x, segment.m_p0.y, segment.m_p1.x, segment.m_p1.y);
    record.m_p2p3 = Vector4<float>(segment.m_p2.x, segment.m_p2.y, segment.m_p3.x, segment.m_p3.y);
    record.m_bounds = Vector4<float>(segment.m_bounds.x, segment.m_bounds.y, segment.m_bounds.width,
                                     segment.m_bounds.height);
    record.m_type = segment.m_type;
    record.m_contourIndex = segment.m_contourIndex;
    record.m_reserved0 = 0;
    record.m_reserved1 = 0;
  }
  return TRUE;
}

}  // namespace zor
