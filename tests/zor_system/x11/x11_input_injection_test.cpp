// The X11 display's XTest injection seen from the receiving side: an observer client's focused window records the
// key and button events, XQueryPointer and XQueryKeymap the pointer and the keys held. Typed
// characters get the Shift state they need, and every modifier held before a call is held after it.
#include <gtest/gtest.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "zor_system/system_test_support.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"

namespace zor_x11_input_injection_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

struct Seen {
  int m_type;
  KeySym m_keysym;  // keys: the keysym of the key's first level
  unsigned int m_detail;  // buttons: the button
  bool m_shift;
  // Key presses: what a client reads from the event with its state, and that state; not compared.
  KeySym m_typed = NoSymbol;
  unsigned int m_state = 0;

  bool operator==(const Seen& p_other) const {
    return m_type == p_other.m_type && m_keysym == p_other.m_keysym && m_detail == p_other.m_detail &&
           m_shift == p_other.m_shift;
  }
};

std::ostream& operator<<(std::ostream& p_stream, const Seen& p_seen) {
  const char* name = p_seen.m_keysym != NoSymbol ? XKeysymToString(p_seen.m_keysym) : "";
  return p_stream << "{" << p_seen.m_type << " " << (name != nullptr ? name : "?") << " " << p_seen.m_detail
                  << (p_seen.m_shift ? " shift" : "") << "}";
}

Seen key(int p_type, KeySym p_keysym, bool p_shift = false) { return {p_type, p_keysym, 0, p_shift}; }
Seen button(int p_type, unsigned int p_button) { return {p_type, NoSymbol, p_button, false}; }

// A client of its own with a focused window under the pointer that records what reaches it.
class Observer {
 public:
  explicit Observer(const std::string& p_display) : m_display(XOpenDisplay(p_display.c_str())) {
    if (m_display == nullptr) {
      return;
    }
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 200, 200, 0, 0, 0);
    XSelectInput(m_display, m_window,
                 KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    XMapWindow(m_display, m_window);
    XEvent event;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_mapped && std::chrono::steady_clock::now() < deadline) {
      if (waitForEvent(100)) {
        XNextEvent(m_display, &event);
        m_mapped = event.type == MapNotify;
      }
    }
    XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
    XSync(m_display, False);
  }
  ~Observer() {
    if (m_display != nullptr) {
      XCloseDisplay(m_display);
    }
  }

  bool isReady() const { return m_mapped; }

  // The input events that arrived within p_milliseconds after the last one.
  std::vector<Seen> take(int p_milliseconds = 300) {
    std::vector<Seen> seen;
    XSync(m_display, False);
    while (waitForEvent(p_milliseconds)) {
      XEvent event;
      XNextEvent(m_display, &event);
      if (event.type == KeyPress || event.type == KeyRelease) {
        seen.push_back(key(event.type, XkbKeycodeToKeysym(m_display, static_cast<KeyCode>(event.xkey.keycode), 0, 0),
                           (event.xkey.state & ShiftMask) != 0));
        if (event.type == KeyPress) {
          char text[16];
          KeySym typed = NoSymbol;
          XLookupString(&event.xkey, text, sizeof(text), &typed, nullptr);
          seen.back().m_typed = typed;
          seen.back().m_state = event.xkey.state;
        }
      } else if (event.type == ButtonPress || event.type == ButtonRelease) {
        seen.push_back(button(event.type, event.xbutton.button));
      }
    }
    return seen;
  }

  bool isDown(KeySym p_keysym) {
    char keys[32] = {};
    XQueryKeymap(m_display, keys);
    const KeyCode keycode = XKeysymToKeycode(m_display, p_keysym);
    return (keys[keycode / 8] & (1 << (keycode % 8))) != 0;
  }

  std::pair<int, int> pointer() {
    ::Window root = 0;
    ::Window child = 0;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &x, &y, &windowX, &windowY, &mask);
    return {x, y};
  }

 private:
  bool waitForEvent(int p_milliseconds) {
    if (XPending(m_display) > 0) {
      return true;
    }
    pollfd ready = {ConnectionNumber(m_display), POLLIN, 0};
    return poll(&ready, 1, p_milliseconds) > 0 && XPending(m_display) > 0;
  }

  Display* m_display;
  ::Window m_window = 0;
  bool m_mapped = false;
};

