// The level state and steps shared by the two tree nodes whose children live in a sequence (a
// list or an array of objects): the parent link, the child container, the GUID index, lookup,
// detaching, the GUID services over the children, copying and the "nodes" field. Level is the
// family's own level (which gives the identity), Node its interface, Container its child
// container's interface. The family's level adds the insertions and what differs.
//
// A child leaves a node through the node's own operations (remove, clearNodes, and clear,
// reading, copying and destruction through clearNodes); each one clears the child's link when it
// still names this node. A caller that edits the container from getNodes() directly bypasses the
// node; the node stays sound anyway: a lookup only answers a child that is still in the
// container, and clearNodes unlinks every child linked to the node, wherever it is now.
#pragma once

#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/tree_node_links.h"

namespace zor {

// The field name of the child container.
const String& zor_getTreeNodesFieldName();

template <typename Level, typename Node, typename Container>
class TreeNodeSequenceLevelT {
 public:
  TreeNodeSequenceLevelT() : m_nodes(nullptr), m_self(nullptr) {}
  TreeNodeSequenceLevelT(const TreeNodeSequenceLevelT&) = delete;
  TreeNodeSequenceLevelT& operator=(const TreeNodeSequenceLevelT&) = delete;

  // The containers are forgotten, not released: this runs on a new node and after clearNodes,
  // which released them. The parent link is left alone: it is the parent's to set and to drop, and
  // a node cleared, copied into or read while its parent lists it stays where it is in its tree.
  // A new node starts without one through the link's own constructor.
  void init_This() {
    m_nodes = nullptr;
    m_guidNodes.forget();
  }
  // The level's steps but readSerialized_This, the one in which the families differ, which the
  // family's level adds. Release is the family's clearNodes.
  void release_This() { static_cast<Level*>(this)->clearNodes(); }
  void copy_This(const TreeNodeSequenceLevelT& p_src, bool_t p_clone = TRUE) { copyChildren(p_src, p_clone); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag,
                              bool_t p_noChildren = FALSE) const {
    return writeChildren(p_serializer, p_attributePass, p_structurePass, p_flag, p_noChildren);
  }

  // The node as its children see it: its top-level object, the wrapper or the class derived
  // from one when the node is wrapped.
  Node* getTLINode() const { return static_cast<Node*>(m_self->getTLIObject()); }

  static Node* asNode(IObject* p_object) { return p_object != nullptr ? dynamic_cast<Node*>(p_object) : nullptr; }

  // p_do(child) for every entry of a container, null entries included, in container order.
  template <typename F>
  static void forEachEntryOf(const Container* p_nodes, F p_do) {
    if (p_nodes == nullptr) {
      return;
    }
    if constexpr (std::is_same_v<Container, IListOfObjects>) {
      for (IListOfObjects::const_iterator it = p_nodes->beginConst(); it != p_nodes->endConst(); ++it) {
        p_do(*it);
      }
    } else {
      IObject** data = p_nodes->getData();
      const uint64_t size = p_nodes->getSize();
      for (uint64_t i = 0; i < size; ++i) {
        p_do(data[i]);
      }
    }
  }
  template <typename F>
  void forEachEntry(F p_do) const {
    forEachEntryOf(m_nodes, p_do);
  }
  template <typename F>
  void forEachChild(F p_do) const {
    forEachEntry([&](IObject* p_child) {
      if (p_child != nullptr) {
        p_do(p_child);
      }
    });
  }

  bool_t hasChild(IObject* p_child) const {
    if (m_nodes == nullptr) {
      return FALSE;
    }
    if constexpr (std::is_same_v<Container, IListOfObjects>) {
      return m_nodes->findConst(p_child) != m_nodes->endConst() ? TRUE : FALSE;
    } else {
      IObject** data = m_nodes->getData();
      const uint64_t size = m_nodes->getSize();
      for (uint64_t i = 0; i < size; ++i) {
        if (data[i] == p_child) {
          return TRUE;
        }
      }
      return FALSE;
    }
  }

