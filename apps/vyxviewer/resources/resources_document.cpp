#include "resources_document.h"

#include "skin_bitmaps.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"

namespace vyx_resources {

namespace {

// p_key's identifier: the 128-bit hash of its bytes.
zor::GUID_t derivedGUID(const zor::String& p_key) {
  zor::GUID_t guid;
  zor_generateGUIDFromXXHash128(guid, p_key.getData(), p_key.getLength());
  return guid;
}

// Pairs each GUID of p_object not yet in p_map with the GUID of "<p_prefix>#<n>", n counting
// the object's new GUIDs in the order the object lists them.
void deriveAll(const zor::IObject* p_object, const zor::String& p_prefix, zor::HashMap<zor::GUID_t, zor::GUID_t>& p_map) {
  zor::List<zor::GUID_t> guids;
  p_object->collectGUIDsWhereAvailable(TRUE, guids);
  uint32_t ordinal = 0;
  for (auto it = guids.beginConst(); it != guids.endConst(); ++it) {
    if (it->isNull() || p_map.count(*it) != 0) {
      continue;
    }
    (void)p_map.pushBack(*it, derivedGUID(p_prefix + zor::String::newFormatted("#%u", ordinal++)), nullptr);
  }
}

}  // namespace

zor::bool_t ResourcesDocument::usePack(zor::IResourcesPack* p_pack) {
  m_pack = p_pack;
  return m_pack != nullptr ? TRUE : fail("make the resources pack");
}

zor::bool_t ResourcesDocument::fail(const char* p_step) {
  ZOR_LOG(zor::LogLevelEnum::ERROR, TRUE, "%s: unable to %s", m_fileName, p_step);
  m_failed = TRUE;
  return FALSE;
}

zor::IResourcesCategory* ResourcesDocument::category(const char* p_name) {
  if (m_pack == nullptr) {
    return nullptr;
  }
  zor::IResourcesCategory* found = m_pack->getCategory(FALSE, zor::String(p_name));
  if (found != nullptr) {
    return found;
  }
  zor::IResourcesCategory* made = zor_createObject<zor::IResourcesCategory>();
  if (made == nullptr) {
    return nullptr;
  }
  made->setName(zor::String(p_name));
  const zor::bool_t inserted = m_pack->insertCategory(made);
  made->release();
  return inserted ? made : nullptr;
}

zor::IResource* ResourcesDocument::find(const char* p_category, const char* p_name) const {
  zor::IResourcesCategory* found = m_pack != nullptr ? m_pack->getCategory(FALSE, zor::String(p_category)) : nullptr;
  return found != nullptr ? found->getResourceByName(FALSE, zor::String(p_name)) : nullptr;
}

zor::bool_t ResourcesDocument::file(const char* p_category, const char* p_name, zor::IResource* p_resource) {
  zor::IResourcesCategory* target = category(p_category);
  p_resource->setName(zor::String(p_name));
  if (target == nullptr || !target->pushBackResource(p_resource)) {
    p_resource->release();
    return fail(p_category);
  }
  m_paths.pushBack(zor::String(p_category) + zor::String("/") + zor::String(p_name));
  m_resources.pushBack(p_resource);
  p_resource->release();
  return TRUE;
}

zor::IImageTexture2D* ResourcesDocument::texture(const char* p_name, zor::bool_t (*p_draw)(zor::IImageTexture2D*)) {
  if (zor::IResource* kept = find("Textures", p_name)) {
    return dynamic_cast<zor::IImageTexture2D*>(kept);
  }
  zor::IImageTexture2D* made = zor_createObject<zor::IImageTexture2D>();
  if (made == nullptr || !p_draw(made)) {
    if (made != nullptr) {
      made->release();
    }
    (void)fail(p_name);
    return nullptr;
  }
  return file("Textures", p_name, made) ? made : nullptr;
}

zor::IImageTexture2D* ResourcesDocument::grayTexture(const char* p_name, const zor::IImageTexture2D* p_source) {
  if (zor::IResource* kept = find("Textures", p_name)) {
    return dynamic_cast<zor::IImageTexture2D*>(kept);
  }
  zor::IImageTexture2D* made = zor_createObject<zor::IImageTexture2D>();
  if (made == nullptr || !drawGrayCopy(p_source, made)) {
    if (made != nullptr) {
      made->release();
    }
    (void)fail(p_name);
    return nullptr;
  }
  return file("Textures", p_name, made) ? made : nullptr;
}

zor::IMaterial* ResourcesDocument::textureMaterial(const char* p_name, const zor::IImageTexture2D* p_texture,
                                                   MaterialImage p_image) {
  if (zor::IResource* kept = find("Materials", p_name)) {
    return dynamic_cast<zor::IMaterial*>(kept);
  }
  zor::IMaterial* material = zor_createObject<zor::IMaterial>();
  zor::IImageTexture2DMaterialNode* node = zor_createObject<zor::IImageTexture2DMaterialNode>();
  if (p_texture == nullptr || material == nullptr || node == nullptr) {
    if (material != nullptr) {
      material->release();
    }
    if (node != nullptr) {
      node->release();
    }
    (void)fail(p_name);
    return nullptr;
  }
  node->getMutableTexture().staticValue.setGUID(p_texture->getGUID());
  if (p_image != MaterialImage::WHOLE_TEXTURE) {
    node->getMutableSubImageID().attributeSlot = 0;
  }
  if (p_image == MaterialImage::DRAWINGS_TEXTURE_AND_CELL) {
    node->getMutableTexture().attributeSlot = 0;
  }
  const zor::GUID_t nodeGUID = node->getGUID();
  (void)material->getMutableNodes(FALSE)->pushBack(nodeGUID, node, nullptr);
  zor::IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  stage->getMutableInput().refObjectInputIndex(node, nodeGUID, 0);
  stage->setEnabled(TRUE);
  node->release();
  return file("Materials", p_name, material) ? material : nullptr;
}

zor::IMaterial* ResourcesDocument::colourMaterial(const char* p_name) {
  if (zor::IResource* kept = find("Materials", p_name)) {
    return dynamic_cast<zor::IMaterial*>(kept);
  }
  zor::IMaterial* material = zor_createObject<zor::IMaterial>();
  zor::IColorRGBAMaterialNode* node = zor_createObject<zor::IColorRGBAMaterialNode>();
  if (material == nullptr || node == nullptr) {
    if (material != nullptr) {
      material->release();
    }
    if (node != nullptr) {
      node->release();
    }
    (void)fail(p_name);
    return nullptr;
  }
  zor::MaterialInput<zor::ColorRGBA<float>>& input = node->getMutableValue();
  input.inputType = zor::MaterialInputTypeEnum::UNIFORM_BUFFER;
  input.inputIndex = 0;
  const zor::GUID_t nodeGUID = node->getGUID();
  (void)material->getMutableNodes(FALSE)->pushBack(nodeGUID, node, nullptr);
  zor::IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
  stage->getMutableInput().refObjectInputIndex(node, nodeGUID, 0);
  stage->setEnabled(TRUE);
  node->release();
  zor::IUniformBufferDescriptor* descriptor = material->getMutableUniformBufferDescriptor(FALSE);
  descriptor->setName(zor::String("material"));
  descriptor->setTypeName(zor::String("materialUBO"));
  descriptor->pushBackDescriptor(zor_createVariableDescriptor<zor::ColorRGBA<float>>(
      zor::String("color"), zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_COLOR, FALSE, nullptr));
  return file("Materials", p_name, material) ? material : nullptr;
}

zor::ITemplate2D<float>* ResourcesDocument::keepTemplate(const char* p_name, zor::ITemplate2D<float>* p_made) {
  if (p_made == nullptr) {
    (void)fail(p_name);
    return nullptr;
  }
  return file("Templates", p_name, p_made) ? p_made : nullptr;
}

zor::ITemplate2D<float>* ResourcesDocument::findTemplate(const char* p_name) const {
  return dynamic_cast<zor::ITemplate2D<float>*>(find("Templates", p_name));
}

zor::bool_t ResourcesDocument::finish(zor::IObject* p_object, const zor::String& p_directory, zor::bool_t p_xml) {
  if (m_failed) {
    return FALSE;
  }
  if (p_object == nullptr) {
    return fail("make the document");
  }
  zor::HashMap<zor::GUID_t, zor::GUID_t> map;
  auto path = m_paths.beginConst();
  for (auto it = m_resources.beginConst(); it != m_resources.endConst(); ++it, ++path) {
    deriveAll(*it, *path, map);
  }
  deriveAll(p_object, zor::String(m_fileName), map);
  // The object's walk stops at the pack it carries, so the pack is renamed on its own.
  deriveAll(m_pack, zor::String(m_fileName) + zor::String("/pack"), map);
  p_object->replaceGUIDsWhereAvailable(TRUE, map);
  m_pack->replaceGUIDsWhereAvailable(TRUE, map);

  const zor::String target = p_directory + zor::String("/") + zor::String(m_fileName);
  if (!zor_saveToFile(p_object, target, zor::String("zbf"), FALSE, zor::String())) {
    return fail("write the file");
  }
  if (p_xml && !zor_saveToFile(p_object, target + zor::String(".xml"), zor::String("xml"), FALSE, zor::String())) {
    return fail("write the XML file");
  }
  return TRUE;
}

}  // namespace vyx_resources
