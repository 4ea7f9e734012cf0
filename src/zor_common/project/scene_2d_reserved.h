// The private companion of a 2D scene as the 2D geometry engine reaches it: the scene's unfolded
// area, the engine's run-time records of the elements it unfolded with the rectangle and the
// transform it laid them out in, and the level services that the 2D scene wrappers run. The
// project module implements it; the order of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/unfolded_element_2d_metadata.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/project/unfolded_scene_reserved.h"

namespace zor {

// One block, so the engine reaches the records, the rectangle and the matrix through a single
// reference. Never copied or stored with the scene.
template <typename T>
struct UnfoldedElements2D {
  Array<UnfoldedElement2DMetadata<T>> m_elements;
  Rect<T> m_rect;
  Matrix3x3<T> m_matrix;
};

// Its clear zeroes the rectangle and sets the matrix to the identity.
template <typename T>
using IScene2DReserved = IUnfoldedSceneReserved<UnfoldedElements2D<T>>;

}  // namespace zor
