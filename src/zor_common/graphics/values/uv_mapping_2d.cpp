/*
 * Resolves a field path to a reference into the mapping: the path's root picks a case, and the
 * remainder goes on to the transform or origin, or to the check for a plain switch field.
 */
#include "zor_common/graphics/values/uv_mapping_2d.h"

#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"

namespace zor {

namespace {

// These values index the name table below, so a new field needs its entry at the same position in
// both.
enum UVMappingCase : unsigned int {
  TRANSFORM = 0,
  ORIGIN,
  ABSOLUTE_COORDS,
  H_DISPLAY_SCALING,
  V_DISPLAY_SCALING,
  CASE_COUNT
};

const ValueFieldNames<CASE_COUNT>& getFieldNames() {
  static const char* s_names[] = {"transform", "origin", "absoluteCoords", "hDisplayScaling", "vDisplayScaling"};
  static const ValueFieldNames<CASE_COUNT>* const s_fieldNames = new ValueFieldNames<CASE_COUNT>(s_names);
  return *s_fieldNames;
}

}  // namespace

VariableReference* UVMapping2D::getVariableReferenceByPath(const String& p_path) {
  String rest;
  switch (getFieldNames().findCase(p_path, rest)) {
    case TRANSFORM:
      return LayoutSerialization::referMember(transform, rest);
    case ORIGIN:
      // For "origin.x" the rest is "x", which the origin resolves itself.
      return LayoutSerialization::referMember(origin, rest);
    case ABSOLUTE_COORDS:
      return ValueServices::referField(absoluteCoords, rest);
    case H_DISPLAY_SCALING:
      return ValueServices::referField(hDisplayScaling, rest);
    case V_DISPLAY_SCALING:
      return ValueServices::referField(vDisplayScaling, rest);
    default:
      return nullptr;
  }
}

}  // namespace zor
