// An orientation given by the direction looked along and the up direction, over float and double:
// the audio listener's orientation, handed to the audio library direction first.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/vector3.h"

namespace zor {

template <typename T>
class Orientation3D {
  static_assert(std::is_floating_point_v<T>, "orientations exist for float and double");

 public:
  Orientation3D() { init_This(); }
  Orientation3D(const Orientation3D& p_other) { copy_This(p_other); }

  // Looking along -z with +y up.
  void init_This() {
    at = Vector3<T>(static_cast<T>(0), static_cast<T>(0), static_cast<T>(-1));
    up = Vector3<T>(static_cast<T>(0), static_cast<T>(1), static_cast<T>(0));
  }
  void release_This() {
    at.clear();
    up.clear();
  }
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const Orientation3D& p_other) {
    at = p_other.at;
    up = p_other.up;
  }
  Orientation3D& operator=(const Orientation3D& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  bool_t compare_This(const Orientation3D& p_other) const {
    if (!(at == p_other.at)) {
      return FALSE;
    }
    return up == p_other.up;
  }
  bool_t operator==(const Orientation3D& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const Orientation3D& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Orientation3D<T>>(); }

  // A field by name, or one of its components below it.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    return LayoutSerialization::referMembers(getFieldNames(), p_path, *this, FIELDS);
  }

  // A missing key leaves its field as it was.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return LayoutSerialization::readMembers(p_deserializer, getFieldNames(), *this, FIELDS);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  // Both fields are nested: the text formats get them in the second pass.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {
    return LayoutSerialization::writeMembers(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), *this,
                                             FIELDS);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  Vector3<T> at;
  Vector3<T> up;

 private:
  // The fields in key order.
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
