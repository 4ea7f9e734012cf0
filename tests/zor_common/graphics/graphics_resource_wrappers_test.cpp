// The wrappers of the graphics attributes, materials, textures, buffers and layouts over the fake
// graphics module: the attributes' wrappers hand the operations of IObject they leave to the
// graphics module's class to the inner object, each interface's operations sit in their published
// dispatch slots, and the resource kinds chain into the resource wrapper. That every operation of
// every list reaches the inner object is the forwarding walk's (graphics_wrappers_test.cpp).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/support/fake_graphics_module.h"
#include "zor_common/support/interface_slot_support.h"
#include "zor_common/wrappers/w_base_color_material_stage.h"
#include "zor_common/wrappers/w_color_rgb_material_node.h"
#include "zor_common/wrappers/w_color_rgba_material_node.h"
#include "zor_common/wrappers/w_device_image_texture_1d.h"
#include "zor_common/wrappers/w_device_image_texture_2d.h"
#include "zor_common/wrappers/w_device_image_texture_3d.h"
#include "zor_common/wrappers/w_device_index_buffer.h"
#include "zor_common/wrappers/w_device_material.h"
#include "zor_common/wrappers/w_device_path_buffer.h"
#include "zor_common/wrappers/w_device_storage_buffer.h"
#include "zor_common/wrappers/w_device_texture.h"
#include "zor_common/wrappers/w_device_texture_1d.h"
#include "zor_common/wrappers/w_device_texture_2d.h"
#include "zor_common/wrappers/w_device_texture_3d.h"
#include "zor_common/wrappers/w_device_uniform_buffer.h"
#include "zor_common/wrappers/w_device_vertex_buffer.h"
#include "zor_common/wrappers/w_displacement_material_stage.h"
#include "zor_common/wrappers/w_drawing_attribute.h"
#include "zor_common/wrappers/w_emissive_material_stage.h"
#include "zor_common/wrappers/w_function_material_node.h"
#include "zor_common/wrappers/w_graphics_attribute.h"
#include "zor_common/wrappers/w_image_texture_1d.h"
#include "zor_common/wrappers/w_image_texture_2d.h"
#include "zor_common/wrappers/w_image_texture_2d_material_node.h"
#include "zor_common/wrappers/w_image_texture_3d.h"
#include "zor_common/wrappers/w_lighting_material_stage.h"
#include "zor_common/wrappers/w_linear_pattern_texture_2d_material_node.h"
#include "zor_common/wrappers/w_material.h"
#include "zor_common/wrappers/w_material_graphics_attribute.h"
#include "zor_common/wrappers/w_material_node.h"
#include "zor_common/wrappers/w_material_stage.h"
#include "zor_common/wrappers/w_matrix3x3_material_node.h"
#include "zor_common/wrappers/w_matrix4x4_material_node.h"
#include "zor_common/wrappers/w_mesh_graphics_attribute.h"
#include "zor_common/wrappers/w_opacity_material_stage.h"
#include "zor_common/wrappers/w_operator_material_node.h"
#include "zor_common/wrappers/w_pattern_texture_2d_material_node.h"
#include "zor_common/wrappers/w_radial_pattern_texture_2d_material_node.h"
#include "zor_common/wrappers/w_scalar_material_node.h"
#include "zor_common/wrappers/w_shader_program_texture_2d_material_node.h"
#include "zor_common/wrappers/w_texture.h"
#include "zor_common/wrappers/w_texture_1d.h"
#include "zor_common/wrappers/w_texture_2d.h"
#include "zor_common/wrappers/w_texture_3d.h"
#include "zor_common/wrappers/w_texture_graphics_attribute.h"
#include "zor_common/wrappers/w_uniform_buffer.h"
#include "zor_common/wrappers/w_uniform_buffer_descriptor.h"
#include "zor_common/wrappers/w_vector2_material_node.h"
#include "zor_common/wrappers/w_vector3_material_node.h"
#include "zor_common/wrappers/w_vector4_material_node.h"
#include "zor_common/wrappers/w_vertex_attributes_layout.h"
#include "zor_core/core_test_support.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/module_walks.h"
#include "zor_core/wrapper_test_support.h"

namespace graphics_resource_wrappers {

using namespace zor;
using zor_core_test::ExtendedWrapper;
using zor_graphics_test::Fake;

// Installs the fake graphics module for each test, so that a wrapper built in it gets a fake as
// its inner object. The slot test below needs no objects and does without this fixture.
class GraphicsResourceWrappers : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    zor_graphics_test::installFakeGraphicsModule(m_appData);
  }
};