class X11Injection : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    ASSERT_FALSE(m_server.getDisplay().empty()) << "Xvfb did not start";
    // Before any client of the test connects, so that each reads the layout the case set.
    ASSERT_NO_FATAL_FAILURE(loadKeymap());
    m_system = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    ASSERT_NE(m_system, nullptr);
    ASSERT_TRUE(m_system->start(String(m_server.getDisplay().c_str()), FALSE));
    m_display = reinterpret_cast<Display*>(m_system->getOSDisplay());
    m_observer = new Observer(m_server.getDisplay());
    ASSERT_TRUE(m_observer->isReady());
    ASSERT_TRUE(m_system->simulateMouseMovement(Vector2<double>(100, 100), TRUE));
  }
  void TearDown() override {
    delete m_observer;
    if (m_system != nullptr) {
      m_system->release();
    }
    InitializedSystem::TearDown();
  }

  bool_t type(const char* p_key, bool_t p_special = FALSE) {
    return m_system->simulateKeyState(String(p_key), TRUE, KeyboardSectionEnum::MAIN, p_special) &&
           m_system->simulateKeyState(String(p_key), FALSE, KeyboardSectionEnum::MAIN, p_special);
  }
  // Where the pointer is once the server has taken every injected request.
  std::pair<int, int> pointer() {
    XSync(m_display, False);
    return m_observer->pointer();
  }
  bool_t hold(const char* p_name, bool_t p_pressed) {
    return m_system->simulateKeyState(String(p_name), p_pressed, KeyboardSectionEnum::MAIN, TRUE);
  }
  virtual void loadKeymap() {}

  zor_system_test::XvfbServer m_server;
  ISystemDisplay* m_system = nullptr;
  Display* m_display = nullptr;
  Observer* m_observer = nullptr;
};

TEST_F(X11Injection, ACapitalGetsRightShiftAroundEachKeyEventAndNothingIsLeftHeld) {
  ASSERT_TRUE(type("A"));
  EXPECT_EQ(m_observer->take(), (std::vector<Seen>{key(KeyPress, XK_Shift_R), key(KeyPress, XK_a, true),
                                                   key(KeyRelease, XK_Shift_R, true), key(KeyPress, XK_Shift_R),
                                                   key(KeyRelease, XK_a, true), key(KeyRelease, XK_Shift_R, true)}));
  EXPECT_FALSE(m_observer->isDown(XK_Shift_R));

  // A character of the base level is typed without Shift.
  ASSERT_TRUE(type("a"));
  EXPECT_EQ(m_observer->take(), (std::vector<Seen>{key(KeyPress, XK_a), key(KeyRelease, XK_a)}));
  // Keys by name are sent as they are.
  ASSERT_TRUE(type("Return", TRUE));
  EXPECT_EQ(m_observer->take(), (std::vector<Seen>{key(KeyPress, XK_Return), key(KeyRelease, XK_Return)}));
}

TEST_F(X11Injection, ModifiersHeldBeforeACharacterAreHeldAfterIt) {
  struct Case {
    const char* m_held;
    KeySym m_keysym;
    const char* m_typed;
  };
  const Case cases[] = {
      {"LShift", XK_Shift_L, "a"},    // released around a base-level key, then pressed again
      {"RShift", XK_Shift_R, "a"},
      {"LControl", XK_Control_L, "a"},
      {"RShift", XK_Shift_R, "A"},    // already what the key needs: left alone
      {"LShift", XK_Shift_L, "A"},    // the left one is released, the right one pressed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m_held) + " + " + c.m_typed);
    ASSERT_TRUE(hold(c.m_held, TRUE));
    m_observer->take(100);
    ASSERT_TRUE(type(c.m_typed));
    const std::vector<Seen> seen = m_observer->take();
    bool sentKey = false;
    for (const Seen& event : seen) {
      if (event.m_keysym == XK_a) {
        EXPECT_EQ(event.m_shift, std::string(c.m_typed) == "A") << event;
        sentKey = true;
      }
    }
    EXPECT_TRUE(sentKey);
    EXPECT_TRUE(m_observer->isDown(c.m_keysym));
    for (KeySym other : {XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R}) {
      if (other != c.m_keysym) {
        EXPECT_FALSE(m_observer->isDown(other)) << XKeysymToString(other);
      }
    }
    ASSERT_TRUE(hold(c.m_held, FALSE));
    m_observer->take(100);
  }
}

