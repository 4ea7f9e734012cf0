// The viewer's streaming settings: how the screen is streamed, one sub-record per channel. They
// travel to the server inside the main channel's streaming-settings request, each connection keeps
// a copy, and the viewer keeps them in its saved state. Plain value records: no reference
// counting, copied field by field, serialized as nested structures under their type names.
//
// Every field is written in the second run of a two-pass serializer (the text formats), so in XML
// and JSON "streamingMode" follows the five nested sub-records; the binary formats write it all in
// one run. The enumerations travel as one byte, named in the text formats.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/remote/remote_record_type_name.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"

namespace zor {

// A 32-bit enumeration stored as one byte, named in text formats by the row's converter.
template <typename E>
using FieldEnumByte = FieldEnumKind<E, uint8_t, &RecordFields::writeUInt8, &RecordFields::readUInt8>;

// A streaming sub-record of a channel that has nothing to tune yet: it reads and writes nothing and
// succeeds, so a peer's document may carry it or not.
#define ZOR_EMPTY_STREAMING_REMOTE_SETTINGS(p_name)                                                  \
  struct p_name {                                                                                    \
    bool_t readSerialized(IDeserializer*) { return TRUE; }                                           \
    bool_t writeSerialized(ISerializer*, bool_t, bool_t&) const { return TRUE; }                     \
    bool operator==(const p_name&) const { return true; }                                            \
  };

ZOR_EMPTY_STREAMING_REMOTE_SETTINGS(AudioStreamingRemoteSettings)
ZOR_EMPTY_STREAMING_REMOTE_SETTINGS(InputStreamingRemoteSettings)
ZOR_EMPTY_STREAMING_REMOTE_SETTINGS(ClipboardStreamingRemoteSettings)
ZOR_EMPTY_STREAMING_REMOTE_SETTINGS(FileStreamingRemoteSettings)

#undef ZOR_EMPTY_STREAMING_REMOTE_SETTINGS

// The display's quality bounds and update level. The dynamic quality moves between the two bounds;
// the server main channel narrows them to its own.
struct DisplayStreamingRemoteSettings {
#define ZOR_DISPLAY_STREAMING_REMOTE_SETTINGS_FIELDS(p_row)                                    \
  p_row(UInt8, m_dynamicQualityMin, "dynamicQualityMin", ELEMENT, 30)                          \
  p_row(UInt8, m_dynamicQualityMax, "dynamicQualityMax", ELEMENT, 90)                          \
  p_row(EnumByte<QualityUpdateLevelEnum>, m_qualityUpdateLevel, "qualityUpdateLevel", ELEMENT, \
        QualityUpdateLevelEnum::LOSSLESS, NONE, &zor_convertQualityUpdateLevelEnum)            \
  p_row(Boolean, m_disableSmallDynamicArea, "disableSmallDynamicArea", ELEMENT, FALSE)
  ZOR_RECORD_FIELDS(DisplayStreamingRemoteSettings, ZOR_DISPLAY_STREAMING_REMOTE_SETTINGS_FIELDS)
#undef ZOR_DISPLAY_STREAMING_REMOTE_SETTINGS_FIELDS

  // A key that is absent keeps its field, but for the update level, which reads NONE then. The
  // qualities a peer sends are bounded to 0..100 and a minimum above the maximum is lowered to
  // it, with a WARN line naming both.
  bool_t readSerialized(IDeserializer* p_deserializer);
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;
  bool operator==(const DisplayStreamingRemoteSettings& p_other) const;
};

struct StreamingRemoteSettings {
  AudioStreamingRemoteSettings m_audio;
  DisplayStreamingRemoteSettings m_display;
  InputStreamingRemoteSettings m_input;
  ClipboardStreamingRemoteSettings m_clipboard;
  FileStreamingRemoteSettings m_file;
  StreamingModeEnum m_streamingMode = StreamingModeEnum::PREFER_QUALITY;

  // An absent sub-record keeps what it held; an absent "streamingMode" reads NONE.
  bool_t readSerialized(IDeserializer* p_deserializer);
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;
  bool operator==(const StreamingRemoteSettings& p_other) const;
};

}  // namespace zor

ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(AudioStreamingRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(DisplayStreamingRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(InputStreamingRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(ClipboardStreamingRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(FileStreamingRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(StreamingRemoteSettings)
