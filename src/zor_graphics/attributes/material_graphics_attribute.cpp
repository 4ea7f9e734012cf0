/*
 * Keeps what a graphics attribute draws with: a material reference, a uniform buffer, parallel
 * slot arrays, and device objects that are neither copied nor serialized. Reading and writing pass
 * through one helper per kind of field, in the same key order, and stop at the first failure.
 * Direct slot writes share one template that caps the index and fills gaps. Access by path first
 * turns the text into a case and an index, then either hands out a reference into the stored data
 * or writes through the owner's setters. The uniform buffer is made on the first insert and cloned
 * on copy.
 */
#include "zor_graphics/attributes/material_graphics_attribute.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/graphics/values/graphics_attribute_enum_names.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

// Each key is built on the first call and never freed, so the returned reference stays valid until
// the process ends, even while other statics are being destroyed.
#define ZOR_ATTRIBUTE_KEY(p_function, p_text)                  \
  const String& p_function() {                                 \
    static const String* const s_key = new String(p_text);     \
    return *s_key;                                             \
  }
ZOR_ATTRIBUTE_KEY(materialKey, "material")
ZOR_ATTRIBUTE_KEY(uniformsKey, "materialUniforms")
ZOR_ATTRIBUTE_KEY(textureSlotsKey, "textureSlots")
ZOR_ATTRIBUTE_KEY(subImageIDSlotsKey, "subImageIDSlots")
ZOR_ATTRIBUTE_KEY(srcRectSlotsKey, "srcRectSlots")
ZOR_ATTRIBUTE_KEY(extendSlotsKey, "extendSlots")
ZOR_ATTRIBUTE_KEY(filteringSlotsKey, "filteringSlots")
ZOR_ATTRIBUTE_KEY(subsamplingSlotsKey, "subsamplingSlots")
ZOR_ATTRIBUTE_KEY(materialsCategory, "Materials")
ZOR_ATTRIBUTE_KEY(texturesCategory, "Textures")
#undef ZOR_ATTRIBUTE_KEY

enum PathCase : unsigned int { UNIFORMS = 0, TEXTURE_SLOTS = 1, SUB_IMAGE_ID_SLOTS = 2, SRC_RECT_SLOTS = 3 };

// The case of the path's root and its index. A root naming the case itself ("textureSlots[i]")
// or an index without digits ("textureSlots[x]") addresses slot 0.
unsigned int findPathCase(const String& p_path, uint32_t& p_index) {
  // The order has to match PathCase, because the number found is switched on as a PathCase. A new
  // path needs a name here, a higher count in the next line, an enum value, and a look at the
  // tests against SRC_RECT_SLOTS in both path methods.
  static const char* s_names[] = {"uniforms[i]", "textureSlots[i]", "subImageIDSlots[i]", "srcRectSlots[i]"};
  static const HashMap<String, unsigned int>* const s_cases = String::createMapOfStringCases(4, s_names);
  String root;
  String rest;
  String::getStringPathRoot(p_path, root, rest);
  unsigned int index = 0;
  // "textureSlots[2]" gives TEXTURE_SLOTS with index 2. The callers take any number above
  // SRC_RECT_SLOTS as no match, and what follows the root of the path is not looked at.
  const unsigned int found = String::getCaseFromString(root, index, *s_cases);
  p_index = index;
  return found;
}

// Stores a value at an index, growing the array when the index lies past its end. With 2 slots and
// index 4, slots 2 and 3 get the default and slot 4 the value, which leaves 5 slots. An index
// equal to the size is a plain append.
template <typename T>
bool_t setSlot(Array<T>& p_slots, uint32_t p_index, const T& p_value, const T& p_default, const char* p_kind) {
  // Tested before the growth below, so that a huge index is refused instead of filling memory with
  // defaults. MAX_SLOT_COUNT itself is already refused, as the last slot is one below it.
  if (p_index >= IGraphicsAttribute::MAX_SLOT_COUNT) {
    ZOR_LOG_WARN("Cannot set slot:%u in %s slots: at most %u slots are kept", p_index, p_kind,
                 IGraphicsAttribute::MAX_SLOT_COUNT);
    return FALSE;
  }
  if (p_index < p_slots.getSize()) {
    p_slots[p_index] = p_value;
    return TRUE;
  }
  while (p_slots.getSize() < p_index) {
    p_slots.pushBack(p_default);
  }
  p_slots.pushBack(p_value);
  return TRUE;
}

