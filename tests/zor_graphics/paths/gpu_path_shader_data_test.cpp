/*
 * Packs paths made with GPUPathDataBuilder into contour and segment records and compares those
 * records as raw 32-bit words, so that field order and padding are checked along with the values.
 * extern_buildGPUPathShaderData() fills two arrays owned by the caller and returns whether the
 * path had both contours and segments to pack. The tests cover the exact words, the refilling and
 * emptying of arrays already in use, and the reuse of their buffers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_graphics/paths/gpu_path_data_builder.h"
#include "zor_graphics/paths/gpu_path_shader_data.h"

namespace zor_gpu_path_shader_data_test {

using namespace zor;
using V = Vector2<float>;

// Gives the bit pattern of a float, so that it can stand in one word list beside integer fields.
// Copying the bytes avoids reading the float through a pointer to another type, which C++ leaves
// undefined.
uint32_t bits(float p_value) {
  uint32_t out;
  std::memcpy(&out, &p_value, sizeof(out));
  return out;
}

// Copies the records byte for byte, so R must be trivially copyable and its size a multiple of 4.
// Two contour records of 48 bytes give 24 words.
template <typename R>
std::vector<uint32_t> wordsOf(const Array<R>& p_records) {
  std::vector<uint32_t> out(p_records.getSize() * sizeof(R) / 4);
  std::memcpy(out.data(), p_records.getData(), out.size() * 4);
  return out;
}

// A closed triangle (three lines, the last one the closing line) and an open run of two lines.
void buildTwoContours(GPUPathData& p_path) {
  GPUPathDataBuilder builder(p_path);
  builder.moveTo(V(0, 0));
  builder.lineTo(V(2, 0));
  builder.lineTo(V(2, 1));
  builder.closePath();
  builder.moveTo(V(5, 5));
  builder.cubicTo(V(6, 4), V(7, 6), V(8, 5));
  builder.lineTo(V(8, 9));
  builder.finish();
}

TEST(GPUPathShaderDataTest, RecordsAreTheContoursAndSegmentsWordForWord) {
  GPUPathData path;
  buildTwoContours(path);
  Array<GPUPathContourShaderData> contours;
  Array<GPUPathSegmentShaderData> segments;
  ASSERT_TRUE(extern_buildGPUPathShaderData(path, contours, segments));
  // Twelve words per contour: box, start, end, first segment, segment count, closed flag and a
  // zero. The second box runs from (5, 4) to (8, 9) and is stored as 5, 4, 3, 5; its segments
  // begin at 3, after the triangle's three.
  const std::vector<uint32_t> contourWords = {
      bits(0), bits(0), bits(2), bits(1), bits(0), bits(0), bits(0), bits(0), 0, 3, 1, 0,
      bits(5), bits(4), bits(3), bits(5), bits(5), bits(5), bits(8), bits(9), 3, 2, 0, 0};
  EXPECT_EQ(wordsOf(contours), contourWords);
  const std::vector<uint32_t> segmentWords = wordsOf(segments);
  ASSERT_EQ(segmentWords.size(), 5u * 16u);
  // The cubic: p0 to p3, its control-point box, type 1 in contour 1.
  const std::vector<uint32_t> cubic = {bits(5), bits(5), bits(6), bits(4), bits(7), bits(6), bits(8), bits(5),
                                       bits(5), bits(4), bits(3), bits(2), 1, 1, 0, 0};
  // Segment 3 opens the second contour and fills words 48 to 63. Its control points reach from y 4
  // to y 6, hence the box height of 2.
  EXPECT_EQ(std::vector<uint32_t>(segmentWords.begin() + 3 * 16, segmentWords.begin() + 4 * 16), cubic);
  // The closing line keeps its end point in p1, p2 and p3.
  const std::vector<uint32_t> closing = {bits(2), bits(1), bits(0), bits(0), bits(0), bits(0), bits(0), bits(0),
                                         bits(0), bits(0), bits(2), bits(1), 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint32_t>(segmentWords.begin() + 2 * 16, segmentWords.begin() + 3 * 16), closing);
  std::vector<uint32_t> contourIndices;
  for (size_t i = 0; i < segments.getSize(); ++i) {
    contourIndices.push_back(segments[i].m_contourIndex);
  }
  EXPECT_EQ(contourIndices, (std::vector<uint32_t>{0, 0, 0, 1, 1}));
}

TEST(GPUPathShaderDataTest, ASecondCallRefillsTheSameArraysAndAPathMissingEitherHalfEmptiesThem) {
  GPUPathData path;
  buildTwoContours(path);
  Array<GPUPathContourShaderData> contours;
  Array<GPUPathSegmentShaderData> segments;
  ASSERT_TRUE(extern_buildGPUPathShaderData(path, contours, segments));
  const std::vector<uint32_t> first = wordsOf(segments);
  ASSERT_TRUE(extern_buildGPUPathShaderData(path, contours, segments));
  EXPECT_EQ(contours.getSize(), 2u);
  EXPECT_EQ(wordsOf(segments), first);

  GPUPathData noContours;
  noContours.m_segments.copy(&path.m_segments);
  // The arrays still hold the records of the last successful call, so finding them empty shows
  // that a failing call clears them.
  EXPECT_FALSE(extern_buildGPUPathShaderData(noContours, contours, segments));
  EXPECT_TRUE(contours.isEmpty());
  EXPECT_TRUE(segments.isEmpty());

  // Filled again first; on arrays that are already empty the checks below would prove nothing.
  ASSERT_TRUE(extern_buildGPUPathShaderData(path, contours, segments));
  GPUPathData noSegments;
  noSegments.m_contours.copy(&path.m_contours);
  EXPECT_FALSE(extern_buildGPUPathShaderData(noSegments, contours, segments));
  EXPECT_TRUE(contours.isEmpty());
  EXPECT_TRUE(segments.isEmpty());
}

// A device packs a path each frame into the same two arrays: their buffers stay, and a shorter
// path after a longer one leaves nothing of the longer behind.
TEST(GPUPathShaderDataTest, TheCallersArraysKeepTheirBuffersAndAShorterPathPacksAsIntoFreshArrays) {
  GPUPathData path;
  buildTwoContours(path);
  Array<GPUPathContourShaderData> contours;
  Array<GPUPathSegmentShaderData> segments;
  ASSERT_TRUE(extern_buildGPUPathShaderData(path, contours, segments));
  // The addresses are compared later, because equal contents alone would not reveal a
  // reallocation.
  const GPUPathContourShaderData* contourStorage = contours.getData();
  const GPUPathSegmentShaderData* segmentStorage = segments.getData();
  ASSERT_TRUE(extern_buildGPUPathShaderData(path, contours, segments));
  EXPECT_EQ(contours.getData(), contourStorage);
  EXPECT_EQ(segments.getData(), segmentStorage);

  GPUPathData shorter;
  GPUPathDataBuilder builder(shorter);
  builder.moveTo(V(1, 1));
  builder.lineTo(V(3, 2));
  builder.finish();
  Array<GPUPathContourShaderData> freshContours;
  Array<GPUPathSegmentShaderData> freshSegments;
  ASSERT_TRUE(extern_buildGPUPathShaderData(shorter, freshContours, freshSegments));
  // The used arrays go from two contours and five segments to one of each; any record left over
  // would make their word lists longer than the fresh ones.
  ASSERT_TRUE(extern_buildGPUPathShaderData(shorter, contours, segments));
  EXPECT_EQ(wordsOf(contours), wordsOf(freshContours));
  EXPECT_EQ(wordsOf(segments), wordsOf(freshSegments));
}

}  // namespace zor_gpu_path_shader_data_test
