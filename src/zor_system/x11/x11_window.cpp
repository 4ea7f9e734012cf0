#include "zor_system/x11/x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrender.h>

#include <cmath>
#include <cstdlib>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/thread_id.h"
#include "zor_system/x11/x11_key_mapping.h"
#include "zor_system/x11/x11_system_display.h"

namespace zor {

namespace {

// KeyPress, KeyRelease, ButtonPress, ButtonRelease, EnterWindow, LeaveWindow, PointerMotion,
// Exposure, StructureNotify, FocusChange and PropertyChange.
constexpr long WINDOW_EVENT_MASK = 0x62807F;
// Two presses of a button this close (server milliseconds) are a double click.
constexpr Time DOUBLE_CLICK_TIME = 249;
constexpr int64_t TIMER_INTERVAL = 10000000;
constexpr int64_t CLIPBOARD_MONITOR_INTERVAL = 250000000;
constexpr int64_t CLIPBOARD_SNAPSHOT_INTERVAL = 3000000000;
// Larger targets are compared by their stated size: fetching a 64 MiB image every 3 s is no check.
constexpr uint64_t CLIPBOARD_SNAPSHOT_CONTENT_LIMIT = 1048576;
// The window manager needs a moment before it takes hints and state changes of a new window.
constexpr unsigned int WINDOW_MANAGER_DELAY = 100000;

struct MotifWmHints {
  unsigned long m_flags;
  unsigned long m_functions;
  unsigned long m_decorations;
  long m_inputMode;
  unsigned long m_status;
};

bool_t isBufferFormat(PixelFormatEnum p_format) {
  return p_format == PixelFormatEnum::BGRA_32 || p_format == PixelFormatEnum::BGRX_32 ? TRUE : FALSE;
}

IImage* newImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format) {
  IImage* image = zor_createObject<IImage>();
  if (image != nullptr) {
    image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  }
  return image;
}

// The child of p_window that a window manager gave its WM_STATE, topmost first, then the same
// search one level down in each child.
::Window findClientWindow(Display* p_display, ::Window p_window, Atom p_wmState) {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(p_display, p_window, &root, &parent, &children, &count) || children == nullptr) {
    return 0;
  }
  bool_t* candidates = static_cast<bool_t*>(calloc(count, sizeof(bool_t)));
  ::Window found = 0;
  for (unsigned int i = count; i-- > 0 && found == 0;) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(p_display, children[i], &attributes) || attributes.c_class != InputOutput ||
        attributes.map_state != IsViewable) {
      continue;
    }
    if (candidates != nullptr) {
      candidates[i] = TRUE;
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(p_display, children[i], p_wmState, 0, 0, False, AnyPropertyType, &type, &format, &items,
                           &after, &data) == Success &&
        type != None) {
      found = children[i];
    }
    if (data != nullptr) {
      XFree(data);
    }
  }
  for (unsigned int i = count; i-- > 0 && found == 0;) {
    if (candidates != nullptr && candidates[i]) {
      found = findClientWindow(p_display, children[i], p_wmState);
    }
  }
  free(candidates);
  XFree(children);
  return found;
}

}  // namespace

void X11WindowLevel::init_This() {
  m_display = nullptr;
  m_screen = 0;
  m_window = 0;
  m_originThreadId = 0;
  m_dispatchSequence.detach();
  m_wmDeleteWindow = 0;
  m_lastPressTime[0] = m_lastPressTime[1] = m_lastPressTime[2] = 0;
  m_displayScaling = 0;
  m_pixelToOversizedScaling = 0;
  {
    LockGuard<Mutex> guard(m_scaleFactorMutex);
    m_scaleFactorKnown = FALSE;
    m_scaleFactorDisplay = nullptr;
  }
  m_pointerOnWindow = FALSE;
  m_cursor = 0;
  m_lastTimerTime = zor_getCurrentTime();
}

X11Window::~X11Window() { releaseWindow(); }

X11Window* X11Window::fromWindow(IWindow* p_window) {
  X11Window* window = nullptr;
  if (p_window != nullptr) {
    window = dynamic_cast<X11Window*>(p_window->queryInterfaceObject(ZOR_X11_WINDOW_CLASS_GUID, nullptr));
  }
  ZOR_ASSERT(window != NULL);
  return window;
}

bool_t X11Window::requireStarted() const {
  if (getLevel().m_window == 0) {
    ZOR_LOG_WARN("Window is not started yet");
    return FALSE;
  }
  return TRUE;
}

void X11Window::putEventsBack(List<XEvent>& p_events) {
  List<XEvent>& queued = getLevel().m_events;
  while (!queued.isEmpty()) {
    p_events.pushBack(queued.front());
    queued.popFront();
  }
  queued.swap(p_events);
}

void X11Window::writeDecorationHints() {
  X11WindowLevel& level = getLevel();
  const WindowLevel& base = windowLevel();
  const Atom hintsAtom = XInternAtom(level.m_display, "_MOTIF_WM_HINTS", False);
  MotifWmHints hints = {2, 0, base.m_decoration && !base.m_customDecoration ? 1ul : 0ul, 0, 0};
  XChangeProperty(level.m_display, level.m_window, hintsAtom, hintsAtom, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&hints), 5);
}

