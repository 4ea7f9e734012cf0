// How the 2D texture coordinates of a drawing attribute are mapped: a transform, an origin in
// unit-carrying coordinates and three switches that the drawing code reads. Clearing resets only
// the switches: the transform and origin are the mapping's geometry and stay as they were set.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_type_names.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class UVMapping2D {
 public:
  // Every row is content: the text formats write them all in the second pass. A missing key
  // keeps its field; the first failed read ends the read.
#define ZOR_UV_MAPPING_2D_FIELDS(p_row)                                                      \
  p_row(NestedRecord<Matrix3x3<float>>, transform, "transform", ELEMENT, Matrix3x3<float>()) \
  p_row(NestedRecord<ExtVector2<float>>, origin, "origin", ELEMENT, ExtVector2<float>())     \
  p_row(Boolean, absoluteCoords, "absoluteCoords", ELEMENT, FALSE)                           \
  p_row(Boolean, hDisplayScaling, "hDisplayScaling", ELEMENT, FALSE)                         \
  p_row(Boolean, vDisplayScaling, "vDisplayScaling", ELEMENT, FALSE)
  ZOR_VALUE_RECORD_LEVEL(UVMapping2D, ZOR_UV_MAPPING_2D_FIELDS)
#undef ZOR_UV_MAPPING_2D_FIELDS

  UVMapping2D() = default;
  UVMapping2D(const Matrix3x3<float>& p_transform, const ExtVector2<float>& p_origin, bool_t p_absoluteCoords,
              bool_t p_hDisplayScaling, bool_t p_vDisplayScaling)
      : transform(p_transform),
        origin(p_origin),
        absoluteCoords(p_absoluteCoords),
        hDisplayScaling(p_hDisplayScaling),
        vDisplayScaling(p_vDisplayScaling) {}
  UVMapping2D(const UVMapping2D& p_other) = default;
  UVMapping2D& operator=(const UVMapping2D& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  // Only the switches: the transform and origin are the mapping's geometry.
  void init_This() {
    absoluteCoords = FALSE;
    hDisplayScaling = FALSE;
    vDisplayScaling = FALSE;
  }
  void release_This() {}
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const UVMapping2D& p_other) { RecordFieldTable::copy(*this, p_other); }

  const String& getClassName() const { return zor_getNameAssociatedToType<UVMapping2D>(); }

  // "transform" and "origin" go on into the member with what follows them; a switch only alone.
  VariableReference* getVariableReferenceByPath(const String& p_path);

  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_header, p_flag);
  }
};

}  // namespace zor
