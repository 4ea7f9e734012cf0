// The keyboard as the server gets it: characters as themselves, other keys by name, the lock keys
// not at all, shortcuts by name, and the six modifiers by the side the display reports, in the
// order of their events; the keyboard thread's poll of the display. The display's key state is
// scripted.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "apps/vyxviewer/connection/connection_status.h"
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
  // A tap of a key without a character.
  void tap(SystemKeyEnum p_key) {
    press(0, p_key);
    release(0, p_key);
  }
};

TEST_F(KeyboardInputTest, KeysTravelAsTheirCharacterOrByNameAndTheLockKeysNotAtAll) {
  const struct {
    uint32_t m_character;
    SystemKeyEnum m_key;
    Lines m_sent;
  } cases[] = {
      {'a', SystemKeyEnum::A, {"+'a'", "-'a'"}},
      {'A', SystemKeyEnum::A, {"+'A'", "-'A'"}},
      {' ', SystemKeyEnum::SPACE, {"+' '", "-' '"}},
      {0xE9, SystemKeyEnum::NONE, {"+'\xC3\xA9'", "-'\xC3\xA9'"}},
      {0, SystemKeyEnum::F_5, {"+F5", "-F5"}},
      {13, SystemKeyEnum::RETURN, {"+Return", "-Return"}},
      {0, SystemKeyEnum::LEFT, {"+Left", "-Left"}},
      {0, SystemKeyEnum::CAPITAL, {}},
      {0, SystemKeyEnum::SCROLL, {}},
      {0, SystemKeyEnum::NUM_LOCK, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(zor_getSystemKeyString(c.m_key));
    m_viewer->m_redrawFlag.exchange(0);
    press(c.m_character, c.m_key);
    EXPECT_EQ(m_viewer->m_redrawFlag.get(), 1u);
    release(c.m_character, c.m_key);
    EXPECT_EQ(takeKeys(), c.m_sent);
  }
}

// Each case: the keys the display reports down at each event (a modifier's press or release),
// and what is sent. The display is asked only which side changed; the event decides the change.
TEST_F(KeyboardInputTest, AModifiersEventSendsTheSideTheDisplayReports) {
  const SystemKeyEnum LS = SystemKeyEnum::LSHIFT, RS = SystemKeyEnum::RSHIFT, LC = SystemKeyEnum::LCONTROL,
                      RC = SystemKeyEnum::RCONTROL, LM = SystemKeyEnum::LMENU, RM = SystemKeyEnum::RMENU;
  const SystemKeyEnum SHIFT = SystemKeyEnum::SHIFT, CONTROL = SystemKeyEnum::CONTROL;
  struct Step {
    SystemKeyEnum m_key;
    bool m_pressed;
    std::vector<SystemKeyEnum> m_held;
  };
  const struct {
    const char* m_name;
    std::vector<Step> m_steps;
    Lines m_sent;
  } cases[] = {
      {"left Shift", {{SHIFT, true, {LS}}, {SHIFT, false, {}}}, {"+LShift", "-LShift"}},
      {"right Shift", {{SHIFT, true, {RS}}, {SHIFT, false, {}}}, {"+RShift", "-RShift"}},
      {"right Control", {{CONTROL, true, {RC}}, {CONTROL, false, {}}}, {"+RControl", "-RControl"}},
      // The X11 back end reports either Alt as the left one.
      {"left Alt", {{LM, true, {LM}}, {LM, false, {}}}, {"+LMenu", "-LMenu"}},
      {"right Alt, reported with a left Control", {{CONTROL, true, {LC, RM}}, {LM, true, {LC, RM}}, {LM, false, {}},
        {CONTROL, false, {}}}, {"+RMenu", "-RMenu"}},
      // Let go before its events were handled: the press and the release still arrive in turn.
      {"a tap the display no longer shows", {{SHIFT, true, {}}, {SHIFT, false, {}}}, {"+LShift", "-LShift"}},
      {"a sided name the display no longer shows", {{RS, true, {}}, {RS, false, {}}}, {"+RShift", "-RShift"}},
      // A press handled while the display already has it released, and a second Shift pressed
      // meanwhile, change nothing ahead of their own events.
      {"released ahead of its event", {{SHIFT, true, {LS}}, {CONTROL, true, {LC}}, {CONTROL, false, {LS}},
        {SHIFT, false, {}}}, {"+LShift", "+LControl", "-LControl", "-LShift"}},
      {"both Shifts", {{SHIFT, true, {LS}}, {SHIFT, true, {LS, RS}}, {SHIFT, false, {RS}}, {SHIFT, false, {}}},
       {"+LShift", "+RShift", "-LShift", "-RShift"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    for (const Step& step : c.m_steps) {
      hold(step.m_held);
      if (step.m_pressed) {
        press(0, step.m_key);
      } else {
        release(0, step.m_key);
      }
    }
    EXPECT_EQ(takeKeys(), c.m_sent);
    for (uint8_t state : m_viewer->m_keyStates) {
      ASSERT_EQ(state, 0);
    }
  }
}

// A key typed under Control or the left Alt travels by its name: the server would type the
// character with only the modifiers its layout needs, letting the Alt of Alt+x go first. Shift
// and the right Alt (the third level of a layout) keep the character.
TEST_F(KeyboardInputTest, KeysTypedUnderControlOrTheLeftAltTravelByName) {
  const struct {
    const char* m_name;
    SystemKeyEnum m_modifier;
    SystemKeyEnum m_held;
    uint32_t m_character;
    SystemKeyEnum m_key;
    Lines m_sent;
  } cases[] = {
      {"Alt+x", SystemKeyEnum::LMENU, SystemKeyEnum::LMENU, 'x', SystemKeyEnum::X, {"+LMenu", "+X", "-X", "-LMenu"}},
      {"Control+c", SystemKeyEnum::CONTROL, SystemKeyEnum::LCONTROL, 'c', SystemKeyEnum::C,
       {"+LControl", "+C", "-C", "-LControl"}},
      {"right Control+1", SystemKeyEnum::CONTROL, SystemKeyEnum::RCONTROL, '1', SystemKeyEnum::KEY_1,
       {"+RControl", "+1", "-1", "-RControl"}},
      {"Shift+a", SystemKeyEnum::SHIFT, SystemKeyEnum::LSHIFT, 'A', SystemKeyEnum::A,
       {"+LShift", "+'A'", "-'A'", "-LShift"}},
      {"right Alt+e", SystemKeyEnum::RMENU, SystemKeyEnum::RMENU, 0x20AC, SystemKeyEnum::E,
       {"+RMenu", "+'\xE2\x82\xAC'", "-'\xE2\x82\xAC'", "-RMenu"}},
      {"Alt and a character without a key", SystemKeyEnum::LMENU, SystemKeyEnum::LMENU, 0xE9, SystemKeyEnum::NONE,
       {"+LMenu", "+'\xC3\xA9'", "-'\xC3\xA9'", "-LMenu"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    hold({c.m_held});
    press(0, c.m_modifier);
    press(c.m_character, c.m_key);
    release(c.m_character, c.m_key);
    hold({});
    release(0, c.m_modifier);
    EXPECT_EQ(takeKeys(), c.m_sent);
  }
}

TEST_F(KeyboardInputTest, NoKeyReachesTheServerWhileTheKeyboardIsNotItsOwn) {
  m_engine->setInputLocked(TRUE);
  press('a', SystemKeyEnum::A);
  hold({SystemKeyEnum::LSHIFT});
  tap(SystemKeyEnum::SHIFT);
  EXPECT_EQ(takeKeys(), Lines{});
  EXPECT_EQ(m_viewer->m_keyStates[int(SystemKeyEnum::LSHIFT)], 0);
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
  // The display may report the Shift released before the capital's events are handled.
  hold({});
  press('A', SystemKeyEnum::A);
  release('A', SystemKeyEnum::A);
  release(0, SystemKeyEnum::SHIFT);
  EXPECT_EQ(takeKeys(), (Lines{"+LShift", "+'A'", "-'A'", "-LShift"}));
}

// A Shift held when the connection ends is let go on the host page, where no key is forwarded;
// the next connection's server never had it down, so the next press is sent to it.
TEST_F(KeyboardInputTest, AModifierHeldWhenTheConnectionEndsIsSentAgainToTheNextServer) {
  hold({SystemKeyEnum::LSHIFT});
  press(0, SystemKeyEnum::SHIFT);
  EXPECT_EQ(takeKeys(), Lines{"+LShift"});
  ASSERT_TRUE(vyx::connectionEventStatus(m_connection, 1));
  ASSERT_NE(m_viewer->m_currentGuiPage, m_page);
  hold({});
  release(0, SystemKeyEnum::SHIFT);
  EXPECT_EQ(takeKeys(), Lines{});

  // The next connection shows the running page again.
  m_viewer->m_currentGuiPage = m_page;
  hold({SystemKeyEnum::LSHIFT});
  press(0, SystemKeyEnum::SHIFT);
  hold({});
  release(0, SystemKeyEnum::SHIFT);
  EXPECT_EQ(takeKeys(), (Lines{"+LShift", "-LShift"}));
}

// The keyboard thread as start-up runs it: woken, it polls the display and sends the change, and
// told to end it returns at once.
TEST_F(KeyboardInputTest, TheKeyboardThreadPollsOnEachWakeAndEndsWhenTold) {
  hold({SystemKeyEnum::LMENU});
  ASSERT_TRUE(m_viewer->m_keyboardThread.start(&vyx::keyboardFunc, m_viewer.get()));
  m_viewer->m_keyboardThreadEvent.signal();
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