void X11Window::sendWindowManagerState(long p_action, const char* p_first, const char* p_second) {
  X11WindowLevel& level = getLevel();
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = level.m_window;
  event.xclient.message_type = XInternAtom(level.m_display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = p_action;
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(level.m_display, p_first, False));
  event.xclient.data.l[2] = p_second != nullptr ? static_cast<long>(XInternAtom(level.m_display, p_second, False)) : 0;
  XSendEvent(level.m_display, RootWindow(level.m_display, level.m_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool_t X11Window::start() {
  X11WindowLevel& level = getLevel();
  WindowLevel& base = windowLevel();
  if (base.m_systemDisplay == nullptr) {
    ZOR_LOG_WARN("Cannot start with NULL system display");
    return FALSE;
  }
  if (level.m_window != 0) {
    ZOR_LOG_WARN("Window is already started");
    return FALSE;
  }
  Display* display = reinterpret_cast<Display*>(base.m_systemDisplay->getOSDisplay());
  if (display == nullptr) {
    ZOR_LOG_WARN("Display is not started yet");
    return FALSE;
  }
  level.m_display = display;
  level.m_screen = DefaultScreen(display);
  IWindow* top = topWindow();
  const double scale = top->getPixelToOversizedScaling();
  const int x = static_cast<int>(base.m_surfaceRect.x);
  const int y = static_cast<int>(base.m_surfaceRect.y);
  const unsigned int width = static_cast<unsigned int>(scale * base.m_surfaceRect.width);
  const unsigned int height = static_cast<unsigned int>(scale * base.m_surfaceRect.height);
  level.m_window = XCreateSimpleWindow(display, RootWindow(display, level.m_screen), x, y, width, height, 1,
                                       BlackPixel(display, level.m_screen), WhitePixel(display, level.m_screen));
  if (level.m_window == 0) {
    ZOR_LOG_WARN("Unable to create window \"%s\", XCreateSimpleWindow failed",
                 zor_escapeLogText(base.m_caption).getData());
    return FALSE;
  }
  writeDecorationHints();
  zor_sleep(WINDOW_MANAGER_DELAY);
  XSync(display, False);
  XSizeHints sizeHints = {};
  sizeHints.flags = PPosition | PSize;
  sizeHints.x = x;
  sizeHints.y = y;
  sizeHints.width = static_cast<int>(width);
  sizeHints.height = static_cast<int>(height);
  XSetNormalHints(display, level.m_window, &sizeHints);
  XSync(display, False);
  level.m_wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, level.m_window, &level.m_wmDeleteWindow, 1);
  XStoreName(display, level.m_window, base.m_caption.getData());
  XSelectInput(display, level.m_window, WINDOW_EVENT_MASK);
  if (base.m_visible) {
    XMapWindow(display, level.m_window);
  } else {
    XUnmapWindow(display, level.m_window);
  }
  XFlush(display);
  // The server does not clear the window before an exposure: the program draws all of it.
  XSetWindowAttributes attributes = {};
  attributes.background_pixmap = None;
  XChangeWindowAttributes(display, level.m_window, CWBackPixmap, &attributes);
  Rect<double> rect = base.m_surfaceRect;
  getWindowRect(this, rect);
  rect.width /= scale;
  rect.height /= scale;
  base.m_surfaceRect = rect;
  updateClientRect();
  if (base.m_maximized) {
    zor_sleep(WINDOW_MANAGER_DELAY);
    sendWindowManagerState(1, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    XSync(display, False);
  }
  if (base.m_fullScreen) {
    zor_sleep(WINDOW_MANAGER_DELAY);
    sendWindowManagerState(1, "_NET_WM_STATE_FULLSCREEN", nullptr);
    XSync(display, False);
  }
  level.m_originThreadId = zor_getCurrentThreadId();
  // Bound here, by the first check, to the thread that starts the window.
  (void)level.m_dispatchSequence.isCalledOnValidSequence();
  (void)base.m_systemDisplay->trackWindow(top);
  return TRUE;
}

void X11Window::releaseWindow() {
  X11WindowLevel& level = getLevel();
  if (level.m_window == 0) {
    return;
  }
  ISystemDisplay* display = windowLevel().m_systemDisplay;
  // Untracked while the id still finds the entry, so that no thread routes to this window again;
  // the queue is emptied under the display's mutex, which the routing holds.
  if (display != nullptr) {
    (void)display->untrackWindow(topWindow());
    LockGuard<Mutex> guard(display->getSystemDisplayReserved()->getMutex());
    level.m_events.clear();
  } else {
    level.m_events.clear();
  }
  if (level.m_cursor != 0) {
    XFreeCursor(level.m_display, level.m_cursor);
  }
  level.m_sharedImage.release(level.m_display);
  XDestroyWindow(level.m_display, level.m_window);
  XFlush(level.m_display);
  level.m_cursor = 0;
  level.m_window = 0;
}

bool_t X11Window::stop() {
  if (getLevel().m_window == 0) {
    ZOR_LOG_WARN("Window is not started");
    return FALSE;
  }
  releaseWindow();
  getLevel().init_This();
  return TRUE;
}

void X11Window::updateRect() {
  X11WindowLevel& level = getLevel();
  if (level.m_window == 0) {
    return;
  }
  WindowLevel& base = windowLevel();
  const double scale = topWindow()->getPixelToOversizedScaling();
  int x = static_cast<int>(base.m_surfaceRect.x);
  int y = static_cast<int>(base.m_surfaceRect.y);
  unsigned int width = static_cast<unsigned int>(scale * base.m_surfaceRect.width);
  unsigned int height = static_cast<unsigned int>(scale * base.m_surfaceRect.height);
  if (base.m_fullScreen) {
    x = 0;
    y = 0;
    width = static_cast<unsigned int>(XDisplayWidth(level.m_display, level.m_screen));
    height = static_cast<unsigned int>(XDisplayHeight(level.m_display, level.m_screen));
  }
  XMoveResizeWindow(level.m_display, level.m_window, x, y, width, height);
  XSync(level.m_display, False);
  Rect<double> rect = base.m_surfaceRect;
  getWindowRect(this, rect);
  rect.width /= scale;
  rect.height /= scale;
  base.m_surfaceRect = rect;
  updateClientRect();
}

void X11Window::updateCaption() {
  X11WindowLevel& level = getLevel();
  if (level.m_window != 0) {
    XStoreName(level.m_display, level.m_window, windowLevel().m_caption.getData());
    XFlush(level.m_display);
  }
}

void X11Window::updateImage() {
  if (getLevel().m_window != 0 && windowLevel().m_image != nullptr) {
    drawImage(windowLevel().m_image);
  }
}

bool_t X11Window::drawImage(const IImage* p_image) {
  if (!requireStarted()) {
    return FALSE;
  }
  if (p_image == nullptr) {
    ZOR_LOG_WARN("Cannot draw NULL image");
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(level.m_display, level.m_window, &attributes)) {
    ZOR_LOG_WARN("Unable to get the window size to draw an image");
    return FALSE;
  }
  const uint32_t width = p_image->getWidth();
  const uint32_t height = p_image->getHeight();
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(attributes.width) ||
      height > static_cast<uint32_t>(attributes.height)) {
    ZOR_LOG_WARN("Cannot draw an image of %ux%u into a window of %dx%d", width, height, attributes.width,
                 attributes.height);
    return FALSE;
  }
  // XPutImage reads the pixels through the wrapper as 32-bit words in the server's layout.
  IImage* converted = nullptr;
  const IImage* source = p_image;
  if (!isBufferFormat(p_image->getFormat()) || p_image->getPitch() < 4 * width) {
    converted = newImage(width, height, PixelFormatEnum::BGRA_32);
    if (converted == nullptr || !p_image->convert(0, 0, 0, converted, 0, FALSE)) {
      ZOR_LOG_WARN("Unable to convert the image to draw into the window's format");
      if (converted != nullptr) {
        converted->release();
      }
      return FALSE;
    }
    source = converted;
  }
  GC gc = XCreateGC(level.m_display, level.m_window, 0, nullptr);
  Visual* visual = DefaultVisual(level.m_display, level.m_screen);
  // Through shared memory where the server can read it, else through the connection.
  bool_t drawn = level.m_sharedImage.put(level.m_display, visual, level.m_window, gc, source->getData(),
                                         source->getPitch(), width, height);
  if (!drawn) {
    XImage* image = XCreateImage(level.m_display, visual, 24, ZPixmap, 0, reinterpret_cast<char*>(source->getData()),
                                 width, height, 32, static_cast<int>(source->getPitch()));
    if (image != nullptr) {
      XPutImage(level.m_display, level.m_window, gc, image, 0, 0, 0, 0, width, height);
      image->data = nullptr;
      XDestroyImage(image);
      drawn = TRUE;
    } else {
      ZOR_LOG_WARN("Unable to wrap the image to draw, XCreateImage failed");
    }
  }
  XFreeGC(level.m_display, gc);
  // The shared put has waited for the server already; the connection's put is sent now.
  XFlush(level.m_display);
  if (converted != nullptr) {
    converted->release();
  }
  return drawn;
}

bool_t X11Window::defineCursorPicture(const IImage* p_source, const Vector2<int>& p_hotSpot, double p_scale,
                                      const char* p_type) {
  X11WindowLevel& level = getLevel();
  Display* display = level.m_display;
  const uint32_t width = p_source->getWidth();
  const uint32_t height = p_source->getHeight();
  Pixmap pixmap = XCreatePixmap(display, level.m_window, width, height, 32);
  XImage* image = XCreateImage(display, DefaultVisual(display, level.m_screen), 32, ZPixmap, 0, nullptr, width,
                               height, 32, 0);
  if (image == nullptr) {
    XFreePixmap(display, pixmap);
    ZOR_LOG_WARN("Unable to convert color image for the cursor to set with type:%s", p_type);
    return FALSE;
  }
  image->data = static_cast<char*>(malloc(static_cast<size_t>(image->bytes_per_line) * height));
  IImage* tmpImage = zor_createObject<IImage>();
  ZOR_ASSERT(tmpImage != NULL);
  tmpImage->bindFixedSizeData(image->data, width, height, static_cast<uint32_t>(image->bytes_per_line),
                              PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  if (image->data == nullptr || !p_source->convert(0, 0, 0, tmpImage, 0, FALSE)) {
    ZOR_LOG_WARN("Unable to convert color image for the cursor to set with type:%s", p_type);
    tmpImage->release();
    XDestroyImage(image);
    XFreePixmap(display, pixmap);
    return FALSE;
  }
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, width, height);
  XFreeGC(display, gc);
  tmpImage->release();
  XDestroyImage(image);
  XRenderPictFormat* format = XRenderFindStandardFormat(display, PictStandardARGB32);
  Picture picture = XRenderCreatePicture(display, pixmap, format, 0, nullptr);
  Cursor cursor = XRenderCreateCursor(display, picture, static_cast<unsigned int>(p_hotSpot.x * p_scale),
                                      static_cast<unsigned int>(p_hotSpot.y * p_scale));
  XDefineCursor(display, level.m_window, cursor);
  XFlush(display);
  if (level.m_cursor != 0) {
    XFreeCursor(display, level.m_cursor);
  }
  level.m_cursor = cursor;
  XRenderFreePicture(display, picture);
  XFreePixmap(display, pixmap);
  return TRUE;
}

bool_t X11Window::setPointerCursor(const IImage* p_color, const IImage* p_andMask, const IImage* p_xorMask,
                                   const Vector2<int>& p_hotSpot, PointerCursorTypeEnum p_type, double p_scale,
                                   bool_t) {
  if (!requireStarted()) {
    return FALSE;
  }
  if (p_type == PointerCursorTypeEnum::TYPE_COLOR || p_type == PointerCursorTypeEnum::MASKED_COLOR) {
    const char* typeName = p_type == PointerCursorTypeEnum::TYPE_COLOR ? "Color" : "MaskedColor";
    if (p_color == nullptr) {
      ZOR_LOG_WARN("Cannot set NULL color image with cursor type:%s", typeName);
      return FALSE;
    }
    if (p_scale == 1.0) {
      return defineCursorPicture(p_color, p_hotSpot, p_scale, typeName);
    }
    IImage* scaled = dynamic_cast<IImage*>(p_color->clone());
    ZOR_ASSERT(scaled != NULL);
    (void)scaled->changeSize(static_cast<uint32_t>(p_color->getWidth() * p_scale),
                             static_cast<uint32_t>(p_color->getHeight() * p_scale), TRUE, InterpolationEnum::LINEAR,
                             static_cast<SubsamplingEnum>(0));
    const bool_t defined = defineCursorPicture(scaled, p_hotSpot, p_scale, typeName);
    scaled->release();
    return defined;
  }
  if (p_type != PointerCursorTypeEnum::MONOCHROME) {
    return TRUE;
  }
  if (p_andMask == nullptr) {
    ZOR_LOG_WARN("Cannot set NULL AND mask image with cursor type:Monochrome");
    return FALSE;
  }
  if (p_xorMask == nullptr) {
    ZOR_LOG_WARN("Cannot set NULL XOR mask image with cursor type:Monochrome");
    return FALSE;
  }
  const uint32_t width = p_andMask->getWidth();
  const uint32_t height = p_andMask->getHeight();
  if (width < 3 || height < 3) {
    return TRUE;
  }
  IImage* xorMaskImage = newImage(width, height, PixelFormatEnum::LUMINANCE_8);
  ZOR_ASSERT(xorMaskImage != NULL);
  if (!p_xorMask->convert(0, 0, 0, xorMaskImage, 0, FALSE)) {
    ZOR_LOG_WARN("Unable to convert XOR mask image for the cursor to set with type:Monochrome");
    xorMaskImage->release();
    return FALSE;
  }
  IImage* colorImage = newImage(width, height, PixelFormatEnum::BGRA_32);
  ZOR_ASSERT(colorImage != NULL);
  zor_drawMonochromeCursor(colorImage, xorMaskImage, width, height);
  xorMaskImage->release();
  bool_t defined = FALSE;
  if (p_scale == 1.0) {
    defined = defineCursorPicture(colorImage, p_hotSpot, p_scale, "Monochrome");
  } else {
    IImage* stretched = newImage(static_cast<uint32_t>(width * p_scale), static_cast<uint32_t>(height * p_scale),
                                 PixelFormatEnum::BGRA_32);
    ZOR_ASSERT(stretched != NULL);
    if (!colorImage->stretch(stretched, InterpolationEnum::LINEAR, static_cast<SubsamplingEnum>(0))) {
      ZOR_LOG_WARN("Unable to stretch simulated XOR image for the cursor to set with type:Monochrome");
    } else {
      defined = defineCursorPicture(stretched, p_hotSpot, p_scale, "Monochrome");
    }
    stretched->release();
  }
  colorImage->release();
  return defined;
}

bool_t X11Window::setSystemPointerCursor(SystemPointerCursorEnum p_cursor, bool_t p_temporary) {
  if (!requireStarted()) {
    return FALSE;
  }
  if (windowLevel().m_systemDisplay == nullptr) {
    ZOR_LOG_WARN("Cannot set pointer cursor with NULL system display");
    return FALSE;
  }
  X11WindowLevel& level = getLevel();
  const Cursor cursor = zor_createX11SystemCursor(level.m_display, p_cursor);
  XDefineCursor(level.m_display, level.m_window, cursor);
  XFlush(level.m_display);
  if (p_temporary) {
    XFreeCursor(level.m_display, cursor);
    return TRUE;
  }
  if (level.m_cursor != 0) {
    XFreeCursor(level.m_display, level.m_cursor);
  }
  level.m_cursor = cursor;
  return TRUE;
}

void X11Window::showPointerCursor(bool_t p_show) {
  if (!requireStarted()) {
    return;
  }
  Window::showPointerCursor(p_show);
  X11WindowLevel& level = getLevel();
  if (p_show) {
    XDefineCursor(level.m_display, level.m_window, level.m_cursor);
  } else {
    zor_defineX11InvisibleCursor(level.m_display, level.m_window);
  }
  XFlush(level.m_display);
}

void X11Window::setMinimized(bool_t p_value) {
  Window::setMinimized(p_value);
  X11WindowLevel& level = getLevel();
  if (level.m_window == 0) {
    return;
  }
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = level.m_window;
  event.xclient.message_type = XInternAtom(level.m_display, "WM_CHANGE_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = windowLevel().m_minimized ? IconicState : NormalState;
  XSendEvent(level.m_display, RootWindow(level.m_display, DefaultScreen(level.m_display)), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(level.m_display);
}

void X11Window::setMaximized(bool_t p_value) {
  Window::setMaximized(p_value);
  X11WindowLevel& level = getLevel();
  if (level.m_window == 0) {
    return;
  }
  zor_sleep(WINDOW_MANAGER_DELAY);
  sendWindowManagerState(windowLevel().m_maximized ? 1 : 0, "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ");
  XSync(level.m_display, False);
}

void X11Window::setFullScreen(bool_t p_value) {
  Window::setFullScreen(p_value);
  X11WindowLevel& level = getLevel();
  if (level.m_window == 0) {
    return;
  }
  zor_sleep(WINDOW_MANAGER_DELAY);
  sendWindowManagerState(windowLevel().m_fullScreen ? 1 : 0, "_NET_WM_STATE_FULLSCREEN", nullptr);
  XSync(level.m_display, False);
}

void X11Window::setVisible(bool_t p_value) {
  Window::setVisible(p_value);
  X11WindowLevel& level = getLevel();
  if (level.m_window == 0) {
    return;
  }
  if (windowLevel().m_visible) {
    XMapWindow(level.m_display, level.m_window);
  } else {
    XUnmapWindow(level.m_display, level.m_window);
  }
  XFlush(level.m_display);
}

void X11Window::setDecoration(bool_t p_value) {
  Window::setDecoration(p_value);
  if (getLevel().m_window != 0) {
    writeDecorationHints();
    setVisible(windowLevel().m_visible);
  }
}

void X11Window::setCustomDecoration(bool_t p_value) {
  Window::setCustomDecoration(p_value);
  if (getLevel().m_window != 0) {
    writeDecorationHints();
    setVisible(windowLevel().m_visible);
  }
}

bool_t X11Window::isPointerOnWindow() const {
  const X11WindowLevel& level = getLevel();
  if (level.m_window == 0) {
    return FALSE;
  }
  Display* display = level.m_display;
  const ::Window root = RootWindow(display, DefaultScreen(display));
  ::Window pointerRoot = 0;
  ::Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int x = 0;
  int y = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(display, root, &pointerRoot, &child, &rootX, &rootY, &x, &y, &mask)) {
    return FALSE;
  }
  ::Window candidate = child != 0 ? child : root;
  const Atom virtualRoots = XInternAtom(display, "_NET_VIRTUAL_ROOTS", True);
  if (virtualRoots != None) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, virtualRoots, 0, 0x7FFFFFFF, False, XA_WINDOW, &type, &format, &items, &after,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && data != nullptr) {
      const ::Window* list = reinterpret_cast<const ::Window*>(data);
      for (unsigned long i = 0; i < items; ++i) {
        if (list[i] != candidate) {
          continue;
        }
        ::Window inner = 0;
        XQueryPointer(display, candidate, &pointerRoot, &inner, &rootX, &rootY, &x, &y, &mask);
        if (inner == 0) {
          XFree(data);
          return candidate == level.m_window ? TRUE : FALSE;
        }
        candidate = inner;
        break;
      }
    }
    if (data != nullptr) {
      XFree(data);
    }
  }
  // An atom is only valid on the server that gave it: asked on this connection each time, which
  // Xlib answers from its cache of the connection after the first.
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const bool_t hasState = XGetWindowProperty(display, candidate, wmState, 0, 0, False, AnyPropertyType, &type,
                                             &format, &items, &after, &data) == Success &&
                                  type != None
                              ? TRUE
                              : FALSE;
  if (data != nullptr) {
    XFree(data);
  }
  if (hasState) {
    return candidate == level.m_window ? TRUE : FALSE;
  }
  const ::Window client = findClientWindow(display, candidate, wmState);
  return (client != 0 ? client : candidate) == level.m_window ? TRUE : FALSE;
}

double X11Window::getDPIScaleFactor() const {
  ISystemDisplay* display = windowLevel().m_systemDisplay;
  if (display == nullptr) {
    return 1.0;
  }
  const X11WindowLevel& level = getLevel();
  const Rect<double> rect = windowLevel().m_surfaceRect;
  // Only the X11 display tells when its monitors changed; on another the factor is always new.
  const X11SystemDisplay* x11 =
      dynamic_cast<const X11SystemDisplay*>(display->queryInterfaceObject(ZOR_X11_SYSTEM_DISPLAY_CLASS_GUID, nullptr));
  // Read before the list is, so that a change while the factor is worked out makes it stale.
  const uint64_t generation = x11 != nullptr ? x11->getMonitorsGeneration() : 0;
  if (x11 != nullptr) {
    LockGuard<Mutex> guard(level.m_scaleFactorMutex);
    if (level.m_scaleFactorKnown && level.m_scaleFactorDisplay == x11 && level.m_scaleFactorGeneration == generation &&
        level.m_scaleFactorRect == rect) {
      return level.m_scaleFactor;
    }
  }
  double factor = 1.0;
  if (!computeDPIScaleFactor(display, rect, factor)) {
    return 1.0;
  }
  if (x11 != nullptr) {
    LockGuard<Mutex> guard(level.m_scaleFactorMutex);
    level.m_scaleFactorKnown = TRUE;
    level.m_scaleFactorDisplay = x11;
    level.m_scaleFactorGeneration = generation;
    level.m_scaleFactorRect = rect;
    level.m_scaleFactor = factor;
  }
  return factor;
}

bool_t X11Window::computeDPIScaleFactor(ISystemDisplay* p_display, const Rect<double>& p_rect,
                                        double& p_factor) const {
  HashMap<String, MonitorDisplay> monitors;
  String primary;
  if (!p_display->getActiveMonitorDisplays(monitors, primary)) {
    return FALSE;
  }
  double best = 0;
  p_factor = 1.0;
  for (auto position = monitors.beginConst(); position != monitors.endConst(); ++position) {
    const MonitorDisplay& monitor = position->m_second;
    const double k = monitor.m_oversized ? std::ceil(monitor.m_scaleFactor) / monitor.m_scaleFactor : 1.0;
    const Rect<double> area(monitor.m_rect.x, monitor.m_rect.y, k * monitor.m_rect.width, k * monitor.m_rect.height);
    const double overlap = area.getIntersectionArea(p_rect);
    if (overlap > best) {
      best = overlap;
      p_factor = monitor.m_scaleFactor;
    }
  }
  return TRUE;
}

double X11Window::getDisplayScaling() const { return std::ceil(getDPIScaleFactor()); }

// No compositor scales an X window down: its pixels are the screen's at every scale factor, and
// the display scaling alone makes its contents larger. An oversized surface would be shown as it
// is, larger than the window asked for by the same ratio.
double X11Window::getPixelToOversizedScaling() const { return 1.0; }

void X11Window::getWindowRect(X11Window* p_window, Rect<double>& p_rect) {
  ZOR_ASSERT(p_window != NULL);
  const X11WindowLevel& level = p_window->getLevel();
  if (level.m_window == 0) {
    ZOR_LOG_WARN("Window is not started yet");
    return;
  }
  Display* display = level.m_display;
  int x = 0;
  int y = 0;
  ::Window child = 0;
  XTranslateCoordinates(display, level.m_window, RootWindow(display, level.m_screen), 0, 0, &x, &y, &child);
  const WindowLevel& base = p_window->windowLevel();
  if (base.m_decoration && !base.m_customDecoration) {
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, level.m_window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        items == 4 && data != nullptr) {
      const long* values = reinterpret_cast<const long*>(data);
      x -= static_cast<int>(values[0]);
      y -= static_cast<int>(values[2]);
    }
    if (data != nullptr) {
      XFree(data);
    }
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, level.m_window, &attributes)) {
    return;
  }
  p_rect = Rect<double>(x, y, attributes.width, attributes.height);
}

