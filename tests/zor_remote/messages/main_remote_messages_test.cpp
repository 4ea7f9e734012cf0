// The main family's messages: ping and pong under their compact names on the wire, the channel
// type and status written by name where they have one, a response without its status read as
// OTHER, the streaming settings carried by value, one exact document of the settings request per
// object format, and every remote class through the checks every registered class passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/every_class_checks.h"
#include "zor_remote/remote_test_support.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor_main_messages_test {

using zor::IChannelMainRequestRemoteMessage;
using zor::IChannelMainResponseRemoteMessage;
using zor::IObject;
using zor::IStreamingSettingsMainRequestRemoteMessage;
using zor::RemoteChannelStatusEnum;
using zor::RemoteChannelTypeEnum;
using zor::String;
using zor_remote_test::documentOf;
using zor_remote_test::loadDocument;
using zor_remote_test::RemoteModuleReady;
using zor_remote_test::hexOf;
using zor_remote_test::make;

// The body a connection sends for p_message: one zbf document holding it under "message".
std::string messageBody(IObject* p_message) {
  // The calls follow a fixed order: begin, the header pass, then the object itself, then end. The
  // header entry and the object use the same name, "message", which is also the name readBody asks
  // for.
  zor::ISerializer* serializer = zor_createObjectAs<zor::ISerializer>(String("ZbfSerializer"));
  EXPECT_TRUE(serializer->begin());
  const String name("message");
  zor::bool_t flag = TRUE;
  EXPECT_TRUE(serializer->beginWriteHeader());
  EXPECT_TRUE(serializer->writeHeaderSingleObject(name, p_message, flag));
  serializer->endWriteHeader();
  EXPECT_TRUE(serializer->writeSingleObject(name, p_message));
  // The bytes are copied into the string while the serializer still exists, because getOutputData
  // returns only a pointer. The explicit size keeps zero bytes in the body.
  const std::string body(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  return body;
}

TEST_F(RemoteModuleReady, PingAndPongTravelUnderTheirCompactNames) {
  struct Case {
    const char* m_typeName;
    const char* m_base64;
  };
  // The base64 texts are those of the compact names themselves: "@200" encodes to "QDIwMA==" and
  // "@201" to "QDIwMQ==".
  for (const Case& c : {Case{"@200", "QDIwMA=="}, Case{"@201", "QDIwMQ=="}}) {
    SCOPED_TRACE(c.m_typeName);
    IObject* message = zor_createObjectFromName(String(c.m_typeName));
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->getClassName().getData(), c.m_typeName);
    const std::string body = messageBody(message);
    // The zbf header names the class in base64, and nothing names it in full.
    EXPECT_NE(body.find(c.m_base64), std::string::npos);
    EXPECT_EQ(body.find("Ping"), std::string::npos);
    // "UGluZ" is how the base64 of any text starting with "Ping" begins, so a full name would be
    // noticed in its encoded form as well as in the plain one.
    EXPECT_EQ(body.find("UGluZ"), std::string::npos);
    const std::string xml = documentOf(message, "xml");
    EXPECT_NE(xml.find(std::string("className=\"") + c.m_typeName + "\""), std::string::npos) << xml;
    IObject* loaded = loadDocument(documentOf(message, "zbf"), "zbf");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->getClassGUID() == message->getClassGUID());
    loaded->release();
    // A header whose class GUID nothing is filed under is made from its compact name.
    std::string unknown = xml;
    const std::string guid = String::newFromGUID(message->getClassGUID()).getData();
    // The GUID in the document is swapped for one of the same length that belongs to no class,
    // while className stays. The load can then succeed only through the name, and the object must
    // still report its real class GUID.
    unknown.replace(unknown.find(guid), guid.size(), "0f0f0f0f-0000-4000-8000-0000000000aa");
    IObject* byName = loadDocument(unknown, "xml");
    ASSERT_NE(byName, nullptr) << unknown;
    EXPECT_TRUE(byName->getClassGUID() == message->getClassGUID());
    byName->release();
    message->release();
  }
}

