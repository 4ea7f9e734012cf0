// WaylandSystemDisplay, the display on a Wayland compositor: it binds the protocol globals it
// needs, follows the seat's pointer and keyboard as the seat announces them, keeps one record per
// compositor output and reports the finished ones as monitors, turns keys into the keyboard-focus
// window's events with key repeat from a timer descriptor, pumps the connection without blocking,
// and keeps an X11 display beside it for what Wayland gives no client (the system pointer shape,
// captured cursors). Every Wayland and xkbcommon call goes through the run-time bound libraries.
//
// Threads: the listeners run inside handleEvents on the thread that drives the display. Other
// threads read the output records under the output mutex and the key-down table without a lock.
#pragma once

#include <atomic>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/display/system_display.h"

struct wl_display;
struct wl_proxy;
struct wl_array;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct xkb_compose_state;
struct wl_cursor_theme;

namespace zor {

// One compositor output, by the registry name of its global.
struct WaylandMonitor {
  uint32_t m_name = 0;
  String m_description;
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_physicalWidth = 0;
  int32_t m_physicalHeight = 0;
  int32_t m_subpixel = 0;
  int32_t m_transform = 0;
  int32_t m_width = 0;
  int32_t m_height = 0;
  int32_t m_refresh = 0;
  int32_t m_scale = 0;
  uint8_t m_done = 0;
  wl_proxy* m_output = nullptr;
};

// A keymap larger than this is refused: the compositor hands the size, the program maps it.
constexpr uint32_t ZOR_WAYLAND_KEYMAP_MAX_SIZE = 1024u * 1024u;
constexpr uint32_t ZOR_WAYLAND_KEY_TABLE_SIZE = 256;

struct WaylandSystemDisplayLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("WaylandSystemDisplay", ZOR_WAYLAND_SYSTEM_DISPLAY_CLASS_GUID)

  WaylandSystemDisplayLevel() = default;
  WaylandSystemDisplayLevel(const WaylandSystemDisplayLevel&) = delete;
  WaylandSystemDisplayLevel& operator=(const WaylandSystemDisplayLevel&) = delete;

  // Disconnected, every member at its initial value.
  void init_This();
  // The shutdown sequence: every proxy destroyed, the connection closed, the X11 display released
  // and the repeat timer closed.
  void release_This();
  void shutdown();
  void resetMembers();

  wl_display* m_display = nullptr;
  wl_proxy* m_registry = nullptr;
  wl_proxy* m_compositor = nullptr;
  wl_proxy* m_wmBase = nullptr;
  wl_proxy* m_seat = nullptr;
  wl_proxy* m_pointer = nullptr;
  wl_proxy* m_keyboard = nullptr;
  wl_proxy* m_shm = nullptr;
  wl_proxy* m_relativePointerManager = nullptr;
  wl_proxy* m_pointerConstraints = nullptr;
  // In the order the outputs were announced.
  Array<WaylandMonitor> m_outputs;
  mutable Mutex m_outputMutex;
  wl_cursor_theme* m_cursorTheme = nullptr;
  xkb_context* m_xkbContext = nullptr;
  xkb_keymap* m_xkbKeymap = nullptr;
  xkb_state* m_xkbState = nullptr;
  xkb_compose_state* m_composeState = nullptr;
  int32_t m_repeatTimer = -1;
  uint32_t m_repeatCharacter = 0;
  uint32_t m_repeatKey = 0;
  int32_t m_repeatRate = 0;
  int32_t m_repeatDelay = 0;
  // Written by the keyboard listeners, read by any thread.
  std::atomic<uint8_t> m_keyDown[ZOR_WAYLAND_KEY_TABLE_SIZE] = {};
  ISystemDisplay* m_x11Display = nullptr;
  uint8_t m_virtualSession = 0;
  // 1 once start has attached the seat and ping listeners, so that a replacement gets them too.
  uint8_t m_listening = 0;
  // Not owned: a window reaches the display through its surface's user data.
  IWindow* m_pointerFocus = nullptr;
  IWindow* m_keyboardFocus = nullptr;
  std::atomic<uint32_t> m_outputsChanged{0};
  // Injection: no back end is built in, so the position never becomes known; the held and typed
  // characters are kept by key text.
  RecursiveMutex m_injectionLock;
  Vector2<double> m_injectedPosition;
  uint8_t m_injectedPositionKnown = 0;
  HashMap<String, uint8_t> m_heldCharacters;
  HashMap<String, uint8_t> m_typedCharacters;
  // The newest cursor the screen capture's stream handed over, one reference.
  Mutex m_cursorDataMutex;
  IPointerCursorData* m_cursorData = nullptr;
  // Not owned: each manager adds and removes itself.
  Array<IDisplayLayoutManager*> m_layoutManagers;
  Mutex m_layoutManagersMutex;
};

