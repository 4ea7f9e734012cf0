// The input channel ends against a fake server connection whose fake system display writes every
// injection it is asked for: the one action a mouse event plays, the key event as it came, the
// refusals without a connection or a display, and the viewer's end that accepts anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/remote/i_input_clipboard_file_remote_channels.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/system/i_system_display.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/remote_test_support.h"

namespace zor_input_channels_test {

using namespace zor;
using zor_core_test::RecordingFake;
using zor_remote_test::make;
using zor_remote_test::RemoteModuleReady;


const char* stateText(InputPressStateEnum p_state) {
  switch (p_state) {
    case InputPressStateEnum::NONE:
      return "NONE";
    case InputPressStateEnum::PRESSED:
      return "DOWN";
    case InputPressStateEnum::RELEASED:
      return "UP";
  }
  return "?";
}

// Every injection as "buttons DOWN NONE NONE", "move 1.5,2 absolute", "wheel -3", "key a down MAIN
// character"; each answers false, which the channel must not act on.
// Whether p_call logged exactly one line, the warning p_text.
template <typename F>
bool warned(F p_call, const std::string& p_text) {
  const std::string log = zor_core_test::captureStdout(p_call);
  return log.find(" WARN  remote ") != std::string::npos && log.size() > p_text.size() + 4 &&
         log.compare(log.size() - p_text.size() - 4, p_text.size() + 4, " - " + p_text + "\n") == 0 &&
         log.find('\n') == log.size() - 1;
}

class FakeSystemDisplay : public RecordingFake<ISystemDisplay> {
 public:
  bool_t simulateMouseButtons(InputPressStateEnum p_left, InputPressStateEnum p_middle,
                              InputPressStateEnum p_right) override {
    m_calls.push_back(std::string("buttons ") + stateText(p_left) + " " + stateText(p_middle) + " " +
                      stateText(p_right));
    return FALSE;
  }
  bool_t simulateMouseMovement(const Vector2<double>& p_position, bool_t p_absolute) override {
    char text[64];
    snprintf(text, sizeof(text), "move %g,%g %s", p_position.x, p_position.y, p_absolute ? "absolute" : "relative");
    m_calls.push_back(text);
    return FALSE;
  }
  bool_t simulateMouseWheel(int32_t p_steps) override {
    m_calls.push_back("wheel " + std::to_string(p_steps));
    return FALSE;
  }
  bool_t simulateKeyState(const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section,
                          bool_t p_special) override {
    m_calls.push_back(std::string("key ") + p_key.getData() + (p_pressed ? " down " : " up ") +
                      (p_section == KeyboardSectionEnum::MAIN ? "MAIN" : "NUMPAD") +
                      (p_special ? " name" : " character"));
    return FALSE;
  }

  std::vector<std::string> m_calls;
};

class FakeServerConnection
    : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  ISystemDisplay* getSystemDisplay() const override { return m_display; }
  ISystemDisplay* m_display = nullptr;
};

class FakeClientConnection
    : public RecordingFake<IClientToServerRemoteConnection> {};

class ServerInputChannel : public RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_display = new FakeSystemDisplay();
    m_connection = new FakeServerConnection();
    m_connection->m_display = m_display;
    m_channel = make<IServerInputRemoteChannel>("ServerInputRemoteChannel");
    ASSERT_NE(m_channel, nullptr);
  }
  void TearDown() override {
    m_channel->release();
    m_connection->release();
    m_display->release();
    RemoteModuleReady::TearDown();
  }

  IMouseEventInputRemoteMessage* mouse(InputPressStateEnum p_left, InputPressStateEnum p_middle,
                                       InputPressStateEnum p_right, int32_t p_wheel, bool_t p_movement,
                                       bool_t p_absolute) {
    auto* event = make<IMouseEventInputRemoteMessage>("@100");
    event->setLeftButtonState(p_left);
    event->setMiddleButtonState(p_middle);
    event->setRightButtonState(p_right);
    event->setPosition(Vector2<double>(1.5, 2.0));
    event->setWheelDelta(p_wheel);
    event->setMovement(p_movement);
    event->setAbsolute(p_absolute);
    return event;
  }

  FakeSystemDisplay* m_display = nullptr;
  FakeServerConnection* m_connection = nullptr;
  IServerInputRemoteChannel* m_channel = nullptr;
};

