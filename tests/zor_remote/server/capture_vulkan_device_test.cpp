// The broker capture's GPU side on lavapipe: a frame exported by another Vulkan device as an opaque
// file descriptor is taken over, read back with its pixels once, and handed out through the
// worker's shared texture; frames and devices it must not take are refused with every descriptor
// closed.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "amf_test_broker/vulkan_frame_exporter.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_remote/remote_test_support.h"
#include "zor_remote/server/amf_worker_shared_texture.h"
#include "zor_remote/server/capture_vulkan_device.h"

namespace {

using amf_test_broker::makePattern;
using amf_test_broker::VulkanFrameExporter;
using zor::AMFFrameDescriptor;
using zor::CaptureVulkanDevice;
using zor::CaptureVulkanImage;

size_t countOpenDescriptors() {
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
  }
  void TearDown() override {
    if (m_device != nullptr) {
      m_device->release();
    }
    RemoteModuleReady::TearDown();
  }
  // A device for the exporter's GPU, built from its first frame's descriptor.
  void makeDevice(const AMFFrameDescriptor& p_descriptor) {
    m_device = new CaptureVulkanDevice();
    ASSERT_TRUE(m_device->initialize(&p_descriptor, 0, FALSE, FALSE));
  }

  VulkanFrameExporter m_exporter;
  CaptureVulkanDevice* m_device = nullptr;
};

TEST_F(CaptureVulkanTransfer, ImportsABrokerFrameAndReadsItBackOnce) {
  const std::vector<uint8_t> pixels = makePattern(1920, 1080, 9);
  int memoryFD = -1;
  AMFFrameDescriptor descriptor;
  ASSERT_TRUE(m_exporter.exportFrame(1920, 1080, pixels, memoryFD, descriptor));
  makeDevice(descriptor);
  // lavapipe has no foreign queue family extension: the core external family is named instead.
  EXPECT_EQ(m_device->getAcquireSourceFamily(), VK_QUEUE_FAMILY_EXTERNAL);
  CaptureVulkanImage* image = m_device->importFrame(1920, 1080, descriptor, memoryFD, -1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getSurface()->m_layout, static_cast<uint32_t>(VK_IMAGE_LAYOUT_GENERAL));
  EXPECT_EQ(image->getSurface()->m_size, 104u);

  zor::AMFWorkerSharedTexture* texture =
      dynamic_cast<zor::AMFWorkerSharedTexture*>(zor_createObjectFromName(zor::String("AMFWorkerSharedTexture")));
  ASSERT_NE(texture, nullptr);
  zor::AMFFrameHandle handle = zor::AMFFrameHandle::of(image);
  texture->setSharedHandle(&handle);
  image->release();
  const zor::AMFFrameHandle* held = static_cast<const zor::AMFFrameHandle*>(texture->getSharedHandle());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->m_size, 56u);
  EXPECT_EQ(held->m_device->m_device, m_device->getDescription()->m_device);
  EXPECT_EQ(texture->getOriginalTexture(), reinterpret_cast<void*>(held->m_surface->m_image));

  zor::IImage* first = texture->copyToSystemMemory(nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->getWidth(), 1920u);
  ASSERT_EQ(first->getPitch(), 1920u * 4);
  EXPECT_EQ(memcmp(first->getData(), pixels.data(), pixels.size()), 0);
  zor::IImage* second = texture->copyToSystemMemory(nullptr);
  EXPECT_EQ(second, first);
  EXPECT_EQ(m_device->getReadBackCount(), 1u);
  // Into a caller's image: the same pixels, still without another GPU copy.
  zor::IImage* target = zor_createObjectAs<zor::IImage>(ZOR_IMAGE_CLASS_GUID);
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
  close(memoryFD);
  const struct Case {
    const char* name;
    uint32_t width;
    uint32_t height;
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
    const int semaphoreFD = dup(fd);
    // The exporter keeps a descriptor of its own for each frame; only the two handed over go.
    const size_t before = countOpenDescriptors();
    EXPECT_EQ(m_device->importFrame(c.width, c.height, frame, fd, semaphoreFD), nullptr);
    EXPECT_EQ(countOpenDescriptors(), before - 2);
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
  close(memoryFD);
  AMFFrameDescriptor otherGPU = descriptor;
  otherGPU.m_deviceUUID[3] ^= 0x40;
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
      {"the media runtime's extensions, without the runtime", &descriptor, 0, TRUE, FALSE, false},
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
  EXPECT_EQ(texture->getSharedHandle(), nullptr);
  EXPECT_EQ(texture->getOriginalTexture(), nullptr);
  EXPECT_EQ(texture->copyToSystemMemory(nullptr), nullptr);
  uint32_t first = 0;
  uint32_t second = 0;
  EXPECT_TRUE(texture->getDeviceInfo(first, second));
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 1u);

  zor::AMFFrameHandle foreign = zor::AMFFrameHandle::of(image);
  foreign.m_release = [](CaptureVulkanImage*) {};
  texture->setSharedHandle(&foreign);
  EXPECT_EQ(texture->getSharedHandle(), nullptr);
  zor::AMFFrameHandle shortHandle = zor::AMFFrameHandle::of(image);
  shortHandle.m_size = 55;
  texture->setSharedHandle(&shortHandle);
  EXPECT_EQ(texture->getSharedHandle(), nullptr);

  zor::AMFFrameHandle own = zor::AMFFrameHandle::of(image);
  texture->setSharedHandle(&own);
  EXPECT_EQ(image->getRefCount(), 1u);
  texture->release();
  EXPECT_EQ(image->getRefCount(), 0u);
  image->release();
}

}  // namespace
