// The Wayland display against a scripted compositor: the globals it binds and at which versions,
// the start failures, the outputs it lists, the seat devices it follows, and the keyboard path
// (keymaps, the key-down table, key repeat) driven through its listeners.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/timerfd.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/containers/hash_map.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/monitor_records.h"
#include "zor_system/libraries/runtime_libraries.h"
#include "zor_system/display/window.h"
#include "zor_system/display_pumping.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/runtime_directory_fixture.h"
#include "zor_system/wayland/scripted_compositor.h"
#include "zor_system/wayland/wayland_system_display.h"

extern "C" {
// Runs a Wayland display object against a scripted compositor and checks both ends of the
// connection. Most tests start the display through the fixture, change the compositor's side with
// onServer, then pump the display until the effect shows, since protocol events reach its
// listeners as it handles them. The keyboard test instead calls the display's static listeners
// directly and passes the display as their user data; the interface declared here types the
// surface it makes for that. Translation of characters and keys to keysyms, and the search for key
// codes, are checked from tables without a display. Handlers are plain functions, so what they
// record lives in namespace variables that a test resets before use.
extern const struct wl_interface wl_surface_interface;
}

namespace zor_wayland_display_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;
using zor_wayland_test::CompositorScript;
using zor_wayland_test::ScriptedCompositor;
using zor_wayland_test::ScriptedOutput;

// Owns the compositor and the display of one test. The compositor goes by its unique pointer, the
// display by release(), so a test that releases the display itself must clear or replace
// m_display, or TearDown would release it a second time.
class WaylandDisplay : public zor_wayland_test::OwnRuntimeDirectoryTest {
 protected:
  // The base class is set up first and torn down last, so the environment this fixture needs stays
  // in place for as long as the display and the compositor exist.
  void SetUp() override {
    OwnRuntimeDirectoryTest::SetUp();
    // With this variable set, a start for a shared desktop takes another path, as
    // ConnectionAndVirtualSessionFailures shows. A value inherited from the shell that runs the
    // tests must not choose the path here.
    unsetenv("VYX_VIRTUAL_WAYLAND");
    // No X server: the X11 side display is not the subject here.
    unsetenv("DISPLAY");
    // The client library is loaded at run time, and a failure here names the cause before a test
    // reports something less direct. A fatal failure in SetUp skips the test body, but TearDown
    // still runs.
    ASSERT_NE(zor_getRuntimeLibraryHandle(RuntimeLibraryEnum::WAYLAND_CLIENT), nullptr);
  }
  void TearDown() override {
    // Null when SetUp stopped early, when a test made no display, or when a test has already
    // released its own.
    if (m_display != nullptr) {
      m_display->release();
    }
    // The display holds a connection to this compositor until its release, so the compositor is
    // destroyed second.
    m_compositor.reset();
    OwnRuntimeDirectoryTest::TearDown();
  }

  // Starts a compositor of p_script and a display on it; the log of the start.
  std::string startOn(const CompositorScript& p_script, bool_t& p_started) {
    m_compositor = std::make_unique<ScriptedCompositor>(p_script);
    // The checks in this helper are EXPECT because the ASSERT macros return without a value and
    // cannot stand in a function that returns a string. Callers assert on p_started themselves and
    // print the returned log when it is false.
    EXPECT_FALSE(m_compositor->getSocket().empty()) << "the scripted compositor did not start";
    m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
    EXPECT_NE(m_display, nullptr);
    const String socket(m_compositor->getSocket().c_str());
    // The start runs inside the capture and writes p_started through the reference, so both the
    // flag and the log are complete when this returns.
    return captureStdout([&] { p_started = m_display->start(socket, FALSE); });
  }

  // Pumps the display until p_done holds, 2 s at most.
  bool pumpUntil(const std::function<bool()>& p_done) {
    // A false result means that the time ran out. Tests assert on it where later steps need the
    // condition to hold, and expect it where the condition is itself the last thing checked.
    return zor_system_test::pumpDisplayUntil(m_display, p_done, std::chrono::seconds(2), std::chrono::milliseconds(2));
  }

  std::unique_ptr<ScriptedCompositor> m_compositor;
  // Released with release(), not deleted. It stays null until a test creates the display.
  WaylandSystemDisplay* m_display = nullptr;
};

// Builds one scripted output at a position. A mode is width, height and refresh in thousandths of
// a hertz, so 59940 is 59.94 Hz. With p_done false the output is announced but not finished, and
// the display then leaves it out of its list.
ScriptedOutput output(int32_t p_x, int32_t p_y, std::vector<zor_wayland_test::ScriptedMode> p_modes,
                      bool p_done = true) {
  ScriptedOutput result;
  result.m_x = p_x;
  result.m_y = p_y;
  result.m_modes = std::move(p_modes);
  result.m_sendDone = p_done;
  return result;
}

