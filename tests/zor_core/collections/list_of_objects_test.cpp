// The list of objects: which operation takes and drops which reference, the node positions of
// inserts and removals, the warnings of the container, copies shallow and deep, swap, and the GUID
// services that stop at the list itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/collections/list_of_objects.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/collections/support/probe_object.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::IListOfObjects;
using zor::IObject;
using zor_core_test::CountingObject;
using zor_core_test::ProbeObject;
using zor_core_test::ReferenceLog;

// What ReferenceLog::take() returns: the events in the order they happened, such as "addRef A".
// Tests compare the whole sequence, so an extra or misplaced event fails too.
typedef std::vector<std::string> Events;

class ListOfObjectsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    m_list = zor_createObject<IListOfObjects>();
    ASSERT_NE(m_list, nullptr);
    // The position in m_objects follows the letter, so object(0) is A and object(3) is D; fill()
    // relies on this.
    for (const char* name : {"A", "B", "C", "D"}) {
      // Each test's own reference, given back in TearDown.
      m_objects.push_back(new ProbeObject(&m_log, name));
      m_objects.back()->addRef();
    }
    // Taking the events also empties the log, so the references added during setup do not show up
    // in a test's first check.
    m_log.take();
  }
  void TearDown() override {
    // The pointer is null when a test has released the list itself, or when SetUp stopped early.
    if (m_list != nullptr) {
      m_list->release();
    }
    for (CountingObject* object : m_objects) {
      // One call for the addRef in SetUp and one for the reference from new. A test that ends up
      // holding a further reference has to release it itself.
      object->release();
      object->release();
    }
    InstalledApplicationData::TearDown();
  }

  IObject* object(size_t p_index) { return m_objects[p_index]; }
  // Takes the letters A to D, and "-" for a null item: 'C' - 'A' gives index 2. Other characters
  // would index outside m_objects, as nothing checks them.
  void fill(IListOfObjects* p_list, const std::string& p_names) {
    for (char name : p_names) {
      p_list->pushBack(name == '-' ? nullptr : object(static_cast<size_t>(name - 'A')));
    }
  }
  // The items front to back by name, "-" for null.
  static std::string describe(IListOfObjects* p_list) {
    std::string names;
    for (IListOfObjects::iterator it = p_list->begin(); it != p_list->end(); ++it) {
      // The cast is used without a check, so lists given to this helper may hold only
      // CountingObject items and nulls. A clone reports its name with a mark, as "A'", which is
      // how the copy test tells it from the shared original.
      names += *it == nullptr ? "-" : dynamic_cast<CountingObject*>(*it)->getName();
    }
    return names;
  }

  ReferenceLog m_log;
  std::vector<CountingObject*> m_objects;
  IListOfObjects* m_list = nullptr;
};

TEST_F(ListOfObjectsTest, ANewListIsEmptyAndRegisteredUnderItsNameAndGUID) {
  EXPECT_TRUE(m_list->isEmpty());
  EXPECT_EQ(m_list->getSize(), 0u);
  // An empty list answers null here, and so does a list whose first item is null, so only
  // isEmpty() or getSize() can tell the two apart.
  EXPECT_EQ(m_list->front(), nullptr);
  EXPECT_EQ(m_list->backConst(), nullptr);
  EXPECT_TRUE(m_list->begin() == m_list->end());
  EXPECT_STREQ(m_list->getClassName().getData(), "ListOfObjects");
  EXPECT_EQ(m_list->getClassGUID(), zor_makeGUID("5deface1-0c16-47c9-b72a-cb416064089a"));
  EXPECT_EQ(m_list->getClassTemplateTypeName().getLength(), 0u);

  IObject* byName = zor_createObjectFromName(zor::String("ListOfObjects"));
  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(m_list->getClassGUID(), zor::String());
  EXPECT_NE(dynamic_cast<zor::ListOfObjects*>(byName), nullptr);
  EXPECT_NE(dynamic_cast<zor::ListOfObjects*>(byGUID), nullptr);
  // Both factory calls hand the caller a reference, which has to be given back here.
  byName->release();
  byGUID->release();
}

