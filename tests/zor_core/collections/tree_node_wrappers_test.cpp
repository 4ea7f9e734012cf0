// The tree-node wrappers: their own operations keep their slots after IObject's, a class of another
// module derived from the list form's wrapper is the parent its children name (and calls through
// that parent reach the derived class), and the flag of absent children reaches the written
// document. That every operation is forwarded is checked for every wrapper at once, from the
// operation lists.
#include <gtest/gtest.h>

#include <cstdint>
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

class TreeNodeWrapperTest : public zor_core_test::TreeNodeTest {};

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
