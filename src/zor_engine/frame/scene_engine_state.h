// The state the scene engines share (the compositor for canvases, the 2D and 3D geometry engines
// for scenes) and the skeleton of their frame: beginIteration refuses without a resources handler
// and for a current scene of another class or number type, updateTransforms refuses outside an
// iteration and for the same scenes, and endIteration refuses outside an iteration and without a
// scene of a supported number type (the scene may be taken away during the iteration); otherwise
// it lets go of the unpacked dynamic templates the frame did not use and ends the iteration. Each
// refusal is logged under the operation that refused. An engine's level derives from
// SceneEngineState and adds its transforms; ZOR_SCENE_ENGINE_SETTINGS defines the accessors of
// the operations all three have (zor_common/engine/scene_engine_operations.h) and
// ZOR_SCENE_ENGINE_FRAME their beginIteration and endIteration.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_core/object/object_level.h"
#include "zor_engine/frame/engine_frame_steps.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

// p_object, with a new reference when p_addRef is true.
template <typename T>
T* zor_withEngineReference(T* p_object, bool_t p_addRef) {
  if (p_object != nullptr && p_addRef) {
    p_object->addRef();
  }
  return p_object;
}

// The scenes an engine lays out, for its checks and their messages: the engine's name in the
// missing-handler message ("Compositor", "Geometry"), the scene class, its name in the
// wrong-class message ("canvas", "scene 2D") and in the number-type message ("canvas", "scene").
struct SceneEngineKind {
  const char* m_engine;
  const GUID_t& m_sceneGUID;
  const char* m_sceneClass;
  const char* m_sceneWord;
};

