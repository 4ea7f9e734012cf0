// The screen GUI engine: the GUI engine of one window. It stores itself on the window as the
// event data "ScreenGuiEngine", puts its handlers in front of the window's nine input handlers
// (each serves the page, then calls the handler it replaced with the same arguments) and keeps
// the state those handlers share. Releasing it, or binding it to another window, takes its entry
// and its handlers off the window it held, so the window never calls into an engine that is
// gone. Everything runs on the window's thread, which the binding makes the engine's.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/i_element.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_enums.h"
#include "zor_gui/engine/gui_engine.h"

namespace zor {

// What the window handlers share. Every pointer but the hit-test event and the widget list
// (owned) holds one reference; none of it is copied or saved.
struct ScreenGuiEngineLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("ScreenGuiEngine", ZOR_SCREEN_GUI_ENGINE_CLASS_GUID)

  ScreenGuiEngineLevel() = default;
  ScreenGuiEngineLevel(const ScreenGuiEngineLevel&) = delete;
  ScreenGuiEngineLevel& operator=(const ScreenGuiEngineLevel&) = delete;

  void init_This();
  // Takes the engine off its window first, then gives back what the fields hold.
  void release_This();

  // Removes the "ScreenGuiEngine" entry from the held window and gives it back the handlers it
  // had before the binding (a slot the application has filled since keeps its handler), then
  // lets go of the window.
  void detachScreenWindow();

  IWindow* m_screenWindow = nullptr;
  SystemPointerCursorEnum m_pointerCursor = SystemPointerCursorEnum(0);
  bool_t m_inputLocked = FALSE;
  IListOfObjects* m_widgetsList = nullptr;
  HitTestEvent* m_hitTestEvent = nullptr;
  int32_t m_pressLeft = 0;
  int32_t m_pressMiddle = 0;
  int32_t m_pressRight = 0;
  int32_t m_pressX = 0;
  int32_t m_pressY = 0;
  int32_t m_dragKind = 0;
  int32_t m_dragZone = 0;
  IWidget<float>* m_pressedWidget = nullptr;
  IElement* m_pressedEventParent = nullptr;
  IElement* m_scrollDragElement = nullptr;
  IWidget<float>* m_mouseOnWidget = nullptr;
  IWidget<float>* m_dblClickWidget = nullptr;
  Rect<float> m_pressRect;
  float m_pressSeparatorPosition = 0.0f;
  float m_pressRotation = 0.0f;
  int64_t m_pressTime = 0;
  int64_t m_repeatTime = 0;
  int64_t m_mouseOnTime = 0;
  IWidget<float>* m_popupWidget = nullptr;
  IWidget<float>* m_blockingFormWindow = nullptr;
  uint8_t m_keyStates[256] = {};
  Vector2<float> m_pointerPosition;
  WindowButtonEvent_FUNC m_previousEventDblClick = nullptr;
  WindowKeyEvent_FUNC m_previousEventKeyDown = nullptr;
  WindowKeyEvent_FUNC m_previousEventKeyUp = nullptr;
  WindowMouseEvent_FUNC m_previousEventMouseDown = nullptr;
  WindowMouseEvent_FUNC m_previousEventMouseMove = nullptr;
  WindowMouseEvent_FUNC m_previousEventMouseUp = nullptr;
  WindowWheelEvent_FUNC m_previousEventMouseWheel = nullptr;
  WindowMouseEvent_FUNC m_previousEventTimer = nullptr;
  WindowEvent_FUNC m_previousEventResize = nullptr;
};

class ScreenGuiEngine final
    : public ObjectLevelT<ScreenGuiEngine, GuiEngineT<IScreenGuiEngine>, ScreenGuiEngineLevel> {
 public:
  bool_t setScreenWindow(IWindow* p_window) override;
  bool_t isInputLocked() const override;
  void setInputLocked(bool_t p_locked) override;
  bool_t isInputFree() const override;
  bool_t beginIteration() override;
  void endIteration() override;
  bool_t drawPage() override;
  bool_t solvePhysics(int64_t p_x, int64_t p_y) override;
  // Read by other threads under the application's own lock, so it carries no thread check.
  HitTestEvent* getHitTestEvent() const override { return getLevel().m_hitTestEvent; }
  ScreenGuiEngineReserved* getScreenGuiEngineReserved() const override { return getLevelReserved(); }

  // The window handlers that setScreenWindow installs. Each finds its engine as the window's
  // event data "ScreenGuiEngine"; a window without one gets no processing and no forwarding.
  static void eventDblClick(IWindow* p_window, int32_t p_button);
  static void eventKeyDown(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key);
  static void eventKeyUp(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key);
  static void eventMouseDown(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                             int32_t p_y);
  static void eventMouseMove(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                             int32_t p_y);
  static void eventMouseUp(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                           int32_t p_y);
  static void eventMouseWheel(IWindow* p_window, int32_t p_step, int32_t p_x, int32_t p_y);
  static void eventTimer(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                         int32_t p_y);
  static void eventResize(IWindow* p_window);

  // The engine bound to p_window, or null.
  static ScreenGuiEngine* findBoundEngine(IWindow* p_window);

 private:
  // The GUI engine's level beneath this one: the engines, the page, the handlers.
  GuiEngineLevel& engines() const {
    return const_cast<GuiEngineLevel&>(GuiEngineT<IScreenGuiEngine>::getLevel());
  }
  // The common head of the iteration steps: FALSE, logged under p_function, without the three
  // engines or without a page.
  bool_t checkIterationHead(const char* p_function) const;
};

}  // namespace zor
