// TreeNodeListOfObjects, the core's tree node whose children live in a list of objects: the
// implementation behind ITreeNodeListOfObjects, and the inner object of every wrapped element
// tree. Children are linked to the node's top-level object and indexed by their GUID; the node
// holds two references on each child (the list's and the index's).
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_core/collections/tree_node_sequence.h"
#include "zor_core/collections/tree_node_sequence_level.h"
#include "zor_core/object/object_identity.h"

namespace zor {

struct TreeNodeListOfObjectsLevel
    : TreeNodeSequenceLevelT<TreeNodeListOfObjectsLevel, ITreeNodeListOfObjects, IListOfObjects> {
  ZOR_CLASS_IDENTITY("TreeNodeListOfObjects", ZOR_TREE_NODE_LIST_OF_OBJECTS_CLASS_GUID)

  bool_t insert(ITreeNodeListOfObjects* p_node, bool_t p_front);
  bool_t remove(ITreeNodeListOfObjects* p_node);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // The list goes before the index.
  void clearNodes() { detachAndDrop(FALSE); }
};

class TreeNodeListOfObjects : public TreeNodeSequenceT<TreeNodeListOfObjects, ITreeNodeListOfObjects, IListOfObjects,
                                                       TreeNodeListOfObjectsLevel> {
 public:
  IObject* clone() const override;

  bool_t pushFront(ITreeNodeListOfObjects* p_node) override { return getLevel().insert(p_node, TRUE); }
  bool_t pushBack(ITreeNodeListOfObjects* p_node) override { return getLevel().insert(p_node, FALSE); }
  bool_t remove(ITreeNodeListOfObjects* p_node) override { return getLevel().remove(p_node); }
  ITreeNodeListOfObjects* findParentByGUID(const GUID_t& p_guid) const override {
    return getLevel().m_parent.findParentByGUID(p_guid);
  }
  ITreeNodeListOfObjects* getRoot() const override { return getLevel().m_parent.getRoot(getLevel().getTLINode()); }
  TreeNodeListOfObjectsReserved* getTreeNodeListOfObjectsReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
