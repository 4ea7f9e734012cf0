// The viewer's graphics set-up on a real window of an X server of the test's own: the device it
// picks and each fall-back, driven through the graphics module's device factory entries, which
// the test replaces with a hook that notes every call and answers with the real factory's device,
// a device whose context cannot initialise, or none; then the resources and engines it builds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "apps/vyxviewer/graphics/viewer_graphics.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "lib_modules/zor_lib_opengl/opengl_module.h"
#include "lib_modules/zor_lib_vulkan/vulkan_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/module_function_table.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/guid.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/values/graphics_device_options.h"
#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/required_tool.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/wrappers/w_graphics_device.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/device/graphics_device_selection.h"
#include "zor_graphics/engines/illustrator_engine.h"
#include "zor_gui/gui_module.h"
#include "zor_physics/engines/tester_engine.h"
#include "zor_system/x11_test_display.h"

namespace vyx_viewer_graphics_test {

using namespace zor;
using vyx::Viewer;
using zor_core_test::captureStdout;

#if defined(__SANITIZE_THREAD__)
constexpr bool kUnderThreadSanitizer = true;
#else
constexpr bool kUnderThreadSanitizer = false;
#endif

const char* const kLavapipeManifest = "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json";

// What a device whose context could not start was handed.
struct Initialization {
  IWindow* m_window = nullptr;
  GraphicsDeviceSettings m_settings;
  GraphicsDeviceTypeEnum m_type = GraphicsDeviceTypeEnum::NONE;
};
std::vector<Initialization>& failedInitializations() {
  static std::vector<Initialization> s_initializations;
  return s_initializations;
}

inline constexpr GUID_t kFailingDeviceGUID = zor_makeGUID("4b0e7f21-93c6-4d58-a1e2-6f0c9d3b7a15");

struct FailingDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ViewerTestFailingDevice", kFailingDeviceGUID)
};

// A device of a chosen type whose context never initialises, as a GPU without a usable driver
// behaves; its block size differs from every real device's, so the test sees which device the
// viewer read it from.
class FailingDevice : public WrapperLevelT<FailingDevice, WGraphicsDevice, FailingDeviceLevel> {
 public:
  GraphicsDeviceTypeEnum getGraphicsDeviceType() const override { return m_type; }
  uint32_t getPreferredBlockWidth() const override { return 64; }
  uint32_t getPreferredBlockHeight() const override { return 48; }
  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override {
    failedInitializations().push_back({p_window, p_settings, m_type});
    return FALSE;
  }

  GraphicsDeviceTypeEnum m_type = GraphicsDeviceTypeEnum::NONE;
};

// How the hook answers one call of a factory entry.
// SOFTWARE_INSTEAD: the GPU entry's own fall-back, a software device that cannot start either.
enum class Answer { REAL, NONE, FAILING_VULKAN, FAILING_OPENGL, FAILING_CAIRO, SOFTWARE_INSTEAD };

struct Hook {
  std::vector<Answer> m_gpuAnswers;
  Answer m_softwareAnswer = Answer::REAL;
  size_t m_gpuCalls = 0;
  // Each call as "gpu 3,1 fallback flag" (its types, the software fall-back allowed, a flag to
  // fill) or "software" (no list).
  std::vector<std::string> m_calls;
};
Hook& hook() {
  static Hook s_hook;
  return s_hook;
}

std::string describeTypes(const GraphicsDeviceTypeEnum* p_types, size_t p_count) {
  std::string text;
  for (size_t i = 0; i < p_count; ++i) {
    text += (i == 0 ? " " : ",") + std::to_string(static_cast<int>(p_types[i]));
  }
  return text;
}

IGraphicsDevice* failingDevice(GraphicsDeviceTypeEnum p_type) {
  FailingDevice* device = new FailingDevice();
  device->m_type = p_type;
  return device;
}