// A record array of at most MAX_SLOT_COUNT items; absent keeps the cleared default.
template <typename T>
bool_t readSlotRecords(IDeserializer* p_deserializer, const String& p_key, Array<T>& p_slots) {
  bool_t found = FALSE;
  return RecordItems::readArray(p_deserializer, p_key, IGraphicsAttribute::MAX_SLOT_COUNT, p_slots, found);
}

template <typename T>
bool_t writeSlotRecords(ISerializer* p_serializer, const String& p_key, const Array<T>& p_slots,
                        bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  return RecordItems::writeArray(p_serializer, p_key, p_slots, p_attributePass, p_structurePass, p_flag);
}

// A stored array longer than the slots an attribute keeps is refused, as the setters refuse an
// index past them.
template <typename T>
bool_t acceptSlotCount(const Array<T>& p_slots, const String& p_key) {
  if (p_slots.getSize() > IGraphicsAttribute::MAX_SLOT_COUNT) {
    ZOR_LOG_WARN("Unable to read %u items of %s: at most %u are accepted", static_cast<uint32_t>(p_slots.getSize()),
                 p_key.getData(), IGraphicsAttribute::MAX_SLOT_COUNT);
    return FALSE;
  }
  return TRUE;
}

// Reads into a local array, so a failed or overlong read leaves p_slots as it was. An absent key
// is a success that also leaves p_slots alone; readSerialized_This has emptied it by then, so
// absent comes to mean no slots.
bool_t readUInt32Slots(IDeserializer* p_deserializer, const String& p_key, Array<uint32_t>& p_slots) {
  bool_t found = FALSE;
  Array<uint32_t> read;
  if (!p_deserializer->readMultipleUInt32Variables(p_key, found, read, nullptr) || !acceptSlotCount(read, p_key)) {
    return FALSE;
  }
  if (found) {
    p_slots.swap(read);
  }
  return TRUE;
}

// Follows the same steps as readUInt32Slots, with a converter handed on to the deserializer
// because the three arrays read this way hold enum values.
bool_t readInt16Slots(IDeserializer* p_deserializer, const String& p_key, Array<int16_t>& p_slots,
                      SerializationConverter_FUNC<int16_t> p_converter) {
  bool_t found = FALSE;
  Array<int16_t> read;
  if (!p_deserializer->readMultipleInt16Variables(p_key, found, read, p_converter) ||
      !acceptSlotCount(read, p_key)) {
    return FALSE;
  }
  if (found) {
    p_slots.swap(read);
  }
  return TRUE;
}

bool_t writeUInt32Slots(ISerializer* p_serializer, const String& p_key, const Array<uint32_t>& p_slots,
                        bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_slots.getSize());
  // The structure pass writes the header alone and lets the serializer set p_flag. It has to be
  // handled before the role test, which concerns only the passes that write values.
  if (p_structurePass) {
    return p_serializer->writeHeaderMultipleUInt32Variables(p_key, count, p_slots.getData(), p_flag);
  }
  // A field that is not due in this pass reports TRUE: FALSE would count as a failure and end the
  // chain of writes in writeSerialized_This.
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt32Variables(p_key, count, p_slots.getData(), 0, FALSE);
}

