/*
 * Compiles the float and double bindings that the header declares extern.
 */
#include "zor_project/mesh/bone_binding_3d.h"

namespace zor {

template class BoneBinding3D<float>;
template class BoneBinding3D<double>;

}  // namespace zor
