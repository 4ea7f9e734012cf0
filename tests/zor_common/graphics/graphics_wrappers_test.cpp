// The wrappers of the device-side graphics interfaces over the fake graphics module: each
// interface's operations sit in their published dispatch slots, and a wrapper creates its one
// inner object only when set up, also under a device back end built on it. The graphics module's
// own test program walks every graphics row (zor_core/module_walks.h).
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <type_traits>
#include <vector>

#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/support/fake_graphics_module.h"
#include "zor_common/support/interface_slot_support.h"
#include "zor_common/wrappers/w_device_command_buffer_2d.h"
#include "zor_common/wrappers/w_device_command_buffer_3d.h"
#include "zor_common/wrappers/w_device_drawable.h"
#include "zor_common/wrappers/w_device_font_face.h"
#include "zor_common/wrappers/w_device_light.h"
#include "zor_common/wrappers/w_device_offscreen_drawable.h"
#include "zor_common/wrappers/w_device_window_drawable.h"
#include "zor_common/wrappers/w_draw_2d_rendering_layer.h"
#include "zor_common/wrappers/w_draw_3d_rendering_layer.h"
#include "zor_common/wrappers/w_glsl_generator.h"
#include "zor_common/wrappers/w_graphics_context.h"
#include "zor_common/wrappers/w_graphics_device.h"
#include "zor_common/wrappers/w_graphics_engine.h"
#include "zor_common/wrappers/w_graphics_engine_2d.h"
#include "zor_common/wrappers/w_graphics_engine_3d.h"
#include "zor_common/wrappers/w_graphics_shader_generator.h"
#include "zor_common/wrappers/w_illustrator_engine.h"
#include "zor_core/core_test_support.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/module_walks.h"
#include "zor_core/wrapper_test_support.h"

namespace graphics_wrappers {

// The lists name the framework's types as the interfaces see them, inside the namespace.
using namespace zor;
using zor_core_test::ExtendedWrapper;
using zor_graphics_test::Fake;
using zor_graphics_test::getFakeGraphicsJournal;

// Every TEST_F in the suite gets a fresh instance of this fixture, so a table entry that one test
// replaces is set up anew for the next. m_appData is inherited from the base.
class GraphicsWrappers : public zor_core_test::InstalledApplicationData {
 protected:
  // The base's SetUp has to be called explicitly, because an override replaces it. It goes first,
  // since the fake module is installed into the m_appData that the base looks after.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    zor_graphics_test::installFakeGraphicsModule(m_appData);
  }
};

// ---- The inner object ----

TEST_F(GraphicsWrappers, TheClassNameIsTheInnerObjects) {
  // The expected name carries no leading W, which shows that the answer comes from the wrapped
  // object and not from the wrapper class. EXPECT_STREQ compares the characters; comparing the two
  // pointers would say nothing about the text.
  WGraphicsContext* context = new ExtendedWrapper<WGraphicsContext>();
  EXPECT_STREQ(context->getClassName().getData(), "GraphicsContext");
  context->release();
}

// ---- Dispatch slots ----

using zor_slot_test::expectSlots;

