/*
 * Captures a screen through PipeWire, whose library is loaded at run time. Starting builds a loop,
 * context, core and stream; from then on the loop's thread calls the stream's handlers, which
 * negotiate a format, drain the buffers and leave a copy of the newest usable frame in
 * m_latestImage. captureScreenData takes that image under the same mutex and pairs it with a map
 * of changes against the previous frame. Stopping ends the thread first, then destroys the objects
 * in reverse order of creation and unloads the library last.
 */
#include "zor_system/wayland/wayland_screen_capture.h"

#include <spa/buffer/meta.h>
#include <spa/param/buffers.h>
#include <spa/param/format.h>
#include <spa/param/param.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_system/wayland/wayland_system_display.h"

namespace zor {

namespace {

// Changes are tracked in blocks of 32 x 32 pixels, so a picture 1920 wide has 60 blocks across.
constexpr uint32_t DIFFMAP_BLOCK = 32;
// Stack space for built parameters. negotiate places three objects in one such buffer, so adding
// properties there may call for more room.
constexpr uint32_t PARAM_BUFFER_SIZE = 1024;

// Either pointer may be null when the caller does not want that answer.
void setCaptureFlags(bool_t* p_needsRefresh, bool_t p_refresh, bool_t* p_polled, bool_t p_polledValue) {
  if (p_needsRefresh != nullptr) {
    *p_needsRefresh = p_refresh;
  }
  if (p_polled != nullptr) {
    *p_polled = p_polledValue;
  }
}

// The slot's type supplies the function pointer type for the cast. A missing name is logged here,
// so callers need no message of their own for it.
template <typename F>
bool_t loadFunction(void* p_library, const char* p_name, F& p_slot) {
  p_slot = reinterpret_cast<F>(zor_getProcAddress(p_library, String(p_name)));
  if (p_slot == nullptr) {
    ZOR_LOG_WARN("Unable to load PipeWire function:%s", p_name);
    return FALSE;
  }
  return TRUE;
}

// Null when there is no display or when it is not a Wayland display; callers treat both alike.
WaylandSystemDisplay* waylandDisplayOf(ISystemDisplay* p_display) {
  if (p_display == nullptr) {
    return nullptr;
  }
  return dynamic_cast<WaylandSystemDisplay*>(
      p_display->findInterfaceObjectByClassGUID(ZOR_WAYLAND_SYSTEM_DISPLAY_CLASS_GUID));
}

}  // namespace

// Loads the whole table or nothing: on failure p_functions is empty again. A successful load must
// be paired with zor_unloadPipeWireFunctions.
bool_t zor_loadPipeWireFunctions(WaylandPipeWireFunctions& p_functions) {
  p_functions = WaylandPipeWireFunctions();
  void* library = zor_loadLibrary(String("libpipewire-0.3.so.0"), TRUE, FALSE, FALSE, FALSE);
  if (library == nullptr) {
    return FALSE;
  }
  // Stored before the names are looked up, so that the unload on failure finds the library to
  // free.
  p_functions.m_library = library;
  WaylandPipeWireFunctions& f = p_functions;
  // The chain stops at the first missing function, so the log names one function per failed load.
  const bool_t loaded =
      loadFunction(library, "pw_init", f.m_init) && loadFunction(library, "pw_deinit", f.m_deinit) &&
      loadFunction(library, "pw_thread_loop_new", f.m_threadLoopNew) &&
      loadFunction(library, "pw_thread_loop_destroy", f.m_threadLoopDestroy) &&
      loadFunction(library, "pw_thread_loop_get_loop", f.m_threadLoopGetLoop) &&
      loadFunction(library, "pw_thread_loop_start", f.m_threadLoopStart) &&
      loadFunction(library, "pw_thread_loop_stop", f.m_threadLoopStop) &&
      loadFunction(library, "pw_thread_loop_lock", f.m_threadLoopLock) &&
      loadFunction(library, "pw_thread_loop_unlock", f.m_threadLoopUnlock) &&
      loadFunction(library, "pw_context_new", f.m_contextNew) &&
      loadFunction(library, "pw_context_destroy", f.m_contextDestroy) &&
      loadFunction(library, "pw_context_connect_fd", f.m_contextConnectFd) &&
      loadFunction(library, "pw_core_disconnect", f.m_coreDisconnect) &&
      loadFunction(library, "pw_properties_new", f.m_propertiesNew) &&
      loadFunction(library, "pw_stream_new", f.m_streamNew) &&
      loadFunction(library, "pw_stream_destroy", f.m_streamDestroy) &&
      loadFunction(library, "pw_stream_add_listener", f.m_streamAddListener) &&
      loadFunction(library, "pw_stream_get_node_id", f.m_streamGetNodeId) &&
      loadFunction(library, "pw_proxy_destroy", f.m_proxyDestroy) &&
      loadFunction(library, "pw_stream_connect", f.m_streamConnect) &&
      loadFunction(library, "pw_stream_disconnect", f.m_streamDisconnect) &&
      loadFunction(library, "pw_stream_update_params", f.m_streamUpdateParams) &&
      loadFunction(library, "pw_stream_dequeue_buffer", f.m_streamDequeueBuffer) &&
      loadFunction(library, "pw_stream_queue_buffer", f.m_streamQueueBuffer);
  // m_initialized is still 0 here, so the unload frees the library without calling pw_deinit,
  // which would have no matching pw_init.
  if (!loaded) {
    zor_unloadPipeWireFunctions(p_functions);
    return FALSE;
  }
  f.m_init(nullptr, nullptr);
  f.m_initialized = 1;
  return TRUE;
}

// Accepts a complete, partial or empty table. pw_deinit has to run before the library that
// contains it is freed, and the final reset makes a repeated call do nothing.
void zor_unloadPipeWireFunctions(WaylandPipeWireFunctions& p_functions) {
  if (p_functions.m_initialized != 0 && p_functions.m_deinit != nullptr) {
    p_functions.m_deinit();
  }
  if (p_functions.m_library != nullptr) {
    zor_freeLibrary(p_functions.m_library);
  }
  p_functions = WaylandPipeWireFunctions();
}

// --- The stream ---

void WaylandPipeWireStream::handleStateChanged(void* p_data, pw_stream_state, pw_stream_state p_state,
                                               const char* p_error) {
  // p_data is the stream object that startPipeWireStream registered with the listener.
  WaylandPipeWireStream* state = static_cast<WaylandPipeWireStream*>(p_data);
  // stopStream disconnects the stream itself. Without this test that state change would be logged
  // as a lost stream.
  if (state->m_stopping.load() != 0) {
    return;
  }
  // Applies to private nodes, which are connected without automatic linking. The test of m_link
  // keeps a later return to PAUSED from making a second link.
  if (p_state == PW_STREAM_STATE_PAUSED && state->m_privateNodeId != 0 && state->m_link == nullptr &&
      state->m_core != nullptr && state->m_stream != nullptr) {
    // A virtual session's compositor node is linked to the stream explicitly.
    const String output = String::newFormatted("%u", state->m_privateNodeId);
    // The link runs from port 0 of the compositor's node to port 0 of this stream's node, and both
    // ids are passed as text.
    const String input = String::newFormatted("%u", state->m_functions.m_streamGetNodeId(state->m_stream));
    pw_properties* properties = state->m_functions.m_propertiesNew(
        "link.output.node", output.getData(), "link.output.port", "0", "link.input.node", input.getData(),
        "link.input.port", "0", nullptr);
    if (properties != nullptr) {
      state->m_link = static_cast<pw_proxy*>(pw_core_create_object(state->m_core, "link-factory",
                                                                    PW_TYPE_INTERFACE_Link, PW_VERSION_LINK,
                                                                    &properties->dict, 0));
    }
    // Also reached when the properties could not be made. As m_link stays null, the next change to
    // PAUSED tries again.
    if (state->m_link == nullptr) {
      ZOR_LOG_WARN("Unable to link private Mutter PipeWire stream: %s", std::strerror(errno));
    }
    return;
  }
  if (p_state == PW_STREAM_STATE_ERROR || p_state == PW_STREAM_STATE_UNCONNECTED) {
    // The exchange lets the first failure through and keeps later ones out of the log. The flag is
    // atomic because refresh and captureScreenData read it without the mutex.
    if (state->m_failed.exchange(1) == 0) {
      ZOR_LOG_WARN("PipeWire stream was lost: %s", zor_escapeLogText(String(p_error)).getData());
    }
  }
}

// A null parameter means that the format was cleared. It is ignored, so the last negotiated format
// remains in use until a new one arrives.
void WaylandPipeWireStream::handleParamChanged(void* p_data, uint32_t p_id, const spa_pod* p_param) {
  if (p_id != SPA_PARAM_Format || p_param == nullptr) {
    return;
  }
  static_cast<WaylandPipeWireStream*>(p_data)->negotiate(p_param);
}

// Records the format for processBuffers, then answers PipeWire with the buffers and metadata
// wanted. A format that does not parse or is not supported leaves the earlier one in place.
void WaylandPipeWireStream::negotiate(const spa_pod* p_param) {
  uint32_t videoFormat = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  if (!zor_parsePipeWireVideoFormat(p_param, videoFormat, width, height)) {
    ZOR_LOG_WARN("Unable to parse PipeWire stream video format");
    return;
  }
  const PixelFormatEnum format = zor_getPipeWirePixelFormat(videoFormat);
  // A frame of more than 16384 pixels a side is no screen: its buffers would be refused anyway.
  if (format == PixelFormatEnum::NONE || width == 0 || height == 0 || width > 16384 || height > 16384) {
    ZOR_LOG_WARN("Unsupported PipeWire stream video format:%u size:%ux%u", videoFormat, width, height);
    return;
  }
  {
    // The four values change together under the mutex, so processBuffers cannot combine a new
    // width with an old height. The lock ends before PipeWire is called.
    LockGuard<Mutex> guard(m_mutex);
    m_pixelFormat = format;
    m_streamWidth = width;
    m_streamHeight = height;
    m_formatNegotiated = 1;
  }
  // A stream from startDetachedStream has no PipeWire stream to answer; recording the format is
  // enough for it.
  if (m_stream == nullptr) {
    return;
  }
  uint8_t bytes[PARAM_BUFFER_SIZE];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(bytes, sizeof(bytes));
  const spa_pod* params[3];
  // Asks for 8 buffers, accepting 2 to 16, with one block each, because the frame check reads just
  // the first block. At 1920 x 1080 the stride is 7680 and the size 8294400. The limit of 16384 a
  // side caps the size at 2^30 bytes, which still fits the signed 32-bit value.
  params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
      SPA_POD_CHOICE_RANGE_Int(8, 2, 16), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
      SPA_POD_Int(static_cast<int32_t>(width * height * 4)), SPA_PARAM_BUFFERS_stride,
      SPA_POD_Int(static_cast<int32_t>(width * 4)), SPA_PARAM_BUFFERS_align, SPA_POD_Int(16),
      SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
  // The header carries the corrupted and gap flags that the frame check tests, and the sequence
  // number and time stamp that processBuffers logs.
  params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
      SPA_PARAM_META_size, SPA_POD_Int(static_cast<int32_t>(sizeof(spa_meta_header)))));
  // From a 1 x 1 bitmap to 1024 x 1024, 384 x 384 by default.
  params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
      SPA_PARAM_META_size, SPA_POD_CHOICE_RANGE_Int(589872, 52, 4194352)));
  // The cursor sizes above are 28 + 20 = 48 header bytes plus 4 bytes per pixel: 48 + 4 = 52, 48 +
  // 384 * 384 * 4 = 589872 and 48 + 1024 * 1024 * 4 = 4194352. The upper end must follow
  // ZOR_PIPEWIRE_CURSOR_MAX_SIDE. The parameters point into the stack buffer, so they must be used
  // before this function returns.
  m_functions.m_streamUpdateParams(m_stream, params, 3);
}

