/*
 * Instantiates the float and double templates that the header declares extern.
 */
#include "zor_project/templates/template_levels.h"

namespace zor {

template class Template2D<float>;
template class Template2D<double>;
template class Template3D<float>;
template class Template3D<double>;

}  // namespace zor
