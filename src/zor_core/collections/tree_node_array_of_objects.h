// TreeNodeArrayOfObjects, the core's tree node whose children live in an array of objects: the
// implementation behind ITreeNodeArrayOfObjects. Children are linked to the node's top-level
// object and indexed by their GUID; the node holds two references on each child (the array's and
// the index's).
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_tree_node_array_of_objects.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_core/collections/tree_node_sequence.h"
#include "zor_core/collections/tree_node_sequence_level.h"
#include "zor_core/object/object_identity.h"

namespace zor {

struct TreeNodeArrayOfObjectsLevel
    : TreeNodeSequenceLevelT<TreeNodeArrayOfObjectsLevel, ITreeNodeArrayOfObjects, IArrayOfObjects> {
  ZOR_CLASS_IDENTITY("TreeNodeArrayOfObjects", ZOR_TREE_NODE_ARRAY_OF_OBJECTS_CLASS_GUID)

  bool_t pushBack(ITreeNodeArrayOfObjects* p_node);
  // The children as read, then indexed anew from the array.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // The index goes before the array.
  void clearNodes() { detachAndDrop(TRUE); }
};

class TreeNodeArrayOfObjects : public TreeNodeSequenceT<TreeNodeArrayOfObjects, ITreeNodeArrayOfObjects,
                                                        IArrayOfObjects, TreeNodeArrayOfObjectsLevel> {
 public:
  IObject* clone() const override;

  bool_t pushBack(ITreeNodeArrayOfObjects* p_node) override { return getLevel().pushBack(p_node); }
  TreeNodeArrayOfObjectsReserved* getTreeNodeArrayOfObjectsReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
