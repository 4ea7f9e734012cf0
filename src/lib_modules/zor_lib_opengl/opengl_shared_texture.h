// OpenGLSharedTexture: the OpenGL holder of a GPU frame that a capture hands to an encoder. It
// keeps the producer's texture and handle as they were given (the producer owns what they point
// to) and cannot read the frame back to system memory.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OpenGLSharedTextureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLSharedTexture", ZOR_OPENGL_SHARED_TEXTURE_CLASS_GUID)
};

class OpenGLSharedTexture
    : public WrapperLevelT<OpenGLSharedTexture, WSharedTexture, OpenGLSharedTextureLevel> {
 public:
  ~OpenGLSharedTexture() override {
    m_originalTexture = nullptr;
    m_sharedHandle = nullptr;
  }

  IReadbackContext* getReadbackContext(uint8_t) const override { return nullptr; }
  void setReadbackContext(IReadbackContext*) override {}
  void* getOriginalTexture() const override { return m_originalTexture; }
  void setOriginalTexture(void* p_texture) override { m_originalTexture = p_texture; }
  void* getSharedHandle() const override { return m_sharedHandle; }
  void setSharedHandle(void* p_handle) override { m_sharedHandle = p_handle; }
  IImage* copyToSystemMemory(IImage* p_dst) const override;
  // 4 and 2, and TRUE: the OpenGL device type.
  bool_t getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const override;

 private:
  void* m_originalTexture = nullptr;
  void* m_sharedHandle = nullptr;
};

}  // namespace zor