// The answers other than the real factory's.
IGraphicsDevice* scripted(Answer p_answer) {
  switch (p_answer) {
    case Answer::FAILING_VULKAN:
      return failingDevice(GraphicsDeviceTypeEnum::VULKAN);
    case Answer::FAILING_OPENGL:
      return failingDevice(GraphicsDeviceTypeEnum::OPENGL);
    case Answer::FAILING_CAIRO:
    case Answer::SOFTWARE_INSTEAD:
      return failingDevice(GraphicsDeviceTypeEnum::CAIRO);
    default:
      return nullptr;
  }
}

IGraphicsDevice* hookGPU(bool_t p_requireCapability, const GraphicsDeviceTypeEnum* p_types, size_t p_count,
                         bool_t p_fallBack, bool_t p_softwareRequireCapability,
                         const GraphicsDeviceTypeEnum* p_softwareTypes, size_t p_softwareCount, bool_t* p_isSoftware) {
  Hook& state = hook();
  state.m_calls.push_back("gpu" + describeTypes(p_types, p_count) + (p_fallBack ? " fallback" : "") +
                          (p_isSoftware != nullptr ? " flag" : ""));
  const Answer answer =
      state.m_gpuCalls < state.m_gpuAnswers.size() ? state.m_gpuAnswers[state.m_gpuCalls] : Answer::NONE;
  ++state.m_gpuCalls;
  if (answer == Answer::REAL) {
    return extern_createGPUGraphicsDevice(p_requireCapability, p_types, p_count, p_fallBack,
                                          p_softwareRequireCapability, p_softwareTypes, p_softwareCount, p_isSoftware);
  }
  if (p_isSoftware != nullptr) {
    *p_isSoftware = answer == Answer::SOFTWARE_INSTEAD ? TRUE : FALSE;
  }
  return scripted(answer);
}

IGraphicsDevice* hookSoftware(bool_t p_requireCapability, const GraphicsDeviceTypeEnum* p_types, size_t p_count) {
  Hook& state = hook();
  state.m_calls.push_back("software" + describeTypes(p_types, p_count));
  if (state.m_softwareAnswer == Answer::REAL) {
    return extern_createSoftwareGraphicsDevice(p_requireCapability, p_types, p_count);
  }
  return scripted(state.m_softwareAnswer);
}

// The viewer's own lines in p_log, each as "LEVEL message".
std::vector<std::string> viewerLines(const std::string& p_log) {
  const std::string function = " vyxviewer int main(int, char**) - ";
  std::vector<std::string> lines;
  std::istringstream in(p_log);
  std::string line;
  while (std::getline(in, line)) {
    const size_t at = line.find(function);
    if (at == std::string::npos) {
      continue;
    }
    std::string head = line.substr(0, at);
    while (!head.empty() && head.back() == ' ') {
      head.pop_back();
    }
    const size_t space = head.rfind(' ');
    const std::string level = space == std::string::npos ? head : head.substr(space + 1);
    const std::string entry = level + " " + line.substr(at + function.size());
    // A line with echo also reaches standard output, where the test's log goes too.
    if (lines.empty() || lines.back() != entry) {
      lines.push_back(entry);
    }
  }
  return lines;
}

