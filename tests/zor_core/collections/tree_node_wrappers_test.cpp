// The tree-node wrappers: every own operation reaches the same slot of the wrapped node with its
// arguments and hands back its result, a class of another module derived from the list form's
// wrapper is the parent its children name (and calls through that parent reach the derived
// class), and the flag of absent children reaches the written document.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_tree_node_array_of_objects.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_core/collections/support/tree_node_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/object/serialized_passes.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::GUID_t;
using zor::IArrayOfObjects;
using zor::IListOfObjects;
using zor::IObject;
using zor::ITreeNodeArrayOfObjects;
using zor::ITreeNodeListOfObjects;
using zor::String;

// Every call that reached a recording node, in order, with its argument as a number.
struct SequenceNodeCall {
  std::string m_name;
  uintptr_t m_argument;
  bool operator==(const SequenceNodeCall& p_other) const {
    return m_name == p_other.m_name && m_argument == p_other.m_argument;
  }
};
std::vector<SequenceNodeCall> g_sequenceNodeCalls;

uintptr_t notedSequence(const char* p_name, uintptr_t p_argument) {
  g_sequenceNodeCalls.push_back({p_name, p_argument});
  return p_argument;
}
template <typename T>
uintptr_t sequenceNumber(T* p_pointer) {
  return reinterpret_cast<uintptr_t>(p_pointer);
}
template <typename T>
T* fake(uintptr_t p_value) {
  return reinterpret_cast<T*>(p_value);
}

// Each operation notes itself and answers with a value derived from its argument, so the test
// sees both directions of the forwarding.
class RecordingTreeNodeList : public zor::ObjectT<ITreeNodeListOfObjects> {
 public:
  void setItems(const ITreeNodeListOfObjects* p_src, bool_t p_clone) override {
    notedSequence("setItems", sequenceNumber(p_src) + p_clone);
  }
  bool_t pushFront(ITreeNodeListOfObjects* p_node) override { return notedSequence("pushFront", sequenceNumber(p_node)) & 1; }
  bool_t pushBack(ITreeNodeListOfObjects* p_node) override { return notedSequence("pushBack", sequenceNumber(p_node)) & 1; }
  bool_t remove(ITreeNodeListOfObjects* p_node) override { return notedSequence("remove", sequenceNumber(p_node)) & 1; }
  ITreeNodeListOfObjects* getParent(uint32_t p_levels) const override {
    return fake<ITreeNodeListOfObjects>(notedSequence("getParent", p_levels) + 0x100);
  }
  void setParent(ITreeNodeListOfObjects* p_parent) override { notedSequence("setParent", sequenceNumber(p_parent)); }
  ITreeNodeListOfObjects* findParentByGUID(const GUID_t& p_guid) const override {
    return fake<ITreeNodeListOfObjects>(notedSequence("findParentByGUID", p_guid.m_bytes[0]) + 0x200);
  }
  ITreeNodeListOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return fake<ITreeNodeListOfObjects>(notedSequence("findNodeByGUID", p_guid.m_bytes[0] + p_recursive) + 0x300);
  }
  IListOfObjects* getNodes() const override { return fake<IListOfObjects>(notedSequence("getNodes", 0x400)); }
  void clearNodes() override { notedSequence("clearNodes", 0); }
  ITreeNodeListOfObjects* getRoot() const override { return fake<ITreeNodeListOfObjects>(notedSequence("getRoot", 0x500)); }
  zor::TreeNodeListOfObjectsReserved* getTreeNodeListOfObjectsReserved() const override {
    return fake<zor::TreeNodeListOfObjectsReserved>(notedSequence("getTreeNodeListOfObjectsReserved", 0x600));
  }
  IObject* clone() const override { return new RecordingTreeNodeList(); }
};

