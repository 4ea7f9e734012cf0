/*
 * Copies, reads and writes the two values of the light volume part, its texture attribute and its
 * matrix, under keys shared by the read and the write. The attribute goes first in both
 * directions, and a failure there leaves the matrix untouched.
 */
#include "zor_project/scenes/light_volume_scene_environment_part_3d.h"

#include "zor_common/object/object_clone.h"
#include "zor_common/serialization/record_items.h"

namespace zor {

namespace {

struct LightVolumeKeys {
  String m_textureAttribute{"textureAttribute"};
  String m_transformMatrix{"transformMatrix"};
};

const LightVolumeKeys& lightVolumeKeys() {
  // Never deleted, so the keys outlast the other statics.
  static const LightVolumeKeys* const s_keys = new LightVolumeKeys();
  return *s_keys;
}

}  // namespace

template <typename T>
void LightVolumeSceneEnvironmentPart3DLevel<T>::copy_This(const LightVolumeSceneEnvironmentPart3DLevel& p_src) {
  // The attribute is cloned, so the copy holds an object of its own, while the matrix is assigned
  // by value.
  m_textureAttribute = zor_cloneAs(p_src.m_textureAttribute);
  m_transformMatrix = p_src.m_transformMatrix;
}

template <typename T>
bool_t LightVolumeSceneEnvironmentPart3DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  const LightVolumeKeys& k = lightVolumeKeys();
  // No default class is named, so the attribute's class has to come from the document.
  return SceneFields::readObject<IGraphicsAttribute>(p_deserializer, k.m_textureAttribute, SceneFields::noClassName(),
                                                     m_textureAttribute) &&
         RecordItems::readNested(p_deserializer, k.m_transformMatrix, m_transformMatrix);
}

template <typename T>
bool_t LightVolumeSceneEnvironmentPart3DLevel<T>::writeSerialized_This(ISerializer* p_serializer,
                                                                       bool_t p_attributePass, bool_t p_structurePass,
                                                                       bool_t& p_flag) const {
  const LightVolumeKeys& k = lightVolumeKeys();
  // Both pass flags go to both helpers, which decide what each pass writes.
  return SceneFields::writeObject<IGraphicsAttribute>(p_serializer, k.m_textureAttribute, m_textureAttribute,
                                                      p_attributePass, p_structurePass, p_flag) &&
         RecordItems::writeNested(p_serializer, k.m_transformMatrix, m_transformMatrix, p_attributePass,
                                  p_structurePass, p_flag);
}

// Matches the extern declarations in the header; another coordinate type would need both.
template struct LightVolumeSceneEnvironmentPart3DLevel<float>;
template struct LightVolumeSceneEnvironmentPart3DLevel<double>;
template class LightVolumeSceneEnvironmentPart3D<float>;
template class LightVolumeSceneEnvironmentPart3D<double>;

}  // namespace zor