// Handles the passes exactly as writeUInt32Slots does; a change to the order of the tests belongs
// in both.
bool_t writeInt16Slots(ISerializer* p_serializer, const String& p_key, const Array<int16_t>& p_slots,
                       bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_slots.getSize());
  if (p_structurePass) {
    return p_serializer->writeHeaderMultipleInt16Variables(p_key, count, p_slots.getData(), p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeMultipleInt16Variables(p_key, count, p_slots.getData(), 0, FALSE);
}

// Under a restriction the entry may make a uniform buffer only, anything else refused by its GUID
// before it is made, failing the read; the level's own set is in force again after it.
bool_t readUniforms(IDeserializer* p_deserializer, IUniformBuffer*& p_member) {
  static const GUID_t s_buffer = ZOR_UNIFORM_BUFFER_CLASS_GUID;
  static const AllowedClasses s_held = {&s_buffer, 1, nullptr, TRUE};
  // The set in force is saved here and put back right after the read, before the result is looked
  // at, so it returns on success and failure alike. Left in place, the narrower set would also
  // govern the fields read after this one.
  const AllowedClasses* level = zor_getDeserializerHeldClasses(p_deserializer);
  zor_setDeserializerHeldClasses(p_deserializer, &s_held);
  bool_t found = FALSE;
  IUniformBuffer* object = nullptr;
  const bool_t read = p_deserializer->readSingleObject<IUniformBuffer>(uniformsKey(), found, &object, String());
  zor_setDeserializerHeldClasses(p_deserializer, level);
  // An object may have arrived even though the read failed; its reference is owned here and is
  // released in that case. On success the old buffer is let go first and the new reference is
  // taken over by plain assignment. When no object arrived, p_member stays as it was.
  if (object != nullptr) {
    if (read) {
      zor_replaceHeld<IUniformBuffer>(p_member, nullptr);
      p_member = object;
    } else {
      object->release();
    }
  }
  return read;
}

bool_t writeUniforms(ISerializer* p_serializer, IUniformBuffer* p_member, bool_t p_attributePass,
                     bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    // Raised before the header call and without a look at p_member, so an attribute without
    // uniforms raises it too.
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<IUniformBuffer>(uniformsKey(), p_member, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleObject<IUniformBuffer>(uniformsKey(), p_member);
}

// Looks the GUID up once and does not follow chains: with A to B and B to C in the map, A becomes
// B, not C. A null GUID is left alone even if the map has an entry for it, so that empty slots
// stay empty, and a GUID the map does not know is kept.
void replaceGUID(ObjectGUIDReference& p_reference, const HashMap<GUID_t, GUID_t>& p_map) {
  if (p_reference.getGUID().isNull()) {
    return;
  }
  auto found = p_map.findConst(p_reference.getGUID());
  if (found != p_map.endConst()) {
    p_reference.setGUID(found->m_second);
  }
}

// Unlike setSlot this never grows the array: with 3 slots, index 3 is refused. The reference made
// points at the slot itself, so it must not be used after the array has been cleared or has moved
// its items while growing. The caller owns it and releases it.
template <typename T>
VariableReference* referToSlot(Array<T>& p_slots, uint32_t p_index, const char* p_kind) {
  if (p_slots.getSize() == 0) {
    ZOR_LOG_WARN("This graphics attribute doesn't have %s slots to get", p_kind);
    return nullptr;
  }
  if (p_index >= p_slots.getSize()) {
    ZOR_LOG_WARN("Cannot access to slot:%d in %s slots with size:%d", static_cast<int>(p_index), p_kind,
                 static_cast<int>(p_slots.getSize()));
    return nullptr;
  }
  return new VariableReference(zor_getVariableTypeEnum<T>(), &p_slots[p_index]);
}

}  // namespace

bool_t zor_setGraphicsAttributeSlot(Array<ObjectGUIDReference>& p_slots, uint32_t p_index,
                                    const ObjectGUIDReference& p_value, const char* p_kind) {
  return setSlot(p_slots, p_index, p_value, ObjectGUIDReference(), p_kind);
}

bool_t zor_setGraphicsAttributeSlot(Array<uint32_t>& p_slots, uint32_t p_index, uint32_t p_value,
                                    const char* p_kind) {
  // The type is named because the literal 0 is an int, which would give the template two different
  // types to deduce. The same holds for the int16_t overload.
  return setSlot<uint32_t>(p_slots, p_index, p_value, 0, p_kind);
}

bool_t zor_setGraphicsAttributeSlot(Array<Rect<float>>& p_slots, uint32_t p_index, const Rect<float>& p_value,
                                    const char* p_kind) {
  return setSlot(p_slots, p_index, p_value, Rect<float>(), p_kind);
}

bool_t zor_setGraphicsAttributeSlot(Array<int16_t>& p_slots, uint32_t p_index, int16_t p_value, const char* p_kind) {
  return setSlot<int16_t>(p_slots, p_index, p_value, 0, p_kind);
}

// Overwrites the pointers without releasing anything, so it may run only on a new level or after
// release_This; on a level in use it would lose the references held.
void MaterialGraphicsAttributeLevel::init_This() {
  m_materialUniforms = nullptr;
  m_deviceMaterial = nullptr;
  m_deviceUniformBuffer = nullptr;
}

// Gives up every reference the level holds, the device objects included. Since readSerialized_This
// begins with it, reading into an attribute also drops the device material, uniform buffer and
// textures it had.
void MaterialGraphicsAttributeLevel::release_This() {
  m_material.clear();
  zor_replaceHeld<IUniformBuffer>(m_materialUniforms, nullptr);
  m_textureSlots.clear();
  m_subImageIDSlots.clear();
  m_srcRectSlots.clear();
  m_extendSlots.clear();
  m_filteringSlots.clear();
  m_subsamplingSlots.clear();
  zor_replaceHeld<IDeviceMaterial>(m_deviceMaterial, nullptr);
  zor_replaceHeld<IDeviceUniformBuffer>(m_deviceUniformBuffer, nullptr);
  releaseDeviceTextures();
}

// Takes over content only: the source's device objects are not copied, and the ones already held
// here stay as they are.
void MaterialGraphicsAttributeLevel::copy_This(const MaterialGraphicsAttributeLevel& p_src) {
  m_material = p_src.m_material;
  zor_replaceHeld<IUniformBuffer>(m_materialUniforms, nullptr);
  // Cloned rather than shared, so that a uniform changed later in one attribute does not change in
  // the other.
  m_materialUniforms = zor_cloneAs(p_src.m_materialUniforms);
  m_textureSlots.clear();
  for (size_t i = 0; i < p_src.m_textureSlots.getSize(); ++i) {
    m_textureSlots.pushBack(p_src.m_textureSlots[i]);
  }
  m_subImageIDSlots = p_src.m_subImageIDSlots;
  m_srcRectSlots = p_src.m_srcRectSlots;
  m_extendSlots = p_src.m_extendSlots;
  m_filteringSlots = p_src.m_filteringSlots;
  m_subsamplingSlots = p_src.m_subsamplingSlots;
}

bool_t MaterialGraphicsAttributeLevel::readSerialized_This(IDeserializer* p_deserializer) {
  // The release has to come first, because init_This would otherwise null the pointers before
  // their references are given back.
  release_This();
  init_This();
  // The first failure ends the read without undoing what came before it. If the sub-image IDs
  // fail, the material, uniforms and textures already read remain, and the slot arrays after them
  // are still empty from the release.
  if (!RecordItems::readNested(p_deserializer, materialKey(), m_material) ||
      !readUniforms(p_deserializer, m_materialUniforms) ||
      !readSlotRecords(p_deserializer, textureSlotsKey(), m_textureSlots) ||
      !readUInt32Slots(p_deserializer, subImageIDSlotsKey(), m_subImageIDSlots) ||
      !readSlotRecords(p_deserializer, srcRectSlotsKey(), m_srcRectSlots)) {
    return FALSE;
  }
  return readInt16Slots(p_deserializer, extendSlotsKey(), m_extendSlots, &zor_convertTextureExtendEnum) &&
         readInt16Slots(p_deserializer, filteringSlotsKey(), m_filteringSlots, &zor_convertTextureFilteringEnum) &&
         readInt16Slots(p_deserializer, subsamplingSlotsKey(), m_subsamplingSlots,
                        &zor_convertTextureSubsamplingEnum);
}

// Runs once per pass with the same field order each time. The fields must keep the order
// readSerialized_This uses, and a helper may return FALSE only for a real failure, since that
// skips all the fields behind it.
bool_t MaterialGraphicsAttributeLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                           bool_t p_structurePass, bool_t& p_flag) {
  return RecordItems::writeNested(p_serializer, materialKey(), m_material, p_attributePass, p_structurePass,
                                  p_flag) &&
         writeUniforms(p_serializer, m_materialUniforms, p_attributePass, p_structurePass, p_flag) &&
         writeSlotRecords(p_serializer, textureSlotsKey(), m_textureSlots, p_attributePass, p_structurePass,
                          p_flag) &&
         writeUInt32Slots(p_serializer, subImageIDSlotsKey(), m_subImageIDSlots, p_attributePass, p_structurePass,
                          p_flag) &&
         writeSlotRecords(p_serializer, srcRectSlotsKey(), m_srcRectSlots, p_attributePass, p_structurePass,
                          p_flag) &&
         writeInt16Slots(p_serializer, extendSlotsKey(), m_extendSlots, p_attributePass, p_structurePass, p_flag) &&
         writeInt16Slots(p_serializer, filteringSlotsKey(), m_filteringSlots, p_attributePass, p_structurePass,
                         p_flag) &&
         writeInt16Slots(p_serializer, subsamplingSlotsKey(), m_subsamplingSlots, p_attributePass, p_structurePass,
                         p_flag);
}

