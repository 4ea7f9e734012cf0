/*
 * Places and shows the image of the remote pointer on the running page. The connection's callback
 * turns a position into pixels of the connected monitor and queues a task, which stores it, steps
 * the image's visibility, moves the image and acknowledges. Between positions the window timer
 * applies the same visibility rule to the stored one. Task and timer share the away clock and that
 * position in the viewer, and both work out the corner before taking m_guiMutex, under which the
 * image is found and changed.
 */
#include "apps/vyxviewer/pointer/pointer_position.h"

#include <cmath>

#include "apps/vyxviewer/pointer/pointer_cursor.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/os/time.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// The integer part of p_value, when it is a number that 32 bits hold.
zor::bool_t toPixel(double p_value, int32_t& p_pixel) {
  if (!std::isfinite(p_value)) {
    return FALSE;
  }
  // Truncation goes toward zero and comes before the range test, so 2147483647.9 still fits. The
  // test must precede the cast, which is undefined for a value out of range; on FALSE p_pixel is
  // left as it was.
  const double whole = std::trunc(p_value);
  if (whole < -2147483648.0 || whole > 2147483647.0) {
    return FALSE;
  }
  p_pixel = static_cast<int32_t>(whole);
  return TRUE;
}

// Searched afresh on each call, with m_guiMutex held by both callers; null when the page, its root
// or a rectangle element of that name is missing.
IRectElement2D<float>* findPointerImage(const Viewer& p_viewer) {
  IGuiPage<float>* running = p_viewer.m_guiPages[3];
  IElement2D<float>* root = running != nullptr ? running->getMutableRoot(FALSE) : nullptr;
  return root != nullptr
             ? dynamic_cast<IRectElement2D<float>*>(root->findByNameAndIndex(String("PointerCursorRect"), 0, TRUE))
             : nullptr;
}

void askRedraw(Viewer& p_viewer) {
  p_viewer.m_mainLoopEvent.signal();
  p_viewer.m_redrawFlag.exchange(1);
}

// Steps the pointer image's visibility; TRUE when it is to be moved to the position.
zor::bool_t updatePointerImageVisibility(Viewer& p_viewer, IRectElement2D<float>* p_image) {
  if (p_viewer.m_pointerOverDesktop) {
    p_viewer.m_pointerAwayTimerRunning = FALSE;
  } else {
    const int64_t now = zor_getCurrentTime();
    // The first step away only starts the clock, so the image appears once a later step finds more
    // than kPointerAwayDelay gone by; coming back over the desktop resets it.
    if (!p_viewer.m_pointerAwayTimerRunning) {
      p_viewer.m_pointerAwayTimerRunning = TRUE;
      p_viewer.m_pointerAwaySince = now;
    }
    if (now - p_viewer.m_pointerAwaySince > kPointerAwayDelay) {
      p_image->setVisible(TRUE);
      askRedraw(p_viewer);
      return TRUE;
    }
  }
  // Reached with the pointer over the desktop or not away long enough: relative mouse mode shows
  // the image regardless, otherwise it is hidden, with a redraw only if it was showing.
  if (p_viewer.m_relativeMouse) {
    p_image->setVisible(TRUE);
    askRedraw(p_viewer);
  } else if (p_image->isVisible(TRUE)) {
    askRedraw(p_viewer);
    p_image->setVisible(FALSE);
  }
  return p_image->isVisible(TRUE);
}

// Where the image's corner goes for the cursor's hot spot to lie on p_position of the remote
// screen. Asked before the GUI lock is taken: the cursor's lock is taken before that one
// elsewhere.
Vector2<float> pointerImageCorner(Viewer& p_viewer, const Vector2<int32_t>& p_position) {
  const Vector2<double> scale = pointerDesktopScreenScale(p_viewer);
  double displayScaling = 1.0;
  if (p_viewer.m_window != nullptr) {
    LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
    displayScaling = p_viewer.m_window->getDisplayScaling();
  }
  Vector2<int> hotSpot(0, 0);
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_pointerCursorMutex);
    if (p_viewer.m_lastPointerCursor != nullptr) {
      hotSpot = p_viewer.m_lastPointerCursor->getHotSpot();
    }
  }
  // With position 100, hot spot 4, scale 1.5 and display scaling 1.25 the corner is at (100 - 4) *
  // 1.5 / 1.25 = 115.2.
  return Vector2<float>(float((double(p_position.x) - hotSpot.x) * scale.x / displayScaling),
                        float((double(p_position.y) - hotSpot.y) * scale.y / displayScaling));
}

void placePointerImage(IRectElement2D<float>* p_image, const Vector2<float>& p_corner) {
  // A picture not measured yet, or a display scaling of 0, puts the image nowhere.
  if (std::isfinite(p_corner.x) && std::isfinite(p_corner.y)) {
    ExtRect<float>& boundary = p_image->getMutableBoundary();
    boundary.x = p_corner.x;
    boundary.y = p_corner.y;
  }
}

