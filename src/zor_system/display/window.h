// Window, what the X11 and Wayland windows share: name, caption, icon, mode and decoration flags,
// the surface and client rectangles with the rules for changing them in each mode, the event
// callbacks and named event data, placement by an anchored rectangle on the monitor under the
// pointer, relative pointer motion, and the custom decoration that an undecorated window draws
// itself: the hit test of its zones and title bar buttons, the mouse handling of the buttons and
// the drag actions that move and resize it. WWindow creates it as the inner object of a window of
// another module; alone it shows nothing, and its operations that need a back end answer false.
//
// A window is driven by one thread (the one that calls its display's handleEvents), so it takes no
// lock.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

class Window;

// The title bar buttons, as getTitleBarButton numbers them.
enum class TitleBarButtonEnum : uint32_t { NONE = 0, MINIMIZE = 1, MAXIMIZE = 2, CLOSE = 3 };

// A title bar button's look: 0 normal, 1 hovered, 2 pressed.
enum class TitleBarButtonStateEnum : uint32_t { NORMAL = 0, HOVERED = 1, PRESSED = 2 };

struct WindowLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("Window", ZOR_WINDOW_CLASS_GUID)

  WindowLevel() = default;
  WindowLevel(const WindowLevel&) = delete;
  WindowLevel& operator=(const WindowLevel&) = delete;

  // The values of a new window; the owner and the event data map are kept.
  void init_This();
  // Gives back the icon and the display and forgets the event data.
  void release_This();

  // Set once by the window's constructor.
  Window* m_owner = nullptr;

  String m_name;
  String m_caption;
  // Position in screen pixels, size in logical units.
  Rect<double> m_surfaceRect;
  // The drawable part inside the decoration, relative to the window.
  Rect<double> m_clientRect;
  bool_t m_pointerCursorVisible = TRUE;
  bool_t m_movable = TRUE;
  bool_t m_sizable = TRUE;
  bool_t m_minimized = FALSE;
  bool_t m_maximized = FALSE;
  bool_t m_fullScreen = FALSE;
  bool_t m_decoration = TRUE;
  // The program draws the decoration itself.
  bool_t m_customDecoration = FALSE;
  bool_t m_visible = TRUE;
  bool_t m_clipboardMonitor = FALSE;
  uint32_t m_titleBarSize = 32;
  ColorRGB<float> m_titleBarColor;
  uint32_t m_frameBorderSize = 1;
  ColorRGB<float> m_frameBorderColor;
  uint32_t m_basketBorderSize = 0;
  ColorRGB<float> m_basketBorderColor;
  uint32_t m_innerBorderSize = 0;
  ColorRGB<float> m_innerBorderColor;
  // The width of the resize zones.
  uint32_t m_hitBorderSize = 6;
  // TitleBarButtonStateEnum values.
  uint32_t m_minimizeButtonState = 0;
  uint32_t m_maximizeButtonState = 0;
  uint32_t m_closeButtonState = 0;
  // TitleBarButtonEnum of the button pressed, and DecorationZoneEnum of the zone a press went down
  // on.
  uint32_t m_pressedButton = 0;
  uint32_t m_pressedZone = 0;
  // The window icon, retained.
  IImage* m_image = nullptr;
  // The back end holds the pointer while a button is down on the window.
  bool_t m_pointerGrabbed = FALSE;
  bool_t m_pointerOnClient = TRUE;
  // From a resize step of a drag or a configure change with the left button down until the
  // button is up again.
  bool_t m_resizing = FALSE;
  // 1 while the left, middle and right buttons are held.
  uint32_t m_buttonStates[3] = {0, 0, 0};
  bool_t m_focused = FALSE;
  // The SystemPointerCursorEnum value last set for a decoration zone; 0 when none.
  uint32_t m_cursorOverride = 0;
  Vector2<int> m_dragStartPointer;
  Rect<double> m_dragStartRect;
  bool_t m_dragging = FALSE;
  DecorationZoneEnum m_dragZone = DecorationZoneEnum::NONE;
  // Retained.
  ISystemDisplay* m_systemDisplay = nullptr;
  HashMap<String, void*> m_eventData;
  bool_t m_swapChained = FALSE;

  WindowEvent_FUNC m_eventActivate = nullptr;
  WindowEvent_FUNC m_eventDeactivate = nullptr;
  WindowButtonEvent_FUNC m_eventClick = nullptr;
  WindowButtonEvent_FUNC m_eventDblClick = nullptr;
  WindowEvent_FUNC m_eventGotFocus = nullptr;
  WindowEvent_FUNC m_eventLostFocus = nullptr;
  WindowEvent_FUNC m_eventClipboardUpdate = nullptr;
  WindowKeyEvent_FUNC m_eventKeyDown = nullptr;
  WindowKeyEvent_FUNC m_eventKeyUp = nullptr;
  WindowEvent_FUNC m_eventLoad = nullptr;
  WindowEvent_FUNC m_eventUnload = nullptr;
  WindowMouseEvent_FUNC m_eventMouseDown = nullptr;
  WindowMouseEvent_FUNC m_eventMouseMove = nullptr;
  WindowMouseEvent_FUNC m_eventMouseUp = nullptr;
  WindowWheelEvent_FUNC m_eventMouseWheel = nullptr;
  WindowMouseEvent_FUNC m_eventTimer = nullptr;
  WindowEvent_FUNC m_eventPaint = nullptr;
  WindowEvent_FUNC m_eventDisplayScalingChange = nullptr;
  WindowEvent_FUNC m_eventDisplayLayoutChange = nullptr;
  WindowEvent_FUNC m_eventSetCursor = nullptr;
  WindowEvent_FUNC m_eventResize = nullptr;
  WindowEvent_FUNC m_eventMainLoop = nullptr;
  WindowEvent_FUNC m_eventExit = nullptr;
};

