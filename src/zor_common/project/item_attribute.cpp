/*
 * Gives path-based access to an item's colours, font, image references and type values, and lets
 * the GUIDs of its two images be listed and remapped. A path is split into a root, which picks the
 * field, and a rest, which that field resolves itself. The two GUID passes treat a
 * default-constructed GUID as no image and skip it.
 */
#include "zor_common/project/item_attribute.h"

#include "zor_common/project/project_value_paths.h"

namespace zor {

const String& ItemAttribute::getClassName() const { return zor_getNameAssociatedToType<ItemAttribute>(); }

VariableReference* ItemAttribute::getVariableReferenceByPath(const String& p_path) {
  static const String s_textColor("textColor");
  static const String s_backgroundColor("backgroundColor");
  static const String s_iconColor("iconColor");
  static const String s_textFont("textFont");
  static const String s_backgroundImageID("backgroundImageID");
  static const String s_iconImageID("iconImageID");
  static const String s_backgroundType("backgroundType");
  static const String s_iconType("iconType");
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  if (root == s_textColor) {
    return ProjectValuePaths::referNested(m_textColor, rest);
  }
  if (root == s_backgroundColor) {
    return ProjectValuePaths::referNested(m_backgroundColor, rest);
  }
  if (root == s_iconColor) {
    return ProjectValuePaths::referNested(m_iconColor, rest);
  }
  if (root == s_textFont) {
    // A font or image reference has no variable of its own as a whole, so a path that stops at its
    // name gives null.
    return rest.getLength() != 0 ? m_textFont.getVariableReferenceByPath(rest) : nullptr;
  }
  if (root == s_backgroundImageID) {
    return rest.getLength() != 0 ? m_backgroundImageID.getVariableReferenceByPath(rest) : nullptr;
  }
  if (root == s_iconImageID) {
    return rest.getLength() != 0 ? m_iconImageID.getVariableReferenceByPath(rest) : nullptr;
  }
  if (root == s_backgroundType) {
    // The reference points straight at the member and reads it as an INT32, so the field must stay
    // 32 bits wide and outlive the reference.
    return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &m_backgroundType);
  }
  if (root == s_iconType) {
    return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &m_iconType);
  }
  return nullptr;
}

// An image used for both background and icon is pushed twice, once per field.
void ItemAttribute::collectResourceGUIDReferences(bool_t, HashMultiSet<String, GUID_t>& p_references) const {
  static const String s_textures("Textures");
  const GUID_t none = GUID_t();
  if (m_backgroundImageID.m_guid != none) {
    p_references.pushBack(s_textures, m_backgroundImageID.m_guid);
  }
  if (m_iconImageID.m_guid != none) {
    p_references.pushBack(s_textures, m_iconImageID.m_guid);
  }
}

void ItemAttribute::collectGUIDsWhereAvailable(bool_t, List<GUID_t>&) const {}

void ItemAttribute::replaceGUIDsWhereAvailable(bool_t, HashMap<GUID_t, GUID_t>& p_map) {
  const GUID_t none = GUID_t();
  // Pointers, so that the loop writes into the members themselves.
  GUID_t* guids[] = {&m_backgroundImageID.m_guid, &m_iconImageID.m_guid};
  for (GUID_t* guid : guids) {
    if (*guid == none) {
      continue;
    }
    HashMap<GUID_t, GUID_t>::const_iterator found = p_map.findConst(*guid);
    // Each GUID is looked up once and replacements are not chained: with A to B and B to C in the
    // map, A becomes B. A GUID without an entry is kept.
    if (found != p_map.endConst()) {
      *guid = found->m_second;
    }
  }
}

}  // namespace zor
