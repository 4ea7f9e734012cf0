// WaylandScreenCapture, the screen capture of Wayland sessions: it reads the screen as a PipeWire
// video stream whose node and remote come from the desktop portal, copies the newest frame on
// PipeWire's thread into a BGRA_32 image and hands it to the grabber with a map of the blocks that
// changed; cursor bitmaps from the stream's metadata go to the display. PipeWire is opened at run
// time. Without a portal session there is no node, and initialize fails without a message.
//
// Threads: PipeWire's thread loop runs the stream callbacks, the grabber calls captureScreenData;
// they share the newest frame under the stream's mutex.
#pragma once

#include <pipewire/pipewire.h>

#include <atomic>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/screen_capture.h"
#include "zor_system/wayland/wayland_pipewire_frames.h"

namespace zor {

class IImage;
class WaylandScreenCapture;

// The functions of the loaded PipeWire library, in the order they are looked up.
struct WaylandPipeWireFunctions {
  void* m_library = nullptr;
  uint8_t m_initialized = 0;
  decltype(&pw_init) m_init = nullptr;
  decltype(&pw_deinit) m_deinit = nullptr;
  decltype(&pw_thread_loop_new) m_threadLoopNew = nullptr;
  decltype(&pw_thread_loop_destroy) m_threadLoopDestroy = nullptr;
  decltype(&pw_thread_loop_get_loop) m_threadLoopGetLoop = nullptr;
  decltype(&pw_thread_loop_start) m_threadLoopStart = nullptr;
  decltype(&pw_thread_loop_stop) m_threadLoopStop = nullptr;
  decltype(&pw_thread_loop_lock) m_threadLoopLock = nullptr;
  decltype(&pw_thread_loop_unlock) m_threadLoopUnlock = nullptr;
  decltype(&pw_context_new) m_contextNew = nullptr;
  decltype(&pw_context_destroy) m_contextDestroy = nullptr;
  decltype(&pw_context_connect_fd) m_contextConnectFd = nullptr;
  decltype(&pw_core_disconnect) m_coreDisconnect = nullptr;
  decltype(&pw_properties_new) m_propertiesNew = nullptr;
  decltype(&pw_stream_new) m_streamNew = nullptr;
  decltype(&pw_stream_destroy) m_streamDestroy = nullptr;
  decltype(&pw_stream_add_listener) m_streamAddListener = nullptr;
  decltype(&pw_stream_get_node_id) m_streamGetNodeId = nullptr;
  decltype(&pw_proxy_destroy) m_proxyDestroy = nullptr;
  decltype(&pw_stream_connect) m_streamConnect = nullptr;
  decltype(&pw_stream_disconnect) m_streamDisconnect = nullptr;
  decltype(&pw_stream_update_params) m_streamUpdateParams = nullptr;
  decltype(&pw_stream_dequeue_buffer) m_streamDequeueBuffer = nullptr;
  decltype(&pw_stream_queue_buffer) m_streamQueueBuffer = nullptr;
};

// Loads "libpipewire-0.3.so.0" and every function, then initialises PipeWire; FALSE with the
// missing function logged, the table then empty.
bool_t zor_loadPipeWireFunctions(WaylandPipeWireFunctions& p_functions);
void zor_unloadPipeWireFunctions(WaylandPipeWireFunctions& p_functions);

// One stream and the newest frame it copied.
struct WaylandPipeWireStream {
  WaylandScreenCapture* m_capture = nullptr;
  WaylandPipeWireFunctions m_functions;
  pw_thread_loop* m_threadLoop = nullptr;
  pw_context* m_context = nullptr;
  pw_core* m_core = nullptr;
  pw_stream* m_stream = nullptr;
  pw_proxy* m_link = nullptr;
  uint32_t m_privateNodeId = 0;
  spa_hook m_listener = {};
  // Guards the fields up to m_frameTime.
  Mutex m_mutex;
  IImage* m_latestImage = nullptr;
  PixelFormatEnum m_pixelFormat = PixelFormatEnum::NONE;
  uint32_t m_streamWidth = 0;
  uint32_t m_streamHeight = 0;
  uint8_t m_newFrame = 0;
  uint8_t m_formatNegotiated = 0;
  uint64_t m_frameCount = 0;
  int64_t m_frameTime = 0;
  uint32_t m_portalSession = 0;
  std::atomic<uint32_t> m_failed{0};
  std::atomic<uint32_t> m_stopping{0};

