// Path buffers on lavapipe: a shape's records as the device stages them for its two storage
// buffers (read from the staging memory as it is unmapped), the kept path data, a shape that
// gives nothing, and the checks of update and delete.
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_path_buffer.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_vulkan_path_buffer_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;

// Replaces the device's map and unmap entries with functions that call the real ones and keep a
// copy of what was written in between, so the tests can read the records bound for the storage
// buffers without reading the GPU back. The copies gather in one global object, which the fixture
// resets before it sets the dispatch hook and clears of uploads once the device is initialised.
// The tests then build path buffers from a square and from an arc that yields no path, and compare
// the copied words, the kept path data and the log.
struct Staged {
  PFN_vkMapMemory m_map = nullptr;
  PFN_vkUnmapMemory m_unmap = nullptr;
  // Pointer and size of each live mapping by its memory, because vkUnmapMemory receives neither of
  // them.
  std::map<VkDeviceMemory, std::pair<void*, VkDeviceSize>> m_mappings;
  // The bytes of every staging memory as it was unmapped, in order.
  std::vector<std::vector<uint8_t>> m_uploads;
};
// Global because the Vulkan entry points have no parameter through which a context could reach the
// replacements.
Staged s_staged;

VkResult VKAPI_PTR recordingMap(VkDevice p_device, VkDeviceMemory p_memory, VkDeviceSize p_offset, VkDeviceSize p_size,
                                VkMemoryMapFlags p_flags, void** p_data) {
  const VkResult result = s_staged.m_map(p_device, p_memory, p_offset, p_size, p_flags, p_data);
  if (result == VK_SUCCESS) {
    // The pointer is valid only after a successful map, so a failed one leaves no entry.
    s_staged.m_mappings[p_memory] = {*p_data, p_size};
  }
  return result;
}

void VKAPI_PTR recordingUnmap(VkDevice p_device, VkDeviceMemory p_memory) {
  const auto it = s_staged.m_mappings.find(p_memory);
  // A mapping made with VK_WHOLE_SIZE carries no byte count, and using that constant as a length
  // would read far past the memory. Such mappings are passed on without a copy.
  if (it != s_staged.m_mappings.end() && it->second.second != VK_WHOLE_SIZE) {
    const uint8_t* bytes = static_cast<const uint8_t*>(it->second.first);
    // The copy has to come before the real unmap, after which the pointer may no longer be read.
    s_staged.m_uploads.emplace_back(bytes, bytes + it->second.second);
    s_staged.m_mappings.erase(it);
  }
  s_staged.m_unmap(p_device, p_memory);
}

void recordStaging(VulkanDispatchTable& p_table, VulkanDispatchLevelEnum p_level, void*) {
  // The hook is called for other levels too, and map and unmap are replaced only in the device's
  // table. The real pointer is saved before it is overwritten, otherwise recordingMap would call
  // itself.
  if (p_level == VulkanDispatchLevelEnum::DEVICE) {
    s_staged.m_map = p_table.vkMapMemory;
    p_table.vkMapMemory = &recordingMap;
    s_staged.m_unmap = p_table.vkUnmapMemory;
    p_table.vkUnmapMemory = &recordingUnmap;
  }
}

// The index counts 32-bit words, so word 12 is bytes 48 to 51. memcpy reads them without any
// demand on alignment or type.
uint32_t word(const std::vector<uint8_t>& p_bytes, size_t p_index) {
  uint32_t value = 0;
  std::memcpy(&value, p_bytes.data() + 4 * p_index, 4);
  return value;
}

float asFloat(uint32_t p_bits) {
  float value = 0;
  std::memcpy(&value, &p_bits, 4);
  return value;
}

