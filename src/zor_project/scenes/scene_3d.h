// The 3D scene family. Scene3D<T>: the scene the 3D engines run on, with its environment parts,
// its space, its stages, its gravity force, the fog the 3D graphics engine draws it in (a run-time
// setting: not stored, not copied, not reset by clear) and the engines' unfolded area, which is
// never copied or stored and is emptied whenever the scene is cleared or destroyed.
// SceneStage3D<T>: a stage with its arrays of collision and rigid-body attributes, the base of the
// grid stage. SceneEnvironmentPart3D<T>: the 3D environment part, the base of the light volume,
// which adds nothing. Each stands on the module's base class behind that class's wrapper.
#pragma once

#include "zor_common/math/color.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/i_scene_environment_part_3d.h"
#include "zor_common/project/i_scene_stage_3d.h"
#include "zor_common/project/scene_3d_reserved.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_scene.h"
#include "zor_common/wrappers/w_scene_environment_part.h"
#include "zor_common/wrappers/w_scene_stage.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/scene.h"
#include "zor_project/scenes/scene_environment_part.h"
#include "zor_project/scenes/scene_stage.h"
#include "zor_project/scenes/scene_wrapper_level.h"
#include "zor_project/scenes/space_scene_fields.h"
#include "zor_project/scenes/stage_attribute_fields.h"

namespace zor {

namespace SceneFields {

const String& environmentPartsKey();

}  // namespace SceneFields

// Keys "environmentParts", "space", "stages", "gravityForce" after the scene's.
template <typename T>
struct Scene3DLevel : SpaceSceneFields<IElement3D<T>, ISceneStage3D<T>> {
  ZOR_CLASS_TEMPLATE_IDENTITY("Scene3D", ZOR_SCENE_3D_CLASS_GUID, T)
  typedef IScene3DReserved<T> ReservedInterface;
  typedef UnfoldedElements3D<T> UnfoldedArea;

  void init_This() {
    m_environmentParts = nullptr;
    this->initSpaceScene();
  }
  void release_This() {
    SceneFields::release(m_environmentParts);
    this->releaseSpaceScene();
    clearUnfoldedElements();
  }
  void copy_This(const Scene3DLevel& p_src) {
    m_environmentParts = zor_cloneAs(p_src.m_environmentParts);
    this->copySpaceScene(p_src);
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return SceneFields::readListOf<ISceneEnvironmentPart3D<T>>(p_deserializer, SceneFields::environmentPartsKey(),
                                                               "3D environment part of this scene",
                                                               SceneFields::noClassName(), m_environmentParts) &&
           this->readSpaceScene(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return SceneFields::writeObject<IListOfObjects>(p_serializer, SceneFields::environmentPartsKey(),
                                                    m_environmentParts, p_attributePass, p_structurePass, p_flag) &&
           this->writeSpaceScene(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void clearUnfoldedElements() {
    zor_emptyUnfoldedArea(m_unfolded);
    m_unfolded.m_firstMatrix.setIdentity();
    m_unfolded.m_secondMatrix.setIdentity();
  }

  // One reference held.
  IListOfObjects* m_environmentParts = nullptr;
  // Set at construction only: no step of the level touches them.
  ColorRGB<float> m_fogMaxDecay{0.0f, 0.0f, 0.0f};
  float m_fogStartDistance = 0.0f;
  float m_fogEndDistance = 0.0f;
  UnfoldedArea m_unfolded;
};

template <typename T>
class Scene3D
    : public SpaceSceneOperationsT<WrapperLevelT<Scene3D<T>, ModuleSceneWrapperT<WSceneT<IScene3D<T>, IScene>, Scene>,
                                                 Scene3DLevel<T>, UnfoldedSceneCompanionT>,
                                   IElement3D<T>> {
 public:
  IListOfObjects* getEnvironmentParts() const override { return this->getLevel().m_environmentParts; }
  IListOfObjects* getMutableEnvironmentParts(bool_t p_addRef) override {
    return SceneFields::createdOnFirstUse(this->getLevel().m_environmentParts, p_addRef, ZOR_FUNCTION,
                                          "m_environmentParts != NULL");
  }
  void clearEnvironmentParts() override { SceneFields::release(this->getLevel().m_environmentParts); }
  const ColorRGB<float>& getFogMaxDecay() const override { return this->getLevel().m_fogMaxDecay; }
  ColorRGB<float>& getMutableFogMaxDecay() override { return this->getLevel().m_fogMaxDecay; }
  void setFogMaxDecay(const ColorRGB<float>& p_decay) override { this->getLevel().m_fogMaxDecay = p_decay; }
  float getFogStartDistance() const override { return this->getLevel().m_fogStartDistance; }
  void setFogStartDistance(float p_distance) override { this->getLevel().m_fogStartDistance = p_distance; }
  float getFogEndDistance() const override { return this->getLevel().m_fogEndDistance; }
  void setFogEndDistance(float p_distance) override { this->getLevel().m_fogEndDistance = p_distance; }
  IScene3DReserved<T>* getScene3DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
struct SceneStage3DLevel : StageAttributeFields {
  ZOR_CLASS_TEMPLATE_IDENTITY("SceneStage3D", ZOR_SCENE_STAGE_3D_CLASS_GUID, T)
};

template <typename T>
class SceneStage3D
    : public StageAttributeOperationsT<WrapperLevelT<
          SceneStage3D<T>, ModuleSceneWrapperT<WSceneStageT<ISceneStage3D<T>, ISceneStage>, SceneStage>,
          SceneStage3DLevel<T>>> {
 public:
  SceneStage3DReserved* getSceneStage3DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
struct SceneEnvironmentPart3DLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("SceneEnvironmentPart3D", ZOR_SCENE_ENVIRONMENT_PART_3D_CLASS_GUID, T)
};

template <typename T>
class SceneEnvironmentPart3D
    : public WrapperLevelT<
          SceneEnvironmentPart3D<T>,
          ModuleSceneWrapperT<WSceneEnvironmentPartT<ISceneEnvironmentPart3D<T>, ISceneEnvironmentPart>,
                              SceneEnvironmentPart>,
          SceneEnvironmentPart3DLevel<T>> {
 public:
  SceneEnvironmentPart3DReserved* getSceneEnvironmentPart3DReserved() const override {
    return this->getLevelReserved();
  }
};

extern template class Scene3D<float>;
extern template class Scene3D<double>;
extern template class SceneStage3D<float>;
extern template class SceneStage3D<double>;
extern template class SceneEnvironmentPart3D<float>;
extern template class SceneEnvironmentPart3D<double>;

}  // namespace zor
