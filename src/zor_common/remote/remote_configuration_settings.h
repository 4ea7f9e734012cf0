// The configuration records of the two ends of a connection: ServerRemoteSettings, held by the
// server end and handed to its components, and ClientRemoteSettings, filled from the viewer's
// settings and handed to its connection. One sub-record per kind of setting, in the same nine
// kinds on both sides. They live in memory only, so they are ordinary value records: copied field
// by field, never serialized. Fields whose meaning belongs to other components keep their widths
// and defaults under placeholder names until those components name them.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/remote/remote_record_type_name.h"
#include "zor_common/text/string.h"

namespace zor {

struct TransportServerRemoteSettings {};

struct AudioServerRemoteSettings {
  String m_unnamedText1;
  // The second and third texts are the comma-separated preference lists of the lossy and of the
  // lossless audio codecs, the third byte the limit of unacknowledged track updates a stream may
  // have; the audio channel names them.
  String m_unnamedText2;
  String m_unnamedText3;
  uint8_t m_unnamedByte1 = 0;
  uint8_t m_unnamedByte2 = 0;
  uint8_t m_unnamedByte3 = 0;
  uint8_t m_channelEnabled = 0;
};

struct DisplayServerRemoteSettings {
  // Screens per second a screen grabber captures (0: as fast as the encoding side asks).
  uint16_t m_screenCaptureFramerate = 0;
  // The encoder modules (as the encoders name their library) and the codecs the display channel
  // may choose from, each a comma-separated list.
  String m_frameEncoderModules;
  String m_frameCodecNames;
  // The comma-separated library names of the screen captures a grabber may choose; empty allows
  // none.
  String m_screenCaptures;
  // The kind of codec wanted for each frame layer, a FrameCodecSelectionEnum value.
  uint32_t m_smallDynamicCodecSelection = 0;
  uint32_t m_largeDynamicCodecSelection = 0;
  uint32_t m_qualityUpdateCodecSelection = 0;
  // The server's bounds on the viewer's dynamic quality.
  uint8_t m_dynamicQualityMin = 0;
  uint8_t m_dynamicQualityMax = 0;
  // Frames per second a stream may reach (0: no limit), and the frame round-trip time in
  // milliseconds that the network quality and the flow control measure against (0: no budget).
  uint16_t m_maxFramerate = 0;
  uint16_t m_roundTripTimeBudget = 0;
  // The slicer's frame layers: the largest share of changed blocks, in percent, that still goes to
  // the small dynamic layer (0 switches it off); the quality-update layer's switch, the
  // milliseconds between its passes of a screen, the Mbit/s it may use, the milliseconds after
  // which a block sent lossy is due again, and the encoder quality it sends at. m_maxFramerate
  // above also caps the large dynamic layer.
  uint8_t m_smallDynamicAreaPercent = 0;
  uint8_t m_qualityUpdate = 0;
  uint32_t m_qualityUpdateInterval = 0;
  uint32_t m_qualityUpdateBandwidth = 0;
  uint32_t m_qualityUpdateDelay = 0;
  uint8_t m_qualityUpdateQuality = 0;
  uint8_t m_channelEnabled = 0;
};

struct InputServerRemoteSettings {
  uint8_t m_channelEnabled = 0;
};

struct ClipboardServerRemoteSettings {
  uint8_t m_channelEnabled = 0;
};

struct FileServerRemoteSettings {
  uint8_t m_channelEnabled = 0;
  // The directory below which the peer may send files of its own accord, with "/" at its end or
  // without; empty: only the files this side fetched are accepted.
  String m_receiveDirectory;
};

struct SecurityServerRemoteSettings {
  String m_unnamedText1;
  String m_unnamedText2;
  // The authentication method the server end applies.
  uint32_t m_authenticationMethod = 3;
};

struct MetricsServerRemoteSettings {};

struct LogServerRemoteSettings {
  uint32_t m_unnamedValue1 = 3;
  uint8_t m_unnamedBytes1[9] = {0, 1, 24, 0, 0, 64, 0, 0, 0};
};

struct ServerRemoteSettings {
  TransportServerRemoteSettings m_transport;
  AudioServerRemoteSettings m_audio;
  DisplayServerRemoteSettings m_display;
  InputServerRemoteSettings m_input;
  ClipboardServerRemoteSettings m_clipboard;
  FileServerRemoteSettings m_file;
  SecurityServerRemoteSettings m_security;
  MetricsServerRemoteSettings m_metrics;
  LogServerRemoteSettings m_log;
};

struct TransportClientRemoteSettings {};

struct AudioClientRemoteSettings {
  uint8_t m_channelEnabled = 0;
};

struct DisplayClientRemoteSettings {
  // The decoder libraries and the codec names the viewer may ask for, comma-separated, and whether
  // a codec request that names a hardware device may be used.
  String m_codecModules = String("ffmpeg, turbojpeg, stb_image, qoi");
  String m_codecNames = String("av1, h264, vp9, mpeg1video, jpeg, qoi");
  uint8_t m_hardwareDecoding = 1;
  uint8_t m_channelEnabled = 0;
};

struct InputClientRemoteSettings {
  uint8_t m_channelEnabled = 0;
};

struct ClipboardClientRemoteSettings {
  uint8_t m_channelEnabled = 0;
};

struct FileClientRemoteSettings {
  uint8_t m_channelEnabled = 0;
  // The directory below which the peer may send files of its own accord, with "/" at its end or
  // without; empty: only the files this side fetched are accepted.
  String m_receiveDirectory;
};

struct SecurityClientRemoteSettings {
  String m_selfSignedCertificates;
  String m_caBundles;
  bool_t m_defaultVerifyPaths = FALSE;
};

struct MetricsClientRemoteSettings {};

struct LogClientRemoteSettings {
  LogLevelEnum m_logLevel = LogLevelEnum::INFO;
};

struct ClientRemoteSettings {
  TransportClientRemoteSettings m_transport;
  AudioClientRemoteSettings m_audio;
  DisplayClientRemoteSettings m_display;
  InputClientRemoteSettings m_input;
  ClipboardClientRemoteSettings m_clipboard;
  FileClientRemoteSettings m_file;
  SecurityClientRemoteSettings m_security;
  MetricsClientRemoteSettings m_metrics;
  LogClientRemoteSettings m_log;
};

}  // namespace zor

ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(TransportServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(AudioServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(DisplayServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(InputServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(ClipboardServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(FileServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(MetricsServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(SecurityServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(LogServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(ServerRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(TransportClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(AudioClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(DisplayClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(InputClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(ClipboardClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(FileClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(MetricsClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(SecurityClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(LogClientRemoteSettings)
ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(ClientRemoteSettings)