TEST_F(X11Injection, KeysWithoutAKeyOnTheLayoutAreRefusedWithoutTouchingAModifier) {
  m_appData->setLogLevel(LogLevelEnum::TRACE);
  struct Case {
    const char* m_key;
    bool_t m_special;
    const char* m_line;
  };
  const Case cases[] = {
      {"return", TRUE, "Unable to send input with {character: return, keyPress: TRUE, section: FALSE, special: TRUE}"},
      {"Unknown", TRUE, "Unable to send input with {character: Unknown, keyPress: TRUE, section: FALSE, special: TRUE}"},
      // The peer's key is shown escaped: the refusal stays one log line.
      {"\n", FALSE, "Unable to send input with {character: \\n, keyPress: TRUE, section: FALSE, special: FALSE}\n"},
      {"", FALSE, "Unable to send input with {character: , keyPress: TRUE, section: FALSE, special: FALSE}"},
      {"\xe4\xb8\xad", FALSE, "keyPress: TRUE, section: FALSE, special: FALSE}"},  // a CJK character
  };
  ASSERT_TRUE(hold("LShift", TRUE));
  m_observer->take(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_key);
    const std::string log = captureStdout([&] {
      EXPECT_FALSE(m_system->simulateKeyState(String(c.m_key), TRUE, KeyboardSectionEnum::MAIN, c.m_special));
    });
    EXPECT_TRUE(contains(log, std::string("WARN  system ") ) && contains(log, c.m_line)) << log;
    EXPECT_EQ(m_observer->take(100), std::vector<Seen>{});
  }
  EXPECT_TRUE(m_observer->isDown(XK_Shift_L));
  ASSERT_TRUE(hold("LShift", FALSE));

  ISystemDisplay* unstarted = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
  ASSERT_NE(unstarted, nullptr);
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(unstarted->simulateKeyState(String("a"), TRUE, KeyboardSectionEnum::MAIN, FALSE));
    EXPECT_FALSE(unstarted->simulateMouseWheel(1));
  });
  unstarted->release();
  EXPECT_TRUE(contains(log, "Display is not started yet")) << log;
}

