// Any bytes as a sequence of compositor events fed to the Wayland display's pointer and keyboard
// listeners, over surfaces of a client connection that no compositor answers and windows that come
// and go between the events: enters and leaves of any surface, motion, buttons (the three handled
// and others), axes, keys of a small keymap with modifiers, untracking and releasing windows.
// After every event the key-down table holds exactly the keys whose KeyDown came without a KeyUp
// since the last keyboard leave, and the pointer and keyboard focus are null or a live window.
#include <sys/socket.h>
#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_system/libraries/runtime_libraries.h"
#include "zor_system/system_module.h"
#include "zor_system/wayland/wayland_calls.h"
#include "zor_system/wayland/wayland_system_display.h"

extern "C" {
extern const struct wl_interface wl_surface_interface;
}

namespace zor_wayland_listeners_fuzzer {

using namespace zor::wayland_calls;

// A few keys: letters with a shifted level, Shift itself, Return and Delete.
const char KEYMAP[] = R"(xkb_keymap {
  xkb_keycodes "fuzz" { minimum = 8; maximum = 255; <AC01> = 38; <AC02> = 39; <LFSH> = 50; <RTRN> = 36;
                        <DELE> = 119; <AB01> = 52; };
  xkb_types "fuzz" { include "complete" };
  xkb_compat "fuzz" { include "complete" };
  xkb_symbols "fuzz" {
    key <AC01> { [ a, A ] }; key <AC02> { [ s, S ] }; key <AB01> { [ dead_acute, apostrophe ] };
    key <LFSH> { [ Shift_L ] }; key <RTRN> { [ Return ] }; key <DELE> { [ Delete ] };
    modifier_map Shift { <LFSH> };
  };
};)";

// Evdev codes: the keys above and one the keymap does not hold.
const uint32_t KEYS[] = {30, 31, 42, 28, 111, 44, 200};
const uint32_t BUTTONS[] = {0x110, 0x111, 0x112, 0x113};

std::set<uint32_t>* s_held = nullptr;

void keyDown(zor::IWindow*, uint32_t, zor::SystemKeyEnum p_key) {
  if (p_key != static_cast<zor::SystemKeyEnum>(0)) {
    s_held->insert(static_cast<uint32_t>(p_key));
  }
}
void keyUp(zor::IWindow*, uint32_t, zor::SystemKeyEnum p_key) { s_held->erase(static_cast<uint32_t>(p_key)); }

