// The animation step of the 3D geometry engine: an element's selected action advanced by the
// frame's time in its cycle (ONCE, LOOP, PINGPONG), then sampled into the transforms of the 3D
// elements its nodes drive (positions and scales interpolated between keys, rotations slerped
// between quaternions and stored as Euler angles). Status STOP plays nothing; PAUSE samples at
// the stored time without advancing it.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/project/i_element_3d.h"

namespace zor {

// Advances p_element's animation by p_elapsedSeconds (zero, less or not finite: no advance) and
// applies the keys. A missing animation, actions map, action, node list, driven element or key
// array skips its part silently.
template <typename T>
void zor_playElementAnimation(IElement3D<T>* p_element, double p_elapsedSeconds);

}  // namespace zor
