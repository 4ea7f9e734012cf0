#include "zor_gui/engine/screen_gui_engine.h"

#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/os/time.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_gui/widgets/widget_kinds.h"
#include "zor_gui/widgets/widget.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

const char* const kEventDataName = "ScreenGuiEngine";

struct EngineKeys {
  // The actions of a look whose focus is ignored: functional, then not.
  String m_action[2] = {String("Normal"), String("Gray")};
};

const EngineKeys& keys() {
  static const EngineKeys* const s_keys = new EngineKeys();
  return *s_keys;
}

// A pixel value as an int, limited to the int range (a value that is not a number gives 0).
int32_t toPixel(double p_value) {
  if (!(p_value == p_value)) {
    return 0;
  }
  if (p_value <= -2147483648.0) {
    return INT32_MIN;
  }
  if (p_value >= 2147483647.0) {
    return INT32_MAX;
  }
  return static_cast<int32_t>(p_value);
}

}  // namespace

bool_t zor_isCaretShown(int64_t p_sinceBlinkStart) {
  // Whole milliseconds truncated toward zero, then a modulo that stays in 0..999 below zero too.
  const int64_t milliseconds = p_sinceBlinkStart / 1000000;
  const int64_t phase = ((milliseconds % 1000) + 1000) % 1000;
  return phase < 500 ? TRUE : FALSE;
}

Rect<int> zor_scaleToPixels(IWindow* p_window) {
  const Rect<double>& client = p_window->getClientRect();
  const double scale = p_window->getLogicalToPixelScaling() * p_window->getPixelToOversizedScaling();
  return Rect<int>(toPixel(client.x * scale), toPixel(client.y * scale), toPixel(client.width * scale),
                   toPixel(client.height * scale));
}

namespace {

// The nine window handlers the engine puts itself in front of, in the order it saves and installs
// them.
#define ZOR_SCREEN_WINDOW_HANDLERS(p_do) \
  p_do(MouseDown) p_do(MouseMove) p_do(MouseUp) p_do(DblClick) p_do(MouseWheel) p_do(Timer) p_do(KeyDown) \
      p_do(KeyUp) p_do(Resize)

// Puts p_saved back into the window slot that get and set reach, unless the slot no longer
// holds the engine's own handler (the application installed another one since the binding).
template <typename F, typename Get, typename Set>
void restoreHandler(IWindow* p_window, Get p_get, Set p_set, F p_engineHandler, F p_saved) {
  if ((p_window->*p_get)() == p_engineHandler) {
    (p_window->*p_set)(p_saved);
  }
}

}  // namespace

void ScreenGuiEngineLevel::init_This() {
  m_screenWindow = nullptr;
  m_pointerCursor = SystemPointerCursorEnum(0);
  m_inputLocked = FALSE;
  (void)m_widgets.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  m_hitTestEvent = nullptr;
  m_pressLeft = m_pressMiddle = m_pressRight = 0;
  m_pressX = m_pressY = 0;
  m_dragKind = m_dragZone = 0;
  m_pressedWidget = nullptr;
  m_pressedEventParent = nullptr;
  m_scrollDragElement = nullptr;
  m_mouseOnWidget = nullptr;
  m_dblClickWidget = nullptr;
  m_pressRect = Rect<float>();
  m_pressSeparatorPosition = 0.0f;
  m_pressRotation = 0.0f;
  m_pressTime = m_repeatTime = m_mouseOnTime = 0;
  m_popupWidget = nullptr;
  m_blockingFormWindow = nullptr;
  for (uint8_t& state : m_keyStates) {
    state = 0;
  }
  m_pointerPosition = Vector2<float>();
#define ZOR_CLEAR_HANDLER(p_event) m_previousEvent##p_event = nullptr;
  ZOR_SCREEN_WINDOW_HANDLERS(ZOR_CLEAR_HANDLER)
#undef ZOR_CLEAR_HANDLER
}