Vector2<int> X11Window::clientPoint(int p_x, int p_y) const {
  const WindowLevel& base = windowLevel();
  if (base.m_decoration && base.m_customDecoration) {
    return Vector2<int>(static_cast<int>(p_x - base.m_clientRect.x), static_cast<int>(p_y - base.m_clientRect.y));
  }
  return Vector2<int>(p_x, p_y);
}

void X11Window::handleTimerEvent(X11Window* p_window) {
  ZOR_ASSERT(p_window != NULL);
  X11WindowLevel& level = p_window->getLevel();
  ZOR_ASSERT_SEQUENCE(level.m_dispatchSequence);
  const int64_t now = zor_getCurrentTime();
  if (now - level.m_lastTimerTime < TIMER_INTERVAL) {
    return;
  }
  WindowLevel& base = p_window->windowLevel();
  if (base.m_eventTimer != nullptr && level.m_window != 0) {
    Display* display = level.m_display;
    const ::Window root = RootWindow(display, level.m_screen);
    ::Window pointerRoot = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, root, &pointerRoot, &child, &rootX, &rootY, &x, &y, &mask);
    int originX = 0;
    int originY = 0;
    XTranslateCoordinates(display, level.m_window, root, 0, 0, &originX, &originY, &child);
    const Vector2<int> point = p_window->clientPoint(rootX - originX, rootY - originY);
    base.m_eventTimer(p_window->topWindow(), static_cast<int32_t>(base.m_buttonStates[0]),
                      static_cast<int32_t>(base.m_buttonStates[1]), static_cast<int32_t>(base.m_buttonStates[2]),
                      point.x, point.y);
  }
  level.m_lastTimerTime = now;
}

