// X11Window, one top-level X window on the connection of an X11SystemDisplay: it applies the
// window manager's hints and states, turns X events into the window callbacks, draws images, sets
// pointer cursors, measures itself and reports the scaling of the monitor it is on. The display
// fills its event queue and the thread that started it dispatches the queue inside the display's
// handleEvents; every callback runs there, and in debug builds a dispatch step run on another
// thread is a failed assertion.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_identity.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_level.h"
#include "zor_system/display/window.h"
#include "zor_system/x11/x11_shared_image.h"

namespace zor {

// What the clipboard monitor keeps of one target of a foreign owner: its bytes when small enough
// to compare, else only the size its owner states (the bytes then empty).
struct X11ClipboardSnapshotEntry {
  uint64_t m_size = 0;
  Array<uint8_t> m_bytes;
};

struct X11WindowLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("X11Window", ZOR_X11_WINDOW_CLASS_GUID)

  X11WindowLevel() = default;
  X11WindowLevel(const X11WindowLevel&) = delete;
  X11WindowLevel& operator=(const X11WindowLevel&) = delete;

  // Not started; the timer counts from now.
  void init_This();
  // Its release step does nothing: the window undoes its state itself (X11Window::releaseWindow),
  // since it knows its display.

  Display* m_display = nullptr;
  int32_t m_screen = 0;
  // 0 while not started.
  ::Window m_window = 0;
  uint32_t m_originThreadId = 0;
  // The origin thread's from start to stop: the dispatch steps' state (presses, timer, scalings,
  // clipboard monitor) is that thread's alone.
  [[no_unique_address]] SequenceChecker m_dispatchSequence;
  Atom m_wmDeleteWindow = 0;
  // Server time of the last press of buttons 1, 2 and 3; 0 before the first.
  Time m_lastPressTime[3] = {0, 0, 0};
  // The scalings last reported to the DisplayScalingChange callback; 0 before the first report.
  double m_displayScaling = 0;
  double m_pixelToOversizedScaling = 0;
  // The scale factor as last worked out, for the rectangle, the display and the display's monitor
  // generation it was worked out for: it is asked for several times a turn, and working it out
  // copies the display's monitor list. Any thread may ask, hence the lock.
  mutable Mutex m_scaleFactorMutex;
  mutable bool_t m_scaleFactorKnown = FALSE;
  mutable Rect<double> m_scaleFactorRect;
  mutable const void* m_scaleFactorDisplay = nullptr;
  mutable uint64_t m_scaleFactorGeneration = 0;
  mutable double m_scaleFactor = 1.0;
  bool_t m_pointerOnWindow = FALSE;
  // The cursor defined by setPointerCursor or a lasting setSystemPointerCursor; 0 when none.
  Cursor m_cursor = 0;
  int64_t m_lastTimerTime = 0;
  // Filled by the display and taken out by the window's thread, both under the display's mutex.
  List<XEvent> m_events;
  // The segment the window's pictures are put through; freed with the window.
  X11SharedImage m_sharedImage;

  // What the window offers while it owns CLIPBOARD; kept when another client takes it. A payload
  // is offered only when its bytes are not empty (text and image also need their format).
  String m_clipboardStringFormat;
  Array<uint8_t> m_clipboardStringData;
  String m_clipboardImageFormat;
  Array<uint8_t> m_clipboardImageData;
  // By format name (MIME type or atom name).
  HashMap<String, Array<uint8_t>> m_clipboardCustomData;
  // Bytes of the current INCR answer already sent; 0 between transfers.
  uint64_t m_incrSendOffset = 0;
  // Held while a request is answered, when set: the lock under which the owner changes the payloads.
  Mutex* m_clipboardPayloadMutex = nullptr;
  // The clipboard monitor: the last foreign owner seen (0: none) and when it last looked.
  ::Window m_clipboardOwner = 0;
  // Set by whichever thread makes this window the clipboard's owner, taken by the monitor: the
  // next owner makes a new copy even when the monitor did not look while this window owned it.
  Atomic<uint32_t> m_clipboardTaken;
  int64_t m_clipboardMonitorCheckTime = 0;
  // The last foreign owner's content by target name, and when it was taken; none is taken after an
  // owner change until the next step, which compares nothing.
  HashMap<String, X11ClipboardSnapshotEntry> m_clipboardSnapshot;
  int64_t m_clipboardSnapshotTime = 0;
  bool_t m_clipboardSnapshotTaken = FALSE;
};

