/*
 * Scores window-system configurations by their distance from the wanted depth and stencil bits,
 * then scans them once and keeps the best so far.
 */
#include "lib_modules/zor_lib_opengl/opengl_config_choice.h"

namespace zor {

namespace {

int64_t distance(int64_t p_a, int64_t p_b) { return p_a > p_b ? p_a - p_b : p_b - p_a; }

}  // namespace

int64_t zor_scoreOpenGLConfig(const OpenGLConfigRecord& p_config, uint32_t p_depthBits, uint32_t p_stencilBits) {
  // With 24 depth and 8 stencil bits asked, 24/0 scores (0 x 16 + 8) x 64 = 512 and 16/8 scores (8
  // x 16 + 0) x 64 = 8192.
  int64_t score = (distance(p_depthBits, p_config.m_depth) * 16 + distance(p_stencilBits, p_config.m_stencil)) * 64;
  if (!p_config.m_visualMatch) {
    score += int64_t(1) << 20;
  }
  if (p_config.m_alpha != 0) {
    score += 8;
  }
  if (p_config.m_slow) {
    score += 16;
  }
  return score + p_config.m_samples;
}

int64_t zor_chooseOpenGLConfig(const OpenGLConfigRecord* p_configs, size_t p_count, uint32_t p_depthBits,
                               uint32_t p_stencilBits) {
  int64_t best = -1;
  int64_t bestScore = 0;
  for (size_t i = 0; i < p_count; ++i) {
    const OpenGLConfigRecord& config = p_configs[i];
    if (!config.m_queried) {
      continue;
    }
    const int64_t score = zor_scoreOpenGLConfig(config, p_depthBits, p_stencilBits);
    const bool_t stencilMatch = config.m_stencil == static_cast<int64_t>(p_stencilBits);
    bool_t replace = best < 0;
    if (!replace) {
      const OpenGLConfigRecord& current = p_configs[best];
      const bool_t currentStencilMatch = current.m_stencil == static_cast<int64_t>(p_stencilBits);
      // The score is the last criterion. With 24/8 asked, a 16/8 entry at 8192 replaces a 24/0
      // entry at 512, because only the former has the exact stencil bits.
      if (current.m_visualMatch != config.m_visualMatch) {
        replace = config.m_visualMatch;
      } else if (currentStencilMatch != stencilMatch) {
        replace = stencilMatch;
      } else {
        replace = score < bestScore;
      }
    }
    if (replace) {
      best = static_cast<int64_t>(i);
      bestScore = score;
    }
  }
  return best;
}

}  // namespace zor
