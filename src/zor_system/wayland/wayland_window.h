// WaylandWindow, one xdg-shell toplevel on a WaylandSystemDisplay: its content is a single
// shared-memory buffer that drawImage fills, rebuilt at every configure; it sets pointer cursors
// from images or from the display's cursor theme, locks the pointer and adds up relative motion
// while the pointer is hidden, and hands interactive moves and resizes to the compositor. The
// display raises the input events on it, finding it as the user data of its surface.
//
// Every operation runs on the thread that drives the display; the window takes no lock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/display/window.h"

struct wl_proxy;
struct wl_array;

namespace zor {

class WaylandSystemDisplay;

struct WaylandWindowLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("WaylandWindow", ZOR_WAYLAND_WINDOW_CLASS_GUID)

  WaylandWindowLevel() = default;
  WaylandWindowLevel(const WaylandWindowLevel&) = delete;
  WaylandWindowLevel& operator=(const WaylandWindowLevel&) = delete;

  // Not started. The release step does nothing: the window ends its protocol objects itself,
  // since it knows its display.
  void init_This();

  wl_proxy* m_surface = nullptr;
  wl_proxy* m_buffer = nullptr;
  // The content buffer's pixels, m_mappedSize bytes.
  void* m_pixels = nullptr;
  size_t m_mappedSize = 0;
  int32_t m_bufferWidth = 0;
  int32_t m_bufferHeight = 0;
  wl_proxy* m_xdgSurface = nullptr;
  wl_proxy* m_toplevel = nullptr;
  // 1 once the compositor sent the first configure: a buffer attached before it is a protocol
  // error that ends the connection.
  uint8_t m_configured = 0;
  // Written by the display's pointer listeners.
  uint32_t m_buttonSerial = 0;
  uint32_t m_enterSerial = 0;
  Vector2<int> m_pointerDelta;
  uint8_t m_pointerInside = 0;
  Vector2<int> m_lastPosition;
  uint8_t m_anyButtonDown = 0;
  wl_proxy* m_relativePointer = nullptr;
  wl_proxy* m_lockedPointer = nullptr;
  uint8_t m_locked = 0;
  wl_proxy* m_cursorSurface = nullptr;
  wl_proxy* m_cursorBuffer = nullptr;
  Vector2<int> m_cursorHotSpot;
  // Milliseconds of the compositor's clock of the last left, middle and right press.
  uint64_t m_lastPressTime[3] = {0, 0, 0};
  wl_proxy* m_temporaryCursorSurface = nullptr;
  // The surface rectangle before the window was maximized or made full screen.
  Rect<double> m_savedRect;
};

class WaylandWindow : public ObjectLevelT<WaylandWindow, Window, WaylandWindowLevel> {
 public:
  ~WaylandWindow() override;

  bool_t start() override;
  bool_t stop() override;
  bool_t isRunning() const override { return getLevel().m_surface != nullptr ? TRUE : FALSE; }
  // Rebuilds the content buffer at the new size.
  void updateRect() override;
  void updateCaption() override {}
  void updateImage() override;
  // Copies the image into the content buffer from its origin; an image that is not 32 bits per
  // pixel or not the buffer's size is refused.
  bool_t drawImage(const IImage* p_image) override;
  bool_t setPointerCursor(const IImage* p_color, const IImage* p_andMask, const IImage* p_xorMask,
                          const Vector2<int>& p_hotSpot, PointerCursorTypeEnum p_type, double p_scale,
                          bool_t p_flag) override;
  bool_t setSystemPointerCursor(SystemPointerCursorEnum p_cursor, bool_t p_temporary) override;
  void showPointerCursor(bool_t p_show) override;
  void setMaximized(bool_t p_value) override;
  void setFullScreen(bool_t p_value) override;
  void setSwapChained(bool_t p_swapChained) override;
  // Hands a move or resize to the compositor; always FALSE, since no drag loop of the window runs.
  bool_t beginDragAction(DecorationZoneEnum p_zone) override;
  void iterateDragAction() override {}
  void endDragAction() override {}
  void setFocus() override {}
  bool_t isPointerOnWindow() const override;
  bool_t consumePointerDelta(Vector2<int>& p_delta) override;
  double getDPIScaleFactor() const override { return 1.0; }
  double getDisplayScaling() const override { return 1.0; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  uintptr_t getOSWindow() override { return reinterpret_cast<uintptr_t>(getLevel().m_surface); }
  uintptr_t getOSDisplay() override;
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }

  // The window behind a surface's user data, null for none or another kind of window.
  static WaylandWindow* fromWindow(IWindow* p_window);
  // The display's access to the state its listeners write.
  WaylandWindowLevel& waylandState() { return getLevel(); }
  WindowLevel& baseState() { return windowLevel(); }
  using Window::raiseEvent;
  // Client coordinates: relative to the client area when the program draws the decoration.
  Vector2<int> clientPoint(int32_t p_x, int32_t p_y) const;

  // The listeners, each with the window as its user data; public so that they can be driven
  // without a compositor.
  static void xdgSurfaceConfigure(void* p_data, wl_proxy* p_xdgSurface, uint32_t p_serial);
  static void xdgToplevelConfigure(void* p_data, wl_proxy* p_toplevel, int32_t p_width, int32_t p_height,
                                   wl_array* p_states);
  static void xdgToplevelClose(void* p_data, wl_proxy* p_toplevel);
  static void relativePointerMotion(void* p_data, wl_proxy* p_relativePointer, uint32_t p_timeHigh,
                                    uint32_t p_timeLow, int32_t p_dx, int32_t p_dy, int32_t p_dxUnaccelerated,
                                    int32_t p_dyUnaccelerated);
  static void lockedPointerLocked(void* p_data, wl_proxy* p_lockedPointer);
  static void lockedPointerUnlocked(void* p_data, wl_proxy* p_lockedPointer);

  // The content buffer of the current surface size; none when the backing file cannot be made.
  void rebuildBuffer();
  bool_t lockPointer();
  void unlockPointer();

 private:
  WaylandSystemDisplay* waylandDisplay() const;
  void releaseProtocolObjects();
  void destroyContentBuffer();
  // Makes a cursor buffer of the BGRA picture p_source (already at its final size) and shows it.
  bool_t showCursorPicture(const IImage* p_source, const Vector2<int>& p_hotSpot, const char* p_type);
  bool_t attachCursor(wl_proxy* p_buffer, int32_t p_width, int32_t p_height, const Vector2<int>& p_hotSpot,
                      bool_t p_temporary, bool_t p_damageBuffer);
  void sendCursor(wl_proxy* p_surface, const Vector2<int>& p_hotSpot);
};

// The unlinked, sized temporary file that a shared-memory buffer is made on, or -1.
int32_t zor_createWaylandShmFile(const char* p_prefix, size_t p_size);
// The cursor theme's first and second name of a system pointer shape.
void zor_getWaylandCursorNames(SystemPointerCursorEnum p_cursor, const char*& p_first, const char*& p_second);

}  // namespace zor
