// The viewer's process-wide objects, gathered in one Viewer that main owns. Every folder of the
// viewer (settings, state, graphics, pages, the main loop, the connection) works on these members
// by the names they carry here. Handlers and tasks, whose signatures the window, the GUI engine
// and the task queue fix, reach the viewer through Viewer::current(), which main (or a test, one
// viewer per case) installs for the viewer's lifetime.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/audio/playback_margin.h"
#include "zor_common/base/atomic.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_common/zor_threading/owned_thread.h"

namespace zor {
class ISystemDisplay;
class IWindow;
class IClipboardManager;
class IAudioContext;
class IGraphicsContext;
class IDeviceDrawable;
class IResourcesHandler;
class IResourcesPack;
class IResourcesCategory;
class IMaterial;
class ICompositorEngine;
class ITesterEngine;
class IIllustratorEngine;
class IScreenGuiEngine;
template <typename T>
class IGuiPage;
template <typename T>
class IFormWindowWidget;
class IImageTexture2D;
class IOutputStreamFile;
class IClientToServerRemoteConnection;
class IUnpackedFrameData;
class IPointerCursorData;
class TCPClientSocket;
}  // namespace zor

namespace vyx {

class VyxViewerState;

// The window's caption while no connection's figures are shown in it.
constexpr const char* kViewerCaption = "VYX Viewer 2026.1";

// One decoded frame slice the connection handed over, waiting in m_receivedFrames for the main
// loop. The record holds one reference on m_frame.
struct ReceivedFrame {
  zor::FrameLayerTypeEnum m_layer = zor::FrameLayerTypeEnum::NONE;
  uint32_t m_streamID = 0;
  uint64_t m_frameID = 0;
  uint8_t m_slice = 0;
  zor::bool_t m_lastSlice = FALSE;
  // Nanoseconds.
  int64_t m_decodeTime = 0;
  // When the main loop took the record off the queue, in nanoseconds; 0 while queued.
  int64_t m_dequeueTime = 0;
  zor::IUnpackedFrameData* m_frame = nullptr;
};

class Viewer {
 public:
  Viewer();
  // Releases whatever the viewer still holds, in the shutdown order (see releaseAll).
  ~Viewer();
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  // The viewer that handlers and tasks act on; null when none is installed.
  static Viewer* current();
  static void setCurrent(Viewer* p_viewer);

  // The connection now in the slot, with a reference of the caller's own, or null. A new attempt
  // replaces the slot's object while callbacks and threads finish with the one they took.
  zor::RefPtr<zor::IClientToServerRemoteConnection> connection() const;
  // Puts p_connection (a reference the slot takes over; may be null) in the slot and gives the
  // previous one back.
  void setConnection(zor::IClientToServerRemoteConnection* p_connection);

  // Sets the quit flag and wakes the threads waiting for the person (credentials, certificate
  // answer), stops a connection start still under way, then releases the objects still held, in
  // the order of the shutdown: the connection, the frame-rate log, the engines, the window drawable, the
  // graphics and audio contexts, the clipboard manager, the window and the display. Frames still queued are dropped. Safe to call more than once.
  void releaseAll();

