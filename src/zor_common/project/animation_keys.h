// One key of an animation node's position, rotation or scale track: a moment on the track and
// the value there. The three share one layout; the rotation key holds four components, whose
// default is (0, 0, 0, 0), not an identity rotation. The time is a double in both instances.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/project/project_value_paths.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T, typename V, typename Self>
struct AnimationKeyT {
#define ZOR_ANIMATION_KEY_FIELDS(p_row)              \
  p_row(Double, m_time, "time", ATTRIBUTE, 0.0)      \
  p_row(NestedRecord<V>, m_value, "value", ELEMENT, V())
  ZOR_VALUE_RECORD(AnimationKeyT, ZOR_ANIMATION_KEY_FIELDS)
#undef ZOR_ANIMATION_KEY_FIELDS

  const String& getClassName() const { return zor_getNameAssociatedToType<Self>(); }

  // "time" alone; "value" alone as the vector, or a component of it ("value.y").
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    if (root == String("value")) {
      return ProjectValuePaths::referNested(m_value, rest);
    }
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }
};

template <typename T>
struct AnimationPositionKey : AnimationKeyT<T, Vector3<T>, AnimationPositionKey<T>> {};
template <typename T>
struct AnimationRotationKey : AnimationKeyT<T, Vector4<T>, AnimationRotationKey<T>> {};
template <typename T>
struct AnimationScaleKey : AnimationKeyT<T, Vector3<T>, AnimationScaleKey<T>> {};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::AnimationPositionKey<float>, "AnimationPositionKey{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::AnimationPositionKey<double>, "AnimationPositionKey{double}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::AnimationRotationKey<float>, "AnimationRotationKey{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::AnimationRotationKey<double>, "AnimationRotationKey{double}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::AnimationScaleKey<float>, "AnimationScaleKey{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::AnimationScaleKey<double>, "AnimationScaleKey{double}")
