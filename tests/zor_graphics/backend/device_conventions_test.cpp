// The conventions every back end opens its operations with: identities, capability tables, the
// state defaults and the precondition checks with their texts in check order, run on a fake device
// that hosts them.
#include "zor_graphics/backend/device_conventions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_device_conventions_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::FAKE_RESOURCE_GUIDS;
using zor_graphics_test::FakeCairoDevice;
using zor_graphics_test::FakeCommandBuffer2D;
using zor_graphics_test::FakeImageTexture2D;
using zor_graphics_test::FakeResourceKind;
using zor_graphics_test::FakeVulkanDevice;

// The table of fake class GUIDs is indexed by the resource kind, so its order must follow the
// enumeration.
const GUID_t TEXTURE_GUID = FAKE_RESOURCE_GUIDS[static_cast<uint32_t>(FakeResourceKind::IMAGE_TEXTURE_2D)];
const GUID_t BUFFER_GUID = FAKE_RESOURCE_GUIDS[static_cast<uint32_t>(FakeResourceKind::COMMAND_BUFFER_2D)];
// Stands for a class that the fakes here do not have; passing it as the expected class makes the
// class check fail while all the others pass.
const GUID_t OTHER_GUID = zor_makeGUID("00000000-0000-0000-0000-0000000000aa");

// Gives each test two devices: the conventions work for m_device, and whatever belongs to m_other
// counts as foreign. The fake Cairo device is also used where the conventions are made for another
// back end, since the identity comes from the enumeration value and not from the device.
class DeviceConventionsTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before the devices are made and torn down after they are
    // released, so they exist only while its environment does.
    GraphicsTest::SetUp();
    m_device = new FakeCairoDevice();
    m_other = new FakeVulkanDevice();
  }
  void TearDown() override {
    m_other->release();
    m_device->release();
    GraphicsTest::TearDown();
  }

  // The caller owns the texture and releases it before the test ends, while the device it was
  // given is still alive.
  FakeImageTexture2D* textureOf(IGraphicsDevice* p_device) {
    FakeImageTexture2D* texture = new FakeImageTexture2D();
    texture->setGraphicsDevice(p_device);
    return texture;
  }

  FakeCairoDevice* m_device = nullptr;
  FakeVulkanDevice* m_other = nullptr;
};