class RecordingTreeNodeArray : public zor::ObjectT<ITreeNodeArrayOfObjects> {
 public:
  void setItems(const ITreeNodeArrayOfObjects* p_src, bool_t p_clone) override {
    notedSequence("setItems", sequenceNumber(p_src) + p_clone);
  }
  bool_t pushBack(ITreeNodeArrayOfObjects* p_node) override { return notedSequence("pushBack", sequenceNumber(p_node)) & 1; }
  ITreeNodeArrayOfObjects* getParent(uint32_t p_levels) const override {
    return fake<ITreeNodeArrayOfObjects>(notedSequence("getParent", p_levels) + 0x100);
  }
  void setParent(ITreeNodeArrayOfObjects* p_parent) override { notedSequence("setParent", sequenceNumber(p_parent)); }
  ITreeNodeArrayOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return fake<ITreeNodeArrayOfObjects>(notedSequence("findNodeByGUID", p_guid.m_bytes[0] + p_recursive) + 0x300);
  }
  IArrayOfObjects* getNodes() const override { return fake<IArrayOfObjects>(notedSequence("getNodes", 0x400)); }
  void clearNodes() override { notedSequence("clearNodes", 0); }
  zor::TreeNodeArrayOfObjectsReserved* getTreeNodeArrayOfObjectsReserved() const override {
    return fake<zor::TreeNodeArrayOfObjectsReserved>(notedSequence("getTreeNodeArrayOfObjectsReserved", 0x600));
  }
  IObject* clone() const override { return new RecordingTreeNodeArray(); }
};

// One forwarded call: what the wrapper is asked, what the fake must have seen, and what the
// wrapper must hand back.
template <typename W>
struct SequenceForwardCase {
  const char* m_name;
  std::function<uintptr_t(W*)> m_call;
  uintptr_t m_argument;
  uintptr_t m_result;
};

template <typename W>
void expectSequenceForwarding(W* p_wrapper, const std::vector<SequenceForwardCase<W>>& p_cases) {
  for (const SequenceForwardCase<W>& c : p_cases) {
    SCOPED_TRACE(c.m_name);
    g_sequenceNodeCalls.clear();
    EXPECT_EQ(c.m_call(p_wrapper), c.m_result);
    EXPECT_EQ(g_sequenceNodeCalls, (std::vector<SequenceNodeCall>{{c.m_name, c.m_argument}}));
  }
}

// A node of another module with an interface of its own, over the list form's wrapper, as the
// scene and widget elements are.
class ITaggedNode : public ITreeNodeListOfObjects {
 public:
  virtual int getTag() const = 0;
};

class TaggedNode : public zor::WTreeNodeListOfObjectsT<ITaggedNode, ITreeNodeListOfObjects> {
 public:
  explicit TaggedNode(int p_tag) : m_tag(p_tag) { initObjectInterface(); }
  int getTag() const override { return m_tag; }
  bool_t pushBack(ITreeNodeListOfObjects* p_node) override {
    ++m_pushes;
    return WTreeNodeListOfObjectsT::pushBack(p_node);
  }

  int m_tag;
  int m_pushes = 0;
};

// Writes itself always without its children, through the wrapper's fifth flag.
class ChildlessNode : public zor::WTreeNodeListOfObjects {
 public:
  ChildlessNode() { initObjectInterface(); }
  bool_t writeSerialized(zor::ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) override {
    return zor::zor_writeSerializedPasses(p_serializer, [&](bool_t p_attributePass) {
      return writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag, TRUE);
    });
  }
};

class TreeNodeWrapperTest : public zor_core_test::TreeNodeTest {
 protected:
  void SetUp() override {
    TreeNodeTest::SetUp();
    g_sequenceNodeCalls.clear();
  }
};

#if defined(__x86_64__) || defined(__aarch64__)
TEST(TreeNodeLayoutTest, TheOwnOperationsFollowIObjectsInTheirOrder) {
  using zor_core_test::slotOf;
  EXPECT_EQ(slotOf(&ITreeNodeListOfObjects::setItems), 43u);
  EXPECT_EQ(slotOf(&ITreeNodeListOfObjects::remove), 46u);
  EXPECT_EQ(slotOf(&ITreeNodeListOfObjects::findNodeByGUID), 50u);
  EXPECT_EQ(slotOf(&ITreeNodeListOfObjects::getRoot), 53u);
  EXPECT_EQ(slotOf(&ITreeNodeListOfObjects::getTreeNodeListOfObjectsReserved), 54u);
  EXPECT_EQ(slotOf(&ITaggedNode::getTag), 55u);
  EXPECT_EQ(slotOf(&ITreeNodeArrayOfObjects::setItems), 43u);
  EXPECT_EQ(slotOf(&ITreeNodeArrayOfObjects::findNodeByGUID), 47u);
  EXPECT_EQ(slotOf(&ITreeNodeArrayOfObjects::getTreeNodeArrayOfObjectsReserved), 50u);
}
#endif

