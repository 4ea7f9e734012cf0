// Type names and variant type codes of every layout value, and of the shape values whose names
// follow the same rule.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/layout/box.h"
#include "zor_common/layout/box_size.h"
#include "zor_common/layout/ext_box.h"
#include "zor_common/layout/ext_dimension.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/orientation3d.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/layout/shape_transform3d.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/layout/transform3d.h"
#include "zor_common/shape2d/shape_type_names.h"

namespace {

using namespace zor;

// Besides the texts and codes, this compares addresses: each type V must own one String that every
// call returns by reference. A function that built an equal String on each call would pass the
// text check and fail the address checks.
template <typename V>
void expectIdentity(const char* p_name, int p_code) {
  SCOPED_TRACE(p_name);
  const String& name = zor_getNameAssociatedToType<V>(nullptr);
  EXPECT_STREQ(name.getData(), p_name);
  EXPECT_EQ(&zor_getNameAssociatedToType<V>(nullptr), &name);
  // getClassName() is called on a temporary that is gone after this statement, so the name it
  // refers to has to live outside the instance. Here it must also be the very String that the type
  // lookup returned.
  EXPECT_EQ(&V().getClassName(), &name);
  // The null pointer carries no object. V is named explicitly as the template argument, and the
  // tests below call the same functions with no argument at all.
  EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<V>(nullptr)), p_code);
}

// The weaker check, for types without a type code expectation: both ways to the name must give the
// same text, but the two Strings may be different objects.
template <typename V>
void expectName(const char* p_name) {
  SCOPED_TRACE(p_name);
  EXPECT_STREQ(zor_getNameAssociatedToType<V>().getData(), p_name);
  EXPECT_STREQ(V().getClassName().getData(), p_name);
}

// The codes are literals, so renumbering the type enum fails here. They run from 35 to 70 without
// 51 and 52, which belong to ExtVector3 and are checked in the next test because that type breaks
// the address rule of expectIdentity.
TEST(LayoutTypeIdentityTest, NamesAndCodesOfTheLayoutValues) {
  expectIdentity<ExtPositionX<float>>("ExtPositionX{float}", 35);
  expectIdentity<ExtPositionX<double>>("ExtPositionX{double}", 36);
  expectIdentity<ExtPositionY<float>>("ExtPositionY{float}", 37);
  expectIdentity<ExtPositionY<double>>("ExtPositionY{double}", 38);
  expectIdentity<ExtPositionZ<float>>("ExtPositionZ{float}", 39);
  expectIdentity<ExtPositionZ<double>>("ExtPositionZ{double}", 40);
  expectIdentity<ExtDimensionWidth<float>>("ExtDimensionWidth{float}", 41);
  expectIdentity<ExtDimensionWidth<double>>("ExtDimensionWidth{double}", 42);
  expectIdentity<ExtDimensionHeight<float>>("ExtDimensionHeight{float}", 43);
  expectIdentity<ExtDimensionHeight<double>>("ExtDimensionHeight{double}", 44);
  expectIdentity<ExtDimensionDepth<float>>("ExtDimensionDepth{float}", 45);
  expectIdentity<ExtDimensionDepth<double>>("ExtDimensionDepth{double}", 46);
  expectIdentity<ExtVector2<int>>("ExtVector2{int32}", 47);
  // The name states the width and not the C++ keyword: long is expected as int64, just as int is
  // expected as int32.
  expectIdentity<ExtVector2<long>>("ExtVector2{int64}", 48);
  expectIdentity<ExtVector2<float>>("ExtVector2{float}", 49);
  expectIdentity<ExtVector2<double>>("ExtVector2{double}", 50);
  expectIdentity<RectSize<int>>("RectSize{int32}", 53);
  expectIdentity<RectSize<long>>("RectSize{int64}", 54);
  expectIdentity<RectSize<float>>("RectSize{float}", 55);
  expectIdentity<RectSize<double>>("RectSize{double}", 56);
  expectIdentity<Rect<int>>("Rect{int32}", 57);
  expectIdentity<Rect<long>>("Rect{int64}", 58);
  expectIdentity<Rect<float>>("Rect{float}", 59);
  expectIdentity<Rect<double>>("Rect{double}", 60);
  expectIdentity<BoxSize<float>>("BoxSize{float}", 61);
  expectIdentity<BoxSize<double>>("BoxSize{double}", 62);
  expectIdentity<Box<float>>("Box{float}", 63);
  expectIdentity<Box<double>>("Box{double}", 64);
  expectIdentity<ExtRect<int>>("ExtRect{int32}", 65);
  expectIdentity<ExtRect<long>>("ExtRect{int64}", 66);
  expectIdentity<ExtRect<float>>("ExtRect{float}", 67);
  expectIdentity<ExtRect<double>>("ExtRect{double}", 68);
  expectIdentity<ExtBox<float>>("ExtBox{float}", 69);
  expectIdentity<ExtBox<double>>("ExtBox{double}", 70);
}

