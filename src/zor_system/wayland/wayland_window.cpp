/*
 * Puts a program window on a Wayland compositor as an xdg-shell toplevel and fills it from a
 * shared-memory buffer, unless a swap chain supplies the content. Starting creates the surface and
 * its role objects, commits once without a buffer and waits for the first configure, since no
 * buffer may be attached earlier. From then on toplevel configures store size and state, and the
 * surface configure that follows acknowledges them and brings the buffer to that size. Drawing
 * converts an image into the mapped buffer and commits it. Cursors have surfaces of their own, and
 * a hidden cursor goes with a pointer lock whose relative motion is summed until it is consumed. A
 * non-null m_surface means started throughout, and the protocol globals are borrowed from the
 * display.
 */
#include "zor_system/wayland/wayland_window.h"

#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-util.h>

#include <cstdio>
#include <cstring>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_system/wayland/wayland_calls.h"
#include "zor_system/wayland/wayland_system_display.h"

extern "C" {
// These tables come from the C protocol code, hence the C linkage. Each constructor request passes
// the one of the object it makes, which tells libwayland the type of the new proxy and the
// signatures of its requests and events.
extern const struct wl_interface wl_surface_interface;
extern const struct wl_interface wl_shm_pool_interface;
extern const struct wl_interface wl_buffer_interface;
extern const struct wl_interface xdg_surface_interface;
extern const struct wl_interface xdg_toplevel_interface;
extern const struct wl_interface zwp_relative_pointer_v1_interface;
extern const struct wl_interface zwp_locked_pointer_v1_interface;
}

// What the cursor library hands out; its layout is the library's public one.
struct wl_cursor_image {
  uint32_t width;
  uint32_t height;
  uint32_t hotspot_x;
  uint32_t hotspot_y;
  uint32_t delay;
};
struct wl_cursor {
  // The images array holds image_count pointers; an animated cursor has more than one.
  unsigned int image_count;
  wl_cursor_image** images;
  char* name;
};
struct wl_cursor_theme;

namespace zor {

using namespace wayland_calls;

namespace {

// Opcodes of the requests sent here.
enum : uint32_t {
  // An opcode is the position of a request within its own interface, so the same number recurs for
  // different objects: 0 creates a surface on the compositor but destroys one on the surface.
  // Sending an opcode to a proxy of another interface is a protocol error, which ends the
  // connection.
  COMPOSITOR_CREATE_SURFACE = 0,
  SURFACE_DESTROY = 0,
  SURFACE_ATTACH = 1,
  SURFACE_DAMAGE = 2,
  SURFACE_COMMIT = 6,
  SURFACE_DAMAGE_BUFFER = 9,
  SHM_CREATE_POOL = 0,
  SHM_POOL_CREATE_BUFFER = 0,
  SHM_POOL_DESTROY = 1,
  BUFFER_DESTROY = 0,
  POINTER_SET_CURSOR = 0,
  WM_BASE_GET_XDG_SURFACE = 2,
  XDG_SURFACE_DESTROY = 0,
  XDG_SURFACE_GET_TOPLEVEL = 1,
  XDG_SURFACE_SET_WINDOW_GEOMETRY = 3,
  XDG_SURFACE_ACK_CONFIGURE = 4,
  TOPLEVEL_DESTROY = 0,
  TOPLEVEL_SET_TITLE = 2,
  TOPLEVEL_MOVE = 5,
  TOPLEVEL_RESIZE = 6,
  TOPLEVEL_SET_MAXIMIZED = 9,
  TOPLEVEL_UNSET_MAXIMIZED = 10,
  TOPLEVEL_SET_FULLSCREEN = 11,
  TOPLEVEL_UNSET_FULLSCREEN = 12,
  RELATIVE_MANAGER_GET_RELATIVE_POINTER = 1,
  RELATIVE_POINTER_DESTROY = 0,
  CONSTRAINTS_LOCK_POINTER = 1,
  LOCKED_POINTER_DESTROY = 0,
  LOCKED_POINTER_SET_CURSOR_POSITION_HINT = 1,
};

// Both formats take 4 bytes per pixel. Window content uses XRGB, where the compositor ignores the
// fourth byte and the window is opaque; cursor pictures use ARGB, because their transparent parts
// depend on alpha.
constexpr uint32_t SHM_FORMAT_ARGB8888 = 0;
constexpr uint32_t SHM_FORMAT_XRGB8888 = 1;
// A persistent lock survives loss of focus: the compositor may activate it again when the surface
// regains the pointer, whereas a one-shot lock would be dead after its first deactivation.
constexpr uint32_t LOCK_LIFETIME_PERSISTENT = 2;
constexpr uint32_t TOPLEVEL_STATE_MAXIMIZED = 1;
constexpr uint32_t TOPLEVEL_STATE_FULLSCREEN = 2;

// libwayland calls the listener's function pointers by event number, so the members of this and
// the following listener structs must stay in the order of the protocol's events.
struct XdgSurfaceListener {
  void (*configure)(void*, wl_proxy*, uint32_t);
};
struct ToplevelListener {
  void (*configure)(void*, wl_proxy*, int32_t, int32_t, wl_array*);
  void (*close)(void*, wl_proxy*);
};
struct RelativePointerListener {
  void (*motion)(void*, wl_proxy*, uint32_t, uint32_t, int32_t, int32_t, int32_t, int32_t);
};
struct LockedPointerListener {
  void (*locked)(void*, wl_proxy*);
  void (*unlocked)(void*, wl_proxy*);
};

const XdgSurfaceListener s_xdgSurfaceListener = {&WaylandWindow::xdgSurfaceConfigure};
const ToplevelListener s_toplevelListener = {&WaylandWindow::xdgToplevelConfigure, &WaylandWindow::xdgToplevelClose};
const RelativePointerListener s_relativePointerListener = {&WaylandWindow::relativePointerMotion};
const LockedPointerListener s_lockedPointerListener = {&WaylandWindow::lockedPointerLocked,
                                                       &WaylandWindow::lockedPointerUnlocked};

// The listeners here are registered with a WaylandWindow pointer, and the cast from void* is right
// only for that type. The surface's user data is an IWindow pointer instead, which may have
// another address, so it must not be passed through here.
WaylandWindow* waylandWindowOf(void* p_data) {
  if (p_data == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "window != NULL");
  }
  return static_cast<WaylandWindow*>(p_data);
}

// Wayland's fixed-point numbers keep 8 fraction bits: 1.5 becomes 384. Digits beyond 1/256 are cut
// off towards zero.
int32_t toFixed(double p_value) { return static_cast<int32_t>(p_value * 256.0); }

// A new image over p_pixels, which it never frees.
IImage* bindWaylandImage(void* p_pixels, uint32_t p_width, uint32_t p_height, uint32_t p_pitch) {
  // The caller releases the image, and the pixels must stay mapped until then. The pitch is in
  // bytes, width * 4 for the packed rows used in this code.
  IImage* image = zor_createObject<IImage>();
  if (image == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "tmpImage != NULL");
  }
  image->bindFixedSizeData(p_pixels, p_width, p_height, p_pitch, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB,
                           PixelFormatEnum::NONE, 0);
  return image;
}

