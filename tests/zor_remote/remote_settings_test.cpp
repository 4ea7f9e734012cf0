// The streaming settings records and the enumerations they and the channel messages carry: the
// defaults, the names text formats store, the order and number of the written fields, what an
// absent key reads as, the bounds a peer's qualities are held to, and the configuration records'
// defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_remote/remote_test_support.h"

namespace zor_remote_settings_test {

using zor::DisplayStreamingRemoteSettings;
using zor::QualityUpdateLevelEnum;
using zor::StreamingModeEnum;
using zor::StreamingRemoteSettings;
using zor::String;

class StreamingSettingsTest : public zor_remote_test::RemoteApplicationData {
 protected:
  void SetUp() override {
    RemoteApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // p_record under "s" in a document of the text format's serializer.
  template <typename T>
  std::string write(const char* p_format, const T& p_record) {
    zor::ISerializer* serializer = zor_createObjectAs<zor::ISerializer>(String(serializerOf(p_format)));
    EXPECT_TRUE(serializer->begin());
    EXPECT_TRUE(serializer->writeSingleStructureTypeVariable(String("s"), p_record));
    const std::string text(reinterpret_cast<const char*>(serializer->getOutputData()),
                           serializer->getOutputDataSize());
    serializer->end();
    serializer->release();
    return text;
  }
  template <typename T>
  bool read(const char* p_format, const std::string& p_text, T& p_record) {
    zor::IDeserializer* deserializer = zor_createObjectAs<zor::IDeserializer>(String(deserializerOf(p_format)));
    EXPECT_TRUE(deserializer->begin(p_text.data(), p_text.size()));
    zor::bool_t found = FALSE;
    const bool read = deserializer->readSingleStructureTypeVariable(String("s"), found, p_record, nullptr) && found;
    deserializer->end();
    deserializer->release();
    return read;
  }

 private:
  static const char* serializerOf(const char* p_format) {
    return std::string(p_format) == "xml" ? "XmlSerializer" : "JsonSerializer";
  }
  static const char* deserializerOf(const char* p_format) {
    return std::string(p_format) == "xml" ? "XmlDeserializer" : "JsonDeserializer";
  }
};

size_t countOf(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

StreamingRemoteSettings tuned() {
  StreamingRemoteSettings settings;
  settings.m_display.m_dynamicQualityMin = 20;
  settings.m_display.m_dynamicQualityMax = 80;
  settings.m_display.m_qualityUpdateLevel = QualityUpdateLevelEnum::LOSSY;
  settings.m_display.m_disableSmallDynamicArea = TRUE;
  settings.m_streamingMode = StreamingModeEnum::FORCE_LOSSLESS;
  return settings;
}

TEST(StreamingSettingsRecord, DefaultsToPreferQualityBetweenThirtyAndNinetyLossless) {
  const StreamingRemoteSettings settings;
  EXPECT_EQ(settings.m_streamingMode, StreamingModeEnum::PREFER_QUALITY);
  EXPECT_EQ(settings.m_display.m_dynamicQualityMin, 30);
  EXPECT_EQ(settings.m_display.m_dynamicQualityMax, 90);
  EXPECT_EQ(settings.m_display.m_qualityUpdateLevel, QualityUpdateLevelEnum::LOSSLESS);
  EXPECT_EQ(settings.m_display.m_disableSmallDynamicArea, FALSE);
  EXPECT_EQ(sizeof(settings.m_streamingMode), 4u);
  StreamingRemoteSettings copy = tuned();
  const StreamingRemoteSettings& self = copy;
  copy = self;
  EXPECT_TRUE(copy == tuned());
}

TEST_F(StreamingSettingsTest, TextFormatsWriteEveryFieldOnceWithTheModeAfterTheSubRecords) {
  for (const char* format : {"xml", "json"}) {
    SCOPED_TRACE(format);
    const std::string text = write(format, tuned());
    SCOPED_TRACE(text);
    for (const char* key : {"audio", "display", "input", "clipboard", "file", "streamingMode", "dynamicQualityMin",
                            "dynamicQualityMax", "qualityUpdateLevel", "disableSmallDynamicArea"}) {
      // An XML element's start tag, or an empty element; a JSON member's name.
      const size_t written = std::string(format) == "xml"
                                 ? countOf(text, std::string("<") + key + ">") + countOf(text, std::string("<") + key + " />")
                                 : countOf(text, std::string("\"") + key + "\"");
      EXPECT_EQ(written, 1u) << key;
    }
    EXPECT_GT(text.find("streamingMode"), text.find("file"));
    EXPECT_GT(text.find("file"), text.find("clipboard"));
    EXPECT_NE(text.find("FORCE_LOSSLESS"), std::string::npos);
    EXPECT_NE(text.find("LOSSY"), std::string::npos);
    StreamingRemoteSettings back;
    ASSERT_TRUE(read(format, text, back));
    EXPECT_TRUE(back == tuned());
  }
}

TEST_F(StreamingSettingsTest, AbsentKeysKeepTheSubRecordsButNotTheEnumerations) {
  // No "display" and no "streamingMode": the display values stay, the mode reads NONE.
  const std::string xml = "<s>\n    <audio />\n    <input />\n</s>";
  StreamingRemoteSettings settings = tuned();
  ASSERT_TRUE(read("xml", xml, settings));
  EXPECT_EQ(settings.m_streamingMode, StreamingModeEnum::NONE);
  EXPECT_TRUE(settings.m_display == tuned().m_display);
  // A display without its update level reads NONE for it and keeps the other fields.
  DisplayStreamingRemoteSettings display = tuned().m_display;
  ASSERT_TRUE(read("json", "\"s\":{\"dynamicQualityMax\":70}", display));
  EXPECT_EQ(display.m_qualityUpdateLevel, QualityUpdateLevelEnum::NONE);
  EXPECT_EQ(display.m_dynamicQualityMin, 20);
  EXPECT_EQ(display.m_dynamicQualityMax, 70);
  EXPECT_EQ(display.m_disableSmallDynamicArea, TRUE);
}

TEST_F(StreamingSettingsTest, NamesAreExactAndNumbersStandForValuesWithoutOne) {
  struct Case {
    const char* m_json;
    StreamingModeEnum m_mode;
  };
  const Case cases[] = {
      {"\"s\":{\"streamingMode\":\"PREFER_RESPONSIVENESS\"}", StreamingModeEnum::PREFER_RESPONSIVENESS},
      {"\"s\":{\"streamingMode\":\"7\"}", static_cast<StreamingModeEnum>(7)},
      {"\"s\":{\"streamingMode\":\"prefer_quality\"}", StreamingModeEnum::NONE},
      {"\"s\":{\"streamingMode\":\"word\"}", StreamingModeEnum::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_json);
    StreamingRemoteSettings settings;
    ASSERT_TRUE(read("json", c.m_json, settings));
    EXPECT_EQ(settings.m_streamingMode, c.m_mode);
  }
  // A value without a name is written as its number.
  StreamingRemoteSettings unnamed;
  unnamed.m_streamingMode = static_cast<StreamingModeEnum>(9);
  unnamed.m_display.m_qualityUpdateLevel = static_cast<QualityUpdateLevelEnum>(4);
  const std::string json = write("json", unnamed);
  EXPECT_NE(json.find("\"streamingMode\":9"), std::string::npos) << json;
  EXPECT_NE(json.find("\"qualityUpdateLevel\":4"), std::string::npos) << json;
}

TEST_F(StreamingSettingsTest, APeersQualitiesAreBoundedWithAWarning) {
  struct Case {
    int m_min;
    int m_max;
    uint8_t m_expectedMin;
    uint8_t m_expectedMax;
  };
  const Case cases[] = {{10, 95, 10, 95}, {150, 200, 100, 100}, {90, 20, 20, 20}, {120, 50, 50, 50}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    const std::string json = "\"s\":{\"dynamicQualityMin\":" + std::to_string(c.m_min) +
                             ", \"dynamicQualityMax\":" + std::to_string(c.m_max) + "}";
    SCOPED_TRACE(json);
    DisplayStreamingRemoteSettings display;
    const std::string log = zor_core_test::captureStdout([&] { ASSERT_TRUE(read("json", json, display)); });
    EXPECT_EQ(display.m_dynamicQualityMin, c.m_expectedMin);
    EXPECT_EQ(display.m_dynamicQualityMax, c.m_expectedMax);
    const bool bounded = c.m_expectedMin != c.m_min || c.m_expectedMax != c.m_max;
    const std::string warning = "Dynamic quality bounds min:" + std::to_string(c.m_min) + " max:" +
                                std::to_string(c.m_max) + " out of range";
    EXPECT_EQ(zor_core_test::contains(log, warning), bounded) << log;
    EXPECT_EQ(zor_core_test::contains(log, "WARN"), bounded) << log;
  }
}

TEST(RemoteEnumConverters, ConvertBothWaysAndLeaveTheOtherSideAloneOnAMiss) {
  typedef zor::bool_t (*Converter)(String&, uint8_t&, zor::bool_t);
  struct Case {
    Converter m_converter;
    const char* m_name;
    uint8_t m_value;
  };
  const Case named[] = {
      {&zor_convertStreamingModeEnum, "NONE", 0},
      {&zor_convertStreamingModeEnum, "PREFER_RESPONSIVENESS", 1},
      {&zor_convertStreamingModeEnum, "FORCE_LOSSLESS", 3},
      {&zor_convertQualityUpdateLevelEnum, "NONE", 0},
      {&zor_convertQualityUpdateLevelEnum, "LOSSY", 2},
      {&zor_convertRemoteChannelTypeEnum, "TEST", 0},
      {&zor_convertRemoteChannelTypeEnum, "CLIPBOARD", 4},
      {&zor_convertRemoteChannelStatusEnum, "ACCEPTED", 0},
      {&zor_convertRemoteChannelStatusEnum, "OTHER", 3},
  };
  for (const Case& c : named) {
    SCOPED_TRACE(c.m_name);
    String name(c.m_name);
    uint8_t value = 99;
    EXPECT_TRUE(c.m_converter(name, value, TRUE));
    EXPECT_EQ(value, c.m_value);
    String back;
    EXPECT_TRUE(c.m_converter(back, value, FALSE));
    EXPECT_EQ(std::string(back.getData()), c.m_name);
  }
  const Case misses[] = {
      {&zor_convertQualityUpdateLevelEnum, "lossy", 4},
      {&zor_convertStreamingModeEnum, "Prefer_Quality", 4},
      {&zor_convertRemoteChannelTypeEnum, "FILE", 5},
      {&zor_convertRemoteChannelStatusEnum, "", 4},
  };
  for (const Case& c : misses) {
    SCOPED_TRACE(c.m_name);
    String name(c.m_name);
    uint8_t value = 77;
    EXPECT_FALSE(c.m_converter(name, value, TRUE));
    EXPECT_EQ(value, 77);
    uint8_t unnamed = c.m_value;
    EXPECT_FALSE(c.m_converter(name, unnamed, FALSE));
    EXPECT_EQ(std::string(name.getData()), c.m_name);
  }
}

TEST(RemoteConfigurationRecords, KeepTheirDefaultsAndCopyFieldByField) {
  zor::ServerRemoteSettings server;
  EXPECT_EQ(server.m_security.m_authenticationMethod, 3u);
  EXPECT_EQ(server.m_log.m_unnamedValue1, 3u);
  const uint8_t logBytes[9] = {0, 1, 24, 0, 0, 64, 0, 0, 0};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(server.m_log.m_unnamedBytes1[i], logBytes[i]) << i;
  }
  EXPECT_EQ(server.m_display.m_channelEnabled, 0);
  EXPECT_EQ(server.m_display.m_smallDynamicAreaPercent, 0);
  EXPECT_EQ(server.m_display.m_qualityUpdateInterval, 0u);
  EXPECT_EQ(server.m_display.m_qualityUpdateQuality, 0);
  EXPECT_EQ(server.m_display.m_roundTripTimeBudget, 0u);
  EXPECT_EQ(server.m_display.m_qualityUpdateCodecSelection, 0u);
  server.m_audio.m_unnamedText2 = "opus,vorbis";
  server.m_display.m_dynamicQualityMax = 80;
  const zor::ServerRemoteSettings copy = server;
  EXPECT_EQ(std::string(copy.m_audio.m_unnamedText2.getData()), "opus,vorbis");
  EXPECT_EQ(copy.m_display.m_dynamicQualityMax, 80);

  const zor::ClientRemoteSettings client;
  EXPECT_EQ(client.m_log.m_logLevel, zor::LogLevelEnum::INFO);
  EXPECT_EQ(client.m_security.m_defaultVerifyPaths, FALSE);
  EXPECT_EQ(client.m_audio.m_channelEnabled, 0);
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::ClientRemoteSettings>().getData(), "ClientRemoteSettings");
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::MetricsServerRemoteSettings>().getData(),
               "MetricsServerRemoteSettings");
}

}  // namespace zor_remote_settings_test