TEST_F(WaylandDisplay, BindsTheGlobalsAtItsOwnVersionsAndAnswersPings) {
  CompositorScript script;
  script.m_outputs.push_back(output(0, 0, {{1920, 1080, 60000}}));
  bool_t started = FALSE;
  const std::string log = startOn(script, started);
  ASSERT_TRUE(started) << log;
  EXPECT_NE(m_display->getOSDisplay(), 0u);
  // These are the versions the display asks for when it binds. A listener made for one version may
  // lack entries for the events of a later one, so raising a number here has to go together with
  // the listener.
  const std::map<std::string, uint32_t> expected = {
      {"wl_compositor", 4}, {"xdg_wm_base", 1},    {"wl_seat", 5}, {"zwp_relative_pointer_manager_v1", 1},
      {"zwp_pointer_constraints_v1", 1}, {"wl_output", 2}};
  // A copy that is not const, because the subscript below inserts a missing name with the value 0.
  // No expected version is 0, so a global that was not bound fails under its own name.
  std::map<std::string, uint32_t> bound = m_compositor->boundVersions();
  for (const auto& [name, version] : expected) {
    EXPECT_EQ(bound[name], version) << name;
  }
  // 77 is a serial chosen to be recognised. The window manager protocol wants the pong to carry
  // the serial of its ping, and a client that does not answer may be treated as hanging.
  m_compositor->onServer([&] { m_compositor->sendPing(77); });
  EXPECT_TRUE(pumpUntil([&] { return m_compositor->lastPong() == 77; }));

  // The second start is refused because a connection is open, and the refusal leaves that
  // connection in use: the loop further down still pumps it.
  const std::string again = captureStdout([&] { EXPECT_FALSE(m_display->start(String("other"), FALSE)); });
  EXPECT_TRUE(contains(again, "Wayland display is already opened")) << again;

  // The compositor going away ends the pump.
  m_compositor.reset();
  bool ended = false;
  // What is watched here is the result of handleEvents itself, so pumpUntil does not fit. A
  // thousand rounds with 2 ms of sleep give the display at least 2 s to notice the closed socket.
  for (int i = 0; i < 1000 && !ended; ++i) {
    ended = m_display->handleEvents() == FALSE;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(ended);
}

TEST_F(WaylandDisplay, AMissingGlobalFailsTheStartWithItsWarning) {
  struct Case {
    const char* m_name;
    std::function<void(CompositorScript&)> m_remove;
    const char* m_warning;
  };
  // Version 0 leaves a global out of the script. A missing xdg_wm_base is expected under the
  // wl_compositor warning, so the first and third cases share one text and the seat case stands
  // between them.
  const Case cases[] = {
      {"no window manager base", [](CompositorScript& s) { s.m_wmBase = 0; },
       "Wayland: wl_compositor is missing. Unable to initialize"},
      {"no seat", [](CompositorScript& s) { s.m_seat = 0; }, "Wayland: wl_seat is missing. Unable to initialize"},
      {"no compositor", [](CompositorScript& s) { s.m_compositor = 0; },
       "Wayland: wl_compositor is missing. Unable to initialize"},
      {"no shared memory", [](CompositorScript& s) { s.m_shm = false; },
       "Wayland: wl_shm is missing. Unable to initialize"},
  };
  // The logger folds a line repeated at once into a count: the two cases of one warning are apart.
  for (const Case& testCase : cases) {
    CompositorScript script;
    testCase.m_remove(script);
    // Set to TRUE beforehand, so the check below passes only if the start has really written
    // FALSE.
    bool_t started = TRUE;
    const std::string log = startOn(script, started);
    EXPECT_FALSE(started) << testCase.m_name;
    EXPECT_TRUE(contains(log, testCase.m_warning)) << testCase.m_name << "\n" << log;
    // Back to the initial state: a later start is not refused as a second one.
    EXPECT_EQ(m_display->getOSDisplay(), 0u) << testCase.m_name;
    EXPECT_FALSE(m_display->hasKeyboard()) << testCase.m_name;
    // Each case gets a display and a compositor of its own, released in that order. The pointer is
    // cleared so that TearDown does not release the last display again.
    m_display->release();
    m_display = nullptr;
    m_compositor.reset();
  }
}

TEST_F(WaylandDisplay, ConnectionAndVirtualSessionFailures) {
  m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
  ASSERT_NE(m_display, nullptr);
  // The client library looks up a relative socket name in this directory. As /tmp exists, the
  // failure comes from the missing socket and not from a missing directory.
  setenv("XDG_RUNTIME_DIR", "/tmp", 1);
  std::string log = captureStdout([&] { EXPECT_FALSE(m_display->start(String("zor-no-such-socket"), FALSE)); });
  EXPECT_TRUE(contains(log, "Unable to open Wayland display zor-no-such-socket")) << log;

  // A shared desktop of a virtual session needs the portal, which is not built in: no connection.
  setenv("VYX_VIRTUAL_WAYLAND", "1", 1);
  log = captureStdout([&] { EXPECT_FALSE(m_display->start(String("zor-no-such-socket"), TRUE)); });
  // Both starts of this test return FALSE, so the log alone tells the two ways of failing apart:
  // the first reports the socket it could not open, this one must not.
  EXPECT_FALSE(contains(log, "Unable to open Wayland display")) << log;
  unsetenv("VYX_VIRTUAL_WAYLAND");
}

// The display is created but not started, so nothing can carry an event out. The results then
// separate requests that need no event, a wheel step of 0 or three buttons at NONE, from those
// that do.
TEST_F(WaylandDisplay, InjectionAnswersFalseWithoutABackEndAndTrueWhereNoEventIsNeeded) {
  m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
  ASSERT_NE(m_display, nullptr);
  using S = InputPressStateEnum;
  EXPECT_TRUE(m_display->simulateMouseWheel(0));
  EXPECT_FALSE(m_display->simulateMouseWheel(-1));
  EXPECT_TRUE(m_display->simulateMouseButtons(S::NONE, S::NONE, S::NONE));
  EXPECT_FALSE(m_display->simulateMouseButtons(S::PRESSED, S::NONE, S::NONE));
  EXPECT_FALSE(m_display->simulateMouseButtons(S::NONE, S::NONE, S::RELEASED));
  EXPECT_FALSE(m_display->setPointerPosition(Vector2<double>(10, 20)));
  EXPECT_FALSE(m_display->simulateMouseMovement(Vector2<double>(10, 20), TRUE));
  EXPECT_FALSE(m_display->simulateMouseMovement(Vector2<double>(1, 1), FALSE));
  Vector2<double> position;
  EXPECT_FALSE(m_display->getPointerPosition(position));

  std::string log;
  log = captureStdout([&] { EXPECT_FALSE(m_display->simulateKeyState(String(), TRUE, KeyboardSectionEnum::MAIN, FALSE)); });
  EXPECT_EQ(log, "");
  // The letter has a keysym, so this fails only for want of a back end, and that is not logged.
  // The warning checked below belongs to keys that cannot be translated at all.
  log = captureStdout([&] { EXPECT_FALSE(m_display->simulateKeyState(String("a"), TRUE, KeyboardSectionEnum::MAIN, FALSE)); });
  EXPECT_EQ(log, "");
  log = captureStdout(
      [&] { EXPECT_FALSE(m_display->simulateKeyState(String("NoSuchKey"), FALSE, KeyboardSectionEnum::NUMPAD, TRUE)); });
  // The section is printed as a truth value: NUMPAD gives TRUE here, while MAIN gives FALSE in the
  // last check of this test.
  EXPECT_TRUE(contains(log, "Unable to send Wayland keyboard input with {character: NoSuchKey, keyPress: FALSE, "
                            "section: TRUE, special: TRUE}"))
      << log;
  // A control character has no keysym; the peer's key is shown escaped.
  log = captureStdout([&] { EXPECT_FALSE(m_display->simulateKeyState(String("\x01"), TRUE, KeyboardSectionEnum::MAIN, FALSE)); });
  EXPECT_TRUE(contains(log, "{character: \\x01, keyPress: TRUE, section: FALSE, special: FALSE}")) << log;
}

TEST(WaylandKeySyms, CharactersAndSpecialKeysTranslate) {
  struct Case {
    uint32_t m_codePoint;
    uint32_t m_keySym;
  };
  // Printable Latin-1 code points are their own keysyms and control characters give 0, meaning
  // none. Others get 0x1000000 added: 0x20AC becomes 0x10020AC and 0x1F600 becomes 0x101F600.
  for (const Case& c : {Case{0x61, 0x61}, Case{0x20, 0x20}, Case{0x7F, 0}, Case{0x9F, 0}, Case{0xE9, 0xE9},
                        Case{0x20AC, 0x10020AC}, Case{0x1F600, 0x101F600}, Case{0x01, 0}}) {
    EXPECT_EQ(zor_getWaylandCharacterKeySym(c.m_codePoint), c.m_keySym) << std::hex << c.m_codePoint;
  }
  // In this table m_codePoint holds a special key's number, not a character. Digits and letters
  // keep their value, 48 giving 0x30 and 90 giving 0x5A, while 13 goes to 0xFF0D, the keysym of
  // Return. Numbers without a keysym give 0.
  for (const Case& c : {Case{8, 0xFF08}, Case{13, 0xFF0D}, Case{33, 0xFF55}, Case{35, 0xFF57}, Case{36, 0xFF50}, Case{40, 0xFF54}, Case{46, 0xFFFF},
                        Case{48, 0x30}, Case{90, 0x5A}, Case{105, 0xFFB9}, Case{112, 0xFFBE}, Case{135, 0xFFD5},
                        Case{165, 0xFE03}, Case{222, 0x27}, Case{108, 0}, Case{0, 0}, Case{255, 0}}) {
    EXPECT_EQ(zor_getWaylandSpecialKeySym(c.m_codePoint), c.m_keySym) << c.m_codePoint;
  }
}

TEST_F(WaylandDisplay, FinishedOutputsAreListedInAnnouncementOrder) {
  CompositorScript script;
  // Several modes: the last one wins. The third output never sends done.
  script.m_outputs.push_back(output(0, 0, {{1024, 768, 75000}, {1920, 1080, 59940}}));
  script.m_outputs.push_back(output(800, 0, {{800, 600, 60000}}));
  script.m_outputs.push_back(output(2000, 0, {{640, 480, 60000}}, false));
  // The second output is scaled by 2 by the compositor.
  script.m_outputs[1].m_scale = 2;
  bool_t started = FALSE;
  const std::string log = startOn(script, started);
  ASSERT_TRUE(started) << log;
  // The outputs announced during the start count as a change, and the flag stays up until a pump
  // passes it on to the layout managers.
  EXPECT_TRUE(m_display->haveOutputsChanged());

  HashMap<String, MonitorDisplay> monitors;
  // A marker text: it shows that the call writes the primary display's name instead of leaving
  // what was there.
  String primary("unchanged");
  ASSERT_TRUE(m_display->getActiveMonitorDisplays(monitors, primary));
  // Two of the three, because the unfinished output is left out.
  ASSERT_EQ(monitors.getSize(), 2u);
  EXPECT_EQ(std::string(primary.getData()), "DISPLAY1");
  const MonitorDisplay& first = monitors.find(String("DISPLAY1"))->m_second;
  EXPECT_EQ(first.m_rect, Rect<int32_t>(0, 0, 1920, 1080));
  EXPECT_EQ(first.m_refreshRate, Rational<int32_t>(59940, 1000));
  EXPECT_TRUE(first.m_active);
  EXPECT_EQ(first.m_scaleFactor, 1.0);
  EXPECT_FALSE(first.m_internalScaling);
  const MonitorDisplay& second = monitors.find(String("DISPLAY2"))->m_second;
  // The rectangle keeps the 800 x 600 pixels of the mode. The compositor's scale of 2 is carried
  // beside it and does not shrink the rectangle.
  EXPECT_EQ(second.m_rect, Rect<int32_t>(800, 0, 800, 600));
  EXPECT_EQ(second.m_scaleFactor, 2.0);
  EXPECT_TRUE(second.m_internalScaling);
  // A window's share of it is solved in its 400 x 300 logical units.
  EXPECT_EQ(zor_getMonitorLayoutFactor(second), 2.0);

  // The primary output goes, a new one at the origin comes.
  m_compositor->onServer([&] { m_compositor->removeOutput(0); });
  // Each poll fills a map of its own, so entries of an earlier answer cannot be counted again.
  // Waiting for one output before the next is added keeps the two changes apart; otherwise a count
  // of 2 could be the state from before the removal.
  ASSERT_TRUE(pumpUntil([&] {
    HashMap<String, MonitorDisplay> now;
    String name;
    m_display->getActiveMonitorDisplays(now, name);
    return now.getSize() == 1;
  }));
  m_compositor->onServer([&] { m_compositor->addOutput(output(0, 0, {{1280, 720, 60000}})); });
  ASSERT_TRUE(pumpUntil([&] {
    HashMap<String, MonitorDisplay> now;
    String name;
    m_display->getActiveMonitorDisplays(now, name);
    return now.getSize() == 2;
  }));
  monitors.clear();
  primary = String("unchanged");
  m_display->getActiveMonitorDisplays(monitors, primary);
  // Names are numbers given afresh in announcement order and do not stay with an output. The one
  // at 800, 0 was DISPLAY2 and moves up to DISPLAY1; the new one becomes DISPLAY2 and, lying at
  // the origin, the primary. Code that keeps a name across a change may end up with another
  // monitor.
  EXPECT_EQ(monitors.find(String("DISPLAY1"))->m_second.m_rect, Rect<int32_t>(800, 0, 800, 600));
  EXPECT_EQ(monitors.find(String("DISPLAY2"))->m_second.m_rect, Rect<int32_t>(0, 0, 1280, 720));
  EXPECT_EQ(std::string(primary.getData()), "DISPLAY2");
}

TEST_F(WaylandDisplay, ThePointerAndKeyboardFollowTheSeatCapabilities) {
  CompositorScript script;
  // Capabilities are a bit mask: 1 is a pointer, 2 a keyboard, 3 both, and 0 a seat without
  // either. An event carries the whole set, so a bit that is missing takes its device away.
  script.m_seatCapabilities = 0;
  bool_t started = FALSE;
  const std::string log = startOn(script, started);
  ASSERT_TRUE(started) << log;
  EXPECT_FALSE(m_display->hasPointer());
  EXPECT_FALSE(m_display->hasKeyboard());

  // A keyboard plugged in after the start.
  m_compositor->onServer([&] { m_compositor->sendCapabilities(2); });
  ASSERT_TRUE(pumpUntil([&] { return m_display->hasKeyboard() == TRUE; }));
  EXPECT_FALSE(m_display->hasPointer());
  // hasKeyboard tells the client's side, the count the compositor's. The request may still be on
  // its way when the first is true, hence a second wait.
  EXPECT_TRUE(pumpUntil([&] { return m_compositor->count("wl_keyboard.get") == 1; }));

  m_compositor->onServer([&] { m_compositor->sendCapabilities(1); });
  ASSERT_TRUE(pumpUntil([&] { return m_display->hasPointer() == TRUE && m_display->hasKeyboard() == FALSE; }));
  // The keyboard that went is released on the compositor's side too.
  EXPECT_TRUE(pumpUntil([&] { return m_compositor->count("wl_keyboard.destroy") == 1; }));
  m_compositor->onServer([&] { m_compositor->sendCapabilities(3); });
  ASSERT_TRUE(pumpUntil([&] { return m_display->hasKeyboard() == TRUE; }));
  // Still one: the pointer was present in both of the last two sets, and a device that stays is
  // not requested again.
  EXPECT_EQ(m_compositor->count("wl_pointer.get"), 1);

  // A second seat replaces the first, which is released with its devices; the new seat's own
  // capabilities bring a keyboard back.
  m_compositor->onServer([&] { m_compositor->addSeat(2); });
  ASSERT_TRUE(pumpUntil([&] { return m_compositor->count("wl_seat.release") == 1; }));
  // The three keyboards are the one of the first event, the one after the pointer-only event, and
  // the new seat's. Two were destroyed, the first with its capability and the second with the old
  // seat.
  EXPECT_TRUE(pumpUntil([&] { return m_compositor->count("wl_keyboard.get") == 3; }));
  EXPECT_EQ(m_compositor->count("wl_keyboard.destroy"), 2);
  EXPECT_TRUE(m_display->hasKeyboard());
  EXPECT_FALSE(m_display->hasPointer());
}

// The key events a window received, as "down:<character>:<key>" and "up:...".
std::vector<std::string> s_keyEvents;
// Character and key are written in decimal, so the letter a on key 65 becomes "down:97:65". The
// window takes a plain function pointer, which cannot capture a list of its test's own.
void recordKeyDown(IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
  s_keyEvents.push_back("down:" + std::to_string(p_character) + ":" + std::to_string(static_cast<int>(p_key)));
}
void recordKeyUp(IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
  s_keyEvents.push_back("up:" + std::to_string(p_character) + ":" + std::to_string(static_cast<int>(p_key)));
}

// Compiles a layout from the system's keyboard rules and returns it as keymap text, the form in
// which a compositor sends it. The result is empty when the layout cannot be compiled, for
// instance without the rules installed, and the keyboard test asserts against that.
std::string keymapText(const char* p_layout) {
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  // The fields are rules, model, layout, variant and options. The evdev rules make an XKB key code
  // the kernel's code plus 8, on which the numbers in the tests below depend.
  xkb_rule_names names = {"evdev", "pc105", p_layout, "", ""};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  std::string text;
  if (keymap != nullptr) {
    // The library allocates this string with malloc and leaves it to the caller, so it needs free
    // and not delete.
    char* raw = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    text = raw;
    free(raw);
    xkb_keymap_unref(keymap);
  }
  xkb_context_unref(context);
  return text;
}

// A descriptor holding p_bytes, as a compositor hands a keymap over.
int keymapDescriptor(const std::string& p_bytes) {
  // An anonymous file in memory. The text goes in without a closing zero; where such a file is
  // mapped, the rest of its last page after the end reads as zero.
  const int fd = memfd_create("keymap", MFD_CLOEXEC);
  // A short write counts as a failure too, since half a keymap would be rejected later for a
  // reason that is harder to see. The descriptor is closed before -1 is returned.
  if (fd >= 0 && write(fd, p_bytes.data(), p_bytes.size()) != static_cast<ssize_t>(p_bytes.size())) {
    close(fd);
    return -1;
  }
  return fd;
}

TEST_F(WaylandDisplay, KeysReachTheFocusWindowAndTheKeyDownTable) {
  CompositorScript script;
  bool_t started = FALSE;
  const std::string log = startOn(script, started);
  ASSERT_TRUE(started) << log;
  ASSERT_TRUE(pumpUntil([&] { return m_display->hasKeyboard() == TRUE; }));
  // The window is not started. It only has to receive the key events, and the display finds it
  // through the surface that has the focus.
  IWindow* window = zor_createObjectAs<IWindow>(String("WaylandWindow"), FALSE);
  ASSERT_NE(window, nullptr);
  window->setEventKeyDown(&recordKeyDown);
  window->setEventKeyUp(&recordKeyUp);
  s_keyEvents.clear();
  // A surface of the client's own, never sent to the compositor, that carries the window.
  // Through the client library the display uses (its row's slots 3, 14 and 10).
  auto proxyCreate = reinterpret_cast<wl_proxy* (*)(wl_proxy*, const wl_interface*)>(
      zor_getRuntimeLibraryFunction(RuntimeLibraryEnum::WAYLAND_CLIENT, 3));
  // The casts have to state the true signatures, as the compiler cannot check them. If the
  // library's row of functions is reordered, these slot numbers must move with it or another
  // function is called.
  auto proxySetUserData = reinterpret_cast<void (*)(wl_proxy*, void*)>(
      zor_getRuntimeLibraryFunction(RuntimeLibraryEnum::WAYLAND_CLIENT, 14));
  auto proxyDestroy =
      reinterpret_cast<void (*)(wl_proxy*)>(zor_getRuntimeLibraryFunction(RuntimeLibraryEnum::WAYLAND_CLIENT, 10));
  // A wl_display is itself a proxy, which is why it can serve as the parent here.
  wl_proxy* surface = proxyCreate(reinterpret_cast<wl_proxy*>(m_display->getOSDisplay()), &wl_surface_interface);
  ASSERT_NE(surface, nullptr);
  // The enter event brings only a surface. The window is stored as its user data, and without this
  // the display would have no window to send keys to.
  proxySetUserData(surface, window);

  const std::string keymap = keymapText("us");
  ASSERT_FALSE(keymap.empty());
  // The size counts the closing zero, as it does for the protocol's text keymaps. The descriptor
  // passes to the listener, the receiver being its owner, so the test does not close it.
  WaylandSystemDisplay::keyboardKeymap(m_display, nullptr, 1, keymapDescriptor(keymap), static_cast<uint32_t>(keymap.size() + 1));
  WaylandSystemDisplay::keyboardEnter(m_display, nullptr, 1, surface, nullptr);
  WaylandSystemDisplay::keyboardRepeatInfo(m_display, nullptr, 25, 600);

  // Kernel key codes as the compositor sends them. The XKB code is 8 higher: 30 becomes 38, the
  // code that the search test at the end expects for the letter a.
  constexpr uint32_t EVDEV_A = 30;
  constexpr uint32_t EVDEV_LEFT_SHIFT = 42;
  WaylandSystemDisplay::keyboardKey(m_display, nullptr, 2, 100, EVDEV_A, 1);
  ASSERT_EQ(s_keyEvents, std::vector<std::string>({"down:97:65"}));
  EXPECT_TRUE(m_display->isKeyDown(static_cast<SystemKeyEnum>(65)));
  // The repeat timer: first expiry at 600 ms, then every 1 s / 25.
  ASSERT_GE(m_display->getRepeatTimer(), 0);
  itimerspec armed = {};
  ASSERT_EQ(timerfd_gettime(m_display->getRepeatTimer(), &armed), 0);
  EXPECT_EQ(armed.it_interval.tv_sec, 0);
  EXPECT_EQ(armed.it_interval.tv_nsec, 40000000);
  // timerfd_gettime gives the time left, not the delay that was set. The value must lie above 590
  // ms and at most at 600 ms, which leaves 10 ms for what has run since the key was pressed.
  EXPECT_GT(armed.it_value.tv_sec * 1000000000LL + armed.it_value.tv_nsec, 590000000LL);
  EXPECT_LE(armed.it_value.tv_sec * 1000000000LL + armed.it_value.tv_nsec, 600000000LL);

  WaylandSystemDisplay::keyboardKey(m_display, nullptr, 3, 120, EVDEV_A, 0);
  EXPECT_EQ(s_keyEvents.back(), "up:97:65");
  EXPECT_FALSE(m_display->isKeyDown(static_cast<SystemKeyEnum>(65)));
  // The release of the repeating key disarms the timer.
  ASSERT_EQ(timerfd_gettime(m_display->getRepeatTimer(), &armed), 0);
  EXPECT_EQ(armed.it_value.tv_sec + armed.it_value.tv_nsec, 0);

  // A keymap that does not end within the size handed over, or one too large, leaves the old one:
  // the German layout, which swaps Y and Z, is refused both ways and then taken whole.
  const std::string german = keymapText("de");
  ASSERT_FALSE(german.empty());
  // One byte short: without the closing zero inside the stated size, the text has no end that the
  // listener may rely on.
  WaylandSystemDisplay::keyboardKeymap(m_display, nullptr, 1, keymapDescriptor(german),
                                       static_cast<uint32_t>(german.size()));
  WaylandSystemDisplay::keyboardKeymap(m_display, nullptr, 1, keymapDescriptor(german), 2u * 1024u * 1024u);
  constexpr uint32_t EVDEV_Y = 21;
  WaylandSystemDisplay::keyboardKey(m_display, nullptr, 2, 110, EVDEV_Y, 1);
  WaylandSystemDisplay::keyboardKey(m_display, nullptr, 2, 111, EVDEV_Y, 0);
  // The key at code 21 still gives 121 and 89, y in the US layout. Had either German keymap been
  // taken, it would be 122 and 90, as the last key of this test shows.
  EXPECT_EQ(s_keyEvents.back(), "up:121:89");

  // Leaving clears every held key without a KeyUp.
  WaylandSystemDisplay::keyboardKey(m_display, nullptr, 4, 130, EVDEV_LEFT_SHIFT, 1);
  const size_t events = s_keyEvents.size();
  // Either number is accepted for the held Shift, so both must be clear after the focus is lost.
  ASSERT_TRUE(m_display->isKeyDown(static_cast<SystemKeyEnum>(160)) || m_display->isKeyDown(static_cast<SystemKeyEnum>(16)));
  WaylandSystemDisplay::keyboardLeave(m_display, nullptr, 5, surface);
  EXPECT_FALSE(m_display->isKeyDown(static_cast<SystemKeyEnum>(160)));
  EXPECT_FALSE(m_display->isKeyDown(static_cast<SystemKeyEnum>(16)));
  EXPECT_EQ(s_keyEvents.size(), events);
  // Without the focus, keys go nowhere.
  WaylandSystemDisplay::keyboardKey(m_display, nullptr, 6, 140, EVDEV_A, 1);
  EXPECT_EQ(s_keyEvents.size(), events);
  // The focus has to come back first, or the key below would raise no event, as the key just
  // before has shown.
  WaylandSystemDisplay::keyboardEnter(m_display, nullptr, 7, surface, nullptr);
  WaylandSystemDisplay::keyboardKeymap(m_display, nullptr, 1, keymapDescriptor(german),
                                       static_cast<uint32_t>(german.size() + 1));
  WaylandSystemDisplay::keyboardKey(m_display, nullptr, 8, 150, EVDEV_Y, 1);
  EXPECT_EQ(s_keyEvents.back(), "down:122:90");

  // The proxy goes before its window, which it points to, and before the display, on whose
  // connection it was created.
  proxyDestroy(surface);
  window->release();

  // The repeat timer goes with the display.
  const int timer = m_display->getRepeatTimer();
  m_display->release();
  m_display = nullptr;
  char target[64] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(timer);
  const ssize_t length = readlink(link.c_str(), target, sizeof(target) - 1);
  // A closed descriptor makes readlink fail, but its number may already serve another file. So the
  // test asks that the number no longer leads to a timer, and does not insist on a failure.
  EXPECT_TRUE(length < 0 || std::string(target, static_cast<size_t>(length)) != "anon_inode:[timerfd]");
}

}  // namespace zor_wayland_display_test

