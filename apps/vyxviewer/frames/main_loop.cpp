#include "apps/vyxviewer/frames/main_loop.h"

#include "apps/vyxviewer/frames/pointer_cursor_task.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_remote/pipelines/frame_decode_stage.h"
#include "zor_system/x11/display_input_wake.h"

namespace vyx {

using namespace zor;

namespace {

constexpr int64_t kMetricsPeriod = 1000000000LL;
// The longest idle wait of a turn: about thirty turns a second while nothing arrives. A frame, a
// task or the display's input ends it at once.
constexpr uint32_t kIdleWaitMilliseconds = 33;

void releaseFrame(ReceivedFrame& p_record) {
  if (p_record.m_frame != nullptr) {
    p_record.m_frame->release();
    p_record.m_frame = nullptr;
  }
}

zor::bool_t isQualityUpdate(const ReceivedFrame& p_record) {
  return p_record.m_layer == FrameLayerTypeEnum::QUALITY_UPDATE ? TRUE : FALSE;
}

// The running page's device texture, or null when the resources handler has none for the
// composition image.
IDeviceImageTexture2D* findCompositionDeviceTexture(Viewer& p_viewer) {
  if (p_viewer.m_resourcesHandler == nullptr || p_viewer.m_compositionImageTexture == nullptr) {
    return nullptr;
  }
  IHashMapOfObjects<IObject*>* map = p_viewer.m_resourcesHandler->getDeviceTextures();
  if (map == nullptr) {
    return nullptr;
  }
  IObject* key = p_viewer.m_compositionImageTexture;
  auto found = map->find(key);
  if (found == map->end()) {
    return nullptr;
  }
  return dynamic_cast<IDeviceImageTexture2D*>(found->m_second);
}

// Moves the records this turn takes from the queue to p_taken: every complete frame waiting, with
// the quality-update slices in front of, between and right behind them; the slices of a frame still
// incomplete at the end stay queued. The turn shows the newest of the frames: the older ones,
// undrawn, are dropped (their changes are still uploaded beneath the newer ones and they are
// acknowledged), so that a present slower than the frames' arrival delays the picture by one turn
// instead of by a queue that grows for as long as the connection lasts.
void takeFrames(Viewer& p_viewer, List<ReceivedFrame>& p_taken) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_receivedFramesMutex);
  List<ReceivedFrame>& queue = p_viewer.m_receivedFrames;
  // How many records, from the front, reach the last slice of the last complete frame.
  uint64_t throughLastFrame = 0;
  uint64_t position = 0;
  for (const ReceivedFrame& record : queue) {
    ++position;
    if (!isQualityUpdate(record) && record.m_lastSlice) {
      throughLastFrame = position;
    }
  }
  uint64_t taken = 0;
  const int64_t now = zor_getCurrentTime();
  while (!queue.isEmpty()) {
    ReceivedFrame& record = queue.front();
    if (taken >= throughLastFrame && !isQualityUpdate(record)) {
      break;
    }
    record.m_dequeueTime = now;
    p_taken.pushBack(record);
    queue.popFront();
    ++taken;
  }
}

// The changed rectangles of p_diffmap in pixels, clipped to the frame; those left empty go.
void dirtyRectangles(IDiffmap* p_diffmap, uint32_t p_frameWidth, uint32_t p_frameHeight, Array<Rect<int>>& p_out) {
  Array<Rect<int>> blocks;
  p_diffmap->convertIntoRects(blocks, 1);
  const int64_t blockWidth = p_diffmap->getBlockWidth();
  const int64_t blockHeight = p_diffmap->getBlockHeight();
  for (uint64_t i = 0; i < blocks.getSize(); ++i) {
    const Rect<int>& block = blocks[i];
    const int64_t x = int64_t(block.x) * blockWidth;
    const int64_t y = int64_t(block.y) * blockHeight;
    int64_t right = x + int64_t(block.width) * blockWidth;
    int64_t bottom = y + int64_t(block.height) * blockHeight;
    right = right < int64_t(p_frameWidth) ? right : int64_t(p_frameWidth);
    bottom = bottom < int64_t(p_frameHeight) ? bottom : int64_t(p_frameHeight);
    if (x < 0 || y < 0 || right - x <= 0 || bottom - y <= 0) {
      continue;
    }
    p_out.pushBack(Rect<int>(int(x), int(y), int(right - x), int(bottom - y)));
  }
}

