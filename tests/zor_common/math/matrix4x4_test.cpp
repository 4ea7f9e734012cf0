/*
 * Pins down the behaviour of a 4x4 matrix for transforms of space, stored column by column with
 * the translation in v[12] to v[14]. The tests run from storage and arithmetic through rotations
 * given as angles, axes or quaternions to inverses, projections and the split into translation,
 * rotation and scale. Each builds its own matrices and needs no other test to have run. Appending
 * calls multiply on the right and so act on a point first. Expected values are either worked out
 * by hand or built by a second route through the same class, exact where both routes must round
 * alike.
 */
#include "zor_common/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using zor::Matrix3x3;
using zor::Matrix4x4;
using zor::Vector3;
using zor::Vector4;

typedef Matrix4x4<double> M;

// The tolerance is absolute for each of the sixteen elements; a tolerance of 0 asks for equal
// values.
void expectNear(const M& p_actual, const M& p_expected, double p_tolerance) {
  for (unsigned int i = 0; i < 16; ++i) {
    EXPECT_NEAR(p_actual.v[i], p_expected.v[i], p_tolerance) << "element " << i;
  }
}

void expectNear(const Vector3<double>& p_actual, const Vector3<double>& p_expected, double p_tolerance) {
  EXPECT_NEAR(p_actual.x, p_expected.x, p_tolerance);
  EXPECT_NEAR(p_actual.y, p_expected.y, p_tolerance);
  EXPECT_NEAR(p_actual.z, p_expected.z, p_tolerance);
}

// Every element equals its own index, so a value found in the wrong place tells where it came
// from.
M sequence() { return M(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15); }

TEST(MathMatrix4x4Test, DefaultIsTheIdentity) {
  const M identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_TRUE(M() == identity);
  // None of the first values equals the identity's, so clear() has to write all sixteen.
  M cleared = sequence();
  cleared.clear();
  EXPECT_TRUE(cleared == identity);
}

TEST(MathMatrix4x4Test, ElementAccessIsColumnMajor) {
  M matrix = sequence();
  // Row r takes every fourth element starting at v[r], here 1, 5, 9 and 13, while column c is the
  // run of four from v[4 * c].
  EXPECT_TRUE(matrix.getRow(1) == Vector4<double>(1, 5, 9, 13));
  EXPECT_TRUE(matrix.getColumn(1) == Vector4<double>(4, 5, 6, 7));
  EXPECT_TRUE(matrix.getRow(4) == Vector4<double>(0, 0, 0, 0));
  EXPECT_TRUE(matrix.getColumn(4) == Vector4<double>(0, 0, 0, 0));
  // One past the end reads as 0, and the setValue below with the same index leaves the matrix as
  // it was.
  EXPECT_EQ(matrix.getValue(16), 0.0);
  EXPECT_EQ(matrix.getValue(15), 15.0);
  matrix.setValue(16, 99);
  EXPECT_TRUE(matrix == sequence());
}

TEST(MathMatrix4x4Test, EmbedsAPlaneTransform) {
  const Matrix3x3<double> plane(1, 2, 9, 3, 4, 9, 5, 6, 9);
  // The 9s are the bottom row of the plane matrix and are dropped. Its 2x2 block goes to v[0],
  // v[1], v[4] and v[5], its translation to v[12] and v[13], and z stays as it is.
  EXPECT_TRUE(M(plane) == M(1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1));
  // Assignment must also reset the elements the plane matrix has no value for, so the target
  // starts out full.
  M assigned = sequence();
  assigned = plane;
  EXPECT_TRUE(assigned == M(1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1));
}

TEST(MathMatrix4x4Test, TranslationAndScale) {
  M translation;
  translation.setTranslation(Vector3<double>(1, 2, 3));
  EXPECT_TRUE(translation.transform(Vector3<double>(1, 1, 1)) == Vector3<double>(2, 3, 4));
  M scaled;
  scaled.setScale(Vector3<double>(2, 2, 2));
  scaled.translate(Vector3<double>(1, 0, 0));
  // The origin moves to (1, 0, 0) and is then doubled. Had the scale acted first, the result would
  // be (1, 0, 0).
  EXPECT_TRUE(scaled.transform(Vector3<double>(0, 0, 0)) == Vector3<double>(2, 0, 0));

  M uniform;
  uniform.setUniformScale(2);
  // The last element stays 1, so the scale is not undone by a division by w. Matrix3x3 scales its
  // last element too.
  EXPECT_EQ(uniform.v[15], 1.0);
  EXPECT_EQ(uniform.v[10], 2.0);
  M moved;
  moved.setTranslation(Vector3<double>(1, 1, 1));
  moved.uniformScale(2);
  // The three axis columns are doubled, but the translation column keeps its 1s because the scale
  // acts on the point before the move.
  EXPECT_TRUE(moved == M(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 1, 1, 1));
}

