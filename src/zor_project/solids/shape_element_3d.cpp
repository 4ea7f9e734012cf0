/*
 * Emits the float and double instances the header declares extern.
 */
#include "zor_project/solids/shape_element_3d.h"

namespace zor {

template class ShapeElement3D<float>;
template class ShapeElement3D<double>;

}  // namespace zor