// Gives the composition image and its device texture the frame's size, cleared to opaque black.
// FALSE when the size is refused (over the cap, or a size the device does not take), which the
// caller answers by dropping the frame; each refused size is reported once.
zor::bool_t resizeComposition(Viewer& p_viewer, IDeviceImageTexture2D* p_device, uint32_t p_width, uint32_t p_height,
                              Rect<int>& p_composition) {
  const zor::bool_t warned = p_viewer.m_refusedFrameWidth == p_width && p_viewer.m_refusedFrameHeight == p_height;
  if (p_width == 0 || p_height == 0 || p_width > kMaxCompositionSide || p_height > kMaxCompositionSide) {
    if (!warned && (p_width == 0 || p_height == 0)) {
      ZOR_LOG_WARN("Frame of %ux%u has no pixels, dropped", p_width, p_height);
    } else if (!warned) {
      ZOR_LOG_WARN("Frame of %ux%u exceeds the largest screen of %ux%u, dropped", p_width, p_height,
                   kMaxCompositionSide, kMaxCompositionSide);
    }
    p_viewer.m_refusedFrameWidth = p_width;
    p_viewer.m_refusedFrameHeight = p_height;
    return FALSE;
  }
  IImageTexture2D* texture = p_viewer.m_compositionImageTexture;
  texture->initImageData(p_width, p_height, texture->getFormat(), PixelFormatEnum::NONE, 0);
  texture->clearColor(ColorRGBA<float>(0, 0, 0, 1));
  const zor::bool_t updated = p_viewer.m_graphicsContext->updateImageTexture2D(p_device, texture);
  p_composition = Rect<int>(0, 0, int(p_device->getWidth()), int(p_device->getHeight()));
  (void)p_viewer.m_taskQueue.pushBackNewTask(&asyncUpdatePointerCursor, nullptr, FALSE, 0);
  if (!updated || p_device->getWidth() != p_width || p_device->getHeight() != p_height) {
    if (!warned) {
      ZOR_LOG_WARN("Graphics device refused a screen texture of %ux%u, frame dropped", p_width, p_height);
    }
    // The image goes back to the size the device keeps, so that the two stay one picture.
    texture->initImageData(p_device->getWidth(), p_device->getHeight(), texture->getFormat(), PixelFormatEnum::NONE,
                           0);
    texture->clearColor(ColorRGBA<float>(0, 0, 0, 1));
    (void)p_viewer.m_graphicsContext->updateImageTexture2D(p_device, texture);
    p_viewer.m_refusedFrameWidth = p_width;
    p_viewer.m_refusedFrameHeight = p_height;
    return FALSE;
  }
  p_viewer.m_refusedFrameWidth = 0;
  p_viewer.m_refusedFrameHeight = 0;
  return TRUE;
}

// The pixels a frame changes: the clipped rectangles of its difference map, the whole frame when it
// has none. Empty when its map marks nothing.
void changedArea(IUnpackedFrameData* p_frame, Array<Rect<int>>& p_out) {
  IDiffmap* diffmap = p_frame->getDiffmap(FALSE);
  if (diffmap != nullptr) {
    dirtyRectangles(diffmap, p_frame->getWidth(), p_frame->getHeight(), p_out);
  } else {
    p_out.pushBack(Rect<int>(0, 0, int(p_frame->getWidth()), int(p_frame->getHeight())));
  }
}