// ---- The operations of IObject ----

// Beyond their lists, the attributes' wrappers hand the operations of IObject that the graphics
// module's class answers to their inner object, which records them.
template <typename I, typename W>
void expectObjectOperationsForwarded() {
  // The wrapper already has its inner object when construction ends; ExtendedWrapper gives the
  // test access to it through inner().
  auto* extended = new ExtendedWrapper<W>();
  // A null cast would mean an inner object that is not the recording fake, and the walk could not
  // tell a forwarded call from a lost one. The assertion leaves only this helper when it fails.
  ASSERT_NE(dynamic_cast<Fake<I>*>(extended->inner()), nullptr);
  // Interface, and p_visitor below, are not mentioned again outside the macros: they are names
  // that the expansion of the list relies on, so renaming either can break the build.
  typedef IObject Interface;
  zor_core_test::OperationWalk<IObject> walk{extended};
  [](zor_core_test::OperationWalk<IObject>& p_visitor) {
    // The same list serves all four attributes. It holds operations that IObject declares, so the
    // walk is typed on IObject and not on I.
    ZOR_GRAPHICS_ATTRIBUTE_OBJECT_OPERATIONS(ZOR_VISIT_OPERATION)
  }(walk);
  extended->release();
}

TEST_F(GraphicsResourceWrappers, AttributesForwardTheObjectOperationsTheModulesClassAnswers) {
  {
    // The helper's lines are the same for each attribute, so the trace is what tells a reader of a
    // failure which wrapper it concerns.
    SCOPED_TRACE("TextureGraphicsAttribute");
    expectObjectOperationsForwarded<ITextureGraphicsAttribute, WTextureGraphicsAttribute>();
  }
  {
    SCOPED_TRACE("MaterialGraphicsAttribute");
    expectObjectOperationsForwarded<IMaterialGraphicsAttribute, WMaterialGraphicsAttribute>();
  }
  {
    SCOPED_TRACE("DrawingAttribute");
    expectObjectOperationsForwarded<IDrawingAttribute, WDrawingAttribute>();
  }
  {
    SCOPED_TRACE("MeshGraphicsAttribute");
    expectObjectOperationsForwarded<IMeshGraphicsAttribute, WMeshGraphicsAttribute>();
  }
}

// ---- Dispatch slots ----

using zor_slot_test::expectSlots;