// The modules the viewer has up when it chooses its device, a window of 320 x 240 on a server of
// the test's own, and a viewer holding the display, the window and a new graphics context.
class ViewerGraphicsTest : public zor_core_test::InstalledApplicationData, protected zor_system_test::X11TestDisplay {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    InstalledApplicationData::SetUp();
    hook() = Hook();
    failedInitializations().clear();
    ASSERT_TRUE(guiInitialize(m_appData));
    ASSERT_TRUE(engineInitialize(m_appData));
    ASSERT_TRUE(libCairoInitialize(m_appData));
    zor_system_test::XvfbServer::Options options;
    options.screen = "1024x768x24";
    options.dpi = 96;
    ASSERT_NO_FATAL_FAILURE(startX11(options));
    m_display->addRef();
    m_viewer.m_systemDisplay = m_display;
    m_viewer.m_window = m_display->createWindow();
    ASSERT_NE(m_viewer.m_window, nullptr);
    m_viewer.m_window->setDecoration(FALSE);
    m_viewer.m_window->setRect(Rect<double>(0, 0, kWidth, kHeight), FALSE);
    ASSERT_TRUE(m_viewer.m_window->start());
    m_viewer.m_graphicsContext = zor_createObject<IGraphicsContext>();
    ASSERT_NE(m_viewer.m_graphicsContext, nullptr);
    Viewer::setCurrent(&m_viewer);
  }
  void TearDown() override {
    m_viewer.releaseAll();
    Viewer::setCurrent(nullptr);
    stopX11();
    if (m_vulkan) {
      vulkanDeinitialize();
    }
    if (m_openGL) {
      openGLDeinitialize();
    }
    cairoDeinitialize();
    InstalledApplicationData::TearDown();
    if (!m_runtimeDirectory.empty()) {
      std::filesystem::remove_all(m_runtimeDirectory);
    }
  }

  // Lavapipe, and nothing of the machine's own drivers, serves the Vulkan module.
  bool startVulkan() {
    if (kUnderThreadSanitizer || !std::filesystem::exists(kLavapipeManifest)) {
      return false;
    }
    setenv("VK_ICD_FILENAMES", kLavapipeManifest, 1);
    m_runtimeDirectory = std::filesystem::temp_directory_path() / ("vyx_graphics_" + std::to_string(getpid()));
    std::filesystem::create_directories(m_runtimeDirectory);
    setenv("XDG_RUNTIME_DIR", m_runtimeDirectory.c_str(), 1);
    m_vulkan = libVulkanInitialize(m_appData) != FALSE;
    return m_vulkan;
  }
  bool startOpenGL() {
    if (kUnderThreadSanitizer) {
      return false;
    }
    m_openGL = libOpenGLInitialize(m_appData) != FALSE;
    return m_openGL;
  }

  void installHook() {
    zor_setModuleFunction<createGPUGraphicsDevice_FUNC>(
        m_appData->m_graphics, static_cast<uint32_t>(GraphicsModuleSlotEnum::CREATE_GPU_GRAPHICS_DEVICE), &hookGPU);
    zor_setModuleFunction<createSoftwareGraphicsDevice_FUNC>(
        m_appData->m_graphics, static_cast<uint32_t>(GraphicsModuleSlotEnum::CREATE_SOFTWARE_GRAPHICS_DEVICE),
        &hookSoftware);
  }

  // setUpViewerGraphics with its log.
  bool_t setUp(std::string& p_log) {
    bool_t result = FALSE;
    p_log = captureStdout([&] { result = vyx::setUpViewerGraphics(m_viewer); });
    return result;
  }

  // The device the context holds, or null.
  IGraphicsDevice* device() const { return m_viewer.m_graphicsContext->getDevice(FALSE); }

  // One frame cleared to the background colour through the window drawable, and the colour of
  // the window's centre as "r,g,b" once it is there (or the last one read).
  std::string presentBackground() {
    IGraphicsContext* context = m_viewer.m_graphicsContext;
    EXPECT_TRUE(context->setDrawableForRendering(m_viewer.m_windowDrawable));
    EXPECT_TRUE(context->prepareForRendering());
    context->setViewport(Rect<int>(0, 0, kWidth, kHeight));
    EXPECT_TRUE(context->beginFrameRendering(m_viewer.m_backgroundColor, 1.0f));
    context->endFrameRendering(TRUE);
    XSync(reinterpret_cast<Display*>(m_display->getOSDisplay()), False);
    std::string colour;
    (void)readWindowUntil(m_viewer.m_window->getOSWindow(), kWidth, kHeight, [&](XImage* p_image) {
      const unsigned long pixel = XGetPixel(p_image, kWidth / 2, kHeight / 2);
      colour = std::to_string((pixel >> 16) & 0xFF) + "," + std::to_string((pixel >> 8) & 0xFF) + "," +
               std::to_string(pixel & 0xFF);
      return colour == "193,207,253";
    });
    return colour;
  }

  Viewer m_viewer;
  bool m_vulkan = false;
  bool m_openGL = false;
  std::filesystem::path m_runtimeDirectory;
};

// -- Device choice -----------------------------------------------------------------------------

enum GpuModules : unsigned { NO_GPU = 0, VULKAN = 1, OPENGL = 2 };