// p_from less p_cut, appended to p_out in at most four rectangles.
void subtractRect(const Rect<int>& p_from, const Rect<int>& p_cut, Array<Rect<int>>& p_out) {
  const int right = p_from.x + p_from.width;
  const int bottom = p_from.y + p_from.height;
  const int left = p_from.x > p_cut.x ? p_from.x : p_cut.x;
  const int top = p_from.y > p_cut.y ? p_from.y : p_cut.y;
  const int cutRight = p_cut.x + p_cut.width < right ? p_cut.x + p_cut.width : right;
  const int cutBottom = p_cut.y + p_cut.height < bottom ? p_cut.y + p_cut.height : bottom;
  if (left >= cutRight || top >= cutBottom) {
    p_out.pushBack(p_from);
    return;
  }
  if (p_from.y < top) {
    p_out.pushBack(Rect<int>(p_from.x, p_from.y, p_from.width, top - p_from.y));
  }
  if (cutBottom < bottom) {
    p_out.pushBack(Rect<int>(p_from.x, cutBottom, p_from.width, bottom - cutBottom));
  }
  if (p_from.x < left) {
    p_out.pushBack(Rect<int>(p_from.x, top, left - p_from.x, cutBottom - top));
  }
  if (cutRight < right) {
    p_out.pushBack(Rect<int>(cutRight, top, right - cutRight, cutBottom - top));
  }
}

// More pieces than this and a frame is uploaded with its own rectangles: the subtraction only
// saves work, the later frames overwrite what it would have left out.
constexpr uint64_t kMaxUploadPieces = 256;

// p_area less every rectangle of p_cover; FALSE, with p_area untouched, past kMaxUploadPieces.
zor::bool_t subtractCover(Array<Rect<int>>& p_area, const Array<Rect<int>>& p_cover) {
  Array<Rect<int>> remaining = p_area;
  for (uint64_t c = 0; c < p_cover.getSize() && !remaining.isEmpty(); ++c) {
    Array<Rect<int>> next;
    for (uint64_t r = 0; r < remaining.getSize(); ++r) {
      subtractRect(remaining[r], p_cover[c], next);
    }
    if (next.getSize() > kMaxUploadPieces) {
      return FALSE;
    }
    remaining = next;
  }
  p_area = remaining;
  return TRUE;
}

// Uploads p_changed (null: the whole frame) of p_frame into the composition's device texture.
void uploadFrame(Viewer& p_viewer, IDeviceImageTexture2D* p_device, const Rect<int>& p_composition,
                 IUnpackedFrameData* p_frame, const Array<Rect<int>>* p_changed) {
  IGraphicsContext* context = p_viewer.m_graphicsContext;
  IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
  if (image == nullptr) {
    ISharedTexture* shared = p_frame->getGPUMemory(FALSE);
    IDeviceImageTexture2D* source =
        shared != nullptr ? context->createDeviceImageTexture2DFromSharedTexture(shared) : nullptr;
    if (source != nullptr) {
      (void)context->copyDeviceTexture2D(p_device, p_composition, p_changed, 0, 0, source);
      source->release();
      return;
    }
    image = p_frame->getSystemMemory(FALSE, TRUE);
  }
  if (image != nullptr) {
    (void)context->updateDeviceTexture2DSubImage(p_device, p_composition, p_changed, 0, 0, image);
  }
}

// Queues the report of the frames presented and the mean of the round trips measured since the
// last report, 0 when there was none.
void reportMetrics(Viewer& p_viewer, int64_t p_now) {
  p_viewer.m_lastMetricsTime = p_now;
  const uint32_t count = p_viewer.m_latencyCount.exchange(0);
  const uint64_t sum = p_viewer.m_latencySum.exchange(0);
  RefPtr<UpdateMetricsAsyncData> data = RefPtr<UpdateMetricsAsyncData>::adopt(new UpdateMetricsAsyncData());
  data->m_framerate = p_viewer.m_presentedFrames;
  data->m_networkLatency = count == 0 ? 0 : static_cast<uint32_t>(sum / count);
  p_viewer.m_taskQueue.pushBackNewTask(&asyncUpdateMetrics, data.get(), FALSE, 0);
  p_viewer.m_presentedFrames = 0;
}

// Counts one presented frame; a connection's first reports at once, so that its figures come with
// its picture rather than up to a second after it.
void countPresentedFrame(Viewer& p_viewer) {
  ++p_viewer.m_presentedFrames;
  if (!p_viewer.m_firstFrameReported) {
    p_viewer.m_firstFrameReported = TRUE;
    reportMetrics(p_viewer, zor_getCurrentTime());
  }
}

