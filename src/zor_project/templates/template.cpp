/*
 * Keeps a template's own state (two class GUIDs, the descriptors by name and one content element)
 * through copying, reading, writing and release, and answers the template's calls on it. The level
 * functions work on the fields directly and Template's methods reach the same fields through
 * getLevel(), so both sides share one rule of ownership: one reference for a descriptor in the map
 * and one for the content. Reading goes GUIDs, descriptors, content, and writing keeps that order.
 * Content is flagged as a template source wherever it is put in place: by a copy, a read or
 * setContent.
 */
#include "zor_project/templates/template.h"

#include "zor_common/base/log.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_project/aspects/variable_items.h"

namespace zor {

namespace {

// Given to both GUID fields and to the content, so they are written under one role.
constexpr RecordFieldRoleEnum CONTENT = RecordFieldRoleEnum::ELEMENT;

struct TemplateKeys {
  String m_compatibleClassGUID{"compatibleClassGUID"};
  String m_compatibleItemClassGUID{"compatibleItemClassGUID"};
  String m_variableDescriptors{"variableDescriptors"};
  String m_descriptorType{"VariableDescriptor"};
  String m_descriptorStructure{"VariableDescriptor*"};
  String m_content{"content"};
  String m_none;
};

// Made on first use and not deleted, so the names can still be read while other statics are being
// destroyed.
const TemplateKeys& keys() {
  static const TemplateKeys* const s_keys = new TemplateKeys();
  return *s_keys;
}

const VariableItemNames& descriptorItems() {
  static const VariableItemNames s_names = {keys().m_variableDescriptors, keys().m_descriptorType,
                                            keys().m_descriptorStructure};
  return s_names;
}

// What a template's one object, its content, may be under a restriction: an element of the
// template's own kind (p_tli's), 2D or 3D, refused by its GUID otherwise, the refusal failing the
// read as a canvas's root does; a template of neither kind names nothing, so no content is made.
// What the content holds its own readers name.
const AllowedClasses* getContentClasses(const IObject* p_tli) {
  if (p_tli != nullptr && p_tli->findClassGUID(ZOR_TEMPLATE_2D_CLASS_GUID)) {
    return &zor_getElement2DClasses();
  }
  if (p_tli != nullptr && p_tli->findClassGUID(ZOR_TEMPLATE_3D_CLASS_GUID)) {
    return &zor_getElement3DClasses();
  }
  return nullptr;
}

// Takes the pointer by reference and clears it, so a second call finds null and does nothing.
void releaseContent(IElement*& p_content) {
  if (p_content != nullptr) {
    p_content->release();
    p_content = nullptr;
  }
}

}  // namespace

void TemplateLevel::init_This() { m_content = nullptr; }

// m_template stays set: the constructor gives it once and a later read still needs it.
void TemplateLevel::release_This() {
  m_compatibleClassGUID = GUID_t();
  m_compatibleItemClassGUID = GUID_t();
  clearDescriptors();
  releaseContent(m_content);
}

bool_t TemplateLevel::insert(VariableDescriptor* p_descriptor) {
  // A name already held is refused, and the reference is added after that test, so a refused
  // descriptor keeps its count. p_descriptor is used unchecked here; insertVariableDescriptor
  // turns null away first.
  if (!m_variableDescriptors.pushBack(p_descriptor->getName(), p_descriptor, nullptr)) {
    return FALSE;
  }
  p_descriptor->addRef();
  return TRUE;
}

void TemplateLevel::clearDescriptors() {
  for (auto it = m_variableDescriptors.begin(); it != m_variableDescriptors.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    // The map holds plain pointers, so clearing it would not drop these references.
    it->m_second->release();
  }
  m_variableDescriptors.clear();
}

void TemplateLevel::copy_This(const TemplateLevel& p_src) {
  // The map and the content are filled without being emptied first, so the level must be newly
  // initialised or released.
  m_compatibleClassGUID = p_src.m_compatibleClassGUID;
  m_compatibleItemClassGUID = p_src.m_compatibleItemClassGUID;
  for (auto it = p_src.m_variableDescriptors.beginConst(); it != p_src.m_variableDescriptors.endConst(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    VariableDescriptor* copy = it->m_second->clone();
    // The clone's first reference becomes the map's, so no addRef follows as it does in insert().
    m_variableDescriptors.pushBack(it->m_first, copy, nullptr);
  }
  if (p_src.m_content != nullptr) {
    m_content = dynamic_cast<IElement*>(p_src.m_content->clone());
    if (m_content != nullptr) {
      m_content->setAsTemplateSource(TRUE);
    }
  }
}

bool_t TemplateLevel::readSerialized_This(IDeserializer* p_deserializer) {
  // A failure further down does not undo what came before it: when the descriptors fail, the GUIDs
  // just read stay.
  if (!RecordFields::readGUID(p_deserializer, keys().m_compatibleClassGUID, m_compatibleClassGUID) ||
      !RecordFields::readGUID(p_deserializer, keys().m_compatibleItemClassGUID, m_compatibleItemClassGUID)) {
    return FALSE;
  }
  Array<VariableDescriptor*> read;
  const bool_t succeeded = VariableItems<VariableDescriptor>::read(p_deserializer, descriptorItems(), read);
  // In document order, so the first of several descriptors of one name wins.
  for (size_t i = 0; i < read.getSize(); ++i) {
    if (succeeded) {
      insert(read[i]);
    }
    // Drops the array's reference whether or not insert() took its own. Of two descriptors named
    // A, the first is left with the map's reference and the second, refused, with none from here.
    read[i]->release();
  }
  if (!succeeded) {
    return FALSE;
  }
  // The level's own set is in force again after the content.
  const AllowedClasses* level = zor_getDeserializerHeldClasses(p_deserializer);
  // The set is put back before the result is tested, so a failed content read does not leave it in
  // force for whatever is read next.
  zor_setDeserializerHeldClasses(p_deserializer, getContentClasses(m_template->getTLIObject()));
  bool_t found = FALSE;
  IElement* content = nullptr;
  const bool_t contentRead =
      p_deserializer->readSingleObject<IElement>(keys().m_content, found, &content, keys().m_none);
  zor_setDeserializerHeldClasses(p_deserializer, level);
  if (!contentRead) {
    // A failed read may still have handed over an element, whose reference is ours to drop.
    if (content != nullptr) {
      content->release();
    }
    return FALSE;
  }
  // A successful read without an element is no error: the template then has no content. Otherwise
  // the reference from the read becomes the level's.
  if (content != nullptr) {
    content->setAsTemplateSource(TRUE);
    m_content = content;
  }
  return TRUE;
}

bool_t TemplateLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                           bool_t& p_flag) const {
  if (!RecordFields::writeGUID(p_serializer, keys().m_compatibleClassGUID, m_compatibleClassGUID, CONTENT,
                               p_attributePass, p_structurePass, p_flag) ||
      !RecordFields::writeGUID(p_serializer, keys().m_compatibleItemClassGUID, m_compatibleItemClassGUID, CONTENT,
                               p_attributePass, p_structurePass, p_flag)) {
    return FALSE;
  }
  Array<const VariableDescriptor*> descriptors;
  for (auto it = m_variableDescriptors.beginConst(); it != m_variableDescriptors.endConst(); ++it) {
    // Borrowed pointers: the array lives no longer than this call, while the map keeps the
    // references.
    descriptors.pushBack(it->m_second);
  }
  if (!VariableItems<VariableDescriptor>::write(p_serializer, descriptorItems(), descriptors, p_attributePass,
                                                p_structurePass, p_flag)) {
    return FALSE;
  }
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleObject<IElement>(keys().m_content, m_content, p_flag);
  }
  // Having nothing to write in this pass counts as success.
  if (!RecordFields::isWrittenInPass(p_serializer, CONTENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleObject<IElement>(keys().m_content, m_content);
}

void Template::collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_flag, p_out);
  // The content is entered whatever p_flag says; the flag is just handed on to it.
  if (this->getLevel().m_content != nullptr) {
    this->getLevel().m_content->collectResourceGUIDReferences(p_flag, p_out);
  }
}

