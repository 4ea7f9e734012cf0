// The memory pool's size classes and reuse, counted through the dispatch table, and the vertex,
// index and storage buffers over it on lavapipe: sizes, ranges, index counts, uploads.
#include <cstring>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_vulkan_memory_test {

using namespace zor;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;

// What the replaced entries saw. With m_fakeBlocks the allocations are handles of the test's own,
// so that classes of several GiB cost nothing.
struct Counts {
  // The driver's own entries, saved by countEntries so that the replacements can forward to them.
  // They are null until the hook has run for the device level.
  PFN_vkAllocateMemory m_allocate = nullptr;
  PFN_vkFreeMemory m_free = nullptr;
  PFN_vkCmdCopyBuffer m_copyBuffer = nullptr;
  // Switched on by a test after SetUp, so a device can hold real and fake blocks at the same time;
  // countingFree has to tell them apart.
  bool m_fakeBlocks = false;
  // Starts above zero so that no fake equals VK_NULL_HANDLE, and moves on by 0x10 with each block:
  // 0x1000, 0x1010, 0x1020.
  uintptr_t m_nextFake = 0x1000;
  // One entry for each request that reaches vkAllocateMemory, real or fake. A request the pool
  // serves from a released block adds none, which is how the tests tell reuse from allocation.
  std::vector<VkDeviceSize> m_allocationSizes;
  // Handles are not taken out when freed, so a fake is still recognised whenever the device gives
  // it back, teardown included.
  std::vector<VkDeviceMemory> m_fakes;
  std::vector<VkBufferCopy> m_copies;
};
// Global because Vulkan entry points are plain functions with no argument that could carry a
// test's own state.
Counts s_counts;

// The size is recorded before the choice between fake and real, so both kinds are counted alike. A
// fake handle has no memory behind it: it may be compared and released, but not mapped or bound.
VkResult VKAPI_PTR countingAllocate(VkDevice p_device, const VkMemoryAllocateInfo* p_info,
                                    const VkAllocationCallbacks* p_callbacks, VkDeviceMemory* p_memory) {
  s_counts.m_allocationSizes.push_back(p_info->allocationSize);
  if (s_counts.m_fakeBlocks) {
    *p_memory = reinterpret_cast<VkDeviceMemory>(s_counts.m_nextFake);
    s_counts.m_nextFake += 0x10;
    s_counts.m_fakes.push_back(*p_memory);
    return VK_SUCCESS;
  }
  return s_counts.m_allocate(p_device, p_info, p_callbacks, p_memory);
}

// A fake handle must stop here, since the driver would take it for an object of its own.
// Everything else, such as the blocks allocated during initialisation, goes on to the driver.
void VKAPI_PTR countingFree(VkDevice p_device, VkDeviceMemory p_memory, const VkAllocationCallbacks* p_callbacks) {
  for (VkDeviceMemory fake : s_counts.m_fakes) {
    if (fake == p_memory) {
      return;
    }
  }
  s_counts.m_free(p_device, p_memory, p_callbacks);
}

// Stores regions, not calls: one call with three regions adds three entries. The copy is still
// recorded in the command buffer, so later submissions do real work.
void VKAPI_PTR countingCopyBuffer(VkCommandBuffer p_commands, VkBuffer p_source, VkBuffer p_destination,
                                  uint32_t p_count, const VkBufferCopy* p_regions) {
  s_counts.m_copies.insert(s_counts.m_copies.end(), p_regions, p_regions + p_count);
  s_counts.m_copyBuffer(p_commands, p_source, p_destination, p_count, p_regions);
}

// Dispatch hook, installed before the device is initialised. Each entry is saved before it is
// overwritten; in the other order a replacement would forward to itself without end.
void countEntries(VulkanDispatchTable& p_table, VulkanDispatchLevelEnum p_level, void*) {
  if (p_level == VulkanDispatchLevelEnum::DEVICE) {
    s_counts.m_allocate = p_table.vkAllocateMemory;
    s_counts.m_free = p_table.vkFreeMemory;
    s_counts.m_copyBuffer = p_table.vkCmdCopyBuffer;
    p_table.vkAllocateMemory = &countingAllocate;
    p_table.vkFreeMemory = &countingFree;
    p_table.vkCmdCopyBuffer = &countingCopyBuffer;
  }
}

