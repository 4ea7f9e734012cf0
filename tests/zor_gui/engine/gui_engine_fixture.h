// What the engine tests share: the gui module and the engine module up on an installed
// application data, and the three engines of the page wrapped so that each notes in one shared
// log when it is handed a scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_compositor_engine.h"
#include "zor_common/wrappers/w_illustrator_engine.h"
#include "zor_common/wrappers/w_tester_engine.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"

namespace zor_gui_test {

// Engine W (a wrapper over the module's own class) that notes p_name in *p_log when it is given
// a scene, then lets the wrapped engine take it.
template <typename W>
class SceneNotingEngine : public W {
 public:
  SceneNotingEngine(const char* p_name, std::vector<std::string>* p_log) : m_name(p_name), m_log(p_log) {
    this->initObjectInterface();
  }
  void setCurrentScene(zor::IScene* p_scene) override {
    m_log->push_back(m_name);
    W::setCurrentScene(p_scene);
  }

 private:
  std::string m_name;
  std::vector<std::string>* m_log;
};

class GuiEngineTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::guiInitialize(m_appData));
    ASSERT_TRUE(zor::engineInitialize(m_appData));
    m_engine = zor_createObject<zor::IScreenGuiEngine>();
    ASSERT_NE(m_engine, nullptr);
  }
  void TearDown() override {
    if (m_engine != nullptr) {
      m_engine->release();
    }
    InstalledApplicationData::TearDown();
  }

  // Gives the engine its three engines, each noting in m_sceneLog.
  void configure() {
    auto* compositor = new SceneNotingEngine<zor::WCompositorEngine>("compositor", &m_sceneLog);
    auto* illustrator = new SceneNotingEngine<zor::WIllustratorEngine>("illustrator", &m_sceneLog);
    auto* tester = new SceneNotingEngine<zor::WTesterEngine>("tester", &m_sceneLog);
    m_compositor = compositor;
    m_illustrator = illustrator;
    m_tester = tester;
    EXPECT_TRUE(m_engine->setCompositorEngine(compositor));
    EXPECT_TRUE(m_engine->setIllustratorEngine(illustrator));
    EXPECT_TRUE(m_engine->setTesterEngine(tester));
    compositor->release();
    illustrator->release();
    tester->release();
  }

  zor::IScreenGuiEngine* m_engine = nullptr;
  // Held by m_engine once configure has run.
  zor::ICompositorEngine* m_compositor = nullptr;
  zor::IIllustratorEngine* m_illustrator = nullptr;
  zor::ITesterEngine* m_tester = nullptr;
  std::vector<std::string> m_sceneLog;
};

}  // namespace zor_gui_test
