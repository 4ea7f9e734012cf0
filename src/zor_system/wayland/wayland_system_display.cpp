/*
 * Connects to a Wayland compositor through client libraries looked up at run time and turns its
 * events into window, key, cursor and monitor-layout notifications. start binds the globals in a
 * first roundtrip, attaches the seat listener and runs a second one; after that handleEvents must
 * be called regularly, because it dispatches the socket without blocking and also delivers key
 * repeats from a timer. The static callbacks recover the display from their user data and work on
 * its level. Outputs, layout managers and the captured cursor have a mutex each; focus and xkb
 * state have none and must stay on the dispatching thread.
 */
#include "zor_system/wayland/wayland_system_display.h"

#include <errno.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <wayland-util.h>

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/environment.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_system/libraries/runtime_libraries.h"
#include "zor_system/wayland/wayland_calls.h"
#include "zor_system/wayland/wayland_window.h"
#include "zor_system/x11/x11_key_mapping.h"

extern "C" {
// These tables describe the protocol objects to libwayland. They have C linkage, and their
// addresses are passed along whenever a proxy is created, so that the library knows the requests
// and events of the new object.
extern const struct wl_interface wl_registry_interface;
extern const struct wl_interface wl_compositor_interface;
extern const struct wl_interface wl_seat_interface;
extern const struct wl_interface wl_pointer_interface;
extern const struct wl_interface wl_keyboard_interface;
extern const struct wl_interface wl_shm_interface;
extern const struct wl_interface wl_output_interface;
extern const struct wl_interface xdg_wm_base_interface;
extern const struct wl_interface zwp_relative_pointer_manager_v1_interface;
extern const struct wl_interface zwp_pointer_constraints_v1_interface;
}

namespace zor {

using namespace wayland_calls;

namespace {

// Returns the proxy of the global announced as p_name, or null when it cannot be created. The
// version is passed twice, for the local proxy and inside the request to the compositor; both must
// agree, because the version decides which events can reach the listener table.
wl_proxy* bindGlobal(wl_proxy* p_registry, uint32_t p_name, const wl_interface* p_interface, uint32_t p_version) {
  // wl_registry.bind carries an untyped new_id: interface name, version, then the new object.
  return wl<wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, ...)>(
      WL_PROXY_MARSHAL_CONSTRUCTOR_VERSIONED)(p_registry, 0, p_interface, p_version, p_name, p_interface->name,
                                              p_version, nullptr);
}

// The text is used in log messages; the pointer belongs to p_name and is valid as long as that
// string is unchanged.
const char* nameOrDefault(const String& p_name) { return p_name.getLength() == 0 ? "default" : p_name.getData(); }

// Each listener is registered with the display as its user data, so every callback starts by
// getting it back here.
WaylandSystemDisplay* displayOf(void* p_data) {
  if (p_data == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "systemDisplay != NULL");
  }
  return static_cast<WaylandSystemDisplay*>(p_data);
}

// The user data of a surface must have been stored as an IWindow pointer: the cast back from void*
// adjusts nothing, so a pointer to another base class would be misread. A null surface can arrive
// when the client destroyed it while the event was on its way.
IWindow* windowOfSurface(wl_proxy* p_surface) {
  if (p_surface == nullptr) {
    return nullptr;
  }
  return static_cast<IWindow*>(wl<void* (*)(wl_proxy*)>(WL_PROXY_GET_USER_DATA)(p_surface));
}

// The listener tables in the order of the protocol's events.
struct RegistryListener {
  // libwayland treats a listener as an array of function pointers and calls entry n for event n.
  // Reordering or dropping a member would send events to the wrong handler with the wrong
  // arguments.
  void (*global)(void*, wl_proxy*, uint32_t, const char*, uint32_t);
  void (*globalRemove)(void*, wl_proxy*, uint32_t);
};
struct WmBaseListener {
  void (*ping)(void*, wl_proxy*, uint32_t);
};
struct SeatListener {
  void (*capabilities)(void*, wl_proxy*, uint32_t);
  void (*name)(void*, wl_proxy*, const char*);
};
// A pointer inherits the version of its seat, which is bound at 5. The events of that version end
// with axis_discrete, so a higher seat version would need more entries here.
struct PointerListener {
  void (*enter)(void*, wl_proxy*, uint32_t, wl_proxy*, int32_t, int32_t);
  void (*leave)(void*, wl_proxy*, uint32_t, wl_proxy*);
  void (*motion)(void*, wl_proxy*, uint32_t, int32_t, int32_t);
  void (*button)(void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t);
  void (*axis)(void*, wl_proxy*, uint32_t, uint32_t, int32_t);
  void (*frame)(void*, wl_proxy*);
  void (*axisSource)(void*, wl_proxy*, uint32_t);
  void (*axisStop)(void*, wl_proxy*, uint32_t, uint32_t);
  void (*axisDiscrete)(void*, wl_proxy*, uint32_t, int32_t);
};
struct KeyboardListener {
  void (*keymap)(void*, wl_proxy*, uint32_t, int32_t, uint32_t);
  void (*enter)(void*, wl_proxy*, uint32_t, wl_proxy*, wl_array*);
  void (*leave)(void*, wl_proxy*, uint32_t, wl_proxy*);
  void (*key)(void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t);
  void (*modifiers)(void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t);
  void (*repeatInfo)(void*, wl_proxy*, int32_t, int32_t);
};
// Outputs are bound at version 2, whose last event is scale. Binding a later version would add
// events that this table has no entries for.
struct OutputListener {
  void (*geometry)(void*, wl_proxy*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t);
  void (*mode)(void*, wl_proxy*, uint32_t, int32_t, int32_t, int32_t);
  void (*done)(void*, wl_proxy*);
  void (*scale)(void*, wl_proxy*, int32_t);
};

// libwayland keeps the pointer to a listener table instead of copying it, so the tables are static
// and outlive the proxies that use them.
const RegistryListener s_registryListener = {&WaylandSystemDisplay::registryGlobal,
                                             &WaylandSystemDisplay::registryRemove};
const WmBaseListener s_wmBaseListener = {&WaylandSystemDisplay::wmBasePing};
const SeatListener s_seatListener = {&WaylandSystemDisplay::seatCapabilities, &WaylandSystemDisplay::seatName};
const PointerListener s_pointerListener = {
    &WaylandSystemDisplay::pointerEnter,      &WaylandSystemDisplay::pointerLeave,
    &WaylandSystemDisplay::pointerMotion,     &WaylandSystemDisplay::pointerButton,
    &WaylandSystemDisplay::pointerAxis,       &WaylandSystemDisplay::pointerFrame,
    &WaylandSystemDisplay::pointerAxisSource, &WaylandSystemDisplay::pointerAxisStop,
    &WaylandSystemDisplay::pointerAxisDiscrete};
const KeyboardListener s_keyboardListener = {
    &WaylandSystemDisplay::keyboardKeymap, &WaylandSystemDisplay::keyboardEnter,
    &WaylandSystemDisplay::keyboardLeave,  &WaylandSystemDisplay::keyboardKey,
    &WaylandSystemDisplay::keyboardModifiers, &WaylandSystemDisplay::keyboardRepeatInfo};
const OutputListener s_outputListener = {&WaylandSystemDisplay::handleOutputGeometry,
                                         &WaylandSystemDisplay::handleOutputMode,
                                         &WaylandSystemDisplay::handleOutputDone,
                                         &WaylandSystemDisplay::handleOutputScale};

// The capabilities of a seat are a bit mask: 3 means pointer and keyboard. Other bits are ignored
// by updateSeatDevices.
constexpr uint32_t SEAT_CAPABILITY_POINTER = 1;
constexpr uint32_t SEAT_CAPABILITY_KEYBOARD = 2;
constexpr uint32_t KEYMAP_FORMAT_XKB_V1 = 1;

}  // namespace

void WaylandSystemDisplayLevel::init_This() { resetMembers(); }

// The timer is closed here and not in shutdown, and it has to happen before resetMembers, which
// overwrites the descriptor with -1 and would leak it.
void WaylandSystemDisplayLevel::release_This() {
  shutdown();
  {
    // handOverCursor can replace the cursor from another thread, so the last reference is dropped
    // under the same mutex.
    LockGuard<Mutex> guard(m_cursorDataMutex);
    if (m_cursorData != nullptr) {
      m_cursorData->release();
      m_cursorData = nullptr;
    }
  }
  if (m_repeatTimer >= 0) {
    close(m_repeatTimer);
  }
  resetMembers();
  LockGuard<Mutex> guard(m_outputMutex);
  m_outputs.clear();
}

