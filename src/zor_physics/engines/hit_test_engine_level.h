// What the tester engine and the 2D physics engine hold and how their scene hit tests begin and
// walk. Each holds its current scene and its resources handler, one reference each, belonging to
// the one engine: a copy or a document takes neither. A hit test logs its refusals and answers
// null; nothing is kept between two tests.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_core/object/object_level.h"
#include "zor_project/scenes/scene_fields.h"

namespace zor {

struct HitTestEngineState : TransientLevelSteps {
  HitTestEngineState() = default;
  HitTestEngineState(const HitTestEngineState&) = delete;
  HitTestEngineState& operator=(const HitTestEngineState&) = delete;

  void init_This() {
    m_scene = nullptr;
    m_resourcesHandler = nullptr;
  }
  // The handler goes first, then the scene.
  void release_This() {
    SceneFields::release(m_resourcesHandler);
    SceneFields::release(m_scene);
  }

  // The scene a hit test of number type T may walk, or null with the refusal logged: without a
  // handler, without a scene, or with a scene of another number type.
  template <typename T>
  IScene* getSceneToTest() const;

  IScene* m_scene = nullptr;
  IResourcesHandler* m_resourcesHandler = nullptr;
};

template <typename T>
IScene* HitTestEngineState::getSceneToTest() const {
  constexpr bool FLOAT = sizeof(T) == sizeof(float);
  if (m_resourcesHandler == nullptr) {
    ZOR_LOG_WARN("Physics engine doesn't have a resources handler. Cannot do anything.");
    return nullptr;
  }
  if (m_scene == nullptr) {
    if (FLOAT) {
      ZOR_LOG_WARN("Current scene is NULL. Cannot do anything.");
    } else {
      ZOR_LOG_WARN("Scene is NULL. Cannot do anything.");
    }
    return nullptr;
  }
  const VariableTypeEnum type = m_scene->getClassTemplateTypeEnum();
  if (type != zor_getVariableTypeEnum<T>()) {
    ZOR_LOG_WARN("Current scene:0x%p class variable type:0x%X is not compatible with point %s type",
                 static_cast<void*>(m_scene), static_cast<unsigned int>(type), FLOAT ? "float" : "double");
    return nullptr;
  }
  return m_scene;
}

// The operations of ZOR_HIT_TEST_ENGINE_OPERATIONS but the two hit tests, over an engine class
// whose level state is (or derives from) HitTestEngineState.
#define ZOR_HIT_TEST_ENGINE_HOLDERS                                                                 \
  bool_t setResourcesHandler(IResourcesHandler* p_handler) override {                                \
    SceneFields::replace(this->getLevel().m_resourcesHandler, p_handler);                            \
    return TRUE;                                                                                     \
  }                                                                                                  \
  IScene* getCurrentScene(bool_t p_addRef) const override {                                          \
    IScene* scene = this->getLevel().m_scene;                                                        \
    if (p_addRef && scene != nullptr) {                                                              \
      scene->addRef();                                                                               \
    }                                                                                                \
    return scene;                                                                                    \
  }                                                                                                  \
  void setCurrentScene(IScene* p_scene) override { SceneFields::replace(this->getLevel().m_scene, p_scene); }

}  // namespace zor
