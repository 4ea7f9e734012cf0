// The choice of a framebuffer configuration for the OpenGL context, over what the window system
// answered for each configuration it offers. Depth, stencil and alpha are not asked of the window
// system; they are scored, so that the nearest configuration wins where none is exact. A GLX
// configuration that carries the window's visual beats every one that does not, and one with the
// stencil bits asked beats one without, whatever their scores.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

struct OpenGLConfigRecord {
  // FALSE when the depth, stencil or alpha query failed: the configuration is not taken.
  bool_t m_queried = TRUE;
  // Always TRUE for EGL, which has no visual to match.
  bool_t m_visualMatch = TRUE;
  int32_t m_depth = 0;
  int32_t m_stencil = 0;
  int32_t m_alpha = 0;
  bool_t m_slow = FALSE;
  // 0 for EGL, which does not score samples.
  int32_t m_samples = 0;
};

// Lower is better: (|depth difference| x 16 + |stencil difference|) x 64, plus 2^20 without the
// window's visual, 8 with alpha, 16 for a slow configuration and the sample count.
int64_t zor_scoreOpenGLConfig(const OpenGLConfigRecord& p_config, uint32_t p_depthBits, uint32_t p_stencilBits);
// The index of the configuration chosen, the earlier one on a tie; -1 when none is usable.
int64_t zor_chooseOpenGLConfig(const OpenGLConfigRecord* p_configs, size_t p_count, uint32_t p_depthBits,
                               uint32_t p_stencilBits);

}  // namespace zor
