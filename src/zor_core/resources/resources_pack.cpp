/*
 * Stores a pack's categories by name and its table of GUID/digest records, reads and writes both,
 * and merges one pack into another. A merge takes one of two paths: a source with a category map
 * has its resources copied or matched by content, while a source without one is matched through
 * its digest table alone. Both rest on content digests, computed on demand for dirty resources
 * after the digests of what they refer to. Lookups and digest walks go through the top-level pack.
 * The walk members hold the current path of a recursion, so two walks on one pack must not
 * overlap.
 */
#include "zor_core/resources/resources_pack.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/resources/resources_category.h"

namespace zor {

namespace {

// A static inside the function is built on the first call, so the key is ready whatever the order
// in which globals are initialised. Reading and writing share this one definition, which keeps the
// two sides on the same field name.
const String& getCategoriesKey() {
  static const String s_key("categories");
  return s_key;
}

const String& getGUIDToDigestMapKey() {
  static const String s_key("guidToDigestMap");
  return s_key;
}

// Used for both the header and the body written in computeContentDigest, which must name the
// object alike.
const String& getFileObjectKey() {
  static const String s_key("fileObject");
  return s_key;
}

// An entry of a category or resource map, checked as the walks over the maps require: a null
// entry or one of another class is an internal error, reported with the caller's condition texts.
IObject* requireEntry(IObject* p_entry, const GUID_t& p_classGUID, const char* p_function, const char* p_nullText,
                      const char* p_classText) {
  // The null check has to come first, as the class check calls through p_entry. Callers go on to
  // use the result without testing it, so they count on zor_failAssertion not returning.
  if (p_entry == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_nullText);
  }
  if (!p_entry->findClassGUID(p_classGUID)) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_classText);
  }
  return p_entry;
}

// The class GUID check alone gives no usable pointer, so the cast follows and its failure is
// reported with the same condition text. The result is borrowed: no reference is added.
IResourcesCategory* requireCategory(IObject* p_entry, const char* p_function) {
  requireEntry(p_entry, ZOR_RESOURCES_CATEGORY_CLASS_GUID, p_function, "it->m_second != NULL",
               "it->m_second->findClassGUID(IResourcesCategory::getClassGUIDStatic())");
  IResourcesCategory* category = dynamic_cast<IResourcesCategory*>(p_entry);
  if (category == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "it->m_second->findClassGUID(IResourcesCategory::getClassGUIDStatic())");
  }
  return category;
}

// The condition texts are parameters because the callers' loops use different iterator names (it2,
// it3), and the report should quote the caller's own expression.
IResource* requireResource(IObject* p_entry, const char* p_function, const char* p_nullText, const char* p_classText) {
  requireEntry(p_entry, ZOR_RESOURCE_CLASS_GUID, p_function, p_nullText, p_classText);
  IResource* resource = dynamic_cast<IResource*>(p_entry);
  if (resource == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_classText);
  }
  return resource;
}

// A category's entries in the map's order, in a new list that the caller releases.
IListOfObjects* createCategoryList(const IHashMapOfObjects<String>* p_categories) {
  IListOfObjects* tempList = zor_createObject<IListOfObjects>();
  ZOR_ASSERT(tempList != NULL);
  for (IHashMapOfObjects<String>::const_iterator it = p_categories->beginConst(); it != p_categories->endConst();
       ++it) {
    tempList->pushBack(it->m_second);
  }
  return tempList;
}

// The resource under p_guid in the category named p_category of p_pack, or null.
IResource* findPackResource(const IResourcesPack* p_pack, const String& p_category, const GUID_t& p_guid) {
  // A missing category and a missing resource both give null, and the resource found is borrowed
  // from the pack.
  const IResourcesCategory* category = p_pack->getCategory(FALSE, p_category);
  return category != nullptr ? category->getResource(FALSE, p_guid) : nullptr;
}

