// The array of objects: the storage that follows the size in powers of two, replace with its
// trimming of trailing nulls and its limit, popBack handing references over, copies, and GUID
// services that reach every item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/collections/array_of_objects.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/collections/support/probe_object.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::IArrayOfObjects;
using zor::IObject;
using zor_core_test::CountingObject;
using zor_core_test::ProbeObject;
using zor_core_test::ReferenceLog;

typedef std::vector<std::string> Events;

// Each test gets an empty array and four logging objects, A to D. The fixture holds two references
// to each object, one from its creation and one from addRef, and TearDown gives both back; a test
// must therefore leave the counts of these objects as it found them.
class ArrayOfObjectsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    m_array = zor_createObject<IArrayOfObjects>();
    ASSERT_NE(m_array, nullptr);
    for (const char* name : {"A", "B", "C", "D"}) {
      m_objects.push_back(new ProbeObject(&m_log, name));
      m_objects.back()->addRef();
    }
    // Drops the events of the setup, so that a test sees only what it causes itself.
    m_log.take();
  }
  void TearDown() override {
    // Null when a test has already released the array itself. The array goes before the objects
    // because its own release still releases the items it holds.
    if (m_array != nullptr) {
      m_array->release();
    }
    for (CountingObject* object : m_objects) {
      object->release();
      object->release();
    }
    InstalledApplicationData::TearDown();
  }

  IObject* object(size_t p_index) { return m_objects[p_index]; }
  // Each letter is an index counted from 'A', so "A-C" pushes object 0, a null and object 2. Only
  // the letters A to D are valid, as the index is not checked.
  void fill(IArrayOfObjects* p_array, const std::string& p_names) {
    for (char name : p_names) {
      p_array->pushBack(name == '-' ? nullptr : object(static_cast<size_t>(name - 'A')));
    }
  }
  // The reverse of fill: one name per slot and "-" for null. A clone shows up as "A'". Each item
  // that is not null has to be a CountingObject, since the cast result is used unchecked.
  static std::string describe(IArrayOfObjects* p_array) {
    std::string names;
    for (uint32_t i = 0; i < p_array->getSize(); ++i) {
      IObject* item = p_array->get(i);
      names += item == nullptr ? "-" : dynamic_cast<CountingObject*>(item)->getName();
    }
    return names;
  }

  // Shared by all the objects, so the events of different objects stand in one sequence. take()
  // returns the events so far and empties the log.
  ReferenceLog m_log;
  std::vector<CountingObject*> m_objects;
  IArrayOfObjects* m_array = nullptr;
};

TEST_F(ArrayOfObjectsTest, ANewArrayHasNoStorageAndIsRegisteredUnderItsNameAndGUID) {
  EXPECT_EQ(m_array->getSize(), 0u);
  EXPECT_EQ(m_array->getAllocatedSize(), 0u);
  EXPECT_EQ(m_array->getData(), nullptr);
  EXPECT_EQ(m_array->get(0), nullptr);
  EXPECT_STREQ(m_array->getClassName().getData(), "ArrayOfObjects");
  EXPECT_EQ(m_array->getClassGUID(), zor_makeGUID("deb9249f-e9df-4cd1-9c2e-48be739b95ea"));
  IObject* byName = zor_createObjectFromName(zor::String("ArrayOfObjects"));
  EXPECT_NE(dynamic_cast<zor::ArrayOfObjects*>(byName), nullptr);
  byName->release();
}

TEST_F(ArrayOfObjectsTest, TheStorageFollowsTheSizeInPowersOfTwo) {
  struct Case {
    size_t pushes;
    uint64_t pops;
    uint64_t size;
    uint64_t allocated;
  };
  // The expected storage is the smallest power of two above the size: 4 items take 8 slots, and
  // popping 3 of them leaves 1 item in 2 slots. Popping down to empty keeps 1 slot, whereas clear
  // leaves none.
  const Case cases[] = {{1, 0, 1, 2}, {2, 0, 2, 4}, {4, 0, 4, 8}, {8, 0, 8, 16}, {4, 3, 1, 2}, {3, 3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pushes << " pushes, " << c.pops << " pops");
    m_array->clear();
    for (size_t i = 0; i < c.pushes; ++i) {
      m_array->pushBack(object(i % 4));
    }
    IObject* out[8] = {};
    m_array->popBack(out, c.pops);
    EXPECT_EQ(m_array->getSize(), c.size);
    EXPECT_EQ(m_array->getAllocatedSize(), c.allocated);
    for (uint64_t i = 0; i < c.pops; ++i) {
      // popBack passed its references to the buffer, so the caller has to release them.
      out[i]->release();
    }
  }
  m_array->clear();
  m_log.take();
}

