// Any sequence of what the connection tells the viewer about the server's screens, through the
// viewer's own callbacks: display layouts (built from the input and written, or the input's own
// bytes, both read by the layout reader as a peer's message is), display-channel statuses, and the
// main thread's tasks with the window's resize and scaling events on a fake window whose size,
// scalings and maximized state the input changes, over a running page whose scroll area and
// desktop rectangle the input places. Whatever comes: a screen start names an active monitor of
// the last layout, with screen index 0 and blocks of at least 32; a screen end comes before every
// start while a monitor is shown, and only then; the shown monitor is the one last started; a
// maximized window is never resized and every size given is finite; the desktop mapping answers
// TRUE only with a rectangle of some size and a finite scale.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/vyxviewer/display/desktop_area.h"
#include "apps/vyxviewer/display/monitor_selection.h"
#include "apps/vyxviewer/display/window_fitting.h"
#include "apps/vyxviewer/pointer/pointer_cursor.h"
#include "apps/vyxviewer/pointer/pointer_position.h"
#include "apps/vyxviewer/process/viewer.h"
#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_structure_record.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_core/recording_fakes.h"
#include "zor_gui/gui_module.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace zor_viewer_connection_events_fuzzer {

using namespace zor;

// The window as the fitting sees it. A resize of a maximized window, or to a size that is not
// finite, breaks the property at once.
class FakeWindow : public zor_core_test::RecordingFake<IWindow> {
 public:
  const Rect<double>& getSurfaceRect() const override { return m_surface; }
  double getLogicalToPixelScaling() const override { return m_logicalToPixel; }
  double getDisplayScaling() const override { return m_displayScaling; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  bool_t isMaximized() const override { return m_maximized; }
  bool_t isRunning() const override { return TRUE; }
  void setRect(const Rect<double>& p_rect, bool_t) override {
    ZOR_FUZZ_CHECK(!m_maximized);
    ZOR_FUZZ_CHECK(std::isfinite(p_rect.x) && std::isfinite(p_rect.y));
    ZOR_FUZZ_CHECK(std::isfinite(p_rect.width) && std::isfinite(p_rect.height));
    m_surface = p_rect;
  }

  Rect<double> m_surface = Rect<double>(0, 0, 1000, 700);
  double m_logicalToPixel = 1.0;
  double m_displayScaling = 1.0;
  bool_t m_maximized = FALSE;
};

// A few names, so that the wanted monitor, the primary and the displays meet often.
String pickName(FuzzedDataProvider& p_input) {
  static const char* const s_names[] = {"", "A", "B", "C", "DP-1", "NOPE"};
  return String(s_names[p_input.ConsumeIntegralInRange<int>(0, 5)]);
}

DisplayLayout buildLayout(FuzzedDataProvider& p_input) {
  DisplayLayout layout;
  const int count = p_input.ConsumeIntegralInRange<int>(0, 4);
  for (int i = 0; i < count; ++i) {
    MonitorDisplay display;
    display.m_name = pickName(p_input);
    display.m_active = p_input.ConsumeBool() ? TRUE : FALSE;
    display.m_rect = Rect<int32_t>(p_input.ConsumeIntegral<int32_t>(), p_input.ConsumeIntegral<int32_t>(),
                                   p_input.ConsumeBool() ? p_input.ConsumeIntegral<int32_t>()
                                                         : p_input.ConsumeIntegralInRange<int32_t>(0, 4096),
                                   p_input.ConsumeBool() ? p_input.ConsumeIntegral<int32_t>()
                                                         : p_input.ConsumeIntegralInRange<int32_t>(0, 4096));
    layout.m_monitorDisplays.pushBack(display.m_name, display, nullptr);
  }
  layout.m_primaryDisplay = pickName(p_input);
  return layout;
}

double pickScaling(FuzzedDataProvider& p_input) {
  static const double s_scalings[] = {0.5, 1.0, 1.25, 1.5, 2.0, 3.0};
  return s_scalings[p_input.ConsumeIntegralInRange<int>(0, 5)];
}

// What the server has been asked so far, checked message by message against the layouts and
// statuses that came before.
struct Requests {
  size_t m_seen = 0;
  bool m_shown = false;
  bool m_endPending = false;
  std::string m_started;