// The caller owns the result and has to check it for null, which means that the factory made no
// image.
IImage* newWaylandImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format) {
  IImage* image = zor_createObject<IImage>();
  if (image != nullptr) {
    image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  }
  return image;
}

// A buffer of the pool made on p_fd; the pool goes at once, the buffer keeps the memory.
wl_proxy* createShmBuffer(wl_proxy* p_shm, int32_t p_fd, int32_t p_size, int32_t p_width, int32_t p_height,
                          uint32_t p_format) {
  // The nullptr before the real arguments stands in for the id of the new object, which libwayland
  // fills in. It also duplicates the descriptor for sending, so the caller keeps p_fd and closes
  // it itself.
  wl_proxy* pool = marshalConstructor()(p_shm, SHM_CREATE_POOL, &wl_shm_pool_interface, nullptr, p_fd, p_size);
  if (pool == nullptr) {
    return nullptr;
  }
  wl_proxy* buffer = marshalConstructor()(pool, SHM_POOL_CREATE_BUFFER, &wl_buffer_interface, nullptr, 0, p_width,
                                          p_height, p_width * 4, p_format);
  sendDestroy(pool, SHM_POOL_DESTROY);
  return buffer;
}

struct CursorNames {
  const char* m_first;
  const char* m_second;
};

// The index is the numeric value of SystemPointerCursorEnum, so a new or moved enumerator needs
// the same change here. The second name is tried when the theme lacks the first: value 4 asks for
// "help", then "question_arrow".
const CursorNames s_cursorNames[] = {
    {"left_ptr", "left_ptr"},        {"watch", "watch"},
    {"left_ptr", "left_ptr"},        {"cross", "cross"},
    {"help", "question_arrow"},      {"icon", "icon"},
    {"not-allowed", "crossed_circle"}, {"size_all", "fleur"},
    {"size_all", "fleur"},           {"size_bdiag", "fd_double_arrow"},
    {"size_ver", "sb_v_double_arrow"}, {"size_fdiag", "bd_double_arrow"},
    {"size_hor", "sb_h_double_arrow"}, {"arrow", "arrow"},
    {"wait", "watch"},               {"left_ptr", "left_ptr"},
    {"left_ptr", "left_ptr"},        {"text", "xterm"},
};

}  // namespace