// Gives each test an initialised device whose memory entries are already replaced, with no upload
// pending and an empty list of allocation sizes.
class VulkanMemory : public zor_vulkan_test::VulkanWindowTest {
 protected:
  void SetUp() override {
    VulkanWindowTest::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // asked for here before the device is used.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // Must come before initialisation: a reset after the hook has run would wipe the saved driver
    // entries that the replacements call.
    s_counts = Counts();
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&countEntries, nullptr);
    ASSERT_TRUE(m_device->initialize(m_window, GraphicsDeviceSettings()));
    // The device's own defaults are uploaded at initialisation: not what these tests count.
    ASSERT_TRUE(m_device->submitPendingUploads());
    // Only the sizes are cleared. The copies made by the initial uploads stay in m_copies, so a
    // test that counts copies clears that list itself.
    s_counts.m_allocationSizes.clear();
  }
  uint32_t hostVisibleType() {
    uint32_t type = 0;
    EXPECT_TRUE(m_device->findMemoryType(~0u, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT, type));
    return type;
  }
};

// The class is strictly above the request, so an exact power of two moves up one: 1023 takes 1024,
// but 1024 takes 2048. Zero takes 1, and 4 GiB less one byte takes 4 GiB, which a size cut to 32
// bits could not hold.
TEST_F(VulkanMemory, ARequestTakesTheSmallestPowerOfTwoAboveIt) {
  s_counts.m_fakeBlocks = true;
  const struct {
    VkDeviceSize m_request;
    VkDeviceSize m_class;
  } cases[] = {{1000, 1024}, {1023, 1024}, {1024, 2048}, {0, 1}, {4096, 8192}, {(VkDeviceSize(1) << 32) - 1, VkDeviceSize(1) << 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_request);
    // The requests for 1000 and 1023 share the class 1024, but nothing is released between cases,
    // so each one makes exactly one allocation.
    s_counts.m_allocationSizes.clear();
    ASSERT_NE(m_device->allocateDeviceMemory(c.m_request, 0), VK_NULL_HANDLE);
    ASSERT_EQ(s_counts.m_allocationSizes.size(), 1u);
    EXPECT_EQ(s_counts.m_allocationSizes[0], c.m_class);
  }
}

TEST_F(VulkanMemory, ReleasedBlocksComeBackForTheirOwnClassAndTypeLastFirst) {
  s_counts.m_fakeBlocks = true;
  const VkDeviceMemory first = m_device->allocateDeviceMemory(1000, 0);
  const VkDeviceMemory second = m_device->allocateDeviceMemory(1000, 0);
  ASSERT_NE(first, second);
  m_device->releaseDeviceMemory(first);
  m_device->releaseDeviceMemory(second);
  s_counts.m_allocationSizes.clear();
  // The requests for 1023 and 513 both round up to 1024, the class of the two released blocks. The
  // block released last comes back first.
  EXPECT_EQ(m_device->allocateDeviceMemory(1023, 0), second);
  EXPECT_EQ(m_device->allocateDeviceMemory(513, 0), first);
  EXPECT_TRUE(s_counts.m_allocationSizes.empty());
  // Another type or another class is never served from that list.
  m_device->releaseDeviceMemory(first);
  // Same class but memory type 1. The next request has the right type but needs the class 2048, so
  // neither may take the free block.
  EXPECT_NE(m_device->allocateDeviceMemory(1000, 1), first);
  EXPECT_NE(m_device->allocateDeviceMemory(1024, 0), first);
  // The list was cleared before the two reuses, which added nothing, so both entries come from the
  // two refusals to share.
  EXPECT_EQ(s_counts.m_allocationSizes.size(), 2u);
}

