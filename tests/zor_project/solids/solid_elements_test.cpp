// The shape element base and the eight primitive solids: their default counts, the box each
// derives from its value and when it does so, the physics slots they accept, an absent value in
// every format and a stored value of another type (also the extrusion's description).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/project/i_capsule_element_3d.h"
#include "zor_common/project/i_cone_element_3d.h"
#include "zor_common/project/i_cuboid_element_3d.h"
#include "zor_common/project/i_cylinder_element_3d.h"
#include "zor_common/project/i_extrusion_element_3d.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/project/i_plane_element_3d.h"
#include "zor_common/project/i_shape_element_3d.h"
#include "zor_common/project/i_sphere_element_3d.h"
#include "zor_common/project/i_torus_element_3d.h"
#include "zor_common/project/i_tube_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/solids/solid_seeds.h"

namespace zor_solid_elements_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

// Checks the shape element base and its solids through objects made by name or by interface, with
// SOLID_CASES supplying the default counts, a value and the expected box for each solid in the
// loops. A box check follows a fixed path: a value is given with the box flagged,
// updateBoundingBoxPoints computes the box, and only then are the getters compared. Format checks
// write an element with writeDocument and read it back with readDocument for entries of
// OBJECT_FORMATS. Each test releases by hand the objects it creates, clones or reads.
class SolidElementsTest : public zor_project_test::ProjectTest {};

// Returns null, with a failure recorded, when the name is unknown or makes something other than a
// float shape element. EXPECT is used because a gtest ASSERT can only return from a void function,
// so callers assert on the result themselves. The caller releases the element.
IShapeElement3D<float>* createFloat(const char* p_name) {
  IObject* object = zor_createObjectFromName(String(p_name));
  IShapeElement3D<float>* element = object != nullptr ? dynamic_cast<IShapeElement3D<float>*>(object) : nullptr;
  EXPECT_NE(element, nullptr) << p_name;
  return element;
}

// Boxes are compared as text, so a mismatch prints all six fields at once. std::to_string gives
// six decimals: the cuboid's box reads "-1.000000 -2.000000 -3.000000 2.000000 4.000000 6.000000".
// Smaller differences vanish, but a negative zero prints its sign and would differ from zero.
std::string boxText(const Box<float>& p_box) {
  return std::to_string(p_box.x) + " " + std::to_string(p_box.y) + " " + std::to_string(p_box.z) + " " +
         std::to_string(p_box.width) + " " + std::to_string(p_box.height) + " " + std::to_string(p_box.depth);
}

// Each class with its count keys and defaults (both instances), a value it is given and the box
// that value has in the element.
struct SolidCase {
  const char* m_class;
  std::vector<std::pair<const char*, uint32_t>> m_counts;
  // Gives the float element a value through getMutable (box flagged) and returns that value's box.
  Box<float> (*m_give)(IObject* p_element);
};

// Takes the getMutable method as a member pointer, so one helper serves interfaces whose accessors
// have different names. The TRUE passed second is what flags the box; without it the next update
// has no reason to recompute. The cast is not checked, so the element must implement I.
template <typename I, typename V>
V* give(IObject* p_element, V* (I::*p_mutable)(bool_t, bool_t)) {
  return (dynamic_cast<I*>(p_element)->*p_mutable)(FALSE, TRUE);
}
// Asks the value for its own box, so rows that use it check that the element passes the value's
// box on, not that the geometry itself is right. The cuboid and plane rows spell out their numbers
// instead.
template <typename V>
Box<float> ownBox(const V* p_value) {
  Box<float> box;
  p_value->extractBoundingBox(box);
  return box;
}

