/*
 * Instantiates the 2D scene classes for float and double, matching the header's extern template
 * declarations.
 */
#include "zor_project/scenes/scene_2d.h"

namespace zor {

template class Scene2D<float>;
template class Scene2D<double>;
template class SceneStage2D<float>;
template class SceneStage2D<double>;
template class SceneEnvironmentPart2D<float>;
template class SceneEnvironmentPart2D<double>;

}  // namespace zor
