// The graphics type names: all 203 in their published order, each built once and then handed out
// as the same object without allocating, also when two threads make the first call together.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/values/graphics_type_names.h"

// The sanitizers' runtimes see every allocation of the process, the framework heap's included, and
// call a hook for each; g++ ships no header that declares it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*p_malloc)(const volatile void*, size_t),
                                                         void (*p_free)(const volatile void*));
// Defined only in sanitizer builds. Without it the allocation count is left out and the test for
// repeated calls compares addresses alone.
#define ZOR_TEST_COUNTS_ALLOCATIONS 1
#endif

namespace {

using namespace zor;

// The value types of the material inputs, as published.
const char* const kValueArguments[] = {
    "int8", "uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64", "float", "double", "String",
    "Vector2{int32}", "Vector2{int64}", "Vector2{float}", "Vector3{float}", "Vector4{float}", "Vector2{double}",
    "Vector3{double}", "Vector4{double}", "Matrix3x3{float}", "Matrix3x3{double}", "Matrix4x4{float}",
    "Matrix4x4{double}", "RectSize{int32}", "RectSize{int64}", "RectSize{float}", "RectSize{double}", "Rect{int32}",
    "Rect{int64}", "Rect{float}", "Rect{double}", "BoxSize{float}", "BoxSize{double}", "Box{float}", "Box{double}",
    "ExtPositionX{float}", "ExtPositionX{double}", "ExtPositionY{float}", "ExtPositionY{double}",
    "ExtPositionZ{float}", "ExtPositionZ{double}", "ExtDimensionWidth{float}", "ExtDimensionWidth{double}",
    "ExtDimensionHeight{float}", "ExtDimensionHeight{double}", "ExtDimensionDepth{float}",
    "ExtDimensionDepth{double}", "ExtVector2{int32}", "ExtVector2{int64}", "ExtVector2{float}", "ExtVector3{float}",
    "ExtVector2{double}", "ExtVector3{double}", "ExtRect{int32}", "ExtRect{int64}", "ExtRect{float}",
    "ExtRect{double}", "ExtBox{float}", "ExtBox{double}", "ColorRGB{float}", "ColorRGB{double}", "ColorRGBA{float}",
    "ColorRGBA{double}"};

// The 67 interfaces in the graphics table's order.
const char* const kInterfaceNames[] = {
    "MaterialGraphicsAttribute", "TextureGraphicsAttribute", "DrawingAttribute", "MeshGraphicsAttribute",
    "MaterialNode", "ScalarMaterialNode", "Vector2MaterialNode", "Vector3MaterialNode", "Vector4MaterialNode",
    "Matrix3x3MaterialNode", "Matrix4x4MaterialNode", "ColorRGBMaterialNode", "ColorRGBAMaterialNode",
    "PatternTexture2DMaterialNode", "LinearPatternTexture2DMaterialNode", "RadialPatternTexture2DMaterialNode",
    "ShaderProgramTexture2DMaterialNode", "ImageTexture2DMaterialNode", "OperatorMaterialNode",
    "FunctionMaterialNode", "MaterialStage", "DisplacementMaterialStage", "BaseColorMaterialStage",
    "LightingMaterialStage", "OpacityMaterialStage", "EmissiveMaterialStage", "Material", "Texture", "Texture1D",
    "ImageTexture1D", "Texture2D", "ImageTexture2D", "Texture3D", "ImageTexture3D", "UniformBuffer",
    "UniformBufferDescriptor", "VertexAttributesLayout", "GraphicsContext", "GraphicsShaderGenerator",
    "GraphicsDevice", "Draw2DRenderingLayer", "Draw3DRenderingLayer", "DeviceTexture", "DeviceTexture1D",
    "DeviceImageTexture1D", "DeviceTexture2D", "DeviceImageTexture2D", "DeviceTexture3D", "DeviceImageTexture3D",
    "DeviceVertexBuffer", "DeviceIndexBuffer", "DeviceUniformBuffer", "DeviceMaterial", "DeviceCommandBuffer2D",
    "DeviceCommandBuffer3D", "DeviceDrawable", "DeviceWindowDrawable", "DeviceOffscreenDrawable", "GLSLGenerator",
    "GraphicsEngine", "IllustratorEngine", "GraphicsEngine2D", "GraphicsEngine3D", "DeviceFontFace", "DeviceLight",
    "DevicePathBuffer", "DeviceStorageBuffer"};

// Builds the reference list from literal text, independent of the type headers. The parts add up
// as 2 value types, 63 material inputs, 62 sampler controls without String, 1 for the GUID
// reference, 5 path records, 67 interfaces and 3 draw commands: 203. A new type must be added here
// at its published position, and the pinned totals in the tests change with it.
std::vector<std::string> expectedNames() {
  std::vector<std::string> names = {"VertexAttributeInfo", "UVMapping2D"};
  for (const char* argument : kValueArguments) {
    names.push_back(std::string("MaterialInput{") + argument + "}");
  }
  for (const char* argument : kValueArguments) {
    // Wrapped in std::string to compare the text; comparing the two char pointers directly would
    // compare addresses.
    if (std::string(argument) != "String") {
      names.push_back(std::string("SamplerControl{") + argument + "}");
    }
  }
  // Stands after the other sampler controls and takes the place String has among the material
  // inputs, though not its position.
  names.push_back("SamplerControl{ObjectGUIDReference}");
  for (const char* record : {"GPUPathSegment", "GPUPathContour", "GPUPathData", "GPUPathSegmentShaderData",
                             "GPUPathContourShaderData"}) {
    names.push_back(record);
  }
  for (const char* name : kInterfaceNames) {
    names.push_back(name);
  }
  for (const char* record : {"DeviceDraw2DCommand", "DeviceDraw2DTextCommand", "DeviceDraw3DCommand"}) {
    names.push_back(record);
  }
  return names;
}

#define ZOR_TEST_INTERFACES(p_do)                                                                                   \
  p_do(IMaterialGraphicsAttribute) p_do(ITextureGraphicsAttribute) p_do(IDrawingAttribute)                          \
  p_do(IMeshGraphicsAttribute) p_do(IMaterialNode) p_do(IScalarMaterialNode) p_do(IVector2MaterialNode)             \
  p_do(IVector3MaterialNode) p_do(IVector4MaterialNode) p_do(IMatrix3x3MaterialNode) p_do(IMatrix4x4MaterialNode)   \
  p_do(IColorRGBMaterialNode) p_do(IColorRGBAMaterialNode) p_do(IPatternTexture2DMaterialNode)                      \
  p_do(ILinearPatternTexture2DMaterialNode) p_do(IRadialPatternTexture2DMaterialNode)                               \
  p_do(IShaderProgramTexture2DMaterialNode) p_do(IImageTexture2DMaterialNode) p_do(IOperatorMaterialNode)           \
  p_do(IFunctionMaterialNode) p_do(IMaterialStage) p_do(IDisplacementMaterialStage) p_do(IBaseColorMaterialStage)   \
  p_do(ILightingMaterialStage) p_do(IOpacityMaterialStage) p_do(IEmissiveMaterialStage) p_do(IMaterial)             \
  p_do(ITexture) p_do(ITexture1D) p_do(IImageTexture1D) p_do(ITexture2D) p_do(IImageTexture2D) p_do(ITexture3D)     \
  p_do(IImageTexture3D) p_do(IUniformBuffer) p_do(IUniformBufferDescriptor) p_do(IVertexAttributesLayout)           \
  p_do(IGraphicsContext) p_do(IGraphicsShaderGenerator) p_do(IGraphicsDevice) p_do(IDraw2DRenderingLayer)           \
  p_do(IDraw3DRenderingLayer) p_do(IDeviceTexture) p_do(IDeviceTexture1D) p_do(IDeviceImageTexture1D)               \
  p_do(IDeviceTexture2D) p_do(IDeviceImageTexture2D) p_do(IDeviceTexture3D) p_do(IDeviceImageTexture3D)             \
  p_do(IDeviceVertexBuffer) p_do(IDeviceIndexBuffer) p_do(IDeviceUniformBuffer) p_do(IDeviceMaterial)               \
  p_do(IDeviceCommandBuffer2D) p_do(IDeviceCommandBuffer3D) p_do(IDeviceDrawable) p_do(IDeviceWindowDrawable)       \
  p_do(IDeviceOffscreenDrawable) p_do(IGLSLGenerator) p_do(IGraphicsEngine) p_do(IIllustratorEngine)                \
  p_do(IGraphicsEngine2D) p_do(IGraphicsEngine3D) p_do(IDeviceFontFace) p_do(IDeviceLight) p_do(IDevicePathBuffer)  \
  p_do(IDeviceStorageBuffer)

// Every type-name function of the graphics types, called in the published order.
std::vector<const String*> allNames() {
  // Holds addresses rather than text, so callers can check the wording and also whether two calls
  // gave the same object.
  std::vector<const String*> names;
// Taking the address works because the function returns a reference to a lasting object. These
// three macros are local helpers and are undefined again before the function returns.
#define ZOR_TEST_NAME_OF(p_type) names.push_back(&zor_getNameAssociatedToType<p_type>());
// The argument lists hand over a type and its text. The text is dropped here, so the expected
// wording comes from the tables in this test and not from the list that is being checked.
#define ZOR_TEST_MATERIAL_INPUT(p_type, p_text) ZOR_TEST_NAME_OF(MaterialInput<p_type>)
#define ZOR_TEST_SAMPLER_CONTROL(p_type, p_text) ZOR_TEST_NAME_OF(SamplerControl<p_type>)
  // From here on the sequence has to follow expectedNames() step by step. A swapped pair would
  // leave the total right and fail on the index comparison.
  ZOR_TEST_NAME_OF(VertexAttributeInfo)
  ZOR_TEST_NAME_OF(UVMapping2D)
  ZOR_MATERIAL_INPUT_ARGUMENTS(ZOR_TEST_MATERIAL_INPUT)
  ZOR_SAMPLER_CONTROL_ARGUMENTS(ZOR_TEST_SAMPLER_CONTROL)
  ZOR_TEST_NAME_OF(GPUPathSegment)
  ZOR_TEST_NAME_OF(GPUPathContour)
  ZOR_TEST_NAME_OF(GPUPathData)
  ZOR_TEST_NAME_OF(GPUPathSegmentShaderData)
  ZOR_TEST_NAME_OF(GPUPathContourShaderData)
  ZOR_TEST_INTERFACES(ZOR_TEST_NAME_OF)
  ZOR_TEST_NAME_OF(DeviceDraw2DCommand)
  ZOR_TEST_NAME_OF(DeviceDraw2DTextCommand)
  ZOR_TEST_NAME_OF(DeviceDraw3DCommand)
#undef ZOR_TEST_NAME_OF
#undef ZOR_TEST_MATERIAL_INPUT
#undef ZOR_TEST_SAMPLER_CONTROL
  return names;
}

TEST(GraphicsTypeNames, AllTwoHundredAndThreeComeInThePublishedOrderAndDiffer) {
  const std::vector<std::string> expected = expectedNames();
  // Checks the reference list itself first, so a slip in the tables above is reported as such and
  // not as a long run of shifted names.
  ASSERT_EQ(expected.size(), 203u);
  const std::vector<const String*> names = allNames();
  // Equal sizes are required before the loop, which indexes both vectors with one counter.
  ASSERT_EQ(names.size(), expected.size());
  // Collects the text, not the addresses, so two types that share a name would bring the count
  // below 203 even though their String objects differ.
  std::set<std::string> distinct;
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(std::string(names[i]->getData()), expected[i]) << "at " << i;
    distinct.insert(names[i]->getData());
  }
  EXPECT_EQ(distinct.size(), 203u);
  // String takes a material input only, the GUID reference a sampler control only.
  EXPECT_EQ(distinct.count("SamplerControl{String}"), 0u);
  // ObjectGUIDReference was added to the sampler controls alone, so its material input must not
  // turn up.
  EXPECT_EQ(distinct.count("MaterialInput{ObjectGUIDReference}"), 0u);
  // Braces take the place of the angle brackets at both nesting levels.
  EXPECT_STREQ(zor_getNameAssociatedToType<MaterialInput<Matrix3x3<float>>>().getData(),
               "MaterialInput{Matrix3x3{float}}");
  EXPECT_STREQ(zor_getNameAssociatedToType<IDeviceImageTexture2D>().getData(), "DeviceImageTexture2D");
}