// The cuboid must stay first: two later tests use SOLID_CASES[0] as the cuboid, and one of them
// expects its depth of 6. A new row also needs a branch in the release chain of the box test.
const SolidCase SOLID_CASES[] = {
    {"CuboidElement3D",
     {{"widthSegments", 1}, {"heightSegments", 1}, {"depthSegments", 1}, {"filletSegments", 8}},
     [](IObject* p_element) {
       RoundedCuboid<float>* value = give(p_element, &ICuboidElement3D<float>::getMutableRoundedCuboid);
       value->width = 2;
       value->height = 4;
       value->depth = 6;
       // The cuboid is centred on the origin, so each minimum is minus half the size: width 2
       // gives x -1, height 4 gives y -2, depth 6 gives z -3.
       return Box<float>(-1, -2, -3, 2, 4, 6);
     }},
    {"SphereElement3D",
     {{"rotationSegments", 32}, {"verticalSegments", 16}},
     [](IObject* p_element) {
       Sphere<float>* value = give(p_element, &ISphereElement3D<float>::getMutableSphere);
       // Set before ownBox runs, because the expected box is extracted from the value at that
       // moment.
       value->radius = 3;
       return ownBox(value);
     }},
    {"TorusElement3D",
     {{"rotationSegments", 32}, {"tubeSegments", 24}, {"filletSegments", 8}},
     [](IObject* p_element) { return ownBox(give(p_element, &ITorusElement3D<float>::getMutableTorus)); }},
    {"CapsuleElement3D",
     {{"rotationSegments", 32}, {"verticalSegments", 16}, {"filletSegments", 8}},
     [](IObject* p_element) { return ownBox(give(p_element, &ICapsuleElement3D<float>::getMutableCapsule)); }},
    {"CylinderElement3D",
     {{"rotationSegments", 32}, {"verticalSegments", 16}, {"filletSegments", 8}},
     [](IObject* p_element) { return ownBox(give(p_element, &ICylinderElement3D<float>::getMutableCylinder)); }},
    {"ConeElement3D",
     {{"rotationSegments", 32}, {"verticalSegments", 16}, {"filletSegments", 8}},
     [](IObject* p_element) { return ownBox(give(p_element, &IConeElement3D<float>::getMutableCone)); }},
    {"TubeElement3D",
     {{"rotationSegments", 32}, {"verticalSegments", 16}, {"filletSegments", 8}},
     [](IObject* p_element) { return ownBox(give(p_element, &ITubeElement3D<float>::getMutableTube)); }},
    {"PlaneElement3D",
     {{"widthSegments", 1}, {"heightSegments", 1}},
     [](IObject* p_element) {
       Rectangle<float>* value = give(p_element, &IPlaneElement3D<float>::getMutableRectangle);
       value->width = 4;
       value->height = 2;
       // The rectangle's own origin does not move the plane.
       value->origin.x = 7;
       value->origin.y = -3;
       // The plane lies flat in x and z: the rectangle's width 4 spans x from -2 to 2, its height
       // 2 becomes the box's depth from z -1 to 1, and the box has no height. Had the origin
       // counted, x would start elsewhere than at -2.
       return Box<float>(-2, 0, -1, 4, 0, 2);
     }},
};