// Puts the members back to their empty values without releasing anything. What they own must
// already be gone, normally through shutdown; otherwise the proxies, xkb objects and timer
// descriptor would leak. The output list, the layout managers and the cursor are left alone.
void WaylandSystemDisplayLevel::resetMembers() {
  m_display = nullptr;
  m_registry = m_compositor = m_wmBase = m_seat = m_pointer = m_keyboard = m_shm = nullptr;
  m_relativePointerManager = m_pointerConstraints = nullptr;
  m_cursorTheme = nullptr;
  m_xkbContext = nullptr;
  m_xkbKeymap = nullptr;
  m_xkbState = nullptr;
  m_composeState = nullptr;
  m_repeatTimer = -1;
  m_repeatCharacter = 0;
  m_repeatKey = 0;
  m_repeatRate = 0;
  m_repeatDelay = 0;
  // Each key flag is stored on its own because an array of atomics cannot be assigned as a whole.
  // Relaxed order is enough, as no other data is published through the flags.
  for (std::atomic<uint8_t>& key : m_keyDown) {
    key.store(0, std::memory_order_relaxed);
  }
  m_x11Display = nullptr;
  m_virtualSession = 0;
  m_listening = 0;
  m_pointerFocus = nullptr;
  m_keyboardFocus = nullptr;
  m_outputsChanged.store(0);
}

// Frees the xkb objects, the cursor theme, the connection and the X11 fallback. Released pointers
// are nulled or guarded by m_display, so a second call does nothing. The repeat timer survives,
// which lets a failed start keep it.
void WaylandSystemDisplayLevel::shutdown() {
  if (m_composeState != nullptr) {
    xkb<void (*)(xkb_compose_state*)>(XKB_COMPOSE_STATE_UNREF)(m_composeState);
  }
  if (m_xkbState != nullptr) {
    xkb<void (*)(xkb_state*)>(XKB_STATE_UNREF)(m_xkbState);
  }
  if (m_xkbKeymap != nullptr) {
    xkb<void (*)(xkb_keymap*)>(XKB_KEYMAP_UNREF)(m_xkbKeymap);
  }
  if (m_xkbContext != nullptr) {
    xkb<void (*)(xkb_context*)>(XKB_CONTEXT_UNREF)(m_xkbContext);
  }
  m_composeState = nullptr;
  m_xkbState = nullptr;
  m_xkbKeymap = nullptr;
  m_xkbContext = nullptr;
  if (m_cursorTheme != nullptr) {
    wlCursor<void (*)(wl_cursor_theme*)>(WL_CURSOR_THEME_DESTROY)(m_cursorTheme);
    m_cursorTheme = nullptr;
  }
  // The proxies have to go before the disconnect, since they refer to the connection that it
  // frees. The devices go before their seat, and the registry goes last.
  if (m_display != nullptr) {
    destroyProxy(m_shm);
    sendDestroy(m_relativePointerManager, 0);
    sendDestroy(m_pointerConstraints, 0);
    destroyProxy(m_keyboard);
    destroyProxy(m_pointer);
    destroyProxy(m_seat);
    sendDestroy(m_wmBase, 0);
    destroyProxy(m_compositor);
    {
      // The outputs' proxies die with the connection; their records stay.
      LockGuard<Mutex> guard(m_outputMutex);
      // The list is walked under its mutex because getActiveMonitorDisplays reads it under the
      // same one.
      for (size_t i = 0; i < m_outputs.getSize(); ++i) {
        destroyProxy(m_outputs[i].m_output);
      }
    }
    destroyProxy(m_registry);
    wl<void (*)(wl_display*)>(WL_DISPLAY_DISCONNECT)(m_display);
    m_display = nullptr;
  }
  // This stands outside the test for m_display because the fallback has its own lifetime and must
  // be released even when no Wayland connection is open.
  if (m_x11Display != nullptr) {
    m_x11Display->release();
    m_x11Display = nullptr;
  }
}

IWindow* WaylandSystemDisplay::createWindow() const {
  IWindow* window = zor_createObjectAs<IWindow>(String("WaylandWindow"), FALSE);
  if (window == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "newWindow != NULL");
  }
  // When this display is part of a larger object that is itself a system display, the window is
  // tied to that outer object, so its calls go through the outer implementation. Otherwise it is
  // tied to this display.
  ISystemDisplay* top = dynamic_cast<ISystemDisplay*>(getTLIObject());
  window->getWindowReserved()->setSystemDisplay(top != nullptr ? top : const_cast<WaylandSystemDisplay*>(this));
  return window;
}

IClipboardManager* WaylandSystemDisplay::createClipboardManager() const {
  IClipboardManager* manager = zor_createObjectAs<IClipboardManager>(String("WaylandClipboardManager"), FALSE);
  if (manager == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "newClipboardManager != NULL");
  }
  // The creating method is const but the manager needs a display it can change, hence the cast.
  // Unlike createWindow, this hands over the display itself and not the outer object.
  manager->setSystemDisplay(const_cast<WaylandSystemDisplay*>(this));
  return manager;
}

IDisplayLayoutManager* WaylandSystemDisplay::createDisplayLayoutManager() const {
  IDisplayLayoutManager* manager =
      zor_createObjectAs<IDisplayLayoutManager>(String("WaylandDisplayLayoutManager"), FALSE);
  if (manager == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "newDisplayLayoutManager != NULL");
  }
  manager->setSystemDisplay(const_cast<WaylandSystemDisplay*>(this));
  return manager;
}

// Registers a manager to be told about layout changes. The list holds plain pointers, so a manager
// has to call removeLayoutManager before it goes away.
void WaylandSystemDisplay::addLayoutManager(IDisplayLayoutManager* p_manager) {
  WaylandSystemDisplayLevel& level = getLevel();
  LockGuard<Mutex> guard(level.m_layoutManagersMutex);
  // A manager already in the list is not added again. It is therefore told once per change, and a
  // single removal is enough to take it out.
  for (size_t i = 0; i < level.m_layoutManagers.getSize(); ++i) {
    if (level.m_layoutManagers[i] == p_manager) {
      return;
    }
  }
  level.m_layoutManagers.pushBack(p_manager);
}

void WaylandSystemDisplay::removeLayoutManager(IDisplayLayoutManager* p_manager) {
  WaylandSystemDisplayLevel& level = getLevel();
  LockGuard<Mutex> guard(level.m_layoutManagersMutex);
  for (size_t i = 0; i < level.m_layoutManagers.getSize(); ++i) {
    if (level.m_layoutManagers[i] == p_manager) {
      // Stopping at the first match is sufficient because addLayoutManager admits no duplicates. A
      // manager that was not registered leaves the list as it is.
      level.m_layoutManagers.remove(i, 1, FALSE);
      return;
    }
  }
}

// Returns FALSE in every case, so callers have to cope without a portal session. The warning is
// left out when m_virtualSession is set, which start does before it calls this for a virtual
// session.
bool_t WaylandSystemDisplay::startRemoteDesktopSession() {
  WaylandSystemDisplayLevel& level = getLevel();
  LockGuard<RecursiveMutex> guard(level.m_injectionLock);
  if (level.m_virtualSession == 0) {
    ZOR_LOG_WARN("Wayland RemoteDesktop portal support is not available in this build");
  }
  return FALSE;
}