// Returns a descriptor that the caller closes, or -1. The path buffer holds a prefix of up to 51
// characters beside "/tmp/", "-XXXXXX" and the terminator; a longer one would cut the X pattern
// that mkstemp insists on, and the call would fail. The grown file reads as zeros.
int32_t zor_createWaylandShmFile(const char* p_prefix, size_t p_size) {
  char path[64];
  std::snprintf(path, sizeof(path), "/tmp/%s-XXXXXX", p_prefix);
  const int fd = mkstemp(path);
  if (fd < 0) {
    return -1;
  }
  // With the name gone, the memory lasts only as long as a descriptor or mapping refers to it,
  // here or in the compositor, so nothing is left in /tmp even if the process dies.
  unlink(path);
  if (ftruncate(fd, static_cast<off_t>(p_size)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The table has 18 entries, so values 0 to 17 select their own row and anything above falls back
// to the arrow in row 0. Both outputs are therefore set for every input, and they point to static
// strings.
void zor_getWaylandCursorNames(SystemPointerCursorEnum p_cursor, const char*& p_first, const char*& p_second) {
  const uint32_t index = static_cast<uint32_t>(p_cursor);
  const CursorNames& names = index < sizeof(s_cursorNames) / sizeof(s_cursorNames[0]) ? s_cursorNames[index]
                                                                                     : s_cursorNames[0];
  p_first = names.m_first;
  p_second = names.m_second;
}

// Only overwrites the members and destroys nothing. On a started window it may run only after the
// proxies are destroyed and the pixels unmapped, as releaseProtocolObjects does, otherwise they
// leak.
void WaylandWindowLevel::init_This() {
  m_surface = m_buffer = nullptr;
  m_pixels = nullptr;
  m_mappedSize = 0;
  m_bufferWidth = m_bufferHeight = 0;
  m_xdgSurface = m_toplevel = nullptr;
  m_configured = 0;
  m_buttonSerial = m_enterSerial = 0;
  m_pointerDelta = Vector2<int>(0, 0);
  m_pointerInside = 0;
  m_lastPosition = Vector2<int>(0, 0);
  m_anyButtonDown = 0;
  m_relativePointer = m_lockedPointer = nullptr;
  m_locked = 0;
  m_cursorSurface = m_cursorBuffer = nullptr;
  m_cursorHotSpot = Vector2<int>(0, 0);
  m_lastPressTime[0] = m_lastPressTime[1] = m_lastPressTime[2] = 0;
  m_temporaryCursorSurface = nullptr;
  m_savedRect = Rect<double>();
}

// A window that was stopped has a null surface again, so its objects are not released a second
// time. One that is still started is taken down here, which needs its system display to be alive
// still.
WaylandWindow::~WaylandWindow() {
  if (getLevel().m_surface != nullptr) {
    releaseProtocolObjects();
  }
}

// Looks the class up by its GUID, so null comes back for a null window and for one of another back
// end. No reference is added for the caller by this method itself.
WaylandWindow* WaylandWindow::fromWindow(IWindow* p_window) {
  if (p_window == nullptr) {
    return nullptr;
  }
  return dynamic_cast<WaylandWindow*>(p_window->findInterfaceObjectByClassGUID(ZOR_WAYLAND_WINDOW_CLASS_GUID));
}

// Null has two causes, no display set or a display of another back end, and callers here treat
// both alike. It is looked up anew on each call, with nothing cached in the window.
WaylandSystemDisplay* WaylandWindow::waylandDisplay() const {
  ISystemDisplay* display = windowLevel().m_systemDisplay;
  if (display == nullptr) {
    return nullptr;
  }
  return dynamic_cast<WaylandSystemDisplay*>(
      display->findInterfaceObjectByClassGUID(ZOR_WAYLAND_SYSTEM_DISPLAY_CLASS_GUID));
}

// Asks the display through its interface, so unlike waylandDisplay it does not depend on the
// display's class. A display must be set before the call.
uintptr_t WaylandWindow::getOSDisplay() {
  ISystemDisplay* display = windowLevel().m_systemDisplay;
  if (display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_systemDisplay != NULL");
  }
  return display->getOSDisplay();
}

// With a custom decoration the frame is part of the surface, so pointer positions count from the
// frame's corner and the client offset has to come off. With a client rectangle at (8, 30),
// surface point (100, 50) becomes (92, 20). Otherwise surface and client coordinates are the same.
Vector2<int> WaylandWindow::clientPoint(int32_t p_x, int32_t p_y) const {
  const WindowLevel& base = windowLevel();
  if (base.m_decoration && base.m_customDecoration) {
    return Vector2<int>(p_x - static_cast<int>(base.m_clientRect.x), p_y - static_cast<int>(base.m_clientRect.y));
  }
  return Vector2<int>(p_x, p_y);
}

// FALSE leaves the window unstarted. Once the surface exists the answer is TRUE, even if the role
// objects or the buffer could not be made; drawImage then reports a missing buffer on its own.
bool_t WaylandWindow::start() {
  WaylandWindowLevel& level = getLevel();
  WindowLevel& base = windowLevel();
  WaylandSystemDisplay* display = waylandDisplay();
  if (display == nullptr) {
    ZOR_LOG_WARN("Cannot start with NULL system display");
    return FALSE;
  }
  if (level.m_surface != nullptr) {
    ZOR_LOG_WARN("Window is already started");
    return FALSE;
  }
  const WaylandSystemDisplayLevel& protocol = display->protocolState();
  if (protocol.m_compositor == nullptr || protocol.m_wmBase == nullptr) {
    ZOR_LOG_WARN("Cannot start with NULL system display");
    return FALSE;
  }
  level.m_surface =
      marshalConstructor()(protocol.m_compositor, COMPOSITOR_CREATE_SURFACE, &wl_surface_interface, nullptr);
  if (level.m_surface == nullptr) {
    return FALSE;
  }
  // The display finds the window of a pointer or keyboard event through this.
  wl<void (*)(wl_proxy*, void*)>(WL_PROXY_SET_USER_DATA)(level.m_surface, static_cast<IWindow*>(this));
  level.m_xdgSurface =
      marshalConstructor()(protocol.m_wmBase, WM_BASE_GET_XDG_SURFACE, &xdg_surface_interface, nullptr, level.m_surface);
  if (level.m_xdgSurface != nullptr) {
    // The listener has to be in place before the round trip below dispatches events, or the first
    // configure would go by unseen and m_configured would stay 0.
    addListener(level.m_xdgSurface, &s_xdgSurfaceListener, this);
    level.m_toplevel =
        marshalConstructor()(level.m_xdgSurface, XDG_SURFACE_GET_TOPLEVEL, &xdg_toplevel_interface, nullptr);
  }
  if (level.m_toplevel != nullptr) {
    addListener(level.m_toplevel, &s_toplevelListener, this);
    marshal()(level.m_toplevel, TOPLEVEL_SET_TITLE, base.m_caption.getData() != nullptr ? base.m_caption.getData() : "");
    // The state requested before the start is sent now, full screen winning if both flags are set.
    // The rectangle is saved first because the configure will overwrite the size, and leaving the
    // state needs the old one. A null output lets the compositor choose the monitor.
    if (base.m_fullScreen) {
      level.m_savedRect = base.m_surfaceRect;
      marshal()(level.m_toplevel, TOPLEVEL_SET_FULLSCREEN, static_cast<wl_proxy*>(nullptr));
    } else if (base.m_maximized) {
      level.m_savedRect = base.m_surfaceRect;
      marshal()(level.m_toplevel, TOPLEVEL_SET_MAXIMIZED);
    }
  }
  // This commit deliberately carries no buffer: xdg-shell requires an empty first commit and
  // treats a buffer attached before the first configure as an error.
  marshal()(level.m_surface, SURFACE_COMMIT);
  // The compositor answers the first commit with the first configure, which the round trip is sure
  // to bring; a single dispatch may return with other events first.
  wl<int (*)(wl_display*)>(WL_DISPLAY_ROUNDTRIP)(protocol.m_display);
  // Usually the configure handler has already built the buffer during the round trip, and this
  // call merely attaches it again. If no configure arrived, it returns without effect and a later
  // configure builds the buffer.
  rebuildBuffer();
  // A cursor hidden before the start could not be locked then, because lockPointer needs the
  // surface.
  if (!base.m_pointerCursorVisible) {
    (void)lockPointer();
  }
  return TRUE;
}

bool_t WaylandWindow::stop() {
  if (getLevel().m_surface == nullptr) {
    ZOR_LOG_WARN("Window is not started");
    return FALSE;
  }
  releaseProtocolObjects();
  return TRUE;
}

// The order follows the protocol: the toplevel goes before its xdg_surface, and that before the
// wl_surface whose role it holds. The pointer lock also refers to the surface and goes earlier.
// Some slots may never have been filled, so sendDestroy is handed null proxies too. The final
// init_This makes the window startable again.
void WaylandWindow::releaseProtocolObjects() {
  WaylandWindowLevel& level = getLevel();
  if (WaylandSystemDisplay* display = waylandDisplay(); display != nullptr) {
    display->untrackWindow(this);
  }
  unlockPointer();
  sendDestroy(level.m_temporaryCursorSurface, SURFACE_DESTROY);
  sendDestroy(level.m_cursorBuffer, BUFFER_DESTROY);
  sendDestroy(level.m_cursorSurface, SURFACE_DESTROY);
  sendDestroy(level.m_toplevel, TOPLEVEL_DESTROY);
  sendDestroy(level.m_xdgSurface, XDG_SURFACE_DESTROY);
  destroyContentBuffer();
  sendDestroy(level.m_surface, SURFACE_DESTROY);
  level.init_This();
}

// Buffer, mapping and sizes are cleared together, so a non-null m_pixels always comes with its
// mapped size. The zeroed dimensions also keep rebuildBuffer from taking its same-size shortcut.
void WaylandWindow::destroyContentBuffer() {
  WaylandWindowLevel& level = getLevel();
  sendDestroy(level.m_buffer, BUFFER_DESTROY);
  // The mapping of the replaced buffer would otherwise stay for the life of the process.
  if (level.m_pixels != nullptr) {
    munmap(level.m_pixels, level.m_mappedSize);
  }
  level.m_pixels = nullptr;
  level.m_mappedSize = 0;
  level.m_bufferWidth = level.m_bufferHeight = 0;
}

// Ends with a buffer of the surface rectangle's size attached, or with none if the size is out of
// range or an allocation fails. The members are filled only after every step has succeeded, and
// each failure undoes the steps before it.
void WaylandWindow::rebuildBuffer() {
  WaylandWindowLevel& level = getLevel();
  WindowLevel& base = windowLevel();
  // A swap chain brings its own buffers, which one attached here would displace. Before the first
  // configure the protocol forbids any buffer.
  if (base.m_swapChained || (level.m_xdgSurface != nullptr && level.m_configured == 0)) {
    return;
  }
  const int32_t width = static_cast<int32_t>(base.m_surfaceRect.width);
  const int32_t height = static_cast<int32_t>(base.m_surfaceRect.height);
  // A configure that keeps the size (a change of activation or of states) keeps what was drawn:
  // a new buffer would show blank until the next draw. The buffer goes again with the commit
  // that applies the acknowledged configure.
  if (level.m_buffer != nullptr && level.m_pixels != nullptr && width == level.m_bufferWidth &&
      height == level.m_bufferHeight) {
    if (level.m_surface != nullptr) {
      marshal()(level.m_surface, SURFACE_ATTACH, level.m_buffer, 0, 0);
      marshal()(level.m_surface, SURFACE_COMMIT);
    }
    return;
  }
  destroyContentBuffer();
  WaylandSystemDisplay* display = waylandDisplay();
  if (display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_systemDisplay != NULL");
  }
  // The upper limit keeps the pool size within the signed 32-bit argument of the request: 16384 *
  // 4 * 16384 is 1073741824, below 2147483647. The old buffer is already gone here, so a window
  // with an unusable size has none.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    return;
  }
  const size_t size = static_cast<size_t>(width) * 4u * static_cast<size_t>(height);
  const int32_t fd = zor_createWaylandShmFile("wayland-shm", size);
  if (fd < 0) {
    ZOR_LOG_WARN("Unable to create a shared memory file of %zu bytes for the window buffer", size);
    return;
  }
  // The mapping must be shared: with a private one the pixels written here would never reach the
  // file that the compositor reads.
  void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    ZOR_LOG_WARN("Unable to map a shared memory file of %zu bytes for the window buffer", size);
    close(fd);
    return;
  }
  wl_proxy* buffer = createShmBuffer(display->protocolState().m_shm, fd, static_cast<int32_t>(size), width, height,
                                     SHM_FORMAT_XRGB8888);
  // The descriptor is no longer needed on any path from here. The mapping keeps the memory for
  // this process and the compositor holds its own duplicate.
  close(fd);
  if (buffer == nullptr) {
    munmap(pixels, size);
    return;
  }
  level.m_buffer = buffer;
  level.m_pixels = pixels;
  level.m_mappedSize = size;
  level.m_bufferWidth = width;
  level.m_bufferHeight = height;
  if (level.m_xdgSurface != nullptr) {
    // The geometry is pending state that takes effect with the surface commit below, together with
    // the buffer it describes.
    marshal()(level.m_xdgSurface, XDG_SURFACE_SET_WINDOW_GEOMETRY, 0, 0, width, height);
  }
  if (level.m_surface != nullptr) {
    marshal()(level.m_surface, SURFACE_ATTACH, buffer, 0, 0);
    marshal()(level.m_surface, SURFACE_DAMAGE_BUFFER, 0, 0, width, height);
    marshal()(level.m_surface, SURFACE_COMMIT);
  }
}

// Before the start a changed rectangle is simply kept; start reads it when it builds the first
// buffer.
void WaylandWindow::updateRect() {
  if (getLevel().m_surface != nullptr) {
    rebuildBuffer();
  }
}

void WaylandWindow::updateImage() {
  if (getLevel().m_surface != nullptr && getLevel().m_buffer != nullptr && windowLevel().m_image != nullptr) {
    (void)drawImage(windowLevel().m_image);
  }
}

// The buffer must exist already; this method neither creates nor resizes it. An image of another
// size is refused, not scaled, so after a resize the caller needs an image of the new size.
bool_t WaylandWindow::drawImage(const IImage* p_image) {
  WaylandWindowLevel& level = getLevel();
  if (level.m_surface == nullptr) {
    ZOR_LOG_WARN("Window is not started yet");
    return FALSE;
  }
  if (level.m_buffer == nullptr || level.m_pixels == nullptr) {
    ZOR_LOG_WARN("No buffer is attached to window surface");
    return FALSE;
  }
  if (p_image == nullptr) {
    ZOR_LOG_WARN("Cannot draw NULL image");
    return FALSE;
  }
  const uint32_t width = static_cast<uint32_t>(level.m_bufferWidth);
  const uint32_t height = static_cast<uint32_t>(level.m_bufferHeight);
  // The conversion copies from the origin: only an image of the buffer's size and 32-bit pixels
  // is sure to stay inside both memories.
  if (p_image->getBitsPerPixel() != 32 || p_image->getWidth() != width || p_image->getHeight() != height ||
      p_image->getData() == nullptr || p_image->getPitch() < width * 4) {
    ZOR_LOG_WARN("Unable to draw image");
    return FALSE;
  }
  // The view writes straight into the mapping, and releasing it leaves the pixels in place, since
  // it does not own them.
  IImage* view = bindWaylandImage(level.m_pixels, width, height, width * 4);
  if (!p_image->convert(0, 0, 0, view, 0, FALSE)) {
    ZOR_LOG_WARN("Unable to draw image");
    view->release();
    return FALSE;
  }
  view->release();
  // Writing to the shared memory alone shows nothing: the compositor takes up new content on a
  // commit, and only for the area marked as damaged.
  marshal()(level.m_surface, SURFACE_ATTACH, level.m_buffer, 0, 0);
  marshal()(level.m_surface, SURFACE_DAMAGE_BUFFER, 0, 0, level.m_bufferWidth, level.m_bufferHeight);
  marshal()(level.m_surface, SURFACE_COMMIT);
  return TRUE;
}

// A null surface hides the cursor. The protocol ties this request to the serial of the pointer's
// latest enter and ignores it with an older one. Without a pointer device nothing is sent.
void WaylandWindow::sendCursor(wl_proxy* p_surface, const Vector2<int>& p_hotSpot) {
  WaylandSystemDisplay* display = waylandDisplay();
  wl_proxy* pointer = display != nullptr ? display->protocolState().m_pointer : nullptr;
  if (pointer != nullptr) {
    marshal()(pointer, POINTER_SET_CURSOR, getLevel().m_enterSerial, p_surface, p_hotSpot.x, p_hotSpot.y);
  }
}

// Each of the two surfaces is created on first use and reused afterwards. Keeping the temporary
// cursor apart leaves m_cursorSurface untouched, so showPointerCursor can bring the regular cursor
// back. A surface that cannot be created is logged but still answered with TRUE.
bool_t WaylandWindow::attachCursor(wl_proxy* p_buffer, int32_t p_width, int32_t p_height,
                                   const Vector2<int>& p_hotSpot, bool_t p_temporary, bool_t p_damageBuffer) {
  WaylandWindowLevel& level = getLevel();
  wl_proxy*& surface = p_temporary ? level.m_temporaryCursorSurface : level.m_cursorSurface;
  if (surface == nullptr) {
    WaylandSystemDisplay* display = waylandDisplay();
    wl_proxy* compositor = display != nullptr ? display->protocolState().m_compositor : nullptr;
    if (compositor != nullptr) {
      surface = marshalConstructor()(compositor, COMPOSITOR_CREATE_SURFACE, &wl_surface_interface, nullptr);
    }
    if (surface == nullptr) {
      ZOR_LOG_WARN("Unable to create cursor surface");
      return TRUE;
    }
  }
  marshal()(surface, SURFACE_ATTACH, p_buffer, 0, 0);
  marshal()(surface, p_damageBuffer ? SURFACE_DAMAGE_BUFFER : SURFACE_DAMAGE, 0, 0, p_width, p_height);
  marshal()(surface, SURFACE_COMMIT);
  sendCursor(surface, p_hotSpot);
  return TRUE;
}

// Copies the picture into a fresh shared file and makes it the regular cursor. The caller must
// have checked the display and its wl_shm, as setPointerCursor does. The size limit bounds the
// file at 4096 * 4 * 4096 bytes, 64 MiB.
bool_t WaylandWindow::showCursorPicture(const IImage* p_source, const Vector2<int>& p_hotSpot, const char* p_type) {
  WaylandWindowLevel& level = getLevel();
  WaylandSystemDisplay* display = waylandDisplay();
  const uint32_t width = p_source->getWidth();
  const uint32_t height = p_source->getHeight();
  if (width == 0 || height == 0 || width > 4096 || height > 4096) {
    ZOR_LOG_WARN("Unable to convert color image for the cursor to set with type:%s", p_type);
    return FALSE;
  }
  const size_t size = static_cast<size_t>(width) * 4u * height;
  const int32_t fd = zor_createWaylandShmFile("cursor-shm", size);
  if (fd < 0) {
    ZOR_LOG_WARN("Unable to convert color image for the cursor to set with type:%s", p_type);
    return FALSE;
  }
  void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    close(fd);
    ZOR_LOG_WARN("Unable to convert color image for the cursor to set with type:%s", p_type);
    return FALSE;
  }
  IImage* view = bindWaylandImage(pixels, width, height, width * 4);
  const bool_t filled = p_source->convert(0, 0, 0, view, 0, FALSE);
  view->release();
  if (!filled) {
    ZOR_LOG_WARN("Unable to convert color image for the cursor to set with type:%s", p_type);
    munmap(pixels, size);
    close(fd);
    return FALSE;
  }
  // The previous buffer is given up only now, after the conversion has succeeded, so a picture
  // that fails earlier leaves the old cursor in place.
  sendDestroy(level.m_cursorBuffer, BUFFER_DESTROY);
  level.m_cursorBuffer = createShmBuffer(display->protocolState().m_shm, fd, static_cast<int32_t>(size),
                                         static_cast<int32_t>(width), static_cast<int32_t>(height), SHM_FORMAT_ARGB8888);
  // Unlike window content, a cursor picture is written once, so its mapping need not outlive this
  // call.
  munmap(pixels, size);
  close(fd);
  level.m_cursorHotSpot = p_hotSpot;
  return attachCursor(level.m_cursorBuffer, static_cast<int32_t>(width), static_cast<int32_t>(height), p_hotSpot,
                      FALSE, FALSE);
}