void ScreenGuiEngineLevel::release_This() {
  m_liveRecords.detachAll();
  zor_replaceHeld<IWidget<float>>(m_pressedWidget, nullptr);
  zor_replaceHeld<IElement>(m_pressedEventParent, nullptr);
  zor_replaceHeld<IElement>(m_scrollDragElement, nullptr);
  zor_replaceHeld<IWidget<float>>(m_mouseOnWidget, nullptr);
  zor_replaceHeld<IWidget<float>>(m_dblClickWidget, nullptr);
  detachScreenWindow();
  endWidgets(0);
  m_widgets.clear();
  if (m_hitTestEvent != nullptr) {
    m_hitTestEvent->destroy();
    m_hitTestEvent = nullptr;
  }
  zor_replaceHeld<IWidget<float>>(m_popupWidget, nullptr);
  zor_replaceHeld<IObject>(m_blockingFormWindow, nullptr);
}

void ScreenGuiEngineLevel::detachScreenWindow() {
  IWindow* window = m_screenWindow;
  if (window == nullptr) {
    return;
  }
  window->setEventData(String(kEventDataName), nullptr);
#define ZOR_RESTORE_HANDLER(p_event)                                                                      \
  restoreHandler(window, &IWindow::getEvent##p_event, &IWindow::setEvent##p_event, &ScreenGuiEngine::event##p_event, \
                 m_previousEvent##p_event);                                                                        \
  m_previousEvent##p_event = nullptr;
  ZOR_SCREEN_WINDOW_HANDLERS(ZOR_RESTORE_HANDLER)
#undef ZOR_RESTORE_HANDLER
  zor_replaceHeld<IWindow>(m_screenWindow, nullptr);
}

void ScreenGuiEngineLevel::holdWidget(uint64_t p_index, IObject* p_widget) {
  if (p_index < m_widgets.getSize()) {
    if (m_widgets[p_index] != p_widget) {
      zor_replaceHeld(m_widgets[p_index], p_widget);
    }
    return;
  }
  p_widget->addRef();
  m_widgets.pushBack(p_widget);
}

void ScreenGuiEngineLevel::endWidgets(uint64_t p_count) {
  for (uint64_t i = p_count; i < m_widgets.getSize(); ++i) {
    m_widgets[i]->release();
  }
  if (p_count < m_widgets.getSize()) {
    (void)m_widgets.resize(p_count);
  }
}

bool_t ScreenGuiEngine::setScreenWindow(IWindow* p_window) {
  if (p_window == nullptr) {
    ZOR_LOG_WARN("Cannot pass a NULL screen window");
    return FALSE;
  }
  // The window keeps the first entry of a name, so one engine a window; the same window twice is
  // refused as well.
  if (p_window->getEventData(String(kEventDataName)) != nullptr) {
    ZOR_LOG_WARN("Another screen gui engine has been already associated to window:%p", static_cast<void*>(p_window));
    return FALSE;
  }
  // The engine becomes the thread's that binds it, the window's.
  SequenceChecker& sequence = engines().m_sequence;
  sequence.detach();
  ZOR_ASSERT_SEQUENCE(sequence);
  ScreenGuiEngineLevel& level = getLevel();
  p_window->setEventData(String(kEventDataName), this);
  // The window's own reference first, so a window bound again is never released on the way.
  p_window->addRef();
  level.detachScreenWindow();
  level.m_screenWindow = p_window;
#define ZOR_SAVE_HANDLER(p_event) level.m_previousEvent##p_event = p_window->getEvent##p_event();
  ZOR_SCREEN_WINDOW_HANDLERS(ZOR_SAVE_HANDLER)
#undef ZOR_SAVE_HANDLER
#define ZOR_INSTALL_HANDLER(p_event) p_window->setEvent##p_event(&event##p_event);
  ZOR_SCREEN_WINDOW_HANDLERS(ZOR_INSTALL_HANDLER)
#undef ZOR_INSTALL_HANDLER
  return TRUE;
}

bool_t ScreenGuiEngine::isInputLocked() const {
  ZOR_ASSERT_SEQUENCE(engines().m_sequence);
  return getLevel().m_inputLocked;
}

void ScreenGuiEngine::setInputLocked(bool_t p_locked) {
  ZOR_ASSERT_SEQUENCE(engines().m_sequence);
  getLevel().m_inputLocked = p_locked;
}

bool_t ScreenGuiEngine::isInputFree() const {
  const ScreenGuiEngineLevel& level = getLevel();
  ZOR_ASSERT_SEQUENCE(engines().m_sequence);
  return !level.m_inputLocked && level.m_popupWidget == nullptr && level.m_blockingFormWindow == nullptr;
}

bool_t ScreenGuiEngine::checkIterationHead(const char* p_function) const {
  ZOR_ASSERT_SEQUENCE(engines().m_sequence);
  if (!isProperlyConfigured()) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Gui engine 2D is not properly configured for this operation");
    return FALSE;
  }
  if (getCurrentGuiPage(FALSE) == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Current gui page is NULL. Cannot do anything.");
    return FALSE;
  }
  return TRUE;
}