namespace zor_wayland_display_test {

TEST_F(WaylandDisplay, TheX11SideDisplayServesThePointerShape) {
  // A local object, gone by the time TearDown runs. That is why the test has to release the
  // display in its own body.
  zor_system_test::XvfbServer server;
  ASSERT_FALSE(server.getDisplay().empty()) << "Xvfb did not start";
  CompositorScript script;
  // startOn does not fit here: two displays are started one after the other on the same
  // compositor, the second as a shared desktop.
  m_compositor = std::make_unique<ScriptedCompositor>(script);
  ASSERT_FALSE(m_compositor->getSocket().empty());
  m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
  ASSERT_NE(m_display, nullptr);
  // Without an X server the side display is skipped and the start goes on.
  std::string log = captureStdout([&] { EXPECT_TRUE(m_display->start(String(m_compositor->getSocket().c_str()), FALSE)); });
  EXPECT_TRUE(contains(log, "Unable to start " + m_compositor->getSocket() + " display for X11 fallback. Skip")) << log;
  // The pointer shape is set through the X11 side display, so it is refused while there is none,
  // although the Wayland start succeeded.
  EXPECT_FALSE(m_display->setSystemPointerCursor(SystemPointerCursorEnum::HELP));
  // Not cleared, because the pointer takes the second display a few lines down.
  m_display->release();

  // The default displays: WAYLAND_DISPLAY's compositor and DISPLAY's X server.
  setenv("WAYLAND_DISPLAY", m_compositor->getSocket().c_str(), 1);
  setenv("DISPLAY", server.getDisplay().c_str(), 1);
  m_display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
  log = captureStdout([&] { EXPECT_TRUE(m_display->start(String(), TRUE)); });
  // The name is needed just for the start. Cleared here, it cannot lead a later test's default
  // display to this compositor.
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(contains(log, "X11 fallback")) << log;
  // A shared desktop outside a virtual session still starts, without the portal.
  EXPECT_TRUE(contains(log, "Unable to initialize Wayland RemoteDesktop portal session during shared desktop startup"))
      << log;
  EXPECT_TRUE(m_display->setSystemPointerCursor(SystemPointerCursorEnum::HELP));
  EXPECT_TRUE(m_display->handleEvents());
  // Before the X server goes, which Xlib would not survive.
  m_display->release();
  m_display = nullptr;
}

}  // namespace zor_wayland_display_test

