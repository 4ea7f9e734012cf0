// LightVolumeSceneEnvironmentPart3D<T>: the environment part that tints a 3D scene through the
// texture of a graphics attribute mapped by a transform matrix. It stores, copies and serializes
// them; the renderer decides what they draw. It stands on the module's SceneEnvironmentPart3D<T>
// behind that class's wrapper.
#pragma once

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_light_volume_scene_environment_part_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_scene_environment_part_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/scene_3d.h"
#include "zor_project/scenes/scene_fields.h"
#include "zor_project/scenes/scene_wrapper_level.h"

namespace zor {

// Keys "textureAttribute", "transformMatrix", both in the second pass; an absent matrix reads as
// the identity.
template <typename T>
struct LightVolumeSceneEnvironmentPart3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("LightVolumeSceneEnvironmentPart3D",
                              ZOR_LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D_CLASS_GUID, T)

  LightVolumeSceneEnvironmentPart3DLevel() = default;
  // The level owns a reference through a raw pointer. A member-wise copy would leave two levels
  // releasing the one reference, so copying goes through copy_This, which clones.
  LightVolumeSceneEnvironmentPart3DLevel(const LightVolumeSceneEnvironmentPart3DLevel&) = delete;
  LightVolumeSceneEnvironmentPart3DLevel& operator=(const LightVolumeSceneEnvironmentPart3DLevel&) = delete;

  // The pointer is overwritten without a release, so this is for a level that holds no attribute
  // yet. The identity maps each point to itself until a matrix is set or read.
  void init_This() {
    m_textureAttribute = nullptr;
    m_transformMatrix.setIdentity();
  }
  // Brings the level back to the state init_This gives, but lets go of the attribute's reference
  // first.
  void release_This() {
    SceneFields::release(m_textureAttribute);
    m_transformMatrix.setIdentity();
  }
  // Writes over the pointer without releasing it, so the destination must hold no attribute when
  // this is called.
  void copy_This(const LightVolumeSceneEnvironmentPart3DLevel& p_src);
  // FALSE as soon as one of the two values fails; an attribute read before a failing matrix stays
  // in the level, to be released with it.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // One reference held.
  IGraphicsAttribute* m_textureAttribute = nullptr;
  // Held by value, so it needs no release and a copy of it is independent.
  Matrix4x4<T> m_transformMatrix;
};

template <typename T>
class LightVolumeSceneEnvironmentPart3D
    : public WrapperLevelT<LightVolumeSceneEnvironmentPart3D<T>,
                           ModuleSceneWrapperT<WSceneEnvironmentPart3DT<T, ILightVolumeSceneEnvironmentPart3D<T>,
                                                                        ISceneEnvironmentPart3D<T>>,
                                               SceneEnvironmentPart3D<T>>,
                           LightVolumeSceneEnvironmentPart3DLevel<T>> {
  // Names the whole base so that the overrides below can call the inherited walk; it has to stay
  // the same type as the base in the class head.
  typedef WrapperLevelT<LightVolumeSceneEnvironmentPart3D<T>,
                        ModuleSceneWrapperT<WSceneEnvironmentPart3DT<T, ILightVolumeSceneEnvironmentPart3D<T>,
                                                                     ISceneEnvironmentPart3D<T>>,
                                            SceneEnvironmentPart3D<T>>,
                        LightVolumeSceneEnvironmentPart3DLevel<T>>
      Helper;

 public:
  // The part's own walk, then the attribute's; the GUID collection is the part's only.
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override {
    // The inherited walk must be called, as this override hides it: without the call the
    // references held by the levels beneath would be missing from p_out.
    Helper::collectResourceGUIDReferences(p_flag, p_out);
    // The attribute is optional, and a part without one adds nothing of its own.
    if (this->getLevel().m_textureAttribute != nullptr) {
      this->getLevel().m_textureAttribute->collectResourceGUIDReferences(p_flag, p_out);
    }
  }
  // Covers the same attribute as the collection above, so that a GUID reported from it can also be
  // replaced in it.
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
    if (this->getLevel().m_textureAttribute != nullptr) {
      this->getLevel().m_textureAttribute->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
  }

  // Adds no reference: a caller that keeps the pointer beyond the part's hold on it must take its
  // own.
  IGraphicsAttribute* getTextureAttribute() const override { return this->getLevel().m_textureAttribute; }
  // Goes through the helper because the field owns a reference; a plain assignment would lose the
  // old attribute's count.
  void setTextureAttribute(IGraphicsAttribute* p_attribute) override {
    SceneFields::replace(this->getLevel().m_textureAttribute, p_attribute);
  }
  const Matrix4x4<T>& getTransformMatrix() const override { return this->getLevel().m_transformMatrix; }
  // Hands out the stored matrix itself, so edits take effect at once with no setter call, and the
  // reference is good only as long as the part lives.
  Matrix4x4<T>& getMutableTransformMatrix() override { return this->getLevel().m_transformMatrix; }
  // Copies the values in; later changes to the caller's matrix do not reach the part.
  void setTransformMatrix(const Matrix4x4<T>& p_matrix) override { this->getLevel().m_transformMatrix = p_matrix; }
  LightVolumeSceneEnvironmentPart3DReserved* getLightVolumeSceneEnvironmentPart3DReserved() const override {
    return this->getLevelReserved();
  }
};

// Keeps sources that include this header from instantiating the templates again. The level's copy,
// read and write are defined in the .cpp, so only float and double link.
extern template struct LightVolumeSceneEnvironmentPart3DLevel<float>;
extern template struct LightVolumeSceneEnvironmentPart3DLevel<double>;
extern template class LightVolumeSceneEnvironmentPart3D<float>;
extern template class LightVolumeSceneEnvironmentPart3D<double>;

}  // namespace zor
