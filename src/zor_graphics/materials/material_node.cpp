/*
 * Decides whether a material node or stage may be copied from a given source, and logs both class
 * names when it may not.
 */
#include "zor_graphics/materials/material_node.h"

#include "zor_common/base/log.h"

namespace zor {

bool_t zor_acceptMaterialCopySource(const IObject* p_target, const IObject* p_src, const GUID_t& p_family) {
  const IObject* source = p_src != nullptr ? p_src->getTLIObject() : nullptr;
  // A null source is let through as well and left to the framework's copy.
  if (source == nullptr || source->findClassGUID(p_target->getClassGUID()) || !source->findClassGUID(p_family)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to copy a %s into a %s: the source lacks the levels of the target's class",
               source->getClassName().getData(), p_target->getClassName().getData());
  return FALSE;
}

}  // namespace zor
