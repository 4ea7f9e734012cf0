// The window's key, timer and resize handlers: the table of held keys and the keys offered to the
// page's widgets, the auto-repeat of a held button and the hover dropped when the pointer leaves
// the window, the tick every widget sees, and an open popup kept inside a resized window.
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/os/time.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

// A held button steps again once it has been held this long, then at every such interval.
constexpr int64_t kRepeatDelay = 400000000;
constexpr int64_t kRepeatInterval = 50000000;

struct LookKeys {
  String m_normal = String("Normal");
  String m_outOfFocus = String("OutOfFocus");
};

const LookKeys& lookKeys() {
  static const LookKeys* const s_keys = new LookKeys();
  return *s_keys;
}

// The widget at p_index of the input list when the page is of floats, else null.
IWidget<float>* listedWidget(ScreenGuiEngineLevel& p_level, uint64_t p_index) {
  IObject* object = p_level.m_widgets[p_index];
  ZOR_ASSERT(object != NULL);
  return zor_cachedCast<IWidget<float>>(object);
}

}  // namespace

bool_t ScreenGuiEngine::isOpenMenuButton(IWidget<float>* p_widget) {
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  if (button == nullptr || button->getBehavior() == ButtonWidgetBehaviorEnum::SELECTION) {
    return FALSE;
  }
  IObject* item = findSourceItem(p_widget);
  if (item == nullptr || item->getClassGUID() != ZOR_MENU_ITEM_CLASS_GUID) {
    return FALSE;
  }
  IMenuItem<float>* menuItem = zor_cachedCast<IMenuItem<float>>(item);
  const MenuItemPopupState<float>* popup =
      menuItem != nullptr ? dynamic_cast<const MenuItemPopupState<float>*>(menuItem->getMenuItemReserved()) : nullptr;
  return popup != nullptr && popup->isSubMenuOpen();
}

void ScreenGuiEngine::showIdleLook(IWidget<float>* p_widget) {
  if (p_widget == nullptr) {
    return;
  }
  const String& action = isOutOfFocusForInput(p_widget) ? lookKeys().m_outOfFocus : lookKeys().m_normal;
  if (!p_widget->setSelectedAspectAction(action)) {
    (void)p_widget->setSelectedAspectAction(lookKeys().m_normal);
  }
}

void ScreenGuiEngine::eventKeyDown(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  if (isTableKey(p_key)) {
    level.m_keyStates[static_cast<int32_t>(p_key)] = 1;
  }
  // By index, the size read again each time: the list is rebuilt only by the page scan, and a
  // handler may end the page's turn early, never this loop's storage.
  for (uint64_t i = 0; i < level.m_widgets.getSize(); ++i) {
    IWidget<float>* widget = listedWidget(level, i);
    if (widget != nullptr && canWidgetTakeInput(engine, widget) && !widget->getElementReserved()->isFocusLocked()) {
      widgetEventKeyDown(engine, widget, p_character, p_key);
    }
  }
  if (level.m_previousEventKeyDown != nullptr) {
    level.m_previousEventKeyDown(p_window, p_character, p_key);
  }
}

void ScreenGuiEngine::eventKeyUp(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  if (isTableKey(p_key)) {
    level.m_keyStates[static_cast<int32_t>(p_key)] = 0;
  }
  for (uint64_t i = 0; i < level.m_widgets.getSize(); ++i) {
    IWidget<float>* widget = listedWidget(level, i);
    if (widget != nullptr && canWidgetTakeInput(engine, widget) && !widget->getElementReserved()->isFocusLocked()) {
      raiseKeyUp(engine, widget, p_character, p_key);
    }
  }
  if (level.m_previousEventKeyUp != nullptr) {
    level.m_previousEventKeyUp(p_window, p_character, p_key);
  }
}

