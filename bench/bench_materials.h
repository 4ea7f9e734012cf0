// Shared by the graphics device benches: a material over one node, and the grid of solid quads the
// drawn frame lays over its 1920 x 1080 picture.
#pragma once

#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/layout/rect.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/object_factory.h"

// A material whose base colour comes from p_node; the caller keeps its references.
inline zor::IMaterial* materialOf(zor::IMaterialNode* p_node) {
  zor::IMaterial* material = zor_createObject<zor::IMaterial>();
  material->getMutableNodes(FALSE)->pushBack(p_node->getGUID(), p_node, nullptr);
  zor::IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  stage->setInput(zor::ObjectInputGUIDReference(nullptr, p_node->getGUID(), 0));
  stage->setEnabled(TRUE);
  material->relocateMaterialNodes();
  return material;
}

// Solid quad p_index of the drawn frame: 40 to a row, 40 x 30 pixels each.
inline zor::Rect<float> quadAt(int p_index) {
  return zor::Rect<float>(static_cast<float>((p_index % 40) * 48), static_cast<float>((p_index / 40) * 43), 40, 30);
}