// The published operation tables, in their order.
const char* const kDeviceNames =
    "getLongName getName getDescription getGraphicsDeviceType getCapabilities initialize getPreferredBlockWidth "
    "getPreferredBlockHeight createWindowDrawable createOffscreenDrawable setDrawableForRendering "
    "prepareForRendering captureFramebufferToImage updateDeviceFontFaceUsedGlyphs createDeviceFontFace "
    "deleteDeviceFontFace updateDeviceTexture2DSubImage copyDeviceTexture2D createDeviceImageTexture2DFromImage "
    "createDeviceImageTexture2DFromSharedTexture updateImageTexture2D createDeviceImageTexture2D "
    "deleteDeviceImageTexture2D updateDeviceMaterial createDeviceMaterial deleteDeviceMaterial "
    "updateDevicePathBufferFromShape2D createDevicePathBufferFromShape2D deleteDevicePathBuffer "
    "updateDeviceVertexBufferSubData createDeviceVertexBuffer deleteDeviceVertexBuffer "
    "updateDeviceIndexBufferSubData createDeviceIndexBuffer deleteDeviceIndexBuffer updateDeviceUniformBuffer "
    "createDeviceUniformBuffer deleteDeviceUniformBuffer updateDeviceStorageBufferSubData "
    "createDeviceStorageBuffer deleteDeviceStorageBuffer beginCommandBuffer2D endCommandBuffer2D "
    "cmdDraw2DSetClipRect cmdDraw2DRestoreClipRect cmdDraw2DLine cmdDraw2DRect cmdDraw2DFramedRect "
    "cmdDraw2DPathBuffer cmdDraw2DText cmdDraw2DTextPrepareResources cmdDraw2DTextBitmapRendering "
    "cmdDraw2DTextPathRendering cmdDraw2DTextInsertCursor cmdDraw2DTextInsertSelectionRect "
    "calculateTextExtentsBitmapRendering calculateTextExtentsPathRendering pointInTextToRender "
    "beginCommandBuffer3D endCommandBuffer3D cmdDraw3DVertexBuffer cmdDraw3DClearDepthBuffer beginFrameRendering "
    "endFrameRendering setViewport setScissor setDisplayScaling clearColor clearDepth drawFilterColorMask "
    "drawFilterImageMask drawFilterGaussianBlur execCommandBuffer2D execCommandBuffer3D getGraphicsDeviceReserved";
// Adjacent literals are joined into one string, so each line but the last must end in a space;
// without it two names would merge into one. setFramebuffer stands twice in a row because a
// repeated name takes a slot for each of its entries.
const char* const kContextNames =
    "getDevice setDevice initialize deinitialize createWindowDrawable createOffscreenDrawable "
    "setDrawableForRendering prepareForRendering captureFramebufferToImage setFramebuffer setFramebuffer "
    "calculateImageExtents calculateTextExtents updateDeviceTexture2DSubImage copyDeviceTexture2D "
    "createDeviceImageTexture2DFromImage createDeviceImageTexture2DFromSharedTexture updateImageTexture2D "
    "createDeviceImageTexture2D updateDeviceMaterial createDeviceMaterial updateDevicePathBufferFromShape2D "
    "createDevicePathBufferFromShape2D updateDeviceVertexBufferSubData createDeviceVertexBuffer "
    "updateDeviceIndexBufferSubData createDeviceIndexBuffer updateDeviceUniformBuffer createDeviceUniformBuffer "
    "updateDeviceStorageBufferSubData createDeviceStorageBuffer createWindowDecorationLayer "
    "beginDraw2DRenderingLayer endDraw2DRenderingLayer cmdDraw2DSetClipRect cmdDraw2DRestoreClipRect "
    "cmdDraw2DLine cmdDraw2DLineColor cmdDraw2DRect cmdDraw2DRectColor cmdDraw2DFramedRect cmdDraw2DPathBuffer "
    "cmdDraw2DText cmdDraw2DTextByRef beginDraw3DRenderingLayer endDraw3DRenderingLayer cmdDraw3DVertexBuffer "
    "cmdDraw3DClearDepthBuffer beginFrameRendering endFrameRendering setViewport setScissor setDisplayScaling "
    "clearColor clearDepth drawFilterColorMask drawFilterImageMask drawFilterGaussianBlur draw2DRenderingLayer "
    "draw3DRenderingLayer pushBackEndFrameCallback getGraphicsContextReserved";
// These sixteen names fill slots 43 to 58 when counted from the end of IObject, so an interface
// built on this one begins at 59. A name added here moves that start too.
const char* const kShaderGeneratorNames =
    "getStorageBindingBase setStorageBindingBase getStorageBindingCount setStorageBindingCount "
    "getStorageInTextures setStorageInTextures getImageTextureMaskCount setImageTextureMaskCount "
    "getLightVolumeTextureCount setLightVolumeTextureCount getMaxImageTextures setMaxImageTextures "
    "getVertexAttributeName getVariableTypeName convertDeviceMaterialToShaders getGraphicsShaderGeneratorReserved";
