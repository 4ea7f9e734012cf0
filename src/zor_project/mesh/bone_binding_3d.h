// BoneBinding3D<T>: one bone of a skeleton, named by GUID, with its offset matrix and the hull
// points it moves, each with a weight. The binding only keeps, copies, serializes and renames
// them; the mesh element resolves the bone and skips weights whose point its hull lacks.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/bone_weight.h"
#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/mesh/mesh_slice_channels.h"

namespace zor {

template <typename T>
struct BoneBinding3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("BoneBinding3D", ZOR_BONE_BINDING_3D_CLASS_GUID, T)

#define ZOR_BONE_BINDING_3D_FIELDS(p_row)                                                                       \
  p_row(NestedRecord<Matrix4x4<T>>, m_offsetMatrix, "offsetMatrix", ELEMENT, Matrix4x4<T>(),                     \
        GET_SET(getOffsetMatrix, setOffsetMatrix))                                                               \
  p_row(RecordArray<BoneWeight<T>>, m_weights, "weights", ELEMENT, Array<BoneWeight<T>>(), GET(getWeights),      \
        4 * ZOR_MAX_MESH_SLICE_VERTICES)                                                                         \
  p_row(NestedRecord<ObjectGUIDReference>, m_nodeRef, "nodeRef", ELEMENT, ObjectGUIDReference(), GET(getNodeRef))
  ZOR_RECORD_FIELDS(BoneBinding3DLevel, ZOR_BONE_BINDING_3D_FIELDS)
#undef ZOR_BONE_BINDING_3D_FIELDS

  BoneBinding3DLevel() = default;
  BoneBinding3DLevel(const BoneBinding3DLevel&) = delete;
  BoneBinding3DLevel& operator=(const BoneBinding3DLevel&) = delete;

  // The bound bone is given back; the weights' storage is freed.
  void release_This() {
    m_offsetMatrix.setIdentity();
    m_weights.clear();
    m_nodeRef.clear();
  }
};

template <typename T>
class BoneBinding3D final
    : public WrapperLevelT<BoneBinding3D<T>, WObjectT<IBoneBinding3D<T>, IObject>, BoneBinding3DLevel<T>> {
  typedef WrapperLevelT<BoneBinding3D<T>, WObjectT<IBoneBinding3D<T>, IObject>, BoneBinding3DLevel<T>> Helper;

 public:
  Matrix4x4<T>& getMutableOffsetMatrix() override { return this->getLevel().m_offsetMatrix; }
  Array<BoneWeight<T>>& getMutableWeights() override { return this->getLevel().m_weights; }
  void setWeights(const Array<BoneWeight<T>>& p_weights) override { this->getLevel().m_weights.copy(&p_weights); }
  ObjectGUIDReference& getMutableNodeRef() override { return this->getLevel().m_nodeRef; }
  // The GUID only: the mesh element binds the bone again.
  void setNodeRef(const ObjectGUIDReference& p_reference) override { this->getLevel().m_nodeRef = p_reference; }
  BoneBinding3DReserved<T>* getBoneBinding3DReserved() const override { return this->getLevelReserved(); }

  // The bone's GUID follows the map as the binding's own does; the bone is bound again later.
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
    ObjectGUIDReference& reference = this->getLevel().m_nodeRef;
    if (reference.getGUID() == GUID_t()) {
      return;
    }
    auto found = p_map.find(reference.getGUID());
    if (found != p_map.end()) {
      reference.setGUID(found->m_second);
    }
  }
};

extern template class BoneBinding3D<float>;
extern template class BoneBinding3D<double>;

}  // namespace zor
