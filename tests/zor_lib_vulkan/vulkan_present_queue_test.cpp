// A GPU whose graphics family cannot present while a second family can, made out of lavapipe's one
// family by replacing entries of the device's dispatch table: the device asks for the second
// family, and the replacements lead every use of it back to the one real family (the layer below
// sees one family only) while they record what the device did with it: the present pool, the
// ownership barriers of the swapchain images, the submission to the present queue and the
// semaphore the presentation waits on.
#include <algorithm>
#include <cstring>
#include <vector>

#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_vulkan_present_queue_test {

using namespace zor;

// Makes a device with one queue family look like one with two, and records how the graphics device
// uses the second. The dispatch hook saves each real entry it needs in a global object and puts a
// replacement in its place; most replacements note their arguments, turn family 1 back into family
// 0 where it appears and call the real entry. The hook has to be set before the device is
// initialised, since the family choice, the pools and the queues are all made there. The tests
// then compare the recorded handles, barriers and semaphores.
constexpr uint32_t PRESENT_FAMILY = 1;

// The barrier is copied with the families the device asked for, before they are removed for the
// real call.
struct Barrier {
  VkCommandBuffer m_commands;
  VkPipelineStageFlags m_srcStage;
  VkPipelineStageFlags m_dstStage;
  VkImageMemoryBarrier m_barrier;
};

// One batch of a vkQueueSubmit call. The lists are copies, since the arrays of the caller need not
// outlive the call.
struct Submission {
  VkQueue m_queue;
  std::vector<VkCommandBuffer> m_commands;
  std::vector<VkSemaphore> m_waits;
  std::vector<VkPipelineStageFlags> m_waitStages;
  std::vector<VkSemaphore> m_signals;
  bool m_fenced;
};

// The pointers in the first group are the real entries and are filled by the hook. The rest is
// what the replacements record during a test.
struct Spy {
  PFN_vkGetPhysicalDeviceQueueFamilyProperties m_families = nullptr;
  PFN_vkCreateDevice m_createDevice = nullptr;
  PFN_vkGetDeviceQueue m_getQueue = nullptr;
  PFN_vkCreateCommandPool m_createPool = nullptr;
  PFN_vkAllocateCommandBuffers m_allocate = nullptr;
  PFN_vkFreeCommandBuffers m_free = nullptr;
  PFN_vkBeginCommandBuffer m_begin = nullptr;
  PFN_vkCmdPipelineBarrier m_barrier = nullptr;
  PFN_vkQueueSubmit m_submit = nullptr;
  PFN_vkQueuePresentKHR m_present = nullptr;

  uint32_t m_queueInfosAsked = 0;
  VkCommandPool m_presentPool = VK_NULL_HANDLE;
  // Starts with all bits set, so the 0 the test expects can only come from a pool that was really
  // created without flags.
  VkCommandPoolCreateFlags m_presentPoolFlags = ~0u;
  // The number of pools created before the present pool, or -1 while there is none. The value 0
  // therefore means that it came first.
  int m_poolsBeforePresentPool = -1;
  int m_pools = 0;
  std::vector<VkCommandBuffer> m_presentBuffers;
  size_t m_presentBuffersFreed = 0;
  // Begins of all command buffers are kept here, not just those of the present pool, so a reader
  // has to search by handle.
  std::vector<std::pair<VkCommandBuffer, VkCommandBufferUsageFlags>> m_begins;
  std::vector<Barrier> m_ownershipBarriers;
  std::vector<Submission> m_submissions;
  std::vector<VkSemaphore> m_presentWaits;
};
Spy s_spy;

void VKAPI_PTR twoFamilies(VkPhysicalDevice p_device, uint32_t* p_count, VkQueueFamilyProperties* p_properties) {
  // The capacity of 1 makes the real call fill in a single family, which is then shown twice.
  uint32_t real = 1;
  VkQueueFamilyProperties family = {};
  s_spy.m_families(p_device, &real, &family);
  if (p_properties != nullptr) {
    // As in Vulkan's own two-call pattern, a null array asks only for the count, and a given array
    // is never written past the capacity in *p_count.
    for (uint32_t i = 0; i < *p_count && i < 2; ++i) {
      p_properties[i] = family;
    }
    // The second family only presents: it has no graphics.
    if (*p_count > 1) {
      p_properties[1].queueFlags = VK_QUEUE_TRANSFER_BIT;
    }
  }
  *p_count = 2;
}