void X11Window::handleClipboardMonitor(X11Window* p_window) {
  ZOR_ASSERT(p_window != NULL);
  X11WindowLevel& level = p_window->getLevel();
  ZOR_ASSERT_SEQUENCE(level.m_dispatchSequence);
  const int64_t now = zor_getCurrentTime();
  if (!p_window->windowLevel().m_clipboardMonitor || level.m_display == nullptr || level.m_window == 0 ||
      now - level.m_clipboardMonitorCheckTime < CLIPBOARD_MONITOR_INTERVAL) {
    return;
  }
  level.m_clipboardMonitorCheckTime = now;
  // This window's own taking is read before the owner: a copy another thread makes in between
  // then shows as this window owning the clipboard, now or at the next step, and never as the
  // owner read before it (nobody, or the one before) having changed.
  const bool_t taken = level.m_clipboardTaken.exchange(0) != 0 ? TRUE : FALSE;
  const ::Window owner = XGetSelectionOwner(level.m_display, XInternAtom(level.m_display, "CLIPBOARD", False));
  // Whoever takes the clipboard from this window makes a new copy, even the window that held it
  // before with the same content.
  if ((owner == level.m_window || taken) && level.m_clipboardOwner != level.m_window) {
    level.m_clipboardOwner = level.m_window;
    level.m_clipboardSnapshot.clear();
    level.m_clipboardSnapshotTaken = FALSE;
  }
  if (owner == level.m_window) {
    return;
  }
  if (owner != level.m_clipboardOwner) {
    level.m_clipboardOwner = owner;
    // The previous owner's content says nothing of the new one's: the next step takes its first
    // snapshot without a second update.
    level.m_clipboardSnapshot.clear();
    level.m_clipboardSnapshotTaken = FALSE;
    p_window->raiseEvent(p_window->windowLevel().m_eventClipboardUpdate);
    return;
  }
  if (level.m_clipboardSnapshotTaken && now - level.m_clipboardSnapshotTime < CLIPBOARD_SNAPSHOT_INTERVAL) {
    return;
  }
  HashMap<String, X11ClipboardSnapshotEntry> snapshot;
  takeClipboardSnapshot(p_window, CLIPBOARD_SNAPSHOT_CONTENT_LIMIT, snapshot);
  const bool_t changed =
      level.m_clipboardSnapshotTaken && !isSameClipboardSnapshot(level.m_clipboardSnapshot, snapshot) ? TRUE : FALSE;
  level.m_clipboardSnapshot.swap(snapshot);
  level.m_clipboardSnapshotTaken = TRUE;
  level.m_clipboardSnapshotTime = zor_getCurrentTime();
  // A copy of this window's own made during the snapshot may be what it read: the next step
  // sees the taking.
  if (changed && level.m_clipboardTaken.get() == 0) {
    p_window->raiseEvent(p_window->windowLevel().m_eventClipboardUpdate);
  }
}

