// The display family's messages: requests and responses with their identifiers and statuses
// before their other fields in a text format, the layout response with its nested layout and
// rectangle, the codec arrays in order, the screen statuses that share names but not numbers, a
// 64-bit adapter kept whole, and the compact acknowledgement, cursor and pointer messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/picture/i_diffmap.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_remote/messages/display_remote_messages.h"
#include "zor_remote/remote_module.h"
#include "zor_remote/remote_test_support.h"

namespace zor_display_messages_test {

using zor::IObject;
using zor::String;
using zor_remote_test::documentOf;
using zor_remote_test::loadDocument;
using zor_remote_test::RemoteModuleReady;
using zor_remote_test::hexOf;
using zor_remote_test::loadAs;
using zor_remote_test::make;

// The document's text after its file header: the object with its attributes and elements.
std::string objectOf(const std::string& p_document) {
  const size_t at = p_document.find("fileObject");
  // When there is no object the whole document is returned, so a failed comparison shows what was
  // really written.
  return at == std::string::npos ? p_document : p_document.substr(at);
}

// Pins the request in the four formats and reads it back, then uses a screen end response to show
// where a status is written and what its absence means.
TEST_F(RemoteModuleReady, AScreenStartIsPinnedInEveryFormat) {
  auto* request = make<zor::IScreenStartDisplayRequestRemoteMessage>("ScreenStartDisplayRequestRemoteMessage");
  ASSERT_NE(request, nullptr);
  // The identifier is set through the reserved request part but read below with getRequestID() on
  // the message itself, so both ways must reach the same value.
  request->getRequestRemoteMessageReserved()->setRequestID(9);
  request->setMonitorName(String("DP-1"));
  request->setDiffmapBlockWidth(64);
  request->setDiffmapBlockHeight(32);
  // Just the identifiers are attributes; the message's own fields follow as elements in a fixed
  // order. The screen index was not set and is still written as 0.
  EXPECT_EQ(objectOf(documentOf(request, "xml")),
            "fileObject className=\"ScreenStartDisplayRequestRemoteMessage\" "
            "classGUID=\"af02ba1e-4de7-4679-bd21-e2bb269bea54\" guid=\"\" requestID=\"9\">\n"
            "    <screenIndex> 0 </screenIndex>\n"
            "    <monitorName> \"DP-1\" </monitorName>\n"
            "    <diffmapBlockWidth> 64 </diffmapBlockWidth>\n"
            "    <diffmapBlockHeight> 32 </diffmapBlockHeight>\n"
            "</fileObject>");
  // The cut starts inside the quoted key, which is why the expected text begins without a
  // quotation mark but has one after fileObject.
  EXPECT_EQ(objectOf(documentOf(request, "json")),
            "fileObject\":{\"className\":\"ScreenStartDisplayRequestRemoteMessage\", "
            "\"classGUID\":\"af02ba1e-4de7-4679-bd21-e2bb269bea54\", \"guid\":\"\", \"requestID\":9, \n"
            "    \"screenIndex\":0, \n"
            "    \"monitorName\":\"DP-1\", \n"
            "    \"diffmapBlockWidth\":64, \n"
            "    \"diffmapBlockHeight\":32}");
  // After the class GUID: the request 9, the screen 0, the name as base64 text, 64 and 32.
  const std::string rawTail =
      "af02ba1e4de74679bd21e2bb269bea540000090000000000000008524641744d513d3d4000000020000000";
  // The block sizes 64 and 32 are the single bytes 40 and 20 here, where raw spends four bytes on
  // each. The monitor name keeps its length byte 08 and its eight base64 characters in both
  // formats.
  const std::string zbfTail = "af02ba1e4de74679bd21e2bb269bea54000001090008524641744d513d3d09402056";
  for (const auto& [format, tail] : {std::pair{"raw", rawTail}, std::pair{"zbf", zbfTail}}) {
    const std::string hex = hexOf(documentOf(request, format));
    // Leaves the test when the document is shorter than the tail; otherwise the unsigned
    // subtraction in the next line would wrap around.
    ASSERT_GE(hex.size(), tail.size()) << format;
    EXPECT_EQ(hex.substr(hex.size() - tail.size()), tail) << format;
  }
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IScreenStartDisplayRequestRemoteMessage>(documentOf(request, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getRequestID(), 9u);
    // Index 0 is also the default, so the monitor name is the field that shows the target screen
    // was read.
    EXPECT_EQ(loaded->getScreenIndex(), 0u);
    EXPECT_EQ(std::string(loaded->getMonitorName().getData()), "DP-1");
    EXPECT_EQ(loaded->getDiffmapBlockWidth(), 64u);
    EXPECT_EQ(loaded->getDiffmapBlockHeight(), 32u);
    loaded->release();
  }
  request->release();

  // A status goes with the identifiers, before the screen; a missing one reads as SUCCESS.
  auto* end = make<zor::IScreenEndDisplayResponseRemoteMessage>("ScreenEndDisplayResponseRemoteMessage");
  // Screen 3 is not the default, so it can show further down that the rest of the message still
  // loads when the status is gone.
  end->setScreenIndex(3);
  end->setStatus(zor::ScreenEndStatusEnum::DISPLAY_UNAVAILABLE);
  std::string xml = documentOf(end, "xml");
  const std::string status = " status=\"DISPLAY_UNAVAILABLE\"";
  EXPECT_NE(xml.find(" requestID=\"0\"" + status + ">\n    <screenIndex> 3 </screenIndex>\n"), std::string::npos)
      << xml;
  // Takes out the attribute with its leading space, so the element stays readable and lacks just
  // this key.
  xml.erase(xml.find(status), status.size());
  auto* missing = loadAs<zor::IScreenEndDisplayResponseRemoteMessage>(xml, "xml");
  ASSERT_NE(missing, nullptr) << xml;
  EXPECT_EQ(missing->getScreenIndex(), 3u);
  // This differs from the responses of the clipboard and file families, where a missing status
  // reads as OTHER. Code that handles a screen end cannot tell a left-out status from a reported
  // success.
  EXPECT_EQ(missing->getStatus(), zor::ScreenEndStatusEnum::SUCCESS);
  missing->release();
  end->release();
}

// Checks a number wider than 32 bits and an enumeration that is written as an element by its name,
// and then that clear() brings the request back to its empty state.
TEST_F(RemoteModuleReady, AFrameStreamStartKeepsAWideAdapterAndItsLayerByName) {
  auto* request =
      make<zor::IFrameStreamStartDisplayRequestRemoteMessage>("FrameStreamStartDisplayRequestRemoteMessage");
  ASSERT_NE(request, nullptr);
  request->setFrameStreamID(5);
  request->setCodecName(String("qoi"));
  request->setScreenIndex(1);
  // 0x100001002 is 4294967296 + 4098, written as 4294971394 in the text. Cut to 32 bits it would
  // become 0x1002, which looks like a valid adapter too, so the loss would be hard to notice.
  request->setAdapterID(0x100001002ull);
  request->setLayer(zor::FrameLayerTypeEnum::QUALITY_UPDATE);
  EXPECT_EQ(objectOf(documentOf(request, "xml")),
            "fileObject className=\"FrameStreamStartDisplayRequestRemoteMessage\" "
            "classGUID=\"baf6774e-c6cc-442f-9234-6890648c48bc\" guid=\"\" requestID=\"0\">\n"
            "    <frameStreamID> 5 </frameStreamID>\n"
            "    <codecName> \"qoi\" </codecName>\n"
            "    <screenIndex> 1 </screenIndex>\n"
            "    <adapterID> 4294971394 </adapterID>\n"
            "    <layer> QUALITY_UPDATE </layer>\n"
            "</fileObject>");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IFrameStreamStartDisplayRequestRemoteMessage>(documentOf(request, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getFrameStreamID(), 5u);
    EXPECT_EQ(std::string(loaded->getCodecName().getData()), "qoi");
    EXPECT_EQ(loaded->getScreenIndex(), 1u);
    EXPECT_EQ(loaded->getAdapterID(), 0x100001002ull);
    EXPECT_EQ(loaded->getLayer(), zor::FrameLayerTypeEnum::QUALITY_UPDATE);
    loaded->release();
  }
  // After clear() the texts are empty, the numbers 0 and the layer NONE, so an object that is used
  // again carries nothing over from the message before.
  request->clear();
  EXPECT_EQ(request->getCodecName().getLength(), 0u);
  EXPECT_EQ(request->getAdapterID(), 0u);
  EXPECT_EQ(request->getLayer(), zor::FrameLayerTypeEnum::NONE);
  request->release();
}

// Fills the layout in place inside the message, then checks that a nested structure, a list with a
// key and a rectangle survive in the four formats.
TEST_F(RemoteModuleReady, TheLayoutResponseCarriesItsLayoutAndRectangle) {
  auto* response = make<zor::ILayoutGetDisplayResponseRemoteMessage>("LayoutGetDisplayResponseRemoteMessage");
  ASSERT_NE(response, nullptr);
  zor::MonitorAdapter adapter;
  adapter.m_name = "card0";
  adapter.m_id = 0x1002;
  // The adapter is stored under its own m_id, so the key and the field in the value must be kept
  // equal by whoever fills the list.
  response->getMutableDisplayLayout().m_monitorAdapters.pushBack(adapter.m_id, adapter, nullptr);
  response->getMutableDisplayLayout().m_primaryDisplay = "DP-1";
  // The arguments are x, y, width and height, as the xml below shows. The area runs from -1920 to
  // 1920, so x must be read as a signed number: a screen left of the origin gives a negative
  // start.
  response->setVirtualScreenRect(zor::Rect<int32_t>(-1920, 0, 3840, 1080));
  const std::string xml = documentOf(response, "xml");
  // Compares just the end of the document: the last key of the layout, its closing tag and then
  // the rectangle, whose four numbers are attributes of one element.
  EXPECT_NE(xml.find("        <primaryDisplay> \"DP-1\" </primaryDisplay>\n    </displayLayout>\n"
                     "    <virtualScreenRect x=\"-1920\" y=\"0\" width=\"3840\" height=\"1080\" />\n</fileObject>"),
            std::string::npos)
      << xml;
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::ILayoutGetDisplayResponseRemoteMessage>(documentOf(response, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(loaded->getDisplayLayout().m_primaryDisplay.getData()), "DP-1");
    // Stops the test on a wrong count; the primary display above is a plain text and would not
    // show that the list was lost.
    ASSERT_EQ(loaded->getDisplayLayout().m_monitorAdapters.getSize(), 1u);
    EXPECT_EQ(loaded->getVirtualScreenRect().x, -1920);
    EXPECT_EQ(loaded->getVirtualScreenRect().width, 3840);
    EXPECT_EQ(loaded->getVirtualScreenRect().height, 1080);
    loaded->release();
  }
  // clear() has to reach into the nested layout as well, or an old adapter would turn up in the
  // next message.
  response->clear();
  EXPECT_EQ(response->getDisplayLayout().m_monitorAdapters.getSize(), 0u);
  EXPECT_EQ(response->getVirtualScreenRect().width, 0);
  response->release();
}

// These messages use short numbered names for the class and its keys. Unlike the named requests,
// they have no requestID, and their fields, enumerations included, are written as elements.
TEST_F(RemoteModuleReady, TheCompactMessagesWriteTheirKeysAsElements) {
  auto* cursor = make<zor::ICursorUpdateDisplayRemoteMessage>("@303");
  ASSERT_NE(cursor, nullptr);
  cursor->setScreenIndex(2);
  // 0x200000001 is 8589934593. Its low 32 bits are just 1, so a frame number that was cut short
  // would look like the first frames of a stream.
  cursor->setFrameID(0x200000001ull);
  cursor->setImageFormat(String("qoi"));
  // The hot spot is signed: the -3 must come back as -3 and not as a large positive number.
  cursor->setHotSpotX(-3);
  cursor->setHotSpotY(7);
  cursor->setCursorType(zor::PointerCursorTypeEnum::MASKED_COLOR);
  cursor->setCompressionFormat(String("lz4"));
  cursor->setUncompressedSize(4110);
  // An element name that starts with @ is not allowed in standard XML, so this text can be read by
  // the library's own reader but not by a general XML parser.
  EXPECT_EQ(objectOf(documentOf(cursor, "xml")),
            "fileObject className=\"@303\" classGUID=\"6dc51902-fc66-428d-887d-118f0b8ea0ec\" guid=\"\">\n"
            "    <@1> 2 </@1>\n"
            "    <@10> 8589934593 </@10>\n"
            "    <@20> \"qoi\" </@20>\n"
            "    <@30> -3 </@30>\n"
            "    <@31> 7 </@31>\n"
            "    <@40> MASKED_COLOR </@40>\n"
            "    <@50> \"lz4\" </@50>\n"
            "    <@51> 4110 </@51>\n"
            "</fileObject>");
  auto* ack = make<zor::IFrameAckDisplayRemoteMessage>("@302");
  ack->setFrameStreamID(1);
  ack->setFrameID(2);
  // 65535 is the largest 16-bit value. Held in a signed 16-bit field it would come back as -1.
  ack->setViewerFramerate(65535);
  auto* ackOfPosition = make<IObject>("@306");
  EXPECT_EQ(objectOf(documentOf(ack, "xml")),
            "fileObject className=\"@302\" classGUID=\"3710d1fa-60b9-41fc-85fb-cf4981fd93ba\" guid=\"\">\n"
            "    <@1> 1 </@1>\n"
            "    <@10> 2 </@10>\n"
            "    <@20> 65535 </@20>\n"
            "</fileObject>");
  // This acknowledgement has no keys of its own: its class name is the whole message, and the
  // element closes at once.
  EXPECT_EQ(objectOf(documentOf(ackOfPosition, "xml")),
            "fileObject className=\"@306\" classGUID=\"50787e88-e8e4-4261-a0a3-adb6142a536c\" guid=\"\" />");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::ICursorUpdateDisplayRemoteMessage>(documentOf(cursor, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getFrameID(), 0x200000001ull);
    EXPECT_EQ(loaded->getHotSpotX(), -3);
    EXPECT_EQ(loaded->getCursorType(), zor::PointerCursorTypeEnum::MASKED_COLOR);
    EXPECT_EQ(std::string(loaded->getCompressionFormat().getData()), "lz4");
    EXPECT_EQ(loaded->getUncompressedSize(), 4110u);
    loaded->release();
    auto* loadedAck = loadAs<zor::IFrameAckDisplayRemoteMessage>(documentOf(ack, format), format);
    ASSERT_NE(loadedAck, nullptr);
    EXPECT_EQ(loadedAck->getViewerFramerate(), 65535);
    loadedAck->release();
  }
  ackOfPosition->release();
  ack->release();
  cursor->release();
}

// A message body in zbf as a connection writes one: the message under "message".
std::string bodyOf(IObject* p_message) {
  auto* serializer = zor_createObjectAs<zor::ISerializer>(String("ZbfSerializer"));
  // The calls have a fixed order: begin, the header pass, the value pass, and end. The header pass
  // and the value pass must be given the same name and the same object.
  EXPECT_TRUE(serializer->begin());
  const String name("message");
  zor::bool_t flag = TRUE;
  EXPECT_TRUE(serializer->beginWriteHeader());
  EXPECT_TRUE(serializer->writeHeaderSingleObject(name, p_message, flag));
  serializer->endWriteHeader();
  EXPECT_TRUE(serializer->writeSingleObject(name, p_message));
  // The bytes are copied out before end() and release(), because the pointer refers to output that
  // the serializer holds.
  const std::string body(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  return body;
}

// The message a connection's reader makes of p_body, limited to the remote message classes, or
// null.
IObject* readBody(const std::string& p_body) {
  auto* deserializer = zor_createObjectAs<zor::IDeserializer>(String("ZbfDeserializer"));
  // The list of allowed classes is set before begin(), so the limit is in force by the time the
  // first byte is read.
  EXPECT_TRUE(zor_setDeserializerAllowedClasses(deserializer, &zor::getRemoteMessageClasses()));
  IObject* object = nullptr;
  // When begin() refuses the bytes, nothing is read and the result stays null; end() and release()
  // still run below.
  if (deserializer->begin(p_body.data(), p_body.size())) {
    zor::bool_t found = FALSE;
    // A read can fail after it has already created the object. That half-filled message is
    // released here, so the caller gets a message that was read to its end or null.
    if (!deserializer->readSingleObject<IObject>(String("message"), found, &object, String()) && object != nullptr) {
      object->release();
      object = nullptr;
    }
  }
  deserializer->end();
  deserializer->release();
  // The caller owns the returned message and has to release it.
  return object;
}

// Filled messages of the family read back through a connection's reader into messages that write
// the same body. These bodies join the seeds of the remote message reader's fuzz target: run with
// ZOR_WRITE_REMOTE_MESSAGE_SEEDS=<directory> to write them there.
TEST_F(RemoteModuleReady, FilledDisplayBodiesReadBackThroughAConnectionsReader) {
  auto* layout = make<zor::ILayoutGetDisplayResponseRemoteMessage>("LayoutGetDisplayResponseRemoteMessage");
  zor::MonitorAdapter adapter;
  adapter.m_name = "card0";
  adapter.m_id = 0x1002;
  layout->getMutableDisplayLayout().m_monitorAdapters.pushBack(adapter.m_id, adapter, nullptr);
  layout->getMutableDisplayLayout().m_primaryDisplay = "DP-1";
  layout->setVirtualScreenRect(zor::Rect<int32_t>(0, 0, 1920, 1080));
  auto* codecs = make<zor::IFrameCodecsDisplayRequestRemoteMessage>("FrameCodecsDisplayRequestRemoteMessage");
  // Three codecs rather than one, so that the order of the array matters when the bodies are
  // compared.
  for (const char* name : {"av1", "h264", "qoi"}) {
    zor::FrameCodecRequest request;
    request.m_codecName = name;
    codecs->getMutableCodecs().pushBack(request);
  }
  auto* proposals = make<zor::IFrameCodecsDisplayResponseRemoteMessage>("FrameCodecsDisplayResponseRemoteMessage");
  zor::FrameCodecProposal proposal;
  proposal.m_codecName = "qoi";
  proposals->getMutableCodecs().pushBack(proposal);
  auto* stream =
      make<zor::IFrameStreamStartDisplayRequestRemoteMessage>("FrameStreamStartDisplayRequestRemoteMessage");
  stream->setFrameStreamID(4);
  stream->setCodecName(String("qoi"));
  stream->setAdapterID(0x1002);
  stream->setLayer(zor::FrameLayerTypeEnum::LARGE_DYNAMIC);
  auto* cursor = make<zor::ICursorUpdateDisplayRemoteMessage>("@303");
  cursor->setImageFormat(String("qoi"));
  cursor->setCursorType(zor::PointerCursorTypeEnum::MONOCHROME);
  cursor->setCompressionFormat(String("lz4"));
  cursor->setUncompressedSize(1050);
  auto* position = make<zor::IPointerPositionDisplayRemoteMessage>("@305");
  // 10.5 and -2.25 have exact binary forms, so rounding plays no part in the comparison of the
  // bodies.
  position->setX(10.5);
  position->setY(-2.25);
  auto* frame = make<zor::IFrameUpdateDisplayRemoteMessage>("@301");
  frame->setFrameStreamID(2);
  frame->setFrameID(9);
  frame->setWidth(1920);
  frame->setHeight(1080);
  auto* diffmap = zor_createObjectAs<zor::IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
  ASSERT_TRUE(diffmap->init(1920, 1080, 64, 64, 0));
  // Gives the map a content of its own, which has to travel with the frame.
  diffmap->getData()[31] = 1;
  frame->setDiffmap(diffmap);
  // The test gives up its reference as soon as the frame has the diffmap. The frame's own
  // reference keeps the map alive until the frame is released at the end of the loop.
  diffmap->release();
  frame->setUncompressedSize(4096);
  frame->setAckRequested(TRUE);
  // The same class without a diffmap, so the missing nested object is written, read and cloned as
  // well.
  auto* bareFrame = make<zor::IFrameUpdateDisplayRemoteMessage>("@301");
  bareFrame->setWidth(64);
  bareFrame->setHeight(64);
  // Null when the variable is not set, and then the test writes no files.
  const char* seedDirectory = getenv("ZOR_WRITE_REMOTE_MESSAGE_SEEDS");
  struct Case {
    IObject* m_message;
    // Serves as the trace text and as the file name, so the names must differ; two equal ones
    // would overwrite each other's seed.
    const char* m_seed;
  };
  // Each message may stand here just once, because the loop releases it at the end of its pass.
  for (const Case& c : {Case{layout, "LayoutGetDisplayResponseRemoteMessage_filled"},
                        Case{codecs, "FrameCodecsDisplayRequestRemoteMessage_filled"},
                        Case{proposals, "FrameCodecsDisplayResponseRemoteMessage_filled"},
                        Case{stream, "FrameStreamStartDisplayRequestRemoteMessage_filled"},
                        Case{frame, "at301_filled"}, Case{bareFrame, "at301_without_diffmap"},
                        Case{cursor, "at303_filled"}, Case{position, "at305_filled"}}) {
    SCOPED_TRACE(c.m_seed);
    const std::string body = bodyOf(c.m_message);
    IObject* read = readBody(body);
    ASSERT_NE(read, nullptr);
    // Comparing the bodies written before and after covers the written fields of each class
    // without a separate check for each one. It relies on the serializer giving the same bytes for
    // equal messages.
    EXPECT_EQ(bodyOf(read), body);
    // A clone is an object of its own with its own release. Its body must be the same too, which
    // for the filled frame includes the diffmap.
    IObject* clone = read->clone();
    EXPECT_EQ(bodyOf(clone), body);
    clone->release();
    read->release();
    if (seedDirectory != nullptr) {
      // Opened in binary mode so that no byte of the body is changed on the way to disk.
      std::ofstream out(std::string(seedDirectory) + "/" + c.m_seed, std::ios::binary);
      out << body;
    }
    c.m_message->release();
  }
}

// Runs five tables through both directions and through one number and one name that they must
// refuse.
TEST(DisplayEnumNames, ConvertEveryNameBothWaysAndRefuseAnythingElse) {
  struct Case {
    zor::bool_t (*m_convert)(String&, uint8_t&, zor::bool_t);
    std::vector<const char*> m_names;
  };
  // The position of a name is its number, and equal names do not share one: DISPLAY_UNAVAILABLE is
  // 3 for a screen start but 2 for a screen end, and OTHER is 4 and 3. A number from one
  // enumeration must not be passed on as the other.
  for (const Case& c :
       {Case{&zor_convertChangeLayoutStatusEnum, {"SUCCESS", "UNSUPPORTED", "PARTIAL", "FAILED", "OTHER"}},
        Case{&zor_convertScreenStartStatusEnum,
             {"SUCCESS", "MONITOR_NOT_FOUND", "GRABBER_ERROR", "DISPLAY_UNAVAILABLE", "OTHER"}},
        Case{&zor_convertScreenEndStatusEnum, {"SUCCESS", "NOT_STARTED", "DISPLAY_UNAVAILABLE", "OTHER"}},
        Case{&zor_convertFrameLayerTypeEnum, {"NONE", "SMALL_DYNAMIC", "LARGE_DYNAMIC", "QUALITY_UPDATE"}},
        Case{&zor_convertPointerCursorTypeEnum, {"NONE", "INVISIBLE", "TYPE_COLOR", "MASKED_COLOR", "MONOCHROME"}}}) {
    // The second name is used for the trace because the first is SUCCESS or NONE in the tables and
    // would not tell them apart.
    SCOPED_TRACE(c.m_names[1]);
    for (uint8_t value = 0; value < c.m_names.size(); ++value) {
      String name;
      ASSERT_TRUE(c.m_convert(name, value, FALSE));
      EXPECT_EQ(std::string(name.getData()), c.m_names[value]);
      uint8_t back = 99;
      ASSERT_TRUE(c.m_convert(name, back, TRUE));
      EXPECT_EQ(back, value);
    }
    String name("kept");
    // The tables differ in length, so the first refused number is taken from the size: 5 for the
    // screen start statuses, 4 for the frame layers.
    uint8_t outside = static_cast<uint8_t>(c.m_names.size());
    EXPECT_FALSE(c.m_convert(name, outside, FALSE));
    EXPECT_EQ(std::string(name.getData()), "kept");
    // For the status tables this is a known name in the wrong case; for the layer and cursor
    // tables it is a name they do not have at all. Both must be refused.
    String lower("success");
    // 7 is past the end of these tables, so it cannot be the result of a successful conversion.
    uint8_t value = 7;
    EXPECT_FALSE(c.m_convert(lower, value, TRUE));
    EXPECT_EQ(value, 7);
  }
}

}  // namespace zor_display_messages_test