// The first family draws but does not present; the second presents.
VkResult VKAPI_PTR onlySecondPresents(VkPhysicalDevice, uint32_t p_family, VkSurfaceKHR, VkBool32* p_supported) {
  *p_supported = p_family == PRESENT_FAMILY ? VK_TRUE : VK_FALSE;
  // The real support query is never called. Whether the true family can present plays no part in
  // the answer.
  return VK_SUCCESS;
}

VkResult VKAPI_PTR createDeviceOnOneFamily(VkPhysicalDevice p_physical, const VkDeviceCreateInfo* p_info,
                                           const VkAllocationCallbacks* p_allocator, VkDevice* p_device) {
  // Taken from the caller's structure before it is cut down: the device is expected to ask for 2
  // queue infos, though only 1 is passed on.
  s_spy.m_queueInfosAsked = p_info->queueCreateInfoCount;
  VkDeviceCreateInfo info = *p_info;
  // Keeps the first queue info only, since a second one would name a family that the real device
  // does not have.
  info.queueCreateInfoCount = 1;
  return s_spy.m_createDevice(p_physical, &info, p_allocator, p_device);
}

void VKAPI_PTR queueOfTheRealFamily(VkDevice p_device, uint32_t, uint32_t p_index, VkQueue* p_queue) {
  // The requested family is dropped, so the graphics and the present queue both come from family 0
  // and may be the same handle. The tests therefore tell submissions apart by their order.
  s_spy.m_getQueue(p_device, 0, p_index, p_queue);
}

VkResult VKAPI_PTR createPoolOnTheRealFamily(VkDevice p_device, const VkCommandPoolCreateInfo* p_info,
                                             const VkAllocationCallbacks* p_allocator, VkCommandPool* p_pool) {
  VkCommandPoolCreateInfo info = *p_info;
  info.queueFamilyIndex = 0;
  const VkResult result = s_spy.m_createPool(p_device, &info, p_allocator, p_pool);
  // Asks the caller's structure, as the copy already says family 0.
  if (p_info->queueFamilyIndex == PRESENT_FAMILY) {
    s_spy.m_presentPool = *p_pool;
    s_spy.m_presentPoolFlags = p_info->flags;
    // Read before the counter below goes up, so the present pool does not count itself.
    s_spy.m_poolsBeforePresentPool = s_spy.m_pools;
  }
  ++s_spy.m_pools;
  return result;
}

VkResult VKAPI_PTR allocateCounting(VkDevice p_device, const VkCommandBufferAllocateInfo* p_info,
                                    VkCommandBuffer* p_buffers) {
  const VkResult result = s_spy.m_allocate(p_device, p_info, p_buffers);
  // Works only because the pool was noted when it was created. Buffers of other pools pass through
  // without a record.
  if (result == VK_SUCCESS && p_info->commandPool == s_spy.m_presentPool) {
    s_spy.m_presentBuffers.insert(s_spy.m_presentBuffers.end(), p_buffers, p_buffers + p_info->commandBufferCount);
  }
  return result;
}

void VKAPI_PTR freeCounting(VkDevice p_device, VkCommandPool p_pool, uint32_t p_count, const VkCommandBuffer* p_buffers) {
  if (p_pool == s_spy.m_presentPool) {
    // Counts buffers, not calls, so it can be compared with the size of m_presentBuffers.
    s_spy.m_presentBuffersFreed += p_count;
  }
  s_spy.m_free(p_device, p_pool, p_count, p_buffers);
}

VkResult VKAPI_PTR beginRecording(VkCommandBuffer p_commands, const VkCommandBufferBeginInfo* p_info) {
  s_spy.m_begins.emplace_back(p_commands, p_info->flags);
  return s_spy.m_begin(p_commands, p_info);
}

