// The list and array wrappers: every operation of their own reaches the same operation of the
// wrapped object with its arguments and hands back its result, iterators by value included; and
// over the core's own classes the wrappers copy, read and write through the companions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/wrappers/w_array_of_objects.h"
#include "zor_common/wrappers/w_list_of_objects.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::IArrayOfObjects;
using zor::IListOfObjects;
using zor::IObject;
using zor::List;

struct Call {
  std::string name;
  std::vector<const void*> arguments;
  bool operator==(const Call& p_other) const { return name == p_other.name && arguments == p_other.arguments; }
};
std::vector<Call> g_calls;

void note(const char* p_name, std::vector<const void*> p_arguments = {}) {
  g_calls.push_back({p_name, std::move(p_arguments)});
}

// Recognisable results: an iterator whose container field is a marker address, and markers for
// the pointers the fakes hand back.
IListOfObjects::iterator markedIterator(uintptr_t p_mark) {
  return IListOfObjects::iterator(reinterpret_cast<List<IObject*>*>(p_mark), nullptr, nullptr);
}
IListOfObjects::const_iterator markedConstIterator(uintptr_t p_mark) {
  return IListOfObjects::const_iterator(reinterpret_cast<const List<IObject*>*>(p_mark), nullptr, nullptr);
}
template <typename T>
T* marker(uintptr_t p_mark) {
  return reinterpret_cast<T*>(p_mark);
}

class RecordingList : public zor::ObjectT<IListOfObjects> {
 public:
  void setItems(const IListOfObjects* p_src, bool_t p_clone) override {
    note(p_clone ? "setItems deep" : "setItems", {p_src});
  }
  iterator begin() override { return note("begin"), markedIterator(0x101); }
  const_iterator beginConst() const override { return note("beginConst"), markedConstIterator(0x102); }
  iterator end() override { return note("end"), markedIterator(0x103); }
  const_iterator endConst() const override { return note("endConst"), markedConstIterator(0x104); }
  bool_t isEmpty() const override { return note("isEmpty"), TRUE; }
  uint64_t getSize() const override { return note("getSize"), 77; }
  IObject* front() override { return note("front"), marker<IObject>(0x201); }
  IObject* frontConst() const override { return note("frontConst"), marker<IObject>(0x202); }
  IObject* back() override { return note("back"), marker<IObject>(0x203); }
  IObject* backConst() const override { return note("backConst"), marker<IObject>(0x204); }
  bool_t pushFront(IObject* p_object) override { return note("pushFront", {p_object}), TRUE; }
  void popFront() override { note("popFront"); }
  bool_t pushBack(IObject* p_object) override { return note("pushBack", {p_object}), TRUE; }
  void popBack() override { note("popBack"); }
  void insert(iterator& p_position, bool_t p_after, IObject* p_object) override {
    note(p_after ? "insert after" : "insert", {&p_position, p_object});
  }
  void remove(iterator& p_position) override { note("remove", {&p_position}); }
  void removeRange(iterator& p_first, iterator& p_last) override { note("removeRange", {&p_first, &p_last}); }
  void swap(IListOfObjects* p_other) override { note("swap", {p_other}); }
  iterator find(IObject* p_object) override { return note("find", {p_object}), markedIterator(0x105); }
  const_iterator findConst(IObject* p_object) const override {
    return note("findConst", {p_object}), markedConstIterator(0x106);
  }
  uint64_t count(IObject* p_object) const override { return note("count", {p_object}), 5; }
  zor::ListOfObjectsReserved* getListOfObjectsReserved() const override {
    return note("getListOfObjectsReserved"), marker<zor::ListOfObjectsReserved>(0x301);
  }
  IObject* clone() const override { return new RecordingList(); }
};