bool_t ScreenGuiEngine::beginIteration() {
  if (!checkIterationHead(ZOR_FUNCTION)) {
    return FALSE;
  }
  const GuiEngineLevel& held = engines();
  void* page = static_cast<void*>(held.m_currentPage);
  if (!held.m_compositorEngine->beginIteration()) {
    ZOR_LOG_WARN("Compositor engine is unable to begin iteration for current gui page:%p", page);
    return FALSE;
  }
  if (!held.m_compositorEngine->updateTransforms()) {
    ZOR_LOG_WARN("Compositor engine is unable to update transforms for current gui page:%p", page);
    return FALSE;
  }
  if (!held.m_illustratorEngine->beginIteration()) {
    ZOR_LOG_WARN("Illustrator engine is unable to begin iteration for current gui page:%p", page);
    return FALSE;
  }
  return TRUE;
}

bool_t ScreenGuiEngine::drawPage() {
  if (!checkIterationHead(ZOR_FUNCTION)) {
    return FALSE;
  }
  const GuiEngineLevel& held = engines();
  if (!held.m_illustratorEngine->drawCanvas()) {
    ZOR_LOG_WARN("Illustrator engine 2D is unable to draw gui page:%p", static_cast<void*>(held.m_currentPage));
    return FALSE;
  }
  return TRUE;
}

void ScreenGuiEngine::endIteration() {
  if (!checkIterationHead(ZOR_FUNCTION)) {
    return;
  }
  const GuiEngineLevel& held = engines();
  const VariableTypeEnum type = held.m_currentPage->getClassTemplateTypeEnum();
  if (type != VariableTypeEnum::ZOR_VARIABLE_FLOAT && type != VariableTypeEnum::ZOR_VARIABLE_DOUBLE) {
    ZOR_LOG_WARN("Current gui page:0x%p class variable type:0x%X is not supported",
                 static_cast<void*>(held.m_currentPage), static_cast<unsigned int>(type));
    getLevel().endWidgets(0);
    return;
  }
  if (type == VariableTypeEnum::ZOR_VARIABLE_FLOAT) {
    scanPage(zor_cachedCast<ICanvas<float>>(held.m_currentPage));
  } else {
    scanPage(zor_cachedCast<ICanvas<double>>(held.m_currentPage));
  }
  held.m_illustratorEngine->endIteration();
  held.m_compositorEngine->endIteration();
}