void ScreenGuiEngine::repeatHeldButton(ScreenGuiEngine* p_engine, int32_t p_left, int32_t p_middle, int32_t p_right) {
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  IWidget<float>* pressed = level.m_pressedWidget;
  const int32_t button = p_left == 1 ? 1 : p_middle == 1 ? 2 : p_right == 1 ? 3 : 0;
  HitTestEvent* hit = level.m_hitTestEvent;
  // The widget gate covers a widget that is neither functional nor of ignored focus.
  if (!canWidgetTakeInput(p_engine, pressed) || !canHitTakeInput(p_engine, hit) ||
      hit->getEventParentElement() != static_cast<IElement*>(pressed)) {
    return;
  }
  if (zor_getCurrentTime() - level.m_pressTime <= kRepeatDelay) {
    return;
  }
  if (level.m_repeatTime == 0) {
    level.m_repeatTime = zor_getCurrentTime();
  }
  if (zor_getCurrentTime() - level.m_repeatTime > kRepeatInterval) {
    widgetEventStepButton(p_engine, pressed, button);
    level.m_repeatTime = 0;
  }
}

void ScreenGuiEngine::dropHoverOutsideWindow(ScreenGuiEngine* p_engine, IWindow* p_window, int32_t p_x, int32_t p_y) {
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  const Rect<double>& surface = p_window->getSurfaceRect();
  const double scale = p_window->getLogicalToPixelScaling() * p_window->getPixelToOversizedScaling();
  const double width = surface.width * scale;
  const double height = surface.height * scale;
  const bool_t inside = p_x >= 0 && p_y >= 0 && static_cast<double>(p_x) < width && static_cast<double>(p_y) < height;
  if (inside && p_window->isPointerOnWindow()) {
    return;
  }
  level.m_pointerPosition = Vector2<float>(static_cast<float>(p_x), static_cast<float>(p_y));
  IWidget<float>* hovered = level.m_mouseOnWidget;
  if (hovered == nullptr) {
    return;
  }
  if (canWidgetTakeInput(p_engine, hovered) && !isOpenMenuButton(hovered)) {
    showIdleLook(hovered);
    raiseRedraw(p_engine);
  }
  zor_replaceHeld<IWidget<float>>(level.m_mouseOnWidget, nullptr);
}

void ScreenGuiEngine::eventTimer(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                                 int32_t p_y) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  if (level.m_pressLeft == 1 || level.m_pressMiddle == 1 || level.m_pressRight == 1) {
    IWidget<float>* host = findClientViewHost(level.m_pressedWidget);
    if (host != nullptr) {
      // A held press in a client view belongs to the application: no widget sees the tick.
      if (level.m_scrollDragElement != nullptr) {
        IElement2D<float>* element = zor_cachedCast<IElement2D<float>>(level.m_scrollDragElement);
        raiseClientViewTimer(engine, host, element, p_left, p_middle, p_right, p_x, p_y);
        host->release();
        if (level.m_previousEventTimer != nullptr) {
          level.m_previousEventTimer(p_window, p_left, p_middle, p_right, p_x, p_y);
        }
        return;
      }
      host->release();
    }
    if (level.m_pressedWidget != nullptr) {
      repeatHeldButton(engine, p_left, p_middle, p_right);
    }
  } else {
    dropHoverOutsideWindow(engine, p_window, p_x, p_y);
  }
  for (uint64_t i = 0; i < level.m_widgets.getSize(); ++i) {
    IWidget<float>* widget = listedWidget(level, i);
    if (widget != nullptr && canWidgetTakeInput(engine, widget)) {
      raiseTimer(engine, widget, p_left, p_middle, p_right, p_x, p_y);
    }
  }
  if (level.m_previousEventTimer != nullptr) {
    level.m_previousEventTimer(p_window, p_left, p_middle, p_right, p_x, p_y);
  }
}

void ScreenGuiEngine::eventResize(IWindow* p_window) {
  ScreenGuiEngine* engine = findBoundEngine(p_window);
  if (engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = engine->getLevel();
  if (level.m_popupWidget != nullptr) {
    level.m_popupWidget->updatePopupMenuBoxPosition(zor_scaleToPixels(p_window));
  }
  if (level.m_previousEventResize != nullptr) {
    level.m_previousEventResize(p_window);
  }
  raiseRedraw(engine);
}

}  // namespace zor
