// Keys, ticks and resizes replayed on a window bound to the real engine, over a page with real
// text boxes drawn by the real engines: what each behaviour admits, the length limit, the control
// keys and shortcuts with the window's clipboard, keys faster than the frames, the key table, the
// auto-repeat on the clock hook, the hover dropped off the window, and the handlers the window had
// before the engine.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/os/time.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_gui/engine/engine_turn_fixture.h"
#include "zor_gui/engine/scripted_window.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_screen_gui_engine_keys_test {

using zor::ScreenGuiEngine;
using zor::SystemKeyEnum;
using zor::TextBoxWidgetBehaviorEnum;

std::vector<std::string> s_log;
int64_t s_now = 0;
int64_t testClock() { return s_now; }

void note(const char* p_event, zor::IWidget<float>* p_widget) {
  s_log.push_back(std::string(p_event) + " " + p_widget->getName().getData());
}

class KeysTest : public zor_gui_test::EngineTurnTest {
 protected:
  void SetUp() override {
    EngineTurnTest::SetUp();
    s_log.clear();
    m_window = new zor_gui_test::ScriptedWindow();
    m_window->setEventKeyDown([](zor::IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
      s_log.push_back("Window KeyDown " + std::to_string(p_character) + " " + std::to_string(static_cast<int>(p_key)));
    });
    m_window->setEventKeyUp([](zor::IWindow*, uint32_t, SystemKeyEnum p_key) {
      s_log.push_back("Window KeyUp " + std::to_string(static_cast<int>(p_key)));
    });
    m_window->setEventTimer([](zor::IWindow*, int32_t, int32_t, int32_t, int32_t, int32_t) {});
    m_window->setEventResize([](zor::IWindow*) { s_log.push_back("Window Resize"); });
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
    m_engine->setWidgetEventKeyDown([](zor::IWidget<float>* p_widget, uint32_t p_character, SystemKeyEnum) {
      s_log.push_back("KeyDown " + std::string(p_widget->getName().getData()) + " " + std::to_string(p_character));
    });
    m_engine->setWidgetEventKeyUp([](zor::IWidget<float>* p_widget, uint32_t, SystemKeyEnum) { note("KeyUp", p_widget); });
    m_engine->setWidgetEventChangeText([](zor::IWidget<float>* p_widget) { note("ChangeText", p_widget); });
    m_engine->setWidgetEventChangeValue([](zor::IWidget<float>* p_widget) { note("ChangeValue", p_widget); });
    m_engine->setWidgetEventTimer(
        [](zor::IWidget<float>* p_widget, int32_t, int32_t, int32_t, int32_t, int32_t) { note("Timer", p_widget); });
  }
  void TearDown() override {
    zor_setCurrentTimeSource(nullptr);
    EngineTurnTest::TearDown();
    m_window->release();
  }

  // A focused, editable text box of p_behavior holding p_text, on the page and in the input list.
  zor::ITextBoxWidget<float>* placeBox(TextBoxWidgetBehaviorEnum p_behavior, const char* p_text = "",
                                       uint32_t p_maxCharacters = 0xFFFFFFFFu) {
    zor::ITextBoxWidget<float>* box = zor_createObject<zor::ITextBoxWidget<float>>();
    EXPECT_NE(box, nullptr);
    box->setName(zor::String("Box"));
    box->setBehavior(p_behavior);
    box->setEditable(TRUE);
    box->setMaxCharacters(p_maxCharacters);
    box->setText(zor::String(p_text));
    box->setOutOfFocus(FALSE, FALSE);
    place(box);
    turn();
    s_log.clear();
    return box;
  }
  void key(uint32_t p_character, SystemKeyEnum p_key) { m_window->getEventKeyDown()(m_window, p_character, p_key); }
  void keyUp(SystemKeyEnum p_key) { m_window->getEventKeyUp()(m_window, 0, p_key); }
  // Printable characters, one key each, with no frame between them.
  void type(const std::string& p_text) {
    for (char c : p_text) {
      const bool lower = c >= 'a' && c <= 'z';
      key(static_cast<unsigned char>(c), static_cast<SystemKeyEnum>(lower ? c - 'a' + 'A' : c));
    }
  }
  // Control with p_letter, as the window reports it.
  void shortcut(char p_letter) {
    m_window->hold({SystemKeyEnum::CONTROL, static_cast<SystemKeyEnum>(p_letter)});
    key(static_cast<uint32_t>(p_letter - 'A' + 1), static_cast<SystemKeyEnum>(p_letter));
    m_window->hold({});
  }
  static std::string text(zor::ITextBoxWidget<float>* p_box) {
    return p_box->getText() != nullptr ? std::string(p_box->getText()->getData(), p_box->getText()->getLength())
                                       : std::string("(none)");
  }
  std::vector<std::string> eventsExceptKeys() const {
    std::vector<std::string> events;
    for (const std::string& entry : s_log) {
      if (entry.compare(0, 8, "KeyDown ") != 0 && entry.compare(0, 7, "Window ") != 0) {
        events.push_back(entry);
      }
    }
    return events;
  }