// Null GUIDs are left out, while repeats are kept: a texture used in two slots is added twice. The
// uniform buffer adds its own references, and p_deep matters only to it.
void MaterialGraphicsAttributeLevel::collectResourceGUIDReferences(bool_t p_deep,
                                                                   HashMultiSet<String, GUID_t>& p_references) const {
  if (!m_material.getGUID().isNull()) {
    p_references.pushBack(materialsCategory(), m_material.getGUID());
  }
  if (m_materialUniforms != nullptr) {
    m_materialUniforms->collectResourceGUIDReferences(p_deep, p_references);
  }
  for (size_t i = 0; i < m_textureSlots.getSize(); ++i) {
    if (!m_textureSlots[i].getGUID().isNull()) {
      p_references.pushBack(texturesCategory(), m_textureSlots[i].getGUID());
    }
  }
}

// Asks the uniform buffer alone; the attribute's own material and texture GUIDs are given by
// collectResourceGUIDReferences instead.
void MaterialGraphicsAttributeLevel::collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const {
  if (m_materialUniforms != nullptr) {
    m_materialUniforms->collectGUIDsWhereAvailable(p_deep, p_out);
  }
}

void MaterialGraphicsAttributeLevel::replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) {
  replaceGUID(m_material, p_map);
  if (m_materialUniforms != nullptr) {
    m_materialUniforms->replaceGUIDsWhereAvailable(p_deep, p_map);
  }
  for (size_t i = 0; i < m_textureSlots.getSize(); ++i) {
    replaceGUID(m_textureSlots[i], p_map);
  }
}

