// The broker capture's GPU side on lavapipe: a frame exported by another Vulkan device as an opaque
// file descriptor is taken over, read back with its pixels once, and handed out through the
// worker's shared texture; frames and devices it must not take are refused with every descriptor
// closed.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "amf_test_broker/vulkan_frame_exporter.h"
#include "plugins/amd_stubs/amf_stub_control.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/remote_test_support.h"
#include "zor_remote/server/amf_worker_shared_texture.h"
#include "zor_remote/server/capture_vulkan_device.h"

namespace {

using amf_test_broker::makePattern;
using amf_test_broker::VulkanFrameExporter;
using zor::AMFFrameDescriptor;
using zor::CaptureVulkanDevice;
using zor::CaptureVulkanImage;

// The stub media runtime the device opens by name, found through the library path.
amf_stub::AmfStubControl* amfStub() {
  // Loaded once and kept for the life of the process. Loading a library again under the same name
  // yields the one already loaded, so what a test scripts here is what the device meets when it
  // opens the runtime itself. A missing library or symbol gives null, which SetUp reports.
  static void* s_library = dlopen("libamfrt64.so.1", RTLD_NOW | RTLD_LOCAL);
  if (s_library == nullptr) {
    return nullptr;
  }
  auto control = reinterpret_cast<amf_stub::AmfStubControlFunction>(dlsym(s_library, amf_stub::AMF_STUB_CONTROL_NAME));
  return control != nullptr ? control() : nullptr;
}

// The count includes the "." and ".." entries and the descriptor opendir itself holds. These are
// the same on each call, so compare two counts rather than reading one as a number of open files.
size_t openDescriptorCount() {
  size_t count = 0;
  DIR* directory = opendir("/proc/self/fd");
  while (directory != nullptr && readdir(directory) != nullptr) {
    ++count;
  }
  if (directory != nullptr) {
    closedir(directory);
  }
  return count;
}

class CaptureVulkanTransfer : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    ASSERT_TRUE(m_exporter.ready()) << "lavapipe is not available";
    m_stub = amfStub();
    ASSERT_NE(m_stub, nullptr) << "the stub media runtime is not on the library path";
    // The stub's state is shared by the whole process, so results and extension lists scripted by
    // an earlier test have to be cleared.
    m_stub->reset();
  }
  void TearDown() override {
    // Null in the tests that build their devices locally. The release comes before the base class
    // tears down the module the device belongs to.
    if (m_device != nullptr) {
      m_device->release();
    }
    RemoteModuleReady::TearDown();
  }
  // A device for the exporter's GPU, built from its first frame's descriptor.
  void makeDevice(const AMFFrameDescriptor& p_descriptor) {
    // Stored in the member before it is initialized, so TearDown releases it even when initialize
    // fails. Vendor 0 accepts any vendor, which lavapipe needs, and the two flags leave out the
    // media runtime and the semaphores.
    m_device = new CaptureVulkanDevice();
    ASSERT_TRUE(m_device->initialize(&p_descriptor, 0, FALSE, FALSE));
  }

  VulkanFrameExporter m_exporter;
  CaptureVulkanDevice* m_device = nullptr;
  amf_stub::AmfStubControl* m_stub = nullptr;
};