  zor_gui_test::ScriptedWindow* m_window = nullptr;
};

// A slow frame: whatever keys arrive before a frame ends, the box ends up with the selection the
// last of them left, as it would with a frame after each key. A script's words are "|" (a frame
// ends), "^A" and "^C" (the shortcuts), "+" and "-" (Shift pressed and released), "<", "v" and
// "BS" (Left, Down and Backspace), "click" (a left press in the box) and text to type.
TEST_F(KeysTest, KeysBeforeAFrameEndsKeepTheSelectionTheLastKeyLeft) {
  struct Case {
    const char* m_script;
    const char* m_text;
    const char* m_clipboard;
  };
  const Case cases[] = {
      {"abc ^A | x", "x", "old"},
      {"abc ^A | ^C", "abc", "abc"},
      // One key a frame, as before.
      {"abc | ^A | x", "x", "old"},
      {"abc | ^A | ^C", "abc", "abc"},
      // A selection made with Shift after typing starts where the typing left the caret.
      {"abc + < - ^C", "abc", "c"},
      {"abc + < | - ^C", "abc", "c"},
      // A two-pass key before it finishes after it.
      {"abcd | BS + < | | - ^C", "abc", "c"},
      {"abc | v ^A | | x", "x", "old"},
      // The caret a click places two frames later leaves alone the selection of a key after it.
      {"abc | click ^A | | x", "x", "old"},
      {"abc | click ^A | | ^C", "abc", "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_script);
    zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::SINGLELINE);
    m_window->m_clipboard = "old";
    std::istringstream words(c.m_script);
    for (std::string word; words >> word;) {
      if (word == "|") {
        turn();
      } else if (word == "^A" || word == "^C") {
        shortcut(word[1]);
      } else if (word == "+") {
        key(0, SystemKeyEnum::SHIFT);
      } else if (word == "-") {
        keyUp(SystemKeyEnum::SHIFT);
      } else if (word == "<") {
        key(0, SystemKeyEnum::LEFT);
      } else if (word == "v") {
        key(0, SystemKeyEnum::DOWN);
      } else if (word == "BS") {
        key(0, SystemKeyEnum::BACK);
      } else if (word == "click") {
        ASSERT_TRUE(ScreenGuiEngine::queueWidgetEvent(new zor::WidgetEventMouseDownData(m_screen, box, 1, 0, 0, 5, 5),
                                                      &ScreenGuiEngine::widgetEventMouseDownFeedback, TRUE));
      } else {
        type(word);
      }
    }
    EXPECT_EQ(text(box), c.m_text);
    EXPECT_EQ(m_window->m_clipboard, c.m_clipboard);
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
    turn();
    turn();
  }
}

// Keys read on a slow frame while the display already holds the keys of a later Control+A, or
// Control+V, are typed as they came: a printable character was typed without Control, which
// would have given the letter its control code, and Shift is no shortcut. The shortcut comes
// with its own event.
TEST_F(KeysTest, CharactersReadWhileALaterShortcutIsHeldAreTypedAsTheyCame) {
  for (char letter : {'A', 'V'}) {
    SCOPED_TRACE(std::string("Control+") + letter);
    zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::SINGLELINE);
    m_window->m_clipboard = "pasted";
    m_window->hold({SystemKeyEnum::CONTROL, static_cast<SystemKeyEnum>(letter)});
    type("ab");
    // A colon comes with Shift, a key without a character.
    key(0, SystemKeyEnum::SHIFT);
    type("c");
    keyUp(SystemKeyEnum::SHIFT);
    m_window->hold({});
    turn();
    type("d");
    EXPECT_EQ(text(box), "abcd");
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
    turn();
    turn();
  }
}

