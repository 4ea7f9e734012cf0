// MeshGraphicsAttribute, the material attribute of a 3D mesh: a list of texture wraps that its
// users fill (the attribute never looks into it), whether normals are generated, and the angle
// that goes with generating them.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/device/i_mesh_graphics_attribute.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/attributes/material_graphics_attribute.h"

namespace zor {

struct MeshGraphicsAttributeLevel {
  ZOR_CLASS_IDENTITY("MeshGraphicsAttribute", ZOR_MESH_GRAPHICS_ATTRIBUTE_CLASS_GUID)

  MeshGraphicsAttributeLevel() = default;
  MeshGraphicsAttributeLevel(const MeshGraphicsAttributeLevel&) = delete;
  MeshGraphicsAttributeLevel& operator=(const MeshGraphicsAttributeLevel&) = delete;

  void init_This() {
    m_textureWraps = nullptr;
    m_generateNormals = FALSE;
    m_normalsAngle = 90.0f;
  }
  void release_This() { zor_replaceHeld<IListOfObjects>(m_textureWraps, nullptr); }
  // The list is cloned, never shared.
  void copy_This(const MeshGraphicsAttributeLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  IListOfObjects* m_textureWraps = nullptr;
  bool_t m_generateNormals = FALSE;
  float m_normalsAngle = 90.0f;
};

class MeshGraphicsAttribute final
    : public ObjectLevelT<MeshGraphicsAttribute, MaterialGraphicsAttributeT<IMeshGraphicsAttribute>,
                          MeshGraphicsAttributeLevel> {
 public:
  IListOfObjects* getTextureWraps() const override { return getLevel().m_textureWraps; }
  IListOfObjects* getMutableTextureWraps(bool_t p_addRef) override;
  void deleteTextureWraps() override { zor_replaceHeld<IListOfObjects>(getLevel().m_textureWraps, nullptr); }
  bool_t isGenerateNormals() const override { return getLevel().m_generateNormals; }
  void setGenerateNormals(bool_t p_generate) override { getLevel().m_generateNormals = p_generate; }
  float getNormalsAngle() const override { return getLevel().m_normalsAngle; }
  void setNormalsAngle(float p_angle) override { getLevel().m_normalsAngle = p_angle; }
  MeshGraphicsAttributeReserved* getMeshGraphicsAttributeReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