namespace zor_wayland_display_test {

int s_layoutChanges = 0;
// The count is shared by the managers, so two managers told once make 2.
void countLayoutChange(IDisplayLayoutManager*) { ++s_layoutChanges; }

TEST_F(WaylandDisplay, LayoutManagersAreToldOfOutputChangesAtTheNextPump) {
  CompositorScript script;
  script.m_outputs.push_back(output(0, 0, {{1920, 1080, 60000}}));
  script.m_outputs.push_back(output(1920, 0, {{1280, 1024, 75025}}));
  bool_t started = FALSE;
  const std::string log = startOn(script, started);
  ASSERT_TRUE(started) << log;
  IDisplayLayoutManager* managers[2] = {m_display->createDisplayLayoutManager(),
                                        m_display->createDisplayLayoutManager()};
  s_layoutChanges = 0;
  for (IDisplayLayoutManager* manager : managers) {
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->validate());
    EXPECT_EQ(manager->getSystemDisplayType(), SystemDisplayTypeEnum::WAYLAND);
    manager->setEventLayoutAfterChange(&countLayoutChange);
    ASSERT_TRUE(manager->start());
  }
  // Starting a manager that already runs succeeds, and the count of 2 below shows that it is not
  // registered twice by it.
  EXPECT_TRUE(managers[0]->start());