// Drains the waiting buffers and copies just the newest usable frame. Each buffer taken is queued
// back exactly once. With A usable, B unusable and C usable, B goes back at once, A when C
// replaces it, and C after the copy; the result is 1, the number of usable frames passed over.
template <typename Next, typename Buffer, typename Queue>
uint32_t WaylandPipeWireStream::processBuffers(Next p_next, Buffer p_spaBuffer, Queue p_queue) {
  uint32_t width = 0;
  uint32_t height = 0;
  PixelFormatEnum format = PixelFormatEnum::NONE;
  bool_t negotiated = FALSE;
  {
    // A snapshot of the format, so the draining and copying below run without holding the mutex.
    LockGuard<Mutex> guard(m_mutex);
    width = m_streamWidth;
    height = m_streamHeight;
    format = m_pixelFormat;
    negotiated = m_formatNegotiated != 0 ? TRUE : FALSE;
  }
  decltype(p_next()) kept = nullptr;
  PipeWireFrameView keptView;
  uint32_t discarded = 0;
  for (auto buffer = p_next(); buffer != nullptr; buffer = p_next()) {
    const spa_buffer* spa = p_spaBuffer(buffer);
    // Cursors are read from every buffer, even before a format is negotiated or when the frame is
    // unusable, because a buffer may bring a cursor change without a picture.
    if (m_capture != nullptr) {
      if (IPointerCursorData* cursor = zor_decodePipeWireCursor(spa); cursor != nullptr) {
        m_capture->handOverCursor(cursor);
        cursor->release();
      }
    }
    PipeWireFrameView view;
    if (negotiated && zor_checkPipeWireFrameBuffer(spa, width, height, view)) {
      if (kept != nullptr) {
        p_queue(kept);
        ++discarded;
      }
      // The buffer stays out of the queue because keptView points into its memory, which the peer
      // may overwrite once the buffer is returned.
      kept = buffer;
      keptView = view;
    } else {
      p_queue(buffer);
    }
  }
  // Without a usable frame the last published image and its new-frame mark stay as they are.
  if (kept == nullptr) {
    return discarded;
  }
  // Both times are in microseconds after the division, as the log line divides their difference by
  // 1000 again to print milliseconds.
  const int64_t started = (zor_getCurrentTime() / 1000);
  IImage* image = zor_copyPipeWireFrame(keptView, format, width, height);
  const int64_t copied = (zor_getCurrentTime() / 1000);
  if (image != nullptr) {
    IImage* replaced = nullptr;
    uint64_t frame = 0;
    {
      // Publishes the copy with its number and time as one step. An image not yet collected is
      // replaced, so a slow consumer skips frames instead of falling behind.
      LockGuard<Mutex> guard(m_mutex);
      frame = ++m_frameCount;
      m_newFrame = 1;
      replaced = m_latestImage;
      m_latestImage = image;
      m_frameTime = copied;
    }
    // Released outside the lock, so freeing a large image does not hold up captureScreenData. If
    // that method took its own reference, the image lives on.
    if (replaced != nullptr) {
      replaced->release();
    }
    const spa_buffer* spa = p_spaBuffer(kept);
    uint64_t sequence = 0;
    int64_t pts = 0;
    // The sequence and time stamp serve the log alone; they remain 0 when the buffer has no header
    // of sufficient size.
    if (const spa_meta_header* header =
            static_cast<const spa_meta_header*>(spa_buffer_find_meta_data(spa, SPA_META_Header, sizeof(spa_meta_header)));
        header != nullptr) {
      sequence = header->seq;
      pts = header->pts;
    }
    ZOR_LOG_DEBUG("PipeWire frame %llu: %ux%u, source sequence:%llu, PTS:%lld, discarded:%u, copy:%lf ms",
                  static_cast<unsigned long long>(frame), width, height, static_cast<unsigned long long>(sequence),
                  static_cast<long long>(pts), discarded, static_cast<double>(copied - started) / 1000.0);
  }
  // Returned after the last read of its memory, and also when the copy failed; otherwise the
  // stream would run short of buffers.
  p_queue(kept);
  return discarded;
}

