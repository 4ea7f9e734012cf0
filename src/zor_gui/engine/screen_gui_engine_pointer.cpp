// The window's pointer handlers: hover and press looks, focus on press, the capture of the pressed
// widget until the release, clicks and double clicks, the wheel offered outwards from the widget
// under the pointer, the pointer shape and the start of drags. Each serves the page, then passes
// the event on to the handler it replaced.
#include <cstdint>

#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/os/time.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

struct PointerKeys {
  String m_click = String("Click");
  String m_mouseOn = String("MouseOn");
  String m_clientViewRect = String("WidgetClientViewRect");
};

const PointerKeys& pointerKeys() {
  static const PointerKeys* const s_keys = new PointerKeys();
  return *s_keys;
}

constexpr SystemPointerCursorEnum kArrow = SystemPointerCursorEnum(2);
constexpr SystemPointerCursorEnum kTextBeam = SystemPointerCursorEnum(17);

bool_t isTextBox(IWidget<float>* p_widget) {
  return p_widget != nullptr && p_widget->findClassGUID(ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
}

bool_t isFunctionalWidget(IWidget<float>* p_widget) {
  const Widget<float>* widget = Widget<float>::find(p_widget);
  bool_t functional = FALSE;
  bool_t focusIgnored = FALSE;
  if (widget != nullptr) {
    widget->askAncestors(&functional, &focusIgnored);
  }
  return functional;
}

// The widget a hit's events go to, not held; null for a hit on anything else.
IWidget<float>* hitWidget(HitTestEvent* p_hit) {
  IElement* parent = p_hit != nullptr ? p_hit->getEventParentElement() : nullptr;
  return parent != nullptr ? zor_cachedCast<IWidget<float>>(parent) : nullptr;
}

void setShape(ScreenGuiEngineLevel& p_level, IWindow* p_window, SystemPointerCursorEnum p_shape) {
  if (p_level.m_pointerCursor != p_shape) {
    (void)p_window->setSystemPointerCursor(p_shape, FALSE);
    p_level.m_pointerCursor = p_shape;
  }
}

// The "WidgetClientViewRect" element the hit lies on, or that lies below the hit element; null
// when there is none or it belongs to a look. Not held.
IElement2D<float>* findClientViewElement(HitTestEvent* p_hit) {
  IElement* element = p_hit != nullptr ? p_hit->getElement() : nullptr;
  if (element == nullptr) {
    return nullptr;
  }
  if (element->getName() != pointerKeys().m_clientViewRect) {
    element = element->findByNameAndIndex(pointerKeys().m_clientViewRect, 0, FALSE);
  }
  IElement2D<float>* element2D = element != nullptr ? zor_cachedCast<IElement2D<float>>(element) : nullptr;
  if (element2D == nullptr) {
    return nullptr;
  }
  IWidget<float>* owner = ScreenGuiEngine::findOwnerWidget(element);
  const bool_t inLook = owner != nullptr && owner->isUnfoldedAspect();
  if (owner != nullptr) {
    owner->release();
  }
  return inLook ? nullptr : element2D;
}

}  // namespace

