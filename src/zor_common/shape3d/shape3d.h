// The root of the 3D shape values and the face records of 3D hulls. A shape holds an anchored
// origin in its parent's space, against which each kind gives its own geometry; shapes are
// reference-counted values over float and double, copied with the copy constructor or
// assignment, never with clone. The records are plain values held in arrays.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/vector3.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/shape2d/shape_type_names.h"
#include "zor_common/shape2d/shape_value_services.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
class Shape3D : public RefCountedData {
 public:
  Shape3D() : origin() { init_This(); }
  explicit Shape3D(const ExtVector3<T>& p_origin) : origin(p_origin) {}
  Shape3D(const Shape3D& p_other) : RefCountedData(), origin() { copy_This(p_other); }
  ~Shape3D() override { release_This(); }

  void init_This() { ShapeFieldTable::init(*this); }
  void release_This() { ShapeFieldTable::release(*this); }
  virtual void clear() {
    release_This();
    init_This();
  }
  virtual const String& getClassName() const { return zor_getNameAssociatedToType<Shape3D<T>>(); }
  virtual uint32_t getID() const { return 0; }
  virtual VariableReference* getVariableReferenceByPath(const String& p_path) {
    VariableReference* reference = nullptr;
    ShapeFieldTable::refer(*this, p_path, reference);
    return reference;
  }
  virtual bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(p_serializer, [&](bool_t p_simple) {
      return writeSerialized_This(p_serializer, p_simple, p_header, p_flag);
    });
  }

  void copy_This(const Shape3D& p_other) { ShapeFieldTable::copy(*this, p_other); }
  Shape3D& operator=(const Shape3D& p_other) {
    if (&p_other != this) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }
  // Origins compare: a moved shape is never taken as unchanged.
  bool_t compare_This(const Shape3D& p_other) const { return ShapeFieldTable::compare(*this, p_other); }
  bool_t operator==(const Shape3D& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const Shape3D& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }
  bool_t readSerialized_This(IDeserializer* p_deserializer) { return ShapeFieldTable::read(*this, p_deserializer); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_simple, bool_t p_header, bool_t& p_flag) const {
    return ShapeFieldTable::write(*this, p_serializer, p_simple, p_header, p_flag);
  }

  // The names the derived levels' services call their direct base by.
  void copy_Backwards(const Shape3D& p_other) { copy_This(p_other); }
  bool_t compare_Backwards(const Shape3D& p_other) const { return compare_This(p_other); }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_simple, bool_t p_header,
                                   bool_t& p_flag) const {
    return writeSerialized_This(p_serializer, p_simple, p_header, p_flag);
  }

#define ZOR_SHAPE3D_FIELDS(p_row) p_row(Member, ExtVector3<T>, origin, "origin")
  ZOR_SHAPE_FIELDS(Shape3D, ZOR_SHAPE3D_FIELDS)
#undef ZOR_SHAPE3D_FIELDS
};

// A triangular face: its normal follows the right-hand rule over the first, second and third
// index.
template <typename T>
class PolyTriangle3D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyTriangle3D)

#define ZOR_POLY_TRIANGLE3D_FIELDS(p_row) \
  p_row(Run, uint32_t[3], indices, "indices") p_row(Member, Vector3<T>, normal, "normal")
  ZOR_SHAPE_FIELDS(PolyTriangle3D, ZOR_POLY_TRIANGLE3D_FIELDS)
#undef ZOR_POLY_TRIANGLE3D_FIELDS
};

template <typename T>
class PolyQuad3D {
 public:
  ZOR_SHAPE_RECORD_SERVICES(PolyQuad3D)

#define ZOR_POLY_QUAD3D_FIELDS(p_row) \
  p_row(Run, uint32_t[4], indices, "indices") p_row(Member, Vector3<T>, normal, "normal")
  ZOR_SHAPE_FIELDS(PolyQuad3D, ZOR_POLY_QUAD3D_FIELDS)
#undef ZOR_POLY_QUAD3D_FIELDS
};

}  // namespace zor