// Returns TRUE once the compositor offers the needed globals; the cursor theme, the xkb context,
// the X11 fallback and the portal are optional and cost a warning at most. A display that is
// already open is refused and left untouched.
bool_t WaylandSystemDisplay::start(const String& p_name, bool_t p_sharedDesktop) {
  WaylandSystemDisplayLevel& level = getLevel();
  if (!isLoaded(RuntimeLibraryEnum::WAYLAND_CLIENT)) {
    ZOR_LOG_WARN("Wayland is not available");
    return FALSE;
  }
  if (level.m_display != nullptr) {
    ZOR_LOG_WARN("Wayland display is already opened");
    return FALSE;
  }
  String virtualWayland;
  const bool_t hasVirtual = zor_getEnvironmentVariableString(String("VYX_VIRTUAL_WAYLAND"), virtualWayland);
  // The virtual session needs a shared desktop and the variable set to exactly 1. It depends on
  // the portal, so a refusal there ends start before a connection is opened.
  if (p_sharedDesktop && hasVirtual && virtualWayland == String("1")) {
    level.m_virtualSession = 1;
    if (!startRemoteDesktopSession()) {
      level.m_virtualSession = 0;
      return FALSE;
    }
  } else {
    level.m_virtualSession = 0;
  }
  // An empty name is passed as null, which makes libwayland choose the display from the
  // environment or take its default.
  level.m_display = wl<wl_display* (*)(const char*)>(WL_DISPLAY_CONNECT)(p_name.getLength() == 0 ? nullptr : p_name.getData());
  if (level.m_display == nullptr) {
    ZOR_LOG_WARN("Unable to open Wayland display %s", zor_escapeLogText(nameOrDefault(p_name)).getData());
    return FALSE;
  }
  // wl_display.get_registry
  level.m_registry = wl<wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, ...)>(WL_PROXY_MARSHAL_CONSTRUCTOR)(
      reinterpret_cast<wl_proxy*>(level.m_display), 1, &wl_registry_interface, nullptr);
  if (level.m_registry != nullptr) {
    addListener(level.m_registry, &s_registryListener, this);
  }
  // The roundtrip blocks until the compositor has answered everything sent so far. When it
  // returns, registryGlobal has run for the globals announced at connection time, so the checks
  // below see the filled slots.
  wl<int (*)(wl_display*)>(WL_DISPLAY_ROUNDTRIP)(level.m_display);

  const char* missing = nullptr;
  // The shell global is tested together with the compositor, so a missing xdg_wm_base is reported
  // with the wl_compositor text.
  if (level.m_compositor == nullptr || level.m_wmBase == nullptr) {
    missing = "Wayland: wl_compositor is missing. Unable to initialize";
  } else if (level.m_seat == nullptr) {
    missing = "Wayland: wl_seat is missing. Unable to initialize";
  } else if (level.m_shm == nullptr) {
    missing = "Wayland: wl_shm is missing. Unable to initialize";
  }
  if (missing != nullptr) {
    ZOR_LOG_WARN("%s", missing);
    level.shutdown();
    {
      // shutdown destroyed the proxies of the outputs but kept their records. They are dropped
      // here so that a later start does not list monitors of this failed connection.
      LockGuard<Mutex> guard(level.m_outputMutex);
      level.m_outputs.clear();
    }
    // resetMembers would lose the descriptor of an existing timer, so it is carried across the
    // reset; a later start goes on using it and release_This closes it.
    const int32_t timer = level.m_repeatTimer;
    level.resetMembers();
    level.m_repeatTimer = timer;
    return FALSE;
  }
  addListener(level.m_wmBase, &s_wmBaseListener, this);
  if (isLoaded(RuntimeLibraryEnum::WAYLAND_CURSOR)) {
    // The null name selects the default theme and 24 is the cursor size in pixels. The theme keeps
    // its images in shared memory, so this comes after the check for m_shm.
    level.m_cursorTheme =
        wlCursor<wl_cursor_theme* (*)(const char*, int, wl_proxy*)>(WL_CURSOR_THEME_LOAD)(nullptr, 24, level.m_shm);
    if (level.m_cursorTheme == nullptr) {
      ZOR_LOG_WARN("Unable to create cursor theme");
    }
  }
  (void)createKeyboardContext();
  // The pointer and keyboard follow the seat's capabilities, which a compositor may change at any
  // time (a device plugged in later); the first announcement comes with the next dispatch.
  addListener(level.m_seat, &s_seatListener, this);
  // From here on registryGlobal attaches the listeners itself when a seat or shell global turns
  // up. Before this point it must not, since start has just done so and a proxy accepts one
  // listener.
  level.m_listening = 1;
  // The second roundtrip dispatches the events of the objects bound in the first one, such as the
  // seat's capabilities and the geometry, mode and done events of the outputs.
  wl<int (*)(wl_display*)>(WL_DISPLAY_ROUNDTRIP)(level.m_display);

  String x11Name;
  const bool_t hasX11 = zor_getEnvironmentVariableString(String("DISPLAY"), x11Name);
  if (level.m_virtualSession != 0 && (!hasX11 || x11Name.getLength() == 0)) {
    return TRUE;
  }
  level.m_x11Display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"), FALSE);
  if (level.m_x11Display == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_x11Display != NULL");
  }
  if (!level.m_x11Display->start(p_name, p_sharedDesktop)) {
    ZOR_LOG_WARN("Unable to start %s display for X11 fallback. Skip",
                 zor_escapeLogText(nameOrDefault(p_name)).getData());
    // A fallback that did not start is dropped, so a null m_x11Display means that there is none.
    // handleEvents and the cursor methods rely on that test.
    level.m_x11Display->release();
    level.m_x11Display = nullptr;
  }
  // For an ordinary shared desktop the portal is optional: the refusal is logged and start still
  // succeeds.
  if (p_sharedDesktop && level.m_virtualSession == 0 && !startRemoteDesktopSession()) {
    ZOR_LOG_WARN("Unable to initialize Wayland RemoteDesktop portal session during shared desktop startup");
  }
  return TRUE;
}

// Returns TRUE when a context exists afterwards, so repeated calls are harmless. Without a context
// updateSeatDevices asks for no keyboard; this is why start calls it before it listens to the
// seat.
bool_t WaylandSystemDisplay::createKeyboardContext() {
  WaylandSystemDisplayLevel& level = getLevel();
  if (level.m_xkbContext != nullptr || !isLoaded(RuntimeLibraryEnum::XKB_COMMON)) {
    return level.m_xkbContext != nullptr ? TRUE : FALSE;
  }
  level.m_xkbContext = xkb<xkb_context* (*)(int)>(XKB_CONTEXT_NEW)(0);
  if (level.m_xkbContext == nullptr) {
    ZOR_LOG_WARN("Unable to create xkb context");
    return FALSE;
  }
  return TRUE;
}

// The kind of object is recognised by the address of its slot. The argument must therefore be the
// level's own member; a copy of the pointer would match no branch and be destroyed without telling
// the compositor.
void WaylandSystemDisplay::destroySingleGlobal(wl_proxy*& p_slot) {
  WaylandSystemDisplayLevel& level = getLevel();
  // Objects with a destructor request end on the compositor's side too: the seat's release (from
  // version 5, the one bound) and the destroy of the others.
  if (&p_slot == &level.m_seat) {
    sendDestroy(p_slot, 3);
  } else if (&p_slot == &level.m_wmBase || &p_slot == &level.m_relativePointerManager ||
             &p_slot == &level.m_pointerConstraints) {
    sendDestroy(p_slot, 0);
  } else {
    destroyProxy(p_slot);
  }
}

// Binds the globals this display knows and ignores the others. It runs during the first roundtrip
// of start and again whenever the compositor announces something new, so a slot may already be in
// use.
void WaylandSystemDisplay::registryGlobal(void* p_data, wl_proxy* p_registry, uint32_t p_name,
                                          const char* p_interface, uint32_t) {
  WaylandSystemDisplay* display = displayOf(p_data);
  WaylandSystemDisplayLevel& level = display->getLevel();
  if (p_interface == nullptr) {
    return;
  }
  // One row for each global that is kept once: its protocol name, its interface table, the version
  // to bind and the member that holds the proxy. A new global of this kind also needs a branch in
  // destroySingleGlobal if it has a destructor request.
  struct Single {
    const char* m_interface;
    const wl_interface* m_table;
    uint32_t m_version;
    wl_proxy** m_slot;
  };
  const Single singles[] = {
      {"wl_compositor", &wl_compositor_interface, 4, &level.m_compositor},
      {"xdg_wm_base", &xdg_wm_base_interface, 1, &level.m_wmBase},
      {"wl_seat", &wl_seat_interface, 5, &level.m_seat},
      {"wl_shm", &wl_shm_interface, 1, &level.m_shm},
      {"zwp_relative_pointer_manager_v1", &zwp_relative_pointer_manager_v1_interface, 1,
       &level.m_relativePointerManager},
      {"zwp_pointer_constraints_v1", &zwp_pointer_constraints_v1_interface, 1, &level.m_pointerConstraints},
  };
  for (const Single& single : singles) {
    if (std::strcmp(p_interface, single.m_interface) != 0) {
      continue;
    }
    // The new object is bound before the old one is given up, so a failed bind leaves the existing
    // global in use.
    wl_proxy* bound = bindGlobal(p_registry, p_name, single.m_table, single.m_version);
    if (bound == nullptr) {
      return;
    }
    // A replaced global would otherwise leak its proxy; a replaced seat takes its devices along,
    // and the new seat's capabilities bring them back.
    if (single.m_slot == &level.m_seat && level.m_seat != nullptr) {
      // Capabilities of 0 release pointer and keyboard, clear both focuses and stop the key
      // repeat. This has to happen while the old seat still exists, because its devices came from
      // it.
      display->updateSeatDevices(0);
    }
    if (*single.m_slot != nullptr) {
      display->destroySingleGlobal(*single.m_slot);
    }
    *single.m_slot = bound;
    // While start is still running the flag is 0 and the listener is left to start, which attaches
    // it after the keyboard context is ready.
    if (level.m_listening != 0 && single.m_slot == &level.m_seat) {
      addListener(bound, &s_seatListener, display);
    } else if (level.m_listening != 0 && single.m_slot == &level.m_wmBase) {
      addListener(bound, &s_wmBaseListener, display);
    }
    return;
  }
  if (std::strcmp(p_interface, "wl_output") == 0) {
    wl_proxy* output = bindGlobal(p_registry, p_name, &wl_output_interface, 2);
    if (output == nullptr) {
      return;
    }
    addListener(output, &s_outputListener, display);
    {
      // The record is stored before control returns to the dispatcher. The output's own events
      // come in a later dispatch step, so findOutput will find the entry by its proxy.
      LockGuard<Mutex> guard(level.m_outputMutex);
      WaylandMonitor monitor;
      monitor.m_name = p_name;
      monitor.m_output = output;
      level.m_outputs.pushBack(monitor);
    }
    level.m_outputsChanged.store(1);
  }
}

