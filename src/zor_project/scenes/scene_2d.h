// The 2D scene family. Scene2D<T>: the scene the 2D geometry engine runs on, with its space, its
// stages, its gravity force and the engine's unfolded area, which is never copied or stored and
// is emptied whenever the scene is cleared or destroyed. SceneStage2D<T>: a stage with its arrays
// of collision and rigid-body attributes. SceneEnvironmentPart2D<T>: the 2D environment part,
// which adds nothing. Each stands on the module's base class (Scene, SceneStage,
// SceneEnvironmentPart) behind that class's wrapper.
#pragma once

#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_environment_part_2d.h"
#include "zor_common/project/i_scene_stage_2d.h"
#include "zor_common/project/scene_2d_reserved.h"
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

// Keys "space", "stages", "gravityForce" after the scene's.
template <typename T>
struct Scene2DLevel : SpaceSceneFields<IElement2D<T>, ISceneStage2D<T>> {
  ZOR_CLASS_TEMPLATE_IDENTITY("Scene2D", ZOR_SCENE_2D_CLASS_GUID, T)
  typedef IScene2DReserved<T> ReservedInterface;
  typedef UnfoldedElements2D<T> UnfoldedArea;

  void init_This() { this->initSpaceScene(); }
  void release_This() {
    this->releaseSpaceScene();
    clearUnfoldedElements();
  }
  void copy_This(const Scene2DLevel& p_src) { this->copySpaceScene(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) { return this->readSpaceScene(p_deserializer); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return this->writeSpaceScene(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void clearUnfoldedElements() {
    zor_emptyUnfoldedArea(m_unfolded);
    m_unfolded.m_matrix.setIdentity();
  }

  UnfoldedArea m_unfolded;
};

template <typename T>
class Scene2D
    : public SpaceSceneOperationsT<WrapperLevelT<Scene2D<T>, ModuleSceneWrapperT<WSceneT<IScene2D<T>, IScene>, Scene>,
                                                 Scene2DLevel<T>, UnfoldedSceneCompanionT>,
                                   IElement2D<T>> {
 public:
  IScene2DReserved<T>* getScene2DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
struct SceneStage2DLevel : StageAttributeFields {
  ZOR_CLASS_TEMPLATE_IDENTITY("SceneStage2D", ZOR_SCENE_STAGE_2D_CLASS_GUID, T)
};

template <typename T>
class SceneStage2D
    : public StageAttributeOperationsT<WrapperLevelT<
          SceneStage2D<T>, ModuleSceneWrapperT<WSceneStageT<ISceneStage2D<T>, ISceneStage>, SceneStage>,
          SceneStage2DLevel<T>>> {
 public:
  SceneStage2DReserved* getSceneStage2DReserved() const override { return this->getLevelReserved(); }
};

template <typename T>
struct SceneEnvironmentPart2DLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("SceneEnvironmentPart2D", ZOR_SCENE_ENVIRONMENT_PART_2D_CLASS_GUID, T)
};

template <typename T>
class SceneEnvironmentPart2D
    : public WrapperLevelT<
          SceneEnvironmentPart2D<T>,
          ModuleSceneWrapperT<WSceneEnvironmentPartT<ISceneEnvironmentPart2D<T>, ISceneEnvironmentPart>,
                              SceneEnvironmentPart>,
          SceneEnvironmentPart2DLevel<T>> {
 public:
  SceneEnvironmentPart2DReserved* getSceneEnvironmentPart2DReserved() const override {
    return this->getLevelReserved();
  }
};

extern template class Scene2D<float>;
extern template class Scene2D<double>;
extern template class SceneStage2D<float>;
extern template class SceneStage2D<double>;
extern template class SceneEnvironmentPart2D<float>;
extern template class SceneEnvironmentPart2D<double>;

}  // namespace zor