// Twelve names, slots 43 to 54. The 2D, 3D and illustrator engines all continue from 55, so a
// change to this list shifts the operations of all three.
const char* const kEngineNames =
    "setResourcesHandler getGraphicsContext setGraphicsContext isMaterialTextureModified "
    "updateTexturesAssociatedToMaterial updateMaterialAssociatedToAttribute updateTextureAssociatedToAttribute "
    "beginIteration endIteration getCurrentScene setCurrentScene getGraphicsEngineReserved";
const char* const kEngine2DNames =
    "renderSceneIntoLayer drawScene setPointerFeedbackQuery takePointerFeedbackQuery getPointerFeedbackQuery "
    "pushBackEndFrameCallback getGraphicsEngine2DReserved";
// This differs from the 2D engine's list only in its first two names and its last. The two
// interfaces are siblings over the same engine base, so neither list may lean on the other.
const char* const kIllustratorNames =
    "renderCanvasIntoLayer drawCanvas setPointerFeedbackQuery takePointerFeedbackQuery getPointerFeedbackQuery "
    "pushBackEndFrameCallback getIllustratorEngineReserved";
const char* const kCommandBuffer2DNames =
    "getTransform getMutableTransform setTransform getDrawCommands getMutableDrawCommands clearDrawCommands "
    "getGraphicsDevice setGraphicsDevice getDeviceCommandBuffer2DReserved";
// The list is counted from the end of IObject and not from the 2D command buffer, so the transform
// operations are spelled out again here.
const char* const kCommandBuffer3DNames =
    "getTransform getMutableTransform setTransform getSecondaryTransform getMutableSecondaryTransform "
    "setSecondaryTransform getMaterials getMutableMaterials deleteMaterials getLights getMutableLights "
    "deleteLights getDrawCommands getMutableDrawCommands clearDrawCommands getGraphicsDevice setGraphicsDevice "
    "getDeviceCommandBuffer3DReserved";
const char* const kLayer2DNames =
    "getTransform getMutableTransform setTransform getDeviceCommandBuffer2D setDeviceCommandBuffer2D "
    "getComposedDrawCommands getMutableComposedDrawCommands deleteComposedDrawCommands "
    "getDraw2DRenderingLayerReserved";
// The first twelve names match those of the 3D command buffer, slots 43 to 54. The two part at
// slot 55, which is getDeviceCommandBuffer3D here and getDrawCommands there, so the lists cannot
// be swapped.
const char* const kLayer3DNames =
    "getTransform getMutableTransform setTransform getSecondaryTransform getMutableSecondaryTransform "
    "setSecondaryTransform getMaterials getMutableMaterials deleteMaterials getLights getMutableLights "
    "deleteLights getDeviceCommandBuffer3D setDeviceCommandBuffer3D getComposedDrawCommands "
    "getMutableComposedDrawCommands deleteComposedDrawCommands getDraw3DRenderingLayerReserved";
const char* const kFontFaceNames =
    "isUsed setUsed getFontSizeMetrics getMutableFontSizeMetrics setFontSizeMetrics getGraphicsDevice "
    "setGraphicsDevice getDeviceFontFaceReserved";