TEST_F(CaptureVulkanTransfer, ImportsABrokerFrameAndReadsItBackOnce) {
  const std::vector<uint8_t> pixels = makePattern(1920, 1080, 9);
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(1920, 1080, pixels, memoryFD, descriptor));
  makeDevice(descriptor);
  // lavapipe has no foreign queue family extension: the core external family is named instead.
  EXPECT_EQ(m_device->getAcquireSourceFamily(), VK_QUEUE_FAMILY_EXTERNAL);
  // The call takes over memoryFD, so the test does not close it afterwards. The -1 stands for a
  // frame that comes without a semaphore.
  CaptureVulkanImage* image = m_device->importFrame(1920, 1080, descriptor, memoryFD, -1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getSurface()->m_layout, static_cast<uint32_t>(VK_IMAGE_LAYOUT_GENERAL));
  EXPECT_EQ(image->getSurface()->m_size, 104u);

  zor::AMFWorkerSharedTexture* texture =
      dynamic_cast<zor::AMFWorkerSharedTexture*>(zor_createObjectFromName(zor::String("AMFWorkerSharedTexture")));
  ASSERT_NE(texture, nullptr);
  zor::AMFFrameHandle handle = zor::AMFFrameHandle::of(image);
  texture->setSharedHandle(&handle);
  // The texture took its own reference with the handle, so the image outlives this one and
  // everything below reaches it through the texture alone.
  image->release();
  const zor::AMFFrameHandle* held = static_cast<const zor::AMFFrameHandle*>(texture->getSharedHandle());
  ASSERT_NE(held, nullptr);
  // The handle carries its own size, and the texture checks it: a handle that says 55 is refused
  // in TheSharedTextureTakesOnlyItsOwnHandles.
  EXPECT_EQ(held->m_size, 56u);
  EXPECT_EQ(held->m_device->m_device, m_device->getDescription()->m_device);
  EXPECT_EQ(texture->getOriginalTexture(), reinterpret_cast<void*>(held->m_surface->m_image));

  zor::IImage* first = texture->copyToSystemMemory(nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->getWidth(), 1920u);
  // Rows are tightly packed, 1920 * 4 = 7680 bytes each, which is what lets one memcmp compare the
  // whole picture with the pattern.
  ASSERT_EQ(first->getPitch(), 1920u * 4);
  EXPECT_EQ(memcmp(first->getData(), pixels.data(), pixels.size()), 0);
  zor::IImage* second = texture->copyToSystemMemory(nullptr);
  // The second call hands out the image kept from the first, so the read back count stays at 1.
  // Each call still gives the caller a reference, which is why first and second are both released
  // below.
  EXPECT_EQ(second, first);
  EXPECT_EQ(m_device->getReadBackCount(), 1u);
  // Into a caller's image: the same pixels, still without another GPU copy.
  zor::IImage* target = zor_createObjectAs<zor::IImage>(ZOR_IMAGE_CLASS_GUID);
  // Given a target, the call fills it and returns that same pointer. The target is newly created
  // without a size, so the copy has to shape it too.
  ASSERT_EQ(texture->copyToSystemMemory(target), target);
  EXPECT_EQ(memcmp(target->getData(), pixels.data(), pixels.size()), 0);
  EXPECT_EQ(m_device->getReadBackCount(), 1u);
  target->release();
  first->release();
  second->release();
  texture->release();
}