TEST(MathMatrix4x4Test, AxisRotationsAreRightHanded) {
  // Not zero, as 3.14159265 falls just short of pi. The error is about 2e-9 at 90 degrees, hence
  // the tolerance of 1e-8 in this test.
  const double c = std::cos(90 * 3.14159265 / 180);
  M z;
  z.setRotationZ(90);
  EXPECT_EQ(z.v[0], c);
  EXPECT_NE(c, 0.0);
  // The three turns form a cycle: Z takes x to y, X takes y to z, and Y takes z to x.
  expectNear(z.transform(Vector3<double>(1, 0, 0)), Vector3<double>(0, 1, 0), 1e-8);
  M x;
  x.setRotationX(90);
  expectNear(x.transform(Vector3<double>(0, 1, 0)), Vector3<double>(0, 0, 1), 1e-8);
  M y;
  y.setRotationY(90);
  expectNear(y.transform(Vector3<double>(0, 0, 1)), Vector3<double>(1, 0, 0), 1e-8);

  Matrix4x4<float> single;
  single.setRotationZ(30);
  // Even for float the sine is taken in double and narrowed afterwards; a sine computed in float
  // could differ in the last bit.
  EXPECT_EQ(single.v[1], static_cast<float>(std::sin(30 * 3.14159265 / 180)));
  EXPECT_EQ(single.v[4], -static_cast<float>(std::sin(30 * 3.14159265 / 180)));
}

TEST(MathMatrix4x4Test, EulerRotationIsZTimesYTimesX) {
  M euler;
  euler.setRotationEuler(10, 20, 30);
  M x;
  x.setRotationX(10);
  M y;
  y.setRotationY(20);
  M z;
  z.setRotationZ(30);
  // The X turn acts on a point first and the Z turn last. The tolerance allows for the different
  // rounding of three angles combined at once and two matrix products.
  expectNear(euler, z * y * x, 1e-15);
  M appended;
  appended.rotateEuler(Vector3<double>(10, 20, 30));
  expectNear(appended, euler, 1e-15);
  M fromVector;
  fromVector.setRotationEuler(Vector3<double>(10, 20, 30));
  EXPECT_TRUE(fromVector == euler);
}

TEST(MathMatrix4x4Test, RotationAboutAnAxis) {
  M axis;
  // The axis has length 5, so it must be normalized inside for the result to match a plain turn
  // about z.
  axis.setRotationAxis(40, Vector3<double>(0, 0, 5));
  M z;
  z.setRotationZ(40);
  expectNear(axis, z, 1e-15);

  M zeroAxis;
  zeroAxis.setRotationAxis(40, Vector3<double>(0, 0, 0));
  const double c = std::cos(40 * 3.14159265 / 180);
  // With no axis to turn about, only the cosine on the diagonal remains. The result is no
  // rotation: it shrinks a point by about 0.766.
  EXPECT_TRUE(zeroAxis == M(c, 0, 0, 0, 0, c, 0, 0, 0, 0, c, 0, 0, 0, 0, 1));

  M appended;
  appended.setTranslation(Vector3<double>(1, 2, 3));
  appended.rotateAxis(40, Vector3<double>(1, 0, 0));
  M expected;
  expected.setTranslation(Vector3<double>(1, 2, 3));
  expected.rotateX(40);
  expectNear(appended, expected, 1e-15);
}