TEST_F(ServerInputChannel, AMouseEventPlaysItsMovementElseItsWheelElseItsButtons) {
  ASSERT_TRUE(m_channel->start(m_connection));
  const auto DOWN = InputPressStateEnum::PRESSED;
  const auto UP = InputPressStateEnum::RELEASED;
  const auto NONE = InputPressStateEnum::NONE;
  struct Case {
    const char* m_name;
    InputPressStateEnum m_left, m_middle, m_right;
    int32_t m_wheel;
    bool_t m_movement, m_absolute;
    const char* m_played;
  };
  const Case cases[] = {
      {"movement over buttons and wheel", DOWN, DOWN, DOWN, 4, TRUE, TRUE, "move 1.5,2 absolute"},
      {"relative movement", NONE, NONE, NONE, 0, TRUE, FALSE, "move 1.5,2 relative"},
      {"wheel over buttons", DOWN, NONE, NONE, 3, FALSE, TRUE, "wheel 3"},
      {"negative wheel", NONE, NONE, NONE, -1, FALSE, FALSE, "wheel -1"},
      {"buttons", DOWN, NONE, UP, 0, FALSE, FALSE, "buttons DOWN NONE UP"},
      {"nothing at all", NONE, NONE, NONE, 0, FALSE, FALSE, "buttons NONE NONE NONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_display->m_calls.clear();
    auto* event = mouse(c.m_left, c.m_middle, c.m_right, c.m_wheel, c.m_movement, c.m_absolute);
    // True although the display refused: the display logs its own failures.
    EXPECT_TRUE(m_channel->handleMessage(event, nullptr));
    EXPECT_EQ(m_display->m_calls, std::vector<std::string>{c.m_played});
    event->release();
  }
}

TEST_F(ServerInputChannel, AKeyEventIsPlayedAsItCameAndOtherMessagesAreLeftAlone) {
  ASSERT_TRUE(m_channel->start(m_connection));
  auto* key = make<IKeyboardEventInputRemoteMessage>("@101");
  key->setCharacter(String("LShift"));
  key->setKeyPress(TRUE);
  key->setSpecial(TRUE);
  key->setSection(KeyboardSectionEnum::NUMPAD);
  EXPECT_TRUE(m_channel->handleMessage(key, nullptr));
  key->clear();
  key->setCharacter(String("é"));
  EXPECT_TRUE(m_channel->handleMessage(key, nullptr));
  auto* other = make<IRemoteMessage>("@200");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(m_channel->handleMessage(other, nullptr));
  EXPECT_EQ(m_display->m_calls, (std::vector<std::string>{"key LShift down NUMPAD name", "key é up MAIN character"}));
  other->release();
  key->release();
}

TEST_F(ServerInputChannel, WithoutAConnectionOrADisplayEveryMessageIsRefused) {
  auto* event = mouse(InputPressStateEnum::PRESSED, InputPressStateEnum::NONE, InputPressStateEnum::NONE, 0, FALSE,
                      FALSE);
  auto* other = make<IRemoteMessage>("@200");
  EXPECT_TRUE(warned([&] { EXPECT_FALSE(m_channel->handleMessage(event, nullptr)); },
                     "Cannot handle input message with NULL system display"));
  ASSERT_TRUE(m_channel->start(m_connection));
  m_connection->m_display = nullptr;
  // The logger folds the repeated line: only the results are compared.
  EXPECT_FALSE(m_channel->handleMessage(event, nullptr));
  EXPECT_FALSE(m_channel->handleMessage(other, nullptr));
  EXPECT_TRUE(m_display->m_calls.empty());
  other->release();
  event->release();
}

TEST_F(ServerInputChannel, StartBindsStopOnlyReportsAndASecondStartReplacesTheConnection) {
  EXPECT_TRUE(warned([&] { EXPECT_FALSE(m_channel->stop()); }, "Cannot stop input channel with NULL connection"));
  EXPECT_TRUE(warned([&] { EXPECT_FALSE(m_channel->start(nullptr)); }, "Cannot start input channel with NULL connection"));
  FakeSystemDisplay* otherDisplay = new FakeSystemDisplay();
  FakeServerConnection* other = new FakeServerConnection();
  other->m_display = otherDisplay;
  ASSERT_TRUE(m_channel->start(m_connection));
  EXPECT_TRUE(m_channel->stop());
  EXPECT_TRUE(m_channel->stop());
  ASSERT_TRUE(m_channel->start(other));
  auto* event = mouse(InputPressStateEnum::NONE, InputPressStateEnum::NONE, InputPressStateEnum::NONE, 5, FALSE,
                      FALSE);
  EXPECT_TRUE(m_channel->handleMessage(event, nullptr));
  EXPECT_TRUE(m_display->m_calls.empty());
  EXPECT_EQ(otherDisplay->m_calls, std::vector<std::string>{"wheel 5"});
  event->release();
  other->release();
  otherDisplay->release();
}

TEST_F(RemoteModuleReady, TheViewersInputEndAcceptsAnyMessageOnceStarted) {
  auto* channel = make<IClientInputRemoteChannel>("ClientInputRemoteChannel");
  ASSERT_NE(channel, nullptr);
  EXPECT_TRUE(warned([&] { EXPECT_FALSE(channel->stop()); }, "Cannot stop input channel with NULL connection"));
  EXPECT_TRUE(warned([&] { EXPECT_FALSE(channel->start(nullptr)); }, "Cannot start input channel with NULL connection"));
  FakeClientConnection* connection = new FakeClientConnection();
  ASSERT_TRUE(channel->start(connection));
  EXPECT_TRUE(channel->stop());
  auto* key = make<IRemoteMessage>("@101");
  EXPECT_TRUE(channel->handleMessage(key, nullptr));
  key->release();
  connection->release();
  channel->release();
}

}  // namespace zor_input_channels_test