  void unlink(IObject* p_child) const { zor_unlinkTreeNodeChild<Level, Node>(p_child, getTLINode()); }

  // The node's setParent: the link, entered in the parent's set when the parent is the core's.
  void linkTo(Node* p_parent) { m_parent.set(p_parent, zor_findTreeNodeLinkedChildren<Level, Node>(p_parent)); }

  // The child container, obtained on first use; none from the factory is fatal.
  Container* ensureNodes() {
    if (m_nodes == nullptr) {
      m_nodes = zor_createObject<Container>();
      ZOR_ASSERT(m_nodes != NULL);
    }
    return m_nodes;
  }

  // The index is asked first; its answer counts only while the child is still in the container,
  // since the container may have been edited through getNodes().
  Node* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const {
    if (m_guidNodes.get() == nullptr) {
      return nullptr;
    }
    IObject* indexed = m_guidNodes.find(p_guid);
    if (indexed != nullptr && hasChild(indexed)) {
      return asNode(indexed);
    }
    if (!p_recursive) {
      return nullptr;
    }
    Node* found = nullptr;
    forEachChild([&](IObject* p_child) {
      Node* node = found == nullptr ? asNode(p_child) : nullptr;
      if (node != nullptr) {
        found = node->findNodeByGUID(p_guid, TRUE);
      }
    });
    return found;
  }

  // Every child of the container must be a node of the family (a fatal assertion otherwise);
  // every child linked to this node loses its link (the children of another implementation
  // through the container and the index), then both containers are released. p_indexFirst
  // releases the index before the container.
  void detachAndDrop(bool_t p_indexFirst) {
    forEachChild([&](IObject* p_child) {
      ZOR_ASSERT(p_child->findClassGUID(Level::getLevelClassGUID()));
      unlink(p_child);
    });
    unlinkIndexedChildren(nullptr);
    m_linkedChildren.unlinkAll();
    if (p_indexFirst) {
      m_guidNodes.reset();
    }
    if (m_nodes != nullptr) {
      m_nodes->release();
      m_nodes = nullptr;
    }
    m_guidNodes.reset();
  }

  // A new index of the container's non-null children in container order, each after
  // p_beforeIndexing(child). Children that only the old index still held are unlinked first: it
  // was their last holder in this node.
  template <typename F>
  void rebuildIndex(F p_beforeIndexing) {
    if (m_guidNodes.get() != nullptr) {
      HashSet<IObject*> children;
      forEachChild([&](IObject* p_child) { children.pushBack(p_child, nullptr); });
      unlinkIndexedChildren(&children);
    }
    m_guidNodes.renew();
    ZOR_ASSERT(m_guidNodes.get() != NULL);
    forEachChild([&](IObject* p_child) {
      p_beforeIndexing(p_child);
      m_guidNodes.add(p_child, FALSE);
    });
  }