template <typename Owner>
class WindowReservedT final : public WindowReserved {
 public:
  explicit WindowReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~WindowReservedT() override {}
  WindowReservedT(const WindowReservedT&) = delete;
  WindowReservedT& operator=(const WindowReservedT&) = delete;

  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  // A null display is refused with a WARN line; the display held before is released.
  void setSystemDisplay(ISystemDisplay* p_display) override {
    if (p_display == nullptr) {
      ZOR_LOG_WARN("Cannot set NULL system display");
      return;
    }
    zor_replaceHeld(level().m_systemDisplay, p_display);
  }
  uint32_t getMinimizeButtonState() const override { return level().m_minimizeButtonState; }
  uint32_t getMaximizeButtonState() const override { return level().m_maximizeButtonState; }
  uint32_t getCloseButtonState() const override { return level().m_closeButtonState; }
  void destroy() override { delete this; }

 private:
  WindowLevel& level() const { return m_object->getOwnLevel(); }

  Owner* m_object;
};

class Window : public ObjectLevelT<Window, ObjectT<IWindow>, WindowLevel, WindowReservedT> {
 public:
  Window();
  // Untracks the window from its display and releases the display.
  ~Window() override;

  bool_t start() override { return FALSE; }
  bool_t stop() override { return FALSE; }
  bool_t isRunning() const override { return FALSE; }
  void updateRect() override {}
  void updateCaption() override {}
  void updateImage() override {}
  const String& getName() const override { return getLevel().m_name; }
  // Ignored once the window runs.
  void setName(const String& p_name) override;
  const String& getCaption() const override { return getLevel().m_caption; }
  void setCaption(const String& p_caption) override;
  IImage* getImage() const override { return getLevel().m_image; }
  void setImage(IImage* p_image) override;
  bool_t drawImage(const IImage*) override { return FALSE; }
  bool_t setPointerCursor(const IImage*, const IImage*, const IImage*, const Vector2<int>&, PointerCursorTypeEnum,
                          double, bool_t) override {
    return FALSE;
  }
  bool_t setSystemPointerCursor(SystemPointerCursorEnum, bool_t) override { return FALSE; }
  void showPointerCursor(bool_t p_show) override { getLevel().m_pointerCursorVisible = p_show; }
  bool_t isPointerCursorVisible() override { return getLevel().m_pointerCursorVisible; }
  bool_t isMovable() const override { return getLevel().m_movable; }
  void setMovable(bool_t p_value) override { getLevel().m_movable = p_value; }
  bool_t isSizable() const override { return getLevel().m_sizable; }
  void setSizable(bool_t p_value) override { getLevel().m_sizable = p_value; }
  bool_t isMinimized() const override { return getLevel().m_minimized; }
  void setMinimized(bool_t p_value) override { getLevel().m_minimized = p_value; }
  bool_t isMaximized() const override { return getLevel().m_maximized; }
  void setMaximized(bool_t p_value) override { getLevel().m_maximized = p_value; }
  bool_t isFullScreen() const override { return getLevel().m_fullScreen; }
  void setFullScreen(bool_t p_value) override { getLevel().m_fullScreen = p_value; }
  bool_t isVisible() const override { return getLevel().m_visible; }
  void setVisible(bool_t p_value) override { getLevel().m_visible = p_value; }
  bool_t hasDecoration() const override { return getLevel().m_decoration; }
  void setDecoration(bool_t p_value) override;
  bool_t hasCustomDecoration() const override { return getLevel().m_customDecoration; }
  void setCustomDecoration(bool_t p_value) override;
  bool_t hasClipboardMonitor() const override { return getLevel().m_clipboardMonitor; }
  void setClipboardMonitor(bool_t p_value) override { getLevel().m_clipboardMonitor = p_value; }
  // In pixels: the stored size times the display scaling, truncated.
  uint32_t getTitleBarSize() const override { return scaled(getLevel().m_titleBarSize); }
  void setTitleBarSize(uint32_t p_size) override;
  const ColorRGB<float>& getTitleBarColor() const override { return getLevel().m_titleBarColor; }
  ColorRGB<float>& getMutableTitleBarColor() override { return getLevel().m_titleBarColor; }
  void setTitleBarColor(const ColorRGB<float>& p_color) override { getLevel().m_titleBarColor = p_color; }
  uint32_t getFrameBorderSize() const override { return getLevel().m_frameBorderSize; }
  void setFrameBorderSize(uint32_t p_size) override;
  const ColorRGB<float>& getFrameBorderColor() const override { return getLevel().m_frameBorderColor; }
  ColorRGB<float>& getMutableFrameBorderColor() override { return getLevel().m_frameBorderColor; }
  void setFrameBorderColor(const ColorRGB<float>& p_color) override { getLevel().m_frameBorderColor = p_color; }
  // In pixels, as the title bar.
  uint32_t getBasketBorderSize() const override { return scaled(getLevel().m_basketBorderSize); }
  void setBasketBorderSize(uint32_t p_size) override;
  const ColorRGB<float>& getBasketBorderColor() const override { return getLevel().m_basketBorderColor; }
  ColorRGB<float>& getMutableBasketBorderColor() override { return getLevel().m_basketBorderColor; }
  void setBasketBorderColor(const ColorRGB<float>& p_color) override { getLevel().m_basketBorderColor = p_color; }
  uint32_t getInnerBorderSize() const override { return getLevel().m_innerBorderSize; }
  void setInnerBorderSize(uint32_t p_size) override;
  const ColorRGB<float>& getInnerBorderColor() const override { return getLevel().m_innerBorderColor; }
  ColorRGB<float>& getMutableInnerBorderColor() override { return getLevel().m_innerBorderColor; }
  void setInnerBorderColor(const ColorRGB<float>& p_color) override { getLevel().m_innerBorderColor = p_color; }
  // In pixels, as the title bar.
  uint32_t getHitBorderSize() const override { return scaled(getLevel().m_hitBorderSize); }
  void setHitBorderSize(uint32_t p_size) override { getLevel().m_hitBorderSize = p_size; }
  bool_t hasCustomDragAreas() const override { return TRUE; }
  // Notes the zone, the surface rectangle and the pointer; the iterations move from there.
  bool_t beginDragAction(DecorationZoneEnum p_zone) override;
  // Moves the window by the pointer's travel (caption) or resizes it by the travel over the
  // oversizing factor (borders), then raises Resize.
  void iterateDragAction() override;
  void endDragAction() override {}
  bool_t isOutOfFocus() const override { return getLevel().m_focused ? FALSE : TRUE; }
  void setFocus() override {}
  bool_t isResizing() const override { return getLevel().m_resizing; }
  bool_t isPointerOnClient() const override { return getLevel().m_pointerOnClient; }
  bool_t isPointerOnWindow() const override { return FALSE; }
  // The pointer's offset from the window's centre, after which the pointer goes back there.
  bool_t consumePointerDelta(Vector2<int>& p_delta) override;
  const Rect<double>& getSurfaceRect() const override { return getLevel().m_surfaceRect; }
  const Rect<double>& getClientRect() const override { return getLevel().m_clientRect; }
  // Refused in full screen, minimized and maximized mode; with p_client set the position is the
  // client area's, and the window keeps its size.
  void setPosition(const Vector2<double>& p_position, bool_t p_client) override;
  // Refused as setPosition; sizes below 100 become 100. With p_client set the size is the client
  // area's.
  void setSize(const RectSize<double>& p_size, bool_t p_client) override;
  void setRect(const Rect<double>& p_rect, bool_t p_client) override;
  // Places the window by the anchored rectangle on the monitor under the pointer, or on the
  // primary monitor when the pointer's position is not known.
  void setExtRect(const ExtRect<double>& p_rect, bool_t p_client) override;
  double getDPIScaleFactor() const override { return 1.0; }
  double getDisplayScaling() const override { return 1.0; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  void setEventActivate(WindowEvent_FUNC p_event) override { getLevel().m_eventActivate = p_event; }
  void setEventDeactivate(WindowEvent_FUNC p_event) override { getLevel().m_eventDeactivate = p_event; }
  void setEventClick(WindowButtonEvent_FUNC p_event) override { getLevel().m_eventClick = p_event; }
  void setEventDblClick(WindowButtonEvent_FUNC p_event) override { getLevel().m_eventDblClick = p_event; }
  void setEventGotFocus(WindowEvent_FUNC p_event) override { getLevel().m_eventGotFocus = p_event; }
  void setEventLostFocus(WindowEvent_FUNC p_event) override { getLevel().m_eventLostFocus = p_event; }
  void setEventClipboardUpdate(WindowEvent_FUNC p_event) override { getLevel().m_eventClipboardUpdate = p_event; }
  void setEventKeyDown(WindowKeyEvent_FUNC p_event) override { getLevel().m_eventKeyDown = p_event; }
  void setEventKeyUp(WindowKeyEvent_FUNC p_event) override { getLevel().m_eventKeyUp = p_event; }
  void setEventLoad(WindowEvent_FUNC p_event) override { getLevel().m_eventLoad = p_event; }
  void setEventUnload(WindowEvent_FUNC p_event) override { getLevel().m_eventUnload = p_event; }
  void setEventMouseDown(WindowMouseEvent_FUNC p_event) override { getLevel().m_eventMouseDown = p_event; }
  void setEventMouseMove(WindowMouseEvent_FUNC p_event) override { getLevel().m_eventMouseMove = p_event; }
  void setEventMouseUp(WindowMouseEvent_FUNC p_event) override { getLevel().m_eventMouseUp = p_event; }
  void setEventMouseWheel(WindowWheelEvent_FUNC p_event) override { getLevel().m_eventMouseWheel = p_event; }
  void setEventTimer(WindowMouseEvent_FUNC p_event) override { getLevel().m_eventTimer = p_event; }
  void setEventPaint(WindowEvent_FUNC p_event) override { getLevel().m_eventPaint = p_event; }
  void setEventDisplayScalingChange(WindowEvent_FUNC p_event) override {
    getLevel().m_eventDisplayScalingChange = p_event;
  }
  void setEventDisplayLayoutChange(WindowEvent_FUNC p_event) override {
    getLevel().m_eventDisplayLayoutChange = p_event;
  }
  void setEventSetCursor(WindowEvent_FUNC p_event) override { getLevel().m_eventSetCursor = p_event; }
  void setEventResize(WindowEvent_FUNC p_event) override { getLevel().m_eventResize = p_event; }
  void setEventMainLoop(WindowEvent_FUNC p_event) override { getLevel().m_eventMainLoop = p_event; }
  void setEventExit(WindowEvent_FUNC p_event) override { getLevel().m_eventExit = p_event; }
  WindowEvent_FUNC getEventActivate() const override { return getLevel().m_eventActivate; }
  WindowEvent_FUNC getEventDeactivate() const override { return getLevel().m_eventDeactivate; }
  WindowButtonEvent_FUNC getEventClick() const override { return getLevel().m_eventClick; }
  WindowButtonEvent_FUNC getEventDblClick() const override { return getLevel().m_eventDblClick; }
  WindowEvent_FUNC getEventGotFocus() const override { return getLevel().m_eventGotFocus; }
  WindowEvent_FUNC getEventLostFocus() const override { return getLevel().m_eventLostFocus; }
  WindowEvent_FUNC getEventClipboardUpdate() const override { return getLevel().m_eventClipboardUpdate; }
  WindowKeyEvent_FUNC getEventKeyDown() const override { return getLevel().m_eventKeyDown; }
  WindowKeyEvent_FUNC getEventKeyUp() const override { return getLevel().m_eventKeyUp; }
  WindowEvent_FUNC getEventLoad() const override { return getLevel().m_eventLoad; }
  WindowEvent_FUNC getEventUnload() const override { return getLevel().m_eventUnload; }
  WindowMouseEvent_FUNC getEventMouseDown() const override { return getLevel().m_eventMouseDown; }
  WindowMouseEvent_FUNC getEventMouseMove() const override { return getLevel().m_eventMouseMove; }
  WindowMouseEvent_FUNC getEventMouseUp() const override { return getLevel().m_eventMouseUp; }
  WindowWheelEvent_FUNC getEventMouseWheel() const override { return getLevel().m_eventMouseWheel; }
  WindowMouseEvent_FUNC getEventTimer() const override { return getLevel().m_eventTimer; }
  WindowEvent_FUNC getEventPaint() const override { return getLevel().m_eventPaint; }
  WindowEvent_FUNC getEventDisplayScalingChange() const override { return getLevel().m_eventDisplayScalingChange; }
  WindowEvent_FUNC getEventDisplayLayoutChange() const override { return getLevel().m_eventDisplayLayoutChange; }
  WindowEvent_FUNC getEventSetCursor() const override { return getLevel().m_eventSetCursor; }
  WindowEvent_FUNC getEventResize() const override { return getLevel().m_eventResize; }
  WindowEvent_FUNC getEventMainLoop() const override { return getLevel().m_eventMainLoop; }
  WindowEvent_FUNC getEventExit() const override { return getLevel().m_eventExit; }
  // A name keeps its first pointer until it is removed with a null one.
  void setEventData(const String& p_name, void* p_data) override;
  void* getEventData(const String& p_name) const override;
  uintptr_t getOSWindow() override { return 0; }
  uintptr_t getOSSurface() override { return 0; }
  uintptr_t getOSInstance() override { return 0; }
  uintptr_t getOSDisplay() override { return 0; }
  uintptr_t getOSScreen() override { return 0; }
  uint32_t getOriginThreadId() override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::NONE; }
  bool_t clearClipboard() override { return FALSE; }
  bool_t isStringAvailableFromClipboard() const override { return FALSE; }
  bool_t getStringFromClipboard(String&) const override { return FALSE; }
  bool_t setStringToClipboard(const String&) override { return FALSE; }
  bool_t isImageAvailableFromClipboard() const override { return FALSE; }
  bool_t getImageFromClipboard(IImage*&) const override { return FALSE; }
  bool_t setImageToClipboard(const IImage*) override { return FALSE; }
  bool_t isCustomDataAvailableFromClipboard(const String&) const override { return FALSE; }
  bool_t getAvailableCustomFormatsFromClipboard(List<String>&) const override { return FALSE; }
  bool_t getCustomDataFromClipboard(const String&, Array<unsigned char>&) const override { return FALSE; }
  bool_t setCustomDataToClipboard(const String&, const Array<unsigned char>&) override { return FALSE; }
  bool_t isFileListAvailableFromClipboard() const override { return FALSE; }
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>&) const override { return FALSE; }
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>&) override { return FALSE; }
  bool_t getCustomObjectFromClipboard(const String&, IObject*&) const override { return FALSE; }
  bool_t setCustomObjectToClipboard(const String&, IObject*) override { return FALSE; }
  ISystemDisplay* getSystemDisplay() const override { return getLevel().m_systemDisplay; }
  bool_t isSwapChained() const override { return getLevel().m_swapChained; }
  void setSwapChained(bool_t p_swapChained) override { getLevel().m_swapChained = p_swapChained; }
  WindowReserved* getWindowReserved() const override { return getLevelReserved(); }

  // The custom decoration, for the back ends' event handling; x and y in window pixels.
  DecorationZoneEnum getDecorationZone(int32_t p_x, int32_t p_y) const;
  TitleBarButtonEnum getTitleBarButton(int32_t p_x) const;
  // TRUE when the event concerned the decoration: the back end then passes it on to no client
  // callback. The button arguments are non-zero for the buttons pressed, held or released.
  bool_t handleDecorationMouseDown(int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y);
  bool_t handleDecorationMouseMove(int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y);
  bool_t handleDecorationMouseUp(int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y);
  // Once the display has handled its events: a resize that a drag or the window manager started
  // ends with Resize and Paint when the left button is up.
  static void checkDragResize(Window* p_window);

  // Recomputes the client rectangle from the surface rectangle and the decoration.
  void updateClientRect();
  // The object the window is handed out as (a wrapper's, or this one).
  IWindow* topWindow() const;

 protected:
  // The window's own fields, for the back ends whose level hides this one.
  WindowLevel& windowLevel() { return getLevel(); }
  const WindowLevel& windowLevel() const { return getLevel(); }
  void raiseEvent(WindowEvent_FUNC p_event) {
    if (p_event != nullptr) {
      p_event(topWindow());
    }
  }

 private:
  uint32_t scaled(uint32_t p_size) const;
  // Applies a rectangle built by a setter: the client conversion, the new client rectangle, and
  // updateRect when the surface changed.
  void applyRect(Rect<double> p_rect, bool_t p_client, bool_t p_keepSize);
  // The title bar, basket and border sizes in pixels of the client conversion.
  void decorationSizes(double& p_title, double& p_basket, double& p_border) const;
  void placeOnMonitor(const ExtRect<double>& p_rect, const MonitorDisplay& p_monitor, bool_t p_addPosition);
};

// The factor by which a monitor's size is divided to give the room windows are laid out in.
double zor_getMonitorLayoutFactor(const MonitorDisplay& p_monitor);

// Draws a monochrome cursor into p_color, as large as p_xorMask: the mask's shape in black with a
// one-pixel white outline, so that it shows on any background; the rest is left transparent.
void zor_drawMonochromeCursor(IImage* p_color, const IImage* p_xorMask, uint32_t p_width, uint32_t p_height);

}  // namespace zor
