// AnimationAction<T>: a named clip, its duration and one animation node per element it moves. An
// element selects it by name, and the geometry engine plays its nodes for the clip's length.
// Stored "nodes" entries are refused unless every one is a node, so nothing of another class
// reaches the engine; the GUID walks reach the nodes, so a remapped element tree is still named.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/project/i_animation_action.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_project/animation/animation_collections.h"
#include "zor_project/animation/animation_node.h"

namespace zor {

template <typename T>
struct AnimationActionLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("AnimationAction", ZOR_ANIMATION_ACTION_CLASS_GUID, T)

#define ZOR_ANIMATION_ACTION_FIELDS(p_row)                                                   \
  p_row(String, m_name, "name", ATTRIBUTE, String(), GET_SET(getName, setName))             \
  p_row(Double, m_duration, "duration", ATTRIBUTE, 0.0, GET_SET(getDuration, setDuration))
  ZOR_RECORD_FIELDS(AnimationActionLevel, ZOR_ANIMATION_ACTION_FIELDS)
#undef ZOR_ANIMATION_ACTION_FIELDS

  AnimationActionLevel() = default;
  AnimationActionLevel(const AnimationActionLevel&) = delete;
  AnimationActionLevel& operator=(const AnimationActionLevel&) = delete;

  static const String& nodesKey() {
    static const String s_key("nodes");
    return s_key;
  }

  void init_This() {
    RecordFieldTable::init(*this);
    m_nodes = nullptr;
  }
  void release_This() {
    m_name.clear();
    m_nodes.reset();
  }
  // The copy owns copies of the nodes, which carry their elements' GUIDs but no bound elements.
  void copy_This(const AnimationActionLevel& p_src) {
    RecordFieldTable::copy(*this, p_src);
    m_nodes = nullptr;
    if (p_src.m_nodes) {
      m_nodes = RefPtr<IArrayOfObjects>::adopt(dynamic_cast<IArrayOfObjects*>(p_src.m_nodes->clone()));
    }
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    if (!RecordFieldTable::read(*this, p_deserializer)) {
      return FALSE;
    }
    // Under a restriction the array holds nodes only.
    static const GUID_t s_node = ZOR_ANIMATION_NODE_CLASS_GUID;
    static const AllowedClasses s_nodes = {&s_node, 1, nullptr, TRUE};
    IArrayOfObjects* nodes = nullptr;
    if (!AnimationCollections::readArray(p_deserializer, nodesKey(),
                                         &AnimationCollections::isItemOf<IAnimationNode<T>>, &nodes, &s_nodes)) {
      return FALSE;
    }
    m_nodes = RefPtr<IArrayOfObjects>::adopt(nodes);
    return TRUE;
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    if (!RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag)) {
      return FALSE;
    }
    if (p_structurePass) {
      p_flag = TRUE;
      return p_serializer->writeHeaderSingleObject<IArrayOfObjects>(nodesKey(), m_nodes.get(), p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    return p_serializer->writeSingleObject<IArrayOfObjects>(nodesKey(), m_nodes.get());
  }

  RefPtr<IArrayOfObjects> m_nodes;
};

template <typename T>
class AnimationAction final
    : public WrapperLevelT<AnimationAction<T>, WObjectT<IAnimationAction<T>, IObject>, AnimationActionLevel<T>> {
  typedef WrapperLevelT<AnimationAction<T>, WObjectT<IAnimationAction<T>, IObject>, AnimationActionLevel<T>> Helper;

 public:
  const IArrayOfObjects* getNodes() const override { return this->getLevel().m_nodes.get(); }
  IArrayOfObjects* getMutableNodes(bool_t p_addRef) override {
    RefPtr<IArrayOfObjects>& nodes = this->getLevel().m_nodes;
    if (!nodes) {
      nodes = RefPtr<IArrayOfObjects>::adopt(zor_createObject<IArrayOfObjects>());
      if (!nodes) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_nodes != NULL");
      }
    }
    if (p_addRef) {
      nodes->addRef();
    }
    return nodes.get();
  }
  void setNodesItems(const IArrayOfObjects* p_nodes, bool_t p_clone) override {
    getMutableNodes(FALSE)->setItems(p_nodes, p_clone);
  }
  void releaseNodes() override { this->getLevel().m_nodes.reset(); }
  AnimationActionReserved<T>* getAnimationActionReserved() const override { return this->getLevelReserved(); }

  // A read that fails leaves the action as clear left it.
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    if (!Helper::readSerialized(p_deserializer)) {
      this->clear();
      return FALSE;
    }
    return TRUE;
  }
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override {
    Helper::collectGUIDsWhereAvailable(p_flag, p_out);
    AnimationCollections::collectGUIDs(this->getLevel().m_nodes.get(), p_flag, p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
    AnimationCollections::replaceGUIDs(this->getLevel().m_nodes.get(), p_flag, p_map);
  }
};

extern template class AnimationAction<float>;
extern template class AnimationAction<double>;

}  // namespace zor