// One start of the device choice: the settings, the GPU modules up, the hook's answers, then the
// factory calls made, the viewer's lines, the result, the device type the context ends with (-1
// for none), whether the GPU is still wanted afterwards and the devices' own lines on why they
// refused (Mesa's lavapipe and llvmpipe, which this machine and CI have, are no GPU).
struct DeviceCase {
  const char* m_name;
  bool m_useGpu;
  bool m_preferOpenGL;
  unsigned m_modules;
  std::vector<Answer> m_gpuAnswers;
  Answer m_softwareAnswer;
  std::vector<std::string> m_calls;
  std::vector<std::string> m_lines;
  bool m_result;
  int m_type;
  bool m_gpuAfter;
  std::vector<std::string> m_refusals = {};
};

void PrintTo(const DeviceCase& p_case, std::ostream* p_out) { *p_out << p_case.m_name; }

const std::string kGpu = "INFO Selected GPU rendering";
const std::string kSoftware = "INFO Selected software rendering";
const std::string kTryOpenGL = "WARN Unable to initialize GPU graphics context. Try OpenGL";
const std::string kTryVulkan = "WARN Unable to initialize GPU graphics context. Try Vulkan";
const std::string kGpuToSoftware =
    "WARN Graphics context is unable to initalize with GPU graphics device. Fallback to software graphics device";
const std::string kSoftwareContextFails =
    "ERROR Graphics context is unable to initalize with software graphics device. Cannot proceed";
const std::string kLavapipeRefused = "Vulkan offers no GPU, only a CPU emulation of one (llvmpipe";
const std::string kLlvmpipeRefused = "OpenGL offers no GPU, only a renderer that reports itself unaccelerated (llvmpipe";

const DeviceCase kDeviceCases[] = {
    {"SoftwareRendering", false, false, NO_GPU, {}, Answer::REAL, {"software"}, {kSoftware}, true, 10, false},
    // Vulkan comes first, but lavapipe is no GPU, nor is llvmpipe: the software device draws.
    {"LavapipeAndLlvmpipeAreNoGpu", true, false, VULKAN | OPENGL, {Answer::REAL, Answer::REAL}, Answer::REAL,
     {"gpu 3,1 fallback flag", "gpu 1", "software"}, {kGpu, kTryOpenGL, kGpuToSoftware}, true, 10, false,
     {kLavapipeRefused, kLlvmpipeRefused}},
    {"LavapipeIsNoGpu", true, false, VULKAN, {Answer::REAL, Answer::NONE}, Answer::REAL,
     {"gpu 3,1 fallback flag", "gpu 1", "software"}, {kGpu, kTryOpenGL, kGpuToSoftware}, true, 10, false,
     {kLavapipeRefused}},
    // OpenGL asked for by the user takes what OpenGL offers.
    {"OpenGLPreferred", true, true, OPENGL, {Answer::REAL}, Answer::REAL, {"gpu 1,3 fallback flag"}, {kGpu}, true, 1,
     true},
    {"NoGpuDeviceFallsBackInTheFactory", true, false, NO_GPU, {Answer::REAL}, Answer::REAL, {"gpu 3,1 fallback flag"},
     {kGpu, "INFO Unable to create GPU graphics device. Fallback to software rendering"}, true, 10, false},
    {"SoftwareDeviceOfTheGpuEntryFails", true, false, NO_GPU, {Answer::SOFTWARE_INSTEAD}, Answer::REAL,
     {"gpu 3,1 fallback flag"},
     {kGpu, "INFO Unable to create GPU graphics device. Fallback to software rendering", kSoftwareContextFails}, false,
     10, false},
    // The second device, of the viewer's own choice, must be a GPU as well.
    {"VulkanContextFailsThenOpenGLOnLlvmpipe", true, false, OPENGL, {Answer::FAILING_VULKAN, Answer::REAL},
     Answer::REAL, {"gpu 3,1 fallback flag", "gpu 1", "software"}, {kGpu, kTryOpenGL, kGpuToSoftware}, true, 10, false,
     {kLlvmpipeRefused}},
    {"OpenGLContextFailsThenVulkanOnLavapipe", true, true, VULKAN, {Answer::FAILING_OPENGL, Answer::REAL},
     Answer::REAL, {"gpu 1,3 fallback flag", "gpu 3", "software"}, {kGpu, kTryVulkan, kGpuToSoftware}, true, 10, false,
     {kLavapipeRefused}},
    {"BothGpuContextsFail", true, false, NO_GPU, {Answer::FAILING_VULKAN, Answer::FAILING_OPENGL}, Answer::REAL,
     {"gpu 3,1 fallback flag", "gpu 1", "software"}, {kGpu, kTryOpenGL, kGpuToSoftware}, true, 10, false},
    {"NoSecondGpuDevice", true, true, NO_GPU, {Answer::FAILING_OPENGL, Answer::NONE}, Answer::REAL,
     {"gpu 1,3 fallback flag", "gpu 3", "software"}, {kGpu, kTryVulkan, kGpuToSoftware}, true, 10, false},
    {"NoSoftwareDevice", false, false, NO_GPU, {}, Answer::NONE, {"software"},
     {kSoftware, "ERROR Unable to create graphics device. Cannot proceed"}, false, -1, false},
    {"NoGpuNorSoftwareDevice", true, false, NO_GPU, {Answer::NONE}, Answer::NONE, {"gpu 3,1 fallback flag"},
     {kGpu, "ERROR Unable to create graphics device. Cannot proceed"}, false, -1, true},
    {"SoftwareContextFails", false, false, NO_GPU, {}, Answer::FAILING_CAIRO, {"software"},
     {kSoftware, kSoftwareContextFails}, false, 10, false},
    {"NoSoftwareDeviceAfterTheGpuFailed", true, false, NO_GPU, {Answer::FAILING_VULKAN, Answer::NONE}, Answer::NONE,
     {"gpu 3,1 fallback flag", "gpu 1", "software"},
     {kGpu, kTryOpenGL, kGpuToSoftware, "ERROR Unable to create software graphics device. Cannot proceed"}, false, 3,
     false},
    {"SoftwareContextFailsAfterTheGpuFailed", true, false, NO_GPU, {Answer::FAILING_VULKAN, Answer::FAILING_OPENGL},
     Answer::FAILING_CAIRO, {"gpu 3,1 fallback flag", "gpu 1", "software"},
     {kGpu, kTryOpenGL, kGpuToSoftware, kSoftwareContextFails}, false, 10, false},
};