  void check(zor_remote_test::FakeClientConnection* p_connection, const DisplayLayout& p_lastLayout) {
    const std::vector<IDisplayRequestRemoteMessage*> sent = p_connection->sentOf<IDisplayRequestRemoteMessage>();
    for (; m_seen < sent.size(); ++m_seen) {
      if (auto* end = dynamic_cast<IScreenEndDisplayRequestRemoteMessage*>(sent[m_seen])) {
        ZOR_FUZZ_CHECK(end->getScreenIndex() == 0);
        ZOR_FUZZ_CHECK(m_shown && !m_endPending);
        m_endPending = true;
      } else if (auto* start = dynamic_cast<IScreenStartDisplayRequestRemoteMessage*>(sent[m_seen])) {
        ZOR_FUZZ_CHECK(start->getScreenIndex() == 0);
        ZOR_FUZZ_CHECK(start->getDiffmapBlockWidth() >= 32 && start->getDiffmapBlockHeight() >= 32);
        ZOR_FUZZ_CHECK(m_shown == m_endPending);
        auto display = p_lastLayout.m_monitorDisplays.findConst(start->getMonitorName());
        ZOR_FUZZ_CHECK(display != p_lastLayout.m_monitorDisplays.endConst() && display->m_second.m_active);
        m_shown = true;
        m_endPending = false;
        m_started = start->getMonitorName().getData();
      }
    }
  }
};

void checkShown(vyx::Viewer& p_viewer, const Requests& p_requests) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_connectedMonitorMutex);
  ZOR_FUZZ_CHECK((p_viewer.m_connectedMonitor != nullptr) == p_requests.m_shown);
  if (p_viewer.m_connectedMonitor != nullptr) {
    ZOR_FUZZ_CHECK(p_requests.m_started == p_viewer.m_connectedMonitor->m_name.getData());
  }
}

void checkMapping(vyx::Viewer& p_viewer) {
  Rect<double> rect;
  Vector2<double> scale;
  if (vyx::getDesktopScreenMapping(p_viewer, rect, scale)) {
    ZOR_FUZZ_CHECK(rect.width > 0 && rect.height > 0);
    ZOR_FUZZ_CHECK(std::isfinite(scale.x) && std::isfinite(scale.y));
  }
  const Vector2<double> ratio = vyx::getDesktopScreenScale(p_viewer);
  ZOR_FUZZ_CHECK(!std::isnan(ratio.x) && !std::isnan(ratio.y));
}

