// A graphics module for the tests of the graphics interface layer: it fills the application data's
// 71 graphics slots as the graphics module does, with a factory per interface that notes its slot
// and hands out a recording fake made from the interface's operation lists, and with four
// functions that note their arguments and answer what the test set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/resources/resource.h"
#include "zor_core/recording_operations.h"

namespace zor_graphics_test {

using namespace zor;

ZOR_RECORDING_LEVEL(GraphicsDeviceRecording, IGraphicsDevice, ZOR_GRAPHICS_DEVICE_OPERATIONS)
ZOR_RECORDING_LEVEL(GraphicsContextRecording, IGraphicsContext, ZOR_GRAPHICS_CONTEXT_OPERATIONS)
ZOR_RECORDING_LEVEL(GraphicsShaderGeneratorRecording, IGraphicsShaderGenerator, ZOR_GRAPHICS_SHADER_GENERATOR_OPERATIONS)
ZOR_RECORDING_LEVEL(GLSLGeneratorRecording, IGLSLGenerator, ZOR_GLSL_GENERATOR_OPERATIONS)
ZOR_RECORDING_LEVEL(GraphicsEngineRecording, IGraphicsEngine, ZOR_GRAPHICS_ENGINE_OPERATIONS)
ZOR_RECORDING_LEVEL(GraphicsEngine2DRecording, IGraphicsEngine2D, ZOR_GRAPHICS_ENGINE_2D_OPERATIONS)
ZOR_RECORDING_LEVEL(GraphicsEngine3DRecording, IGraphicsEngine3D, ZOR_GRAPHICS_ENGINE_3D_OPERATIONS)
ZOR_RECORDING_LEVEL(IllustratorEngineRecording, IIllustratorEngine, ZOR_ILLUSTRATOR_ENGINE_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceCommandBuffer2DRecording, IDeviceCommandBuffer2D, ZOR_DEVICE_COMMAND_BUFFER_2D_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceCommandBuffer3DRecording, IDeviceCommandBuffer3D, ZOR_DEVICE_COMMAND_BUFFER_3D_OPERATIONS)
ZOR_RECORDING_LEVEL(Draw2DRenderingLayerRecording, IDraw2DRenderingLayer, ZOR_DRAW_2D_RENDERING_LAYER_OPERATIONS)
ZOR_RECORDING_LEVEL(Draw3DRenderingLayerRecording, IDraw3DRenderingLayer, ZOR_DRAW_3D_RENDERING_LAYER_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceDrawableRecording, IDeviceDrawable, ZOR_DEVICE_DRAWABLE_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceWindowDrawableRecording, IDeviceWindowDrawable, ZOR_DEVICE_WINDOW_DRAWABLE_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceOffscreenDrawableRecording, IDeviceOffscreenDrawable, ZOR_DEVICE_OFFSCREEN_DRAWABLE_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceFontFaceRecording, IDeviceFontFace, ZOR_DEVICE_FONT_FACE_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceLightRecording, IDeviceLight, ZOR_DEVICE_LIGHT_OPERATIONS)
ZOR_RECORDING_LEVEL(GraphicsAttributeRecording, IGraphicsAttribute, ZOR_GRAPHICS_ATTRIBUTE_OPERATIONS)
ZOR_RECORDING_LEVEL(TextureGraphicsAttributeRecording, ITextureGraphicsAttribute, ZOR_TEXTURE_GRAPHICS_ATTRIBUTE_OPERATIONS)
ZOR_RECORDING_LEVEL(MaterialGraphicsAttributeRecording, IMaterialGraphicsAttribute, ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_OPERATIONS)
ZOR_RECORDING_LEVEL(DrawingAttributeRecording, IDrawingAttribute, ZOR_DRAWING_ATTRIBUTE_OPERATIONS)
ZOR_RECORDING_LEVEL(MeshGraphicsAttributeRecording, IMeshGraphicsAttribute, ZOR_MESH_GRAPHICS_ATTRIBUTE_OPERATIONS)
ZOR_RECORDING_LEVEL(MaterialNodeRecording, IMaterialNode, ZOR_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(ScalarMaterialNodeRecording, IScalarMaterialNode, ZOR_SCALAR_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(Vector2MaterialNodeRecording, IVector2MaterialNode, ZOR_VECTOR_2_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(Vector3MaterialNodeRecording, IVector3MaterialNode, ZOR_VECTOR_3_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(Vector4MaterialNodeRecording, IVector4MaterialNode, ZOR_VECTOR_4_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(Matrix3x3MaterialNodeRecording, IMatrix3x3MaterialNode, ZOR_MATRIX_3X3_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(Matrix4x4MaterialNodeRecording, IMatrix4x4MaterialNode, ZOR_MATRIX_4X4_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(ColorRGBMaterialNodeRecording, IColorRGBMaterialNode, ZOR_COLOR_RGB_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(ColorRGBAMaterialNodeRecording, IColorRGBAMaterialNode, ZOR_COLOR_RGBA_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(PatternTexture2DMaterialNodeRecording, IPatternTexture2DMaterialNode, ZOR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(LinearPatternTexture2DMaterialNodeRecording, ILinearPatternTexture2DMaterialNode, ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(RadialPatternTexture2DMaterialNodeRecording, IRadialPatternTexture2DMaterialNode, ZOR_RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(ShaderProgramTexture2DMaterialNodeRecording, IShaderProgramTexture2DMaterialNode, ZOR_SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(ImageTexture2DMaterialNodeRecording, IImageTexture2DMaterialNode, ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(OperatorMaterialNodeRecording, IOperatorMaterialNode, ZOR_OPERATOR_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(FunctionMaterialNodeRecording, IFunctionMaterialNode, ZOR_FUNCTION_MATERIAL_NODE_OPERATIONS)
ZOR_RECORDING_LEVEL(MaterialStageRecording, IMaterialStage, ZOR_MATERIAL_STAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplacementMaterialStageRecording, IDisplacementMaterialStage, ZOR_DISPLACEMENT_MATERIAL_STAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(BaseColorMaterialStageRecording, IBaseColorMaterialStage, ZOR_BASE_COLOR_MATERIAL_STAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(OpacityMaterialStageRecording, IOpacityMaterialStage, ZOR_OPACITY_MATERIAL_STAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(LightingMaterialStageRecording, ILightingMaterialStage, ZOR_LIGHTING_MATERIAL_STAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(EmissiveMaterialStageRecording, IEmissiveMaterialStage, ZOR_EMISSIVE_MATERIAL_STAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(MaterialRecording, IMaterial, ZOR_MATERIAL_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceMaterialRecording, IDeviceMaterial, ZOR_DEVICE_MATERIAL_OPERATIONS)
ZOR_RECORDING_LEVEL(TextureRecording, ITexture, ZOR_TEXTURE_OPERATIONS)
ZOR_RECORDING_LEVEL(Texture1DRecording, ITexture1D, ZOR_TEXTURE_1D_OPERATIONS)
ZOR_RECORDING_LEVEL(Texture2DRecording, ITexture2D, ZOR_TEXTURE_2D_OPERATIONS)
ZOR_RECORDING_LEVEL(Texture3DRecording, ITexture3D, ZOR_TEXTURE_3D_OPERATIONS)
ZOR_RECORDING_LEVEL(ImageTexture1DRecording, IImageTexture1D, ZOR_IMAGE_TEXTURE_1D_OPERATIONS)
ZOR_RECORDING_LEVEL(ImageTexture3DRecording, IImageTexture3D, ZOR_IMAGE_TEXTURE_3D_OPERATIONS)
ZOR_RECORDING_LEVEL(ImageTexture2DRecording, IImageTexture2D, ZOR_IMAGE_TEXTURE_2D_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceTextureRecording, IDeviceTexture, ZOR_DEVICE_TEXTURE_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceTexture1DRecording, IDeviceTexture1D, ZOR_DEVICE_TEXTURE_1D_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceTexture2DRecording, IDeviceTexture2D, ZOR_DEVICE_TEXTURE_2D_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceTexture3DRecording, IDeviceTexture3D, ZOR_DEVICE_TEXTURE_3D_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceImageTexture1DRecording, IDeviceImageTexture1D, ZOR_DEVICE_IMAGE_TEXTURE_1D_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceImageTexture2DRecording, IDeviceImageTexture2D, ZOR_DEVICE_IMAGE_TEXTURE_2D_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceImageTexture3DRecording, IDeviceImageTexture3D, ZOR_DEVICE_IMAGE_TEXTURE_3D_OPERATIONS)
ZOR_RECORDING_LEVEL(VertexAttributesLayoutRecording, IVertexAttributesLayout, ZOR_VERTEX_ATTRIBUTES_LAYOUT_OPERATIONS)
ZOR_RECORDING_LEVEL(UniformBufferRecording, IUniformBuffer, ZOR_UNIFORM_BUFFER_OPERATIONS)
ZOR_RECORDING_LEVEL(UniformBufferDescriptorRecording, IUniformBufferDescriptor, ZOR_UNIFORM_BUFFER_DESCRIPTOR_OPERATIONS)
ZOR_RECORDING_LEVEL(DevicePathBufferRecording, IDevicePathBuffer, ZOR_DEVICE_PATH_BUFFER_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceStorageBufferRecording, IDeviceStorageBuffer, ZOR_DEVICE_STORAGE_BUFFER_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceUniformBufferRecording, IDeviceUniformBuffer, ZOR_DEVICE_UNIFORM_BUFFER_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceVertexBufferRecording, IDeviceVertexBuffer, ZOR_DEVICE_VERTEX_BUFFER_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceIndexBufferRecording, IDeviceIndexBuffer, ZOR_DEVICE_INDEX_BUFFER_OPERATIONS)

// The operations of IObject that a graphics attribute's wrapper leaves to the graphics module's
// class: copying, cloning, clearing, naming, GUID work, reflection and serialization.
#define ZOR_GRAPHICS_ATTRIBUTE_OBJECT_OPERATIONS(X) \
  X(PLAIN, void, copyUnsafe, (const IObject* p_src), (p_src), ) \
  X(PLAIN, IObject*, clone, (), (), const) \
  X(PLAIN, void, clear, (), (), ) \
  X(PLAIN, const String&, getClassName, (), (), const) \
  X(PLAIN, const GUID_t&, getClassGUID, (), (), const) \
  X(PLAIN, bool_t, findClassGUID, (const GUID_t& p_classGUID), (p_classGUID), const) \
  X(PLAIN, IObject*, findInterfaceObjectByClassGUID, (const GUID_t& p_classGUID), (p_classGUID), const) \
  X(PLAIN, void, collectResourceGUIDReferences, (bool_t p_flag, HashMultiSet<String, GUID_t>& p_out), (p_flag, p_out), const) \
  X(PLAIN, void, collectGUIDsWhereAvailable, (bool_t p_flag, List<GUID_t>& p_out), (p_flag, p_out), const) \
  X(PLAIN, void, replaceGUIDsWhereAvailable, (bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map), (p_flag, p_map), ) \
  X(PLAIN, VariableReference*, getVariableReferenceByPath, (const String& p_path), (p_path), ) \
  X(CHECKED, bool_t, setVariableValueByPath, (const String& p_path, VariableValue* p_value), (p_path, p_value), ) \
  X(CHECKED, bool_t, readSerialized, (IDeserializer* p_deserializer), (p_deserializer), ) \
  X(CHECKED, bool_t, writeSerialized, (ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag), \
    (p_serializer, p_structurePass, p_flag), )
ZOR_RECORDING_LEVEL(GraphicsAttributeObjectRecording, IObject, ZOR_GRAPHICS_ATTRIBUTE_OBJECT_OPERATIONS)

// The top of every fake: it answers, as the graphics module's classes do, its interface's type
// name.
template <typename I, typename Base>
class Named : public zor_core_test::Finished<Base> {
 public:
  const String& getClassName() const override { return zor_getNameAssociatedToType<I>(); }
};

// The recording fake of each graphics interface, its levels stacked along the interface chain.
template <typename I>
struct FakeOf;
// An attribute's fake records the operations of IObject it answers for its wrapper as well, its
// name among them, so it has no named top.
#define ZOR_GRAPHICS_ATTRIBUTE_FAKE(p_interface, ...) \
  template <>                               \
  struct FakeOf<p_interface> {              \
    typedef __VA_ARGS__ Type;               \
  };
#define ZOR_GRAPHICS_FAKE(p_interface, ...) \
  template <>                               \
  struct FakeOf<p_interface> {              \
    typedef Named<p_interface, __VA_ARGS__> Type; \
  };
ZOR_GRAPHICS_FAKE(IGraphicsDevice, GraphicsDeviceRecording<ObjectT<IGraphicsDevice>>)
ZOR_GRAPHICS_FAKE(IGraphicsContext, GraphicsContextRecording<ObjectT<IGraphicsContext>>)
ZOR_GRAPHICS_FAKE(IGraphicsShaderGenerator, GraphicsShaderGeneratorRecording<ObjectT<IGraphicsShaderGenerator>>)
ZOR_GRAPHICS_FAKE(IGLSLGenerator, GLSLGeneratorRecording<GraphicsShaderGeneratorRecording<ObjectT<IGLSLGenerator>>>)
ZOR_GRAPHICS_FAKE(IGraphicsEngine, GraphicsEngineRecording<ObjectT<IGraphicsEngine>>)
ZOR_GRAPHICS_FAKE(IGraphicsEngine2D, GraphicsEngine2DRecording<GraphicsEngineRecording<ObjectT<IGraphicsEngine2D>>>)
ZOR_GRAPHICS_FAKE(IGraphicsEngine3D, GraphicsEngine3DRecording<GraphicsEngineRecording<ObjectT<IGraphicsEngine3D>>>)
ZOR_GRAPHICS_FAKE(IIllustratorEngine, IllustratorEngineRecording<GraphicsEngineRecording<ObjectT<IIllustratorEngine>>>)
ZOR_GRAPHICS_FAKE(IDeviceCommandBuffer2D, DeviceCommandBuffer2DRecording<ObjectT<IDeviceCommandBuffer2D>>)
ZOR_GRAPHICS_FAKE(IDeviceCommandBuffer3D, DeviceCommandBuffer3DRecording<ObjectT<IDeviceCommandBuffer3D>>)
ZOR_GRAPHICS_FAKE(IDraw2DRenderingLayer, Draw2DRenderingLayerRecording<ObjectT<IDraw2DRenderingLayer>>)
ZOR_GRAPHICS_FAKE(IDraw3DRenderingLayer, Draw3DRenderingLayerRecording<ObjectT<IDraw3DRenderingLayer>>)
ZOR_GRAPHICS_FAKE(IDeviceDrawable, DeviceDrawableRecording<ObjectT<IDeviceDrawable>>)
ZOR_GRAPHICS_FAKE(IDeviceWindowDrawable,
                  DeviceWindowDrawableRecording<DeviceDrawableRecording<ObjectT<IDeviceWindowDrawable>>>)
ZOR_GRAPHICS_FAKE(IDeviceOffscreenDrawable,
                  DeviceOffscreenDrawableRecording<DeviceDrawableRecording<ObjectT<IDeviceOffscreenDrawable>>>)
ZOR_GRAPHICS_FAKE(IDeviceFontFace, DeviceFontFaceRecording<ObjectT<IDeviceFontFace>>)
ZOR_GRAPHICS_FAKE(IDeviceLight, DeviceLightRecording<ObjectT<IDeviceLight>>)
ZOR_GRAPHICS_ATTRIBUTE_FAKE(ITextureGraphicsAttribute, TextureGraphicsAttributeRecording<GraphicsAttributeRecording<GraphicsAttributeObjectRecording<ObjectT<ITextureGraphicsAttribute>>>>)
ZOR_GRAPHICS_ATTRIBUTE_FAKE(IMaterialGraphicsAttribute, MaterialGraphicsAttributeRecording<GraphicsAttributeRecording<GraphicsAttributeObjectRecording<ObjectT<IMaterialGraphicsAttribute>>>>)
ZOR_GRAPHICS_ATTRIBUTE_FAKE(IDrawingAttribute, DrawingAttributeRecording<MaterialGraphicsAttributeRecording<GraphicsAttributeRecording<GraphicsAttributeObjectRecording<ObjectT<IDrawingAttribute>>>>>)
ZOR_GRAPHICS_ATTRIBUTE_FAKE(IMeshGraphicsAttribute, MeshGraphicsAttributeRecording<MaterialGraphicsAttributeRecording<GraphicsAttributeRecording<GraphicsAttributeObjectRecording<ObjectT<IMeshGraphicsAttribute>>>>>)
ZOR_GRAPHICS_FAKE(IMaterialNode, MaterialNodeRecording<ObjectT<IMaterialNode>>)
ZOR_GRAPHICS_FAKE(IScalarMaterialNode, ScalarMaterialNodeRecording<MaterialNodeRecording<ObjectT<IScalarMaterialNode>>>)
ZOR_GRAPHICS_FAKE(IVector2MaterialNode, Vector2MaterialNodeRecording<MaterialNodeRecording<ObjectT<IVector2MaterialNode>>>)
ZOR_GRAPHICS_FAKE(IVector3MaterialNode, Vector3MaterialNodeRecording<MaterialNodeRecording<ObjectT<IVector3MaterialNode>>>)
ZOR_GRAPHICS_FAKE(IVector4MaterialNode, Vector4MaterialNodeRecording<MaterialNodeRecording<ObjectT<IVector4MaterialNode>>>)
ZOR_GRAPHICS_FAKE(IMatrix3x3MaterialNode, Matrix3x3MaterialNodeRecording<MaterialNodeRecording<ObjectT<IMatrix3x3MaterialNode>>>)
ZOR_GRAPHICS_FAKE(IMatrix4x4MaterialNode, Matrix4x4MaterialNodeRecording<MaterialNodeRecording<ObjectT<IMatrix4x4MaterialNode>>>)
ZOR_GRAPHICS_FAKE(IColorRGBMaterialNode, ColorRGBMaterialNodeRecording<MaterialNodeRecording<ObjectT<IColorRGBMaterialNode>>>)
ZOR_GRAPHICS_FAKE(IColorRGBAMaterialNode, ColorRGBAMaterialNodeRecording<MaterialNodeRecording<ObjectT<IColorRGBAMaterialNode>>>)
ZOR_GRAPHICS_FAKE(IPatternTexture2DMaterialNode, PatternTexture2DMaterialNodeRecording<MaterialNodeRecording<ObjectT<IPatternTexture2DMaterialNode>>>)
ZOR_GRAPHICS_FAKE(ILinearPatternTexture2DMaterialNode, LinearPatternTexture2DMaterialNodeRecording<PatternTexture2DMaterialNodeRecording<MaterialNodeRecording<ObjectT<ILinearPatternTexture2DMaterialNode>>>>)
ZOR_GRAPHICS_FAKE(IRadialPatternTexture2DMaterialNode, RadialPatternTexture2DMaterialNodeRecording<PatternTexture2DMaterialNodeRecording<MaterialNodeRecording<ObjectT<IRadialPatternTexture2DMaterialNode>>>>)
ZOR_GRAPHICS_FAKE(IShaderProgramTexture2DMaterialNode, ShaderProgramTexture2DMaterialNodeRecording<MaterialNodeRecording<ObjectT<IShaderProgramTexture2DMaterialNode>>>)
ZOR_GRAPHICS_FAKE(IImageTexture2DMaterialNode, ImageTexture2DMaterialNodeRecording<MaterialNodeRecording<ObjectT<IImageTexture2DMaterialNode>>>)
ZOR_GRAPHICS_FAKE(IOperatorMaterialNode, OperatorMaterialNodeRecording<MaterialNodeRecording<ObjectT<IOperatorMaterialNode>>>)
ZOR_GRAPHICS_FAKE(IFunctionMaterialNode, FunctionMaterialNodeRecording<MaterialNodeRecording<ObjectT<IFunctionMaterialNode>>>)
ZOR_GRAPHICS_FAKE(IMaterialStage, MaterialStageRecording<ObjectT<IMaterialStage>>)
ZOR_GRAPHICS_FAKE(IDisplacementMaterialStage, DisplacementMaterialStageRecording<MaterialStageRecording<ObjectT<IDisplacementMaterialStage>>>)
ZOR_GRAPHICS_FAKE(IBaseColorMaterialStage, BaseColorMaterialStageRecording<MaterialStageRecording<ObjectT<IBaseColorMaterialStage>>>)
ZOR_GRAPHICS_FAKE(IOpacityMaterialStage, OpacityMaterialStageRecording<MaterialStageRecording<ObjectT<IOpacityMaterialStage>>>)
ZOR_GRAPHICS_FAKE(ILightingMaterialStage, LightingMaterialStageRecording<MaterialStageRecording<ObjectT<ILightingMaterialStage>>>)
ZOR_GRAPHICS_FAKE(IEmissiveMaterialStage, EmissiveMaterialStageRecording<MaterialStageRecording<ObjectT<IEmissiveMaterialStage>>>)
ZOR_GRAPHICS_FAKE(IMaterial, MaterialRecording<zor_core_test::ResourceRecording<ObjectT<IMaterial>>>)
ZOR_GRAPHICS_FAKE(IDeviceMaterial, DeviceMaterialRecording<ObjectT<IDeviceMaterial>>)
ZOR_GRAPHICS_FAKE(ITexture, TextureRecording<zor_core_test::ResourceRecording<ObjectT<ITexture>>>)
ZOR_GRAPHICS_FAKE(ITexture1D, Texture1DRecording<TextureRecording<zor_core_test::ResourceRecording<ObjectT<ITexture1D>>>>)
ZOR_GRAPHICS_FAKE(ITexture2D, Texture2DRecording<TextureRecording<zor_core_test::ResourceRecording<ObjectT<ITexture2D>>>>)
ZOR_GRAPHICS_FAKE(ITexture3D, Texture3DRecording<TextureRecording<zor_core_test::ResourceRecording<ObjectT<ITexture3D>>>>)
ZOR_GRAPHICS_FAKE(IImageTexture1D, ImageTexture1DRecording<Texture1DRecording<TextureRecording<zor_core_test::ResourceRecording<ObjectT<IImageTexture1D>>>>>)
ZOR_GRAPHICS_FAKE(IImageTexture3D, ImageTexture3DRecording<Texture3DRecording<TextureRecording<zor_core_test::ResourceRecording<ObjectT<IImageTexture3D>>>>>)
ZOR_GRAPHICS_FAKE(IImageTexture2D, ImageTexture2DRecording<Texture2DRecording<TextureRecording<zor_core_test::ResourceRecording<ObjectT<IImageTexture2D>>>>>)
ZOR_GRAPHICS_FAKE(IDeviceTexture, DeviceTextureRecording<ObjectT<IDeviceTexture>>)
ZOR_GRAPHICS_FAKE(IDeviceTexture1D, DeviceTexture1DRecording<DeviceTextureRecording<ObjectT<IDeviceTexture1D>>>)
ZOR_GRAPHICS_FAKE(IDeviceTexture2D, DeviceTexture2DRecording<DeviceTextureRecording<ObjectT<IDeviceTexture2D>>>)
ZOR_GRAPHICS_FAKE(IDeviceTexture3D, DeviceTexture3DRecording<DeviceTextureRecording<ObjectT<IDeviceTexture3D>>>)
ZOR_GRAPHICS_FAKE(IDeviceImageTexture1D, DeviceImageTexture1DRecording<DeviceTexture1DRecording<DeviceTextureRecording<ObjectT<IDeviceImageTexture1D>>>>)
ZOR_GRAPHICS_FAKE(IDeviceImageTexture2D, DeviceImageTexture2DRecording<DeviceTexture2DRecording<DeviceTextureRecording<ObjectT<IDeviceImageTexture2D>>>>)
ZOR_GRAPHICS_FAKE(IDeviceImageTexture3D, DeviceImageTexture3DRecording<DeviceTexture3DRecording<DeviceTextureRecording<ObjectT<IDeviceImageTexture3D>>>>)
ZOR_GRAPHICS_FAKE(IVertexAttributesLayout, VertexAttributesLayoutRecording<ObjectT<IVertexAttributesLayout>>)
ZOR_GRAPHICS_FAKE(IUniformBuffer, UniformBufferRecording<ObjectT<IUniformBuffer>>)
ZOR_GRAPHICS_FAKE(IUniformBufferDescriptor, UniformBufferDescriptorRecording<ObjectT<IUniformBufferDescriptor>>)
ZOR_GRAPHICS_FAKE(IDevicePathBuffer, DevicePathBufferRecording<ObjectT<IDevicePathBuffer>>)
ZOR_GRAPHICS_FAKE(IDeviceStorageBuffer, DeviceStorageBufferRecording<ObjectT<IDeviceStorageBuffer>>)
ZOR_GRAPHICS_FAKE(IDeviceUniformBuffer, DeviceUniformBufferRecording<ObjectT<IDeviceUniformBuffer>>)
ZOR_GRAPHICS_FAKE(IDeviceVertexBuffer, DeviceVertexBufferRecording<ObjectT<IDeviceVertexBuffer>>)
ZOR_GRAPHICS_FAKE(IDeviceIndexBuffer, DeviceIndexBufferRecording<ObjectT<IDeviceIndexBuffer>>)
#undef ZOR_GRAPHICS_FAKE
#undef ZOR_GRAPHICS_ATTRIBUTE_FAKE

template <typename I>
using Fake = typename FakeOf<I>::Type;

// The graphics table in slot order, each interface with its slot and FAKE for a recording fake.
#define ZOR_FAKE_GRAPHICS_SLOTS(p_do)                                                                          \
  p_do(0, IMaterialGraphicsAttribute, FAKE) p_do(1, ITextureGraphicsAttribute, FAKE)                   \
  p_do(2, IDrawingAttribute, FAKE) p_do(3, IMeshGraphicsAttribute, FAKE)                               \
  p_do(4, IMaterialNode, FAKE) p_do(5, IScalarMaterialNode, FAKE)                                      \
  p_do(6, IVector2MaterialNode, FAKE) p_do(7, IVector3MaterialNode, FAKE)                              \
  p_do(8, IVector4MaterialNode, FAKE) p_do(9, IMatrix3x3MaterialNode, FAKE)                            \
  p_do(10, IMatrix4x4MaterialNode, FAKE) p_do(11, IColorRGBMaterialNode, FAKE)                         \
  p_do(12, IColorRGBAMaterialNode, FAKE) p_do(13, IPatternTexture2DMaterialNode, FAKE)                 \
  p_do(14, ILinearPatternTexture2DMaterialNode, FAKE) p_do(15, IRadialPatternTexture2DMaterialNode, FAKE) \
  p_do(16, IShaderProgramTexture2DMaterialNode, FAKE) p_do(17, IImageTexture2DMaterialNode, FAKE)      \
  p_do(18, IOperatorMaterialNode, FAKE) p_do(19, IFunctionMaterialNode, FAKE)                          \
  p_do(20, IMaterialStage, FAKE) p_do(21, IDisplacementMaterialStage, FAKE)                            \
  p_do(22, IBaseColorMaterialStage, FAKE) p_do(23, ILightingMaterialStage, FAKE)                       \
  p_do(24, IOpacityMaterialStage, FAKE) p_do(25, IEmissiveMaterialStage, FAKE)                         \
  p_do(26, IMaterial, FAKE) p_do(27, ITexture, FAKE) p_do(28, ITexture1D, FAKE)                    \
  p_do(29, IImageTexture1D, FAKE) p_do(30, ITexture2D, FAKE) p_do(31, IImageTexture2D, FAKE)       \
  p_do(32, ITexture3D, FAKE) p_do(33, IImageTexture3D, FAKE) p_do(34, IUniformBuffer, FAKE)        \
  p_do(35, IUniformBufferDescriptor, FAKE) p_do(36, IVertexAttributesLayout, FAKE)                     \
  p_do(37, IGraphicsContext, FAKE) p_do(38, IGraphicsShaderGenerator, FAKE) p_do(39, IGraphicsDevice, FAKE)    \
  p_do(40, IDraw2DRenderingLayer, FAKE) p_do(41, IDraw3DRenderingLayer, FAKE) p_do(42, IDeviceTexture, FAKE) \
  p_do(43, IDeviceTexture1D, FAKE) p_do(44, IDeviceImageTexture1D, FAKE)                               \
  p_do(45, IDeviceTexture2D, FAKE) p_do(46, IDeviceImageTexture2D, FAKE)                               \
  p_do(47, IDeviceTexture3D, FAKE) p_do(48, IDeviceImageTexture3D, FAKE)                               \
  p_do(49, IDeviceVertexBuffer, FAKE) p_do(50, IDeviceIndexBuffer, FAKE)                               \
  p_do(51, IDeviceUniformBuffer, FAKE) p_do(52, IDeviceMaterial, FAKE)                                     \
  p_do(53, IDeviceCommandBuffer2D, FAKE) p_do(54, IDeviceCommandBuffer3D, FAKE) p_do(55, IDeviceDrawable, FAKE) \
  p_do(56, IDeviceWindowDrawable, FAKE) p_do(57, IDeviceOffscreenDrawable, FAKE) p_do(58, IGLSLGenerator, FAKE) \
  p_do(59, IGraphicsEngine, FAKE) p_do(60, IIllustratorEngine, FAKE) p_do(61, IGraphicsEngine2D, FAKE)         \
  p_do(62, IGraphicsEngine3D, FAKE) p_do(63, IDeviceFontFace, FAKE) p_do(64, IDeviceLight, FAKE)               \
  p_do(65, IDevicePathBuffer, FAKE) p_do(66, IDeviceStorageBuffer, FAKE)

// An address that stands for an object of slot p_slot: distinct per slot, never dereferenced.
void* getStandInAddress(uint32_t p_slot);

// What the module's factories and functions did since the last installation.
struct FakeGraphicsJournal {
  // The slot of every factory call, in call order.
  std::vector<uint32_t> m_createdSlots;

  struct DeviceCall {
    uint32_t m_slot = 0;
    bool_t m_requireCapability = 0;
    const GraphicsDeviceTypeEnum* m_preferredTypes = nullptr;
    size_t m_preferredCount = 0;
    bool_t m_fallBackToSoftware = 0;
    bool_t m_softwareRequireCapability = 0;
    const GraphicsDeviceTypeEnum* m_softwareTypes = nullptr;
    size_t m_softwareCount = 0;
    bool_t* m_isSoftware = nullptr;
  };
  std::vector<DeviceCall> m_deviceCalls;

  struct PathCall {
    uint32_t m_slot = 0;
    const void* m_path = nullptr;
    const void* m_first = nullptr;
    const void* m_second = nullptr;
    const Rect<float>* m_rect = nullptr;
  };
  std::vector<PathCall> m_pathCalls;

  // What the functions answer.
  IGraphicsDevice* m_deviceResult = nullptr;
  bool_t m_pathResult = TRUE;
};

FakeGraphicsJournal& getFakeGraphicsJournal();

// Fills all 71 slots of p_appData's graphics table under its write lock and clears the journal.
void installFakeGraphicsModule(ApplicationData* p_appData);

}  // namespace zor_graphics_test