TEST_F(KeysTest, EachBehaviourAdmitsItsOwnCharacters) {
  struct Case {
    TextBoxWidgetBehaviorEnum m_behavior;
    const char* m_typed;
    const char* m_text;
  };
  const Case cases[] = {
      {TextBoxWidgetBehaviorEnum::PIN, "7bBx", "7B"},
      {TextBoxWidgetBehaviorEnum::PASSWORD, "a b", "a b"},
      {TextBoxWidgetBehaviorEnum::COLOR_RGBA_HEX, "0aF9g", "0F9"},
      {TextBoxWidgetBehaviorEnum::COLOR_RGB_REG, "1A2 ", "12"},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, "a b!", "a b!"},
      {TextBoxWidgetBehaviorEnum::FILENAME, "a.b", "a.b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_typed);
    zor::ITextBoxWidget<float>* box = placeBox(c.m_behavior);
    type(c.m_typed);
    EXPECT_EQ(text(box), c.m_text);
    // Every key reaches the application, admitted or not.
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "ChangeText Box"), static_cast<long>(std::string(c.m_text).size()));
    EXPECT_EQ(std::count_if(s_log.begin(), s_log.end(), [](const std::string& e) { return e.rfind("KeyDown", 0) == 0; }),
              static_cast<long>(std::string(c.m_typed).size()));
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
  }
}

TEST_F(KeysTest, TheLengthLimitCountsCharactersButNotLineBreaks) {
  struct Case {
    uint32_t m_maxCharacters;
    const char* m_start;
    const char* m_typed;
    const char* m_text;
  };
  const Case cases[] = {
      {10, "abc\ndefghi", "jk", "abc\ndefghij"},
      {10, "\xC3\xA9\xC3\xA9", "12345678x", "\xC3\xA9\xC3\xA9" "12345678"},
      {0, "", "xy", "x"},
      {1, "", "xy", "x"},
      {2, "", "xyz", "xy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_start);
    zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::MULTILINE, c.m_start, c.m_maxCharacters);
    for (size_t i = 0; i < std::string(c.m_start).size(); ++i) {
      key(0, SystemKeyEnum::RIGHT);
    }
    type(c.m_typed);
    EXPECT_EQ(text(box), c.m_text);
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
  }
}

TEST_F(KeysTest, KeysFasterThanTheFramesAllLandInOrder) {
  zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::SINGLELINE);
  type("secret");
  EXPECT_EQ(text(box), "secret");
  key(0, SystemKeyEnum::LEFT);
  key(0, SystemKeyEnum::BACK);
  type("X");
  EXPECT_EQ(text(box), "secrXt");
  turn();
  turn();
  EXPECT_FALSE(box->isEventFeedbackPending());
  type("!");
  EXPECT_EQ(text(box), "secrX!t");
}

TEST_F(KeysTest, ControlKeysEditAndCommit) {
  struct Case {
    TextBoxWidgetBehaviorEnum m_behavior;
    SystemKeyEnum m_key;
    const char* m_text;
    std::vector<std::string> m_events;
  };
  // From "ab" with the caret after "a".
  const Case cases[] = {
      {TextBoxWidgetBehaviorEnum::SINGLELINE, SystemKeyEnum::RETURN, "ab", {"ChangeValue Box"}},
      {TextBoxWidgetBehaviorEnum::MULTILINE, SystemKeyEnum::RETURN, "a\nb", {"ChangeText Box", "ChangeValue Box"}},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, SystemKeyEnum::BACK, "b", {"ChangeText Box"}},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, SystemKeyEnum::DELETE, "a", {"ChangeText Box"}},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, SystemKeyEnum::TAB, "a   b", {"ChangeText Box"}},
      {TextBoxWidgetBehaviorEnum::PASSWORD, SystemKeyEnum::TAB, "ab", {}},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, SystemKeyEnum::ESCAPE, "ab", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_key));
    zor::ITextBoxWidget<float>* box = placeBox(c.m_behavior, "ab");
    key(0, SystemKeyEnum::RIGHT);
    s_log.clear();
    key(c.m_key == SystemKeyEnum::TAB ? 9 : 0, c.m_key);
    EXPECT_EQ(text(box), c.m_text);
    EXPECT_EQ(eventsExceptKeys(), c.m_events);
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
  }
  // A box that cannot be edited commits nothing.
  zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::SINGLELINE, "ab");
  box->setEditable(FALSE);
  key(0, SystemKeyEnum::RETURN);
  key(0, SystemKeyEnum::BACK);
  type("x");
  EXPECT_EQ(text(box), "ab");
  EXPECT_TRUE(eventsExceptKeys().empty());
}