// Cut to 32 bits, 1 << 32 and 1 << 33 are both 0. A pool that kept its classes that way would hand
// the 4 GiB block to the 8 GiB request.
TEST_F(VulkanMemory, ClassesOfFourAndEightGiBNeverShareABlock) {
  s_counts.m_fakeBlocks = true;
  const VkDeviceMemory fourGiB = m_device->allocateDeviceMemory((VkDeviceSize(1) << 32) - 1, 0);
  m_device->releaseDeviceMemory(fourGiB);
  const VkDeviceMemory eightGiB = m_device->allocateDeviceMemory((VkDeviceSize(1) << 33) - 1, 0);
  EXPECT_NE(eightGiB, fourGiB);
  ASSERT_EQ(s_counts.m_allocationSizes.size(), 2u);
  EXPECT_EQ(s_counts.m_allocationSizes[1], VkDeviceSize(1) << 33);
  // A size with no class above it is refused.
  const std::string log =
      captureStdout([&] { EXPECT_EQ(m_device->allocateDeviceMemory(VkDeviceSize(1) << 63, 0), VK_NULL_HANDLE); });
  // The class above 1 << 63 would be 1 << 64, which does not fit in the 64 bits of VkDeviceSize.
  EXPECT_TRUE(contains(log, "Unable to allocate device memory of size:")) << log;
}

TEST_F(VulkanMemory, TheMemoryTypeIsTheFirstWithEveryRequiredProperty) {
  // 99 is no valid index, as Vulkan has at most 32 memory types. It shows whether the call wrote
  // its result: below 32 after a success, still 99 after a refusal.
  uint32_t type = 99;
  EXPECT_TRUE(m_device->findMemoryType(~0u, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, type));
  EXPECT_LT(type, 32u);
  type = 99;
  // The first argument is a mask of the types allowed. With no bit set nothing can match, whatever
  // the property.
  EXPECT_FALSE(m_device->findMemoryType(0, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, type));
  EXPECT_EQ(type, 99u);
  // All types are allowed here, so the refusal rests on the property alone: the test expects a
  // device without protected memory.
  EXPECT_FALSE(m_device->findMemoryType(~0u, VK_MEMORY_PROPERTY_PROTECTED_BIT, type));
}

// Each buffer kind through the device's operations.
struct Kind {
  const char* m_name;
  const char* m_rangeText;
  // The three buffer interfaces are passed as IObject so that one signature fits them all. The
  // lambdas in the table capture nothing, which lets them convert to these plain function
  // pointers, and they cast back to the interface they need.
  IObject* (*m_create)(VulkanGraphicsDevice*, size_t, void*);
  bool_t (*m_update)(VulkanGraphicsDevice*, IObject*, size_t, size_t, void*);
  bool_t (*m_delete)(VulkanGraphicsDevice*, IObject*);
  const char* m_zeroText;
  const char* m_noDataText;
};

const Kind kKinds[] = {
    {"vertex", "Vertex subdata range (offset:%u size:%u) is out of vertex buffer range (size:%u)",
     [](VulkanGraphicsDevice* p_device, size_t p_size, void* p_data) -> IObject* {
       return p_device->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(), p_size, p_data);
     },
     [](VulkanGraphicsDevice* p_device, IObject* p_buffer, size_t p_offset, size_t p_size, void* p_data) {
       return p_device->updateDeviceVertexBufferSubData(dynamic_cast<IDeviceVertexBuffer*>(p_buffer), p_offset,
                                                        p_size, p_data);
     },
     [](VulkanGraphicsDevice* p_device, IObject* p_buffer) {
       return p_device->deleteDeviceVertexBuffer(dynamic_cast<IDeviceVertexBuffer*>(p_buffer));
     },
     "Vertex buffer size is 0. Unable to create vertex buffer", "Unable to update vertex buffer data"},
    {"index", "Index subdata range (offset:%u size:%u) is out of index buffer range (size:%u)",
     [](VulkanGraphicsDevice* p_device, size_t p_size, void* p_data) -> IObject* {
       // Sixteen-bit indices, because a buffer of eight-bit ones is refused at creation.
       return p_device->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT16, p_size, p_data);
     },
     [](VulkanGraphicsDevice* p_device, IObject* p_buffer, size_t p_offset, size_t p_size, void* p_data) {
       return p_device->updateDeviceIndexBufferSubData(dynamic_cast<IDeviceIndexBuffer*>(p_buffer), p_offset, p_size,
                                                       p_data);
     },
     [](VulkanGraphicsDevice* p_device, IObject* p_buffer) {
       return p_device->deleteDeviceIndexBuffer(dynamic_cast<IDeviceIndexBuffer*>(p_buffer));
     },
     "Index buffer size is 0. Unable to create index buffer", "Unable to update index buffer data"},
    {"storage", "Storage subdata range (offset:%u size:%u) is out of storage buffer range (size:%u)",
     [](VulkanGraphicsDevice* p_device, size_t p_size, void* p_data) -> IObject* {
       return p_device->createDeviceStorageBuffer(p_size, p_data);
     },
     [](VulkanGraphicsDevice* p_device, IObject* p_buffer, size_t p_offset, size_t p_size, void* p_data) {
       return p_device->updateDeviceStorageBufferSubData(dynamic_cast<IDeviceStorageBuffer*>(p_buffer), p_offset,
                                                         p_size, p_data);
     },
     [](VulkanGraphicsDevice* p_device, IObject* p_buffer) {
       return p_device->deleteDeviceStorageBuffer(dynamic_cast<IDeviceStorageBuffer*>(p_buffer));
     },
     "Storage buffer size is 0. Unable to create storage buffer", "Unable to update storage buffer data"},
};

