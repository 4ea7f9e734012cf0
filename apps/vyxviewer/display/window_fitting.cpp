#include "apps/vyxviewer/display/window_fitting.h"

#include "apps/vyxviewer/display/page_scaling.h"

#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/frames/pointer_cursor_task.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/os/time.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// The fitting's wait for the running page's first layout: every 20 ms, five seconds at most.
constexpr uint32_t kLayoutWaits = 250;
constexpr uint64_t kLayoutWaitMicroseconds = 20000;
// A hidden window draws nothing, so no layout can come: the fitting looks again this much later,
// without waking the main loop and without spending its waits.
constexpr uint64_t kHiddenWaitMicroseconds = 100000;

// The element p_name of the running page, any depth; null without the page.
IElement* findOnRunningPage(Viewer& p_viewer, const char* p_name) {
  IGuiPage<float>* page = p_viewer.m_guiPages[3];
  IElement2D<float>* root = page != nullptr ? page->getMutableRoot(FALSE) : nullptr;
  return root != nullptr ? root->findByNameAndIndex(String(p_name), 0, TRUE) : nullptr;
}

// The running page's "ScrollClientArea" when it is a scroll client area; the caller holds the GUI
// mutex.
IScrollClientAreaWidget<float>* findScrollClientArea(Viewer& p_viewer) {
  IScrollClientAreaWidget<float>* area =
      dynamic_cast<IScrollClientAreaWidget<float>*>(findOnRunningPage(p_viewer, "ScrollClientArea"));
  return area != nullptr && area->findClassGUID(ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID) ? area : nullptr;
}

// Hides both bars, or gives them back; the area is drawn again with them at its next pass. Given
// back, the area's own refresh decides again, so that a bar it hides while everything fits (a
// picture stretched to the area, or fitted to it) stays hidden.
void showScrollBars(Viewer& p_viewer, bool_t p_show) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  IScrollClientAreaWidget<float>* area = findScrollClientArea(p_viewer);
  if (area == nullptr) {
    return;
  }
  area->showHScrollBar(p_show);
  area->showVScrollBar(p_show);
  if (p_show) {
    area->updateUnfoldedAspect();
  }
  area->setTransformChanged(TRUE);
}

void wakeForRedraw(Viewer& p_viewer) {
  p_viewer.m_mainLoopEvent.signal();
  p_viewer.m_redrawFlag.exchange(1);
}

// A connection exists and the running page is the one shown.
bool_t isRunningPageShown(Viewer& p_viewer) {
  if (p_viewer.connection() == nullptr) {
    return FALSE;
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  return p_viewer.m_currentGuiPage != nullptr && p_viewer.m_currentGuiPage == p_viewer.m_guiPages[3] ? TRUE : FALSE;
}

// A trust form placed for the window as it was would lie partly outside one made smaller, and a
// larger one at another scale can push it past an edge too.
void queueTrustFormFit(Viewer& p_viewer) {
  if (p_viewer.m_trustFormFit != nullptr) {
    p_viewer.m_taskQueue.pushBackNewTask(p_viewer.m_trustFormFit, nullptr, FALSE, 0);
  }
}

}  // namespace

void asyncUpdateScreenRect(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    IRectElement2D<float>* screen =
        dynamic_cast<IRectElement2D<float>*>(findOnRunningPage(*viewer, "DesktopScreenRect1"));
    if (screen != nullptr && screen->findClassGUID(ZOR_RECT_ELEMENT_2D_CLASS_GUID)) {
      // Stretched, the picture fills the area keeping its proportions; otherwise it has its content's
      // size, one remote pixel a pixel whatever the display scaling.
      const bool_t stretch = viewer->m_stretchScreen;
      const unsigned char center = static_cast<unsigned char>(PositionXAnchorEnum::CENTER);
      const unsigned char width = static_cast<unsigned char>(stretch ? SizeWidthAnchorEnum::RATIO_ASPECT
                                                                     : SizeWidthAnchorEnum::CONTENT_WIDTH_NO_DS);
      const unsigned char height = static_cast<unsigned char>(stretch ? SizeHeightAnchorEnum::RATIO_ASPECT
                                                                      : SizeHeightAnchorEnum::CONTENT_HEIGHT_NO_DS);
      screen->setBoundary(ExtRect<float>(Rect<float>(0.0f, 0.0f, 0.0f, 0.0f), center,
                                         static_cast<unsigned char>(PositionYAnchorEnum::CENTER), width, height, 16.0f,
                                         65536.0f, 16.0f, 65536.0f,
                                         ExtVector2<float>(Vector2<float>(0.0f, 0.0f), center,
                                                           static_cast<unsigned char>(PositionYAnchorEnum::CENTER))));
    }
  }
  wakeForRedraw(*viewer);
  viewer->m_taskQueue.pushBackNewTask(&asyncUpdateContainerRect, nullptr, FALSE, 0);
}

void asyncUpdateContainerRect(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  showScrollBars(*viewer, TRUE);
  wakeForRedraw(*viewer);
}