TEST_F(ArrayOfObjectsTest, PopBackHandsTheItemsOverInIndexOrder) {
  fill(m_array, "ABC");
  m_log.take();
  IObject* out[3] = {};
  // Asks for more than there is: the count is cut to the 3 items held, so a buffer of 3 is enough.
  m_array->popBack(out, 10);
  EXPECT_EQ(m_array->getSize(), 0u);
  EXPECT_EQ(m_array->getAllocatedSize(), 1u);
  EXPECT_EQ(out[0], object(0));
  EXPECT_EQ(out[1], object(1));
  EXPECT_EQ(out[2], object(2));
  // No event at all: the references move to the buffer without an addRef or a release.
  EXPECT_EQ(m_log.take(), Events{});
  for (IObject* item : out) {
    item->release();
  }
  m_log.take();

  // Without a buffer the references are dropped uncounted: the caller read them before.
  fill(m_array, "AB");
  m_array->popBack(nullptr, 1);
  m_array->popBack(nullptr, 0);
  EXPECT_EQ(describe(m_array), "A");
  EXPECT_EQ(m_log.take(), (Events{"addRef A", "addRef B"}));
  // Gives back the reference that the array took on B and dropped without releasing it.
  object(1)->release();
  m_log.take();
}

TEST_F(ArrayOfObjectsTest, ReplaceStoresGrowsAndTrimsTrailingNulls) {
  struct Case {
    const char* before;
    uint32_t position;
    int item;  // an object index, or -1 for null
    const char* after;
    Events events;
    uint64_t allocated;
  };
  // "A--B" with null put at 3 loses the two nulls before it as well and ends as "A" in 2 slots.
  // Trimming to nothing frees the storage, unlike popBack. A null beyond the end, as at 7 in
  // "ABC", changes nothing. Where an item takes another's place, the new one is referenced before
  // the old one is released.
  const Case cases[] = {
      {"", 5, 0, "-----A", {"addRef A"}, 8},
      {"A--B", 3, -1, "A", {"release B"}, 2},
      {"A", 0, -1, "", {"release A"}, 0},
      {"ABC", 1, -1, "A-C", {"release B"}, 4},
      {"ABC", 1, 3, "ADC", {"addRef D", "release B"}, 4},
      {"ABC", 7, -1, "ABC", {}, 4},
      {"AB", 2, 2, "ABC", {"addRef C"}, 4},
      {"AB", 1, 1, "AB", {"addRef B", "release B"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " at " << c.position);
    m_array->clear();
    fill(m_array, c.before);
    m_log.take();
    m_array->replace(c.position, c.item < 0 ? nullptr : object(static_cast<size_t>(c.item)));
    EXPECT_EQ(describe(m_array), c.after);
    EXPECT_EQ(m_log.take(), c.events);
    EXPECT_EQ(m_array->getAllocatedSize(), c.allocated);
  }
  m_array->clear();
  m_log.take();
}

// getRefCount is 0 while there is a single holder, here the array. Replace has to add its
// reference before it releases the old one; in the other order E would be destroyed before it is
// stored again.
TEST_F(ArrayOfObjectsTest, ReplacingAnItemByItselfKeepsItEvenAsTheOnlyHolder) {
  IObject* only = new CountingObject(&m_log, "E");
  m_array->pushBack(only);
  only->release();
  m_array->replace(0, m_array->get(0));
  ASSERT_EQ(m_array->get(0), only);
  EXPECT_EQ(only->getRefCount(), 0u);
  EXPECT_EQ(m_log.take(), (Events{"addRef E", "release E", "addRef E", "release E"}));
}

// The limit on the gap is 16777216. Position 16777217 is refused at size 0, where the gap is
// 16777217, and accepted at size 1, where it is exactly the limit.
TEST_F(ArrayOfObjectsTest, ReplaceRefusesAPositionTooFarBeyondTheEnd) {
  const std::string output = zor_core_test::captureStdout([&] { m_array->replace(16777217, object(0)); });
  EXPECT_TRUE(zor_core_test::contains(
      output, "The array (size: 0) is going to be too large after insertion in position 16777217"))
      << output;
  EXPECT_TRUE(zor_core_test::contains(output, "virtual void zor::ArrayOfObjects::replace(uint32_t, zor::IObject*)"))
      << output;
  EXPECT_EQ(m_array->getSize(), 0u);
  // The refused object was not referenced either, so the caller has nothing to undo.
  EXPECT_EQ(m_log.take(), Events{});

  // The gap is measured from the current size, and exactly the limit is accepted.
  fill(m_array, "A");
  m_array->replace(16777217, object(1));
  EXPECT_EQ(m_array->getSize(), 16777218u);
  EXPECT_EQ(m_array->get(16777216), nullptr);
  EXPECT_EQ(m_array->get(16777217), object(1));
  m_array->clear();
  EXPECT_EQ(m_log.take(), (Events{"addRef A", "addRef B", "release A", "release B"}));
}

TEST_F(ArrayOfObjectsTest, CopiesShareOrCloneTheSlotsWithNullsInPlace) {
  fill(m_array, "A-B");
  // A GUID is made on the first request. Asking here gives the source one before it is copied, so
  // the comparison below shows that the copies took it over.
  m_array->getGUID();
  struct Case {
    const char* name;
    // 0 and 1 are setItems with the clone flag off and on, 2 is copyUnsafe and 3 is clone.
    int mode;
    const char* expected;
    Events events;
  };
  const Case cases[] = {
      {"setItems shared", 0, "A-B", {"release D", "addRef A", "addRef B"}},
      {"setItems cloned", 1, "A'-B'", {"release D"}},
      {"copyUnsafe", 2, "A'-B'", {"release D"}},
      {"clone", 3, "A'-B'", {"release D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IArrayOfObjects* target = zor_createObject<IArrayOfObjects>();
    // D stands for old content, which the copy has to release.
    target->pushBack(object(3));
    m_log.take();
    if (c.mode == 0 || c.mode == 1) {
      target->setItems(m_array, c.mode == 1);
    } else if (c.mode == 2) {
      target->copyUnsafe(m_array);
    } else {
      // Clone makes its own target, so the prepared one is released here; that logs the same
      // "release D" as the other ways do.
      target->release();
      target = dynamic_cast<IArrayOfObjects*>(m_array->clone());
      ASSERT_NE(target, nullptr);
    }
    EXPECT_EQ(m_log.take(), c.events);
    EXPECT_EQ(describe(target), c.expected);
    EXPECT_EQ(target->getGUID(), m_array->getGUID());
    target->release();
    m_log.take();
  }
  // Copying an array onto itself must leave the items alone, even when clones are asked for:
  // clearing the target first would empty the source.
  m_array->setItems(m_array, TRUE);
  m_array->getArrayOfObjectsReserved()->copy_This(m_array, FALSE);
  EXPECT_EQ(describe(m_array), "A-B");
  EXPECT_EQ(m_log.take(), Events{});
}

TEST_F(ArrayOfObjectsTest, TheGUIDServicesReachEveryItemWhateverTheFlag) {
  fill(m_array, "A-B");
  // Only A gets a GUID, so B is visited below but adds nothing to the collected list.
  object(0)->getGUID();
  m_log.take();
  m_array->collectResourceGUIDReferences(FALSE, zor_core_test::untouchedResourceSet());
  zor::List<zor::GUID_t> guids;
  m_array->collectGUIDsWhereAvailable(FALSE, guids);
  zor::HashMap<zor::GUID_t, zor::GUID_t> renewed;
  m_array->replaceGUIDsWhereAvailable(TRUE, renewed);
  EXPECT_EQ(m_log.take(), (Events{"collectResources A 0", "collectResources B 0", "collectGUIDs A 0",
                                  "collectGUIDs B 0", "replaceGUIDs A 1", "replaceGUIDs B 1"}));
  // The array's own GUID is still zero; only A has one.
  ASSERT_EQ(guids.getSize(), 1u);
  EXPECT_EQ(guids.front(), object(0)->getGUID());

  // Held by value, so it still has the old GUID after the object's own has changed.
  const zor::GUID_t before = object(0)->getGUID();
  m_array->regenerateGUIDsWhereAvailable(FALSE);
  EXPECT_NE(object(0)->getGUID(), before);
  m_log.take();
}

TEST_F(ArrayOfObjectsTest, ClearAndDestructionReleaseEveryNonNullSlot) {
  // A is stored twice and is released once for each slot; the null slot is skipped.
  fill(m_array, "A-BA");
  m_log.take();
  m_array->clear();
  EXPECT_EQ(m_log.take(), (Events{"release A", "release B", "release A"}));
  EXPECT_EQ(m_array->getAllocatedSize(), 0u);
  fill(m_array, "C");
  m_log.take();
  m_array->release();
  // Keeps TearDown from releasing the array a second time.
  m_array = nullptr;
  EXPECT_EQ(m_log.take(), Events{"release C"});
}

}  // namespace