// Callers reach a virtual operation by its index in the table, so inserting or reordering one
// shifts those behind it for code already built against the old order. The test starts at the end
// of IObject and hands each base's end to the interfaces derived from it. It needs no fixture, as
// it looks at member pointers and creates no objects.
TEST(GraphicsInterfaceSlots, EachInterfaceKeepsThePublishedOrderAfterItsBase) {
  // Every interface's own operations follow IObject's 43 entries: its two destructors and its
  // operations.
  const size_t objectEnd = zor_core_test::slotOf(&IObject::getObjectReserved) + 1;
  // The reserved operation is IObject's last, at slot 42, which gives 43 as the next free one.
  // This is an ASSERT because the starts below are all derived from it; a wrong value would only
  // produce a run of misleading failures.
  ASSERT_EQ(objectEnd, 43u);

  // The macro pairs the interface with its operation list, and the names are then expected from
  // the given slot on: getLongName at 43, getName at 44, and so forth.
  expectSlots(ZOR_SLOT_ENTRIES(IGraphicsDevice, ZOR_GRAPHICS_DEVICE_OPERATIONS), objectEnd, kDeviceNames);
  expectSlots(ZOR_SLOT_ENTRIES(IGraphicsContext, ZOR_GRAPHICS_CONTEXT_OPERATIONS), objectEnd, kContextNames);
  // The returned end is kept because the GLSL generator extends this interface: 43 plus sixteen
  // operations is 59.
  const size_t generatorEnd = expectSlots(
      ZOR_SLOT_ENTRIES(IGraphicsShaderGenerator, ZOR_GRAPHICS_SHADER_GENERATOR_OPERATIONS), objectEnd,
      kShaderGeneratorNames);
  // The derived generator adds a single operation, so its reserved entry is expected directly at
  // slot 59.
  expectSlots(ZOR_SLOT_ENTRIES(IGLSLGenerator, ZOR_GLSL_GENERATOR_OPERATIONS), generatorEnd,
              "getGLSLGeneratorReserved");
  // The end of the engine base, 43 plus twelve or 55, is the common start of the three engine
  // interfaces checked next.
  const size_t engineEnd =
      expectSlots(ZOR_SLOT_ENTRIES(IGraphicsEngine, ZOR_GRAPHICS_ENGINE_OPERATIONS), objectEnd, kEngineNames);
  expectSlots(ZOR_SLOT_ENTRIES(IGraphicsEngine2D, ZOR_GRAPHICS_ENGINE_2D_OPERATIONS), engineEnd, kEngine2DNames);
  expectSlots(ZOR_SLOT_ENTRIES(IGraphicsEngine3D, ZOR_GRAPHICS_ENGINE_3D_OPERATIONS), engineEnd,
              "renderSceneIntoLayer drawScene getGraphicsEngine3DReserved");
  expectSlots(ZOR_SLOT_ENTRIES(IIllustratorEngine, ZOR_ILLUSTRATOR_ENGINE_OPERATIONS), engineEnd,
              kIllustratorNames);
  expectSlots(ZOR_SLOT_ENTRIES(IDeviceCommandBuffer2D, ZOR_DEVICE_COMMAND_BUFFER_2D_OPERATIONS), objectEnd,
              kCommandBuffer2DNames);
  expectSlots(ZOR_SLOT_ENTRIES(IDeviceCommandBuffer3D, ZOR_DEVICE_COMMAND_BUFFER_3D_OPERATIONS), objectEnd,
              kCommandBuffer3DNames);
  expectSlots(ZOR_SLOT_ENTRIES(IDraw2DRenderingLayer, ZOR_DRAW_2D_RENDERING_LAYER_OPERATIONS), objectEnd,
              kLayer2DNames);
  expectSlots(ZOR_SLOT_ENTRIES(IDraw3DRenderingLayer, ZOR_DRAW_3D_RENDERING_LAYER_OPERATIONS), objectEnd,
              kLayer3DNames);
  // Three operations take slots 43 to 45. The window and offscreen drawables both continue at 46,
  // so getWindow and getWidth share a slot number in their separate tables.
  const size_t drawableEnd = expectSlots(ZOR_SLOT_ENTRIES(IDeviceDrawable, ZOR_DEVICE_DRAWABLE_OPERATIONS),
                                         objectEnd, "getGraphicsDevice setGraphicsDevice getDeviceDrawableReserved");
  expectSlots(ZOR_SLOT_ENTRIES(IDeviceWindowDrawable, ZOR_DEVICE_WINDOW_DRAWABLE_OPERATIONS), drawableEnd,
              "getWindow getDeviceWindowDrawableReserved");
  expectSlots(ZOR_SLOT_ENTRIES(IDeviceOffscreenDrawable, ZOR_DEVICE_OFFSCREEN_DRAWABLE_OPERATIONS), drawableEnd,
              "getWidth setWidth getHeight setHeight getDeviceOffscreenDrawableReserved");
  expectSlots(ZOR_SLOT_ENTRIES(IDeviceFontFace, ZOR_DEVICE_FONT_FACE_OPERATIONS), objectEnd, kFontFaceNames);
  expectSlots(ZOR_SLOT_ENTRIES(IDeviceLight, ZOR_DEVICE_LIGHT_OPERATIONS), objectEnd,
              "getGraphicsDevice setGraphicsDevice getDeviceLightReserved");
}