void ScreenGuiEngine::eventMouseDown(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right,
                                     int32_t p_x, int32_t p_y) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  auto forward = [&] {
    if (level.m_previousEventMouseDown != nullptr) {
      level.m_previousEventMouseDown(p_window, p_left, p_middle, p_right, p_x, p_y);
    }
  };
  if (p_left != 1 && p_middle != 1 && p_right != 1) {
    forward();
    return;
  }
  level.m_pressLeft = p_left;
  level.m_pressMiddle = p_middle;
  level.m_pressRight = p_right;
  // The press looks at its own point first: the last physics step tested where the pointer was
  // then, and a move and a press that come in one batch of events would press what lay under the
  // pointer before it moved, or nothing. A fresh hit on a widget that takes input becomes the
  // current hit test, so the press, its drag zone and the application all see the same; where it
  // finds none, the step's hit stands.
  GuiEngineLevel& engines = engine->engines();
  if (engines.m_compositorEngine != nullptr && engines.m_testerEngine != nullptr &&
      engines.m_compositorEngine->beginIteration()) {
    engines.m_compositorEngine->endIteration();
    HitTestEvent* fresh = engines.m_testerEngine->performHitTestToSceneFloat(
        Vector2<float>(static_cast<float>(p_x), static_cast<float>(p_y)));
    if (canHitTakeInput(engine, fresh) && hitWidget(fresh) != nullptr) {
      if (level.m_hitTestEvent != nullptr) {
        level.m_hitTestEvent->destroy();
      }
      level.m_hitTestEvent = fresh;
    } else if (fresh != nullptr) {
      fresh->destroy();
    }
  }
  IWidget<float>* widget = hitWidget(level.m_hitTestEvent);
  if (widget == nullptr || !canWidgetTakeInput(engine, widget)) {
    if (level.m_popupWidget != nullptr) {
      IWidget<float>* popup = level.m_popupWidget;
      level.m_popupWidget = nullptr;
      popup->hidePopupMenuBox();
      popup->release();
    }
    forward();
    raiseRedraw(engine);
    return;
  }
  auto press = [&](IWidget<float>* p_widget) {
    zor_replaceHeld<IWidget<float>>(level.m_pressedWidget, p_widget);
    // The receiver comes with a reference of its own, and the field takes one more.
    ITreeNodeListOfObjects* receiver = findSignalReceiver(p_widget);
    zor_replaceHeld<IElement>(level.m_pressedEventParent,
                              receiver != nullptr ? zor_cachedCast<IElement>(receiver) : nullptr);
    if (receiver != nullptr) {
      receiver->release();
    }
    level.m_pressX = p_x;
    level.m_pressY = p_y;
    const ExtRect<float>& rect = p_widget->getBoundary();
    level.m_pressRect = Rect<float>(rect.x, rect.y, rect.width, rect.height);
    level.m_pressRotation = p_widget->getTransform().rotation;
  };
  press(widget);
  IWidget<float>* host = findClientViewHost(widget);
  if (host != nullptr) {
    zor_replaceHeld<IElement>(level.m_scrollDragElement, findClientViewElement(level.m_hitTestEvent));
    IElement2D<float>* element =
        level.m_scrollDragElement != nullptr ? zor_cachedCast<IElement2D<float>>(level.m_scrollDragElement) : nullptr;
    raiseClientViewMouseDown(engine, host, element, p_left, p_middle, p_right, p_x, p_y);
    forward();
    host->release();
    return;
  }
  // A text box takes the focus at the press as well: its caret is placed only once the frames after
  // the press have measured its glyphs, and keys typed in the meantime are meant for it.
  if (!isMenuButton(widget) && !isInsidePopupChain(engine, widget) && !isFocusIgnored(widget)) {
    widget->setOutOfFocus(FALSE, TRUE);
    raiseRedraw(engine);
  }
  IWidget<float>* pressed = level.m_pressedWidget;
  if (!isFunctionalWidget(pressed) && !isFocusIgnored(pressed)) {
    zor_replaceHeld<IWidget<float>>(level.m_pressedWidget, nullptr);
    zor_replaceHeld<IElement>(level.m_pressedEventParent, nullptr);
    forward();
    return;
  }
  if (level.m_hitTestEvent == nullptr) {
    forward();
    return;
  }
  // Held across the raisers: a handler may end the press.
  pressed->addRef();
  if (p_left != 1) {
    raiseMouseDown(engine, pressed, p_left, p_middle, p_right, p_x, p_y);
    if (level.m_pressedWidget != nullptr) {
      widgetEventStepButton(engine, pressed, p_middle == 1 ? 2 : 3);
      level.m_repeatTime = 0;
      level.m_pressTime = zor_getCurrentTime();
    }
    pressed->release();
    forward();
    return;
  }
  beginWidgetDrag(engine, pressed);
  raiseMouseDown(engine, pressed, 1, p_middle, p_right, p_x, p_y);
  if (level.m_pressedWidget == nullptr) {
    pressed->release();
    forward();
    return;
  }
  widgetEventStepButton(engine, pressed, 1);
  level.m_repeatTime = 0;
  level.m_pressTime = zor_getCurrentTime();
  if (level.m_popupWidget == nullptr || !isMenuButton(pressed)) {
    if (!pressed->setSelectedAspectAction(pointerKeys().m_click)) {
      showIdleLook(pressed);
    }
  }
  pressed->release();
  raiseRedraw(engine);
  forward();
}

bool_t ScreenGuiEngine::isMenuButton(IWidget<float>* p_widget) {
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  if (button == nullptr || button->getBehavior() == ButtonWidgetBehaviorEnum::SELECTION) {
    return FALSE;
  }
  IObject* item = findSourceItem(p_widget);
  return item != nullptr && item->getClassGUID() == ZOR_MENU_ITEM_CLASS_GUID;
}

