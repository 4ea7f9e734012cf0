// NvEncNV12Converter: one GLSL pass that turns an RGB texture into a limited-range BT.709 NV12
// image held in one single-channel rectangle texture: luma in rows 0 to H - 1, interleaved U and V
// in the H / 2 rows below, one pair per 2 × 2 block. The encoder registers that texture as is.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

class NvEncNV12Converter {
 public:
  NvEncNV12Converter() = default;
  // Its context must be current: the OpenGL objects are deleted here.
  ~NvEncNV12Converter();
  NvEncNV12Converter(const NvEncNV12Converter&) = delete;
  NvEncNV12Converter& operator=(const NvEncNV12Converter&) = delete;

  // Odd sizes round up to even. False, with what was made kept for the destructor, on any failure.
  zor::bool_t initialize(uint32_t p_width, uint32_t p_height);
  // The program made of the two shaders, or 0.
  uint32_t link(const char* p_vertexSource, const char* p_fragmentSource);
  // Renders the input (GL_TEXTURE_2D or GL_TEXTURE_RECTANGLE, p_width × p_height) into the NV12
  // texture; false on an OpenGL error or another target.
  zor::bool_t convert(uint32_t p_target, uint32_t p_texture, uint32_t p_width, uint32_t p_height);

  uint32_t getTexture() const { return m_texture; }
  uint32_t getWidth() const { return m_width; }
  uint32_t getHeight() const { return m_height; }

 private:
  struct Functions;
  Functions* m_functions = nullptr;
  void* m_glLibrary = nullptr;
  uint32_t m_program2D = 0;
  uint32_t m_programRect = 0;
  uint32_t m_framebuffer = 0;
  uint32_t m_texture = 0;
  uint32_t m_vertexArray = 0;
  uint32_t m_sampler = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
};