// A clone of p_resource into p_category, remembered in p_copies with the reference of its creation.
void addCopy(IResourcesCategory* p_category, const IResource* p_resource, const String& p_keyText,
             List<IResource*>& p_copies, const char* p_function) {
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function,
               "    Imported resource:%s {%s} doesn't exist in resources pack. Add it to resources pack",
               zor_escapeLogText(p_resource->getName()).getData(), p_keyText.getData());
  IObject* copyObject = p_resource->clone();
  // A clone that is null or no resource comes back as null here, so one check covers both.
  IResource* copy = zor_getResourceEntry(copyObject);
  if (copy == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "copy != NULL");
  }
  // The caller found no resource under this key in the category, so the copy is taken.
  (void)p_category->pushBackResource(copy);
  // The reference from clone() is not released here: importCategories still has to rewrite GUIDs
  // in the copy and releases it afterwards. Each pointer in p_copies therefore stands for one
  // reference owed.
  p_copies.pushBack(copy);
}

}  // namespace

void ResourcesPackLevel::release_This() {
  // The pointer is reset after the release, so a second call finds nothing to release and the
  // level can be filled again.
  if (m_categories != nullptr) {
    m_categories->release();
    m_categories = nullptr;
  }
  m_guidToDigestMap.clear();
}

// Expects a level without categories: the clone is stored straight into m_categories, and the
// records are added to the table as it stands. A source without a map leaves m_categories alone,
// so null carries over as null rather than as an empty map.
void ResourcesPackLevel::copy_This(const ResourcesPackLevel& p_src) {
  if (p_src.m_categories != nullptr) {
    IObject* copy = p_src.m_categories->clone();
    m_categories = dynamic_cast<IHashMapOfObjects<String>*>(copy);
    ZOR_ASSERT(m_categories != NULL);
  }
  for (HashMap<GUID_t, GUIDDigestPair>::const_iterator it = p_src.m_guidToDigestMap.beginConst();
       it != p_src.m_guidToDigestMap.endConst(); ++it) {
    m_guidToDigestMap.pushBack(it->m_first, it->m_second, nullptr);
  }
}

bool_t ResourcesPackLevel::readSerialized_This(IDeserializer* p_deserializer) {
  // Under a restriction the pack's owner names, as the item set of the pack's own set, the
  // resources its categories may hold: the list holds categories, and each category those.
  static const GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  static const GUID_t s_category = ZOR_RESOURCES_CATEGORY_CLASS_GUID;
  zor_setDeserializerItemClasses(p_deserializer);
  // The sets nest from the inside out: held allows a list, the list's items may be categories, and
  // a category's items may be what the pack's owner allowed. That owner's set has to be fetched
  // here, before the call below puts held in its place.
  const AllowedClasses categories = {&s_category, 1, zor_getDeserializerHeldClasses(p_deserializer), TRUE};
  const AllowedClasses held = {&s_list, 1, &categories, TRUE};
  zor_setDeserializerHeldClasses(p_deserializer, &held);
  IListOfObjects* list = nullptr;
  const bool_t listRead = zor_readObjectList(p_deserializer, getCategoriesKey(), list);
  // Both sets are locals of this function and the deserializer was given a pointer to them, so it
  // is cleared before the result is tested. The early return on failure then leaves no pointer to
  // a dead stack frame.
  zor_setDeserializerHeldClasses(p_deserializer, nullptr);
  if (!listRead) {
    return FALSE;
  }
  // A null list leaves m_categories as it was, while an empty list creates an empty map.
  // mergeResourcesPack treats a source in these two states differently.
  if (list != nullptr) {
    m_categories = zor_createObject<IHashMapOfObjects<String>>();
    ZOR_ASSERT(m_categories != NULL);
    for (IListOfObjects::const_iterator it = list->beginConst(); it != list->endConst(); ++it) {
      // Null entries are dropped without a log line, and must be, as the code below calls through
      // the entry.
      if (*it == nullptr) {
        continue;
      }
      IResourcesCategory* category =
          (*it)->findClassGUID(ZOR_RESOURCES_CATEGORY_CLASS_GUID) ? dynamic_cast<IResourcesCategory*>(*it) : nullptr;
      // A document may hold anything: an object that is no category has no place in a pack.
      if (category == nullptr) {
        ZOR_LOG_WARN("Resources pack skips an object of class:%s that is not a resources category",
                     (*it)->getClassName().getData());
        continue;
      }
      // A second category of the same name is dropped, as the pack holds one category a name.
      (void)m_categories->pushBack(category->getName(), category, nullptr);
    }
    list->release();
  }
  // The records are read whole before any enters the table, so a broken array adds nothing.
  Array<GUIDDigestPair> records;
  bool_t found = FALSE;
  if (!p_deserializer->readMultipleStructureTypeVariables(getGUIDToDigestMapKey(), found, records, nullptr)) {
    return FALSE;
  }
  // The table key is taken from the record itself, so the array needs no separate keys. Nothing is
  // added when the field was not found.
  for (size_t i = 0; found && i < records.getSize(); ++i) {
    m_guidToDigestMap.pushBack(records[i].m_guid, records[i], nullptr);
  }
  return TRUE;
}