// Colour and masked colour pictures are shown directly, monochrome ones are first drawn into a
// BGRA picture, and all end in showCursorPicture. Other types answer TRUE with the cursor
// unchanged. The last parameter is ignored.
bool_t WaylandWindow::setPointerCursor(const IImage* p_color, const IImage* p_andMask, const IImage* p_xorMask,
                                       const Vector2<int>& p_hotSpot, PointerCursorTypeEnum p_type, double p_scale,
                                       bool_t) {
  WaylandSystemDisplay* display = waylandDisplay();
  if (display == nullptr || display->protocolState().m_shm == nullptr) {
    ZOR_LOG_WARN("Cannot set pointer cursor with NULL system display");
    return FALSE;
  }
  if (p_type == PointerCursorTypeEnum::TYPE_COLOR || p_type == PointerCursorTypeEnum::MASKED_COLOR) {
    const char* typeName = p_type == PointerCursorTypeEnum::TYPE_COLOR ? "Color" : "MaskedColor";
    if (p_color == nullptr) {
      ZOR_LOG_WARN("Cannot set NULL color image with cursor type:%s", typeName);
      return FALSE;
    }
    if (p_scale == 1.0) {
      return showCursorPicture(p_color, p_hotSpot, typeName);
    }
    // The source is const and belongs to the caller, so a copy is resized. Sizes are cut to whole
    // pixels: 33 at a scale of 1.5 gives 49.
    IImage* scaled = dynamic_cast<IImage*>(p_color->clone());
    if (scaled == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "tmpImage != NULL");
    }
    (void)scaled->changeSize(static_cast<uint32_t>(p_color->getWidth() * p_scale),
                             static_cast<uint32_t>(p_color->getHeight() * p_scale), TRUE, InterpolationEnum::LINEAR,
                             static_cast<SubsamplingEnum>(0));
    const bool_t shown = showCursorPicture(scaled, p_hotSpot, typeName);
    scaled->release();
    return shown;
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
  // Masks of 2 pixels or fewer in either direction count as handled, and the cursor stays as it
  // was.
  if (width <= 2 || height <= 2) {
    return TRUE;
  }
  // The XOR mask is brought to one byte per pixel at the AND mask's size, the form in which
  // zor_drawMonochromeCursor gets it.
  IImage* xorMaskImage = newWaylandImage(width, height, PixelFormatEnum::LUMINANCE_8);
  if (xorMaskImage == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "xorMaskImage != NULL");
  }
  if (!p_xorMask->convert(0, 0, 0, xorMaskImage, 0, FALSE)) {
    ZOR_LOG_WARN("Unable to convert XOR mask image for the cursor to set with type:Monochrome");
    xorMaskImage->release();
    return FALSE;
  }
  IImage* colorImage = newWaylandImage(width, height, PixelFormatEnum::BGRA_32);
  if (colorImage == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "colorImage != NULL");
  }
  zor_drawMonochromeCursor(colorImage, xorMaskImage, width, height);
  xorMaskImage->release();
  bool_t shown = FALSE;
  if (p_scale == 1.0) {
    shown = showCursorPicture(colorImage, p_hotSpot, "Monochrome");
  } else {
    IImage* stretched = newWaylandImage(static_cast<uint32_t>(width * p_scale), static_cast<uint32_t>(height * p_scale),
                                 PixelFormatEnum::BGRA_32);
    if (stretched == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "colorImage != NULL");
    }
    if (!colorImage->stretch(stretched, static_cast<InterpolationEnum>(0), static_cast<SubsamplingEnum>(0))) {
      ZOR_LOG_WARN("Unable to stretch simulated XOR image for the cursor to set with type:Monochrome");
    } else {
      shown = showCursorPicture(stretched, p_hotSpot, "Monochrome");
    }
    stretched->release();
  }
  colorImage->release();
  return shown;
}

