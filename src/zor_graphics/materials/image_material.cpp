/*
 * Builds a minimal material graph in code: a material, one image texture node in its node map, and
 * a base colour stage whose input is bound to that node. Because the stage is bound directly, the
 * graph is connected without a call to relocateNodes.
 */
#include "zor_graphics/materials/image_material.h"

#include <cstdint>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

IMaterial* zor_createImageMaterial(const String& p_materialName, const ITexture* p_texture) {
  IMaterial* imageMaterial = zor_createObject<IMaterial>();
  if (imageMaterial == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "imageMaterial != NULL");
  }
  imageMaterial->setName(p_materialName);
  IImageTexture2DMaterialNode* imageMaterialNode = zor_createObject<IImageTexture2DMaterialNode>();
  if (imageMaterialNode == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "imageMaterialNode != NULL");
  }
  if (p_texture != nullptr) {
    // Without a texture the node keeps the texture GUID it was created with.
    imageMaterialNode->getMutableTexture().staticValue.setGUID(p_texture->getGUID());
  }
  Matrix3x3<float>& transform = imageMaterialNode->getMutableTransform().staticValue;
  transform.setIdentity();
  transform.setTranslationPart(Vector2<float>(0.0f, 0.0f));
  transform.setScalePart(Vector2<float>(1.0f, 1.0f));
  imageMaterialNode->getMutableHExtend().staticValue = static_cast<int16_t>(TextureExtendEnum::NONE);
  imageMaterialNode->getMutableVExtend().staticValue = static_cast<int16_t>(TextureExtendEnum::NONE);
  imageMaterialNode->getMutableFiltering().staticValue = static_cast<int16_t>(TextureFilteringEnum::LINEAR);
  // The node's own GUID serves as map key and as the stage's reference; a later binding looks the
  // node up by it, so the two must agree.
  const GUID_t nodeGUID = imageMaterialNode->getGUID();
  (void)imageMaterial->getMutableNodes(FALSE)->pushBack(nodeGUID, imageMaterialNode, nullptr);
  IBaseColorMaterialStage* stage = imageMaterial->getMutableBaseColorStage(FALSE);
  stage->getMutableInput().refObjectInputIndex(imageMaterialNode, nodeGUID, 0);
  // relocateNodes passes over a base colour stage that is not enabled.
  stage->setEnabled(TRUE);
  // Gives up the creating reference; the node map and the stage's input hold the node from here.
  imageMaterialNode->release();
  return imageMaterial;
}

}  // namespace zor
