// The physics attributes: their defaults and what clear gives back, the rigid body's clamp, the
// restitution rule by name in the text formats, and how the vectors are declared. Copies, clones
// and the round trip through every format of filled attributes are the module walks' checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "zor_common/math/vector3.h"
#include "zor_common/physics/i_collision_3d_attribute.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_physics/attributes/physics_attributes.h"
#include "zor_physics/physics_module.h"

namespace zor_physics_attributes_test {

using zor::RestitutionCombineEnum;
using zor::Vector3;
using zor_core_test::contains;
using zor_core_test::document;

// Creates attributes through the object factory and checks them from outside: values after
// creation and after clear, the in-place clamp of applyLinearLimits, and the text and header calls
// that serialization yields. Each test owns the objects it creates and releases them by hand. The
// two expect templates run before a change and again after clear, so both states meet one list of
// defaults. The last two tests work on the XML text, one by editing a name and reading it back,
// the other by comparing the positions of the keys.
class PhysicsAttributesTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the physics module is then initialized on
    // m_appData.
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::physicsInitialize(m_appData));
  }

  // The object of an XML document, or null when it does not read.
  static zor::IObject* loadXml(const std::string& p_document) {
    // The text is copied byte by byte into an array because the loader takes binary data, with the
    // format given separately by name. The caller owns the returned object and must release it.
    zor::Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(p_document.data()), p_document.size());
    return zor_loadFromData(data, zor::String("xml"), zor::String());
  }
};

// A template, so the same two checks serve both event attribute classes through whatever getters
// they share.
template <typename A>
void expectEventDefaults(A* p_attribute) {
  EXPECT_EQ(p_attribute->getEventParent(), 1u);
  EXPECT_STREQ(p_attribute->getEventString().getData(), "");
}

TEST_F(PhysicsAttributesTest, EventAttributesStartAndClearToEventParentOneAndNoText) {
  zor::IHitTestAttribute* hitTest = zor_createObject<zor::IHitTestAttribute>();
  zor::ICollision3DAttribute<double>* collision = zor_createObject<zor::ICollision3DAttribute<double>>();
  ASSERT_NE(hitTest, nullptr);
  ASSERT_NE(collision, nullptr);
  expectEventDefaults(hitTest);
  expectEventDefaults(collision);
  // The values 0 and 4 both differ from the default 1, so the checks after clear can pass only if
  // clear really writes the parent back.
  hitTest->setEventParent(0);
  hitTest->setEventString("DesktopScreenRect");
  collision->setEventParent(4);
  collision->setEventString("Hit");
  EXPECT_EQ(hitTest->getEventParent(), 0u);
  EXPECT_STREQ(hitTest->getEventString().getData(), "DesktopScreenRect");
  hitTest->clear();
  collision->clear();
  expectEventDefaults(hitTest);
  expectEventDefaults(collision);
  // The class name carries its template argument in braces, and clear leaves it intact.
  EXPECT_STREQ(collision->getClassName().getData(), "Collision3DAttribute{double}");
  hitTest->release();
  collision->release();
}

// Exact comparison is right even for floating point here, since the defaults are assigned rather
// than computed. Mass and restitution factor start at 1, the other numbers at 0.
template <typename T>
void expectRigidBodyDefaults(zor::IRigidBody3DAttribute<T>* p_body) {
  const Vector3<T> zero(T(0), T(0), T(0));
  EXPECT_TRUE(p_body->getLinearSpeed() == zero);
  EXPECT_TRUE(p_body->getLinearAcceleration() == zero);
  EXPECT_TRUE(p_body->getAngularSpeed() == zero);
  EXPECT_TRUE(p_body->getAngularAcceleration() == zero);
  EXPECT_EQ(p_body->getMaxLinearSpeed(), T(0));
  EXPECT_EQ(p_body->getMaxLinearAcceleration(), T(0));
  EXPECT_EQ(p_body->getMass(), T(1));
  EXPECT_EQ(p_body->getRestitutionFactor(), T(1));
  EXPECT_EQ(p_body->getRestitutionCombine(), RestitutionCombineEnum::MAX);
  EXPECT_EQ(p_body->getFrictionCoefficient(), T(0));
  EXPECT_EQ(p_body->getAdditionalFriction(), T(0));
  // One check covers all seven flags, so a failure says that some flag is set but not which one.
  EXPECT_FALSE(p_body->isInfiniteMass() || p_body->isImmovable() || p_body->getXLock() || p_body->getYLock() ||
               p_body->getZLock() || p_body->getHLoop() || p_body->getVLoop());
  EXPECT_EQ(p_body->getExclusionGroup(), 0u);
}

