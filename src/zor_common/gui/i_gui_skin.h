// IGuiSkin: a named set of GUI pages, keyed by their GUIDs and found by name too, with an embedded
// resources pack; a project keeps its skins in a list. Its fields are stored under "name",
// "guiPages" and "embeddedResourcesPack". Its own operations follow IObject's; later ones are only
// appended.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class IResourcesPack;
class IScene;

// Handed out as the root companion.
typedef ObjectReserved GuiSkinReserved;

#define ZOR_GUI_SKIN_OPERATIONS(X)                                                                       \
  X(PLAIN, const String&, getName, (), (), const)                                                       \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                           \
  /* Null without a page of that GUID or name; p_addRef adds a reference for the caller. By name, */   \
  /* the first page that carries the name now, case-sensitive, a page renamed since it came in too. */   \
  X(PLAIN, IScene*, getGuiPage, (bool_t p_addRef, const GUID_t& p_guid), (p_addRef, p_guid), const)     \
  X(PLAIN, IScene*, getGuiPageByName, (bool_t p_addRef, const String& p_name), (p_addRef, p_name), const) \
  /* Null while the skin has no page; no reference for the caller. */                                    \
  X(PLAIN, IHashMapOfObjects<GUID_t>*, getGuiPages, (), (), const)                                      \
  /* Files the page under its GUID and its name; FALSE, changing nothing, for a null page or a */      \
  /* GUID already filed. */                                                                              \
  X(CHECKED, bool_t, pushBackGuiPage, (IScene* p_page), (p_page), )                                     \
  /* Drops the page and its name; the page map goes with its last page. FALSE for no such page. */     \
  X(CHECKED, bool_t, removeGuiPage, (const GUID_t& p_guid), (p_guid), )                                 \
  X(PLAIN, void, clearGuiPages, (), (), )                                                               \
  X(PLAIN, IResourcesPack*, getEmbeddedResourcesPack, (), (), const)                                    \
  /* Created on demand; p_addRef adds a reference for the caller. */                                     \
  X(PLAIN, IResourcesPack*, getMutableEmbeddedResourcesPack, (bool_t p_addRef), (p_addRef), )           \
  X(PLAIN, void, clearEmbeddedResourcesPack, (), (), )                                                  \
  X(PLAIN, GuiSkinReserved*, getGuiSkinReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGuiSkin, IObject, ZOR_GUI_SKIN_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IGuiSkin, "GuiSkin", Gui, GUI_SKIN)
