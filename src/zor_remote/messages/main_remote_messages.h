// The main family's messages (stream 1): the viewer asks for each channel it wants and the server
// answers with the channel's status; the viewer hands over its streaming settings, which the server
// acknowledges; either end pings and the other pongs, so the sender measures the round trip.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"

namespace zor {

struct ChannelMainRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IChannelMainRequestRemoteMessage)
#define ZOR_CHANNEL_MAIN_REQUEST_FIELDS(p_row)                                                                  \
  p_row(EnumByte<RemoteChannelTypeEnum>, m_type, "type", ATTRIBUTE, RemoteChannelTypeEnum::TEST, GET_SET(getType, setType), \
        &zor_convertRemoteChannelTypeEnum)
  ZOR_RECORD_FIELDS(ChannelMainRequestRemoteMessageLevel, ZOR_CHANNEL_MAIN_REQUEST_FIELDS)
#undef ZOR_CHANNEL_MAIN_REQUEST_FIELDS
};

class ChannelMainRequestRemoteMessage
    : public ObjectLevelT<ChannelMainRequestRemoteMessage, MainRequestRemoteMessageT<IChannelMainRequestRemoteMessage>,
                          ChannelMainRequestRemoteMessageLevel> {
 public:
  ChannelMainRequestRemoteMessageReserved* getChannelMainRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// A response read without "status" says OTHER: only a truncated or forged body lacks it, and it
// must not read as an accepted channel.
struct ChannelMainResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IChannelMainResponseRemoteMessage)
#define ZOR_CHANNEL_MAIN_RESPONSE_FIELDS(p_row)                                                                 \
  p_row(EnumByte<RemoteChannelTypeEnum>, m_type, "type", ATTRIBUTE, RemoteChannelTypeEnum::TEST, GET_SET(getType, setType), \
        &zor_convertRemoteChannelTypeEnum)                                                                      \
  p_row(EnumByte<RemoteChannelStatusEnum>, m_status, "status", ATTRIBUTE, RemoteChannelStatusEnum::ACCEPTED,    \
        GET_SET(getStatus, setStatus),                                                                                        \
        &zor_convertRemoteChannelStatusEnum)
  ZOR_RECORD_FIELDS(ChannelMainResponseRemoteMessageLevel, ZOR_CHANNEL_MAIN_RESPONSE_FIELDS)
#undef ZOR_CHANNEL_MAIN_RESPONSE_FIELDS

  bool_t readSerialized_This(IDeserializer* p_deserializer);
};

class ChannelMainResponseRemoteMessage
    : public ObjectLevelT<ChannelMainResponseRemoteMessage,
                          MainResponseRemoteMessageT<IChannelMainResponseRemoteMessage>,
                          ChannelMainResponseRemoteMessageLevel> {
 public:
  ChannelMainResponseRemoteMessageReserved* getChannelMainResponseRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// The settings held by value under "settings", a nested structure of type name
// "StreamingRemoteSettings"; a request without them carries the defaults.
struct StreamingSettingsMainRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IStreamingSettingsMainRequestRemoteMessage)

  StreamingRemoteSettings m_settings;

  void init_This() { m_settings = StreamingRemoteSettings(); }
  void release_This() {}
  void copy_This(const StreamingSettingsMainRequestRemoteMessageLevel& p_src) { m_settings = p_src.m_settings; }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);
};

class StreamingSettingsMainRequestRemoteMessage
    : public ObjectLevelT<StreamingSettingsMainRequestRemoteMessage,
                          MainRequestRemoteMessageT<IStreamingSettingsMainRequestRemoteMessage>,
                          StreamingSettingsMainRequestRemoteMessageLevel> {
 public:
  const StreamingRemoteSettings& getSettings() const override { return getLevel().m_settings; }
  StreamingRemoteSettings& getMutableSettings() override { return getLevel().m_settings; }
  void setSettings(const StreamingRemoteSettings& p_settings) override { getLevel().m_settings = p_settings; }
  StreamingSettingsMainRequestRemoteMessageReserved* getStreamingSettingsMainRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

}  // namespace zor

ZOR_DEFINE_EMPTY_REMOTE_LEVEL(StreamingSettingsMainResponseRemoteMessage, MainResponseRemoteMessage)
ZOR_DEFINE_EMPTY_REMOTE_LEVEL(PingMainRemoteMessage, MainRemoteMessage)
ZOR_DEFINE_EMPTY_REMOTE_LEVEL(PongMainRemoteMessage, MainRemoteMessage)
