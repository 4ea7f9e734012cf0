/*
 * Pins down the behaviour of a 3x3 matrix for transforms of the plane, stored column by column
 * with the translation in v[6] and v[7]. Each test builds its own matrices, so no state passes
 * between them. The translate, rotate and scale calls multiply on the right, which makes their
 * order matter, and several faster forms are held against the plain product. Results are compared
 * exactly where the arithmetic allows it or where both sides must compute alike, and with a
 * tolerance elsewhere. Angles are in degrees.
 */
#include "zor_common/math/matrix3x3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using zor::Matrix3x3;
using zor::Vector2;
using zor::Vector3;

typedef Matrix3x3<double> M;

// The tolerance is absolute and applies to each element alone, so it suits matrices whose elements
// are around 1.
void expectNear(const M& p_actual, const M& p_expected, double p_tolerance) {
  for (unsigned int i = 0; i < 9; ++i) {
    EXPECT_NEAR(p_actual.v[i], p_expected.v[i], p_tolerance) << "element " << i;
  }
}

TEST(MathMatrix3x3Test, DefaultIsTheIdentity) {
  const M identity(1, 0, 0, 0, 1, 0, 0, 0, 1);
  EXPECT_TRUE(M() == identity);
  // Starts from nine values that differ from the identity in every place, so an element that
  // clear() missed would show.
  M cleared(1, 2, 3, 4, 5, 6, 7, 8, 9);
  cleared.clear();
  EXPECT_TRUE(cleared == identity);
  M assigned(1, 2, 3, 4, 5, 6, 7, 8, 9);
  assigned = M(9, 8, 7, 6, 5, 4, 3, 2, 1);
  EXPECT_TRUE(assigned == M(9, 8, 7, 6, 5, 4, 3, 2, 1));
}

TEST(MathMatrix3x3Test, ElementAccessIsColumnMajor) {
  M matrix(1, 2, 3, 4, 5, 6, 7, 8, 9);
  // The constructor fills v in order, so 1, 2, 3 is the first column, and row 0 gathers v[0], v[3]
  // and v[6], which are 1, 4 and 7.
  EXPECT_TRUE(matrix.getRow(0) == Vector3<double>(1, 4, 7));
  EXPECT_TRUE(matrix.getColumn(0) == Vector3<double>(1, 2, 3));
  EXPECT_TRUE(matrix.getRow(2) == Vector3<double>(3, 6, 9));
  EXPECT_TRUE(matrix.getColumn(2) == Vector3<double>(7, 8, 9));
  EXPECT_EQ(matrix.getValue(5), 6.0);
  // Indices past the end read as zeros, and setValue ignores them; index 8 is the last one that
  // writes.
  EXPECT_TRUE(matrix.getRow(3) == Vector3<double>(0, 0, 0));
  EXPECT_TRUE(matrix.getColumn(7) == Vector3<double>(0, 0, 0));
  EXPECT_EQ(matrix.getValue(9), 0.0);
  matrix.setValue(9, 42);
  EXPECT_TRUE(matrix == M(1, 2, 3, 4, 5, 6, 7, 8, 9));
  matrix.setValue(8, 42);
  EXPECT_EQ(matrix.v[8], 42.0);
}

TEST(MathMatrix3x3Test, TranslationAndScaleTransforms) {
  M translation;
  translation.setTranslation(Vector2<double>(5, 7));
  EXPECT_TRUE(translation.transform(Vector2<double>(1, 2)) == Vector2<double>(6, 9));

  // The appended transform acts on the point first.
  M scaled;
  scaled.setScale(Vector2<double>(2, 3));
  scaled.translate(Vector2<double>(1, 0));
  // The origin is first moved to (1, 0) and then doubled to (2, 0). In the other order it would
  // end at (1, 0).
  EXPECT_TRUE(scaled.transform(Vector2<double>(0, 0)) == Vector2<double>(2, 0));
  M translated;
  translated.setTranslation(Vector2<double>(1, 0));
  translated.scale(Vector2<double>(2, 3));
  // Here (1, 1) is scaled to (2, 3) and then moved to (3, 3); moving first would give (4, 3).
  EXPECT_TRUE(translated.transform(Vector2<double>(1, 1)) == Vector2<double>(3, 3));

  M parts(1, 2, 3, 4, 5, 6, 7, 8, 9);
  // The part setters touch only the diagonal pair v[0], v[4] and the pair v[6], v[7]; the other
  // five elements keep their values.
  parts.setScalePart(Vector2<double>(-1, -2));
  parts.setTranslationPart(Vector2<double>(-3, -4));
  EXPECT_TRUE(parts == M(-1, 2, 3, 4, -2, 6, -3, -4, 9));
}