// The server's layout with two keys changed: the key of "1" gives one half (U+00BD) on its second level, which
// the Alt modifier (Mod1, left Alt) selects, and the key of "2" gives superscript one (U+00B9) on its third, the AltGr
// level (Mod5).
class X11InjectionOnAnAltLevel : public X11Injection {
 protected:
  void loadKeymap() override {
    char pattern[] = "/tmp/zor_keymap_XXXXXX";
    const int file = mkstemp(pattern);
    ASSERT_GE(file, 0);
    close(file);
    const std::string path = pattern;
    std::ofstream(path) << "xkb_keymap {\n"
                           "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                           "  xkb_types { include \"complete\" };\n"
                           "  xkb_compat { include \"complete\" };\n"
                           "  xkb_symbols {\n"
                           "    include \"pc+us+inet(evdev)\"\n"
                           "    key <AE01> { type[Group1] = \"PC_ALT_LEVEL2\", symbols[Group1] = [ 1, onehalf ] };\n"
                           "    key <AE02> { type[Group1] = \"FOUR_LEVEL\", symbols[Group1] = [ 2, at, onesuperior, "
                           "twosuperior ] };\n"
                           "  };\n"
                           "};\n";
    const int status =
        std::system(("timeout 20 xkbcomp -w0 " + path + " " + m_server.getDisplay() + " >/dev/null 2>&1").c_str());
    unlink(path.c_str());
    ASSERT_EQ(status, 0) << "xkbcomp could not load the layout";
  }
};

TEST_F(X11InjectionOnAnAltLevel, ACharacterOnAModifiersLevelArrivesWithThatModifierAndNoOther) {
  struct Case {
    const char* m_text;
    KeySym m_typed;
    unsigned int m_state;  // of Shift, Control, Mod1 and Mod5
  };
  const Case cases[] = {
      {"\xc2\xbd", XK_onehalf, Mod1Mask},      // one half: the Alt level
      {"1", XK_1, 0},                           // the same key's base level
      {"\xc2\xb9", XK_onesuperior, Mod5Mask},  // superscript one: the AltGr level
      {"@", XK_at, ShiftMask},
      {"a", XK_a, 0},
      {" ", XK_space, 0},                       // a key of one level needs nothing
  };
  const unsigned int modifiers = ShiftMask | ControlMask | Mod1Mask | Mod5Mask;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_text);
    ASSERT_TRUE(type(c.m_text));
    const std::vector<Seen> seen = m_observer->take();
    std::vector<std::pair<KeySym, unsigned int>> typed;
    for (const Seen& event : seen) {
      // The modifiers' own presses type nothing a person would read.
      if (event.m_type == KeyPress && event.m_typed != NoSymbol && !IsModifierKey(event.m_typed)) {
        typed.emplace_back(event.m_typed, event.m_state & modifiers);
      }
    }
    EXPECT_EQ(typed, (std::vector<std::pair<KeySym, unsigned int>>{{c.m_typed, c.m_state}}));
    for (KeySym modifier : {XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R, XK_Alt_L, XK_ISO_Level3_Shift}) {
      EXPECT_FALSE(m_observer->isDown(modifier)) << XKeysymToString(modifier);
    }
  }

  // Left Alt held by the viewer is let go for a character that does not want it, and held again.
  ASSERT_TRUE(hold("LMenu", TRUE));
  m_observer->take(100);
  ASSERT_TRUE(type("1"));
  for (const Seen& event : m_observer->take()) {
    if (event.m_type == KeyPress && event.m_keysym == XK_1) {
      EXPECT_EQ(event.m_typed, static_cast<KeySym>(XK_1));
    }
  }
  EXPECT_TRUE(m_observer->isDown(XK_Alt_L));
  ASSERT_TRUE(hold("LMenu", FALSE));
}

TEST_F(X11Injection, ButtonsWheelAndMotionReachTheServerInOrder) {
  ASSERT_TRUE(m_system->simulateMouseButtons(InputPressStateEnum::NONE, InputPressStateEnum::NONE,
                                          InputPressStateEnum::PRESSED));
  ASSERT_TRUE(m_system->simulateMouseButtons(InputPressStateEnum::PRESSED, InputPressStateEnum::NONE,
                                          InputPressStateEnum::RELEASED));
  ASSERT_TRUE(m_system->simulateMouseButtons(InputPressStateEnum::RELEASED, InputPressStateEnum::NONE,
                                          InputPressStateEnum::NONE));
  EXPECT_EQ(m_observer->take(), (std::vector<Seen>{button(ButtonPress, 3), button(ButtonPress, 1),
                                                   button(ButtonRelease, 3), button(ButtonRelease, 1)}));

  EXPECT_TRUE(m_system->simulateMouseWheel(0));
  EXPECT_EQ(m_observer->take(), std::vector<Seen>{});
  EXPECT_TRUE(m_system->simulateMouseWheel(-3));
  EXPECT_EQ(m_observer->take(), (std::vector<Seen>{button(ButtonPress, 5), button(ButtonRelease, 5),
                                                   button(ButtonPress, 5), button(ButtonRelease, 5),
                                                   button(ButtonPress, 5), button(ButtonRelease, 5)}));
  EXPECT_TRUE(m_system->simulateMouseWheel(1));
  EXPECT_EQ(m_observer->take(), (std::vector<Seen>{button(ButtonPress, 4), button(ButtonRelease, 4)}));

  EXPECT_EQ(pointer(), std::make_pair(100, 100));
  ASSERT_TRUE(m_system->simulateMouseMovement(Vector2<double>(0.9, -0.9), FALSE));
  EXPECT_EQ(pointer(), std::make_pair(100, 100));
  ASSERT_TRUE(m_system->simulateMouseMovement(Vector2<double>(10.7, -5.2), FALSE));
  EXPECT_EQ(pointer(), std::make_pair(110, 95));
  ASSERT_TRUE(m_system->simulateMouseMovement(Vector2<double>(30.9, 40.2), TRUE));
  EXPECT_EQ(pointer(), std::make_pair(30, 40));
}

}  // namespace zor_x11_input_injection_test