  // The announcements of the start are told once, to each manager once.
  ASSERT_TRUE(m_display->handleEvents());
  // Two outputs were announced, yet each manager hears once: changes gather until the pump and are
  // then told together.
  EXPECT_EQ(s_layoutChanges, 2);
  EXPECT_FALSE(m_display->haveOutputsChanged());
  DisplayLayout layout;
  ASSERT_TRUE(managers[0]->getDisplayLayout(layout));
  EXPECT_EQ(layout.m_monitorDisplays.getSize(), 2u);
  EXPECT_EQ(std::string(layout.m_primaryDisplay.getData()), "DISPLAY1");
  EXPECT_EQ(layout.m_monitorDisplays.find(String("DISPLAY2"))->m_second.m_rect, Rect<int32_t>(1920, 0, 1280, 1024));
  // Fetching the layout makes it current. It is outdated again after the next change.
  EXPECT_FALSE(managers[0]->getDisplayLayoutManagerReserved()->isLayoutOutdated());

  // A removal marks both stale; a released manager is told nothing more.
  managers[1]->release();
  s_layoutChanges = 0;
  m_compositor->onServer([&] { m_compositor->removeOutput(1); });
  ASSERT_TRUE(pumpUntil([&] { return s_layoutChanges > 0; }));
  // The single call comes from managers[0]. A released manager that was still listed would be
  // called after its end.
  EXPECT_EQ(s_layoutChanges, 1);
  ASSERT_TRUE(managers[0]->getDisplayLayout(layout));
  EXPECT_EQ(layout.m_monitorDisplays.getSize(), 1u);