void acknowledgePosition(Viewer& p_viewer) {
  const RefPtr<IPointerPositionAckDisplayRemoteMessage> pointerPositionAck =
      RefPtr<IPointerPositionAckDisplayRemoteMessage>::adopt(zor_createObjectAs<IPointerPositionAckDisplayRemoteMessage>(
          ZOR_POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(pointerPositionAck != NULL);
  const RefPtr<IClientToServerRemoteConnection> connection = p_viewer.connection();
  if (connection != nullptr) {
    (void)connection->sendMessageAsync(pointerPositionAck.get(), nullptr);
  }
}

}  // namespace

zor::bool_t connectionEventReceivePointerPosition(IClientToServerRemoteConnection*, int32_t p_x, int32_t p_y) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return TRUE;
  }
  // Without a connected monitor the position passes through unscaled and unshifted. With a monitor
  // origin of 1920 and an internal scale factor of 1.5, an x of 2000 becomes (2000 - 1920) * 1.5 =
  // 120.
  double originX = 0.0;
  double originY = 0.0;
  double factor = 1.0;
  {
    LockGuard<RecursiveMutex> lock(viewer->m_connectedMonitorMutex);
    const MonitorDisplay* monitor = viewer->m_connectedMonitor;
    if (monitor != nullptr) {
      originX = monitor->m_rect.x;
      originY = monitor->m_rect.y;
      if (monitor->m_internalScaling) {
        factor = monitor->m_scaleFactor;
      }
    }
  }
  RefPtr<UpdatePointerPositionAsyncData> data =
      RefPtr<UpdatePointerPositionAsyncData>::adopt(new UpdatePointerPositionAsyncData());
  // If x fails, y is not computed; m_known is then FALSE and the task reads neither, but it is
  // still queued so that the position gets acknowledged.
  data->m_known = toPixel((double(p_x) - originX) * factor, data->m_x) && toPixel((double(p_y) - originY) * factor,
                                                                                   data->m_y)
                      ? TRUE
                      : FALSE;
  viewer->m_taskQueue.pushBackNewTask(&asyncUpdatePointerPosition, data.get(), FALSE, 0);
  return TRUE;
}

void asyncUpdatePointerPosition(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_asyncData != NULL);
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  const UpdatePointerPositionAsyncData* data = static_cast<const UpdatePointerPositionAsyncData*>(p_asyncData);
  if (data->m_known) {
    viewer->m_remotePointerPosition = Vector2<int32_t>(data->m_x, data->m_y);
    viewer->m_remotePointerPositionKnown = TRUE;
    const Vector2<float> corner = pointerImageCorner(*viewer, viewer->m_remotePointerPosition);
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    IRectElement2D<float>* image = findPointerImage(*viewer);
    if (image != nullptr && updatePointerImageVisibility(*viewer, image)) {
      placePointerImage(image, corner);
    }
  }
  // Outside the condition and the GUI lock: an unusable position is acknowledged too, and a usable
  // one only after the image has been dealt with.
  acknowledgePosition(*viewer);
}

void clientEventTimer(IWindow* p_window, int32_t, int32_t, int32_t, int32_t, int32_t) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || p_window == nullptr || viewer->connection() == nullptr ||
      viewer->m_currentGuiPage == nullptr || viewer->m_currentGuiPage != viewer->m_guiPages[3]) {
    return;
  }
  // The position task reads this flag when it steps the visibility, so it is refreshed before the
  // early returns below.
  viewer->m_pointerOverDesktop = isPointerOverDesktopScreen(*viewer) && p_window->isPointerOnWindow() ? TRUE : FALSE;
  // A remote pointer at rest sends no positions, and the image must neither wait for one to show
  // once the local pointer has been away long enough nor stay over the screen once it is back: the
  // timer keeps both rules as well.
  if (viewer->m_relativeMouse || !viewer->m_remotePointerPositionKnown) {
    return;
  }
  const int64_t now = zor_getCurrentTime();
  if (viewer->m_pointerOverDesktop) {
    viewer->m_pointerAwayTimerRunning = FALSE;
  } else if (!viewer->m_pointerAwayTimerRunning) {
    viewer->m_pointerAwayTimerRunning = TRUE;
    viewer->m_pointerAwaySince = now;
    return;
  } else if (now - viewer->m_pointerAwaySince <= kPointerAwayDelay) {
    return;
  }
  // Past the returns above the pointer is either over the desktop, which hides the image, or has
  // been away longer than the delay, which shows it.
  const zor::bool_t show = viewer->m_pointerOverDesktop ? FALSE : TRUE;
  const Vector2<float> corner = pointerImageCorner(*viewer, viewer->m_remotePointerPosition);
  LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
  IRectElement2D<float>* image = findPointerImage(*viewer);
  if (image == nullptr || image->isVisible(TRUE) == show) {
    return;
  }
  // Positions that arrive while the image stays hidden do not move it, so it is put at the stored
  // one before it shows.
  if (show) {
    placePointerImage(image, corner);
  }
  image->setVisible(show);
  askRedraw(*viewer);
}

}  // namespace vyx
