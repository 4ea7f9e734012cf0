// 2D and 3D transforms, shape transforms and orientations: defaults, comparison, fields by path,
// the shape transform's matrices and the serialized form of the nested values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/layout/shape_transform3d.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/layout/transform3d.h"

namespace {

using namespace zor;
using zor_test::expectPaths;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

typedef std::vector<std::string> Calls;

// The defaults form an identity: a unit matrix, unit scale and zeros elsewhere. clear() must
// return to exactly this state, and so must not zero the scale.
TEST(Transform2DTest, DefaultsComparisonAndPaths) {
  Transform2D<float> transform;
  EXPECT_EQ(transform.baseMatrix, Matrix3x3<float>());
  EXPECT_EQ(transform.position, Vector2<float>(0, 0));
  EXPECT_EQ(transform.rotation, 0);
  EXPECT_EQ(transform.scale, Vector2<float>(1, 1));
  EXPECT_EQ(transform.skew, Vector2<float>(0, 0));

  Transform2D<float> changed;
  // Matrix elements are addressed by one flat index from 0 to 8. Index 6 starts the third group of
  // three and is 0 by default, so 4 is a real change.
  changed.baseMatrix.setValue(6, 4);
  changed.position = Vector2<float>(1, 2);
  changed.rotation = 30;
  changed.scale = Vector2<float>(3, 3);
  changed.skew = Vector2<float>(1, 0);
  Transform2D<float> copy(changed);
  EXPECT_EQ(copy, changed);
  // Assigning through the alias is a self-assignment, which must not disturb the nested matrix and
  // vectors.
  Transform2D<float>& self = copy;
  copy = self;
  EXPECT_EQ(copy, changed);
  changed.clear();
  EXPECT_EQ(changed, transform);
  // The two zeros differ in their sign bit but compare equal, so equality must work on the numbers
  // and not on the bytes. The NaN set below shows the other side: one such component makes the
  // transform unequal even to itself.
  copy.rotation = -0.0f;
  Transform2D<float> zero(copy);
  zero.rotation = 0.0f;
  EXPECT_EQ(copy, zero);
  copy.skew.y = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(copy, copy);

  Transform2D<double> value;
  // A path yields the type code and the address of the field it ends on, so a nested path changes
  // the code on the way: 32 for the matrix, 11 for one of its doubles. The array name without an
  // index stands for its first element, and v[9] is already one past the end. The last list holds
  // paths that must not resolve.
  expectPaths(value,
              {{"rotation", 11, &value.rotation},
               {"baseMatrix", 32, &value.baseMatrix},
               {"baseMatrix.v", 11, &value.baseMatrix.v[0]},
               {"baseMatrix.v[8]", 11, &value.baseMatrix.v[8]},
               {"position", 18, &value.position},
               {"scale.y", 11, &value.scale.y},
               {"skew", 18, &value.skew}},
              {"rotation.x", "Rotation", "", "baseMatrix.x", "baseMatrix.v[9]", "position.z", "translation"});
}

// The 3D form replaces the single rotation number with a vector, one component per axis, while
// scale still defaults to 1 and not to 0.
TEST(Transform3DTest, DefaultsComparisonAndPaths) {
  Transform3D<double> transform;
  EXPECT_EQ(transform.baseMatrix, Matrix4x4<double>());
  EXPECT_EQ(transform.rotation, Vector3<double>());
  EXPECT_EQ(transform.scale, Vector3<double>(1, 1, 1));
  Transform3D<double> changed;
  changed.rotation = Vector3<double>(0, 90, 0);
  changed.baseMatrix.setValue(12, 5);
  EXPECT_NE(changed, transform);
  Transform3D<double> copy(changed);
  EXPECT_EQ(copy, changed);
  copy.clear();
  EXPECT_EQ(copy, transform);
  // One NaN among the sixteen elements is enough to make the transform unequal to itself, so the
  // comparison has to reach into the matrix.
  copy.baseMatrix.setValue(3, std::nan(""));
  EXPECT_NE(copy, copy);

  Transform3D<float> value;
  // The codes depend on the number type: the float instance gives 23 for a vector and 33 for the
  // matrix, the double instance below 24 and 34. The index may go up to 15 here, and neither an
  // array element nor a vector component can be descended into further.
  expectPaths(value,
              {{"rotation", 23, &value.rotation},
               {"rotation.x", 10, &value.rotation.x},
               {"baseMatrix", 33, &value.baseMatrix},
               {"baseMatrix.v[15]", 10, &value.baseMatrix.v[15]},
               {"skew.z", 10, &value.skew.z},
               {"position", 23, &value.position}},
              {"BaseMatrix", "", "rotation.w", "scale.x.y", "baseMatrix.v[16]", "baseMatrix.v[3].x"});
  Transform3D<double> doubles;
  expectPaths(doubles, {{"baseMatrix", 34, &doubles.baseMatrix}, {"scale", 24, &doubles.scale}}, {});
}

// A 2D transform with every field changed, and its text-format fields in the second pass.
Transform2D<float> changedTransform2D() {
  // Every field differs from its default, so a field that is skipped while writing or reading
  // shows up in the tests that use this value.
  Transform2D<float> transform;
  transform.baseMatrix.setValue(6, 4);
  transform.position = Vector2<float>(1, 2);
  transform.rotation = 30;
  transform.scale = Vector2<float>(3, 0.5f);
  transform.skew = Vector2<float>(1, 0);
  return transform;
}
// The order of these calls is the order of the format: matrix, position, rotation, scale, skew.
// Nested values are enclosed in a begin and an end call, while the rotation is a bare number and
// takes a single call. Tests below refer to positions in this list, so a new field would shift
// them.
const Calls CHANGED_TRANSFORM2D_CALLS = {"beginWriteSingleVariable baseMatrix",
                                         "writeMultipleFloatVariables v[9]={1,0,0,0,1,0,4,0,1} perLine=3",
                                         "endWriteSingleVariable",
                                         "beginWriteSingleVariable position",
                                         "writeSingleFloatVariable x=1 attribute",
                                         "writeSingleFloatVariable y=2 attribute",
                                         "endWriteSingleVariable",
                                         "writeSingleFloatVariable rotation=30 element",
                                         "beginWriteSingleVariable scale",
                                         "writeSingleFloatVariable x=3 attribute",
                                         "writeSingleFloatVariable y=0.5 attribute",
                                         "endWriteSingleVariable",
                                         "beginWriteSingleVariable skew",
                                         "writeSingleFloatVariable x=1 attribute",
                                         "writeSingleFloatVariable y=0 attribute",
                                         "endWriteSingleVariable"};

// writeSerialized_This runs a single pass, selected by its second argument. The first pass must
// stay empty, since it is the one for attributes and this type has none of its own. The x and y
// attributes in the list belong to the nested vectors.
TEST(Transform2DTest, WritesEveryFieldInTheSecondPassTheRotationAsAChildValue) {
  const Transform2D<float> transform = changedTransform2D();
  RecordingSerializer firstPass(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  EXPECT_TRUE(transform.writeSerialized_This(&firstPass, TRUE, FALSE, flag));
  EXPECT_EQ(firstPass.m_calls, Calls{});
  RecordingSerializer secondPass(RecordingFormatEnum::TEXT);
  EXPECT_TRUE(transform.writeSerialized_This(&secondPass, FALSE, FALSE, flag));
  EXPECT_EQ(secondPass.m_calls, CHANGED_TRANSFORM2D_CALLS);

  // The complete write gives the same calls for every format. The pass that writes nothing leaves
  // no trace in text, and a format with a single pass must still get all the fields.
  for (RecordingFormatEnum format : {RecordingFormatEnum::TEXT, RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF}) {
    EXPECT_EQ(recordWrite(transform, format), CHANGED_TRANSFORM2D_CALLS) << static_cast<int>(format);
  }

  // The write stops at the first refused call.
  RecordingSerializer refusing(RecordingFormatEnum::TEXT);
  refusing.m_refusedName = "rotation";
  EXPECT_FALSE(transform.writeSerialized(&refusing, FALSE, flag));
  // The rotation is the eighth call: three for the matrix, four for the position, then itself. The
  // refused call stays in the record with its result appended, and the scale and skew are not
  // reached.
  Calls cut(CHANGED_TRANSFORM2D_CALLS.begin(), CHANGED_TRANSFORM2D_CALLS.begin() + 8);
  cut.back() += " => FALSE";
  EXPECT_EQ(refusing.m_calls, cut);
}

TEST(Transform2DTest, DescribesTheNestedTypesAndTheRotationAsANumber) {
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  // With this switch the recorder wants each nested type described the first time it appears. For
  // a type it already knows, the begin call is marked as known, and the members and the end call
  // are left out.
  serializer.m_describesOnce = true;
  // The flag is TRUE here so that its way through the nesting can be seen: it must arrive at the
  // number fields inside the matrix and the vectors as well as at the rotation.
  bool_t flag = TRUE;
  EXPECT_TRUE(Transform2D<float>().writeSerialized(&serializer, TRUE, flag));
  EXPECT_EQ(
      serializer.m_calls,
      (Calls{"beginWriteHeaderStructure Matrix3x3{float}", "writeHeaderMultipleFloatVariables v[9] flag",
             "endWriteHeaderStructure", "writeHeaderVariable baseMatrix 254 0 Matrix3x3{float}",
             "beginWriteHeaderStructure Vector2{float}", "writeHeaderSingleFloatVariable x flag",
             "writeHeaderSingleFloatVariable y flag", "endWriteHeaderStructure",
             "writeHeaderVariable position 254 0 Vector2{float}", "writeHeaderSingleFloatVariable rotation flag",
             "beginWriteHeaderStructure Vector2{float} (known)", "writeHeaderVariable scale 254 0 Vector2{float}",
             "beginWriteHeaderStructure Vector2{float} (known)", "writeHeaderVariable skew 254 0 Vector2{float}"}));
  RecordingSerializer doubles(RecordingFormatEnum::TEXT);
  EXPECT_TRUE(Transform2D<double>().writeSerialized(&doubles, TRUE, flag));
  // Only four calls come before the rotation here, against nine above. Without the switch the
  // matrix and the position take two calls each, a begin and the naming of the field, and no
  // members are described.
  EXPECT_EQ(doubles.m_calls[4], "writeHeaderSingleDoubleVariable rotation flag");
}

TEST(Transform3DTest, WritesFiveNestedValues) {
  Transform3D<double> transform;
  transform.rotation = Vector3<double>(0, 90, 0);
  transform.baseMatrix.setValue(12, 5);
  // Builds the five calls of one nested vector: begin, three attributes, end. The numbers are
  // passed as text because the recorder's calls are compared as strings.
  const auto vector = [](const char* p_key, const char* p_x, const char* p_y, const char* p_z) {
    return Calls{std::string("beginWriteSingleVariable ") + p_key,
                 std::string("writeSingleDoubleVariable x=") + p_x + " attribute",
                 std::string("writeSingleDoubleVariable y=") + p_y + " attribute",
                 std::string("writeSingleDoubleVariable z=") + p_z + " attribute", "endWriteSingleVariable"};
  };
  // Element 12 is the thirteenth number, the start of the last group of four, which is where the 5
  // appears.
  Calls expected = {"beginWriteSingleVariable baseMatrix",
                    "writeMultipleDoubleVariables v[16]={1,0,0,0,0,1,0,0,0,0,1,0,5,0,0,1} perLine=4",
                    "endWriteSingleVariable"};
  // The fields must be listed in write order, since the whole sequence of calls is compared and
  // not just its content.
  for (const Calls& field : {vector("position", "0", "0", "0"), vector("rotation", "0", "90", "0"),
                             vector("scale", "1", "1", "1"), vector("skew", "0", "0", "0")}) {
    expected.insert(expected.end(), field.begin(), field.end());
  }
  for (RecordingFormatEnum format : {RecordingFormatEnum::TEXT, RecordingFormatEnum::RAW}) {
    EXPECT_EQ(recordWrite(transform, format), expected) << static_cast<int>(format);
  }

  RecordingSerializer header(RecordingFormatEnum::ZBF);
  header.m_describesOnce = true;
  bool_t flag = FALSE;
  EXPECT_TRUE(transform.writeSerialized(&header, TRUE, flag));
  // The matrix takes four calls: begin, elements, end, field. The first vector takes six, having
  // three components. The other three vectors reuse its description and take two each, which makes
  // 16 in all.
  ASSERT_EQ(header.m_calls.size(), 4u + 6u + 3u * 2u);
  EXPECT_EQ(header.m_calls[0], "beginWriteHeaderStructure Matrix4x4{double}");
  EXPECT_EQ(header.m_calls[1], "writeHeaderMultipleDoubleVariables v[16]");
  EXPECT_EQ(header.m_calls[4], "beginWriteHeaderStructure Vector3{double}");
  // The position used up the calls 4 to 9, so the rotation starts at 10 and is the first field to
  // find the vector type already known.
  EXPECT_EQ(header.m_calls[10], "beginWriteHeaderStructure Vector3{double} (known)");
  EXPECT_EQ(header.m_calls[11], "writeHeaderVariable rotation 254 0 Vector3{double}");
}

// An absent field is asked for once and then passed over with no end call, so begin and end stay
// paired only for values that were found. The read still succeeds, and the four other fields keep
// their changed values.
TEST(TransformTest, ReadingAKeyReplacesOnlyItsField) {
  Transform2D<float> transform = changedTransform2D();
  RecordedNode document;
  document.addNode("variable", "scale").addValue("Float", "x", "5").addValue("Float", "y", "7");
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(transform.readSerialized(&deserializer));
  Transform2D<float> expected = changedTransform2D();
  expected.scale = Vector2<float>(5, 7);
  EXPECT_EQ(transform, expected);
  EXPECT_EQ(
      deserializer.m_calls,
      (Calls{"beginReadSingleVariable baseMatrix (absent)", "beginReadSingleVariable position (absent)",
             "readSingleFloatVariable rotation (absent)", "beginReadSingleVariable scale", "readSingleFloatVariable x",
             "readSingleFloatVariable y", "endReadSingleVariable", "beginReadSingleVariable skew (absent)"}));

  Transform3D<double> transform3;
  // The document is used again for the second transform. Without removing the scale, its entry
  // would still be found and the check for a scale of (1, 1, 1) would no longer show an untouched
  // field.
  document.remove("scale");
  // Only z is given, so the nested vector is found but incomplete. Its x and y keep the values
  // they had, here the default 0.
  document.addNode("variable", "rotation").addValue("Double", "z", "45");
  RecordingDeserializer rotationReader(document, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(transform3.readSerialized(&rotationReader));
  EXPECT_EQ(transform3.rotation, Vector3<double>(0, 0, 45));
  EXPECT_EQ(transform3.scale, Vector3<double>(1, 1, 1));
}

// Raw reads strictly in write order, so a replay proves that both sides take the same order.
template <typename X>
void expectRoundTrips(const X& p_value) {
  // The value read starts out with its defaults, so a field lost on either side is noticed only if
  // the caller gave it another value. Comparison is exact, with no tolerance for digits lost on
  // the way.
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    // ASSERT_TRUE leaves the function on failure, so no replay is attempted from a document that
    // was only partly written.
    ASSERT_TRUE(p_value.writeSerialized(&serializer, FALSE, flag));
    RecordingDeserializer deserializer(serializer.m_document, format);
    X read;
    EXPECT_TRUE(read.readSerialized(&deserializer));
    EXPECT_EQ(read, p_value) << static_cast<int>(format);
  }
}

TEST(TransformTest, EveryFieldComesBackFromEveryFormat) {
  Transform3D<float> transform3;
  transform3.baseMatrix.setValue(13, -2.5f);
  transform3.position = Vector3<float>(1, 2, 3);
  transform3.rotation = Vector3<float>(10, 20, 30);
  transform3.scale = Vector3<float>(2, 2, 2);
  transform3.skew = Vector3<float>(0, 0.25f, 0);
  expectRoundTrips(transform3);
  Transform2D<double> transform2;
  // 0.1 has no exact binary form. The number that is stored must therefore keep enough digits to
  // give back the very same double. The position and scale left at their defaults here are covered
  // by the last value, which changes all five fields.
  transform2.baseMatrix.setValue(7, 0.1);
  transform2.rotation = -45;
  transform2.skew = Vector2<double>(0.5, 0);
  expectRoundTrips(transform2);
  expectRoundTrips(changedTransform2D());
}

// Fields are stored as they are read, with no rollback. The failure at the rotation leaves the
// matrix and position of the source in place, while the scale stays at (1, 1) although the
// document holds (3, 0.5). After a FALSE result the object is a mixture of old and new.
TEST(TransformTest, AFailedReadStopsAndKeepsTheLaterFields) {
  const Transform2D<float> source = changedTransform2D();
  RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_TRUE(source.writeSerialized(&serializer, FALSE, flag));
  RecordingDeserializer deserializer(serializer.m_document, RecordingFormatEnum::TEXT);
  deserializer.m_refusedName = "rotation";
  Transform2D<float> read;
  EXPECT_FALSE(read.readSerialized(&deserializer));
  EXPECT_EQ(read.baseMatrix, source.baseMatrix);
  EXPECT_EQ(read.position, source.position);
  EXPECT_EQ(read.rotation, 0);
  EXPECT_EQ(read.scale, Vector2<float>(1, 1));
  EXPECT_EQ(deserializer.m_calls.back(), "readSingleFloatVariable rotation => FALSE");

  // A failed element read inside the matrix ends the read without leaving its variable.
  RecordingDeserializer matrixReader(serializer.m_document, RecordingFormatEnum::TEXT);
  matrixReader.m_refusedName = "v";
  EXPECT_FALSE(read.readSerialized(&matrixReader));
  EXPECT_EQ(matrixReader.m_calls,
            (Calls{"beginReadSingleVariable baseMatrix", "readMultipleFloatVariables v[9] => FALSE"}));
}

// The fourth component is 1, so that the translation part of the matrix takes effect; with 0 the
// point would only be scaled and turned.
Vector4<float> transformPoint(const Matrix4x4<float>& p_matrix, float p_x, float p_y, float p_z) {
  return p_matrix * Vector4<float>(p_x, p_y, p_z, 1);
}

// The tolerance absorbs the rounding of the float sines and cosines: a rotation by 90 degrees
// leaves a tiny rest where the exact result is 0. The fourth component is not checked.
void expectNear(const Vector4<float>& p_point, float p_x, float p_y, float p_z) {
  EXPECT_NEAR(p_point.x, p_x, 1e-5);
  EXPECT_NEAR(p_point.y, p_y, 1e-5);
  EXPECT_NEAR(p_point.z, p_z, 1e-5);
}

TEST(ShapeTransform3DTest, MatrixAppliesOffsetFirstAndPositionLast) {
  const ShapeTransform3D<float> identity;
  EXPECT_EQ(identity.getTransformMatrix(), Matrix4x4<float>());
  // Blending identity with itself must give the exact unit matrix at every t, so the quaternion
  // and scale arithmetic may not leave any rounding behind for this input.
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    EXPECT_EQ(identity.interpolate(identity, t), Matrix4x4<float>()) << t;
  }

  ShapeTransform3D<float> moved;
  moved.position = Vector3<float>(1, 2, 3);
  Matrix4x4<float> translation;
  // Elements 12, 13 and 14 hold the translation, which is where matrix times column vector picks
  // it up for points whose fourth component is 1.
  translation.setValue(12, 1);
  translation.setValue(13, 2);
  translation.setValue(14, 3);
  EXPECT_EQ(moved.getTransformMatrix(), translation);

  ShapeTransform3D<float> scaledOffset;
  scaledOffset.offset = Vector3<float>(1, 0, 0);
  scaledOffset.scale = Vector3<float>(2, 2, 2);
  // The origin is first moved to x = 1 and then scaled by 2, which gives 2. Scaling before the
  // offset would leave it at 1.
  expectNear(transformPoint(scaledOffset.getTransformMatrix(), 0, 0, 0), 2, 0, 0);
  ShapeTransform3D<float> postScaled;
  postScaled.position = Vector3<float>(1, 0, 0);
  postScaled.postScale = Vector3<float>(2, 2, 2);
  // The reverse check for the other end of the chain: the origin stays 0 under the post scale and
  // is then moved to 1. Were the position applied earlier, the post scale would double it to 2.
  expectNear(transformPoint(postScaled.getTransformMatrix(), 0, 0, 0), 1, 0, 0);

  ShapeTransform3D<float> turned;
  turned.eulerRotation = Vector3<float>(0, 0, 90);
  expectNear(transformPoint(turned.getTransformMatrix(), 1, 0, 0), 0, 1, 0);
  // Two angles show the order of the axes. Turning about x first takes (0, 1, 0) to (0, 0, 1),
  // which the turn about z leaves alone. With z first the point would go to (-1, 0, 0) and stay
  // there.
  turned.eulerRotation = Vector3<float>(90, 0, 90);
  expectNear(transformPoint(turned.getTransformMatrix(), 0, 1, 0), 0, 0, 1);

  // The skews take no part in the matrix, but do in the comparison.
  ShapeTransform3D<float> skewed;
  skewed.skew = Vector3<float>(1, 2, 3);
  EXPECT_NE(skewed, identity);
  EXPECT_EQ(skewed.getTransformMatrix(), identity.getTransformMatrix());
  ShapeTransform3D<float> postSkewed;
  postSkewed.postSkew = Vector3<float>(0, 0, 1);
  EXPECT_NE(postSkewed, identity);
}

// The two rotations blend differently: Euler angles are interpolated as plain numbers, the slerp
// rotation as a quaternion. For a single quarter turn both arrive at 45 degrees halfway, so the
// same point (√½, √½, 0) is expected from each.
TEST(ShapeTransform3DTest, InterpolatesLinearlyAndAlongTheShorterArc) {
  ShapeTransform3D<float> from;
  ShapeTransform3D<float> to;
  to.eulerRotation = Vector3<float>(0, 0, 90);
  const float half = std::sqrt(0.5f);
  expectNear(transformPoint(from.interpolate(to, 0.5f), 1, 0, 0), half, half, 0);

  ShapeTransform3D<float> slerpTo;
  slerpTo.slerpRotation = Vector3<float>(0, 0, 90);
  expectNear(transformPoint(from.interpolate(slerpTo, 0.5f), 1, 0, 0), half, half, 0);
  expectNear(transformPoint(from.interpolate(slerpTo, 1.0f), 1, 0, 0), 0, 1, 0);

  // 170 to -170 degrees: the short way through 180, blended linearly and not renormalised.
  ShapeTransform3D<float> a;
  a.slerpRotation = Vector3<float>(0, 0, 170);
  ShapeTransform3D<float> b;
  b.slerpRotation = Vector3<float>(0, 0, -170);
  // The quaternions have z = ±0.9962 and w = 0.0872, with a dot product of -0.985, so one is
  // negated to take the short way. Their plain average is z = 0.9962 and w = 0, slightly shorter
  // than a unit quaternion. The first diagonal element is then 1 - 2 · 0.9924 = -0.9848, where a
  // true half turn would give -1. Renormalising would therefore fail here.
  const Matrix4x4<float> through = a.interpolate(b, 0.5f);
  EXPECT_NEAR(through.getValue(0), -0.9848f, 1e-3);
  EXPECT_NEAR(through.getValue(5), -0.9848f, 1e-3);
  EXPECT_NEAR(through.getValue(10), 1.0f, 1e-6);

  ShapeTransform3D<double> moving;
  ShapeTransform3D<double> target;
  target.position = Vector3<double>(10, 0, 0);
  target.scale = Vector3<double>(3, 3, 3);
  // At a quarter of the way the position is 0.25 · 10 = 2.5 and the scale 1 + 0.25 · 2 = 1.5.
  // These values are exact in binary, which allows the comparison without a tolerance.
  const Matrix4x4<double> quarter = moving.interpolate(target, 0.25);
  EXPECT_EQ(quarter.getValue(12), 2.5);
  EXPECT_EQ(quarter.getValue(0), 1.5);
  // t is not clamped.
  EXPECT_EQ(moving.interpolate(target, 2.0).getValue(12), 20.0);
}

TEST(ShapeTransform3DTest, ServicesAndPaths) {
  ShapeTransform3D<float> transform;
  transform.offset = Vector3<float>(1, 2, 3);
  transform.postScale = Vector3<float>(4, 4, 4);
  ShapeTransform3D<float> copy(transform);
  EXPECT_EQ(copy, transform);
  // Releasing and clearing are different states: release_This() leaves the vectors at zero, even
  // the scale, whereas clear() restores the defaults with both scales at 1. An object that was
  // only released is thus not an identity transform.
  copy.release_This();
  EXPECT_EQ(copy.scale, Vector3<float>());
  copy.clear();
  EXPECT_EQ(copy, ShapeTransform3D<float>());
  EXPECT_EQ(copy.postScale, Vector3<float>(1, 1, 1));
  copy.offset.x = std::nanf("");
  EXPECT_NE(copy, copy);

  // This type splits its rotation into eulerRotation and slerpRotation, so the plain name used by
  // Transform3D must not resolve.
  expectPaths(transform,
              {{"postScale", 23, &transform.postScale},
               {"slerpRotation.z", 10, &transform.slerpRotation.z},
               {"postSkew", 23, &transform.postSkew}},
              {"rotation", "", "offset.w", "PostScale"});
}

TEST(ShapeTransform3DTest, EveryFieldIsANestedVectorOfTheSecondPass) {
  ShapeTransform3D<float> transform;
  transform.position = Vector3<float>(1, 2, 3);
  Calls expected;
  // The order of the keys is the write order being tested, with each post value directly after the
  // one it belongs to.
  const char* keys[] = {"position", "offset",    "eulerRotation", "slerpRotation",
                        "scale",    "postScale", "skew",          "postSkew"};
  for (const char* key : keys) {
    const std::string name = key;
    // Apart from the position set above, the fields hold their defaults: ones for the two scales
    // and zeros for the other five.
    const bool one = name == "scale" || name == "postScale";
    const bool position = name == "position";
    expected.push_back("beginWriteSingleVariable " + name);
    expected.push_back(std::string("writeSingleFloatVariable x=") + (position ? "1" : one ? "1" : "0") + " attribute");
    expected.push_back(std::string("writeSingleFloatVariable y=") + (position ? "2" : one ? "1" : "0") + " attribute");
    expected.push_back(std::string("writeSingleFloatVariable z=") + (position ? "3" : one ? "1" : "0") + " attribute");
    expected.push_back("endWriteSingleVariable");
  }
  for (RecordingFormatEnum format : {RecordingFormatEnum::TEXT, RecordingFormatEnum::RAW}) {
    EXPECT_EQ(recordWrite(transform, format), expected) << static_cast<int>(format);
  }
  RecordingSerializer header(RecordingFormatEnum::ZBF);
  header.m_describesOnce = true;
  bool_t flag = FALSE;
  EXPECT_TRUE(transform.writeSerialized(&header, TRUE, flag));
  // The vector type is described once; each later field only names it.
  ASSERT_EQ(header.m_calls.size(), 6u + 7u * 2u);
  EXPECT_EQ(header.m_calls[0], "beginWriteHeaderStructure Vector3{float}");
  // The first field takes six calls, 0 to 5: begin, three components, end, and the call that names
  // the field. From call 6 on, every field takes two, which gives 20 in all.
  EXPECT_EQ(header.m_calls[5], "writeHeaderVariable position 254 0 Vector3{float}");
  EXPECT_EQ(header.m_calls[6], "beginWriteHeaderStructure Vector3{float} (known)");
  EXPECT_EQ(header.m_calls.back(), "writeHeaderVariable postSkew 254 0 Vector3{float}");

  RecordingSerializer refusing(RecordingFormatEnum::TEXT);
  refusing.m_refusedName = "scale";
  EXPECT_FALSE(transform.writeSerialized(&refusing, FALSE, flag));
  // The refusal hits the begin call, so neither the components nor an end call may follow, and the
  // three fields after the scale are not started.
  EXPECT_EQ(refusing.m_calls.back(), "beginWriteSingleVariable scale => FALSE");

  RecordedNode document;
  document.addNode("variable", "scale").addValue("Float", "x", "5").addValue("Float", "z", "7");
  ShapeTransform3D<float> read(transform);
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(read.readSerialized(&deserializer));
  // The document has no y for the scale, so it keeps the 1 of the copied transform between the new
  // 5 and 7. The position has no entry at all and stays whole.
  EXPECT_EQ(read.scale, Vector3<float>(5, 1, 7));
  EXPECT_EQ(read.position, Vector3<float>(1, 2, 3));
}

TEST(Orientation3DTest, DefaultsServicesPathsAndSerializedForm) {
  Orientation3D<float> orientation;
  EXPECT_EQ(orientation.at, Vector3<float>(0, 0, -1));
  EXPECT_EQ(orientation.up, Vector3<float>(0, 1, 0));
  // release_This() zeroes both directions, leaving an orientation that points nowhere; clear()
  // brings back the view along negative z with y upwards. Code that reuses a released object needs
  // the second call.
  orientation.release_This();
  EXPECT_EQ(orientation.at, Vector3<float>());
  EXPECT_EQ(orientation.up, Vector3<float>());
  orientation.clear();
  EXPECT_EQ(orientation, Orientation3D<float>());
  Orientation3D<float> turned;
  turned.at = Vector3<float>(1, 0, 0);
  EXPECT_NE(turned, orientation);
  Orientation3D<float> copy(turned);
  EXPECT_EQ(copy, turned);

  Orientation3D<double> value;
  expectPaths(value, {{"at", 24, &value.at}, {"up.y", 11, &value.up.y}}, {"At", "", "down"});

  // The value is still at its defaults, so the text shows them directly: z = -1 for at and y = 1
  // for up, each vector in its own begin and end pair.
  EXPECT_EQ(recordWrite(value, RecordingFormatEnum::TEXT),
            (Calls{"beginWriteSingleVariable at", "writeSingleDoubleVariable x=0 attribute",
                   "writeSingleDoubleVariable y=0 attribute", "writeSingleDoubleVariable z=-1 attribute",
                   "endWriteSingleVariable", "beginWriteSingleVariable up", "writeSingleDoubleVariable x=0 attribute",
                   "writeSingleDoubleVariable y=1 attribute", "writeSingleDoubleVariable z=0 attribute",
                   "endWriteSingleVariable"}));

  RecordedNode document;
  document.addNode("variable", "up").addValue("Double", "z", "1");
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(value.readSerialized(&deserializer));
  EXPECT_EQ(value.at, Vector3<double>(0, 0, -1));
  // The z read is put next to the existing y, giving (0, 1, 1). Reading does not normalise the
  // vector, nor does it make it perpendicular to at.
  EXPECT_EQ(value.up, Vector3<double>(0, 1, 1));
}

}  // namespace
