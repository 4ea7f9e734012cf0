// The 3D splines, solids, extrusions and lathes: identity and operation slots, and per class one
// table of its fields (key, kind, default) over which defaults, reflection, clear, copy,
// self-assignment and exact equality are checked in both instances; the solids' bounding boxes
// and the spline's transform.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/expect_value_services.h"
#include "zor_common/shape3d/capsule.h"
#include "zor_common/shape3d/cone.h"
#include "zor_common/shape3d/cuboid.h"
#include "zor_common/shape3d/cylinder.h"
#include "zor_common/shape3d/extrusion.h"
#include "zor_common/shape3d/lathe.h"
#include "zor_common/shape3d/sphere.h"
#include "zor_common/shape3d/spline3d.h"
#include "zor_common/shape3d/torus.h"
#include "zor_common/shape3d/tube.h"

namespace zor_shape3d_values_test {

using namespace zor;
using zor_test::expectPaths;
using zor_test::expectValueServices;

// These are the type codes a reference reports through getType: 3 for the flags and 6 for the
// enumerations. Floating point fields have no constant here because their code depends on the
// instance and comes from zor_getVariableTypeEnum.
constexpr int UINT8_CODE = 3;
constexpr int INT32_CODE = 6;

// The float and double instances of a class share one id, so only the class name, with "{float}"
// or "{double}" at its end, tells them apart.
template <template <typename> class C>
void expectIdentity(uint32_t p_id, const std::string& p_name) {
  EXPECT_EQ(C<float>().getID(), p_id) << p_name;
  EXPECT_EQ(C<double>().getID(), p_id) << p_name;
  EXPECT_EQ(std::string(C<float>().getClassName().getData()), p_name + "{float}");
  EXPECT_EQ(std::string(C<double>().getClassName().getData()), p_name + "{double}");
}

TEST(Shape3DIdentityTest, EveryClassInBothInstances) {
  // The ids run from 0 to 11 without a gap, so a class given an id already in use fails its own
  // line.
  expectIdentity<Shape3D>(0, "Shape3D");
  expectIdentity<Spline3D>(1, "Spline3D");
  expectIdentity<Cuboid>(2, "Cuboid");
  expectIdentity<RoundedCuboid>(3, "RoundedCuboid");
  expectIdentity<Sphere>(4, "Sphere");
  expectIdentity<Torus>(5, "Torus");
  expectIdentity<Capsule>(6, "Capsule");
  expectIdentity<Cylinder>(7, "Cylinder");
  expectIdentity<Cone>(8, "Cone");
  expectIdentity<Tube>(9, "Tube");
  expectIdentity<Extrusion>(10, "Extrusion");
  expectIdentity<Lathe>(11, "Lathe");
}

// g++ keeps a pointer to a virtual operation as one plus its byte offset in the table.
template <typename F>
long slotOf(F p_operation) {
  // The size check stops the build where a member pointer is not two words, since the arithmetic
  // below would then read something else.
  static_assert(sizeof(F) == 2 * sizeof(long));
  long offset = 0;
  // A member pointer cannot be cast to an integer, so its first word is copied out as bytes.
  std::memcpy(&offset, &p_operation, sizeof(offset));
  // With 8-byte pointers a stored 81 gives (81 - 1) / 8 = 10 and 89 gives slot 11. The result
  // counts from 0.
  return (offset - 1) / static_cast<long>(sizeof(void*));
}

TEST(Shape3DIdentityTest, EachClassAppendsItsOperationAfterTheBase) {
  // An override keeps the slot of the operation it overrides, so writeSerialized is at 10 in the
  // base and in a derived class alike.
  EXPECT_EQ(slotOf(&Shape3D<float>::writeSerialized), 10);
  EXPECT_EQ(slotOf(&Extrusion<double>::writeSerialized), 10);
  // Slot 11 is the first one after writeSerialized. The spline puts transform there and the solids
  // extractBoundingBox, so a virtual operation added to the base before it would move both.
  EXPECT_EQ(slotOf(&Spline3D<float>::transform), 11);
  const std::vector<long> boxes = {
      slotOf(&Cuboid<float>::extractBoundingBox),   slotOf(&RoundedCuboid<float>::extractBoundingBox),
      slotOf(&Sphere<double>::extractBoundingBox),  slotOf(&Torus<float>::extractBoundingBox),
      slotOf(&Capsule<float>::extractBoundingBox),  slotOf(&Cylinder<double>::extractBoundingBox),
      slotOf(&Cone<float>::extractBoundingBox),     slotOf(&Tube<double>::extractBoundingBox)};
  // The rounded cuboid is at 11 too, because it overrides the cuboid's operation and does not add
  // a second one. Comparing whole lists shows all eight slots on a failure.
  EXPECT_EQ(boxes, std::vector<long>(8, 11));
}

// ---- One table of fields a class ----

enum class Kind { NUMBER, FLAG, FILLET, TRANSFORM };
// One row of a class's table. The default is a double for every kind: 0 or 1 for a flag, the
// enumerator's number for a fillet type. For a transform it is a filler that is not compared.
struct Field {
  const char* m_key;
  Kind m_kind;
  double m_default;
};

// T is the width of the shape's instance and matters only for numbers; flags and fillet types have
// the same code in both instances.
template <typename T>
int codeOf(Kind p_kind) {
  switch (p_kind) {
    case Kind::FLAG:
      return UINT8_CODE;
    case Kind::FILLET:
      return INT32_CODE;
    default:
      return static_cast<int>(zor_getVariableTypeEnum<T>());
  }
}

// A transform is reached through its fields only: its position's x stands for it.
std::string leafPath(const Field& p_field) {
  return p_field.m_kind == Kind::TRANSFORM ? std::string(p_field.m_key) + ".position.x" : p_field.m_key;
}

// Reads a field by its path alone, checking the reported type on the way. T has to be named by the
// caller, while S is deduced from the shape.
template <typename T, typename S>
double valueOf(S& p_shape, const Field& p_field) {
  VariableReference* reference = p_shape.getVariableReferenceByPath(String(leafPath(p_field).c_str()));
  EXPECT_NE(reference, nullptr) << p_field.m_key;
  if (reference == nullptr) {
    // NaN equals no default, so the caller's comparison fails as well and the null reference is
    // not followed.
    return std::numeric_limits<double>::quiet_NaN();
  }
  // The pointer is taken before the release, after which the reference must not be used. It leads
  // to the field inside the shape, so it stays good as long as the shape does.
  void* field = reference->getPointer();
  EXPECT_EQ(static_cast<int>(reference->getType()),
            codeOf<T>(p_field.m_kind == Kind::TRANSFORM ? Kind::NUMBER : p_field.m_kind))
      << p_field.m_key;
  reference->release();
  // The read uses the field's own type, since reading a flag or a float through a wider type would
  // take in the bytes next to it.
  switch (p_field.m_kind) {
    case Kind::FLAG:
      return *static_cast<bool_t*>(field);
    case Kind::FILLET:
      return *static_cast<int32_t*>(field);
    default:
      return *static_cast<T*>(field);
  }
}

// Gives the field a value different from the one it has, whatever that is, so it can be applied
// again to a shape already changed. A flag is flipped, a fillet type goes up by one, and a number
// grows by 1.5, which float and double both hold exactly.
template <typename T, typename S>
void change(S& p_shape, const Field& p_field) {
  VariableReference* reference = p_shape.getVariableReferenceByPath(String(leafPath(p_field).c_str()));
  // A fatal failure leaves only this function; the caller goes on with the field unchanged.
  ASSERT_NE(reference, nullptr) << p_field.m_key;
  void* field = reference->getPointer();
  reference->release();
  switch (p_field.m_kind) {
    case Kind::FLAG:
      *static_cast<bool_t*>(field) = *static_cast<bool_t*>(field) ? FALSE : TRUE;
      break;
    case Kind::FILLET:
      *static_cast<int32_t*>(field) += 1;
      break;
    default:
      *static_cast<T*>(field) += static_cast<T>(1.5);
      break;
  }
}

// The defaults and kinds of every field reached by its key, each field taking part in equality,
// copy and clear, and a leaf's key with more after it reaching nothing (a fillet type does not
// look at the rest, a transform is reached only below its key).
template <typename T, typename S>
void expectFields(const std::vector<Field>& p_fields) {
  // This shape is only read, so every default is seen before anything is changed.
  S defaults;
  for (const Field& field : p_fields) {
    if (field.m_kind != Kind::TRANSFORM) {
      EXPECT_EQ(valueOf<T>(defaults, field), field.m_default) << field.m_key;
    }
    // With ".x" added, "startCap.x" must find nothing, while "startFilletType.x" still finds the
    // type. "startTransform.x" finds nothing either, because x lies under position.
    const std::string beyond = std::string(field.m_key) + ".x";
    VariableReference* reference = defaults.getVariableReferenceByPath(String(beyond.c_str()));
    EXPECT_EQ(reference != nullptr, field.m_kind == Kind::FILLET) << beyond;
    if (reference != nullptr) {
      reference->release();
    }
    // The bare key of a transform gives no reference, which is why leafPath adds ".position.x" to
    // it.
    if (field.m_kind == Kind::TRANSFORM) {
      EXPECT_EQ(defaults.getVariableReferenceByPath(String(field.m_key)), nullptr) << field.m_key;
    }
  }
  // Every field of this shape is moved off its default, so a copy or a clear that forgets one
  // leaves a visible difference.
  S filled;
  filled.origin.z = 4;
  // Each mutation changes one thing, so a field missing from equality shows up by itself. The
  // first one covers the anchors of the origin, which the tables do not list.
  std::vector<std::function<void(S&)>> mutations = {[](S& p_shape) { p_shape.origin.zAnchor = 1; }};
  for (const Field& field : p_fields) {
    change<T>(filled, field);
    // The change is made on top of the one in filled: a radius goes 10, 11.5, 13, and a flag goes
    // 1, 0, 1. The last is the default again, yet it differs from filled, which is what counts.
    mutations.push_back([field](S& p_shape) { change<T>(p_shape, field); });
  }
  expectValueServices<S>(filled, mutations);
  // The origin is reached through the base at its real address, and the keys are case-sensitive,
  // so "Origin" finds nothing.
  expectPaths(filled, {{"origin.z", static_cast<int>(zor_getVariableTypeEnum<T>()), &filled.origin.z}},
              {"Origin"});
}

template <typename T>
class Shape3DValuesTest : public testing::Test {
 protected:
  static T nan() { return std::numeric_limits<T>::quiet_NaN(); }
};
// Each typed test below runs once for float and once for double, with TypeParam naming the width.
typedef testing::Types<float, double> Widths;
TYPED_TEST_SUITE(Shape3DValuesTest, Widths);

const Kind N = Kind::NUMBER;
const Kind F = Kind::FLAG;

// The slice is off by default, but its range is already 0 to 180.
const std::vector<Field> SLICE = {{"slice", F, 0}, {"sliceFrom", N, 0}, {"sliceTo", N, 180}};
// Shared by the cylinder, the cone and the tube. The capsule has no fillet radii, so it lists its
// caps and fillets itself.
const std::vector<Field> ROUND_ENDS = {{"upperCap", F, 1},          {"upperFillet", F, 0}, {"upperFilletRadius", N, 10},
                                       {"lowerCap", F, 1},          {"lowerFillet", F, 0}, {"lowerFilletRadius", N, 10}};
// Used for the solids whose slice has caps alone; the torus and the tube take SLICE_FILLETS
// instead, which holds the same two caps along with their fillets.
const std::vector<Field> SLICE_CAPS = {{"sliceStartCap", F, 1}, {"sliceEndCap", F, 1}};
const std::vector<Field> SLICE_FILLETS = {{"sliceStartCap", F, 1},         {"sliceStartFillet", F, 0},
                                          {"sliceStartFilletRadius", N, 10}, {"sliceEndCap", F, 1},
                                          {"sliceEndFillet", F, 0},          {"sliceEndFilletRadius", N, 10}};

// The order of the parts has no effect on the result, as expectFields looks each field up by its
// key.
std::vector<Field> join(std::initializer_list<std::vector<Field>> p_parts) {
  std::vector<Field> fields;
  for (const std::vector<Field>& part : p_parts) {
    fields.insert(fields.end(), part.begin(), part.end());
  }
  return fields;
}

TYPED_TEST(Shape3DValuesTest, SolidFields) {
  typedef TypeParam T;
  expectFields<T, Cuboid<T>>({{"width", N, 0}, {"height", N, 0}, {"depth", N, 0}});
  // The rounded cuboid's own keys, and the cuboid's through the base.
  expectFields<T, RoundedCuboid<T>>(
      {{"width", N, 0}, {"height", N, 0}, {"depth", N, 0}, {"fillet", F, 0}, {"filletRadius", N, 0}});
  expectFields<T, Sphere<T>>(join({{{"radius", N, 100}}, SLICE, SLICE_CAPS}));
  expectFields<T, Torus<T>>(join({{{"ringRadius", N, 200}, {"tubeRadius", N, 50}}, SLICE, SLICE_FILLETS}));
  expectFields<T, Capsule<T>>(join({{{"radius", N, 50},
                                     {"height", N, 100},
                                     {"upperCap", F, 1},
                                     {"upperFillet", F, 0},
                                     {"lowerCap", F, 1},
                                     {"lowerFillet", F, 0}},
                                    SLICE,
                                    SLICE_CAPS}));
  expectFields<T, Cylinder<T>>(join({{{"radius", N, 50}, {"height", N, 100}}, ROUND_ENDS, SLICE, SLICE_CAPS}));
  expectFields<T, Cone<T>>(
      join({{{"upperRadius", N, 0}, {"lowerRadius", N, 50}, {"height", N, 100}}, ROUND_ENDS, SLICE, SLICE_CAPS}));
  expectFields<T, Tube<T>>(
      join({{{"innerRadius", N, 30}, {"outerRadius", N, 50}, {"height", N, 100}}, ROUND_ENDS, SLICE, SLICE_FILLETS}));

  // The two differ only in depth, 3 against 5, a field of the base class, so they compare unequal
  // only if the rounded cuboid's comparison includes the cuboid's fields.
  RoundedCuboid<T> rounded(ExtVector3<T>(), 1, 2, 3, TRUE, 4);
  RoundedCuboid<T> deeper(ExtVector3<T>(), 1, 2, 5, TRUE, 4);
  EXPECT_TRUE(rounded != deeper) << "the cuboid's level compares";
  // The depth found by its key must be the base's own member and not a second copy; "fillet" is a
  // flag, so nothing lies below it.
  expectPaths(rounded, {{"depth", static_cast<int>(zor_getVariableTypeEnum<T>()), &rounded.depth}}, {"fillet.radius"});
  // Equality compares the values themselves, and NaN differs from itself. A shortcut returning
  // TRUE for the same address would fail here.
  Sphere<T> notANumber;
  notANumber.radius = TestFixture::nan();
  EXPECT_FALSE(notANumber == notANumber);
}

TYPED_TEST(Shape3DValuesTest, ExtrusionAndLatheFields) {
  typedef TypeParam T;
  const Kind L = Kind::FILLET;
  const Kind X = Kind::TRANSFORM;
  // The zeros in the two transform rows are not checked; the default of startTransform is compared
  // as a whole after the tables.
  expectFields<T, Extrusion<T>>({{"startCap", F, 1},
                                 {"startFillet", F, 0},
                                 {"startFilletRadius", N, 10},
                                 {"startFilletType", L, 0},
                                 {"endCap", F, 1},
                                 {"endFillet", F, 0},
                                 {"endFilletRadius", N, 10},
                                 {"endFilletType", L, 0},
                                 {"startTransform", X, 0},
                                 {"endTransform", X, 0}});
  expectFields<T, Lathe<T>>(join({SLICE,
                                  {{"sliceStartCap", F, 1},
                                   {"sliceStartFillet", F, 0},
                                   {"sliceStartFilletRadius", N, 10},
                                   {"sliceStartFilletType", L, 0},
                                   {"sliceEndCap", F, 1},
                                   {"sliceEndFillet", F, 0},
                                   {"sliceEndFilletRadius", N, 10},
                                   {"sliceEndFilletType", L, 0},
                                   {"startTransform", X, 0},
                                   {"endTransform", X, 0}}}));
  EXPECT_TRUE(Extrusion<T>().startTransform == ShapeTransform3D<T>());
  Lathe<T> lathe;
  // The extrusion and the lathe have similar fields under different keys, and the extrusion's must
  // not work on a lathe.
  EXPECT_EQ(lathe.getVariableReferenceByPath(String("startCap")), nullptr) << "the lathe's key is sliceStartCap";

  Extrusion<T> extrusion;
  extrusion.startTransform.scale.y = 3;
  extrusion.endFilletType = FilletTypeEnum::ENGRAVED;
  // Assigning through a reference to the same object: an assignment that cleared its target before
  // copying would lose the scale 3 and the ENGRAVED type.
  Extrusion<T>& self = extrusion;
  extrusion = self;
  EXPECT_EQ(extrusion.startTransform.scale.y, 3);
  EXPECT_EQ(extrusion.endFilletType, FilletTypeEnum::ENGRAVED);
  // The copy is equal until its origin moves, so the origin alone makes the difference.
  Extrusion<T> moved(extrusion);
  moved.origin.x = 1;
  EXPECT_TRUE(moved != extrusion) << "the origin takes part in equality";
  extrusion.startFilletRadius = TestFixture::nan();
  EXPECT_FALSE(extrusion == extrusion);
}

TYPED_TEST(Shape3DValuesTest, SolidBoundingBoxes) {
  typedef TypeParam T;
  struct Case {
    const char* m_name;
    std::function<void(Box<T>&)> m_extract;
    Box<T> m_box;
  };
  // The expected corner is minus half the size, followed by the size. For the torus 200 + 50 gives
  // 250 on x and z and the tube's 50 on y; for the capsule half the height plus the radius gives
  // 50 + 50 = 100. A negative width keeps its sign, so -4 gives the corner 2 and the width -4, and
  // the fillet radius 9 adds nothing.
  const Case cases[] = {
      {"default cuboid", [](Box<T>& p_box) { Cuboid<T>().extractBoundingBox(p_box); }, Box<T>(0, 0, 0, 0, 0, 0)},
      {"default rounded cuboid", [](Box<T>& p_box) { RoundedCuboid<T>().extractBoundingBox(p_box); },
       Box<T>(0, 0, 0, 0, 0, 0)},
      {"negative width",
       [](Box<T>& p_box) { RoundedCuboid<T>(ExtVector3<T>(), -4, 2, 6, TRUE, 9).extractBoundingBox(p_box); },
       Box<T>(2, -1, -3, -4, 2, 6)},
      {"sliced sphere",
       [](Box<T>& p_box) {
         // Half the sphere's default range is cut away, yet the box is that of the whole sphere
         // with radius 100.
         Sphere<T> sphere;
         sphere.slice = TRUE;
         sphere.sliceTo = 90;
         sphere.extractBoundingBox(p_box);
       },
       Box<T>(-100, -100, -100, 200, 200, 200)},
      {"default torus", [](Box<T>& p_box) { Torus<T>().extractBoundingBox(p_box); },
       Box<T>(-250, -50, -250, 500, 100, 500)},
      {"capsule without fillets", [](Box<T>& p_box) { Capsule<T>().extractBoundingBox(p_box); },
       Box<T>(-50, -100, -50, 100, 200, 100)},
      {"default cylinder", [](Box<T>& p_box) { Cylinder<T>().extractBoundingBox(p_box); },
       Box<T>(-50, -50, -50, 100, 100, 100)},
      {"default cone", [](Box<T>& p_box) { Cone<T>().extractBoundingBox(p_box); },
       Box<T>(-50, -50, -50, 100, 100, 100)},
      {"cone with its radii swapped",
       [](Box<T>& p_box) {
         // The wider end decides the box, so a cone with 50 on top and 0 below has the same box as
         // the default one.
         Cone<T> cone;
         cone.upperRadius = 50;
         cone.lowerRadius = 0;
         cone.extractBoundingBox(p_box);
       },
       Box<T>(-50, -50, -50, 100, 100, 100)},
      {"tube with the inner radius outside",
       [](Box<T>& p_box) {
         // Only the outer radius counts: with 70 inside and 50 outside the box still ends at 50.
         Tube<T> tube;
         tube.innerRadius = 70;
         tube.extractBoundingBox(p_box);
       },
       Box<T>(-50, -50, -50, 100, 100, 100)},
  };
  for (const Case& c : cases) {
    // The box starts filled with nines, so a member that the extraction does not set shows up in
    // the comparison, even where 0 is expected.
    Box<T> box(9, 9, 9, 9, 9, 9);
    c.m_extract(box);
    EXPECT_TRUE(box == c.m_box) << c.m_name << ": " << box.x << " " << box.y << " " << box.z << " " << box.width
                                << " " << box.height << " " << box.depth;
  }
}

TYPED_TEST(Shape3DValuesTest, Spline3D) {
  typedef TypeParam T;
  // Kept untouched to the end, where the cleared spline is compared with it.
  const Spline3D<T> defaults;
  EXPECT_EQ(defaults.type, SplineTypeEnum::BEZIER_CUBIC);
  EXPECT_EQ(defaults.closed, FALSE);
  EXPECT_EQ(defaults.points.getSize(), 0u);
  Array<Vector3<T>> points;
  points.pushBack(Vector3<T>(1, 2, 3));
  points.pushBack(Vector3<T>(-1, 0, 5));
  points.pushBack(Vector3<T>(0, 4, -2));
  Spline3D<T> spline(ExtVector3<T>(Vector3<T>(1, 1, 1), 0, 0, 0), SplineTypeEnum::LINEAR, points, TRUE);
  // The constructor copies the points, so the caller's array still has its three.
  EXPECT_EQ(points.getSize(), 3u);
  // The mutations cover each member once and the points twice: a changed coordinate in the last
  // point, and an added point that leaves the first three equal, so the count has to be compared
  // too.
  expectValueServices<Spline3D<T>>(spline, {[](Spline3D<T>& s) { s.origin.y = 0; },
                                            [](Spline3D<T>& s) { s.type = SplineTypeEnum::NURBS_CUBIC; },
                                            [](Spline3D<T>& s) { s.points[2].z = -0.0; },
                                            [](Spline3D<T>& s) { s.points.pushBack(Vector3<T>()); },
                                            [](Spline3D<T>& s) { s.closed = FALSE; }});
  // The copy must own its points: adding to it and writing 9 into its first point leaves the
  // source with three points and the 1.
  Spline3D<T> copy(spline);
  copy.points.pushBack(Vector3<T>(7, 7, 7));
  copy.points[0].x = 9;
  EXPECT_EQ(spline.points.getSize(), 3u);
  EXPECT_EQ(spline.points[0].x, 1);

  // A scale of 2 doubles every coordinate in place, so (1, 2, 3) becomes (2, 4, 6), while type,
  // closed and origin stay as they were.
  Matrix4x4<T> matrix;
  matrix.setScale(Vector3<T>(2, 2, 2));
  spline.transform(matrix);
  EXPECT_TRUE(spline.points[0] == Vector3<T>(2, 4, 6));
  EXPECT_TRUE(spline.points[1] == Vector3<T>(-2, 0, 10));
  EXPECT_TRUE(spline.points[2] == Vector3<T>(0, 8, -4));
  EXPECT_EQ(spline.type, SplineTypeEnum::LINEAR);
  EXPECT_EQ(spline.closed, TRUE);
  EXPECT_EQ(spline.origin.z, 1) << "the origin is not transformed";

  const int tCode = static_cast<int>(zor_getVariableTypeEnum<T>());
  // "points" without an index reaches the first point, and "points[3]" is one past the last of
  // three, so it finds nothing. As with the fillet types, "type.x" still gives the type, while
  // "closed.x" finds nothing.
  expectPaths(spline,
              {{"type", INT32_CODE, &spline.type},
               {"type.x", INT32_CODE, &spline.type},
               {"closed", UINT8_CODE, &spline.closed},
               {"points", static_cast<int>(zor_getVariableTypeEnum<Vector3<T>>()), &spline.points[0]},
               {"points[2].z", tCode, &spline.points[2].z},
               {"origin.x", tCode, &spline.origin.x}},
              {"closed.x", "points[3]", "width"});
  // Clearing comes last because the checks above need the points. It brings back the default type
  // BEZIER_CUBIC, not the zero value LINEAR.
  spline.clear();
  EXPECT_TRUE(spline == defaults);
}

}  // namespace zor_shape3d_values_test