// Creates the buffer on demand, so an attribute that never had a uniform inserted or read carries
// none. After deleteMaterialUniforms the next insert starts with a new buffer, without the earlier
// uniforms.
bool_t MaterialGraphicsAttributeLevel::insertMaterialUniform(uint32_t p_index, VariableValue* p_value) {
  if (m_materialUniforms == nullptr) {
    m_materialUniforms = zor_createObject<IUniformBuffer>();
    if (m_materialUniforms == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_materialUniforms != NULL");
    }
  }
  return m_materialUniforms->setUniform(p_index, p_value);
}

void MaterialGraphicsAttributeLevel::deleteMaterialUniforms() {
  zor_replaceHeld<IUniformBuffer>(m_materialUniforms, nullptr);
}

// The device material held before is let go within this call, and the uniform buffer setter below
// works alike. Textures differ: setDeviceTextures leaves the earlier references to its caller.
void MaterialGraphicsAttributeLevel::setDeviceMaterial(IDeviceMaterial* p_deviceMaterial) {
  zor_replaceHeld(m_deviceMaterial, p_deviceMaterial);
}

void MaterialGraphicsAttributeLevel::setDeviceUniformBuffer(IDeviceUniformBuffer* p_deviceUniformBuffer) {
  zor_replaceHeld(m_deviceUniformBuffer, p_deviceUniformBuffer);
}

