// One top-level window on a display: its state, rectangles, decoration, pointer cursor and event
// callbacks, and the clipboard as the window sees it. A window belongs to the thread that started
// it, and every callback runs inside that thread's handleEvents, with the window first.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/string.h"

namespace zor {

class IImage;
class ISystemDisplay;
class IWindow;

// The callbacks, by their arguments after the window: none; the button (1 left, 2 middle, 3
// right); the typed character and the key; left, middle and right (1 for a button the event
// concerns) then x and y in window pixels; the wheel step (+1 or -1) then x and y.
typedef void (*WindowEvent_FUNC)(IWindow* p_window);
typedef void (*WindowButtonEvent_FUNC)(IWindow* p_window, int32_t p_button);
typedef void (*WindowKeyEvent_FUNC)(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key);
typedef void (*WindowMouseEvent_FUNC)(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right,
                                      int32_t p_x, int32_t p_y);
typedef void (*WindowWheelEvent_FUNC)(IWindow* p_window, int32_t p_step, int32_t p_x, int32_t p_y);

// Frozen order. The display binds itself to the windows it creates, and the graphics context reads
// the title bar buttons' looks (0 normal, 1 hovered, 2 pressed) of a custom decoration.
class WindowReserved {
 public:
  virtual ~WindowReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void setSystemDisplay(ISystemDisplay* p_display) = 0;
  virtual uint32_t getMinimizeButtonState() const = 0;
  virtual uint32_t getMaximizeButtonState() const = 0;
  virtual uint32_t getCloseButtonState() const = 0;
  virtual void destroy() = 0;
};

inline WindowReserved::~WindowReserved() {}

// The name can change only while the window is not running. The rectangle setters pass their
// client flag on: the values describe the client area when it is set.
#define ZOR_WINDOW_OPERATIONS(X)                                                                                       \
  X(CHECKED, bool_t, start, (), (), )                                                                                  \
  X(CHECKED, bool_t, stop, (), (), )                                                                                   \
  X(PLAIN, bool_t, isRunning, (), (), const)                                                                           \
  X(PLAIN, void, updateRect, (), (), )                                                                                 \
  X(PLAIN, void, updateCaption, (), (), )                                                                              \
  X(PLAIN, void, updateImage, (), (), )                                                                                \
  X(PLAIN, const String&, getName, (), (), const)                                                                      \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                                          \
  X(PLAIN, const String&, getCaption, (), (), const)                                                                   \
  X(PLAIN, void, setCaption, (const String& p_caption), (p_caption), )                                                 \
  X(PLAIN, IImage*, getImage, (), (), const)                                                                           \
  X(PLAIN, void, setImage, (IImage* p_image), (p_image), )                                                             \
  X(CHECKED, bool_t, drawImage, (const IImage* p_image), (p_image), )                                                  \
  X(CHECKED, bool_t, setPointerCursor,                                                                                 \
    (const IImage* p_color, const IImage* p_andMask, const IImage* p_xorMask, const Vector2<int>& p_hotSpot,           \
     PointerCursorTypeEnum p_type, double p_scale, bool_t p_temporary),                                                \
    (p_color, p_andMask, p_xorMask, p_hotSpot, p_type, p_scale, p_temporary), )                                        \
  X(CHECKED, bool_t, setSystemPointerCursor, (SystemPointerCursorEnum p_cursor, bool_t p_temporary),                   \
    (p_cursor, p_temporary), )                                                                                         \
  X(PLAIN, void, showPointerCursor, (bool_t p_show), (p_show), )                                                       \
  X(PLAIN, bool_t, isPointerCursorVisible, (), (), )                                                                   \
  X(PLAIN, bool_t, isMovable, (), (), const)                                                                           \
  X(PLAIN, void, setMovable, (bool_t p_value), (p_value), )                                                            \
  X(PLAIN, bool_t, isSizable, (), (), const)                                                                           \
  X(PLAIN, void, setSizable, (bool_t p_value), (p_value), )                                                            \
  X(PLAIN, bool_t, isMinimized, (), (), const)                                                                         \
  X(PLAIN, void, setMinimized, (bool_t p_value), (p_value), )                                                          \
  X(PLAIN, bool_t, isMaximized, (), (), const)                                                                         \
  X(PLAIN, void, setMaximized, (bool_t p_value), (p_value), )                                                          \
  X(PLAIN, bool_t, isFullScreen, (), (), const)                                                                        \
  X(PLAIN, void, setFullScreen, (bool_t p_value), (p_value), )                                                         \
  X(PLAIN, bool_t, isVisible, (), (), const)                                                                           \
  X(PLAIN, void, setVisible, (bool_t p_value), (p_value), )                                                            \
  X(PLAIN, bool_t, hasDecoration, (), (), const)                                                                       \
  X(PLAIN, void, setDecoration, (bool_t p_value), (p_value), )                                                         \
  X(PLAIN, bool_t, hasCustomDecoration, (), (), const)                                                                 \
  X(PLAIN, void, setCustomDecoration, (bool_t p_value), (p_value), )                                                   \
  X(PLAIN, bool_t, hasClipboardMonitor, (), (), const)                                                                 \
  X(PLAIN, void, setClipboardMonitor, (bool_t p_value), (p_value), )                                                   \
  X(PLAIN, uint32_t, getTitleBarSize, (), (), const)                                                                   \
  X(PLAIN, void, setTitleBarSize, (uint32_t p_size), (p_size), )                                                       \
  X(PLAIN, const ColorRGB<float>&, getTitleBarColor, (), (), const)                                                    \
  X(PLAIN, ColorRGB<float>&, getMutableTitleBarColor, (), (), )                                                        \
  X(PLAIN, void, setTitleBarColor, (const ColorRGB<float>& p_color), (p_color), )                                      \
  X(PLAIN, uint32_t, getFrameBorderSize, (), (), const)                                                                \
  X(PLAIN, void, setFrameBorderSize, (uint32_t p_size), (p_size), )                                                    \
  X(PLAIN, const ColorRGB<float>&, getFrameBorderColor, (), (), const)                                                 \
  X(PLAIN, ColorRGB<float>&, getMutableFrameBorderColor, (), (), )                                                     \
  X(PLAIN, void, setFrameBorderColor, (const ColorRGB<float>& p_color), (p_color), )                                   \
  X(PLAIN, uint32_t, getBasketBorderSize, (), (), const)                                                               \
  X(PLAIN, void, setBasketBorderSize, (uint32_t p_size), (p_size), )                                                   \
  X(PLAIN, const ColorRGB<float>&, getBasketBorderColor, (), (), const)                                                \
  X(PLAIN, ColorRGB<float>&, getMutableBasketBorderColor, (), (), )                                                    \
  X(PLAIN, void, setBasketBorderColor, (const ColorRGB<float>& p_color), (p_color), )                                  \
  X(PLAIN, uint32_t, getInnerBorderSize, (), (), const)                                                                \
  X(PLAIN, void, setInnerBorderSize, (uint32_t p_size), (p_size), )                                                    \
  X(PLAIN, const ColorRGB<float>&, getInnerBorderColor, (), (), const)                                                 \
  X(PLAIN, ColorRGB<float>&, getMutableInnerBorderColor, (), (), )                                                     \
  X(PLAIN, void, setInnerBorderColor, (const ColorRGB<float>& p_color), (p_color), )                                   \
  X(PLAIN, uint32_t, getHitBorderSize, (), (), const)                                                                  \
  X(PLAIN, void, setHitBorderSize, (uint32_t p_size), (p_size), )                                                      \
  X(PLAIN, bool_t, hasCustomDragAreas, (), (), const)                                                                  \
  X(CHECKED, bool_t, beginDragAction, (DecorationZoneEnum p_zone), (p_zone), )                                         \
  X(PLAIN, void, iterateDragAction, (), (), )                                                                          \
  X(PLAIN, void, endDragAction, (), (), )                                                                              \
  X(PLAIN, bool_t, isOutOfFocus, (), (), const)                                                                        \
  X(PLAIN, void, setFocus, (), (), )                                                                                   \
  X(PLAIN, bool_t, isResizing, (), (), const)                                                                          \
  X(PLAIN, bool_t, isPointerOnClient, (), (), const)                                                                   \
  X(PLAIN, bool_t, isPointerOnWindow, (), (), const)                                                                   \
  X(CHECKED, bool_t, consumePointerDelta, (Vector2<int>& p_delta), (p_delta), )                                        \
  X(PLAIN, const Rect<double>&, getSurfaceRect, (), (), const)                                                         \
  X(PLAIN, const Rect<double>&, getClientRect, (), (), const)                                                          \
  X(PLAIN, void, setPosition, (const Vector2<double>& p_position, bool_t p_client), (p_position, p_client), )          \
  X(PLAIN, void, setSize, (const RectSize<double>& p_size, bool_t p_client), (p_size, p_client), )                     \
  X(PLAIN, void, setRect, (const Rect<double>& p_rect, bool_t p_client), (p_rect, p_client), )                         \
  X(PLAIN, void, setExtRect, (const ExtRect<double>& p_rect, bool_t p_client), (p_rect, p_client), )                   \
  X(PLAIN, double, getDPIScaleFactor, (), (), const)                                                                   \
  X(PLAIN, double, getDisplayScaling, (), (), const)                                                                   \
  X(PLAIN, double, getLogicalToPixelScaling, (), (), const)                                                            \
  X(PLAIN, double, getPixelToOversizedScaling, (), (), const)                                                          \
  X(PLAIN, void, setEventActivate, (WindowEvent_FUNC p_event), (p_event), )                                            \
  X(PLAIN, void, setEventDeactivate, (WindowEvent_FUNC p_event), (p_event), )                                          \
  X(PLAIN, void, setEventClick, (WindowButtonEvent_FUNC p_event), (p_event), )                                         \
  X(PLAIN, void, setEventDblClick, (WindowButtonEvent_FUNC p_event), (p_event), )                                      \
  X(PLAIN, void, setEventGotFocus, (WindowEvent_FUNC p_event), (p_event), )                                            \
  X(PLAIN, void, setEventLostFocus, (WindowEvent_FUNC p_event), (p_event), )                                           \
  X(PLAIN, void, setEventClipboardUpdate, (WindowEvent_FUNC p_event), (p_event), )                                     \
  X(PLAIN, void, setEventKeyDown, (WindowKeyEvent_FUNC p_event), (p_event), )                                          \
  X(PLAIN, void, setEventKeyUp, (WindowKeyEvent_FUNC p_event), (p_event), )                                            \
  X(PLAIN, void, setEventLoad, (WindowEvent_FUNC p_event), (p_event), )                                                \
  X(PLAIN, void, setEventUnload, (WindowEvent_FUNC p_event), (p_event), )                                              \
  X(PLAIN, void, setEventMouseDown, (WindowMouseEvent_FUNC p_event), (p_event), )                                      \
  X(PLAIN, void, setEventMouseMove, (WindowMouseEvent_FUNC p_event), (p_event), )                                      \
  X(PLAIN, void, setEventMouseUp, (WindowMouseEvent_FUNC p_event), (p_event), )                                        \
  X(PLAIN, void, setEventMouseWheel, (WindowWheelEvent_FUNC p_event), (p_event), )                                     \
  X(PLAIN, void, setEventTimer, (WindowMouseEvent_FUNC p_event), (p_event), )                                          \
  X(PLAIN, void, setEventPaint, (WindowEvent_FUNC p_event), (p_event), )                                               \
  X(PLAIN, void, setEventDisplayScalingChange, (WindowEvent_FUNC p_event), (p_event), )                                \
  X(PLAIN, void, setEventDisplayLayoutChange, (WindowEvent_FUNC p_event), (p_event), )                                 \
  X(PLAIN, void, setEventSetCursor, (WindowEvent_FUNC p_event), (p_event), )                                           \
  X(PLAIN, void, setEventResize, (WindowEvent_FUNC p_event), (p_event), )                                              \
  X(PLAIN, void, setEventMainLoop, (WindowEvent_FUNC p_event), (p_event), )                                            \
  X(PLAIN, void, setEventExit, (WindowEvent_FUNC p_event), (p_event), )                                                \
  X(PLAIN, WindowEvent_FUNC, getEventActivate, (), (), const)                                                          \
  X(PLAIN, WindowEvent_FUNC, getEventDeactivate, (), (), const)                                                        \
  X(PLAIN, WindowButtonEvent_FUNC, getEventClick, (), (), const)                                                       \
  X(PLAIN, WindowButtonEvent_FUNC, getEventDblClick, (), (), const)                                                    \
  X(PLAIN, WindowEvent_FUNC, getEventGotFocus, (), (), const)                                                          \
  X(PLAIN, WindowEvent_FUNC, getEventLostFocus, (), (), const)                                                         \
  X(PLAIN, WindowEvent_FUNC, getEventClipboardUpdate, (), (), const)                                                   \
  X(PLAIN, WindowKeyEvent_FUNC, getEventKeyDown, (), (), const)                                                        \
  X(PLAIN, WindowKeyEvent_FUNC, getEventKeyUp, (), (), const)                                                          \
  X(PLAIN, WindowEvent_FUNC, getEventLoad, (), (), const)                                                              \
  X(PLAIN, WindowEvent_FUNC, getEventUnload, (), (), const)                                                            \
  X(PLAIN, WindowMouseEvent_FUNC, getEventMouseDown, (), (), const)                                                    \
  X(PLAIN, WindowMouseEvent_FUNC, getEventMouseMove, (), (), const)                                                    \
  X(PLAIN, WindowMouseEvent_FUNC, getEventMouseUp, (), (), const)                                                      \
  X(PLAIN, WindowWheelEvent_FUNC, getEventMouseWheel, (), (), const)                                                   \
  X(PLAIN, WindowMouseEvent_FUNC, getEventTimer, (), (), const)                                                        \
  X(PLAIN, WindowEvent_FUNC, getEventPaint, (), (), const)                                                             \
  X(PLAIN, WindowEvent_FUNC, getEventDisplayScalingChange, (), (), const)                                              \
  X(PLAIN, WindowEvent_FUNC, getEventDisplayLayoutChange, (), (), const)                                               \
  X(PLAIN, WindowEvent_FUNC, getEventSetCursor, (), (), const)                                                         \
  X(PLAIN, WindowEvent_FUNC, getEventResize, (), (), const)                                                            \
  X(PLAIN, WindowEvent_FUNC, getEventMainLoop, (), (), const)                                                          \
  X(PLAIN, WindowEvent_FUNC, getEventExit, (), (), const)                                                              \
  X(PLAIN, void, setEventData, (const String& p_name, void* p_data), (p_name, p_data), )                               \
  X(PLAIN, void*, getEventData, (const String& p_name), (p_name), const)                                               \
  X(PLAIN, uintptr_t, getOSWindow, (), (), )                                                                           \
  X(PLAIN, uintptr_t, getOSSurface, (), (), )                                                                          \
  X(PLAIN, uintptr_t, getOSInstance, (), (), )                                                                         \
  X(PLAIN, uintptr_t, getOSDisplay, (), (), )                                                                          \
  X(PLAIN, uintptr_t, getOSScreen, (), (), )                                                                           \
  X(PLAIN, uint32_t, getOriginThreadId, (), (), )                                                                      \
  X(PLAIN, SystemDisplayTypeEnum, getSystemDisplayType, (), (), const)                                                 \
  ZOR_CLIPBOARD_CONTENT_OPERATIONS(X)                                                                                  \
  X(PLAIN, ISystemDisplay*, getSystemDisplay, (), (), const)                                                           \
  X(PLAIN, bool_t, isSwapChained, (), (), const)                                                                       \
  X(PLAIN, void, setSwapChained, (bool_t p_swapChained), (p_swapChained), )                                            \
  X(PLAIN, WindowReserved*, getWindowReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IWindow, IObject, ZOR_WINDOW_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IWindow, "Window", System, WINDOW)