// Called by PipeWire when buffers are waiting. It supplies processBuffers with the real dequeue
// and queue calls and with the step from a pw_buffer to its SPA buffer.
void WaylandPipeWireStream::handleProcess(void* p_data) {
  WaylandPipeWireStream* state = static_cast<WaylandPipeWireStream*>(p_data);
  pw_stream* stream = state->m_stream;
  const WaylandPipeWireFunctions& f = state->m_functions;
  state->processBuffers([&]() { return f.m_streamDequeueBuffer(stream); },
                        [](pw_buffer* p_buffer) -> const spa_buffer* { return p_buffer->buffer; },
                        [&](pw_buffer* p_buffer) { f.m_streamQueueBuffer(stream, p_buffer); });
}

// Runs an array of plain SPA buffers through the same path as live ones. The array's end plays the
// part of an empty queue, and nothing is queued back because the buffers remain the caller's.
uint32_t WaylandPipeWireStream::processSpaBuffers(spa_buffer* const* p_buffers, size_t p_count) {
  size_t next = 0;
  return processBuffers([&]() -> spa_buffer* { return next < p_count ? p_buffers[next++] : nullptr; },
                        [](spa_buffer* p_buffer) -> const spa_buffer* { return p_buffer; }, [](spa_buffer*) {});
}