// The running page is the one the GUI engine shows. A connection that reaches it has the page
// taken, and its figures started afresh, in a task of the main thread: until that task runs, what
// a report would hold belongs to the connection before. Main thread.
zor::bool_t isRunningPageShown(Viewer& p_viewer) {
  const IScene* running = p_viewer.m_guiPages[3];
  return running != nullptr && p_viewer.m_guiEngine2D->getCurrentGuiPage(FALSE) == running ? TRUE : FALSE;
}

// What of each taken record reaches the device: its changed area less what the records after it,
// of the same size and so on the same composition, change again in this turn; none at all for a
// record that later ones cover whole. Record i's rectangles are p_pieces[p_first[i]] onwards,
// p_count[i] of them.
struct VisibleAreas {
  Array<Rect<int>> m_pieces;
  Array<uint64_t> m_first;
  Array<uint64_t> m_count;
};

void findVisibleAreas(List<ReceivedFrame>& p_taken, VisibleAreas& p_areas) {
  const uint64_t count = p_taken.getSize();
  Array<IUnpackedFrameData*> frames;
  for (ReceivedFrame& record : p_taken) {
    frames.pushBack(record.m_frame);
  }
  (void)p_areas.m_first.resize(count);
  (void)p_areas.m_count.resize(count);
  Array<Rect<int>> later;
  for (uint64_t i = count; i-- > 0;) {
    IUnpackedFrameData* frame = frames[i];
    if (i + 1 < count && (frames[i + 1]->getWidth() != frame->getWidth() ||
                          frames[i + 1]->getHeight() != frame->getHeight())) {
      // A new size clears the composition between the two: nothing covers across it.
      later.clear();
    }
    Array<Rect<int>> area;
    changedArea(frame, area);
    Array<Rect<int>> visible = area;
    (void)subtractCover(visible, later);
    p_areas.m_first[i] = p_areas.m_pieces.getSize();
    p_areas.m_count[i] = visible.getSize();
    for (uint64_t r = 0; r < visible.getSize(); ++r) {
      p_areas.m_pieces.pushBack(visible[r]);
    }
    // Past the cap the earlier frames subtract less, never wrongly.
    if (later.getSize() + area.getSize() <= kMaxUploadPieces) {
      for (uint64_t r = 0; r < area.getSize(); ++r) {
        later.pushBack(area[r]);
      }
    }
  }
}

// Uploads the taken records in order and lets their frames go; TRUE when a complete frame of the
// dynamic layers was among them, which the drawing then shows. Without the composition's device
// texture the frames are dropped; they are still acknowledged.
zor::bool_t uploadFrames(Viewer& p_viewer, IDeviceImageTexture2D* p_device, List<ReceivedFrame>& p_taken) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_compositionImageMutex);
  Rect<int> composition;
  VisibleAreas areas;
  if (p_device != nullptr) {
    composition = Rect<int>(0, 0, int(p_device->getWidth()), int(p_device->getHeight()));
    findVisibleAreas(p_taken, areas);
  }
  zor::bool_t presented = FALSE;
  uint64_t index = 0;
  for (ReceivedFrame& record : p_taken) {
    if (p_device != nullptr) {
      IUnpackedFrameData* frame = record.m_frame;
      const uint32_t width = frame->getWidth();
      const uint32_t height = frame->getHeight();
      zor::bool_t fits = TRUE;
      if (int64_t(width) != composition.width || int64_t(height) != composition.height) {
        fits = resizeComposition(p_viewer, p_device, width, height, composition);
      }
      if (fits && areas.m_count[index] != 0) {
        Array<Rect<int>> changed;
        for (uint64_t r = 0; r < areas.m_count[index]; ++r) {
          changed.pushBack(areas.m_pieces[areas.m_first[index] + r]);
        }
        // A frame without a map, all of it still visible, goes as the device's whole-frame upload.
        const Rect<int>& first = changed[0];
        const bool whole = frame->getDiffmap(FALSE) == nullptr && changed.getSize() == 1 && first.x == 0 &&
                           first.y == 0 && first.width == int(width) && first.height == int(height);
        uploadFrame(p_viewer, p_device, composition, frame, whole ? nullptr : &changed);
      }
      if (fits && record.m_lastSlice && !isQualityUpdate(record)) {
        presented = TRUE;
      }
    }
    releaseFrame(record);
    ++index;
  }
  return presented;
}

