// 2D and 3D transforms, shape transforms and orientations: defaults, comparison, fields by path,
// the shape transform's matrices and the serialized form of the nested values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/layout/layout_test_support.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/layout/shape_transform3d.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/layout/transform3d.h"

namespace {

using namespace zor;
using zor_layout_test::Document;
using zor_layout_test::RecordingDeserializer;
using zor_layout_test::RecordingSerializer;

struct PathCase {
  const char* m_path;
  int m_code;
  const void* m_field;
};

template <typename V>
void expectPaths(V& p_value, const std::vector<PathCase>& p_found, const std::vector<const char*>& p_missing) {
  for (const PathCase& testCase : p_found) {
    VariableReference* reference = p_value.getVariableReferenceByPath(String(testCase.m_path));
    ASSERT_NE(reference, nullptr) << testCase.m_path;
    EXPECT_EQ(static_cast<int>(reference->getType()), testCase.m_code) << testCase.m_path;
    EXPECT_EQ(reference->getPointer(), testCase.m_field) << testCase.m_path;
    reference->release();
  }
  for (const char* path : p_missing) {
    EXPECT_EQ(p_value.getVariableReferenceByPath(String(path)), nullptr) << path;
  }
}

TEST(Transform2DTest, DefaultsComparisonAndPaths) {
  Transform2D<float> transform;
  EXPECT_EQ(transform.baseMatrix, Matrix3x3<float>());
  EXPECT_EQ(transform.position, Vector2<float>(0, 0));
  EXPECT_EQ(transform.rotation, 0);
  EXPECT_EQ(transform.scale, Vector2<float>(1, 1));
  EXPECT_EQ(transform.skew, Vector2<float>(0, 0));

  Transform2D<float> changed;
  changed.baseMatrix.setValue(6, 4);
  changed.position = Vector2<float>(1, 2);
  changed.rotation = 30;
  changed.scale = Vector2<float>(3, 3);
  changed.skew = Vector2<float>(1, 0);
  Transform2D<float> copy(changed);
  EXPECT_EQ(copy, changed);
  Transform2D<float>& self = copy;
  copy = self;
  EXPECT_EQ(copy, changed);
  changed.clear();
  EXPECT_EQ(changed, transform);
  copy.rotation = -0.0f;
  Transform2D<float> zero(copy);
  zero.rotation = 0.0f;
  EXPECT_EQ(copy, zero);
  copy.skew.y = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(copy, copy);

  Transform2D<double> value;
  expectPaths(value,
              {{"rotation", 11, &value.rotation},
               {"baseMatrix", 32, &value.baseMatrix},
               {"position", 18, &value.position},
               {"scale.y", 11, &value.scale.y},
               {"skew", 18, &value.skew}},
              {"rotation.x", "Rotation", "", "baseMatrix.x", "position.z", "translation"});
}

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
  copy.baseMatrix.setValue(3, std::nan(""));
  EXPECT_NE(copy, copy);

  Transform3D<float> value;
  expectPaths(value,
              {{"rotation", 23, &value.rotation},
               {"rotation.x", 10, &value.rotation.x},
               {"baseMatrix", 33, &value.baseMatrix},
               {"skew.z", 10, &value.skew.z},
               {"position", 23, &value.position}},
              {"BaseMatrix", "", "rotation.w", "scale.x.y"});
}

Vector4<float> transformPoint(const Matrix4x4<float>& p_matrix, float p_x, float p_y, float p_z) {
  return p_matrix * Vector4<float>(p_x, p_y, p_z, 1);
}

void expectNear(const Vector4<float>& p_point, float p_x, float p_y, float p_z) {
  EXPECT_NEAR(p_point.x, p_x, 1e-5);
  EXPECT_NEAR(p_point.y, p_y, 1e-5);
  EXPECT_NEAR(p_point.z, p_z, 1e-5);
}

