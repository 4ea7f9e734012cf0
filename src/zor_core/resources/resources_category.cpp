#include "zor_core/resources/resources_category.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

const String& getNameKey() {
  static const String s_key("name");
  return s_key;
}

const String& getResourcesKey() {
  static const String s_key("resources");
  return s_key;
}

// The entries of p_resources in the map's order, in a new list that the caller releases; a
// resource under two keys is in it twice.
IListOfObjects* createResourceList(const IHashMapOfObjects<GUID_t>* p_resources) {
  IListOfObjects* tempList = zor_createObject<IListOfObjects>();
  ZOR_ASSERT(tempList != NULL);
  for (IHashMapOfObjects<GUID_t>::const_iterator it = p_resources->beginConst(); it != p_resources->endConst(); ++it) {
    tempList->pushBack(it->m_second);
  }
  return tempList;
}

}  // namespace

bool_t zor_readObjectList(IDeserializer* p_deserializer, const String& p_key, IListOfObjects*& p_list) {
  static const String s_listClassName("ListOfObjects");
  bool_t found = FALSE;
  IObject* readObject = nullptr;
  p_list = nullptr;
  const bool_t read = p_deserializer->readSingleObject<IObject>(p_key, found, &readObject, s_listClassName);
  RefPtr<IObject> object = RefPtr<IObject>::adopt(readObject);
  if (!read) {
    return FALSE;
  }
  if (object == nullptr) {
    return TRUE;
  }
  IListOfObjects* list =
      object->findClassGUID(ZOR_LIST_OF_OBJECTS_CLASS_GUID) ? dynamic_cast<IListOfObjects*>(object.get()) : nullptr;
  if (list == nullptr) {
    ZOR_LOG_WARN("Field %s holds an object of class:%s, not a list of objects", p_key.getData(),
                 object->getClassName().getData());
    return FALSE;
  }
  // The reference the read handed over is the caller's now.
  static_cast<void>(object.detach());
  p_list = list;
  return TRUE;
}

IResource* zor_getResourceEntry(IObject* p_object) {
  if (p_object == nullptr || !p_object->findClassGUID(ZOR_RESOURCE_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<IResource*>(p_object);
}

void ResourcesCategoryLevel::release_This() {
  if (m_resources != nullptr) {
    m_resources->release();
    m_resources = nullptr;
  }
  m_resourceNames.clear();
  m_name = String();
}

void ResourcesCategoryLevel::copy_This(const ResourcesCategoryLevel& p_src) {
  if (p_src.m_resources != nullptr) {
    createResources();
    for (IHashMapOfObjects<GUID_t>::const_iterator it = p_src.m_resources->beginConst();
         it != p_src.m_resources->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      IObject* copy = it->m_second->clone();
      IResource* resource = zor_getResourceEntry(copy);
      if (resource != nullptr) {
        insertByOwnGUID(resource);
      }
      // The map holds the only reference; a copy whose GUID is present already goes.
      copy->release();
    }
  }
  m_name = p_src.m_name;
}

bool_t ResourcesCategoryLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  if (!p_deserializer->readSingleStringVariable(getNameKey(), found, m_name, nullptr)) {
    return FALSE;
  }
  // Under a restriction the resources are held to the item set of the category's own set, which
  // its pack passes on from the pack's owner.
  static const GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  zor_setDeserializerItemClasses(p_deserializer);
  const AllowedClasses held = {&s_list, 1, zor_getDeserializerHeldClasses(p_deserializer), TRUE};
  zor_setDeserializerHeldClasses(p_deserializer, &held);
  IListOfObjects* list = nullptr;
  const bool_t listRead = zor_readObjectList(p_deserializer, getResourcesKey(), list);
  zor_setDeserializerHeldClasses(p_deserializer, nullptr);
  if (!listRead) {
    return FALSE;
  }
  if (list == nullptr) {
    return TRUE;
  }
  createResources();
  for (IListOfObjects::const_iterator it = list->beginConst(); it != list->endConst(); ++it) {
    if (*it == nullptr) {
      continue;
    }
    IResource* resource = zor_getResourceEntry(*it);
    // A document may hold anything: an object that is no resource has no place in a category.
    if (resource == nullptr) {
      ZOR_LOG_WARN("Resources category:%s skips an object of class:%s that is not a resource",
                   zor_escapeLogText(m_name).getData(), (*it)->getClassName().getData());
      continue;
    }
    insertByOwnGUID(resource);
  }
  list->release();
  return TRUE;
}

bool_t ResourcesCategoryLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                    bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    if (!p_serializer->writeHeaderSingleStringVariable(getNameKey(), m_name, p_flag)) {
      return FALSE;
    }
    IListOfObjects* tempList = m_resources != nullptr ? createResourceList(m_resources) : nullptr;
    p_flag = TRUE;
    const bool_t written = p_serializer->writeHeaderSingleObject<IListOfObjects>(getResourcesKey(), tempList, p_flag);
    if (tempList != nullptr) {
      tempList->release();
    }
    return written;
  }
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleStringVariable(getNameKey(), m_name, TRUE, nullptr)) {
      return FALSE;
    }
  }
  if (p_attributePass) {
    return TRUE;
  }
  IListOfObjects* tempList = m_resources != nullptr ? createResourceList(m_resources) : nullptr;
  const bool_t written = p_serializer->writeSingleObject<IListOfObjects>(getResourcesKey(), tempList);
  if (tempList != nullptr) {
    tempList->release();
  }
  return written;
}

