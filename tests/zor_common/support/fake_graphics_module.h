// A graphics module for the tests of the graphics interface layer: it fills the application data's
// 71 graphics slots as the graphics module does, with a factory per interface that notes its slot
// and hands out the recording fake made from the interface's declaration, and with four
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

namespace zor_graphics_test {

using namespace zor;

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
// The level under an attribute's recording levels that records those operations of IObject.
template <typename Base>
class GraphicsAttributeObjectRecording : public Base {
  typedef zor_core_test::RecordingAnswer Answer;

 public:
  ZOR_GRAPHICS_ATTRIBUTE_OBJECT_OPERATIONS(ZOR_ANSWER_OPERATION)
};

// The recording fake of each graphics interface: it answers, as the graphics module's classes do,
// its interface's type name.
template <typename I>
struct FakeOf {
  class Type : public zor_core_test::RecordingFake<I> {
   public:
    const String& getClassName() const override { return zor_getNameAssociatedToType<I>(); }
  };
};
// An attribute's fake records the operations of IObject it answers for its wrapper as well, its
// name and its clone among them, so it has no top of its own.
template <typename I>
using AttributeFake = typename zor_core_test::RecordingLevels<I, GraphicsAttributeObjectRecording<ObjectT<I>>>::Type;
#define ZOR_GRAPHICS_ATTRIBUTE_FAKE(p_interface) \
  template <>                                    \
  struct FakeOf<p_interface> {                   \
    typedef AttributeFake<p_interface> Type;     \
  };
ZOR_GRAPHICS_ATTRIBUTE_FAKE(ITextureGraphicsAttribute)
ZOR_GRAPHICS_ATTRIBUTE_FAKE(IMaterialGraphicsAttribute)
ZOR_GRAPHICS_ATTRIBUTE_FAKE(IDrawingAttribute)
ZOR_GRAPHICS_ATTRIBUTE_FAKE(IMeshGraphicsAttribute)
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
