// The calls of the Wayland back end into the run-time bound libraries: the slots of the
// wayland-client, wayland-cursor and xkbcommon rows it uses, typed lookups of them, and the few
// proxy steps every object goes through.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_system/libraries/runtime_libraries.h"

struct wl_proxy;
struct wl_interface;

namespace zor::wayland_calls {

// Slots of the client library's row, in its order.
enum : uint32_t {
  WL_PROXY_MARSHAL = 1,
  WL_PROXY_CREATE = 3,
  WL_PROXY_MARSHAL_CONSTRUCTOR = 6,
  WL_PROXY_MARSHAL_CONSTRUCTOR_VERSIONED = 7,
  WL_PROXY_DESTROY = 10,
  WL_PROXY_ADD_LISTENER = 11,
  WL_PROXY_SET_USER_DATA = 14,
  WL_PROXY_GET_USER_DATA = 15,
  WL_DISPLAY_CONNECT = 22,
  WL_DISPLAY_DISCONNECT = 24,
  WL_DISPLAY_GET_FD = 25,
  WL_DISPLAY_DISPATCH = 26,
  WL_DISPLAY_DISPATCH_PENDING = 29,
  WL_DISPLAY_FLUSH = 32,
  WL_DISPLAY_ROUNDTRIP = 34,
  WL_DISPLAY_PREPARE_READ = 37,
  WL_DISPLAY_CANCEL_READ = 38,
  WL_DISPLAY_READ_EVENTS = 39,
};

// Slots of the cursor library's row.
enum : uint32_t {
  WL_CURSOR_THEME_LOAD = 0,
  WL_CURSOR_THEME_DESTROY = 1,
  WL_CURSOR_THEME_GET_CURSOR = 2,
  WL_CURSOR_IMAGE_GET_BUFFER = 3,
};

// Slots of the xkbcommon row.
enum : uint32_t {
  XKB_CONTEXT_NEW = 0,
  XKB_CONTEXT_UNREF = 1,
  XKB_KEYMAP_NEW_FROM_STRING = 2,
  XKB_KEYMAP_UNREF = 3,
  XKB_KEYMAP_MOD_GET_INDEX = 4,
  XKB_KEYMAP_MIN_KEYCODE = 6,
  XKB_KEYMAP_MAX_KEYCODE = 7,
  XKB_KEYMAP_NUM_LAYOUTS_FOR_KEY = 8,
  XKB_KEYMAP_NUM_LEVELS_FOR_KEY = 9,
  XKB_KEYMAP_KEY_GET_MODS_FOR_LEVEL = 10,
  XKB_KEYMAP_KEY_GET_SYMS_BY_LEVEL = 11,
  XKB_STATE_NEW = 12,
  XKB_STATE_UNREF = 13,
  XKB_STATE_KEY_GET_SYMS = 14,
  XKB_STATE_KEY_GET_ONE_SYM = 17,
  XKB_STATE_UPDATE_MASK = 18,
  XKB_STATE_KEY_GET_LAYOUT = 19,
  XKB_STATE_MOD_INDEX_IS_ACTIVE = 20,
  XKB_KEYSYM_TO_UTF32 = 21,
  XKB_COMPOSE_TABLE_NEW_FROM_LOCALE = 23,
  XKB_COMPOSE_TABLE_UNREF = 24,
  XKB_COMPOSE_STATE_NEW = 25,
  XKB_COMPOSE_STATE_UNREF = 26,
  XKB_COMPOSE_STATE_FEED = 27,
  XKB_COMPOSE_STATE_GET_STATUS = 28,
  XKB_COMPOSE_STATE_GET_ONE_SYM = 29,
  XKB_COMPOSE_STATE_RESET = 30,
};

template <typename F>
F wl(uint32_t p_slot) {
  return reinterpret_cast<F>(zor_getRuntimeLibraryFunction(RuntimeLibraryEnum::WAYLAND_CLIENT, p_slot));
}
template <typename F>
F xkb(uint32_t p_slot) {
  return reinterpret_cast<F>(zor_getRuntimeLibraryFunction(RuntimeLibraryEnum::XKB_COMMON, p_slot));
}
template <typename F>
F wlCursor(uint32_t p_slot) {
  return reinterpret_cast<F>(zor_getRuntimeLibraryFunction(RuntimeLibraryEnum::WAYLAND_CURSOR, p_slot));
}

inline bool_t isLoaded(RuntimeLibraryEnum p_library) {
  return zor_getRuntimeLibraryHandle(p_library) != nullptr ? TRUE : FALSE;
}

inline void destroyProxy(wl_proxy*& p_proxy) {
  if (p_proxy != nullptr) {
    auto destroy = wl<void (*)(wl_proxy*)>(WL_PROXY_DESTROY);
    if (destroy != nullptr) {
      destroy(p_proxy);
    }
    p_proxy = nullptr;
  }
}

// Sends the request p_opcode without arguments that ends an object, then destroys the proxy.
inline void sendDestroy(wl_proxy*& p_proxy, uint32_t p_opcode) {
  if (p_proxy != nullptr) {
    wl<void (*)(wl_proxy*, uint32_t, ...)>(WL_PROXY_MARSHAL)(p_proxy, p_opcode);
  }
  destroyProxy(p_proxy);
}

inline void addListener(wl_proxy* p_proxy, const void* p_listener, void* p_data) {
  wl<int (*)(wl_proxy*, void (**)(void), void*)>(WL_PROXY_ADD_LISTENER)(
      p_proxy, reinterpret_cast<void (**)(void)>(const_cast<void*>(p_listener)), p_data);
}

// The marshalling entry points, typed once.
inline auto marshal() { return wl<void (*)(wl_proxy*, uint32_t, ...)>(WL_PROXY_MARSHAL); }
inline auto marshalConstructor() {
  return wl<wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, ...)>(WL_PROXY_MARSHAL_CONSTRUCTOR);
}

}  // namespace zor::wayland_calls