void ResourcesCategoryLevel::createResources() {
  if (m_resources == nullptr) {
    m_resources = zor_createObject<IHashMapOfObjects<GUID_t>>();
    ZOR_ASSERT(m_resources != NULL);
  }
}

bool_t ResourcesCategoryLevel::insertByOwnGUID(IResource* p_resource) {
  const GUID_t& guid = p_resource->getGUID();
  if (!m_resources->pushBack(guid, p_resource, nullptr)) {
    return FALSE;
  }
  // A name already indexed keeps its first resource.
  m_resourceNames.pushBack(p_resource->getName(), guid, nullptr);
  return TRUE;
}

void ResourcesCategoryLevel::replaceGUIDs(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) {
  if (m_resources != nullptr) {
    m_resources->replaceGUIDsWhereAvailable(p_deep, p_map);
    IHashMapOfObjects<GUID_t>* rebuilt = zor_createObject<IHashMapOfObjects<GUID_t>>();
    ZOR_ASSERT(rebuilt != NULL);
    for (IHashMapOfObjects<GUID_t>::const_iterator it = m_resources->beginConst(); it != m_resources->endConst();
         ++it) {
      // The second key of a dynamic resource finds its GUID taken, and is dropped.
      (void)rebuilt->pushBack(it->m_second->getGUID(), it->m_second, nullptr);
    }
    m_resources->release();
    m_resources = rebuilt;
  }
  for (HashMap<String, GUID_t>::iterator it = m_resourceNames.begin(); it != m_resourceNames.end(); ++it) {
    if (it->m_second.isNull()) {
      continue;
    }
    HashMap<GUID_t, GUID_t>::const_iterator mapped = p_map.findConst(it->m_second);
    if (mapped != p_map.endConst()) {
      it->m_second = mapped->m_second;
    }
  }
}

IResource* ResourcesCategory::getResource(bool_t p_addRef, const GUID_t& p_guid) const {
  const IHashMapOfObjects<GUID_t>* resources = getLevel().m_resources;
  if (resources == nullptr) {
    return nullptr;
  }
  IHashMapOfObjects<GUID_t>::const_iterator it = resources->findConst(p_guid);
  if (it == resources->endConst()) {
    return nullptr;
  }
  IResource* resource = zor_getResourceEntry(it->m_second);
  if (resource != nullptr && p_addRef) {
    resource->addRef();
  }
  return resource;
}

IResource* ResourcesCategory::getResourceByName(bool_t p_addRef, const String& p_name) const {
  const ResourcesCategoryLevel& level = getLevel();
  if (level.m_resources == nullptr || level.m_resourceNames.isEmpty()) {
    return nullptr;
  }
  HashMap<String, GUID_t>::const_iterator it = level.m_resourceNames.findConst(p_name);
  if (it == level.m_resourceNames.endConst()) {
    return nullptr;
  }
  IHashMapOfObjects<GUID_t>::const_iterator it2 = level.m_resources->findConst(it->m_second);
  // Every indexed GUID is a key of the map.
  if (it2 == level.m_resources->endConst()) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "it2 != m_resources->endConst()");
  }
  IResource* resource = zor_getResourceEntry(it2->m_second);
  if (resource != nullptr && p_addRef) {
    resource->addRef();
  }
  return resource;
}