class DeviceChoice : public ViewerGraphicsTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceChoice, PicksTheDeviceWithItsFallBacksAndLogsEachStep) {
  const DeviceCase& c = GetParam();
  if ((c.m_modules & VULKAN) != 0 && !startVulkan()) {
    ZOR_MISSING_TEST_TOOL("lavapipe", "no Vulkan device could be started");
  }
  if ((c.m_modules & OPENGL) != 0 && !startOpenGL()) {
    ZOR_MISSING_TEST_TOOL("llvmpipe", "no OpenGL context could be started");
  }
  installHook();
  hook().m_gpuAnswers = c.m_gpuAnswers;
  hook().m_softwareAnswer = c.m_softwareAnswer;
  m_viewer.m_useGpuRendering = c.m_useGpu ? TRUE : FALSE;
  m_viewer.m_preferOpenGL = c.m_preferOpenGL ? TRUE : FALSE;

  std::string log;
  const bool_t result = setUp(log);

  EXPECT_EQ(result != FALSE, c.m_result) << log;
  EXPECT_EQ(hook().m_calls, c.m_calls);
  EXPECT_EQ(viewerLines(log), c.m_lines) << log;
  EXPECT_EQ(m_viewer.m_useGpuRendering != FALSE, c.m_gpuAfter);
  for (const std::string& refusal : c.m_refusals) {
    // One line each.
    size_t count = 0;
    for (size_t at = log.find(refusal); at != std::string::npos; at = log.find(refusal, at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, 1u) << refusal << "\n" << log;
  }
  if (c.m_type < 0) {
    EXPECT_EQ(device(), nullptr);
  } else {
    ASSERT_NE(device(), nullptr);
    EXPECT_EQ(static_cast<int>(device()->getGraphicsDeviceType()), c.m_type);
    // The block size is read from the device the context holds now, not an earlier candidate.
    EXPECT_EQ(m_viewer.m_diffmapBlockWidth, device()->getPreferredBlockWidth());
    EXPECT_EQ(m_viewer.m_diffmapBlockHeight, device()->getPreferredBlockHeight());
  }
  // Every device was asked for the same window and settings: 32-bit colour without alpha, 32 depth
  // and 8 stencil bits, double buffered; a GPU device of the viewer's own choice for graphics
  // hardware only, OpenGL that the user asked for and the software device without that option.
  for (const Initialization& given : failedInitializations()) {
    const bool askedFor = given.m_type == GraphicsDeviceTypeEnum::OPENGL && c.m_preferOpenGL;
    const bool gpu = given.m_type != GraphicsDeviceTypeEnum::CAIRO;
    EXPECT_EQ(given.m_window, m_viewer.m_window);
    EXPECT_EQ(given.m_settings.m_colorFormat, PixelFormatEnum::BGRX_32);
    EXPECT_EQ(static_cast<int>(PixelFormatEnum::BGRX_32), 505);
    EXPECT_EQ(given.m_settings.m_depthBits, 32);
    EXPECT_EQ(given.m_settings.m_stencilBits, 8);
    EXPECT_EQ(given.m_settings.m_doubleBuffering, TRUE);
    EXPECT_EQ(given.m_settings.m_stereo, FALSE);
    EXPECT_EQ(given.m_settings.m_option1, gpu && !askedFor ? GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY : 0)
        << static_cast<int>(given.m_type);
    EXPECT_EQ(given.m_settings.m_verticalSync, FALSE);
    EXPECT_EQ(given.m_settings.m_option2, 0);
  }

  if (!c.m_result) {
    // A fatal end builds nothing further.
    EXPECT_EQ(m_viewer.m_windowDrawable, nullptr);
    EXPECT_EQ(m_viewer.m_resources, nullptr);
    EXPECT_EQ(m_viewer.m_resourcesHandler, nullptr);
    return;
  }
  // The context draws into the window through the window drawable.
  ASSERT_NE(m_viewer.m_windowDrawable, nullptr);
  EXPECT_EQ(presentBackground(), "193,207,253");
}

INSTANTIATE_TEST_SUITE_P(ViewerGraphics, DeviceChoice, testing::ValuesIn(kDeviceCases),
                         [](const testing::TestParamInfo<DeviceCase>& p_info) { return p_info.param.m_name; });

// -- Resources and engines ---------------------------------------------------------------------

class ViewerResources : public ViewerGraphicsTest {
 protected:
  void SetUp() override {
    ViewerGraphicsTest::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    m_viewer.m_useGpuRendering = FALSE;
    std::string log;
    ASSERT_TRUE(setUp(log)) << log;
  }

