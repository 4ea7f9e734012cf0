// The 2D level's fields, its companion, its record in the object formats and its paths.
#include "zor_project/levels/element_2d.h"

#include "zor_common/base/log.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/project/project_value_paths.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_project/element/element.h"
#include "zor_project/levels/animation_selection.h"
#include "zor_project/levels/element_levels.h"

namespace zor {

namespace {

// The keys of the 2D level, in the order they are written.
struct Element2DKeys {
  // Writer and reader both take their keys from here, so a changed spelling no longer matches
  // documents already written. getVariableReferenceByPath spells its names separately and does not
  // follow a change made here.
  String m_transform{"transform"};
  String m_boundary{"boundary"};
  String m_offsetRect{"offsetRect"};
  String m_stretchToBoundary{"stretchToBoundary"};
  String m_fitToResourceWidth{"fitToResourceWidth"};
  String m_fitToResourceHeight{"fitToResourceHeight"};
  String m_clipContent{"clipContent"};
  String m_parentTransform{"parentTransform"};
  String m_integerPixels{"integerPixels"};
  String m_displayScalingWidth{"displayScalingWidth"};
  String m_displayScalingHeight{"displayScalingHeight"};
  String m_hConstraintPrev{"hConstraintPrev"};
  String m_vConstraintPrev{"vConstraintPrev"};
  String m_hConstraintNext{"hConstraintNext"};
  String m_vConstraintNext{"vConstraintNext"};
  String m_animation{"animation"};
  String m_solvedRect{"solvedRect"};
  String m_solvedOrigin{"solvedOrigin"};
  String m_contentRect{"contentRect"};
};

// Built on the first call and shared by the float and double levels. Being local to the function,
// it does not depend on the order in which static objects of different source files are
// initialized.
const Element2DKeys& keys() {
  static const Element2DKeys s_keys;
  return s_keys;
}

// The role given to the plain fields below, the same one AnimationSelection::write checks for the
// animation, so that they are written as elements and not as attributes.
constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

}  // namespace

// ---- The level ----

template <typename T>
void Element2DLevel<T>::init_This() {
  // Sets the plain fields that release_This leaves as they are; the rects, references and matrices
  // are reset there instead. A new plain field needs its starting value here.
  m_stretchToBoundary = FALSE;
  m_fitToResourceWidth = FitToResourceEnum::NONE;
  m_fitToResourceHeight = FitToResourceEnum::NONE;
  m_clipContent = FALSE;
  m_parentTransform = TRUE;
  m_integerPixels = TRUE;
  m_displayScalingWidth = TRUE;
  m_displayScalingHeight = TRUE;
  ElementLevels::initAnimation(*this);
  m_element2DStateFlag = TRUE;
  m_graphicsUpdated = TRUE;
  m_transformUpdated = FALSE;
  m_displayScaling = static_cast<T>(1);
  // release_This neither releases nor clears this pointer and copy_This does not take it over, so
  // a reference counted for it would not be dropped by this level.
  m_previousElement = nullptr;
}

template <typename T>
void Element2DLevel<T>::release_This() {
  m_transform.clear();
  m_boundary.clear();
  m_offsetRect.clear();
  m_hConstraintPrev.clear();
  m_vConstraintPrev.clear();
  m_hConstraintNext.clear();
  m_vConstraintNext.clear();
  // The selected action carries a reference of its own, taken in AnimationSelection::select. It
  // therefore outlives the animation dropped here and needs its own drop at the end.
  ElementLevels::drop(m_animation);
  // Identity rather than zero, because convertScreenToLocal inverts this matrix and a zero matrix
  // has no inverse.
  m_contentMatrix.setIdentity();
  m_parentRect.clear();
  m_solvedRect.clear();
  m_solvedOrigin = Vector2<T>();
  m_contentRect.clear();
  m_childrenBoundingRect.clear();
  m_secondaryRect.clear();
  m_elementMatrix.setIdentity();
  ElementLevels::drop(m_selectedAction);
}

// Takes over the settings, the animation state and three layout results: parent rect, solved rect
// and solved origin. The matrices, the content, children and secondary rects, the update flags and
// the display scaling are not assigned here, so the target keeps its own until they are computed
// again.
template <typename T>
void Element2DLevel<T>::copy_This(const Element2DLevel& p_src) {
  m_transform = p_src.m_transform;
  m_boundary = p_src.m_boundary;
  m_offsetRect = p_src.m_offsetRect;
  m_stretchToBoundary = p_src.m_stretchToBoundary;
  m_fitToResourceWidth = p_src.m_fitToResourceWidth;
  m_fitToResourceHeight = p_src.m_fitToResourceHeight;
  m_clipContent = p_src.m_clipContent;
  m_parentTransform = p_src.m_parentTransform;
  m_integerPixels = p_src.m_integerPixels;
  m_displayScalingWidth = p_src.m_displayScalingWidth;
  m_displayScalingHeight = p_src.m_displayScalingHeight;
  m_hConstraintPrev = p_src.m_hConstraintPrev;
  m_vConstraintPrev = p_src.m_vConstraintPrev;
  m_hConstraintNext = p_src.m_hConstraintNext;
  m_vConstraintNext = p_src.m_vConstraintNext;
  ElementLevels::copyAnimation(*this, p_src);
  m_parentRect = p_src.m_parentRect;
  m_solvedRect = p_src.m_solvedRect;
  m_solvedOrigin = p_src.m_solvedOrigin;
}

template <typename T>
bool_t Element2DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                               bool_t p_structurePass, bool_t& p_flag) const {
  const Element2DKeys& k = keys();
  ISerializer* s = p_serializer;
  const bool_t a = p_attributePass;
  const bool_t h = p_structurePass;
  // Has to be a reference: the helpers report through it, as AnimationSelection::write does when
  // it sets it to TRUE in the structure pass, and the caller must see that.
  bool_t& f = p_flag;
  // The same chain runs in every pass and each helper decides whether its field belongs to it. A
  // field left out must return TRUE, as the animation does, since the first FALSE ends the chain
  // and nothing after it is written.
  return RecordItems::writeNested(s, k.m_transform, m_transform, a, h, f) &&
         RecordItems::writeNested(s, k.m_boundary, m_boundary, a, h, f) &&
         RecordItems::writeNested(s, k.m_offsetRect, m_offsetRect, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_stretchToBoundary, m_stretchToBoundary, CONTENT, a, h, f) &&
         FieldCheckedEnum8<FitToResourceEnum>::write(s, k.m_fitToResourceWidth, m_fitToResourceWidth,
                                                     &zor_convertFitToResourceEnum, CONTENT, a, h, f) &&
         FieldCheckedEnum8<FitToResourceEnum>::write(s, k.m_fitToResourceHeight, m_fitToResourceHeight,
                                                     &zor_convertFitToResourceEnum, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_clipContent, m_clipContent, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_parentTransform, m_parentTransform, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_integerPixels, m_integerPixels, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_displayScalingWidth, m_displayScalingWidth, CONTENT, a, h, f) &&
         RecordFields::writeBoolean(s, k.m_displayScalingHeight, m_displayScalingHeight, CONTENT, a, h, f) &&
         RecordItems::writeNested(s, k.m_hConstraintPrev, m_hConstraintPrev, a, h, f) &&
         RecordItems::writeNested(s, k.m_vConstraintPrev, m_vConstraintPrev, a, h, f) &&
         RecordItems::writeNested(s, k.m_hConstraintNext, m_hConstraintNext, a, h, f) &&
         RecordItems::writeNested(s, k.m_vConstraintNext, m_vConstraintNext, a, h, f) &&
         AnimationSelection::write<T>(s, k.m_animation, m_animation, a, h, f) &&
         ElementLevels::writePlayback(s, *this, a, h, f) &&
         RecordItems::writeNested(s, k.m_solvedRect, m_solvedRect, a, h, f);
}