class VulkanPathBuffers : public zor_vulkan_test::VulkanWindowTest {
 protected:
  void SetUp() override {
    VulkanWindowTest::SetUp();
    // A skip or fatal failure in the base set-up only returns from that function, so it has to be
    // asked for here before the device is used.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    s_staged = Staged();
    ASSERT_NE(newDevice(), nullptr);
    // The hook must be set before initialize, which is where the dispatch tables are filled.
    m_device->setDispatchHook(&recordStaging, nullptr);
    ASSERT_TRUE(m_device->initialize(m_window, GraphicsDeviceSettings()));
    // Drops whatever initialisation staged, so that m_uploads[0] is the first upload of the test
    // itself.
    s_staged.m_uploads.clear();
    m_square = new Rectangle<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), 10, 10);
    // The quiet NaN among the arc's parameters makes a shape from which no path data can be built.
    m_empty = new Arc<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), Vector2<float>(1, 1), 0.0f,
                             std::numeric_limits<float>::quiet_NaN(), FALSE);
  }
  void TearDown() override {
    if (m_device != nullptr) {
      // The tests stage buffers without drawing a frame, so the uploads still pending are
      // submitted while the device exists.
      EXPECT_TRUE(m_device->submitPendingUploads());
    }
    // The casts give both shapes one element type for the list. Either is null when the set-up
    // ended early.
    for (RefCountedData* shape : {static_cast<RefCountedData*>(m_square), static_cast<RefCountedData*>(m_empty)}) {
      if (shape != nullptr) {
        shape->release();
      }
    }
    VulkanWindowTest::TearDown();
  }

  Rectangle<float>* m_square = nullptr;
  Arc<float>* m_empty = nullptr;
};

TEST_F(VulkanPathBuffers, AClosedFourLineContourGivesOneContourAndFourLineRecords) {
  IDevicePathBuffer* created = m_device->createDevicePathBufferFromShape2D(m_square, Rect<float>(0, 0, 10, 10));
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(created->findClassGUID(ZOR_VULKAN_PATH_BUFFER_CLASS_GUID));
  VulkanPathBuffer* path = dynamic_cast<VulkanPathBuffer*>(created);
  ASSERT_NE(path, nullptr);
  // The kept data.
  ASSERT_EQ(path->m_pathData.m_contours.getSize(), 1u);
  ASSERT_EQ(path->m_pathData.m_segments.getSize(), 4u);
  EXPECT_EQ(path->m_pathData.m_contours[0].m_firstSegment, 0u);
  EXPECT_EQ(path->m_pathData.m_contours[0].m_segmentsCount, 4u);
  EXPECT_TRUE(path->m_pathData.m_contours[0].m_closed);
  // The storage buffers and the records staged for them, in that order.
  const VulkanStorageBuffer* contours = dynamic_cast<VulkanStorageBuffer*>(path->m_contours);
  const VulkanStorageBuffer* segments = dynamic_cast<VulkanStorageBuffer*>(path->m_segments);
  ASSERT_NE(contours, nullptr);
  ASSERT_NE(segments, nullptr);
  // One contour takes 12 words of 4 bytes, 48 in all, and the four segments take 16 words each, 4
  // * 64 = 256.
  EXPECT_EQ(contours->getSize(), 48u);
  EXPECT_EQ(segments->getSize(), 256u);
  ASSERT_EQ(s_staged.m_uploads.size(), 2u);
  const std::vector<uint8_t>& contour = s_staged.m_uploads[0];
  const std::vector<uint8_t>& segment = s_staged.m_uploads[1];
  // The staging memory may be larger than the records, so the size has only a lower bound here.
  ASSERT_GE(contour.size(), 48u);
  ASSERT_GE(segment.size(), 256u);
  const float bounds[4] = {0, 0, 10, 10};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(asFloat(word(contour, i)), bounds[i]) << "bounds word " << i;
  }
  // First segment, count, closed, reserved.
  const uint32_t counts[4] = {0, 4, 1, 0};
  for (size_t i = 0; i < 4; ++i) {
    // The contour's counts begin at word 8, behind the bounds in words 0 to 3. Words 4 to 7 are
    // not compared.
    EXPECT_EQ(word(contour, 8 + i), counts[i]) << "contour word " << 8 + i;
  }
  for (size_t s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    // Segments lie 16 words apart and their integers begin at word 12, so the type of segment 2 is
    // word 44.
    EXPECT_EQ(word(segment, 16 * s + 12), 0u) << "a line";
    EXPECT_EQ(word(segment, 16 * s + 13), 0u) << "of contour 0";
    EXPECT_EQ(word(segment, 16 * s + 14), 0u);
    EXPECT_EQ(word(segment, 16 * s + 15), 0u);
    // Its p0 is its own bounds' corner or edge: inside the square.
    const float x = asFloat(word(segment, 16 * s));
    const float y = asFloat(word(segment, 16 * s + 1));
    EXPECT_TRUE(x >= 0 && x <= 10 && y >= 0 && y <= 10) << x << "," << y;
  }
  created->release();
}