// Ownership barriers are recorded and then passed on without the families, which the layer below
// does not know.
void VKAPI_PTR barrierRecording(VkCommandBuffer p_commands, VkPipelineStageFlags p_srcStage,
                                VkPipelineStageFlags p_dstStage, VkDependencyFlags p_flags, uint32_t p_memoryCount,
                                const VkMemoryBarrier* p_memory, uint32_t p_bufferCount,
                                const VkBufferMemoryBarrier* p_buffers, uint32_t p_imageCount,
                                const VkImageMemoryBarrier* p_images) {
  // The caller's barriers are const, so the families are changed in a copy, and it is the copy
  // that goes to the real call.
  std::vector<VkImageMemoryBarrier> images(p_images, p_images + p_imageCount);
  for (VkImageMemoryBarrier& barrier : images) {
    // Ordinary layout barriers name the same family on both sides and pass unchanged. Only a
    // difference marks a change of owner.
    if (barrier.srcQueueFamilyIndex != barrier.dstQueueFamilyIndex) {
      s_spy.m_ownershipBarriers.push_back(Barrier{p_commands, p_srcStage, p_dstStage, barrier});
      barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
      barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
    }
  }
  s_spy.m_barrier(p_commands, p_srcStage, p_dstStage, p_flags, p_memoryCount, p_memory, p_bufferCount, p_buffers,
                  p_imageCount, images.data());
}

VkResult VKAPI_PTR submitRecording(VkQueue p_queue, uint32_t p_count, const VkSubmitInfo* p_submits, VkFence p_fence) {
  for (uint32_t i = 0; i < p_count; ++i) {
    const VkSubmitInfo& submit = p_submits[i];
    // The fence belongs to the whole call, so with several batches each record carries the same
    // mark.
    Submission record{p_queue, {}, {}, {}, {}, p_fence != VK_NULL_HANDLE};
    record.m_commands.assign(submit.pCommandBuffers, submit.pCommandBuffers + submit.commandBufferCount);
    record.m_waits.assign(submit.pWaitSemaphores, submit.pWaitSemaphores + submit.waitSemaphoreCount);
    record.m_waitStages.assign(submit.pWaitDstStageMask, submit.pWaitDstStageMask + submit.waitSemaphoreCount);
    record.m_signals.assign(submit.pSignalSemaphores, submit.pSignalSemaphores + submit.signalSemaphoreCount);
    s_spy.m_submissions.push_back(record);
  }
  return s_spy.m_submit(p_queue, p_count, p_submits, p_fence);
}

VkResult VKAPI_PTR presentRecording(VkQueue p_queue, const VkPresentInfoKHR* p_info) {
  // Assigned and not appended: only the waits of the latest presentation are kept.
  s_spy.m_presentWaits.assign(p_info->pWaitSemaphores, p_info->pWaitSemaphores + p_info->waitSemaphoreCount);
  return s_spy.m_present(p_queue, p_info);
}

void splitFamilies(VulkanDispatchTable& p_table, VulkanDispatchLevelEnum p_level, void*) {
  // The family, surface support and device creation entries belong to the instance level, and have
  // to be replaced before the device picks its families. The early return keeps the device entries
  // below from being taken out of the instance's table.
  if (p_level == VulkanDispatchLevelEnum::INSTANCE) {
    s_spy.m_families = p_table.vkGetPhysicalDeviceQueueFamilyProperties;
    p_table.vkGetPhysicalDeviceQueueFamilyProperties = &twoFamilies;
    p_table.vkGetPhysicalDeviceSurfaceSupportKHR = &onlySecondPresents;
    s_spy.m_createDevice = p_table.vkCreateDevice;
    p_table.vkCreateDevice = &createDeviceOnOneFamily;
    return;
  }
  // Each real pointer is saved before its slot is overwritten. In the other order a replacement
  // would end up calling itself without end.
  s_spy.m_getQueue = p_table.vkGetDeviceQueue;
  p_table.vkGetDeviceQueue = &queueOfTheRealFamily;
  s_spy.m_createPool = p_table.vkCreateCommandPool;
  p_table.vkCreateCommandPool = &createPoolOnTheRealFamily;
  s_spy.m_allocate = p_table.vkAllocateCommandBuffers;
  p_table.vkAllocateCommandBuffers = &allocateCounting;
  s_spy.m_free = p_table.vkFreeCommandBuffers;
  p_table.vkFreeCommandBuffers = &freeCounting;
  s_spy.m_begin = p_table.vkBeginCommandBuffer;
  p_table.vkBeginCommandBuffer = &beginRecording;
  s_spy.m_barrier = p_table.vkCmdPipelineBarrier;
  p_table.vkCmdPipelineBarrier = &barrierRecording;
  s_spy.m_submit = p_table.vkQueueSubmit;
  p_table.vkQueueSubmit = &submitRecording;
  s_spy.m_present = p_table.vkQueuePresentKHR;
  p_table.vkQueuePresentKHR = &presentRecording;
}