TEST_F(PhysicsAttributesTest, ARigidBodyStartsAndClearsToMassOneRestitutionOneAndMax) {
  zor::IRigidBody3DAttribute<float>* body = zor_createObject<zor::IRigidBody3DAttribute<float>>();
  ASSERT_NE(body, nullptr);
  expectRigidBodyDefaults(body);
  // The mutable getter hands out the body's own vector: the assignment goes straight into the
  // attribute, which the read through the const getter below confirms.
  body->getMutableAngularSpeed() = Vector3<float>(1, 2, 3);
  body->setMass(5);
  body->setRestitutionCombine(RestitutionCombineEnum::COMBINE_MIN);
  body->setZLock(TRUE);
  body->setExclusionGroup(12);
  EXPECT_TRUE(body->getAngularSpeed() == Vector3<float>(1, 2, 3));
  body->clear();
  expectRigidBodyDefaults(body);
  body->release();
}

TEST_F(PhysicsAttributesTest, TheClampShortensOnlyLinearVectorsLongerThanAPositiveMaximum) {
  struct Case {
    double m_max;
    Vector3<double> m_expected;
  };
  // The speed (3, 4, 0) has length 5. Under the maximum 2 it is scaled by 2 / 5 = 0.4 to (1.2,
  // 1.6, 0); in the other rows it must come through unchanged.
  const Case cases[] = {
      {2.0, Vector3<double>(1.2, 1.6, 0)},
      {0.0, Vector3<double>(3, 4, 0)},   // no limit
      {-1.0, Vector3<double>(3, 4, 0)},  // no limit either
      {5.0, Vector3<double>(3, 4, 0)},   // exactly as long
      {7.0, Vector3<double>(3, 4, 0)},
  };
  zor::IRigidBody3DAttribute<double>* body = zor_createObject<zor::IRigidBody3DAttribute<double>>();
  ASSERT_NE(body, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_max);
    // The vectors are set again for every case because the clamp overwrites them.
    body->setLinearSpeed(Vector3<double>(3, 4, 0));
    body->setMaxLinearSpeed(c.m_max);
    // The acceleration has its own maximum: twice as long, under a limit of twice the speed's.
    body->setLinearAcceleration(Vector3<double>(0, 6, 8));
    body->setMaxLinearAcceleration(2 * c.m_max);
    // Length 50 exceeds every maximum in the table, so any clamping of the angular speed would
    // show.
    body->setAngularSpeed(Vector3<double>(30, 40, 0));
    body->applyLinearLimits();
    EXPECT_NEAR(body->getLinearSpeed().x, c.m_expected.x, 1e-12);
    EXPECT_NEAR(body->getLinearSpeed().y, c.m_expected.y, 1e-12);
    EXPECT_EQ(body->getLinearSpeed().z, 0.0);
    // The acceleration (0, 6, 8) has length 10. With the maximum 4 it becomes (0, 2.4, 3.2), twice
    // the expected speed components, shifted by one axis.
    EXPECT_NEAR(body->getLinearAcceleration().y, 2 * c.m_expected.x, 1e-12);
    EXPECT_NEAR(body->getLinearAcceleration().z, 2 * c.m_expected.y, 1e-12);
    EXPECT_TRUE(body->getAngularSpeed() == Vector3<double>(30, 40, 0));
  }
  body->release();
}