TEST(GraphicsTypeNames, EveryCallAnswersTheSameObjectWithoutAllocating) {
  // This pass builds the names before counting starts, so whatever is allocated for a first call
  // falls outside the measurement.
  const std::vector<const String*> first = allNames();
#ifdef ZOR_TEST_COUNTS_ALLOCATIONS
  // The hooks are plain function pointers, so their lambdas can't capture anything and reach the
  // counter and switch as statics. Both are atomic because the runtime may call a hook from
  // whichever thread allocates.
  static std::atomic<int> s_allocations{0};
  static std::atomic<bool> s_counting{false};
  // The installer returns 0 on failure. The hooks stay installed after this test, so the switch is
  // what confines counting to the short stretches below.
  ASSERT_NE(__sanitizer_install_malloc_and_free_hooks(
                [](const volatile void*, size_t) {
                  if (s_counting) {
                    ++s_allocations;
                  }
                },
                [](const volatile void*) {}),
            0);
  std::vector<const String*> second;
  // Room is reserved up front, so that push_back doesn't allocate while counting is on. The 67
  // interfaces plus 4 further types make 71 entries, well within the 203 reserved.
  second.reserve(first.size());
  s_counting = true;
#define ZOR_TEST_AGAIN(p_type) second.push_back(&zor_getNameAssociatedToType<p_type>());
  // All interfaces are asked again, together with one representative each of the material inputs,
  // sampler controls, path records and draw commands.
  ZOR_TEST_INTERFACES(ZOR_TEST_AGAIN)
  ZOR_TEST_AGAIN(MaterialInput<float>)
  ZOR_TEST_AGAIN(SamplerControl<ObjectGUIDReference>)
  ZOR_TEST_AGAIN(GPUPathData)
  ZOR_TEST_AGAIN(DeviceDraw2DTextCommand)
#undef ZOR_TEST_AGAIN
  s_counting = false;
  // Counting is switched off before this check, so allocations made by the test framework don't
  // enter the result.
  EXPECT_EQ(s_allocations.load(), 0);
  // The count sees the framework heap.
  s_counting = true;
  // A control for the zero above: one deliberate allocation has to raise the counter from 0 to 1.
  // If the hooks weren't being called, the zero would prove nothing, and this is where it would
  // show.
  int* control = new int(1);
  s_counting = false;
  // The counter ignores releases, and counting is already off here.
  delete control;
  EXPECT_EQ(s_allocations.load(), 1);
#endif
  // Runs in every build and compares the pointers one by one, so each of the 203 functions must
  // return the same object as in the first pass. allNames() allocates its own vector, which is why
  // it stays outside the counted stretch.
  EXPECT_EQ(allNames(), first);
}

TEST(GraphicsTypeNames, TwoThreadsMakingTheFirstCallGetOneObject) {
  // Holds both threads in their loops until they exist, so that the two calls come as close
  // together as possible.
  std::atomic<bool> start{false};
  // Each thread writes its own element, so the results need no lock.
  const String* seen[2] = {nullptr, nullptr};
  std::vector<std::thread> threads;
  for (int i = 0; i < 2; ++i) {
    // The index is captured by value because the loop variable changes and goes away while the
    // threads run. The flag and the results are captured by reference and stay alive until the
    // joins below.
    threads.emplace_back([&start, &seen, i] {
      while (!start) {
      }
      seen[i] = &zor_getNameAssociatedToType<SamplerControl<ColorRGBA<double>>>();
    });
  }
  start = true;
  // The elements may be read only after the joins, which make the threads' writes visible here.
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Compares addresses: two String objects with equal text would fail.
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_STREQ(seen[0]->getData(), "SamplerControl{ColorRGBA{double}}");
}

}  // namespace