TEST_F(TreeNodeWrapperTest, TheListFormsOperationsForwardWithTheirArgumentsAndResults) {
  typedef zor_core_test::ExtendedWrapper<zor::WTreeNodeListOfObjects> Wrapper;
  zor_setInterfaceAllocator<ITreeNodeListOfObjects>(
      m_appData, &zor_core_test::allocateAs<ITreeNodeListOfObjects, RecordingTreeNodeList>);
  Wrapper* wrapper = new Wrapper();
  ASSERT_NE(dynamic_cast<RecordingTreeNodeList*>(wrapper->inner()), nullptr);
  GUID_t guid;
  guid.m_bytes[0] = 0x20;
  auto node = [](uintptr_t p_value) { return fake<ITreeNodeListOfObjects>(p_value); };
  const std::vector<SequenceForwardCase<Wrapper>> cases = {
      {"setItems", [&](Wrapper* w) { w->setItems(node(0x1000), TRUE); return uintptr_t(0); }, 0x1001, 0},
      {"pushFront", [&](Wrapper* w) { return uintptr_t(w->pushFront(node(0x1003))); }, 0x1003, 1},
      {"pushBack", [&](Wrapper* w) { return uintptr_t(w->pushBack(node(0x1004))); }, 0x1004, 0},
      {"remove", [&](Wrapper* w) { return uintptr_t(w->remove(node(0x1005))); }, 0x1005, 1},
      {"getParent", [&](Wrapper* w) { return sequenceNumber(w->getParent(3)); }, 3, 0x103},
      {"setParent", [&](Wrapper* w) { w->setParent(node(0x1006)); return uintptr_t(0); }, 0x1006, 0},
      {"findParentByGUID", [&](Wrapper* w) { return sequenceNumber(w->findParentByGUID(guid)); }, 0x20, 0x220},
      {"findNodeByGUID", [&](Wrapper* w) { return sequenceNumber(w->findNodeByGUID(guid, TRUE)); }, 0x21, 0x321},
      {"getNodes", [&](Wrapper* w) { return sequenceNumber(w->getNodes()); }, 0x400, 0x400},
      {"clearNodes", [&](Wrapper* w) { w->clearNodes(); return uintptr_t(0); }, 0, 0},
      {"getRoot", [&](Wrapper* w) { return sequenceNumber(w->getRoot()); }, 0x500, 0x500},
      {"getTreeNodeListOfObjectsReserved",
       [&](Wrapper* w) { return sequenceNumber(w->getTreeNodeListOfObjectsReserved()); }, 0x600, 0x600},
  };
  expectSequenceForwarding(wrapper, cases);
  wrapper->release();
}

TEST_F(TreeNodeWrapperTest, TheArrayFormsOperationsForwardWithTheirArgumentsAndResults) {
  typedef zor_core_test::ExtendedWrapper<zor::WTreeNodeArrayOfObjects> Wrapper;
  zor_setInterfaceAllocator<ITreeNodeArrayOfObjects>(
      m_appData, &zor_core_test::allocateAs<ITreeNodeArrayOfObjects, RecordingTreeNodeArray>);
  Wrapper* wrapper = new Wrapper();
  ASSERT_NE(dynamic_cast<RecordingTreeNodeArray*>(wrapper->inner()), nullptr);
  GUID_t guid;
  guid.m_bytes[0] = 0x30;
  auto node = [](uintptr_t p_value) { return fake<ITreeNodeArrayOfObjects>(p_value); };
  const std::vector<SequenceForwardCase<Wrapper>> cases = {
      {"setItems", [&](Wrapper* w) { w->setItems(node(0x2000), FALSE); return uintptr_t(0); }, 0x2000, 0},
      {"pushBack", [&](Wrapper* w) { return uintptr_t(w->pushBack(node(0x2001))); }, 0x2001, 1},
      {"getParent", [&](Wrapper* w) { return sequenceNumber(w->getParent(0)); }, 0, 0x100},
      {"setParent", [&](Wrapper* w) { w->setParent(node(0x2002)); return uintptr_t(0); }, 0x2002, 0},
      {"findNodeByGUID", [&](Wrapper* w) { return sequenceNumber(w->findNodeByGUID(guid, FALSE)); }, 0x30, 0x330},
      {"getNodes", [&](Wrapper* w) { return sequenceNumber(w->getNodes()); }, 0x400, 0x400},
      {"clearNodes", [&](Wrapper* w) { w->clearNodes(); return uintptr_t(0); }, 0, 0},
      {"getTreeNodeArrayOfObjectsReserved",
       [&](Wrapper* w) { return sequenceNumber(w->getTreeNodeArrayOfObjectsReserved()); }, 0x600, 0x600},
  };
  expectSequenceForwarding(wrapper, cases);
  wrapper->release();
}

