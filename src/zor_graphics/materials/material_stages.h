// The five stages of a material, each fed by the nodes its references point at: the base level
// holds the input and the enabled flag, the lighting stage its eight references and two factors,
// the emissive stage its mask and two flags. The references hold GUIDs; the material binds them.
#pragma once

#include <array>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_displacement_material_stage.h"
#include "zor_common/graphics/materials/i_emissive_material_stage.h"
#include "zor_common/graphics/materials/i_lighting_material_stage.h"
#include "zor_common/graphics/materials/i_material_stage.h"
#include "zor_common/graphics/materials/i_opacity_material_stage.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/materials/material_fields.h"
#include "zor_graphics/materials/material_node.h"

namespace zor {

// The operations on one reference that the stage classes share. replace makes a single lookup:
// with A to B and B to C in the map, a reference to A ends at B, not at C. It must therefore run
// once per reference for a given map, since a second run would carry B on to C. A GUID the map
// lacks leaves the reference as it was.
struct MaterialStageReferences {
  // The reference takes p_input's GUID, input index and binding.
  static void assign(MaterialNodeReference& p_reference, const ObjectInputGUIDReference& p_input);
  // A reference with a GUID of p_map takes the new one; with p_rebind the binding is dropped
  // (the stage's input), otherwise kept. A zero GUID is never looked up.
  static void replace(MaterialNodeReference& p_reference, const HashMap<GUID_t, GUID_t>& p_map, bool_t p_rebind);
};

// The state common to every stage. Releasing it clears the input only; the enabled flag keeps its
// value.
struct MaterialStageLevel {
  // Each row gives a field's kind, member, stored key, role, default and accessors. The input has
  // only a getter here, because its setter takes another type and is written by hand in
  // MaterialStageT. The key strings name the fields in stored documents, so changing one cuts off
  // data saved under the old key.
  ZOR_CLASS_IDENTITY("MaterialStage", ZOR_MATERIAL_STAGE_CLASS_GUID)
#define ZOR_MATERIAL_STAGE_FIELDS(p_row)                                               \
  p_row(NodeReference, m_input, "input", ELEMENT, MaterialNodeReference(), GET(getInput)) \
  p_row(Boolean, m_enabled, "enabled", ATTRIBUTE, FALSE, GET_SET(isEnabled, setEnabled))
  ZOR_RECORD_FIELDS(MaterialStageLevel, ZOR_MATERIAL_STAGE_FIELDS)
#undef ZOR_MATERIAL_STAGE_FIELDS
  void release_This() { m_input.clear(); }
};

// The stage level under the interface I, so that each kind of stage can be handed out as its own
// interface and still share this code. The base class depends on I, which is why the members are
// reached through this->.
template <typename I>
class MaterialStageT : public ObjectLevelT<MaterialStageT<I>, ObjectT<I>, MaterialStageLevel> {
 public:
  // Gives the stage's own reference, not a copy: what the caller binds or changes through it takes
  // effect in the stage at once.
  MaterialNodeReference& getMutableInput() override { return this->getLevel().m_input; }
  void setInput(const ObjectInputGUIDReference& p_input) override {
    MaterialStageReferences::assign(this->getLevel().m_input, p_input);
  }
  MaterialStageReserved* getMaterialStageReserved() const override { return this->getLevelReserved(); }
  // A new GUID for the input re-points it: the node it was bound to is not the one it names now.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    // The override hides the inherited replacement, so it has to be called by name for the levels
    // below to take part.
    ObjectLevelT<MaterialStageT<I>, ObjectT<I>, MaterialStageLevel>::replaceGUIDsWhereAvailable(p_recursive, p_map);
    // An input on GUID A, index 2, with A to B in the map, ends as GUID B, index 2, bound to no
    // node. It has to be bound again before its node can be used.
    MaterialStageReferences::replace(this->getLevel().m_input, p_map, TRUE);
  }
};

// MaterialClassT takes this function itself as its template argument and calls it when a copy has
// to know the family, so stages are judged as stages and not as nodes.
inline const GUID_t& zor_getMaterialStageClassGUID() { return MaterialStageLevel::getLevelClassGUID(); }

// Final must be the class being declared and have a default constructor, because clone() makes a
// new Final and copies into it.
template <typename Final, typename Leaf>
using MaterialStageClassT = MaterialClassT<Final, Leaf, &zor_getMaterialStageClassGUID>;