void MaterialGraphicsAttributeLevel::setDeviceTextures(const Array<IDeviceTexture*>& p_deviceTextures) {
  // Given its own array, the method would clear it and then find nothing to copy, losing every
  // texture reference.
  if (&p_deviceTextures == &m_deviceTextures) {
    return;
  }
  // The given references are taken over; those held before are the caller's business.
  m_deviceTextures.clear();
  // Stored without adding a reference, as each one passes to this level, which gives it back in
  // releaseDeviceTextures. Null entries are kept too, so every texture stays at the position it
  // was given. If A and B were held and only C is given, C alone is held afterwards and A and B
  // are not released here.
  for (size_t i = 0; i < p_deviceTextures.getSize(); ++i) {
    m_deviceTextures.pushBack(p_deviceTextures[i]);
  }
}

void MaterialGraphicsAttributeLevel::releaseDeviceTextures() {
  for (size_t i = 0; i < m_deviceTextures.getSize(); ++i) {
    if (m_deviceTextures[i] != nullptr) {
      m_deviceTextures[i]->release();
    }
  }
  // The pointers are dead once released; emptying the array keeps a second call, such as the one
  // from release_This, from releasing them again.
  m_deviceTextures.clear();
}

// p_handled says whether the path belongs to this level, apart from whether it leads to a value.
// With two textures, "textureSlots[9]" is handled and yields null, while a path outside the four
// cases is not handled, which lets the caller look elsewhere. A reference returned belongs to the
// caller.
VariableReference* MaterialGraphicsAttributeLevel::getVariableReferenceByPath(const String& p_path,
                                                                             bool_t& p_handled) {
  uint32_t index = 0;
  const unsigned int found = findPathCase(p_path, index);
  p_handled = found <= SRC_RECT_SLOTS ? TRUE : FALSE;
  switch (found) {
    case UNIFORMS: {
      if (m_materialUniforms == nullptr) {
        ZOR_LOG_WARN("This graphics attribute doesn't have uniform values to get");
        return nullptr;
      }
      VariableValue* value = m_materialUniforms->getUniform(index);
      if (value == nullptr) {
        ZOR_LOG_WARN("Unable to get uniform value in position: %d", static_cast<int>(index));
        return nullptr;
      }
      // The reference reaches the value stored in the buffer. A write through it does not mark the
      // buffer dirty, which setVariableValueByPath does for its own writes.
      return value->createVariableReference();
    }
    case TEXTURE_SLOTS: {
      if (m_textureSlots.getSize() == 0) {
        ZOR_LOG_WARN("This graphics attribute doesn't have texture slots to get");
        return nullptr;
      }
      if (index >= m_textureSlots.getSize()) {
        ZOR_LOG_WARN("Cannot access to slot:%d in texture slots with size:%d", static_cast<int>(index),
                     static_cast<int>(m_textureSlots.getSize()));
        return nullptr;
      }
      // The GUID inside the reference: a change through it leaves the binding to the next resolve.
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_GUID,
                                   const_cast<GUID_t*>(&m_textureSlots[index].getGUID()));
    }
    case SUB_IMAGE_ID_SLOTS:
      return referToSlot<uint32_t>(m_subImageIDSlots, index, "subImageID");
    case SRC_RECT_SLOTS:
      return referToSlot<Rect<float>>(m_srcRectSlots, index, "srcRect");
    default:
      return nullptr;
  }
}

