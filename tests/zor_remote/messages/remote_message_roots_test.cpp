// The message roots: the request identifier a connection stamps (never 0, also across the wrap),
// read back or absent, the response callback's data shared by copies, and the family tests every
// connection dispatches on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/remote/i_remote_message_families.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_remote/remote_test_support.h"
#include "zor_remote/connections/remote_connection.h"

namespace zor_remote_roots_test {

using zor::IObject;
using zor::IRequestRemoteMessage;
using zor::IResponseRemoteMessage;
using zor::String;
using zor_remote_test::RemoteModuleReady;

// Data whose references the test can count.
class CountedData : public zor::RefCountedData {
 public:
  explicit CountedData(int* p_live) : m_live(p_live) { ++*m_live; }
  ~CountedData() override { --*m_live; }

 private:
  int* m_live;
};

template <typename I>
I* make(const char* p_typeName) {
  return zor_createObjectAs<I>(String(p_typeName));
}

TEST_F(RemoteModuleReady, AConnectionStampsOneThenTwoAndNeverZeroAcrossTheWrap) {
  IRequestRemoteMessage* request = make<IRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
  IResponseRemoteMessage* response = make<IResponseRemoteMessage>("ChannelMainResponseRemoteMessage");
  ASSERT_NE(request, nullptr);
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(request->getRequestID(), 0u);
  EXPECT_EQ(response->getRequestID(), 0u);

  zor::RemoteConnection* connection = new zor::RemoteConnection();
  EXPECT_EQ(connection->stampRequest(request), 1u);
  EXPECT_EQ(request->getRequestID(), 1u);
  EXPECT_EQ(connection->stampRequest(request), 2u);
  EXPECT_EQ(request->getRequestID(), 2u);

  connection->getRequestCounter().setLast(UINT32_MAX - 1);
  EXPECT_EQ(connection->stampRequest(request), UINT32_MAX);
  EXPECT_EQ(connection->stampRequest(request), 1u) << "0 is what an unsent request says";
  EXPECT_EQ(request->getRequestID(), 1u);

  // A responder hands the identifier on.
  response->setRequestID(request->getRequestID());
  EXPECT_EQ(response->getRequestID(), 1u);
  connection->release();
  request->release();
  response->release();
}

TEST_F(RemoteModuleReady, TheIdentifierTravelsInEveryFormatAndReadsZeroWhenAbsent) {
  IResponseRemoteMessage* response = make<IResponseRemoteMessage>("StreamingSettingsMainResponseRemoteMessage");
  IRequestRemoteMessage* request = make<IRequestRemoteMessage>("StreamingSettingsMainRequestRemoteMessage");
  response->setRequestID(0x01020304u);
  zor::RemoteConnection* connection = new zor::RemoteConnection();
  connection->getRequestCounter().setLast(41);
  connection->stampRequest(request);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    IObject* loadedResponse = zor_remote_test::loadDocument(zor_remote_test::documentOf(response, format), format);
    IObject* loadedRequest = zor_remote_test::loadDocument(zor_remote_test::documentOf(request, format), format);
    ASSERT_NE(dynamic_cast<IResponseRemoteMessage*>(loadedResponse), nullptr);
    ASSERT_NE(dynamic_cast<IRequestRemoteMessage*>(loadedRequest), nullptr);
    EXPECT_EQ(dynamic_cast<IResponseRemoteMessage*>(loadedResponse)->getRequestID(), 0x01020304u);
    EXPECT_EQ(dynamic_cast<IRequestRemoteMessage*>(loadedRequest)->getRequestID(), 42u);
    loadedResponse->release();
    loadedRequest->release();
  }
  // A document without the field: the identifier is 0 again, not what the object held before.
  const std::string xml = zor_remote_test::documentOf(response, "xml");
  std::string without = xml;
  without.erase(without.find(" requestID=\"16909060\""), std::string(" requestID=\"16909060\"").size());
  ASSERT_NE(without, xml);
  IObject* loaded = zor_remote_test::loadDocument(without, "xml");
  ASSERT_NE(dynamic_cast<IResponseRemoteMessage*>(loaded), nullptr);
  EXPECT_EQ(dynamic_cast<IResponseRemoteMessage*>(loaded)->getRequestID(), 0u);
  loaded->release();
  connection->release();
  request->release();
  response->release();
}

zor::bool_t noteResponse(zor::IRemoteConnection*, IRequestRemoteMessage*, IResponseRemoteMessage*) { return TRUE; }

