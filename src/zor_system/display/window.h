// Window, the window that shows nothing: it keeps its name and caption, its rectangles stay empty,
// and every other operation answers false, 0 or null. The X11 and Wayland windows extend it; WWindow
// creates it as the inner object of a window of another module.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct WindowLevel {
  ZOR_CLASS_IDENTITY("Window", ZOR_WINDOW_CLASS_GUID)

  void init_This() {}
  void release_This() {}
  void copy_This(const WindowLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }

  String m_name;
  String m_caption;
  Rect<double> m_surfaceRect;
  Rect<double> m_clientRect;
  // Title bar, frame border, basket border, inner border.
  ColorRGB<float> m_colors[4];
};

template <typename Owner>
using WindowReservedT = SystemLevelReservedT<Owner, WindowReserved>;

class Window : public ObjectLevelT<Window, ObjectT<IWindow>, WindowLevel, WindowReservedT> {

 public:
  bool_t start() override { return FALSE; }
  bool_t stop() override { return FALSE; }
  bool_t isRunning() const override { return FALSE; }
  void updateRect() override {}
  void updateCaption() override {}
  void updateImage() override {}
  const String& getName() const override { return getLevel().m_name; }
  void setName(const String& p_name) override { getLevel().m_name = p_name; }
  const String& getCaption() const override { return getLevel().m_caption; }
  void setCaption(const String& p_caption) override { getLevel().m_caption = p_caption; }
  IImage* getImage() const override { return nullptr; }
  void setImage(IImage*) override {}
  bool_t drawImage(const IImage*) override { return FALSE; }
  bool_t setPointerCursor(const IImage*, const IImage*, const IImage*, const Vector2<int>&,
                          PointerCursorTypeEnum, double, bool_t) override { return FALSE; }
  bool_t setSystemPointerCursor(SystemPointerCursorEnum, bool_t) override { return FALSE; }
  void showPointerCursor(bool_t) override {}
  bool_t isPointerCursorVisible() override { return FALSE; }
  bool_t isMovable() const override { return FALSE; }
  void setMovable(bool_t) override {}
  bool_t isSizable() const override { return FALSE; }
  void setSizable(bool_t) override {}
  bool_t isMinimized() const override { return FALSE; }
  void setMinimized(bool_t) override {}
  bool_t isMaximized() const override { return FALSE; }
  void setMaximized(bool_t) override {}
  bool_t isFullScreen() const override { return FALSE; }
  void setFullScreen(bool_t) override {}
  bool_t isVisible() const override { return FALSE; }
  void setVisible(bool_t) override {}
  bool_t hasDecoration() const override { return FALSE; }
  void setDecoration(bool_t) override {}
  bool_t hasCustomDecoration() const override { return FALSE; }
  void setCustomDecoration(bool_t) override {}
  bool_t hasClipboardMonitor() const override { return FALSE; }
  void setClipboardMonitor(bool_t) override {}
  uint32_t getTitleBarSize() const override { return 0; }
  void setTitleBarSize(uint32_t) override {}
  const ColorRGB<float>& getTitleBarColor() const override { return getLevel().m_colors[0]; }
  ColorRGB<float>& getMutableTitleBarColor() override { return getLevel().m_colors[0]; }
  void setTitleBarColor(const ColorRGB<float>&) override {}
  uint32_t getFrameBorderSize() const override { return 0; }
  void setFrameBorderSize(uint32_t) override {}
  const ColorRGB<float>& getFrameBorderColor() const override { return getLevel().m_colors[1]; }
  ColorRGB<float>& getMutableFrameBorderColor() override { return getLevel().m_colors[1]; }
  void setFrameBorderColor(const ColorRGB<float>&) override {}
  uint32_t getBasketBorderSize() const override { return 0; }
  void setBasketBorderSize(uint32_t) override {}
  const ColorRGB<float>& getBasketBorderColor() const override { return getLevel().m_colors[2]; }
  ColorRGB<float>& getMutableBasketBorderColor() override { return getLevel().m_colors[2]; }
  void setBasketBorderColor(const ColorRGB<float>&) override {}
  uint32_t getInnerBorderSize() const override { return 0; }
  void setInnerBorderSize(uint32_t) override {}
  const ColorRGB<float>& getInnerBorderColor() const override { return getLevel().m_colors[3]; }
  ColorRGB<float>& getMutableInnerBorderColor() override { return getLevel().m_colors[3]; }
  void setInnerBorderColor(const ColorRGB<float>&) override {}
  uint32_t getHitBorderSize() const override { return 0; }
  void setHitBorderSize(uint32_t) override {}
  bool_t hasCustomDragAreas() const override { return FALSE; }
  bool_t beginDragAction(DecorationZoneEnum) override { return FALSE; }
  void iterateDragAction() override {}
  void endDragAction() override {}
  bool_t isOutOfFocus() const override { return FALSE; }
  void setFocus() override {}
  bool_t isResizing() const override { return FALSE; }
  bool_t isPointerOnClient() const override { return FALSE; }
  bool_t isPointerOnWindow() const override { return FALSE; }
  bool_t consumePointerDelta(Vector2<int>&) override { return FALSE; }
  const Rect<double>& getSurfaceRect() const override { return getLevel().m_surfaceRect; }
  const Rect<double>& getClientRect() const override { return getLevel().m_clientRect; }
  void setPosition(const Vector2<double>&, bool_t) override {}
  void setSize(const RectSize<double>&, bool_t) override {}
  void setRect(const Rect<double>&, bool_t) override {}
  void setExtRect(const ExtRect<double>&, bool_t) override {}
  double getDPIScaleFactor() const override { return 0; }
  double getDisplayScaling() const override { return 0; }
  double getLogicalToPixelScaling() const override { return 0; }
  double getPixelToOversizedScaling() const override { return 0; }
  void setEventActivate(WindowEvent_FUNC) override {}
  void setEventDeactivate(WindowEvent_FUNC) override {}
  void setEventClick(WindowButtonEvent_FUNC) override {}
  void setEventDblClick(WindowButtonEvent_FUNC) override {}
  void setEventGotFocus(WindowEvent_FUNC) override {}
  void setEventLostFocus(WindowEvent_FUNC) override {}
  void setEventClipboardUpdate(WindowEvent_FUNC) override {}
  void setEventKeyDown(WindowKeyEvent_FUNC) override {}
  void setEventKeyUp(WindowKeyEvent_FUNC) override {}
  void setEventLoad(WindowEvent_FUNC) override {}
  void setEventUnload(WindowEvent_FUNC) override {}
  void setEventMouseDown(WindowMouseEvent_FUNC) override {}
  void setEventMouseMove(WindowMouseEvent_FUNC) override {}
  void setEventMouseUp(WindowMouseEvent_FUNC) override {}
  void setEventMouseWheel(WindowWheelEvent_FUNC) override {}
  void setEventTimer(WindowMouseEvent_FUNC) override {}
  void setEventPaint(WindowEvent_FUNC) override {}
  void setEventDisplayScalingChange(WindowEvent_FUNC) override {}
  void setEventDisplayLayoutChange(WindowEvent_FUNC) override {}
  void setEventSetCursor(WindowEvent_FUNC) override {}
  void setEventResize(WindowEvent_FUNC) override {}
  void setEventMainLoop(WindowEvent_FUNC) override {}
  void setEventExit(WindowEvent_FUNC) override {}
  WindowEvent_FUNC getEventActivate() const override { return nullptr; }
  WindowEvent_FUNC getEventDeactivate() const override { return nullptr; }
  WindowButtonEvent_FUNC getEventClick() const override { return nullptr; }
  WindowButtonEvent_FUNC getEventDblClick() const override { return nullptr; }
  WindowEvent_FUNC getEventGotFocus() const override { return nullptr; }
  WindowEvent_FUNC getEventLostFocus() const override { return nullptr; }
  WindowEvent_FUNC getEventClipboardUpdate() const override { return nullptr; }
  WindowKeyEvent_FUNC getEventKeyDown() const override { return nullptr; }
  WindowKeyEvent_FUNC getEventKeyUp() const override { return nullptr; }
  WindowEvent_FUNC getEventLoad() const override { return nullptr; }
  WindowEvent_FUNC getEventUnload() const override { return nullptr; }
  WindowMouseEvent_FUNC getEventMouseDown() const override { return nullptr; }
  WindowMouseEvent_FUNC getEventMouseMove() const override { return nullptr; }
  WindowMouseEvent_FUNC getEventMouseUp() const override { return nullptr; }
  WindowWheelEvent_FUNC getEventMouseWheel() const override { return nullptr; }
  WindowMouseEvent_FUNC getEventTimer() const override { return nullptr; }
  WindowEvent_FUNC getEventPaint() const override { return nullptr; }
  WindowEvent_FUNC getEventDisplayScalingChange() const override { return nullptr; }
  WindowEvent_FUNC getEventDisplayLayoutChange() const override { return nullptr; }
  WindowEvent_FUNC getEventSetCursor() const override { return nullptr; }
  WindowEvent_FUNC getEventResize() const override { return nullptr; }
  WindowEvent_FUNC getEventMainLoop() const override { return nullptr; }
  WindowEvent_FUNC getEventExit() const override { return nullptr; }
  void setEventData(const String&, void*) override {}
  void* getEventData(const String&) const override { return nullptr; }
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
  ISystemDisplay* getSystemDisplay() const override { return nullptr; }
  bool_t isSwapChained() const override { return FALSE; }
  void setSwapChained(bool_t) override {}
  WindowReserved* getWindowReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
