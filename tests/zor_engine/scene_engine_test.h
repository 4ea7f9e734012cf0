// The set-up the scene engine tests share: the engine module up, a resources handler, an engine
// created by its interface E with that handler, and a new scene of interface S as its current
// scene; a helper that appends named elements (of interface Element unless told otherwise), and the check of a frame whose scene is taken away
// before it ends.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"

namespace zor_scene_engine_test {

template <typename E, typename S, typename Element>
class SceneEngineTest : public zor_core_test::InstalledApplicationData {
 public:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::engineInitialize(m_appData));
    m_handler = zor_createObject<zor::IResourcesHandler>();
    m_engine = zor_createObject<E>();
    m_scene = zor_createObject<S>();
    ASSERT_NE(m_handler, nullptr);
    ASSERT_NE(m_engine, nullptr);
    ASSERT_NE(m_scene, nullptr);
    EXPECT_TRUE(m_engine->setResourcesHandler(m_handler));
    m_engine->setCurrentScene(m_scene);
  }
  void TearDown() override {
    m_engine->release();
    m_scene->release();
    m_handler->release();
    InstalledApplicationData::TearDown();
  }

  // A new element of interface I named p_name, appended to p_parent, which then holds it.
  template <typename I = Element, typename P>
  static I* add(P* p_parent, const char* p_name) {
    I* element = zor_createObject<I>();
    EXPECT_NE(element, nullptr);
    element->setName(zor::String(p_name));
    EXPECT_TRUE(p_parent->pushBack(element));
    element->release();
    return element;
  }

  // p_frame begins an iteration and lays the scene out; the scene is then taken away. endIteration
  // refuses, naming the missing scene, and the iteration goes on: with the scene back, it ends.
  template <typename Frame>
  void expectTheEndRefusedWhileTheSceneIsAway(Frame p_frame) {
    ASSERT_TRUE(p_frame());
    m_engine->setCurrentScene(nullptr);
    const std::string away = zor_core_test::captureStdout([&] { m_engine->endIteration(); });
    EXPECT_NE(away.find("Current scene:0x"), std::string::npos) << away;
    EXPECT_NE(away.find("class variable type:0x0 is not supported"), std::string::npos) << away;
    m_engine->setCurrentScene(m_scene);
    const std::string back = zor_core_test::captureStdout([&] { m_engine->endIteration(); });
    EXPECT_EQ(back.find("Iteration has not begun"), std::string::npos) << back;
    const std::string after = zor_core_test::captureStdout([&] { m_engine->endIteration(); });
    EXPECT_NE(after.find("Iteration has not begun"), std::string::npos) << after;
  }

  zor::IResourcesHandler* m_handler = nullptr;
  E* m_engine = nullptr;
  S* m_scene = nullptr;
};

}  // namespace zor_scene_engine_test
