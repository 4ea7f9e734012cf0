// The shader-program node, a procedural texture whose colour comes from the shader code it carries
// (its main function given the texel position and the texture size in pixels), and the image node,
// which samples an image texture resource named by GUID, or the drawing attribute's texture slot,
// through its sub-image, transform and four sampler controls.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_shader_program_texture_2d_material_node.h"
#include "zor_common/graphics/values/graphics_attribute_enum_names.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/materials/material_fields.h"
#include "zor_graphics/materials/material_node.h"

namespace zor {

// The node references of a node's list that name a GUID of p_map take the new one, keeping their
// binding.
void zor_replaceInputGUIDs(Array<ObjectInputGUIDReference>& p_inputs, const HashMap<GUID_t, GUID_t>& p_map);

// The fields are listed in one macro table, where a row gives a field's type, member name, record
// name, starting value and accessor names, plus a name converter for the enum. A change to a field
// starts at its row; release_This() and the mutable accessors of the node class name some of the
// members again and must agree with it.
struct ShaderProgramTexture2DMaterialNodeLevel {
  // Starting values are a texture size of 128 by 128, NO_SLOT for the coordinate index, NONE for
  // the extend mode, and an empty input list, shader code and main function name.
  ZOR_CLASS_IDENTITY("ShaderProgramTexture2DMaterialNode", ZOR_SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)
#define ZOR_SHADER_PROGRAM_FIELDS(p_row)                                                                       \
  p_row(NestedRecord<RectSize<float>>, m_textureSize, "textureSize", ELEMENT, RectSize<float>(128.0f, 128.0f), \
        GET_SET(getTextureSize, setTextureSize))                                                              \
  p_row(UInt32, m_texCoordIndex, "texCoordIndex", ELEMENT, SamplerControlLevel::NO_SLOT,                      \
        GET_SET(getTexCoordIndex, setTexCoordIndex))                                                          \
  p_row(NestedRecord<MaterialInput<Matrix3x3<float>>>, m_transform, "transform", ELEMENT,                    \
        MaterialInput<Matrix3x3<float>>(), GET_SET(getTransform, setTransform))                               \
  p_row(Enum16<TextureExtendEnum>, m_extend, "extend", ELEMENT, TextureExtendEnum::NONE,                      \
        GET_SET(getExtend, setExtend), &zor_convertTextureExtendEnum)                                         \
  p_row(InputList, m_inputs, "inputs", ELEMENT, Array<ObjectInputGUIDReference>(), GET_SET(getInputs, setInputs)) \
  p_row(String, m_shaderCode, "shaderCode", ELEMENT, String(), GET_SET(getShaderCode, setShaderCode))          \
  p_row(String, m_mainFunction, "mainFunction", ELEMENT, String(), GET_SET(getMainFunction, setMainFunction))
  ZOR_RECORD_FIELDS(ShaderProgramTexture2DMaterialNodeLevel, ZOR_SHADER_PROGRAM_FIELDS)
#undef ZOR_SHADER_PROGRAM_FIELDS
  void release_This() {
    // Only the transform, the input list and the two strings are emptied; m_textureSize,
    // m_texCoordIndex and m_extend keep their values through this call.
    m_transform.clear();
    m_inputs.clear();
    m_shaderCode.clear();
    m_mainFunction.clear();
  }
};

// Built in layers: MaterialNodeT implements the node interface, ObjectLevelT adds the level struct
// that getLevel() returns, and MaterialNodeClassT closes the chain with the concrete class. The
// class itself adds only the accessors and overrides that need the level's own members.
class ShaderProgramTexture2DMaterialNode final
    : public MaterialNodeClassT<ShaderProgramTexture2DMaterialNode,
                                ObjectLevelT<ShaderProgramTexture2DMaterialNode,
                                             MaterialNodeT<IShaderProgramTexture2DMaterialNode>,
                                             ShaderProgramTexture2DMaterialNodeLevel>> {
 public:
  // This and the next two accessors return the stored field itself, so a write through the
  // reference changes the node at once and does not pass through the field's setter.
  RectSize<float>& getMutableTextureSize() override { return getLevel().m_textureSize; }
  MaterialInput<Matrix3x3<float>>& getMutableTransform() override { return getLevel().m_transform; }
  Array<ObjectInputGUIDReference>& getMutableInputs() override { return getLevel().m_inputs; }
  ShaderProgramTexture2DMaterialNodeReserved* getShaderProgramTexture2DMaterialNodeReserved() const override {
    return getLevelReserved();
  }
  // p_recursive matters only to the base class call. The GUIDs in this node's own input list are
  // replaced whether it is TRUE or FALSE.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    MaterialNodeT<IShaderProgramTexture2DMaterialNode>::replaceGUIDsWhereAvailable(p_recursive, p_map);
    // Each input is looked up by itself, so two inputs naming the same old GUID both get the new
    // one, and the number and order of the inputs stay the same.
    zor_replaceInputGUIDs(getLevel().m_inputs, p_map);
  }
};

