// The extrusion and lathe elements' outline and their float and double instances.
#include "zor_project/solids/outline_elements_3d.h"

#include "zor_common/serialization/deserializer_trust.h"

namespace zor {

// One key serves both the read and the write, so the stored name cannot differ between them.
const String& OutlineFields::shapeKey() {
  static const String s_key("shape2D");
  return s_key;
}

// The list is static because the deserializer is handed its address. OutlineKindLevel calls this
// after the description is read and just before the outline is. The count follows the array's
// size, so an added GUID is counted.
void OutlineFields::holdShapes(IDeserializer* p_deserializer) {
  static const GUID_t s_shapes[] = {ZOR_SHAPE_ELEMENT_2D_CLASS_GUID,   ZOR_RECTANGLE_ELEMENT_2D_CLASS_GUID,
                                    ZOR_CIRCLE_ELEMENT_2D_CLASS_GUID,  ZOR_ELLIPSE_ELEMENT_2D_CLASS_GUID,
                                    ZOR_ARC_ELEMENT_2D_CLASS_GUID,     ZOR_SPLINE_ELEMENT_2D_CLASS_GUID,
                                    ZOR_PATH_ELEMENT_2D_CLASS_GUID,    ZOR_GRAPH_ELEMENT_2D_CLASS_GUID};
  static const AllowedClasses s_allowed = {s_shapes, sizeof(s_shapes) / sizeof(s_shapes[0])};
  zor_setDeserializerHeldClasses(p_deserializer, &s_allowed);
}

// Pasting Kind onto the name makes ExtrusionElement3D instantiate its level with
// ExtrusionElement3DKind.
#define ZOR_OUTLINE_INSTANCES(p_class)                     \
  template struct OutlineKindLevel<float, p_class##Kind>;  \
  template struct OutlineKindLevel<double, p_class##Kind>; \
  template class p_class<float>;                           \
  template class p_class<double>;
ZOR_OUTLINE_INSTANCES(ExtrusionElement3D)
ZOR_OUTLINE_INSTANCES(LatheElement3D)
#undef ZOR_OUTLINE_INSTANCES

}  // namespace zor