// Shows a cursor of the theme that the display loaded. A temporary one goes to its own surface and
// leaves the stored hot spot alone. FALSE means that there is no theme, or that it has neither
// name.
bool_t WaylandWindow::setSystemPointerCursor(SystemPointerCursorEnum p_cursor, bool_t p_temporary) {
  WaylandSystemDisplay* display = waylandDisplay();
  if (display == nullptr) {
    ZOR_LOG_WARN("Cannot set pointer cursor with NULL system display");
    return FALSE;
  }
  wl_cursor_theme* theme = display->protocolState().m_cursorTheme;
  if (theme == nullptr) {
    ZOR_LOG_WARN("Cannot set pointer cursor with NULL cursor theme");
    return FALSE;
  }
  const char* first = nullptr;
  const char* second = nullptr;
  zor_getWaylandCursorNames(p_cursor, first, second);
  auto getCursor = wlCursor<wl_cursor* (*)(wl_cursor_theme*, const char*)>(WL_CURSOR_THEME_GET_CURSOR);
  wl_cursor* cursor = getCursor(theme, first);
  if (cursor == nullptr) {
    cursor = getCursor(theme, second);
  }
  if (cursor == nullptr || cursor->image_count == 0 || cursor->images == nullptr) {
    ZOR_LOG_WARN("Unable to get cursor with name:%s", first);
    return FALSE;
  }
  // Only the first image is used, so an animated cursor such as a watch stands still.
  wl_cursor_image* image = cursor->images[0];
  // This buffer belongs to the cursor theme. It is therefore not stored in m_cursorBuffer, whose
  // content this class destroys.
  wl_proxy* buffer = wlCursor<wl_proxy* (*)(wl_cursor_image*)>(WL_CURSOR_IMAGE_GET_BUFFER)(image);
  const Vector2<int> hotSpot(static_cast<int>(image->hotspot_x), static_cast<int>(image->hotspot_y));
  if (!p_temporary) {
    // The next pointer enter shows this cursor again.
    getLevel().m_cursorHotSpot = hotSpot;
  }
  return attachCursor(buffer, static_cast<int32_t>(image->width), static_cast<int32_t>(image->height), hotSpot,
                      p_temporary, TRUE);
}