TEST_F(KeysTest, UpAndDownAskForTheLineAboveOrBelowWithoutMovingTheCaret) {
  zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::MULTILINE, "ab\ncd");
  key(0, SystemKeyEnum::RIGHT);
  const uint32_t caret = box->getCursorPositionInBytes();
  for (SystemKeyEnum direction : {SystemKeyEnum::UP, SystemKeyEnum::DOWN}) {
    key(0, direction);
    EXPECT_EQ(box->getCursorPositionInBytes(), caret);
    const zor::PointerFeedbackQuery* query = m_engine->getGraphicsFeedbackRequest();
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->m_value, direction == SystemKeyEnum::UP ? -1 : 1);
    EXPECT_FALSE(query->m_flag);
  }
}

TEST_F(KeysTest, CopyingLeavesPasswordsAndEmptySelectionsAlone) {
  struct Case {
    TextBoxWidgetBehaviorEnum m_behavior;
    bool m_selectAll;
    int m_copies;
  };
  const Case cases[] = {
      {TextBoxWidgetBehaviorEnum::SINGLELINE, true, 1},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, false, 0},
      {TextBoxWidgetBehaviorEnum::PASSWORD, true, 0},
      {TextBoxWidgetBehaviorEnum::PIN, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_behavior));
    zor::ITextBoxWidget<float>* box = placeBox(c.m_behavior, "AB12");
    m_window->m_copies = 0;
    m_window->m_clipboard = "old";
    if (c.m_selectAll) {
      shortcut('A');
      EXPECT_EQ(box->getTextSelectionEndPositionInBytes(), 4u);
    }
    shortcut('C');
    EXPECT_EQ(m_window->m_copies, c.m_copies);
    EXPECT_EQ(m_window->m_clipboard, c.m_copies == 1 ? "AB12" : "old");
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
  }
}

TEST_F(KeysTest, APasteIsCutToTheLimitAndMadeValidText) {
  struct Case {
    TextBoxWidgetBehaviorEnum m_behavior;
    uint32_t m_maxCharacters;
    std::string m_clipboard;
    const char* m_text;
  };
  const Case cases[] = {
      {TextBoxWidgetBehaviorEnum::NUMERIC, 0xFFFFFFFFu, "1e3", "1000"},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, 10, std::string(50, 'z'), "zzzzzzzzzz"},
      {TextBoxWidgetBehaviorEnum::PASSWORD, 3, "a b c", "a b"},
      {TextBoxWidgetBehaviorEnum::MULTILINE, 4, "ab\r\ncd", "ab\r\ncd"},
      {TextBoxWidgetBehaviorEnum::SINGLELINE, 100, std::string("a\xFF\xC3(b\xED\xA0\x80", 8) + std::string(1, '\0') + "c",
       "a\xEF\xBF\xBD\xEF\xBF\xBD(b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "c"},
      {TextBoxWidgetBehaviorEnum::PIN, 100, "1234", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_text);
    zor::ITextBoxWidget<float>* box = placeBox(c.m_behavior, "", c.m_maxCharacters);
    box->setMaxRange(5000);
    m_window->m_clipboard = c.m_clipboard;
    m_window->m_hasClipboard = TRUE;
    shortcut('V');
    EXPECT_EQ(text(box), c.m_text);
    EXPECT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
  }
}

TEST_F(KeysTest, KeysReachEveryWidgetButOnlyTheFocusedBoxEdits) {
  zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::SINGLELINE);
  zor::ITextBoxWidget<float>* other = zor_createObject<zor::ITextBoxWidget<float>>();
  other->setName(zor::String("Other"));
  other->setText(zor::String(""));
  other->setEditable(TRUE);
  other->setOutOfFocus(TRUE, FALSE);
  place(other);
  turn();
  s_log.clear();
  type("q");
  EXPECT_EQ(text(box), "q");
  EXPECT_EQ(text(other), "");
  EXPECT_EQ(s_log, std::vector<std::string>({"ChangeText Box", "KeyDown Box 113", "KeyDown Other 113",
                                             "Window KeyDown 113 81"}));
  s_log.clear();
  keyUp(SystemKeyEnum::Q);
  EXPECT_EQ(s_log, std::vector<std::string>({"KeyUp Box", "KeyUp Other", "Window KeyUp 81"}));
  // A locked input reaches only the window's own handler.
  s_log.clear();
  m_engine->setInputLocked(TRUE);
  type("r");
  EXPECT_EQ(s_log, std::vector<std::string>({"Window KeyDown 114 82"}));
}

