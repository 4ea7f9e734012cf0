// The input family's events: their compact keys as elements in every format, the one-byte button
// states and keyboard section by name, and the defaults a peer's document may leave out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_remote/messages/input_remote_messages.h"
#include "zor_remote/remote_test_support.h"

namespace zor_input_messages_test {

using zor::InputPressStateEnum;
using zor::KeyboardSectionEnum;
using zor::String;
using zor_remote_test::documentOf;
using zor_remote_test::hexOf;
using zor_remote_test::loadAs;
using zor_remote_test::make;
using zor_remote_test::RemoteModuleReady;

// Keeps the part from "fileObject" on, so the file header is not pinned. The function has external
// linkage and a twin of the same name in another test file; the separate namespaces keep the two
// from clashing at link time.
std::string objectOf(const std::string& p_document) {
  const size_t at = p_document.find("fileObject");
  return at == std::string::npos ? p_document : p_document.substr(at);
}

TEST_F(RemoteModuleReady, AMouseEventIsPinnedAndReadBackInEveryFormat) {
  auto* mouse = make<zor::IMouseEventInputRemoteMessage>("@100");
  ASSERT_NE(mouse, nullptr);
  EXPECT_EQ(std::string(mouse->getClassName().getData()), "@100");
  // The middle button and the absolute flag are left unset on purpose, so the documents also show
  // what an untouched field is written as.
  mouse->setLeftButtonState(InputPressStateEnum::PRESSED);
  mouse->setRightButtonState(InputPressStateEnum::RELEASED);
  // Both values are exact in binary, so they can be compared with EXPECT_EQ after a trip through
  // text.
  mouse->setPosition(zor::Vector2<double>(12.5, -3.0));
  mouse->setWheelDelta(-2);
  mouse->setMovement(TRUE);
  // The wire names differ from the constants: PRESSED is written as DOWN and RELEASED as UP. A
  // fraction gets nine decimals, a whole double none.
  EXPECT_EQ(objectOf(documentOf(mouse, "xml")),
            "fileObject className=\"@100\" classGUID=\"1c6685fa-2834-4aae-a1c4-28ebdeb61290\" guid=\"\">\n"
            "    <@1> DOWN </@1>\n"
            "    <@2> NONE </@2>\n"
            "    <@3> UP </@3>\n"
            "    <@10> 12.500000000 </@10>\n"
            "    <@11> -3 </@11>\n"
            "    <@20> -2 </@20>\n"
            "    <@30> TRUE </@30>\n"
            "    <@40> FALSE </@40>\n"
            "</fileObject>");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IMouseEventInputRemoteMessage>(documentOf(mouse, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getLeftButtonState(), InputPressStateEnum::PRESSED);
    EXPECT_EQ(loaded->getMiddleButtonState(), InputPressStateEnum::NONE);
    EXPECT_EQ(loaded->getRightButtonState(), InputPressStateEnum::RELEASED);
    EXPECT_EQ(loaded->getPosition().x, 12.5);
    EXPECT_EQ(loaded->getPosition().y, -3.0);
    EXPECT_EQ(loaded->getWheelDelta(), -2);
    EXPECT_TRUE(loaded->isMovement());
    EXPECT_FALSE(loaded->isAbsolute());
    loaded->release();
  }
  // A copy carries every field; a clear brings the defaults back.
  auto* copy = make<zor::IMouseEventInputRemoteMessage>("@100");
  copy->copy(mouse);
  // Comparing the two documents checks every written field at once, so a field that copy forgets
  // fails here as soon as the mouse event gives it a value other than its default.
  EXPECT_EQ(documentOf(copy, "zbf"), documentOf(mouse, "zbf"));
  copy->clear();
  EXPECT_EQ(copy->getLeftButtonState(), InputPressStateEnum::NONE);
  EXPECT_EQ(copy->getPosition().x, 0.0);
  EXPECT_FALSE(copy->isMovement());
  copy->release();
  mouse->release();
}

TEST_F(RemoteModuleReady, AKeyEventIsPinnedAndItsMissingKeysReadAsACharacterOfTheMainSection) {
  auto* key = make<zor::IKeyboardEventInputRemoteMessage>("@101");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(std::string(key->getClassName().getData()), "@101");
  key->setCharacter(String("Tab"));
  key->setKeyPress(TRUE);
  // The section and the special flag are set to something other than what a missing key reads as,
  // so the sparse document below can tell a default from a value that was carried.
  key->setSection(KeyboardSectionEnum::NUMPAD);
  key->setSpecial(TRUE);
  const std::string xml = objectOf(documentOf(key, "xml"));
  EXPECT_EQ(xml,
            "fileObject className=\"@101\" classGUID=\"53d5d641-7293-4588-b683-c42efa59d414\" guid=\"\">\n"
            "    <@1> \"Tab\" </@1>\n"
            "    <@10> TRUE </@10>\n"
            "    <@20> NUMPAD </@20>\n"
            "    <@30> TRUE </@30>\n"
            "</fileObject>");
  // The raw body closes with the text as base64 ("VGFi"), the press, the section as one byte and
  // the flag.
  const std::string raw = hexOf(documentOf(key, "raw"));
  // The last 16 hex digits are 8 bytes: 04 is the length of the base64 text, 56474669 spells
  // "VGFi", and the three 01 bytes are the press, NUMPAD and the special flag.
  EXPECT_EQ(raw.substr(raw.size() - 16), "0456474669010101") << raw;
  // The xml is left out because its exact text is pinned above and the sparse document below is
  // read from it.
  for (const char* format : {"raw", "zbf", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IKeyboardEventInputRemoteMessage>(documentOf(key, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(loaded->getCharacter().getData()), "Tab");
    EXPECT_TRUE(loaded->isKeyPress());
    EXPECT_EQ(loaded->getSection(), KeyboardSectionEnum::NUMPAD);
    EXPECT_TRUE(loaded->isSpecial());
    loaded->release();
  }

  std::string document = documentOf(key, "xml");
  for (const std::string line : {"    <@20> NUMPAD </@20>\n", "    <@30> TRUE </@30>\n"}) {
    // If the writer changed its layout, find would return npos and erase would throw, so the test
    // cannot pass with the lines still in place.
    document.erase(document.find(line), line.size());
  }
  auto* sparse = loadAs<zor::IKeyboardEventInputRemoteMessage>(document, "xml");
  ASSERT_NE(sparse, nullptr) << document;
  EXPECT_EQ(std::string(sparse->getCharacter().getData()), "Tab");
  // The sender had NUMPAD and TRUE, so MAIN and FALSE can come only from the defaults for missing
  // keys.
  EXPECT_EQ(sparse->getSection(), KeyboardSectionEnum::MAIN);
  EXPECT_FALSE(sparse->isSpecial());
  sparse->release();
  key->release();
}

// A plain TEST, since the conversions are called directly and no message object is created.
TEST(InputEnumNames, ConvertEveryNameBothWaysAndRefuseAnythingElse) {
  struct Case {
    // The last argument gives the direction: TRUE turns the name into the value, FALSE the value
    // into the name.
    zor::bool_t (*m_convert)(String&, uint8_t&, zor::bool_t);
    const char* m_name;
    int m_value;  // -1: not in the table
  };
  // The lower-case entries show that case counts: "down" and "main" are refused although their
  // upper-case forms are known.
  const Case cases[] = {
      {&zor_convertInputPressStateEnum, "NONE", 0}, {&zor_convertInputPressStateEnum, "DOWN", 1},
      {&zor_convertInputPressStateEnum, "UP", 2},   {&zor_convertInputPressStateEnum, "down", -1},
      {&zor_convertKeyboardSectionEnum, "MAIN", 0}, {&zor_convertKeyboardSectionEnum, "NUMPAD", 1},
      {&zor_convertKeyboardSectionEnum, "main", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    String name(c.m_name);
    // A value that neither table has, so a refused name must leave it at 77 and a conversion that
    // writes before it checks is caught.
    uint8_t value = 77;
    EXPECT_EQ(c.m_convert(name, value, TRUE) != FALSE, c.m_value >= 0);
    EXPECT_EQ(value, c.m_value >= 0 ? c.m_value : 77);
    // Only known names make the way back, which must give exactly the text that went in.
    if (c.m_value >= 0) {
      String back;
      EXPECT_TRUE(c.m_convert(back, value, FALSE));
      EXPECT_EQ(std::string(back.getData()), c.m_name);
    }
  }
  String name("kept");
  // The first value past each table: the button states end at 2 and the sections at 1. A refused
  // value must leave the name as it was, hence the "kept" at the end.
  uint8_t outside = 3;
  EXPECT_FALSE(zor_convertInputPressStateEnum(name, outside, FALSE));
  outside = 2;
  EXPECT_FALSE(zor_convertKeyboardSectionEnum(name, outside, FALSE));
  EXPECT_EQ(std::string(name.getData()), "kept");
}

}  // namespace zor_input_messages_test
