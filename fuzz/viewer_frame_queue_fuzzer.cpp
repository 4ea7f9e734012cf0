// Any sequence of the frame slices a connection hands the viewer (layers, slice runs, sizes from
// tiny to past the largest screen, difference maps of any block size and extent, decode times),
// latency samples and turns of the viewer's main loop, on the recording fake device with a
// texture limit of its own: every record that closes a slice run is acknowledged once, in the
// order the records arrived, with the rate its decode time gives; what is still queued at the end
// is what a turn may not take (behind an incomplete frame); and the composition image and its
// device texture never grow past the largest screen or the device's limit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/process/viewer.h"
#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_core/recording_fakes.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_gui/gui_module.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/pipelines/frame_decode_stage.h"
#include "zor_remote/remote_module.h"

namespace zor_viewer_frame_queue_fuzzer {

using namespace zor;

// Smaller than the viewer's cap, so that both refusals are reached.
constexpr uint32_t kDeviceLimit = 4096;

// The device resizes its texture with the image, up to its limit.
class LimitedDevice : public zor_graphics_test::ContextTestDevice {
 public:
  bool_t updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) override {
    if (!ContextTestDevice::updateImageTexture2D(p_texture, p_source)) {
      return FALSE;
    }
    if (p_source->getWidth() > kDeviceLimit || p_source->getHeight() > kDeviceLimit) {
      return FALSE;
    }
    p_texture->setWidth(p_source->getWidth());
    p_texture->setHeight(p_source->getHeight());
    return TRUE;
  }
};

// A window that is always there but shows nothing: the turns take, upload and answer the frames
// and run the tasks, without drawing.
class HiddenWindow : public zor_core_test::RecordingFake<IWindow> {
 public:
  const Rect<double>& getSurfaceRect() const override { return m_surface; }
  const Rect<double>& getClientRect() const override { return m_surface; }
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  bool_t isMinimized() const override { return TRUE; }
  bool_t isRunning() const override { return TRUE; }
  bool_t isOutOfFocus() const override { return TRUE; }

  Rect<double> m_surface = Rect<double>(0, 0, 640, 480);
};

int64_t s_now = 1000000000000LL;
int64_t readClock() { return s_now; }

struct Sent {
  uint32_t m_stream;
  uint64_t m_frame;
  uint16_t m_rate;
};