// The stage with no kind of its own. It can be copied from any of the five kinds, which all carry
// its level, but copying it into one of them is refused: it belongs to the family and lacks their
// class GUID.
class MaterialStage final : public MaterialStageClassT<MaterialStage, MaterialStageT<IMaterialStage>> {};

// The three kinds that add nothing but their identity.
#define ZOR_PLAIN_MATERIAL_STAGE(p_class, p_constant)                                                  \
  struct p_class##Level : StatelessLevelSteps {                                                        \
    ZOR_CLASS_IDENTITY(#p_class, ZOR_##p_constant##_CLASS_GUID)                                        \
  };                                                                                                   \
  class p_class final                                                                                  \
      : public MaterialStageClassT<                                                                    \
            p_class, ObjectLevelT<p_class, MaterialStageT<I##p_class>, p_class##Level>> {              \
   public:                                                                                             \
    p_class##Reserved* get##p_class##Reserved() const override { return getLevelReserved(); }          \
  };

// The first argument builds every name: DisplacementMaterialStage gives the level
// DisplacementMaterialStageLevel, the interface IDisplacementMaterialStage and the getter
// getDisplacementMaterialStageReserved. The second picks the class GUID constant. Input, enabled
// flag and GUID replacement all come from MaterialStageT.
ZOR_PLAIN_MATERIAL_STAGE(DisplacementMaterialStage, DISPLACEMENT_MATERIAL_STAGE)
ZOR_PLAIN_MATERIAL_STAGE(BaseColorMaterialStage, BASE_COLOR_MATERIAL_STAGE)
ZOR_PLAIN_MATERIAL_STAGE(OpacityMaterialStage, OPACITY_MATERIAL_STAGE)
#undef ZOR_PLAIN_MATERIAL_STAGE

struct LightingMaterialStageLevel {
  // A new stage starts with shininess 15, strength 1 and empty references. The reference rows give
  // getters only; the mutable getters and setters come from ZOR_STAGE_REFERENCE_ACCESSORS in the
  // class below.
  ZOR_CLASS_IDENTITY("LightingMaterialStage", ZOR_LIGHTING_MATERIAL_STAGE_CLASS_GUID)
#define ZOR_LIGHTING_MATERIAL_STAGE_FIELDS(p_row)                                                      \
  p_row(NodeReference, m_ambient, "ambient", ELEMENT, MaterialNodeReference(), GET(getAmbient))         \
  p_row(NodeReference, m_diffuse, "diffuse", ELEMENT, MaterialNodeReference(), GET(getDiffuse))         \
  p_row(NodeReference, m_specular, "specular", ELEMENT, MaterialNodeReference(), GET(getSpecular))      \
  p_row(NodeReference, m_metallic, "metallic", ELEMENT, MaterialNodeReference(), GET(getMetallic))      \
  p_row(NodeReference, m_roughness, "roughness", ELEMENT, MaterialNodeReference(), GET(getRoughness))   \
  p_row(Float, m_shininess, "shininess", ELEMENT, 15.0f, GET_SET(getShininess, setShininess))           \
  p_row(Float, m_strength, "strength", ELEMENT, 1.0f, GET_SET(getStrength, setStrength))                \
  p_row(NodeReference, m_normalMap, "normalMap", ELEMENT, MaterialNodeReference(), GET(getNormalMap))   \
  p_row(NodeReference, m_heightMap, "heightMap", ELEMENT, MaterialNodeReference(), GET(getHeightMap))   \
  p_row(NodeReference, m_lightMap, "lightMap", ELEMENT, MaterialNodeReference(), GET(getLightMap))
  ZOR_RECORD_FIELDS(LightingMaterialStageLevel, ZOR_LIGHTING_MATERIAL_STAGE_FIELDS)
#undef ZOR_LIGHTING_MATERIAL_STAGE_FIELDS
  void release_This() {
    // Only the references are cleared; shininess and strength keep their values.
    for (MaterialNodeReference* reference : references()) {
      reference->clear();
    }
  }
  // In declaration order.
  std::array<MaterialNodeReference*, 8> references() {
    // Release and GUID replacement both walk this list, so a new reference field has to be added
    // here as well as to the table, and the array size raised with it. A size larger than the list
    // would leave null pointers at the end, which those loops would dereference. The pointers lead
    // into this level and must not outlive it.
    return {&m_ambient, &m_diffuse, &m_specular, &m_metallic, &m_roughness, &m_normalMap, &m_heightMap, &m_lightMap};
  }
};

