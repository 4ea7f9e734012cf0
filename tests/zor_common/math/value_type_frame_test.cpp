// Type names, type codes and the common value services shared by every math and colour value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "zor_common/math/color.h"
#include "zor_common/math/complex.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/rational.h"
#include "zor_common/math/scalar.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"

namespace {

using namespace zor;

// The characters are copied into a std::string so that EXPECT_EQ compares text. Comparing the raw
// pointers would only compare addresses.
template <typename V>
std::string nameOf() {
  return std::string(zor_getNameAssociatedToType<V>().getData());
}

// The enumerator is turned into an int so that the expectations pin plain numbers. Inserting an
// enumerator in the middle of the enum then shows up as a failed check.
template <typename V>
int codeOf() {
  return static_cast<int>(zor_getVariableTypeEnum<V>());
}

// Integer components are spelled by width, as int32 or uint64, whatever C++ type stands behind the
// alias. The comparison is on the whole string, so a change in braces, case or spacing fails too.
TEST(MathValueTypeFrameTest, TypeNamesAreTheSerializedStructureNames) {
  EXPECT_EQ(nameOf<Rational<int32_t>>(), "Rational{int32}");
  EXPECT_EQ(nameOf<Rational<int64_t>>(), "Rational{int64}");
  EXPECT_EQ(nameOf<Complex<float>>(), "Complex{float}");
  EXPECT_EQ(nameOf<Complex<double>>(), "Complex{double}");
  EXPECT_EQ(nameOf<Scalar<uint32_t>>(), "Scalar{uint32}");
  EXPECT_EQ(nameOf<Scalar<int32_t>>(), "Scalar{int32}");
  EXPECT_EQ(nameOf<Scalar<uint64_t>>(), "Scalar{uint64}");
  EXPECT_EQ(nameOf<Scalar<int64_t>>(), "Scalar{int64}");
  EXPECT_EQ(nameOf<Scalar<float>>(), "Scalar{float}");
  EXPECT_EQ(nameOf<Scalar<double>>(), "Scalar{double}");
  EXPECT_EQ(nameOf<Vector2<uint32_t>>(), "Vector2{uint32}");
  EXPECT_EQ(nameOf<Vector2<int32_t>>(), "Vector2{int32}");
  EXPECT_EQ(nameOf<Vector2<uint64_t>>(), "Vector2{uint64}");
  EXPECT_EQ(nameOf<Vector2<int64_t>>(), "Vector2{int64}");
  EXPECT_EQ(nameOf<Vector2<float>>(), "Vector2{float}");
  EXPECT_EQ(nameOf<Vector2<double>>(), "Vector2{double}");
  EXPECT_EQ(nameOf<Vector3<uint32_t>>(), "Vector3{uint32}");
  EXPECT_EQ(nameOf<Vector3<int32_t>>(), "Vector3{int32}");
  EXPECT_EQ(nameOf<Vector3<uint64_t>>(), "Vector3{uint64}");
  EXPECT_EQ(nameOf<Vector3<int64_t>>(), "Vector3{int64}");
  EXPECT_EQ(nameOf<Vector3<float>>(), "Vector3{float}");
  EXPECT_EQ(nameOf<Vector3<double>>(), "Vector3{double}");
  EXPECT_EQ(nameOf<Vector4<uint32_t>>(), "Vector4{uint32}");
  EXPECT_EQ(nameOf<Vector4<int32_t>>(), "Vector4{int32}");
  EXPECT_EQ(nameOf<Vector4<uint64_t>>(), "Vector4{uint64}");
  EXPECT_EQ(nameOf<Vector4<int64_t>>(), "Vector4{int64}");
  EXPECT_EQ(nameOf<Vector4<float>>(), "Vector4{float}");
  EXPECT_EQ(nameOf<Vector4<double>>(), "Vector4{double}");
  EXPECT_EQ(nameOf<Matrix3x3<float>>(), "Matrix3x3{float}");
  EXPECT_EQ(nameOf<Matrix3x3<double>>(), "Matrix3x3{double}");
  EXPECT_EQ(nameOf<Matrix4x4<float>>(), "Matrix4x4{float}");
  EXPECT_EQ(nameOf<Matrix4x4<double>>(), "Matrix4x4{double}");
  EXPECT_EQ(nameOf<ColorRGB<float>>(), "ColorRGB{float}");
  EXPECT_EQ(nameOf<ColorRGB<double>>(), "ColorRGB{double}");
  EXPECT_EQ(nameOf<ColorRGBA<float>>(), "ColorRGBA{float}");
  EXPECT_EQ(nameOf<ColorRGBA<double>>(), "ColorRGBA{double}");
  EXPECT_EQ(nameOf<ColorRGBAStop<float>>(), "ColorRGBAStop{float}");
  EXPECT_EQ(nameOf<ColorRGBAStop<double>>(), "ColorRGBAStop{double}");
}

// Each vector family takes six consecutive codes in the component order uint32, int32, uint64,
// int64, float, double. The families start at 13, 19 and 25, so Vector3 of float is 19 + 4 = 23. A
// matrix family has just float and double and takes two codes.
TEST(MathValueTypeFrameTest, TypeCodesOfTheVariantValueTypes) {
  EXPECT_EQ(codeOf<Vector2<uint32_t>>(), 13);
  EXPECT_EQ(codeOf<Vector2<int32_t>>(), 14);
  EXPECT_EQ(codeOf<Vector2<uint64_t>>(), 15);
  EXPECT_EQ(codeOf<Vector2<int64_t>>(), 16);
  EXPECT_EQ(codeOf<Vector2<float>>(), 17);
  EXPECT_EQ(codeOf<Vector2<double>>(), 18);
  EXPECT_EQ(codeOf<Vector3<uint32_t>>(), 19);
  EXPECT_EQ(codeOf<Vector3<int32_t>>(), 20);
  EXPECT_EQ(codeOf<Vector3<uint64_t>>(), 21);
  EXPECT_EQ(codeOf<Vector3<int64_t>>(), 22);
  EXPECT_EQ(codeOf<Vector3<float>>(), 23);
  EXPECT_EQ(codeOf<Vector3<double>>(), 24);
  EXPECT_EQ(codeOf<Vector4<uint32_t>>(), 25);
  EXPECT_EQ(codeOf<Vector4<int32_t>>(), 26);
  EXPECT_EQ(codeOf<Vector4<uint64_t>>(), 27);
  EXPECT_EQ(codeOf<Vector4<int64_t>>(), 28);
  EXPECT_EQ(codeOf<Vector4<float>>(), 29);
  EXPECT_EQ(codeOf<Vector4<double>>(), 30);
  EXPECT_EQ(codeOf<Matrix3x3<float>>(), 31);
  EXPECT_EQ(codeOf<Matrix3x3<double>>(), 32);
  EXPECT_EQ(codeOf<Matrix4x4<float>>(), 33);
  EXPECT_EQ(codeOf<Matrix4x4<double>>(), 34);
  // The colour codes do not continue after 34, so they cannot be found by counting on from the
  // matrices.
  EXPECT_EQ(codeOf<ColorRGB<float>>(), 71);
  EXPECT_EQ(codeOf<ColorRGB<double>>(), 72);
  EXPECT_EQ(codeOf<ColorRGBA<float>>(), 73);
  EXPECT_EQ(codeOf<ColorRGBA<double>>(), 74);
}

// Object identity is checked first, by address, and then the text that the other types return
// through getClassName.
TEST(MathValueTypeFrameTest, ClassNameIsTheOneTypeNameObject) {
  // A const object without an initializer compiles only if the class itself sets up its fields by
  // default, so these declarations also depend on that.
  const Vector3<float> vector;
  // Both sides must be references to one object. A second name object with the same text would
  // fail here.
  EXPECT_EQ(&vector.getClassName(), &zor_getNameAssociatedToType<Vector3<float>>());
  // Two separate calls must give the same address, which rules out a name object built anew for
  // each call.
  EXPECT_EQ(&zor_getNameAssociatedToType<Vector3<float>>(), &zor_getNameAssociatedToType<Vector3<float>>());
  const Matrix4x4<double> matrix;
  EXPECT_STREQ(matrix.getClassName().getData(), "Matrix4x4{double}");
  const ColorRGBAStop<float> stop;
  EXPECT_STREQ(stop.getClassName().getData(), "ColorRGBAStop{float}");
  const Rational<int64_t> rational;
  EXPECT_STREQ(rational.getClassName().getData(), "Rational{int64}");
}

TEST(MathValueTypeFrameTest, DefaultEqualsClearedAndSelfAssignmentKeepsTheValue) {
  // The four values are distinct and nonzero, so a component that clear() missed would show in the
  // comparison.
  Vector4<double> vector(1, 2, 3, 4);
  vector.clear();
  EXPECT_TRUE(vector == Vector4<double>());

  Complex<float> complex(5, 6);
  // The reference makes source and target the same object. An assignment that reset its target
  // before reading the source would lose 5 and 6.
  Complex<float>& alias = complex;
  complex = alias;
  EXPECT_TRUE(complex == Complex<float>(5, 6));

  // Twos on the diagonal differ from both a zero and an identity matrix, so the later clear() has
  // something to change whichever of these the default is.
  Matrix3x3<float> matrix(2, 0, 0, 0, 2, 0, 0, 0, 2);
  Matrix3x3<float>& matrixAlias = matrix;
  matrix = matrixAlias;
  EXPECT_TRUE(matrix == Matrix3x3<float>(2, 0, 0, 0, 2, 0, 0, 0, 2));
  matrix.clear();
  EXPECT_TRUE(matrix == Matrix3x3<float>());
}

TEST(MathValueTypeFrameTest, EqualityIsExactWithoutTolerance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN is unequal to itself, so a shortcut that calls an object equal to itself by address would
  // fail. Both operators are checked because they must stay opposites.
  const Vector2<float> withNan(nan, 0);
  EXPECT_FALSE(withNan == withNan);
  EXPECT_TRUE(withNan != withNan);
  // The two zeros differ in their sign bit but compare equal, so equality cannot be a byte
  // comparison.
  EXPECT_TRUE(Vector2<float>(-0.0f, 0) == Vector2<float>(0, 0));
  // The neighbour of 1.0f is larger by about 1.2e-7, the smallest step there is, and must already
  // count as different.
  EXPECT_FALSE(Vector2<float>(1.0f, 0) == Vector2<float>(std::nextafter(1.0f, 2.0f), 0));
  EXPECT_FALSE(Scalar<double>(std::nan("")) == Scalar<double>(std::nan("")));
}

// A value is exactly its fields, so arrays of values are packed tables.
TEST(MathValueTypeFrameTest, ValuesHoldOnlyTheirFields) {
  // These checks fail at compile time. A virtual function would add a pointer to each value and
  // break the sizes, as would padding or an extra field.
  static_assert(sizeof(Vector4<float>) == 4 * sizeof(float));
  static_assert(sizeof(Vector2<uint64_t>) == 2 * sizeof(uint64_t));
  static_assert(sizeof(Matrix4x4<double>) == 16 * sizeof(double));
  static_assert(sizeof(ColorRGBAStop<float>) == 5 * sizeof(float));
  static_assert(sizeof(Rational<int32_t>) == 2 * sizeof(int32_t));
  const Vector4<float> table[2] = {Vector4<float>(1, 2, 3, 4), Vector4<float>(5, 6, 7, 8)};
  float flat[8];
  // The first element fills flat[0] to flat[3], so flat[4] is the first component of the second
  // element and flat[7] its last.
  std::memcpy(flat, table, sizeof(flat));
  EXPECT_EQ(flat[4], 5.0f);
  EXPECT_EQ(flat[7], 8.0f);
}

}  // namespace
