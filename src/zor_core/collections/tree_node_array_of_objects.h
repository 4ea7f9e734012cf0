// TreeNodeArrayOfObjects, the core's tree node whose children live in an array of objects: the
// implementation behind ITreeNodeArrayOfObjects. Children are linked to the node's top-level
// object and indexed by their GUID; the node holds two references on each child (the array's and
// the index's).
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_tree_node_array_of_objects.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/collections/tree_node_sequence_level.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct TreeNodeArrayOfObjectsLevel
    : TreeNodeSequenceLevelT<TreeNodeArrayOfObjectsLevel, ITreeNodeArrayOfObjects, IArrayOfObjects> {
  ZOR_CLASS_IDENTITY("TreeNodeArrayOfObjects", ZOR_TREE_NODE_ARRAY_OF_OBJECTS_CLASS_GUID)

  void release_This() { clearNodes(); }
  void copy_This(const TreeNodeArrayOfObjectsLevel& p_src, bool_t p_clone = TRUE) { copyChildren(p_src, p_clone); }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_noChildren = FALSE) {
    return writeChildren(p_serializer, p_attributePass, p_structurePass, p_flag, p_noChildren);
  }

  bool_t pushBack(ITreeNodeArrayOfObjects* p_node);
  void clearNodes() { detachAndDrop(TRUE); }
};

class TreeNodeArrayOfObjects : public ObjectLevelT<TreeNodeArrayOfObjects, ObjectT<ITreeNodeArrayOfObjects>,
                                                   TreeNodeArrayOfObjectsLevel, TreeNodeSequenceReservedT> {
  typedef ObjectT<ITreeNodeArrayOfObjects> Root;

 public:
  TreeNodeArrayOfObjects() { getLevel().m_self = this; }

  IObject* clone() const override;
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override {
    Root::collectResourceGUIDReferences(p_recursive, p_out);
    getLevel().collectResourceGUIDs(p_recursive, p_out);
  }
  void collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const override {
    Root::collectGUIDsWhereAvailable(p_recursive, p_out);
    getLevel().collectGUIDs(p_recursive, p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    Root::replaceGUIDsWhereAvailable(p_recursive, p_map);
    getLevel().replaceGUIDs(p_recursive, p_map);
  }
  void clearGUID(bool_t p_recursive) override {
    Root::clearGUID(p_recursive);
    getLevel().clearGUIDs(p_recursive);
  }

  void setItems(const ITreeNodeArrayOfObjects* p_src, bool_t p_clone) override { setLevels(p_src, p_clone); }
  bool_t pushBack(ITreeNodeArrayOfObjects* p_node) override { return getLevel().pushBack(p_node); }
  ITreeNodeArrayOfObjects* getParent(uint32_t p_levels) const override {
    return getLevel().m_parent.getParent(p_levels);
  }
  void setParent(ITreeNodeArrayOfObjects* p_parent) override { getLevel().linkTo(p_parent); }
  ITreeNodeArrayOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return getLevel().findNodeByGUID(p_guid, p_recursive);
  }
  IArrayOfObjects* getNodes() const override { return getLevel().m_nodes; }
  void clearNodes() override { getLevel().clearNodes(); }
  TreeNodeArrayOfObjectsReserved* getTreeNodeArrayOfObjectsReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