// Each interface's own operations in the order of its published table, after its base's: IObject's
// 43 entries, IResource's 19 after those, and the base interface's own.
TEST(GraphicsResourceInterfaceSlots, EachInterfaceKeepsThePublishedOrderAfterItsBase) {
  // Slots count from 0, so the last operation's slot plus one is both the number of entries and
  // the first slot open to a derived interface: the last entry of IObject is 42 and the next
  // interface starts at 43.
  const size_t objectEnd = zor_core_test::slotOf(&IObject::getObjectReserved) + 1;
  // Asserted rather than expected, because the starts of the lists below build on it and a wrong
  // value would make them fail for no reason of their own.
  ASSERT_EQ(objectEnd, 43u);
  const size_t resourceEnd = zor_core_test::slotOf(&IResource::getResourceReserved) + 1;
  // IResource adds 62 - 43 = 19 entries. Interfaces that are resources start at 62 or after a base
  // that does, the others at 43 or after a base that starts there.
  ASSERT_EQ(resourceEnd, 62u);

  // expectSlots gets the operations' slots, the first slot expected and the names in order, and
  // answers the first slot after the list. Here 13 names from 43 fill 43 to 55, so the end is 56.
  // Inserting or dropping an operation in the interface would move the later entries away from
  // where separately built modules look for them.
  const size_t graphicsAttributeEnd = expectSlots(ZOR_SLOT_ENTRIES(IGraphicsAttribute, ZOR_GRAPHICS_ATTRIBUTE_OPERATIONS), objectEnd,
      "getMaterialUniform insertMaterialUniform deleteMaterialUniforms getTextureSlots setTextureSlot "
      "clearTextureSlots getSubImageIDSlots setSubImageIDSlot clearSubImageIDSlots getSrcRectSlots "
      "setSrcRectSlot clearSrcRectSlots getGraphicsAttributeReserved");
  // An end marked maybe_unused closes a branch: no interface below starts from it. This one covers
  // 56 to 61.
  [[maybe_unused]] const size_t textureGraphicsAttributeEnd = expectSlots(ZOR_SLOT_ENTRIES(ITextureGraphicsAttribute, ZOR_TEXTURE_GRAPHICS_ATTRIBUTE_OPERATIONS), graphicsAttributeEnd,
      "getTexture getMutableTexture setTexture getDeviceTexture setDeviceTexture "
      "getTextureGraphicsAttributeReserved");
  // Starts at 56 like the texture attribute, as both derive from the same base; siblings share
  // slot numbers. Its 21 names bring the end to 77.
  const size_t materialGraphicsAttributeEnd = expectSlots(ZOR_SLOT_ENTRIES(IMaterialGraphicsAttribute, ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_OPERATIONS), graphicsAttributeEnd,
      "getMaterial getMutableMaterial setMaterial getMaterialUniforms getExtendSlots setExtendSlot "
      "clearExtendSlots getFilteringSlots setFilteringSlot clearFilteringSlots getSubsamplingSlots "
      "setSubsamplingSlot clearSubsamplingSlots getDeviceMaterial setDeviceMaterial getDeviceUniformBuffer "
      "setDeviceUniformBuffer getDeviceTextures getMutableDeviceTextures setDeviceTextures "
      "getMaterialGraphicsAttributeReserved");
  // Drawing and mesh attributes are siblings as well, both from 77: 16 names take the drawing
  // attribute to 92, 8 take the mesh attribute to 84.
  [[maybe_unused]] const size_t drawingAttributeEnd = expectSlots(ZOR_SLOT_ENTRIES(IDrawingAttribute, ZOR_DRAWING_ATTRIBUTE_OPERATIONS), materialGraphicsAttributeEnd,
      "isEnabled setEnabled getCompositingOperator setCompositingOperator getUVMapping getMutableUVMapping "
      "setUVMapping getThickness setThickness getThicknessDS setThicknessDS getLineCap setLineCap "
      "getLineJoin setLineJoin getDrawingAttributeReserved");
  [[maybe_unused]] const size_t meshGraphicsAttributeEnd = expectSlots(ZOR_SLOT_ENTRIES(IMeshGraphicsAttribute, ZOR_MESH_GRAPHICS_ATTRIBUTE_OPERATIONS), materialGraphicsAttributeEnd,
      "getTextureWraps getMutableTextureWraps deleteTextureWraps isGenerateNormals setGenerateNormals "
      "getNormalsAngle setNormalsAngle getMeshGraphicsAttributeReserved");
  // A node adds a single entry of its own at 43, so the nodes derived from it directly start at
  // 44.
  const size_t materialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IMaterialNode, ZOR_MATERIAL_NODE_OPERATIONS), objectEnd,
      "getMaterialNodeReserved");
  // The eight nodes from here to the RGBA colour hold getValue, getMutableValue and setValue at 44
  // to 46 and an accessor named after the class at 47.
  [[maybe_unused]] const size_t scalarMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IScalarMaterialNode, ZOR_SCALAR_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getScalarMaterialNodeReserved");
  [[maybe_unused]] const size_t vector2MaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IVector2MaterialNode, ZOR_VECTOR_2_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getVector2MaterialNodeReserved");
  [[maybe_unused]] const size_t vector3MaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IVector3MaterialNode, ZOR_VECTOR_3_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getVector3MaterialNodeReserved");
  [[maybe_unused]] const size_t vector4MaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IVector4MaterialNode, ZOR_VECTOR_4_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getVector4MaterialNodeReserved");
  [[maybe_unused]] const size_t matrix3x3MaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IMatrix3x3MaterialNode, ZOR_MATRIX_3X3_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getMatrix3x3MaterialNodeReserved");
  [[maybe_unused]] const size_t matrix4x4MaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IMatrix4x4MaterialNode, ZOR_MATRIX_4X4_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getMatrix4x4MaterialNodeReserved");
  [[maybe_unused]] const size_t colorRGBMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IColorRGBMaterialNode, ZOR_COLOR_RGB_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getColorRGBMaterialNodeReserved");
  [[maybe_unused]] const size_t colorRGBAMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IColorRGBAMaterialNode, ZOR_COLOR_RGBA_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getValue getMutableValue setValue getColorRGBAMaterialNodeReserved");
  // Eleven names from 44 to 54; the linear and radial patterns continue at 55, each with seven.
  const size_t patternTexture2DMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IPatternTexture2DMaterialNode, ZOR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getTexCoordIndex setTexCoordIndex getTransform getMutableTransform setTransform getExtend setExtend "
      "getColorStops getMutableColorStops setColorStops getPatternTexture2DMaterialNodeReserved");
  [[maybe_unused]] const size_t linearPatternTexture2DMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(ILinearPatternTexture2DMaterialNode, ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS), patternTexture2DMaterialNodeEnd,
      "getStartPoint getMutableStartPoint setStartPoint getEndPoint getMutableEndPoint setEndPoint "
      "getLinearPatternTexture2DMaterialNodeReserved");
  [[maybe_unused]] const size_t radialPatternTexture2DMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IRadialPatternTexture2DMaterialNode, ZOR_RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS), patternTexture2DMaterialNodeEnd,
      "getStartCircle getMutableStartCircle setStartCircle getEndCircle getMutableEndCircle setEndCircle "
      "getRadialPatternTexture2DMaterialNodeReserved");
  // This node repeats names of the pattern node but starts from the plain material node, so equal
  // names stand in different slots: getTexCoordIndex is at 47 here, behind the three texture size
  // operations, and at 44 there. A pointer to one cannot be used as the other.
  [[maybe_unused]] const size_t shaderProgramTexture2DMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IShaderProgramTexture2DMaterialNode, ZOR_SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getTextureSize getMutableTextureSize setTextureSize getTexCoordIndex setTexCoordIndex getTransform "
      "getMutableTransform setTransform getExtend setExtend getShaderCode setShaderCode getMainFunction "
      "setMainFunction getInputs getMutableInputs setInputs getShaderProgramTexture2DMaterialNodeReserved");
  // Seven properties come as get, getMutable and set, the texture coordinate index as a pair,
  // which with the closing accessor makes 7 * 3 + 2 + 1 = 24 names, 44 to 67.
  [[maybe_unused]] const size_t imageTexture2DMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IImageTexture2DMaterialNode, ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getTexture getMutableTexture setTexture getTexCoordIndex setTexCoordIndex getSubImageID "
      "getMutableSubImageID setSubImageID getTransform getMutableTransform setTransform getHExtend "
      "getMutableHExtend setHExtend getVExtend getMutableVExtend setVExtend getFiltering "
      "getMutableFiltering setFiltering getSubsampling getMutableSubsampling setSubsampling "
      "getImageTexture2DMaterialNodeReserved");
  [[maybe_unused]] const size_t operatorMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IOperatorMaterialNode, ZOR_OPERATOR_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getOperator setOperator getInputs getMutableInputs setInputs getOperatorMaterialNodeReserved");
  [[maybe_unused]] const size_t functionMaterialNodeEnd = expectSlots(ZOR_SLOT_ENTRIES(IFunctionMaterialNode, ZOR_FUNCTION_MATERIAL_NODE_OPERATIONS), materialNodeEnd,
      "getFunctionName setFunctionName getInputs getMutableInputs setInputs getFunctionMaterialNodeReserved");
  // Stages are a second family directly under IObject: six names at 43 to 48, so the concrete
  // stages start at 49.
  const size_t materialStageEnd = expectSlots(ZOR_SLOT_ENTRIES(IMaterialStage, ZOR_MATERIAL_STAGE_OPERATIONS), objectEnd,
      "getInput getMutableInput setInput isEnabled setEnabled getMaterialStageReserved");
  // Displacement, base colour and opacity stages add nothing but their own accessor, in slot 49
  // each.
  [[maybe_unused]] const size_t displacementMaterialStageEnd = expectSlots(ZOR_SLOT_ENTRIES(IDisplacementMaterialStage, ZOR_DISPLACEMENT_MATERIAL_STAGE_OPERATIONS), materialStageEnd,
      "getDisplacementMaterialStageReserved");
  [[maybe_unused]] const size_t baseColorMaterialStageEnd = expectSlots(ZOR_SLOT_ENTRIES(IBaseColorMaterialStage, ZOR_BASE_COLOR_MATERIAL_STAGE_OPERATIONS), materialStageEnd,
      "getBaseColorMaterialStageReserved");
  [[maybe_unused]] const size_t opacityMaterialStageEnd = expectSlots(ZOR_SLOT_ENTRIES(IOpacityMaterialStage, ZOR_OPACITY_MATERIAL_STAGE_OPERATIONS), materialStageEnd,
      "getOpacityMaterialStageReserved");
  // Eight properties with three operations, shininess and strength with two, and the accessor make
  // 8 * 3 + 2 * 2 + 1 = 29 names, 49 to 77.
  [[maybe_unused]] const size_t lightingMaterialStageEnd = expectSlots(ZOR_SLOT_ENTRIES(ILightingMaterialStage, ZOR_LIGHTING_MATERIAL_STAGE_OPERATIONS), materialStageEnd,
      "getAmbient getMutableAmbient setAmbient getDiffuse getMutableDiffuse setDiffuse getSpecular "
      "getMutableSpecular setSpecular getMetallic getMutableMetallic setMetallic getRoughness "
      "getMutableRoughness setRoughness getShininess setShininess getStrength setStrength getNormalMap "
      "getMutableNormalMap setNormalMap getHeightMap getMutableHeightMap setHeightMap getLightMap "
      "getMutableLightMap setLightMap getLightingMaterialStageReserved");
  [[maybe_unused]] const size_t emissiveMaterialStageEnd = expectSlots(ZOR_SLOT_ENTRIES(IEmissiveMaterialStage, ZOR_EMISSIVE_MATERIAL_STAGE_OPERATIONS), materialStageEnd,
      "getMask getMutableMask setMask isFromEmission setFromEmission isRadiateLight setRadiateLight "
      "getEmissiveMaterialStageReserved");
  // The first list here that starts after IResource: 31 names from 62 to 92.
  // getMaterialNodesWithTextures stands in it twice, second and last but one, because its two
  // overloads have a slot each; names alone cannot tell them apart, so the checks at the end pin
  // which is which.
  const size_t materialEnd = expectSlots(ZOR_SLOT_ENTRIES(IMaterial, ZOR_MATERIAL_OPERATIONS), resourceEnd,
      "relocateMaterialNodes getMaterialNodesWithTextures getDisplacementStage getMutableDisplacementStage "
      "deleteDisplacementStage getBaseColorStage getMutableBaseColorStage deleteBaseColorStage "
      "getLightingStage getMutableLightingStage deleteLightingStage getOpacityStage getMutableOpacityStage "
      "deleteOpacityStage getEmissiveStage getMutableEmissiveStage deleteEmissiveStage "
      "getDiscardAlphaThreshold setDiscardAlphaThreshold getNodes getMutableNodes setNodesItems deleteNodes "
      "getVertexAttributesLayout getMutableVertexAttributesLayout deleteVertexAttributesLayout "
      "getUniformBufferDescriptor getMutableUniformBufferDescriptor deleteUniformBufferDescriptor "
      "getMaterialNodesWithTextures getMaterialReserved");
  // A device material is no resource, so it starts at 43 and not after IMaterial, which it refers
  // to through getMaterial and setMaterial instead of deriving from it. Its 26 names end at slot
  // 68.
  [[maybe_unused]] const size_t deviceMaterialEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceMaterial, ZOR_DEVICE_MATERIAL_OPERATIONS), objectEnd,
      "getTextureBindings getMutableTextureBindings setTextureBindings getImageTextures "
      "getMutableImageTextures setImageTextures getSubImageIDControls getMutableSubImageIDControls "
      "setSubImageIDControls getHExtendControls getMutableHExtendControls setHExtendControls "
      "getVExtendControls getMutableVExtendControls setVExtendControls getFilteringControls "
      "getMutableFilteringControls setFilteringControls getSubsamplingControls "
      "getMutableSubsamplingControls setSubsamplingControls getGraphicsDevice setGraphicsDevice getMaterial "
      "setMaterial getDeviceMaterialReserved");
  // Textures are resources: the common accessor takes 62, and the accessor of the 1D, 2D or 3D
  // texture takes 63, so the image textures start at 64.
  const size_t textureEnd = expectSlots(ZOR_SLOT_ENTRIES(ITexture, ZOR_TEXTURE_OPERATIONS), resourceEnd,
      "getTextureReserved");
  const size_t texture1DEnd = expectSlots(ZOR_SLOT_ENTRIES(ITexture1D, ZOR_TEXTURE_1D_OPERATIONS), textureEnd,
      "getTexture1DReserved");
  const size_t texture2DEnd = expectSlots(ZOR_SLOT_ENTRIES(ITexture2D, ZOR_TEXTURE_2D_OPERATIONS), textureEnd,
      "getTexture2DReserved");
  const size_t texture3DEnd = expectSlots(ZOR_SLOT_ENTRIES(ITexture3D, ZOR_TEXTURE_3D_OPERATIONS), textureEnd,
      "getTexture3DReserved");
  [[maybe_unused]] const size_t imageTexture1DEnd = expectSlots(ZOR_SLOT_ENTRIES(IImageTexture1D, ZOR_IMAGE_TEXTURE_1D_OPERATIONS), texture1DEnd,
      "getWidth setWidth getImageTexture1DReserved");
  [[maybe_unused]] const size_t imageTexture3DEnd = expectSlots(ZOR_SLOT_ENTRIES(IImageTexture3D, ZOR_IMAGE_TEXTURE_3D_OPERATIONS), texture3DEnd,
      "getWidth setWidth getHeight setHeight getDepth setDepth getImageTexture3DReserved");
  // Unlike the 1D and 3D images, whose sizes come as getter and setter pairs, this list has
  // getWidth and getHeight without setters. Copying the pattern of its neighbours into it would
  // move the entries behind; its 27 names cover 64 to 90.
  [[maybe_unused]] const size_t imageTexture2DEnd = expectSlots(ZOR_SLOT_ENTRIES(IImageTexture2D, ZOR_IMAGE_TEXTURE_2D_OPERATIONS), texture2DEnd,
      "getWidth getHeight getFormat getImage getPalette initImageData deleteImage clearColor changeFormat "
      "changeVerse changeSize copyToImage copyFromImage getAlphaChannel setAlphaChannel "
      "getColorDataFormatInfo setColorDataFormatInfo getAlphaDataFormatInfo setAlphaDataFormatInfo "
      "getTextureAtlasRects buildTextureAtlasRects pushBackTextureAtlasRect deleteTextureAtlasRects "
      "getSecondaryRects pushBackSecondaryRect deleteSecondaryRects getImageTexture2DReserved");
  // The device textures repeat the shape of the texture family directly under IObject: 43 to 47
  // for the common operations, 48 for the dimension's accessor, and the device image textures from
  // 49.
  const size_t deviceTextureEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceTexture, ZOR_DEVICE_TEXTURE_OPERATIONS), objectEnd,
      "getGraphicsDevice setGraphicsDevice getTexture setTexture getDeviceTextureReserved");
  const size_t deviceTexture1DEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceTexture1D, ZOR_DEVICE_TEXTURE_1D_OPERATIONS), deviceTextureEnd,
      "getDeviceTexture1DReserved");
  const size_t deviceTexture2DEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceTexture2D, ZOR_DEVICE_TEXTURE_2D_OPERATIONS), deviceTextureEnd,
      "getDeviceTexture2DReserved");
  const size_t deviceTexture3DEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceTexture3D, ZOR_DEVICE_TEXTURE_3D_OPERATIONS), deviceTextureEnd,
      "getDeviceTexture3DReserved");
  [[maybe_unused]] const size_t deviceImageTexture1DEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceImageTexture1D, ZOR_DEVICE_IMAGE_TEXTURE_1D_OPERATIONS), deviceTexture1DEnd,
      "getWidth setWidth getFormat setFormat getDeviceImageTexture1DReserved");
  [[maybe_unused]] const size_t deviceImageTexture2DEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceImageTexture2D, ZOR_DEVICE_IMAGE_TEXTURE_2D_OPERATIONS), deviceTexture2DEnd,
      "getWidth setWidth getHeight setHeight getFormat setFormat getTextureAtlas getMutableTextureAtlas "
      "deleteTextureAtlas getDeviceImageTexture2DReserved");
  [[maybe_unused]] const size_t deviceImageTexture3DEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceImageTexture3D, ZOR_DEVICE_IMAGE_TEXTURE_3D_OPERATIONS), deviceTexture3DEnd,
      "getWidth setWidth getHeight setHeight getDepth setDepth getFormat setFormat "
      "getDeviceImageTexture3DReserved");
  // From here on each interface stands directly on IObject, so each list starts again at 43 and
  // the ends are not chained.
  [[maybe_unused]] const size_t vertexAttributesLayoutEnd = expectSlots(ZOR_SLOT_ENTRIES(IVertexAttributesLayout, ZOR_VERTEX_ATTRIBUTES_LAYOUT_OPERATIONS), objectEnd,
      "insertVertexAttribute getVertexAttributesDescriptors getMutableVertexAttributesDescriptors "
      "setVertexAttributesDescriptors getStride setStride getVertexAttributesLayoutReserved");
  [[maybe_unused]] const size_t uniformBufferEnd = expectSlots(ZOR_SLOT_ENTRIES(IUniformBuffer, ZOR_UNIFORM_BUFFER_OPERATIONS), objectEnd,
      "getName setName setUniform getUniform clearUniforms getUniforms getUniformBufferReserved");
  [[maybe_unused]] const size_t uniformBufferDescriptorEnd = expectSlots(ZOR_SLOT_ENTRIES(IUniformBufferDescriptor, ZOR_UNIFORM_BUFFER_DESCRIPTOR_OPERATIONS), objectEnd,
      "getName setName getTypeName setTypeName getBindingPoint setBindingPoint pushBackDescriptor "
      "setDescriptor getDescriptor clearDescriptors getDescriptors getTotalTypeSize "
      "getUniformBufferDescriptorReserved");
  // The path and storage buffers have lists alike, the device pair and an accessor, 43 to 45. The
  // device uniform buffer puts getUniformBuffer and setUniformBuffer after the device pair, at 45
  // and 46, so its accessor moves to 47.
  [[maybe_unused]] const size_t devicePathBufferEnd = expectSlots(ZOR_SLOT_ENTRIES(IDevicePathBuffer, ZOR_DEVICE_PATH_BUFFER_OPERATIONS), objectEnd,
      "getGraphicsDevice setGraphicsDevice getDevicePathBufferReserved");
  [[maybe_unused]] const size_t deviceStorageBufferEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceStorageBuffer, ZOR_DEVICE_STORAGE_BUFFER_OPERATIONS), objectEnd,
      "getGraphicsDevice setGraphicsDevice getDeviceStorageBufferReserved");
  [[maybe_unused]] const size_t deviceUniformBufferEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceUniformBuffer, ZOR_DEVICE_UNIFORM_BUFFER_OPERATIONS), objectEnd,
      "getGraphicsDevice setGraphicsDevice getUniformBuffer setUniformBuffer getDeviceUniformBufferReserved");
  // In the vertex and index buffers the device pair follows three operations of their own and sits
  // at 46 and 47, not at 43 and 44 as in the device buffers above, so the device cannot be read
  // through a common slot.
  [[maybe_unused]] const size_t deviceVertexBufferEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceVertexBuffer, ZOR_DEVICE_VERTEX_BUFFER_OPERATIONS), objectEnd,
      "getVertexAttributesDescriptors getMutableVertexAttributesDescriptors setVertexAttributesDescriptors "
      "getGraphicsDevice setGraphicsDevice getDeviceVertexBufferReserved");
  [[maybe_unused]] const size_t deviceIndexBufferEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceIndexBuffer, ZOR_DEVICE_INDEX_BUFFER_OPERATIONS), objectEnd,
      "getIndexCount getIndexType setIndexType getGraphicsDevice setGraphicsDevice "
      "getDeviceIndexBufferReserved");

  // The material attribute declares its base's twelve slot operations again in their own slots.
  EXPECT_EQ(zor_core_test::slotOf(static_cast<bool_t (IMaterialGraphicsAttribute::*)(uint32_t, const Rect<float>&)>(
                &IMaterialGraphicsAttribute::setSrcRectSlot)),
            objectEnd + 10);
  // The first new operation directly follows the base, at 56. Declaring the base's operations
  // again with the same signatures reuses their slots, which is why setSrcRectSlot above is still
  // at 43 + 10 = 53; a changed signature would add an entry and could push this one back.
  EXPECT_EQ(zor_core_test::slotOf(&IMaterialGraphicsAttribute::getMaterial), graphicsAttributeEnd);
  // The two list getters of a material are overloads, in that order.
  EXPECT_EQ(zor_core_test::slotOf(static_cast<const IListOfObjects* (IMaterial::*)() const>(
                &IMaterial::getMaterialNodesWithTextures)),
            resourceEnd + 1);
  // The form with a bool_t is the entry before the closing accessor, 93 - 2 = 91; the plain form
  // is at 62 + 1 = 63. The cast names the signature, since the name alone does not choose between
  // overloads.
  EXPECT_EQ(zor_core_test::slotOf(static_cast<IListOfObjects* (IMaterial::*)(bool_t) const>(
                &IMaterial::getMaterialNodesWithTextures)),
            materialEnd - 2);
  (void)materialEnd;
}