// --- The capture ---

void WaylandScreenCaptureLevel::init_This() {
  // Resets the fields without releasing what they held, so release_This must free that first. The
  // descriptor starts at -1 because 0 is a valid one.
  m_nodeId = 0;
  m_portalSession = 0;
  m_remoteFd = -1;
  m_stream = nullptr;
  m_previousImage = nullptr;
  m_width = m_height = 0;
  m_initialized = 0;
}

void WaylandScreenCaptureLevel::release_This() {
  // The stream goes first: its thread calls back into the capture and must have ended before the
  // rest is taken down.
  stopStream();
  if (m_remoteFd >= 0) {
    close(m_remoteFd);
  }
  if (m_previousImage != nullptr) {
    m_previousImage->release();
  }
  init_This();
}

const String& WaylandScreenCapture::getLibName() const {
  static const String s_name("pipewire");
  return s_name;
}

// Answers FALSE whether or not the library loads. The trial load is undone at once; after a failed
// one the table is already empty and the unload does nothing.
bool_t WaylandScreenCapture::validate() const {
  WaylandPipeWireFunctions functions;
  (void)zor_loadPipeWireFunctions(functions);
  zor_unloadPipeWireFunctions(functions);
  return FALSE;
}

// The adapter's id is the PipeWire node id, which is 0 while no stream is connected.
void WaylandScreenCapture::getAdapter(MonitorAdapter& p_adapter) const {
  p_adapter.clear();
  p_adapter.m_id = getLevel().m_nodeId;
  p_adapter.m_name = String("PipeWire");
  p_adapter.m_vendorID = 0;
  p_adapter.m_gpuSupport = FALSE;
}