void asyncPreResizeScreen(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  ZOR_ASSERT(p_asyncData != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  // Without the bars the area is measured at the size it will have once the picture fits.
  showScrollBars(*viewer, FALSE);
  wakeForRedraw(*viewer);
  RefPtr<ResizeScreenAsyncData> copy = RefPtr<ResizeScreenAsyncData>::adopt(new ResizeScreenAsyncData());
  copy->m_rect = static_cast<const ResizeScreenAsyncData*>(p_asyncData)->m_rect;
  viewer->m_taskQueue.pushBackNewTask(&asyncResizeScreen, copy.get(), FALSE, 0);
}

void asyncResizeScreen(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  ZOR_ASSERT(p_asyncData != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  const Rect<int>& wanted = static_cast<const ResizeScreenAsyncData*>(p_asyncData)->m_rect;
  Rect<double> surface;
  double pixels = 1.0;
  double displayScaling = 1.0;
  bool_t hidden = FALSE;
  {
    LockGuard<RecursiveMutex> lock(viewer->m_windowMutex);
    if (viewer->m_window != nullptr) {
      surface = viewer->m_window->getSurfaceRect();
      // The window's surface is in logical units; the area and the remote size are in pixels.
      pixels = viewer->m_window->getLogicalToPixelScaling() * viewer->m_window->getPixelToOversizedScaling();
      displayScaling = viewer->m_window->getDisplayScaling();
      // As the main loop judges it: a minimized window, or one without a surface, is not drawn.
      hidden = viewer->m_window->isMinimized() || !(surface.width > 0.0) || !(surface.height > 0.0) ? TRUE : FALSE;
    }
  }
  const double windowWidth = surface.width * pixels;
  const double windowHeight = surface.height * pixels;
  bool_t areaFound = FALSE;
  double areaWidth = 0.0;
  double areaHeight = 0.0;
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    if (IScrollClientAreaWidget<float>* area = findScrollClientArea(*viewer)) {
      const Rect<float>& own = area->getElement2DReserved()->getSolvedRect();
      areaWidth = static_cast<double>(own.width) * displayScaling;
      areaHeight = static_cast<double>(own.height) * displayScaling;
      areaFound = TRUE;
    }
  }
  // The running page not laid out yet (the remote layout came while another page showed) has no
  // area to measure the frame by: the fitting waits for its first layout, a few seconds at most.
  // While the window is hidden the page cannot be laid out: waking the loop to draw would only
  // turn it for nothing, so the fitting waits, slowly and unwoken, for the window to show again.
  if (areaFound && (!(areaWidth > 0.0) || !(areaHeight > 0.0))) {
    const ResizeScreenAsyncData* data = static_cast<const ResizeScreenAsyncData*>(p_asyncData);
    if (hidden || data->m_layoutWaits < kLayoutWaits) {
      RefPtr<ResizeScreenAsyncData> again = RefPtr<ResizeScreenAsyncData>::adopt(new ResizeScreenAsyncData());
      again->m_rect = wanted;
      again->m_layoutWaits = hidden ? data->m_layoutWaits : data->m_layoutWaits + 1;
      viewer->m_taskQueue.pushBackNewTask(&asyncResizeScreen, again.get(), FALSE,
                                          hidden ? kHiddenWaitMicroseconds : kLayoutWaitMicroseconds);
      if (!hidden) {
        wakeForRedraw(*viewer);
      }
      return;
    }
    ZOR_LOG_WARN("The running page has no area to fit the window to a %dx%d screen", wanted.width, wanted.height);
    areaFound = FALSE;
  }
  // Without the area there is nothing to measure the page's frame by: the window keeps its size.
  if (areaFound) {
    LockGuard<RecursiveMutex> lock(viewer->m_windowMutex);
    if (viewer->m_window != nullptr && !viewer->m_window->isMaximized()) {
      // The window's frame and the page's other widgets stay around the area.
      viewer->m_window->setRect(Rect<double>(surface.x, surface.y,
                                             (wanted.width + windowWidth - areaWidth) / pixels,
                                             (wanted.height + windowHeight - areaHeight) / pixels),
                                FALSE);
    }
  }
  // The window system applies the new size before the bars come back.
  zor_sleep(viewer->m_resizeSettleMicroseconds);
  wakeForRedraw(*viewer);
  viewer->m_taskQueue.pushBackNewTask(&asyncUpdateContainerRect, nullptr, FALSE, 0);
  viewer->m_taskQueue.pushBackNewTask(&asyncUpdatePointerCursor, nullptr, FALSE, 0);
}

void queueResizeScreen(Viewer& p_viewer, const Rect<int>& p_rect) {
  RefPtr<ResizeScreenAsyncData> data = RefPtr<ResizeScreenAsyncData>::adopt(new ResizeScreenAsyncData());
  data->m_rect = p_rect;
  p_viewer.m_taskQueue.pushBackNewTask(&asyncPreResizeScreen, data.get(), FALSE, 0);
}

void clientEventDisplayScalingChange(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  applyPageScaling(*viewer);
  queueTrustFormFit(*viewer);
  if (!isRunningPageShown(*viewer)) {
    return;
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_compositionImageMutex);
    if (IImageTexture2D* image = viewer->m_compositionImageTexture) {
      queueResizeScreen(*viewer, Rect<int>(0, 0, static_cast<int>(image->getWidth()),
                                           static_cast<int>(image->getHeight())));
    }
  }
  viewer->m_taskQueue.pushBackNewTask(&asyncUpdatePointerCursor, nullptr, FALSE, 0);
}

void clientEventResize(IWindow* p_window) {
  // The loop wakes to draw the new size as it did before the pages were up.
  clientEventEarlyResize(p_window);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  // A connection page that fitted at the display scaling may no longer fit, or fit again.
  applyPageScaling(*viewer);
  queueTrustFormFit(*viewer);
  if (!isRunningPageShown(*viewer)) {
    return;
  }
  if (viewer->m_guiEngine2D == nullptr || viewer->m_guiEngine2D->isInputFree()) {
    viewer->m_taskQueue.pushBackNewTask(&asyncUpdatePointerCursor, nullptr, FALSE, 0);
  }
}

}  // namespace vyx