  // A category makes its resource map on the first resource.
  static uint64_t resourceCount(const IResourcesCategory* p_category) {
    return p_category->getResources() == nullptr ? 0 : p_category->getResources()->getSize();
  }
  IResourcesCategory* category(const char* p_name) const {
    return m_viewer.m_resources->getCategory(FALSE, String(p_name));
  }

  // Checks p_material: named p_name, one image node over p_texture sampled unmoved, unscaled,
  // without extend and with linear filtering, feeding the enabled base colour stage.
  static void expectImageMaterial(IMaterial* p_material, const char* p_name, IImageTexture2D* p_texture) {
    ASSERT_NE(p_material, nullptr) << p_name;
    EXPECT_EQ(std::string(p_material->getName().getData()), p_name);
    const IHashMapOfObjects<GUID_t>* nodes = p_material->getNodes();
    ASSERT_NE(nodes, nullptr);
    ASSERT_EQ(nodes->getSize(), 1u) << p_name;
    IImageTexture2DMaterialNode* node = nullptr;
    GUID_t nodeGUID;
    for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      node = dynamic_cast<IImageTexture2DMaterialNode*>(it->m_second);
      nodeGUID = it->m_first;
    }
    ASSERT_NE(node, nullptr) << p_name;
    EXPECT_EQ(nodeGUID, node->getGUID());
    EXPECT_EQ(node->getTexture().staticValue.getGUID(), p_texture->getGUID()) << p_name;
    Matrix3x3<float> identity;
    identity.setIdentity();
    EXPECT_EQ(node->getTransform().staticValue, identity) << p_name;
    EXPECT_EQ(node->getHExtend().staticValue, 0);
    EXPECT_EQ(node->getVExtend().staticValue, 0);
    EXPECT_EQ(node->getFiltering().staticValue, 1);
    const IBaseColorMaterialStage* stage = p_material->getBaseColorStage();
    ASSERT_NE(stage, nullptr) << p_name;
    EXPECT_TRUE(stage->isEnabled());
    EXPECT_EQ(stage->getInput().getObject(), node);
    EXPECT_EQ(stage->getInput().getGUID(), node->getGUID());
  }