// Counts are looked up in the XML text rather than through getters, so one loop covers every class
// in both instances without knowing its interface.
TEST_F(SolidElementsTest, EachSolidHasItsDefaultCountsAndWritesNoAbsentValueInTheTextFormats) {
  // A separate list, because the extrusion and the lathe have counts to check but no row in
  // SOLID_CASES, where a function giving a value and its box would be required.
  std::vector<std::pair<const char*, std::vector<std::pair<const char*, uint32_t>>>> classes;
  for (const SolidCase& c : SOLID_CASES) {
    classes.emplace_back(c.m_class, c.m_counts);
  }
  // The extrusion and the lathe, whose value is their description.
  classes.push_back({"ExtrusionElement3D", {{"depthSegments", 1}, {"filletSegments", 8}}});
  classes.push_back({"LatheElement3D", {{"rotationSegments", 32}, {"filletSegments", 8}}});
  for (const auto& [solid, counts] : classes) {
    for (const char* type : {"{float}", "{double}"}) {
      const std::string name = std::string(solid) + type;
      SCOPED_TRACE(name);
      IObject* element = zor_createObjectFromName(String(name.c_str()));
      ASSERT_NE(element, nullptr);
      const std::string xml = writeDocument("XmlSerializer", element);
      for (const auto& [key, count] : counts) {
        // The closing " </" ends the number, so an expected 1 cannot match the start of a 16:
        // "<widthSegments> 1 </" is not found in "<widthSegments> 16 </".
        const std::string entry = "<" + std::string(key) + "> " + std::to_string(count) + " </";
        EXPECT_NE(xml.find(entry), std::string::npos) << entry << "\n" << xml;
      }
      // A count written as an XML attribute would show up as its key followed by an equals sign
      // and a quote; counts must be child elements only.
      EXPECT_EQ(xml.find("Segments=\""), std::string::npos) << xml;
      for (const ObjectFormat& format : OBJECT_FORMATS) {
        SCOPED_TRACE(format.m_label);
        const std::string bytes = writeDocument(format.m_serializer, element);
        // Does nothing unless ZOR_WRITE_SOLID_SEEDS is set, so an ordinary run writes no files.
        zor_solid_seeds::writeSeed(bytes, name, format.m_label);
        IObject* read = readDocument(format.m_deserializer, bytes);
        ASSERT_NE(read, nullptr);
        // Whatever the format read, the result is written again as XML and held against the one
        // reference text, so a count lost or changed by any format shows as a text difference.
        EXPECT_EQ(writeDocument("XmlSerializer", read), xml);
        read->release();
      }
      element->release();
    }
  }
}

TEST_F(SolidElementsTest, TheBoxFollowsTheValueOnceAtTheUpdateAndAReleasedValueLeavesNoBox) {
  for (const SolidCase& c : SOLID_CASES) {
    const std::string name = std::string(c.m_class) + "{float}";
    SCOPED_TRACE(name);
    IShapeElement3D<float>* element = createFloat(name.c_str());
    ASSERT_NE(element, nullptr);
    const Box<float> expected = c.m_give(element);
    // The getters never update on their own.
    EXPECT_EQ(element->getBoundingBoxPoints().getSize(), 0u);
    element->updateBoundingBoxPoints();
    EXPECT_EQ(boxText(element->getBoundingBox()), boxText(expected));
    // The expected corners come from the expected box, so their order is compared too: the last
    // one, index 7, must sit at the same place in both arrays.
    Array<Vector4<float>> corners;
    expected.extractPoints4D(corners);
    // Fatal on purpose, since index 7 is read straight after.
    ASSERT_EQ(element->getBoundingBoxPoints().getSize(), 8u);
    EXPECT_EQ(element->getBoundingBoxPoints()[7].x, corners[7].x);
    EXPECT_EQ(element->getBoundingBoxPoints()[7].w, 1.0f);
    // A change that does not flag the box is not seen: the box was computed once, at the update.
    c.m_give(element);
    // Cloned after the value was given again but before the original updates, so copy and original
    // each compute their box on their own and must agree.
    IObject* copy = element->clone();
    dynamic_cast<IShapeElement3D<float>*>(copy)->updateBoundingBoxPoints();
    // The text is taken while the copy is alive, as the box belongs to it.
    const std::string copied = boxText(dynamic_cast<IShapeElement3D<float>*>(copy)->getBoundingBox());
    copy->release();
    element->updateBoundingBoxPoints();
    EXPECT_EQ(boxText(element->getBoundingBox()), copied);
    // Releasing the value clears the box and its corners, and they stay so.
    IObject* released = element->clone();
    // Each interface names its release method after its value, hence one cast for each kind. A
    // solid that matched no branch would keep its value and fail the empty box checks below.
    if (auto* cuboid = dynamic_cast<ICuboidElement3D<float>*>(released)) {
      cuboid->releaseRoundedCuboid();
    } else if (auto* sphere = dynamic_cast<ISphereElement3D<float>*>(released)) {
      sphere->releaseSphere();
    } else if (auto* torus = dynamic_cast<ITorusElement3D<float>*>(released)) {
      torus->releaseTorus();
    } else if (auto* capsule = dynamic_cast<ICapsuleElement3D<float>*>(released)) {
      capsule->releaseCapsule();
    } else if (auto* cylinder = dynamic_cast<ICylinderElement3D<float>*>(released)) {
      cylinder->releaseCylinder();
    } else if (auto* cone = dynamic_cast<IConeElement3D<float>*>(released)) {
      cone->releaseCone();
    } else if (auto* tube = dynamic_cast<ITubeElement3D<float>*>(released)) {
      tube->releaseTube();
    } else if (auto* plane = dynamic_cast<IPlaneElement3D<float>*>(released)) {
      plane->releaseRectangle();
    }
    IShapeElement3D<float>* without = dynamic_cast<IShapeElement3D<float>*>(released);
    // The update runs after the release to prove that it does not bring a box back: without a
    // value the box equals a default Box and there are no corners.
    without->updateBoundingBoxPoints();
    EXPECT_EQ(boxText(without->getBoundingBox()), boxText(Box<float>()));
    EXPECT_EQ(without->getBoundingBoxPoints().getSize(), 0u);
    released->release();
    element->release();
  }
}