TEST_F(PhysicsAttributesTest, TheRestitutionRuleGoesByNameAndAnUnknownNameFailsTheRead) {
  zor::IRigidBody3DAttribute<float>* body = zor_createObject<zor::IRigidBody3DAttribute<float>>();
  ASSERT_NE(body, nullptr);
  body->setRestitutionCombine(RestitutionCombineEnum::AVERAGE);
  const std::string xml = document(body, "xml");
  body->release();
  // This position is reused for every case, so it must refer to the unedited text.
  const size_t at = xml.find("AVERAGE");
  ASSERT_NE(at, std::string::npos) << xml;

  struct Case {
    const char* m_name;
    bool m_reads;
    RestitutionCombineEnum m_value;
  };
  // Names must match exactly: MIN is refused because the rule is called COMBINE_MIN, and average
  // because case counts. The value in a refused row is not looked at.
  const Case cases[] = {
      {"MAX", true, RestitutionCombineEnum::MAX},
      {"MULTIPLY", true, RestitutionCombineEnum::MULTIPLY},
      {"COMBINE_MIN", true, RestitutionCombineEnum::COMBINE_MIN},
      {"MIN", false, RestitutionCombineEnum::MAX},
      {"average", false, RestitutionCombineEnum::MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    std::string edited = xml;
    // The 7 is the length of AVERAGE; the new name may be shorter or longer because each case
    // edits a fresh copy.
    edited.replace(at, 7, c.m_name);
    zor::IObject* loaded = loadXml(edited);
    // A cast of null yields null, so a failed read needs no separate branch. The release below
    // goes through loaded, which also covers an object of another class.
    auto* read = dynamic_cast<zor::IRigidBody3DAttribute<float>*>(loaded);
    EXPECT_EQ(read != nullptr, c.m_reads);
    if (read != nullptr) {
      EXPECT_EQ(read->getRestitutionCombine(), c.m_value);
    }
    if (loaded != nullptr) {
      loaded->release();
    }
  }
}

TEST_F(PhysicsAttributesTest, VectorsAreStructuresOfTheirVectorTypeAndKeysFollowTheBaseInTableOrder) {
  zor::IRigidBody3DAttribute<float>* body = zor_createObject<zor::IRigidBody3DAttribute<float>>();
  ASSERT_NE(body, nullptr);
  zor_test::RecordingSerializer header(zor_test::RecordingFormatEnum::ZBF);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(body->writeSerialized(&header, TRUE, flag));
  for (const char* key : {"linearSpeed", "linearAcceleration", "angularSpeed", "angularAcceleration"}) {
    // The whole recorded call must match, so a vector declared with another type name fails.
    const std::string line = std::string("writeHeaderVariable ") + key + " 254 0 Vector3{float}";
    EXPECT_NE(std::find(header.m_calls.begin(), header.m_calls.end(), line), header.m_calls.end()) << line;
  }

  const std::string xml = document(body, "xml");
  size_t previous = 0;
  for (const char* key : {"maxLinearSpeed", "maxLinearAcceleration", "mass", "infiniteMass", "immovable",
                          "restitutionFactor", "restitutionCombine", "frictionCoefficient", "additionalFriction",
                          "xLock", "yLock", "zLock", "hLoop", "vLoop", "exclusionGroup", "linearSpeed",
                          "linearAcceleration", "angularSpeed", "angularAcceleration"}) {
    // A key may be written as an XML attribute or as a child element, so the attribute form is
    // tried first and the opening tag second.
    const size_t at = xml.find(std::string(key) + "=") != std::string::npos ? xml.find(std::string(key) + "=")
                                                                             : xml.find(std::string("<") + key);
    // This must stop the test before the comparison: npos is the largest size_t and would pass as
    // being later than the previous key.
    ASSERT_NE(at, std::string::npos) << key << "\n" << xml;
    EXPECT_GT(at, previous) << key << "\n" << xml;
    previous = at;
  }
  body->release();
}

}  // namespace zor_physics_attributes_test