// ---- Setting up ----

// A wrapper as it stands before any class built on it sets it up.
class BareContext : public WGraphicsContext {
 public:
  // Gives the test a look at the inherited pointer. It adds no reference, so the result must not
  // be released and is usable only while the wrapper lives.
  IGraphicsContext* inner() const { return m_interfaceObject; }
};

// BareContext has no constructor that sets it up, so the test can observe the state before, after
// the first call and after a repeated one.
TEST_F(GraphicsWrappers, OnlySettingUpCreatesTheInnerObjectAndOnlyOnce) {
  BareContext* context = new BareContext();
  EXPECT_EQ(context->inner(), nullptr);
  // An empty journal shows that construction did not ask the module for an object at all, which
  // the null pointer alone would not prove.
  EXPECT_TRUE(getFakeGraphicsJournal().m_createdSlots.empty());
  context->initObjectInterface();
  IGraphicsContext* inner = context->inner();
  // The second call must change nothing. A new inner object would show up as a different pointer
  // or as a second entry in the journal.
  context->initObjectInterface();
  EXPECT_EQ(context->inner(), inner);
  // Comparing the whole vector checks the slot and the number of creations together: a repeat
  // would give {37, 37}. The braces matter, as parentheses would build a vector of 37 zeros.
  EXPECT_EQ(getFakeGraphicsJournal().m_createdSlots, std::vector<uint32_t>{37});
  // The inner object must name the wrapper as its outer object. The cast makes both sides IObject
  // pointers, so the comparison is between addresses of the same base.
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(context));
  context->release();
}

// A device back end: it answers one operation itself and leaves the others to the inner device.
class TestBackEnd : public WGraphicsDevice {
 public:
  // Sets itself up during construction, unlike BareContext, so the inner device exists as soon as
  // new returns. The call stands in the body, by which time the WGraphicsDevice part is complete.
  TestBackEnd() { initObjectInterface(); }
  const String& getLongName() const override {
    // The operation returns a reference, so the string has to outlive the call; a local without
    // static would leave the caller with a dangling one.
    static const String s_name("Test Renderer");
    return s_name;
  }
  IGraphicsDevice* inner() const { return m_interfaceObject; }
};

// Walks every operation of the device's list through the wrapper but the one the back end answers.
struct ForwardedUnlessOverridden {
  // Held as the interface type, so that the walked calls go through the dispatch table and reach
  // the back end's overrides where there are any.
  IGraphicsDevice* m_wrapper;

  // R and F do not appear among the parameters, so the walk has to name them explicitly, while M
  // is deduced from the member pointer.
  template <typename R, typename F, typename M>
  void visit(M p_member, const char* p_key) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // key beginning with "getLongName(" gives 0 and is skipped; one beginning with "getName("
    // gives npos and is checked. The parenthesis keeps a longer name with the same beginning from
    // being skipped.
    if (std::string(p_key).rfind("getLongName(", 0) != 0) {
      zor_core_test::OperationCaller<F>::template check<R>(m_wrapper, p_member, p_key);
    }
  }
};

TEST_F(GraphicsWrappers, ABackEndAnswersWhatItOverridesAndForwardsTheRest) {
  TestBackEnd* backEnd = new TestBackEnd();
  // Construction alone must have created exactly one object, from slot 39, with no call to
  // initObjectInterface by the test.
  EXPECT_EQ(getFakeGraphicsJournal().m_createdSlots, std::vector<uint32_t>{39});
  EXPECT_EQ(backEnd->inner()->getTLIObject(), static_cast<IObject*>(backEnd));

  IGraphicsDevice* wrapper = backEnd;
  // Cleared so that the emptiness check below speaks for getLongName alone: had the call been
  // passed to the inner device, it would have left a record.
  zor_core_test::getOperationCalls().clear();
  EXPECT_STREQ(wrapper->getLongName().getData(), "Test Renderer");
  EXPECT_TRUE(zor_core_test::getOperationCalls().empty());
  // The companion the back end hands out is its inner device's.
  ForwardedUnlessOverridden walk{wrapper};
  InterfaceDeclaration<IGraphicsDevice>::visitOperations(walk);
  backEnd->release();
}

