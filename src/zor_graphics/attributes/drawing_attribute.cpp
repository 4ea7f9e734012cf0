/*
 * Finds the module's own attribute class behind an interface pointer by its class GUID; the
 * scaling getter and setter both go through that lookup, and the stroke width builds on the
 * getter.
 */
#include "zor_graphics/attributes/drawing_attribute.h"

#include "zor_common/object/cached_cast.h"

namespace zor {

namespace {

const DrawingAttribute* findDrawingAttribute(const IDrawingAttribute* p_attribute) {
  if (p_attribute == nullptr) {
    return nullptr;
  }
  // The engines set the scaling of every attribute they draw, every frame.
  return zor_cachedCast<const DrawingAttribute>(
      p_attribute->findInterfaceObjectByClassGUID(ZOR_DRAWING_ATTRIBUTE_CLASS_GUID));
}

}  // namespace

double zor_getDrawingAttributeDisplayScaling(const IDrawingAttribute* p_attribute) {
  const DrawingAttribute* attribute = findDrawingAttribute(p_attribute);
  return attribute != nullptr ? attribute->getDisplayScaling() : 1.0;
}

void zor_setDrawingAttributeDisplayScaling(IDrawingAttribute* p_attribute, double p_scaling) {
  // The lookup is const so that getter and setter can share it; the caller's attribute is mutable.
  DrawingAttribute* attribute = const_cast<DrawingAttribute*>(findDrawingAttribute(p_attribute));
  if (attribute != nullptr) {
    attribute->setDisplayScaling(p_scaling);
  }
}

float zor_getDrawingAttributeStrokeWidth(const IDrawingAttribute* p_attribute) {
  if (p_attribute == nullptr) {
    return 0.0f;
  }
  if (!p_attribute->getThicknessDS()) {
    return p_attribute->getThickness();
  }
  // Thickness 2 at scaling 1.5 gives 3; for another attribute class the factor is 1.0.
  return static_cast<float>(p_attribute->getThickness() * zor_getDrawingAttributeDisplayScaling(p_attribute));
}

}  // namespace zor
