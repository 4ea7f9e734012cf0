#include "apps/vyxviewer/process/viewer.h"

#include <atomic>

#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/audio/i_audio_context.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

std::atomic<Viewer*> s_current{nullptr};

template <typename T>
void releaseObject(T*& p_object) {
  if (p_object != nullptr) {
    p_object->release();
    p_object = nullptr;
  }
}

}  // namespace

Viewer::Viewer() {
  m_redrawFlag.exchange(1);
  m_drawTransform.setIdentity();
}

Viewer::~Viewer() {
  releaseAll();
  Viewer* self = this;
  s_current.compare_exchange_strong(self, nullptr);
}

Viewer* Viewer::current() { return s_current.load(); }

void Viewer::setCurrent(Viewer* p_viewer) { s_current.store(p_viewer); }

RefPtr<IClientToServerRemoteConnection> Viewer::connection() const {
  LockGuard<Mutex> lock(m_connectionSlotMutex);
  return RefPtr<IClientToServerRemoteConnection>::share(m_connection);
}

void Viewer::setConnection(IClientToServerRemoteConnection* p_connection) {
  IClientToServerRemoteConnection* previous = nullptr;
  {
    LockGuard<Mutex> lock(m_connectionSlotMutex);
    previous = m_connection;
    m_connection = p_connection;
  }
  // The old object goes outside the lock: its last release may wait for its own threads.
  releaseObject(previous);
}

void Viewer::releaseAll() {
  // A connection thread waiting for credentials, or the start thread for a certificate answer,
  // sees the viewer ending and returns, so that the connection's release below can join it.
  m_quitFlag.exchange(1);
  m_credentialsEvent.signal();
  m_certificateAnswerEvent.signal();
  // Its wake ends a blocked connect, handshake or certificate question.
  m_connectionStartThread.stop();
  setConnection(nullptr);
  if (m_keyboardThread.isStarted()) {
    m_keyboardQuitFlag.exchange(1);
    m_keyboardThreadEvent.signal();
    m_keyboardThread.stop();
  }
  if (m_framerateLog != nullptr) {
    m_framerateLog->flush();
    releaseObject(m_framerateLog);
  }
  {
    LockGuard<RecursiveMutex> lock(m_receivedFramesMutex);
    for (ReceivedFrame& frame : m_receivedFrames) {
      releaseObject(frame.m_frame);
    }
    m_receivedFrames.clear();
  }
  {
    LockGuard<RecursiveMutex> lock(m_pointerCursorMutex);
    releaseObject(m_lastPointerCursor);
  }
  m_currentGuiPage = nullptr;
  for (IGuiPage<float>*& page : m_guiPages) {
    releaseObject(page);
  }
  releaseObject(m_trustCertFormWindow);
  releaseObject(m_aboutFormWindow);
  releaseObject(m_compositionImageMaterial);
  releaseObject(m_pointerImageMaterial);
  releaseObject(m_materialsCategory);
  releaseObject(m_resources);
  // The textures category holds the two images; these pointers are not references.
  m_compositionImageTexture = nullptr;
  m_pointerImageTexture = nullptr;
  releaseObject(m_guiEngine2D);
  releaseObject(m_illustratorEngine);
  releaseObject(m_compositorEngine);
  releaseObject(m_testerEngine);
  releaseObject(m_resourcesHandler);
  releaseObject(m_windowDrawable);
  if (m_graphicsContext != nullptr) {
    (void)m_graphicsContext->deinitialize();
    releaseObject(m_graphicsContext);
  }
  if (m_audioContext != nullptr) {
    (void)m_audioContext->deinitialize();
    releaseObject(m_audioContext);
  }
  if (m_clipboardManager != nullptr) {
    m_clipboardManager->setUserData(nullptr);
    releaseObject(m_clipboardManager);
  }
  releaseObject(m_window);
  releaseObject(m_systemDisplay);
  {
    LockGuard<RecursiveMutex> lock(m_stateMutex);
    releaseObject(m_vyxViewerState);
  }
  {
    LockGuard<RecursiveMutex> lock(m_connectedMonitorMutex);
    releaseObject(m_connectedMonitor);
  }
  delete m_selfSignedCertificatesList;
  m_selfSignedCertificatesList = nullptr;
  delete m_caBundlesList;
  m_caBundlesList = nullptr;
}

}  // namespace vyx