  // Checks that p_texture is p_width x p_height RGBA, every pixel p_rgba.
  static void expectFilledImage(IImageTexture2D* p_texture, uint32_t p_width, uint32_t p_height,
                                const std::vector<uint8_t>& p_rgba) {
    ASSERT_NE(p_texture, nullptr);
    EXPECT_EQ(p_texture->getWidth(), p_width);
    EXPECT_EQ(p_texture->getHeight(), p_height);
    EXPECT_EQ(p_texture->getFormat(), PixelFormatEnum::RGBA_32);
    IImage* image = p_texture->getImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), p_width);
    ASSERT_EQ(image->getHeight(), p_height);
    size_t differing = 0;
    for (uint32_t y = 0; y < p_height; ++y) {
      const uint8_t* row = image->getData() + static_cast<size_t>(y) * image->getPitch();
      for (uint32_t x = 0; x < p_width; ++x) {
        if (std::vector<uint8_t>(row + 4 * x, row + 4 * x + 4) != p_rgba) {
          ++differing;
        }
      }
    }
    EXPECT_EQ(differing, 0u);
  }
};

TEST_F(ViewerResources, ThePackHoldsTheThreeCategoriesAndTheTwoImagesWithTheirMaterials) {
  ASSERT_NE(m_viewer.m_resources, nullptr);
  EXPECT_EQ(m_viewer.m_resources->getCategories()->getSize(), 3u);
  IResourcesCategory* textures = category("Textures");
  IResourcesCategory* templates = category("Templates");
  IResourcesCategory* materials = category("Materials");
  ASSERT_NE(textures, nullptr);
  ASSERT_NE(templates, nullptr);
  ASSERT_NE(materials, nullptr);
  EXPECT_EQ(std::string(textures->getName().getData()), "Textures");
  EXPECT_EQ(std::string(templates->getName().getData()), "Templates");
  EXPECT_EQ(std::string(materials->getName().getData()), "Materials");
  EXPECT_EQ(resourceCount(templates), 0u);
  EXPECT_EQ(m_viewer.m_materialsCategory, materials);

  // The viewer's two image pointers are the category's textures.
  EXPECT_EQ(resourceCount(textures), 2u);
  EXPECT_EQ(m_viewer.m_compositionImageTexture,
            dynamic_cast<IImageTexture2D*>(textures->getResourceByName(FALSE, String("CompositionImageTexture"))));
  EXPECT_EQ(m_viewer.m_pointerImageTexture,
            dynamic_cast<IImageTexture2D*>(textures->getResourceByName(FALSE, String("PointerImageTexture"))));
  // The remote screen starts opaque black, the pointer transparent.
  expectFilledImage(m_viewer.m_compositionImageTexture, 1600, 900, {0, 0, 0, 255});
  expectFilledImage(m_viewer.m_pointerImageTexture, 32, 32, {0, 0, 0, 0});

  EXPECT_EQ(resourceCount(materials), 2u);
  EXPECT_EQ(m_viewer.m_compositionImageMaterial,
            dynamic_cast<IMaterial*>(materials->getResourceByName(FALSE, String("CompositionImageMaterial"))));
  EXPECT_EQ(m_viewer.m_pointerImageMaterial,
            dynamic_cast<IMaterial*>(materials->getResourceByName(FALSE, String("PointerImageMaterial"))));
  expectImageMaterial(m_viewer.m_compositionImageMaterial, "CompositionImageMaterial",
                      m_viewer.m_compositionImageTexture);
  expectImageMaterial(m_viewer.m_pointerImageMaterial, "PointerImageMaterial", m_viewer.m_pointerImageTexture);
}