// Serves the header and the body. A pass for attributes alone has nothing to write and succeeds.
// Both branches below write the categories first and the digest records second, the order in which
// readSerialized_This asks for them.
bool_t ResourcesPackLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                bool_t p_structurePass, bool_t& p_flag) {
  Array<GUIDDigestPair> records;
  if (!records.resize(m_guidToDigestMap.getSize())) {
    return FALSE;
  }
  size_t index = 0;
  for (HashMap<GUID_t, GUIDDigestPair>::const_iterator it = m_guidToDigestMap.beginConst();
       it != m_guidToDigestMap.endConst(); ++it, ++index) {
    // Only the value is written. Reading builds the key from m_guid, so a record must be stored
    // under its own m_guid to be found under the same key after a round trip.
    records[index] = it->m_second;
  }
  const uint32_t count = static_cast<uint32_t>(records.getSize());
  // An empty array has no element 0 to take the address of, so a null pointer goes with a count of
  // 0.
  const GUIDDigestPair* data = count != 0 ? &records[0] : nullptr;
  if (p_attributePass && !p_structurePass) {
    return TRUE;
  }
  // A pack without a map writes a null object and not an empty list. It is then read back with
  // m_categories still null, the state that sends mergeResourcesPack to the digest table.
  IListOfObjects* tempList = m_categories != nullptr ? createCategoryList(m_categories) : nullptr;
  bool_t written = FALSE;
  if (p_structurePass) {
    p_flag = TRUE;
    written = p_serializer->writeHeaderSingleObject<IListOfObjects>(getCategoriesKey(), tempList, p_flag) &&
              p_serializer->writeHeaderMultipleStructureTypeVariables(getGUIDToDigestMapKey(), count, data, p_flag);
  } else {
    written = p_serializer->writeSingleObject<IListOfObjects>(getCategoriesKey(), tempList) &&
              p_serializer->writeMultipleStructureTypeVariables(getGUIDToDigestMapKey(), count, data, 0, nullptr);
  }
  if (tempList != nullptr) {
    tempList->release();
  }
  return written;
}

bool_t ResourcesPack::insertCategory(IResourcesCategory* p_category) {
  // The name is the map key, so a nameless category is refused. The test comes before
  // getMutableCategories, which would otherwise create an empty map for a category that is not
  // taken. The key is the name at this moment: a later setName on the category does not move its
  // entry.
  if (p_category == nullptr || p_category->getName().getLength() == 0) {
    return FALSE;
  }
  return getMutableCategories(FALSE)->pushBack(p_category->getName(), p_category, nullptr);
}

bool_t ResourcesPack::removeCategory(const String& p_name) {
  ResourcesPackLevel& level = getLevel();
  if (level.m_categories == nullptr || !level.m_categories->remove(p_name)) {
    return FALSE;
  }
  // The map goes with its last category, so the pack returns to null instead of keeping an empty
  // map, and a later merge from it uses the digest table.
  if (level.m_categories->isEmpty()) {
    level.m_categories->release();
    level.m_categories = nullptr;
  }
  return TRUE;
}