TEST(MathMatrix4x4Test, QuaternionRotations) {
  // A quaternion holds the sine and cosine of half the angle, so 15 degrees here stands for a turn
  // of 30.
  const double half = 15 * 3.14159265 / 180;
  const Vector4<double> quaternion(0, 0, std::sin(half), std::cos(half));
  M fromQuaternion;
  fromQuaternion.setRotationQuaternion(quaternion);
  M minusThirty;
  // The quaternion turns the opposite way to setRotationZ, so a positive z part matches -30
  // degrees. getRotationQuaternion keeps the same sense, which gives the negative z part for +30
  // below.
  minusThirty.setRotationZ(-30);
  expectNear(fromQuaternion, minusThirty, 1e-15);

  M thirty;
  thirty.setRotationZ(30);
  const Vector4<double> extracted = thirty.getRotationQuaternion();
  EXPECT_NEAR(extracted.x, 0, 1e-15);
  EXPECT_NEAR(extracted.y, 0, 1e-15);
  EXPECT_NEAR(extracted.z, -std::sin(half), 1e-15);
  EXPECT_NEAR(extracted.w, std::cos(half), 1e-15);

  // A unit quaternion comes back (w > 0) or negated (w < 0).
  Vector4<double> unit(0.1, -0.5, 0.3, 0.8);
  unit.normalize();
  M matrix;
  matrix.setRotationQuaternion(unit);
  const Vector4<double> back = matrix.getRotationQuaternion();
  EXPECT_NEAR(back.x, unit.x, 1e-15);
  EXPECT_NEAR(back.y, unit.y, 1e-15);
  EXPECT_NEAR(back.z, unit.z, 1e-15);
  EXPECT_NEAR(back.w, unit.w, 1e-15);
  // A quaternion and its negative give the same matrix, so the sign cannot be recovered. The
  // result has the positive w, and code that compares quaternions must allow for that.
  matrix.setRotationQuaternion(-unit);
  const Vector4<double> negated = matrix.getRotationQuaternion();
  EXPECT_NEAR(negated.x, unit.x, 1e-15);
  EXPECT_NEAR(negated.w, unit.w, 1e-15);

  M appended;
  appended.setTranslation(Vector3<double>(4, 5, 6));
  appended.rotateQuaternion(quaternion);
  M expected;
  expected.setTranslation(Vector3<double>(4, 5, 6));
  expected.rotateZ(-30);
  expectNear(appended, expected, 1e-14);
}

TEST(MathMatrix4x4Test, QuaternionOfDegenerateBlocks) {
  M halfTurnX;
  halfTurnX.setRotationX(180);
  // At a half turn w is almost zero, so the axis cannot be found by dividing by w. One turn about
  // each axis makes a different component the large one.
  const Vector4<double> q = halfTurnX.getRotationQuaternion();
  EXPECT_NEAR(q.x, 1, 1e-8);
  EXPECT_NEAR(q.y, 0, 1e-8);
  EXPECT_NEAR(q.z, 0, 1e-8);
  EXPECT_NEAR(q.w, 0, 1e-8);

  M halfTurnY;
  halfTurnY.setRotationY(180);
  EXPECT_NEAR(halfTurnY.getRotationQuaternion().y, 1, 1e-8);
  M halfTurnZ;
  halfTurnZ.setRotationZ(180);
  EXPECT_NEAR(halfTurnZ.getRotationQuaternion().z, 1, 1e-8);

  M zero;
  zero.setZero();
  // No rotation fits a zero block. The answer is not of unit length: w is half the square root of
  // one plus the zero trace.
  EXPECT_TRUE(zero.getRotationQuaternion() == Vector4<double>(0, 0, 0, 0.5));
}