// The keys of a chord may be up again by the time its event is read: the control code the window
// hands over makes the shortcut by itself, and is no character to type.
TEST_F(KeysTest, AControlCodeMakesItsShortcutWithTheKeysUpAgain) {
  zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::SINGLELINE);
  type("abcdefgh");
  turn();
  m_window->m_copies = 0;
  key(1, SystemKeyEnum::A);
  EXPECT_EQ(text(box), "abcdefgh");
  EXPECT_EQ(box->getTextSelectionStartPositionInBytes(), 0u);
  EXPECT_EQ(box->getTextSelectionEndPositionInBytes(), 8u);
  key(3, SystemKeyEnum::C);
  EXPECT_EQ(m_window->m_copies, 1);
  EXPECT_EQ(m_window->m_clipboard, "abcdefgh");
  m_window->m_clipboard = "xy";
  m_window->m_hasClipboard = TRUE;
  key(22, SystemKeyEnum::V);
  EXPECT_EQ(text(box), "xy");
  // Another letter's code, or a letter's code under another key, is no shortcut.
  turn();
  key(1, SystemKeyEnum::B);
  key(2, SystemKeyEnum::A);
  EXPECT_EQ(text(box), "xy");
  EXPECT_EQ(box->getTextSelectionStartPositionInBytes(), box->getTextSelectionEndPositionInBytes());
}

TEST_F(KeysTest, TheKeyTableIsIndexedByTheWholeValue) {
  zor::ITextBoxWidget<float>* box = placeBox(TextBoxWidgetBehaviorEnum::SINGLELINE, "ab");
  zor::ScreenGuiEngineLevel& level = m_screen->getLevel();
  key(0, static_cast<SystemKeyEnum>(0x110));
  EXPECT_EQ(level.m_keyStates[16], 0);
  // A key outside the table changes nothing, even with a character, and still reaches the
  // application.
  key('z', static_cast<SystemKeyEnum>(0x15A));
  EXPECT_EQ(text(box), "ab");
  EXPECT_EQ(s_log.back(), "Window KeyDown 122 346");
  key(0, SystemKeyEnum::SHIFT);
  EXPECT_EQ(level.m_keyStates[16], 1);
  keyUp(static_cast<SystemKeyEnum>(0x110));
  EXPECT_EQ(level.m_keyStates[16], 1);
  keyUp(SystemKeyEnum::SHIFT);
  EXPECT_EQ(level.m_keyStates[16], 0);
  // With Shift held a Tab takes indentation back.
  box->setText(zor::String("    x"));
  key(0, SystemKeyEnum::RIGHT);
  key(0, SystemKeyEnum::RIGHT);
  key(0, SystemKeyEnum::SHIFT);
  key(9, SystemKeyEnum::TAB);
  EXPECT_EQ(text(box), "  x");
}

class TimerTest : public KeysTest {
 protected:
  // A left press held on p_widget since s_now, the pointer still on it.
  void holdOn(zor::IWidget<float>* p_widget) {
    zor::ScreenGuiEngineLevel& level = m_screen->getLevel();
    zor_replaceHeld<zor::IWidget<float>>(level.m_pressedWidget, p_widget);
    level.m_pressLeft = 1;
    level.m_pressTime = s_now;
    level.m_repeatTime = 0;
    pointAt(p_widget);
  }
  void pointAt(zor::IElement* p_element) {
    zor::ScreenGuiEngineLevel& level = m_screen->getLevel();
    if (level.m_hitTestEvent != nullptr) {
      level.m_hitTestEvent->destroy();
    }
    if (p_element != nullptr) {
      p_element->addRef();
    }
    level.m_hitTestEvent = new zor::HitTestEvent(nullptr, zor::String(""), 0, p_element, FALSE);
  }
  void tick(int32_t p_left, int32_t p_x = 10, int32_t p_y = 10) {
    m_window->getEventTimer()(m_window, p_left, 0, 0, p_x, p_y);
  }
};