TEST_F(ViewerResources, TheEnginesShareTheHandlerOfThePackAndTheWindowContext) {
  IResourcesHandler* handler = m_viewer.m_resourcesHandler;
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(handler->findClassGUID(ZOR_RESOURCES_HANDLER_CLASS_GUID));
  ASSERT_EQ(handler->getResourcesPacks()->getSize(), 1u);
  EXPECT_EQ(handler->getResourcesPacks()->frontConst(), m_viewer.m_resources);

  ICompositorEngine* compositor = m_viewer.m_compositorEngine;
  ASSERT_NE(compositor, nullptr);
  EXPECT_TRUE(compositor->findClassGUID(ZOR_COMPOSITOR_ENGINE_CLASS_GUID));
  EXPECT_EQ(compositor->getResourcesHandler(FALSE), handler);
  EXPECT_EQ(compositor->getGraphicsContext(FALSE), m_viewer.m_graphicsContext);
  EXPECT_EQ(compositor->getIllustratorEngine(FALSE), m_viewer.m_illustratorEngine);

  auto* tester = dynamic_cast<TesterEngine*>(m_viewer.m_testerEngine);
  ASSERT_NE(tester, nullptr);
  EXPECT_EQ(tester->getLevel().m_resourcesHandler, handler);

  auto* illustrator = dynamic_cast<IllustratorEngine*>(m_viewer.m_illustratorEngine);
  ASSERT_NE(illustrator, nullptr);
  EXPECT_EQ(illustrator->getGraphicsContext(FALSE), m_viewer.m_graphicsContext);
  EXPECT_EQ(static_cast<GraphicsEngineT<IIllustratorEngine>*>(illustrator)->getLevel().m_resourcesHandler, handler);

  // The resources the handler hands the engines are the viewer's: its categories by name.
  IListOfObjects* found = handler->findCategoriesByName(String("Materials"));
  ASSERT_NE(found, nullptr);
  ASSERT_EQ(found->getSize(), 1u);
  EXPECT_EQ(found->frontConst(), m_viewer.m_materialsCategory);
  found->release();
}

TEST_F(ViewerResources, TheBackgroundIsTheViewersBlueAndTheDrawTransformTheIdentity) {
  EXPECT_EQ(double(m_viewer.m_backgroundColor.r), 0.7568627595901489);
  EXPECT_EQ(double(m_viewer.m_backgroundColor.g), 0.8117647171020508);
  EXPECT_EQ(double(m_viewer.m_backgroundColor.b), 0.9921568632125854);
  EXPECT_EQ(double(m_viewer.m_backgroundColor.a), 1.0);
  Matrix3x3<float> identity;
  identity.setIdentity();
  EXPECT_EQ(m_viewer.m_drawTransform, identity);
}

// A new material over a texture of its own, made as the viewer's two are: every pixel of the
// asked size and colour, the texture filed in the category, one reference each kept where it
// belongs.
TEST_F(ViewerResources, AnEmptyImageMaterialFilesItsTextureInTheCategory) {
  IResourcesCategory* textures = zor_createObject<IResourcesCategory>();
  ASSERT_NE(textures, nullptr);
  IMaterial* material = vyx::createEmptyImageMaterial(String("M"), String("T"), 3, 2, ColorRGBA<float>(1, 0.2f, 0, 0.6f),
                                                 TRUE, textures);
  auto* texture = dynamic_cast<IImageTexture2D*>(textures->getResourceByName(FALSE, String("T")));
  ASSERT_NE(texture, nullptr);
  expectFilledImage(texture, 3, 2, {255, 51, 0, 153});
  expectImageMaterial(material, "M", texture);
  material->release();
  textures->release();
}

}  // namespace vyx_viewer_graphics_test