template <typename T>
void ScreenGuiEngine::scanPage(ICanvas<T>* p_page) {
  ScreenGuiEngineLevel& scan = getLevel();
  uint64_t kept = 0;
  if (p_page == nullptr) {
    scan.endWidgets(kept);
    return;
  }
  const UnfoldedCanvasMetadata<T>* unfolded = p_page->getCanvasReserved()->getUnfoldedCanvasMetadata();
  // The count is read again after each element: what a Load handler adds is met as well.
  for (uint64_t i = 0; i < unfolded->m_unfoldedElements.getSize(); ++i) {
    const UnfoldedCanvasElementMetadata<T>& entry = unfolded->m_unfoldedElements[i];
    if (entry.m_type != UnfoldedCanvasElementMetadata<T>::DRAW) {
      continue;
    }
    Widget<T>* level = Widget<T>::find(entry.m_element);
    if (level == nullptr) {
      continue;
    }
    IWidget<T>* widget = zor_cachedCast<IWidget<T>>(entry.m_element);
    if (widget == nullptr) {
      continue;
    }
    bool_t focusIgnored = FALSE;
    bool_t functional = FALSE;
    level->askAncestors(&functional, &focusIgnored);
    if (focusIgnored && !widget->setSelectedAspectAction(keys().m_action[functional ? 0 : 1])) {
      (void)widget->setSelectedAspectAction(keys().m_action[0]);
    }
    // The events hand the application float widgets only: a double page's widgets keep their
    // look and take their place in the input list, and that is all.
    if constexpr (std::is_same_v<T, float>) {
      if (IListViewWidget<float>* list = zor_asWidgetKind<IListViewWidget<float>>(widget, ZOR_LIST_VIEW_WIDGET_CLASS_GUID)) {
        ListViewUpdateState<float>* state = zor_findWidgetKindState<ListViewUpdateState<float>>(list->getListViewWidgetReserved());
        if (state != nullptr && state->consumePendingUpdate()) {
          refreshAfterFrame(widget);
        }
      }
      typename Widget<float>::Companion* companion = level->getWidgetCompanion();
      if (companion->consumeAspectUpdate()) {
        refreshAfterFrame(widget);
      }
      if (!companion->isLoadEventRaised()) {
        raiseLoad(this, widget);
        companion->setLoadEventRaised(TRUE);
      }
    }
    if (functional || focusIgnored) {
      scan.holdWidget(kept++, widget);
    }
  }
  scan.endWidgets(kept);
}

void ScreenGuiEngine::refreshAfterFrame(IWidget<float>* p_widget) {
  (void)queueWidgetEvent(new WidgetEventLoadData(this, p_widget, 1), &widgetEventLoadFeedback, FALSE);
  raiseRedraw(this);
}

bool_t ScreenGuiEngine::solvePhysics(int64_t, int64_t) {
  if (!checkIterationHead(ZOR_FUNCTION)) {
    return FALSE;
  }
  ScreenGuiEngineLevel& level = getLevel();
  const bool_t deep = engines().m_currentPage->getClassTemplateTypeEnum() == VariableTypeEnum::ZOR_VARIABLE_DOUBLE;
  IObject* blocking = deep ? solveWidgets<double>() : solveWidgets<float>();
  zor_replaceHeld(level.m_blockingFormWindow, blocking);
  // Only this step replaces the hit test: other threads read it between two steps under the
  // application's own lock, and input handling holds its own for the press it serves. The page is
  // tested in its own numbers: the tester finds nothing on a page of the other type.
  const GuiEngineLevel& held = engines();
  const Vector2<float>& pointer = level.m_pointerPosition;
  HitTestEvent* hit = deep ? held.m_testerEngine->performHitTestToSceneDouble(Vector2<double>(pointer.x, pointer.y))
                          : held.m_testerEngine->performHitTestToSceneFloat(pointer);
  if (level.m_hitTestEvent != nullptr) {
    level.m_hitTestEvent->destroy();
  }
  level.m_hitTestEvent = hit;
  return TRUE;
}

template <typename T>
IObject* ScreenGuiEngine::solveWidgets() {
  ScreenGuiEngineLevel& level = getLevel();
  IObject* blocking = nullptr;
  // By index, the size read again each time: a handler may change the page, never this list's
  // storage under the loop.
  for (uint64_t i = 0; i < level.m_widgets.getSize(); ++i) {
    IObject* object = level.m_widgets[i];
    ZOR_ASSERT(object != NULL);
    ZOR_ASSERT(object->findClassGUID(ZOR_WIDGET_CLASS_GUID));
    IWidget<T>* widget = zor_cachedCast<IWidget<T>>(object);
    if (widget == nullptr) {
      continue;
    }
    solveWidget(widget);
    if (blocking == nullptr) {
      IFormWindowWidget<T>* form = zor_asWidgetKind<IFormWindowWidget<T>>(widget, ZOR_FORM_WINDOW_WIDGET_CLASS_GUID);
      if (form != nullptr && form->isBlockGuiPage()) {
        blocking = widget;
      }
    }
  }
  return blocking;
}