// Initializes the base class, checks the display and undoes the base again, so a capture that was
// not initialized stays so and initializeWithRemote can still be called on it.
bool_t WaylandScreenCapture::initialize() {
  WaylandScreenCaptureLevel& level = getLevel();
  if (level.m_initialized != 0) {
    ZOR_LOG_WARN("Screen capture is already initialized");
    return FALSE;
  }
  if (!ScreenCapture::initialize()) {
    return FALSE;
  }
  ISystemDisplay* display = getSystemDisplay();
  if (display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "systemDisplay != NULL");
  }
  if (!display->findClassGUID(ZOR_WAYLAND_SYSTEM_DISPLAY_CLASS_GUID)) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                      "systemDisplay->findClassGUID(ZOR_WAYLAND_SYSTEM_DYSPLAY_CLASS_GUID)");
  }
  // The portal layer of this system holds no session: there is neither a node nor a remote.
  level.m_nodeId = 0;
  (void)ScreenCapture::deinitialize();
  return FALSE;
}

// Starts capturing from a given node and PipeWire descriptor. The capture takes over the
// descriptor once the base class is initialized and disposes of it if the start fails. When the
// capture was already initialized or the base refuses, the descriptor remains the caller's.
bool_t WaylandScreenCapture::initializeWithRemote(uint32_t p_nodeId, int32_t p_remoteFd) {
  WaylandScreenCaptureLevel& level = getLevel();
  if (level.m_initialized != 0) {
    ZOR_LOG_WARN("Screen capture is already initialized");
    return FALSE;
  }
  if (!ScreenCapture::initialize()) {
    return FALSE;
  }
  // Stored before the start so that a failure before the descriptor is handed to PipeWire closes
  // it below. startPipeWireStream sets the field to -1 at the handover, which prevents a second
  // close here.
  level.m_remoteFd = p_remoteFd;
  if (!startPipeWireStream(p_nodeId, p_remoteFd)) {
    if (level.m_remoteFd >= 0) {
      close(level.m_remoteFd);
      level.m_remoteFd = -1;
    }
    level.m_nodeId = 0;
    (void)ScreenCapture::deinitialize();
    return FALSE;
  }
  level.m_initialized = 1;
  return TRUE;
}