TEST_F(VulkanPathBuffers, AShapeThatGivesNothingMakesNoBufferAndKeepsAFilledOne) {
  IDevicePathBuffer* none = nullptr;
  std::string log = captureStdout(
      [&] { none = m_device->createDevicePathBufferFromShape2D(m_empty, Rect<float>(0, 0, 0, 0)); });
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(contains(log, "Unable to build GPU path data from Shape2D")) << log;
  // The build fails before anything is staged, so no upload may be left behind.
  EXPECT_TRUE(s_staged.m_uploads.empty());
  // A filled buffer keeps its data and its storage buffers.
  IDevicePathBuffer* created = m_device->createDevicePathBufferFromShape2D(m_square, Rect<float>(0, 0, 10, 10));
  ASSERT_NE(created, nullptr);
  VulkanPathBuffer* path = dynamic_cast<VulkanPathBuffer*>(created);
  // Kept as a bare pointer to show that the failed update did not swap the buffer. After the
  // delete below it must not be followed.
  IDeviceStorageBuffer* kept = path->m_contours;
  EXPECT_FALSE(m_device->updateDevicePathBufferFromShape2D(created, m_empty, Rect<float>(0, 0, 0, 0)));
  EXPECT_EQ(path->m_contours, kept);
  EXPECT_EQ(path->m_pathData.m_segments.getSize(), 4u);
  // Deleting empties it, twice as well as once; the object stays for its owner.
  EXPECT_TRUE(m_device->deleteDevicePathBuffer(created));
  EXPECT_EQ(path->m_contours, nullptr);
  EXPECT_EQ(path->m_segments, nullptr);
  EXPECT_TRUE(path->m_pathData.isEmpty());
  // The second delete finds an empty buffer and still reports success, so callers need not
  // remember whether they deleted it.
  EXPECT_TRUE(m_device->deleteDevicePathBuffer(created));
  created->release();
}

TEST_F(VulkanPathBuffers, UpdateAndDeleteCheckTheDeviceAndTheBuffer) {
  std::string log = captureStdout(
      [&] { EXPECT_FALSE(m_device->updateDevicePathBufferFromShape2D(nullptr, m_square, Rect<float>(0, 0, 10, 10))); });
  EXPECT_TRUE(contains(log, "Device path buffer is NULL. Unable to update")) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_device->deleteDevicePathBuffer(nullptr)); });
  EXPECT_TRUE(contains(log, "Device path buffer is NULL. Unable to delete")) << log;
  // A buffer of another device.
  VulkanPathBuffer* foreign = new VulkanPathBuffer();
  log = captureStdout(
      [&] { EXPECT_FALSE(m_device->updateDevicePathBufferFromShape2D(foreign, m_square, Rect<float>(0, 0, 10, 10))); });
  EXPECT_TRUE(contains(log, "Device path buffer has been created by a different graphics device. Unable to update"))
      << log;
  foreign->release();
  // A device that is not initialised.
  VulkanGraphicsDevice* other =
      dynamic_cast<VulkanGraphicsDevice*>(zor_createObjectFromName(String("VulkanGraphicsDevice")));
  ASSERT_NE(other, nullptr);
  log = captureStdout(
      [&] { EXPECT_EQ(other->createDevicePathBufferFromShape2D(m_square, Rect<float>(0, 0, 10, 10)), nullptr); });
  EXPECT_TRUE(contains(log, "This graphics device has not been initialized yet")) << log;
  other->release();
}

}  // namespace zor_vulkan_path_buffer_test
