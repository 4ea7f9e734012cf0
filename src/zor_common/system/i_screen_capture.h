// A capture of one monitor: it is bound to a display, prepared with initialize, and hands out one
// frame per captureScreenData. The system module's X11 capture and the codec plug-ins' GPU
// captures implement it; the server's grabber thread drives the one the chooser keeps.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"

namespace zor {

class IScreenData;
class ISystemDisplay;

// Frozen order.
class ScreenCaptureReserved {
 public:
  virtual ~ScreenCaptureReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline ScreenCaptureReserved::~ScreenCaptureReserved() {}

// The four operations a chooser reads, first in every back-end interface: the library behind the
// implementation, its preference (the base classes answer INT32_MIN, which is never chosen), the
// display server it needs, and whether it can work on this machine.
#define ZOR_SYSTEM_BACK_END_HEAD_OPERATIONS(X)                                                                         \
  X(PLAIN, const String&, getLibName, (), (), const)                                                                   \
  X(PLAIN, int32_t, getPriority, (), (), const)                                                                        \
  X(PLAIN, SystemDisplayTypeEnum, getSystemDisplayType, (), (), const)                                                 \
  X(PLAIN, bool_t, validate, (), (), const)

#define ZOR_SCREEN_CAPTURE_OPERATIONS(X)                                                                               \
  ZOR_SYSTEM_BACK_END_HEAD_OPERATIONS(X)                                                                               \
  X(PLAIN, const String&, getMonitorName, (), (), const)                                                               \
  /* By the names of ISystemDisplay::getActiveMonitorDisplays. */                                                      \
  X(PLAIN, void, setMonitorName, (const String& p_name), (p_name), )                                                   \
  X(PLAIN, ISystemDisplay*, getSystemDisplay, (), (), const)                                                           \
  /* Retained. */                                                                                                      \
  X(PLAIN, void, setSystemDisplay, (ISystemDisplay * p_display), (p_display), )                                        \
  /* 0 before initialisation. */                                                                                       \
  X(PLAIN, uint32_t, getScreenWidth, (), (), const)                                                                    \
  X(PLAIN, uint32_t, getScreenHeight, (), (), const)                                                                   \
  X(PLAIN, void, getAdapter, (MonitorAdapter & p_adapter), (p_adapter), const)                                         \
  /* Needs a display. */                                                                                               \
  X(CHECKED, bool_t, initialize, (), (), )                                                                             \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  /* Reads the chosen monitor's geometry again. */                                                                     \
  X(CHECKED, bool_t, refresh, (), (), )                                                                                \
  /* A new frame (one reference for the caller) or null. Both flags, either pointer null, are */                       \
  /* cleared first: needsRefresh means only refresh can make the next capture succeed, polled */                       \
  /* that the answer came at once, so a caller that does not pace itself sleeps 1 ms. */                               \
  X(PLAIN, IScreenData*, captureScreenData, (bool_t * p_needsRefresh, bool_t * p_polled),                              \
    (p_needsRefresh, p_polled), )                                                                                      \
  X(PLAIN, ScreenCaptureReserved*, getScreenCaptureReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScreenCapture, IObject, ZOR_SCREEN_CAPTURE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IScreenCapture, "ScreenCapture", System, SCREEN_CAPTURE)
