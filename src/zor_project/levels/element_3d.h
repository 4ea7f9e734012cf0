// Element3D<T>: the base of every element of a 3D scene. It adds to the element a transform and
// whether it composes with the parent's, a depth-buffer flag, an animation with one selected
// action and its playback state, and the run-time matrices of the 3D geometry engine; it numbers
// the 3D elements of its subtree and collects one matrix each in that order, and copies another
// element's actions with their nodes bound to the elements of its own subtree.
//
// The element part is the project module's Element behind the element wrapper, as for the 2D
// level.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/transform3d.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector4.h"
#include "zor_common/project/element_3d_reserved.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/levels/element_companion.h"
#include "zor_project/levels/element_wrapper_level.h"

namespace zor {

template <typename T>
class Element3D;

// The 3D level's fields and steps.
template <typename T>
struct Element3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Element3D", ZOR_ELEMENT_3D_CLASS_GUID, T)
  typedef T CoordinateType;

  Element3DLevel() = default;
  Element3DLevel(const Element3DLevel&) = delete;
  Element3DLevel& operator=(const Element3DLevel&) = delete;

  void init_This();
  void release_This();
  // The stored fields and a clone of the animation; no run-time value and not the selected action.
  void copy_This(const Element3DLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  Transform3D<T> m_transform;
  bool_t m_parentTransform = TRUE;
  bool_t m_clearDepthBuffer = FALSE;
  // One reference held.
  IAnimation<T>* m_animation = nullptr;
  String m_selectedAnimationAction;
  double m_animationTime = 0.0;
  AnimationStatusEnum m_animationStatus = AnimationStatusEnum::STOP;
  AnimationCycleEnum m_animationCycle = AnimationCycleEnum::ONCE;
  bool_t m_playBackwards = FALSE;
  // Run-time values.
  bool_t m_updatePending = TRUE;
  Matrix4x4<T> m_globalMatrix;
  Matrix4x4<T> m_offsetMatrix;
  uint32_t m_matrixIndex = 0;
  // Read as a flag: set while zero or positive.
  int64_t m_animationState = 0;
  uint8_t m_engineFlag = 0;
  // One reference held; found by selectAnimationAction only.
  IAnimationAction<T>* m_selectedAction = nullptr;
};

template <typename T>
class Element3DCompanion final : public ElementCompanionT<Element3DReserved<T>, Element3D<T>, Element3DLevel<T>> {
 public:
  using ElementCompanionT<Element3DReserved<T>, Element3D<T>, Element3DLevel<T>>::ElementCompanionT;

  const Matrix4x4<T>& getGlobalMatrix() const override { return this->level().m_globalMatrix; }
  Matrix4x4<T>& getMutableGlobalMatrix() override { return this->level().m_globalMatrix; }
  void setGlobalMatrix(const Matrix4x4<T>& p_matrix) override { this->level().m_globalMatrix = p_matrix; }
  const Matrix4x4<T>& getOffsetMatrix() const override { return this->level().m_offsetMatrix; }
  Matrix4x4<T>& getMutableOffsetMatrix() override { return this->level().m_offsetMatrix; }
  void setOffsetMatrix(const Matrix4x4<T>& p_matrix) override { this->level().m_offsetMatrix = p_matrix; }
  uint32_t getMatrixIndex() const override { return this->level().m_matrixIndex; }
  void setMatrixIndex(uint32_t p_index) override { this->level().m_matrixIndex = p_index; }
  bool_t isAnimationStateSet() const override { return this->level().m_animationState >= 0 ? TRUE : FALSE; }
  void setAnimationStateSet(bool_t p_value) override { this->level().m_animationState = p_value ? 0 : -1; }
  uint8_t getEngineFlag() const override { return this->level().m_engineFlag; }
  void setEngineFlag(uint8_t p_value) override { this->level().m_engineFlag = p_value; }
};

template <typename Owner>
using Element3DCompanionOf = Element3DCompanion<typename Owner::LevelState::CoordinateType>;

template <typename T>
class Element3D : public ElementWrapperLevelT<Element3D<T>, IElement3D<T>, Element3DLevel<T>, Element3DCompanionOf> {
 public:
  Element3D() = default;

  void assignMatrixIndex(uint32_t& p_counter) override;
  void collectMatrices(const Matrix4x4<T>& p_root, Array<Matrix4x4<T>>& p_matrices) override;
  const Transform3D<T>& getTransform() const override { return this->getLevel().m_transform; }
  Transform3D<T>& getMutableTransform() override { return this->getLevel().m_transform; }
  void setTransform(const Transform3D<T>& p_transform) override { this->getLevel().m_transform = p_transform; }
  bool_t isParentTransform() const override { return this->getLevel().m_parentTransform; }
  void setParentTransform(bool_t p_value) override { this->getLevel().m_parentTransform = p_value; }
  bool_t isClearDepthBuffer() const override { return this->getLevel().m_clearDepthBuffer; }
  void setClearDepthBuffer(bool_t p_value) override { this->getLevel().m_clearDepthBuffer = p_value; }
  bool_t selectAnimationAction(const String& p_name) override;
  bool_t isUpdatePending() const override { return this->getLevel().m_updatePending; }
  void setUpdatePending(bool_t p_value) override { this->getLevel().m_updatePending = p_value; }
  bool_t copyAnimationFromElement3D(const IElement3D<T>* p_source) override;
  // A plain 3D element has no box: one empty box and one empty array shared by all.
  const Box<T>& getBoundingBox() const override;
  const Array<Vector4<T>>& getBoundingBoxPoints() const override;
  void updateBoundingBoxPoints() override {}
  Element3DReserved<T>* getElement3DReserved() const override { return this->getLevelReserved(); }

 private:
  // p_do(child) for every child that is a 3D element of this instance, in child order.
  template <typename F>
  void forEachChild3D(F p_do);
};

extern template class Element3D<float>;
extern template class Element3D<double>;

}  // namespace zor