// ---- Class chains ----

// The resource kinds are resources to every module: their wrappers chain into the resource
// wrapper, whose operations and level services they inherit.
static_assert(std::is_base_of_v<WResourceT<IMaterial>, WMaterial>);
static_assert(std::is_base_of_v<WResourceT<ITexture>, WTexture>);
// Each link is a template on the final interface, so the chain of WImageTexture2D consists of
// WResourceT and WTexture2DT for IImageTexture2D, not for ITexture or ITexture2D; those would be
// unrelated classes.
static_assert(std::is_base_of_v<WResourceT<IImageTexture2D>, WImageTexture2D>);
static_assert(std::is_base_of_v<WTexture2DT<IImageTexture2D>, WImageTexture2D>);
static_assert(std::is_base_of_v<WMaterialGraphicsAttributeT<IDrawingAttribute>, WDrawingAttribute>);
// Tests a link further up: the slots place the mesh attribute after the material attribute, and
// the wrapper must still reach the common attribute's wrapper.
static_assert(std::is_base_of_v<WGraphicsAttributeT<IMeshGraphicsAttribute>, WMeshGraphicsAttribute>);
static_assert(std::is_base_of_v<WMaterialNodeT<ILinearPatternTexture2DMaterialNode>, WLinearPatternTexture2DMaterialNode>);
static_assert(std::is_base_of_v<WDeviceTexture2DT<IDeviceImageTexture2D>, WDeviceImageTexture2D>);

