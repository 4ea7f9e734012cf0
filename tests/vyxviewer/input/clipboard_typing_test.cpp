// The clipboard's text typed into the server: every character pressed then released, in order;
// texts that are empty or longer than 80 characters, no text and no clipboard type nothing.
#include <gtest/gtest.h>

#include <string>

#include "apps/vyxviewer/input/clipboard_typing.h"
#include "vyxviewer/input/input_fixture.h"
#include "zor_common/system/i_clipboard_manager.h"

namespace vyx_input_test {

using namespace zor;

typedef std::vector<std::string> Lines;

// One flag drives both answers, so clearing m_available makes the fake refuse its text even though
// getStringFromClipboard still fills p_text.
class TextClipboard : public zor_core_test::RecordingFake<IClipboardManager> {
 public:
  bool_t isStringAvailableFromClipboard() const override { return m_available; }
  bool_t getStringFromClipboard(String& p_text) const override {
    p_text = m_text;
    return m_available;
  }
  bool_t m_available = TRUE;
  String m_text;
};

class ClipboardTypingTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    m_clipboard = new TextClipboard();
    m_viewer->m_clipboardManager = m_clipboard;
  }
  void TearDown() override {
    // The viewer gives up the fake before the fixture releases its own reference from SetUp.
    if (m_viewer != nullptr) {
      m_viewer->m_clipboardManager = nullptr;
    }
    if (m_clipboard != nullptr) {
      m_clipboard->release();
    }
    InputTest::TearDown();
  }
  Lines type(const std::string& p_text) {
    m_clipboard->m_text = String(p_text.c_str());
    // Called directly on the test's thread, so the messages must be recorded by the time takeKeys
    // reads and clears them; each call therefore returns only its own text's keys.
    vyx::asyncSendClipboardChars(nullptr, &m_viewer->m_taskQueue);
    return takeKeys();
  }
  TextClipboard* m_clipboard = nullptr;
};

TEST_F(ClipboardTypingTest, EachCharacterIsPressedThenReleasedInOrder) {
  // The bytes C3 A9 are one character in UTF-8, so three characters give six lines.
  EXPECT_EQ(type("h\xC3\xA9!"), (Lines{"+'h'", "-'h'", "+'\xC3\xA9'", "-'\xC3\xA9'", "+'!'", "-'!'"}));
}

TEST_F(ClipboardTypingTest, EightyCharactersAreTypedAndEightyOneAreNot) {
  EXPECT_EQ(type(std::string(81, 'x')), Lines{});
  // 79 + 1 = 80 characters but 81 bytes: the limit counts characters. The last pair lands at 158
  // and 159.
  const Lines typed = type(std::string(79, 'x') + "\xC3\xA9");
  ASSERT_EQ(typed.size(), 160u);
  EXPECT_EQ(typed[158], "+'\xC3\xA9'");
  EXPECT_EQ(typed[159], "-'\xC3\xA9'");
}

TEST_F(ClipboardTypingTest, WithoutATextAClipboardOrAConnectionNothingIsTyped) {
  EXPECT_EQ(type(""), Lines{});
  m_clipboard->m_available = FALSE;
  EXPECT_EQ(type("abc"), Lines{});
  // Each condition is restored before the next is removed, so one alone stops the typing.
  m_clipboard->m_available = TRUE;
  m_viewer->m_clipboardManager = nullptr;
  EXPECT_EQ(type("abc"), Lines{});
  m_viewer->m_clipboardManager = m_clipboard;
  m_viewer->setConnection(nullptr);
  EXPECT_EQ(type("abc"), Lines{});
}

}  // namespace vyx_input_test