TEST_F(CaptureVulkanTransfer, RefusesFramesItCannotTakeAndClosesTheirDescriptors) {
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(64, 32, makePattern(64, 32, 1), memoryFD, descriptor));
  makeDevice(descriptor);
  // This frame served only to describe the GPU. Its descriptor was never handed to importFrame, so
  // closing it falls to the test.
  close(memoryFD);
  const struct Case {
    const char* name;
    uint32_t width;
    uint32_t height;
    // Changes one field of an otherwise genuine descriptor, so a refusal can be put down to that
    // field. Null leaves the descriptor as exported, for the cases where only the width or height
    // is out of range. The accepted sizes run from 16 x 16 to 8192 x 4320, and each size case is
    // one step outside. Flipping a bit with ^= gives a different value whatever the driver
    // reported.
    void (*forge)(AMFFrameDescriptor&);
  } cases[] = {
      {"narrower than 16", 15, 32, nullptr},
      {"wider than 8192", 8193, 32, nullptr},
      {"lower than 16", 64, 15, nullptr},
      {"higher than 4320", 64, 4321, nullptr},
      {"one byte more than the image", 64, 32, [](AMFFrameDescriptor& d) { d.m_allocationSize += 1; }},
      {"another memory type", 64, 32, [](AMFFrameDescriptor& d) { d.m_memoryTypeIndex ^= 1; }},
      {"another format", 64, 32, [](AMFFrameDescriptor& d) { d.m_format = 37; }},
      {"another GPU", 64, 32, [](AMFFrameDescriptor& d) { d.m_deviceUUID[0] ^= 1; }},
      {"another driver", 64, 32, [](AMFFrameDescriptor& d) { d.m_driverUUID[15] ^= 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fd = -1;
    AMFFrameDescriptor frame;
    ASSERT_TRUE(m_exporter.exportFrame(64, 32, makePattern(64, 32, 2), fd, frame));
    if (c.forge != nullptr) {
      c.forge(frame);
    }
    // A duplicate of the memory descriptor fills the semaphore's place. What it refers to does not
    // matter for a frame that is refused. It has to be a second open descriptor, so that the count
    // can show both being closed.
    const int semaphoreFD = dup(fd);
    // The exporter keeps a descriptor of its own for each frame; only the two handed over go.
    const size_t before = openDescriptorCount();
    EXPECT_EQ(m_device->importFrame(c.width, c.height, frame, fd, semaphoreFD), nullptr);
    // The count before already includes fd and its duplicate, so a refusal that closed just one of
    // them would give before - 1.
    EXPECT_EQ(openDescriptorCount(), before - 2);
  }
  // A refused frame leaves the device usable.
  int fd = -1;
  ASSERT_TRUE(m_exporter.exportFrame(64, 32, makePattern(64, 32, 3), fd, descriptor));
  CaptureVulkanImage* image = m_device->importFrame(64, 32, descriptor, fd, -1);
  ASSERT_NE(image, nullptr);
  image->release();
}

TEST_F(CaptureVulkanTransfer, BuildsADeviceOnlyOnTheOneGPUItWasAskedFor) {
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(16, 16, makePattern(16, 16, 1), memoryFD, descriptor));
  // The cases need only the descriptor's identifiers and import no frame.
  close(memoryFD);
  AMFFrameDescriptor otherGPU = descriptor;
  // A single flipped bit makes an identifier that no GPU present reports.
  otherGPU.m_deviceUUID[3] ^= 0x40;
  // Each row is a set of arguments to initialize and whether it should succeed. A null descriptor
  // leaves the choice of GPU open, and vendor 0 does the same for the vendor. The AMD row fails
  // although the descriptor matches, so both conditions have to hold.
  const struct Case {
    const char* name;
    const AMFFrameDescriptor* descriptor;
    uint32_t vendor;
    zor::bool_t amf;
    zor::bool_t semaphores;
    bool built;
  } cases[] = {
      {"the descriptor's GPU", &descriptor, 0, FALSE, FALSE, true},
      {"any GPU, there being one", nullptr, 0, FALSE, FALSE, true},
      {"a GPU of another vendor", &descriptor, CaptureVulkanDevice::AMD_VENDOR_ID, FALSE, FALSE, false},
      {"a GPU that is not there", &otherGPU, 0, FALSE, FALSE, false},
      {"opaque semaphores lavapipe lacks", &descriptor, 0, FALSE, TRUE, false},
      {"with the media runtime, which asks for no extension", &descriptor, 0, TRUE, FALSE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureVulkanDevice* device = new CaptureVulkanDevice();
    EXPECT_EQ(device->initialize(c.descriptor, c.vendor, c.amf, c.semaphores) == TRUE, c.built);
    // Only once per device.
    EXPECT_FALSE(device->initialize(c.descriptor, c.vendor, c.amf, c.semaphores));
    device->release();
  }
}

// With the media runtime the device is made with the extensions a context of the runtime names, the
// features of those that have them asked for, and the context given back.
TEST_F(CaptureVulkanTransfer, EnablesTheExtensionsTheMediaRuntimeNames) {
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(16, 16, makePattern(16, 16, 4), memoryFD, descriptor));
  // The last name is one that importing memory from a file descriptor needs anyway, so the
  // runtime's list overlaps with the device's own needs and device creation has to cope with that.
  m_stub->vulkanExtensions = {"VK_EXT_line_rasterization", "VK_KHR_synchronization2", "VK_KHR_shader_atomic_int64",
                              "VK_KHR_external_memory_fd"};
  m_device = new CaptureVulkanDevice();
  ASSERT_TRUE(m_device->initialize(&descriptor, 0, TRUE, FALSE));
  EXPECT_EQ(m_stub->requestedVersion, 0x1000500020000u);
  // The extension query appears twice because it is asked first for the number of names and then
  // for the names. Terminate comes last, when the list has been obtained.
  EXPECT_EQ(m_stub->calls, (std::vector<std::string>{"AMFInit", "Factory.CreateContext",
                                                     "Context.GetVulkanDeviceExtensions",
                                                     "Context.GetVulkanDeviceExtensions", "Context.Terminate"}));
  // Terminating the context is not enough: it must be released as well, and the finished device
  // keeps no object of the runtime.
  EXPECT_EQ(m_stub->liveObjects, 0);
  // An entry point of an extension only the runtime named resolves on this device alone.
  const VkDevice device = m_device->getDescription()->m_device;
  // vkGetDeviceProcAddr gives null for a command whose extension was not enabled on the device. A
  // non-null result therefore shows that VK_EXT_line_rasterization was enabled, and the plain
  // device below shows that the driver does not simply answer for any name.
  EXPECT_NE(m_device->getFunctions().vkGetDeviceProcAddr(device, "vkCmdSetLineStippleEXT"), nullptr);
  CaptureVulkanDevice* plain = new CaptureVulkanDevice();
  ASSERT_TRUE(plain->initialize(&descriptor, 0, FALSE, FALSE));
  EXPECT_EQ(plain->getFunctions().vkGetDeviceProcAddr(plain->getDescription()->m_device, "vkCmdSetLineStippleEXT"),
            nullptr);
  plain->release();
  // The device serves frames as the plain one does.
  CaptureVulkanImage* image = m_device->importFrame(16, 16, descriptor, memoryFD, -1);
  ASSERT_NE(image, nullptr);
  image->release();
}

