// The interfaces of the bases of the seven message families, one family per message stream:
// control (0), main (1), audio (2), display (3), input (4), clipboard (5) and file (6). Each family
// has an event base over IRemoteMessage, a request base over IRequestRemoteMessage and a response
// base over IResponseRemoteMessage; a family's requests are no events of that family, so whoever
// needs a message's family tests all three bases. Each base adds its companion getter only.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/text/string.h"

namespace zor {

typedef ObjectReserved ControlRemoteMessageReserved;

#define ZOR_CONTROL_REMOTE_MESSAGE_OPERATIONS(X)                                           \
  X(PLAIN, ControlRemoteMessageReserved*, getControlRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IControlRemoteMessage, IRemoteMessage, ZOR_CONTROL_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ControlRequestRemoteMessageReserved;

#define ZOR_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                 \
  X(PLAIN, ControlRequestRemoteMessageReserved*, getControlRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IControlRequestRemoteMessage, IRequestRemoteMessage,
                      ZOR_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ControlResponseRemoteMessageReserved;

#define ZOR_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                  \
  X(PLAIN, ControlResponseRemoteMessageReserved*, getControlResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IControlResponseRemoteMessage, IResponseRemoteMessage,
                      ZOR_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved MainRemoteMessageReserved;

#define ZOR_MAIN_REMOTE_MESSAGE_OPERATIONS(X)                                        \
  X(PLAIN, MainRemoteMessageReserved*, getMainRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMainRemoteMessage, IRemoteMessage, ZOR_MAIN_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved MainRequestRemoteMessageReserved;

#define ZOR_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                              \
  X(PLAIN, MainRequestRemoteMessageReserved*, getMainRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMainRequestRemoteMessage, IRequestRemoteMessage, ZOR_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved MainResponseRemoteMessageReserved;

#define ZOR_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                               \
  X(PLAIN, MainResponseRemoteMessageReserved*, getMainResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMainResponseRemoteMessage, IResponseRemoteMessage, ZOR_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioRemoteMessageReserved;

#define ZOR_AUDIO_REMOTE_MESSAGE_OPERATIONS(X)                                         \
  X(PLAIN, AudioRemoteMessageReserved*, getAudioRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioRemoteMessage, IRemoteMessage, ZOR_AUDIO_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioRequestRemoteMessageReserved;

#define ZOR_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                               \
  X(PLAIN, AudioRequestRemoteMessageReserved*, getAudioRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioRequestRemoteMessage, IRequestRemoteMessage, ZOR_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved AudioResponseRemoteMessageReserved;

#define ZOR_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                \
  X(PLAIN, AudioResponseRemoteMessageReserved*, getAudioResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioResponseRemoteMessage, IResponseRemoteMessage, ZOR_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved DisplayRemoteMessageReserved;

#define ZOR_DISPLAY_REMOTE_MESSAGE_OPERATIONS(X)                                           \
  X(PLAIN, DisplayRemoteMessageReserved*, getDisplayRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDisplayRemoteMessage, IRemoteMessage, ZOR_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved DisplayRequestRemoteMessageReserved;

#define ZOR_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                 \
  X(PLAIN, DisplayRequestRemoteMessageReserved*, getDisplayRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDisplayRequestRemoteMessage, IRequestRemoteMessage,
                      ZOR_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved DisplayResponseRemoteMessageReserved;

#define ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                  \
  X(PLAIN, DisplayResponseRemoteMessageReserved*, getDisplayResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDisplayResponseRemoteMessage, IResponseRemoteMessage,
                      ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved InputRemoteMessageReserved;

#define ZOR_INPUT_REMOTE_MESSAGE_OPERATIONS(X)                                         \
  X(PLAIN, InputRemoteMessageReserved*, getInputRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IInputRemoteMessage, IRemoteMessage, ZOR_INPUT_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved InputRequestRemoteMessageReserved;

#define ZOR_INPUT_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                               \
  X(PLAIN, InputRequestRemoteMessageReserved*, getInputRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IInputRequestRemoteMessage, IRequestRemoteMessage, ZOR_INPUT_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved InputResponseRemoteMessageReserved;

#define ZOR_INPUT_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                \
  X(PLAIN, InputResponseRemoteMessageReserved*, getInputResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IInputResponseRemoteMessage, IResponseRemoteMessage, ZOR_INPUT_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ClipboardRemoteMessageReserved;

#define ZOR_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS(X)                                             \
  X(PLAIN, ClipboardRemoteMessageReserved*, getClipboardRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClipboardRemoteMessage, IRemoteMessage, ZOR_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ClipboardRequestRemoteMessageReserved;

#define ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                   \
  X(PLAIN, ClipboardRequestRemoteMessageReserved*, getClipboardRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClipboardRequestRemoteMessage, IRequestRemoteMessage,
                      ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ClipboardResponseRemoteMessageReserved;

#define ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                    \
  X(PLAIN, ClipboardResponseRemoteMessageReserved*, getClipboardResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClipboardResponseRemoteMessage, IResponseRemoteMessage,
                      ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FileRemoteMessageReserved;

#define ZOR_FILE_REMOTE_MESSAGE_OPERATIONS(X)                                        \
  X(PLAIN, FileRemoteMessageReserved*, getFileRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFileRemoteMessage, IRemoteMessage, ZOR_FILE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FileRequestRemoteMessageReserved;

#define ZOR_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                              \
  X(PLAIN, FileRequestRemoteMessageReserved*, getFileRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFileRequestRemoteMessage, IRequestRemoteMessage, ZOR_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FileResponseRemoteMessageReserved;

#define ZOR_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                               \
  X(PLAIN, FileResponseRemoteMessageReserved*, getFileResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFileResponseRemoteMessage, IResponseRemoteMessage, ZOR_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IControlRemoteMessage, "ControlRemoteMessage", Remote, CONTROL_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IControlRequestRemoteMessage, "ControlRequestRemoteMessage",
                             Remote, CONTROL_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IControlResponseRemoteMessage, "ControlResponseRemoteMessage",
                             Remote, CONTROL_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IMainRemoteMessage, "MainRemoteMessage", Remote, MAIN_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IMainRequestRemoteMessage, "MainRequestRemoteMessage", Remote, MAIN_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IMainResponseRemoteMessage, "MainResponseRemoteMessage",
                             Remote, MAIN_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioRemoteMessage, "AudioRemoteMessage", Remote, AUDIO_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioRequestRemoteMessage, "AudioRequestRemoteMessage",
                             Remote, AUDIO_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IAudioResponseRemoteMessage, "AudioResponseRemoteMessage",
                             Remote, AUDIO_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IDisplayRemoteMessage, "DisplayRemoteMessage", Remote, DISPLAY_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IDisplayRequestRemoteMessage, "DisplayRequestRemoteMessage",
                             Remote, DISPLAY_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IDisplayResponseRemoteMessage, "DisplayResponseRemoteMessage",
                             Remote, DISPLAY_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IInputRemoteMessage, "InputRemoteMessage", Remote, INPUT_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IInputRequestRemoteMessage, "InputRequestRemoteMessage",
                             Remote, INPUT_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IInputResponseRemoteMessage, "InputResponseRemoteMessage",
                             Remote, INPUT_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IClipboardRemoteMessage, "ClipboardRemoteMessage", Remote, CLIPBOARD_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IClipboardRequestRemoteMessage, "ClipboardRequestRemoteMessage",
                             Remote, CLIPBOARD_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IClipboardResponseRemoteMessage, "ClipboardResponseRemoteMessage",
                             Remote, CLIPBOARD_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFileRemoteMessage, "FileRemoteMessage", Remote, FILE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFileRequestRemoteMessage, "FileRequestRemoteMessage", Remote, FILE_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFileResponseRemoteMessage, "FileResponseRemoteMessage",
                             Remote, FILE_RESPONSE_REMOTE_MESSAGE)