template <typename T>
void ScreenGuiEngine::solveWidget(IWidget<T>* p_widget) {
  Widget<T>* level = Widget<T>::find(p_widget);
  if (level == nullptr) {
    return;
  }
  if (level->getWidgetCompanion()->consumeResizeRequest()) {
    raiseResize(this, p_widget);
  }
  ITextBoxWidget<T>* box = zor_asWidgetKind<ITextBoxWidget<T>>(p_widget, ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
  TextBoxCaretState<T>* caret =
      box != nullptr ? zor_findWidgetKindState<TextBoxCaretState<T>>(box->getTextBoxWidgetReserved()) : nullptr;
  if (caret == nullptr) {
    return;
  }
  const bool_t outOfFocus = p_widget->isOutOfFocus();
  bool_t draw = FALSE;
  if (outOfFocus || level->isFocusIgnored()) {
    // A box whose focus is ignored keeps its caret as it is while it is in focus.
    if (!outOfFocus || !caret->isCursorDraw()) {
      return;
    }
  } else if (box->isEditable()) {
    draw = zor_isCaretShown(zor_getCurrentTime() - caret->getCursorBlinkStart());
  }
  if (caret->isCursorDraw() != draw) {
    caret->setCursorDraw(draw);
    raiseRedraw(this);
  }
}

void ScreenGuiEngine::raiseLoad(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr || p_widget->isUnfoldedAspect()) {
    return;
  }
  (void)queueWidgetEvent(new WidgetEventLoadData(p_engine, p_widget, 0), &widgetEventLoadFeedback, FALSE);
  raiseRedraw(p_engine);
  WidgetEvent_FUNC load = p_engine->engines().m_widgetEventLoad;
  if (load != nullptr) {
    load(p_widget);
  }
}

template <typename T>
void ScreenGuiEngine::raiseResize(ScreenGuiEngine* p_engine, IWidget<T>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  constexpr bool kFloat = std::is_same_v<T, float>;
  IListViewWidget<T>* list = zor_asWidgetKind<IListViewWidget<T>>(p_widget, ZOR_LIST_VIEW_WIDGET_CLASS_GUID);
  const bool_t menuBox = p_widget->findClassGUID(ZOR_MENU_BOX_WIDGET_CLASS_GUID);
  const bool_t scrollArea = p_widget->findClassGUID(ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID);
  bool_t afterFrame = FALSE;
  if (p_widget->findClassGUID(ZOR_TEXT_BOX_WIDGET_CLASS_GUID)) {
    p_widget->updateUnfoldedAspect();
  } else if (list != nullptr && !menuBox) {
    list->updateScrollBars();
    afterFrame = TRUE;
  } else if (scrollArea) {
    p_widget->updateUnfoldedAspect();
    afterFrame = TRUE;
  }
  if constexpr (kFloat) {
    if (afterFrame) {
      (void)queueWidgetEvent(new WidgetEventResizeData(p_engine, p_widget), &widgetEventResizeFeedback, FALSE);
    }
    IWindow* window = p_engine->getLevel().m_screenWindow;
    if (window != nullptr && p_widget->getClassGUID() == ZOR_MENU_BOX_WIDGET_CLASS_GUID) {
      IMenuBoxWidget<float>* menu = dynamic_cast<IMenuBoxWidget<float>*>(p_widget);
      MenuBoxPopupState<float>* popup =
          menu != nullptr ? zor_findWidgetKindState<MenuBoxPopupState<float>>(menu->getMenuBoxWidgetReserved()) : nullptr;
      IWidget<float>* owner = popup != nullptr ? popup->getPopupOwner(FALSE) : nullptr;
      if (owner != nullptr) {
        owner->updatePopupMenuBoxPosition(zor_scaleToPixels(window));
      }
    }
    if (!p_widget->isUnfoldedAspect()) {
      WidgetEvent_FUNC resize = p_engine->engines().m_widgetEventResize;
      if (resize != nullptr) {
        resize(p_widget);
      }
    }
  }
  raiseRedraw(p_engine);
}

ScreenGuiEngine* ScreenGuiEngine::findBoundEngine(IWindow* p_window) {
  return static_cast<ScreenGuiEngine*>(p_window->getEventData(String(kEventDataName)));
}

}  // namespace zor

namespace zor {

template void ScreenGuiEngine::raiseResize<float>(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);

}  // namespace zor