// Null when the pack has no map or no such name. Without p_addRef the pointer is borrowed and
// lasts only as long as something else holds the category; with it the caller owes a release,
// which importCategories hands to a RefPtr.
IResourcesCategory* ResourcesPack::getCategory(bool_t p_addRef, const String& p_name) const {
  const IHashMapOfObjects<String>* categories = getLevel().m_categories;
  if (categories == nullptr) {
    return nullptr;
  }
  IHashMapOfObjects<String>::const_iterator it = categories->findConst(p_name);
  if (it == categories->endConst()) {
    return nullptr;
  }
  IResourcesCategory* category = requireCategory(it->m_second, ZOR_FUNCTION);
  if (p_addRef) {
    category->addRef();
  }
  return category;
}

// Creates the map on first use, so callers get one to insert into without a null test. Asking for
// it and inserting nothing leaves an empty map behind, which getCategories reports as present.
IHashMapOfObjects<String>* ResourcesPack::getMutableCategories(bool_t p_addRef) {
  ResourcesPackLevel& level = getLevel();
  if (level.m_categories == nullptr) {
    level.m_categories = zor_createObject<IHashMapOfObjects<String>>();
    if (level.m_categories == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_categories != NULL");
    }
  }
  if (p_addRef) {
    level.m_categories->addRef();
  }
  return level.m_categories;
}

// Drops the categories but keeps m_guidToDigestMap, unlike release_This. What remains is a pack
// that can still be merged by digest.
void ResourcesPack::clearCategories() {
  ResourcesPackLevel& level = getLevel();
  if (level.m_categories != nullptr) {
    level.m_categories->release();
    level.m_categories = nullptr;
  }
}

void ResourcesPack::setGUIDToDigestMap(const HashMap<GUID_t, GUIDDigestPair>& p_map) {
  HashMap<GUID_t, GUIDDigestPair>& table = getLevel().m_guidToDigestMap;
  // A table set from itself keeps its entries.
  if (&p_map == &table) {
    return;
  }
  table.clear();
  for (HashMap<GUID_t, GUIDDigestPair>::const_iterator it = p_map.beginConst(); it != p_map.endConst(); ++it) {
    table.pushBack(it->m_first, it->m_second, nullptr);
  }
}

// Follows references depth first and adds to p_unfolded those that resolve in the top-level pack;
// the others are left out. A resource that closes a cycle is still recorded, and only its descent
// is cut.
void ResourcesPack::unfoldCollectedGUIDReferences(const HashMultiSet<String, GUID_t>& p_collected,
                                                  HashMultiSet<String, GUID_t>& p_unfolded) const {
  const IResourcesPack* top = getTopLevelPack();
  for (HashMultiSet<String, GUID_t>::const_iterator it = p_collected.beginConst(); it != p_collected.endConst();
       ++it) {
    for (HashSet<GUID_t>::const_iterator guid = it->m_second.beginConst(); guid != it->m_second.endConst(); ++guid) {
      const IResource* resource = findPackResource(top, it->m_first, *guid);
      if (resource == nullptr) {
        continue;
      }
      p_unfolded.pushBack(it->m_first, *guid);
      if (m_unfoldWalk.check(it->m_first, *guid)) {
        const String text = String::newFromGUID(*guid);
        ZOR_LOG_WARN("Resource:%s {%s} of category:%s refers back to itself; the cycle is cut",
                     zor_escapeLogText(resource->getName()).getData(), text.getData(),
                     zor_escapeLogText(it->m_first).getData());
        continue;
      }
      HashMultiSet<String, GUID_t> references;
      resource->collectResourceGUIDReferences(TRUE, references);
      // The walk holds the path from the start to this resource, not all resources seen, and the
      // entry is removed once the descent returns. With A to B and C, and both to D, D is entered
      // twice without a warning; with A to B and B back to A, the second A is found on the path
      // and cut.
      m_unfoldWalk.pushBack(it->m_first, *guid);
      top->unfoldCollectedGUIDReferences(references, p_unfolded);
      m_unfoldWalk.remove(it->m_first, *guid);
    }
  }
}

