// GuiSkin: a named bundle of GUI pages with the resources they draw from. The pages are filed by
// the GUID each had when it came in, and an index from page name to GUID fetches them by name; one
// embedded resources pack travels with them. A skin file is outside input: its page list holds GUI
// pages only, and a file with two pages of one GUID is refused whole.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/gui/i_gui_skin.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

// What a skin's "guiPages" may hold when its reader is restricted: a list of objects whose entries
// are GUI pages (either instance); and what its "embeddedResourcesPack" may be: a resources pack
// holding the resources a page carries, as an element's embedded pack.
const zor::AllowedClasses* zor_getGuiSkinPageClasses();
const zor::AllowedClasses* zor_getGuiSkinPackClasses();

namespace zor {

// The pages and the name index. The map exists only while it holds a page, or after a document
// stored an empty page list. The index is a shortcut, never the truth: a page may be renamed after
// it came in, so a lookup checks the name of the page it finds and else walks the pages, and an
// entry whose page is gone answers nothing. A name is indexed to the first page that carried it.
struct GuiSkinPages {
  RefPtr<IHashMapOfObjects<GUID_t>> m_map;
  HashMap<String, GUID_t> m_names;
  // Set by a read whose page list was refused (a foreign entry or a second page of one GUID), so
  // that the skin can drop what it read before; neither copied nor compared.
  bool_t m_refused = FALSE;

  GuiSkinPages() = default;
  GuiSkinPages(const GuiSkinPages& p_src) { *this = p_src; }
  // Clones of the source's pages, in its map's order, filed under the clones' GUIDs.
  GuiSkinPages& operator=(const GuiSkinPages& p_src);

  IScene* find(const GUID_t& p_guid) const;
  // The indexed page when it still carries p_name, else the first page in the map's order that
  // does; byte-wise and case-sensitive.
  IScene* findByName(const String& p_name) const;
  // FALSE, changing nothing, for a null page or a GUID already filed; else the map holds a
  // reference and the name is indexed unless another page holds it.
  bool_t insert(IScene* p_page);
  // Drops the page and every index entry that points at it; each such name goes to another page
  // that carries it, if one is left. The map goes with its last page.
  bool_t remove(const GUID_t& p_guid);
  void clear();
  // The map, made when there is none.
  IHashMapOfObjects<GUID_t>* mutableMap();

 private:
  IScene* firstNamed(const String& p_name) const;
};

// The pages as one field row: written as a list of objects made for the write ("guiPages" null
// without a map), read back as such a list of GUI pages only.
struct FieldGuiSkinPages {
  typedef GuiSkinPages Type;
  typedef NoFieldConverter Converter;
  static void init(GuiSkinPages& p_value, const GuiSkinPages&) { p_value.clear(); }
  // The same pages, by GUID, in the same order.
  static bool equal(const GuiSkinPages& p_value, const GuiSkinPages& p_other);
  static bool_t write(ISerializer* p_serializer, const String& p_key, const GuiSkinPages& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // A failed read leaves the pages empty.
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, GuiSkinPages& p_value, Converter);
};

// The embedded pack, held with one reference; a copy holds a clone.
struct GuiSkinPack {
  RefPtr<IResourcesPack> m_pack;

  GuiSkinPack() = default;
  GuiSkinPack(const GuiSkinPack& p_src) { *this = p_src; }
  GuiSkinPack& operator=(const GuiSkinPack& p_src);
};

struct FieldGuiSkinPack {
  typedef GuiSkinPack Type;
  typedef NoFieldConverter Converter;
  static void init(GuiSkinPack& p_value, const GuiSkinPack&) { p_value.m_pack.reset(); }
  // Both without a pack, or both with one.
  static bool equal(const GuiSkinPack& p_value, const GuiSkinPack& p_other) {
    return (p_value.m_pack.get() == nullptr) == (p_other.m_pack.get() == nullptr);
  }
  static bool_t write(ISerializer* p_serializer, const String& p_key, const GuiSkinPack& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, GuiSkinPack& p_value, Converter);
};

struct GuiSkinLevel {
  ZOR_CLASS_IDENTITY("GuiSkin", ZOR_GUI_SKIN_CLASS_GUID)

#define ZOR_GUI_SKIN_FIELDS(p_row)                                                      \
  p_row(String, m_name, "name", ATTRIBUTE, String(), GET_SET(getName, setName))         \
  p_row(GuiSkinPages, m_pages, "guiPages", ELEMENT, GuiSkinPages())                     \
  p_row(GuiSkinPack, m_embeddedResourcesPack, "embeddedResourcesPack", ELEMENT, GuiSkinPack())
  ZOR_RECORD_FIELDS(GuiSkinLevel, ZOR_GUI_SKIN_FIELDS)
#undef ZOR_GUI_SKIN_FIELDS
};

class GuiSkin final : public WrapperLevelT<GuiSkin, WObjectT<IGuiSkin, IObject>, GuiSkinLevel> {
  typedef WrapperLevelT<GuiSkin, WObjectT<IGuiSkin, IObject>, GuiSkinLevel> Helper;

 public:
  IScene* getGuiPage(bool_t p_addRef, const GUID_t& p_guid) const override;
  IScene* getGuiPageByName(bool_t p_addRef, const String& p_name) const override;
  IHashMapOfObjects<GUID_t>* getGuiPages() const override { return this->getLevel().m_pages.m_map.get(); }
  bool_t pushBackGuiPage(IScene* p_page) override { return this->getLevel().m_pages.insert(p_page); }
  bool_t removeGuiPage(const GUID_t& p_guid) override { return this->getLevel().m_pages.remove(p_guid); }
  void clearGuiPages() override { this->getLevel().m_pages.clear(); }
  IResourcesPack* getEmbeddedResourcesPack() const override {
    return this->getLevel().m_embeddedResourcesPack.m_pack.get();
  }
  IResourcesPack* getMutableEmbeddedResourcesPack(bool_t p_addRef) override;
  void clearEmbeddedResourcesPack() override { this->getLevel().m_embeddedResourcesPack.m_pack.reset(); }
  GuiSkinReserved* getGuiSkinReserved() const override { return this->getLevelReserved(); }

  // A document whose page list is refused leaves the skin as a clear does.
  bool_t readSerialized(IDeserializer* p_deserializer) override;
};

}  // namespace zor