// The one-step forms a layout walk uses give what the products they replace give, for a turn of
// every quarter and between, a mirror and a projective left-hand matrix.
TEST(MathMatrix3x3Test, TheOneStepFormsEqualTheProductsTheyReplace) {
  const struct Case {
    Vector2<float> position;
    float angle;
    Vector2<float> scale;
  } cases[] = {
      {{0, 0}, 0, {1, 1}},      {{3.5F, -2}, 30, {2, 0.5F}}, {{-7, 11}, 90, {1, -1}},
      {{1, 1}, 180, {-3, 4}},   {{0.25F, 8}, 271.5F, {1.01F, 1}}, {{100, -100}, -45, {0, 2}},
  };
  using F = Matrix3x3<float>;
  // The identity, a matrix with bottom row (0, 0, 1), and one with bottom row (0.5, 0.25, 2),
  // which a shortcut for affine matrices would get wrong.
  const F lefts[] = {F(), F(2, 0.5F, 0, -1, 3, 0, 4, 5, 1), F(1, 2, 0.5F, 3, 4, 0.25F, 5, 6, 2)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    F products;
    products.translate(c.position);
    products.rotate(c.angle);
    products.scale(c.scale);
    // Filled with other values first, because the one-step form must overwrite all nine elements
    // and not build on what was there.
    F oneStep(1, 2, 3, 4, 5, 6, 7, 8, 9);
    oneStep.setTranslationRotationScale(c.position, c.angle, c.scale);
    // Equality is exact, so the one-step form has to round as the three products do. It cannot
    // tell 0 from -0, which is why the signs are checked apart below.
    EXPECT_TRUE(oneStep == products);
    for (const F& left : lefts) {
      F scaled = left;
      scaled.scale(c.scale);
      F columns = left;
      columns.scaleColumns(c.scale);
      EXPECT_TRUE(columns == scaled);
    }
  }
  // A zero angle of either sign keeps the sign the sine gives it.
  for (const float zero : {0.0F, -0.0F}) {
    F oneStep;
    oneStep.setTranslationRotationScale(Vector2<float>(1, 2), zero, Vector2<float>(1, 1));
    // The sine sits in v[3] and its negative in v[1], so an angle of +0 leaves -0 in v[1]. Only
    // signbit can see this, as -0 == 0 is true.
    EXPECT_EQ(std::signbit(oneStep.v[3]), std::signbit(zero));
    EXPECT_EQ(std::signbit(oneStep.v[1]), !std::signbit(zero));
    EXPECT_EQ(oneStep.v[0], 1.0F);
  }
  EXPECT_TRUE(F().isIdentity());
  // The last diagonal element and the translation count as well, not just the 2x2 block.
  EXPECT_FALSE(F(1, 0, 0, 0, 1, 0, 0, 0, 2).isIdentity());
  EXPECT_FALSE(F(1, 0, 0, 0, 1, 0, 0.5F, 0, 1).isIdentity());
}

