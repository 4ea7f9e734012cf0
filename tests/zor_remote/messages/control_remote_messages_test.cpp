// The control family's messages: the texts and enumerations of a message before its truth values
// in a text format, the enumerations written by name and their tables refusing anything else, and
// the connection response pinned in every object format.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_remote/messages/control_remote_messages.h"
#include "zor_remote/remote_test_support.h"

namespace zor_control_messages_test {

using zor::AuthenticationMethodEnum;
using zor::IObject;
using zor::MainChannelActionEnum;
using zor::String;
using zor_remote_test::documentOf;
using zor_remote_test::loadDocument;
using zor_remote_test::RemoteModuleReady;
using zor_remote_test::hexOf;
using zor_remote_test::loadAs;
using zor_remote_test::make;

// Compares the two text formats in full, header included, and the binary formats from the class
// GUID to the end. It then reads the message back in the four formats. A change to a key, its
// order or its width shows in the fixed texts even when reading back still works.
TEST_F(RemoteModuleReady, TheConnectionResponseIsPinnedInEveryFormat) {
  auto* response = make<zor::IConnectionControlResponseRemoteMessage>("ConnectionControlResponseRemoteMessage");
  ASSERT_NE(response, nullptr);
  // A new response names no authentication method and offers no session selection. The values set
  // below differ from these, so a lost field cannot pass unnoticed.
  EXPECT_EQ(response->getAuthenticationMethod(), AuthenticationMethodEnum::NONE);
  EXPECT_FALSE(response->isSessionSelection());
  response->setRequestID(4);
  response->setAuthenticationMethod(AuthenticationMethodEnum::SYSTEM);
  response->setSessionSelection(TRUE);
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<fileHeader format=\"xml\" version=\"100\">\n"
      "    <info> \"\" </info>\n"
      "</fileHeader>\n"
      "<fileObject className=\"ConnectionControlResponseRemoteMessage\" "
      "classGUID=\"ac63acfb-720a-4612-bb93-596d1d341641\" guid=\"\" requestID=\"4\" authenticationMethod=\"SYSTEM\">\n"
      "    <sessionSelection> TRUE </sessionSelection>\n"
      "</fileObject>";
  // The text has no braces around the whole and writes TRUE in capitals, so a standard JSON parser
  // would refuse it. It has to match character by character, including the space left before each
  // line break.
  const std::string json =
      "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
      "    \"info\":\"\"}, \n"
      "\"fileObject\":{\"className\":\"ConnectionControlResponseRemoteMessage\", "
      "\"classGUID\":\"ac63acfb-720a-4612-bb93-596d1d341641\", \"guid\":\"\", \"requestID\":4, "
      "\"authenticationMethod\":\"SYSTEM\", \n"
      "    \"sessionSelection\":TRUE}";
  // The request 4 in four bytes, then the method and the flag in one byte each.
  const std::string rawTail = "ac63acfb720a4612bb93596d1d3416410000040000000301";
  // zbf writes the request as the single byte 04 where raw takes 04000000. The method 03, which is
  // SYSTEM, and the flag 01 follow as in raw, and one more byte ends the document.
  const std::string zbfTail = "ac63acfb720a4612bb93596d1d3416410000010403014b";
  EXPECT_EQ(documentOf(response, "xml"), xml);
  EXPECT_EQ(documentOf(response, "json"), json);
  // Just the end of the binary documents is compared, so what stands before the class GUID may
  // change without touching these constants.
  for (const auto& [format, tail] : {std::pair{"raw", rawTail}, std::pair{"zbf", zbfTail}}) {
    const std::string hex = hexOf(documentOf(response, format));
    // Must stop the test when the document is too short, because the unsigned subtraction below
    // would wrap around to a huge position.
    ASSERT_GE(hex.size(), tail.size()) << format;
    EXPECT_EQ(hex.substr(hex.size() - tail.size()), tail) << format;
  }
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IConnectionControlResponseRemoteMessage>(documentOf(response, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getRequestID(), 4u);
    EXPECT_EQ(loaded->getAuthenticationMethod(), AuthenticationMethodEnum::SYSTEM);
    EXPECT_TRUE(loaded->isSessionSelection());
    loaded->release();
  }
  response->release();
}

// The order in the document belongs to the message and not to the caller: the verdict is set first
// here, yet the error text is written before it. In xml the error is an attribute and the verdict
// an element of its own.
TEST_F(RemoteModuleReady, TheAuthenticationResponseWritesItsErrorBeforeItsVerdict) {
  auto* response =
      make<zor::IAuthenticationControlResponseRemoteMessage>("AuthenticationControlResponseRemoteMessage");
  ASSERT_NE(response, nullptr);
  // A response that nobody filled in must read as a refusal, so the verdict starts at FALSE.
  EXPECT_FALSE(response->isValid());
  EXPECT_EQ(response->getSessionError().getLength(), 0u);
  response->setValid(TRUE);
  response->setSessionError(String("no session"));
  const std::string xml = documentOf(response, "xml");
  EXPECT_NE(xml.find(" requestID=\"0\" sessionError=\"no session\">\n    <valid> TRUE </valid>\n</fileObject>"),
            std::string::npos)
      << xml;
  const std::string json = documentOf(response, "json");
  EXPECT_NE(json.find("\"requestID\":0, \"sessionError\":\"no session\", \n    \"valid\":TRUE}"), std::string::npos)
      << json;
  // The target is a new object with a FALSE verdict and no error text, so both checks below depend
  // on copy() carrying the fields over. It remains a separate object with its own release.
  auto* copy = make<zor::IAuthenticationControlResponseRemoteMessage>("AuthenticationControlResponseRemoteMessage");
  copy->copy(response);
  EXPECT_TRUE(copy->isValid());
  EXPECT_EQ(std::string(copy->getSessionError().getData()), "no session");
  copy->release();
  response->release();
}

// RESET is the last name in its table, number 3. The name is checked in the xml text, and the
// value is then read back from the formats that store names as well as from the binary ones.
TEST_F(RemoteModuleReady, TheMainChannelActionTravelsByName) {
  auto* action = make<zor::IMainChannelActionControlRemoteMessage>("MainChannelActionControlRemoteMessage");
  ASSERT_NE(action, nullptr);
  action->setAction(MainChannelActionEnum::RESET);
  const std::string xml = documentOf(action, "xml");
  const std::string named = " action=\"RESET\" />";
  // Compares the end of the document, which also shows that the action is the last attribute and
  // that the element closes without children.
  ASSERT_EQ(xml.substr(xml.size() - named.size()), named) << xml;
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IMainChannelActionControlRemoteMessage>(documentOf(action, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getAction(), MainChannelActionEnum::RESET);
    loaded->release();
  }
  action->release();
}

// Runs the same checks over two tables. Both must hold exactly four names, because the refused
// number further down is fixed at 4.
TEST(ControlEnumNames, ConvertEveryNameBothWaysAndRefuseAnythingElse) {
  struct Case {
    // The shared form of the converters. With FALSE as the last argument the number is read and
    // the name written; with TRUE it is the other way round.
    zor::bool_t (*m_convert)(String&, uint8_t&, zor::bool_t);
    std::vector<const char*> m_names;
  };
  for (const Case& c : {Case{&zor_convertAuthenticationMethodEnum, {"NONE", "AGENT", "USER", "SYSTEM"}},
                        Case{&zor_convertMainChannelActionEnum, {"NONE", "START", "STOP", "RESET"}}}) {
    for (uint8_t value = 0; value < c.m_names.size(); ++value) {
      String name;
      // The loop counter itself is passed by reference here, so the loop relies on the converter
      // leaving the number alone in this direction.
      ASSERT_TRUE(c.m_convert(name, value, FALSE));
      EXPECT_EQ(std::string(name.getData()), c.m_names[value]);
      // 99 is in neither table, so a converter that reported success without writing the number
      // would fail the next check.
      uint8_t back = 99;
      ASSERT_TRUE(c.m_convert(name, back, TRUE));
      EXPECT_EQ(back, value);
    }
    String name("kept");
    // The names have the numbers 0 to 3, which makes 4 the first one refused. A fifth name in
    // either table would make this value valid.
    uint8_t outside = 4;
    EXPECT_FALSE(c.m_convert(name, outside, FALSE));
    EXPECT_EQ(std::string(name.getData()), "kept");
    // NONE in lower case must be refused, and the 7 must survive. A caller can therefore keep its
    // own default when a name is unknown.
    String lower("none");
    uint8_t value = 7;
    EXPECT_FALSE(c.m_convert(lower, value, TRUE));
    EXPECT_EQ(value, 7);
  }
}

}  // namespace zor_control_messages_test