// ExtVector3 cannot go through expectIdentity: its class name and its associated type name have
// equal text but are two separate String objects.
TEST(LayoutTypeIdentityTest, AnchoredVector3KeepsItsOwnClassNameString) {
  // The second round repeats the checks when both Strings have already been requested once, so a
  // name that changes or moves after its first use is noticed.
  for (int i = 0; i < 2; ++i) {
    const String& name = zor_getNameAssociatedToType<ExtVector3<float>>();
    EXPECT_STREQ(name.getData(), "ExtVector3{float}");
    EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<ExtVector3<float>>()), 51);
    const String& className = ExtVector3<float>().getClassName();
    EXPECT_STREQ(className.getData(), "ExtVector3{float}");
    // This pins the exception itself. Making both functions share one String would fail here,
    // although all texts would still match.
    EXPECT_NE(&className, &name);
    // Two different instances must hand out the same String, so the class name belongs to the type
    // and not to the object.
    EXPECT_EQ(&className, &ExtVector3<float>().getClassName());
  }
  EXPECT_STREQ(ExtVector3<double>().getClassName().getData(), "ExtVector3{double}");
  EXPECT_EQ(static_cast<int>(zor_getVariableTypeEnum<ExtVector3<double>>()), 52);
}

// Only names are expected for these types. No code is asked for, and nothing is claimed about
// whether the two names share one String.
TEST(LayoutTypeIdentityTest, TransformsHaveNamesOnly) {
  expectName<Transform2D<float>>("Transform2D{float}");
  expectName<Transform2D<double>>("Transform2D{double}");
  expectName<Transform3D<float>>("Transform3D{float}");
  expectName<Transform3D<double>>("Transform3D{double}");
  expectName<ShapeTransform3D<float>>("ShapeTransform3D{float}");
  expectName<ShapeTransform3D<double>>("ShapeTransform3D{double}");
  expectName<Orientation3D<float>>("Orientation3D{float}");
  expectName<Orientation3D<double>>("Orientation3D{double}");
}

// A sample of shape types, each in one instance only. The names are looked up by type alone, so no
// shape object is constructed here.
TEST(LayoutTypeIdentityTest, ShapeValuesFollowTheSameRule) {
  EXPECT_STREQ(zor_getNameAssociatedToType<Path2DCommand<float>>().getData(), "Path2DCommand{float}");
  EXPECT_STREQ(zor_getNameAssociatedToType<QuadSmoothPath2DCommand<double>>().getData(),
               "QuadSmoothPath2DCommand{double}");
  EXPECT_STREQ(zor_getNameAssociatedToType<RoundedRectangle<float>>().getData(), "RoundedRectangle{float}");
  EXPECT_STREQ(zor_getNameAssociatedToType<PolygonHull3D<double>>().getData(), "PolygonHull3D{double}");
  EXPECT_STREQ(zor_getNameAssociatedToType<Lathe<double>>().getData(), "Lathe{double}");
  EXPECT_STREQ(zor_getNameAssociatedToType<Arc<float>>().getData(), "Arc{float}");
}

}  // namespace