bool_t ResourcesCategory::pushBackResource(IResource* p_resource) {
  ZOR_ASSERT(p_resource != NULL);
  ResourcesCategoryLevel& level = getLevel();
  level.createResources();
  if (p_resource->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)) {
    const IDynamicResource* dynamic = dynamic_cast<const IDynamicResource*>(p_resource);
    if (dynamic != nullptr && !level.m_resources->pushBack(dynamic->getResourceGUID(), p_resource, nullptr)) {
      return FALSE;
    }
  }
  return level.insertByOwnGUID(p_resource);
}

bool_t ResourcesCategory::removeResource(const GUID_t& p_guid) {
  ResourcesCategoryLevel& level = getLevel();
  if (level.m_resources == nullptr) {
    return FALSE;
  }
  IHashMapOfObjects<GUID_t>::const_iterator found = level.m_resources->findConst(p_guid);
  if (found == level.m_resources->endConst()) {
    return FALSE;
  }
  IObject* object = found->m_second;
  // Held until the last key is gone, so the object outlives its own removal.
  object->addRef();
  bool_t removed = TRUE;
  const IDynamicResource* dynamic = object->findClassGUID(ZOR_DYNAMIC_RESOURCE_CLASS_GUID)
                                        ? dynamic_cast<const IDynamicResource*>(object)
                                        : nullptr;
  // Only the resource's own keys go: a dynamic resource read back is filed under its own GUID
  // alone, and another resource may hold the key of its wrapped resource.
  if (dynamic != nullptr) {
    IHashMapOfObjects<GUID_t>::const_iterator second = level.m_resources->findConst(dynamic->getResourceGUID());
    if (second != level.m_resources->endConst() && second->m_second == object &&
        !level.m_resources->remove(dynamic->getResourceGUID())) {
      removed = FALSE;
    }
  }
  const IResource* resource = zor_getResourceEntry(object);
  if (removed && resource != nullptr) {
    // The name stays indexed when it names another resource of the same name.
    HashMap<String, GUID_t>::const_iterator name = level.m_resourceNames.findConst(resource->getName());
    if (name != level.m_resourceNames.endConst() && name->m_second == object->getGUID()) {
      level.m_resourceNames.remove(resource->getName());
    }
  }
  if (removed) {
    IHashMapOfObjects<GUID_t>::const_iterator own = level.m_resources->findConst(object->getGUID());
    if (own != level.m_resources->endConst() && own->m_second == object &&
        !level.m_resources->remove(object->getGUID())) {
      removed = FALSE;
    }
  }
  object->release();
  if (level.m_resources->isEmpty()) {
    level.m_resources->release();
    level.m_resources = nullptr;
  }
  return removed;
}

void ResourcesCategory::clearResources() {
  ResourcesCategoryLevel& level = getLevel();
  if (level.m_resources != nullptr) {
    level.m_resources->release();
    level.m_resources = nullptr;
    level.m_resourceNames.clear();
  }
}

void ResourcesCategory::collectResourceGUIDReferences(bool_t p_deep,
                                                      HashMultiSet<String, GUID_t>& p_references) const {
  Level::collectResourceGUIDReferences(p_deep, p_references);
  if (getLevel().m_resources != nullptr) {
    getLevel().m_resources->collectResourceGUIDReferences(p_deep, p_references);
  }
}

void ResourcesCategory::collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const {
  Level::collectGUIDsWhereAvailable(p_deep, p_out);
  if (getLevel().m_resources != nullptr) {
    getLevel().m_resources->collectGUIDsWhereAvailable(p_deep, p_out);
  }
}

void ResourcesCategory::replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) {
  Level::replaceGUIDsWhereAvailable(p_deep, p_map);
  getLevel().replaceGUIDs(p_deep, p_map);
}

}  // namespace zor
