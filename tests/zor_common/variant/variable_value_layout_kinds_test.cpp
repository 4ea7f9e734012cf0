// VariableValue over the plain compound kinds of the sizes, rectangles and boxes.
#include <gtest/gtest.h>

#include <vector>

#include "variable_value_kind_check.h"

namespace {

// Each row ties a kind's tag, message text and byte size to its three accessors, and
// checkCompoundKind then takes a value of that kind from construction to release.
TEST(VariableValueTest, CompoundLayoutKindsLiveTheirWholeLife) {
  using zor::GUID_t;
  const std::vector<zor_test::KindCase> cases = {
      ZOR_KIND(RectSizeInt32, RectSize<int32_t>, 53, "RectSize<int32_t>", 8),
      ZOR_KIND(RectSizeInt64, RectSize<int64_t>, 54, "RectSize<int64_t>", 16),
      ZOR_KIND(RectSizeFloat, RectSize<float>, 55, "RectSize<float>", 8),
      ZOR_KIND(RectSizeDouble, RectSize<double>, 56, "RectSize<double>", 16),
      ZOR_KIND(RectInt32, Rect<int32_t>, 57, "Rect<int32_t>", 16),
      ZOR_KIND(RectInt64, Rect<int64_t>, 58, "Rect<int64_t>", 32),
      ZOR_KIND(RectFloat, Rect<float>, 59, "Rect<float>", 16),
      ZOR_KIND(RectDouble, Rect<double>, 60, "Rect<double>", 32),
      ZOR_KIND(BoxSizeFloat, BoxSize<float>, 61, "BoxSize<float>", 12),
      ZOR_KIND(BoxSizeDouble, BoxSize<double>, 62, "BoxSize<double>", 24),
      ZOR_KIND(BoxFloat, Box<float>, 63, "Box<float>", 24),
      ZOR_KIND(BoxDouble, Box<double>, 64, "Box<double>", 48),
  };
  // Four RectSize, four Rect, two BoxSize and two Box rows make 12; a new or removed row needs
  // this number changed with it.
  ASSERT_EQ(cases.size(), 12u);
  for (const zor_test::KindCase& c : cases) {
    // Failures are reported at lines of the shared header, so the trace is what tells the kinds
    // apart.
    SCOPED_TRACE(c.text);
    c.check();
  }
}

}  // namespace