// The engine's settings and per-frame state belong to the one engine: a copy or a document takes
// none of them.
struct SceneEngineState : TransientLevelSteps {
  static constexpr uint32_t FLOAT_SCENE = static_cast<uint32_t>(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  static constexpr uint32_t DOUBLE_SCENE = static_cast<uint32_t>(VariableTypeEnum::ZOR_VARIABLE_DOUBLE);

  SceneEngineState() = default;
  SceneEngineState(const SceneEngineState&) = delete;
  SceneEngineState& operator=(const SceneEngineState&) = delete;

  void init_This() {
    m_currentScene = nullptr;
    m_sceneRect = Rect<double>();
    m_iteration = FALSE;
    m_resourcesHandler = nullptr;
    m_graphicsContext = nullptr;
    m_illustratorEngine = nullptr;
  }
  void release_This() {
    SceneFields::release(m_currentScene);
    SceneFields::release(m_resourcesHandler);
    SceneFields::release(m_graphicsContext);
    SceneFields::release(m_illustratorEngine);
    m_templatesInUse.clear();
    m_sceneRect = Rect<double>();
  }

  // beginIteration's checks: a resources handler, then the current scene's. The scene's number
  // type (FLOAT_SCENE or DOUBLE_SCENE), or 0 after a refusal logged under p_function.
  uint32_t checkBegin(const SceneEngineKind& p_kind, const char* p_function) const {
    if (m_resourcesHandler == nullptr) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "%s engine doesn't have a resources handler. Cannot do anything.", p_kind.m_engine);
      return 0;
    }
    return checkScene(p_kind, p_function);
  }
  // updateTransforms's: an iteration begun, then the current scene's.
  uint32_t checkUpdate(const SceneEngineKind& p_kind, const char* p_function) const {
    if (!m_iteration) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Iteration has not begun. Cannot do anything.");
      return 0;
    }
    return checkScene(p_kind, p_function);
  }
  // endIteration's: an iteration begun and a current scene of a supported number type; a scene
  // taken away during the iteration is refused as one of no type, and the iteration goes on.
  uint32_t checkEnd(const char* p_function) const {
    if (!m_iteration) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Iteration has not begun");
      return 0;
    }
    const uint32_t type = m_currentScene != nullptr ? static_cast<uint32_t>(m_currentScene->getClassTemplateTypeEnum()) : 0;
    if (type != FLOAT_SCENE && type != DOUBLE_SCENE) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Current scene:0x%p class variable type:0x%X is not supported", static_cast<void*>(m_currentScene),
                   type);
      return 0;
    }
    return type;
  }
  // The begin of an iteration beginIteration accepted: p_bind is given each shown element of the
  // top element's node list in turn (none without a top element or a node list: the frame still
  // runs, and lays out nothing), and the iteration begins.
  template <typename E, typename Bind>
  bool_t beginWith(E* p_top, Bind p_bind) {
    m_templatesInUse.forgetPlain();
    IListOfObjects* nodes = p_top != nullptr ? p_top->getNodes() : nullptr;
    for (IListOfObjects::iterator it = nodes != nullptr ? nodes->begin() : IListOfObjects::iterator();
         nodes != nullptr && it != nodes->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      E* child = nullptr;
      if (zor_isShownSceneElement(*it, child)) {
        p_bind(child);
      }
    }
    m_iteration = TRUE;
    return TRUE;
  }
  // The end of an iteration endIteration accepted: the unpacked templates of dynamic resources no
  // resolution went through are let go, and the iteration ends.
  void finishIteration() {
    zor_releaseUnusedEngineTemplates(m_resourcesHandler, m_templatesInUse.m_dynamic);
    m_templatesInUse.clear();
    m_iteration = FALSE;
  }

  // p_step's answer for the current scene as S<float> or S<double> (null when it is not one) by
  // p_type, a checked number type; FALSE for 0.
  template <template <typename> class S, typename Step>
  bool_t withScene(uint32_t p_type, Step p_step) const {
    if (p_type == FLOAT_SCENE) {
      return p_step(zor_cachedCast<S<float>>(m_currentScene));
    }
    if (p_type == DOUBLE_SCENE) {
      return p_step(zor_cachedCast<S<double>>(m_currentScene));
    }
    return FALSE;
  }

  // One reference held by each object field.
  IScene* m_currentScene = nullptr;
  Rect<double> m_sceneRect;
  bool_t m_iteration = FALSE;
  IResourcesHandler* m_resourcesHandler = nullptr;
  IGraphicsContext* m_graphicsContext = nullptr;
  IIllustratorEngine* m_illustratorEngine = nullptr;
  // The dynamic resources a resolution went through in this iteration (their unpacked templates
  // stay until an iteration passes without them), and the last plain template found.
  EngineTemplatesInUse m_templatesInUse;

 private:
  uint32_t checkScene(const SceneEngineKind& p_kind, const char* p_function) const {
    if (m_currentScene == nullptr) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Current scene is NULL. Cannot do anything.");
      return 0;
    }
    if (!m_currentScene->findClassGUID(p_kind.m_sceneGUID)) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Current scene is not a %s. Cannot do anything.", p_kind.m_sceneClass);
      return 0;
    }
    const uint32_t type = static_cast<uint32_t>(m_currentScene->getClassTemplateTypeEnum());
    if (type != FLOAT_SCENE && type != DOUBLE_SCENE) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Current %s:0x%p class variable type:0x%X is not supported", p_kind.m_sceneWord,
                   static_cast<void*>(m_currentScene), type);
      return 0;
    }
    return type;
  }
};

}  // namespace zor

// The getter and setter of an object the engine holds a reference on, the level's field p_field.
#define ZOR_SCENE_ENGINE_HELD_OBJECT(p_class, p_type, p_name, p_field)                                      \
  p_type* p_class::get##p_name(bool_t p_addRef) const {                                                     \
    return zor_withEngineReference(getLevel().p_field, p_addRef);                                           \
  }                                                                                                         \
  void p_class::set##p_name(p_type* p_object) { SceneFields::replace(getLevel().p_field, p_object); }