class X11Window : public ObjectLevelT<X11Window, Window, X11WindowLevel> {
 public:
  // Stops the window first: it is untracked before its id goes.
  ~X11Window() override;

  // Creates, hints and maps (or not) the X window and tracks it on the display.
  bool_t start() override;
  // Untracks and destroys the X window; the window can be started again.
  bool_t stop() override;
  bool_t isRunning() const override { return getLevel().m_window != 0 ? TRUE : FALSE; }
  void updateRect() override;
  void updateCaption() override;
  void updateImage() override;
  // A BGRA_32 or BGRX_32 image is put as it is; another format is converted first. An image
  // larger than the window is refused.
  bool_t drawImage(const IImage* p_image) override;
  bool_t setPointerCursor(const IImage* p_color, const IImage* p_andMask, const IImage* p_xorMask,
                          const Vector2<int>& p_hotSpot, PointerCursorTypeEnum p_type, double p_scale,
                          bool_t p_temporary) override;
  bool_t setSystemPointerCursor(SystemPointerCursorEnum p_cursor, bool_t p_temporary) override;
  void showPointerCursor(bool_t p_show) override;
  void setMinimized(bool_t p_value) override;
  void setMaximized(bool_t p_value) override;
  void setFullScreen(bool_t p_value) override;
  void setVisible(bool_t p_value) override;
  void setDecoration(bool_t p_value) override;
  void setCustomDecoration(bool_t p_value) override;
  bool_t isPointerOnWindow() const override;
  // The scale factor of the monitor the window overlaps most; 1.0 when none. Worked out again
  // only when the window's rectangle, its display or that display's monitors changed.
  double getDPIScaleFactor() const override;
  double getDisplayScaling() const override;
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override;
  uintptr_t getOSWindow() override { return static_cast<uintptr_t>(getLevel().m_window); }
  uintptr_t getOSSurface() override { return 0; }
  uintptr_t getOSInstance() override { return 0; }
  uintptr_t getOSDisplay() override { return reinterpret_cast<uintptr_t>(getLevel().m_display); }
  uintptr_t getOSScreen() override { return static_cast<uintptr_t>(getLevel().m_screen); }
  uint32_t getOriginThreadId() override { return getLevel().m_originThreadId; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }

  // The X11 window behind a tracked window; a window of another kind fails the assertion
  // "window != NULL".
  static X11Window* fromWindow(IWindow* p_window);
  // The dispatch steps, each on the thread that started the window. One X event for the
  // window's callbacks; TRUE when it was handled.
  static bool_t handleEvent(X11Window* p_window, XEvent* p_event);
  // Timer, at most every 10 ms.
  static void handleTimerEvent(X11Window* p_window);
  // The clipboard monitor step, at most every 250 ms while the monitor is on: ClipboardUpdate when
  // another client took CLIPBOARD or gave it up, or, compared every 3 s, when the foreign owner's
  // content changed.
  static void handleClipboardMonitor(X11Window* p_window);
  // The foreign owner's text, image, file and custom targets, each target of at most p_limit bytes
  // by its bytes, a larger one by its stated size.
  static void takeClipboardSnapshot(X11Window* p_window, uint64_t p_limit,
                                    HashMap<String, X11ClipboardSnapshotEntry>& p_snapshot);
  static bool_t isSameClipboardSnapshot(const HashMap<String, X11ClipboardSnapshotEntry>& p_first,
                                        const HashMap<String, X11ClipboardSnapshotEntry>& p_second);
  // DisplayScalingChange when the scalings differ from those last reported.
  static void handleDisplayScalingEvent(X11Window* p_window);
  // The outer top-left corner of the window manager's frame with the client size; p_rect is left
  // alone before start.
  static void getWindowRect(X11Window* p_window, Rect<double>& p_rect);