TEST_F(CaptureVulkanTransfer, RefusesTheMediaRuntimeDeviceWhenTheRuntimeFails) {
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(16, 16, makePattern(16, 16, 1), memoryFD, descriptor));
  close(memoryFD);
  // Each row breaks one step of asking the runtime for its extensions. 257 names is one past the
  // limit of 256. A name of VK_MAX_EXTENSION_NAME_SIZE characters leaves no room for the
  // terminating null, so it is one too long.
  const struct Case {
    const char* name;
    void (*script)(amf_stub::AmfStubControl&);
    // Null means the refusal must print nothing. Only the last row gets as far as creating the
    // Vulkan device, and its -7 is VK_ERROR_EXTENSION_NOT_PRESENT.
    const char* log;
  } cases[] = {
      {"the runtime refuses the version", [](amf_stub::AmfStubControl& c) { c.initResult = amf::AMF_FAIL; }, nullptr},
      {"no context", [](amf_stub::AmfStubControl& c) { c.createContextResult = amf::AMF_FAIL; }, nullptr},
      {"no extended context", [](amf_stub::AmfStubControl& c) { c.contextQueryResult = amf::AMF_NO_INTERFACE; },
       nullptr},
      {"the extension query fails", [](amf_stub::AmfStubControl& c) { c.vulkanExtensionsResult = amf::AMF_FAIL; },
       nullptr},
      {"more than 256 extensions",
       [](amf_stub::AmfStubControl& c) { c.vulkanExtensions.assign(257, "VK_KHR_synchronization2"); }, nullptr},
      {"an empty name", [](amf_stub::AmfStubControl& c) { c.vulkanExtensions = {"VK_KHR_synchronization2", ""}; },
       nullptr},
      {"a name longer than Vulkan's bound",
       [](amf_stub::AmfStubControl& c) { c.vulkanExtensions = {std::string(VK_MAX_EXTENSION_NAME_SIZE, 'X')}; },
       nullptr},
      {"an extension the GPU lacks",
       [](amf_stub::AmfStubControl& c) { c.vulkanExtensions = {"VK_AMD_device_coherent_memory"}; },
       "AMF GPU transfer: create device failed (-7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the failure scripted for the previous row would still be in force and could
    // hide the one under test.
    m_stub->reset();
    c.script(*m_stub);
    CaptureVulkanDevice* device = new CaptureVulkanDevice();
    // Starts as TRUE so that the check below passes only if initialize really returned FALSE.
    zor::bool_t built = TRUE;
    const std::string log = zor_core_test::captureStdout([&] { built = device->initialize(&descriptor, 0, TRUE, FALSE); });
    EXPECT_FALSE(built);
    // Whichever step fails, the objects obtained before it must have been given back.
    EXPECT_EQ(m_stub->liveObjects, 0);
    if (c.log != nullptr) {
      EXPECT_TRUE(zor_core_test::contains(log, c.log)) << log;
    } else {
      EXPECT_EQ(log, "");
    }
    device->release();
  }
}

// A queue that takes the transfer and never runs it: its fence never signals.
VkResult submitNothing(VkQueue, uint32_t, const VkSubmitInfo*, VkFence) { return VK_SUCCESS; }
// Kept at file level because a Vulkan entry point is a plain function pointer, with no argument
// through which a replacement could be handed its state.
PFN_vkWaitForFences s_realWait = nullptr;
uint64_t s_waitTimeout = 0;
// Notes the timeout and passes the call on to the real function. As the fence is never signalled,
// that wait runs its full length, and so the test lasts at least as long as the transfer timeout.
VkResult recordWait(VkDevice p_device, uint32_t p_count, const VkFence* p_fences, VkBool32 p_all, uint64_t p_timeout) {
  s_waitTimeout = p_timeout;
  return s_realWait(p_device, p_count, p_fences, p_all, p_timeout);
}