// Inside namespace zor, in the engine's source: the outermost() of p_class, handed out as
// p_interface (the top-level interface object, so that a wrapper in front of the engine is
// honoured), and the accessors of the settings and the scene every scene engine has, over its
// level's SceneEngineState; its templates are bound as p_templates (an EngineTemplateKind).
#define ZOR_SCENE_ENGINE_SETTINGS(p_class, p_interface, p_templates)                                             \
  p_interface* p_class::outermost() const {                                                                      \
    p_interface* outer = zor_cachedCast<p_interface>(getTLIObject());                                            \
    return outer != nullptr ? outer : const_cast<p_class*>(this);                                                \
  }                                                                                                              \
  IResourcesHandler* p_class::getResourcesHandler(bool_t p_addRef) const {                                       \
    return zor_withEngineReference(getLevel().m_resourcesHandler, p_addRef);                                     \
  }                                                                                                              \
  bool_t p_class::setResourcesHandler(IResourcesHandler* p_handler) {                                            \
    SceneFields::replace(getLevel().m_resourcesHandler, p_handler);                                              \
    return TRUE;                                                                                                 \
  }                                                                                                              \
  ZOR_SCENE_ENGINE_HELD_OBJECT(p_class, IGraphicsContext, GraphicsContext, m_graphicsContext)                    \
  ZOR_SCENE_ENGINE_HELD_OBJECT(p_class, IIllustratorEngine, IllustratorEngine, m_illustratorEngine)              \
  IResource* p_class::relocateTemplateReference(ObjectGUIDReference* p_reference) {                              \
    return zor_relocateEngineTemplateReference(getLevel().m_resourcesHandler, getLevel().m_templatesInUse,        \
                                               p_reference, p_templates);                                        \
  }                                                                                                              \
  ZOR_SCENE_ENGINE_HELD_OBJECT(p_class, IScene, CurrentScene, m_currentScene)                                    \
  const Rect<double>& p_class::getSceneRect() const { return getLevel().m_sceneRect; }                           \
  Rect<double>& p_class::getMutableSceneRect() { return getLevel().m_sceneRect; }                                \
  void p_class::setSceneRect(const Rect<double>& p_rect) { getLevel().m_sceneRect = p_rect; }

// The accessors of one of the engine's transforms, the level's field p_field
// (ZOR_SCENE_ENGINE_TRANSFORM_OPERATIONS).
#define ZOR_SCENE_ENGINE_TRANSFORM(p_class, p_type, p_name, p_field)                   \
  const p_type& p_class::get##p_name() const { return getLevel().p_field; }            \
  p_type& p_class::getMutable##p_name() { return getLevel().p_field; }                 \
  void p_class::set##p_name(const p_type& p_transform) { getLevel().p_field = p_transform; }

// Inside namespace zor, in the engine's source: beginIteration and endIteration of p_class over the
// scenes of template interface p_scene, checked as the SceneEngineKind p_kind says. Each hands the
// current scene, as p_scene<float> or p_scene<double>, to the class's own step of the same name,
// beginSceneIteration or endSceneIteration.
#define ZOR_SCENE_ENGINE_FRAME(p_class, p_scene, p_kind)                                                  \
  bool_t p_class::beginIteration() {                                                                      \
    const SceneEngineState& state = getLevel();                                                           \
    return state.withScene<p_scene>(state.checkBegin(p_kind, ZOR_FUNCTION),                               \
                                    [this](auto* p_current) { return beginSceneIteration(p_current); });  \
  }                                                                                                       \
  void p_class::endIteration() {                                                                          \
    SceneEngineState& state = getLevel();                                                                 \
    if (state.withScene<p_scene>(state.checkEnd(ZOR_FUNCTION), [this](auto* p_current) {                  \
          endSceneIteration(p_current);                                                                   \
          return TRUE;                                                                                    \
        })) {                                                                                             \
      state.finishIteration();                                                                            \
    }                                                                                                     \
  }
