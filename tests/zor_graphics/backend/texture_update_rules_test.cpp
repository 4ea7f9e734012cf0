// The texture transfer rules: which rectangles are refused with which line, and where the
// changed rectangles of an accepted transfer are read and written.
#include "zor_graphics/backend/texture_update_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_graphics/graphics_test_support.h"

namespace zor_texture_update_rules_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Adds nothing to GraphicsTest; it gives the tests below their suite name and the shared set-up.
class TextureUpdateRulesTest : public zor_graphics_test::GraphicsTest {};

// Each row goes through zor_checkTextureTransfer with the same sizes while stdout is captured, so
// both the returned verdict and the logged line are checked. An accepted row has to return true
// and log nothing.
TEST_F(TextureUpdateRulesTest, TransfersOutsideEitherSideAreRefusedWithTheirLine) {
  const int image = 0;
  // Source 100 x 50, destination 64 x 32.
  const TextureTransferSizes sizes{100, 50, 64, 32};
  // m_text leaves out the level, library and function prefix, which the loop puts in front.
  // m_image matters to UPDATE rows only: a COPY row with a null image is accepted.
  struct Row {
    TextureTransferEnum m_kind;
    const void* m_image;
    Rect<int> m_source;
    int32_t m_dstX;
    int32_t m_dstY;
    const char* m_text;  // null: accepted
  };
  // A rectangle that ends exactly on the edge is accepted: 36 + 64 = 100 and 18 + 32 = 50. One
  // past it is refused, as 50 + 51 = 101 in the COPY row. INT32_MAX + 2 does not fit in 32 bits,
  // so that row fails if the sum is allowed to wrap to a negative number.
  const Row rows[] = {
      {TextureTransferEnum::UPDATE, &image, Rect<int>(0, 0, 64, 32), 0, 0, nullptr},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(36, 18, 64, 32), 0, 0, nullptr},
      {TextureTransferEnum::UPDATE, nullptr, Rect<int>(0, 0, 4, 4), 0, 0,
       "Subimage is NULL. Unable to update texture data"},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(10, 0, 100, 50), 0, 0,
       "src x:10 + src width:100 is greater than subimage width:100. Unable to update texture data"},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(0, 1, 10, 50), 0, 0,
       "src y:1 + src height:50 is greater than subimage height:50. Unable to update texture data"},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(0, 0, 10, 10), 60, 0,
       "dst x:60 + src width:10 is greater than texture width:64. Unable to update texture data"},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(0, 0, 10, 10), 0, 23,
       "dst y:23 + src height:10 is greater than texture height:32. Unable to update texture data"},
      // Negative values cannot slip under the sums.
      {TextureTransferEnum::UPDATE, &image, Rect<int>(-5, 0, 10, 10), 0, 0,
       "src x:-5 + src width:10 is greater than subimage width:100. Unable to update texture data"},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(0, 0, 10, -3), 0, 0,
       "src y:0 + src height:-3 is greater than subimage height:50. Unable to update texture data"},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(0, 0, 10, 10), -1, 0,
       "dst x:-1 + src width:10 is greater than texture width:64. Unable to update texture data"},
      {TextureTransferEnum::UPDATE, &image, Rect<int>(INT32_MAX, 0, 2, 1), 0, 0,
       "src x:2147483647 + src width:2 is greater than subimage width:100. Unable to update texture data"},
      {TextureTransferEnum::COPY, nullptr, Rect<int>(0, 0, 64, 32), 0, 0, nullptr},
      {TextureTransferEnum::COPY, nullptr, Rect<int>(50, 0, 51, 1), 0, 0,
       "src x:50 + src width:51 is greater than src texture width:100. Unable to copy device texture"},
      {TextureTransferEnum::COPY, nullptr, Rect<int>(0, 0, 1, 1), 0, 32,
       "dst y:32 + src height:1 is greater than dst texture height:32. Unable to copy device texture"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_text != nullptr ? row.m_text : "accepted");
    // Set from inside the lambda, because captureStdout hands back only the text.
    bool_t result = FALSE;
    const std::string out = captureStdout([&] {
      result = zor_checkTextureTransfer("lib_cairo", "f()", row.m_kind, row.m_image, row.m_source, row.m_dstX,
                                        row.m_dstY, sizes);
    });
    EXPECT_EQ(result, row.m_text == nullptr);
    if (row.m_text == nullptr) {
      EXPECT_EQ(out, "");
    } else {
      // The newline at the end pins the end of the message, so a line with extra text after the
      // expected words does not match.
      EXPECT_TRUE(contains(out, std::string("WARN  lib_cairo f() - ") + row.m_text + "\n")) << out;
    }
  }
}

