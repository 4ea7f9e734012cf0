/*
 * Resets path data and its GPU records to zero. The default constructors rely on the clear
 * functions, so a plain field left out of one would start with no set value. A path can be emptied
 * in two ways, which differ in what becomes of its arrays' storage.
 */
#include "zor_common/graphics/device/gpu_path_data.h"

namespace zor {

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

namespace {

// A bound array is cleared, which ends the binding; for others, moving the position to 0 empties
// the array but keeps its buffer.
template <typename T>
void emptyKeepingBuffer(Array<T>& p_array) {
  if (p_array.isFixedSizeDataBound()) {
    p_array.clear();
  } else {
    p_array.setOverridePosition(0);
  }
}

}  // namespace

void GPUPathData::clearKeepingStorage() {
  m_shapeRect = Rect<float>(0, 0, 0, 0);
  m_bounds = Rect<float>(0, 0, 0, 0);
  m_shapeID = 0;
  emptyKeepingBuffer(m_contours);
  emptyKeepingBuffer(m_segments);
}

// The reserved words are zeroed too, because the record is uploaded whole.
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