TEST_F(GraphicsResourceWrappers, AMaterialAndATextureAreResourcesThroughTheirWrappers) {
  auto* material = new ExtendedWrapper<WMaterial>();
  auto* texture = new ExtendedWrapper<WImageTexture2D>();
  // The conversion to IResource* is itself part of the check: it compiles only if both wrappers
  // derive from IResource.
  IResource* resources[] = {material, texture};
  for (IResource* resource : resources) {
    // The record of calls is shared, so it is emptied for each wrapper; otherwise the second pass
    // would find the first one's call and the size would be 2.
    zor_core_test::getOperationCalls().clear();
    const String name("CompositionImageMaterial");
    resource->setName(name);
    ASSERT_EQ(zor_core_test::getOperationCalls().size(), 1u);
    EXPECT_EQ(zor_core_test::getOperationCalls()[0].m_key, "setName(const String& p_name)");
  }
  material->release();
  texture->release();
}

// ---- Level services ----

template <typename W>
constexpr bool hasCopyForm() {
  // The requires expression is only checked, not run, and answers false for a wrapper without the
  // member instead of stopping the build; that works because the expression depends on W.
  return requires(W* p_wrapper) { p_wrapper->copy_Backwards(p_wrapper); };
}
template <typename W>
constexpr bool hasReadForm() {
  return requires(W* p_wrapper) { p_wrapper->readSerialized_Backwards(nullptr); };
}