// The registry reports the number under which the global was announced, so the outputs are
// searched by m_name and not by proxy. Numbers of other globals match nothing and change nothing.
void WaylandSystemDisplay::registryRemove(void* p_data, wl_proxy*, uint32_t p_name) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  bool_t found = FALSE;
  {
    LockGuard<Mutex> guard(level.m_outputMutex);
    for (size_t i = 0; i < level.m_outputs.getSize(); ++i) {
      if (level.m_outputs[i].m_name == p_name) {
        destroyProxy(level.m_outputs[i].m_output);
        level.m_outputs.remove(i, 1, FALSE);
        found = TRUE;
        break;
      }
    }
  }
  if (found) {
    // Setting the flag does no more than mark the change; handleEvents tells the managers later,
    // outside the output mutex.
    level.m_outputsChanged.store(1);
  }
}

// Request 3 of xdg_wm_base is pong, and it must carry the serial of the ping. A client that does
// not answer may be treated as hung by the compositor.
void WaylandSystemDisplay::wmBasePing(void* p_data, wl_proxy* p_wmBase, uint32_t p_serial) {
  displayOf(p_data);
  wl<void (*)(wl_proxy*, uint32_t, ...)>(WL_PROXY_MARSHAL)(p_wmBase, 3, p_serial);
}

void WaylandSystemDisplay::seatCapabilities(void* p_data, wl_proxy*, uint32_t p_capabilities) {
  displayOf(p_data)->updateSeatDevices(p_capabilities);
}

void WaylandSystemDisplay::seatName(void* p_data, wl_proxy*, const char*) { displayOf(p_data); }

// Brings the devices in line with the announced mask by acting on differences, so the same mask
// twice does nothing. Going from 3 to 1 keeps the pointer and releases the keyboard; going from 0
// to 3 creates both.
void WaylandSystemDisplay::updateSeatDevices(uint32_t p_capabilities) {
  WaylandSystemDisplayLevel& level = getLevel();
  auto request = wl<wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, ...)>(WL_PROXY_MARSHAL_CONSTRUCTOR);
  const bool_t wantPointer = (p_capabilities & SEAT_CAPABILITY_POINTER) != 0 ? TRUE : FALSE;
  if (wantPointer && level.m_pointer == nullptr && level.m_seat != nullptr) {
    // wl_seat.get_pointer
    level.m_pointer = request(level.m_seat, 0, &wl_pointer_interface, nullptr);
    if (level.m_pointer != nullptr) {
      addListener(level.m_pointer, &s_pointerListener, this);
    }
  } else if (!wantPointer && level.m_pointer != nullptr) {
    // wl_pointer.release (version 3 and later) before the proxy goes.
    sendDestroy(level.m_pointer, 1);
    // Once the pointer is released no leave event will follow, so the focus is cleared by hand.
    level.m_pointerFocus = nullptr;
  }
  // A virtual session types through the portal, not the seat.
  const bool_t wantKeyboard = (p_capabilities & SEAT_CAPABILITY_KEYBOARD) != 0 && level.m_xkbContext != nullptr &&
                                      level.m_virtualSession == 0
                                  ? TRUE
                                  : FALSE;
  // Besides the capability bit a keyboard needs the xkb context, because without one no keymap
  // could be compiled and its key codes could not be translated.
  if (wantKeyboard && level.m_keyboard == nullptr && level.m_seat != nullptr) {
    level.m_keyboard = request(level.m_seat, 1, &wl_keyboard_interface, nullptr);
    if (level.m_keyboard != nullptr) {
      addListener(level.m_keyboard, &s_keyboardListener, this);
    }
  } else if (!wantKeyboard && level.m_keyboard != nullptr) {
    // Request 0 of wl_keyboard is release. As with the pointer, no leave event follows, so the
    // focus and the key repeat are ended here as well.
    sendDestroy(level.m_keyboard, 0);
    level.m_keyboardFocus = nullptr;
    stopKeyRepeat();
  }
}

namespace {

// Wayland coordinates are 24.8 fixed point, so dividing by 256 gives surface units. The cast cuts
// towards zero: 384 is 1.5 and becomes 1, and -384 becomes -1.
int32_t fixedToInt(int32_t p_fixed) { return static_cast<int32_t>(static_cast<double>(p_fixed) / 256.0); }

// Motion, button and axis events carry no surface; they belong to the one last entered. The result
// is null when there is no focus or when it is not a window of this back end.
WaylandWindow* pointerWindow(WaylandSystemDisplayLevel& p_level) {
  return p_level.m_pointerFocus != nullptr ? WaylandWindow::fromWindow(p_level.m_pointerFocus) : nullptr;
}

// The Linux button codes of the left, middle and right buttons, by button number minus one.
constexpr uint32_t BUTTON_CODES[3] = {0x110, 0x112, 0x111};
// The limit is inclusive: presses at 1000 and 1249 make a double click, presses at 1000 and 1250
// do not.
constexpr uint32_t DOUBLE_CLICK_MILLISECONDS = 249;

}  // namespace

void WaylandSystemDisplay::pointerEnter(void* p_data, wl_proxy* p_pointer, uint32_t p_serial, wl_proxy* p_surface,
                                        int32_t p_x, int32_t p_y) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  WaylandWindow* window = WaylandWindow::fromWindow(windowOfSurface(p_surface));
  if (window == nullptr) {
    return;
  }
  WaylandWindowLevel& state = window->waylandState();
  window->baseState().m_pointerOnClient = TRUE;
  state.m_pointerInside = 1;
  level.m_pointerFocus = window;
  state.m_enterSerial = p_serial;
  // Starting with a zero delta and the entry position makes the first motion count from where the
  // pointer came in, not from where it left the window earlier.
  state.m_pointerDelta = Vector2<int>(0, 0);
  state.m_lastPosition = Vector2<int>(fixedToInt(p_x), fixedToInt(p_y));
  if (state.m_cursorSurface != nullptr && p_pointer != nullptr) {
    // Request 0 of wl_pointer is set_cursor. The cursor image is undefined after an enter event,
    // so it has to be set again, and the request is honoured with the serial of the latest enter.
    marshal()(p_pointer, 0, p_serial, state.m_cursorSurface, state.m_cursorHotSpot.x, state.m_cursorHotSpot.y);
  }
  window->raiseEvent(window->baseState().m_eventSetCursor);
}

void WaylandSystemDisplay::pointerLeave(void* p_data, wl_proxy*, uint32_t, wl_proxy* p_surface) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  WaylandWindow* window = WaylandWindow::fromWindow(windowOfSurface(p_surface));
  if (window == nullptr) {
    return;
  }
  WindowLevel& base = window->baseState();
  base.m_pointerOnClient = FALSE;
  // The title bar buttons give up their state, because no further motion event will arrive to do
  // it once the pointer is outside.
  base.m_minimizeButtonState = base.m_maximizeButtonState = base.m_closeButtonState = 0;
  // The focus is cleared when it still names this window; if another window has it by now, it
  // stays.
  if (level.m_pointerFocus == window) {
    level.m_pointerFocus = nullptr;
  }
}