void ScreenGuiEngine::eventMouseMove(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right,
                                     int32_t p_x, int32_t p_y) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  level.m_pointerPosition = Vector2<float>(static_cast<float>(p_x), static_cast<float>(p_y));
  auto forward = [&] {
    if (level.m_previousEventMouseMove != nullptr) {
      level.m_previousEventMouseMove(p_window, p_left, p_middle, p_right, p_x, p_y);
    }
  };
  bool_t hover = level.m_pressLeft != 1 && level.m_pressMiddle != 1 && level.m_pressRight != 1;
  if (level.m_popupWidget != nullptr) {
    if (level.m_pressedWidget == nullptr && level.m_pressLeft == 1) {
      forward();
      return;
    }
    if (isMenuButton(level.m_pressedWidget)) {
      // Inside an open menu a held button only hovers.
      hover = TRUE;
      p_left = 0;
      p_middle = 0;
      p_right = 0;
    }
  }
  // The hovered widget lets go of its look and is dropped.
  auto dropHover = [&](bool_t p_evenOpenMenuButton) {
    IWidget<float>* hovered = level.m_mouseOnWidget;
    if (hovered == nullptr) {
      return;
    }
    if (canWidgetTakeInput(engine, hovered) && (p_evenOpenMenuButton || !isOpenMenuButton(hovered))) {
      showIdleLook(hovered);
      raiseRedraw(engine);
    }
    zor_replaceHeld<IWidget<float>>(level.m_mouseOnWidget, nullptr);
  };
  if (!hover) {
    IWidget<float>* pressed = level.m_pressedWidget;
    if (pressed == nullptr || !canWidgetTakeInput(engine, pressed)) {
      forward();
      return;
    }
    IWidget<float>* host = findClientViewHost(pressed);
    if (host != nullptr) {
      IElement2D<float>* element = level.m_scrollDragElement != nullptr
                                       ? zor_cachedCast<IElement2D<float>>(level.m_scrollDragElement)
                                       : nullptr;
      raiseClientViewMouseMove(engine, host, element, p_left, p_middle, p_right, p_x, p_y);
      (void)p_window->setSystemPointerCursor(kArrow, FALSE);
      forward();
      host->release();
      return;
    }
    pressed->addRef();
    stepWidgetDrag(engine, p_x, p_y);
    if (level.m_pressLeft == 1) {
      HitTestEvent* hit = level.m_hitTestEvent;
      if (canHitTakeInput(engine, hit) && hit->getEventParentElement() == static_cast<IElement*>(pressed)) {
        if (!pressed->setSelectedAspectAction(pointerKeys().m_click)) {
          showIdleLook(pressed);
        }
      } else if (!isOpenMenuButton(pressed)) {
        showIdleLook(pressed);
      }
      raiseRedraw(engine);
    }
    widgetEventMouseMove(engine, pressed, p_left, p_middle, p_right, p_x, p_y);
    pressed->release();
    forward();
    return;
  }
  HitTestEvent* hit = level.m_hitTestEvent;
  SystemPointerCursorEnum shape = kArrow;
  if (!canHitTakeInput(engine, hit)) {
    setShape(level, p_window, kArrow);
    dropHover(FALSE);
    level.m_mouseOnTime = zor_getCurrentTime();
  } else {
    IWidget<float>* widget = hitWidget(hit);
    if (widget == nullptr) {
      dropHover(FALSE);
    } else {
      IWidget<float>* host = findClientViewHost(widget);
      if (host != nullptr) {
        raiseClientViewMouseMove(engine, host, findClientViewElement(hit), p_left, p_middle, p_right, p_x, p_y);
        setShape(level, p_window, kArrow);
        forward();
        dropHover(TRUE);
        host->release();
        return;
      }
      if (widget != level.m_mouseOnWidget) {
        dropHover(FALSE);
        zor_replaceHeld<IWidget<float>>(level.m_mouseOnWidget, widget);
        if (canWidgetTakeInput(engine, widget)) {
          const String before = widget->getSelectedAspectAction();
          if (!widget->setSelectedAspectAction(pointerKeys().m_mouseOn)) {
            zor_replaceHeld<IWidget<float>>(level.m_mouseOnWidget, nullptr);
          } else if (!(before == pointerKeys().m_mouseOn)) {
            raiseRedraw(engine);
          }
        }
      }
      if (canWidgetTakeInput(engine, widget)) {
        shape = isTextBox(widget) ? kTextBeam : findDragPointerShape(engine, widget);
        widget->addRef();
        widgetEventMouseMove(engine, widget, p_left, p_middle, p_right, p_x, p_y);
        widget->release();
      }
    }
  }
  setShape(level, p_window, shape);
  WidgetClientViewEvent_FUNC clientView = engine->engines().m_widgetEventClientViewMouseMove;
  if (clientView != nullptr) {
    clientView(nullptr, nullptr, p_left, p_middle, p_right, p_x, p_y);
  }
  forward();
}