// A pop does not return the item and does not release it either. Code that pops has to read
// front() or back() first and then release the item itself, or the object leaks.
TEST_F(ListOfObjectsTest, PushesTakeAReferenceAndPopsHandTheListsReferenceOver) {
  fill(m_list, "ABC");
  m_list->pushFront(object(3));
  EXPECT_EQ(m_log.take(), (Events{"addRef A", "addRef B", "addRef C", "addRef D"}));
  EXPECT_EQ(describe(m_list), "DABC");
  EXPECT_EQ(m_list->front(), object(3));
  EXPECT_EQ(m_list->back(), object(2));

  m_list->popFront();
  m_list->popBack();
  EXPECT_EQ(describe(m_list), "AB");
  EXPECT_EQ(m_log.take(), Events{});
  // D and C keep the reference the list held.
  EXPECT_EQ(object(3)->getRefCount(), 2u);
  EXPECT_EQ(object(2)->getRefCount(), 2u);
  // Gives back what the pops handed over; without these calls the two releases in TearDown would
  // not destroy D and C.
  object(3)->release();
  object(2)->release();
  m_log.take();
}

TEST_F(ListOfObjectsTest, PoppingAnEmptyListWarnsAndChangesNothing) {
  const std::string front = zor_core_test::captureStdout([&] { m_list->popFront(); });
  const std::string back = zor_core_test::captureStdout([&] { m_list->popBack(); });
  EXPECT_TRUE(zor_core_test::contains(front, "Cannot pop further, the list is empty")) << front;
  // The warning carries the full signature of the container method; "[with T = ...]" is the way
  // GCC prints a template instance.
  EXPECT_TRUE(zor_core_test::contains(front, "void zor::List<T>::popFront() [with T = zor::IObject*]")) << front;
  EXPECT_TRUE(zor_core_test::contains(back, "void zor::List<T>::popBack() [with T = zor::IObject*]")) << back;
  EXPECT_TRUE(m_list->isEmpty());
}

TEST_F(ListOfObjectsTest, NullItemsAndRepeatedItemsAreNodesOfTheirOwn) {
  m_list->pushFront(nullptr);
  fill(m_list, "AA");
  EXPECT_EQ(m_list->getSize(), 3u);
  EXPECT_EQ(m_list->front(), nullptr);
  EXPECT_EQ(m_list->count(nullptr), 1u);
  EXPECT_EQ(m_list->count(object(0)), 2u);
  EXPECT_EQ(m_list->count(object(1)), 0u);
  // The occurrence nearer the front.
  IListOfObjects::iterator second = m_list->begin();
  ++second;
  EXPECT_TRUE(m_list->find(object(0)) == second);
  EXPECT_TRUE(m_list->findConst(object(1)) == m_list->endConst());
  m_log.take();

  m_list->clear();
  // Three nodes but two releases: the object stored twice is released once per node, and the null
  // is skipped.
  EXPECT_EQ(m_log.take(), (Events{"release A", "release A"}));
  EXPECT_TRUE(m_list->isEmpty());
  EXPECT_TRUE(m_list->isDirty());
}