class VulkanPresentQueue : public zor_vulkan_test::VulkanWindowTest {
 protected:
  void SetUp() override {
    VulkanWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // Clears the records of the previous test before the hook fills in the real entries again.
    s_spy = Spy();
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&splitFamilies, nullptr);
    ASSERT_TRUE(m_device->initialize(m_window, GraphicsDeviceSettings()));
    m_drawable = m_device->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    // The tests go on with prepareForRendering, for which the drawable must already be set.
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
  }
  void TearDown() override {
    // Null when the set-up stopped early or when the test gave the drawable back itself.
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    VulkanWindowTest::TearDown();
  }

  IDeviceDrawable* m_drawable = nullptr;
};

TEST_F(VulkanPresentQueue, EachSwapchainImageGetsAnOwnershipCommandBufferOfThePresentPool) {
  EXPECT_TRUE(m_device->hasSeparatePresentQueue());
  EXPECT_EQ(m_device->getGraphicsQueueFamily(), 0u);
  EXPECT_EQ(m_device->getPresentQueueFamily(), PRESENT_FAMILY);
  EXPECT_EQ(s_spy.m_queueInfosAsked, 2u);
  // The present pool, without flags, comes before the graphics pool.
  ASSERT_NE(s_spy.m_presentPool, VK_NULL_HANDLE);
  EXPECT_EQ(s_spy.m_presentPoolFlags, 0u);
  EXPECT_EQ(s_spy.m_poolsBeforePresentPool, 0);
  ASSERT_TRUE(m_device->prepareForRendering());
  // One command buffer for each swapchain image is expected, so this number also serves as the
  // image count.
  const size_t images = s_spy.m_presentBuffers.size();
  ASSERT_GE(images, 2u);
  // One barrier in each of them, on an image of its own, from the graphics to the present family.
  ASSERT_EQ(s_spy.m_ownershipBarriers.size(), images);
  std::vector<VkImage> seen;
  for (size_t i = 0; i < images; ++i) {
    SCOPED_TRACE(i);
    const Barrier& b = s_spy.m_ownershipBarriers[i];
    // Buffers are listed in the order of allocation and barriers in the order of recording, so
    // equal indices mean that image i was recorded into buffer i.
    EXPECT_EQ(b.m_commands, s_spy.m_presentBuffers[i]);
    EXPECT_EQ(b.m_srcStage, static_cast<VkPipelineStageFlags>(VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT));
    EXPECT_EQ(b.m_dstStage, static_cast<VkPipelineStageFlags>(VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT));
    EXPECT_EQ(b.m_barrier.srcAccessMask, 0u);
    EXPECT_EQ(b.m_barrier.dstAccessMask, 0u);
    // Old and new layout are the same: this barrier changes only the owning family, and the image
    // is already laid out for presentation.
    EXPECT_EQ(b.m_barrier.oldLayout, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR);
    EXPECT_EQ(b.m_barrier.newLayout, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR);
    EXPECT_EQ(b.m_barrier.srcQueueFamilyIndex, 0u);
    EXPECT_EQ(b.m_barrier.dstQueueFamilyIndex, PRESENT_FAMILY);
    EXPECT_EQ(b.m_barrier.subresourceRange.aspectMask, static_cast<VkImageAspectFlags>(VK_IMAGE_ASPECT_COLOR_BIT));
    // The image must not have been seen before, or two command buffers would serve one image and
    // another would have none.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), b.m_barrier.image), 0);
    seen.push_back(b.m_barrier.image);
    bool simultaneous = false;
    for (const auto& begin : s_spy.m_begins) {
      // These buffers are recorded once and submitted again whenever their image is presented,
      // which may happen while an earlier submission is still pending. Vulkan allows that only
      // with this flag.
      simultaneous |= begin.first == b.m_commands && (begin.second & VK_COMMAND_BUFFER_USAGE_SIMULTANEOUS_USE_BIT) != 0;
    }
    EXPECT_TRUE(simultaneous);
  }
  // They go back into their pool with the device.
  EXPECT_EQ(s_spy.m_presentBuffersFreed, 0u);
  // The device has to go before the last check, so both are released here. The null pointers keep
  // TearDown from releasing them a second time.
  m_drawable->release();
  m_drawable = nullptr;
  m_device->release();
  m_device = nullptr;
  EXPECT_EQ(s_spy.m_presentBuffersFreed, s_spy.m_presentBuffers.size());
}