// The base call must stay first: lockPointer refuses while m_pointerCursorVisible is set, and
// nothing else in this method touches that flag. Showing sends the last regular cursor again, or
// the normal arrow if none was ever set.
void WaylandWindow::showPointerCursor(bool_t p_show) {
  Window::showPointerCursor(p_show);
  WaylandWindowLevel& level = getLevel();
  if (waylandDisplay() == nullptr) {
    ZOR_LOG_WARN("Cannot set pointer cursor with NULL system display");
    return;
  }
  if (!p_show) {
    sendCursor(nullptr, Vector2<int>(0, 0));
    (void)lockPointer();
    return;
  }
  unlockPointer();
  if (level.m_cursorSurface != nullptr) {
    sendCursor(level.m_cursorSurface, level.m_cursorHotSpot);
  } else {
    (void)setSystemPointerCursor(SystemPointerCursorEnum::NORMAL, FALSE);
  }
}

// May be called repeatedly: it returns at once when both objects exist and otherwise makes
// whichever is missing. A pointer or manager that is absent now is thus picked up by a later call.
// TRUE means that the objects exist, not that the lock is active; that arrives as an event.
bool_t WaylandWindow::lockPointer() {
  WaylandWindowLevel& level = getLevel();
  WaylandSystemDisplay* display = waylandDisplay();
  if (level.m_surface == nullptr || display == nullptr || windowLevel().m_pointerCursorVisible) {
    return FALSE;
  }
  if (level.m_relativePointer != nullptr && level.m_lockedPointer != nullptr) {
    return TRUE;
  }
  const WaylandSystemDisplayLevel& protocol = display->protocolState();
  if (protocol.m_pointer == nullptr || protocol.m_relativePointerManager == nullptr ||
      protocol.m_pointerConstraints == nullptr) {
    return FALSE;
  }
  if (level.m_relativePointer == nullptr) {
    level.m_relativePointer =
        marshalConstructor()(protocol.m_relativePointerManager, RELATIVE_MANAGER_GET_RELATIVE_POINTER,
                             &zwp_relative_pointer_v1_interface, nullptr, protocol.m_pointer);
    if (level.m_relativePointer != nullptr) {
      addListener(level.m_relativePointer, &s_relativePointerListener, this);
    }
  }
  if (level.m_lockedPointer == nullptr) {
    // The null region lets the lock apply anywhere on the surface.
    level.m_lockedPointer =
        marshalConstructor()(protocol.m_pointerConstraints, CONSTRAINTS_LOCK_POINTER, &zwp_locked_pointer_v1_interface,
                             nullptr, level.m_surface, protocol.m_pointer, static_cast<wl_proxy*>(nullptr),
                             LOCK_LIFETIME_PERSISTENT);
    if (level.m_lockedPointer != nullptr) {
      addListener(level.m_lockedPointer, &s_lockedPointerListener, this);
      const Rect<double>& rect = windowLevel().m_surfaceRect;
      // The hint tells the compositor where the pointer should reappear after the lock, here the
      // centre: a surface of 800 by 600 gives (400, 300), sent as 102400 and 76800. It is pending
      // state, so it needs the commit, and the flush sends it without waiting for the next
      // dispatch.
      marshal()(level.m_lockedPointer, LOCKED_POINTER_SET_CURSOR_POSITION_HINT, toFixed(rect.width * 0.5),
                toFixed(rect.height * 0.5));
      marshal()(level.m_surface, SURFACE_COMMIT);
      wl<int (*)(wl_display*)>(WL_DISPLAY_FLUSH)(protocol.m_display);
    }
  }
  return level.m_relativePointer != nullptr && level.m_lockedPointer != nullptr ? TRUE : FALSE;
}