void WaylandSystemDisplay::pointerMotion(void* p_data, wl_proxy*, uint32_t, int32_t p_x, int32_t p_y) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  WaylandWindow* window = pointerWindow(level);
  if (window == nullptr) {
    return;
  }
  WaylandWindowLevel& state = window->waylandState();
  WindowLevel& base = window->baseState();
  const Vector2<int> position(fixedToInt(p_x), fixedToInt(p_y));
  if (state.m_pointerInside != 0) {
    state.m_pointerDelta = Vector2<int>(position.x - state.m_lastPosition.x, position.y - state.m_lastPosition.y);
  } else {
    state.m_pointerInside = 1;
  }
  state.m_lastPosition = position;
  const uint32_t* buttons = base.m_buttonStates;
  // The window's own decorations see the motion first, in surface coordinates, together with the
  // buttons currently held. If they take it, the client gets neither the move event nor a cursor
  // update.
  if (window->handleDecorationMouseMove(buttons[0], buttons[1], buttons[2], position.x, position.y)) {
    return;
  }
  const Vector2<int> client = window->clientPoint(position.x, position.y);
  if (base.m_eventMouseMove != nullptr) {
    base.m_eventMouseMove(window->topWindow(), buttons[0], buttons[1], buttons[2], client.x, client.y);
  }
  window->raiseEvent(base.m_eventSetCursor);
}

// Translates a Linux button code into an index and raises the press or release events. Code 0x111
// is found at index 2 and reported as button 3; codes outside the table leave the index at 3 and
// are ignored.
void WaylandSystemDisplay::pointerButton(void* p_data, wl_proxy*, uint32_t p_serial, uint32_t p_time,
                                         uint32_t p_button, uint32_t p_state) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  WaylandWindow* window = pointerWindow(level);
  if (window == nullptr) {
    return;
  }
  uint32_t index = 3;
  for (uint32_t i = 0; i < 3; ++i) {
    if (BUTTON_CODES[i] == p_button) {
      index = i;
    }
  }
  if (index == 3) {
    return;
  }
  WaylandWindowLevel& state = window->waylandState();
  WindowLevel& base = window->baseState();
  IWindow* top = window->topWindow();
  const uint32_t number = index + 1;
  const Vector2<int> position = state.m_lastPosition;
  const Vector2<int> client = window->clientPoint(position.x, position.y);
  if (p_state == 1) {
    // The serial of the press is kept because requests such as an interactive move or resize have
    // to name the input event that caused them.
    state.m_buttonSerial = p_serial;
    base.m_buttonStates[index] = 1;
    // Unsigned: a clock that wrapped gives a large gap, not a double click.
    const uint32_t gap = p_time - static_cast<uint32_t>(state.m_lastPressTime[index]);
    if (gap <= DOUBLE_CLICK_MILLISECONDS && base.m_eventDblClick != nullptr) {
      base.m_eventDblClick(top, number);
    }
    // The time is stored after a double click too, so presses at 1000, 1200 and 1400 raise two
    // double clicks.
    state.m_lastPressTime[index] = p_time;
    state.m_anyButtonDown = 1;
    // These three values name the button that changed, not the ones held. With left already down,
    // a right press gives 0, 0, 1, while the motion handler passes the held states.
    const int32_t pressed[3] = {index == 0 ? 1 : 0, index == 1 ? 1 : 0, index == 2 ? 1 : 0};
    if (window->handleDecorationMouseDown(pressed[0], pressed[1], pressed[2], position.x, position.y)) {
      return;
    }
    if (base.m_eventTimer != nullptr) {
      base.m_eventTimer(top, pressed[0], pressed[1], pressed[2], client.x, client.y);
    }
    if (base.m_eventMouseDown != nullptr) {
      base.m_eventMouseDown(top, pressed[0], pressed[1], pressed[2], client.x, client.y);
    }
    return;
  }
  // A release is ignored when this window has no press on record. The test covers the window as a
  // whole and not the single button.
  if (state.m_anyButtonDown == 0) {
    return;
  }
  state.m_buttonSerial = p_serial;
  const int32_t released[3] = {index == 0 ? 1 : 0, index == 1 ? 1 : 0, index == 2 ? 1 : 0};
  if (!window->handleDecorationMouseUp(released[0], released[1], released[2], position.x, position.y)) {
    if (base.m_eventMouseUp != nullptr) {
      base.m_eventMouseUp(top, released[0], released[1], released[2], client.x, client.y);
    }
    if (base.m_eventClick != nullptr) {
      base.m_eventClick(top, number);
    }
  }
  // The state is cleared after the handlers, which still see the button as held. With left and
  // right down, releasing left clears index 0, but m_anyButtonDown stays 1 until the right button
  // is up too.
  base.m_buttonStates[index] = 0;
  if (base.m_buttonStates[0] == 0 && base.m_buttonStates[1] == 0 && base.m_buttonStates[2] == 0) {
    state.m_anyButtonDown = 0;
  }
}

void WaylandSystemDisplay::pointerAxis(void* p_data, wl_proxy*, uint32_t, uint32_t p_axis, int32_t p_value) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  WaylandWindow* window = pointerWindow(level);
  // Axis 0 is vertical scrolling; horizontal scrolling is dropped.
  if (p_axis != 0 || window == nullptr || window->baseState().m_eventMouseWheel == nullptr) {
    return;
  }
  const double value = static_cast<double>(p_value) / 256.0;
  // Ten units make one step, cut towards zero, and the sign is turned because Wayland counts
  // downwards as positive. A raw value of 2560 is 10.0 and gives -1; -5120 is -20.0 and gives 2.
  const int32_t step = -static_cast<int32_t>(value / 10.0);
  const Vector2<int> position = window->waylandState().m_lastPosition;
  const Vector2<int> client = window->clientPoint(position.x, position.y);
  window->baseState().m_eventMouseWheel(window->topWindow(), step, client.x, client.y);
}

// The seat's version sends these four events, so the table needs an entry for them, but their
// content is not used.
void WaylandSystemDisplay::pointerFrame(void* p_data, wl_proxy*) { displayOf(p_data); }
void WaylandSystemDisplay::pointerAxisSource(void* p_data, wl_proxy*, uint32_t) { displayOf(p_data); }
void WaylandSystemDisplay::pointerAxisStop(void* p_data, wl_proxy*, uint32_t, uint32_t) { displayOf(p_data); }
void WaylandSystemDisplay::pointerAxisDiscrete(void* p_data, wl_proxy*, uint32_t, int32_t) { displayOf(p_data); }

// Compiles the keymap and replaces keymap, key state and compose state. FALSE means that the text
// was unusable and the former keymap stays in force; a missing compose table still gives TRUE,
// since plain keys work without it.
bool_t WaylandSystemDisplay::setKeymapText(const char* p_text, uint32_t p_size) {
  WaylandSystemDisplayLevel& level = getLevel();
  if (level.m_xkbContext == nullptr) {
    return FALSE;
  }
  // The text must end inside the bytes the compositor sent.
  if (p_size == 0 || p_size > ZOR_WAYLAND_KEYMAP_MAX_SIZE || std::memchr(p_text, 0, p_size) == nullptr) {
    ZOR_LOG_WARN("Unable to use a keymap of %u bytes", p_size);
    return FALSE;
  }
  xkb_keymap* keymap = xkb<xkb_keymap* (*)(xkb_context*, const char*, int, int)>(XKB_KEYMAP_NEW_FROM_STRING)(
      level.m_xkbContext, p_text, 1, 0);
  if (keymap == nullptr) {
    return FALSE;
  }
  if (level.m_xkbKeymap != nullptr) {
    // An existing key state holds its own reference to the old keymap, so dropping this one does
    // not pull the map from under it.
    xkb<void (*)(xkb_keymap*)>(XKB_KEYMAP_UNREF)(level.m_xkbKeymap);
  }
  level.m_xkbKeymap = keymap;
  xkb_state* state = xkb<xkb_state* (*)(xkb_keymap*)>(XKB_STATE_NEW)(keymap);
  if (state != nullptr) {
    if (level.m_xkbState != nullptr) {
      xkb<void (*)(xkb_state*)>(XKB_STATE_UNREF)(level.m_xkbState);
    }
    level.m_xkbState = state;
  }
  String locale;
  // The locale follows the usual order of LC_ALL, LC_CTYPE and LANG, and falls back to C when none
  // of them is set.
  if (!zor_getEnvironmentVariableString(String("LC_ALL"), locale) &&
      !zor_getEnvironmentVariableString(String("LC_CTYPE"), locale) &&
      !zor_getEnvironmentVariableString(String("LANG"), locale)) {
    locale = String("C");
  }
  struct xkb_compose_table;
  xkb_compose_table* table = xkb<xkb_compose_table* (*)(xkb_context*, const char*, int)>(
      XKB_COMPOSE_TABLE_NEW_FROM_LOCALE)(level.m_xkbContext, locale.getData(), 0);
  if (table == nullptr) {
    ZOR_LOG_WARN("Unable to create compose table from locale:%s", zor_escapeLogText(locale).getData());
    return TRUE;
  }
  xkb_compose_state* compose = xkb<xkb_compose_state* (*)(xkb_compose_table*, int)>(XKB_COMPOSE_STATE_NEW)(table, 0);
  // The compose state holds its own reference to the table, so the local one can be given back at
  // once, whether or not the state was created.
  xkb<void (*)(xkb_compose_table*)>(XKB_COMPOSE_TABLE_UNREF)(table);
  if (compose == nullptr) {
    ZOR_LOG_WARN("Unable to create compose state from locale:%s", zor_escapeLogText(locale).getData());
  }
  if (level.m_composeState != nullptr) {
    xkb<void (*)(xkb_compose_state*)>(XKB_COMPOSE_STATE_UNREF)(level.m_composeState);
  }
  // A null value is stored as well when the creation failed; keyboardKey then passes symbols on
  // without the compose step.
  level.m_composeState = compose;
  return TRUE;
}

