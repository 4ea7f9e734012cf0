/*
 * Copies, reads and writes the mesh part of a graphics attribute: a list of texture wraps held by
 * reference, a flag for generating normals and an angle for them. Reading and writing go through
 * the same three keys in the same order, list first, and stop at the first failure. The list may
 * be null until getMutableTextureWraps creates it on demand.
 */
#include "zor_graphics/attributes/mesh_graphics_attribute.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

// Built on first call and deliberately never deleted, so the returned reference stays valid even
// during static destruction; the two keys below work alike.
const String& textureWrapsKey() {
  static const String* const s_key = new String("textureWraps");
  return *s_key;
}
const String& generateNormalsKey() {
  static const String* const s_key = new String("generateNormals");
  return *s_key;
}
const String& normalsAngleKey() {
  static const String* const s_key = new String("normalsAngle");
  return *s_key;
}

}  // namespace

void MeshGraphicsAttributeLevel::copy_This(const MeshGraphicsAttributeLevel& p_src) {
  zor_replaceHeld<IListOfObjects>(m_textureWraps, nullptr);
  // The copy gets its own clone, so later edits to one list don't reach the other.
  m_textureWraps = zor_cloneAs(p_src.m_textureWraps);
  m_generateNormals = p_src.m_generateNormals;
  m_normalsAngle = p_src.m_normalsAngle;
}

// The old state is dropped before anything is read, so a FALSE result does not bring the earlier
// values back.
bool_t MeshGraphicsAttributeLevel::readSerialized_This(IDeserializer* p_deserializer) {
  release_This();
  init_This();
  bool_t found = FALSE;
  IListOfObjects* list = nullptr;
  const bool_t read =
      p_deserializer->readSingleObject<IListOfObjects>(textureWrapsKey(), found, &list, String("ListOfObjects"));
  if (list != nullptr) {
    if (read) {
      m_textureWraps = list;
    } else {
      // A failed read can still hand back a list; it is released here because the field never
      // takes it over.
      list->release();
    }
  }
  if (!read) {
    return FALSE;
  }
  return RecordFields::readBoolean(p_deserializer, generateNormalsKey(), m_generateNormals) &&
         RecordFields::readFloat(p_deserializer, normalsAngleKey(), m_normalsAngle);
}

bool_t MeshGraphicsAttributeLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                       bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    // Set before the header call, which receives the flag too.
    p_flag = TRUE;
    if (!p_serializer->writeHeaderSingleObject<IListOfObjects>(textureWrapsKey(), m_textureWraps, p_flag)) {
      return FALSE;
    }
  } else if (RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    if (!p_serializer->writeSingleObject<IListOfObjects>(textureWrapsKey(), m_textureWraps)) {
      return FALSE;
    }
  }
  // Unlike the list, the scalars are passed on in every pass; the helpers get both pass flags.
  return RecordFields::writeBoolean(p_serializer, generateNormalsKey(), m_generateNormals,
                                    RecordFieldRoleEnum::ELEMENT, p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeFloat(p_serializer, normalsAngleKey(), m_normalsAngle, RecordFieldRoleEnum::ELEMENT,
                                  p_attributePass, p_structurePass, p_flag);
}

IListOfObjects* MeshGraphicsAttribute::getMutableTextureWraps(bool_t p_addRef) {
  // A reference to the field itself, so the list created below is stored in the attribute and
  // later calls return the same one.
  IListOfObjects*& list = getLevel().m_textureWraps;
  if (list == nullptr) {
    list = zor_createObject<IListOfObjects>();
    if (list == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_textureWraps != NULL");
    }
  }
  return zor_handOut(list, p_addRef);
}

}  // namespace zor