// A material whose companion notes the services run on it.
class MaterialWithCompanion : public Fake<IMaterial> {
 public:
  // Notes the request before answering, under the key that the test passes to expectLevelServices;
  // the two strings have to stay the same.
  MaterialReserved* getMaterialReserved() const override {
    zor_core_test::recordCall("getMaterialReserved");
    return &m_companion;
  }

 private:
  // Mutable because the const accessor hands out a non-const pointer to it. It is a member, so it
  // lives and ends with its material.
  mutable zor_core_test::RecordingReserved m_companion;
};

// A stored class's level copies, reads and writes through its own companion; a device class's
// level only sets up and releases.
TEST_F(GraphicsResourceWrappers, AMaterialLevelRunsEveryServiceOnItsCompanion) {
  // Has to come before the wrappers are made: their inner materials are created through the
  // application data, and one made earlier would be a plain fake without the recording companion.
  zor_setInterfaceAllocator<IMaterial>(m_appData, &zor_core_test::allocateAs<IMaterial, MaterialWithCompanion>);
  auto* material = new ExtendedWrapper<WMaterial>();
  auto* source = new ExtendedWrapper<WMaterial>();
  zor_core_test::expectLevelServices<WMaterial>(material, source, source->inner(), "getMaterialReserved");
  material->release();
  source->release();
  static_assert(!hasCopyForm<WDeviceMaterial>() && !hasReadForm<WDeviceImageTexture2D>());
  // The positive cases keep the negative ones meaningful: were the member's name misspelt in
  // hasCopyForm or hasReadForm, the answer would be false for each class and the line above would
  // hold for no reason.
  static_assert(hasCopyForm<WVertexAttributesLayout>() && hasReadForm<WUniformBuffer>());
}

// The records keep natural alignment: reflection hands out references to their fields.
static_assert(offsetof(MaterialInput<int8_t>, inputType) % alignof(int32_t) == 0);
// A one-byte value type is the hardest case: packed behind a single byte the field would stand at
// offset 1, and 1 % 4 is 1, while natural alignment pads it to 4 and 4 % 4 is 0.
static_assert(offsetof(SamplerControl<int8_t>, attributeSlot) % alignof(uint32_t) == 0);

}  // namespace graphics_resource_wrappers
