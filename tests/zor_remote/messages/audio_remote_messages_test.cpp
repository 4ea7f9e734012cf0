// The audio family's messages: the track update and its acknowledgement under their compact class
// names and keys, a 64-bit track identifier kept whole, the layout response's enumerations written
// by name, the codec arrays with their bound on what a peer may announce, the stream responses'
// status with a missing one read as refused, and one exact document per object format.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_remote/remote_module.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/messages/audio_remote_messages.h"
#include "zor_remote/remote_test_support.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor_audio_messages_test {

using zor::AudioModelEnum;
using zor::AudioQualityTypeEnum;
using zor::AudioTypeBitsEnum;
using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_remote_test::documentOf;
using zor_remote_test::loadDocument;
using zor_remote_test::RemoteModuleReady;
using zor_remote_test::hexOf;
using zor_remote_test::loadAs;
using zor_remote_test::make;

// Turns hex digits into bytes, two digits at a time: "0c54" gives the bytes 12 and 84. A single
// digit left at the end is dropped, and std::stoi throws on a pair that does not start with a hex
// digit.
std::string bytesOf(const std::string& p_hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < p_hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(p_hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// This is 2^32 + 5, or 4294967301 in decimal. Code that cut the identifier to 32 bits would give
// 5, so the comparisons below would fail.
const uint64_t TRACK_ABOVE_32_BITS = 0x100000005ull;

// The values agree with each other: 16800 samples at 48000 per second last 350 ms, and 16800
// samples of 2 channels at 4 bytes each make 134400 bytes. The codec's rate differs from the
// track's, so swapping the two would show.
void fillTrack(zor::ITrackUpdateAudioRemoteMessage* p_track) {
  p_track->setAudioStreamID(3);
  p_track->setAudioTrackID(TRACK_ABOVE_32_BITS);
  p_track->setChannel(255);
  p_track->setNumOfChannels(2);
  p_track->setNumOfSamples(16800);
  p_track->setSamplesPerSec(48000);
  p_track->setCodecSampleRate(44100);
  p_track->setCodecAudioFormat(AudioTypeBitsEnum::FLOAT_32);
  p_track->setCodecAudioModel(AudioModelEnum::STEREO);
  p_track->setTimeWindow(350);
  p_track->setUncompressedSize(134400);
  p_track->setKeyTrack(TRUE);
  p_track->setAckRequested(TRUE);
}

// Checks the values fillTrack sets, so the two must be changed together. The checks are EXPECT and
// not ASSERT, so one run reports every field that differs.
void expectFilledTrack(const zor::ITrackUpdateAudioRemoteMessage* p_track) {
  EXPECT_EQ(p_track->getAudioStreamID(), 3u);
  EXPECT_EQ(p_track->getAudioTrackID(), TRACK_ABOVE_32_BITS);
  EXPECT_EQ(p_track->getChannel(), 255);
  EXPECT_EQ(p_track->getNumOfChannels(), 2);
  EXPECT_EQ(p_track->getNumOfSamples(), 16800u);
  EXPECT_EQ(p_track->getSamplesPerSec(), 48000u);
  EXPECT_EQ(p_track->getCodecSampleRate(), 44100u);
  EXPECT_EQ(p_track->getCodecAudioFormat(), AudioTypeBitsEnum::FLOAT_32);
  EXPECT_EQ(p_track->getCodecAudioModel(), AudioModelEnum::STEREO);
  EXPECT_EQ(p_track->getTimeWindow(), 350u);
  EXPECT_EQ(p_track->getUncompressedSize(), 134400u);
  EXPECT_EQ(p_track->isKeyTrack(), TRUE);
  EXPECT_EQ(p_track->isAckRequested(), TRUE);
}

// The raw and zbf documents carry the fields in table order at their own widths: stream 3 in four
// bytes, track 2^32 + 5 in eight (raw) or as Base128 80 80 80 80 85 ... (zbf), channel 255 in one.
TEST_F(RemoteModuleReady, TheTrackUpdateIsPinnedInEveryFormatAndKeepsAllItsFields) {
  auto* track = make<zor::ITrackUpdateAudioRemoteMessage>("@1");
  ASSERT_NE(track, nullptr);
  fillTrack(track);
  // The whole document is compared, so a renamed key, a new field or a different order fails here.
  // Enumerations are written by name and numbers in decimal.
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<fileHeader format=\"xml\" version=\"100\">\n"
      "    <info> \"\" </info>\n"
      "</fileHeader>\n"
      "<fileObject className=\"@1\" classGUID=\"a254c1b7-c6aa-4cdf-8e48-78739e68dbdd\" guid=\"\" @1=\"3\" "
      "@10=\"4294967301\" @11=\"255\" @12=\"2\" @13=\"16800\" @14=\"48000\" @15=\"44100\" @16=\"FLOAT_32\" "
      "@17=\"STEREO\" @18=\"350\" @20=\"134400\" @25=\"TRUE\" @30=\"TRUE\" />";
  // The same fields as in the xml, but here numbers and TRUE stand without quotes while the
  // enumeration names keep theirs.
  const std::string json =
      "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
      "    \"info\":\"\"}, \n"
      "\"fileObject\":{\"className\":\"@1\", \"classGUID\":\"a254c1b7-c6aa-4cdf-8e48-78739e68dbdd\", \"guid\":\"\", "
      "\"@1\":3, \"@10\":4294967301, \"@11\":255, \"@12\":2, \"@13\":16800, \"@14\":48000, \"@15\":44100, "
      "\"@16\":\"FLOAT_32\", \"@17\":\"STEREO\", \"@18\":350, \"@20\":134400, \"@25\":TRUE, \"@30\":TRUE}";
  // Numbers are stored low byte first at full width: 16800 is 0x41a0 and takes eight bytes, a0 41
  // and six zeros, while 48000 is 80 bb 00 00 and 134400 is 00 0d 02 00.
  const std::string raw =
      "98880ce68e7d4d8889a88a97997c03b19361813b1846b7864b0000000000000004636d46336400000000045144453da254c1b7c6aa4c"
      "df8e4878739e68dbdd0000030000000500000001000000ff02a04100000000000080bb000044ac000005025e010000000d02000101";
  // Numbers here take only as many seven-bit groups as they need, highest group first: 16800 is 01
  // 83 a0, which is 1 * 16384 + 3 * 128 + 32, and 350 is 02 de, which is 2 * 128 + 94.
  const std::string zbfTail =
      "045144453da254c1b7c6aa4cdf8e4878739e68dbdd000001031080808085ff020183a002f78002d8c4050202de089a80010132";
  EXPECT_EQ(documentOf(track, "xml"), xml);
  EXPECT_EQ(documentOf(track, "json"), json);
  EXPECT_EQ(hexOf(documentOf(track, "raw")), raw);
  const std::string zbf = hexOf(documentOf(track, "zbf"));
  // Only the end of the zbf document is pinned. The size is checked first because the subtraction
  // below is unsigned and would wrap round for a shorter document.
  ASSERT_GE(zbf.size(), zbfTail.size());
  EXPECT_EQ(zbf.substr(zbf.size() - zbfTail.size()), zbfTail);
  // Besides the pinned text, each format must read back to the same values, which shows that
  // reader and writer agree.
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::ITrackUpdateAudioRemoteMessage>(documentOf(track, format), format);
    ASSERT_NE(loaded, nullptr);
    expectFilledTrack(loaded);
    loaded->release();
  }
  auto* copy = make<zor::ITrackUpdateAudioRemoteMessage>("@1");
  // The copy is checked field by field, then cleared and compared as a document with a new
  // message. A field that clear() forgot to reset would show up in that xml.
  copy->copy(track);
  expectFilledTrack(copy);
  copy->clear();
  auto* fresh = make<zor::ITrackUpdateAudioRemoteMessage>("@1");
  EXPECT_EQ(documentOf(copy, "xml"), documentOf(fresh, "xml"));
  fresh->release();
  copy->release();
  track->release();
}

TEST_F(RemoteModuleReady, TheAcknowledgementCarriesItsStreamAndTrackUnderCompactKeys) {
  auto* ack = make<zor::ITrackAckAudioRemoteMessage>("@2");
  ASSERT_NE(ack, nullptr);
  ack->setAudioStreamID(7);
  ack->setAudioTrackID(TRACK_ABOVE_32_BITS);
  std::string xml = documentOf(ack, "xml");
  // Compared with the very end of the document, so a field written after the track fails the test.
  const std::string fields = " @1=\"7\" @10=\"4294967301\" />";
  ASSERT_EQ(xml.substr(xml.size() - fields.size()), fields) << xml;
  EXPECT_NE(xml.find("className=\"@2\""), std::string::npos);
  // Xml is left out of this loop because its text is checked above and is read back below with one
  // key removed.
  for (const char* format : {"raw", "zbf", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::ITrackAckAudioRemoteMessage>(documentOf(ack, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getAudioStreamID(), 7u);
    EXPECT_EQ(loaded->getAudioTrackID(), TRACK_ABOVE_32_BITS);
    loaded->release();
  }
  // Without "@10" the track is 0.
  xml.erase(xml.find(" @10="), std::string(" @10=\"4294967301\"").size());
  // The stream is still 7 although the key after it is gone, so a missing key affects only its own
  // field.
  auto* partial = loadAs<zor::ITrackAckAudioRemoteMessage>(xml, "xml");
  ASSERT_NE(partial, nullptr) << xml;
  EXPECT_EQ(partial->getAudioStreamID(), 7u);
  EXPECT_EQ(partial->getAudioTrackID(), 0u);
  partial->release();
  ack->release();
}

TEST_F(RemoteModuleReady, TheLayoutResponseWritesItsFiveFieldsByName) {
  auto* layout = make<zor::ILayoutGetAudioResponseRemoteMessage>("LayoutGetAudioResponseRemoteMessage");
  ASSERT_NE(layout, nullptr);
  // Written before any setter runs, this pins the defaults: zeros for the numbers and NONE for the
  // three enumerations.
  const std::string fresh = documentOf(layout, "xml");
  EXPECT_NE(fresh.find(" requestID=\"0\" numOfChannels=\"0\" samplesPerSec=\"0\" format=\"NONE\" model=\"NONE\" "
                       "order=\"NONE\" />"),
            std::string::npos)
      << fresh;
  layout->setRequestID(11);
  // Six channels fit the 5.1 model and the order below, which names six positions from FL to SR.
  layout->setNumOfChannels(6);
  layout->setSamplesPerSec(44100);
  layout->setFormat(AudioTypeBitsEnum::INT_16);
  layout->setModel(AudioModelEnum::SURROUND_5_1);
  layout->setOrder(zor::AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR);
  const std::string json = documentOf(layout, "json");
  // The closing brace is part of the text searched for, so a sixth field after "order" would make
  // the search fail.
  EXPECT_NE(json.find("\"requestID\":11, \"numOfChannels\":6, \"samplesPerSec\":44100, \"format\":\"INT_16\", "
                      "\"model\":\"SURROUND_5_1\", \"order\":\"SURROUND_5_1_FL_FR_FC_LFE_SL_SR\"}"),
            std::string::npos)
      << json;
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::ILayoutGetAudioResponseRemoteMessage>(documentOf(layout, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getRequestID(), 11u);
    EXPECT_EQ(loaded->getNumOfChannels(), 6);
    EXPECT_EQ(loaded->getSamplesPerSec(), 44100u);
    EXPECT_EQ(loaded->getFormat(), AudioTypeBitsEnum::INT_16);
    EXPECT_EQ(loaded->getModel(), AudioModelEnum::SURROUND_5_1);
    EXPECT_EQ(loaded->getOrder(), zor::AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR);
    loaded->release();
  }
  layout->release();
}

// Sets only the name and the stereo request; the remaining fields keep the defaults of a new
// record.
zor::AudioCodecRequest requestFor(const char* p_name, zor::RequestTypeEnum p_stereo) {
  zor::AudioCodecRequest request;
  request.m_codecName = p_name;
  request.m_modelStereo = p_stereo;
  return request;
}

TEST_F(RemoteModuleReady, TheCodecArraysRoundTripInOrderAndAnEmptyOrMissingOneReadsEmpty) {
  auto* request = make<zor::IAudioCodecsAudioRequestRemoteMessage>("AudioCodecsAudioRequestRemoteMessage");
  ASSERT_NE(request, nullptr);
  // Taken while the message has no codecs yet; the end of the test reads this document back.
  const std::string empty = documentOf(request, "xml");
  zor::Array<zor::AudioCodecRequest> codecs;
  codecs.pushBack(requestFor("OggVorbis", zor::RequestTypeEnum::MANDATORY));
  codecs.pushBack(requestFor("Pcm", zor::RequestTypeEnum::OPTIONAL));
  request->setCodecs(codecs);
  // Changes only the local array. The message must still say "OggVorbis", or its setter would be
  // sharing the caller's records.
  codecs[0].m_codecName = "changed";
  EXPECT_EQ(std::string(request->getCodecs()[0].m_codecName.getData()), "OggVorbis") << "the setter copies";
  // The mutable getter must reach the message's own array and not a copy; the "q=4" expected after
  // each reading proves that it does.
  request->getMutableCodecs()[1].m_codecOptions = "q=4";
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IAudioCodecsAudioRequestRemoteMessage>(documentOf(request, format), format);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->getCodecs().getSize(), 2u);
    EXPECT_EQ(std::string(loaded->getCodecs()[0].m_codecName.getData()), "OggVorbis");
    EXPECT_EQ(loaded->getCodecs()[0].m_modelStereo, zor::RequestTypeEnum::MANDATORY);
    EXPECT_EQ(std::string(loaded->getCodecs()[1].m_codecName.getData()), "Pcm");
    EXPECT_EQ(std::string(loaded->getCodecs()[1].m_codecOptions.getData()), "q=4");
    loaded->release();
  }
  // The response carries proposals, a different record type from the requests above, so its array
  // gets a round trip of its own.
  auto* response = make<zor::IAudioCodecsAudioResponseRemoteMessage>("AudioCodecsAudioResponseRemoteMessage");
  zor::AudioCodecProposal proposal;
  proposal.m_codecName = "OggVorbis";
  proposal.m_lossless = zor::RequestTypeEnum::MANDATORY;
  response->getMutableCodecs().pushBack(proposal);
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IAudioCodecsAudioResponseRemoteMessage>(documentOf(response, format), format);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->getCodecs().getSize(), 1u);
    EXPECT_EQ(loaded->getCodecs()[0].m_lossless, zor::RequestTypeEnum::MANDATORY);
    loaded->release();
  }
  response->release();

  // An empty array is written as one of no items; a document without "codecs" reads empty too.
  EXPECT_NE(empty.find("<codecs />"), std::string::npos) << empty;
  std::string missing = empty;
  // The indentation and the line break are erased with the element, so what is left looks as if
  // the array had never been written.
  missing.erase(missing.find("    <codecs />\n"), std::string("    <codecs />\n").size());
  for (const std::string& document : {empty, missing}) {
    auto* loaded = loadAs<zor::IAudioCodecsAudioRequestRemoteMessage>(document, "xml");
    ASSERT_NE(loaded, nullptr) << document;
    EXPECT_EQ(loaded->getCodecs().getSize(), 0u);
    loaded->release();
  }
  request->release();
}