TEST_F(RemoteModuleReady, TheChannelTypeIsWrittenByNameWhereItHasOne) {
  IChannelMainRequestRemoteMessage* request = make<IChannelMainRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
  // A new request starts out as TEST, so both types checked below are real changes.
  EXPECT_EQ(request->getType(), RemoteChannelTypeEnum::TEST);
  request->setType(RemoteChannelTypeEnum::FILE);
  const std::string file = documentOf(request, "xml");
  // FILE has no name in the conversion and is written as its number, 5, while CLIPBOARD below is
  // written by name. The reader has to accept both spellings.
  EXPECT_NE(file.find(" type=\"5\""), std::string::npos) << file;
  request->setType(RemoteChannelTypeEnum::CLIPBOARD);
  const std::string clipboard = documentOf(request, "xml");
  EXPECT_NE(clipboard.find(" type=\"CLIPBOARD\""), std::string::npos) << clipboard;
  for (const std::string& text : {file, clipboard}) {
    IObject* loaded = loadDocument(text, "xml");
    ASSERT_NE(dynamic_cast<IChannelMainRequestRemoteMessage*>(loaded), nullptr);
    // The comparison with the first text picks the expected type, so the number must read as FILE
    // and the name as CLIPBOARD.
    EXPECT_EQ(dynamic_cast<IChannelMainRequestRemoteMessage*>(loaded)->getType(),
              text == file ? RemoteChannelTypeEnum::FILE : RemoteChannelTypeEnum::CLIPBOARD);
    loaded->release();
  }
  request->release();
}

TEST_F(RemoteModuleReady, AResponseWithoutItsStatusReadsOther) {
  IChannelMainResponseRemoteMessage* response =
      make<IChannelMainResponseRemoteMessage>("ChannelMainResponseRemoteMessage");
  EXPECT_EQ(response->getType(), RemoteChannelTypeEnum::TEST);
  // A response made in code starts as ACCEPTED, whereas one read without its status must become
  // OTHER. A missing status is therefore never mistaken for an acceptance.
  EXPECT_EQ(response->getStatus(), RemoteChannelStatusEnum::ACCEPTED);
  response->setType(RemoteChannelTypeEnum::DISPLAY);
  struct Case {
    const char* m_format;
    const char* m_status;
  };
  // Each text includes the separator in front of the attribute, a space in xml and a comma in
  // json, so cutting it out leaves a well-formed document.
  for (const Case& c : {Case{"xml", " status=\"ACCEPTED\""}, Case{"json", ", \"status\":\"ACCEPTED\""}}) {
    SCOPED_TRACE(c.m_format);
    std::string text = documentOf(response, c.m_format);
    const size_t at = text.find(c.m_status);
    ASSERT_NE(at, std::string::npos) << text;
    // The untouched document is read first, to show that ACCEPTED does arrive when it is present
    // and that the later OTHER comes from the cut alone.
    IObject* whole = loadDocument(text, c.m_format);
    ASSERT_NE(dynamic_cast<IChannelMainResponseRemoteMessage*>(whole), nullptr);
    EXPECT_EQ(dynamic_cast<IChannelMainResponseRemoteMessage*>(whole)->getStatus(), RemoteChannelStatusEnum::ACCEPTED);
    whole->release();
    text.erase(at, std::string(c.m_status).size());
    IObject* loaded = loadDocument(text, c.m_format);
    ASSERT_NE(dynamic_cast<IChannelMainResponseRemoteMessage*>(loaded), nullptr) << text;
    EXPECT_EQ(dynamic_cast<IChannelMainResponseRemoteMessage*>(loaded)->getStatus(), RemoteChannelStatusEnum::OTHER);
    // The type must still be DISPLAY, so only the missing field falls back.
    EXPECT_EQ(dynamic_cast<IChannelMainResponseRemoteMessage*>(loaded)->getType(), RemoteChannelTypeEnum::DISPLAY);
    loaded->release();
  }
  response->release();
}