void ScreenGuiEngine::eventMouseUp(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                                   int32_t p_y) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  // Every release disarms the double click; only a completed click arms it again.
  zor_replaceHeld<IWidget<float>>(level.m_dblClickWidget, nullptr);
  auto endPress = [&] {
    zor_replaceHeld<IWidget<float>>(level.m_pressedWidget, nullptr);
    zor_replaceHeld<IElement>(level.m_pressedEventParent, nullptr);
    zor_replaceHeld<IWidget<float>>(level.m_mouseOnWidget, nullptr);
    level.m_pressLeft = 0;
    level.m_pressMiddle = 0;
    level.m_pressRight = 0;
    level.m_dragKind = 0;
    if (level.m_previousEventMouseUp != nullptr) {
      level.m_previousEventMouseUp(p_window, p_left, p_middle, p_right, p_x, p_y);
    }
  };
  const bool_t pressing = level.m_pressLeft == 1 || level.m_pressMiddle == 1 || level.m_pressRight == 1;
  IWidget<float>* pressed = level.m_pressedWidget;
  if (!pressing) {
    endPress();
    return;
  }
  IWidget<float>* host = findClientViewHost(pressed);
  if (host != nullptr) {
    IElement2D<float>* element = level.m_scrollDragElement != nullptr
                                     ? zor_cachedCast<IElement2D<float>>(level.m_scrollDragElement)
                                     : nullptr;
    raiseClientViewMouseUp(engine, host, element, p_left, p_middle, p_right, p_x, p_y);
    zor_replaceHeld<IElement>(level.m_scrollDragElement, nullptr);
    endPress();
    host->release();
    return;
  }
  const int32_t button = p_left == 1 ? 1 : p_middle == 1 ? 2 : p_right == 1 ? 3 : 0;
  SystemPointerCursorEnum shape = kArrow;
  if (pressed != nullptr && canWidgetTakeInput(engine, pressed)) {
    pressed->addRef();
    HitTestEvent* hit = level.m_hitTestEvent;
    if (canHitTakeInput(engine, hit)) {
      if (level.m_pressLeft == 1 && !isOpenMenuButton(pressed)) {
        showIdleLook(pressed);
        raiseRedraw(engine);
      }
      // Only a release over the pressed widget completes a click.
      if (hit->getEventParentElement() == static_cast<IElement*>(pressed)) {
        widgetEventMouseClick(engine, pressed, button);
        noteCompletedClick(engine, pressed);
      }
    }
    shape = isTextBox(pressed) ? kTextBeam : kArrow;
    widgetEventMouseUp(engine, pressed, p_left, p_middle, p_right, p_x, p_y);
    pressed->release();
  }
  setShape(level, p_window, shape);
  endPress();
}

void ScreenGuiEngine::eventDblClick(IWindow* p_window, int32_t p_button) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  raiseDblClickOnLastClick(engine, p_button);
  ScreenGuiEngineLevel& level = engine->getLevel();
  if (level.m_previousEventDblClick != nullptr) {
    level.m_previousEventDblClick(p_window, p_button);
  }
}

void ScreenGuiEngine::eventMouseWheel(IWindow* p_window, int32_t p_step, int32_t p_x, int32_t p_y) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  // The wheel climbs from the widget under the pointer to the first around it that uses it. A
  // widget that takes no input (a greyed menu row) uses nothing, yet the box it lies in scrolls:
  // each widget on the way passes the gate on its own, so the wheel never reaches past an open
  // popup or a blocking window.
  IWidget<float>* widget = hitWidget(level.m_hitTestEvent);
  if (widget != nullptr) {
    widget->addRef();
  }
  while (widget != nullptr &&
         !(canWidgetTakeInput(engine, widget) && raiseMouseWheel(engine, widget, p_step, p_x, p_y))) {
    IWidget<float>* above = widget->getParentWidget(1);
    widget->release();
    widget = above;
  }
  if (widget != nullptr) {
    widget->release();
  }
  if (level.m_previousEventMouseWheel != nullptr) {
    level.m_previousEventMouseWheel(p_window, p_step, p_x, p_y);
  }
}

}  // namespace zor
