// The parent-class queries over a small class hierarchy registered beside the core's classes:
// one new instance of every registered class below the parent, the parent itself left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/parent_queries.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace {

using zor::IListOfObjects;
using zor::IObject;
using zor::String;

// Builds a four-class hierarchy, registers an allocator for each class, and compares the class
// names in the lists that the GUID and name queries create with the expected ones. The macro gives
// each class its identity and empty state steps, ShapeT adds the clone, and the fixture registers
// the classes after the core has been initialised. A query hands its caller a list to release, or
// null when it cannot work at all. The last test does without the fixture, because it needs a
// process in which no application data is installed.
constexpr zor::GUID_t SHAPE_GUID = zor_makeGUID("2a0c5e1d-0000-4000-8000-000000000001");
constexpr zor::GUID_t CIRCLE_GUID = zor_makeGUID("2a0c5e1d-0000-4000-8000-000000000002");
constexpr zor::GUID_t DISC_GUID = zor_makeGUID("2a0c5e1d-0000-4000-8000-000000000003");
constexpr zor::GUID_t SQUARE_GUID = zor_makeGUID("2a0c5e1d-0000-4000-8000-000000000004");
constexpr zor::GUID_t UNUSED_GUID = zor_makeGUID("2a0c5e1d-0000-4000-8000-0000000000ff");

// Shape, with Circle and Square below it and Disc below Circle.
#define DEFINE_SHAPE_LEVEL(p_level, p_name, p_guid) \
  struct p_level {                                  \
    ZOR_CLASS_IDENTITY(p_name, p_guid)              \
    void init_This() {}                             \
    void release_This() {}                          \
    void copy_This(const p_level&) {}               \
    zor::bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }                          \
    zor::bool_t writeSerialized_This(zor::ISerializer*, zor::bool_t, zor::bool_t, zor::bool_t&) { \
      return TRUE;                                                                                  \
    }                                                                                               \
  };
// The levels hold no data, so the init, release and copy steps have nothing to do and both
// serialisation steps just report success.
DEFINE_SHAPE_LEVEL(ShapeLevel, "Shape", SHAPE_GUID)
DEFINE_SHAPE_LEVEL(CircleLevel, "Circle", CIRCLE_GUID)
DEFINE_SHAPE_LEVEL(DiscLevel, "Disc", DISC_GUID)
DEFINE_SHAPE_LEVEL(SquareLevel, "Square", SQUARE_GUID)
#undef DEFINE_SHAPE_LEVEL

template <typename Self, typename Base, typename Level>
class ShapeT : public zor::ObjectLevelT<Self, Base, Level> {
 public:
  // Nothing is copied from the original, as the levels have no fields. Self is the most derived
  // class, so a Disc clones to a Disc and not to the Circle it inherits from.
  IObject* clone() const override { return new Self(); }
};
// Each class names its parent as Base, so Disc reaches Shape through Circle and counts as below
// both.
class Shape : public ShapeT<Shape, zor::ObjectT<IObject>, ShapeLevel> {};
class Circle : public ShapeT<Circle, Shape, CircleLevel> {};
class Disc : public ShapeT<Disc, Circle, DiscLevel> {};
class Square : public ShapeT<Square, Shape, SquareLevel> {};

class ParentQueriesTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    // A failure here ends SetUp before anything is registered, and googletest then skips the test
    // body.
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<Shape>();
    zor_addObjectAllocator<Circle>();
    zor_addObjectAllocator<Disc>();
    zor_addObjectAllocator<Square>();
  }

  // The class names in list order; each instance is held by the list alone.
  static std::vector<std::string> namesOf(IListOfObjects* p_list) {
    std::vector<std::string> names;
    for (IListOfObjects::iterator it = p_list->begin(); it != p_list->end(); ++it) {
      names.push_back((*it)->getClassName().getData());
      // The count leaves out the creator's own reference, so 0 means one holder; a reference left
      // over from the query would show as 1.
      EXPECT_EQ((*it)->getRefCount(), 0u);
    }
    return names;
  }
};

TEST_F(ParentQueriesTest, EveryRegisteredClassBelowTheParentButTheParentItself) {
  struct Case {
    const char* name;
    zor::GUID_t parent;
    std::vector<std::string> expected;
  };
  // The vectors are compared in order. Registration order, name order and GUID order all give
  // Circle, Disc, Square here, so the first case does not show which of them the list follows.
  const Case cases[] = {
      {"the root of the hierarchy", SHAPE_GUID, {"Circle", "Disc", "Square"}},
      {"a class with one subclass", CIRCLE_GUID, {"Disc"}},
      {"a leaf", DISC_GUID, {}},
      {"no registered class", UNUSED_GUID, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IListOfObjects* list = zor_createObjectsFromParentGUID(c.parent);
    // A leaf and an unregistered GUID still get a list, merely an empty one, so null is a failure
    // in all four cases.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(namesOf(list), c.expected);
    list->release();
  }
}

TEST_F(ParentQueriesTest, ByNameTheParentIsFoundThroughItsRegisteredClass) {
  IListOfObjects* list = zor_createObjectsFromParentName(String("Circle"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(namesOf(list), std::vector<std::string>{"Disc"});
  list->release();
  // An unknown name gives null, unlike an unknown GUID, which gives an empty list.
  EXPECT_EQ(zor_createObjectsFromParentName(String("Triangle")), nullptr);
}

TEST(ParentQueriesWithoutApplicationDataTest, NothingIsCreatedAndTheParentIsNamed) {
  // The test relies on this state: application data left installed by an earlier test in the
  // process would let the queries run normally.
  ASSERT_EQ(zor_getApplicationData(), nullptr);
  // Standard error is captured once over both calls and standard output per call, so the error
  // text is appended to each output below and the messages are found on either stream.
  testing::internal::CaptureStderr();
  const std::string byGUID =
      zor_core_test::captureStdout([] { EXPECT_EQ(zor_createObjectsFromParentGUID(SHAPE_GUID), nullptr); });
  const std::string byName =
      zor_core_test::captureStdout([] { EXPECT_EQ(zor_createObjectsFromParentName(String("Shape")), nullptr); });
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(zor_core_test::contains(
      byGUID + errors, "cannot create objects from GUID 2a0c5e1d-0000-4000-8000-000000000001. Return NULL"))
      << byGUID << errors;
  EXPECT_TRUE(zor_core_test::contains(byName + errors, "cannot create objects from name Shape. Return NULL"))
      << byName << errors;
}

}  // namespace