// Pins names, log tag and capability values for the three back ends, and how the filling treats a
// map that already has entries.
TEST_F(DeviceConventionsTest, EachBackEndHasItsIdentityAndCapabilityTable) {
  struct Row {
    DeviceBackEndEnum m_backEnd;
    const char* m_className;
    const char* m_longName;
    const char* m_name;
    GraphicsDeviceTypeEnum m_type;
    // Capability keys run from 1 to 10, so the value of a key stands at index key - 1; key 9, for
    // example, is at index 8.
    uint32_t m_capabilities[10];
    bool_t m_keepsKey11;
    const char* m_tag;
  };
  // Vulkan and OpenGL have equal capability values and differ in what becomes of a key outside the
  // table: OpenGL leaves key 11 in the map and the other two drop it.
  const Row rows[] = {
      {DeviceBackEndEnum::CAIRO, "CairoGraphicsDevice", "ZOR Cairo Renderer", "cairo", GraphicsDeviceTypeEnum::CAIRO,
       {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, FALSE, "lib_cairo"},
      {DeviceBackEndEnum::VULKAN, "VulkanGraphicsDevice", "ZOR Vulkan Renderer", "vulkan",
       GraphicsDeviceTypeEnum::VULKAN, {1, 1, 1, 1, 0, 1, 1, 0, 1, 1}, FALSE, "lib_vulkan"},
      {DeviceBackEndEnum::OPENGL, "OpenGLDevice", "OpenGL Graphics Device", "OpenGL", GraphicsDeviceTypeEnum::OPENGL,
       {1, 1, 1, 1, 0, 1, 1, 0, 1, 1}, TRUE, "lib_openGL"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_name);
    const DeviceIdentity& identity = zor_getDeviceIdentity(row.m_backEnd);
    EXPECT_STREQ(identity.m_className, row.m_className);
    EXPECT_STREQ(identity.m_longName, row.m_longName);
    EXPECT_STREQ(identity.m_name, row.m_name);
    EXPECT_EQ(identity.m_type, row.m_type);
    EXPECT_STREQ(identity.m_logTag, row.m_tag);
    // A map left over from earlier use: the GPU devices but OpenGL start from an empty one.
    HashMap<uint32_t, uint32_t> capabilities;
    capabilities.pushBack(11, 1, nullptr);
    // Key 3 starts with 7, a value that no row contains, so finding 1 afterwards proves that the
    // old entry was overwritten and not merely kept.
    capabilities.pushBack(3, 7, nullptr);
    zor_fillDeviceCapabilities(row.m_backEnd, capabilities);
    // Ten keys come from the table. For OpenGL the leftover key 11 is added to them, which makes
    // 11; for the others the map was emptied first.
    EXPECT_EQ(capabilities.getSize(), row.m_keepsKey11 ? 11u : 10u);
    EXPECT_EQ(capabilities.find(11) != capabilities.end(), static_cast<bool>(row.m_keepsKey11));
    for (uint32_t key = 1; key <= 10; ++key) {
      HashMap<uint32_t, uint32_t>::iterator found = capabilities.find(key);
      // Stops before the iterator is used if a key is missing, as reading through end() is
      // undefined.
      ASSERT_NE(found, capabilities.end());
      EXPECT_EQ(found->m_second, row.m_capabilities[key - 1]) << key;
    }
  }
  EXPECT_STREQ(zor_getDeviceIdentity(DeviceBackEndEnum::CAIRO).m_description,
               "The basic Cairo 2D renderer provided by Orvantis Framework");
}

// Relies on default construction alone: no initialising call is made, so these are the values a
// device has before its back end sets anything.
TEST_F(DeviceConventionsTest, SettingsAndStateStartFromTheirDefaults) {
  const GraphicsDeviceSettings settings;
  EXPECT_EQ(settings.m_colorFormat, PixelFormatEnum::BGRX_32);
  EXPECT_EQ(settings.m_depthBits, 32);
  EXPECT_EQ(settings.m_stencilBits, 8);
  // The five switches are checked as one sum, which is 0 when all of them are off; a failure
  // therefore does not tell which one was on.
  EXPECT_EQ(settings.m_doubleBuffering + settings.m_stereo + settings.m_option1 + settings.m_verticalSync +
                settings.m_option2,
            0);
  const DeviceConventions conventions(DeviceBackEndEnum::CAIRO, m_device);
  const DeviceState& state = conventions.getState();
  EXPECT_FALSE(state.m_initialized);
  EXPECT_FALSE(state.m_frameRendering);
  EXPECT_EQ(state.m_viewport, Rect<int>(0, 0, 0, 0));
  EXPECT_EQ(state.m_displayScaling, 1.0);
  // The block size starts at 1 by 1 and not at 0, unlike the viewport, whose four values are 0.
  EXPECT_EQ(state.m_blockWidth, 1u);
  EXPECT_EQ(state.m_blockHeight, 1u);
  EXPECT_EQ(Draw2DEnvironment().m_transform, Matrix3x3<float>());
}

// Every update and delete operation on every back end: not initialised, null, foreign, in this
// order, each with the operation's own text, and an owned resource passes.
TEST_F(DeviceConventionsTest, ResourceChecksLogTheirTextsInCheckOrder) {
  FakeImageTexture2D* mine = textureOf(m_device);
  FakeImageTexture2D* theirs = textureOf(m_other);
  for (DeviceBackEndEnum backEnd : {DeviceBackEndEnum::VULKAN, DeviceBackEndEnum::OPENGL, DeviceBackEndEnum::CAIRO}) {
    // Runs up to COUNT, so an operation added to the enumeration before it is covered without a
    // change here.
    for (uint32_t o = 0; o < static_cast<uint32_t>(DeviceResourceOperationEnum::COUNT); ++o) {
      const DeviceResourceOperationEnum operation = static_cast<DeviceResourceOperationEnum>(o);
      // The expected texts come from the same function the checks can draw on, so this test proves
      // order and selection; the wording itself is pinned in the next test.
      const DeviceResourceCheckTexts texts = zor_getDeviceResourceCheckTexts(backEnd, operation);
      SCOPED_TRACE(texts.m_null);
      // Made anew for each operation, because the state is switched to initialised further down
      // and the first check needs it off.
      DeviceConventions conventions(backEnd, m_device);
      // The tag has a blank on both sides and follows the word WARN with its own blank, so the
      // expected line has two spaces before the tag.
      const std::string tag = std::string(" ") + conventions.getIdentity().m_logTag + " ";
      bool_t result = TRUE;
      // The texture is valid and owned, so the missing initialisation is the one thing that can
      // fail. The same fake serves for fonts, paths and buffers too, since the expected class GUID
      // is passed in by the caller and does not follow from the operation.
      std::string out = captureStdout([&] { result = conventions.checkResource("f()", operation, mine, TEXTURE_GUID); });
      EXPECT_FALSE(result);
      EXPECT_TRUE(contains(out, "WARN " + tag + "f() - " + texts.m_notInitialized + "\n")) << out;
      conventions.getState().m_initialized = TRUE;
      out = captureStdout([&] {
        // The cast gives the null argument the same pointer type as in the other calls.
        result = conventions.checkResource("f()", operation, static_cast<FakeImageTexture2D*>(nullptr), TEXTURE_GUID);
      });
      EXPECT_FALSE(result);
      EXPECT_TRUE(contains(out, std::string(" - ") + texts.m_null + "\n")) << out;
      out = captureStdout([&] { result = conventions.checkResource("f()", operation, theirs, TEXTURE_GUID); });
      EXPECT_FALSE(result);
      EXPECT_TRUE(contains(out, std::string(" - ") + texts.m_foreign + "\n")) << out;
      out = captureStdout([&] { result = conventions.checkResource("f()", operation, mine, TEXTURE_GUID); });
      EXPECT_TRUE(result);
      // A passing check logs nothing at all, so drawing code may call it often without filling the
      // log.
      EXPECT_EQ(out, "");
    }
  }
  theirs->release();
  mine->release();
}

// The texts themselves: the common form and the places where the software device words them its
// own way.
TEST_F(DeviceConventionsTest, ResourceTextsPinTheCommonFormAndTheSoftwareDevicesOwn) {
  // The three check texts of one operation on one back end, with the assertion text for a resource
  // of the wrong class.
  struct Row {
    DeviceBackEndEnum m_backEnd;
    DeviceResourceOperationEnum m_operation;
    const char* m_notInitialized;
    const char* m_null;
    const char* m_foreign;
    const char* m_assertion;
  };
  // The wording is not uniform, which is why the rows are spelled out. Deleting an image texture
  // speaks of textures on OpenGL but of one texture on Cairo, Cairo's foreign font face text ends
  // with the resource name, and its path buffer text for a missing initialisation stops after the
  // first sentence.
  const Row rows[] = {
      {DeviceBackEndEnum::VULKAN, DeviceResourceOperationEnum::UPDATE_TEXTURE_2D_SUB_IMAGE,
       "This graphics device has not been initialized yet. Unable to update device texture",
       "Device texture is NULL. Unable to update",
       "Device texture has been created by a different graphics device. Unable to update",
       "p_texture->findClassGUID(ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID)"},
      {DeviceBackEndEnum::CAIRO, DeviceResourceOperationEnum::UPDATE_TEXTURE_2D_SUB_IMAGE,
       "This graphics device has not been initialized yet. Unable to update texture data",
       "Device texture is NULL. Unable to update",
       "Device texture has been created by a different graphics device. Unable to update",
       "p_texture->findClassGUID(ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID)"},
      {DeviceBackEndEnum::OPENGL, DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D,
       "This graphics device has not been initialized yet. Unable to delete device textures",
       "Device texture is NULL. Unable to delete",
       "Device texture has been created by a different graphics device. Unable to delete",
       "p_deviceTexture->findClassGUID(ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID)"},
      {DeviceBackEndEnum::CAIRO, DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D,
       "This graphics device has not been initialized yet. Unable to delete device texture",
       "Device texture is NULL. Unable to delete",
       "Device texture has been created by a different graphics device. Unable to delete",
       "p_deviceTexture->findClassGUID(ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID)"},
      {DeviceBackEndEnum::VULKAN, DeviceResourceOperationEnum::DELETE_FONT_FACE,
       "This graphics device has not been initialized yet. Unable to delete device font face",
       "Device font face is NULL. Unable to delete",
       "Device font face has been created by a different graphics device. Unable to delete",
       "p_deviceFontFace->findClassGUID(ZOR_VULKAN_FONT_FACE_CLASS_GUID)"},
      {DeviceBackEndEnum::CAIRO, DeviceResourceOperationEnum::DELETE_FONT_FACE,
       "This graphics device has not been initialized yet. Unable to delete device font face",
       "Device font face is NULL. Unable to delete",
       "Device font face has been created by a different graphics device. Unable to delete device font face",
       "p_deviceFontFace->findClassGUID(ZOR_CAIRO_FONT_FACE_CLASS_GUID)"},
      {DeviceBackEndEnum::CAIRO, DeviceResourceOperationEnum::DELETE_PATH_BUFFER,
       "This graphics device has not been initialized yet", "Cairo path buffer is NULL. Unable to delete path buffer data",
       "Device path buffer has been created by a different graphics device. Unable to delete",
       "p_pathBuffer->findClassGUID(ZOR_CAIRO_PATH_BUFFER_CLASS_GUID)"},
      {DeviceBackEndEnum::OPENGL, DeviceResourceOperationEnum::UPDATE_UNIFORM_BUFFER,
       "This graphics device has not been initialized yet. Unable to update device uniform buffer",
       "Device uniform buffer is NULL. Unable to update",
       "Device uniform buffer has been created by a different graphics device. Unable to update",
       "p_deviceUniformBuffer->findClassGUID(ZOR_OPENGL_UNIFORM_BUFFER_CLASS_GUID)"},
      {DeviceBackEndEnum::VULKAN, DeviceResourceOperationEnum::DELETE_STORAGE_BUFFER,
       "This graphics device has not been initialized yet. Unable to delete device storage buffer",
       "Device storage buffer is NULL. Unable to delete",
       "Device storage buffer has been created by a different graphics device. Unable to delete",
       "p_storageBuffer->findClassGUID(ZOR_VULKAN_STORAGE_BUFFER_CLASS_GUID)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_assertion);
    const DeviceResourceCheckTexts texts = zor_getDeviceResourceCheckTexts(row.m_backEnd, row.m_operation);
    EXPECT_STREQ(texts.m_notInitialized, row.m_notInitialized);
    EXPECT_STREQ(texts.m_null, row.m_null);
    EXPECT_STREQ(texts.m_foreign, row.m_foreign);
    // The assertion text is composed from the back end, the parameter name and the resource kind.
    // The parameter name is part of the texts because it varies by operation: p_texture for the
    // sub-image update, p_deviceTexture for the deletion.
    EXPECT_EQ(zor_getDeviceClassAssertionText(row.m_backEnd, texts.m_parameter, texts.m_kind),
              String(row.m_assertion));
  }
}

// A wrong class is treated as a programming error: the other failed checks log a warning and
// return FALSE, while this one logs an error and aborts.
TEST_F(DeviceConventionsTest, AnOwnedResourceOfAnotherClassEndsTheProcessAfterTheAssertionLine) {
  FakeImageTexture2D* mine = textureOf(m_device);
  DeviceConventions conventions(DeviceBackEndEnum::CAIRO, m_device);
  // With the state initialised and the texture present and owned by m_device, the first three
  // checks pass and the class check is reached.
  conventions.getState().m_initialized = TRUE;
  // The statement runs in a child process, so the abort does not end the test program. The death
  // test matches its pattern against stderr while the log goes to stdout, hence the dup2 that
  // sends stdout to stderr inside the child. The parentheses are escaped because the pattern is a
  // regular expression.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        conventions.checkResource("f()", DeviceResourceOperationEnum::UPDATE_TEXTURE_2D_SUB_IMAGE, mine, OTHER_GUID);
      },
      testing::KilledBySignal(SIGABRT),
      "ERROR lib_cairo f\\(\\) - assert\\(p_texture->findClassGUID\\(ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID\\)\\)");
  mine->release();
}

