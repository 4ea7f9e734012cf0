// An orientation given by the direction looked along and the up direction, over float and double:
// the audio listener's orientation, handed to the audio library direction first.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/component_fields.h"
#include "zor_common/math/vector3.h"

namespace zor {

template <typename T>
class Orientation3D : public ComponentFields<Orientation3D<T>, Vector3<T>, 2, MemberFieldRules> {
  friend class ComponentFields<Orientation3D<T>, Vector3<T>, 2, MemberFieldRules>;

  static_assert(std::is_floating_point_v<T>, "orientations exist for float and double");

 public:
  Orientation3D() { init_This(); }

  // Looking along -z with +y up.
  void init_This() {
    at = Vector3<T>(static_cast<T>(0), static_cast<T>(0), static_cast<T>(-1));
    up = Vector3<T>(static_cast<T>(0), static_cast<T>(1), static_cast<T>(0));
  }

  // Exact: a NaN anywhere makes a value unequal even to itself.
  bool_t compare_This(const Orientation3D& p_other) const { return *this == p_other; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Orientation3D<T>>(); }

  Vector3<T> at;
  Vector3<T> up;

 private:
  // The fields in key order, each reached by its key and then by the vector's own paths. They
  // are nested values: the text formats get them in the second pass.
  static constexpr Vector3<T> Orientation3D::*FIELDS[] = {&Orientation3D::at, &Orientation3D::up};

  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"at", "up"};
    static const ValueFieldNames<2>* const s_fieldNames = new ValueFieldNames<2>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Orientation3D<float>, "Orientation3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Orientation3D<double>, "Orientation3D{double}")