// The handler owns the descriptor it receives, so each path closes it. Size and format are checked
// before the mapping is made.
void WaylandSystemDisplay::keyboardKeymap(void* p_data, wl_proxy*, uint32_t p_format, int32_t p_fd, uint32_t p_size) {
  WaylandSystemDisplay* display = displayOf(p_data);
  if (p_format != KEYMAP_FORMAT_XKB_V1 || p_size == 0 || p_size > ZOR_WAYLAND_KEYMAP_MAX_SIZE) {
    if (p_format == KEYMAP_FORMAT_XKB_V1) {
      ZOR_LOG_WARN("Unable to use a keymap of %u bytes", p_size);
    }
    close(p_fd);
    return;
  }
  void* mapped = mmap(nullptr, p_size, PROT_READ, MAP_SHARED, p_fd, 0);
  if (mapped == MAP_FAILED) {
    close(p_fd);
    return;
  }
  display->setKeymapText(static_cast<const char*>(mapped), p_size);
  // The text is needed for the length of the call alone, as the compiled keymap does not refer to
  // it, so it can be unmapped straight away.
  munmap(mapped, p_size);
  close(p_fd);
}

void WaylandSystemDisplay::keyboardEnter(void* p_data, wl_proxy*, uint32_t, wl_proxy* p_surface, wl_array*) {
  WaylandSystemDisplay* display = displayOf(p_data);
  IWindow* window = windowOfSurface(p_surface);
  if (window != nullptr) {
    if (WaylandWindow* wayland = WaylandWindow::fromWindow(window); wayland != nullptr) {
      wayland->baseState().m_focused = TRUE;
    }
    // The focus is kept as a plain IWindow, so keys also reach a window that fromWindow does not
    // recognise; the focus flag is set on the recognised ones.
    display->getLevel().m_keyboardFocus = window;
  }
}

// Ends the repeat and forgets the held keys. It runs when the keyboard is lost or the focus
// leaves, as the releases of keys still held then go elsewhere and would otherwise leave them
// marked as down.
void WaylandSystemDisplay::stopKeyRepeat() {
  WaylandSystemDisplayLevel& level = getLevel();
  // Without a timer there is nothing to disarm, and armRepeatTimer would create one just for that.
  if (level.m_repeatTimer >= 0) {
    armRepeatTimer(0, 0);
  }
  level.m_repeatCharacter = 0;
  level.m_repeatKey = 0;
  for (std::atomic<uint8_t>& key : level.m_keyDown) {
    key.store(0, std::memory_order_relaxed);
  }
}

void WaylandSystemDisplay::keyboardLeave(void* p_data, wl_proxy*, uint32_t, wl_proxy* p_surface) {
  WaylandSystemDisplay* display = displayOf(p_data);
  IWindow* window = windowOfSurface(p_surface);
  if (window == nullptr) {
    return;
  }
  if (WaylandWindow* wayland = WaylandWindow::fromWindow(window); wayland != nullptr) {
    wayland->baseState().m_focused = FALSE;
  }
  if (display->getLevel().m_keyboardFocus == window) {
    display->getLevel().m_keyboardFocus = nullptr;
  }
  display->stopKeyRepeat();
}

void WaylandSystemDisplay::keyboardModifiers(void* p_data, wl_proxy*, uint32_t, uint32_t p_depressed,
                                             uint32_t p_latched, uint32_t p_locked, uint32_t p_group) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  if (level.m_xkbState != nullptr) {
    // The three zero-able layout arguments are depressed, latched and locked. Wayland sends one
    // effective group, which is passed as the locked layout, with 0 for the other two.
    xkb<int (*)(xkb_state*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)>(XKB_STATE_UPDATE_MASK)(
        level.m_xkbState, p_depressed, p_latched, p_locked, 0, 0, p_group);
  }
}

// The rate is in repeats per second and the delay in milliseconds. A rate of 0 turns repeating
// off, and deliverKey then leaves the timer alone. The values take effect with the next key press.
void WaylandSystemDisplay::keyboardRepeatInfo(void* p_data, wl_proxy*, int32_t p_rate, int32_t p_delay) {
  WaylandSystemDisplayLevel& level = displayOf(p_data)->getLevel();
  level.m_repeatRate = p_rate;
  level.m_repeatDelay = p_delay;
}

// Creates the timer on first use and sets its schedule. A rate of 0 or less leaves the schedule
// zero, which disarms it. A delay of 600 with a rate of 25 gives a first expiry after 600 ms and
// then one every 40 ms.
bool_t WaylandSystemDisplay::armRepeatTimer(int32_t p_delayMilliseconds, int32_t p_rate) {
  WaylandSystemDisplayLevel& level = getLevel();
  if (level.m_repeatTimer < 0) {
    level.m_repeatTimer = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (level.m_repeatTimer < 0) {
      return FALSE;
    }
  }
  itimerspec schedule = {};
  if (p_rate > 0) {
    const int32_t delay = p_delayMilliseconds < 0 ? 0 : p_delayMilliseconds;
    // Seconds and nanoseconds are split because a nanosecond field of a billion or more is
    // rejected. A delay of 1500 becomes 1 s and 500000000 ns.
    schedule.it_value.tv_sec = delay / 1000;
    schedule.it_value.tv_nsec = static_cast<long>(delay % 1000) * 1000000L;
    // A zero first expiry would disarm the timer: the repeat starts at once instead.
    if (delay == 0) {
      schedule.it_value.tv_nsec = 1;
    }
    // The interval is computed in nanoseconds first and then split. A rate of 1 gives 1000000000,
    // which the next two lines turn into 1 s and 0 ns.
    schedule.it_interval.tv_nsec = 1000000000L / p_rate;
    schedule.it_interval.tv_sec = schedule.it_interval.tv_nsec / 1000000000L;
    schedule.it_interval.tv_nsec %= 1000000000L;
  }
  return timerfd_settime(level.m_repeatTimer, 0, &schedule, nullptr) == 0 ? TRUE : FALSE;
}

// Sends one key symbol to the focused window as a pair of character and system key, and keeps the
// repeat and the key table in step. A symbol that yields neither is dropped.
void WaylandSystemDisplay::deliverKey(uint32_t p_keySym, bool_t p_pressed) {
  WaylandSystemDisplayLevel& level = getLevel();
  IWindow* window = level.m_keyboardFocus;
  if (window == nullptr) {
    return;
  }
  uint32_t character = xkb<uint32_t (*)(uint32_t)>(XKB_KEYSYM_TO_UTF32)(p_keySym);
  if (character == 0xFFFFFFFFu) {
    character = 0;
  }
  const uint32_t key = static_cast<uint32_t>(zor_convertX11KeySymToSystemKey(p_keySym));
  // System key 46 is sent as a key alone, with its character cleared, so handlers get the pair 0
  // and 46.
  if (key == 46) {
    character = 0;
  }
  if (key == 0 && character == 0) {
    return;
  }
  if (p_pressed) {
    // The handler runs before the key table is updated, so isKeyDown called from inside it does
    // not count this press yet.
    if (WindowKeyEvent_FUNC event = window->getEventKeyDown(); event != nullptr) {
      event(window, character, static_cast<SystemKeyEnum>(key));
    }
    if (level.m_repeatRate > 0) {
      // There is one repeating pair, and the latest press replaces it: holding A and then B
      // repeats B.
      level.m_repeatCharacter = character;
      level.m_repeatKey = key;
      armRepeatTimer(level.m_repeatDelay, level.m_repeatRate);
    }
    // Key 0 stands for a symbol without a system key and is left out of the table, as are values
    // beyond its end.
    if (key != 0 && key < ZOR_WAYLAND_KEY_TABLE_SIZE) {
      level.m_keyDown[key].store(1, std::memory_order_relaxed);
    }
  } else {
    if (WindowKeyEvent_FUNC event = window->getEventKeyUp(); event != nullptr) {
      event(window, character, static_cast<SystemKeyEnum>(key));
    }
    // The repeat ends when the released pair is the repeating one. If A and then B are held,
    // letting go of A does not match and B goes on repeating.
    if (level.m_repeatCharacter == character && level.m_repeatKey == key) {
      if (level.m_repeatTimer >= 0) {
        armRepeatTimer(0, 0);
      }
      level.m_repeatCharacter = 0;
      level.m_repeatKey = 0;
    }
    if (key != 0 && key < ZOR_WAYLAND_KEY_TABLE_SIZE) {
      level.m_keyDown[key].store(0, std::memory_order_relaxed);
    }
  }
}