// Here the box exists before the value goes, and the getters are read directly after the release,
// so the release itself must clear the box rather than leave that to the next update.
TEST_F(SolidElementsTest, AReleasedValueClearsTheBoxThatWasComputedFromIt) {
  ICuboidElement3D<float>* cuboid = zor_createObject<ICuboidElement3D<float>>();
  ASSERT_NE(cuboid, nullptr);
  SOLID_CASES[0].m_give(cuboid);
  cuboid->updateBoundingBoxPoints();
  ASSERT_EQ(cuboid->getBoundingBoxPoints().getSize(), 8u);
  cuboid->releaseRoundedCuboid();
  EXPECT_EQ(boxText(cuboid->getBoundingBox()), boxText(Box<float>()));
  EXPECT_EQ(cuboid->getBoundingBoxPoints().getSize(), 0u);
  cuboid->updateBoundingBoxPoints();
  EXPECT_EQ(cuboid->getBoundingBoxPoints().getSize(), 0u);
  // A count takes 0 as it is.
  cuboid->releaseRoundedCuboid();
  cuboid->setFilletSegments(0);
  EXPECT_EQ(cuboid->getFilletSegments(), 0u);
  cuboid->release();
}

// The base has no value to be absent, so its update yields eight corners, all at the origin. A
// solid whose value was released yields none after the same call.
TEST_F(SolidElementsTest, APlainShapeElementHasEightOriginCornersAfterItsUpdateAndNoneBefore) {
  IShapeElement3D<double>* element = zor_createObject<IShapeElement3D<double>>();
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->getBoundingBoxPoints().getSize(), 0u);
  element->updateBoundingBoxPoints();
  ASSERT_EQ(element->getBoundingBoxPoints().getSize(), 8u);
  for (uint32_t i = 0; i < 8; ++i) {
    const Vector4<double>& corner = element->getBoundingBoxPoints()[i];
    EXPECT_EQ(corner.x + corner.y + corner.z, 0.0);
    EXPECT_EQ(corner.w, 1.0);
  }
  element->release();
}

