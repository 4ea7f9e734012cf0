// VulkanSharedTexture: the Vulkan holder of a GPU frame that a capture shares with an encoder. It
// keeps the producer's native image and its shared-handle record, holding the record's frame
// (acquire) for as long as the record is stored; this device can neither import the frame nor
// read it back.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// The record setSharedHandle copies from the producer; its bytes are the producer's layout.
struct VulkanSharedHandle {
  uint32_t m_size;
  uint32_t m_padding;
  uint64_t m_first;
  uint64_t m_second;
  void* m_context;
  void (*m_acquire)(void*);
  void (*m_release)(void*);
};
static_assert(sizeof(VulkanSharedHandle) == 48);

struct VulkanSharedTextureLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanSharedTexture", ZOR_VULKAN_SHARED_TEXTURE_CLASS_GUID)
  void init_This();
  // The stored record's release runs on its context.
  void release_This();

  void* m_originalTexture;
  VulkanSharedHandle m_handle;
};

class VulkanSharedTexture
    : public WrapperLevelT<VulkanSharedTexture, WSharedTexture, VulkanSharedTextureLevel> {
 public:
  IReadbackContext* getReadbackContext(uint8_t) const override { return nullptr; }
  void setReadbackContext(IReadbackContext*) override {}
  void* getOriginalTexture() const override { return getLevel().m_originalTexture; }
  void setOriginalTexture(void* p_texture) override { getLevel().m_originalTexture = p_texture; }
  // The stored record while its second payload word is set, else null.
  void* getSharedHandle() const override;
  // A record of fewer than 48 bytes (or none) stores an empty one. The new record is acquired
  // before the old one is released, so storing the same record twice keeps its frame.
  void setSharedHandle(void* p_handle) override;
  IImage* copyToSystemMemory(IImage* p_dst) const override;
  // a = 1, b = 0; the answer 3 is the Vulkan device type.
  bool_t getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const override;
};

}  // namespace zor
