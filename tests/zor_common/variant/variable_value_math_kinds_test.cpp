// VariableValue over the plain compound kinds of the vectors, matrices, colours and GUID_t.
#include <gtest/gtest.h>

#include <vector>

#include "variable_value_kind_check.h"

namespace {

// The table covers eight vector rows, four matrix rows, four colour rows and the GUID, 17 in all.
// The sizes are exact, with no padding: Matrix3x3<float> is 9 * 4 = 36 bytes.
TEST(VariableValueTest, CompoundMathKindsLiveTheirWholeLife) {
  using zor::GUID_t;
  // Matrix4x4<double> is the largest row at 16 * 8 = 128 bytes. The check also looks at the byte
  // just after the value, so PatternedStorage has to hold at least 129.
  const std::vector<zor_test::KindCase> cases = {
      ZOR_KIND(Vector2Int32, Vector2<int32_t>, 14, "Vector2<int32_t>", 8),
      ZOR_KIND(Vector2Int64, Vector2<int64_t>, 16, "Vector2<int64_t>", 16),
      ZOR_KIND(Vector2Float, Vector2<float>, 17, "Vector2<float>", 8),
      ZOR_KIND(Vector3Float, Vector3<float>, 23, "Vector3<float>", 12),
      ZOR_KIND(Vector4Float, Vector4<float>, 29, "Vector4<float>", 16),
      ZOR_KIND(Vector2Double, Vector2<double>, 18, "Vector2<double>", 16),
      ZOR_KIND(Vector3Double, Vector3<double>, 24, "Vector3<double>", 24),
      ZOR_KIND(Vector4Double, Vector4<double>, 30, "Vector4<double>", 32),
      ZOR_KIND(Matrix3x3Float, Matrix3x3<float>, 31, "Matrix3x3<float>", 36),
      ZOR_KIND(Matrix3x3Double, Matrix3x3<double>, 32, "Matrix3x3<double>", 72),
      ZOR_KIND(Matrix4x4Float, Matrix4x4<float>, 33, "Matrix4x4<float>", 64),
      ZOR_KIND(Matrix4x4Double, Matrix4x4<double>, 34, "Matrix4x4<double>", 128),
      ZOR_KIND(ColorRGBFloat, ColorRGB<float>, 71, "ColorRGB<float>", 12),
      ZOR_KIND(ColorRGBDouble, ColorRGB<double>, 72, "ColorRGB<double>", 24),
      ZOR_KIND(ColorRGBAFloat, ColorRGBA<float>, 73, "ColorRGBA<float>", 16),
      ZOR_KIND(ColorRGBADouble, ColorRGBA<double>, 74, "ColorRGBA<double>", 32),
      ZOR_KIND(GUID, GUID_t, 75, "GUID_t", 16),
  };
  ASSERT_EQ(cases.size(), 17u);
  for (const zor_test::KindCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A fatal assertion inside the check returns from that call alone, so the loop still goes on
    // to the remaining kinds.
    c.check();
  }
}

}  // namespace
