// A material whose base colour comes from one node, as the device tests make them.
#pragma once

#include <gtest/gtest.h>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/object_factory.h"

namespace zor_graphics_test {

// A new material holding p_node (which keeps the caller's reference) as its base colour.
inline zor::IMaterial* oneNodeMaterial(zor::IMaterialNode* p_node) {
  using namespace zor;
  IMaterial* material = zor_createObject<IMaterial>();
  EXPECT_TRUE(material->getMutableNodes(FALSE)->pushBack(p_node->getGUID(), p_node, nullptr));
  IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  stage->setInput(ObjectInputGUIDReference(nullptr, p_node->getGUID(), 0));
  stage->setEnabled(TRUE);
  material->relocateMaterialNodes();
  return material;
}

}  // namespace zor_graphics_test