// The deletion helper runs the resource checks first and calls the given release function only if
// they pass, so a refused resource keeps its device side.
TEST_F(DeviceConventionsTest, DeletionFreesTheDeviceSideOnlyAfterTheChecks) {
  FakeImageTexture2D* mine = textureOf(m_device);
  FakeImageTexture2D* theirs = textureOf(m_other);
  DeviceConventions conventions(DeviceBackEndEnum::VULKAN, m_device);
  conventions.getState().m_initialized = TRUE;
  int released = 0;
  // Counts the calls and frees nothing, so the test can tell a skipped release from one made
  // twice.
  auto release = [&](FakeImageTexture2D*) { ++released; };
  std::string out = captureStdout([&] {
    EXPECT_FALSE(zor_deleteDeviceResource(conventions, "f()", DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D,
                                          theirs, TEXTURE_GUID, release));
  });
  // Checked before the second deletion, since the count of 1 at the end would not show which of
  // the two calls caused it.
  EXPECT_EQ(released, 0);
  EXPECT_TRUE(contains(out, "Device texture has been created by a different graphics device. Unable to delete"));
  EXPECT_TRUE(zor_deleteDeviceResource(conventions, "f()", DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D, mine,
                                       TEXTURE_GUID, release));
  EXPECT_EQ(released, 1);
  theirs->release();
  // The successful deletion dealt with the device side alone; the object is still the test's to
  // release.
  mine->release();
}