// Brings the digest of a dirty resource up to date, its references first, since their digests go
// into its own. TRUE also covers a GUID found in no category and a resource that is already up to
// date. FALSE means that the pack has no categories or that a digest below could not be computed.
bool_t ResourcesPack::updateResourceContentDigest(const GUID_t& p_guid) const {
  const IHashMapOfObjects<String>* categories = getLevel().m_categories;
  if (categories == nullptr) {
    return FALSE;
  }
  // A resource whose digest is being computed further up the walk is reached again only through
  // a cycle: its current digest stands in for the one that is not known yet.
  if (m_digestWalk.check(p_guid)) {
    const String text = String::newFromGUID(p_guid);
    ZOR_LOG_WARN("Resource {%s} refers back to itself; the cycle is cut", text.getData());
    return TRUE;
  }
  const IResourcesPack* top = getTopLevelPack();
  for (IHashMapOfObjects<String>::const_iterator it = categories->beginConst(); it != categories->endConst(); ++it) {
    const IResourcesCategory* category = requireCategory(it->m_second, ZOR_FUNCTION);
    IResource* resource = category->getResource(FALSE, p_guid);
    // A resource that is not dirty keeps its digest without a new serialization, so the repeated
    // calls in the merge loops cost little more than the lookup.
    if (resource == nullptr || !resource->isContentDirty()) {
      continue;
    }
    HashMultiSet<String, GUID_t> references;
    resource->collectResourceGUIDReferences(TRUE, references);
    // Entered before the descent so that a cycle meets it. With A and B referring to each other,
    // updating A descends to B, B asks for A again and gets TRUE at once, B is hashed with A's
    // present digest, and then A is hashed with B's new one.
    m_digestWalk.pushBack(p_guid, nullptr);
    bool_t updated = TRUE;
    for (HashMultiSet<String, GUID_t>::const_iterator ref = references.beginConst();
         updated && ref != references.endConst(); ++ref) {
      for (HashSet<GUID_t>::const_iterator guid = ref->m_second.beginConst(); guid != ref->m_second.endConst();
           ++guid) {
        if (!top->updateResourceContentDigest(*guid)) {
          updated = FALSE;
          break;
        }
      }
    }
    GUID_t digest = GUID_t();
    updated = updated && computeContentDigest(resource, references, digest);
    // Removed on success and failure alike. An entry left behind would make later calls for this
    // GUID report a cycle and skip the update.
    m_digestWalk.remove(p_guid);
    if (!updated) {
      return FALSE;
    }
    // Reached only on success. After a failure the resource stays dirty with its old digest, and a
    // later call tries again.
    resource->setContentDigest(digest);
    resource->setDirtyContent(FALSE);
  }
  return TRUE;
}

