// The GPU path records: a segment's bounds hold all its control points, and clearing a path
// empties it and gives back its arrays' storage. The two GPU records' layouts are checked where
// they are declared, while compiling.
#include "zor_common/graphics/device/gpu_path_data.h"

#include <gtest/gtest.h>

namespace {

using namespace zor;

TEST(GPUPathData, ALineKeepsItsEndPointInThreePointsAndIsBoundedByItsEnds) {
  const GPUPathSegment line(GPUPathSegment::TYPE_LINE, Vector2<float>(1, 2), Vector2<float>(4, -1),
                            Vector2<float>(4, -1), Vector2<float>(4, -1), 7);
  EXPECT_TRUE(line.m_p1 == Vector2<float>(4, -1));
  EXPECT_TRUE(line.m_p2 == Vector2<float>(4, -1));
  EXPECT_TRUE(line.m_p3 == Vector2<float>(4, -1));
  // The bounds are x, y, width and height: from (1, 2) to (4, -1) the lower corner is (1, -1) and
  // the size 4 - 1 = 3 by 2 - (-1) = 3.
  EXPECT_TRUE(line.m_bounds == Rect<float>(1, -1, 3, 3));
  EXPECT_EQ(line.m_contourIndex, 7u);
}

TEST(GPUPathData, ACurveIsBoundedByItsControlPointsBeyondItsEnds) {
  const GPUPathSegment curve(GPUPathSegment::TYPE_CUBIC, Vector2<float>(0, 0), Vector2<float>(-2, 5),
                             Vector2<float>(6, -3), Vector2<float>(4, 1), 0);
  // x runs from -2 to 6 and y from -3 to 5, both set by the inner control points, hence 8 by 8;
  // the ends alone would give 4 by 1.
  EXPECT_TRUE(curve.m_bounds == Rect<float>(-2, -3, 8, 8));
}

TEST(GPUPathData, ClearedRecordsAreEmptyAndAPathGivesBackItsStorage) {
  GPUPathData path;
  EXPECT_TRUE(path.isEmpty());
  EXPECT_EQ(path.m_shapeID, 0u);

  path.m_shapeID = 9;
  path.m_bounds = Rect<float>(1, 1, 2, 2);
  path.m_contours.pushBack(GPUPathContour());
  EXPECT_TRUE(path.isEmpty()) << "only the segments count";
  path.m_segments.pushBack(GPUPathSegment());
  EXPECT_FALSE(path.isEmpty());
  // Gives the array an allocation step of its own, so the comparison with a fresh array after
  // clear() also covers the settings and not just the storage.
  path.m_segments.setAllocationModel(path.m_segments.getAllocCondition(), 64);
  const Array<GPUPathSegment> fresh;

  path.clear();
  EXPECT_TRUE(path.isEmpty());
  EXPECT_EQ(path.m_shapeID, 0u);
  EXPECT_TRUE(path.m_bounds == Rect<float>(0, 0, 0, 0));
  EXPECT_EQ(path.m_contours.getSize(), 0u);
  // A size of 0 alone would not show that the memory went back; the allocated size must be 0 as
  // well.
  EXPECT_EQ(path.m_contours.getAllocatedSize(), 0u);
  EXPECT_EQ(path.m_segments.getAllocatedSize(), 0u);
  EXPECT_EQ(path.m_segments.getAllocStep(), fresh.getAllocStep());

  GPUPathSegmentShaderData segment;
  segment.m_type = 1;
  segment.m_reserved1 = 5;
  segment.clear();
  EXPECT_EQ(segment.m_type, 0u);
  EXPECT_EQ(segment.m_reserved1, 0u);
  EXPECT_TRUE(segment.m_p0p1 == Vector4<float>(0, 0, 0, 0));
}

}  // namespace
