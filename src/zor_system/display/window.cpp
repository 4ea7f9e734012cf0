#include "zor_system/display/window.h"

#include <cmath>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"

namespace zor {

namespace {

// The width of a title bar button at display scaling 1.
constexpr int32_t TITLE_BAR_BUTTON_WIDTH = 46;

bool_t anyButton(int32_t p_left, int32_t p_middle, int32_t p_right) {
  return p_left != 0 || p_middle != 0 || p_right != 0 ? TRUE : FALSE;
}

SystemPointerCursorEnum zoneCursor(DecorationZoneEnum p_zone) {
  switch (p_zone) {
    case DecorationZoneEnum::LEFT:
    case DecorationZoneEnum::RIGHT:
      return SystemPointerCursorEnum::SIZE_WE;
    case DecorationZoneEnum::TOP:
    case DecorationZoneEnum::BOTTOM:
      return SystemPointerCursorEnum::SIZE_NS;
    case DecorationZoneEnum::BOTTOM_LEFT:
    case DecorationZoneEnum::TOP_RIGHT:
      return SystemPointerCursorEnum::SIZE_NESW;
    default:
      return SystemPointerCursorEnum::SIZE_NWSE;
  }
}

}  // namespace

void WindowLevel::init_This() {
  m_name = "Default";
  m_caption = "No title";
  m_surfaceRect = Rect<double>(0, 0, 100, 100);
  m_clientRect = Rect<double>(0, 0, 100, 100);
  m_pointerCursorVisible = TRUE;
  m_movable = TRUE;
  m_sizable = TRUE;
  m_minimized = FALSE;
  m_maximized = FALSE;
  m_fullScreen = FALSE;
  m_decoration = TRUE;
  m_customDecoration = FALSE;
  m_visible = TRUE;
  m_clipboardMonitor = FALSE;
  m_titleBarSize = 32;
  m_titleBarColor = ColorRGB<float>(1.0f, 1.0f, 1.0f);
  m_frameBorderSize = 1;
  m_frameBorderColor = ColorRGB<float>(112.0f / 255.0f, 112.0f / 255.0f, 112.0f / 255.0f);
  m_basketBorderSize = 0;
  m_basketBorderColor = ColorRGB<float>(230.0f / 255.0f, 230.0f / 255.0f, 230.0f / 255.0f);
  m_innerBorderSize = 0;
  m_innerBorderColor = ColorRGB<float>(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f);
  m_hitBorderSize = 6;
  m_minimizeButtonState = 0;
  m_maximizeButtonState = 0;
  m_closeButtonState = 0;
  m_pressedButton = 0;
  m_pressedZone = 0;
  m_image = nullptr;
  m_pointerGrabbed = FALSE;
  m_pointerOnClient = TRUE;
  m_resizing = FALSE;
  m_buttonStates[0] = m_buttonStates[1] = m_buttonStates[2] = 0;
  m_focused = FALSE;
  m_cursorOverride = 0;
  m_dragStartPointer = Vector2<int>(0, 0);
  m_dragStartRect = Rect<double>(0, 0, 0, 0);
  m_dragging = FALSE;
  m_dragZone = DecorationZoneEnum::NONE;
  m_systemDisplay = nullptr;
  m_swapChained = FALSE;
  m_eventActivate = nullptr;
  m_eventDeactivate = nullptr;
  m_eventClick = nullptr;
  m_eventDblClick = nullptr;
  m_eventGotFocus = nullptr;
  m_eventLostFocus = nullptr;
  m_eventClipboardUpdate = nullptr;
  m_eventKeyDown = nullptr;
  m_eventKeyUp = nullptr;
  m_eventLoad = nullptr;
  m_eventUnload = nullptr;
  m_eventMouseDown = nullptr;
  m_eventMouseMove = nullptr;
  m_eventMouseUp = nullptr;
  m_eventMouseWheel = nullptr;
  m_eventTimer = nullptr;
  m_eventPaint = nullptr;
  m_eventDisplayScalingChange = nullptr;
  m_eventDisplayLayoutChange = nullptr;
  m_eventSetCursor = nullptr;
  m_eventResize = nullptr;
  m_eventMainLoop = nullptr;
  m_eventExit = nullptr;
}

void WindowLevel::release_This() {
  m_name.clear();
  m_caption.clear();
  if (m_image != nullptr) {
    m_image->release();
    m_image = nullptr;
  }
  if (m_systemDisplay != nullptr) {
    m_systemDisplay->release();
    m_systemDisplay = nullptr;
  }
  m_eventData.clear();
}

double zor_getMonitorLayoutFactor(const MonitorDisplay& p_monitor) {
  if (p_monitor.m_internalScaling) {
    return p_monitor.m_scaleFactor;
  }
  if (p_monitor.m_oversized) {
    return p_monitor.m_scaleFactor / std::ceil(p_monitor.m_scaleFactor);
  }
  return 1.0;
}

Window::Window() { getLevel().m_owner = this; }

Window::~Window() {
  // The display's tracking map must not outlive the window; a back end that tracked itself has
  // untracked already, under its own id.
  WindowLevel& level = getLevel();
  if (level.m_systemDisplay != nullptr) {
    (void)level.m_systemDisplay->untrackWindow(topWindow());
    level.m_systemDisplay->release();
    level.m_systemDisplay = nullptr;
  }
}

IWindow* Window::topWindow() const {
  IWindow* top = dynamic_cast<IWindow*>(getTLIObject());
  return top != nullptr ? top : const_cast<Window*>(this);
}

uint32_t Window::scaled(uint32_t p_size) const {
  return static_cast<uint32_t>(static_cast<double>(p_size) * topWindow()->getDisplayScaling());
}

void Window::setName(const String& p_name) {
  if (!topWindow()->isRunning()) {
    getLevel().m_name = p_name;
  }
}

void Window::setCaption(const String& p_caption) {
  getLevel().m_caption = p_caption;
  topWindow()->updateCaption();
}

void Window::setImage(IImage* p_image) {
  zor_replaceHeld(getLevel().m_image, p_image);
  topWindow()->updateImage();
}

void Window::setDecoration(bool_t p_value) {
  getLevel().m_decoration = p_value;
  updateClientRect();
}

void Window::setCustomDecoration(bool_t p_value) {
  getLevel().m_customDecoration = p_value;
  updateClientRect();
}

void Window::setTitleBarSize(uint32_t p_size) {
  getLevel().m_titleBarSize = p_size;
  updateClientRect();
}

void Window::setFrameBorderSize(uint32_t p_size) {
  getLevel().m_frameBorderSize = p_size;
  updateClientRect();
}

void Window::setBasketBorderSize(uint32_t p_size) {
  getLevel().m_basketBorderSize = p_size;
  updateClientRect();
}

void Window::setInnerBorderSize(uint32_t p_size) {
  getLevel().m_innerBorderSize = p_size;
  updateClientRect();
}

void Window::decorationSizes(double& p_title, double& p_basket, double& p_border) const {
  const WindowLevel& level = getLevel();
  const double scaling = topWindow()->getDisplayScaling();
  p_title = std::trunc(static_cast<double>(level.m_titleBarSize) * scaling);
  p_basket = std::trunc(static_cast<double>(level.m_basketBorderSize) * scaling);
  p_border = static_cast<double>(level.m_innerBorderSize) + static_cast<double>(level.m_frameBorderSize);
}

void Window::updateClientRect() {
  WindowLevel& level = getLevel();
  const double scale = topWindow()->getLogicalToPixelScaling();
  Rect<double> client(0, 0, scale * level.m_surfaceRect.width, scale * level.m_surfaceRect.height);
  if (level.m_decoration && level.m_customDecoration) {
    double title = 0;
    double basket = 0;
    double border = 0;
    decorationSizes(title, basket, border);
    client.x = border + basket;
    client.y = border + title;
    client.width -= 2 * (border + basket);
    client.height -= basket + title + 2 * border;
  }
  level.m_clientRect = Rect<double>(client.x / scale, client.y / scale, client.width / scale, client.height / scale);
}

void Window::applyRect(Rect<double> p_rect, bool_t p_client, bool_t p_keepSize) {
  WindowLevel& level = getLevel();
  if (p_client && level.m_decoration && level.m_customDecoration) {
    double title = 0;
    double basket = 0;
    double border = 0;
    decorationSizes(title, basket, border);
    p_rect.x -= border + basket;
    p_rect.y -= border + title;
    if (!p_keepSize) {
      p_rect.width += 2 * (border + basket);
      p_rect.height += 2 * border + basket + title;
    }
  }
  const bool_t changed = p_rect == level.m_surfaceRect ? FALSE : TRUE;
  level.m_surfaceRect = p_rect;
  updateClientRect();
  if (changed) {
    topWindow()->updateRect();
  }
}

void Window::setPosition(const Vector2<double>& p_position, bool_t p_client) {
  const WindowLevel& level = getLevel();
  if (level.m_fullScreen) {
    ZOR_LOG_WARN("Unable to change window position in fullscreen mode");
    return;
  }
  if (level.m_minimized) {
    ZOR_LOG_WARN("Unable to change window position in minimized mode");
    return;
  }
  if (level.m_maximized) {
    ZOR_LOG_WARN("Unable to change window position in maximized mode");
    return;
  }
  Rect<double> rect = level.m_surfaceRect;
  rect.x = p_position.x;
  rect.y = p_position.y;
  applyRect(rect, p_client, TRUE);
}

void Window::setSize(const RectSize<double>& p_size, bool_t p_client) {
  const WindowLevel& level = getLevel();
  if (level.m_fullScreen) {
    ZOR_LOG_WARN("Unable to change window size in fullscreen mode");
    return;
  }
  if (level.m_minimized) {
    ZOR_LOG_WARN("Unable to change window size in minimized mode");
    return;
  }
  if (level.m_maximized) {
    ZOR_LOG_WARN("Unable to change window size in maximized mode");
    return;
  }
  Rect<double> rect = level.m_surfaceRect;
  rect.width = p_size.width < 100 ? 100 : p_size.width;
  rect.height = p_size.height < 100 ? 100 : p_size.height;
  applyRect(rect, p_client, FALSE);
}

void Window::setRect(const Rect<double>& p_rect, bool_t p_client) {
  const WindowLevel& level = getLevel();
  if (level.m_fullScreen) {
    ZOR_LOG_WARN("Unable to change window rect in fullscreen mode");
    return;
  }
  if (level.m_minimized) {
    ZOR_LOG_WARN("Unable to change window rect in minimized mode");
    return;
  }
  if (level.m_maximized) {
    ZOR_LOG_WARN("Unable to change window rect in maximized mode");
    return;
  }
  Rect<double> rect = p_rect;
  rect.width = rect.width < 100 ? 100 : rect.width;
  rect.height = rect.height < 100 ? 100 : rect.height;
  applyRect(rect, p_client, FALSE);
}

void Window::placeOnMonitor(const ExtRect<double>& p_rect, const MonitorDisplay& p_monitor, bool_t p_addPosition) {
  const double factor = zor_getMonitorLayoutFactor(p_monitor);
  // A monitor the compositor scales is measured in its pixels too, so that the rectangle's
  // limits are pixels as on any other monitor: a smallest size in logical units would be the
  // factor times larger on the screen, and taller than a small monitor.
  const double layoutFactor = p_monitor.m_internalScaling ? 1.0 : factor;
  const Rect<double> parent(p_monitor.m_rect.x, p_monitor.m_rect.y, p_monitor.m_rect.width / layoutFactor,
                            p_monitor.m_rect.height / layoutFactor);
  Rect<double> solved;
  if (!p_rect.solveRect(solved, parent, Rect<double>(), Rect<double>(), RectSize<double>(), 1.0, nullptr, nullptr, 0)) {
    return;
  }
  // Solved inside the oversized monitor, the place is brought back to the monitor's pixels like
  // the size: otherwise a share of the monitor's width lands that much further right. On a
  // monitor the compositor scales, the window's units are the monitor's logical ones.
  const double toWindow = p_monitor.m_internalScaling ? 1.0 / factor : p_monitor.m_oversized ? factor : 1.0;
  solved.x *= toWindow;
  solved.y *= toWindow;
  solved.width *= toWindow;
  solved.height *= toWindow;
  if (p_addPosition) {
    solved.x += p_monitor.m_rect.x;
    solved.y += p_monitor.m_rect.y;
  }
  Window::setRect(solved, TRUE);
}

void Window::setExtRect(const ExtRect<double>& p_rect, bool_t) {
  ISystemDisplay* display = getLevel().m_systemDisplay;
  if (display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_systemDisplay != NULL");
  }
  // The window manager may still be placing the pointer or the window: let its events arrive.
  (void)display->handleEvents();
  zor_sleep(150000);
  (void)display->handleEvents();
  Vector2<double> pointer;
  MonitorDisplay monitor;
  if (display->getPointerPosition(pointer)) {
    bool_t primary = FALSE;
    const Vector2<int> point(static_cast<int>(pointer.x), static_cast<int>(pointer.y));
    if (!display->getMonitorDisplayFromPoint(point, monitor, primary)) {
      return;
    }
    placeOnMonitor(p_rect, monitor, TRUE);
    return;
  }
  HashMap<String, MonitorDisplay> monitors;
  String primaryName;
  if (!display->getActiveMonitorDisplays(monitors, primaryName) || monitors.isEmpty()) {
    return;
  }
  auto found = monitors.findConst(primaryName);
  if (found == monitors.endConst()) {
    return;
  }
  placeOnMonitor(p_rect, found->m_second, FALSE);
}

bool_t Window::consumePointerDelta(Vector2<int>& p_delta) {
  ISystemDisplay* display = getLevel().m_systemDisplay;
  if (display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_systemDisplay != NULL");
  }
  Vector2<double> pointer;
  if (!display->getPointerPosition(pointer)) {
    return FALSE;
  }
  const Rect<double>& rect = getLevel().m_surfaceRect;
  const Vector2<double> centre(rect.x + 0.5 * rect.width, rect.y + 0.5 * rect.height);
  p_delta = Vector2<int>(static_cast<int>(pointer.x - centre.x), static_cast<int>(pointer.y - centre.y));
  return display->setPointerPosition(centre);
}

void Window::setEventData(const String& p_name, void* p_data) {
  HashMap<String, void*>& data = getLevel().m_eventData;
  if (p_data == nullptr) {
    data.remove(p_name);
    return;
  }
  if (data.findConst(p_name) == data.endConst()) {
    data.pushBack(p_name, p_data, nullptr);
  }
}

void* Window::getEventData(const String& p_name) const {
  const HashMap<String, void*>& data = getLevel().m_eventData;
  auto found = data.findConst(p_name);
  return found != data.endConst() ? found->m_second : nullptr;
}

DecorationZoneEnum Window::getDecorationZone(int32_t p_x, int32_t p_y) const {
  const WindowLevel& level = getLevel();
  if (!level.m_decoration || !level.m_customDecoration) {
    return DecorationZoneEnum::NONE;
  }
  const IWindow* top = topWindow();
  const double displayScaling = top->getDisplayScaling();
  const double oversize = top->getPixelToOversizedScaling();
  const double pixels = top->getLogicalToPixelScaling();
  const int32_t width = static_cast<int32_t>(oversize * pixels * level.m_surfaceRect.width);
  const int32_t height = static_cast<int32_t>(oversize * pixels * level.m_surfaceRect.height);
  const int32_t hitBorder = static_cast<int32_t>(static_cast<double>(level.m_hitBorderSize) * displayScaling);
  const int32_t titleBar = static_cast<int32_t>(static_cast<double>(level.m_titleBarSize) * displayScaling);
  const int32_t captionBottom = static_cast<int32_t>(level.m_innerBorderSize) + titleBar;
  if (level.m_maximized) {
    return p_y < captionBottom ? DecorationZoneEnum::CAPTION : DecorationZoneEnum::NONE;
  }
  if (p_x < hitBorder && p_y < hitBorder) {
    return DecorationZoneEnum::TOP_LEFT;
  }
  const bool_t bottom = p_y >= height - hitBorder ? TRUE : FALSE;
  const bool_t notRight = p_x < width - hitBorder ? TRUE : FALSE;
  if (p_x < hitBorder) {
    if (bottom) {
      return DecorationZoneEnum::BOTTOM_LEFT;
    }
    if (notRight) {
      return DecorationZoneEnum::LEFT;
    }
  } else if (notRight) {
    if (p_y < hitBorder) {
      return DecorationZoneEnum::TOP;
    }
    if (bottom) {
      return DecorationZoneEnum::BOTTOM;
    }
    return p_y < captionBottom ? DecorationZoneEnum::CAPTION : DecorationZoneEnum::NONE;
  }
  if (p_y < hitBorder) {
    return DecorationZoneEnum::TOP_RIGHT;
  }
  if (p_y < height - hitBorder) {
    return p_x < hitBorder ? DecorationZoneEnum::LEFT : DecorationZoneEnum::RIGHT;
  }
  return DecorationZoneEnum::BOTTOM_RIGHT;
}

TitleBarButtonEnum Window::getTitleBarButton(int32_t p_x) const {
  const WindowLevel& level = getLevel();
  if (!level.m_decoration || !level.m_customDecoration) {
    return TitleBarButtonEnum::NONE;
  }
  const IWindow* top = topWindow();
  const int32_t width = static_cast<int32_t>(top->getPixelToOversizedScaling() * top->getLogicalToPixelScaling() *
                                             level.m_surfaceRect.width);
  const int32_t button = static_cast<int32_t>(TITLE_BAR_BUTTON_WIDTH * top->getDisplayScaling());
  const int32_t right = width - static_cast<int32_t>(level.m_frameBorderSize);
  if (p_x >= right - 3 * button && p_x < right - 2 * button) {
    return TitleBarButtonEnum::MINIMIZE;
  }
  if (p_x >= right - 2 * button && p_x < right - button) {
    return TitleBarButtonEnum::MAXIMIZE;
  }
  if (p_x >= right - button && p_x < right) {
    return TitleBarButtonEnum::CLOSE;
  }
  return TitleBarButtonEnum::NONE;
}

namespace {

uint32_t* buttonState(WindowLevel& p_level, uint32_t p_button) {
  switch (p_button) {
    case 1:
      return &p_level.m_minimizeButtonState;
    case 2:
      return &p_level.m_maximizeButtonState;
    case 3:
      return &p_level.m_closeButtonState;
    default:
      return nullptr;
  }
}

struct ButtonStates {
  explicit ButtonStates(const WindowLevel& p_level)
      : m_minimize(p_level.m_minimizeButtonState),
        m_maximize(p_level.m_maximizeButtonState),
        m_close(p_level.m_closeButtonState) {}
  bool_t differ(const WindowLevel& p_level) const {
    return m_minimize != p_level.m_minimizeButtonState || m_maximize != p_level.m_maximizeButtonState ||
                   m_close != p_level.m_closeButtonState
               ? TRUE
               : FALSE;
  }
  bool_t any() const { return m_minimize != 0 || m_maximize != 0 || m_close != 0 ? TRUE : FALSE; }

