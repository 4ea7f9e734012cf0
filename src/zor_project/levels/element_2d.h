// Element2D<T>: the base of every element of a 2D scene. It adds to the element a transform, an
// anchored boundary and an offset rectangle, layout flags, four constraint neighbours named by
// GUID, an animation with one selected action and its playback state, and the compositor's
// run-time results, of which only the solved rectangle is stored. It stores, copies and converts;
// the compositor lays out and the 2D drawing engines draw.
//
// The element part is the project module's Element behind the element wrapper, so everything the
// element does to its tree goes through this object.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/levels/element_companion.h"
#include "zor_project/levels/element_wrapper_level.h"

namespace zor {

template <typename T>
class Element2D;

// The 2D level's fields and steps.
template <typename T>
struct Element2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Element2D", ZOR_ELEMENT_2D_CLASS_GUID, T)
  typedef T CoordinateType;

  Element2DLevel() = default;
  Element2DLevel(const Element2DLevel&) = delete;
  Element2DLevel& operator=(const Element2DLevel&) = delete;

  void init_This();
  void release_This();
  // The stored fields, a clone of the animation and the parent rectangle, solved rectangle and
  // origin; no other run-time value and not the selected action.
  void copy_This(const Element2DLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  Transform2D<T> m_transform;
  ExtRect<T> m_boundary;
  Rect<T> m_offsetRect;
  bool_t m_stretchToBoundary = FALSE;
  FitToResourceEnum m_fitToResourceWidth = FitToResourceEnum::NONE;
  FitToResourceEnum m_fitToResourceHeight = FitToResourceEnum::NONE;
  bool_t m_clipContent = FALSE;
  bool_t m_parentTransform = TRUE;
  bool_t m_integerPixels = TRUE;
  bool_t m_displayScalingWidth = TRUE;
  bool_t m_displayScalingHeight = TRUE;
  ObjectGUIDReference m_hConstraintPrev;
  ObjectGUIDReference m_vConstraintPrev;
  ObjectGUIDReference m_hConstraintNext;
  ObjectGUIDReference m_vConstraintNext;
  // One reference held.
  IAnimation<T>* m_animation = nullptr;
  String m_selectedAnimationAction;
  // A double in both instances.
  double m_animationTime = 0.0;
  AnimationStatusEnum m_animationStatus = AnimationStatusEnum::STOP;
  AnimationCycleEnum m_animationCycle = AnimationCycleEnum::ONCE;
  bool_t m_playBackwards = FALSE;
  // Run-time values.
  bool_t m_element2DStateFlag = TRUE;
  bool_t m_graphicsUpdated = TRUE;
  bool_t m_transformUpdated = FALSE;
  Matrix3x3<T> m_contentMatrix;
  Rect<T> m_parentRect;
  Rect<T> m_solvedRect;
  Vector2<T> m_solvedOrigin;
  Rect<T> m_contentRect;
  Rect<T> m_childrenBoundingRect;
  Rect<T> m_secondaryRect;
  Matrix3x3<T> m_elementMatrix;
  T m_displayScaling = static_cast<T>(1);
  // Not owned.
  IElement2D<T>* m_previousElement = nullptr;
  // One reference held; found by selectAnimationAction only.
  IAnimationAction<T>* m_selectedAction = nullptr;
};

// The 2D element's companion: its run-time values and its level services.
template <typename T>
class Element2DCompanion final : public ElementCompanionT<Element2DReserved<T>, Element2D<T>, Element2DLevel<T>> {
 public:
  using ElementCompanionT<Element2DReserved<T>, Element2D<T>, Element2DLevel<T>>::ElementCompanionT;

#define ZOR_ELEMENT_2D_RUN_TIME_VALUE(p_type, p_name, p_member)                            \
  const p_type& get##p_name() const override { return this->level().p_member; }           \
  p_type& getMutable##p_name() override { return this->level().p_member; }                \
  void set##p_name(const p_type& p_value) override { this->level().p_member = p_value; }
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Matrix3x3<T>, ContentMatrix, m_contentMatrix)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Rect<T>, ParentRect, m_parentRect)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Rect<T>, SolvedRect, m_solvedRect)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Vector2<T>, SolvedOrigin, m_solvedOrigin)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Rect<T>, ContentRect, m_contentRect)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Rect<T>, ChildrenBoundingRect, m_childrenBoundingRect)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Rect<T>, SecondaryRect, m_secondaryRect)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(Matrix3x3<T>, ElementMatrix, m_elementMatrix)
  ZOR_ELEMENT_2D_RUN_TIME_VALUE(T, DisplayScaling, m_displayScaling)