class RecordingArray : public zor::ObjectT<IArrayOfObjects> {
 public:
  void setItems(const IArrayOfObjects* p_src, bool_t p_clone) override {
    note(p_clone ? "setItems deep" : "setItems", {p_src});
  }
  void replace(uint32_t p_position, IObject* p_object) override {
    note("replace", {reinterpret_cast<const void*>(uintptr_t(p_position)), p_object});
  }
  IObject* get(uint32_t p_position) override {
    return note("get", {reinterpret_cast<const void*>(uintptr_t(p_position))}), marker<IObject>(0x201);
  }
  void pushBack(IObject* p_object) override { note("pushBack", {p_object}); }
  void popBack(IObject** p_out, uint64_t p_count) override {
    note("popBack", {p_out, reinterpret_cast<const void*>(uintptr_t(p_count))});
  }
  IObject** getData() const override { return note("getData"), marker<IObject*>(0x202); }
  uint64_t getSize() const override { return note("getSize"), 77; }
  uint64_t getAllocatedSize() const override { return note("getAllocatedSize"), 128; }
  zor::ArrayOfObjectsReserved* getArrayOfObjectsReserved() const override {
    return note("getArrayOfObjectsReserved"), marker<zor::ArrayOfObjectsReserved>(0x301);
  }
  IObject* clone() const override { return new RecordingArray(); }
};

// One forwarded operation: what the test calls through the interface, the call the fake must
// see, and whether the wrapper handed back the fake's result.
template <typename I>
struct Forwarding {
  std::function<bool(I*)> invoke;
  Call expected;
};

class CollectionWrappersTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    g_calls.clear();
  }

  template <typename I>
  void expectForwarding(I* p_wrapper, const std::vector<Forwarding<I>>& p_cases) {
    for (const Forwarding<I>& c : p_cases) {
      SCOPED_TRACE(c.expected.name);
      g_calls.clear();
      EXPECT_TRUE(c.invoke(p_wrapper));
      ASSERT_EQ(g_calls.size(), 1u);
      EXPECT_EQ(g_calls[0].name, c.expected.name);
      EXPECT_EQ(g_calls[0].arguments, c.expected.arguments);
    }
  }
};

TEST_F(CollectionWrappersTest, TheListWrapperForwardsEveryOperationWithItsArgumentsAndResult) {
  zor_setInterfaceAllocator<IListOfObjects>(m_appData, &zor_core_test::allocateAs<IListOfObjects, RecordingList>);
  auto* wrapper = new zor_core_test::ExtendedWrapper<zor::WListOfObjects>();
  ASSERT_NE(dynamic_cast<RecordingList*>(wrapper->inner()), nullptr);
  EXPECT_EQ(wrapper->inner()->getTLIObject(), static_cast<IObject*>(wrapper));
  IObject* item = marker<IObject>(0x401);
  IListOfObjects* other = marker<IListOfObjects>(0x402);
  IListOfObjects::iterator first = markedIterator(0x501);
  IListOfObjects::iterator last = markedIterator(0x502);
  typedef IListOfObjects L;
  const std::vector<Forwarding<L>> cases = {
      {[&](L* l) { return l->setItems(other, FALSE), true; }, {"setItems", {other}}},
      {[&](L* l) { return l->setItems(other, TRUE), true; }, {"setItems deep", {other}}},
      {[&](L* l) { return l->begin() == markedIterator(0x101); }, {"begin", {}}},
      {[&](L* l) { return l->beginConst() == markedConstIterator(0x102); }, {"beginConst", {}}},
      {[&](L* l) { return l->end() == markedIterator(0x103); }, {"end", {}}},
      {[&](L* l) { return l->endConst() == markedConstIterator(0x104); }, {"endConst", {}}},
      {[&](L* l) { return l->isEmpty() == TRUE; }, {"isEmpty", {}}},
      {[&](L* l) { return l->getSize() == 77; }, {"getSize", {}}},
      {[&](L* l) { return l->front() == marker<IObject>(0x201); }, {"front", {}}},
      {[&](L* l) { return l->frontConst() == marker<IObject>(0x202); }, {"frontConst", {}}},
      {[&](L* l) { return l->back() == marker<IObject>(0x203); }, {"back", {}}},
      {[&](L* l) { return l->backConst() == marker<IObject>(0x204); }, {"backConst", {}}},
      {[&](L* l) { return l->pushFront(item) == TRUE; }, {"pushFront", {item}}},
      {[&](L* l) { return l->popFront(), true; }, {"popFront", {}}},
      {[&](L* l) { return l->pushBack(item) == TRUE; }, {"pushBack", {item}}},
      {[&](L* l) { return l->popBack(), true; }, {"popBack", {}}},
      {[&](L* l) { return l->insert(first, FALSE, item), true; }, {"insert", {&first, item}}},
      {[&](L* l) { return l->insert(first, TRUE, item), true; }, {"insert after", {&first, item}}},
      {[&](L* l) { return l->remove(first), true; }, {"remove", {&first}}},
      {[&](L* l) { return l->removeRange(first, last), true; }, {"removeRange", {&first, &last}}},
      {[&](L* l) { return l->swap(other), true; }, {"swap", {other}}},
      {[&](L* l) { return l->find(item) == markedIterator(0x105); }, {"find", {item}}},
      {[&](L* l) { return l->findConst(item) == markedConstIterator(0x106); }, {"findConst", {item}}},
      {[&](L* l) { return l->count(item) == 5; }, {"count", {item}}},
      {[&](L* l) { return l->getListOfObjectsReserved() == marker<zor::ListOfObjectsReserved>(0x301); },
       {"getListOfObjectsReserved", {}}},
  };
  expectForwarding<L>(wrapper, cases);
  wrapper->release();
}