  // The GUID services: with the flag, each non-null child's own, in container order.
  void clearGUIDs(bool_t p_recursive) {
    if (p_recursive && m_nodes != nullptr) {
      rebuildIndex([&](IObject* p_child) { p_child->clearGUID(p_recursive); });
    }
  }
  void replaceGUIDs(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
    if (p_recursive && m_nodes != nullptr) {
      rebuildIndex([&](IObject* p_child) { p_child->replaceGUIDsWhereAvailable(p_recursive, p_map); });
    }
  }
  void collectGUIDs(bool_t p_recursive, List<GUID_t>& p_out) const {
    if (p_recursive) {
      forEachChild([&](IObject* p_child) { p_child->collectGUIDsWhereAvailable(p_recursive, p_out); });
    }
  }
  void collectResourceGUIDs(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const {
    if (p_recursive) {
      forEachChild([&](IObject* p_child) { p_child->collectResourceGUIDReferences(p_recursive, p_out); });
    }
  }

  // Appends the source's children through this node's top-level object's pushBack, so a derived
  // class's insertion runs and every copy is linked to this node and indexed. Both forms link
  // the copies to the new node: a shared child then names the node that received it last, and a
  // cloned child, which has no other parent, is never left without one.
  void copyChildren(const TreeNodeSequenceLevelT& p_src, bool_t p_clone) {
    p_src.forEachEntry([&](IObject* p_child) {
      const RefPtr<IObject> item = p_child == nullptr ? RefPtr<IObject>()
                                   : p_clone         ? RefPtr<IObject>::adopt(p_child->clone())
                                                     : RefPtr<IObject>::share(p_child);
      Node* node = asNode(item.get());
      if (item != nullptr && node == nullptr) {
        ZOR_LOG_WARN("Child of class %s is no tree node of this family, not copied", item->getClassName().getData());
        return;
      }
      // A child the top-level object refuses is left out; the refusal logs its own reason.
      if (!getTLINode()->pushBack(node)) {
        return;
      }
    });
  }

  // "nodes": declared in the structure pass, nothing in the attribute pass, else the child
  // container (null with p_noChildren or without one).
  bool_t writeChildren(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag,
                       bool_t p_noChildren) const {
    Container* nodes = p_noChildren ? nullptr : m_nodes;
    if (p_structurePass) {
      p_flag = TRUE;
      return p_serializer->writeHeaderSingleObject<Container>(zor_getTreeNodesFieldName(), nodes, p_flag);
    }
    if (p_attributePass) {
      return TRUE;
    }
    return p_serializer->writeSingleObject<Container>(zor_getTreeNodesFieldName(), nodes);
  }

  // Reads "nodes" (p_defaultClassName when the stored class cannot be created) and inserts its
  // entries through this node's top-level object's pushBack. A document whose children are not
  // all nodes of the family is refused, with nothing inserted: such a child would end the
  // process when the node is cleared.
  bool_t readChildren(IDeserializer* p_deserializer, const String& p_defaultClassName) {
    bool_t found = FALSE;
    Container* readContainer = nullptr;
    const bool_t ok = p_deserializer->readSingleObject<Container>(zor_getTreeNodesFieldName(), found, &readContainer,
                                                                 p_defaultClassName);
    const RefPtr<Container> read = RefPtr<Container>::adopt(readContainer);
    if (!ok || read == nullptr) {
      return ok;
    }
    bool_t allNodes = TRUE;
    forEachEntryOf(read.get(), [&](IObject* p_child) {
      if (p_child != nullptr && (asNode(p_child) == nullptr || !p_child->findClassGUID(Level::getLevelClassGUID()))) {
        ZOR_LOG_WARN("Child of class %s is no tree node of this family, refused", p_child->getClassName().getData());
        allNodes = FALSE;
      }
    });
    if (allNodes) {
      // As in a copy, a child the top-level object refuses is left out, with its reason logged.
      forEachEntryOf(read.get(), [&](IObject* p_child) {
        if (!getTLINode()->pushBack(asNode(p_child))) {
          return;
        }
      });
    }
    return allNodes;
  }

  TreeNodeLinkedChildren<Node> m_linkedChildren;
  TreeNodeParentLink<Node> m_parent;
  Container* m_nodes;
  TreeNodeGUIDIndex m_guidNodes;
  // The implementation object that holds this level, set once by its constructor and kept by
  // clearing and copying.
  IObject* m_self;

 private:
  // Unlinks the indexed children that are not in p_keep (all with none).
  void unlinkIndexedChildren(const HashSet<IObject*>* p_keep) const {
    IHashMapOfObjects<GUID_t>* index = m_guidNodes.get();
    if (index == nullptr) {
      return;
    }
    for (typename IHashMapOfObjects<GUID_t>::iterator it = index->begin(); it != index->end(); ++it) {
      IObject* child = it->m_second;
      if (child != nullptr && (p_keep == nullptr || !p_keep->check(child))) {
        unlink(child);
      }
    }
  }
};

}  // namespace zor