TEST_F(RemoteModuleReady, CopiesShareTheCallbackDataWithOneMoreReference) {
  int live = 0;
  CountedData* first = new CountedData(&live);
  CountedData* second = new CountedData(&live);
  IRequestRemoteMessage* request = make<IRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
  request->setResponseCallback(&noteResponse, first);
  first->release();  // the request holds the only reference now
  EXPECT_EQ(live, 2);

  IRequestRemoteMessage* clone = dynamic_cast<IRequestRemoteMessage*>(request->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->getResponseCallbackData(), first);
  EXPECT_EQ(clone->getRequestRemoteMessageReserved()->getResponseCallback(), &noteResponse);
  clone->release();
  EXPECT_EQ(live, 2) << "the clone gave back its own reference only";
  EXPECT_EQ(request->getResponseCallbackData(), first);

  // Setting the callback again gives the first data back the reference the request took.
  request->setResponseCallback(&noteResponse, second);
  second->release();
  EXPECT_EQ(live, 1);
  // Handing in the data already held keeps it.
  request->setResponseCallback(nullptr, second);
  EXPECT_EQ(live, 1);
  EXPECT_EQ(request->getRequestRemoteMessageReserved()->getResponseCallback(), nullptr);
  request->release();
  EXPECT_EQ(live, 0);
}

TEST_F(RemoteModuleReady, EveryMessageIsARemoteMessageAndOnlyRequestsAreRequests) {
  struct Case {
    const char* m_typeName;
    bool m_request;
    bool m_response;
    zor::GUID_t m_family;
  };
  const Case cases[] = {
      {"ControlRemoteMessage", false, false, ZOR_CONTROL_REMOTE_MESSAGE_CLASS_GUID},
      {"ConnectionControlRequestRemoteMessage", true, false, ZOR_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID},
      {"AuthenticationControlResponseRemoteMessage", false, true, ZOR_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID},
      {"@200", false, false, ZOR_MAIN_REMOTE_MESSAGE_CLASS_GUID},
      {"ChannelMainResponseRemoteMessage", false, true, ZOR_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID},
      {"@1", false, false, ZOR_AUDIO_REMOTE_MESSAGE_CLASS_GUID},
      {"AudioStreamStartAudioRequestRemoteMessage", true, false, ZOR_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID},
      {"@301", false, false, ZOR_DISPLAY_REMOTE_MESSAGE_CLASS_GUID},
      {"FrameCodecsDisplayResponseRemoteMessage", false, true, ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID},
      {"@101", false, false, ZOR_INPUT_REMOTE_MESSAGE_CLASS_GUID},
      {"FetchClipboardFileRequestRemoteMessage", true, false, ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_CLASS_GUID},
      {"ItemEndFileResponseRemoteMessage", false, true, ZOR_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_typeName);
    IObject* message = zor_createObjectFromName(String(c.m_typeName));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->findClassGUID(ZOR_REMOTE_MESSAGE_CLASS_GUID));
    EXPECT_EQ(message->findClassGUID(ZOR_REQUEST_REMOTE_MESSAGE_CLASS_GUID) != FALSE, c.m_request);
    EXPECT_EQ(message->findClassGUID(ZOR_RESPONSE_REMOTE_MESSAGE_CLASS_GUID) != FALSE, c.m_response);
    EXPECT_TRUE(message->findClassGUID(c.m_family));
    EXPECT_EQ(dynamic_cast<zor::IRequestRemoteMessage*>(message) != nullptr, c.m_request);
    // A family's requests and responses are no events of that family.
    if (c.m_request || c.m_response) {
      EXPECT_FALSE(message->findClassGUID(ZOR_CONTROL_REMOTE_MESSAGE_CLASS_GUID));
      EXPECT_FALSE(message->findClassGUID(ZOR_MAIN_REMOTE_MESSAGE_CLASS_GUID));
    }
    // Each level answers for itself as the same object.
    EXPECT_EQ(message->findInterfaceObjectByClassGUID(message->getClassGUID()), message);
    EXPECT_EQ(message->findInterfaceObjectByClassGUID(ZOR_REMOTE_MESSAGE_CLASS_GUID), message);
    message->release();
  }
  IObject* session = zor_createObjectFromName(String("RemoteSessionStore"));
  ASSERT_NE(session, nullptr);
  EXPECT_FALSE(session->findClassGUID(ZOR_REMOTE_MESSAGE_CLASS_GUID));
  session->release();
}

}  // namespace zor_remote_roots_test