// Builds the expected log line by filling the placeholders from left to right: offset, size,
// buffer size. For the vertex kind, 10, 7 and 16 give "(offset:10 size:7) is out of vertex buffer
// range (size:16)".
std::string rangeText(const Kind& p_kind, unsigned p_offset, unsigned p_size, unsigned p_bufferSize) {
  std::string text = p_kind.m_rangeText;
  for (unsigned value : {p_offset, p_size, p_bufferSize}) {
    // Each pass finds the first placeholder still left, since the digits put in contain none. A
    // text with fewer than three would make replace throw std::out_of_range.
    text.replace(text.find("%u"), 2, std::to_string(value));
  }
  return text;
}

TEST_F(VulkanMemory, EveryBufferKindChecksItsSizeItsDataAndItsRange) {
  uint8_t bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.m_name);
    std::string log = captureStdout([&] { EXPECT_EQ(kind.m_create(m_device, 0, bytes), nullptr); });
    EXPECT_TRUE(contains(log, kind.m_zeroText)) << log;
    log = captureStdout([&] { EXPECT_EQ(kind.m_create(m_device, 16, nullptr), nullptr); });
    EXPECT_TRUE(contains(log, kind.m_noDataText)) << log;
    IObject* buffer = kind.m_create(m_device, 16, bytes);
    ASSERT_NE(buffer, nullptr);
    // One byte beyond the end: the range line, nothing recorded.
    s_counts.m_copies.clear();
    // 10 + 7 is 17, one more than the 16 bytes of the buffer.
    log = captureStdout([&] { EXPECT_FALSE(kind.m_update(m_device, buffer, 10, 7, bytes)); });
    EXPECT_TRUE(contains(log, rangeText(kind, 10, 7, 16))) << log;
    // An offset that would wrap the sum round is beyond the end too.
    log = captureStdout([&] { EXPECT_FALSE(kind.m_update(m_device, buffer, SIZE_MAX, 2, bytes)); });
    // SIZE_MAX + 2 wraps to 1, which a plain check of the sum against 16 would accept. Only the
    // shared words are compared, because rangeText takes unsigned values and SIZE_MAX does not fit
    // in one.
    EXPECT_TRUE(contains(log, "is out of")) << log;
    // Covers both refused updates, as the list was cleared before the first.
    EXPECT_TRUE(s_counts.m_copies.empty());
    // Ending exactly at the end is accepted and recorded as one copy at that offset.
    EXPECT_TRUE(kind.m_update(m_device, buffer, 10, 6, bytes));
    ASSERT_EQ(s_counts.m_copies.size(), 1u);
    EXPECT_EQ(s_counts.m_copies[0].dstOffset, 10u);
    EXPECT_EQ(s_counts.m_copies[0].size, 6u);
    // Null data is refused without a line.
    log = captureStdout([&] { EXPECT_FALSE(kind.m_update(m_device, buffer, 0, 4, nullptr)); });
    EXPECT_TRUE(log.empty()) << log;
    // After the delete the resource lives on with size 0.
    EXPECT_TRUE(kind.m_delete(m_device, buffer));
    // With size 0 even a single byte at offset 0 is out of range, and the line reports the size as
    // 0.
    log = captureStdout([&] { EXPECT_FALSE(kind.m_update(m_device, buffer, 0, 1, bytes)); });
    EXPECT_TRUE(contains(log, rangeText(kind, 0, 1, 0))) << log;
    // The delete does not give up the test's reference, so the release is still due.
    buffer->release();
  }
  // The uploads recorded above are still pending although their buffers have been deleted and
  // released; submitting them must succeed all the same.
  EXPECT_TRUE(m_device->submitPendingUploads());
}

