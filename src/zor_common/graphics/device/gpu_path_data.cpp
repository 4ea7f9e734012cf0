#include "zor_common/graphics/device/gpu_path_data.h"

#include <algorithm>

namespace zor {

void growPathBounds(Rect<float>& p_bounds, const Vector2<float>& p_point) {
  const float x = std::min(p_bounds.x, p_point.x);
  const float y = std::min(p_bounds.y, p_point.y);
  p_bounds.width = std::max(p_bounds.x + p_bounds.width, p_point.x) - x;
  p_bounds.height = std::max(p_bounds.y + p_bounds.height, p_point.y) - y;
  p_bounds.x = x;
  p_bounds.y = y;
}

GPUPathSegment::GPUPathSegment(uint32_t p_type, const Vector2<float>& p_p0, const Vector2<float>& p_p1,
                               const Vector2<float>& p_p2, const Vector2<float>& p_p3, uint32_t p_contourIndex)
    : m_type(p_type),
      m_p0(p_p0),
      m_p1(p_p1),
      m_p2(p_p2),
      m_p3(p_p3),
      m_bounds(p_p0.x, p_p0.y, 0, 0),
      m_contourIndex(p_contourIndex) {
  growPathBounds(m_bounds, m_p1);
  growPathBounds(m_bounds, m_p2);
  growPathBounds(m_bounds, m_p3);
}

void GPUPathSegment::clear() {
  m_type = TYPE_LINE;
  m_p0 = Vector2<float>(0, 0);
  m_p1 = Vector2<float>(0, 0);
  m_p2 = Vector2<float>(0, 0);
  m_p3 = Vector2<float>(0, 0);
  m_bounds = Rect<float>(0, 0, 0, 0);
  m_contourIndex = 0;
}

void GPUPathContour::clear() {
  m_firstSegment = 0;
  m_segmentsCount = 0;
  m_closed = FALSE;
  m_start = Vector2<float>(0, 0);
  m_end = Vector2<float>(0, 0);
  m_bounds = Rect<float>(0, 0, 0, 0);
}

void GPUPathData::clear() {
  m_shapeRect = Rect<float>(0, 0, 0, 0);
  m_bounds = Rect<float>(0, 0, 0, 0);
  m_shapeID = 0;
  m_contours.clear();
  m_segments.clear();
}

void GPUPathSegmentShaderData::clear() {
  m_p0p1 = Vector4<float>(0, 0, 0, 0);
  m_p2p3 = Vector4<float>(0, 0, 0, 0);
  m_bounds = Vector4<float>(0, 0, 0, 0);
  m_type = 0;
  m_contourIndex = 0;
  m_reserved0 = 0;
  m_reserved1 = 0;
}

void GPUPathContourShaderData::clear() {
  m_bounds = Vector4<float>(0, 0, 0, 0);
  m_startEnd = Vector4<float>(0, 0, 0, 0);
  m_firstSegment = 0;
  m_segmentsCount = 0;
  m_closed = 0;
  m_reserved0 = 0;
}

}  // namespace zor
