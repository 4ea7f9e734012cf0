// The twin cases every ordered tree node shares. A twin is a clone of its sibling, so of the same
// GUID, and was never indexed: taken out of its parent's children behind the node's back while
// the caller still holds it, it must not keep a link to a parent that is cleared or goes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/object/i_object.h"
#include "zor_core/collections/support/tree_node_test_support.h"

namespace zor_core_test {

// What the twin checks need of one node kind.
template <typename Node>
struct TwinSteps {
  Node* (*m_make)();
  std::vector<zor::IObject*> (*m_childrenOf)(const Node*);
  // Takes p_child, the last child, out of p_parent's children without telling p_parent.
  void (*m_takeOut)(Node* p_parent, zor::IObject* p_child);
  // p_child reaches the parent it had, of GUID p_formerParentGUID, no more.
  void (*m_expectUnlinked)(Node* p_child, const zor::GUID_t& p_formerParentGUID);
};

template <typename Node>
void checkTwinTakenOutLosesItsLinkWhenTheParentIsClearedOrGoes(const TwinSteps<Node>& p_steps) {
  for (const bool destroyParent : {true, false}) {
    SCOPED_TRACE(destroyParent ? "parent released" : "parent cleared");
    Node* parent = p_steps.m_make();
    Node* first = p_steps.m_make();
    first->getGUID();
    auto* twin = dynamic_cast<Node*>(first->clone());
    ASSERT_NE(twin, nullptr);
    ASSERT_TRUE(twin->getGUID() == first->getGUID());
    ASSERT_TRUE(parent->pushBack(first));
    ASSERT_TRUE(parent->pushBack(twin));
    ASSERT_EQ(parent->findNodeByGUID(first->getGUID(), FALSE), first);
    p_steps.m_takeOut(parent, twin);
    ASSERT_EQ(p_steps.m_childrenOf(parent), (std::vector<zor::IObject*>{first}));
    const zor::GUID_t parentGUID = parent->getGUID();
    if (destroyParent) {
      parent->release();
    } else {
      parent->clearNodes();
    }
    p_steps.m_expectUnlinked(twin, parentGUID);
    if (!destroyParent) {
      parent->release();
    }
    twin->release();
    first->release();
  }
}

template <typename Node>
void checkTwinReadFromADocumentLosesItsLinkWhenTheParentGoes(const TwinSteps<Node>& p_steps) {
  Node* source = p_steps.m_make();
  Node* first = p_steps.m_make();
  first->getGUID();
  auto* twin = dynamic_cast<Node*>(first->clone());
  ASSERT_NE(twin, nullptr);
  ASSERT_TRUE(source->pushBack(first));
  ASSERT_TRUE(source->pushBack(twin));
  for (const std::string& format : treeNodeFormats()) {
    SCOPED_TRACE(format);
    auto* loaded = dynamic_cast<Node*>(roundTrip(source, format));
    ASSERT_NE(loaded, nullptr);
    const std::vector<zor::IObject*> children = p_steps.m_childrenOf(loaded);
    ASSERT_EQ(children.size(), 2u);
    ASSERT_TRUE(children[1]->getGUID() == children[0]->getGUID());
    auto* readTwin = dynamic_cast<Node*>(children[1]);
    ASSERT_NE(readTwin, nullptr);
    readTwin->addRef();
    p_steps.m_takeOut(loaded, readTwin);
    const zor::GUID_t loadedGUID = loaded->getGUID();
    loaded->release();
    p_steps.m_expectUnlinked(readTwin, loadedGUID);
    readTwin->release();
  }
  twin->release();
  first->release();
  source->release();
}

}  // namespace zor_core_test