// Slots are written through the setters of p_owner and not straight into the arrays, so that
// whatever those setters do holds for writes by path as well. Uniforms are overwritten in place,
// and only where one already exists; adding one is the work of insertMaterialUniform.
bool_t MaterialGraphicsAttributeLevel::setVariableValueByPath(IMaterialGraphicsAttribute* p_owner,
                                                              const String& p_path, VariableValue* p_value,
                                                              bool_t& p_handled) {
  uint32_t index = 0;
  const unsigned int found = findPathCase(p_path, index);
  p_handled = found <= SRC_RECT_SLOTS ? TRUE : FALSE;
  if (!p_handled) {
    return FALSE;
  }
  // A null value counts as type NONE, which matches no slot type, so the slot cases refuse it with
  // their warning and never dereference it.
  const VariableTypeEnum type = p_value != nullptr ? p_value->getType() : VariableTypeEnum::ZOR_VARIABLE_NONE;
  switch (found) {
    case UNIFORMS: {
      if (m_materialUniforms == nullptr) {
        ZOR_LOG_WARN("This graphics attribute doesn't have uniform values to set");
        return FALSE;
      }
      VariableValue* stored = m_materialUniforms->getUniform(index);
      if (stored == nullptr) {
        ZOR_LOG_WARN("Unable to set uniform value in position: %d", static_cast<int>(index));
        return FALSE;
      }
      VariableReference* reference = stored->createVariableReference();
      // With no value given, or no reference to write through, nothing is changed and the call
      // still reports TRUE. A reference that was made has to be released on this way out too.
      if (reference == nullptr || p_value == nullptr) {
        if (reference != nullptr) {
          reference->release();
        }
        return TRUE;
      }
      const bool_t copied = p_value->copyValueToVariableReference(reference);
      // Marked only after a copy that succeeded, so a value the uniform cannot take leaves the
      // buffer's state untouched.
      if (copied) {
        m_materialUniforms->setDirty(TRUE);
      }
      reference->release();
      return copied;
    }
    case TEXTURE_SLOTS:
      if (type == VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE) {
        return p_owner->setTextureSlot(index, p_value->getValueObjectGUIDReference());
      }
      // A bare GUID is wrapped in a reference made with a null object, so the slot receives the
      // GUID alone; the case above passes a full reference on as it is.
      if (type == VariableTypeEnum::ZOR_VARIABLE_GUID) {
        return p_owner->setTextureSlot(index, ObjectGUIDReference(nullptr, p_value->getValueGUID()));
      }
      ZOR_LOG_WARN("Variable value is not an object guid reference or compatible for texture slot");
      return FALSE;
    case SUB_IMAGE_ID_SLOTS:
      // The type has to match exactly. No conversion is tried, so a signed integer or a float is
      // refused even if its value would fit.
      if (type == VariableTypeEnum::ZOR_VARIABLE_UINT32) {
        return p_owner->setSubImageIDSlot(index, p_value->getValueUInt32());
      }
      ZOR_LOG_WARN("Variable value is not an uint32 or compatible for subImageID slot");
      return FALSE;
    // Only SRC_RECT_SLOTS can arrive here, as paths that match no case have returned above. A
    // further path case needs its own label, or it would be treated as a source rectangle.
    default:
      if (type == VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT) {
        return p_owner->setSrcRectSlot(index, p_value->getValueRectFloat());
      }
      ZOR_LOG_WARN("Variable value is not a Rect<float> or compatible for srcRect slot");
      return FALSE;
  }
}

}  // namespace zor