TEST_F(GraphicsWrappers, AWrapperWithoutAnInnerObjectFromTheTableEndsTheProcess) {
  // The statement runs in a child process, so the allocator that yields nothing does not reach
  // this process. It is installed before the back end is built, because the constructor is what
  // asks for the inner device. GoogleTest matches only standard error, so dup2 sends standard
  // output there too, and the assertion text is found on either stream. The parentheses are
  // escaped because the text is a regular expression.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<IGraphicsDevice>(m_appData, &zor_core_test::allocateNothing<IGraphicsDevice>);
        new TestBackEnd();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceGraphicsDevice != NULL\\)");
}

// ---- Level services ----

template <typename W>
constexpr bool hasCopyForm() {
  // The expression is only checked for validity and never run. Since W is a template parameter, a
  // missing copy_Backwards yields false instead of a compile error.
  return requires(W* p_wrapper) { p_wrapper->copy_Backwards(p_wrapper); };
}

// A font face whose companion notes the services run on it.
class FontFaceWithCompanion : public Fake<IDeviceFontFace> {
 public:
  // Recording the call lets the test see that the services fetched the companion through this
  // operation.
  DeviceFontFaceReserved* getDeviceFontFaceReserved() const override {
    zor_core_test::recordCall("getDeviceFontFaceReserved");
    return &m_companion;
  }

 private:
  // The getter is const yet hands out a non-const pointer to this member, which only mutable
  // allows.
  mutable zor_core_test::RecordingReserved m_companion;
};

TEST_F(GraphicsWrappers, AShortLevelRunsItsLifetimeServicesOnItsCompanionAndHasNoCopy) {
  // The allocator has to be replaced before the wrapper is created, because setting up takes the
  // inner object from the table; afterwards the wrapper would already hold the module's own fake.
  zor_setInterfaceAllocator<IDeviceFontFace>(m_appData,
                                             &zor_core_test::allocateAs<IDeviceFontFace, FontFaceWithCompanion>);
  auto* face = new ExtendedWrapper<WDeviceFontFace>();
  zor_core_test::expectLevelServices<WDeviceFontFace>(face, nullptr, nullptr, "getDeviceFontFaceReserved");
  face->release();
  static_assert(!hasCopyForm<WDeviceFontFace>());
  // The type of a pointer to an inherited member names the class that declares it, not the class
  // it was looked up in. That is how these two lines prove at compile time which level supplies
  // the service.
  static_assert(std::is_same_v<decltype(&WGraphicsDevice::init_This), void (WGraphicsDeviceT<IGraphicsDevice>::*)()>);
  static_assert(std::is_same_v<decltype(&WGLSLGenerator::release_This), void (WGLSLGeneratorT<IGLSLGenerator>::*)()>);
}

// An engine level's services are the root wrapper's: none of its own.
template <typename W, typename I>
constexpr bool hasNoLevelServicesOfItsOwn() {
  // If an engine level declared its own init_This or release_This, the pointer's type would name
  // that level instead of WObjectT<I> and the comparison would fail. The copy and the serialized
  // read must not even compile as calls.
  return std::is_same_v<decltype(&W::init_This), void (WObjectT<I>::*)()> &&
         std::is_same_v<decltype(&W::release_This), void (WObjectT<I>::*)()> &&
         !hasCopyForm<W>() &&
         !requires(W* p_wrapper) { p_wrapper->readSerialized_Backwards(nullptr); };
}
// Checked while compiling, so a violation stops the build before any test runs. Each wrapper is
// paired with its own interface, because WObjectT<I> is a different type for each I.
static_assert(hasNoLevelServicesOfItsOwn<WGraphicsEngine, IGraphicsEngine>());
static_assert(hasNoLevelServicesOfItsOwn<WGraphicsEngine2D, IGraphicsEngine2D>());
static_assert(hasNoLevelServicesOfItsOwn<WGraphicsEngine3D, IGraphicsEngine3D>());
static_assert(hasNoLevelServicesOfItsOwn<WIllustratorEngine, IIllustratorEngine>());

}  // namespace graphics_wrappers