  // The stream callbacks; p_data is the stream state.
  static void handleStateChanged(void* p_data, pw_stream_state p_old, pw_stream_state p_state, const char* p_error);
  static void handleParamChanged(void* p_data, uint32_t p_id, const spa_pod* p_param);
  static void handleProcess(void* p_data);

  // The format of a Format parameter becomes the stream's when it is one of the 32-bit RGB
  // formats with a size; the buffer and metadata parameters then go to the stream.
  void negotiate(const spa_pod* p_param);
  // What a process callback does with the buffers it dequeued, oldest first: every cursor goes to
  // the display, the newest usable frame is copied and published, and each buffer is given to
  // p_queue once. Returns the number of usable buffers passed over for a newer one.
  template <typename Next, typename Buffer, typename Queue>
  uint32_t processBuffers(Next p_next, Buffer p_spaBuffer, Queue p_queue);
  // The seam of the tests: the buffers of one process callback, each an SPA buffer of their own;
  // none is queued anywhere.
  uint32_t processSpaBuffers(spa_buffer* const* p_buffers, size_t p_count);
};

struct WaylandScreenCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("WaylandScreenCapture", ZOR_WAYLAND_SCREEN_CAPTURE_CLASS_GUID)

  WaylandScreenCaptureLevel() = default;
  WaylandScreenCaptureLevel(const WaylandScreenCaptureLevel&) = delete;
  WaylandScreenCaptureLevel& operator=(const WaylandScreenCaptureLevel&) = delete;

  void init_This();
  // The stream stopped, the remote closed and the previous frame released.
  void release_This();
  // Detaches the stream, stops PipeWire's thread and frees every PipeWire object of it.
  void stopStream();

  uint32_t m_nodeId = 0;
  uint32_t m_portalSession = 0;
  int32_t m_remoteFd = -1;
  WaylandPipeWireStream* m_stream = nullptr;
  IImage* m_previousImage = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint8_t m_initialized = 0;
};

class WaylandScreenCapture : public ObjectLevelT<WaylandScreenCapture, ScreenCapture, WaylandScreenCaptureLevel> {
 public:
  const String& getLibName() const override;
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
  // Loads and unloads PipeWire; FALSE in every case, since no portal gives this system a stream.
  bool_t validate() const override;
  uint32_t getScreenWidth() const override { return getLevel().m_width; }
  uint32_t getScreenHeight() const override { return getLevel().m_height; }
  void getAdapter(MonitorAdapter& p_adapter) const override;
  bool_t initialize() override;
  bool_t deinitialize() override;
  // FALSE without a stream or once the stream was lost; nothing is restarted.
  bool_t refresh() override;
  IScreenData* captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) override;

  // What initialize does once a portal session has given the node and the remote (which the
  // capture takes over); the tests hand them in from a PipeWire daemon of their own.
  bool_t initializeWithRemote(uint32_t p_nodeId, int32_t p_remoteFd);
  // Starts the stream of node p_nodeId on the PipeWire remote p_remoteFd, which it takes over.
  bool_t startPipeWireStream(uint32_t p_nodeId, int32_t p_remoteFd);
  void stopPipeWireStream();
  // The seam of the tests: an initialised capture with a stream state that no PipeWire stream
  // feeds; the test drives its callbacks.
  WaylandPipeWireStream* startDetachedStream();
  // Hands a cursor of the stream to the display (the stream thread's side).
  void handOverCursor(IPointerCursorData* p_cursor);
};

}  // namespace zor