TEST_F(RemoteModuleReady, TheSettingsRequestHoldsItsRecordByValue) {
  IStreamingSettingsMainRequestRemoteMessage* request =
      make<IStreamingSettingsMainRequestRemoteMessage>("StreamingSettingsMainRequestRemoteMessage");
  // Both getters must return the same record inside the message, which is what makes a change
  // through the mutable one visible through the other.
  EXPECT_EQ(&request->getSettings(), &request->getMutableSettings());
  request->getMutableSettings().m_display.m_dynamicQualityMin = 10;
  EXPECT_EQ(request->getSettings().m_display.m_dynamicQualityMin, 10);
  auto* clone = dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(request->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->getSettings().m_display.m_dynamicQualityMin, 10);
  // Writing 55 into the clone must leave the 10 in the request, so the two may not share a record.
  clone->getMutableSettings().m_display.m_dynamicQualityMin = 55;
  EXPECT_EQ(request->getSettings().m_display.m_dynamicQualityMin, 10);
  // Read without "settings", a request carries the defaults.
  std::string xml = documentOf(request, "xml");
  const size_t from = xml.find("    <settings>");
  const size_t to = xml.find("</settings>\n");
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << xml;
  // The cut runs from the indent of the opening tag through the line break after the closing one,
  // so no half line is left in the xml.
  xml.erase(from, to + std::string("</settings>\n").size() - from);
  IObject* loaded = loadDocument(xml, "xml");
  ASSERT_NE(dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(loaded), nullptr) << xml;
  // The request held a minimum of 10, so equality with a newly built record shows that nothing of
  // the sender's settings came through.
  EXPECT_TRUE(dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(loaded)->getSettings() ==
              zor::StreamingRemoteSettings());
  loaded->release();
  clone->release();
  request->release();
}