TEST(ShapeTransform3DTest, MatrixAppliesOffsetFirstAndPositionLast) {
  const ShapeTransform3D<float> identity;
  EXPECT_EQ(identity.getTransformMatrix(), Matrix4x4<float>());
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    EXPECT_EQ(identity.interpolate(identity, t), Matrix4x4<float>()) << t;
  }

  ShapeTransform3D<float> moved;
  moved.position = Vector3<float>(1, 2, 3);
  Matrix4x4<float> translation;
  translation.setValue(12, 1);
  translation.setValue(13, 2);
  translation.setValue(14, 3);
  EXPECT_EQ(moved.getTransformMatrix(), translation);

  ShapeTransform3D<float> scaledOffset;
  scaledOffset.offset = Vector3<float>(1, 0, 0);
  scaledOffset.scale = Vector3<float>(2, 2, 2);
  expectNear(transformPoint(scaledOffset.getTransformMatrix(), 0, 0, 0), 2, 0, 0);
  ShapeTransform3D<float> postScaled;
  postScaled.position = Vector3<float>(1, 0, 0);
  postScaled.postScale = Vector3<float>(2, 2, 2);
  expectNear(transformPoint(postScaled.getTransformMatrix(), 0, 0, 0), 1, 0, 0);

  ShapeTransform3D<float> turned;
  turned.eulerRotation = Vector3<float>(0, 0, 90);
  expectNear(transformPoint(turned.getTransformMatrix(), 1, 0, 0), 0, 1, 0);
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
  const Matrix4x4<float> through = a.interpolate(b, 0.5f);
  EXPECT_NEAR(through.getValue(0), -0.9848f, 1e-3);
  EXPECT_NEAR(through.getValue(5), -0.9848f, 1e-3);
  EXPECT_NEAR(through.getValue(10), 1.0f, 1e-6);

  ShapeTransform3D<double> moving;
  ShapeTransform3D<double> target;
  target.position = Vector3<double>(10, 0, 0);
  target.scale = Vector3<double>(3, 3, 3);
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
  copy.release_This();
  EXPECT_EQ(copy.scale, Vector3<float>());
  copy.clear();
  EXPECT_EQ(copy, ShapeTransform3D<float>());
  EXPECT_EQ(copy.postScale, Vector3<float>(1, 1, 1));
  copy.offset.x = std::nanf("");
  EXPECT_NE(copy, copy);

  expectPaths(transform,
              {{"postScale", 23, &transform.postScale},
               {"slerpRotation.z", 10, &transform.slerpRotation.z},
               {"postSkew", 23, &transform.postSkew}},
              {"rotation", "", "offset.w", "PostScale"});
}

TEST(ShapeTransform3DTest, EveryFieldIsANestedVectorOfTheSecondPass) {
  ShapeTransform3D<float> transform;
  transform.position = Vector3<float>(1, 2, 3);
  std::vector<std::string> expected;
  const char* keys[] = {"position", "offset",    "eulerRotation", "slerpRotation",
                        "scale",    "postScale", "skew",          "postSkew"};
  for (const char* key : keys) {
    const std::string name = key;
    const bool one = name == "scale" || name == "postScale";
    const bool position = name == "position";
    expected.push_back("begin " + name);
    expected.push_back(std::string("float x=") + (position ? "1" : one ? "1" : "0"));
    expected.push_back(std::string("float y=") + (position ? "2" : one ? "1" : "0"));
    expected.push_back(std::string("float z=") + (position ? "3" : one ? "1" : "0"));
    expected.push_back("end");
  }
  for (bool binary : {false, true}) {
    RecordingSerializer serializer(binary);
    bool_t flag = FALSE;
    EXPECT_TRUE(transform.writeSerialized(&serializer, FALSE, flag));
    EXPECT_EQ(serializer.m_calls, expected) << binary;
  }
  RecordingSerializer header(true, true);
  bool_t flag = FALSE;
  EXPECT_TRUE(transform.writeSerialized(&header, TRUE, flag));
  // The vector type is described once; each later field only names it.
  ASSERT_EQ(header.m_calls.size(), 6u + 7u * 2u);
  EXPECT_EQ(header.m_calls[0], "describe Vector3{float}");
  EXPECT_EQ(header.m_calls[5], "header position 254 0 Vector3{float}");
  EXPECT_EQ(header.m_calls[6], "known Vector3{float}");
  EXPECT_EQ(header.m_calls.back(), "header postSkew 254 0 Vector3{float}");

  RecordingSerializer refusing(false);
  refusing.m_refusedKey = "scale";
  EXPECT_FALSE(transform.writeSerialized(&refusing, FALSE, flag));
  EXPECT_EQ(refusing.m_calls.back(), "refused scale");

  Document document;
  document.child("scale").set("x", "5").set("z", "7");
  ShapeTransform3D<float> read(transform);
  RecordingDeserializer deserializer(document);
  EXPECT_TRUE(read.readSerialized(&deserializer));
  EXPECT_EQ(read.scale, Vector3<float>(5, 1, 7));
  EXPECT_EQ(read.position, Vector3<float>(1, 2, 3));
}

TEST(Orientation3DTest, DefaultsServicesPathsAndSerializedForm) {
  Orientation3D<float> orientation;
  EXPECT_EQ(orientation.at, Vector3<float>(0, 0, -1));
  EXPECT_EQ(orientation.up, Vector3<float>(0, 1, 0));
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

  RecordingSerializer serializer(false);
  bool_t flag = FALSE;
  EXPECT_TRUE(value.writeSerialized(&serializer, FALSE, flag));
  EXPECT_EQ(serializer.m_calls,
            (std::vector<std::string>{"begin at", "double x=0", "double y=0", "double z=-1", "end", "begin up",
                                      "double x=0", "double y=1", "double z=0", "end"}));

  Document document;
  document.child("up").set("z", "1");
  RecordingDeserializer deserializer(document);
  EXPECT_TRUE(value.readSerialized(&deserializer));
  EXPECT_EQ(value.at, Vector3<double>(0, 0, -1));
  EXPECT_EQ(value.up, Vector3<double>(0, 1, 1));
}

}  // namespace