// Translates the hardware key through the xkb state and passes it on. Until a keymap has arrived
// and a window has the focus there is nothing to translate with or deliver to, so the key is
// dropped.
void WaylandSystemDisplay::keyboardKey(void* p_data, wl_proxy*, uint32_t, uint32_t, uint32_t p_key,
                                       uint32_t p_state) {
  WaylandSystemDisplay* display = displayOf(p_data);
  WaylandSystemDisplayLevel& level = display->getLevel();
  if (level.m_xkbState == nullptr || level.m_keyboardFocus == nullptr) {
    return;
  }
  const uint32_t* syms = nullptr;
  // Wayland sends evdev key codes, while xkb key codes are higher by 8: key 30 is looked up as 38.
  const int count =
      xkb<int (*)(xkb_state*, uint32_t, const uint32_t**)>(XKB_STATE_KEY_GET_SYMS)(level.m_xkbState, p_key + 8, &syms);
  // Keys that give no symbol or several at once are skipped, since deliverKey takes a single one;
  // symbol 0 means that the key has none.
  if (count != 1 || syms == nullptr || syms[0] == 0) {
    return;
  }
  uint32_t keySym = syms[0];
  const bool_t pressed = p_state == 1 ? TRUE : FALSE;
  if (pressed && level.m_composeState != nullptr) {
    xkb_compose_state* compose = level.m_composeState;
    if (xkb<int (*)(xkb_compose_state*, uint32_t)>(XKB_COMPOSE_STATE_FEED)(compose, keySym) == 1) {
      const int status = xkb<int (*)(xkb_compose_state*)>(XKB_COMPOSE_STATE_GET_STATUS)(compose);
      auto reset = xkb<void (*)(xkb_compose_state*)>(XKB_COMPOSE_STATE_RESET);
      if (status == 2) {
        keySym = xkb<uint32_t (*)(xkb_compose_state*)>(XKB_COMPOSE_STATE_GET_ONE_SYM)(compose);
        const uint32_t character = xkb<uint32_t (*)(uint32_t)>(XKB_KEYSYM_TO_UTF32)(keySym);
        reset(compose);
        IWindow* window = level.m_keyboardFocus;
        if (WindowKeyEvent_FUNC event = window->getEventKeyDown(); event != nullptr) {
          event(window, character, static_cast<SystemKeyEnum>(0));
        }
        if (keySym == 0) {
          return;
        }
      } else if (status == 1 || status == 3) {
        reset(compose);
        return;
      }
    }
  }
  display->deliverKey(keySym, pressed);
}

// The caller must hold m_outputMutex and may use the result until it lets go, because the pointer
// goes into the list and an added or removed output can move the entries.
WaylandMonitor* WaylandSystemDisplay::findOutput(wl_proxy* p_output) {
  WaylandSystemDisplayLevel& level = getLevel();
  for (size_t i = 0; i < level.m_outputs.getSize(); ++i) {
    if (level.m_outputs[i].m_output == p_output) {
      return &level.m_outputs[i];
    }
  }
  return nullptr;
}

void WaylandSystemDisplay::handleOutputGeometry(void* p_data, wl_proxy* p_output, int32_t p_x, int32_t p_y,
                                                int32_t p_physicalWidth, int32_t p_physicalHeight,
                                                int32_t p_subpixel, const char* p_make, const char* p_model,
                                                int32_t p_transform) {
  WaylandSystemDisplay* display = displayOf(p_data);
  {
    LockGuard<Mutex> guard(display->getLevel().m_outputMutex);
    if (WaylandMonitor* monitor = display->findOutput(p_output); monitor != nullptr) {
      monitor->m_x = p_x;
      monitor->m_y = p_y;
      monitor->m_physicalWidth = p_physicalWidth;
      monitor->m_physicalHeight = p_physicalHeight;
      monitor->m_subpixel = p_subpixel;
      monitor->m_transform = p_transform;
      // Make and model may be null or empty. With both the description is the two joined by a
      // space, with one it is that one, and with neither the previous description stays.
      const bool_t hasMake = p_make != nullptr && p_make[0] != 0 ? TRUE : FALSE;
      const bool_t hasModel = p_model != nullptr && p_model[0] != 0 ? TRUE : FALSE;
      if (hasMake && hasModel) {
        monitor->m_description = String::newFormatted("%s %s", p_make, p_model);
      } else if (hasMake || hasModel) {
        monitor->m_description = String(hasMake ? p_make : p_model);
      }
    }
  }
  display->getLevel().m_outputsChanged.store(1);
}

void WaylandSystemDisplay::handleOutputMode(void* p_data, wl_proxy* p_output, uint32_t, int32_t p_width,
                                            int32_t p_height, int32_t p_refresh) {
  WaylandSystemDisplay* display = displayOf(p_data);
  {
    LockGuard<Mutex> guard(display->getLevel().m_outputMutex);
    if (WaylandMonitor* monitor = display->findOutput(p_output); monitor != nullptr) {
      monitor->m_width = p_width;
      monitor->m_height = p_height;
      monitor->m_refresh = p_refresh;
    }
  }
  display->getLevel().m_outputsChanged.store(1);
}

void WaylandSystemDisplay::handleOutputDone(void* p_data, wl_proxy* p_output) {
  WaylandSystemDisplay* display = displayOf(p_data);
  {
    LockGuard<Mutex> guard(display->getLevel().m_outputMutex);
    if (WaylandMonitor* monitor = display->findOutput(p_output); monitor != nullptr) {
      // getActiveMonitorDisplays skips an output until this flag is set, so a record that has
      // received only part of its first events is not reported.
      monitor->m_done = 1;
    }
  }
  display->getLevel().m_outputsChanged.store(1);
}

void WaylandSystemDisplay::handleOutputScale(void* p_data, wl_proxy* p_output, int32_t p_factor) {
  WaylandSystemDisplay* display = displayOf(p_data);
  {
    LockGuard<Mutex> guard(display->getLevel().m_outputMutex);
    if (WaylandMonitor* monitor = display->findOutput(p_output); monitor != nullptr) {
      monitor->m_scale = p_factor;
    }
  }
  display->getLevel().m_outputsChanged.store(1);
}

// Adds the complete outputs to p_monitors. p_primary is written when an output lies at the origin;
// with none there it keeps the caller's value, and with several the last one counts.
bool_t WaylandSystemDisplay::getActiveMonitorDisplays(HashMap<String, MonitorDisplay>& p_monitors,
                                                      String& p_primary) const {
  const WaylandSystemDisplayLevel& level = getLevel();
  LockGuard<Mutex> guard(level.m_outputMutex);
  uint32_t counter = 0;
  for (size_t i = 0; i < level.m_outputs.getSize(); ++i) {
    const WaylandMonitor& record = level.m_outputs[i];
    if (record.m_done == 0) {
      continue;
    }
    ++counter;
    MonitorDisplay monitor;
    // The number counts reported outputs and not list positions: if the second of three is not
    // complete yet, the other two are DISPLAY1 and DISPLAY2. A name can therefore pass to another
    // monitor when one is removed.
    monitor.m_name = String::newFormatted("DISPLAY%u", counter);
    // Wayland gives the refresh rate in thousandths of a hertz, so 59940 over 1000 is kept as the
    // exact fraction for 59.94 Hz.
    monitor.m_refreshRate = Rational<int32_t>(record.m_refresh, 1000);
    monitor.m_hdr = FALSE;
    monitor.m_active = TRUE;
    monitor.m_rect = Rect<int32_t>(record.m_x, record.m_y, record.m_width, record.m_height);
    // The rectangle is the mode's, in pixels, while a surface is measured in the output's logical
    // units, which the compositor scales by the output's factor: a window sized as a share of the
    // rectangle would come out that many times larger than the output.
    if (record.m_scale > 1) {
      // A 3840 by 2160 mode with a factor of 2 keeps that rectangle and reports 2.0 here, which
      // stands for 1920 by 1080 logical units.
      monitor.m_scaleFactor = static_cast<double>(record.m_scale);
      monitor.m_internalScaling = TRUE;
    }
    if (record.m_x == 0 && record.m_y == 0) {
      p_primary = monitor.m_name;
    }
    p_monitors.pushBack(monitor.m_name, monitor, nullptr);
  }
  return TRUE;
}