// The checks of the recording, text, measuring, frame and execution operations, each step of each
// in order: the state or argument that fails it and the line it logs.
TEST_F(DeviceConventionsTest, OperationChecksStopAtTheFirstFailureWithItsText) {
  // No device is set on this buffer, and the recording check passes with it all the same: that
  // check looks at state, null and class, not at the owner.
  FakeCommandBuffer2D* buffer = new FakeCommandBuffer2D();
  FakeImageTexture2D* face = textureOf(m_device);
  FakeImageTexture2D* foreignFace = textureOf(m_other);
  // Only the address of this integer matters. The class of a command is told to the check by a
  // flag, so nothing reads it as a command.
  int command = 0;
  char address[64];
  // The address differs from run to run, so the expected texts for a wrong class are put together
  // from it here.
  snprintf(address, sizeof(address), "%p", static_cast<void*>(buffer));
  char commandAddress[64];
  snprintf(commandAddress, sizeof(commandAddress), "%p", static_cast<void*>(&command));
  const char* const duringLayer =
      "This operation cannot be performed during the rendering but only during the draw 2D rendering layer";
  // One call of a check in a given state. An empty text means that the check must pass silently;
  // otherwise it is the text of the one warning expected. It is a std::string because some texts
  // contain an address.
  struct Row {
    const char* m_name;
    bool_t m_initialized;
    bool_t m_rendering;
    std::function<bool_t(const DeviceConventions&)> m_check;
    std::string m_text;
  };
  // Each row sets the state so that the step it names is the first to fail. The lambdas capture
  // the fakes by reference and are called in the loop below, before the fakes are released.
  const std::vector<Row> rows = {
      {"record uninitialised", FALSE, FALSE,
       [&](const DeviceConventions& c) { return c.checkRecording("f()", buffer, BUFFER_GUID, FALSE); },
       "This graphics device has not been initialized yet"},
      {"record in a frame", TRUE, TRUE,
       [&](const DeviceConventions& c) { return c.checkRecording("f()", buffer, BUFFER_GUID, FALSE); },
       "This operation cannot be performed during the rendering"},
      {"record in a frame, layer text", TRUE, TRUE,
       [&](const DeviceConventions& c) { return c.checkRecording("f()", buffer, BUFFER_GUID, FALSE, duringLayer); },
       duringLayer},
      {"record null", TRUE, FALSE,
       [&](const DeviceConventions& c) { return c.checkRecording("f()", nullptr, BUFFER_GUID, FALSE); },
       "The argument commandBuffer is NULL"},
      {"record other class", TRUE, FALSE,
       [&](const DeviceConventions& c) { return c.checkRecording("f()", buffer, OTHER_GUID, FALSE); },
       std::string("The argument commandBuffer:0x") + address + " is not a Cairo command buffer 2D"},
      {"record passes", TRUE, FALSE,
       [&](const DeviceConventions& c) { return c.checkRecording("f()", buffer, BUFFER_GUID, FALSE); }, ""},
      {"text null command", TRUE, FALSE,
       [&](const DeviceConventions& c) {
         // The last argument says whether the command has the right class. It is TRUE here, so
         // only the null pointer can fail; the next row passes a real pointer with FALSE to reach
         // the class text.
         return c.checkTextCommand("f()", buffer, BUFFER_GUID, nullptr, TRUE);
       },
       "The argument command is NULL"},
      {"text other command", TRUE, FALSE,
       [&](const DeviceConventions& c) { return c.checkTextCommand("f()", buffer, BUFFER_GUID, &command, FALSE); },
       std::string("The argument command:0x") + commandAddress + " is not a Cairo draw 2d text command"},
      {"measure null face, uninitialised", FALSE, FALSE,
       [&](const DeviceConventions& c) { return c.checkMeasurement("f()", nullptr, nullptr, FALSE, TEXTURE_GUID); },
       "The argument fontFace is NULL. Unable to calculate text extents"},
      {"point null face", FALSE, FALSE,
       [&](const DeviceConventions& c) { return c.checkMeasurement("f()", nullptr, nullptr, TRUE, TEXTURE_GUID); },
       "The argument fontFace is NULL. Unable to get point in text to render"},
      {"measure foreign face", FALSE, FALSE,
       [&](const DeviceConventions& c) {
         // The owner is passed separately from the face, read from the face itself. m_other owns
         // this one, so it is refused as foreign. The flag after it picks the ending of the text:
         // FALSE speaks of text extents, TRUE of the point in the text.
         return c.checkMeasurement("f()", foreignFace, foreignFace->getGraphicsDevice(FALSE), FALSE, TEXTURE_GUID);
       },
       "Device font face has been created by a different graphics device. Unable to calculate text extents"},
      {"measure own face without initialisation", FALSE, FALSE,
       [&](const DeviceConventions& c) {
         // Passes with the device uninitialised: measuring needs a font face of the same device
         // but no initialisation, unlike recording or ending a frame.
         return c.checkMeasurement("f()", face, face->getGraphicsDevice(FALSE), FALSE, TEXTURE_GUID);
       },
       ""},
      {"frame drawing outside", TRUE, FALSE, [&](const DeviceConventions& c) { return c.checkFrameDrawing("f()"); },
       "Unable to draw if the rendering is not started before"},
      {"execution outside", TRUE, FALSE,
       [&](const DeviceConventions& c) { return c.checkExecution("f()", buffer); },
       "Unable to draw if the frame rendering hasn't been started before"},
      {"execution null", TRUE, TRUE, [&](const DeviceConventions& c) { return c.checkExecution("f()", nullptr); },
       "The argument commandBuffer is NULL"},
      {"begin inside", TRUE, TRUE, [&](const DeviceConventions& c) { return c.checkBeginFrame("f()"); },
       "This function cannot be called if the rendering already started"},
      {"end outside", TRUE, FALSE, [&](const DeviceConventions& c) { return c.checkEndFrame("f()"); },
       "The rendering didn't started at all, unable to end"},
      {"end uninitialised", FALSE, TRUE, [&](const DeviceConventions& c) { return c.checkEndFrame("f()"); },
       "This graphics device has not been initialized yet"},
      {"creation null source", TRUE, FALSE,
       [&](const DeviceConventions& c) {
         // The text given for a null source decides whether a source is required: with a text,
         // null is refused and that text logged; with a null text, as in the next row, the check
         // passes without a source.
         return c.checkCreation("f()", nullptr, "System resource is NULL. Unable to create device material");
       },
       "System resource is NULL. Unable to create device material"},
      {"creation without source", TRUE, FALSE,
       [&](const DeviceConventions& c) { return c.checkCreation("f()", nullptr, nullptr); }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_name);
    // New conventions for each row, so that no state is carried from one row into the next.
    DeviceConventions conventions(DeviceBackEndEnum::CAIRO, m_device);
    conventions.getState().m_initialized = row.m_initialized;
    conventions.getState().m_frameRendering = row.m_rendering;
    bool_t result = FALSE;
    const std::string out = captureStdout([&] { result = row.m_check(conventions); });
    if (row.m_text.empty()) {
      EXPECT_TRUE(result);
      EXPECT_EQ(out, "");
    } else {
      EXPECT_FALSE(result);
      // Matches the line from its level to its end, newline included, so a longer text that merely
      // starts with the expected one does not pass.
      EXPECT_TRUE(contains(out, "WARN  lib_cairo f() - " + row.m_text + "\n")) << out;
      // Exactly one line is logged, which shows that the check stopped at its first failure and
      // did not go on to report later ones.
      EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
  }
  foreignFace->release();
  face->release();
  buffer->release();
}

}  // namespace zor_device_conventions_test