  uint32_t m_minimize;
  uint32_t m_maximize;
  uint32_t m_close;
};

void resetButtonStates(WindowLevel& p_level) {
  p_level.m_minimizeButtonState = 0;
  p_level.m_maximizeButtonState = 0;
  p_level.m_closeButtonState = 0;
}

}  // namespace

bool_t Window::handleDecorationMouseDown(int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  WindowLevel& level = getLevel();
  const DecorationZoneEnum zone = getDecorationZone(p_x, p_y);
  if (anyButton(p_left, p_middle, p_right)) {
    level.m_pressedZone = static_cast<uint32_t>(zone);
  }
  if (zone == DecorationZoneEnum::NONE) {
    return FALSE;
  }
  const ButtonStates before(level);
  if (p_left != 0) {
    const uint32_t button = static_cast<uint32_t>(getTitleBarButton(p_x));
    IWindow* top = topWindow();
    if (zone == DecorationZoneEnum::CAPTION && button != 0) {
      *buttonState(level, button) = static_cast<uint32_t>(TitleBarButtonStateEnum::PRESSED);
      level.m_pressedButton = button;
    } else if (top->hasCustomDragAreas() && top->beginDragAction(zone)) {
      level.m_dragging = TRUE;
    }
  }
  if (before.differ(level)) {
    raiseEvent(level.m_eventPaint);
  }
  return TRUE;
}

bool_t Window::handleDecorationMouseMove(int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  WindowLevel& level = getLevel();
  const bool_t held = anyButton(p_left, p_middle, p_right);
  if (held && level.m_pressedZone == static_cast<uint32_t>(DecorationZoneEnum::NONE)) {
    return FALSE;
  }
  const ButtonStates before(level);
  resetButtonStates(level);
  IWindow* top = topWindow();
  if (level.m_dragging) {
    if (before.any()) {
      raiseEvent(level.m_eventPaint);
    }
    top->iterateDragAction();
    return TRUE;
  }
  const DecorationZoneEnum zone = getDecorationZone(p_x, p_y);
  bool_t restore = FALSE;
  if (zone == DecorationZoneEnum::CAPTION) {
    const uint32_t button = static_cast<uint32_t>(getTitleBarButton(p_x));
    uint32_t* state = buttonState(level, button);
    if (state != nullptr) {
      if (level.m_pressedButton == 0) {
        *state = static_cast<uint32_t>(TitleBarButtonStateEnum::HOVERED);
      } else if (level.m_pressedButton == button) {
        *state = static_cast<uint32_t>(TitleBarButtonStateEnum::PRESSED);
      }
    }
    if (!held) {
      (void)top->setSystemPointerCursor(SystemPointerCursorEnum::ARROW, TRUE);
      level.m_cursorOverride = static_cast<uint32_t>(SystemPointerCursorEnum::ARROW);
    }
  } else if (zone != DecorationZoneEnum::NONE && top->hasCustomDragAreas()) {
    if (!held) {
      const SystemPointerCursorEnum cursor = zoneCursor(zone);
      (void)top->setSystemPointerCursor(cursor, TRUE);
      level.m_cursorOverride = static_cast<uint32_t>(cursor);
    }
  } else {
    restore = TRUE;
  }
  if (restore && !held && level.m_cursorOverride != 0) {
    top->showPointerCursor(top->isPointerCursorVisible());
    level.m_cursorOverride = 0;
  }
  if (before.differ(level)) {
    raiseEvent(level.m_eventPaint);
  }
  return zone != DecorationZoneEnum::NONE ? TRUE : FALSE;
}

bool_t Window::handleDecorationMouseUp(int32_t p_left, int32_t, int32_t, int32_t p_x, int32_t p_y) {
  WindowLevel& level = getLevel();
  if (level.m_pressedZone == static_cast<uint32_t>(DecorationZoneEnum::NONE)) {
    return FALSE;
  }
  level.m_pressedZone = static_cast<uint32_t>(DecorationZoneEnum::NONE);
  if (p_left == 0) {
    return getDecorationZone(p_x, p_y) != DecorationZoneEnum::NONE ? TRUE : FALSE;
  }
  IWindow* top = topWindow();
  if (level.m_dragging) {
    top->endDragAction();
    level.m_dragging = FALSE;
    return TRUE;
  }
  const DecorationZoneEnum zone = getDecorationZone(p_x, p_y);
  if (level.m_pressedButton != 0) {
    const ButtonStates before(level);
    const uint32_t pressed = level.m_pressedButton;
    resetButtonStates(level);
    if (zone != DecorationZoneEnum::NONE) {
      const uint32_t button = static_cast<uint32_t>(getTitleBarButton(p_x));
      uint32_t* state = buttonState(level, button);
      if (state != nullptr) {
        *state = static_cast<uint32_t>(TitleBarButtonStateEnum::HOVERED);
        if (pressed == button) {
          if (button == static_cast<uint32_t>(TitleBarButtonEnum::MAXIMIZE)) {
            top->setMaximized(top->isMaximized() ? FALSE : TRUE);
          } else if (button == static_cast<uint32_t>(TitleBarButtonEnum::CLOSE)) {
            raiseEvent(level.m_eventExit);
          } else {
            top->setMinimized(TRUE);
          }
        }
      }
    }
    level.m_pressedButton = 0;
    if (before.differ(level)) {
      raiseEvent(level.m_eventPaint);
    }
  }
  return zone != DecorationZoneEnum::NONE ? TRUE : FALSE;
}

bool_t Window::beginDragAction(DecorationZoneEnum p_zone) {
  WindowLevel& level = getLevel();
  ISystemDisplay* display = level.m_systemDisplay;
  if (display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_systemDisplay != NULL");
  }
  level.m_dragZone = p_zone;
  level.m_dragStartRect = level.m_surfaceRect;
  Vector2<double> pointer;
  (void)display->getPointerPosition(pointer);
  level.m_dragStartPointer = Vector2<int>(static_cast<int>(pointer.x), static_cast<int>(pointer.y));
  return TRUE;
}

void Window::iterateDragAction() {
  WindowLevel& level = getLevel();
  ISystemDisplay* display = level.m_systemDisplay;
  if (display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_systemDisplay != NULL");
  }
  Vector2<double> pointer;
  (void)display->getPointerPosition(pointer);
  IWindow* top = topWindow();
  const double dx = pointer.x - level.m_dragStartPointer.x;
  const double dy = pointer.y - level.m_dragStartPointer.y;
  const double oversize = top->getPixelToOversizedScaling();
  const double sdx = dx / oversize;
  const double sdy = dy / oversize;
  Rect<double> rect = level.m_dragStartRect;
  switch (level.m_dragZone) {
    case DecorationZoneEnum::CAPTION:
      top->setPosition(Vector2<double>(rect.x + dx, rect.y + dy), FALSE);
      return;
    case DecorationZoneEnum::LEFT:
      rect.x += dx;
      rect.width -= sdx;
      break;
    case DecorationZoneEnum::TOP:
      rect.y += dy;
      rect.height -= sdy;
      break;
    case DecorationZoneEnum::RIGHT:
      rect.width += sdx;
      break;
    case DecorationZoneEnum::BOTTOM:
      rect.height += sdy;
      break;
    case DecorationZoneEnum::TOP_LEFT:
      rect.x += dx;
      rect.y += dy;
      rect.width -= sdx;
      rect.height -= sdy;
      break;
    case DecorationZoneEnum::BOTTOM_LEFT:
      rect.x += dx;
      rect.width -= sdx;
      rect.height += sdy;
      break;
    case DecorationZoneEnum::TOP_RIGHT:
      rect.y += dy;
      rect.width += sdx;
      rect.height -= sdy;
      break;
    case DecorationZoneEnum::BOTTOM_RIGHT:
      rect.width += sdx;
      rect.height += sdy;
      break;
    default:
      return;
  }
  level.m_resizing = TRUE;
  top->setRect(rect, FALSE);
  raiseEvent(level.m_eventResize);
}

void Window::checkDragResize(Window* p_window) {
  if (p_window == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_window != NULL");
  }
  WindowLevel& level = p_window->getLevel();
  if (level.m_systemDisplay == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_window->m_systemDisplay != NULL");
  }
  if (level.m_resizing && !level.m_systemDisplay->isKeyDown(SystemKeyEnum::LBUTTON)) {
    p_window->raiseEvent(level.m_eventResize);
    p_window->raiseEvent(level.m_eventPaint);
    level.m_resizing = FALSE;
  }
}

void zor_drawMonochromeCursor(IImage* p_color, const IImage* p_xorMask, uint32_t p_width, uint32_t p_height) {
  p_color->clearColor(ColorRGBA<float>(0, 0, 0, 0));
  // White shifted in each direction, black on top.
  const int w = static_cast<int>(p_width) - 2;
  const int h = static_cast<int>(p_height) - 2;
  const Rect<int> outline[] = {Rect<int>(0, 1, w, h), Rect<int>(2, 1, w, h), Rect<int>(1, 0, w, h),
                               Rect<int>(1, 2, w, h)};
  for (const Rect<int>& rect : outline) {
    (void)p_color->drawMask(Vector2<int>(1, 1), p_xorMask, rect, ColorRGBA<float>(1, 1, 1, 1));
  }
  (void)p_color->drawMask(Vector2<int>(1, 1), p_xorMask, Rect<int>(1, 1, w, h), ColorRGBA<float>(0, 0, 0, 1));
}

}  // namespace zor