// Hashes a serialized clone, so the resource itself is not altered. The clone's name and label are
// blanked and its GUIDs normalised first, which lets resources that differ only in these share a
// digest. The digests of p_references must be up to date before the call.
bool_t ResourcesPack::computeContentDigest(const IResource* p_resource,
                                           const HashMultiSet<String, GUID_t>& p_references, GUID_t& p_digest) const {
  const RefPtr<IObject> copyObject = RefPtr<IObject>::adopt(p_resource->clone());
  IResource* copy = zor_getResourceEntry(copyObject.get());
  if (copy == nullptr) {
    return FALSE;
  }
  copy->replaceGUIDsWithFakeCounterGUIDs(TRUE);
  copy->setName(String());
  copy->setLabel(String());
  // The copy names what it refers to by content, not by GUID.
  const IResourcesPack* top = getTopLevelPack();
  // A digest has the type GUID_t, so it can take the place of a GUID in the ordinary replacement
  // call. Two materials that refer to separate textures of equal content thus end up naming the
  // same value. A reference that does not resolve in the top-level pack gets no entry.
  HashMap<GUID_t, GUID_t> digests;
  for (HashMultiSet<String, GUID_t>::const_iterator it = p_references.beginConst(); it != p_references.endConst();
       ++it) {
    for (HashSet<GUID_t>::const_iterator guid = it->m_second.beginConst(); guid != it->m_second.endConst(); ++guid) {
      const IResource* referred = findPackResource(top, it->m_first, *guid);
      if (referred != nullptr) {
        digests.pushBack(*guid, referred->getContentDigest(), nullptr);
      }
    }
  }
  copy->replaceGUIDsWhereAvailable(TRUE, digests);

  static const String s_rawSerializerName("RawSerializer");
  const RefPtr<ISerializer> serializer = RefPtr<ISerializer>::adopt(zor_createObjectAs<ISerializer>(s_rawSerializerName));
  // A serializer that could not be created or begun makes the result FALSE, and end() is called
  // only after a begin() that succeeded.
  bool_t written = serializer != nullptr && serializer->begin();
  if (written) {
    serializer->setSaveDeferredFiles(FALSE);
    if (serializer->isHeaderRequired()) {
      bool_t flag = TRUE;
      written = serializer->beginWriteHeader() && serializer->writeHeaderSingleObject(getFileObjectKey(), copy, flag);
      serializer->endWriteHeader();
    }
    written = written && serializer->writeSingleObject(getFileObjectKey(), copy);
    if (written) {
      // The bytes are hashed before end(), while the serializer's output is still open. p_digest
      // is set only when header and body were both written.
      zor_generateGUIDFromXXHash128(p_digest, serializer->getOutputData(), serializer->getOutputDataSize());
    }
    serializer->end();
  }
  return written;
}

// p_map gathers pairs from a source GUID to the GUID that replaces it here, and the caller can
// apply them to whatever else refers to the source pack. Only a null source gives FALSE; a merge
// that matches nothing still succeeds.
bool_t ResourcesPack::mergeResourcesPack(const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map) {
  if (p_source == nullptr) {
    return FALSE;
  }
  if (p_source->getCategories() != nullptr) {
    importCategories(p_source, p_map, ZOR_FUNCTION);
  } else {
    resolveByDigest(p_source, p_map);
  }
  return TRUE;
}