struct FuzzWindow {
  zor::IWindow* m_window = nullptr;
  wl_proxy* m_surface = nullptr;
};

}  // namespace zor_wayland_listeners_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_wayland_listeners_fuzzer;
  using zor::WaylandSystemDisplay;
  zor_installFuzzCoreModule();
  static const bool s_initialized = zor::systemInitialize(zor_getApplicationData()) != FALSE;
  ZOR_FUZZ_CHECK(s_initialized);
  if (!isLoaded(zor::RuntimeLibraryEnum::WAYLAND_CLIENT) || !isLoaded(zor::RuntimeLibraryEnum::XKB_COMMON)) {
    return 0;
  }
  // A client connection whose other end nobody reads: it only makes surface proxies.
  static wl_display* s_connection = [] {
    int sockets[2];
    ZOR_FUZZ_CHECK(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) == 0);
    return wl<wl_display* (*)(int)>(23)(sockets[0]);
  }();
  ZOR_FUZZ_CHECK(s_connection != nullptr);
  std::set<uint32_t> held;
  s_held = &held;
  FuzzedDataProvider input(p_data, p_size);
  WaylandSystemDisplay* display = zor_createObjectAs<WaylandSystemDisplay>(zor::String("WaylandSystemDisplay"), FALSE);
  ZOR_FUZZ_CHECK(display != nullptr && display->createKeyboardContext());
  ZOR_FUZZ_CHECK(display->setKeymapText(KEYMAP, sizeof(KEYMAP)));
  display->keyboardRepeatInfo(display, nullptr, 25, 600);
  auto makeWindow = [&]() {
    FuzzWindow made;
    made.m_window = display->createWindow();
    made.m_window->setEventKeyDown(&keyDown);
    made.m_window->setEventKeyUp(&keyUp);
    made.m_surface = wl<wl_proxy* (*)(wl_proxy*, const wl_interface*)>(WL_PROXY_CREATE)(
        reinterpret_cast<wl_proxy*>(s_connection), &wl_surface_interface);
    wl<void (*)(wl_proxy*, void*)>(WL_PROXY_SET_USER_DATA)(made.m_surface, made.m_window);
    return made;
  };
  std::vector<FuzzWindow> windows = {makeWindow(), makeWindow()};
  // A surface without a window, as a compositor's event about another client's surface.
  wl_proxy* stranger = wl<wl_proxy* (*)(wl_proxy*, const wl_interface*)>(WL_PROXY_CREATE)(
      reinterpret_cast<wl_proxy*>(s_connection), &wl_surface_interface);
  for (int step = 0; step < 256 && input.remaining_bytes() > 0; ++step) {
    const uint8_t op = input.ConsumeIntegralInRange<uint8_t>(0, 10);
    const size_t which = input.ConsumeIntegralInRange<size_t>(0, windows.size());
    wl_proxy* surface = which < windows.size() ? windows[which].m_surface : stranger;
    const uint32_t time = input.ConsumeIntegral<uint32_t>();
    switch (op) {
      case 0:
        WaylandSystemDisplay::pointerEnter(display, nullptr, time, surface, input.ConsumeIntegral<int32_t>(),
                                           input.ConsumeIntegral<int32_t>());
        break;
      case 1:
        WaylandSystemDisplay::pointerLeave(display, nullptr, time, surface);
        break;
      case 2:
        WaylandSystemDisplay::pointerMotion(display, nullptr, time, input.ConsumeIntegral<int32_t>(),
                                            input.ConsumeIntegral<int32_t>());
        break;
      case 3:
        WaylandSystemDisplay::pointerButton(display, nullptr, time, time, BUTTONS[input.ConsumeIntegralInRange<size_t>(0, 3)],
                                            input.ConsumeIntegralInRange<uint32_t>(0, 2));
        break;
      case 4:
        WaylandSystemDisplay::pointerAxis(display, nullptr, time, input.ConsumeIntegralInRange<uint32_t>(0, 2),
                                          input.ConsumeIntegral<int32_t>());
        break;
      case 5:
        WaylandSystemDisplay::keyboardEnter(display, nullptr, time, surface, nullptr);
        break;
      case 6:
        if (surface != stranger) {
          held.clear();
        }
        WaylandSystemDisplay::keyboardLeave(display, nullptr, time, surface);
        break;
      case 7:
        WaylandSystemDisplay::keyboardKey(display, nullptr, time, time, KEYS[input.ConsumeIntegralInRange<size_t>(0, 6)],
                                          input.ConsumeIntegralInRange<uint32_t>(0, 1));
        break;
      case 8:
        WaylandSystemDisplay::keyboardModifiers(display, nullptr, time, input.ConsumeIntegralInRange<uint32_t>(0, 3),
                                                0, input.ConsumeIntegralInRange<uint32_t>(0, 3), 0);
        break;
      case 9:
        if (which < windows.size()) {
          // A window goes with its surface.
          windows[which].m_window->release();
          wl<void (*)(wl_proxy*)>(WL_PROXY_DESTROY)(windows[which].m_surface);
          windows[which] = makeWindow();
        }
        break;
      default:
        if (which < windows.size()) {
          display->untrackWindow(windows[which].m_window);
        }
        break;
    }
    for (uint32_t key = 0; key < zor::ZOR_WAYLAND_KEY_TABLE_SIZE; ++key) {
      const bool down = display->isKeyDown(static_cast<zor::SystemKeyEnum>(key)) != FALSE;
      ZOR_FUZZ_CHECK(down == (held.count(key) != 0));
    }
    zor::IWindow* pointerFocus = display->protocolState().m_pointerFocus;
    zor::IWindow* keyboardFocus = display->protocolState().m_keyboardFocus;
    bool pointerKnown = pointerFocus == nullptr;
    bool keyboardKnown = keyboardFocus == nullptr;
    for (const FuzzWindow& window : windows) {
      pointerKnown = pointerKnown || pointerFocus == window.m_window;
      keyboardKnown = keyboardKnown || keyboardFocus == window.m_window;
    }
    ZOR_FUZZ_CHECK(pointerKnown && keyboardKnown);
  }
  for (FuzzWindow& window : windows) {
    window.m_window->release();
    wl<void (*)(wl_proxy*)>(WL_PROXY_DESTROY)(window.m_surface);
  }
  wl<void (*)(wl_proxy*)>(WL_PROXY_DESTROY)(stranger);
  display->release();
  s_held = nullptr;
  return 0;
}