// A message body in p_kind ("Raw" or "Zbf") as a connection writes one: the message under
// "message", without the container of a data file.
std::string bodyOf(IObject* p_message, const char* p_kind) {
  // The class name is put together from p_kind, so "Raw" creates a RawSerializer; readBody builds
  // its deserializer's name in the same way.
  auto* serializer = zor_createObjectAs<zor::ISerializer>(String((std::string(p_kind) + "Serializer").c_str()));
  EXPECT_TRUE(serializer->begin());
  const String name("message");
  zor::bool_t flag = TRUE;
  // The object is passed twice under the same name: first between the begin and end of the header,
  // then for its contents. readBody asks for it by that name too.
  EXPECT_TRUE(serializer->beginWriteHeader());
  EXPECT_TRUE(serializer->writeHeaderSingleObject(name, p_message, flag));
  serializer->endWriteHeader();
  EXPECT_TRUE(serializer->writeSingleObject(name, p_message));
  // The bytes are copied before the serializer is ended and released, as the output belongs to it.
  // The size is passed along because a body may contain zero bytes, at which a plain C string
  // would stop.
  const std::string body(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  return body;
}

// The message a connection's reader makes of p_body, limited to the remote message classes; when
// its read fails, null, with the message as far as it was read in *p_partial (null for none).
IObject* readBody(const std::string& p_body, const char* p_kind, IObject** p_partial) {
  auto* deserializer =
      zor_createObjectAs<zor::IDeserializer>(String((std::string(p_kind) + "Deserializer").c_str()));
  // The limit is set before any of the body is read, so it applies to the first object on.
  EXPECT_TRUE(zor_setDeserializerAllowedClasses(deserializer, &zor::getRemoteMessageClasses()));
  IObject* object = nullptr;
  zor::bool_t read = FALSE;
  // If begin fails, nothing is read: the result is null and so is *p_partial.
  if (deserializer->begin(p_body.data(), p_body.size())) {
    zor::bool_t found = FALSE;
    read = deserializer->readSingleObject<IObject>(String("message"), found, &object, String());
  }
  deserializer->end();
  // The object read outlives the deserializer. The caller owns it, whether it is returned or
  // handed over through p_partial, and has to release it.
  deserializer->release();
  *p_partial = nullptr;
  if (!read) {
    *p_partial = object;
    return nullptr;
  }
  return object;
}

// A body whose item count says more than the records that follow, or more than a peer may
// announce, is refused; the count never sizes the array, which holds no more than the records
// really read.
TEST_F(RemoteModuleReady, ACodecArrayWithAForgedCountIsRefused) {
  auto* request = make<zor::IAudioCodecsAudioRequestRemoteMessage>("AudioCodecsAudioRequestRemoteMessage");
  request->getMutableCodecs().pushBack(requestFor("OggVorbis", zor::RequestTypeEnum::NONE));
  const std::string raw = hexOf(bodyOf(request, "Raw"));
  // The count 1, then the name "OggVorbis" as base64 text of 12 bytes.
  const std::string countAndName = "010c5432646e566d3979596d6c7a";
  const size_t at = raw.find(countAndName);
  ASSERT_NE(at, std::string::npos) << raw;
  // Replaces the two hex digits of the count byte and leaves the rest alone. A longer count makes
  // the body longer: "8108" puts two bytes where there was one.
  auto forged = [&](const char* p_count) {
    std::string hex = raw;
    hex.replace(at, 2, p_count);
    return bytesOf(hex);
  };
  IObject* partial = nullptr;
  // Putting the true count back must give a readable body; otherwise the refusals below could come
  // from the replacement itself and not from the count.
  IObject* whole = readBody(forged("01"), "Raw", &partial);
  ASSERT_NE(whole, nullptr) << "the body itself reads";
  whole->release();
  struct Case {
    const char* m_count;
    const char* m_log;
  };
  // Counts are stored in seven-bit groups, lowest first: ffff3f is 127 + 127 * 128 + 63 * 16384 =
  // 1048575, and 8108 is 1 + 8 * 128 = 1025, one more than the accepted 1024. The last is the
  // largest 32-bit number. Count 2 is within the limit, but only one record follows it.
  for (const Case& c : {Case{"02", ""}, Case{"ffff3f", "Unable to read 1048575 items of codecs"},
                        Case{"8108", "Unable to read 1025 items of codecs: at most 1024 are accepted"},
                        Case{"ffffffff0f", "Unable to read 4294967295 items of codecs: at most 1024 are accepted"}}) {
    SCOPED_TRACE(c.m_count);
    IObject* loaded = nullptr;
    // The reason for a refusal is printed to standard output, so the read runs inside the capture
    // and passes its results out through loaded and partial.
    const std::string log = captureStdout([&] { loaded = readBody(forged(c.m_count), "Raw", &partial); });
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(log.find(c.m_log), std::string::npos) << log;
    // The cast also gives null when there is no partial message, so that case skips the size
    // check.
    auto* codecs = dynamic_cast<zor::IAudioCodecsAudioRequestRemoteMessage*>(partial);
    if (codecs != nullptr) {
      // The body holds a single record, so a larger size would mean that the array had been sized
      // from the count.
      EXPECT_LE(codecs->getCodecs().getSize(), 1u);
    }
    // A failed read may still leave a message behind, and it belongs to this test.
    if (partial != nullptr) {
      partial->release();
    }
  }
  request->release();
}

// Filled messages of the family read back through a connection's reader into messages that write
// the same body. These bodies join the seeds of the remote message reader's fuzz target: run with
// ZOR_WRITE_REMOTE_MESSAGE_SEEDS=<directory> to write them there.
TEST_F(RemoteModuleReady, FilledAudioBodiesReadBackThroughAConnectionsReader) {
  auto* track = make<zor::ITrackUpdateAudioRemoteMessage>("@1");
  fillTrack(track);
  auto* codecs = make<zor::IAudioCodecsAudioRequestRemoteMessage>("AudioCodecsAudioRequestRemoteMessage");
  codecs->getMutableCodecs().pushBack(requestFor("OggVorbis", zor::RequestTypeEnum::MANDATORY));
  codecs->getMutableCodecs().pushBack(requestFor("Pcm", zor::RequestTypeEnum::OPTIONAL));
  auto* proposals = make<zor::IAudioCodecsAudioResponseRemoteMessage>("AudioCodecsAudioResponseRemoteMessage");
  zor::AudioCodecProposal proposal;
  proposal.m_codecName = "OggVorbis";
  proposals->getMutableCodecs().pushBack(proposal);
  auto* start = make<zor::IAudioStreamStartAudioRequestRemoteMessage>("AudioStreamStartAudioRequestRemoteMessage");
  start->setAudioStreamID(1);
  start->setCodecName(String("OggVorbis"));
  start->setQualityType(AudioQualityTypeEnum::LOSSY);
  auto* answer = make<zor::IAudioStreamStartAudioResponseRemoteMessage>("AudioStreamStartAudioResponseRemoteMessage");
  answer->setAudioStreamID(1);
  answer->setStatus(1);
  // Null when the variable is not set; the test then only compares and writes no files.
  const char* seedDirectory = getenv("ZOR_WRITE_REMOTE_MESSAGE_SEEDS");
  struct Case {
    IObject* m_message;
    const char* m_seed;
  };
  // Every message appears here once, and the loop releases it at the end of its turn, so nothing
  // after the loop may use it.
  for (const Case& c : {Case{track, "at1_filled"}, Case{codecs, "AudioCodecsAudioRequestRemoteMessage_filled"},
                        Case{proposals, "AudioCodecsAudioResponseRemoteMessage_filled"},
                        Case{start, "AudioStreamStartAudioRequestRemoteMessage_filled"},
                        Case{answer, "AudioStreamStartAudioResponseRemoteMessage_filled"}}) {
    SCOPED_TRACE(c.m_seed);
    const std::string body = bodyOf(c.m_message, "Zbf");
    IObject* partial = nullptr;
    IObject* read = readBody(body, "Zbf", &partial);
    ASSERT_NE(read, nullptr);
    // Comparing the bodies covers every field that is written, without a list of getters for each
    // class.
    EXPECT_EQ(bodyOf(read, "Zbf"), body);
    read->release();
    if (seedDirectory != nullptr) {
      // Binary mode keeps the bytes as they are on platforms that translate line ends. The
      // directory must already exist, since opening a file does not create it.
      std::ofstream out(std::string(seedDirectory) + "/" + c.m_seed, std::ios::binary);
      out << body;
    }
    c.m_message->release();
  }
}

TEST_F(RemoteModuleReady, AStreamResponseCarriesItsStatusAndOneWithoutItReadsRefused) {
  for (const char* typeName : {"AudioStreamStartAudioResponseRemoteMessage", "AudioStreamEndAudioResponseRemoteMessage"}) {
    SCOPED_TRACE(typeName);
    // Created by name and held as an IObject, because the loop handles two classes; the interface
    // they share is used here only for the request identifier.
    IObject* object = zor_createObjectFromName(String(typeName));
    ASSERT_NE(object, nullptr);
    auto* response = dynamic_cast<zor::IAudioResponseRemoteMessage*>(object);
    ASSERT_NE(response, nullptr);
    response->setRequestID(9);
    // Both classes hold the same two fields; each is set through its own interface.
    auto set = [&](uint32_t p_stream, uint8_t p_status) {
      if (auto* start = dynamic_cast<zor::IAudioStreamStartAudioResponseRemoteMessage*>(object)) {
        start->setAudioStreamID(p_stream);
        start->setStatus(p_status);
      } else if (auto* end = dynamic_cast<zor::IAudioStreamEndAudioResponseRemoteMessage*>(object)) {
        end->setAudioStreamID(p_stream);
        end->setStatus(p_status);
      }
    };
    // Packs both fields into one number, status + 100 * stream, so stream 4 gives 400 with status
    // 0 and 401 with status 1. An object of neither class gives -1, which no pair of fields can.
    auto statusOf = [](IObject* p_object) -> int {
      if (auto* start = dynamic_cast<zor::IAudioStreamStartAudioResponseRemoteMessage*>(p_object)) {
        return start->getStatus() + 100 * static_cast<int>(start->getAudioStreamID());
      }
      if (auto* end = dynamic_cast<zor::IAudioStreamEndAudioResponseRemoteMessage*>(p_object)) {
        return end->getStatus() + 100 * static_cast<int>(end->getAudioStreamID());
      }
      return -1;
    };
    // A new response has stream 0 and status 0.
    EXPECT_EQ(statusOf(object), 0);
    set(4, 0);
    EXPECT_NE(documentOf(object, "xml").find(" requestID=\"9\" audioStreamID=\"4\" status=\"0\" />"),
              std::string::npos)
        << documentOf(object, "xml");
    for (const char* format : {"raw", "zbf", "xml", "json"}) {
      SCOPED_TRACE(format);
      IObject* loaded = loadDocument(documentOf(object, format), format);
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(statusOf(loaded), 400);
      EXPECT_EQ(dynamic_cast<zor::IAudioResponseRemoteMessage*>(loaded)->getRequestID(), 9u);
      loaded->release();
    }
    set(4, 1);
    // Status 1 must come back as 1, so that a reader which always gave 0 would not pass.
    IObject* refused = loadDocument(documentOf(object, "zbf"), "zbf");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(statusOf(refused), 401);
    refused->release();
    set(4, 0);
    struct Case {
      const char* m_format;
      const char* m_status;
    };
    // The json piece includes the comma before the key, so the text is still valid json once it is
    // erased.
    for (const Case& c : {Case{"xml", " status=\"0\""}, Case{"json", ", \"status\":0"}}) {
      SCOPED_TRACE(c.m_format);
      std::string text = documentOf(object, c.m_format);
      const size_t at = text.find(c.m_status);
      ASSERT_NE(at, std::string::npos) << text;
      text.erase(at, std::string(c.m_status).size());
      IObject* loaded = loadDocument(text, c.m_format);
      ASSERT_NE(loaded, nullptr) << text;
      // With its status missing, the response reads as 1 although a new object starts at 0. The
      // reader therefore has to set this value itself; relying on the initial one would turn an
      // incomplete answer into status 0.
      EXPECT_EQ(statusOf(loaded), 401);
      loaded->release();
    }
    object->release();
  }
}

TEST_F(RemoteModuleReady, TheStreamStartWritesItsQualityTypeByNameAndAnEmptyOneReadsDefaults) {
  auto* start = make<zor::IAudioStreamStartAudioRequestRemoteMessage>("AudioStreamStartAudioRequestRemoteMessage");
  ASSERT_NE(start, nullptr);
  start->setAudioStreamID(1);
  start->setCodecName(String("OggVorbis"));
  start->setSourceIndex(2);
  start->setQualityType(AudioQualityTypeEnum::LOSSLESS);
  std::string xml = documentOf(start, "xml");
  // The text ends with the close of the element, so it also pins the quality type as the last
  // field.
  const std::string fields = " audioStreamID=\"1\" codecName=\"OggVorbis\" sourceIndex=\"2\" qualityType=\"LOSSLESS\" />";
  ASSERT_NE(xml.find(fields), std::string::npos) << xml;
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<zor::IAudioStreamStartAudioRequestRemoteMessage>(documentOf(start, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getAudioStreamID(), 1u);
    EXPECT_EQ(std::string(loaded->getCodecName().getData()), "OggVorbis");
    EXPECT_EQ(loaded->getSourceIndex(), 2u);
    EXPECT_EQ(loaded->getQualityType(), AudioQualityTypeEnum::LOSSLESS);
    loaded->release();
  }
  // The removed text included the closing " />", so that is put back to keep the document well
  // formed.
  xml.replace(xml.find(fields), fields.size(), " />");
  auto* bare = loadAs<zor::IAudioStreamStartAudioRequestRemoteMessage>(xml, "xml");
  ASSERT_NE(bare, nullptr) << xml;
  EXPECT_EQ(bare->getAudioStreamID(), 0u);
  EXPECT_EQ(bare->getCodecName().getLength(), 0u);
  EXPECT_EQ(bare->getSourceIndex(), 0u);
  // All four fields were removed, and each reads as its empty value: 0, an empty name or NONE.
  EXPECT_EQ(bare->getQualityType(), AudioQualityTypeEnum::NONE);
  bare->release();
  start->release();
}

// A plain TEST, since the conversion is called directly and needs no object from the factory.
TEST(AudioQualityTypeNames, NameTheThreeQualityTypesOnly) {
  struct Case {
    const char* m_name;
    uint8_t m_value;
  };
  for (const Case& c : {Case{"NONE", 0}, Case{"LOSSY", 1}, Case{"LOSSLESS", 2}}) {
    SCOPED_TRACE(c.m_name);
    String name(c.m_name);
    // Starts at a value none of the names has, so a conversion that returned TRUE without writing
    // a result would be noticed.
    uint8_t value = 99;
    // The last argument gives the direction: TRUE turns the name into the value, FALSE the value
    // into the name.
    EXPECT_TRUE(zor_convertAudioQualityTypeEnum(name, value, TRUE));
    EXPECT_EQ(value, c.m_value);
    String back;
    EXPECT_TRUE(zor_convertAudioQualityTypeEnum(back, value, FALSE));
    EXPECT_EQ(std::string(back.getData()), c.m_name);
  }
  String name("kept");
  // The first number after the three known ones. The conversion must return FALSE and leave the
  // caller's string untouched.
  uint8_t value = 3;
  EXPECT_FALSE(zor_convertAudioQualityTypeEnum(name, value, FALSE));
  EXPECT_EQ(std::string(name.getData()), "kept");
  // Names are matched with their case, so "lossy" is not LOSSY; the value must still be the 3 set
  // above.
  String lower("lossy");
  EXPECT_FALSE(zor_convertAudioQualityTypeEnum(lower, value, TRUE));
  EXPECT_EQ(value, 3);
}

}  // namespace zor_audio_messages_test