void ResourcesPack::importCategories(const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map,
                                     const char* p_function) {
  IResourcesPack* destination = getMutableTopLevelPack();
  // The copies are kept until all categories are done, because a copy may refer to a resource of a
  // later category that is recycled only then. If source texture S matches existing E, p_map gets
  // S to E, and a material copied before or after that has S replaced by E in the closing loop.
  List<IResource*> copies;
  const IHashMapOfObjects<String>* sourceCategories = p_source->getCategories();
  for (IHashMapOfObjects<String>::const_iterator it = sourceCategories->beginConst();
       it != sourceCategories->endConst(); ++it) {
    const IResourcesCategory* sourceCategory = requireCategory(it->m_second, p_function);
    // getCategory adds a reference here and creation returns one, so the RefPtr owns exactly one
    // in either branch and gives it up at the end of the iteration.
    RefPtr<IResourcesCategory> dstCategory =
        RefPtr<IResourcesCategory>::adopt(destination->getCategory(TRUE, it->m_first));
    if (dstCategory == nullptr) {
      dstCategory = RefPtr<IResourcesCategory>::adopt(zor_createObject<IResourcesCategory>());
      if (dstCategory == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, p_function, "dstCategory != NULL");
      }
      dstCategory->setName(sourceCategory->getName());
      // The destination has no category of this name (getCategory found none), so it is taken.
      (void)destination->insertCategory(dstCategory.get());
    }
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function, "Imported resources category:%s",
                 zor_escapeLogText(it->m_first).getData());
    const IHashMapOfObjects<GUID_t>* sourceResources = sourceCategory->getResources();
    if (sourceResources == nullptr) {
      continue;
    }
    for (IHashMapOfObjects<GUID_t>::const_iterator it2 = sourceResources->beginConst();
         it2 != sourceResources->endConst(); ++it2) {
      IResource* sourceResource = requireResource(it2->m_second, p_function, "it2->m_second != NULL",
                                                  "it2->m_second->findClassGUID(IResource::getClassGUIDStatic())");
      const String keyText = String::newFromGUID(it2->m_first);
      // The GUID alone decides: a resource already present under it is kept even if the contents
      // differ, and p_map gets no entry because the GUID stays valid.
      if (dstCategory->getResource(FALSE, sourceResource->getGUID()) != nullptr) {
        zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function,
                     "    Imported resource:%s {%s} already exists in resources pack. Nothing to do",
                     zor_escapeLogText(sourceResource->getName()).getData(), keyText.getData());
        continue;
      }
      // The digest compared below may be out of date, so the source pack refreshes it first. This
      // is done even when the category turns out to be empty and nothing is compared.
      p_source->updateResourceContentDigest(sourceResource->getGUID());
      if (dstCategory->getResources() == nullptr) {
        addCopy(dstCategory.get(), sourceResource, keyText, copies, p_function);
        continue;
      }
      bool_t recycled = FALSE;
      // Copies added earlier in this merge are among the resources compared.
      const IHashMapOfObjects<GUID_t>* dstResources = dstCategory->getResources();
      for (IHashMapOfObjects<GUID_t>::const_iterator it3 = dstResources->beginConst();
           !recycled && it3 != dstResources->endConst(); ++it3) {
        IResource* existing = requireResource(it3->m_second, p_function, "it3->m_second != NULL",
                                              "it3->m_second->findClassGUID(IResource::getClassGUIDStatic())");
        destination->updateResourceContentDigest(existing->getGUID());
        // Candidates come from the category of the same name only, and the first equal digest ends
        // the search. Names play no part, so a source "brick" can be replaced by an existing
        // "wall" of the same content.
        if (existing->getContentDigest() != sourceResource->getContentDigest()) {
          continue;
        }
        const String sourceText = String::newFromGUID(sourceResource->getGUID());
        const String existingText = String::newFromGUID(existing->getGUID());
        zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function,
                     "    Imported resource:%s {%s} has the same content of existing resource:%s {%s}. Recycle the "
                     "existing resource",
                     zor_escapeLogText(sourceResource->getName()).getData(), sourceText.getData(),
                     zor_escapeLogText(existing->getName()).getData(), existingText.getData());
        p_map.pushBack(sourceResource->getGUID(), existing->getGUID(), nullptr);
        recycled = TRUE;
      }
      // The copy is added only after the loop over dstResources has ended, so the map is not
      // changed while an iterator stands in it.
      if (!recycled) {
        addCopy(dstCategory.get(), sourceResource, keyText, copies, p_function);
      }
    }
  }
  // The copies refer to the resources recycled in their place.
  for (List<IResource*>::iterator it = copies.begin(); it != copies.end(); ++it) {
    (*it)->replaceGUIDsWhereAvailable(TRUE, p_map);
    (*it)->release();
  }
}