IUnpackedFrameData* makeFrame(FuzzedDataProvider& p_input, uint32_t p_width, uint32_t p_height) {
  IUnpackedFrameData* frame = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
  ZOR_FUZZ_CHECK(frame != nullptr);
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  image->init(p_width, p_height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  UnpackedFrameDataReserved* reserved = frame->getUnpackedFrameDataReserved();
  reserved->setWidth(p_width);
  reserved->setHeight(p_height);
  reserved->setSystemMemory(image);
  image->release();
  if (p_input.ConsumeBool()) {
    const uint32_t block = p_input.ConsumeIntegralInRange<uint32_t>(1, 64);
    const uint32_t mapWidth = p_input.ConsumeBool() ? p_width : p_input.ConsumeIntegralInRange<uint32_t>(1, 256);
    const uint32_t mapHeight = p_input.ConsumeBool() ? p_height : p_input.ConsumeIntegralInRange<uint32_t>(1, 256);
    IDiffmap* diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
    if (diffmap->init(mapWidth, mapHeight, block, block, 0)) {
      const uint32_t rects = p_input.ConsumeIntegralInRange<uint32_t>(0, 4);
      for (uint32_t i = 0; i < rects; ++i) {
        const int x = p_input.ConsumeIntegralInRange<int>(-2, 70);
        const int y = p_input.ConsumeIntegralInRange<int>(-2, 70);
        const int w = p_input.ConsumeIntegralInRange<int>(0, 8);
        const int h = p_input.ConsumeIntegralInRange<int>(0, 8);
        diffmap->drawSingleRect(Rect<int>(x, y, w, h), 1);
      }
      reserved->setDiffmap(diffmap);
    }
    diffmap->release();
  }
  return frame;
}

// The size of the next frame: mostly small, sometimes past the device's limit or the cap.
void frameSize(FuzzedDataProvider& p_input, uint32_t& p_width, uint32_t& p_height) {
  p_width = p_input.ConsumeIntegralInRange<uint32_t>(1, 80);
  p_height = p_input.ConsumeIntegralInRange<uint32_t>(1, 80);
  switch (p_input.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
      p_width = p_input.ConsumeIntegralInRange<uint32_t>(kDeviceLimit - 1, vyx::kMaxCompositionSide + 2);
      p_height = p_input.ConsumeIntegralInRange<uint32_t>(1, 3);
      break;
    case 1:
      p_height = p_input.ConsumeIntegralInRange<uint32_t>(kDeviceLimit - 1, vyx::kMaxCompositionSide + 2);
      p_width = p_input.ConsumeIntegralInRange<uint32_t>(1, 3);
      break;
    default:
      break;
  }
}

void checkComposition(vyx::Viewer& p_viewer, IDeviceImageTexture2D* p_device) {
  ZOR_FUZZ_CHECK(p_viewer.m_compositionImageTexture->getWidth() <= vyx::kMaxCompositionSide);
  ZOR_FUZZ_CHECK(p_viewer.m_compositionImageTexture->getHeight() <= vyx::kMaxCompositionSide);
  ZOR_FUZZ_CHECK(p_device->getWidth() <= kDeviceLimit && p_device->getHeight() <= kDeviceLimit);
  // The image and the device texture are one picture.
  ZOR_FUZZ_CHECK(p_viewer.m_compositionImageTexture->getWidth() == p_device->getWidth());
  ZOR_FUZZ_CHECK(p_viewer.m_compositionImageTexture->getHeight() == p_device->getHeight());
}

void run(FuzzedDataProvider& p_input) {
  vyx::Viewer viewer;
  vyx::Viewer::setCurrent(&viewer);
  zor_graphics_test::FakeDeviceRecord::reset();
  auto* device = new LimitedDevice();
  IGraphicsContext* context = zor_createObject<IGraphicsContext>();
  context->setDevice(device);
  device->release();
  ZOR_FUZZ_CHECK(context->initialize(nullptr, GraphicsDeviceSettings()));
  IResourcesHandler* handler = zor_createObject<IResourcesHandler>();
  IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
  texture->initImageData(64, 48, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  IDeviceImageTexture2D* deviceTexture = context->createDeviceImageTexture2D(texture);
  ZOR_FUZZ_CHECK(deviceTexture != nullptr);
  deviceTexture->setWidth(64);
  deviceTexture->setHeight(48);
  IObject* key = texture;
  ZOR_FUZZ_CHECK(handler->getMutableDeviceTextures(FALSE)->pushBack(key, deviceTexture, nullptr));
  IScreenGuiEngine* engine = zor_createObject<IScreenGuiEngine>();
  auto* window = new HiddenWindow();
  auto* connection = new zor_remote_test::FakeClientConnection();

  viewer.m_window = window;
  viewer.m_graphicsContext = context;
  viewer.m_resourcesHandler = handler;
  viewer.m_compositionImageTexture = texture;
  viewer.m_guiEngine2D = engine;
  connection->addRef();
  viewer.setConnection(connection);
  vyx::startMainLoopTiming(viewer);

  // What every record that closes a run must be answered with, in arrival order.
  std::vector<Sent> expected;
  uint64_t received = 0;
  uint64_t nextFrameID = 1;
  while (p_input.remaining_bytes() > 0 && received < 64) {
    switch (p_input.ConsumeIntegralInRange<int>(0, 5)) {
      case 0:
      case 1:
      case 2: {
        uint32_t width = 0;
        uint32_t height = 0;
        frameSize(p_input, width, height);
        const auto layer = static_cast<FrameLayerTypeEnum>(p_input.ConsumeIntegralInRange<int>(0, 3));
        const uint32_t stream = p_input.ConsumeIntegralInRange<uint32_t>(0, 3);
        const zor::bool_t last = p_input.ConsumeBool() ? TRUE : FALSE;
        const int64_t decodeTime = p_input.ConsumeBool()
                                       ? p_input.ConsumeIntegralInRange<int64_t>(-1000000, 1000000000000LL)
                                       : p_input.ConsumeIntegralInRange<int64_t>(0, 40000000);
        IUnpackedFrameData* frame = makeFrame(p_input, width, height);
        const uint64_t frameID = nextFrameID++;
        ZOR_FUZZ_CHECK(vyx::connectionEventReceiveFrame(connection, 0, layer, stream, frameID,
                                                        p_input.ConsumeIntegral<uint8_t>(), last, decodeTime, frame));
        frame->release();
        if (last) {
          expected.push_back({stream, frameID, zor_getViewerFramerate(decodeTime)});
        }
        ++received;
        break;
      }
      case 3:
        (void)vyx::connectionEventUpdateNetworkLatency(connection, p_input.ConsumeIntegral<uint32_t>());
        break;
      case 4:
        s_now += p_input.ConsumeIntegralInRange<int64_t>(0, 2000000000LL);
        break;
      default:
        // The wait of an idle turn ends at once.
        viewer.m_mainLoopEvent.signal();
        ZOR_FUZZ_CHECK(vyx::iterateMainLoop(viewer));
        checkComposition(viewer, deviceTexture);
        break;
    }
  }
  // Turn until the queue stops moving.
  for (uint64_t before = UINT64_MAX;;) {
    uint64_t now = 0;
    {
      LockGuard<RecursiveMutex> lock(viewer.m_receivedFramesMutex);
      now = viewer.m_receivedFrames.getSize();
    }
    if (now == before || now == 0) {
      break;
    }
    before = now;
    viewer.m_mainLoopEvent.signal();
    ZOR_FUZZ_CHECK(vyx::iterateMainLoop(viewer));
    checkComposition(viewer, deviceTexture);
  }
  uint64_t left = 0;
  uint64_t leftClosing = 0;
  {
    LockGuard<RecursiveMutex> lock(viewer.m_receivedFramesMutex);
    for (vyx::ReceivedFrame& record : viewer.m_receivedFrames) {
      // Only a run no turn may take stays: no complete frame of the dynamic layers behind it.
      ZOR_FUZZ_CHECK(record.m_layer == FrameLayerTypeEnum::QUALITY_UPDATE || !record.m_lastSlice);
      ++left;
      leftClosing += record.m_lastSlice ? 1 : 0;
    }
    if (left > 0) {
      ZOR_FUZZ_CHECK(viewer.m_receivedFrames.front().m_layer != FrameLayerTypeEnum::QUALITY_UPDATE);
    }
  }
  const std::vector<IFrameAckDisplayRemoteMessage*> acks = connection->sentOf<IFrameAckDisplayRemoteMessage>();
  ZOR_FUZZ_CHECK(acks.size() + leftClosing == expected.size());
  for (size_t i = 0; i < acks.size() && i < expected.size(); ++i) {
    ZOR_FUZZ_CHECK(acks[i]->getFrameStreamID() == expected[i].m_stream);
    ZOR_FUZZ_CHECK(acks[i]->getFrameID() == expected[i].m_frame);
    ZOR_FUZZ_CHECK(acks[i]->getViewerFramerate() == expected[i].m_rate);
  }

  viewer.m_window = nullptr;
  viewer.m_graphicsContext = nullptr;
  viewer.m_resourcesHandler = nullptr;
  viewer.m_compositionImageTexture = nullptr;
  viewer.m_guiEngine2D = nullptr;
  viewer.releaseAll();
  vyx::Viewer::setCurrent(nullptr);
  connection->release();
  window->release();
  engine->release();
  deviceTexture->release();
  handler->release();
  texture->release();
  (void)context->deinitialize();
  context->release();
  zor_graphics_test::FakeDeviceRecord::reset();
}

}  // namespace zor_viewer_frame_queue_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_viewer_frame_queue_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::remoteInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::engineInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  zor_setCurrentTimeSource(&readClock);
  FuzzedDataProvider input(p_data, p_size);
  run(input);
  zor_setCurrentTimeSource(nullptr);
  return 0;
}