// Builds the PipeWire objects one on top of another and gives them to the level only when the
// stream is connected. Until then they belong to the local state, and fail takes them down.
bool_t WaylandScreenCapture::startPipeWireStream(uint32_t p_nodeId, int32_t p_remoteFd) {
  WaylandScreenCaptureLevel& level = getLevel();
  if (p_remoteFd < 0 || p_nodeId == 0) {
    ZOR_LOG_WARN("Unable to start PipeWire stream without a valid portal fd and node id");
    return FALSE;
  }
  WaylandPipeWireStream* state = new WaylandPipeWireStream();
  state->m_capture = this;
  state->m_portalSession = level.m_portalSession;
  WaylandSystemDisplay* display = waylandDisplayOf(getSystemDisplay());
  // In a virtual session the node is remembered as private. That turns off automatic linking below
  // and makes handleStateChanged create the link instead.
  state->m_privateNodeId = display != nullptr && display->isVirtualSession() ? p_nodeId : 0;
  // Destroys what exists so far, newest first, then unloads the library and deletes the state, so
  // nothing may touch state or f after it. A null reason means that the cause was already logged
  // or needs no message here. The loop's thread must not be running when it is called.
  auto fail = [&](const char* p_reason) {
    if (p_reason != nullptr) {
      ZOR_LOG_WARN("%s", p_reason);
    }
    const WaylandPipeWireFunctions& f = state->m_functions;
    if (state->m_stream != nullptr) {
      f.m_streamDestroy(state->m_stream);
    }
    if (state->m_core != nullptr) {
      f.m_coreDisconnect(state->m_core);
    }
    if (state->m_context != nullptr) {
      f.m_contextDestroy(state->m_context);
    }
    if (state->m_threadLoop != nullptr) {
      f.m_threadLoopDestroy(state->m_threadLoop);
    }
    zor_unloadPipeWireFunctions(state->m_functions);
    delete state;
    return FALSE;
  };
  if (!zor_loadPipeWireFunctions(state->m_functions)) {
    return fail(nullptr);
  }
  const WaylandPipeWireFunctions& f = state->m_functions;
  state->m_threadLoop = f.m_threadLoopNew("zor-wayland-screen-capture", nullptr);
  if (state->m_threadLoop == nullptr) {
    return fail("Unable to create PipeWire thread loop");
  }
  state->m_context = f.m_contextNew(f.m_threadLoopGetLoop(state->m_threadLoop), nullptr, 0);
  if (state->m_context == nullptr) {
    return fail("Unable to create PipeWire context");
  }
  // PipeWire owns the descriptor from here on, whatever the outcome.
  level.m_remoteFd = -1;
  state->m_core = f.m_contextConnectFd(state->m_context, p_remoteFd, nullptr, 0);
  if (state->m_core == nullptr) {
    close(p_remoteFd);
    return fail("Unable to connect to portal PipeWire remote");
  }
  pw_properties* properties =
      f.m_propertiesNew(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Screen",
                        PW_KEY_NODE_NAME, "zor-wayland-screen-capture", nullptr);
  if (properties == nullptr) {
    return fail("Unable to create PipeWire stream properties");
  }
  // pw_stream_new takes ownership of the properties, so they are not freed here, even when it
  // fails.
  state->m_stream = f.m_streamNew(state->m_core, "ZOR Wayland Screen Capture", properties);
  if (state->m_stream == nullptr) {
    return fail("Unable to create PipeWire stream");
  }
  // Static because the listener keeps a pointer to the table, which must live as long as any
  // stream.
  static const pw_stream_events s_events = [] {
    pw_stream_events events = {};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = &WaylandPipeWireStream::handleStateChanged;
    events.param_changed = &WaylandPipeWireStream::handleParamChanged;
    events.process = &WaylandPipeWireStream::handleProcess;
    return events;
  }();
  // Registered before the thread starts and the stream connects, so no state or format event is
  // missed.
  f.m_streamAddListener(state->m_stream, &state->m_listener, &s_events, state);
  uint8_t bytes[PARAM_BUFFER_SIZE];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(bytes, sizeof(bytes));
  // Offers raw video in the six formats that zor_getPipeWirePixelFormat knows. The choice has 7
  // entries because the first is the default, so BGRA is named once as the preference and once as
  // an alternative. A format added here has to be added to that function too.
  const spa_pod* param = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
      SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
      SPA_POD_CHOICE_ENUM_Id(7, SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBA,
                             SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_xBGR,
                             SPA_VIDEO_FORMAT_xRGB)));
  const int started = f.m_threadLoopStart(state->m_threadLoop);
  if (started < 0) {
    ZOR_LOG_WARN("Unable to start PipeWire thread loop: %d", started);
    return fail(nullptr);
  }
  // With MAP_BUFFERS PipeWire maps descriptor-backed buffers itself. Without it their data pointer
  // could be null, and the frame check would refuse them.
  uint32_t flags = PW_STREAM_FLAG_MAP_BUFFERS;
  if (state->m_privateNodeId == 0) {
    flags |= PW_STREAM_FLAG_AUTOCONNECT;
  }
  // The loop's thread is already running, so calls on the stream from this thread need the loop's
  // lock.
  f.m_threadLoopLock(state->m_threadLoop);
  const int connected = f.m_streamConnect(state->m_stream, PW_DIRECTION_INPUT, p_nodeId,
                                          static_cast<pw_stream_flags>(flags), &param, 1);
  f.m_threadLoopUnlock(state->m_threadLoop);
  if (connected < 0) {
    ZOR_LOG_WARN("Unable to connect PipeWire stream: %d", connected);
    // The thread has to stop before fail destroys the objects it works with. The lock is given up
    // beforehand because stopping waits for the thread, which may need it.
    f.m_threadLoopStop(state->m_threadLoop);
    return fail(nullptr);
  }
  // Handlers may already be running at this point. They work on the state passed to the listener,
  // not on level.m_stream, so publishing it last does them no harm.
  level.m_nodeId = p_nodeId;
  level.m_stream = state;
  return TRUE;
}