void run(FuzzedDataProvider& p_input) {
  vyx::Viewer viewer;
  vyx::Viewer::setCurrent(&viewer);
  viewer.m_resizeSettleMicroseconds = 0;
  viewer.m_remoteMonitorName = pickName(p_input);
  viewer.m_diffmapBlockWidth = p_input.ConsumeIntegralInRange<uint32_t>(0, 128);
  viewer.m_diffmapBlockHeight = p_input.ConsumeIntegralInRange<uint32_t>(0, 128);

  auto* window = new FakeWindow();
  viewer.m_window = window;
  auto* connection = new zor_remote_test::FakeClientConnection();
  connection->addRef();
  viewer.setConnection(connection);

  IGuiPage<float>* page = zor_createObject<IGuiPage<float>>();
  ZOR_FUZZ_CHECK(page != nullptr);
  IScrollClientAreaWidget<float>* area = zor_createObject<IScrollClientAreaWidget<float>>();
  area->setName(String("ScrollClientArea"));
  ZOR_FUZZ_CHECK(page->getMutableRoot(FALSE)->pushBack(area));
  area->release();
  IRectElement2D<float>* screen = zor_createObject<IRectElement2D<float>>();
  screen->setName(String("DesktopScreenRect1"));
  ZOR_FUZZ_CHECK(area->pushBackToClientPage(screen));
  screen->release();
  IGuiPage<float>* hostPage = zor_createObject<IGuiPage<float>>();
  viewer.m_guiPages[0] = hostPage;
  viewer.m_guiPages[3] = page;
  viewer.m_currentGuiPage = page;
  IImageTexture2D* texture = nullptr;

  DisplayLayout lastLayout;
  Requests requests;
  size_t cursorsReceived = 0;
  size_t positionsReceived = 0;
  int steps = 0;
  while (p_input.remaining_bytes() > 0 && steps++ < 128) {
    switch (p_input.ConsumeIntegralInRange<int>(0, 9)) {
      case 0: {
        // A layout made from the input, as the server would write it.
        const FuzzBytes bytes = zor_fuzzWriteRecord(buildLayout(p_input));
        DisplayLayout layout;
        ZOR_FUZZ_CHECK(zor_fuzzReadRecord(bytes.data(), bytes.size(), layout));
        ZOR_FUZZ_CHECK(vyx::connectionEventReceiveDisplayLayout(connection, layout, Rect<int>()));
        lastLayout = layout;
        break;
      }
      case 1: {
        // The input's own bytes as a layout message.
        const std::vector<uint8_t> bytes =
            p_input.ConsumeBytes<uint8_t>(p_input.ConsumeIntegralInRange<size_t>(0, 512));
        DisplayLayout layout;
        if (zor_fuzzReadRecord(bytes.data(), bytes.size(), layout)) {
          ZOR_FUZZ_CHECK(vyx::connectionEventReceiveDisplayLayout(connection, layout, Rect<int>()));
          lastLayout = layout;
        }
        break;
      }
      case 2: {
        const uint32_t status = p_input.ConsumeIntegralInRange<uint32_t>(0, 5);
        ZOR_FUZZ_CHECK(vyx::connectionEventDisplayChannelStatus(connection, status));
        if (status == 2 || status == 3) {
          requests.m_shown = false;
          requests.m_endPending = false;
        }
        break;
      }
      case 3:
      case 4:
        ZOR_FUZZ_CHECK(viewer.m_taskQueue.flushAll(0));
        requests.check(connection, lastLayout);
        checkShown(viewer, requests);
        break;
      case 5:
        window->m_maximized = p_input.ConsumeBool() ? TRUE : FALSE;
        window->m_logicalToPixel = pickScaling(p_input);
        window->m_displayScaling = pickScaling(p_input);
        window->m_surface = Rect<double>(p_input.ConsumeIntegralInRange<int>(-4000, 4000),
                                         p_input.ConsumeIntegralInRange<int>(-4000, 4000),
                                         p_input.ConsumeIntegralInRange<int>(0, 8000),
                                         p_input.ConsumeIntegralInRange<int>(0, 8000));
        if (p_input.ConsumeBool()) {
          vyx::clientEventDisplayScalingChange(window);
        } else {
          vyx::clientEventResize(window);
        }
        break;
      case 6: {
        // Where the compositor laid the area and the desktop rectangle out.
        const auto side = [&p_input]() {
          return p_input.ConsumeBool() ? p_input.ConsumeFloatingPoint<float>()
                                       : static_cast<float>(p_input.ConsumeIntegralInRange<int>(0, 4000));
        };
        area->getElement2DReserved()->setSolvedRect(Rect<float>(0, 0, side(), side()));
        screen->getElement2DReserved()->setSolvedRect(Rect<float>(0, 0, side(), side()));
        Matrix3x3<float> matrix;
        matrix.setIdentity();
        matrix.setTranslation(Vector2<float>(side(), side()));
        screen->getElement2DReserved()->setElementMatrix(matrix);
        checkMapping(viewer);
        break;
      }
      case 7: {
        // A composition image of another size, or none.
        if (texture != nullptr) {
          texture->release();
          texture = nullptr;
        }
        if (p_input.ConsumeBool()) {
          texture = zor_createObject<IImageTexture2D>();
          texture->initImageData(p_input.ConsumeIntegralInRange<uint32_t>(0, 64),
                                 p_input.ConsumeIntegralInRange<uint32_t>(0, 64), PixelFormatEnum::RGBA_32,
                                 PixelFormatEnum::NONE, 0);
        }
        viewer.m_compositionImageTexture = texture;
        checkMapping(viewer);
        break;
      }
      case 8:
        // The stretch menu's task, or another page shown.
        if (p_input.ConsumeBool()) {
          viewer.m_stretchScreen = p_input.ConsumeBool() ? TRUE : FALSE;
          viewer.m_taskQueue.pushBackNewTask(&vyx::asyncUpdateScreenRect, nullptr, FALSE, 0);
        } else {
          viewer.m_currentGuiPage = p_input.ConsumeBool() ? page : hostPage;
        }
        break;
      default:
        // The remote pointer: a cursor of any kind, without pictures or with a blank one, or a
        // position anywhere.
        if (p_input.ConsumeBool()) {
          IPointerCursorData* cursor =
              p_input.ConsumeBool() ? zor_createObjectAs<IPointerCursorData>(ZOR_POINTER_CURSOR_DATA_CLASS_GUID) : nullptr;
          if (cursor != nullptr) {
            PointerCursorDataReserved* reserved = cursor->getPointerCursorDataReserved();
            reserved->setType(static_cast<PointerCursorTypeEnum>(p_input.ConsumeIntegralInRange<int32_t>(-1, 5)));
            reserved->setHotSpot(Vector2<int>(p_input.ConsumeIntegral<int>(), p_input.ConsumeIntegral<int>()));
            if (p_input.ConsumeBool()) {
              IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
              ZOR_FUZZ_CHECK(image != nullptr);
              image->init(p_input.ConsumeIntegralInRange<uint32_t>(0, 40), p_input.ConsumeIntegralInRange<uint32_t>(0, 40),
                          0, p_input.ConsumeBool() ? PixelFormatEnum::BGRA_32 : PixelFormatEnum::LUMINANCE_1,
                          ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
              reserved->setColorImage(image);
              reserved->setXORMaskImage(image);
              reserved->setANDMaskImage(image);
              image->release();
            }
          }
          // TRUE exactly when there was a cursor to keep; a missing one is answered all the same.
          const uint32_t stream = p_input.ConsumeIntegral<uint32_t>();
          const uint64_t cursorID = p_input.ConsumeIntegral<uint64_t>();
          ZOR_FUZZ_CHECK(vyx::connectionEventReceivePointerCursorData(connection, stream, cursorID, cursor) ==
                         (cursor != nullptr ? TRUE : FALSE));
          ++cursorsReceived;
          if (cursor != nullptr) {
            cursor->release();
          }
        } else {
          ZOR_FUZZ_CHECK(vyx::connectionEventReceivePointerPosition(connection, p_input.ConsumeIntegral<int32_t>(),
                                                                     p_input.ConsumeIntegral<int32_t>()));
          ++positionsReceived;
        }
        break;
    }
  }
  for (int i = 0; i < 8; ++i) {
    ZOR_FUZZ_CHECK(viewer.m_taskQueue.flushAll(0));
  }
  requests.check(connection, lastLayout);
  checkShown(viewer, requests);
  // Every cursor and every position is answered once.
  ZOR_FUZZ_CHECK(connection->sentOf<ICursorAckDisplayRemoteMessage>().size() == cursorsReceived);
  ZOR_FUZZ_CHECK(connection->sentOf<IPointerPositionAckDisplayRemoteMessage>().size() == positionsReceived);

  viewer.m_window = nullptr;
  viewer.m_compositionImageTexture = nullptr;
  viewer.releaseAll();
  vyx::Viewer::setCurrent(nullptr);
  if (texture != nullptr) {
    texture->release();
  }
  connection->release();
  window->release();
}

}  // namespace zor_viewer_connection_events_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_viewer_connection_events_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    ZOR_FUZZ_CHECK(zor::remoteInitialize(zor_getApplicationData()));
    ZOR_FUZZ_CHECK(zor::guiInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_registered;
  FuzzedDataProvider input(p_data, p_size);
  run(input);
  return 0;
}
