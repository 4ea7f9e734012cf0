/*
 * Gives UVMapping2D its lookup by path and its serialization, both driven by one table of five
 * field names. A path is matched to a case and the remainder is passed on to the chosen field.
 * Reading and writing take their keys from the same table and handle transform and origin first,
 * through the member helpers, then the three booleans directly. Writing enters through
 * writeInPasses, and the pass method chooses between header, content and nothing.
 */
#include "zor_common/graphics/uv_mapping_2d.h"

#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"

namespace zor {

namespace {

// The values index s_names: H_DISPLAY_SCALING is 3, and s_names[3] is "hDisplayScaling". A new
// field goes before CASE_COUNT and at the same position in the names, and also needs its own step
// in the lookup, the read and both write branches.
enum UVMappingCase : unsigned int {
  TRANSFORM = 0,
  ORIGIN,
  ABSOLUTE_COORDS,
  H_DISPLAY_SCALING,
  V_DISPLAY_SCALING,
  CASE_COUNT
};

// The table is built on the first call and never freed, so keys taken from it by reference stay
// valid for the life of the program.
const ValueFieldNames<CASE_COUNT>& getFieldNames() {
  static const char* s_names[] = {"transform", "origin", "absoluteCoords", "hDisplayScaling", "vDisplayScaling"};
  static const ValueFieldNames<CASE_COUNT>* const s_fieldNames = new ValueFieldNames<CASE_COUNT>(s_names);
  return *s_fieldNames;
}

}  // namespace

// The two structured members receive the rest of the path and can resolve it further, while the
// flags are plain fields handled by referField. The result refers to this object's own field, so
// it must not be used after the object is gone. An unknown name gives null.
VariableReference* UVMapping2D::getVariableReferenceByPath(const String& p_path) {
  String rest;
  switch (getFieldNames().findCase(p_path, rest)) {
    case TRANSFORM:
      return LayoutSerialization::referMember(transform, rest);
    case ORIGIN:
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

// Fields are read straight into the object with no rollback: if origin fails, transform may
// already hold its new value and the flags are left untouched.
bool_t UVMapping2D::readSerialized_This(IDeserializer* p_deserializer) {
  const ValueFieldNames<CASE_COUNT>& names = getFieldNames();
  if (!LayoutSerialization::readMember(p_deserializer, names.getKey(TRANSFORM), transform) ||
      !LayoutSerialization::readMember(p_deserializer, names.getKey(ORIGIN), origin)) {
    return FALSE;
  }
  // One variable serves all three reads because its value is never examined; the chain stops at
  // the first read that returns FALSE.
  bool_t found = FALSE;
  return p_deserializer->readSingleBooleanVariable(names.getKey(ABSOLUTE_COORDS), found, absoluteCoords, nullptr) &&
         p_deserializer->readSingleBooleanVariable(names.getKey(H_DISPLAY_SCALING), found, hDisplayScaling,
                                                   nullptr) &&
         p_deserializer->readSingleBooleanVariable(names.getKey(V_DISPLAY_SCALING), found, vDisplayScaling, nullptr);
}

bool_t UVMapping2D::writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
  return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
}

bool_t UVMapping2D::writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                                         bool_t& p_flag) const {
  const ValueFieldNames<CASE_COUNT>& names = getFieldNames();
  // The header names the same five fields in the same order as the content below; keep the two
  // lists in step when a field is added.
  if (p_header) {
    return LayoutSerialization::writeHeaderMember(p_serializer, names.getKey(TRANSFORM), transform, p_flag) &&
           LayoutSerialization::writeHeaderMember(p_serializer, names.getKey(ORIGIN), origin, p_flag) &&
           p_serializer->writeHeaderSingleBooleanVariable(names.getKey(ABSOLUTE_COORDS), absoluteCoords, p_flag) &&
           p_serializer->writeHeaderSingleBooleanVariable(names.getKey(H_DISPLAY_SCALING), hDisplayScaling, p_flag) &&
           p_serializer->writeHeaderSingleBooleanVariable(names.getKey(V_DISPLAY_SCALING), vDisplayScaling, p_flag);
  }
  // Tested after the header branch, so it limits content only. A skipped pass returns TRUE because
  // nothing has failed.
  if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
    return TRUE;
  }
  // The chain stops at the first failed write, so a FALSE result can leave the earlier fields
  // already written to the serializer.
  return LayoutSerialization::writeMember(p_serializer, names.getKey(TRANSFORM), transform) &&
         LayoutSerialization::writeMember(p_serializer, names.getKey(ORIGIN), origin) &&
         p_serializer->writeSingleBooleanVariable(names.getKey(ABSOLUTE_COORDS), absoluteCoords, FALSE, nullptr) &&
         p_serializer->writeSingleBooleanVariable(names.getKey(H_DISPLAY_SCALING), hDisplayScaling, FALSE, nullptr) &&
         p_serializer->writeSingleBooleanVariable(names.getKey(V_DISPLAY_SCALING), vDisplayScaling, FALSE, nullptr);
}

}  // namespace zor