// Changed rectangles are relative to the source rectangle's origin, and the same offset is added
// to the destination. With the source at (100, 100) and the destination at (0, 0), a change at (5,
// 5) is read at (105, 105) and written at (5, 5).
TEST_F(TextureUpdateRulesTest, ChangedRectanglesMoveFromTheSourceOriginToTheDestinationClippedToTheSource) {
  struct Row {
    const char* m_name;
    Rect<int> m_source;
    std::vector<Rect<int>> m_changed;
    // Chooses between passing nullptr and passing an empty array; both have to give one region
    // covering the whole source.
    bool_t m_nullList;
    int32_t m_dstX;
    int32_t m_dstY;
    std::vector<std::vector<int32_t>> m_regions;  // srcX, srcY, dstX, dstY, width, height
  };
  // Large enough on both sides that only the source rectangle clips anything in these rows.
  const TextureTransferSizes sizes{200, 200, 200, 200};
  // In the last row the source is 50 x 50: (40, 45, 20, 20) keeps 10 x 5, and (-3, -3, 5, 5) loses
  // 3 on each axis and keeps 2 x 2 at the origin. The one starting at x 50 and the one of negative
  // width give no region. Regions come out in the order of the list.
  const std::vector<Row> rows = {
      {"null list moves the whole source", Rect<int>(10, 20, 30, 40), {}, TRUE, 5, 6, {{10, 20, 5, 6, 30, 40}}},
      {"empty list moves the whole source", Rect<int>(10, 20, 30, 40), {}, FALSE, 5, 6, {{10, 20, 5, 6, 30, 40}}},
      {"shifted destination", Rect<int>(0, 0, 100, 100), {Rect<int>(0, 0, 5, 5)}, FALSE, 10, 0,
       {{0, 0, 10, 0, 5, 5}}},
      {"shifted source", Rect<int>(100, 100, 50, 50), {Rect<int>(5, 5, 10, 10)}, FALSE, 0, 0,
       {{105, 105, 5, 5, 10, 10}}},
      {"frame upload at the origin", Rect<int>(0, 0, 200, 200), {Rect<int>(32, 64, 32, 32), Rect<int>(0, 0, 8, 8)},
       FALSE, 0, 0, {{32, 64, 32, 64, 32, 32}, {0, 0, 0, 0, 8, 8}}},
      {"clipped at the source extent, skipped beyond", Rect<int>(0, 0, 50, 50),
       {Rect<int>(40, 45, 20, 20), Rect<int>(50, 0, 5, 5), Rect<int>(-3, -3, 5, 5), Rect<int>(0, 0, -4, 4)}, FALSE, 0,
       0, {{40, 45, 40, 45, 10, 5}, {0, 0, 0, 0, 2, 2}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_name);
    Array<Rect<int>> changed;
    for (const Rect<int>& r : row.m_changed) {
      changed.pushBack(r);
    }
    Array<TextureRegion> regions;
    zor_getTextureTransferRegions(row.m_source, row.m_nullList ? nullptr : &changed, row.m_dstX, row.m_dstY, sizes,
                                  regions);
    // Has to stop the test on a mismatch, since the loop indexes m_regions by the size of regions.
    ASSERT_EQ(regions.getSize(), row.m_regions.size());
    for (size_t i = 0; i < regions.getSize(); ++i) {
      const TextureRegion& r = regions[i];
      // The extra parentheses keep the commas in the braces from being taken as macro argument
      // separators.
      EXPECT_EQ((std::vector<int32_t>{r.m_srcX, r.m_srcY, r.m_dstX, r.m_dstY, r.m_width, r.m_height}), row.m_regions[i])
          << i;
    }
  }
}

// Calls zor_getTextureTransferRegions without zor_checkTextureTransfer before it, with transfers
// the check would refuse.
TEST_F(TextureUpdateRulesTest, AnUncheckedTransferStillStaysInsideBothSides) {
  // The destination is smaller than the source rectangle: regions are cut to it.
  const TextureTransferSizes sizes{100, 100, 20, 10};
  Array<Rect<int>> changed;
  changed.pushBack(Rect<int>(0, 0, 100, 100));
  Array<TextureRegion> regions;
  // From (15, 5) a 20 x 10 destination has 20 - 15 = 5 columns and 10 - 5 = 5 rows left.
  zor_getTextureTransferRegions(Rect<int>(0, 0, 100, 100), &changed, 15, 5, sizes, regions);
  ASSERT_EQ(regions.getSize(), 1u);
  EXPECT_EQ(regions[0].m_width, 5);
  EXPECT_EQ(regions[0].m_height, 5);
  // regions still holds the result of the call before, so a size of 0 also shows that old entries
  // are dropped. A negative destination gives no region at all, not a trimmed one.
  zor_getTextureTransferRegions(Rect<int>(0, 0, 10, 10), nullptr, -1, 0, sizes, regions);
  EXPECT_EQ(regions.getSize(), 0u);
  // Two rows of 400 bytes plus three pixels of 32 bits: 2 * 400 + 3 * 4 = 812.
  EXPECT_EQ(zor_getTextureSourceOffset(32, Rect<int>(3, 2, 1, 1), 400), 812u);
}

}  // namespace zor_texture_update_rules_test