// Draws the current page into the window; FALSE, after its WARN, when a step fails.
zor::bool_t drawCurrentPage(Viewer& p_viewer, const Rect<double>& p_scaledClient) {
  IGraphicsContext* context = p_viewer.m_graphicsContext;
  IScreenGuiEngine* engine = p_viewer.m_guiEngine2D;
  p_viewer.m_compositorEngine->setSceneRect(Rect<double>(0, 0, p_scaledClient.width, p_scaledClient.height));
  if (!engine->beginIteration()) {
    ZOR_LOG_WARN("Gui engine 2D is unable to begin iteration");
    return FALSE;
  }
  if (!context->setDrawableForRendering(p_viewer.m_windowDrawable)) {
    ZOR_LOG_WARN("Unable to set drawable for rendering");
    engine->endIteration();
    return FALSE;
  }
  if (!context->prepareForRendering()) {
    ZOR_LOG_WARN("Unable to prepare graphics context for rendering");
    engine->endIteration();
    return FALSE;
  }
  RefPtr<IDraw2DRenderingLayer> decoration = RefPtr<IDraw2DRenderingLayer>::adopt(context->createWindowDecorationLayer());
  const Rect<int> viewport(int(p_scaledClient.x), int(p_scaledClient.y), int(p_scaledClient.width),
                           int(p_scaledClient.height));
  context->setViewport(viewport);
  context->setScissor(viewport);
  Draw2DEnvironment environment;
  environment.m_transform = p_viewer.m_drawTransform;
  RefPtr<IDraw2DRenderingLayer> page =
      RefPtr<IDraw2DRenderingLayer>::adopt(context->beginDraw2DRenderingLayer(nullptr, environment));
  if (page == nullptr) {
    ZOR_LOG_WARN("Graphics context is unable to begin a new 2D rendering layer");
    engine->endIteration();
    return FALSE;
  }
  if (!engine->drawPage()) {
    context->endDraw2DRenderingLayer();
    ZOR_LOG_WARN("Gui engine 2D is unable to draw current gui page");
    engine->endIteration();
    return FALSE;
  }
  context->endDraw2DRenderingLayer();
  engine->endIteration();
  if (!context->beginFrameRendering(p_viewer.m_backgroundColor, 1.0f)) {
    ZOR_LOG_WARN("Graphics context is unable to begin frame rendering");
    return FALSE;
  }
  if (decoration != nullptr) {
    context->draw2DRenderingLayer(decoration.get());
  }
  context->draw2DRenderingLayer(page.get());
  context->endFrameRendering(TRUE);
  return TRUE;
}

// Answers every completed slice run taken this turn, quality updates included, in order.
void acknowledgeFrames(Viewer& p_viewer, List<ReceivedFrame>& p_taken) {
  const RefPtr<IClientToServerRemoteConnection> connection = p_viewer.connection();
  for (const ReceivedFrame& record : p_taken) {
    if (!record.m_lastSlice) {
      continue;
    }
    const RefPtr<IFrameAckDisplayRemoteMessage> frameAck = RefPtr<IFrameAckDisplayRemoteMessage>::adopt(
        zor_createObjectAs<IFrameAckDisplayRemoteMessage>(ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID));
    ZOR_ASSERT(frameAck != NULL);
    const int64_t presentTime = zor_getCurrentTime() - record.m_dequeueTime;
    const int64_t totalTime = record.m_decodeTime + presentTime;
    const uint16_t framerate = zor_getViewerFramerate(totalTime);
    ZOR_LOG_DEBUG(
        "Presented frame:%llu (slice:%u) for layer:%s, decodeTime:%lf ms, presentTime:%lf ms, totalTime:%lf ms, "
        "framerate:%u",
        (unsigned long long)record.m_frameID, (unsigned int)record.m_slice, zor_getFrameLayerTypeString(record.m_layer),
        double(record.m_decodeTime) / 1000000.0, double(presentTime) / 1000000.0, double(totalTime) / 1000000.0,
        (unsigned int)framerate);
    frameAck->setFrameStreamID(record.m_streamID);
    frameAck->setFrameID(record.m_frameID);
    frameAck->setViewerFramerate(framerate);
    if (connection != nullptr) {
      (void)connection->sendMessageAsync(frameAck.get(), nullptr);
    }
  }
}