TEST_F(VulkanPresentQueue, APresentedFrameIsHandedOverOnThePresentQueueBeforeItIsPresented) {
  ASSERT_TRUE(m_device->prepareForRendering());
  // One barrier per swapchain image exists by now. Barriers recorded from here on belong to frames
  // and get higher indices.
  const size_t recorded = s_spy.m_ownershipBarriers.size();
  s_spy.m_submissions.clear();
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f));
  // Cleared again after the frame has begun, so that only the submissions of endFrameRendering are
  // counted.
  s_spy.m_submissions.clear();
  m_device->endFrameRendering(TRUE);
  // The frame command buffer releases the image to the present family.
  ASSERT_EQ(s_spy.m_ownershipBarriers.size(), recorded + 1);
  const VkImage image = s_spy.m_ownershipBarriers.back().m_barrier.image;
  ASSERT_EQ(s_spy.m_submissions.size(), 2u);
  const Submission& frame = s_spy.m_submissions[0];
  const Submission& transfer = s_spy.m_submissions[1];
  EXPECT_TRUE(frame.m_fenced);
  ASSERT_EQ(frame.m_signals.size(), 1u);
  // The transfer: the acquired image's own ownership command buffer, after the frame, before the
  // presentation, no fence.
  ASSERT_EQ(transfer.m_commands.size(), 1u);
  // The starting value stands for not found. The loop ends before the frame's own barrier at this
  // same index, which names the image too and would otherwise match itself.
  size_t index = recorded;
  for (size_t i = 0; i < recorded; ++i) {
    if (s_spy.m_ownershipBarriers[i].m_barrier.image == image) {
      index = i;
    }
  }
  ASSERT_LT(index, recorded);
  EXPECT_EQ(transfer.m_commands[0], s_spy.m_ownershipBarriers[index].m_commands);
  // The fence is on the frame's submission alone, so that is the one whose end the processor can
  // wait for.
  EXPECT_FALSE(transfer.m_fenced);
  ASSERT_EQ(transfer.m_waits.size(), 1u);
  // From here the chain is followed by handle: the frame signals what the transfer waits for, and
  // the transfer signals what the presentation waits for.
  EXPECT_EQ(transfer.m_waits[0], frame.m_signals[0]);
  EXPECT_EQ(transfer.m_waitStages[0],
            static_cast<VkPipelineStageFlags>(VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT));
  ASSERT_EQ(transfer.m_signals.size(), 1u);
  // A shared semaphore would let the presentation start after the frame but before the change of
  // owner.
  EXPECT_NE(transfer.m_signals[0], frame.m_signals[0]);
  ASSERT_EQ(s_spy.m_presentWaits.size(), 1u);
  EXPECT_EQ(s_spy.m_presentWaits[0], transfer.m_signals[0]);
  // A frame that is not presented hands nothing over.
  s_spy.m_submissions.clear();
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0.2f, 0.4f, 0.6f, 1.0f), 1.0f));
  s_spy.m_submissions.clear();
  m_device->endFrameRendering(FALSE);
  // Only the frame's own submission remains, and no barrier was added: the count is still that of
  // the presented frame, as the image does not leave the graphics family.
  EXPECT_EQ(s_spy.m_submissions.size(), 1u);
  EXPECT_EQ(s_spy.m_ownershipBarriers.size(), recorded + 1);
}

}  // namespace zor_vulkan_present_queue_test
