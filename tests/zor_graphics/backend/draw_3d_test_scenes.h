// What the 3D command buffer tests of the GPU devices share: hand-built meshes in the generated
// shaders' 28-byte default vertex, where a point lands through an environment's matrices (in
// frame pixels from the top left, as the environment's projection gives it), and the depth
// clears with the pixels they cover.
#pragma once

#include <cstdint>
#include <vector>

#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector4.h"

namespace zor_draw_3d_test {

// The generated shaders' default vertex: position, then two texture coordinates.
struct Vertex {
  float x, y, z;
  float u1, v1;
  float u2, v2;
};
static_assert(sizeof(Vertex) == 28, "the default vertex layout is 28 bytes");

// The axis-aligned square of side p_side centred on (p_x, p_y) at depth p_z, as two triangles.
inline std::vector<Vertex> square(float p_x, float p_y, float p_z, float p_side) {
  const float h = p_side / 2;
  return {{p_x - h, p_y - h, p_z, 0, 0, 0, 0},
          {p_x + h, p_y - h, p_z, 0, 0, 0, 0},
          {p_x + h, p_y + h, p_z, 0, 0, 0, 0},
          {p_x - h, p_y + h, p_z, 0, 0, 0, 0}};
}
inline std::vector<uint32_t> squareIndices(uint32_t p_base = 0) {
  return {p_base, p_base + 1, p_base + 2, p_base, p_base + 2, p_base + 3};
}

// The cube of side 2 around the origin and its six faces as 36 indices.
inline std::vector<Vertex> cubeCorners() {
  std::vector<Vertex> corners;
  for (int i = 0; i < 8; ++i) {
    corners.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 0, 0, 0, 0});
  }
  return corners;
}
inline std::vector<uint32_t> cubeFaces() {
  return {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
          2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
}

// Where a point of the model lands in a frame of p_width x p_height, in pixels from the top left.
inline zor::Vector2<float> project(const zor::Draw3DEnvironment& p_environment, float p_width, float p_height,
                                   float p_x, float p_y, float p_z, const zor::Matrix4x4<float>* p_model = nullptr) {
  zor::Vector4<float> point(p_x, p_y, p_z, 1);
  if (p_model != nullptr) {
    point = *p_model * point;
  }
  const zor::Vector4<float> clip = p_environment.m_projectionMatrix * (p_environment.m_worldViewMatrix * point);
  return zor::Vector2<float>((clip.x / clip.w + 1) * 0.5f * p_width, (clip.y / clip.w + 1) * 0.5f * p_height);
}

// A depth clear in normalised device coordinates on an 800 x 600 viewport under a scissor, and
// the pixels it keeps (none when it is dropped).
struct DepthClearCase {
  zor::Rect<float> m_rect;
  zor::Rect<int> m_scissor;
  bool m_kept;
  zor::Rect<int> m_clear;
};
inline const std::vector<DepthClearCase>& depthClearCases() {
  using zor::Rect;
  static const std::vector<DepthClearCase> s_cases = {
      {Rect<float>(-1, -1, 2, 2), Rect<int>(0, 0, 800, 600), true, Rect<int>(0, 0, 800, 600)},
      {Rect<float>(-1, -1, 2, 2), Rect<int>(100, 50, 200, 100), true, Rect<int>(100, 50, 200, 100)},
      {Rect<float>(0, 0, 1, 1), Rect<int>(0, 0, 800, 600), true, Rect<int>(400, 300, 400, 300)},
      {Rect<float>(-1, -1, 0.5f, 0.5f), Rect<int>(400, 300, 400, 300), false, Rect<int>()},
      {Rect<float>(-1, -1, 2, 2), Rect<int>(0, 0, 0, 0), false, Rect<int>()},
  };
  return s_cases;
}

}  // namespace zor_draw_3d_test
