// The GUI engine: the three engines that lay out, draw and hit-test one GUI page (compositor,
// illustrator, tester), the page that is current, and the handlers through which the application
// hears of widget events. It draws nothing and takes no input itself; the screen GUI engine binds
// it to a window and does both. Everything runs on the thread that owns the window.
#pragma once

#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/gui/i_gui_engine.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

// One reference to each engine and to the page, belonging to the one engine: a copy or a
// document takes none of them, nor the handlers.
struct GuiEngineLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("GuiEngine", ZOR_GUI_ENGINE_CLASS_GUID)

  GuiEngineLevel() = default;
  GuiEngineLevel(const GuiEngineLevel&) = delete;
  GuiEngineLevel& operator=(const GuiEngineLevel&) = delete;

  void init_This();
  // The compositor, the illustrator, the tester, then the page.
  void release_This();

  ICompositorEngine* m_compositorEngine = nullptr;
  IIllustratorEngine* m_illustratorEngine = nullptr;
  ITesterEngine* m_testerEngine = nullptr;
#define ZOR_GUI_ENGINE_HANDLER_FIELD(p_x, p_name, p_type) p_type m_widgetEvent##p_name = nullptr;
  ZOR_GUI_ENGINE_HANDLERS(ZOR_GUI_ENGINE_HANDLER_FIELD, ~)
#undef ZOR_GUI_ENGINE_HANDLER_FIELD
  IScene* m_currentPage = nullptr;
  [[no_unique_address]] SequenceChecker m_sequence;
};

// The engine's operations over the interface I it is handed out as (itself, or the screen GUI
// engine's).
template <typename I>
class GuiEngineT : public WrapperLevelT<GuiEngineT<I>, WObjectT<I, IObject>, GuiEngineLevel> {
 public:
  bool_t setCompositorEngine(ICompositorEngine* p_engine) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    zor_replaceHeld(this->getLevel().m_compositorEngine, p_engine);
    return TRUE;
  }
  bool_t setIllustratorEngine(IIllustratorEngine* p_engine) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    zor_replaceHeld(this->getLevel().m_illustratorEngine, p_engine);
    return TRUE;
  }
  bool_t setTesterEngine(ITesterEngine* p_engine) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    zor_replaceHeld(this->getLevel().m_testerEngine, p_engine);
    return TRUE;
  }
  bool_t isProperlyConfigured() const override {
    const GuiEngineLevel& level = this->getLevel();
    ZOR_ASSERT_SEQUENCE(level.m_sequence);
    return level.m_compositorEngine != nullptr && level.m_illustratorEngine != nullptr &&
           level.m_testerEngine != nullptr;
  }
#define ZOR_GUI_ENGINE_HANDLER_STORE(p_x, p_name, p_type)      \
  void setWidgetEvent##p_name(p_type p_handler) override {     \
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);          \
    this->getLevel().m_widgetEvent##p_name = p_handler;        \
  }
  ZOR_GUI_ENGINE_HANDLERS(ZOR_GUI_ENGINE_HANDLER_STORE, ~)
#undef ZOR_GUI_ENGINE_HANDLER_STORE
  bool_t setGraphicsFeedbackRequest(const Vector2<float>& p_position, int32_t p_value, bool_t p_flag) override {
    IIllustratorEngine* illustrator = checkedIllustrator();
    return illustrator != nullptr ? illustrator->setPointerFeedbackQuery(p_position, p_value, p_flag) : FALSE;
  }
  PointerFeedbackQuery* takeGraphicsFeedbackRequest() override {
    IIllustratorEngine* illustrator = checkedIllustrator();
    return illustrator != nullptr ? illustrator->takePointerFeedbackQuery() : nullptr;
  }
  const PointerFeedbackQuery* getGraphicsFeedbackRequest() const override {
    IIllustratorEngine* illustrator = checkedIllustrator();
    return illustrator != nullptr ? illustrator->getPointerFeedbackQuery() : nullptr;
  }
  // Without an illustrator the caller keeps its data.
  bool_t queueGraphicsFeedback(EndFrameCallback_FUNC p_feedback, RefCountedData* p_data) override {
    IIllustratorEngine* illustrator = checkedIllustrator();
    return illustrator != nullptr ? illustrator->pushBackEndFrameCallback(p_feedback, p_data) : FALSE;
  }
  IScene* getCurrentGuiPage(bool_t p_addRef) const override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    return zor_handOut(this->getLevel().m_currentPage, p_addRef);
  }
  void setCurrentGuiPage(IScene* p_page) override {
    GuiEngineLevel& level = this->getLevel();
    ZOR_ASSERT_SEQUENCE(level.m_sequence);
    zor_replaceHeld(level.m_currentPage, p_page);
    if (level.m_compositorEngine != nullptr) {
      level.m_compositorEngine->setCurrentScene(p_page);
    }
    if (level.m_illustratorEngine != nullptr) {
      level.m_illustratorEngine->setCurrentScene(p_page);
    }
    if (level.m_testerEngine != nullptr) {
      level.m_testerEngine->setCurrentScene(p_page);
    }
  }
  GuiEngineReserved* getGuiEngineReserved() const override { return this->getLevelReserved(); }

 private:
  IIllustratorEngine* checkedIllustrator() const {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    return this->getLevel().m_illustratorEngine;
  }
};

class GuiEngine final : public GuiEngineT<IGuiEngine> {
 public:
  IObject* clone() const override {
    GuiEngine* copy = new GuiEngine();
    copy->copyUnsafe(this);
    return copy;
  }
};

}  // namespace zor