// Sets up a stream without any PipeWire objects; buffers reach it through processSpaBuffers. The
// level owns the returned pointer and deletes it in stopStream. Null when a stream already exists
// or the base class cannot be initialized.
WaylandPipeWireStream* WaylandScreenCapture::startDetachedStream() {
  WaylandScreenCaptureLevel& level = getLevel();
  if (level.m_stream != nullptr || !ScreenCapture::initialize()) {
    return nullptr;
  }
  WaylandPipeWireStream* state = new WaylandPipeWireStream();
  state->m_capture = this;
  level.m_stream = state;
  level.m_initialized = 1;
  return state;
}

void WaylandScreenCapture::stopPipeWireStream() { getLevel().stopStream(); }

// Takes the stream down in the reverse of the order in which startPipeWireStream built it. The
// null tests also cover a detached stream, which has none of the PipeWire objects.
void WaylandScreenCaptureLevel::stopStream() {
  WaylandPipeWireStream* state = m_stream;
  if (state == nullptr) {
    return;
  }
  // Cleared first, so a further call finds nothing to stop.
  m_stream = nullptr;
  // Set before the disconnect below, whose state change handleStateChanged must not count as a
  // loss.
  state->m_stopping.store(1);
  const WaylandPipeWireFunctions& f = state->m_functions;
  if (state->m_threadLoop != nullptr) {
    // Waits for the loop's thread to end. No handler runs on it afterwards, so the rest needs
    // neither the loop's lock nor the mutex.
    f.m_threadLoopStop(state->m_threadLoop);
  }
  // The link and the stream belong to the core's connection and therefore go before it; the core
  // in turn goes before its context, and the context before the loop it runs on.
  if (state->m_link != nullptr) {
    f.m_proxyDestroy(state->m_link);
  }
  if (state->m_stream != nullptr) {
    f.m_streamDisconnect(state->m_stream);
    f.m_streamDestroy(state->m_stream);
  }
  if (state->m_core != nullptr) {
    f.m_coreDisconnect(state->m_core);
  }
  if (state->m_context != nullptr) {
    f.m_contextDestroy(state->m_context);
  }
  if (state->m_threadLoop != nullptr) {
    f.m_threadLoopDestroy(state->m_threadLoop);
  }
  // Drops the stream's own reference. An image that captureScreenData has taken carries a further
  // one and survives.
  if (state->m_latestImage != nullptr) {
    state->m_latestImage->release();
  }
  // Last, since the calls above go through pointers into this library, and before the delete,
  // since the table is part of state.
  zor_unloadPipeWireFunctions(state->m_functions);
  delete state;
}

// Returns the capture to a state in which it can be initialized again. m_previousImage is left
// alone; the next captured frame or release_This releases it.
bool_t WaylandScreenCapture::deinitialize() {
  WaylandScreenCaptureLevel& level = getLevel();
  if (level.m_initialized == 0) {
    ZOR_LOG_WARN("Screen capture is not initialized");
    return FALSE;
  }
  stopPipeWireStream();
  if (level.m_remoteFd >= 0) {
    close(level.m_remoteFd);
    level.m_remoteFd = -1;
  }
  level.m_nodeId = 0;
  level.m_width = level.m_height = 0;
  level.m_initialized = 0;
  return ScreenCapture::deinitialize();
}