// The in-place translation equals the product to the bit, infinities, NaNs and signed zeros
// included, and a matrix with another bottom row still takes the product.
TEST(MathMatrix3x3Test, TheInPlaceTranslationIsTheProductToTheBit) {
  using F = Matrix3x3<float>;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const F lefts[] = {F(),
                     F(0.866F, -0.5F, 0, 0.5F, 0.866F, 0, 12.5F, -3, 1),
                     F(-0.0F, 2, 0, 3, -0.0F, 0, -0.0F, -0.0F, 1),
                     F(inf, 0, 0, 0, 1, 0, 4, 5, 1),
                     F(nan, 1, 0, 1, 1, 0, 0, 0, 1),
                     F(1, 2, 0.5F, 3, 4, 0.25F, 5, 6, 2)};
  // Infinity times zero is NaN, so a shortcut that skipped the work for a zero move could change
  // the result.
  const Vector2<float> moves[] = {{0, 0}, {-0.0F, -0.0F}, {-2.5F, 7}, {inf, 1}};
  for (const F& left : lefts) {
    for (const Vector2<float>& move : moves) {
      F product = left;
      product.translate(move);
      F inPlace = left;
      inPlace.translateAffine(move);
      // Bytes are compared because == would call two equal NaNs different and would let 0 pass for
      // -0.
      EXPECT_EQ(std::memcmp(product.v, inPlace.v, sizeof(product.v)), 0)
          << "matrix (" << left.v[0] << ", " << left.v[1] << ", ...) by (" << move.x << ", " << move.y << ")";
    }
  }
}

TEST(MathMatrix3x3Test, UniformScaleIncludesTheHomogeneousElement) {
  M matrix;
  matrix.setUniformScale(2);
  EXPECT_EQ(matrix.v[8], 2.0);
  M translation;
  translation.setTranslation(Vector2<double>(1, 1));
  translation.uniformScale(2);
  // The whole matrix is doubled, translation and v[8] included. A uniform scale of Matrix4x4
  // differs: it leaves its last element at 1.
  EXPECT_TRUE(translation == M(2, 0, 0, 0, 2, 0, 2, 2, 2));
}

TEST(MathMatrix3x3Test, RotationTurnsFromXTowardsMinusY) {
  Matrix3x3<float> rotation;
  rotation.setRotation(90);
  const Vector2<float> point = rotation.transform(Vector2<float>(1, 0));
  // The conversion to radians uses 3.14159265, slightly less than pi, so the cosine of 90 degrees
  // is tiny but not zero. The sine still rounds to exactly 1 in float.
  EXPECT_NE(point.x, 0.0f);
  EXPECT_NEAR(point.x, 0.0f, 1e-7f);
  EXPECT_EQ(point.y, -1.0f);

  // Must repeat the shortened constant and the order of the operations, since a more exact pi
  // would break the exact comparison below.
  const double radians = 30 * 3.14159265 / 180;
  M thirty;
  thirty.setRotation(30);
  EXPECT_TRUE(thirty == M(std::cos(radians), -std::sin(radians), 0, std::sin(radians), std::cos(radians), 0, 0, 0, 1));
  M rotated;
  rotated.rotate(30);
  EXPECT_TRUE(rotated == thirty);
}