// Does one round of work and returns without waiting. FALSE means that there is no connection or
// that it broke, or it is the answer of the X11 fallback, whose result is passed on at the end.
bool_t WaylandSystemDisplay::handleEvents() {
  WaylandSystemDisplayLevel& level = getLevel();
  if (level.m_display == nullptr) {
    return FALSE;
  }
  wl_display* display = level.m_display;
  auto dispatchPending = wl<int (*)(wl_display*)>(WL_DISPLAY_DISPATCH_PENDING);
  auto cancelRead = wl<void (*)(wl_display*)>(WL_DISPLAY_CANCEL_READ);
  pollfd fds[2] = {};
  fds[0].fd = wl<int (*)(wl_display*)>(WL_DISPLAY_GET_FD)(display);
  fds[0].events = POLLIN;
  // The descriptor is -1 until the first repeat has been armed; poll skips negative entries and
  // reports nothing for them.
  fds[1].fd = level.m_repeatTimer;
  fds[1].events = POLLIN;
  // libwayland refuses to prepare a read while events are still queued, so the queue is emptied
  // first. Once this succeeds, the read must be either carried out or cancelled, which is why each
  // branch below does one of the two.
  while (wl<int (*)(wl_display*)>(WL_DISPLAY_PREPARE_READ)(display) != 0) {
    if (dispatchPending(display) < 0) {
      return FALSE;
    }
  }
  // Requests made since the last round wait in a buffer; they are sent before the socket is
  // checked, so the compositor can react to them.
  wl<int (*)(wl_display*)>(WL_DISPLAY_FLUSH)(display);
  const int ready = poll(fds, 2, 0);
  if (ready < 0) {
    cancelRead(display);
    // An interrupted poll is no error. The result fields are still zero then, so the checks below
    // find nothing and the round goes on.
    if (errno != EINTR) {
      return FALSE;
    }
  } else if (ready == 0) {
    cancelRead(display);
  } else if ((fds[0].revents & POLLIN) != 0) {
    if (wl<int (*)(wl_display*)>(WL_DISPLAY_READ_EVENTS)(display) < 0 || dispatchPending(display) < 0) {
      return FALSE;
    }
  } else {
    cancelRead(display);
  }
  // This comes after the read, so events that arrived before the compositor hung up are still
  // delivered before FALSE is returned.
  if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
    return FALSE;
  }
  // The timer may have been created by a key dispatched above: it is read on the next call.
  if (fds[1].fd >= 0 && (fds[1].revents & POLLIN) != 0) {
    uint64_t expirations = 0;
    // A key dispatched above may have changed the timer after poll saw it. Setting the timer
    // clears its count, and the descriptor does not block, so the read fails and no outdated
    // repeat is sent.
    if (read(fds[1].fd, &expirations, sizeof(expirations)) == static_cast<ssize_t>(sizeof(expirations))) {
      IWindow* window = level.m_keyboardFocus;
      if ((level.m_repeatCharacter != 0 || level.m_repeatKey != 0) && window != nullptr) {
        if (WindowKeyEvent_FUNC event = window->getEventKeyDown(); event != nullptr) {
          // The count covers the expiries since the last read. If the loop was held up for three
          // intervals, three repeats are delivered together.
          for (uint64_t i = 0; i < expirations; ++i) {
            event(window, level.m_repeatCharacter, static_cast<SystemKeyEnum>(level.m_repeatKey));
          }
        }
      }
    }
  }
  if (level.m_outputsChanged.load() != 0) {
    // Told outside the lock: a manager's event may read the layout, or add or remove a manager.
    Array<IDisplayLayoutManager*> managers;
    {
      LockGuard<Mutex> guard(level.m_layoutManagersMutex);
      // The copy holds plain pointers, and a manager removed by another manager's event is still
      // in it for this round.
      managers = level.m_layoutManagers;
    }
    for (size_t i = 0; i < managers.getSize(); ++i) {
      IDisplayLayoutManager* manager = managers[i];
      if (manager == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "it->m_value != NULL");
      }
      // The layout is marked as outdated before the event, so a handler that asks for it gets the
      // manager's fresh reading and not the old one.
      manager->getDisplayLayoutManagerReserved()->setLayoutOutdated(TRUE);
      if (DisplayLayoutEvent_FUNC event = manager->getEventLayoutAfterChange(); event != nullptr) {
        event(manager);
      }
    }
    level.m_outputsChanged.store(0);
  }
  if (level.m_x11Display != nullptr) {
    return level.m_x11Display->handleEvents();
  }
  return TRUE;
}

// The focus members are plain pointers, so a window has to be untracked before it is destroyed.
// Otherwise the next key, button or repeat would be sent to a window that is gone.
bool_t WaylandSystemDisplay::untrackWindow(IWindow* p_window) {
  WaylandSystemDisplayLevel& level = getLevel();
  if (level.m_pointerFocus == p_window) {
    level.m_pointerFocus = nullptr;
  }
  if (level.m_keyboardFocus == p_window) {
    level.m_keyboardFocus = nullptr;
  }
  return TRUE;
}

// The key table is atomic, so this can be asked without a lock. It reflects the keys delivered to
// a window of this display, and values past the table's end read as not pressed.
bool_t WaylandSystemDisplay::isKeyDown(SystemKeyEnum p_key) {
  const uint32_t key = static_cast<uint32_t>(p_key);
  if (key >= ZOR_WAYLAND_KEY_TABLE_SIZE) {
    return FALSE;
  }
  return getLevel().m_keyDown[key].load(std::memory_order_relaxed) != 0 ? TRUE : FALSE;
}

// This request is served by the X11 fallback alone; without one it returns FALSE and changes
// nothing.
bool_t WaylandSystemDisplay::setSystemPointerCursor(SystemPointerCursorEnum p_cursor) {
  ISystemDisplay* x11 = getLevel().m_x11Display;
  return x11 != nullptr ? x11->setSystemPointerCursor(p_cursor) : FALSE;
}

bool_t WaylandSystemDisplay::showPointerCursor(bool_t p_show) {
  ISystemDisplay* x11 = getLevel().m_x11Display;
  return x11 != nullptr ? x11->showPointerCursor(p_show) : FALSE;
}

// Makes p_cursor the current cursor and takes a reference of its own, so the caller keeps the one
// it has. Null clears the cursor.
void WaylandSystemDisplay::handOverCursor(IPointerCursorData* p_cursor) {
  WaylandSystemDisplayLevel& level = getLevel();
  IPointerCursorData* previous = nullptr;
  {
    LockGuard<Mutex> guard(level.m_cursorDataMutex);
    previous = level.m_cursorData;
    level.m_cursorData = p_cursor;
    if (p_cursor != nullptr) {
      // The new reference is taken before the old one is given up. If the same cursor is handed
      // over twice, its count goes up and back down without reaching zero.
      p_cursor->addRef();
    }
  }
  if (previous != nullptr) {
    // The old cursor is released outside the mutex, so its destruction, if this was the last
    // reference, does not run while other threads wait for the lock.
    previous->release();
  }
}

IScreenCapture* WaylandSystemDisplay::createScreenCapture() const {
  // The portal state holds no session here: no node id, no capture.
  return nullptr;
}

// The caller receives a reference and has to release it. A cursor handed over by the screen stream
// comes first, then the X11 fallback is asked; with neither the result is null.
IPointerCursorData* WaylandSystemDisplay::capturePointerCursor() {
  {
    WaylandSystemDisplayLevel& level = getLevel();
    LockGuard<Mutex> guard(level.m_cursorDataMutex);
    if (level.m_cursorData != nullptr) {
      // The reference is taken under the mutex. Otherwise handOverCursor could release the cursor
      // between reading the pointer and using it.
      level.m_cursorData->addRef();
      return level.m_cursorData;
    }
  }
  ISystemDisplay* x11 = getLevel().m_x11Display;
  return x11 != nullptr ? x11->capturePointerCursor() : nullptr;
}

}  // namespace zor
