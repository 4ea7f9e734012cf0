/*
 * Answers for a shared texture what needs no GL call: a readback logs a warning and returns null,
 * and the device information is constant.
 */
#include "lib_modules/zor_lib_opengl/opengl_shared_texture.h"

#include "zor_common/base/log.h"

namespace zor {

IImage* OpenGLSharedTexture::copyToSystemMemory(IImage*) const {
  ZOR_LOG_WARN("Native OpenGL shared texture readback is not implemented");
  return nullptr;
}

bool_t OpenGLSharedTexture::getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const {
  p_first = 4;
  p_second = 2;
  return TRUE;
}

}  // namespace zor
