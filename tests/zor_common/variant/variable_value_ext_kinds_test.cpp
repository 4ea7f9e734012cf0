// VariableValue over the plain compound kinds of the anchored positions, dimensions, vectors, rectangles and boxes.
#include <gtest/gtest.h>

#include <vector>

#include "variable_value_kind_check.h"

namespace {

// Runs one shared check over each anchored position, dimension, vector, rectangle and box kind.
// ZOR_KIND turns each table row into a KindCase, and a single loop calls the check that the case
// carries, so nothing specific to a kind sits outside the table.
TEST(VariableValueTest, CompoundAnchoredKindsLiveTheirWholeLife) {
  using zor::GUID_t;
  // Rows need not be in numeric order: 51 stands before 50. The first numbers run from 35 to 52,
  // then from 65 to 70, which makes 18 + 6 = 24 rows.
  const std::vector<zor_test::KindCase> cases = {
      ZOR_KIND(ExtPositionXFloat, ExtPositionX<float>, 35, "ExtPositionX<float>", 5),
      ZOR_KIND(ExtPositionXDouble, ExtPositionX<double>, 36, "ExtPositionX<double>", 9),
      ZOR_KIND(ExtPositionYFloat, ExtPositionY<float>, 37, "ExtPositionY<float>", 5),
      ZOR_KIND(ExtPositionYDouble, ExtPositionY<double>, 38, "ExtPositionY<double>", 9),
      ZOR_KIND(ExtPositionZFloat, ExtPositionZ<float>, 39, "ExtPositionZ<float>", 5),
      ZOR_KIND(ExtPositionZDouble, ExtPositionZ<double>, 40, "ExtPositionZ<double>", 9),
      ZOR_KIND(ExtDimensionWidthFloat, ExtDimensionWidth<float>, 41, "ExtDimensionWidth<float>", 5),
      ZOR_KIND(ExtDimensionWidthDouble, ExtDimensionWidth<double>, 42, "ExtDimensionWidth<double>", 9),
      ZOR_KIND(ExtDimensionHeightFloat, ExtDimensionHeight<float>, 43, "ExtDimensionHeight<float>", 5),
      ZOR_KIND(ExtDimensionHeightDouble, ExtDimensionHeight<double>, 44, "ExtDimensionHeight<double>", 9),
      ZOR_KIND(ExtDimensionDepthFloat, ExtDimensionDepth<float>, 45, "ExtDimensionDepth<float>", 5),
      ZOR_KIND(ExtDimensionDepthDouble, ExtDimensionDepth<double>, 46, "ExtDimensionDepth<double>", 9),
      ZOR_KIND(ExtVector2Int32, ExtVector2<int32_t>, 47, "ExtVector2<int32_t>", 10),
      ZOR_KIND(ExtVector2Int64, ExtVector2<int64_t>, 48, "ExtVector2<int64_t>", 18),
      ZOR_KIND(ExtVector2Float, ExtVector2<float>, 49, "ExtVector2<float>", 10),
      ZOR_KIND(ExtVector3Float, ExtVector3<float>, 51, "ExtVector3<float>", 15),
      ZOR_KIND(ExtVector2Double, ExtVector2<double>, 50, "ExtVector2<double>", 18),
      ZOR_KIND(ExtVector3Double, ExtVector3<double>, 52, "ExtVector3<double>", 27),
      ZOR_KIND(ExtRectInt32, ExtRect<int32_t>, 65, "ExtRect<int32_t>", 46),
      ZOR_KIND(ExtRectInt64, ExtRect<int64_t>, 66, "ExtRect<int64_t>", 86),
      ZOR_KIND(ExtRectFloat, ExtRect<float>, 67, "ExtRect<float>", 46),
      ZOR_KIND(ExtRectDouble, ExtRect<double>, 68, "ExtRect<double>", 86),
      ZOR_KIND(ExtBoxFloat, ExtBox<float>, 69, "ExtBox<float>", 69),
      ZOR_KIND(ExtBoxDouble, ExtBox<double>, 70, "ExtBox<double>", 129),
  };
  // Adding or dropping a row means changing this count too; on a mismatch the test ends here,
  // before a kind is checked.
  ASSERT_EQ(cases.size(), 24u);
  for (const zor_test::KindCase& c : cases) {
    // Adds the kind's text to failures reported during this pass; without it they would not show
    // which row was running.
    SCOPED_TRACE(c.text);
    // A fatal assertion inside a called function returns from that function only, so the loop
    // still reaches the later kinds.
    c.check();
  }
}

}  // namespace