TEST_F(TreeNodeWrapperTest, ADerivedNodeIsTheParentItsChildrenNameAndCallsReachIt) {
  TaggedNode* tagged = new TaggedNode(7);
  ITreeNodeListOfObjects* child = zor_createObject<ITreeNodeListOfObjects>();
  ITreeNodeListOfObjects* grandchild = zor_createObject<ITreeNodeListOfObjects>();
  ASSERT_TRUE(tagged->pushBack(child));
  ASSERT_TRUE(child->pushBack(grandchild));
  EXPECT_EQ(tagged->findNodeByGUID(grandchild->getGUID(), TRUE), grandchild);

  ITreeNodeListOfObjects* parent = child->getParent(1);
  ASSERT_EQ(parent, static_cast<ITreeNodeListOfObjects*>(tagged));
  ASSERT_NE(dynamic_cast<ITaggedNode*>(parent), nullptr);
  EXPECT_EQ(dynamic_cast<ITaggedNode*>(parent)->getTag(), 7);
  // The derived object counts its own references: the walk added one to it.
  EXPECT_EQ(tagged->getRefCount(), 1u);
  ITreeNodeListOfObjects* sibling = zor_createObject<ITreeNodeListOfObjects>();
  const int pushesBefore = tagged->m_pushes;
  EXPECT_TRUE(parent->pushBack(sibling));
  EXPECT_EQ(tagged->m_pushes, pushesBefore + 1);
  parent->release();

  ITreeNodeListOfObjects* root = grandchild->getRoot();
  EXPECT_EQ(root, static_cast<ITreeNodeListOfObjects*>(tagged));
  root->release();
  ITreeNodeListOfObjects* byGUID = grandchild->findParentByGUID(tagged->getGUID());
  EXPECT_EQ(byGUID, static_cast<ITreeNodeListOfObjects*>(tagged));
  byGUID->release();

  // A copy into another derived node runs that node's insertion for every child.
  TaggedNode* copy = new TaggedNode(8);
  copy->setItems(tagged, FALSE);
  EXPECT_EQ(copy->m_pushes, 2);
  ITreeNodeListOfObjects* copiedParent = sibling->getParent(1);
  EXPECT_EQ(copiedParent, static_cast<ITreeNodeListOfObjects*>(copy));
  copiedParent->release();
  copy->release();

  // The derived node goes first; its children outlive it without a link to it.
  tagged->release();
  EXPECT_EQ(child->getParent(1), nullptr);
  EXPECT_EQ(sibling->getParent(1), nullptr);
  EXPECT_EQ(child->getRefCount(), 0u);
  for (ITreeNodeListOfObjects* node : {grandchild, sibling, child}) {
    node->release();
  }
}

TEST_F(TreeNodeWrapperTest, TheFlagOfAbsentChildrenWritesNodesAsNull) {
  for (const std::string& format : zor_core_test::treeNodeFormats()) {
    SCOPED_TRACE(format);
    ChildlessNode* childless = new ChildlessNode();
    zor::WTreeNodeListOfObjects* plain = new zor_core_test::ExtendedWrapper<zor::WTreeNodeListOfObjects>();
    for (zor::WTreeNodeListOfObjects* node : {static_cast<zor::WTreeNodeListOfObjects*>(childless), plain}) {
      ITreeNodeListOfObjects* child = zor_createObject<ITreeNodeListOfObjects>();
      ASSERT_TRUE(node->pushBack(child));
      child->release();
    }
    const GUID_t guid = childless->getGUID();
    IObject* withoutChildren = zor_core_test::roundTrip(childless, format);
    IObject* withChildren = zor_core_test::roundTrip(plain, format);
    auto* loadedWithout = dynamic_cast<ITreeNodeListOfObjects*>(withoutChildren);
    auto* loadedWith = dynamic_cast<ITreeNodeListOfObjects*>(withChildren);
    ASSERT_NE(loadedWithout, nullptr);
    ASSERT_NE(loadedWith, nullptr);
    EXPECT_TRUE(loadedWithout->getGUID() == guid);
    EXPECT_EQ(loadedWithout->getNodes(), nullptr);
    ASSERT_NE(loadedWith->getNodes(), nullptr);
    EXPECT_EQ(loadedWith->getNodes()->getSize(), 1u);
    for (IObject* object :
         {withoutChildren, withChildren, static_cast<IObject*>(childless), static_cast<IObject*>(plain)}) {
      object->release();
    }
  }
}

}  // namespace