// The count is the byte size divided by the index size: 10 / 2 is 5 and 12 / 4 is 3.
TEST_F(VulkanMemory, AnIndexBufferCountsBySizeOfItsIndexTypeAndRefusesEightBitIndices) {
  uint8_t bytes[12] = {};
  const struct {
    VariableTypeEnum m_type;
    size_t m_size;
    uint32_t m_count;
  } cases[] = {{VariableTypeEnum::ZOR_VARIABLE_UINT16, 10, 5}, {VariableTypeEnum::ZOR_VARIABLE_UINT32, 12, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_size);
    IDeviceIndexBuffer* buffer = m_device->createDeviceIndexBuffer(c.m_type, c.m_size, bytes);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->getIndexCount(), c.m_count);
    EXPECT_EQ(buffer->getIndexType(), c.m_type);
    buffer->release();
  }
  const std::string log = captureStdout(
      [&] { EXPECT_EQ(m_device->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT8, 10, bytes), nullptr); });
  // The type is logged as a number, so this text depends on the numeric value of the enumerator.
  EXPECT_TRUE(contains(log, "Index type:3 is not supported")) << log;
  EXPECT_TRUE(m_device->submitPendingUploads());
}

TEST_F(VulkanMemory, UploadsWaitForTheNextSubmissionAndTheirStagingBlocksAreReused) {
  uint8_t bytes[256] = {};
  IDeviceStorageBuffer* buffer = m_device->createDeviceStorageBuffer(sizeof(bytes), bytes);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(m_device->getPendingStagingCount(), 1u);
  EXPECT_TRUE(m_device->updateDeviceStorageBufferSubData(buffer, 0, 100, bytes));
  // The second write to the same buffer takes a staging block of its own; it is not merged with
  // the upload made at creation.
  EXPECT_EQ(m_device->getPendingStagingCount(), 2u);
  EXPECT_TRUE(m_device->submitPendingUploads());
  EXPECT_EQ(m_device->getPendingStagingCount(), 0u);
  // A write after the submission goes into a fresh command buffer and reuses a staging block.
  const size_t allocations = s_counts.m_allocationSizes.size();
  // The same 100 bytes as before the submission, so a staging block of the right class is free
  // again and the allocation count must not move.
  EXPECT_TRUE(m_device->updateDeviceStorageBufferSubData(buffer, 0, 100, bytes));
  EXPECT_EQ(s_counts.m_allocationSizes.size(), allocations);
  EXPECT_EQ(m_device->getPendingStagingCount(), 1u);
  EXPECT_TRUE(m_device->submitPendingUploads());
  buffer->release();
}

// Asking for the current size must keep the same handle and allocate nothing, so callers can
// resize before each use without cost.
TEST_F(VulkanMemory, ResizeKeepsTheCurrentSizeAndRecreatesForAnother) {
  VulkanBuffer* buffer = m_device->createVulkanBuffer(VK_BUFFER_USAGE_STORAGE_BUFFER_BIT,
                                                      VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
  ASSERT_TRUE(buffer->resize(64));
  const VkBuffer first = buffer->getVkBuffer();
  const size_t allocations = s_counts.m_allocationSizes.size();
  ASSERT_TRUE(buffer->resize(64));
  EXPECT_EQ(buffer->getVkBuffer(), first);
  EXPECT_EQ(s_counts.m_allocationSizes.size(), allocations);
  ASSERT_TRUE(buffer->resize(3000));
  // The size is the one asked for, not the power of two the pool rounds it up to.
  EXPECT_EQ(buffer->getSize(), 3000u);
  // Drops the Vulkan buffer and resets the size to 0, while the object itself lives until its own
  // release below.
  buffer->releaseBuffer();
  EXPECT_EQ(buffer->getVkBuffer(), VK_NULL_HANDLE);
  EXPECT_EQ(buffer->getSize(), 0u);
  buffer->release();
  (void)hostVisibleType();
}

}  // namespace zor_vulkan_memory_test