TEST(MathMatrix4x4Test, ScalarArithmeticAndComparison) {
  const M matrix = sequence();
  EXPECT_TRUE(matrix / 0.0 == matrix);
  EXPECT_TRUE(matrix / 1.0 == matrix);
  EXPECT_EQ((matrix / 4.0).v[3], 0.75);
  EXPECT_TRUE(matrix * 2.0 == matrix + matrix);
  EXPECT_TRUE(-matrix + matrix == M(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  M withNan;
  withNan.v[7] = std::nan("");
  // Comparison goes by number and not by bytes: a NaN makes a matrix unequal even to itself, while
  // -0 equals 0.
  EXPECT_FALSE(withNan == withNan);
  M negativeZero;
  negativeZero.v[1] = -0.0;
  EXPECT_TRUE(negativeZero == M());

  M compound = sequence();
  compound += matrix;
  compound -= matrix;
  compound *= 3.0;
  compound /= 3.0;
  EXPECT_TRUE(compound == matrix);
  // Source and target are the same object, so the product must not read elements it has already
  // replaced.
  compound *= compound;
  EXPECT_TRUE(compound == matrix * matrix);
}

TEST(MathMatrix4x4Test, ProductsAndVectors) {
  const M a = sequence();
  const M b(1, 0, 2, 0, 0, 1, 0, 3, 1, 1, 1, 1, 2, 0, 0, 1);
  // Column k of the product is a times column k of b.
  for (unsigned int column = 0; column < 4; ++column) {
    const Vector4<double> expected = a * b.getColumn(column);
    // The bottom rows of a and b are not (0, 0, 0, 1), so this takes the general product and not
    // the affine one.
    EXPECT_TRUE((a * b).getColumn(column) == expected) << column;
  }
  // Each result is the sum of a row: 0 + 4 + 8 + 12 = 24 for the first, and 4 more for each row
  // after it.
  EXPECT_TRUE(a * Vector4<double>(1, 1, 1, 1) == Vector4<double>(24, 28, 32, 36));

  M first;
  first.setRotationEuler(11, 22, 33);
  first.translate(Vector3<double>(1, 2, 3));
  M second;
  second.setScale(Vector3<double>(2, 3, 4));
  second.rotateZ(17);
  const M product = first * second;
  // Both operands are affine, so the bottom row must come out exactly, however the other elements
  // round.
  EXPECT_EQ(product.v[3], 0.0);
  EXPECT_EQ(product.v[7], 0.0);
  EXPECT_EQ(product.v[11], 0.0);
  EXPECT_EQ(product.v[15], 1.0);
}

TEST(MathMatrix4x4Test, Inverse) {
  M translation;
  translation.setTranslation(Vector3<double>(1, 2, 3));
  translation.inverse();
  M expected;
  expected.setTranslation(Vector3<double>(-1, -2, -3));
  EXPECT_TRUE(translation == expected);

  const M general(2, 1, 0, 0, 1, 3, 1, 0, 0, 1, 4, 1, 1, 0, 0, 2);
  M inverted(general);
  inverted.inverse();
  // Tried on both sides, since a wrong element may go unnoticed in one of the two products.
  expectNear(general * inverted, M(), 1e-15);
  expectNear(inverted * general, M(), 1e-15);
  M transposedInverse(general);
  transposedInverse.transposedInverse();
  transposedInverse.transpose();
  EXPECT_TRUE(transposedInverse == inverted);

  M zero;
  zero.setZero();
  const M ones(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  for (const M& singular : {zero, ones}) {
    M singularInverse(singular);
    singularInverse.inverse();
    EXPECT_TRUE(singularInverse == singular);
    // Works on the same object again, which is valid because the failed inverse left it equal to
    // the singular input.
    singularInverse.transposedInverse();
    EXPECT_TRUE(singularInverse == singular);
  }
}

TEST(MathMatrix4x4Test, TransposeAndAffineInverse) {
  M matrix = sequence();
  matrix.transpose();
  EXPECT_TRUE(matrix == M(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));

  M motion;
  motion.setTranslation(Vector3<double>(3, -1, 2));
  motion.rotateEuler(10, 20, 30);
  M inverse(motion);
  // Valid because motion holds only a rotation and a translation; with a scale, the transposed
  // block would not be the inverse.
  inverse.affineInverse();
  expectNear(motion * inverse, M(), 1e-15);
  expectNear(inverse * motion, M(), 1e-15);
  M transposed(motion);
  transposed.affineTransposedInverse();
  M check(inverse);
  check.transpose();
  EXPECT_TRUE(transposed == check);
}

TEST(MathMatrix4x4Test, PerspectiveFrustum) {
  M matrix;
  // The arguments are left, right, bottom, top, near and far. With near 1 and far 10, v[10] is
  // -(10 + 1) / (10 - 1) and v[14] is -2 * 10 * 1 / (10 - 1).
  matrix.setPerspective(-1, 1, -1, 1, 1, 10);
  EXPECT_EQ(matrix.v[0], 1.0);
  EXPECT_EQ(matrix.v[5], 1.0);
  EXPECT_EQ(matrix.v[8], 0.0);
  EXPECT_EQ(matrix.v[9], 0.0);
  EXPECT_EQ(matrix.v[10], -11.0 / 9.0);
  EXPECT_EQ(matrix.v[11], -1.0);
  EXPECT_EQ(matrix.v[14], -20.0 / 9.0);
  EXPECT_EQ(matrix.v[15], 0.0);
  const Vector4<double> nearPoint = matrix * Vector4<double>(0, 0, -1, 1);
  // v[11] = -1 makes w the distance in front of the eye. The near point gives 11/9 - 20/9 = -1
  // over w = 1; the far one gives 110/9 - 20/9 = 10 over w = 10, which is 1 after the division.
  EXPECT_NEAR(nearPoint.z, -1, 1e-15);
  EXPECT_EQ(nearPoint.w, 1.0);
  const Vector4<double> farPoint = matrix * Vector4<double>(0, 0, -10, 1);
  EXPECT_NEAR(farPoint.z, 10, 1e-14);
  EXPECT_EQ(farPoint.w, 10.0);

  M infinite;
  // A far value of -1 selects a projection without a far plane: v[10] becomes -0.999 and v[14] is
  // -2 * near * 0.999.
  infinite.setPerspective(-1, 1, -1, 1, 1, -1);
  EXPECT_EQ(infinite.v[10], -0.999);
  EXPECT_EQ(infinite.v[11], -1.0);
  EXPECT_EQ(infinite.v[14], -1.998);
  Matrix4x4<float> infiniteFloat;
  infiniteFloat.setPerspective(-1, 1, -1, 1, 2, -1);
  EXPECT_EQ(infiniteFloat.v[10], -0.999f);
  EXPECT_EQ(infiniteFloat.v[14], (2 * -2.0f) * 0.999f);
}

TEST(MathMatrix4x4Test, DegeneratePerspectiveLeavesTheZeroMatrix) {
  M zero;
  zero.setZero();
  // In turn, bottom equals top, near equals far, and left equals right; each would divide by zero.
  const double bounds[][6] = {{-1, 1, 1, 1, 1, 10}, {-1, 1, -1, 1, 5, 5}, {2, 2, -1, 1, 1, 10}};
  for (const auto& b : bounds) {
    M matrix;
    matrix.setPerspective(b[0], b[1], b[2], b[3], b[4], b[5]);
    // The identity it started with is replaced by zeros. A failed inverse, in contrast, leaves its
    // matrix alone.
    EXPECT_TRUE(matrix == zero);
  }
}

TEST(MathMatrix4x4Test, PerspectiveFromFieldOfView) {
  M matrix;
  // The form with four arguments takes the vertical field of view in degrees, the ratio of width
  // to height, near and far. Half of 90 degrees has the tangent 1, so the frustum is 1 high and 2
  // wide on each side of the axis.
  matrix.setPerspective(90, 2, 1, 100);
  M frustum;
  frustum.setPerspective(-2, 2, -1, 1, 1, 100);
  expectNear(matrix, frustum, 1e-8);
  // Repeats the shortened degree factor and the order of the multiplications, without which the
  // exact comparison could fail.
  const double h = std::tan((90 * 0.0174532925) * 0.5) * 1;
  M exact;
  exact.setPerspective(-h * 2, h * 2, -h, h, 1, 100);
  EXPECT_TRUE(matrix == exact);

  Matrix4x4<float> single;
  single.setPerspective(90.0f, 2.0f, 1.0f, 100.0f);
  // For float, the degrees are converted in float, the tangent is taken in double, and the result
  // is narrowed before it meets near.
  const float hf = static_cast<float>(std::tan(static_cast<double>(90.0f * 0.017453292f) * 0.5)) * 1.0f;
  Matrix4x4<float> exactSingle;
  exactSingle.setPerspective(-hf * 2.0f, hf * 2.0f, -hf, hf, 1.0f, 100.0f);
  EXPECT_TRUE(single == exactSingle);
}

TEST(MathMatrix4x4Test, Orthographic) {
  M matrix;
  // Bottom is 600 and top is 0, so y grows downwards: (0, 0) lands at (-1, 1) and (800, 600) at
  // (1, -1). v[0] is 2 / 800 and v[5] is 2 / (0 - 600).
  matrix.setOrtho(0, 800, 600, 0, 0, 1);
  EXPECT_EQ(matrix.v[0], 0.0025);
  EXPECT_EQ(matrix.v[5], -1.0 / 300.0);
  EXPECT_EQ(matrix.v[10], -2.0);
  EXPECT_EQ(matrix.v[12], -1.0);
  EXPECT_EQ(matrix.v[13], 1.0);
  EXPECT_EQ(matrix.v[14], -1.0);
  EXPECT_EQ(matrix.v[15], 1.0);
  EXPECT_TRUE(matrix.transform(Vector3<double>(0, 0, 0)) == Vector3<double>(-1, 1, -1));
  expectNear(matrix.transform(Vector3<double>(800, 600, -1)), Vector3<double>(1, -1, 1), 1e-15);

  M degenerate;
  degenerate.setOrtho(5, 5, 0, 1, 0, 1);
  // Equal bounds are not caught here as they are in setPerspective: the division by zero gives
  // infinities.
  EXPECT_EQ(degenerate.v[0], std::numeric_limits<double>::infinity());
  EXPECT_EQ(degenerate.v[12], -std::numeric_limits<double>::infinity());
}

TEST(MathMatrix4x4Test, ToEuler) {
  struct Case {
    Vector3<double> made;
    Vector3<double> expected;
  };
  // The y angle comes back between -360 and 0, so 30 reads as -330, the same turn. For 120 the
  // other solution is found: x and z gain 180 and y becomes 180 - 120 = 60, given as -300.
  const Case cases[] = {
      {Vector3<double>(0, 30, 0), Vector3<double>(0, -330, 0)},
      {Vector3<double>(10, 20, 30), Vector3<double>(10, -340, 30)},
      {Vector3<double>(-10, 20, -30), Vector3<double>(-10, -340, 330)},
      {Vector3<double>(0, -30, 0), Vector3<double>(0, -30, 0)},
      {Vector3<double>(10, 120, 30), Vector3<double>(190, -300, 210)},
  };
  for (const Case& c : cases) {
    M matrix;
    matrix.setRotationEuler(c.made);
    Vector3<double> angles;
    matrix.toEuler(angles);
    expectNear(angles, c.expected, 1e-6);
  }
  // Filled with 5s so that the zeros below must have been written. The y angle is a negative zero,
  // which == alone would not show.
  Vector3<double> identityAngles(5, 5, 5);
  M().toEuler(identityAngles);
  EXPECT_EQ(identityAngles.x, 0.0);
  EXPECT_EQ(identityAngles.y, 0.0);
  EXPECT_TRUE(std::signbit(identityAngles.y));
  EXPECT_EQ(identityAngles.z, 0.0);

  // The translation reaches the probe points.
  M translation;
  translation.setTranslation(Vector3<double>(0, 0, 5));
  Vector3<double> angles;
  translation.toEuler(angles);
  EXPECT_NEAR(angles.x, 0, 1e-9);
  // Minus the arc tangent of 5, caused by the translation alone. A caller who wants only the
  // rotation has to clear the translation first.
  EXPECT_NEAR(angles.y, -78.69, 0.005);
  EXPECT_NEAR(angles.z, 0, 1e-9);
}

TEST(MathMatrix4x4Test, ComposeAndDecompose) {
  M matrix;
  matrix.compose(Vector3<double>(1, 2, 3), Vector3<double>(10, 20, 30), Vector3<double>(2, 3, 4));
  Vector3<double> translation;
  Vector3<double> rotation;
  Vector3<double> scale;
  matrix.decompose(translation, rotation, scale);
  expectNear(translation, Vector3<double>(1, 2, 3), 1e-12);
  expectNear(scale, Vector3<double>(2, 3, 4), 1e-12);
  // The y angle follows toEuler, so 20 comes back as -340; angles should be compared modulo 360.
  expectNear(rotation, Vector3<double>(10, -340, 30), 1e-6);

  M built;
  built.setTranslation(Vector3<double>(1, 2, 3));
  M euler;
  euler.setRotationEuler(10, 20, 30);
  M scaling;
  scaling.setScale(Vector3<double>(2, 3, 4));
  // Fixes the order of compose: the scale acts on a point first, then the rotation, then the
  // translation.
  expectNear(matrix, built * euler * scaling, 1e-15);

  M translationOnly;
  translationOnly.compose(Vector3<double>(1, 2, 3), Vector3<double>(0, 0, 0), Vector3<double>(1, 1, 1));
  M expectedTranslation;
  expectedTranslation.setTranslation(Vector3<double>(1, 2, 3));
  // Angles of zero give exact sines and cosines, so no rounding is tolerated.
  expectNear(translationOnly, expectedTranslation, 0);
  M scaleOnly;
  scaleOnly.compose(Vector3<double>(0, 0, 0), Vector3<double>(0, 0, 0), Vector3<double>(2, 3, 4));
  M expectedScale;
  expectedScale.setScale(Vector3<double>(2, 3, 4));
  expectNear(scaleOnly, expectedScale, 0);

  M zero;
  zero.setZero();
  zero.decompose(translation, rotation, scale);
  EXPECT_TRUE(translation == Vector3<double>(0, 0, 0));
  EXPECT_TRUE(scale == Vector3<double>(0, 0, 0));
  // The vectors still hold the earlier results, so decompose must write all three. The angles are
  // fixed values and not NaN, although the scale is zero.
  EXPECT_TRUE(rotation == Vector3<double>(180, -270, 270));
}

}  // namespace
