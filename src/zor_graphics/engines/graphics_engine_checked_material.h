// The inline steps of the graphics engine base that a drawing takes for nearly every attribute:
// the update of an attribute whose material this drawing walk already found with nothing to do.
// Only the files that call them include this header.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_graphics/attributes/material_graphics_attribute.h"
#include "zor_graphics/engines/graphics_engine.h"

namespace zor {

inline bool_t GraphicsEngineLevel::updateOwnMaterialAttribute(IMaterialGraphicsAttribute* p_attribute,
                                                              const MaterialGraphicsAttributeLevel& p_state,
                                                              const char* p_name) {
  if (m_checkedMaterialCount != 0 && updateAttributeOfCheckedMaterial(p_attribute, p_state)) {
    return TRUE;
  }
  return updateMaterialFully(p_attribute, p_name);
}

inline uint32_t GraphicsEngineLevel::checkedMaterialSlot(const IObject* p_object) {
  static_assert(CHECKED_MATERIAL_SLOTS == 64, "the slot is the top six bits of the mixed address");
  const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p_object));
  return static_cast<uint32_t>((bits * 0x9E3779B97F4A7C15ull) >> 58);
}

inline bool_t GraphicsEngineLevel::isCheckedMaterial(const IObject* p_object) const {
  if (p_object == nullptr) {
    return FALSE;
  }
  for (uint32_t slot = checkedMaterialSlot(p_object);; slot = (slot + 1) % CHECKED_MATERIAL_SLOTS) {
    const IObject* checked = m_checkedMaterials[slot];
    if (checked == p_object) {
      return TRUE;
    }
    if (checked == nullptr) {
      return FALSE;
    }
  }
}

inline bool_t GraphicsEngineLevel::updateAttributeOfCheckedMaterial(IMaterialGraphicsAttribute* p_attribute,
                                                                     const MaterialGraphicsAttributeLevel& p_state) {
  if (p_state.m_textureSlots.getSize() != 0 || p_state.m_material.isDirty() ||
      !isCheckedMaterial(p_state.m_material.getObject())) {
    return FALSE;
  }
  if (p_state.m_materialUniforms != nullptr && p_state.m_deviceMaterial != nullptr &&
      p_state.m_materialUniforms->isDirty()) {
    updateMaterialUniforms(p_attribute);
  }
  return TRUE;
}

}  // namespace zor