#undef ZOR_ELEMENT_2D_RUN_TIME_VALUE
  IElement2D<T>* getPreviousElement() const override { return this->level().m_previousElement; }
  void setPreviousElement(IElement2D<T>* p_element) override { this->level().m_previousElement = p_element; }
};

template <typename Owner>
using Element2DCompanionOf = Element2DCompanion<typename Owner::LevelState::CoordinateType>;

template <typename T>
class Element2D : public ElementWrapperLevelT<Element2D<T>, IElement2D<T>, Element2DLevel<T>, Element2DCompanionOf> {
  typedef ElementWrapperLevelT<Element2D<T>, IElement2D<T>, Element2DLevel<T>, Element2DCompanionOf> Helper;

 public:
  Element2D() = default;

  // ---- Object and element services ----
  // The element's paths, then the constraints' GUIDs.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
  VariableReference* getVariableReferenceByPath(const String& p_path) override;

  // ---- Fields ----
#define ZOR_ELEMENT_2D_VALUE(p_type, p_name, p_member)                                        \
  const p_type& get##p_name() const override { return this->getLevel().p_member; }            \
  p_type& getMutable##p_name() override { return this->getLevel().p_member; }                 \
  void set##p_name(const p_type& p_value) override { this->getLevel().p_member = p_value; }
#define ZOR_ELEMENT_2D_FLAG(p_name, p_member)                                                 \
  bool_t is##p_name() const override { return this->getLevel().p_member; }                   \
  void set##p_name(bool_t p_value) override { this->getLevel().p_member = p_value; }
#define ZOR_ELEMENT_2D_SCALAR(p_type, p_name, p_member)                                       \
  p_type get##p_name() const override { return this->getLevel().p_member; }                  \
  void set##p_name(p_type p_value) override { this->getLevel().p_member = p_value; }
  ZOR_ELEMENT_2D_VALUE(Transform2D<T>, Transform, m_transform)
  ZOR_ELEMENT_2D_VALUE(ExtRect<T>, Boundary, m_boundary)
  ZOR_ELEMENT_2D_VALUE(Rect<T>, OffsetRect, m_offsetRect)
  ZOR_ELEMENT_2D_FLAG(StretchToBoundary, m_stretchToBoundary)
  ZOR_ELEMENT_2D_SCALAR(FitToResourceEnum, FitToResourceWidth, m_fitToResourceWidth)
  ZOR_ELEMENT_2D_SCALAR(FitToResourceEnum, FitToResourceHeight, m_fitToResourceHeight)
  ZOR_ELEMENT_2D_FLAG(ClipContent, m_clipContent)
  ZOR_ELEMENT_2D_FLAG(ParentTransform, m_parentTransform)
  ZOR_ELEMENT_2D_FLAG(IntegerPixels, m_integerPixels)
  ZOR_ELEMENT_2D_FLAG(DisplayScalingWidth, m_displayScalingWidth)
  ZOR_ELEMENT_2D_FLAG(DisplayScalingHeight, m_displayScalingHeight)
  ZOR_ELEMENT_2D_VALUE(ObjectGUIDReference, HConstraintPrev, m_hConstraintPrev)
  ZOR_ELEMENT_2D_VALUE(ObjectGUIDReference, VConstraintPrev, m_vConstraintPrev)
  ZOR_ELEMENT_2D_VALUE(ObjectGUIDReference, HConstraintNext, m_hConstraintNext)
  ZOR_ELEMENT_2D_VALUE(ObjectGUIDReference, VConstraintNext, m_vConstraintNext)
  bool_t selectAnimationAction(const String& p_name) override;
  ZOR_ELEMENT_2D_FLAG(Element2DStateFlag, m_element2DStateFlag)
  ZOR_ELEMENT_2D_FLAG(GraphicsUpdated, m_graphicsUpdated)
  ZOR_ELEMENT_2D_FLAG(TransformUpdated, m_transformUpdated)
#undef ZOR_ELEMENT_2D_VALUE
#undef ZOR_ELEMENT_2D_FLAG
#undef ZOR_ELEMENT_2D_SCALAR
  Vector2<T> convertLocalToScreen(const Vector2<T>& p_point) const override;
  Vector2<T> convertScreenToLocal(const Vector2<T>& p_point) const override;
  Element2DReserved<T>* getElement2DReserved() const override { return this->getLevelReserved(); }
};

extern template class Element2D<float>;
extern template class Element2D<double>;

}  // namespace zor
