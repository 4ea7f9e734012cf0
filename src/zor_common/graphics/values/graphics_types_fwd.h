// The graphics types that the device-side interfaces name without looking inside: the resource,
// material and attribute interfaces, the graphics values, the device draw command records and the
// companions of the device-side classes. Including it costs no interface's header.
#pragma once

#include <cstdint>

#include "zor_common/object/object_reserved.h"

namespace zor {

// The graphics attributes, materials, textures, buffers and layouts.
class IGraphicsAttribute;
class IMaterialGraphicsAttribute;
class ITextureGraphicsAttribute;
class IDrawingAttribute;
class IMeshGraphicsAttribute;
class IMaterialNode;
class IScalarMaterialNode;
class IVector2MaterialNode;
class IVector3MaterialNode;
class IVector4MaterialNode;
class IMatrix3x3MaterialNode;
class IMatrix4x4MaterialNode;
class IColorRGBMaterialNode;
class IColorRGBAMaterialNode;
class IPatternTexture2DMaterialNode;
class ILinearPatternTexture2DMaterialNode;
class IRadialPatternTexture2DMaterialNode;
class IShaderProgramTexture2DMaterialNode;
class IImageTexture2DMaterialNode;
class IOperatorMaterialNode;
class IFunctionMaterialNode;
class IMaterialStage;
class IDisplacementMaterialStage;
class IBaseColorMaterialStage;
class ILightingMaterialStage;
class IOpacityMaterialStage;
class IEmissiveMaterialStage;
class IMaterial;
class ITexture;
class ITexture1D;
class IImageTexture1D;
class ITexture2D;
class IImageTexture2D;
class ITexture3D;
class IImageTexture3D;
class IUniformBuffer;
class IUniformBufferDescriptor;
class IVertexAttributesLayout;
class IDeviceTexture;
class IDeviceTexture1D;
class IDeviceImageTexture1D;
class IDeviceTexture2D;
class IDeviceImageTexture2D;
class IDeviceTexture3D;
class IDeviceImageTexture3D;
class IDeviceVertexBuffer;
class IDeviceIndexBuffer;
class IDeviceUniformBuffer;
class IDeviceMaterial;
class IDevicePathBuffer;
class IDeviceStorageBuffer;

// The device-side interfaces.
class IGraphicsDevice;
class IGraphicsContext;
class IGraphicsShaderGenerator;
class IGLSLGenerator;
class IGraphicsEngine;
class IGraphicsEngine2D;
class IGraphicsEngine3D;
class IIllustratorEngine;
class IDeviceCommandBuffer2D;
class IDeviceCommandBuffer3D;
class IDraw2DRenderingLayer;
class IDraw3DRenderingLayer;
class IDeviceDrawable;
class IDeviceWindowDrawable;
class IDeviceOffscreenDrawable;
class IDeviceFontFace;
class IDeviceLight;

// The graphics values.
class VertexAttributeInfo;
class UVMapping2D;
template <typename T>
class MaterialInput;
template <typename T>
class SamplerControl;
class GPUPathSegment;
class GPUPathContour;
class GPUPathData;
class GPUPathSegmentShaderData;
class GPUPathContourShaderData;

// The device draw command records.
class DeviceDraw2DCommand;
class DeviceDraw2DTextCommand;
class DeviceDraw3DCommand;

// The kind of a vertex attribute; held in 32 bits.
enum class VertexAttributeFormatEnum : int32_t;

// The companions of the device-side classes. Each offers the root companion's operations in the
// root companion's order (init_This and release_This on its own level only), so each is handed
// out as an ObjectReserved.
typedef ObjectReserved GraphicsDeviceReserved;
typedef ObjectReserved GraphicsContextReserved;
typedef ObjectReserved GraphicsShaderGeneratorReserved;
typedef ObjectReserved GLSLGeneratorReserved;
typedef ObjectReserved GraphicsEngineReserved;
typedef ObjectReserved GraphicsEngine2DReserved;
typedef ObjectReserved GraphicsEngine3DReserved;
typedef ObjectReserved IllustratorEngineReserved;
typedef ObjectReserved DeviceCommandBuffer2DReserved;
typedef ObjectReserved DeviceCommandBuffer3DReserved;
typedef ObjectReserved Draw2DRenderingLayerReserved;
typedef ObjectReserved Draw3DRenderingLayerReserved;
typedef ObjectReserved DeviceDrawableReserved;
typedef ObjectReserved DeviceWindowDrawableReserved;
typedef ObjectReserved DeviceOffscreenDrawableReserved;
typedef ObjectReserved DeviceFontFaceReserved;
typedef ObjectReserved DeviceLightReserved;

// The companions of the attribute, material, texture, buffer and layout classes, handed out the
// same way.
typedef ObjectReserved TextureGraphicsAttributeReserved;
typedef ObjectReserved MaterialGraphicsAttributeReserved;
typedef ObjectReserved DrawingAttributeReserved;
typedef ObjectReserved MeshGraphicsAttributeReserved;
typedef ObjectReserved MaterialNodeReserved;
typedef ObjectReserved ScalarMaterialNodeReserved;
typedef ObjectReserved Vector2MaterialNodeReserved;
typedef ObjectReserved Vector3MaterialNodeReserved;
typedef ObjectReserved Vector4MaterialNodeReserved;
typedef ObjectReserved Matrix3x3MaterialNodeReserved;
typedef ObjectReserved Matrix4x4MaterialNodeReserved;
typedef ObjectReserved ColorRGBMaterialNodeReserved;
typedef ObjectReserved ColorRGBAMaterialNodeReserved;
typedef ObjectReserved PatternTexture2DMaterialNodeReserved;
typedef ObjectReserved LinearPatternTexture2DMaterialNodeReserved;
typedef ObjectReserved RadialPatternTexture2DMaterialNodeReserved;
typedef ObjectReserved ShaderProgramTexture2DMaterialNodeReserved;
typedef ObjectReserved ImageTexture2DMaterialNodeReserved;
typedef ObjectReserved OperatorMaterialNodeReserved;
typedef ObjectReserved FunctionMaterialNodeReserved;
typedef ObjectReserved MaterialStageReserved;
typedef ObjectReserved DisplacementMaterialStageReserved;
typedef ObjectReserved BaseColorMaterialStageReserved;
typedef ObjectReserved OpacityMaterialStageReserved;
typedef ObjectReserved LightingMaterialStageReserved;
typedef ObjectReserved EmissiveMaterialStageReserved;
typedef ObjectReserved MaterialReserved;
typedef ObjectReserved DeviceMaterialReserved;
typedef ObjectReserved TextureReserved;
typedef ObjectReserved Texture1DReserved;
typedef ObjectReserved Texture2DReserved;
typedef ObjectReserved Texture3DReserved;
typedef ObjectReserved ImageTexture1DReserved;
typedef ObjectReserved ImageTexture3DReserved;
typedef ObjectReserved ImageTexture2DReserved;
typedef ObjectReserved DeviceTextureReserved;
typedef ObjectReserved DeviceTexture1DReserved;
typedef ObjectReserved DeviceTexture2DReserved;
typedef ObjectReserved DeviceTexture3DReserved;
typedef ObjectReserved DeviceImageTexture1DReserved;
typedef ObjectReserved DeviceImageTexture2DReserved;
typedef ObjectReserved DeviceImageTexture3DReserved;
typedef ObjectReserved VertexAttributesLayoutReserved;
typedef ObjectReserved UniformBufferReserved;
typedef ObjectReserved UniformBufferDescriptorReserved;
typedef ObjectReserved DevicePathBufferReserved;
typedef ObjectReserved DeviceStorageBufferReserved;
typedef ObjectReserved DeviceUniformBufferReserved;
typedef ObjectReserved DeviceVertexBufferReserved;
typedef ObjectReserved DeviceIndexBufferReserved;

}  // namespace zor