  // The clipboard transfer. Every conversation holds the display's mutex from its first request to
  // its last event and takes only its own events from the X queue: the rest stay for dispatch.
  // What the owner of CLIPBOARD offers, in its order; empty when nobody owns it or it does not answer.
  void enumTargetsAvailableFromClipboard(Array<Atom>& p_targets) const;
  bool_t isAnyClipboardTargetAvailable(const Array<Atom>& p_wanted) const;
  // CLIPBOARD converted to p_target, whole or by INCR; TRUE when bytes arrived complete. A failed
  // read leaves p_data empty.
  bool_t getTargetDataFromClipboard(Atom p_target, Array<uint8_t>& p_data) const;
  // CLIPBOARD converted to p_target, its bytes when at most p_limit, else only its size (p_data
  // then empty; an INCR answer is still taken whole, its chunks counted); TRUE when a non-empty
  // answer came whole.
  bool_t getTargetDigestFromClipboard(Atom p_target, uint64_t p_limit, Array<uint8_t>& p_data, uint64_t& p_size) const;
  // Takes CLIPBOARD and offers p_data under p_targets (the first one is the primary target),
  // handing small non-file content to a running clipboard manager.
  bool_t setTargetDataToClipboard(const Array<Atom>& p_targets, const Array<uint8_t>& p_data);
  // Takes CLIPBOARD with nothing offered.
  bool_t clearClipboard() override;
  bool_t ownsClipboard() const;
  bool_t isStringAvailableFromClipboard() const override;
  bool_t getStringFromClipboard(String& p_text) const override;
  bool_t setStringToClipboard(const String& p_text) override;
  bool_t isImageAvailableFromClipboard() const override;
  // Reads only the image targets the owner lists, in a fixed order of preference.
  bool_t getImageFromClipboard(IImage*& p_image) const override;
  // Offered as PNG.
  bool_t setImageToClipboard(const IImage* p_image) override;
  bool_t isCustomDataAvailableFromClipboard(const String& p_format) const override;
  // Appends the owner's targets that are not standard ones.
  bool_t getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const override;
  bool_t getCustomDataFromClipboard(const String& p_format, Array<uint8_t>& p_data) const override;
  bool_t setCustomDataToClipboard(const String& p_format, const Array<uint8_t>& p_data) override;
  // A framework object as one zbf document under the format that names its class: the format is
  // the object's class name. Reading creates no object of another class.
  bool_t getCustomObjectFromClipboard(const String& p_format, IObject*& p_object) const override;
  bool_t setCustomObjectToClipboard(const String& p_format, IObject* p_object) override;
  bool_t isFileListAvailableFromClipboard() const override;
  // Reads the gnome list, else the uri-list, each path with its tree.
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const override;
  // Offers the top-level entries with a local path under both file targets, as the live owner.
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) override;
  static void clearStoredClipboardPayloads(X11Window* p_window);
  // The stored payload a target is served from; null when none.
  static const Array<uint8_t>* getClipboardDataForTarget(X11Window* p_window, Atom p_target);
  static bool_t isFileClipboardTargetAtom(Display* p_display, Atom p_target);
  // Answers another client's conversion request from the stored payloads.
  static void answerSelectionRequest(X11Window* p_window, const XSelectionRequestEvent& p_request);
  // The lock that answers take, for an owner that changes the payloads from other threads; null
  // for none.
  void setClipboardPayloadMutex(Mutex* p_mutex) { getLevel().m_clipboardPayloadMutex = p_mutex; }

  // The display's side of the queue; the caller holds the display's mutex.
  void queueEvent(const XEvent& p_event) { getLevel().m_events.pushBack(p_event); }
  void takeEvents(List<XEvent>& p_events) { p_events.swap(getLevel().m_events); }
  // Events that were taken but not handled go back before any that arrived since.
  void putEventsBack(List<XEvent>& p_events);

 private:
  void releaseWindow();
  // The factor from the display's monitor list as it is now; FALSE when the list cannot be read.
  bool_t computeDPIScaleFactor(ISystemDisplay* p_display, const Rect<double>& p_rect, double& p_factor) const;
  void writeDecorationHints();
  void sendWindowManagerState(long p_action, const char* p_first, const char* p_second);
  // Event coordinates made relative to the client area when the program draws the decoration.
  Vector2<int> clientPoint(int p_x, int p_y) const;
  bool_t requireStarted() const;
  bool_t defineCursorPicture(const IImage* p_source, const Vector2<int>& p_hotSpot, double p_scale, const char* p_type);
};

}  // namespace zor