TEST(MathMatrix3x3Test, ScalarArithmetic) {
  const M matrix(1, 2, 3, 4, 5, 6, 7, 8, 9);
  // Division by zero is defined here: it returns the matrix unchanged and makes no infinities.
  EXPECT_TRUE(matrix / 0.0 == matrix);
  EXPECT_TRUE(matrix / 1.0 == matrix);
  EXPECT_TRUE(matrix / 2.0 == M(0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5));
  // Multiplied by the reciprocal, not divided.
  const M byThree = matrix / 3.0;
  EXPECT_EQ(byThree.v[0], 1 * (1.0 / 3.0));
  EXPECT_EQ(byThree.v[6], 7 * (1.0 / 3.0));
  EXPECT_TRUE(matrix * 2.0 == M(2, 4, 6, 8, 10, 12, 14, 16, 18));
  EXPECT_TRUE(matrix + matrix == matrix * 2.0);
  EXPECT_TRUE(matrix - matrix == M(0, 0, 0, 0, 0, 0, 0, 0, 0));
  const M negated = -M(0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Negating 0 gives -0, whereas subtracting from zero would give +0.
  EXPECT_TRUE(std::signbit(negated.v[4]));

  M compound(matrix);
  compound += matrix;
  compound -= matrix;
  compound *= 2.0;
  compound /= 2.0;
  EXPECT_TRUE(compound == matrix);
  // The operand is also the target, so every element must be read before any is overwritten.
  compound *= compound;
  EXPECT_TRUE(compound == matrix * matrix);
}

TEST(MathMatrix3x3Test, ProductIsRowTimesColumn) {
  const M a(1, 2, 3, 4, 5, 6, 7, 8, 10);
  // The first column of b is (2, 0, 1) and row 0 of a is (1, 4, 7), so the first element is 1*2 +
  // 4*0 + 7*1 = 9.
  const M b(2, 0, 1, 1, 3, 0, 0, 1, 4);
  // r(i, k) = sum over j of a(i, j) b(j, k), in column-major order.
  EXPECT_TRUE(a * b == M(9, 12, 16, 13, 17, 21, 32, 37, 46));
}

TEST(MathMatrix3x3Test, AffineProductsKeepAnExactBottomRow) {
  M a;
  a.setRotation(33);
  a.translate(Vector2<double>(0.3, 0.7));
  M b;
  b.setScale(Vector2<double>(1.5, 0.25));
  b.rotate(71);
  const M product = a * b;
  // Exact checks, because the bottom row (0, 0, 1) must survive without rounding although the
  // angles and offsets are not round numbers. The sign check rules out -0 as well.
  EXPECT_EQ(product.v[2], 0.0);
  EXPECT_FALSE(std::signbit(product.v[2]));
  EXPECT_EQ(product.v[5], 0.0);
  EXPECT_EQ(product.v[8], 1.0);

  // A known 0 of an affine operand forms no product, so an infinity it would meet gives no NaN.
  const double infinity = std::numeric_limits<double>::infinity();
  const M withInfinity(1, 0, 0, 0, 1, 0, infinity, 0, 1);
  const M affine(2, 0, 0, 0, 2, 0, 0, 0, 1);
  const M shortcut = withInfinity * affine;
  // The full sum for v[0] would be 1*2 + 0*0 + infinity*0, which is NaN; leaving out the known
  // zeros keeps the 2.
  EXPECT_EQ(shortcut.v[0], 2.0);
  EXPECT_EQ(shortcut.v[6], infinity);
  // An operand with bottom row (0, 0, 2) takes the full sums.
  const M notAffine(2, 0, 0, 0, 2, 0, 0, 0, 2);
  const M full = withInfinity * notAffine;
  EXPECT_TRUE(std::isnan(full.v[0]));
}

TEST(MathMatrix3x3Test, MatrixTimesVector) {
  const M matrix(1, 2, 3, 4, 5, 6, 7, 8, 9);
  EXPECT_TRUE(matrix * Vector3<double>(1, 1, 1) == Vector3<double>(12, 15, 18));
  M affine(1, 0, 0, 0, 1, 0, 3, 4, 1);
  // The third component weighs the translation: x is 1 + 3*5 = 16 and y is 1 + 4*5 = 21.
  EXPECT_TRUE(affine * Vector3<double>(1, 1, 5) == Vector3<double>(16, 21, 5));
  // With an affine bottom row the third component is passed through.
  affine.v[0] = std::numeric_limits<double>::infinity();
  // Only z is looked at, since infinity times the zero x can make the first component NaN.
  EXPECT_EQ((affine * Vector3<double>(0, 1, 5)).z, 5.0);
}

TEST(MathMatrix3x3Test, Inverse) {
  M translation;
  translation.setTranslation(Vector2<double>(3, 4));
  translation.inverse();
  M expected;
  expected.setTranslation(Vector2<double>(-3, -4));
  EXPECT_TRUE(translation == expected);

  M scale;
  scale.setScale(Vector2<double>(2, 4));
  scale.inverse();
  M expectedScale;
  expectedScale.setScale(Vector2<double>(0.5, 0.25));
  EXPECT_TRUE(scale == expectedScale);

  // The determinant is 18 and the bottom row is (0, 1, 4), so this needs the general inverse and
  // not an affine one.
  const M general(2, 1, 0, 1, 3, 1, 0, 1, 4);
  M inverted(general);
  inverted.inverse();
  expectNear(general * inverted, M(), 1e-15);
  M transposedInverse(general);
  transposedInverse.transposedInverse();
  transposedInverse.transpose();
  // Exact, so both calls must compute the same elements and differ only in where they store them.
  EXPECT_TRUE(transposedInverse == inverted);
}

TEST(MathMatrix3x3Test, SingularMatricesStayUnchanged) {
  const M ones(1, 1, 1, 1, 1, 1, 1, 1, 1);
  const M zero(0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Both determinants are zero. The input has to come back as it was, so a caller cannot tell from
  // the values alone that no inverse was found.
  for (const M& singular : {ones, zero}) {
    M inverted(singular);
    inverted.inverse();
    EXPECT_TRUE(inverted == singular);
    M transposedInverse(singular);
    transposedInverse.transposedInverse();
    EXPECT_TRUE(transposedInverse == singular);
  }
}

TEST(MathMatrix3x3Test, Transpose) {
  M matrix(1, 2, 3, 4, 5, 6, 7, 8, 9);
  matrix.transpose();
  EXPECT_TRUE(matrix == M(1, 4, 7, 2, 5, 8, 3, 6, 9));
}

TEST(MathMatrix3x3Test, AffineInverseOfARigidMotion) {
  M motion;
  motion.setTranslation(Vector2<double>(4, -2));
  // Rotation and translation only: affineInverse relies on the 2x2 block being a pure rotation,
  // whose transpose is its inverse.
  motion.rotate(30);
  M inverse(motion);
  inverse.affineInverse();
  expectNear(motion * inverse, M(), 1e-9);
  expectNear(inverse * motion, M(), 1e-9);

  M transposed(motion);
  transposed.affineTransposedInverse();
  M check(inverse);
  check.transpose();
  EXPECT_TRUE(transposed == check);

  // With a scale the block is only transposed, so the product is not the identity.
  M scaled;
  scaled.setUniformScale(2);
  // setUniformScale also put 2 into v[8]; resetting it makes the bottom row affine again. The
  // transposed block still holds 2, so the product has 2*2 = 4 where an inverse would give 1.
  scaled.v[8] = 1;
  M notInverse(scaled);
  notInverse.affineInverse();
  EXPECT_EQ((scaled * notInverse).v[0], 4.0);
}

TEST(MathMatrix3x3Test, Decompose) {
  M matrix;
  matrix.setTranslation(Vector2<double>(2, 3));
  matrix.scale(Vector2<double>(4, 5));
  Vector2<double> translation;
  Vector2<double> scale;
  // Starts at a value the result cannot have, so that the 0 below proves decompose wrote it.
  double rotation = -1;
  matrix.decompose(translation, rotation, scale);
  EXPECT_TRUE(translation == Vector2<double>(2, 3));
  EXPECT_TRUE(scale == Vector2<double>(4, 5));
  EXPECT_EQ(rotation, 0.0);

  M zero(0, 0, 0, 0, 0, 0, 0, 0, 0);
  zero.decompose(translation, rotation, scale);
  EXPECT_TRUE(translation == Vector2<double>(0, 0));
  EXPECT_TRUE(scale == Vector2<double>(0, 0));
  // A zero matrix has no direction, yet the angle is a fixed 270 and not NaN.
  EXPECT_EQ(rotation, 270.0);

  // Measured in the sense of Vector2::getAngle, the opposite of setRotation.
  M rotated;
  rotated.setRotation(30);
  rotated.decompose(translation, rotation, scale);
  // 330 is 360 - 30, so passing this angle back to setRotation would turn the wrong way unless its
  // sign is changed.
  EXPECT_NEAR(rotation, 330.0, 1e-6);
  EXPECT_NEAR(scale.x, 1.0, 1e-15);
}

}  // namespace
