// The shape elements' values and segment counts in the object formats.
#include "zor_project/drawing/shape_kind_elements_2d.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

const String& noType() {
  static const String s_none;
  return s_none;
}

}  // namespace

bool_t ShapeKindFields::writeCounts(ISerializer* p_serializer, const String* p_keys, const uint32_t* p_counts,
                                    uint32_t p_size, bool_t p_attributePass, bool_t p_structurePass,
                                    bool_t& p_flag) {
  for (uint32_t i = 0; i < p_size; ++i) {
    if (!RecordFields::writeUInt32(p_serializer, p_keys[i], p_counts[i], nullptr, CONTENT, p_attributePass,
                                   p_structurePass, p_flag)) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t ShapeKindFields::readCounts(IDeserializer* p_deserializer, const String* p_keys, uint32_t* p_counts,
                                   uint32_t p_size) {
  for (uint32_t i = 0; i < p_size; ++i) {
    uint32_t count = p_counts[i];
    if (!RecordFields::readUInt32(p_deserializer, p_keys[i], count, nullptr)) {
      return FALSE;
    }
    if (count > DrawingSlots::MAX_SEGMENTS) {
      ZOR_LOG_WARN("Segment count %u under %s exceeds %u, read refused", static_cast<unsigned>(count),
                   p_keys[i].getData(), static_cast<unsigned>(DrawingSlots::MAX_SEGMENTS));
      return FALSE;
    }
    p_counts[i] = count;
  }
  return TRUE;
}

bool_t ShapeKindFields::writeValueHeader(ISerializer* p_serializer, const String& p_key, const String& p_typeName,
                                         bool_t, bool_t&) {
  return p_serializer->writeHeaderVariable(p_key, 254, 0, p_typeName);
}

bool_t ShapeKindFields::beginWriteValue(ISerializer* p_serializer, const String& p_key, const String& p_typeName,
                                        bool_t p_held, bool_t p_attributePass, bool_t& p_written) {
  p_written = FALSE;
  if (!RecordFields::isWrittenInPass(p_serializer, CONTENT, p_attributePass)) {
    return TRUE;
  }
  if (!p_held) {
    if (!p_serializer->isBinary()) {
      return TRUE;
    }
    if (!p_serializer->beginWriteUnknownSingleVariable(p_key, noType(), FALSE)) {
      return FALSE;
    }
    p_serializer->endWriteSingleVariable();
    return TRUE;
  }
  if (!p_serializer->beginWriteUnknownSingleVariable(p_key, p_typeName, FALSE)) {
    return FALSE;
  }
  p_written = TRUE;
  return TRUE;
}

bool_t ShapeKindFields::beginReadValue(IDeserializer* p_deserializer, const String& p_key, const String& p_typeName,
                                       const String& p_otherTypeName, bool_t& p_open) {
  p_open = FALSE;
  String typeName;
  if (!p_deserializer->beginReadUnknownSingleVariable(p_key, typeName)) {
    return FALSE;
  }
  // An entry that names no type has no end call.
  if (typeName.getLength() == 0) {
    return TRUE;
  }
  if (typeName != p_typeName && typeName != p_otherTypeName) {
    ZOR_LOG_WARN("Entry %s holds a %s where the element keeps a %s, read refused", p_key.getData(),
                 typeName.getData(), p_typeName.getData());
    p_deserializer->endReadSingleVariable();
    return FALSE;
  }
  p_open = TRUE;
  return TRUE;
}

#define ZOR_SHAPE_KIND_INSTANCES(p_class)          \
  template struct ShapeKindLevel<float, p_class##Kind>;  \
  template struct ShapeKindLevel<double, p_class##Kind>; \
  template class p_class<float>;                    \
  template class p_class<double>;
ZOR_SHAPE_KIND_INSTANCES(RectangleElement2D)
ZOR_SHAPE_KIND_INSTANCES(CircleElement2D)
ZOR_SHAPE_KIND_INSTANCES(EllipseElement2D)
ZOR_SHAPE_KIND_INSTANCES(ArcElement2D)
ZOR_SHAPE_KIND_INSTANCES(SplineElement2D)
ZOR_SHAPE_KIND_INSTANCES(PathElement2D)
ZOR_SHAPE_KIND_INSTANCES(GraphElement2D)
#undef ZOR_SHAPE_KIND_INSTANCES

}  // namespace zor