// The "RelativeMouse" item of the running page's menu bar, or null after its WARN.
IMenuItem<float>* findRelativeMouseItem(Viewer& p_viewer) {
  IGuiPage<float>* running = p_viewer.m_guiPages[3];
  IElement2D<float>* root = running != nullptr ? running->getMutableRoot(FALSE) : nullptr;
  IMenuBoxWidget<float>* bar =
      root != nullptr ? dynamic_cast<IMenuBoxWidget<float>*>(root->findByNameAndIndex(String("MenuBar"), 0, TRUE))
                      : nullptr;
  if (bar == nullptr) {
    ZOR_LOG_WARN("Unable to find menu bar widget");
    return nullptr;
  }
  IMenuItem<float>* item = dynamic_cast<IMenuItem<float>*>(bar->findListItemByNameAndIndex(String("RelativeMouse"), 0, TRUE));
  if (item == nullptr) {
    ZOR_LOG_WARN("Unable to find menu item for relative mouse");
  }
  return item;
}

// Control+Shift+F8 toggles relative mouse once per press; while it is on, the pointer's motion
// goes to the server and the pointer stays in the middle of the window.
void handleRelativeMouse(Viewer& p_viewer, const Rect<double>& p_surface) {
  ISystemDisplay* display = p_viewer.m_systemDisplay;
  const zor::bool_t shortcut = display->isKeyDown(SystemKeyEnum::CONTROL) && display->isKeyDown(SystemKeyEnum::SHIFT) &&
                               display->isKeyDown(SystemKeyEnum::F_8);
  uint8_t& latch = p_viewer.m_relativeMouseShortcutLatch[0];
  if (!shortcut) {
    latch = 0;
  } else if (latch == 0) {
    p_viewer.m_relativeMouse = p_viewer.m_relativeMouse ? FALSE : TRUE;
    IMenuItem<float>* item = findRelativeMouseItem(p_viewer);
    if (item != nullptr) {
      item->setStatus(p_viewer.m_relativeMouse ? ListItemStatusEnum::CHECK : ListItemStatusEnum::NORMAL);
    } else {
      // The page has no way to show the mode, so the mode stays as it was.
      p_viewer.m_relativeMouse = p_viewer.m_relativeMouse ? FALSE : TRUE;
    }
    latch = 1;
  }
  if (!p_viewer.m_relativeMouse) {
    return;
  }
  Vector2<int> delta(0, 0);
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
    (void)p_viewer.m_window->consumePointerDelta(delta);
  }
  if (delta.x == 0 && delta.y == 0) {
    return;
  }
  const int left = int(p_surface.x);
  const int top = int(p_surface.y);
  (void)display->setPointerPosition(
      Vector2<double>(double(left + int(p_surface.width) / 2), double(top + int(p_surface.height) / 2)));
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
    p_viewer.m_window->showPointerCursor(FALSE);
  }
  const RefPtr<IMouseEventInputRemoteMessage> mouseEvent = RefPtr<IMouseEventInputRemoteMessage>::adopt(
      zor_createObjectAs<IMouseEventInputRemoteMessage>(ZOR_MOUSE_EVENT_INPUT_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(mouseEvent != NULL);
  mouseEvent->setPosition(Vector2<double>(double(delta.x), double(delta.y)));
  mouseEvent->setMovement(TRUE);
  mouseEvent->setAbsolute(FALSE);
  const RefPtr<IClientToServerRemoteConnection> connection = p_viewer.connection();
  if (connection != nullptr) {
    (void)connection->sendMessageAsync(mouseEvent.get(), nullptr);
  }
}

}  // namespace

zor::bool_t connectionEventReceiveFrame(IClientToServerRemoteConnection*, uint32_t, FrameLayerTypeEnum p_layer,
                                        uint32_t p_streamID, uint64_t p_frameID, uint8_t p_slice,
                                        zor::bool_t p_lastSlice, int64_t p_decodeTime, IUnpackedFrameData* p_frame) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || p_frame == nullptr) {
    return TRUE;
  }
  ReceivedFrame record;
  record.m_layer = p_layer;
  record.m_streamID = p_streamID;
  record.m_frameID = p_frameID;
  record.m_slice = p_slice;
  record.m_lastSlice = p_lastSlice ? TRUE : FALSE;
  record.m_decodeTime = p_decodeTime;
  record.m_dequeueTime = 0;
  record.m_frame = p_frame;
  p_frame->addRef();
  {
    LockGuard<RecursiveMutex> lock(viewer->m_receivedFramesMutex);
    viewer->m_receivedFrames.pushBack(record);
  }
  viewer->m_mainLoopEvent.signal();
  return TRUE;
}