TEST_F(CaptureVulkanTransfer, AFenceThatNeverSignalsLosesTheDeviceForGood) {
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(16, 16, makePattern(16, 16, 5), memoryFD, descriptor));
  makeDevice(descriptor);
  CaptureVulkanImage* image = m_device->importFrame(16, 16, descriptor, memoryFD, -1);
  ASSERT_NE(image, nullptr);
  {
    // The functions are swapped in this device's own table and under its mutex, as other uses of
    // the device are guarded by it. The real wait has to be saved before it is overwritten, since
    // recordWait calls it.
    zor::LockGuard<zor::RecursiveMutex> guard(m_device->getMutex());
    zor::CaptureVulkanFunctions& dispatch = m_device->getDispatch();
    s_realWait = dispatch.vkWaitForFences;
    dispatch.vkQueueSubmit = submitNothing;
    dispatch.vkWaitForFences = recordWait;
  }
  zor::IImage* copy = nullptr;
  const std::string log = zor_core_test::captureStdout([&] { copy = m_device->readBack(image); });
  EXPECT_EQ(copy, nullptr);
  // The 2 is VK_TIMEOUT. Vulkan counts it among the success codes because it is not negative, so
  // the device must test for VK_SUCCESS itself and not for a value below zero.
  EXPECT_TRUE(zor_core_test::contains(log, "AMF GPU transfer: complete GPU transfer failed (2)")) << log;
  EXPECT_EQ(s_waitTimeout, CaptureVulkanDevice::TRANSFER_TIMEOUT_NS);
  EXPECT_TRUE(m_device->isLost());
  // Lost stays lost: nothing more is asked of the device, whatever comes.
  s_waitTimeout = 0;
  EXPECT_EQ(m_device->readBack(image), nullptr);
  int fd = -1;
  ASSERT_TRUE(m_exporter.exportFrame(16, 16, makePattern(16, 16, 6), fd, descriptor));
  const size_t before = openDescriptorCount();
  EXPECT_EQ(m_device->importFrame(16, 16, descriptor, fd, -1), nullptr);
  // A lost device still owns the descriptor it is handed and closes it. Only one goes this time,
  // as no semaphore was passed.
  EXPECT_EQ(openDescriptorCount(), before - 1);
  EXPECT_EQ(s_waitTimeout, 0u);
  image->release();
}

// The texture takes only handles this module made, and holds the frame while it has one.
TEST_F(CaptureVulkanTransfer, TheSharedTextureTakesOnlyItsOwnHandles) {
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(16, 16, makePattern(16, 16, 1), memoryFD, descriptor));
  makeDevice(descriptor);
  CaptureVulkanImage* image = m_device->importFrame(16, 16, descriptor, memoryFD, -1);
  ASSERT_NE(image, nullptr);
  zor::AMFWorkerSharedTexture* texture =
      dynamic_cast<zor::AMFWorkerSharedTexture*>(zor_createObjectFromName(zor::String("AMFWorkerSharedTexture")));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getClassName(), zor::String("AMFWorkerSharedTexture"));
  // With no handle set the texture answers null throughout, and copyToSystemMemory fails without
  // creating an image.
  EXPECT_EQ(texture->getSharedHandle(), nullptr);
  EXPECT_EQ(texture->getOriginalTexture(), nullptr);
  EXPECT_EQ(texture->copyToSystemMemory(nullptr), nullptr);
  uint32_t first = 0;
  uint32_t second = 0;
  // The device information does not depend on a frame: it succeeds here with no handle set.
  EXPECT_TRUE(texture->getDeviceInfo(first, second));
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 1u);

  zor::AMFFrameHandle foreign = zor::AMFFrameHandle::of(image);
  // The handle is genuine except for its release function. That pointer is how the texture
  // recognises a handle of this module, so another function with the same signature is enough to
  // have it refused.
  foreign.m_release = [](CaptureVulkanImage*) {};
  texture->setSharedHandle(&foreign);
  EXPECT_EQ(texture->getSharedHandle(), nullptr);
  zor::AMFFrameHandle shortHandle = zor::AMFFrameHandle::of(image);
  // One less than the 56 a full handle carries.
  shortHandle.m_size = 55;
  texture->setSharedHandle(&shortHandle);
  EXPECT_EQ(texture->getSharedHandle(), nullptr);

  zor::AMFFrameHandle own = zor::AMFFrameHandle::of(image);
  texture->setSharedHandle(&own);
  // The count starts at 0 for a single owner, so 1 means two: the test and the texture. It also
  // shows that the two refused handles took no reference. Once the texture is released the count
  // is back to 0, and the image is still alive for the last release.
  EXPECT_EQ(image->getRefCount(), 1u);
  texture->release();
  EXPECT_EQ(image->getRefCount(), 0u);
  image->release();
}

}  // namespace