// Besides the objects, the motion not yet consumed is dropped, so that movement made under the
// lock does not turn up in a later delta.
void WaylandWindow::unlockPointer() {
  WaylandWindowLevel& level = getLevel();
  sendDestroy(level.m_lockedPointer, LOCKED_POINTER_DESTROY);
  sendDestroy(level.m_relativePointer, RELATIVE_POINTER_DESTROY);
  level.m_locked = 0;
  level.m_pointerDelta = Vector2<int>(0, 0);
  level.m_pointerInside = 0;
}

// Takes the unaccelerated pair, which pointer acceleration does not distort. The values are
// fixed-point with 8 fraction bits and each event adds whole units: 640 is 2.5 and adds 2. Events
// add up until consumePointerDelta fetches the sum.
void WaylandWindow::relativePointerMotion(void* p_data, wl_proxy*, uint32_t, uint32_t, int32_t, int32_t,
                                          int32_t p_dxUnaccelerated, int32_t p_dyUnaccelerated) {
  WaylandWindowLevel& level = waylandWindowOf(p_data)->getLevel();
  level.m_pointerDelta.x += static_cast<int>(static_cast<double>(p_dxUnaccelerated) / 256.0);
  level.m_pointerDelta.y += static_cast<int>(static_cast<double>(p_dyUnaccelerated) / 256.0);
}

// The sum restarts here, so it counts only motion from the moment the lock took hold.
void WaylandWindow::lockedPointerLocked(void* p_data, wl_proxy*) {
  WaylandWindowLevel& level = waylandWindowOf(p_data)->getLevel();
  level.m_locked = 1;
  level.m_pointerDelta = Vector2<int>(0, 0);
  level.m_pointerInside = 0;
}

// The compositor ended the lock for now, but the persistent object stays in its slot. lockPointer
// therefore makes no second one, and a new locked event can follow.
void WaylandWindow::lockedPointerUnlocked(void* p_data, wl_proxy*) {
  WaylandWindowLevel& level = waylandWindowOf(p_data)->getLevel();
  level.m_locked = 0;
  level.m_pointerInside = 0;
}

// Each movement is reported once, because reading resets the sum. With a hidden cursor it first
// retries the lock. While lock or relative pointer exists the delta counts wherever the pointer
// is; otherwise the result tells whether the pointer is on the client area.
bool_t WaylandWindow::consumePointerDelta(Vector2<int>& p_delta) {
  WaylandWindowLevel& level = getLevel();
  if (!windowLevel().m_pointerCursorVisible) {
    (void)lockPointer();
  }
  p_delta = level.m_pointerDelta;
  level.m_pointerDelta = Vector2<int>(0, 0);
  if (level.m_relativePointer != nullptr || level.m_lockedPointer != nullptr) {
    return TRUE;
  }
  return windowLevel().m_pointerOnClient;
}

// Compares objects and not positions: the display's pointer focus must resolve to this very
// window. With no focus fromWindow gives null, and the answer is FALSE.
bool_t WaylandWindow::isPointerOnWindow() const {
  const WaylandSystemDisplay* display = waylandDisplay();
  if (getLevel().m_surface == nullptr || display == nullptr) {
    return FALSE;
  }
  return fromWindow(display->getPointerFocus()) == this ? TRUE : FALSE;
}

// Before the start there is no toplevel, so only the base class is told and start sends the
// request. Leaving the state restores the saved rectangle at once instead of waiting for a
// configure, which may come without a size.
void WaylandWindow::setMaximized(bool_t p_value) {
  Window::setMaximized(p_value);
  WaylandWindowLevel& level = getLevel();
  WindowLevel& base = windowLevel();
  if (level.m_toplevel == nullptr) {
    return;
  }
  if (base.m_maximized) {
    level.m_savedRect = base.m_surfaceRect;
    marshal()(level.m_toplevel, TOPLEVEL_SET_MAXIMIZED);
  } else {
    marshal()(level.m_toplevel, TOPLEVEL_UNSET_MAXIMIZED);
    base.m_surfaceRect = level.m_savedRect;
    updateClientRect();
    rebuildBuffer();
  }
  marshal()(level.m_surface, SURFACE_COMMIT);
  wl<int (*)(wl_display*)>(WL_DISPLAY_FLUSH)(waylandDisplay()->protocolState().m_display);
}

