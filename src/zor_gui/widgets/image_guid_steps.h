// The two steps of the GUID walk every widget, item and column level takes for each image ID it
// holds: only the image's GUID takes part, never its sub-image.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/text/string.h"

namespace zor {

// An image a widget, item or column shows is a "Textures" resource, listed when it is set.
inline void zor_collectImageGUID(const GUID_t& p_guid, HashMultiSet<String, GUID_t>& p_out) {
  static const String* const s_textures = new String("Textures");
  if (p_guid != GUID_t()) {
    p_out.pushBack(*s_textures, p_guid);
  }
}

// The image follows p_map; its sub-image stays.
inline void zor_replaceImageGUID(GUID_t& p_guid, HashMap<GUID_t, GUID_t>& p_map) {
  if (p_guid == GUID_t()) {
    return;
  }
  auto found = p_map.find(p_guid);
  if (found != p_map.end()) {
    p_guid = found->m_second;
  }
}

}  // namespace zor