// The settings request with min 20, update level LOSSY and FORCE_LOSSLESS, in each format. The
// binary documents end with the request's identifier and the record's bytes: 20, 90, 2, 0, 3.
TEST_F(RemoteModuleReady, TheSettingsRequestsDocumentsArePinned) {
  IStreamingSettingsMainRequestRemoteMessage* request =
      make<IStreamingSettingsMainRequestRemoteMessage>("StreamingSettingsMainRequestRemoteMessage");
  // Only three fields are set. The other values in the documents, such as the maximum of 90, are
  // the record's defaults, so changing a default breaks these texts too.
  request->getMutableSettings().m_display.m_dynamicQualityMin = 20;
  request->getMutableSettings().m_display.m_qualityUpdateLevel = zor::QualityUpdateLevelEnum::LOSSY;
  request->getMutableSettings().m_streamingMode = zor::StreamingModeEnum::FORCE_LOSSLESS;
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<fileHeader format=\"xml\" version=\"100\">\n"
      "    <info> \"\" </info>\n"
      "</fileHeader>\n"
      "<fileObject className=\"StreamingSettingsMainRequestRemoteMessage\" "
      "classGUID=\"d868903e-ab94-4f1f-83a6-2c67c80a83cb\" guid=\"\" requestID=\"0\">\n"
      "    <settings>\n"
      "        <audio />\n"
      "        <display>\n"
      "            <dynamicQualityMin> 20 </dynamicQualityMin>\n"
      "            <dynamicQualityMax> 90 </dynamicQualityMax>\n"
      "            <qualityUpdateLevel> LOSSY </qualityUpdateLevel>\n"
      "            <disableSmallDynamicArea> FALSE </disableSmallDynamicArea>\n"
      "        </display>\n"
      "        <input />\n"
      "        <clipboard />\n"
      "        <file />\n"
      "        <streamingMode> FORCE_LOSSLESS </streamingMode>\n"
      "    </settings>\n"
      "</fileObject>";
  // The records without fields are still written, as {} here and as an empty element in xml. Enums
  // appear by name in both text formats, but as one byte each in raw.
  const std::string json =
      "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
      "    \"info\":\"\"}, \n"
      "\"fileObject\":{\"className\":\"StreamingSettingsMainRequestRemoteMessage\", "
      "\"classGUID\":\"d868903e-ab94-4f1f-83a6-2c67c80a83cb\", \"guid\":\"\", \"requestID\":0, \n"
      "    \"settings\":{\n"
      "        \"audio\":{}, \n"
      "        \"display\":{\n"
      "            \"dynamicQualityMin\":20, \n"
      "            \"dynamicQualityMax\":90, \n"
      "            \"qualityUpdateLevel\":\"LOSSY\", \n"
      "            \"disableSmallDynamicArea\":FALSE}, \n"
      "        \"input\":{}, \n"
      "        \"clipboard\":{}, \n"
      "        \"file\":{}, \n"
      "        \"streamingMode\":\"FORCE_LOSSLESS\"\n"
      "    }\n"
      "}";
  // The raw header, the class name in base64 and the class GUID, the root level's empty GUID,
  // then requestID 0 and the five bytes.
  const std::string raw =
      "98880ce68e7d4d8889a88a97997c03b14c7e14c8b4c72c4a5e0000000000000004636d4633640000000038553352795a5746746157"
      "356e5532563064476c755a334e4e59576c75556d56786457567a64464a6c625739305a55316c63334e685a32553dd868903eab944f"
      "1f83a62c67c80a83cb000000000000145a020003";
  // In both binary texts the run 14 5a 02 00 is the minimum of 20, the maximum of 90, LOSSY and
  // FALSE. In raw the 03 for FORCE_LOSSLESS follows directly and closes the document.
  const std::string zbfTail = "d868903eab944f1f83a62c67c80a83cb0000010000145a020004000000030a58";
  EXPECT_EQ(documentOf(request, "xml"), xml);
  EXPECT_EQ(documentOf(request, "json"), json);
  // The raw document is compared as a whole, header included, while of the zbf one only the end is
  // pinned.
  EXPECT_EQ(hexOf(documentOf(request, "raw")), raw);
  const std::string zbf = hexOf(documentOf(request, "zbf"));
  // Stops before the subtraction below can wrap on a document shorter than the tail.
  ASSERT_GE(zbf.size(), zbfTail.size());
  EXPECT_EQ(zbf.substr(zbf.size() - zbfTail.size()), zbfTail);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    IObject* loaded = loadDocument(documentOf(request, format), format);
    ASSERT_NE(dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(loaded), nullptr);
    // The record's own comparison covers the settings as a whole, so each format has to bring back
    // the defaults as well as the three changed fields.
    EXPECT_TRUE(dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(loaded)->getSettings() ==
                request->getSettings());
    loaded->release();
  }
  request->release();
}

// The registered classes of the remote module's class-GUID rows.
std::vector<zor_core_test::RegisteredClass> remoteClasses(const zor::ApplicationData* p_appData) {
  std::set<std::string> remoteGUIDs;
// The row list calls this macro once per class, and the macro keeps only the GUID text. It brings
// its own semicolon and is undefined right after its use, so the name does not leak into later
// code.
#define ZOR_REMOTE_GUID_TEXT(p_kind, p_class, p_constant, p_text) remoteGUIDs.insert(p_text);
  ZOR_CLASS_GUID_ROWS_REMOTE(ZOR_REMOTE_GUID_TEXT)
#undef ZOR_REMOTE_GUID_TEXT
  std::vector<zor_core_test::RegisteredClass> remote;
  // Starting from the registered classes, not from the rows, gives the test the name and GUID each
  // class is filed under. The match is made on text, so the rows must spell a GUID exactly as
  // newFromGUID does.
  for (const zor_core_test::RegisteredClass& c : zor_core_test::registeredClasses(p_appData)) {
    if (remoteGUIDs.count(String::newFromGUID(c.m_guid).getData()) != 0) {
      remote.push_back(c);
    }
  }
  return remote;
}

