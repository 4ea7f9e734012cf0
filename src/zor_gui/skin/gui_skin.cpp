/*
 * Holds the GUI pages and the embedded resources pack of a skin, and copies, compares, saves and
 * loads them. Pages live in a map by GUID; a second index from name to GUID speeds up lookups but
 * may be out of date, so its answers are checked against the page. A null map means that no list
 * was stored, an empty one that an empty list was, and copying and saving keep the two apart. On
 * loading, a refused page list sets a mark that GuiSkin::readSerialized then uses to empty the
 * whole skin.
 */
#include "zor_gui/skin/gui_skin.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/object_fields.h"
#include "zor_common/serialization/record_fields.h"

// Two nested sets: the field admits the list class and points to the set that admits the page
// class. They are static because callers keep the returned pointer and the sets point at one
// another.
const zor::AllowedClasses* zor_getGuiSkinPageClasses() {
  static const zor::GUID_t s_page = ZOR_GUI_PAGE_CLASS_GUID;
  static const zor::GUID_t s_list = ZOR_LIST_OF_OBJECTS_CLASS_GUID;
  static const zor::AllowedClasses s_pages = {&s_page, 1, nullptr, TRUE};
  static const zor::AllowedClasses s_field = {&s_list, 1, &s_pages, TRUE};
  return &s_field;
}

const zor::AllowedClasses* zor_getGuiSkinPackClasses() { return &zor::zor_getEmbeddedPackClasses(); }