  // -- Objects created by start-up and the steps it runs ------------------------------------
  zor::ISystemDisplay* m_systemDisplay = nullptr;
  zor::IWindow* m_window = nullptr;
  // May stay null: the viewer then runs without clipboard sharing.
  zor::IClipboardManager* m_clipboardManager = nullptr;
  zor::IAudioContext* m_audioContext = nullptr;
  uint32_t m_audioRenderingSlot = 0;
  zor::IGraphicsContext* m_graphicsContext = nullptr;
  zor::IDeviceDrawable* m_windowDrawable = nullptr;
  zor::IResourcesHandler* m_resourcesHandler = nullptr;
  zor::ICompositorEngine* m_compositorEngine = nullptr;
  zor::ITesterEngine* m_testerEngine = nullptr;
  zor::IIllustratorEngine* m_illustratorEngine = nullptr;
  zor::IScreenGuiEngine* m_guiEngine2D = nullptr;
  // 0 host entry, 1 user name and password, 2 wait, 3 running screen.
  zor::IGuiPage<float>* m_guiPages[4] = {nullptr, nullptr, nullptr, nullptr};
  zor::IFormWindowWidget<float>* m_trustCertFormWindow = nullptr;
  zor::IFormWindowWidget<float>* m_aboutFormWindow = nullptr;
  // One of m_guiPages, not a reference of its own.
  zor::IGuiPage<float>* m_currentGuiPage = nullptr;
  // "CompositionImageTexture" and "PointerImageTexture"; the textures category holds them.
  zor::IImageTexture2D* m_compositionImageTexture = nullptr;
  zor::IImageTexture2D* m_pointerImageTexture = nullptr;
  VyxViewerState* m_vyxViewerState = nullptr;
  // May stay null when the file does not open.
  zor::IOutputStreamFile* m_framerateLog = nullptr;
  // The server monitor now shown; null while none.
  zor::MonitorDisplay* m_connectedMonitor = nullptr;
  // Null unless the setting is not empty.
  zor::List<zor::String>* m_selfSignedCertificatesList = nullptr;
  zor::List<zor::String>* m_caBundlesList = nullptr;

  // The rendering resources start-up builds before the pages refer to them; released once the
  // running page's elements hold their own references.
  zor::IResourcesPack* m_resources = nullptr;
  zor::IResourcesCategory* m_materialsCategory = nullptr;
  zor::IMaterial* m_compositionImageMaterial = nullptr;
  zor::IMaterial* m_pointerImageMaterial = nullptr;
  // Base of the relative configuration, certificate and GUI file paths.
  zor::String m_resourcesDirectory;

  // -- Synchronisation ----------------------------------------------------------------------
  // Where two are held together: the GUI mutex before the received-frames and the
  // composition-image mutexes; the display-layout mutex before the shown-monitor mutex; the
  // pointer-cursor mutex before the GUI and the pointer-image mutexes.
  zor::RecursiveMutex m_windowMutex;
  zor::RecursiveMutex m_guiMutex;
  zor::RecursiveMutex m_pointerMutex;
  zor::RecursiveMutex m_pointerCursorMutex;
  zor::RecursiveMutex m_pointerImageMutex;
  zor::RecursiveMutex m_compositionImageMutex;
  zor::RecursiveMutex m_receivedFramesMutex;
  zor::RecursiveMutex m_stateMutex;
  zor::RecursiveMutex m_clipboardFilePathsMutex;
  zor::RecursiveMutex m_connectedMonitorMutex;
  zor::RecursiveMutex m_displayLayoutMutex;
  zor::Event m_mainLoopEvent;
  zor::Event m_keyboardThreadEvent;
  zor::Event m_credentialsEvent;
  zor::Event m_certificateAnswerEvent;
  zor::Atomic<uint32_t> m_redrawFlag;
  zor::Atomic<uint32_t> m_quitFlag;
  zor::Atomic<uint32_t> m_keyboardQuitFlag;
  zor::Atomic<uint64_t> m_latencySum;
  zor::Atomic<uint32_t> m_latencyCount;
  // The main thread: main, the window's events, the tasks and all GUI work.
  zor::SequenceChecker m_mainSequence;

  // -- Data and flags -----------------------------------------------------------------------
  zor::TaskQueue m_taskQueue;
  zor::List<ReceivedFrame> m_receivedFrames;
  zor::HashMap<zor::String, zor::String> m_clipboardFilePaths;
  zor::DisplayLayout m_displayLayout;
  zor::HashMap<uint32_t, zor::String> m_monitorMenuNames;
  zor::ClientRemoteSettings m_clientRemoteSettings;
  zor::String m_remoteHost;
  zor::String m_remoteUsername;
  zor::String m_remotePassword;
  // Empty: the primary monitor.
  zor::String m_remoteMonitorName;
  zor::String m_lastUsername;
  zor::String m_pendingCertificateFingerprint;
  zor::bool_t m_certificateAnswer = FALSE;
  zor::ColorRGBA<float> m_backgroundColor;
  zor::Matrix3x3<float> m_drawTransform;
  zor::bool_t m_useGpuRendering = TRUE;
  zor::bool_t m_preferOpenGL = FALSE;
  zor::bool_t m_useHardwareDecoding = TRUE;
  zor::bool_t m_useWss = TRUE;
  uint16_t m_wssPort = 8191;
  uint16_t m_tcpPort = 4815;
  zor::bool_t m_stretchScreen = TRUE;
  uint32_t m_diffmapBlockWidth = 32;
  uint32_t m_diffmapBlockHeight = 32;
  zor::bool_t m_relativeMouse = FALSE;
  zor::bool_t m_mainLoopRunning = FALSE;
  // Key-down table by system key code, written by the modifier poll under m_keyStatesMutex; the
  // poll runs on the main thread for a modifier's own event and on the keyboard thread.
  uint8_t m_keyStates[256] = {};
  zor::Mutex m_keyStatesMutex;
  // The Control+Shift+F8 latch of the main loop, and room the input folder keeps beside it.
  uint8_t m_relativeMouseShortcutLatch[256] = {};