// Most fields here are sampler controls, which pair a fixed value with a slot. The GUID handling
// of the node class reads only the fixed value of m_texture; the slots hold no GUID and play no
// part in it.
struct ImageTexture2DMaterialNodeLevel {
  ZOR_CLASS_IDENTITY("ImageTexture2DMaterialNode", ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)
  typedef SamplerControl<int16_t> Control16;
// A control's starting value comes first and its slot second. Filtering starts as LINEAR and the
// other 16-bit controls as 0, all with NO_SLOT. The sub-image ID has NO_SLOT in both places, since
// 0 would be an ordinary number for its value.
#define ZOR_IMAGE_TEXTURE_2D_FIELDS(p_row)                                                                      \
  p_row(NestedRecord<SamplerControl<ObjectGUIDReference>>, m_texture, "texture", ELEMENT,                      \
        SamplerControl<ObjectGUIDReference>(), GET_SET(getTexture, setTexture))                                \
  p_row(UInt32, m_texCoordIndex, "texCoordIndex", ELEMENT, SamplerControlLevel::NO_SLOT,                       \
        GET_SET(getTexCoordIndex, setTexCoordIndex))                                                           \
  p_row(NestedRecord<SamplerControl<uint32_t>>, m_subImageID, "subImageID", ELEMENT,                           \
        SamplerControl<uint32_t>(SamplerControlLevel::NO_SLOT, SamplerControlLevel::NO_SLOT),                  \
        GET_SET(getSubImageID, setSubImageID))                                                                 \
  p_row(NestedRecord<MaterialInput<Matrix3x3<float>>>, m_transform, "transform", ELEMENT,                     \
        MaterialInput<Matrix3x3<float>>(), GET_SET(getTransform, setTransform))                                \
  p_row(FlatSamplerControl16, m_hExtend, "hExtend", ELEMENT, Control16(0, SamplerControlLevel::NO_SLOT),       \
        GET_SET(getHExtend, setHExtend), &zor_convertTextureExtendEnum)                                        \
  p_row(FlatSamplerControl16, m_vExtend, "vExtend", ELEMENT, Control16(0, SamplerControlLevel::NO_SLOT),       \
        GET_SET(getVExtend, setVExtend), &zor_convertTextureExtendEnum)                                        \
  p_row(FlatSamplerControl16, m_filtering, "filtering", ELEMENT,                                               \
        Control16(static_cast<int16_t>(TextureFilteringEnum::LINEAR), SamplerControlLevel::NO_SLOT),           \
        GET_SET(getFiltering, setFiltering), &zor_convertTextureFilteringEnum)                                 \
  p_row(FlatSamplerControl16, m_subsampling, "subsampling", ELEMENT, Control16(0, SamplerControlLevel::NO_SLOT), \
        GET_SET(getSubsampling, setSubsampling), &zor_convertTextureSubsamplingEnum)
  // The table macro is needed only for this line and is undefined right after it, so its name does
  // not reach the files that include this header.
  ZOR_RECORD_FIELDS(ImageTexture2DMaterialNodeLevel, ZOR_IMAGE_TEXTURE_2D_FIELDS)
#undef ZOR_IMAGE_TEXTURE_2D_FIELDS
  // The four 16-bit controls are set again by the initialisation that follows.
  void release_This() {
    // m_texCoordIndex is not reset here either. The three members cleared are the ones stored as
    // nested records of a reference, an ID and a matrix input.
    m_texture.clear();
    m_subImageID.clear();
    m_transform.clear();
  }
};

// Same layering as the shader-program node, but with a texture reference in place of an input
// list, so GUID replacement is written for that one reference and the resource is also reported to
// collectors.
class ImageTexture2DMaterialNode final
    : public MaterialNodeClassT<ImageTexture2DMaterialNode,
                                ObjectLevelT<ImageTexture2DMaterialNode, MaterialNodeT<IImageTexture2DMaterialNode>,
                                             ImageTexture2DMaterialNodeLevel>> {
 public:
  // A GUID written into staticValue through this reference is the one that
  // collectResourceGUIDReferences() reports and replaceGUIDsWhereAvailable() looks up from then
  // on.
  SamplerControl<ObjectGUIDReference>& getMutableTexture() override { return getLevel().m_texture; }
  SamplerControl<uint32_t>& getMutableSubImageID() override { return getLevel().m_subImageID; }
  MaterialInput<Matrix3x3<float>>& getMutableTransform() override { return getLevel().m_transform; }
  // The extend, filtering and subsampling controls hold plain int16_t numbers, not enum types. A
  // caller must cast the enum value, as the field table does for LINEAR, and nothing here checks
  // the range.
  SamplerControl<int16_t>& getMutableHExtend() override { return getLevel().m_hExtend; }
  SamplerControl<int16_t>& getMutableVExtend() override { return getLevel().m_vExtend; }
  SamplerControl<int16_t>& getMutableFiltering() override { return getLevel().m_filtering; }
  SamplerControl<int16_t>& getMutableSubsampling() override { return getLevel().m_subsampling; }
  ImageTexture2DMaterialNodeReserved* getImageTexture2DMaterialNodeReserved() const override {
    return getLevelReserved();
  }
  // The texture resource it names, under "Textures".
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_references) const override;
  // Changes the map's matches only: the slot stored beside the texture's GUID is left alone, and a
  // texture with a null GUID stays unset.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;
};

}  // namespace zor
