// XlibScreenCapture, the plain-memory screen capture of X11: it grabs the area of one XRandR CRTC,
// named "CRTC%u" in the one numbering of the X screen's monitors, from the root window with
// XGetImage and hands each grab out as a BGRA_32 frame with a map of the 32 x 32 blocks that
// changed since the previous grab. The server's grabber drives it from one thread; it shares the
// system display's connection, which Xlib serialises.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/screen_capture.h"
#include "zor_system/x11/x11_randr_calls.h"

namespace zor {

struct XlibScreenCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("XlibScreenCapture", ZOR_XLIB_SCREEN_CAPTURE_CLASS_GUID)

  XlibScreenCaptureLevel() = default;
  XlibScreenCaptureLevel(const XlibScreenCaptureLevel&) = delete;
  XlibScreenCaptureLevel& operator=(const XlibScreenCaptureLevel&) = delete;

  // No CRTC, no previous frame, the server's XRandR calls.
  void init_This();
  // The previous and the spare frame images released.
  void release_This();

  Display* m_display = nullptr;
  // 0 while no CRTC is selected.
  RRCrtc m_crtcID = 0;
  int32_t m_crtcX = 0;
  int32_t m_crtcY = 0;
  // The grabbed area.
  int32_t m_crtcWidth = 0;
  int32_t m_crtcHeight = 0;
  // The CRTC's mode size, the size of every frame.
  int32_t m_screenWidth = 0;
  int32_t m_screenHeight = 0;
  // A held reference; null until the first frame after a refresh.
  IImage* m_prevScreenImage = nullptr;
  // The frame before the previous one, a held reference: the next frame's image when nothing else
  // holds it any more.
  IImage* m_spareScreenImage = nullptr;
  // The layout of the last grab's frame, learned from the server's image: a grab of the same size
  // takes its frame before it asks the server for the screen. 0 wide while no grab delivered.
  uint32_t m_frameWidth = 0;
  uint32_t m_frameHeight = 0;
  uint32_t m_framePitch = 0;
  PixelFormatEnum m_frameFormat = PixelFormatEnum::BGRA_32;
  bool_t m_initialized = FALSE;
  const X11RandrCalls* m_randr = nullptr;
};

class XlibScreenCapture : public ObjectLevelT<XlibScreenCapture, ScreenCapture, XlibScreenCaptureLevel> {
 public:
  const String& getLibName() const override;
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
  bool_t validate() const override { return TRUE; }
  uint32_t getScreenWidth() const override { return static_cast<uint32_t>(getLevel().m_screenWidth); }
  uint32_t getScreenHeight() const override { return static_cast<uint32_t>(getLevel().m_screenHeight); }
  // The base's, then the CRTC of the monitor name selected.
  bool_t initialize() override;
  // The base's; the previous frame is forgotten, and a later initialize selects the CRTC again.
  bool_t deinitialize() override;
  // Forgets the previous frame and selects the CRTC of the monitor name again.
  bool_t refresh() override;
  // Null with needsRefresh set when the CRTC is gone or changed its size: refresh, then grab again.
  IScreenData* captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) override;

  // The XRandR calls used from now on; the server's by default. Tests give scripted ones.
  void setRandrCalls(const X11RandrCalls* p_calls) { getLevel().m_randr = p_calls; }
};

}  // namespace zor
