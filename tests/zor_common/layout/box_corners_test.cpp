// The eight corners of a box, as 3D and as homogeneous points, into arrays of any earlier size;
// an array that refuses eight entries keeps what it held.
#include <gtest/gtest.h>

#include "zor_common/layout/box.h"

namespace zor_box_corners_test {

using namespace zor;

// Runs every case for float and double: a known box is expanded into corner arrays, and sizes and
// coordinates are compared exactly, which small whole numbers allow in both types. One test checks
// the corner order, the other an array that cannot grow.
template <typename T>
class BoxCornersTest : public ::testing::Test {};
typedef ::testing::Types<float, double> Widths;
TYPED_TEST_SUITE(BoxCornersTest, Widths);

TYPED_TEST(BoxCornersTest, EightCornersWhateverTheArrayHeld) {
  typedef TypeParam T;
  const Box<T> box(1, 2, 3, 10, 20, 30);
  // Far sides are position plus size, so x ends at 1 + 10 = 11. Corners 0 to 3 go round the face
  // at z = 3, and 4 to 7 repeat that order at z = 33.
  const T expected[8][3] = {{1, 2, 3},   {11, 2, 3},   {11, 22, 3},   {1, 22, 3},
                            {1, 2, 33},  {11, 2, 33},  {11, 22, 33},  {1, 22, 33}};
  // Covers growing from empty, growing from three and shrinking from twenty.
  for (size_t held : {0u, 3u, 20u}) {
    SCOPED_TRACE(held);
    Array<Vector3<T>> points3;
    Array<Vector4<T>> points4;
    ASSERT_TRUE(points3.resize(held));
    ASSERT_TRUE(points4.resize(held));
    box.extractPoints3D(points3);
    box.extractPoints4D(points4);
    ASSERT_EQ(points3.getSize(), 8u);
    ASSERT_EQ(points4.getSize(), 8u);
    for (unsigned int i = 0; i < 8; ++i) {
      EXPECT_EQ(points3[i].x, expected[i][0]) << i;
      EXPECT_EQ(points3[i].y, expected[i][1]) << i;
      EXPECT_EQ(points3[i].z, expected[i][2]) << i;
      EXPECT_EQ(points4[i].x, expected[i][0]) << i;
      EXPECT_EQ(points4[i].y, expected[i][1]) << i;
      EXPECT_EQ(points4[i].z, expected[i][2]) << i;
      EXPECT_EQ(points4[i].w, T(1)) << i;
    }
  }
  Array<Vector3<T>> flat;
  // A zero width still yields eight points, with corners 0 and 1 coinciding.
  Box<T>(1, 2, 3, 0, 20, 30).extractPoints3D(flat);
  ASSERT_EQ(flat.getSize(), 8u);
  EXPECT_EQ(flat[0].x, flat[1].x);
  EXPECT_EQ(flat[0].y, flat[1].y);
  EXPECT_EQ(flat[0].z, flat[1].z);
}

TYPED_TEST(BoxCornersTest, AnArrayThatRefusesEightEntriesKeepsItsOwn) {
  typedef TypeParam T;
  Vector3<T> storage[3] = {Vector3<T>(7, 7, 7), Vector3<T>(8, 8, 8), Vector3<T>(9, 9, 9)};
  Array<Vector3<T>> bound;
  // The array is bound to three caller-owned entries, so the extraction must leave both its size
  // and the storage alone.
  bound.bindFixedSizeData(storage, 3);
  Box<T>(1, 2, 3, 10, 20, 30).extractPoints3D(bound);
  ASSERT_EQ(bound.getSize(), 3u);
  EXPECT_EQ(storage[0].x, T(7));
  EXPECT_EQ(storage[2].z, T(9));
  Vector4<T> storage4[1] = {Vector4<T>(5, 5, 5, 5)};
  Array<Vector4<T>> bound4;
  bound4.bindFixedSizeData(storage4, 1);
  Box<T>(1, 2, 3, 10, 20, 30).extractPoints4D(bound4);
  EXPECT_EQ(bound4.getSize(), 1u);
  EXPECT_EQ(storage4[0].w, T(5));
}

}  // namespace zor_box_corners_test
