#include "nvfbc_shared_texture.h"

#include <cstring>

#include "nv_gl_functions.h"
#include "nvfbc_screen_capture.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

struct ReadBackGL {
  ZOR_NV_GL_FUNCTION(glBindTexture);
  ZOR_NV_GL_FUNCTION(glGetTexImage);
  ZOR_NV_GL_FUNCTION(glGetError);
  ZOR_NV_GL_FUNCTION(glGetIntegerv);
  ZOR_NV_GL_FUNCTION(glBindBuffer);
  ZOR_NV_GL_FUNCTION(glPixelStorei);
};

const GLenum PACK_PARAMETERS[6] = {GL_PACK_ALIGNMENT,    GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS,
                                   GL_PACK_SKIP_PIXELS,  GL_PACK_SWAP_BYTES, GL_PACK_LSB_FIRST};
const GLint PACK_VALUES[6] = {4, 0, 0, 0, 0, 0};

}  // namespace

void NvFBCSharedTextureLevel::init_This() {
  m_producer = nullptr;
  m_originalTexture = nullptr;
  m_sharedHandle = nullptr;
  m_readBack = nullptr;
  m_generation = 0;
  memset(&m_handle, 0, sizeof(m_handle));
}

void NvFBCSharedTextureLevel::release_This() {
  if (m_readBack != nullptr) {
    m_readBack->release();
    m_readBack = nullptr;
  }
  if (m_producer != nullptr) {
    dynamic_cast<IObject*>(m_producer->getTLIObject())->release();
    m_producer = nullptr;
  }
}

void* NvFBCSharedTexture::getSharedHandle() const {
  const NvFBCSharedTextureLevel& level = getLevel();
  return level.m_sharedHandle != nullptr ? const_cast<NvOpenGLSharedHandle*>(&level.m_handle) : nullptr;
}

void NvFBCSharedTexture::setSharedHandle(void* p_handle) {
  NvFBCSharedTextureLevel& level = getLevel();
  level.m_sharedHandle = p_handle;
  if (p_handle != nullptr) {
    memcpy(&level.m_handle, p_handle, sizeof(level.m_handle));
    level.m_handle.display = this;
    level.m_handle.makeCurrent = &NvFBCSharedTexture::makeFrameContextCurrent;
  }
}

bool_t NvFBCSharedTexture::getDeviceInfo(uint32_t& p_major, uint32_t& p_minor) const {
  p_major = 4;
  p_minor = 2;
  return static_cast<bool_t>(1);
}

void NvFBCSharedTexture::setProducer(NvFBCScreenCapture* p_producer) {
  NvFBCSharedTextureLevel& level = getLevel();
  if (p_producer != nullptr) {
    dynamic_cast<IObject*>(p_producer->getTLIObject())->addRef();
  }
  if (level.m_producer != nullptr) {
    dynamic_cast<IObject*>(level.m_producer->getTLIObject())->release();
  }
  level.m_producer = p_producer;
  level.m_generation = p_producer != nullptr ? p_producer->getGeneration() : 0;
}

bool_t NvFBCSharedTexture::isCurrentFrame() const {
  const NvFBCSharedTextureLevel& level = getLevel();
  return level.m_producer != nullptr && level.m_producer->getGeneration() == level.m_generation;
}

int NvFBCSharedTexture::makeFrameContextCurrent(void* p_self, uintptr_t, void* p_context) {
  NvFBCSharedTexture* self = static_cast<NvFBCSharedTexture*>(p_self);
  if (self == nullptr || !self->isCurrentFrame()) {
    return 0;
  }
  NvFBCScreenCapture* producer = self->getLevel().m_producer;
  if (p_context != nullptr) {
    return producer->makeCaptureContextCurrent() ? 1 : 0;
  }
  producer->releaseCaptureContextCurrent();
  return 1;
}

IImage* NvFBCSharedTexture::copyToSystemMemory(IImage* p_dst) const {
  NvFBCSharedTextureLevel& level = const_cast<NvFBCSharedTextureLevel&>(getLevel());
  MutexGuard guard(level.m_mutex);
  if (level.m_readBack == nullptr) {
    NvFBCScreenCapture* producer = level.m_producer;
    const uint32_t name = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(level.m_originalTexture));
    if (producer == nullptr || name == 0) {
      return nullptr;
    }
    MutexGuard producerGuard(producer->getCaptureMutex());
    if (producer->getGeneration() != level.m_generation || !producer->makeCaptureContextCurrent()) {
      return nullptr;
    }
    ReadBackGL f;
    void* gl = producer->getGLLibrary();
    if (!ZOR_NV_RESOLVE(gl, f, glBindTexture) || !ZOR_NV_RESOLVE(gl, f, glGetTexImage) ||
        !ZOR_NV_RESOLVE(gl, f, glGetError) || !ZOR_NV_RESOLVE(gl, f, glGetIntegerv) ||
        !ZOR_NV_RESOLVE(gl, f, glBindBuffer) || !ZOR_NV_RESOLVE(gl, f, glPixelStorei)) {
      producer->releaseCaptureContextCurrent();
      return nullptr;
    }
    IImage* readBack = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
    if (readBack == nullptr) {
      producer->releaseCaptureContextCurrent();
      return nullptr;
    }
    readBack->init(getWidth(), getHeight(), 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE,
                   0);
    const GLenum target = level.m_handle.textureTarget != 0 ? level.m_handle.textureTarget : GL_TEXTURE_2D;
    GLint binding = 0;
    GLint buffer = 0;
    GLint saved[6] = {};
    f.glGetIntegerv(target == GL_TEXTURE_RECTANGLE ? GL_TEXTURE_BINDING_RECTANGLE : GL_TEXTURE_BINDING_2D, &binding);
    f.glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &buffer);
    for (int i = 0; i < 6; ++i) {
      f.glGetIntegerv(PACK_PARAMETERS[i], &saved[i]);
      f.glPixelStorei(PACK_PARAMETERS[i], PACK_VALUES[i]);
    }
    f.glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    for (int i = 0; i < 16 && f.glGetError() != GL_NO_ERROR; ++i) {
    }
    GLenum error = GL_INVALID_OPERATION;
    if (readBack->getData() != nullptr) {
      f.glBindTexture(target, name);
      f.glGetTexImage(target, 0, GL_BGRA, GL_UNSIGNED_BYTE, readBack->getData());
      error = f.glGetError();
    }
    f.glBindTexture(target, static_cast<GLuint>(binding));
    f.glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(buffer));
    for (int i = 0; i < 6; ++i) {
      f.glPixelStorei(PACK_PARAMETERS[i], saved[i]);
    }
    producer->releaseCaptureContextCurrent();
    if (error != GL_NO_ERROR) {
      ZOR_LOG_WARN("Unable to read back NvFBC texture: OpenGL error 0x%X", static_cast<unsigned>(error));
      readBack->release();
      return nullptr;
    }
    level.m_readBack = readBack;
  }
  IImage* readBack = level.m_readBack;
  if (p_dst == nullptr) {
    readBack->addRef();
    return readBack;
  }
  p_dst->init(readBack->getWidth(), readBack->getHeight(), readBack->getPitch(), readBack->getFormat(),
              readBack->getColorSpace(), PixelFormatEnum::NONE, 0);
  if (p_dst->getData() == nullptr) {
    return nullptr;
  }
  memcpy(p_dst->getData(), readBack->getData(), static_cast<size_t>(readBack->getSize()));
  return p_dst;
}

}  // namespace zor