class WaylandSystemDisplay
    : public ObjectLevelT<WaylandSystemDisplay, SystemDisplay, WaylandSystemDisplayLevel> {
 public:
  // A WaylandWindow on this display; the caller owns it.
  IWindow* createWindow() const override;
  IClipboardManager* createClipboardManager() const override;
  IDisplayLayoutManager* createDisplayLayoutManager() const override;
  // Null: a capture needs the PipeWire node of a portal session, and no portal is built in.
  IScreenCapture* createScreenCapture() const override;
  // Connects to the named compositor, or WAYLAND_DISPLAY's for an empty name, and binds the
  // globals; FALSE with the reason logged when a needed one is missing.
  bool_t start(const String& p_name, bool_t p_sharedDesktop) override;
  // Never blocks: dispatches what is queued or readable, raises the repeated keys and ends with the
  // X11 display's events, after telling the layout managers of output changes. FALSE when the
  // connection failed.
  bool_t handleEvents() override;
  bool_t trackWindow(IWindow*) override { return TRUE; }
  bool_t untrackWindow(IWindow* p_window) override;
  bool_t isKeyDown(SystemKeyEnum p_key) override;
  bool_t isKeyDownAsync(SystemKeyEnum p_key) override { return isKeyDown(p_key); }
  bool_t setSystemPointerCursor(SystemPointerCursorEnum p_cursor) override;
  bool_t showPointerCursor(bool_t p_show) override;
  IPointerCursorData* capturePointerCursor() override;
  // The outputs that sent "done", as DISPLAY1, DISPLAY2, ... in announcement order; the last one at
  // (0, 0) is the primary.
  bool_t getActiveMonitorDisplays(HashMap<String, MonitorDisplay>& p_monitors, String& p_primary) const override;
  uintptr_t getOSDisplay() const override { return reinterpret_cast<uintptr_t>(getLevel().m_display); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }

  // Injection needs an emulated-input connection or the desktop portal, neither of which is built
  // in: the arguments are checked and translated, then every operation that needs an event answers
  // FALSE, and TRUE where no event is needed (no wheel steps, no button change).
  bool_t getPointerPosition(Vector2<double>& p_position) override;
  bool_t setPointerPosition(const Vector2<double>& p_position) override;
  bool_t simulateMouseButtons(InputPressStateEnum p_left, InputPressStateEnum p_middle,
                              InputPressStateEnum p_right) override;
  bool_t simulateMouseMovement(const Vector2<double>& p_value, bool_t p_absolute) override;
  bool_t simulateMouseWheel(int32_t p_steps) override;
  bool_t simulateKeyState(const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section,
                          bool_t p_special) override;
  // The portal session: no portal back end is built in, so it always fails with its warning.
  bool_t startRemoteDesktopSession();

  // The layout managers told of output changes by handleEvents; adding one twice keeps one entry.
  void addLayoutManager(IDisplayLayoutManager* p_manager);
  void removeLayoutManager(IDisplayLayoutManager* p_manager);

  // 1 after an output announcement, event or removal, until handleEvents has told the managers.
  bool_t haveOutputsChanged() const { return getLevel().m_outputsChanged.load() != 0 ? TRUE : FALSE; }
  int32_t getRepeatTimer() const { return getLevel().m_repeatTimer; }
  bool_t hasPointer() const { return getLevel().m_pointer != nullptr ? TRUE : FALSE; }
  bool_t hasKeyboard() const { return getLevel().m_keyboard != nullptr ? TRUE : FALSE; }

  // The listeners, each with the display as its user data; public so that they can be driven
  // without a compositor.
  static void registryGlobal(void* p_data, wl_proxy* p_registry, uint32_t p_name, const char* p_interface,
                             uint32_t p_version);
  static void registryRemove(void* p_data, wl_proxy* p_registry, uint32_t p_name);
  static void wmBasePing(void* p_data, wl_proxy* p_wmBase, uint32_t p_serial);
  static void seatCapabilities(void* p_data, wl_proxy* p_seat, uint32_t p_capabilities);
  static void seatName(void* p_data, wl_proxy* p_seat, const char* p_name);
  static void pointerEnter(void* p_data, wl_proxy* p_pointer, uint32_t p_serial, wl_proxy* p_surface, int32_t p_x,
                           int32_t p_y);
  static void pointerLeave(void* p_data, wl_proxy* p_pointer, uint32_t p_serial, wl_proxy* p_surface);
  static void pointerMotion(void* p_data, wl_proxy* p_pointer, uint32_t p_time, int32_t p_x, int32_t p_y);
  static void pointerButton(void* p_data, wl_proxy* p_pointer, uint32_t p_serial, uint32_t p_time, uint32_t p_button,
                            uint32_t p_state);
  static void pointerAxis(void* p_data, wl_proxy* p_pointer, uint32_t p_time, uint32_t p_axis, int32_t p_value);
  static void pointerFrame(void* p_data, wl_proxy* p_pointer);
  static void pointerAxisSource(void* p_data, wl_proxy* p_pointer, uint32_t p_source);
  static void pointerAxisStop(void* p_data, wl_proxy* p_pointer, uint32_t p_time, uint32_t p_axis);
  static void pointerAxisDiscrete(void* p_data, wl_proxy* p_pointer, uint32_t p_axis, int32_t p_discrete);
  static void keyboardKeymap(void* p_data, wl_proxy* p_keyboard, uint32_t p_format, int32_t p_fd, uint32_t p_size);
  static void keyboardEnter(void* p_data, wl_proxy* p_keyboard, uint32_t p_serial, wl_proxy* p_surface,
                            wl_array* p_keys);
  static void keyboardLeave(void* p_data, wl_proxy* p_keyboard, uint32_t p_serial, wl_proxy* p_surface);
  static void keyboardKey(void* p_data, wl_proxy* p_keyboard, uint32_t p_serial, uint32_t p_time, uint32_t p_key,
                          uint32_t p_state);
  static void keyboardModifiers(void* p_data, wl_proxy* p_keyboard, uint32_t p_serial, uint32_t p_depressed,
                                uint32_t p_latched, uint32_t p_locked, uint32_t p_group);
  static void keyboardRepeatInfo(void* p_data, wl_proxy* p_keyboard, int32_t p_rate, int32_t p_delay);
  static void handleOutputGeometry(void* p_data, wl_proxy* p_output, int32_t p_x, int32_t p_y,
                                   int32_t p_physicalWidth, int32_t p_physicalHeight, int32_t p_subpixel,
                                   const char* p_make, const char* p_model, int32_t p_transform);
  static void handleOutputMode(void* p_data, wl_proxy* p_output, uint32_t p_flags, int32_t p_width,
                               int32_t p_height, int32_t p_refresh);
  static void handleOutputDone(void* p_data, wl_proxy* p_output);
  static void handleOutputScale(void* p_data, wl_proxy* p_output, int32_t p_factor);

  // The translated key press or release of a keysym, after compose: the KeyDown or KeyUp event,
  // the repeat pair and the key-down table.
  void deliverKey(uint32_t p_keySym, bool_t p_pressed);
  // Arms (or, with a zero delay and interval, disarms) the repeat timer, creating it on first use.
  bool_t armRepeatTimer(int32_t p_delayMilliseconds, int32_t p_rate);
  // The xkb context that keymaps compile in, made once when xkbcommon is loaded; FALSE without one.
  bool_t createKeyboardContext();
  // Replaces the keymap with one compiled from p_size bytes of text; the old one stays when the
  // text is refused or does not compile.
  bool_t setKeymapText(const char* p_text, uint32_t p_size);
  void setKeyboardFocus(IWindow* p_window) { getLevel().m_keyboardFocus = p_window; }
  // Keeps a reference to p_cursor (null allowed) in place of the cursor handed over before; the
  // screen capture's stream thread calls it.
  void handOverCursor(IPointerCursorData* p_cursor);
  bool_t isVirtualSession() const { return getLevel().m_virtualSession != 0 ? TRUE : FALSE; }
  // The protocol objects and focus, for the windows of this display.
  const WaylandSystemDisplayLevel& protocolState() const { return getLevel(); }
  IWindow* getPointerFocus() const { return getLevel().m_pointerFocus; }

 private:
  void destroySingleGlobal(wl_proxy*& p_slot);
  void updateSeatDevices(uint32_t p_capabilities);
  WaylandMonitor* findOutput(wl_proxy* p_output);
  void stopKeyRepeat();
  // The one event an injection would send; without a back end, FALSE.
  bool_t sendInjectedEvent();
  bool_t warnKeyInput(const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section, bool_t p_special);
};

// Where a keysym sits in a keymap: the key code, the key's level-0 keysym and the modifiers of the
// level it is on.
struct WaylandKeyCodeResult {
  uint32_t m_keyCode = 0;
  uint32_t m_levelZeroKeySym = 0;
  bool_t m_shift = FALSE;
  bool_t m_control = FALSE;
  bool_t m_mod1 = FALSE;
  bool_t m_mod5 = FALSE;
};

// The key and the fewest of Shift, Control, Mod1 and Mod5 that type p_keySym in p_keymap, in the
// state's layout of each key when a state is given. With p_verify and a state, the result is
// checked against a state with the given one's latched and locked modifiers (and retried with
// Shift toggled); FALSE when nothing types the keysym.
bool_t zor_findWaylandKeyCode(xkb_keymap* p_keymap, xkb_state* p_state, uint32_t p_keySym, bool_t p_verify,
                              WaylandKeyCodeResult& p_result);

// The keysym that a special key is injected as, 0 for a key without one.
uint32_t zor_getWaylandSpecialKeySym(uint32_t p_key);
// The keysym of a character: Latin-1 as it is, other code points in the Unicode keysym range.
uint32_t zor_getWaylandCharacterKeySym(uint32_t p_codePoint);

}  // namespace zor