void Template::collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const {
  Helper::collectGUIDsWhereAvailable(p_flag, p_out);
  if (this->getLevel().m_content != nullptr) {
    this->getLevel().m_content->collectGUIDsWhereAvailable(p_flag, p_out);
  }
}

void Template::replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
  // The level's two compatible class GUIDs name classes and are left as they are here.
  if (this->getLevel().m_content != nullptr) {
    this->getLevel().m_content->replaceGUIDsWhereAvailable(p_flag, p_map);
  }
}

bool_t Template::insertVariableDescriptor(VariableDescriptor* p_descriptor) {
  if (p_descriptor == nullptr) {
    return FALSE;
  }
  return this->getLevel().insert(p_descriptor);
}

bool_t Template::removeVariableDescriptor(const String& p_name) {
  VariableDescriptorsByName& descriptors = this->getLevel().m_variableDescriptors;
  auto found = descriptors.find(p_name);
  if (found == descriptors.end()) {
    return FALSE;
  }
  // Read out before the removal, since the iterator cannot be used once its entry is gone.
  VariableDescriptor* descriptor = found->m_second;
  descriptors.remove(p_name);
  if (descriptor != nullptr) {
    descriptor->release();
  }
  return TRUE;
}

IElement* Template::getContent(bool_t p_addRef) {
  IElement* content = this->getLevel().m_content;
  // Without p_addRef the pointer is borrowed, and setContent may release the element behind it.
  if (content != nullptr && p_addRef) {
    content->addRef();
  }
  return content;
}

void Template::setContent(IElement* p_content) {
  // A reference to the level's own field, so that the clearing and the assignment below both reach
  // it.
  IElement*& held = this->getLevel().m_content;
  // The new reference first: the content held may be the one given.
  if (p_content != nullptr) {
    p_content->addRef();
  }
  releaseContent(held);
  held = p_content;
  if (held != nullptr) {
    held->setAsTemplateSource(TRUE);
  }
}

}  // namespace zor