void WaylandWindow::setFullScreen(bool_t p_value) {
  Window::setFullScreen(p_value);
  WaylandWindowLevel& level = getLevel();
  WindowLevel& base = windowLevel();
  if (level.m_toplevel == nullptr) {
    return;
  }
  if (base.m_fullScreen) {
    level.m_savedRect = base.m_surfaceRect;
    marshal()(level.m_toplevel, TOPLEVEL_SET_FULLSCREEN, static_cast<wl_proxy*>(nullptr));
  } else {
    marshal()(level.m_toplevel, TOPLEVEL_UNSET_FULLSCREEN);
    // The saved rectangle is empty if the full screen state came from the compositor, because a
    // configure does not save one. The current size is then kept.
    if (level.m_savedRect.width > 0 && level.m_savedRect.height > 0) {
      base.m_surfaceRect = level.m_savedRect;
      updateClientRect();
      rebuildBuffer();
    }
  }
  marshal()(level.m_surface, SURFACE_COMMIT);
  wl<int (*)(wl_display*)>(WL_DISPLAY_FLUSH)(waylandDisplay()->protocolState().m_display);
}

// The base call has to precede rebuildBuffer, which tests m_swapChained. Switching on frees the
// window's own buffer and takes it off the surface, leaving the surface to the swap chain;
// switching off builds a buffer of the current size.
void WaylandWindow::setSwapChained(bool_t p_swapChained) {
  Window::setSwapChained(p_swapChained);
  WaylandWindowLevel& level = getLevel();
  if (level.m_surface == nullptr) {
    return;
  }
  if (p_swapChained) {
    destroyContentBuffer();
    marshal()(level.m_surface, SURFACE_ATTACH, static_cast<wl_proxy*>(nullptr), 0, 0);
    marshal()(level.m_surface, SURFACE_COMMIT);
  } else {
    rebuildBuffer();
  }
}

// Hands the move or resize over to the compositor, since a Wayland client cannot position its own
// window. The result is FALSE even when the request was sent, so it does not tell whether a drag
// began.
bool_t WaylandWindow::beginDragAction(DecorationZoneEnum p_zone) {
  WaylandSystemDisplay* display = waylandDisplay();
  if (display == nullptr) {
    ZOR_LOG_WARN("Cannot begin drag action with NULL system display");
    return FALSE;
  }
  WaylandWindowLevel& level = getLevel();
  WindowLevel& base = windowLevel();
  // The xdg-shell edges of the border and corner zones, by zone value.
  static const uint32_t s_edges[] = {0, 0, 4, 1, 8, 2, 5, 6, 9, 10};
  // Zones 1 to 9 are accepted. The edge values add up from top 1, bottom 2, left 4 and right 8, so
  // zone 6 gives 5, the top left corner.
  const int32_t zone = static_cast<int32_t>(p_zone);
  if (zone <= 0 || zone > 9 || level.m_toplevel == nullptr) {
    return FALSE;
  }
  wl_proxy* seat = display->protocolState().m_seat;
  if (p_zone == DecorationZoneEnum::CAPTION) {
    // The serial shows the compositor that a real button press led to the request; without a valid
    // one it may ignore the drag.
    marshal()(level.m_toplevel, TOPLEVEL_MOVE, seat, level.m_buttonSerial);
  } else {
    marshal()(level.m_toplevel, TOPLEVEL_RESIZE, seat, level.m_buttonSerial, s_edges[zone]);
  }
  // The compositor takes the button release.
  base.m_buttonStates[0] = 0;
  // The window will not see this release, so the left button is counted as up already. The common
  // flag falls only if neither of the other two buttons is still held.
  if (base.m_buttonStates[1] == 0 && base.m_buttonStates[2] == 0) {
    level.m_anyButtonDown = 0;
  }
  return FALSE;
}

// This event closes a configure sequence, after the toplevel's event has stored the new size. The
// acknowledgement must be sent before the commit inside rebuildBuffer, and m_configured must be
// set before that call or it would return early. The resize event is raised for every configure,
// even when the size is unchanged.
void WaylandWindow::xdgSurfaceConfigure(void* p_data, wl_proxy* p_xdgSurface, uint32_t p_serial) {
  WaylandWindow* window = waylandWindowOf(p_data);
  marshal()(p_xdgSurface, XDG_SURFACE_ACK_CONFIGURE, p_serial);
  window->getLevel().m_configured = 1;
  window->rebuildBuffer();
  window->raiseEvent(window->windowLevel().m_eventResize);
}

// Only records what the compositor decided; the buffer follows in xdgSurfaceConfigure. The flags
// are replaced on each event, so a state missing from the list is off. A size of 0 by 0 leaves the
// choice to the program, which keeps its rectangle.
void WaylandWindow::xdgToplevelConfigure(void* p_data, wl_proxy*, int32_t p_width, int32_t p_height,
                                         wl_array* p_states) {
  WaylandWindow* window = waylandWindowOf(p_data);
  WindowLevel& base = window->windowLevel();
  bool_t maximized = FALSE;
  bool_t fullScreen = FALSE;
  if (p_states != nullptr && p_states->data != nullptr) {
    const uint32_t* states = static_cast<const uint32_t*>(p_states->data);
    // The array's size is in bytes, so 8 bytes hold two states.
    const size_t count = p_states->size / sizeof(uint32_t);
    for (size_t i = 0; i < count; ++i) {
      maximized = maximized || states[i] == TOPLEVEL_STATE_MAXIMIZED ? TRUE : FALSE;
      fullScreen = fullScreen || states[i] == TOPLEVEL_STATE_FULLSCREEN ? TRUE : FALSE;
    }
  }
  base.m_maximized = maximized;
  base.m_fullScreen = fullScreen;
  if (p_width > 0 && p_height > 0) {
    base.m_surfaceRect.width = p_width;
    base.m_surfaceRect.height = p_height;
    window->updateClientRect();
  }
}

void WaylandWindow::xdgToplevelClose(void* p_data, wl_proxy*) { waylandWindowOf(p_data); }

}  // namespace zor