// Matches the source's records against the resources of this pack without copying anything. For
// each category and record the best-scoring resource is put in p_map under the record's GUID.
void ResourcesPack::resolveByDigest(const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map) {
  const IHashMapOfObjects<String>* categories = getLevel().m_categories;
  if (categories == nullptr) {
    return;
  }
  const IResourcesPack* destination = getTopLevelPack();
  const HashMap<GUID_t, GUIDDigestPair>& table = p_source->getGUIDToDigestMap();
  for (IHashMapOfObjects<String>::const_iterator it = categories->beginConst(); it != categories->endConst(); ++it) {
    const IResourcesCategory* category = requireCategory(it->m_second, ZOR_FUNCTION);
    const IHashMapOfObjects<GUID_t>* resources = category->getResources();
    if (resources == nullptr) {
      continue;
    }
    for (HashMap<GUID_t, GUIDDigestPair>::const_iterator pair = table.beginConst(); pair != table.endConst();
         ++pair) {
      const IResource* winner = nullptr;
      int score = 0;
      for (IHashMapOfObjects<GUID_t>::const_iterator it2 = resources->beginConst(); it2 != resources->endConst();
           ++it2) {
        const IResource* resource = requireResource(it2->m_second, ZOR_FUNCTION, "it2->m_second != NULL",
                                                    "it2->m_second->findClassGUID(IResource::getClassGUIDStatic())");
        destination->updateResourceContentDigest(resource->getGUID());
        // Equal content counts 2 and an equal name 1, so content outweighs name and both together
        // give 3. For a record named "wood", a resource "wood" with another digest scores 1 and a
        // resource "oak" with the same digest scores 2, so "oak" wins. A name alone is enough when
        // no digest matches.
        const int candidate = (resource->getContentDigest() == pair->m_second.m_digest ? 2 : 0) +
                              (resource->getName() == pair->m_second.m_name ? 1 : 0);
        // On equal scores the earlier resource stays.
        if (candidate > score) {
          score = candidate;
          winner = resource;
        }
      }
      // The score starts at 0 and a candidate must exceed it, so a record that matches neither
      // digest nor name has no winner and adds nothing to p_map.
      if (winner != nullptr) {
        p_map.pushBack(pair->m_first, winner->getGUID(), nullptr);
      }
    }
  }
}

// The base level collects first, then the categories add to the same set, so what p_references
// held before the call is added to and not replaced.
void ResourcesPack::collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const {
  Level::collectResourceGUIDReferences(p_deep, p_references);
  const IHashMapOfObjects<String>* categories = getLevel().m_categories;
  if (categories == nullptr) {
    return;
  }
  for (IHashMapOfObjects<String>::const_iterator it = categories->beginConst(); it != categories->endConst(); ++it) {
    requireCategory(it->m_second, ZOR_FUNCTION)->collectResourceGUIDReferences(p_deep, p_references);
  }
}

void ResourcesPack::collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const {
  Level::collectGUIDsWhereAvailable(p_deep, p_out);
  const IHashMapOfObjects<String>* categories = getLevel().m_categories;
  if (categories == nullptr) {
    return;
  }
  for (IHashMapOfObjects<String>::const_iterator it = categories->beginConst(); it != categories->endConst(); ++it) {
    requireCategory(it->m_second, ZOR_FUNCTION)->collectGUIDsWhereAvailable(p_deep, p_out);
  }
}

// The map here is keyed by category name, so it stays valid when GUIDs change. The maps keyed by
// GUID lie inside the categories, which handle their own replacement.
void ResourcesPack::replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) {
  Level::replaceGUIDsWhereAvailable(p_deep, p_map);
  IHashMapOfObjects<String>* categories = getLevel().m_categories;
  if (categories == nullptr) {
    return;
  }
  for (IHashMapOfObjects<String>::iterator it = categories->begin(); it != categories->end(); ++it) {
    requireCategory(it->m_second, ZOR_FUNCTION)->replaceGUIDsWhereAvailable(p_deep, p_map);
  }
}

// A pack may sit inside a larger object. If the top-level object is itself a pack, references are
// looked up there; if it is absent or of another class, this pack serves as its own top, so the
// result is not null.
const IResourcesPack* ResourcesPack::getTopLevelPack() const {
  const IResourcesPack* top = dynamic_cast<const IResourcesPack*>(getTLIObject());
  return top != nullptr ? top : this;
}

IResourcesPack* ResourcesPack::getMutableTopLevelPack() {
  IResourcesPack* top = dynamic_cast<IResourcesPack*>(getTLIObject());
  return top != nullptr ? top : this;
}

}  // namespace zor
