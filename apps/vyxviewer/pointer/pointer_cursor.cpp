/*
 * Keeps the latest server cursor and gives its shape to the window's own pointer. The connection's
 * callback stores the cursor in m_lastPointerCursor, has it drawn into the pointer texture, queues
 * a task and acknowledges; that task, or one queued by the window's set-cursor event, later reads
 * the stored cursor and calls the window. Both sides reach the field under m_pointerCursorMutex,
 * which is taken before the GUI, image and window locks.
 */
#include "apps/vyxviewer/pointer/pointer_cursor.h"

#include <cmath>

#include "apps/vyxviewer/display/desktop_area.h"
#include "apps/vyxviewer/input/input_forwarding.h"
#include "apps/vyxviewer/pointer/pointer_image.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/hit_test_event.h"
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

// Slot 3 is the one loadViewerPages fills with running_screen.zgp; a null current page does not
// count, even while that slot is null too.
zor::bool_t onRunningPage(const Viewer& p_viewer) {
  return p_viewer.m_currentGuiPage != nullptr && p_viewer.m_currentGuiPage == p_viewer.m_guiPages[3] ? TRUE : FALSE;
}

// Queued by the cursor callback: the GUI engine belongs to the main thread, so whether a widget
// holds the input is asked here, where the task runs.
void asyncUpdatePointerCursorWhenInputFree(AsyncData* p_asyncData, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || viewer->m_guiEngine2D == nullptr || !viewer->m_guiEngine2D->isInputFree()) {
    return;
  }
  asyncUpdatePointerCursor(p_asyncData, p_taskQueue);
}

// The reference the factory made is adopted and so dropped on return. The cursor's ID travels in
// the frame ID field, and a null connection means nothing is sent.
void acknowledgeCursor(IClientToServerRemoteConnection* p_connection, uint32_t p_streamID, uint64_t p_cursorID) {
  const RefPtr<ICursorAckDisplayRemoteMessage> cursorAck = RefPtr<ICursorAckDisplayRemoteMessage>::adopt(
      zor_createObjectAs<ICursorAckDisplayRemoteMessage>(ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(cursorAck != NULL);
  cursorAck->setScreenIndex(p_streamID);
  cursorAck->setFrameID(p_cursorID);
  if (p_connection != nullptr) {
    (void)p_connection->sendMessageAsync(cursorAck.get(), nullptr);
  }
}

}  // namespace

Vector2<double> pointerDesktopScreenScale(Viewer& p_viewer) {
  return p_viewer.m_desktopScreenScaleSource != nullptr ? p_viewer.m_desktopScreenScaleSource(p_viewer)
                                                        : getDesktopScreenScale(p_viewer);
}

zor::bool_t isPointerOverDesktopScreen(Viewer& p_viewer) {
  return isPointerOverDesktop(p_viewer);
}

zor::bool_t connectionEventReceivePointerCursorData(IClientToServerRemoteConnection* p_connection,
                                                    uint32_t p_streamID, uint64_t p_cursorID,
                                                    IPointerCursorData* p_cursor) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr && p_cursor != nullptr) {
    {
      LockGuard<RecursiveMutex> cursorLock(viewer->m_pointerCursorMutex);
      // The new cursor gains its reference before the old one loses its own, so receiving the same
      // object twice cannot free it in between.
      p_cursor->addRef();
      if (viewer->m_lastPointerCursor != nullptr) {
        viewer->m_lastPointerCursor->release();
      }
      viewer->m_lastPointerCursor = p_cursor;
      LockGuard<RecursiveMutex> guiLock(viewer->m_guiMutex);
      LockGuard<RecursiveMutex> imageLock(viewer->m_pointerImageMutex);
      IImageTexture2D* texture = viewer->m_pointerImageTexture;
      // A redraw is asked for only when the texture changed; a cursor that cannot be drawn is
      // still kept as the last one and still offered to the window by the task.
      if (texture != nullptr && drawPointerCursorImage(texture, p_cursor)) {
        texture->setDirty(TRUE);
        viewer->m_mainLoopEvent.signal();
        viewer->m_redrawFlag.exchange(1);
      }
    }
    if (viewer->m_guiEngine2D != nullptr) {
      (void)viewer->m_taskQueue.pushBackNewTask(&asyncUpdatePointerCursorWhenInputFree, nullptr, FALSE, 0);
    }
  }
  acknowledgeCursor(p_connection, p_streamID, p_cursorID);
  return p_cursor != nullptr ? TRUE : FALSE;
}

void asyncUpdatePointerCursor(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  // Held to the end, so the callback cannot release the stored cursor while its images are being
  // read. The window lock is taken only after the scale has been measured.
  LockGuard<RecursiveMutex> cursorLock(viewer->m_pointerCursorMutex);
  const Vector2<double> scale = pointerDesktopScreenScale(*viewer);
  LockGuard<RecursiveMutex> windowLock(viewer->m_windowMutex);
  IWindow* window = viewer->m_window;
  const IPointerCursorData* cursor = viewer->m_lastPointerCursor;
  if (window == nullptr || cursor == nullptr || !window->isPointerOnClient() || !window->isPointerOnWindow() ||
      !isPointerOverDesktopScreen(*viewer) || viewer->m_relativeMouse) {
    return;
  }
  // One factor, the larger, serves both axes, so the shape keeps its proportions: a scale of 1.5
  // by 1.2 with a logical-to-pixel scaling of 1.25 gives 1.5 / 1.25 = 1.2.
  double cursorScale = (scale.x > scale.y ? scale.x : scale.y) / window->getLogicalToPixelScaling();
  // A picture not measured yet (no area, no image) gives no size to scale the shape to.
  if (!std::isfinite(cursorScale) || cursorScale <= 0.0) {
    return;
  }
  // The server chooses both the cursor's size and, through the size of its screen, the scale: a
  // tiny screen stretched over the window would ask the window for a shape of gigabytes.
  const uint32_t side = cursor->getWidth() > cursor->getHeight() ? cursor->getWidth() : cursor->getHeight();
  // A 256-pixel cursor at scale 8 would be 2048 wide, so the scale becomes 1024 / 256 = 4. A side
  // of 0 skips the test and with it the division.
  if (side != 0 && double(side) * cursorScale > double(kMaxPointerShapeSide)) {
    cursorScale = double(kMaxPointerShapeSide) / double(side);
  }
  (void)window->setPointerCursor(cursor->getColorImage(FALSE), cursor->getANDMaskImage(FALSE),
                                 cursor->getXORMaskImage(FALSE), cursor->getHotSpot(), cursor->getType(), cursorScale,
                                 FALSE);
}

void clientEventSetCursor(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || viewer->connection() == nullptr || !onRunningPage(*viewer)) {
    return;
  }
  // Unlike in the task queued by the cursor callback, a missing GUI engine does not stop the
  // update here: without one no widget can hold the input.
  if (viewer->m_guiEngine2D == nullptr || viewer->m_guiEngine2D->isInputFree()) {
    (void)viewer->m_taskQueue.pushBackNewTask(&asyncUpdatePointerCursor, nullptr, FALSE, 0);
  }
}

}  // namespace vyx