zor::bool_t connectionEventUpdateNetworkLatency(IClientToServerRemoteConnection*, uint32_t p_latencyMs) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr) {
    viewer->m_latencySum.add(p_latencyMs);
    viewer->m_latencyCount.increment();
  }
  return TRUE;
}

void restartMetrics(Viewer& p_viewer) {
  p_viewer.m_presentedFrames = 0;
  p_viewer.m_firstFrameReported = FALSE;
  p_viewer.m_lastMetricsTime = zor_getCurrentTime();
  // The round trips not reported yet were measured on the connection before.
  (void)p_viewer.m_latencyCount.exchange(0);
  (void)p_viewer.m_latencySum.exchange(0);
}

void startMainLoopTiming(Viewer& p_viewer) {
  restartMetrics(p_viewer);
  p_viewer.m_previousIterationTime = p_viewer.m_lastMetricsTime;
  // Keys and pointer events are read by the loop's own pump, so a wait that only frames and tasks
  // end would hold them until its time-out.
  (void)zor_startDisplayInputWake(p_viewer.m_systemDisplay, &p_viewer.m_mainLoopEvent);
}

zor::bool_t iterateMainLoop(Viewer& p_viewer) {
  Rect<double> surface;
  Rect<double> scaledClient;
  zor::bool_t hidden = FALSE;
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
    IWindow* window = p_viewer.m_window;
    surface = window->getSurfaceRect();
    const Rect<double>& client = window->getClientRect();
    const double scaling = window->getLogicalToPixelScaling() * window->getPixelToOversizedScaling();
    scaledClient = Rect<double>(client.x * scaling, client.y * scaling, client.width * scaling, client.height * scaling);
    // Minimized or without a surface there is nothing to draw into, but the frames are still
    // taken and acknowledged and the tasks still run, so that the server and the queue move on.
    hidden = window->isMinimized() || surface.width <= 0 || surface.height <= 0 ? TRUE : FALSE;
  }
  const int64_t iterationTime = zor_getCurrentTime();
  const int64_t previousIterationTime = p_viewer.m_previousIterationTime;
  p_viewer.m_previousIterationTime = iterationTime;

  List<ReceivedFrame> taken;
  {
    LockGuard<RecursiveMutex> guiLock(p_viewer.m_guiMutex);
    IDeviceImageTexture2D* device = findCompositionDeviceTexture(p_viewer);
    if (device == nullptr) {
      p_viewer.m_redrawFlag.exchange(1);
    }
    takeFrames(p_viewer, taken);
    if (device != nullptr) {
      p_viewer.m_missingCompositionTextureWarned = FALSE;
    } else if (!taken.isEmpty() && !p_viewer.m_missingCompositionTextureWarned) {
      // Until the running page is drawn once, the device has no texture for the composition.
      ZOR_LOG_WARN("Composition image texture has no device texture; received frames are dropped");
      p_viewer.m_missingCompositionTextureWarned = TRUE;
    }
    if (uploadFrames(p_viewer, device, taken)) {
      // One frame shown, however many were taken.
      countPresentedFrame(p_viewer);
    }
    // Once a second whether frames come or not: a desktop that does not change sends no frame after
    // its first, and the latency shown must still follow the line.
    const int64_t now = zor_getCurrentTime();
    if (now - p_viewer.m_lastMetricsTime > kMetricsPeriod && isRunningPageShown(p_viewer)) {
      reportMetrics(p_viewer, now);
    }
    if (!taken.isEmpty()) {
      p_viewer.m_redrawFlag.exchange(1);
    }
    // The window is gone, or its close was asked for (the window manager's close request raises
    // the exit event and leaves the window running until it is released).
    if (!p_viewer.m_window->isRunning() || p_viewer.m_quitFlag.get() != 0) {
      ZOR_LOG_INFO("Application window has been closed");
      // The frames taken are answered even now, so the server is not left waiting for them.
      acknowledgeFrames(p_viewer, taken);
      return FALSE;
    }
    // The request is taken before the page is drawn: a redraw asked for while it is drawn (a look
    // that the draw's own pass over the page changed) draws the page once more.
    if (!hidden && p_viewer.m_redrawFlag.exchange(0) == 1) {
      if (!drawCurrentPage(p_viewer, scaledClient)) {
        p_viewer.m_redrawFlag.exchange(1);
      }
    }
  }
  acknowledgeFrames(p_viewer, taken);
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_pointerMutex);
    (void)p_viewer.m_guiEngine2D->solvePhysics(iterationTime - previousIterationTime, iterationTime);
  }
  if (p_viewer.connection() != nullptr && p_viewer.m_currentGuiPage != nullptr &&
      p_viewer.m_currentGuiPage == p_viewer.m_guiPages[3]) {
    zor::bool_t outOfFocus = FALSE;
    {
      LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
      outOfFocus = p_viewer.m_window->isOutOfFocus();
    }
    if (!outOfFocus) {
      handleRelativeMouse(p_viewer, surface);
    }
  }
  (void)p_viewer.m_taskQueue.flushAll(0);
  // Every complete frame was taken; what is left is the start of the next one. Each slice, task and
  // the display's input signal the event, so one that came during the turn ends the wait at once
  // and one that comes during the wait ends it when it comes.
  (void)zor_waitWithDisplayInput(p_viewer.m_systemDisplay, p_viewer.m_mainLoopEvent, kIdleWaitMilliseconds);
  return TRUE;
}