  // -- Main-loop timing, in nanoseconds -----------------------------------------------------
  int64_t m_presentedFrames = 0;
  int64_t m_lastMetricsTime = 0;
  // FALSE until the connection on the running page has presented its first frame.
  zor::bool_t m_firstFrameReported = FALSE;
  int64_t m_previousIterationTime = 0;

  // -- What the main loop has already warned about, so that a stream of frames logs it once ---
  // Frames were dropped because the running page's texture has no device texture; cleared once
  // it has one.
  zor::bool_t m_missingCompositionTextureWarned = FALSE;
  // The last frame size refused for the composition (0 x 0 while none).
  uint32_t m_refusedFrameWidth = 0;
  uint32_t m_refusedFrameHeight = 0;

  // Runs the keyboard poll; stopped (keyboard quit flag, its event) and joined before any engine,
  // context, window or display goes. Declared after everything its function uses.
  zor::OwnedThread m_keyboardThread;

  // -- The connection start (connection/connection_start.h) ---------------------------------
  // The attempt's socket once connected, with a reference of its own, so that a stop can shut it
  // down; null outside an attempt.
  zor::Mutex m_connectionAttemptMutex;
  zor::TCPClientSocket* m_connectionAttemptSocket = nullptr;
  // Under the same mutex: the connection the last start started and its TCP socket's descriptor,
  // which stays open while the connection holds its transport, so that the credentials page can
  // watch it for the server's end; null and -1 before a start has handed its socket over.
  const zor::IClientToServerRemoteConnection* m_startedConnection = nullptr;
  int32_t m_startedConnectionDescriptor = -1;
  // Runs an attempt; stopped (the trust question answered false, the socket shut down) and
  // joined before anything else goes.
  zor::OwnedThread m_connectionStartThread;

  // -- Connection status, pages and the certificate question (connection/) -------------------
  // Set by the credentials page when the person commits, cleared by the status handler before it
  // shows that page: its wait on m_credentialsEvent ends once this is set or the viewer ends.
  zor::Atomic<uint32_t> m_credentialsCommitted;
  // The certificate question put to the person now: its number (0 while none), which its form
  // carries as its index, so that a form's buttons answer only their own question; whether it is
  // answered; with m_pendingCertificateFingerprint and m_certificateAnswer, all under this mutex.
  zor::Mutex m_certificateQuestionMutex;
  uint32_t m_certificateQuestionNumber = 0;
  uint32_t m_lastCertificateQuestionNumber = 0;
  zor::bool_t m_certificateAnswered = FALSE;

  // -- The shown monitor and the window fitted to it (display/) -----------------------------
  // How long fitting the window waits, in microseconds, for the window system to apply the new
  // size before the scroll bars come back.
  uint32_t m_resizeSettleMicroseconds = 100000;
  // Queued once a monitor is chosen, so that the Display menu is built from the new layout and
  // monitor; start-up points it at the menus' task.
  zor::AsyncTask::AsyncCallback m_displayMenuUpdate = nullptr;
  // Queued on each resize of the window and change of its display scaling, so that a trust form
  // over the page is placed again for the window as it is then; start-up points it at the
  // connection folder's task.
  zor::AsyncTask::AsyncCallback m_trustFormFit = nullptr;

