// The presenting half of the viewer: the frames the connection hands over are queued, and each
// turn of the main loop takes every whole frame waiting, uploads their changed rectangles into the
// running page's texture (what a later frame of the turn changes again only once), draws the
// current page, which shows the newest of them, when something changed, acknowledges each
// completed frame, shown or dropped, reports frame rate and latency once a second while the running
// page shows, frames or none, and at once at a connection's first frame, runs the queued tasks and
// sleeps on the main-loop event for up to 33 ms, which every frame slice, task and input ends.
// Beside it the handlers through which the window and the GUI engine drive the loop.
#pragma once

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IWindow;
template <typename T>
class IWidget;
}  // namespace zor

namespace vyx {

// The connection's frame callback: queues the slice with a reference of its own.
zor::bool_t connectionEventReceiveFrame(zor::IClientToServerRemoteConnection* p_connection, uint32_t p_requestNumber,
                                        zor::FrameLayerTypeEnum p_layer, uint32_t p_streamID, uint64_t p_frameID,
                                        uint8_t p_slice, zor::bool_t p_lastSlice, int64_t p_decodeTime,
                                        zor::IUnpackedFrameData* p_frame);
// The connection's latency callback: adds one sample.
zor::bool_t connectionEventUpdateNetworkLatency(zor::IClientToServerRemoteConnection* p_connection,
                                                uint32_t p_latencyMs);

// The largest side of a frame the composition takes; a larger frame is acknowledged and dropped.
constexpr uint32_t kMaxCompositionSide = 8192;

// One turn of the viewer on the main thread; FALSE ends the program.
zor::bool_t iterateMainLoop(Viewer& p_viewer);
// Sets the main loop's timing values from the current time, just before the loop starts, and has
// the display's input end the loop's idle waits from then on.
void startMainLoopTiming(Viewer& p_viewer);
// The figures start from nothing, the round trips not reported yet dropped, and the next
// presented frame reports at once: a connection has just reached the running page. Main thread.
void restartMetrics(Viewer& p_viewer);

// The caption and frame-rate log line of one second's report.
struct UpdateMetricsAsyncData : public zor::AsyncData {
  int64_t m_framerate = 0;
  uint32_t m_networkLatency = 0;
};
void asyncUpdateMetrics(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

// Window and GUI engine handlers of the loop.
void clientEventEarlyResize(zor::IWindow* p_window);
void clientEventPaint(zor::IWindow* p_window);
void clientEventMainLoop(zor::IWindow* p_window);
void clientEventExit(zor::IWindow* p_window);
void widgetEventRedraw();
// The GUI engine's widget-resize event: nothing to do.
void widgetEventResize(zor::IWidget<float>* p_widget);

}  // namespace vyx