TEST_F(TimerTest, AHeldButtonRepeatsAfterTheDelayWhileThePointerStaysOnIt) {
  zor_setCurrentTimeSource(&testClock);
  s_now = 1000000000;
  zor::IWidget<float>* button = placeWidget("Button");
  turn();
  holdOn(button);
  zor::ScreenGuiEngineLevel& level = m_screen->getLevel();
  // A step ends with the repeat clock back at 0 after it had been started.
  std::vector<int64_t> steps;
  for (int64_t ms = 10; ms <= 700; ms += 10) {
    s_now = 1000000000 + ms * 1000000;
    if (ms == 560) {
      pointAt(nullptr);
    } else if (ms == 620) {
      pointAt(button);
    }
    const bool_t started = level.m_repeatTime != 0;
    tick(1);
    if (started && level.m_repeatTime == 0) {
      steps.push_back(ms);
    }
  }
  // None within 400 ms, then one each time more than 50 ms have passed; none while the pointer is off the button, and
  // the wait begun before it ran on.
  EXPECT_EQ(steps, std::vector<int64_t>({470, 540, 620, 690}));
  // Every tick reaches the widgets as well.
  EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Timer Button"), 70);
}

TEST_F(TimerTest, APointerOffTheWindowDropsTheHoverAtTheNextTick) {
  zor::IWidget<float>* button = placeWidget("Button");
  zor_gui_test::Look<float> look({"Normal", "MouseOn"});
  look.wear(button);
  turn();
  zor::ScreenGuiEngineLevel& level = m_screen->getLevel();
  ASSERT_TRUE(button->setSelectedAspectAction(zor::String("MouseOn")));
  zor_replaceHeld<zor::IWidget<float>>(level.m_mouseOnWidget, button);
  // Inside the window and on it: the hover stays.
  tick(0, 100, 100);
  EXPECT_EQ(level.m_mouseOnWidget, button);
  const int redraws = s_redraws;
  tick(0, 400, 100);
  EXPECT_EQ(level.m_mouseOnWidget, nullptr);
  EXPECT_EQ(std::string(button->getSelectedAspectAction().getData()), "Normal");
  EXPECT_EQ(level.m_pointerPosition.x, 400.0f);
  EXPECT_EQ(s_redraws, redraws + 1);
  // The window's own word counts too.
  ASSERT_TRUE(button->setSelectedAspectAction(zor::String("MouseOn")));
  zor_replaceHeld<zor::IWidget<float>>(level.m_mouseOnWidget, button);
  m_window->m_pointerOn = FALSE;
  tick(0, 100, 100);
  EXPECT_EQ(level.m_mouseOnWidget, nullptr);
}

TEST_F(TimerTest, AResizeWithNoPopupForwardsAndAsksForARedraw) {
  const int redraws = s_redraws;
  m_window->getEventResize()(m_window);
  EXPECT_EQ(s_log, std::vector<std::string>({"Window Resize"}));
  EXPECT_EQ(s_redraws, redraws + 1);
}

// A combo box that notes where its open drop-down is placed.
class ComboBoxFake final : public zor_gui_test::KindFake<zor::IComboBoxWidget<float>> {
 public:
  ComboBoxFake() : KindFake({ZOR_COMBO_BOX_WIDGET_CLASS_GUID}, "Combo") {}
  void updatePopupMenuBoxPosition(const zor::Rect<int>& p_area) override { m_placed.push_back(p_area); }
  std::vector<zor::Rect<int>> m_placed;
};

TEST_F(TimerTest, AResizeKeepsAnOpenPopupInsideTheWindowsPixels) {
  ComboBoxFake* combo = new ComboBoxFake();
  zor::ScreenGuiEngineLevel& level = m_screen->getLevel();
  zor_replaceHeld<zor::IWidget<float>>(level.m_popupWidget, combo);
  m_window->m_surface = zor::Rect<double>(10.7, 20.2, 300.9, -5.5);
  m_window->getEventResize()(m_window);
  ASSERT_EQ(combo->m_placed.size(), 1u);
  EXPECT_EQ(combo->m_placed[0], zor::Rect<int>(10, 20, 300, -5));
  EXPECT_EQ(s_log, std::vector<std::string>({"Window Resize"}));
  zor_replaceHeld<zor::IWidget<float>>(level.m_popupWidget, nullptr);
  combo->release();
}

}  // namespace zor_screen_gui_engine_keys_test
