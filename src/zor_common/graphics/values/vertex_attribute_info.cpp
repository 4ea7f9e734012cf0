/*
 * Resolves a field path to a reference into the vertex attribute, so a write through it changes
 * the attribute in place. The offset and size can be reached this way although they are not
 * stored.
 */
#include "zor_common/graphics/values/vertex_attribute_info.h"

#include "zor_common/math/value_services.h"

namespace zor {

namespace {

// This is the order of the names below, not that of the members or of the stored rows.
enum VertexAttributeCase : unsigned int { FORMAT = 0, TYPE, LOCATION, ITEMS, OFFSET, SIZE, CASE_COUNT };

const ValueFieldNames<CASE_COUNT>& getFieldNames() {
  static const char* s_names[] = {"format", "type", "location", "items", "offset", "size"};
  static const ValueFieldNames<CASE_COUNT>* const s_fieldNames = new ValueFieldNames<CASE_COUNT>(s_names);
  return *s_fieldNames;
}

}  // namespace

VariableReference* VertexAttributeInfo::getVariableReferenceByPath(const String& p_path) {
  String rest;
  switch (getFieldNames().findCase(p_path, rest)) {
    case FORMAT:
      // The enum field is exposed as a plain int32, and the rest is ignored.
      return new VariableReference(zor_getVariableTypeEnum<int32_t>(), &format);
    case TYPE:
      return new VariableReference(zor_getVariableTypeEnum<int32_t>(), &type);
    case LOCATION:
      return ValueServices::referField(location, rest);
    case ITEMS:
      return ValueServices::referField(items, rest);
    case OFFSET:
      return ValueServices::referField(offset, rest);
    case SIZE:
      return ValueServices::referField(size, rest);
    default:
      return nullptr;
  }
}

}  // namespace zor