  // A value outside the expected result, so the 0 checked below must have been written by the
  // call.
  ChangeDisplayLayoutErrorTypeEnum error = static_cast<ChangeDisplayLayoutErrorTypeEnum>(7);
  EXPECT_TRUE(managers[0]->changeDisplayLayout(layout, &error));
  EXPECT_EQ(static_cast<int>(error), 0);
  // A layout change also marks the manager's own copy outdated, so the next query has to read the
  // outputs again.
  EXPECT_TRUE(managers[0]->getDisplayLayoutManagerReserved()->isLayoutOutdated());
  managers[0]->release();
}

// Needs the initialised system but neither a compositor nor a display, as the search works on
// keymaps alone.
class WaylandKeyCodes : public zor_system_test::InitializedSystem {};

TEST_F(WaylandKeyCodes, TheSearchFindsTheKeyAndTheFewestModifiers) {
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  ASSERT_NE(context, nullptr);
  // Keymaps compiled from the text a compositor would send.
  auto compile = [&](const char* p_layout) {
    const std::string text = keymapText(p_layout);
    return xkb_keymap_new_from_string(context, text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  };
  xkb_keymap* us = compile("us");
  xkb_keymap* de = compile("de");
  // A keymap with two layouts, US at index 0 and German at 1. On it the search can be checked with
  // the choice left open and with the choice made by a state.
  xkb_keymap* both = compile("us,de");
  ASSERT_TRUE(us != nullptr && de != nullptr && both != nullptr);
  xkb_state* caps = xkb_state_new(us);
  // The mask arguments are depressed, latched and locked modifiers, then the same three for the
  // layout. Lock goes in third, as Caps Lock holds it, and its bit comes from the keymap because
  // modifier indices are not fixed.
  xkb_state_update_mask(caps, 0, 0, 1u << xkb_keymap_mod_get_index(us, "Lock"), 0, 0, 0);
  xkb_state* secondLayout = xkb_state_new(both);
  xkb_state_update_mask(secondLayout, 0, 0, 0, 0, 0, 1);
  xkb_state* firstLayout = xkb_state_new(both);

  struct Case {
    const char* m_name;
    xkb_keymap* m_keymap;
    xkb_state* m_state;
    uint32_t m_keySym;
    bool m_found;
    uint32_t m_keyCode;
    uint32_t m_levelZero;
    // Shift, Control, Mod1, Mod5.
    const char* m_modifiers;
  };
  // Without a state both layouts count and the lower code wins: z is at 29 in German and at 52 in
  // US, so 29. A state narrows the search to its layout. Caps Lock turns the letter a round: the
  // small one then needs Shift and the capital none. The last keysym is 0x1000000 plus 0x2603,
  // which neither needs nor finds a key.
  const Case cases[] = {
      {"a", us, nullptr, 0x61, true, 38, 0x61, "...."},
      {"A takes Shift", us, nullptr, 0x41, true, 38, 0x61, "S..."},
      {"! on the 1 key", us, nullptr, 0x21, true, 10, 0x31, "S..."},
      {"Return", us, nullptr, 0xFF0D, true, 36, 0xFF0D, "...."},
      {"@ with AltGr on the German q", de, nullptr, 0x40, true, 24, 0x71, "...5"},
      {"{ with AltGr on the German 7", de, nullptr, 0x7B, true, 16, 0x37, "...5"},
      {"German z where the US y is", de, nullptr, 0x7A, true, 29, 0x7A, "...."},
      {"z of either layout: the lower key code", both, nullptr, 0x7A, true, 29, 0x7A, "...."},
      {"z of the state's first layout", both, firstLayout, 0x7A, true, 52, 0x7A, "...."},
      {"z of the state's second layout", both, secondLayout, 0x7A, true, 29, 0x7A, "...."},
      {"a under Caps Lock needs Shift", us, caps, 0x61, true, 38, 0x61, "S..."},
      {"A under Caps Lock needs none", us, caps, 0x41, true, 38, 0x61, "...."},
      {"a snowman is on no key", us, nullptr, 0x1002603, false, 0, 0, ""},
  };
  for (const Case& testCase : cases) {
    WaylandKeyCodeResult result;
    const bool found = zor_findWaylandKeyCode(testCase.m_keymap, testCase.m_state, testCase.m_keySym, TRUE, result);
    // Fatal, because the fields read below mean something only when the search and the table
    // agree.
    ASSERT_EQ(found, testCase.m_found) << testCase.m_name;
    if (!found) {
      continue;
    }
    EXPECT_EQ(result.m_keyCode, testCase.m_keyCode) << testCase.m_name;
    EXPECT_EQ(result.m_levelZeroKeySym, testCase.m_levelZero) << testCase.m_name;
    // One place per modifier, with a dot for those not needed. "...5" is then Mod5 alone, which
    // AltGr gives, and an extra modifier fails the comparison as much as a missing one.
    const std::string modifiers = std::string(result.m_shift ? "S" : ".") + (result.m_control ? "C" : ".") +
                                  (result.m_mod1 ? "1" : ".") + (result.m_mod5 ? "5" : ".");
    EXPECT_EQ(modifiers, testCase.m_modifiers) << testCase.m_name;
  }
  xkb_state_unref(caps);
  xkb_state_unref(secondLayout);
  xkb_state_unref(firstLayout);
  xkb_keymap_unref(us);
  xkb_keymap_unref(de);
  xkb_keymap_unref(both);
  xkb_context_unref(context);
}

}  // namespace zor_wayland_display_test
