// The interfaces of the server-side components that a connection and its channels drive: the audio
// grabber, which owns the machine's audio capture and feeds one tracker per connection; the
// display handler, which owns a screen grabber per monitor, the pointer cursor grabber and the
// slicers, one per connection, that turn screen data into frame slices. The server connection
// hands the audio and display parts of its settings to the grabber and the handler it was started
// with.
//
// Each interface derives from IObject; its operations follow IObject's, end with its companion
// getter, and their order is frozen: the plug-ins call the components through these slots.
// A settings setter copies the record; a connection setter releases the connection held before
// and takes a reference to the new one; getConnection hands out a new reference only when asked.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"

namespace zor {

class IAudioTrack;
class IPointerCursorData;
class IScreenData;
class IServerToClientRemoteConnection;
class ISlicer;
class ISystemDisplay;
class ITracker;

typedef ObjectReserved AudioGrabberReserved;
typedef ObjectReserved TrackerReserved;
typedef ObjectReserved DisplayHandlerReserved;
typedef ObjectReserved ScreenGrabberReserved;
typedef ObjectReserved PointerCursorGrabberReserved;
typedef ObjectReserved SlicerReserved;

// The audio getters describe the capture the grabber holds and answer 0 while it holds none.
#define ZOR_AUDIO_GRABBER_OPERATIONS(X)                                                                 \
  X(CHECKED, bool_t, start, (), (), )                                                                   \
  X(PLAIN, uint32_t, getNumOfChannels, (), (), const)                                                   \
  X(PLAIN, uint32_t, getSamplesPerSec, (), (), const)                                                   \
  X(PLAIN, AudioTypeBitsEnum, getFormat, (), (), const)                                                 \
  X(PLAIN, AudioModelEnum, getModel, (), (), const)                                                     \
  X(PLAIN, AudioOrderEnum, getOrder, (), (), const)                                                     \
  X(CHECKED, bool_t, pushBackTracker, (ITracker * p_tracker), (p_tracker), )                            \
  X(CHECKED, bool_t, removeTracker, (ITracker * p_tracker), (p_tracker), )                              \
  X(PLAIN, const AudioServerRemoteSettings&, getAudioSettings, (), (), const)                           \
  X(PLAIN, AudioServerRemoteSettings&, getMutableAudioSettings, (), (), )                               \
  X(PLAIN, void, setAudioSettings, (const AudioServerRemoteSettings& p_settings), (p_settings), )       \
  X(PLAIN, AudioGrabberReserved*, getAudioGrabberReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioGrabber, IObject, ZOR_AUDIO_GRABBER_OPERATIONS)

// A null connection is an assertion. updateAudioData hands a captured track to the tracker's
// thread; the stop flag ends that thread's loop.
#define ZOR_TRACKER_OPERATIONS(X)                                                                                  \
  X(PLAIN, void, setConnection, (IServerToClientRemoteConnection * p_connection), (p_connection), )                \
  X(PLAIN, IServerToClientRemoteConnection*, getConnection, (bool_t p_retain), (p_retain), const)                  \
  X(PLAIN, void, updateAudioData, (uint32_t p_sourceIndex, IAudioTrack * p_track), (p_sourceIndex, p_track), )     \
  X(PLAIN, bool_t, isStopping, (), (), const)                                                                      \
  X(PLAIN, void, setStopping, (bool_t p_stopping), (p_stopping), )                                                 \
  X(PLAIN, TrackerReserved*, getTrackerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITracker, IObject, ZOR_TRACKER_OPERATIONS)

// Monitors are named as the display layout names them. The update operations pass new screen
// data, cursors and pointer positions on to every slicer; sendLayoutChangedEvent asks the display
// channel of every slicer's connection to tell its viewer.
#define ZOR_DISPLAY_HANDLER_OPERATIONS(X)                                                                           \
  X(CHECKED, bool_t, start, (ISystemDisplay * p_display), (p_display), )                                            \
  X(PLAIN, void, signalScreenCapture, (const String& p_monitor), (p_monitor), )                                     \
  X(PLAIN, void, signalScreenReset, (const String& p_monitor), (p_monitor), )                                       \
  X(PLAIN, void, signalDesktopSwitch, (), (), )                                                                     \
  X(CHECKED, bool_t, pushBackSlicer, (ISlicer * p_slicer), (p_slicer), )                                            \
  X(CHECKED, bool_t, removeSlicer, (ISlicer * p_slicer), (p_slicer), )                                              \
  X(CHECKED, bool_t, getDisplayLayout, (DisplayLayout & p_layout, Rect<int> & p_bounds), (p_layout, p_bounds),      \
    const)                                                                                                          \
  X(CHECKED, bool_t, changeDisplayLayout,                                                                           \
    (const DisplayLayout& p_layout, ChangeDisplayLayoutErrorTypeEnum* p_error), (p_layout, p_error), )              \
  X(CHECKED, bool_t, updateLastScreenData, (const String& p_monitor), (p_monitor), )                                \
  X(CHECKED, bool_t, updateLastPointerCursorData, (ISlicer * p_slicer), (p_slicer), )                               \
  X(PLAIN, void, updateScreenData, (const String& p_monitor, IScreenData* p_data), (p_monitor, p_data), )           \
  X(PLAIN, void, updatePointerCursorData, (const String& p_monitor, IPointerCursorData* p_data),                    \
    (p_monitor, p_data), )                                                                                          \
  X(PLAIN, void, updatePointerPosition, (const Vector2<double>& p_position), (p_position), )                        \
  X(PLAIN, void, sendLayoutChangedEvent, (), (), )                                                                  \
  X(PLAIN, bool_t, isCaptureAvailable, (const String& p_monitor), (p_monitor), const)                               \
  X(PLAIN, bool_t, hasAtLeastOneSlicer, (const String& p_monitor), (p_monitor), const)                              \
  X(CHECKED, bool_t, getAdapter, (const String& p_monitor, MonitorAdapter& p_adapter), (p_monitor, p_adapter),      \
    const)                                                                                                          \
  X(PLAIN, const DisplayServerRemoteSettings&, getDisplaySettings, (), (), const)                                   \
  X(PLAIN, void, setDisplaySettings, (const DisplayServerRemoteSettings& p_settings), (p_settings), )               \
  X(PLAIN, ISystemDisplay*, getSystemDisplay, (), (), const)                                                        \
  X(PLAIN, DisplayHandlerReserved*, getDisplayHandlerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDisplayHandler, IObject, ZOR_DISPLAY_HANDLER_OPERATIONS)

// One grabber per monitor. signalScreenReset and signalDesktopSwitch restart a running grabber
// and answer the restart's result. getLastScreenData hands out a new reference, or null; the
// display handler is not retained.
#define ZOR_SCREEN_GRABBER_OPERATIONS(X)                                                                 \
  X(CHECKED, bool_t, start, (), (), )                                                                    \
  X(PLAIN, uint32_t, getScreenWidth, (), (), const)                                                      \
  X(PLAIN, uint32_t, getScreenHeight, (), (), const)                                                     \
  X(PLAIN, bool_t, isCaptureAvailable, (), (), const)                                                    \
  X(CHECKED, bool_t, getAdapter, (MonitorAdapter & p_adapter), (p_adapter), const)                       \
  X(PLAIN, void, signalScreenCapture, (), (), )                                                          \
  X(PLAIN, void, updateLastScreenData, (), (), )                                                         \
  X(PLAIN, bool_t, signalScreenReset, (), (), )                                                          \
  X(PLAIN, bool_t, signalDesktopSwitch, (), (), )                                                        \
  X(PLAIN, const String&, getMonitorName, (), (), const)                                                 \
  X(PLAIN, void, setMonitorName, (const String& p_monitor), (p_monitor), )                               \
  X(PLAIN, IDisplayHandler*, getDisplayHandler, (), (), const)                                           \
  X(PLAIN, void, setDisplayHandler, (IDisplayHandler * p_handler), (p_handler), )                        \
  X(PLAIN, IScreenData*, getLastScreenData, (), (), const)                                               \
  X(PLAIN, const DisplayServerRemoteSettings&, getDisplaySettings, (), (), const)                        \
  X(PLAIN, void, setDisplaySettings, (const DisplayServerRemoteSettings& p_settings), (p_settings), )    \
  X(PLAIN, ScreenGrabberReserved*, getScreenGrabberReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScreenGrabber, IObject, ZOR_SCREEN_GRABBER_OPERATIONS)

// resetLastPointerPosition makes the next position count as a change even when the pointer stayed.
#define ZOR_POINTER_CURSOR_GRABBER_OPERATIONS(X)                                                         \
  X(CHECKED, bool_t, start, (), (), )                                                                    \
  X(PLAIN, void, signalDesktopSwitch, (), (), )                                                          \
  X(PLAIN, IDisplayHandler*, getDisplayHandler, (), (), const)                                           \
  X(PLAIN, void, setDisplayHandler, (IDisplayHandler * p_handler), (p_handler), )                        \
  X(PLAIN, IPointerCursorData*, getLastPointerCursorData, (), (), const)                                 \
  X(PLAIN, void, resetLastPointerPosition, (), (), )                                                     \
  X(PLAIN, const DisplayServerRemoteSettings&, getDisplaySettings, (), (), const)                        \
  X(PLAIN, void, setDisplaySettings, (const DisplayServerRemoteSettings& p_settings), (p_settings), )    \
  X(PLAIN, PointerCursorGrabberReserved*, getPointerCursorGrabberReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPointerCursorGrabber, IObject, ZOR_POINTER_CURSOR_GRABBER_OPERATIONS)

// startScreen opens the viewer's screen p_screenIndex on p_monitor with change maps of the given
// block size; endScreen closes it. runThread is the body of the slicer's thread, which the display
// channel starts with the slicer and ends by setStopping(TRUE) and a join; it answers 1 after a stop.
#define ZOR_SLICER_OPERATIONS(X)                                                                                 \
  X(PLAIN, void, setConnection, (IServerToClientRemoteConnection * p_connection), (p_connection), )              \
  X(PLAIN, IServerToClientRemoteConnection*, getConnection, (bool_t p_retain), (p_retain), const)                \
  X(CHECKED, bool_t, startScreen,                                                                                \
    (uint32_t p_screenIndex, const String& p_monitor, uint32_t p_diffmapBlockWidth, uint32_t p_diffmapBlockHeight), \
    (p_screenIndex, p_monitor, p_diffmapBlockWidth, p_diffmapBlockHeight), )                                     \
  X(CHECKED, bool_t, endScreen, (uint32_t p_screenIndex), (p_screenIndex), )                                     \
  X(PLAIN, void, updateScreenData, (const String& p_monitor, IScreenData* p_data), (p_monitor, p_data), )        \
  X(PLAIN, void, updatePointerCursorData, (const String& p_monitor, IPointerCursorData* p_data),                 \
    (p_monitor, p_data), )                                                                                       \
  X(PLAIN, void, updatePointerPosition, (double p_x, double p_y), (p_x, p_y), )                                  \
  X(PLAIN, bool_t, isMonitorAvailable, (const String& p_monitor), (p_monitor), const)                            \
  X(PLAIN, bool_t, isStopping, (), (), const)                                                                    \
  X(PLAIN, void, setStopping, (bool_t p_stopping), (p_stopping), )                                               \
  X(PLAIN, SlicerReserved*, getSlicerReserved, (), (), const)                                                   \
  X(PLAIN, uint32_t, runThread, (), (), )

ZOR_DECLARE_INTERFACE(ISlicer, IObject, ZOR_SLICER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IAudioGrabber, "AudioGrabber", Remote, AUDIO_GRABBER)
ZOR_INTERFACE_TRAITS_BY_GUID(ITracker, "Tracker", Remote, TRACKER)
ZOR_INTERFACE_TRAITS_BY_GUID(IDisplayHandler, "DisplayHandler", Remote, DISPLAY_HANDLER)
ZOR_INTERFACE_TRAITS_BY_GUID(IScreenGrabber, "ScreenGrabber", Remote, SCREEN_GRABBER)
ZOR_INTERFACE_TRAITS_BY_GUID(IPointerCursorGrabber, "PointerCursorGrabber", Remote, POINTER_CURSOR_GRABBER)
ZOR_INTERFACE_TRAITS_BY_GUID(ISlicer, "Slicer", Remote, SLICER)