// Inserting before position 1 and after position 0 must both give ADBC. At the end there is no
// node to go before or after, so the flag makes no difference and the item is appended.
TEST_F(ListOfObjectsTest, InsertGoesBeforeOrAfterItsPositionAndAppendsAtTheEnd) {
  struct Case {
    const char* name;
    int position;  // a node index, or -1 for the end
    bool after;
    const char* expected;
  };
  const Case cases[] = {
      {"before the first", 0, false, "DABC"},
      {"before the middle", 1, false, "ADBC"},
      {"after the last", 2, true, "ABCD"},
      {"after the first", 0, true, "ADBC"},
      {"at the end", -1, false, "ABCD"},
      {"after the end", -1, true, "ABCD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_list->clear();
    fill(m_list, "ABC");
    // For -1 the position starts at the end, and the loop below does not run, since 0 is not less
    // than -1.
    IListOfObjects::iterator position = c.position < 0 ? m_list->end() : m_list->begin();
    for (int i = 0; i < c.position; ++i) {
      ++position;
    }
    // Drops the releases of the last round's clear() and the references taken by fill(), leaving
    // just the insert to be checked.
    m_log.take();
    m_list->insert(position, c.after, object(3));
    EXPECT_EQ(describe(m_list), c.expected);
    EXPECT_EQ(m_log.take(), Events{"addRef D"});
  }
}

TEST_F(ListOfObjectsTest, RemoveReleasesItsItemAndWarnsAtTheEnd) {
  fill(m_list, "A-B");
  m_log.take();
  IListOfObjects::iterator position = m_list->find(object(0));
  m_list->remove(position);
  // Looked up afresh, as the node behind the old position has been removed. Null can be searched
  // for like any item, and removing its node releases nothing.
  position = m_list->find(nullptr);
  m_list->remove(position);
  EXPECT_EQ(describe(m_list), "B");
  EXPECT_EQ(m_log.take(), Events{"release A"});

  // The end refers to no item, so removing it has to warn, release nothing and leave B in place.
  IListOfObjects::iterator end = m_list->end();
  const std::string output = zor_core_test::captureStdout([&] { m_list->remove(end); });
  EXPECT_TRUE(zor_core_test::contains(output, "Unable to remove NULL entry from the list")) << output;
  EXPECT_TRUE(zor_core_test::contains(output, "void zor::List<T>::remove(")) << output;
  EXPECT_EQ(describe(m_list), "B");
  EXPECT_EQ(m_log.take(), Events{});
}

// The range leaves out its last position: from 1 to 3 removes B and C and keeps D. Equal positions
// make an empty range, which removes nothing and is not worth a warning.
TEST_F(ListOfObjectsTest, RemoveRangeReleasesExactlyTheItemsItUnlinks) {
  struct Case {
    const char* name;
    int first;
    int last;  // -1 for the end
    const char* expected;
    Events released;
  };
  const Case cases[] = {
      {"an inner range", 1, 3, "AD", {"release B", "release C"}},
      {"to the end", 2, -1, "AB", {"release C", "release D"}},
      {"the whole list", 0, -1, "", {"release A", "release B", "release C", "release D"}},
      {"an empty range", 2, 2, "ABCD", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_list->clear();
    fill(m_list, "ABCD");
    m_log.take();
    // The index is turned into a position by finding the object, which works because the four
    // items are all different.
    IListOfObjects::iterator first = m_list->find(object(static_cast<size_t>(c.first)));
    IListOfObjects::iterator last = c.last < 0 ? m_list->end() : m_list->find(object(static_cast<size_t>(c.last)));
    const std::string output = zor_core_test::captureStdout([&] { m_list->removeRange(first, last); });
    EXPECT_EQ(describe(m_list), c.expected);
    EXPECT_EQ(m_log.take(), c.released);
    EXPECT_EQ(output, "");
  }
}

TEST_F(ListOfObjectsTest, SwapExchangesTheNodesWithoutCounting) {
  IListOfObjects* other = zor_createObject<IListOfObjects>();
  fill(m_list, "ABC");
  m_log.take();
  m_list->swap(other);
  EXPECT_TRUE(m_list->isEmpty());
  EXPECT_EQ(describe(other), "ABC");
  EXPECT_EQ(m_log.take(), Events{});
  // The references moved along with the nodes, so the releases come from the list that holds them
  // now and not from the one that took them.
  other->release();
  EXPECT_EQ(m_log.take(), (Events{"release A", "release B", "release C"}));
}

// Sharing adds a reference to each original that is not null, while the cloning ways leave the
// originals' counts alone. All five must keep the null between its neighbours, so that positions
// in the copy match those in the source.
TEST_F(ListOfObjectsTest, CopiesShareOrCloneTheItemsWithNullsInPlace) {
  enum class Copy { SHARED, CLONED, COPY_UNSAFE, CLONE, ROOT_COPY };
  struct Case {
    const char* name;
    Copy copy;
    const char* expected;
    Events events;
  };
  const Case cases[] = {
      {"setItems shared", Copy::SHARED, "A-B", {"addRef A", "addRef B"}},
      {"setItems cloned", Copy::CLONED, "A'-B'", {}},
      {"copyUnsafe", Copy::COPY_UNSAFE, "A'-B'", {}},
      {"clone", Copy::CLONE, "A'-B'", {}},
      {"the root's copy", Copy::ROOT_COPY, "A'-B'", {}},
  };
  fill(m_list, "A-B");
  // A copy takes the source's GUID.
  m_list->getGUID();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IListOfObjects* target = zor_createObject<IListOfObjects>();
    // What the target held before is released by every copy.
    target->pushBack(object(3));
    m_log.take();
    switch (c.copy) {
      case Copy::SHARED:
        target->setItems(m_list, FALSE);
        break;
      case Copy::CLONED:
        target->setItems(m_list, TRUE);
        break;
      case Copy::COPY_UNSAFE:
        target->copyUnsafe(m_list);
        break;
      case Copy::CLONE:
        // clone() makes its own list, so the prepared target is given up first. That also logs
        // "release D", which lets this row share the expectation of the others.
        target->release();
        target = dynamic_cast<IListOfObjects*>(m_list->clone());
        ASSERT_NE(target, nullptr);
        break;
      case Copy::ROOT_COPY:
        target->copy(m_list);
        break;
    }
    Events expected = c.events;
    // The old item goes before the new ones come: the shared row expects "release D", "addRef A",
    // "addRef B" in just this order.
    expected.insert(expected.begin(), "release D");
    EXPECT_EQ(m_log.take(), expected);
    EXPECT_EQ(describe(target), c.expected);
    EXPECT_EQ(target->getGUID(), m_list->getGUID());
    EXPECT_EQ(describe(m_list), "A-B");
    target->release();
    m_log.take();
  }
}

// A copy releases the target's old items before it takes the source's. With one list as both, that
// would empty the source before it was read, so the case has to be caught before anything is
// released.
TEST_F(ListOfObjectsTest, CopyingTheListOntoItselfChangesNothing) {
  fill(m_list, "AB");
  m_log.take();
  m_list->setItems(m_list, FALSE);
  m_list->setItems(m_list, TRUE);
  m_list->copyUnsafe(m_list);
  m_list->getListOfObjectsReserved()->copy_This(m_list, FALSE);
  EXPECT_EQ(describe(m_list), "AB");
  EXPECT_EQ(m_log.take(), Events{});
}

TEST_F(ListOfObjectsTest, OnlyTheResourceCollectorVisitsTheItems) {
  fill(m_list, "A-B");
  m_log.take();
  m_list->collectResourceGUIDReferences(FALSE, zor_core_test::untouchedResourceSet());
  EXPECT_EQ(m_log.take(), (Events{"collectResources A 0", "collectResources B 0"}));

  // Gives A a GUID of its own, so the single GUID collected below shows that the list did not look
  // into its items, not that they had none to offer.
  object(0)->getGUID();
  // Kept as a copy, because the list's own GUID is replaced further down and the last check
  // compares against the old one.
  const zor::GUID_t own = m_list->getGUID();
  zor::List<zor::GUID_t> guids;
  m_list->collectGUIDsWhereAvailable(TRUE, guids);
  ASSERT_EQ(guids.getSize(), 1u);
  EXPECT_EQ(guids.front(), own);
  zor::HashMap<zor::GUID_t, zor::GUID_t> renewed;
  m_list->replaceGUIDsWhereAvailable(TRUE, renewed);
  m_list->regenerateGUIDsWhereAvailable(TRUE);
  // None of the three GUID calls reached an item, although all were made with TRUE.
  EXPECT_EQ(m_log.take(), Events{});
  EXPECT_NE(m_list->getGUID(), own);
}

TEST_F(ListOfObjectsTest, DestroyingTheListReleasesEveryItem) {
  fill(m_list, "AB-A");
  m_log.take();
  m_list->release();
  // Keeps TearDown from releasing the destroyed list a second time.
  m_list = nullptr;
  // Front to back, with A released once for each of its two nodes and nothing for the null. The
  // objects themselves live on through the fixture's references.
  EXPECT_EQ(m_log.take(), (Events{"release A", "release B", "release A"}));
}

}  // namespace
