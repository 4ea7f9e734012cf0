// The keyboard as the server gets it: characters as themselves, other keys by name, the lock keys
// not at all, and the six modifiers from the keyboard thread's poll of the display, which the
// modifiers' own events only wake. The display's key state is scripted.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "apps/vyxviewer/input/keyboard_input.h"
#include "vyxviewer/input/input_fixture.h"
#include "zor_common/gui/i_screen_gui_engine.h"

namespace vyx_input_test {

using namespace zor;

typedef std::vector<std::string> Lines;

class KeyboardInputTest : public InputTest {
 protected:
  void press(uint32_t p_character, SystemKeyEnum p_key) {
    vyx::clientEventKeyDown(m_inputWindow, p_character, p_key);
  }
  void release(uint32_t p_character, SystemKeyEnum p_key) {
    vyx::clientEventKeyUp(m_inputWindow, p_character, p_key);
  }
  // The keys the display reports down from now on.
  void hold(std::vector<SystemKeyEnum> p_keys) { m_scriptedDisplay->m_keysDown = p_keys; }
  // Whether a key event woke the keyboard thread, the wake taken.
  bool woken() { return m_viewer->m_keyboardThreadEvent.tryWait(0) != 0; }
};

TEST_F(KeyboardInputTest, KeysTravelAsTheirCharacterOrByNameAndTheLockKeysNotAtAll) {
  const struct {
    uint32_t m_character;
    SystemKeyEnum m_key;
    Lines m_sent;
    bool m_wakes;
  } cases[] = {
      {'a', SystemKeyEnum::A, {"+'a'", "-'a'"}, false},
      {'A', SystemKeyEnum::A, {"+'A'", "-'A'"}, false},
      {' ', SystemKeyEnum::SPACE, {"+' '", "-' '"}, false},
      {0xE9, SystemKeyEnum::NONE, {"+'\xC3\xA9'", "-'\xC3\xA9'"}, false},
      {0, SystemKeyEnum::F_5, {"+F5", "-F5"}, false},
      {13, SystemKeyEnum::RETURN, {"+Return", "-Return"}, false},
      {0, SystemKeyEnum::LEFT, {"+Left", "-Left"}, false},
      {0, SystemKeyEnum::CAPITAL, {}, false},
      {0, SystemKeyEnum::SCROLL, {}, false},
      {0, SystemKeyEnum::NUM_LOCK, {}, false},
      {0, SystemKeyEnum::SHIFT, {}, true},
      {0, SystemKeyEnum::CONTROL, {}, true},
      {0, SystemKeyEnum::MENU, {}, true},
      // What the X11 back end reports for either Alt key.
      {0, SystemKeyEnum::LMENU, {}, true},
      {0, SystemKeyEnum::RSHIFT, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(zor_getSystemKeyString(c.m_key));
    m_viewer->m_redrawFlag.exchange(0);
    press(c.m_character, c.m_key);
    EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
    EXPECT_EQ(woken(), c.m_wakes);
    release(c.m_character, c.m_key);
    EXPECT_EQ(woken(), c.m_wakes);
    EXPECT_EQ(takeKeys(), c.m_sent);
  }
}

TEST_F(KeyboardInputTest, NoKeyReachesTheServerWhileTheKeyboardIsNotItsOwn) {
  m_engine->setInputLocked(TRUE);
  press('a', SystemKeyEnum::A);
  press(0, SystemKeyEnum::SHIFT);
  EXPECT_FALSE(woken());
  m_engine->setInputLocked(FALSE);
  m_viewer->m_currentGuiPage = nullptr;
  press('a', SystemKeyEnum::A);
  hold({SystemKeyEnum::LSHIFT});
  vyx::pollModifierKeys(*m_viewer);
  EXPECT_EQ(takeKeys(), Lines{});
  // The redraw is asked for all the same.
  EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
  m_viewer->m_currentGuiPage = m_page;
  vyx::pollModifierKeys(*m_viewer);
  EXPECT_EQ(takeKeys(), Lines{"+LShift"});
}

// Each case: the keys held at each poll and the messages the polls send.
TEST_F(KeyboardInputTest, ThePollSendsEachChangeOfTheSixModifiersByName) {
  const SystemKeyEnum LS = SystemKeyEnum::LSHIFT, RS = SystemKeyEnum::RSHIFT, LC = SystemKeyEnum::LCONTROL,
                      RC = SystemKeyEnum::RCONTROL, LM = SystemKeyEnum::LMENU, RM = SystemKeyEnum::RMENU;
  const struct {
    const char* m_name;
    std::vector<std::vector<SystemKeyEnum>> m_polls;
    Lines m_sent;
  } cases[] = {
      {"left Shift pressed, held, released", {{LS, SystemKeyEnum::SHIFT}, {LS, SystemKeyEnum::SHIFT}, {}},
       {"+LShift", "-LShift"}},
      {"right Shift", {{RS}, {}}, {"+RShift", "-RShift"}},
      {"left Alt", {{LM, SystemKeyEnum::MENU}, {}}, {"+LMenu", "-LMenu"}},
      {"right Control", {{RC}, {}}, {"+RControl", "-RControl"}},
      {"left Control", {{LC}, {}}, {"+LControl", "-LControl"}},
      {"right Alt, reported with a left Control", {{LC, RM}, {LC, RM}, {}}, {"+RMenu", "-RMenu"}},
      {"a left Control while the right Alt is held", {{RM}, {RM, LC}, {RM}, {}}, {"+RMenu", "-RMenu"}},
      {"Control then Alt then both let go", {{LC}, {LC, LM}, {}}, {"+LControl", "+LMenu", "-LControl", "-LMenu"}},
      {"other keys are not sent", {{SystemKeyEnum::A, SystemKeyEnum::F_5}, {}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    for (const std::vector<SystemKeyEnum>& keys : c.m_polls) {
      hold(keys);
      vyx::pollModifierKeys(*m_viewer);
    }
    EXPECT_EQ(takeKeys(), c.m_sent);
    for (uint8_t state : m_viewer->m_keyStates) {
      ASSERT_EQ(state, 0);
    }
  }
  // The table keeps every key down, the left Control beside a right Alt excepted.
  hold({SystemKeyEnum::A, RM, LC});
  vyx::pollModifierKeys(*m_viewer);
  EXPECT_EQ(m_viewer->m_keyStates[int(SystemKeyEnum::A)], 1);
  EXPECT_EQ(m_viewer->m_keyStates[int(RM)], 1);
  EXPECT_EQ(m_viewer->m_keyStates[int(LC)], 0);
}

TEST_F(KeyboardInputTest, ShiftAndALetterArriveAsLeftShiftAroundTheCapital) {
  hold({SystemKeyEnum::SHIFT, SystemKeyEnum::LSHIFT});
  press(0, SystemKeyEnum::SHIFT);
  ASSERT_TRUE(woken());
  vyx::pollModifierKeys(*m_viewer);
  hold({SystemKeyEnum::SHIFT, SystemKeyEnum::LSHIFT, SystemKeyEnum::A});
  press('A', SystemKeyEnum::A);
  hold({SystemKeyEnum::SHIFT, SystemKeyEnum::LSHIFT});
  release('A', SystemKeyEnum::A);
  hold({});
  release(0, SystemKeyEnum::SHIFT);
  ASSERT_TRUE(woken());
  vyx::pollModifierKeys(*m_viewer);
  EXPECT_EQ(takeKeys(), (Lines{"+LShift", "+'A'", "-'A'", "-LShift"}));
}

// The keyboard thread as start-up runs it: woken by a modifier's event it sends the change, and
// told to end it returns at once.
TEST_F(KeyboardInputTest, TheKeyboardThreadPollsOnEachWakeAndEndsWhenTold) {
  hold({SystemKeyEnum::LMENU});
  ASSERT_TRUE(m_viewer->m_keyboardThread.start(&vyx::keyboardFunc, m_viewer.get()));
  press(0, SystemKeyEnum::LMENU);
  Lines sent;
  for (int i = 0; i < 2000 && sent.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sent = takeKeys();
  }
  EXPECT_EQ(sent, Lines{"+LMenu"});

  m_viewer->m_keyboardQuitFlag.exchange(1);
  m_viewer->m_keyboardThreadEvent.signal();
  m_viewer->m_keyboardThread.stop();
  EXPECT_FALSE(m_viewer->m_keyboardThread.isStarted());
  // Told to end before it ever waited, the function returns 1 without polling.
  hold({});
  m_viewer->m_keyboardThreadEvent.signal();
  EXPECT_EQ(vyx::keyboardFunc(m_viewer.get()), 1u);
  EXPECT_EQ(takeKeys(), Lines{});
}

}  // namespace vyx_input_test