  // -- The remote pointer (pointer/) --------------------------------------------------------
  // The last cursor the server sent, with a reference of its own, under m_pointerCursorMutex;
  // null before the first.
  zor::IPointerCursorData* m_lastPointerCursor = nullptr;
  // The local pointer is in the window over the remote screen; written by the window's timer
  // handler, read by the position task, both on the main thread.
  zor::bool_t m_pointerOverDesktop = TRUE;
  // The pointer image waits 500 ms after the local pointer left the remote screen (nanoseconds).
  zor::bool_t m_pointerAwayTimerRunning = FALSE;
  int64_t m_pointerAwaySince = 0;
  // The server's last pointer position, in remote pixels of the shown monitor, kept so that the
  // timer can show the image where the remote pointer rests when no new position comes; main
  // thread only.
  zor::Vector2<int32_t> m_remotePointerPosition;
  zor::bool_t m_remotePointerPositionKnown = FALSE;
  // Window pixels per remote pixel of the shown picture: null takes the display folder's measure
  // (getDesktopScreenScale); a test puts a scale of its own here.
  zor::Vector2<double> (*m_desktopScreenScaleSource)(Viewer& p_viewer) = nullptr;

  // -- Keyboard and mouse (input/) ----------------------------------------------------------
  // Main thread only. Cleared by a button press away from the remote screen, so that its release
  // is not forwarded; the release sets it again.
  zor::bool_t m_forwardNextMouseUp = TRUE;
  // The last move forwarded was over the remote screen.
  zor::bool_t m_pointerInsideDesktop = FALSE;
  // The window point of the last mouse event, main thread: the GUI engine's hit test is one step
  // behind the events, so whether the remote screen is under the pointer is asked at this point.
  zor::Vector2<int32_t> m_lastPointerPoint = zor::Vector2<int32_t>(0, 0);
  zor::bool_t m_lastPointerPointKnown = FALSE;

  // -- The Display menu and the streaming settings (menus/) ---------------------------------
  // The work of other folders that menu choices hand on, set at start-up by the folder that brings
  // each (the menus reach neither the input nor the connection folder); a choice whose hook is not
  // set does the rest of its work without that step.
  // Start-up points these at the other folders' tasks (the menus stand below them).
  struct MenuHooks {
    // Queued as they are, without payload: the shown monitor chosen again from
    // m_remoteMonitorName, the remote-screen rectangle recomputed, the about box opened, and the
    // clipboard's text typed (on a thread of its own).
    zor::AsyncTask::AsyncCallback m_updateConnectedMonitor = nullptr;
    zor::AsyncTask::AsyncCallback m_updateScreenRect = nullptr;
    zor::AsyncTask::AsyncCallback m_openAboutFormWindow = nullptr;
    zor::AsyncTask::AsyncCallback m_sendClipboardChars = nullptr;
    // Queues the window's fit to a remote screen of p_width x p_height.
    void (*m_preResizeScreen)(Viewer& p_viewer, uint32_t p_width, uint32_t p_height) = nullptr;
  };
  MenuHooks m_menuHooks;

  // -- Clipboard exchange (clipboard/) ------------------------------------------------------
  // Server items begun and not yet ended; while not 0 local changes are not sent.
  zor::Atomic<uint32_t> m_remoteClipboardItemDepth;
  // 1 from the arrival of a server file list until the end of its item is handled.
  zor::Atomic<uint32_t> m_remoteFileListPending;
  // Until when (zor_getCurrentTime) the end of that item waits for the list; 0 when none.
  zor::Atomic<uint64_t> m_remoteFileListDeadline;

  // -- Sound (audio/) -----------------------------------------------------------------------
  // The playback stream of the received tracks on m_audioContext, 0 while none, and the channel
  // model (an AudioModelEnum value) it was made for. Written only by the audio-track callback.
  uint32_t m_audioPlaybackStream = 0;
  uint32_t m_audioStreamModel = 0;
  // What is queued on that stream and how far ahead of what it plays; the callback that hands the
  // buffers back tells it on the audio context's thread.
  PlaybackMargin m_audioMargin;

 private:
  mutable zor::Mutex m_connectionSlotMutex;
  zor::IClientToServerRemoteConnection* m_connection = nullptr;
};

}  // namespace vyx
