// The solids' values and segment counts in the object formats.
#include "zor_project/solids/solid_elements_3d.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

bool_t SolidKindFields::readCounts(IDeserializer* p_deserializer, const String* p_keys, uint32_t* p_counts,
                                   uint32_t p_size) {
  for (uint32_t i = 0; i < p_size; ++i) {
    if (!RecordFields::readUInt32(p_deserializer, p_keys[i], p_counts[i], nullptr)) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t SolidKindFields::beginReadValue(IDeserializer* p_deserializer, const String& p_key, bool_t& p_open) {
  p_open = FALSE;
  String typeName;
  if (!p_deserializer->beginReadUnknownSingleVariable(p_key, typeName)) {
    return FALSE;
  }
  // An entry that names no type has no end call.
  p_open = typeName.getLength() != 0 ? TRUE : FALSE;
  return TRUE;
}

#define ZOR_SOLID_INSTANCES(p_class)                     \
  template struct SolidKindLevel<float, p_class##Kind>;  \
  template struct SolidKindLevel<double, p_class##Kind>; \
  template class p_class<float>;                         \
  template class p_class<double>;
ZOR_SOLID_INSTANCES(CuboidElement3D)
ZOR_SOLID_INSTANCES(SphereElement3D)
ZOR_SOLID_INSTANCES(TorusElement3D)
ZOR_SOLID_INSTANCES(CapsuleElement3D)
ZOR_SOLID_INSTANCES(CylinderElement3D)
ZOR_SOLID_INSTANCES(ConeElement3D)
ZOR_SOLID_INSTANCES(TubeElement3D)
ZOR_SOLID_INSTANCES(PlaneElement3D)
#undef ZOR_SOLID_INSTANCES

}  // namespace zor
