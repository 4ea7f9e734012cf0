// AnimationNode<T>: the element one action moves, named and referenced by GUID, with its
// position, rotation and scale tracks. A node only keeps, copies and serializes what it is given:
// the element model binds its reference by name, and the geometry engine reads the keys in the
// order they were put (which is kept even when their times do not rise).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/animation_keys.h"
#include "zor_common/project/i_animation_node.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// A stored track longer than this is no scene of ours; the deserializer also bounds each count by
// the bytes left before anything is allocated.
constexpr uint32_t ZOR_MAX_ANIMATION_KEYS = 1u << 20;

template <typename T>
struct AnimationNodeLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("AnimationNode", ZOR_ANIMATION_NODE_CLASS_GUID, T)

#define ZOR_ANIMATION_NODE_FIELDS(p_row)                                                                         \
  p_row(NestedRecord<ObjectGUIDReference>, m_nodeRef, "nodeRef", ELEMENT, ObjectGUIDReference(), GET(getNodeRef)) \
  p_row(String, m_nodeName, "nodeName", ELEMENT, String(), GET_SET(getNodeName, setNodeName))                    \
  p_row(RecordArray<AnimationPositionKey<T>>, m_positionKeys, "positionKeys", ELEMENT,                           \
        Array<AnimationPositionKey<T>>(), GET(getPositionKeys), ZOR_MAX_ANIMATION_KEYS)                           \
  p_row(RecordArray<AnimationRotationKey<T>>, m_rotationKeys, "rotationKeys", ELEMENT,                           \
        Array<AnimationRotationKey<T>>(), GET(getRotationKeys), ZOR_MAX_ANIMATION_KEYS)                           \
  p_row(RecordArray<AnimationScaleKey<T>>, m_scaleKeys, "scaleKeys", ELEMENT, Array<AnimationScaleKey<T>>(),     \
        GET(getScaleKeys), ZOR_MAX_ANIMATION_KEYS)
  ZOR_RECORD_FIELDS(AnimationNodeLevel, ZOR_ANIMATION_NODE_FIELDS)
#undef ZOR_ANIMATION_NODE_FIELDS

  AnimationNodeLevel() = default;
  AnimationNodeLevel(const AnimationNodeLevel&) = delete;
  AnimationNodeLevel& operator=(const AnimationNodeLevel&) = delete;

  // The bound element is given back; the tracks' storage is freed.
  void release_This() {
    m_nodeRef.clear();
    m_nodeName.clear();
    m_positionKeys.clear();
    m_rotationKeys.clear();
    m_scaleKeys.clear();
  }
};

template <typename T>
class AnimationNode final
    : public WrapperLevelT<AnimationNode<T>, WObjectT<IAnimationNode<T>, IObject>, AnimationNodeLevel<T>> {
  typedef WrapperLevelT<AnimationNode<T>, WObjectT<IAnimationNode<T>, IObject>, AnimationNodeLevel<T>> Helper;

 public:
  ObjectGUIDReference& getMutableNodeRef() override { return this->getLevel().m_nodeRef; }
  // The GUID only: the element model binds the node again.
  void setNodeRef(const ObjectGUIDReference& p_ref) override { this->getLevel().m_nodeRef = p_ref; }
  Array<AnimationPositionKey<T>>& getMutablePositionKeys() override { return this->getLevel().m_positionKeys; }
  void setPositionKeys(const Array<AnimationPositionKey<T>>& p_keys) override {
    this->getLevel().m_positionKeys.copy(&p_keys);
  }
  Array<AnimationRotationKey<T>>& getMutableRotationKeys() override { return this->getLevel().m_rotationKeys; }
  void setRotationKeys(const Array<AnimationRotationKey<T>>& p_keys) override {
    this->getLevel().m_rotationKeys.copy(&p_keys);
  }
  Array<AnimationScaleKey<T>>& getMutableScaleKeys() override { return this->getLevel().m_scaleKeys; }
  void setScaleKeys(const Array<AnimationScaleKey<T>>& p_keys) override { this->getLevel().m_scaleKeys.copy(&p_keys); }
  AnimationNodeReserved<T>* getAnimationNodeReserved() const override { return this->getLevelReserved(); }

  // The element's GUID follows the map as the node's own does, and is bound again later.
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
    ObjectGUIDReference& ref = this->getLevel().m_nodeRef;
    if (ref.getGUID() == GUID_t()) {
      return;
    }
    auto found = p_map.find(ref.getGUID());
    if (found != p_map.end()) {
      ref.setGUID(found->m_second);
    }
  }
};

extern template class AnimationNode<float>;
extern template class AnimationNode<double>;

}  // namespace zor