// Completes a reference row of the field table: the setter goes through assign, so GUID, input
// index and binding change together.
#define ZOR_STAGE_REFERENCE_ACCESSORS(p_name, p_member)                                                   \
  MaterialNodeReference& getMutable##p_name() override { return getLevel().p_member; }                  \
  void set##p_name(const ObjectInputGUIDReference& p_input) override {                                  \
    MaterialStageReferences::assign(getLevel().p_member, p_input);                                      \
  }

// Holds nine references in all: the eight of its own level and the input inherited from
// MaterialStageT, which follow different rules when GUIDs are replaced.
class LightingMaterialStage final
    : public MaterialStageClassT<
          LightingMaterialStage,
          ObjectLevelT<LightingMaterialStage, MaterialStageT<ILightingMaterialStage>, LightingMaterialStageLevel>> {
 public:
  ZOR_STAGE_REFERENCE_ACCESSORS(Ambient, m_ambient)
  ZOR_STAGE_REFERENCE_ACCESSORS(Diffuse, m_diffuse)
  ZOR_STAGE_REFERENCE_ACCESSORS(Specular, m_specular)
  ZOR_STAGE_REFERENCE_ACCESSORS(Metallic, m_metallic)
  ZOR_STAGE_REFERENCE_ACCESSORS(Roughness, m_roughness)
  ZOR_STAGE_REFERENCE_ACCESSORS(NormalMap, m_normalMap)
  ZOR_STAGE_REFERENCE_ACCESSORS(HeightMap, m_heightMap)
  ZOR_STAGE_REFERENCE_ACCESSORS(LightMap, m_lightMap)
  LightingMaterialStageReserved* getLightingMaterialStageReserved() const override { return getLevelReserved(); }
  // These references keep their binding under a new GUID: the node keeps its place in the graph.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    // Handles the inherited input, which loses its binding; the loop below does not cover it, as
    // references() lists this level's fields only.
    MaterialStageT<ILightingMaterialStage>::replaceGUIDsWhereAvailable(p_recursive, p_map);
    // A diffuse reference on GUID A, bound to a node, with A to B in the map, then names B and is
    // still bound to that same node.
    for (MaterialNodeReference* reference : getLevel().references()) {
      MaterialStageReferences::replace(*reference, p_map, FALSE);
    }
  }
};

// Adds one reference and two flags, both FALSE in a new stage. Releasing clears the mask and
// leaves the flags as they are.
struct EmissiveMaterialStageLevel {
  ZOR_CLASS_IDENTITY("EmissiveMaterialStage", ZOR_EMISSIVE_MATERIAL_STAGE_CLASS_GUID)
#define ZOR_EMISSIVE_MATERIAL_STAGE_FIELDS(p_row)                                                       \
  p_row(NodeReference, m_mask, "mask", ELEMENT, MaterialNodeReference(), GET(getMask))                  \
  p_row(Boolean, m_fromEmission, "fromEmission", ATTRIBUTE, FALSE, GET_SET(isFromEmission, setFromEmission)) \
  p_row(Boolean, m_radiateLight, "radiateLight", ATTRIBUTE, FALSE, GET_SET(isRadiateLight, setRadiateLight))
  ZOR_RECORD_FIELDS(EmissiveMaterialStageLevel, ZOR_EMISSIVE_MATERIAL_STAGE_FIELDS)
#undef ZOR_EMISSIVE_MATERIAL_STAGE_FIELDS
  void release_This() { m_mask.clear(); }
};

class EmissiveMaterialStage final
    : public MaterialStageClassT<
          EmissiveMaterialStage,
          ObjectLevelT<EmissiveMaterialStage, MaterialStageT<IEmissiveMaterialStage>, EmissiveMaterialStageLevel>> {
 public:
  ZOR_STAGE_REFERENCE_ACCESSORS(Mask, m_mask)
  EmissiveMaterialStageReserved* getEmissiveMaterialStageReserved() const override { return getLevelReserved(); }
  // Same split as in the lighting stage: the input is re-pointed and unbound, the mask renamed
  // with its binding kept.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    MaterialStageT<IEmissiveMaterialStage>::replaceGUIDsWhereAvailable(p_recursive, p_map);
    // The mask is this level's one reference, so no list is needed; a second one would need its
    // own call here and its own clear in release_This.
    MaterialStageReferences::replace(getLevel().m_mask, p_map, FALSE);
  }
};

#undef ZOR_STAGE_REFERENCE_ACCESSORS

}  // namespace zor
