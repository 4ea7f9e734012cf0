/*
 * Defines the key of the environment parts list and instantiates the 3D scene classes for float
 * and double.
 */
#include "zor_project/scenes/scene_3d.h"

namespace zor {

namespace SceneFields {

const String& environmentPartsKey() {
  // Never deleted, so the reference stays valid during static destruction.
  static const String* const s_key = new String("environmentParts");
  return *s_key;
}

}  // namespace SceneFields

template class Scene3D<float>;
template class Scene3D<double>;
template class SceneStage3D<float>;
template class SceneStage3D<double>;
template class SceneEnvironmentPart3D<float>;
template class SceneEnvironmentPart3D<double>;

}  // namespace zor