TEST_F(CollectionWrappersTest, TheArrayWrapperForwardsEveryOperationWithItsArgumentsAndResult) {
  zor_setInterfaceAllocator<IArrayOfObjects>(m_appData, &zor_core_test::allocateAs<IArrayOfObjects, RecordingArray>);
  auto* wrapper = new zor_core_test::ExtendedWrapper<zor::WArrayOfObjects>();
  ASSERT_NE(dynamic_cast<RecordingArray*>(wrapper->inner()), nullptr);
  IObject* item = marker<IObject>(0x401);
  IArrayOfObjects* other = marker<IArrayOfObjects>(0x402);
  IObject* out[2] = {};
  const void* seven = reinterpret_cast<const void*>(uintptr_t(7));
  typedef IArrayOfObjects A;
  const std::vector<Forwarding<A>> cases = {
      {[&](A* a) { return a->setItems(other, FALSE), true; }, {"setItems", {other}}},
      {[&](A* a) { return a->setItems(other, TRUE), true; }, {"setItems deep", {other}}},
      {[&](A* a) { return a->replace(7, item), true; }, {"replace", {seven, item}}},
      {[&](A* a) { return a->get(7) == marker<IObject>(0x201); }, {"get", {seven}}},
      {[&](A* a) { return a->pushBack(item), true; }, {"pushBack", {item}}},
      {[&](A* a) { return a->popBack(out, 7), true; }, {"popBack", {out, seven}}},
      {[&](A* a) { return a->getData() == marker<IObject*>(0x202); }, {"getData", {}}},
      {[&](A* a) { return a->getSize() == 77; }, {"getSize", {}}},
      {[&](A* a) { return a->getAllocatedSize() == 128; }, {"getAllocatedSize", {}}},
      {[&](A* a) { return a->getArrayOfObjectsReserved() == marker<zor::ArrayOfObjectsReserved>(0x301); },
       {"getArrayOfObjectsReserved", {}}},
  };
  expectForwarding<A>(wrapper, cases);
  wrapper->release();
}

TEST_F(CollectionWrappersTest, OverTheCoresClassesTheWrappersCopyThroughTheCompanions) {
  zor_core_test::ReferenceLog log;
  zor_core_test::CountingObject* item = new zor_core_test::CountingObject(&log, "A");
  auto* source = new zor_core_test::ExtendedWrapper<zor::WListOfObjects>();
  auto* copy = new zor_core_test::ExtendedWrapper<zor::WListOfObjects>();
  source->pushBack(item);
  EXPECT_STREQ(source->getClassName().getData(), "ListOfObjects");
  copy->copy_Backwards(source, FALSE);
  EXPECT_EQ(copy->getSize(), 1u);
  EXPECT_EQ(copy->front(), item);
  copy->release_This();
  EXPECT_TRUE(copy->isEmpty());

  auto* array = new zor_core_test::ExtendedWrapper<zor::WArrayOfObjects>();
  array->pushBack(item);
  auto* arrayCopy = new zor_core_test::ExtendedWrapper<zor::WArrayOfObjects>();
  arrayCopy->copy_Backwards(array, TRUE);
  ASSERT_EQ(arrayCopy->getSize(), 1u);
  EXPECT_NE(arrayCopy->get(0), item);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"addRef A", "addRef A", "release A", "addRef A"}));
  for (IObject* wrapper : std::vector<IObject*>{source, copy, array, arrayCopy}) {
    wrapper->release();
  }
  item->release();
}

}  // namespace
