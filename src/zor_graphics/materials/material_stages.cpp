/*
 * Sets the node references of the stages and moves them to new GUIDs.
 */
#include "zor_graphics/materials/material_stages.h"

namespace zor {

void MaterialStageReferences::assign(MaterialNodeReference& p_reference, const ObjectInputGUIDReference& p_input) {
  p_reference.refObjectInputIndex(p_input.getObject(), p_input.getGUID(), p_input.getInputIndex());
}

void MaterialStageReferences::replace(MaterialNodeReference& p_reference, const HashMap<GUID_t, GUID_t>& p_map,
                                      bool_t p_rebind) {
  if (p_reference.getGUID().isNull()) {
    return;
  }
  HashMap<GUID_t, GUID_t>::const_iterator found = p_map.findConst(p_reference.getGUID());
  if (found == p_map.endConst()) {
    return;
  }
  if (p_rebind) {
    // The null object drops the binding, while the input index carries over. Index 2 of the old
    // GUID becomes index 2 of the new one.
    p_reference.refObjectInputIndex(nullptr, found->m_second, p_reference.getInputIndex());
  } else {
    p_reference.setGUID(found->m_second);
  }
}

}  // namespace zor
