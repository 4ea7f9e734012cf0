// A graphics module for the tests of the graphics interface layer: it fills the application data's
// 71 graphics slots as the graphics module does, with a factory per interface that notes its slot
// and hands out a recording fake made from the interface's operation list (for the interfaces of
// the device side; for the others, whose lists live elsewhere, a stand-in address that nothing
// dereferences), and with four functions that note their arguments and answer what the test set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/gpu_path_data.h"
#include "zor_common/graphics/graphics_device_type_enum.h"
#include "zor_common/graphics/graphics_interface_traits.h"
#include "zor_common/graphics/i_device_command_buffer_2d.h"
#include "zor_common/graphics/i_device_command_buffer_3d.h"
#include "zor_common/graphics/i_device_drawable.h"
#include "zor_common/graphics/i_device_font_face.h"
#include "zor_common/graphics/i_device_light.h"
#include "zor_common/graphics/i_device_offscreen_drawable.h"
#include "zor_common/graphics/i_device_uniform_buffer.h"
#include "zor_common/graphics/i_device_window_drawable.h"
#include "zor_common/graphics/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/i_draw_3d_rendering_layer.h"
#include "zor_common/graphics/i_glsl_generator.h"
#include "zor_common/graphics/i_graphics_context.h"
#include "zor_common/graphics/i_graphics_device.h"
#include "zor_common/graphics/i_graphics_engine.h"
#include "zor_common/graphics/i_graphics_engine_2d.h"
#include "zor_common/graphics/i_graphics_engine_3d.h"
#include "zor_common/graphics/i_graphics_shader_generator.h"
#include "zor_common/graphics/i_illustrator_engine.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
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

// The top of every fake: it answers, as the graphics module's classes do, its interface's type
// name.
template <typename I, typename Base>
class Named : public zor_core_test::Finished<Base> {
 public:
  const String& getClassName() const override { return zor_getNameAssociatedToType<I>(); }
};

// The recording fake of each device-side interface, its levels stacked along the interface chain.
template <typename I>
struct FakeOf;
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
ZOR_GRAPHICS_FAKE(IDeviceUniformBuffer, ObjectT<IDeviceUniformBuffer>)
#undef ZOR_GRAPHICS_FAKE

template <typename I>
using Fake = typename FakeOf<I>::Type;

// The graphics table in slot order, each interface with its slot and FAKE for a recording fake or
// STAND_IN for a stand-in address.
#define ZOR_FAKE_GRAPHICS_SLOTS(p_do)                                                                          \
  p_do(0, IMaterialGraphicsAttribute, STAND_IN) p_do(1, ITextureGraphicsAttribute, STAND_IN)                   \
  p_do(2, IDrawingAttribute, STAND_IN) p_do(3, IMeshGraphicsAttribute, STAND_IN)                               \
  p_do(4, IMaterialNode, STAND_IN) p_do(5, IScalarMaterialNode, STAND_IN)                                      \
  p_do(6, IVector2MaterialNode, STAND_IN) p_do(7, IVector3MaterialNode, STAND_IN)                              \
  p_do(8, IVector4MaterialNode, STAND_IN) p_do(9, IMatrix3x3MaterialNode, STAND_IN)                            \
  p_do(10, IMatrix4x4MaterialNode, STAND_IN) p_do(11, IColorRGBMaterialNode, STAND_IN)                         \
  p_do(12, IColorRGBAMaterialNode, STAND_IN) p_do(13, IPatternTexture2DMaterialNode, STAND_IN)                 \
  p_do(14, ILinearPatternTexture2DMaterialNode, STAND_IN) p_do(15, IRadialPatternTexture2DMaterialNode, STAND_IN) \
  p_do(16, IShaderProgramTexture2DMaterialNode, STAND_IN) p_do(17, IImageTexture2DMaterialNode, STAND_IN)      \
  p_do(18, IOperatorMaterialNode, STAND_IN) p_do(19, IFunctionMaterialNode, STAND_IN)                          \
  p_do(20, IMaterialStage, STAND_IN) p_do(21, IDisplacementMaterialStage, STAND_IN)                            \
  p_do(22, IBaseColorMaterialStage, STAND_IN) p_do(23, ILightingMaterialStage, STAND_IN)                       \
  p_do(24, IOpacityMaterialStage, STAND_IN) p_do(25, IEmissiveMaterialStage, STAND_IN)                         \
  p_do(26, IMaterial, STAND_IN) p_do(27, ITexture, STAND_IN) p_do(28, ITexture1D, STAND_IN)                    \
  p_do(29, IImageTexture1D, STAND_IN) p_do(30, ITexture2D, STAND_IN) p_do(31, IImageTexture2D, STAND_IN)       \
  p_do(32, ITexture3D, STAND_IN) p_do(33, IImageTexture3D, STAND_IN) p_do(34, IUniformBuffer, STAND_IN)        \
  p_do(35, IUniformBufferDescriptor, STAND_IN) p_do(36, IVertexAttributesLayout, STAND_IN)                     \
  p_do(37, IGraphicsContext, FAKE) p_do(38, IGraphicsShaderGenerator, FAKE) p_do(39, IGraphicsDevice, FAKE)    \
  p_do(40, IDraw2DRenderingLayer, FAKE) p_do(41, IDraw3DRenderingLayer, FAKE) p_do(42, IDeviceTexture, STAND_IN) \
  p_do(43, IDeviceTexture1D, STAND_IN) p_do(44, IDeviceImageTexture1D, STAND_IN)                               \
  p_do(45, IDeviceTexture2D, STAND_IN) p_do(46, IDeviceImageTexture2D, STAND_IN)                               \
  p_do(47, IDeviceTexture3D, STAND_IN) p_do(48, IDeviceImageTexture3D, STAND_IN)                               \
  p_do(49, IDeviceVertexBuffer, STAND_IN) p_do(50, IDeviceIndexBuffer, STAND_IN)                               \
  p_do(51, IDeviceUniformBuffer, FAKE) p_do(52, IDeviceMaterial, STAND_IN)                                     \
  p_do(53, IDeviceCommandBuffer2D, FAKE) p_do(54, IDeviceCommandBuffer3D, FAKE) p_do(55, IDeviceDrawable, FAKE) \
  p_do(56, IDeviceWindowDrawable, FAKE) p_do(57, IDeviceOffscreenDrawable, FAKE) p_do(58, IGLSLGenerator, FAKE) \
  p_do(59, IGraphicsEngine, FAKE) p_do(60, IIllustratorEngine, FAKE) p_do(61, IGraphicsEngine2D, FAKE)         \
  p_do(62, IGraphicsEngine3D, FAKE) p_do(63, IDeviceFontFace, FAKE) p_do(64, IDeviceLight, FAKE)               \
  p_do(65, IDevicePathBuffer, STAND_IN) p_do(66, IDeviceStorageBuffer, STAND_IN)

// The address a stand-in factory answers for slot p_slot: distinct per slot, never dereferenced.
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