// The message of p_body as a connection's reader makes it, limited to the remote message classes,
// or null.
IObject* readBody(const std::string& p_body) {
  zor::IDeserializer* deserializer = zor_createObjectAs<zor::IDeserializer>(String("ZbfDeserializer"));
  // The list of allowed classes is set before the body is opened, so it already applies when the
  // first object is made.
  EXPECT_TRUE(zor_setDeserializerAllowedClasses(deserializer, &zor::getRemoteMessageClasses()));
  IObject* object = nullptr;
  if (deserializer->begin(p_body.data(), p_body.size())) {
    zor::bool_t found = FALSE;
    // A failed read can still leave an object behind. It is released and the pointer set back to
    // null, so the caller either owns a fully read message or gets nothing.
    if (!deserializer->readSingleObject<IObject>(String("message"), found, &object, String()) && object != nullptr) {
      object->release();
      object = nullptr;
    }
  }
  // Reached on success and on failure alike, so the deserializer is closed and released even when
  // begin refused the body.
  deserializer->end();
  deserializer->release();
  return object;
}

// The body of every class the module files reads back through a connection's reader when it is a
// message, into a message that writes the same body, and is refused otherwise. These bodies are the
// seeds of the remote message reader's fuzz target: run with
// ZOR_WRITE_REMOTE_MESSAGE_SEEDS=<directory> to write them there (fuzz/corpus/remote_message_reader/
// keeps them).
TEST_F(RemoteModuleReady, EveryMessageBodyReadsBackThroughAConnectionsReaderAndNothingElseDoes) {
  // Null when the variable is unset, and the test then writes no files; the checks are the same
  // either way.
  const char* seedDirectory = getenv("ZOR_WRITE_REMOTE_MESSAGE_SEEDS");
  size_t messages = 0;
  for (const zor_core_test::RegisteredClass& c : remoteClasses(m_appData)) {
    // The type name is left empty, so the GUID alone has to be enough to make the object.
    IObject* object = zor_createObjectFromGUIDAndTypeName(c.m_guid, String());
    ASSERT_NE(object, nullptr) << c.m_name;
    SCOPED_TRACE(c.m_name);
    const std::string body = messageBody(object);
    IObject* read = readBody(body);
    // The object's own class chain decides which outcome is right: a message must read back,
    // anything else must be refused with a null.
    if (object->findClassGUID(ZOR_REMOTE_MESSAGE_CLASS_GUID)) {
      ++messages;
      ASSERT_NE(read, nullptr);
      EXPECT_TRUE(read->getClassGUID() == c.m_guid);
      // Writing the read object again must give the same bytes, which catches a field that is
      // written but not read without naming the fields of each class.
      EXPECT_EQ(messageBody(read), body);
    } else {
      EXPECT_EQ(read, nullptr);
    }
    // A refused body leaves nothing to release. The check also frees an object that was read
    // although it should have been refused.
    if (read != nullptr) {
      read->release();
    }
    if (seedDirectory != nullptr) {
      // A leading "@" is replaced by "at", so "@200" is saved as "at200" and other classes keep
      // their names. Binary mode keeps the bytes from being altered by line-end translation.
      std::ofstream out(std::string(seedDirectory) + "/" + (c.m_name[0] == '@' ? "at" + c.m_name.substr(1) : c.m_name),
                        std::ios::binary);
      out << body;
    }
    object->release();
  }
  // Pins the number of message classes, so the loop cannot pass by finding too few of them. Adding
  // or removing a message class means changing this number.
  EXPECT_EQ(messages, 81u);
}

}  // namespace zor_main_messages_test