void X11Window::handleDisplayScalingEvent(X11Window* p_window) {
  ZOR_ASSERT(p_window != NULL);
  X11WindowLevel& level = p_window->getLevel();
  ZOR_ASSERT_SEQUENCE(level.m_dispatchSequence);
  IWindow* top = p_window->topWindow();
  const double displayScaling = top->getDisplayScaling();
  const double oversized = top->getPixelToOversizedScaling();
  if (displayScaling == level.m_displayScaling && oversized == level.m_pixelToOversizedScaling) {
    return;
  }
  WindowEvent_FUNC callback = p_window->windowLevel().m_eventDisplayScalingChange;
  if (callback != nullptr) {
    callback(top);
  }
  level.m_displayScaling = displayScaling;
  level.m_pixelToOversizedScaling = oversized;
}

bool_t X11Window::handleEvent(X11Window* p_window, XEvent* p_event) {
  ZOR_ASSERT(p_window != NULL);
  ZOR_ASSERT(p_event != NULL);
  X11WindowLevel& level = p_window->getLevel();
  ZOR_ASSERT_SEQUENCE(level.m_dispatchSequence);
  WindowLevel& base = p_window->windowLevel();
  IWindow* top = p_window->topWindow();
  Display* display = level.m_display;
  switch (p_event->type) {
    case KeyPress:
    case KeyRelease: {
      WindowKeyEvent_FUNC callback = p_event->type == KeyPress ? base.m_eventKeyDown : base.m_eventKeyUp;
      if (callback == nullptr) {
        break;
      }
      KeySym keySym = 0;
      char typed[8] = {};
      const int typedLength = XLookupString(&p_event->xkey, typed, sizeof(typed), &keySym, nullptr);
      int32_t character = zor_convertX11KeySymToUnicode(static_cast<uint32_t>(keySym));
      const SystemKeyEnum key = zor_convertX11KeySymToSystemKey(static_cast<uint32_t>(keySym));
      if (character == -1 || key == SystemKeyEnum::DELETE) {
        character = 0;
      }
      // With Control held a letter types its control code (Control+A is 1), not the letter: a
      // shortcut is no text, and the code tells Control was down when the key was, however late
      // the event is read.
      if ((p_event->xkey.state & ControlMask) != 0 && typedLength == 1 && static_cast<unsigned char>(typed[0]) < 32) {
        character = static_cast<unsigned char>(typed[0]);
      }
      callback(top, static_cast<uint32_t>(character), key);
      break;
    }
    case ButtonPress: {
      const unsigned int button = p_event->xbutton.button;
      const Vector2<int> point = p_window->clientPoint(p_event->xbutton.x, p_event->xbutton.y);
      if (button == Button4 || button == Button5) {
        if (base.m_eventMouseWheel != nullptr) {
          base.m_eventMouseWheel(top, button == Button4 ? 1 : -1, point.x, point.y);
        }
        break;
      }
      if (button < Button1 || button > Button3) {
        break;
      }
      const unsigned int index = button - Button1;
      base.m_buttonStates[index] = 1;
      const Time time = p_event->xbutton.time;
      if (level.m_lastPressTime[index] != 0 && time - level.m_lastPressTime[index] <= DOUBLE_CLICK_TIME &&
          base.m_eventDblClick != nullptr) {
        base.m_eventDblClick(top, static_cast<int32_t>(button));
      }
      level.m_lastPressTime[index] = time;
      if (!base.m_pointerGrabbed) {
        XGrabPointer(display, level.m_window, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                     GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        base.m_pointerGrabbed = TRUE;
      }
      const int32_t left = index == 0 ? 1 : 0;
      const int32_t middle = index == 1 ? 1 : 0;
      const int32_t right = index == 2 ? 1 : 0;
      if (p_window->handleDecorationMouseDown(left, middle, right, p_event->xbutton.x, p_event->xbutton.y)) {
        break;
      }
      if (base.m_eventTimer != nullptr) {
        base.m_eventTimer(top, left, middle, right, point.x, point.y);
      }
      if (base.m_eventMouseDown != nullptr) {
        base.m_eventMouseDown(top, left, middle, right, point.x, point.y);
      }
      break;
    }
    case ButtonRelease: {
      const unsigned int button = p_event->xbutton.button;
      if (!base.m_pointerGrabbed || button < Button1 || button > Button3) {
        break;
      }
      const unsigned int index = button - Button1;
      const int32_t left = index == 0 ? 1 : 0;
      const int32_t middle = index == 1 ? 1 : 0;
      const int32_t right = index == 2 ? 1 : 0;
      if (!p_window->handleDecorationMouseUp(left, middle, right, p_event->xbutton.x, p_event->xbutton.y)) {
        const Vector2<int> point = p_window->clientPoint(p_event->xbutton.x, p_event->xbutton.y);
        if (base.m_eventMouseUp != nullptr) {
          base.m_eventMouseUp(top, left, middle, right, point.x, point.y);
        }
        if (base.m_eventClick != nullptr) {
          base.m_eventClick(top, static_cast<int32_t>(button));
        }
      }
      base.m_buttonStates[index] = 0;
      if (base.m_buttonStates[0] == 0 && base.m_buttonStates[1] == 0 && base.m_buttonStates[2] == 0) {
        base.m_pointerGrabbed = FALSE;
        XUngrabPointer(display, CurrentTime);
      }
      break;
    }
    case MotionNotify: {
      const int32_t left = static_cast<int32_t>(base.m_buttonStates[0]);
      const int32_t middle = static_cast<int32_t>(base.m_buttonStates[1]);
      const int32_t right = static_cast<int32_t>(base.m_buttonStates[2]);
      if (p_window->handleDecorationMouseMove(left, middle, right, p_event->xmotion.x, p_event->xmotion.y)) {
        break;
      }
      if (base.m_eventMouseMove != nullptr) {
        const Vector2<int> point = p_window->clientPoint(p_event->xmotion.x, p_event->xmotion.y);
        base.m_eventMouseMove(top, left, middle, right, point.x, point.y);
      }
      break;
    }
    case EnterNotify:
    case LeaveNotify:
      if (p_event->xcrossing.mode == NotifyNormal && p_event->xcrossing.detail != NotifyInferior) {
        level.m_pointerOnWindow = p_event->type == EnterNotify ? TRUE : FALSE;
        if (p_event->type == LeaveNotify) {
          base.m_minimizeButtonState = 0;
          base.m_maximizeButtonState = 0;
          base.m_closeButtonState = 0;
        }
      }
      break;
    case FocusIn:
      p_window->raiseEvent(base.m_eventGotFocus);
      base.m_focused = TRUE;
      break;
    case FocusOut:
      p_window->raiseEvent(base.m_eventLostFocus);
      base.m_focused = FALSE;
      break;
    case Expose:
      p_window->raiseEvent(base.m_eventPaint);
      break;
    case DestroyNotify:
      p_window->raiseEvent(base.m_eventUnload);
      break;
    case UnmapNotify:
      base.m_minimized = TRUE;
      break;
    case MapNotify:
      base.m_minimized = FALSE;
      break;
    case ConfigureNotify: {
      const double scale = top->getPixelToOversizedScaling();
      Rect<double> rect = base.m_surfaceRect;
      getWindowRect(p_window, rect);
      rect.width = p_event->xconfigure.width / scale;
      rect.height = p_event->xconfigure.height / scale;
      if (base.m_resizing) {
        base.m_surfaceRect = rect;
        p_window->updateClientRect();
        break;
      }
      if (base.m_systemDisplay != nullptr && base.m_systemDisplay->isKeyDown(SystemKeyEnum::LBUTTON)) {
        if (rect == base.m_surfaceRect) {
          break;
        }
        base.m_resizing = TRUE;
        base.m_surfaceRect = rect;
        p_window->updateClientRect();
        p_window->raiseEvent(base.m_eventResize);
        break;
      }
      base.m_surfaceRect = rect;
      p_window->updateClientRect();
      p_window->raiseEvent(base.m_eventResize);
      break;
    }
    case PropertyNotify: {
      const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", True);
      const Atom wmState = XInternAtom(display, "WM_STATE", True);
      if (netWmState != None && p_event->xproperty.atom == netWmState) {
        const Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", True);
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        bool_t minimized = FALSE;
        if (hidden != None &&
            XGetWindowProperty(display, level.m_window, netWmState, 0, 1024, False, XA_ATOM, &type, &format, &items,
                               &after, &data) == Success &&
            data != nullptr) {
          const Atom* atoms = reinterpret_cast<const Atom*>(data);
          for (unsigned long i = 0; i < items; ++i) {
            if (atoms[i] == hidden) {
              minimized = TRUE;
            }
          }
        }
        if (data != nullptr) {
          XFree(data);
        }
        base.m_minimized = minimized;
      } else if (wmState != None && p_event->xproperty.atom == wmState) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, level.m_window, wmState, 0, 2, False, wmState, &type, &format, &items, &after,
                               &data) == Success &&
            items > 0 && data != nullptr && base.m_minimized && reinterpret_cast<const long*>(data)[0] == NormalState) {
          base.m_minimized = FALSE;
        }
        if (data != nullptr) {
          XFree(data);
        }
      }
      break;
    }
    case SelectionRequest:
      answerSelectionRequest(p_window, p_event->xselectionrequest);
      break;
    case ClientMessage:
      if (static_cast<Atom>(p_event->xclient.data.l[0]) == level.m_wmDeleteWindow) {
        p_window->raiseEvent(base.m_eventExit);
      }
      break;
    default:
      ZOR_LOG_TRACE("Other event type: %d", p_event->type);
      break;
  }
  return TRUE;
}

}  // namespace zor