namespace zor {

namespace {

// A GUI page of either instance: both share the class GUID, and a page is a scene.
IScene* asGuiPage(IObject* p_object) {
  if (p_object == nullptr || !p_object->findClassGUID(ZOR_GUI_PAGE_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<IScene*>(p_object);
}

IScene* pageOf(IObject* p_object) { return p_object != nullptr ? dynamic_cast<IScene*>(p_object) : nullptr; }

// With p_addRef the caller gets a reference of its own to release; without it the page is borrowed
// from the skin. A null page passes through.
IScene* handedOut(IScene* p_page, bool_t p_addRef) {
  if (p_page != nullptr && p_addRef) {
    p_page->addRef();
  }
  return p_page;
}

}  // namespace

// ---- The pages and their index ----

GuiSkinPages& GuiSkinPages::operator=(const GuiSkinPages& p_src) {
  // Without this check, assigning an object to itself would clear the pages before they are
  // copied.
  if (this == &p_src) {
    return *this;
  }
  clear();
  if (!p_src.m_map) {
    return *this;
  }
  // The source's map may be empty (a stored empty list): the copy keeps the map too.
  (void)mutableMap();
  for (auto it = p_src.m_map->beginConst(); it != p_src.m_map->endConst(); ++it) {
    // Pages are cloned, not shared, so changing a page in the copy leaves the source alone. A page
    // whose clone fails is left out.
    IScene* clone = zor_cloneAs(pageOf(it->m_second));
    if (clone != nullptr) {
      (void)insert(clone);
      // The map holds its own reference after insert, so the one from cloning is given up.
      clone->release();
    }
  }
  return *this;
}

// Creates the map on first use. The call alone turns "no list" into "empty list", so code that
// just reads tests m_map instead.
IHashMapOfObjects<GUID_t>* GuiSkinPages::mutableMap() {
  if (!m_map) {
    m_map = RefPtr<IHashMapOfObjects<GUID_t>>::adopt(zor_createObject<IHashMapOfObjects<GUID_t>>());
    if (!m_map) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_guiPages != NULL");
    }
  }
  return m_map.get();
}

IScene* GuiSkinPages::find(const GUID_t& p_guid) const {
  if (!m_map) {
    return nullptr;
  }
  auto it = m_map->findConst(p_guid);
  return it != m_map->endConst() ? pageOf(it->m_second) : nullptr;
}

// Walks the pages in map order and compares their present names. The map must exist, since it is
// not checked here.
IScene* GuiSkinPages::firstNamed(const String& p_name) const {
  for (auto it = m_map->beginConst(); it != m_map->endConst(); ++it) {
    IScene* page = pageOf(it->m_second);
    if (page != nullptr && page->getName() == p_name) {
      return page;
    }
  }
  return nullptr;
}

IScene* GuiSkinPages::findByName(const String& p_name) const {
  if (!m_map) {
    return nullptr;
  }
  auto entry = m_names.findConst(p_name);
  if (entry != m_names.endConst()) {
    // The index records names as they were at insertion. If a page added as "A" is now called "B",
    // a search for "A" finds the entry but fails the name test, and a search for "B" finds no
    // entry; both then go on to the full walk.
    IScene* indexed = find(entry->m_second);
    if (indexed != nullptr && indexed->getName() == p_name) {
      return indexed;
    }
  }
  return firstNamed(p_name);
}

bool_t GuiSkinPages::insert(IScene* p_page) {
  if (p_page == nullptr) {
    return FALSE;
  }
  // Remembers whether this call creates the map, so that a failed insertion can drop it again and
  // leave the "no list" state as it was.
  const bool_t made = m_map ? FALSE : TRUE;
  const GUID_t guid = p_page->getGUID();
  if (!mutableMap()->pushBack(guid, p_page, nullptr)) {
    if (made) {
      m_map.reset();
    }
    return FALSE;
  }
  (void)m_names.pushBack(p_page->getName(), guid, nullptr);
  return TRUE;
}

bool_t GuiSkinPages::remove(const GUID_t& p_guid) {
  // A copy: the caller's GUID is often the page's own, which goes with the page.
  const GUID_t guid = p_guid;
  if (!m_map || m_map->findConst(guid) == m_map->endConst()) {
    return FALSE;
  }
  if (!m_map->remove(guid)) {
    return FALSE;
  }
  // Every name that led to the page, its own and any it carried before a rename.
  List<String> orphaned;
  // The names are gathered first because the index cannot be changed while it is being walked.
  for (auto it = m_names.beginConst(); it != m_names.endConst(); ++it) {
    if (it->m_second == guid) {
      orphaned.pushBack(it->m_first);
    }
  }
  for (auto it = orphaned.beginConst(); it != orphaned.endConst(); ++it) {
    (void)m_names.remove(*it);
    // Another page may bear the same name. If two pages are called "Main" and the indexed one
    // goes, the entry is made anew for the other.
    IScene* other = firstNamed(*it);
    if (other != nullptr) {
      (void)m_names.pushBack(*it, other->getGUID(), nullptr);
    }
  }
  // Removing the last page drops the map too, so the skin is then saved as having no list.
  if (m_map->isEmpty()) {
    clear();
  }
  return TRUE;
}

void GuiSkinPages::clear() {
  m_map.reset();
  m_names.clear();
}

// Compares the GUIDs pairwise in map order, not the contents of the pages. A null map and an empty
// one count as different.
bool FieldGuiSkinPages::equal(const GuiSkinPages& p_value, const GuiSkinPages& p_other) {
  if (!p_value.m_map || !p_other.m_map) {
    return !p_value.m_map && !p_other.m_map;
  }
  // Equal sizes let the loop below test the end of one map alone.
  if (p_value.m_map->getSize() != p_other.m_map->getSize()) {
    return false;
  }
  for (auto it = p_value.m_map->beginConst(), other = p_other.m_map->beginConst(); it != p_value.m_map->endConst();
       ++it, ++other) {
    if (!(it->m_first == other->m_first)) {
      return false;
    }
  }
  return true;
}

bool_t FieldGuiSkinPages::write(ISerializer* p_serializer, const String& p_key, const GuiSkinPages& p_value,
                                Converter, RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass,
                                bool_t& p_flag) {
  // Returns before the temporary list is built when this pass does not write elements; the
  // structure pass goes on regardless.
  if (!p_structurePass && !RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  RefPtr<IListOfObjects> list;
  // A null map leaves the list null, while an empty map gives an empty list.
  if (p_value.m_map) {
    list = RefPtr<IListOfObjects>::adopt(zor_createObject<IListOfObjects>());
    if (!list) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "tempList != NULL");
    }
    for (auto it = p_value.m_map->beginConst(); it != p_value.m_map->endConst(); ++it) {
      (void)list->pushBack(it->m_second);
    }
  }
  return ObjectFields::writeObject<IListOfObjects>(p_serializer, p_key, list.get(), p_attributePass, p_structurePass,
                                                   p_flag);
}

bool_t FieldGuiSkinPages::read(IDeserializer* p_deserializer, const String& p_key, GuiSkinPages& p_value,
                               Converter) {
  static const String s_listClass("ListOfObjects");
  const AllowedClasses* before = zor_getDeserializerHeldClasses(p_deserializer);
  zor_setDeserializerHeldClasses(p_deserializer, zor_getGuiSkinPageClasses());
  bool_t found = FALSE;
  IListOfObjects* read = nullptr;
  const bool_t ok = p_deserializer->readSingleObject<IListOfObjects>(p_key, found, &read, s_listClass);
  // The former class set is put back before any return, so a failed read does not leave the page
  // classes in force for later fields.
  zor_setDeserializerHeldClasses(p_deserializer, before);
  // Adopted before the result is checked, so a list that came with a failed read is released as
  // well.
  const RefPtr<IListOfObjects> list = RefPtr<IListOfObjects>::adopt(read);
  // The old pages go even if the read failed. The mark is reset here because clear() does not
  // touch it.
  p_value.clear();
  p_value.m_refused = FALSE;
  if (!ok) {
    return FALSE;
  }
  if (!list) {
    return TRUE;
  }
  // Built aside, so that a refused list leaves no page behind.
  GuiSkinPages pages;
  (void)pages.mutableMap();
  for (auto it = list->beginConst(); it != list->endConst(); ++it) {
    // A null entry or one of another class refuses the whole list, not just that entry.
    IScene* page = asGuiPage(*it);
    if (page == nullptr) {
      ZOR_LOG_WARN("Entry of class %s under \"%s\" is no GUI page, skin refused",
                   *it != nullptr ? (*it)->getClassName().getData() : "NULL", p_key.getData());
      p_value.m_refused = TRUE;
      return FALSE;
    }
    // The page is not null here, so a failed insertion is reported as a GUID that is already
    // taken.
    if (!pages.insert(page)) {
      ZOR_LOG_WARN("Two pages of GUID %s under \"%s\", skin refused", String::newFromGUID(page->getGUID()).getData(),
                   p_key.getData());
      p_value.m_refused = TRUE;
      return FALSE;
    }
  }
  p_value.m_map.swap(pages.m_map);
  p_value.m_names.swap(pages.m_names);
  return TRUE;
}

// ---- The pack ----

GuiSkinPack& GuiSkinPack::operator=(const GuiSkinPack& p_src) {
  // Assigning a pack to itself would otherwise replace it with its own clone.
  if (this != &p_src) {
    m_pack = RefPtr<IResourcesPack>::adopt(zor_cloneAs(p_src.m_pack.get()));
  }
  return *this;
}

bool_t FieldGuiSkinPack::write(ISerializer* p_serializer, const String& p_key, const GuiSkinPack& p_value, Converter,
                               RecordFieldRoleEnum, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  return ObjectFields::writeObject<IResourcesPack>(p_serializer, p_key, p_value.m_pack.get(), p_attributePass,
                                                   p_structurePass, p_flag);
}

bool_t FieldGuiSkinPack::read(IDeserializer* p_deserializer, const String& p_key, GuiSkinPack& p_value, Converter) {
  static const String s_noClass;
  const AllowedClasses* before = zor_getDeserializerHeldClasses(p_deserializer);
  zor_setDeserializerHeldClasses(p_deserializer, zor_getGuiSkinPackClasses());
  bool_t found = FALSE;
  IResourcesPack* read = nullptr;
  const bool_t ok = p_deserializer->readSingleObject<IResourcesPack>(p_key, found, &read, s_noClass);
  zor_setDeserializerHeldClasses(p_deserializer, before);
  RefPtr<IResourcesPack> pack = RefPtr<IResourcesPack>::adopt(read);
  if (!ok) {
    return FALSE;
  }
  // An absent field leaves the present pack in place, as does a failed read above; the page list
  // is cleared in both cases.
  if (found) {
    p_value.m_pack = pack;
  }
  return TRUE;
}

// ---- The skin ----

IScene* GuiSkin::getGuiPage(bool_t p_addRef, const GUID_t& p_guid) const {
  return handedOut(this->getLevel().m_pages.find(p_guid), p_addRef);
}

IScene* GuiSkin::getGuiPageByName(bool_t p_addRef, const String& p_name) const {
  return handedOut(this->getLevel().m_pages.findByName(p_name), p_addRef);
}

// Creates the pack on first request, so even a caller that just looks gives the skin a pack. The
// reference is borrowed unless p_addRef is set.
IResourcesPack* GuiSkin::getMutableEmbeddedResourcesPack(bool_t p_addRef) {
  RefPtr<IResourcesPack>& pack = this->getLevel().m_embeddedResourcesPack.m_pack;
  if (!pack) {
    pack = RefPtr<IResourcesPack>::adopt(zor_createObject<IResourcesPack>());
    if (!pack) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_embeddedResourcesPack != NULL");
    }
  }
  if (p_addRef) {
    pack->addRef();
  }
  return pack.get();
}

bool_t GuiSkin::readSerialized(IDeserializer* p_deserializer) {
  if (Helper::readSerialized(p_deserializer)) {
    return TRUE;
  }
  GuiSkinPages& pages = this->getLevel().m_pages;
  // Only a refused page list empties the skin; after other failures the fields stay as the read
  // left them. The mark is taken back first, so it cannot affect a later read.
  if (pages.m_refused) {
    pages.m_refused = FALSE;
    clear();
  }
  return FALSE;
}

}  // namespace zor