// Restarts nothing: it reports whether a stream exists and has not been lost. This is how a caller
// learns of a loss, because captureScreenData answers a lost stream just like one without a new
// frame.
bool_t WaylandScreenCapture::refresh() {
  const WaylandPipeWireStream* state = getLevel().m_stream;
  return state != nullptr && state->m_failed.load() == 0 ? TRUE : FALSE;
}

// Called from processBuffers, for a live stream on the PipeWire thread. The caller releases its
// reference right after this returns. Without a Wayland display the cursor is dropped.
void WaylandScreenCapture::handOverCursor(IPointerCursorData* p_cursor) {
  if (WaylandSystemDisplay* display = waylandDisplayOf(getSystemDisplay()); display != nullptr) {
    display->handOverCursor(p_cursor);
  }
}

// Hands out a frame at most once. Null with the refresh flag TRUE means not initialized; null with
// it FALSE means a lost stream or no new frame.
IScreenData* WaylandScreenCapture::captureScreenData(bool_t* p_needsRefresh, bool_t* p_polled) {
  WaylandScreenCaptureLevel& level = getLevel();
  if (level.m_initialized == 0) {
    ZOR_LOG_WARN("Unable to capture screen. Screen capture is not initialized");
    setCaptureFlags(p_needsRefresh, TRUE, p_polled, FALSE);
    return nullptr;
  }
  WaylandPipeWireStream* state = level.m_stream;
  if (state != nullptr && state->m_failed.load() != 0) {
    setCaptureFlags(p_needsRefresh, FALSE, p_polled, TRUE);
    return nullptr;
  }
  IImage* image = nullptr;
  uint64_t frame = 0;
  int64_t frameTime = 0;
  if (state != nullptr) {
    // The reference is added while the mutex is held. Otherwise the PipeWire thread could replace
    // the image and release it between reading the pointer and addRef.
    LockGuard<Mutex> guard(state->m_mutex);
    if (state->m_newFrame != 0 && state->m_latestImage != nullptr) {
      image = state->m_latestImage;
      image->addRef();
      state->m_newFrame = 0;
      frame = state->m_frameCount;
      frameTime = state->m_frameTime;
    }
  }
  // The usual outcome when polling is faster than the screen changes.
  if (image == nullptr) {
    setCaptureFlags(p_needsRefresh, FALSE, p_polled, TRUE);
    return nullptr;
  }
  level.m_width = image->getWidth();
  level.m_height = image->getHeight();
  ZOR_LOG_DEBUG("Consume PipeWire frame %llu for monitor:%s, pending:%lf ms", static_cast<unsigned long long>(frame),
                zor_escapeLogText(getMonitorName()).getData(),
                static_cast<double>((zor_getCurrentTime() / 1000) - frameTime) / 1000.0);
  IDiffmap* diffmap = nullptr;
  // The previous image moves out of the level into a local, which is released below whether or not
  // it can be compared.
  IImage* previous = level.m_previousImage;
  level.m_previousImage = nullptr;
  // Pictures of different sizes have no common blocks to compare, so a resize goes on to the fresh
  // map below.
  if (previous != nullptr && previous->getWidth() == image->getWidth() &&
      previous->getHeight() == image->getHeight()) {
    diffmap = image->extractDiffmap(nullptr, previous, DIFFMAP_BLOCK, DIFFMAP_BLOCK);
  }
  if (previous != nullptr) {
    previous->release();
  }
  // Reached for the first frame, after a change of size, or when the comparison gave no map. A new
  // one is then set up for the full size of the picture.
  if (diffmap == nullptr) {
    diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID, FALSE);
    if (diffmap == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "screenDiffmap != NULL");
    }
    (void)diffmap->init(image->getWidth(), image->getHeight(), DIFFMAP_BLOCK, DIFFMAP_BLOCK, 1);
  }
  IScreenData* screenData = zor_createObjectAs<IScreenData>(ZOR_SCREEN_DATA_CLASS_GUID, FALSE);
  if (screenData == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "screenData != NULL");
  }
  ScreenDataReserved* reserved = screenData->getScreenDataReserved();
  reserved->setWidth(image->getWidth());
  reserved->setHeight(image->getHeight());
  reserved->assignSystemMemory(image);
  reserved->assignDiffmap(diffmap);
  diffmap->release();
  // The reference taken under the mutex passes to the level, which is why image is not released
  // here. The next frame is compared with it.
  level.m_previousImage = image;
  setCaptureFlags(p_needsRefresh, FALSE, p_polled, TRUE);
  return screenData;
}

}  // namespace zor
