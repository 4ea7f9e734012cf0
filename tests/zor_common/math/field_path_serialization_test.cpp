// Field paths of the math and colour values: which paths give a typed reference to which field,
// and which give none.
#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/math/color.h"
#include "zor_common/math/complex.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/rational.h"
#include "zor_common/math/scalar.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/reflection/variable_reference.h"

namespace {

using namespace zor;

// A path, and the code and field its reference must carry; a null field means no reference.
struct PathCase {
  const char* m_path;
  // Compared with the reference's type as a plain int. The cases below pair 6 with int32_t, 7 with
  // uint32_t, 8 with int64_t, 9 with uint64_t, 10 with float and 11 with double. It is not looked
  // at when m_field is null.
  int m_code;
  // Must be the address of a field inside the very object handed to expectPaths, because the
  // pointers are compared and not the values behind them.
  const void* m_field;
};

// Looks up each path on the same object and goes on after a failed case, since none of the checks
// here is fatal.
template <typename V>
void expectPaths(V& p_value, std::initializer_list<PathCase> p_cases) {
  for (const PathCase& testCase : p_cases) {
    VariableReference* reference = p_value.getVariableReferenceByPath(String(testCase.m_path));
    if (testCase.m_field == nullptr) {
      EXPECT_EQ(reference, nullptr) << p_value.getClassName().getData() << " \"" << testCase.m_path << "\"";
    } else if (reference == nullptr) {
      // Reported without touching the reference, as the checks in the last branch would
      // dereference null.
      ADD_FAILURE() << p_value.getClassName().getData() << " \"" << testCase.m_path << "\" gave no reference";
    } else {
      EXPECT_EQ(static_cast<int>(reference->getType()), testCase.m_code) << testCase.m_path;
      EXPECT_EQ(reference->getPointer(), testCase.m_field) << testCase.m_path;
    }
    // Runs for an unexpected reference too, so a case that fails in the first branch still gives
    // its reference back.
    if (reference != nullptr) {
      reference->release();
    }
  }
}

TEST(FieldPaths, NumberFieldsAreLeavesNamedExactly) {
  Rational<int32_t> rational;
  // A trailing dot is accepted and changes nothing, but a number has nothing inside it, so "n.x"
  // and "n[0]" lead nowhere. "N" and "nd" show that the name must match in case and in full.
  expectPaths(rational, {{"n", 6, &rational.m_numerator},
                         {"d", 6, &rational.m_denominator},
                         {"n.", 6, &rational.m_numerator},
                         {"n.x", 0, nullptr},
                         {"N", 0, nullptr},
                         {"", 0, nullptr},
                         {".n", 0, nullptr},
                         {"n[0]", 0, nullptr},
                         {"nd", 0, nullptr}});
  Rational<int64_t> wide;
  expectPaths(wide, {{"d", 8, &wide.m_denominator}});
  Complex<float> complexFloat;
  expectPaths(complexFloat, {{"r", 10, &complexFloat.m_real}, {"i", 10, &complexFloat.m_imaginary}});
  Complex<double> complexDouble;
  // Paths use the short name: "i" reaches m_imaginary, while the longer "real" is refused.
  expectPaths(complexDouble, {{"i", 11, &complexDouble.m_imaginary}, {"real", 0, nullptr}});
}

TEST(FieldPaths, EachInstanceCarriesTheCodeOfItsElementType) {
  Scalar<uint32_t> u32;
  Scalar<int32_t> i32;
  Scalar<uint64_t> u64;
  Scalar<int64_t> i64;
  Scalar<float> f;
  Scalar<double> d;
  expectPaths(u32, {{"v", 7, &u32.m_value}, {"v[0]", 0, nullptr}});
  expectPaths(i32, {{"v", 6, &i32.m_value}});
  expectPaths(u64, {{"v", 9, &u64.m_value}});
  expectPaths(i64, {{"v", 8, &i64.m_value}});
  expectPaths(f, {{"v", 10, &f.m_value}});
  expectPaths(d, {{"v", 11, &d.m_value}, {"v.v", 0, nullptr}});

  Vector2<uint32_t> vector2;
  expectPaths(vector2, {{"x", 7, &vector2.x}, {"y", 7, &vector2.y}, {"z", 0, nullptr}, {"X", 0, nullptr}});
  Vector2<int64_t> vector2Long;
  expectPaths(vector2Long, {{"y", 8, &vector2Long.y}});
  Vector3<int64_t> vector3;
  expectPaths(vector3, {{"x", 8, &vector3.x}, {"z", 8, &vector3.z}, {"w", 0, nullptr}});
  Vector3<double> vector3Double;
  expectPaths(vector3Double, {{"y.", 11, &vector3Double.y}});
  Vector4<float> vector4;
  expectPaths(vector4, {{"x", 10, &vector4.x},
                        {"y", 10, &vector4.y},
                        {"z", 10, &vector4.z},
                        {"w", 10, &vector4.w},
                        {"x.y", 0, nullptr}});
  Vector4<uint64_t> vector4Unsigned;
  expectPaths(vector4Unsigned, {{"w", 9, &vector4Unsigned.w}});

  ColorRGB<double> rgb;
  expectPaths(rgb, {{"r", 11, &rgb.r}, {"g", 11, &rgb.g}, {"b", 11, &rgb.b}, {"a", 0, nullptr}});
  ColorRGBA<float> rgba;
  expectPaths(rgba, {{"r", 10, &rgba.r}, {"a", 10, &rgba.a}, {"a.r", 0, nullptr}, {"color", 0, nullptr}});
}

TEST(FieldPaths, MatricesReachTheirElementsByIndex) {
  Matrix3x3<float> matrix3;
  // A bare "v" stands for element 0. Indices are decimal and run from 0 to 8, with a leading zero
  // allowed, so "v[08]" is element 8. 4294967296 is 2 to the power 32 and would wrap to 0 in 32
  // bits; it has to be refused and not reach v[0].
  expectPaths(matrix3, {{"v", 10, &matrix3.v[0]},
                        {"v.", 10, &matrix3.v[0]},
                        {"v[0]", 10, &matrix3.v[0]},
                        {"v[4]", 10, &matrix3.v[4]},
                        {"v[8]", 10, &matrix3.v[8]},
                        {"v[08]", 10, &matrix3.v[8]},
                        {"v[9]", 0, nullptr},
                        {"v[-1]", 0, nullptr},
                        {"v[4294967296]", 0, nullptr},
                        {"v[0].x", 0, nullptr},
                        {"v.x", 0, nullptr},
                        {"v[]", 0, nullptr},
                        {"v[i]", 0, nullptr},
                        {"v[a]", 0, nullptr},
                        {"v[1]x", 0, nullptr},
                        {"m", 0, nullptr},
                        {"m[0]", 0, nullptr}});
  Matrix3x3<double> matrix3Double;
  expectPaths(matrix3Double, {{"v[3]", 11, &matrix3Double.v[3]}});
  Matrix4x4<double> matrix4;
  expectPaths(
      matrix4,
      {{"v", 11, &matrix4.v[0]}, {"v[15]", 11, &matrix4.v[15]}, {"v[16]", 0, nullptr}, {"v[12].", 11, &matrix4.v[12]}});
  Matrix4x4<float> matrix4Float;
  expectPaths(matrix4Float, {{"v[9]", 10, &matrix4Float.v[9]}});
}

TEST(FieldPaths, AColourStopLeadsIntoItsColour) {
  ColorRGBAStop<float> stop;
  // Unlike a number, "color" is both a result and a step: alone it gives the whole colour with a
  // code of its own, 73 here and 74 for double, and with a further name it gives one channel.
  // Channels are not found from the stop itself, so "a" fails where "color.a" works.
  expectPaths(stop, {{"color", 73, &stop.color},
                     {"color.", 73, &stop.color},
                     {"color.g", 10, &stop.color.g},
                     {"color.a", 10, &stop.color.a},
                     {"color.x", 0, nullptr},
                     {"color.a.r", 0, nullptr},
                     {"offset", 10, &stop.offset},
                     {"offset.x", 0, nullptr},
                     {"a", 0, nullptr},
                     {"Color", 0, nullptr}});
  ColorRGBAStop<double> stopDouble;
  expectPaths(
      stopDouble,
      {{"color", 74, &stopDouble.color}, {"color.b", 11, &stopDouble.color.b}, {"offset", 11, &stopDouble.offset}});
}

// A reference is a live view of the field: writing through it changes the value.
TEST(FieldPaths, AReferenceChangesTheFieldItPointsAt) {
  Matrix4x4<float> matrix;
  VariableReference* reference = matrix.getVariableReferenceByPath(String("v[13]"));
  // Fatal on purpose, since the next line dereferences the reference.
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->changeValueFloat(2.5f), TRUE);
  // The field belongs to the matrix and not to the reference, so the new value must still be there
  // after the release. 2.5 is exact in float, which allows the exact comparison.
  reference->release();
  EXPECT_EQ(matrix.v[13], 2.5f);

  ColorRGBAStop<double> stop;
  reference = stop.getVariableReferenceByPath(String("color.a"));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->changeValueDouble(0.5), TRUE);
  reference->release();
  EXPECT_EQ(stop.color.a, 0.5);
}

}  // namespace
