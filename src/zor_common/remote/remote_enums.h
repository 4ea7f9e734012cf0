// The enumerations of the remote protocol whose values have names: the streaming mode and the
// quality-update level of the streaming settings, and the channel type and channel status of the
// main channel's channel requests. Each is 32 bits wide in memory and travels as one byte; its
// converter lets the text formats store the name, while the binary formats (and so every message
// on the wire) carry the number.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

enum class StreamingModeEnum : uint32_t {
  NONE = 0,
  PREFER_RESPONSIVENESS = 1,
  PREFER_QUALITY = 2,
  FORCE_LOSSLESS = 3,
};

enum class QualityUpdateLevelEnum : uint32_t {
  NONE = 0,
  DISABLED = 1,
  LOSSY = 2,
  LOSSLESS = 3,
};

// The channel that a channel request or response is about. The file channel's value has no name,
// so text formats write it as the number 5.
enum class RemoteChannelTypeEnum : uint32_t {
  TEST = 0,
  AUDIO = 1,
  DISPLAY = 2,
  INPUT = 3,
  CLIPBOARD = 4,
  FILE = 5,
};

// OTHER is never sent by this system; it is also what a response read without its status says,
// so a missing field never reads as an accepted channel.
enum class RemoteChannelStatusEnum : uint32_t {
  ACCEPTED = 0,
  UNSUPPORTED = 1,
  DISABLED = 2,
  OTHER = 3,
};

// How the server end checks the viewer's credentials, and what the receiver of a main-channel
// action does with its main channel; both travel as one byte.
enum class AuthenticationMethodEnum : uint32_t {
  NONE = 0,
  AGENT = 1,
  USER = 2,
  SYSTEM = 3,
};

enum class MainChannelActionEnum : uint32_t {
  NONE = 0,
  START = 1,
  STOP = 2,
  RESET = 3,
};

// The outcome of a file transfer or a clipboard file fetch, as the receiving side answers it and
// as the sender's completion callback receives it.
enum class SendFileResponseStatusEnum : uint32_t {
  SUCCESS = 0,
  ACCESS_DENIED = 1,
  DIRECTORY_NOT_FOUND = 2,
  CANNOT_WRITE = 3,
  OUT_OF_SPACE = 4,
  CANNOT_FINALIZE = 5,
  CANNOT_RENAME = 6,
  OTHER = 7,
};

// The outcomes of the display channel's screen start, screen end and layout change.
enum class ScreenStartStatusEnum : uint32_t {
  SUCCESS = 0,
  MONITOR_NOT_FOUND = 1,
  GRABBER_ERROR = 2,
  DISPLAY_UNAVAILABLE = 3,
  OTHER = 4,
};

enum class ScreenEndStatusEnum : uint32_t {
  SUCCESS = 0,
  NOT_STARTED = 1,
  DISPLAY_UNAVAILABLE = 2,
  OTHER = 3,
};

enum class ChangeLayoutStatusEnum : uint32_t {
  SUCCESS = 0,
  UNSUPPORTED = 1,
  PARTIAL = 2,
  FAILED = 3,
  OTHER = 4,
};

// What a clipboard data update carries.
enum class ClipboardDataTypeEnum : uint32_t {
  NONE = 0,
  STRING = 1,
  IMAGE = 2,
  CUSTOM = 3,
  FILE_LIST = 4,
};

}  // namespace zor

// With p_toValue the exact, upper-case name in p_name gives p_value, otherwise p_value gives its
// name. A name or number outside the enumeration answers FALSE and leaves the other argument as
// it was. The tables are filled once, by the first call of any thread.
zor::bool_t zor_convertStreamingModeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertQualityUpdateLevelEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
// Names the values 0 to 4 only.
zor::bool_t zor_convertRemoteChannelTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertRemoteChannelStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