void asyncUpdateMetrics(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  const UpdateMetricsAsyncData* data = static_cast<const UpdateMetricsAsyncData*>(p_asyncData);
  if (viewer == nullptr) {
    return;
  }
  // Figures counted before the connection ended must not come back once its page has gone.
  zor::bool_t runningPage = FALSE;
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    runningPage = viewer->m_currentGuiPage != nullptr && viewer->m_currentGuiPage == viewer->m_guiPages[3] ? TRUE : FALSE;
  }
  if (viewer->m_window != nullptr && runningPage) {
    LockGuard<RecursiveMutex> lock(viewer->m_windowMutex);
    const String caption = String::newFormatted("VYX Viewer 2026.1 (Framerate: %lld fps, Network Latency : %u ms)",
                                                (long long)data->m_framerate, data->m_networkLatency);
    // A still desktop reports the same figures second after second; setting them again would only
    // send the window manager a change, and the loop the events it answers with.
    if (!(viewer->m_window->getCaption() == caption.getData())) {
      viewer->m_window->setCaption(caption);
      viewer->m_window->updateCaption();
      // The window's own title bar is painted from the caption only when the page is drawn, and a
      // desktop that does not change sends no frame that would draw it.
      viewer->m_redrawFlag.exchange(1);
      viewer->m_mainLoopEvent.signal();
    }
  }
  if (viewer->m_framerateLog != nullptr) {
    String line;
    zor_getCurrentTimeString(line);
    line += String::newFormatted(", %lld\n", (long long)data->m_framerate);
    (void)viewer->m_framerateLog->writeString(line);
    viewer->m_framerateLog->flush();
  }
  ZOR_LOG_DEBUG("Current framerate: %lld", (long long)data->m_framerate);
}

void clientEventEarlyResize(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr && viewer->m_mainLoopRunning) {
    viewer->m_mainLoopEvent.signal();
    viewer->m_redrawFlag.exchange(1);
  }
}

void clientEventPaint(IWindow* p_window) { clientEventEarlyResize(p_window); }

void clientEventMainLoop(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr && viewer->m_mainLoopRunning) {
    (void)iterateMainLoop(*viewer);
  }
}

void clientEventExit(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr) {
    viewer->m_quitFlag.exchange(1);
  }
}

void widgetEventRedraw() {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr) {
    viewer->m_mainLoopEvent.signal();
    viewer->m_redrawFlag.exchange(1);
  }
}

void widgetEventResize(IWidget<float>*) {}

}  // namespace vyx
