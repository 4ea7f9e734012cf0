// NvFBCSharedTexture: one frame of the NVIDIA desktop capture, left on the GPU in the capture's
// OpenGL texture. Its shared handle lets a consumer (the encoder) make the capture's context
// current while it holds the capture's mutex; once the capture has refreshed, the texture is stale
// and can no longer be made current nor read back. The first read-back to system memory is kept.
#pragma once

#include <cstdint>

#include "nv_opengl_shared_handle.h"
#include "nvidia_class_guids.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

class NvFBCScreenCapture;

struct NvFBCSharedTextureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("NvFBCSharedTexture", ZOR_NVFBC_SHARED_TEXTURE_CLASS_GUID)

  NvFBCSharedTextureLevel() = default;
  NvFBCSharedTextureLevel(const NvFBCSharedTextureLevel&) = delete;
  NvFBCSharedTextureLevel& operator=(const NvFBCSharedTextureLevel&) = delete;

  void init_This();
  void release_This();

  NvFBCScreenCapture* m_producer = nullptr;
  void* m_originalTexture = nullptr;
  void* m_sharedHandle = nullptr;
  IImage* m_readBack = nullptr;
  Mutex m_mutex;
  uint64_t m_generation = 0;
  NvOpenGLSharedHandle m_handle = {};
};

class NvFBCSharedTexture : public WrapperLevelT<NvFBCSharedTexture, WSharedTexture, NvFBCSharedTextureLevel> {
 public:
  IReadbackContext* getReadbackContext(uint8_t) const override { return nullptr; }
  void setReadbackContext(IReadbackContext*) override {}
  void* getOriginalTexture() const override { return getLevel().m_originalTexture; }
  void setOriginalTexture(void* p_texture) override { getLevel().m_originalTexture = p_texture; }
  // Its own copy of the producer's handle, or null when none was given.
  void* getSharedHandle() const override;
  void setSharedHandle(void* p_handle) override;
  IImage* copyToSystemMemory(IImage* p_dst) const override;
  // OpenGL 4.2.
  bool_t getDeviceInfo(uint32_t& p_major, uint32_t& p_minor) const override;

  void setProducer(NvFBCScreenCapture* p_producer);

  // The handle's makeCurrent: p_self is the texture, and the producer's mutex is held.
  static int makeFrameContextCurrent(void* p_self, uintptr_t p_drawable, void* p_context);

 private:
  bool_t isCurrentFrame() const;
};

}  // namespace zor
