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
#include "zor_common/project/element_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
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

// What the turns ask of p_widget (the element p_element of a page's draw list), into p_listed;
// FALSE for an element that is no widget.
template <typename T>
bool_t describeWidget(IWidget<T>* p_widget, IElement2D<T>* p_element, ListedWidget<T>& p_listed) {
  Widget<T>* level = Widget<T>::find(p_element);
  if (level == nullptr) {
    return FALSE;
  }
  p_listed.m_widget = p_widget;
  p_listed.m_level = level;
  IListViewWidget<T>* list = zor_asWidgetKind<IListViewWidget<T>>(p_widget, ZOR_LIST_VIEW_WIDGET_CLASS_GUID);
  p_listed.m_listState =
      list != nullptr ? zor_findWidgetKindState<ListViewUpdateState<T>>(list->getListViewWidgetReserved()) : nullptr;
  ITextBoxWidget<T>* box = zor_asWidgetKind<ITextBoxWidget<T>>(p_widget, ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
  p_listed.m_caret =
      box != nullptr ? zor_findWidgetKindState<TextBoxCaretState<T>>(box->getTextBoxWidgetReserved()) : nullptr;
  p_listed.m_textBox = p_listed.m_caret != nullptr ? box : nullptr;
  p_listed.m_form = zor_asWidgetKind<IFormWindowWidget<T>>(p_widget, ZOR_FORM_WINDOW_WIDGET_CLASS_GUID);
  return TRUE;
}

// isEnabledWithParents and the focus lock (of the widget or an element above it) of every widget
// one page scan meets. Siblings share all their ancestors, so the answer above each parent node is
// kept: a widget asks its own flags and its parent's answer, and only the first widget under a
// node walks up from there. The answers stand only while the page is unchanged: the scan forgets
// them whenever it hands control to code that may change it.
class AncestorAnswers {
 public:
  // The answers of Widget<T>::askAncestors for p_widget, both asked.
  template <typename T>
  void ask(IWidget<T>* p_widget, bool_t* p_enabled, bool_t* p_focusIgnored) {
    bool_t enabled = p_widget->isEnabled();
    bool_t locked = p_widget->getElementReserved()->isFocusLocked();
    // Disabled and locked settle both; anything else depends on what lies above.
    ITreeNodeListOfObjects* parent = !enabled && locked ? nullptr : p_widget->getParent(1);
    if (parent != nullptr) {
      const Answer& above = answerFrom<T>(parent);
      enabled = enabled && above.m_enabled;
      locked = locked || above.m_locked;
      parent->release();
    }
    *p_enabled = enabled;
    *p_focusIgnored = locked;
  }

  void forget() {
    for (Answer& answer : m_answers) {
      answer.m_node = nullptr;
    }
  }

 private:
  struct Answer {
    const ITreeNodeListOfObjects* m_node = nullptr;
    // Every widget from the node up is enabled; the node or an element above it is focus locked.
    bool_t m_enabled = TRUE;
    bool_t m_locked = FALSE;
  };
  static constexpr uint64_t kAnswers = 16;

  // The answer from p_node up, kept or found by walking up from it.
  template <typename T>
  const Answer& answerFrom(ITreeNodeListOfObjects* p_node) {
    const uint64_t slot = (reinterpret_cast<uintptr_t>(p_node) * UINT64_C(0x9E3779B97F4A7C15)) >> 60;
    Answer& answer = m_answers[slot];
    if (answer.m_node == p_node) {
      return answer;
    }
    bool_t enabled = TRUE;
    bool_t locked = FALSE;
    p_node->addRef();
    ITreeNodeListOfObjects* node = p_node;
    while (node != nullptr) {
      if (enabled) {
        IWidget<T>* enclosing = zor_asWidgetKind<IWidget<T>>(node, ZOR_WIDGET_CLASS_GUID);
        enabled = enclosing == nullptr || enclosing->isEnabled();
      }
      if (!locked) {
        IElement* element = zor_cachedCast<IElement>(
            node, [](ITreeNodeListOfObjects* p_object) { return p_object->findClassGUID(ZOR_ELEMENT_CLASS_GUID); });
        locked = element != nullptr && element->getElementReserved()->isFocusLocked();
      }
      ITreeNodeListOfObjects* next = !enabled && locked ? nullptr : node->getParent(1);
      node->release();
      node = next;
    }
    answer.m_node = p_node;
    answer.m_enabled = enabled;
    answer.m_locked = locked;
    return answer;
  }

  Answer m_answers[kAnswers];
};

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
  (void)m_listedFloat.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  (void)m_listedDouble.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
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
  m_listedFloat.clear();
  m_listedDouble.clear();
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

template <typename T>
void ScreenGuiEngineLevel::holdWidget(uint64_t p_index, const ListedWidget<T>& p_listed) {
  IObject* widget = p_listed.m_widget;
  // The entries of a page of T never outnumber the list, and the scan fills both in step.
  Array<ListedWidget<T>>& entries = listed<T>();
  if (p_index < entries.getSize()) {
    entries[p_index] = p_listed;
  } else {
    entries.pushBack(p_listed);
  }
  if (p_index < m_widgets.getSize()) {
    if (m_widgets[p_index] != widget) {
      zor_replaceHeld(m_widgets[p_index], widget);
    }
    return;
  }
  widget->addRef();
  m_widgets.pushBack(widget);
}

void ScreenGuiEngineLevel::endWidgets(uint64_t p_count) {
  for (uint64_t i = p_count; i < m_widgets.getSize(); ++i) {
    m_widgets[i]->release();
  }
  if (p_count < m_widgets.getSize()) {
    (void)m_widgets.resize(p_count);
  }
  if (p_count < m_listedFloat.getSize()) {
    (void)m_listedFloat.resize(p_count);
  }
  if (p_count < m_listedDouble.getSize()) {
    (void)m_listedDouble.resize(p_count);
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
  // The entries of the other number type describe widgets this scan replaces.
  if constexpr (std::is_same_v<T, float>) {
    (void)scan.m_listedDouble.resize(0);
  } else {
    (void)scan.m_listedFloat.resize(0);
  }
  Array<ListedWidget<T>>& entries = scan.listed<T>();
  AncestorAnswers ancestors;
  const UnfoldedCanvasMetadata<T>* unfolded = p_page->getCanvasReserved()->getUnfoldedCanvasMetadata();
  // The count is read again after each element: what a Load handler adds is met as well.
  for (uint64_t i = 0; i < unfolded->m_unfoldedElements.getSize(); ++i) {
    const UnfoldedCanvasElementMetadata<T>& entry = unfolded->m_unfoldedElements[i];
    if (entry.m_type != UnfoldedCanvasElementMetadata<T>::DRAW) {
      continue;
    }
    IWidget<T>* widget = zor_cachedCast<IWidget<T>>(entry.m_element);
    if (widget == nullptr) {
      continue;
    }
    // A widget listed at this place last turn is known; any other is looked at once.
    ListedWidget<T> listed;
    if (kept < entries.getSize() && entries[kept].m_widget == widget) {
      listed = entries[kept];
    } else if (!describeWidget(widget, entry.m_element, listed)) {
      continue;
    }
    bool_t focusIgnored = FALSE;
    bool_t functional = FALSE;
    ancestors.ask(widget, &functional, &focusIgnored);
    if (focusIgnored) {
      if (!widget->setSelectedAspectAction(keys().m_action[functional ? 0 : 1])) {
        (void)widget->setSelectedAspectAction(keys().m_action[0]);
      }
      ancestors.forget();
    }
    // The events hand the application float widgets only: a double page's widgets keep their
    // look and take their place in the input list, and that is all.
    if constexpr (std::is_same_v<T, float>) {
      ListViewUpdateState<float>* state = listed.m_listState;
      if (state != nullptr && state->consumePendingUpdate()) {
        refreshAfterFrame(widget);
        ancestors.forget();
      }
      // The companion's flags taken straight from the widget's own fields, as the physics step
      // takes the resize request.
      WidgetLevel<float>& fields = listed.m_level->getOwnLevel();
      if (fields.m_aspectUpdatePending) {
        fields.m_aspectUpdatePending = FALSE;
        refreshAfterFrame(widget);
        ancestors.forget();
      }
      if (!fields.m_loadEventRaised) {
        raiseLoad(this, widget);
        fields.m_loadEventRaised = TRUE;
        ancestors.forget();
      }
    }
    if (functional || focusIgnored) {
      scan.holdWidget(kept++, listed);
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
  // This step and a press replace the hit test; both run on the main thread, which is also where
  // the application reads it. The page is tested in its own numbers: the tester finds nothing on
  // a page of the other type.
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
  // The entries of the last scan, when it was of a page of T: a list filled from a page of the
  // other type holds no widget of T, and nothing of it is solved.
  Array<ListedWidget<T>>& entries = getLevel().listed<T>();
  IObject* blocking = nullptr;
  // By index, the size read again each time, each entry copied before the handlers run: a handler
  // may change the page, never this list's storage under the loop.
  for (uint64_t i = 0; i < entries.getSize(); ++i) {
    const ListedWidget<T> listed = entries[i];
    // The companion's resize request taken straight from the widget's own fields: the companion
    // reaches them through the widget anyway, and one object touched a widget is what keeps a
    // physics step's walk over a page short.
    bool_t& resize = listed.m_level->getOwnLevel().m_resizeRequested;
    if (resize) {
      resize = FALSE;
      raiseResize(this, listed.m_widget);
    }
    if (listed.m_caret != nullptr) {
      // A text box laid out at a new size has just been drawn and measured at it: its scroll bars
      // follow before the next frame, whatever resized it.
      if (listed.m_caret->followLaidOutSize()) {
        raiseRedraw(this);
      }
      solveCaret(listed);
    }
    if (blocking == nullptr && listed.m_form != nullptr && listed.m_form->isBlockGuiPage()) {
      blocking = listed.m_widget;
    }
  }
  return blocking;
}

template <typename T>
void ScreenGuiEngine::solveCaret(const ListedWidget<T>& p_listed) {
  TextBoxCaretState<T>* caret = p_listed.m_caret;
  const bool_t outOfFocus = p_listed.m_widget->isOutOfFocus();
  bool_t draw = FALSE;
  if (outOfFocus || p_listed.m_level->isFocusIgnored()) {
    // A box whose focus is ignored keeps its caret as it is while it is in focus.
    if (!outOfFocus || !caret->isCursorDraw()) {
      return;
    }
  } else if (p_listed.m_textBox->isEditable()) {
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