TEST_F(SolidElementsTest, SolidsKeepTheRigidBodyAndCollisionSlotsOnly) {
  IPhysicsAttribute* attribute = zor_createObject<IPhysicsAttribute>();
  ASSERT_NE(attribute, nullptr);
  for (const char* name : {"ShapeElement3D{float}", "TubeElement3D{float}", "PlaneElement3D{float}"}) {
    SCOPED_TRACE(name);
    IShapeElement3D<float>* element = createFloat(name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getPhysicsAttribute(1), nullptr);
    for (uint32_t index = 0; index < 4; ++index) {
      element->setPhysicsAttribute(index, attribute);
      // Compares two truth values: the attribute must come back from slots 1 and 2 and must not
      // come back from 0 and 3, which are offered it all the same.
      EXPECT_EQ(element->getPhysicsAttribute(index) == attribute, index == 1 || index == 2) << index;
    }
    // Kept through every format.
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      SCOPED_TRACE(format.m_label);
      // At this point slots 1 and 2 both hold the attribute, so the document read back must fill
      // slot 2 and leave 3 empty.
      IObject* read = readDocument(format.m_deserializer, writeDocument(format.m_serializer, element));
      ASSERT_NE(read, nullptr);
      IShapeElement3D<float>* back = dynamic_cast<IShapeElement3D<float>*>(read);
      EXPECT_NE(back->getPhysicsAttribute(2), nullptr);
      EXPECT_EQ(back->getPhysicsAttribute(3), nullptr);
      read->release();
    }
    // Null is how a slot is emptied.
    element->setPhysicsAttribute(1, nullptr);
    EXPECT_EQ(element->getPhysicsAttribute(1), nullptr);
    element->release();
  }
  // One attribute serves all three elements in turn, so the test's own reference is dropped only
  // after the last of them.
  attribute->release();
}

// Swaps the stored type name inside the written text and reads it back. The element must still
// build its own kind of value and keep the stored fields.
TEST_F(SolidElementsTest, AValueStoredUnderAnotherTypeNameReadsAsTheElementsOwnKind) {
  ICuboidElement3D<float>* cuboid = zor_createObject<ICuboidElement3D<float>>();
  ASSERT_NE(cuboid, nullptr);
  SOLID_CASES[0].m_give(cuboid);
  IExtrusionElement3D<float>* extrusion = zor_createObject<IExtrusionElement3D<float>>();
  ASSERT_NE(extrusion, nullptr);
  // The value 0.25 is exact in binary, so it can be compared for equality after passing through
  // text.
  extrusion->getMutableExtrusion(FALSE, FALSE)->startFilletRadius = 0.25f;
  // Each element, its value's type name, the one stored in its place, and a field of the value
  // read (-1 for none of the element's own type).
  struct Case {
    IObject* m_element;
    const char* m_own;
    const char* m_other;
    float (*m_field)(IObject*);
    float m_expected;
  };
  const Case cases[] = {
      {cuboid, "RoundedCuboid{float}", "Sphere{float}",
       [](IObject* p_read) {
         auto* back = dynamic_cast<ICuboidElement3D<float>*>(p_read);
         return back != nullptr && back->getRoundedCuboid() != nullptr ? back->getRoundedCuboid()->depth : -1.0f;
       },
       6.0f},
      {extrusion, "Extrusion{float}", "Lathe{float}",
       [](IObject* p_read) {
         auto* back = dynamic_cast<IExtrusionElement3D<float>*>(p_read);
         return back != nullptr && back->getExtrusion() != nullptr ? back->getExtrusion()->startFilletRadius : -1.0f;
       },
       0.25f},
  };
  for (const Case& c : cases) {
    // The name is searched for as plain text below, so the loop takes these two entries of the
    // table instead of all of them.
    for (const ObjectFormat& format : {OBJECT_FORMATS[2], OBJECT_FORMATS[3]}) {
      SCOPED_TRACE(std::string(c.m_own) + " " + format.m_label);
      std::string text = writeDocument(format.m_serializer, c.m_element);
      const std::string own = c.m_own;
      // Cannot hit the element's own class name, where "Element3D" stands between the word and the
      // brace: "ExtrusionElement3D{float}" does not contain "Extrusion{float}".
      const size_t at = text.find(own);
      ASSERT_NE(at, std::string::npos) << text;
      // The names may differ in length: 20 characters of "RoundedCuboid{float}" give way to the 13
      // of "Sphere{float}".
      text.replace(at, own.size(), c.m_other);
      IObject* read = readDocument(format.m_deserializer, text);
      ASSERT_NE(read, nullptr) << text;
      // The cuboid must return its depth of 6 and the extrusion its radius of 0.25; a result of -1
      // means the value was dropped or the element has another type.
      EXPECT_EQ(c.m_field(read), c.m_expected);
      read->release();
    }
  }
  extrusion->release();
  cuboid->release();
}

}  // namespace zor_solid_elements_test
