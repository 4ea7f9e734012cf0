// The module's start against the real loader and against stand-ins for it, its refusals, and the
// enumerant names of its log lines.
#include "lib_modules/zor_lib_shaderc/shaderc_module.h"
#include "lib_modules/zor_lib_vulkan/vulkan_names.h"
#include "lib_modules/zor_lib_vulkan/vulkan_shared_texture.h"
#include "zor_common/application/version.h"
#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_vulkan_module_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;

// Starts and stops the Vulkan module inside the test process and watches the global loader table,
// which holds the opened library and its entry points, after each step. Each fixture test hands
// the same application data to libVulkanInitialize, changed first where a refusal is wanted, and
// reads the log from captured standard output. Behaviour over a replaced loader needs a process of
// its own, so one test only prints its result and another starts it as a child and checks that
// text. The name tables and the shared texture are checked by value, the texture through callbacks
// that write down their order.
class VulkanModule : public zor_vulkan_test::VulkanModuleTest {};

TEST_F(VulkanModule, OpensTheLoaderRegistersItsClassesAndRefusesASecondStart) {
  startModule();
  EXPECT_NE(g_vulkanLoader.m_library, nullptr);
  EXPECT_NE(g_vulkanLoader.vkGetInstanceProcAddr, nullptr);
  EXPECT_NE(g_vulkanLoader.vkCreateInstance, nullptr);
  EXPECT_NE(g_vulkanLoader.vkEnumerateInstanceExtensionProperties, nullptr);
  EXPECT_NE(g_vulkanLoader.vkEnumerateInstanceLayerProperties, nullptr);
  EXPECT_EQ(m_appData->m_deinitializeFunctions.frontConst(), &vulkanDeinitialize);
  // The second class belongs to the shader compiler module, so creating it by name shows that the
  // start brought that module up too.
  for (const char* name : {"VulkanSharedTexture", "ShadercCompiler"}) {
    SCOPED_TRACE(name);
    IObject* created = zor_createObjectFromName(String(name));
    ASSERT_NE(created, nullptr);
    created->release();
  }
  // The refused second start must leave the running module alone, as the vulkanDeinitialize below
  // still has a library to close.
  const std::string log = captureStdout([&] { EXPECT_FALSE(libVulkanInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "Component module libVulkan is already initialized")) << log;
  vulkanDeinitialize();
  EXPECT_EQ(g_vulkanLoader.m_library, nullptr);
  EXPECT_EQ(g_vulkanLoader.vkCreateInstance, nullptr);
}

TEST_F(VulkanModule, ChecksTheApplicationDataAndTheMinorVersionButNotThePatch) {
  std::string log = captureStdout([&] { EXPECT_FALSE(libVulkanInitialize(nullptr)); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot initialize component module: libVulkan")) << log;
  const uint64_t own = zor_getFrameworkVersion();
  // Adding 1 << 16 leaves the low 16 bits of the version as they are and raises the part above
  // them, which is enough for a refusal.
  m_appData->m_frameworkVersion = own + (uint64_t{1} << 16);
  log = captureStdout([&] { EXPECT_FALSE(libVulkanInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "is incompatible with module framework version") &&
              contains(log, "Cannot initialize component module: libVulkan"))
      << log;
  // Neither refusal may leave the loader open, or the accepted start below would begin with a
  // library already held.
  EXPECT_EQ(g_vulkanLoader.m_library, nullptr);
  // Major and minor stay the module's own and only the patch is 3 higher, so this start has to
  // succeed.
  m_appData->m_frameworkVersion = zor_encodeVersion64(zor_getMajorVersion64(own), zor_getMinorVersion64(own),
                                                      zor_getPatchVersion64(own) + 3);
  startModule();
}

bool_t failingShadercInitialize(ApplicationData*) { return FALSE; }

TEST_F(VulkanModule, AFailedShaderCompilerModuleClosesTheLoaderAndALaterStartSucceeds) {
  // Something else in the process may already hold the library. Closing the module's handle then
  // leaves it mapped, so the unmapping is checked only when it was absent before.
  const bool loadedBefore = zor_vulkan_test::mapsName("libvulkan.so.1");
  m_appData->m_libShadercInitializeFunction = &failingShadercInitialize;
  const std::string log = captureStdout([&] { EXPECT_FALSE(libVulkanInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "Unable to initialize component module dependency: libShaderc")) << log;
  EXPECT_EQ(g_vulkanLoader.m_library, nullptr);
  EXPECT_EQ(g_vulkanLoader.vkGetInstanceProcAddr, nullptr);
  if (!loadedBefore) {
    EXPECT_FALSE(zor_vulkan_test::mapsName("libvulkan.so.1"));
  }
  m_appData->m_libShadercInitializeFunction = &libShadercInitialize;
  // The failed attempt went through this module's state as well, so both the function and the
  // state are put back before the next start.
  m_appData->m_libShadercState = ZOR_MODULE_STATE_NOT_INITIALIZED;
  startModule();
}

// Runs only in the child that the next tests start, with a stand-in loader on LD_LIBRARY_PATH.
TEST_F(VulkanModule, ChildStartsOverTheStandIn) {
  // In a normal run the system's own loader would be found and the printed line would mean
  // nothing, so the body runs only in a child.
  if (!zor_vulkan_test::isChildTest()) {
    GTEST_SKIP() << "runs in a child process";
  }
  const bool_t started = libVulkanInitialize(m_appData);
  // The parent searches for this exact text, so the wording here and the m_result strings have to
  // change together. The last number looks at the process mappings, which catches a library left
  // open although the table's pointer is null.
  printf("started:%d library:%d mapped:%d\n", started, g_vulkanLoader.m_library != nullptr,
         zor_vulkan_test::mapsName("libvulkan.so.1") ? 1 : 0);
}

TEST_F(VulkanModule, ALoaderLackingAnyGlobalEntryFailsAndLeavesNoLibraryOpen) {
  // The second case is the control: a stub with every entry starts, so the failure of the first
  // comes from the lacking entry and not from the use of a stub. A null m_expected means that no
  // log line is looked for.
  struct Case {
    const char* m_directory;
    const char* m_expected;
    const char* m_result;
  } cases[] = {
      {ZOR_STUB_VULKAN_NO_LAYER_PROPERTIES_DIR, "Unable to get function address:vkEnumerateInstanceLayerProperties",
       "started:0 library:0 mapped:0"},
      {ZOR_STUB_VULKAN_FULL_DIR, nullptr, "started:1 library:1 mapped:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_directory);
    // The dynamic linker reads LD_LIBRARY_PATH when a process starts, so the variable has to be in
    // place before the child runs and each case needs a new process.
    const zor_vulkan_test::ChildResult child = zor_vulkan_test::runChildTest(
        "VulkanModule.ChildStartsOverTheStandIn", {std::string("LD_LIBRARY_PATH=") + c.m_directory});
    // The child exits with 0 even when the start is refused, since it expects nothing itself. The
    // outcome is in its output.
    EXPECT_EQ(child.m_status, 0) << child.m_output;
    EXPECT_TRUE(contains(child.m_output, c.m_result)) << child.m_output;
    if (c.m_expected != nullptr) {
      EXPECT_TRUE(contains(child.m_output, c.m_expected)) << child.m_output;
    }
  }
}

TEST(VulkanNames, FormatsAndColourSpacesByNumber) {
  // Many rows sit at the ends of a run of values: 184 is the last name of the core run and 185
  // must already fall through, as 1000054008 must after 1000054007.
  const struct {
    uint32_t m_value;
    const char* m_name;
  } formats[] = {
      {0, "VK_FORMAT_UNDEFINED"},
      {37, "VK_FORMAT_R8G8B8A8_UNORM"},
      {44, "VK_FORMAT_B8G8R8A8_UNORM"},
      {184, "VK_FORMAT_ASTC_12x12_SRGB_BLOCK"},
      {185, "Unhandled VkFormat"},
      {1000054000, "VK_FORMAT_PVRTC1_2BPP_UNORM_BLOCK_IMG"},
      {1000054007, "VK_FORMAT_PVRTC2_4BPP_SRGB_BLOCK_IMG"},
      {1000054008, "Unhandled VkFormat"},
      {1000066000, "VK_FORMAT_ASTC_4x4_SFLOAT_BLOCK"},
      {1000066013, "VK_FORMAT_ASTC_12x12_SFLOAT_BLOCK"},
      {1000156000, "VK_FORMAT_G8B8G8R8_422_UNORM"},
      {1000156033, "VK_FORMAT_G16_B16_R16_3PLANE_444_UNORM"},
      {1000330000, "VK_FORMAT_G8_B8R8_2PLANE_444_UNORM"},
      {1000340000, "VK_FORMAT_A4R4G4B4_UNORM_PACK16"},
      {1000340001, "VK_FORMAT_A4B4G4R4_UNORM_PACK16"},
      {1000464000, "VK_FORMAT_R16G16_SFIXED5_NV"},
      {1000470000, "VK_FORMAT_A1B5G5R5_UNORM_PACK16_KHR"},
      {1000470001, "VK_FORMAT_A8_UNORM_KHR"},
      {1000470002, "Unhandled VkFormat"},
  };
  // The number is added to the message because a failed string comparison shows only the two
  // names.
  for (const auto& f : formats) {
    EXPECT_STREQ(getVkFormatName(static_cast<VkFormat>(f.m_value)), f.m_name) << f.m_value;
  }
  // The values are not contiguous: 1 directly follows a valid colour space and still has no name.
  const struct {
    uint32_t m_value;
    const char* m_name;
  } spaces[] = {
      {0, "VK_COLOR_SPACE_SRGB_NONLINEAR_KHR"},
      {1000104001, "VK_COLOR_SPACE_DISPLAY_P3_NONLINEAR_EXT"},
      {1000104014, "VK_COLOR_SPACE_EXTENDED_SRGB_NONLINEAR_EXT"},
      {1000104015, "Unhandled VkColorSpaceKHR"},
      {1000213000, "VK_COLOR_SPACE_DISPLAY_NATIVE_AMD"},
      {1, "Unhandled VkColorSpaceKHR"},
  };
  for (const auto& s : spaces) {
    EXPECT_STREQ(getVkColorSpaceName(static_cast<VkColorSpaceKHR>(s.m_value)), s.m_name) << s.m_value;
  }
}

// The producer's record, with calls counted per context.
struct Frame {
  int m_acquired = 0;
  int m_released = 0;
  // Several frames write into one string, so the order of calls between different records can be
  // seen, which the counters alone cannot show.
  std::string* m_order = nullptr;
  char m_name = '?';
};
void acquireFrame(void* p_context) {
  Frame* frame = static_cast<Frame*>(p_context);
  ++frame->m_acquired;
  *frame->m_order += std::string("+") + frame->m_name;
}
void releaseFrame(void* p_context) {
  Frame* frame = static_cast<Frame*>(p_context);
  ++frame->m_released;
  *frame->m_order += std::string("-") + frame->m_name;
}

// p_size is only the size the record claims. With 40 the structure is still whole in memory, so
// the refusal rests on m_size alone.
VulkanSharedHandle recordOf(Frame* p_frame, uint32_t p_size = 48) {
  VulkanSharedHandle record = {};
  record.m_size = p_size;
  record.m_first = 7;
  record.m_second = 9;
  record.m_context = p_frame;
  record.m_acquire = &acquireFrame;
  record.m_release = &releaseFrame;
  return record;
}

TEST_F(VulkanModule, TheSharedTextureHoldsItsRecordAndCannotBeReadBack) {
  startModule();
  VulkanSharedTexture* texture = new VulkanSharedTexture();
  // Both start at 5, a value the call does not give back, so the checks for 1 and 0 prove that it
  // wrote them.
  uint32_t a = 5;
  uint32_t b = 5;
  EXPECT_EQ(texture->getDeviceInfo(a, b), 3);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 0u);
  const std::string log = captureStdout([&] { EXPECT_EQ(texture->copyToSystemMemory(nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "Vulkan shared texture readback is not implemented")) << log;
  EXPECT_EQ(texture->getSharedHandle(), nullptr);

  std::string order;
  Frame first{0, 0, &order, 'a'};
  Frame second{0, 0, &order, 'b'};
  VulkanSharedHandle record = recordOf(&first);
  texture->setSharedHandle(&record);
  // The same record again: acquired before the old is released, so it stays alive.
  texture->setSharedHandle(&record);
  const VulkanSharedHandle* stored = static_cast<const VulkanSharedHandle*>(texture->getSharedHandle());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->m_size, 48u);
  EXPECT_EQ(stored->m_first, 7u);
  EXPECT_EQ(stored->m_second, 9u);
  VulkanSharedHandle next = recordOf(&second);
  texture->setSharedHandle(&next);
  // A record shorter than 48 bytes stores none and releases the held one.
  VulkanSharedHandle shortRecord = recordOf(&first, 40);
  texture->setSharedHandle(&shortRecord);
  EXPECT_EQ(texture->getSharedHandle(), nullptr);
  // Read in pairs: the first set gives +a, the same record again +a-a, the second record +b-a, and
  // the short one only -b.
  EXPECT_EQ(order, "+a+a-a+b-a-b");
  // The texture holds a record again here, so its own release has something to give back and adds
  // the final +a-a.
  texture->setSharedHandle(&record);
  texture->release();
  EXPECT_EQ(order, "+a+a-a+b-a-b+a-a");
  // Over the whole test the first frame is acquired and released three times and the second once.
  // A difference would be a leaked or doubly released record.
  EXPECT_EQ(first.m_acquired, first.m_released);
  EXPECT_EQ(second.m_acquired, second.m_released);
}

}  // namespace zor_vulkan_module_test
