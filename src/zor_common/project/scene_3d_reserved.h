// The private companion of a 3D scene as the 3D geometry engine reaches it: the scene's unfolded
// area, the engine's run-time records of the elements it unfolded (which the 3D graphics engine
// walks to draw the scene) with the rectangle and the two transforms it laid them out with, and
// the level services that the 3D scene wrappers run. The project module implements it; the order
// of its operations is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/unfolded_element_3d_metadata.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/unfolded_scene_reserved.h"

namespace zor {

// One block, so the engines reach the records, the rectangle and the matrices through a single
// reference. Never copied or stored with the scene.
template <typename T>
struct UnfoldedElements3D {
  Array<UnfoldedElement3DMetadata<T>> m_elements;
  Rect<T> m_rect;
  Matrix4x4<T> m_firstMatrix;
  Matrix4x4<T> m_secondMatrix;
};

// Its clear zeroes the rectangle and sets both matrices to the identity.
template <typename T>
using IScene3DReserved = IUnfoldedSceneReserved<UnfoldedElements3D<T>>;

}  // namespace zor