template <typename T>
bool_t Element2DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  const Element2DKeys& k = keys();
  IDeserializer* d = p_deserializer;
  // Follows the writer's order and stops at the first failure without undoing anything. If the
  // "animation" entry holds an object of another class, for example, the fields from transform to
  // vConstraintNext already have their new values, while the playback fields and the solved rect
  // are not read. Playback comes after the animation so that the level it receives already holds
  // the one just read.
  return RecordItems::readNested(d, k.m_transform, m_transform) &&
         RecordItems::readNested(d, k.m_boundary, m_boundary) &&
         RecordItems::readNested(d, k.m_offsetRect, m_offsetRect) &&
         RecordFields::readBoolean(d, k.m_stretchToBoundary, m_stretchToBoundary) &&
         FieldCheckedEnum8<FitToResourceEnum>::read(d, k.m_fitToResourceWidth, m_fitToResourceWidth,
                                                    &zor_convertFitToResourceEnum) &&
         FieldCheckedEnum8<FitToResourceEnum>::read(d, k.m_fitToResourceHeight, m_fitToResourceHeight,
                                                    &zor_convertFitToResourceEnum) &&
         RecordFields::readBoolean(d, k.m_clipContent, m_clipContent) &&
         RecordFields::readBoolean(d, k.m_parentTransform, m_parentTransform) &&
         RecordFields::readBoolean(d, k.m_integerPixels, m_integerPixels) &&
         RecordFields::readBoolean(d, k.m_displayScalingWidth, m_displayScalingWidth) &&
         RecordFields::readBoolean(d, k.m_displayScalingHeight, m_displayScalingHeight) &&
         RecordItems::readNested(d, k.m_hConstraintPrev, m_hConstraintPrev) &&
         RecordItems::readNested(d, k.m_vConstraintPrev, m_vConstraintPrev) &&
         RecordItems::readNested(d, k.m_hConstraintNext, m_hConstraintNext) &&
         RecordItems::readNested(d, k.m_vConstraintNext, m_vConstraintNext) &&
         AnimationSelection::read<T>(d, k.m_animation, m_animation) &&
         ElementLevels::readPlayback(d, *this) &&
         RecordItems::readNested(d, k.m_solvedRect, m_solvedRect);
}

