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
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/collections/tree_node_sequence_level.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct TreeNodeListOfObjectsLevel
    : TreeNodeSequenceLevelT<TreeNodeListOfObjectsLevel, ITreeNodeListOfObjects, IListOfObjects> {
  ZOR_CLASS_IDENTITY("TreeNodeListOfObjects", ZOR_TREE_NODE_LIST_OF_OBJECTS_CLASS_GUID)

  void release_This() { clearNodes(); }
  void copy_This(const TreeNodeListOfObjectsLevel& p_src, bool_t p_clone = TRUE) { copyChildren(p_src, p_clone); }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_noChildren = FALSE) {
    return writeChildren(p_serializer, p_attributePass, p_structurePass, p_flag, p_noChildren);
  }

  bool_t insert(ITreeNodeListOfObjects* p_node, bool_t p_front);
  bool_t remove(ITreeNodeListOfObjects* p_node);
  void clearNodes() { detachAndDrop(FALSE); }
};

class TreeNodeListOfObjects : public ObjectLevelT<TreeNodeListOfObjects, ObjectT<ITreeNodeListOfObjects>,
                                                  TreeNodeListOfObjectsLevel, TreeNodeSequenceReservedT> {
  typedef ObjectT<ITreeNodeListOfObjects> Root;

 public:
  TreeNodeListOfObjects() { getLevel().m_self = this; }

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

  void setItems(const ITreeNodeListOfObjects* p_src, bool_t p_clone) override { setLevels(p_src, p_clone); }
  bool_t pushFront(ITreeNodeListOfObjects* p_node) override { return getLevel().insert(p_node, TRUE); }
  bool_t pushBack(ITreeNodeListOfObjects* p_node) override { return getLevel().insert(p_node, FALSE); }
  bool_t remove(ITreeNodeListOfObjects* p_node) override { return getLevel().remove(p_node); }
  ITreeNodeListOfObjects* getParent(uint32_t p_levels) const override {
    return getLevel().m_parent.getParent(p_levels);
  }
  void setParent(ITreeNodeListOfObjects* p_parent) override { getLevel().linkTo(p_parent); }
  ITreeNodeListOfObjects* findParentByGUID(const GUID_t& p_guid) const override {
    return getLevel().m_parent.findParentByGUID(p_guid);
  }
  ITreeNodeListOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const override {
    return getLevel().findNodeByGUID(p_guid, p_recursive);
  }
  IListOfObjects* getNodes() const override { return getLevel().m_nodes; }
  void clearNodes() override { getLevel().clearNodes(); }
  ITreeNodeListOfObjects* getRoot() const override { return getLevel().m_parent.getRoot(getLevel().getTLINode()); }
  TreeNodeListOfObjectsReserved* getTreeNodeListOfObjectsReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
