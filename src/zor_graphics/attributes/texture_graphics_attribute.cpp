#include "zor_graphics/attributes/texture_graphics_attribute.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

const String& textureKey() {
  static const String* const s_key = new String("texture");
  return *s_key;
}

}  // namespace

bool_t zor_isTextureAttributePath(const String& p_path) {
  static const char* s_names[] = {"texture"};
  static const HashMap<String, unsigned int>* const s_cases = String::createMapOfStringCases(1, s_names);
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  unsigned int index = 0;
  return String::getCaseFromString(root, index, *s_cases) == 0 ? TRUE : FALSE;
}

bool_t TextureGraphicsAttributeLevel::readSerialized_This(IDeserializer* p_deserializer) {
  release_This();
  init_This();
  return RecordItems::readNested(p_deserializer, textureKey(), m_texture);
}

bool_t TextureGraphicsAttributeLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                          bool_t p_structurePass, bool_t& p_flag) {
  return RecordItems::writeNested(p_serializer, textureKey(), m_texture, p_attributePass, p_structurePass, p_flag);
}

void TextureGraphicsAttribute::collectResourceGUIDReferences(bool_t p_deep,
                                                             HashMultiSet<String, GUID_t>& p_references) const {
  Base::collectResourceGUIDReferences(p_deep, p_references);
  const GUID_t& texture = getLevel().m_texture.getGUID();
  if (!texture.isNull()) {
    static const String* const s_category = new String("Textures");
    p_references.pushBack(*s_category, texture);
  }
}

void TextureGraphicsAttribute::replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) {
  Base::replaceGUIDsWhereAvailable(p_deep, p_map);
  ObjectGUIDReference& texture = getLevel().m_texture;
  if (texture.getGUID().isNull()) {
    return;
  }
  auto found = p_map.findConst(texture.getGUID());
  if (found != p_map.endConst()) {
    texture.setGUID(found->m_second);
  }
}

VariableReference* TextureGraphicsAttribute::getVariableReferenceByPath(const String& p_path) {
  if (!zor_isTextureAttributePath(p_path)) {
    return Base::getVariableReferenceByPath(p_path);
  }
  return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_GUID,
                               const_cast<GUID_t*>(&getLevel().m_texture.getGUID()));
}

bool_t TextureGraphicsAttribute::setVariableValueByPath(const String& p_path, VariableValue* p_value) {
  if (!zor_isTextureAttributePath(p_path)) {
    return Base::setVariableValueByPath(p_path, p_value);
  }
  const VariableTypeEnum type = p_value != nullptr ? p_value->getType() : VariableTypeEnum::ZOR_VARIABLE_NONE;
  if (type == VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE) {
    getLevel().m_texture.refObject(nullptr, p_value->getValueObjectGUIDReference().getGUID());
    return TRUE;
  }
  if (type == VariableTypeEnum::ZOR_VARIABLE_GUID) {
    getLevel().m_texture.setGUID(p_value->getValueGUID());
    return TRUE;
  }
  ZOR_LOG_WARN("Variable value is not an object guid reference or compatible for texture");
  return FALSE;
}

}  // namespace zor