// ---- The element ----

template <typename T>
void Element2D<T>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  Element2DLevel<T>& level = this->getLevel();
  // Pointers, because a list of the references themselves would hold copies and the replacement
  // would be lost. A further GUID reference added to the level must join this list, or it keeps
  // its old GUID.
  for (ObjectGUIDReference* reference :
       {&level.m_hConstraintPrev, &level.m_vConstraintPrev, &level.m_hConstraintNext, &level.m_vConstraintNext}) {
    ElementLevels::replaceGUID(*reference, p_map);
  }
}

// Tries the level's own names first and leaves other roots, such as "fitToResourceWidth", to the
// base. The references made here for the flags point straight into the level, so they must not be
// used after the element is gone.
template <typename T>
VariableReference* Element2D<T>::getVariableReferenceByPath(const String& p_path) {
  static const String s_transform("transform");
  static const String s_boundary("boundary");
  static const String s_solvedRect("solvedRect");
  static const String s_solvedOrigin("solvedOrigin");
  static const String s_contentRect("contentRect");
  static const String s_flags[] = {String("stretchToBoundary"), String("clipContent"),
                                   String("parentTransform"),   String("integerPixels"),
                                   String("displayScalingWidth"), String("displayScalingHeight")};
  Element2DLevel<T>& level = this->getLevel();
  // Paired with s_flags by index: "integerPixels" is entry 3 in both, so a new flag goes to the
  // same position in each. Not static like the names, since the addresses belong to this one
  // element.
  bool_t* const flags[] = {&level.m_stretchToBoundary, &level.m_clipContent,         &level.m_parentTransform,
                           &level.m_integerPixels,     &level.m_displayScalingWidth, &level.m_displayScalingHeight};
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  if (root == s_transform) {
    // The transform can be reached only by its parts: "transform" alone gives null, whereas the
    // rects and the origin below pass even an empty rest on to referNested.
    return rest.getLength() != 0 ? level.m_transform.getVariableReferenceByPath(rest) : nullptr;
  }
  if (root == s_boundary) {
    return ProjectValuePaths::referNested(level.m_boundary, rest);
  }
  if (root == s_solvedRect) {
    return ProjectValuePaths::referNested(level.m_solvedRect, rest);
  }
  if (root == s_solvedOrigin) {
    return ProjectValuePaths::referNested(level.m_solvedOrigin, rest);
  }
  if (root == s_contentRect) {
    return ProjectValuePaths::referNested(level.m_contentRect, rest);
  }
  for (size_t i = 0; i < sizeof(flags) / sizeof(flags[0]); ++i) {
    if (root == s_flags[i]) {
      // The flag is exposed as an 8-bit integer, which requires bool_t to stay one byte wide. A
      // path that goes on after a flag's name gives null and is not offered to the base.
      return rest.getLength() == 0 ? new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT8, flags[i]) : nullptr;
    }
  }
  return Helper::getVariableReferenceByPath(p_path);
}

// The level changes even when the result is FALSE: the name is stored, the time is 0.0 and no
// action is held. Selecting the current action again restarts it, so a time of 2.5 goes back to
// 0.0.
template <typename T>
bool_t Element2D<T>::selectAnimationAction(const String& p_name) {
  Element2DLevel<T>& level = this->getLevel();
  return AnimationSelection::select<T>(level.m_animation, p_name, level.m_selectedAnimationAction,
                                       level.m_selectedAction, level.m_animationTime);
}

// Uses the content matrix, not the element matrix. If it moves points by (10, 20), local (1, 2)
// becomes (11, 22) on the screen, and convertScreenToLocal leads back to (1, 2).
template <typename T>
Vector2<T> Element2D<T>::convertLocalToScreen(const Vector2<T>& p_point) const {
  return ElementLevels::throughMatrix(this->getLevel().m_contentMatrix, p_point);
}

template <typename T>
Vector2<T> Element2D<T>::convertScreenToLocal(const Vector2<T>& p_point) const {
  // Inverts a copy, since inverse() works in place and the level must keep its matrix. The
  // inversion is repeated on each call, and the content matrix has to be invertible for the result
  // to mean anything.
  Matrix3x3<T> inverse = this->getLevel().m_contentMatrix;
  inverse.inverse();
  return ElementLevels::throughMatrix(inverse, p_point);
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. These lines must stay below the definitions, and another coordinate
// type needs its own set.
template struct Element2DLevel<float>;
template struct Element2DLevel<double>;
template class Element2DCompanion<float>;
template class Element2DCompanion<double>;
template class Element2D<float>;
template class Element2D<double>;

}  // namespace zor
