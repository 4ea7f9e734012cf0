// The material resource: the nodes of a material graph under their GUIDs, the five stages that
// feed from them, the vertex attributes and uniform layout the generated shaders expect, and the
// alpha threshold below which fragments are discarded. Stages and nodes refer to nodes by GUID;
// relocateMaterialNodes binds those references to the nodes of the map before the material is
// drawn, and lists its image texture nodes for the device textures they need.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_displacement_material_stage.h"
#include "zor_common/graphics/materials/i_emissive_material_stage.h"
#include "zor_common/graphics/materials/i_lighting_material_stage.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_opacity_material_stage.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/graphics/materials/i_vertex_attributes_layout.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/resources/resource.h"

namespace zor {

struct MaterialLevel {
  ZOR_CLASS_IDENTITY("Material", ZOR_MATERIAL_CLASS_GUID)

  MaterialLevel() = default;
  MaterialLevel(const MaterialLevel&) = delete;
  MaterialLevel& operator=(const MaterialLevel&) = delete;

  void init_This();
  void release_This();
  // Every member a clone of the source's; the list of image texture nodes is derived and stays.
  // Whatever this level held before is released first.
  void copy_This(const MaterialLevel& p_src);
  // Whatever this level held before is released first. Two stored nodes with one GUID refuse
  // the read: a reference by that GUID could bind either.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  // The stages' references, and those of the operator and function nodes they lead to, bound
  // to the nodes of the map; then the image texture nodes listed in map order.
  void relocateNodes();
  // The node map under the nodes' GUIDs after a GUID replacement has changed them.
  void rebuildNodeMap();

  IDisplacementMaterialStage* m_displacementStage = nullptr;
  IBaseColorMaterialStage* m_baseColorStage = nullptr;
  ILightingMaterialStage* m_lightingStage = nullptr;
  IOpacityMaterialStage* m_opacityStage = nullptr;
  IEmissiveMaterialStage* m_emissiveStage = nullptr;
  float m_discardAlphaThreshold = 0.0f;
  IHashMapOfObjects<GUID_t>* m_nodes = nullptr;
  IVertexAttributesLayout* m_vertexAttributesLayout = nullptr;
  IUniformBufferDescriptor* m_uniformBufferDescriptor = nullptr;
  IListOfObjects* m_materialNodesWithTextures = nullptr;
};

// An object member made on first use through the module's factory; a factory that cannot make
// it is a set-up error and ends the process naming the member.
template <typename T>
T* zor_getMutableMaterialMember(T*& p_member, bool_t p_addRef, const char* p_condition) {
  if (p_member == nullptr) {
    p_member = zor_createObject<T>();
    if (p_member == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_condition);
    }
  }
  if (p_addRef) {
    p_member->addRef();
  }
  return p_member;
}

template <typename T>
void zor_deleteMaterialMember(T*& p_member) {
  if (p_member != nullptr) {
    p_member->release();
    p_member = nullptr;
  }
}

#define ZOR_MATERIAL_MEMBER_ACCESSORS(p_interface, p_name, p_member)                                   \
  p_interface* get##p_name() const override { return getLevel().p_member; }                           \
  p_interface* getMutable##p_name(bool_t p_addRef) override {                                          \
    return zor_getMutableMaterialMember(getLevel().p_member, p_addRef, #p_member " != NULL");           \
  }                                                                                                    \
  void delete##p_name() override { zor_deleteMaterialMember(getLevel().p_member); }

class Material final : public ObjectLevelT<Material, ResourceT<IMaterial>, MaterialLevel> {
  typedef ObjectLevelT<Material, ResourceT<IMaterial>, MaterialLevel> Base;

 public:
  void relocateMaterialNodes() override { getLevel().relocateNodes(); }
  const IListOfObjects* getMaterialNodesWithTextures() const override {
    return getLevel().m_materialNodesWithTextures;
  }
  ZOR_MATERIAL_MEMBER_ACCESSORS(IDisplacementMaterialStage, DisplacementStage, m_displacementStage)
  ZOR_MATERIAL_MEMBER_ACCESSORS(IBaseColorMaterialStage, BaseColorStage, m_baseColorStage)
  ZOR_MATERIAL_MEMBER_ACCESSORS(ILightingMaterialStage, LightingStage, m_lightingStage)
  ZOR_MATERIAL_MEMBER_ACCESSORS(IOpacityMaterialStage, OpacityStage, m_opacityStage)
  ZOR_MATERIAL_MEMBER_ACCESSORS(IEmissiveMaterialStage, EmissiveStage, m_emissiveStage)
  float getDiscardAlphaThreshold() const override { return getLevel().m_discardAlphaThreshold; }
  void setDiscardAlphaThreshold(float p_threshold) override { getLevel().m_discardAlphaThreshold = p_threshold; }
  const IHashMapOfObjects<GUID_t>* getNodes() const override { return getLevel().m_nodes; }
  IHashMapOfObjects<GUID_t>* getMutableNodes(bool_t p_addRef) override {
    return zor_getMutableMaterialMember(getLevel().m_nodes, p_addRef, "m_nodes != NULL");
  }
  void setNodesItems(const IHashMapOfObjects<GUID_t>* p_items, bool_t p_clone) override {
    getMutableNodes(FALSE)->setItems(p_items, p_clone);
  }
  void deleteNodes() override { zor_deleteMaterialMember(getLevel().m_nodes); }
  ZOR_MATERIAL_MEMBER_ACCESSORS(IVertexAttributesLayout, VertexAttributesLayout, m_vertexAttributesLayout)
  ZOR_MATERIAL_MEMBER_ACCESSORS(IUniformBufferDescriptor, UniformBufferDescriptor, m_uniformBufferDescriptor)
  IListOfObjects* getMaterialNodesWithTextures(bool_t p_addRef) const override {
    IListOfObjects* list = getLevel().m_materialNodesWithTextures;
    if (list != nullptr && p_addRef) {
      list->addRef();
    }
    return list;
  }
  MaterialReserved* getMaterialReserved() const override { return getLevelReserved(); }

  // The stages' references, then, deeply, those of the nodes; the layout, the descriptor and the
  // list of image texture nodes hold none of the material's own.
  void collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const override;
  void collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const override;
  // The nodes keep their place in the map under their new GUIDs, and their bindings.
  void replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) override;
};

#undef ZOR_MATERIAL_MEMBER_ACCESSORS

}  // namespace zor
