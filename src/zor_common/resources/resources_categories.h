// The walk over the categories of one name of a list of resource packs, in pack order, without
// making a list of them: what a resources handler's findCategoriesByName is built from, and what
// the engines use where they ask for the same categories of its packs every frame.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/text/string.h"

namespace zor {

// Calls p_visit(IResourcesCategory*) for the category named p_name of each pack of p_packs that
// has one, in pack order; an entry that is no pack holds no category.
template <typename F>
void zor_forEachCategoryNamed(const IListOfObjects* p_packs, const String& p_name, F&& p_visit) {
  if (p_packs == nullptr) {
    return;
  }
  for (IListOfObjects::const_iterator it = p_packs->beginConst(); it != p_packs->endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    const IResourcesPack* pack = zor_cachedCast<const IResourcesPack>(*it);
    IResourcesCategory* category = pack != nullptr ? pack->getCategory(FALSE, p_name) : nullptr;
    if (category != nullptr) {
      p_visit(category);
    }
  }
}

// True when p_list holds exactly the categories named p_name of p_packs, in their order; a null
// list matches packs that have none.
inline bool_t zor_holdsCategoriesNamed(const IListOfObjects* p_list, const IListOfObjects* p_packs,
                                       const String& p_name) {
  const IListOfObjects* packs = p_packs;
  bool_t same = TRUE;
  if (p_list == nullptr) {
    zor_forEachCategoryNamed(packs, p_name, [&](IResourcesCategory*) { same = FALSE; });
    return same;
  }
  IListOfObjects::const_iterator held = p_list->beginConst();
  zor_forEachCategoryNamed(packs, p_name, [&](IResourcesCategory* p_category) {
    if (same && (held == p_list->endConst() || *held != static_cast<IObject*>(p_category))) {
      same = FALSE;
    }
    if (same) {
      ++held;
    }
  });
  return same && held == p_list->endConst() ? TRUE : FALSE;
}

}  // namespace zor
