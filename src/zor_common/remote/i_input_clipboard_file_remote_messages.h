// The interfaces of the input (stream 4), clipboard (stream 5) and file (stream 6) families'
// messages: the viewer's mouse and keyboard events, which travel under "@100" and "@101"; the
// clipboard items with their data updates and the fetch of a file of the other side's clipboard
// file list; and the items and data blocks of a file transfer with the receiver's answers. Data
// travel as the message's payload, not as fields.
//
// Each field has its accessors in the field's order (see i_display_remote_messages.h); the
// companion getter comes last. The order is frozen: plug-ins call through these slots.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message_families.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"

namespace zor {

// A movement when movement is set, else a wheel turn when wheelDelta is not 0, else a change of
// the button states; an absolute movement goes to position, a relative one by it.
typedef ObjectReserved MouseEventInputRemoteMessageReserved;

#define ZOR_MOUSE_EVENT_INPUT_REMOTE_MESSAGE_OPERATIONS(X)                                                  \
  X(PLAIN, InputPressStateEnum, getLeftButtonState, (), (), const)                                          \
  X(PLAIN, void, setLeftButtonState, (InputPressStateEnum p_leftButtonState), (p_leftButtonState), )        \
  X(PLAIN, InputPressStateEnum, getMiddleButtonState, (), (), const)                                        \
  X(PLAIN, void, setMiddleButtonState, (InputPressStateEnum p_middleButtonState), (p_middleButtonState), )  \
  X(PLAIN, InputPressStateEnum, getRightButtonState, (), (), const)                                         \
  X(PLAIN, void, setRightButtonState, (InputPressStateEnum p_rightButtonState), (p_rightButtonState), )     \
  X(PLAIN, const Vector2<double>&, getPosition, (), (), const)                                              \
  X(PLAIN, Vector2<double>&, getMutablePosition, (), (), )                                                  \
  X(PLAIN, void, setPosition, (const Vector2<double>& p_position), (p_position), )                          \
  X(PLAIN, int32_t, getWheelDelta, (), (), const)                                                           \
  X(PLAIN, void, setWheelDelta, (int32_t p_wheelDelta), (p_wheelDelta), )                                   \
  X(PLAIN, bool_t, isMovement, (), (), const)                                                               \
  X(PLAIN, void, setMovement, (bool_t p_movement), (p_movement), )                                          \
  X(PLAIN, bool_t, isAbsolute, (), (), const)                                                               \
  X(PLAIN, void, setAbsolute, (bool_t p_absolute), (p_absolute), )                                          \
  X(PLAIN, MouseEventInputRemoteMessageReserved*, getMouseEventInputRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMouseEventInputRemoteMessage, IInputRemoteMessage,
                      ZOR_MOUSE_EVENT_INPUT_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved KeyboardEventInputRemoteMessageReserved;

#define ZOR_KEYBOARD_EVENT_INPUT_REMOTE_MESSAGE_OPERATIONS(X)                                                    \
  X(PLAIN, const String&, getCharacter, (), (), const)                                                           \
  X(PLAIN, void, setCharacter, (const String& p_character), (p_character), )                                     \
  X(PLAIN, bool_t, isKeyPress, (), (), const)                                                                    \
  X(PLAIN, void, setKeyPress, (bool_t p_keyPress), (p_keyPress), )                                               \
  X(PLAIN, KeyboardSectionEnum, getSection, (), (), const)                                                       \
  X(PLAIN, void, setSection, (KeyboardSectionEnum p_section), (p_section), )                                     \
  X(PLAIN, bool_t, isSpecial, (), (), const)                                                                     \
  X(PLAIN, void, setSpecial, (bool_t p_special), (p_special), )                                                  \
  X(PLAIN, KeyboardEventInputRemoteMessageReserved*, getKeyboardEventInputRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IKeyboardEventInputRemoteMessage, IInputRemoteMessage,
                      ZOR_KEYBOARD_EVENT_INPUT_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ItemBeginClipboardRemoteMessageReserved;

#define ZOR_ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS(X)                                                    \
  X(PLAIN, ItemBeginClipboardRemoteMessageReserved*, getItemBeginClipboardRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IItemBeginClipboardRemoteMessage, IClipboardRemoteMessage,
                      ZOR_ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved DataUpdateClipboardRemoteMessageReserved;

#define ZOR_DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS(X)                                                     \
  X(PLAIN, ClipboardDataTypeEnum, getDataType, (), (), const)                                                      \
  X(PLAIN, void, setDataType, (ClipboardDataTypeEnum p_dataType), (p_dataType), )                                  \
  X(PLAIN, const String&, getCustomDataFormat, (), (), const)                                                      \
  X(PLAIN, void, setCustomDataFormat, (const String& p_customDataFormat), (p_customDataFormat), )                  \
  X(PLAIN, const String&, getCompressionFormat, (), (), const)                                                     \
  X(PLAIN, void, setCompressionFormat, (const String& p_compressionFormat), (p_compressionFormat), )               \
  X(PLAIN, uint32_t, getUncompressedSize, (), (), const)                                                           \
  X(PLAIN, void, setUncompressedSize, (uint32_t p_uncompressedSize), (p_uncompressedSize), )                       \
  X(PLAIN, DataUpdateClipboardRemoteMessageReserved*, getDataUpdateClipboardRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDataUpdateClipboardRemoteMessage, IClipboardRemoteMessage,
                      ZOR_DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ItemEndClipboardRemoteMessageReserved;

#define ZOR_ITEM_END_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS(X)                                                  \
  X(PLAIN, ItemEndClipboardRemoteMessageReserved*, getItemEndClipboardRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IItemEndClipboardRemoteMessage, IClipboardRemoteMessage,
                      ZOR_ITEM_END_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved FetchClipboardFileRequestRemoteMessageReserved;

#define ZOR_FETCH_CLIPBOARD_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                          \
  X(PLAIN, const String&, getRelativePath, (), (), const)                                                                      \
  X(PLAIN, void, setRelativePath, (const String& p_relativePath), (p_relativePath), )                                          \
  X(PLAIN, const String&, getDirectoryPath, (), (), const)                                                                     \
  X(PLAIN, void, setDirectoryPath, (const String& p_directoryPath), (p_directoryPath), )                                       \
  X(PLAIN, const String&, getFileName, (), (), const)                                                                          \
  X(PLAIN, void, setFileName, (const String& p_fileName), (p_fileName), )                                                      \
  X(PLAIN, FetchClipboardFileRequestRemoteMessageReserved*, getFetchClipboardFileRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFetchClipboardFileRequestRemoteMessage, IClipboardRequestRemoteMessage,
                      ZOR_FETCH_CLIPBOARD_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)

// A new fetch response holds OTHER until its status is set; the file responses hold SUCCESS.
typedef ObjectReserved FetchClipboardFileResponseRemoteMessageReserved;

#define ZOR_FETCH_CLIPBOARD_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                           \
  X(PLAIN, SendFileResponseStatusEnum, getStatus, (), (), const)                                                                 \
  X(PLAIN, void, setStatus, (SendFileResponseStatusEnum p_status), (p_status), )                                                 \
  X(PLAIN, FetchClipboardFileResponseRemoteMessageReserved*, getFetchClipboardFileResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFetchClipboardFileResponseRemoteMessage, IClipboardResponseRemoteMessage,
                      ZOR_FETCH_CLIPBOARD_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ItemBeginFileRequestRemoteMessageReserved;

#define ZOR_ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                     \
  X(PLAIN, const String&, getFileName, (), (), const)                                                                \
  X(PLAIN, void, setFileName, (const String& p_fileName), (p_fileName), )                                            \
  X(PLAIN, const String&, getDirectoryPath, (), (), const)                                                           \
  X(PLAIN, void, setDirectoryPath, (const String& p_directoryPath), (p_directoryPath), )                             \
  X(PLAIN, bool_t, isDirectory, (), (), const)                                                                       \
  X(PLAIN, void, setDirectory, (bool_t p_directory), (p_directory), )                                                \
  X(PLAIN, uint64_t, getFileSize, (), (), const)                                                                     \
  X(PLAIN, void, setFileSize, (uint64_t p_fileSize), (p_fileSize), )                                                 \
  X(PLAIN, ItemBeginFileRequestRemoteMessageReserved*, getItemBeginFileRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IItemBeginFileRequestRemoteMessage, IFileRequestRemoteMessage,
                      ZOR_ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ItemBeginFileResponseRemoteMessageReserved;

#define ZOR_ITEM_BEGIN_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                      \
  X(PLAIN, SendFileResponseStatusEnum, getStatus, (), (), const)                                                       \
  X(PLAIN, void, setStatus, (SendFileResponseStatusEnum p_status), (p_status), )                                       \
  X(PLAIN, ItemBeginFileResponseRemoteMessageReserved*, getItemBeginFileResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IItemBeginFileResponseRemoteMessage, IFileResponseRemoteMessage,
                      ZOR_ITEM_BEGIN_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved DataUpdateFileRequestRemoteMessageReserved;

#define ZOR_DATA_UPDATE_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                      \
  X(PLAIN, const String&, getCompressionFormat, (), (), const)                                                         \
  X(PLAIN, void, setCompressionFormat, (const String& p_compressionFormat), (p_compressionFormat), )                   \
  X(PLAIN, uint32_t, getUncompressedSize, (), (), const)                                                               \
  X(PLAIN, void, setUncompressedSize, (uint32_t p_uncompressedSize), (p_uncompressedSize), )                           \
  X(PLAIN, DataUpdateFileRequestRemoteMessageReserved*, getDataUpdateFileRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDataUpdateFileRequestRemoteMessage, IFileRequestRemoteMessage,
                      ZOR_DATA_UPDATE_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved DataUpdateFileResponseRemoteMessageReserved;

#define ZOR_DATA_UPDATE_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                       \
  X(PLAIN, SendFileResponseStatusEnum, getStatus, (), (), const)                                                         \
  X(PLAIN, void, setStatus, (SendFileResponseStatusEnum p_status), (p_status), )                                         \
  X(PLAIN, DataUpdateFileResponseRemoteMessageReserved*, getDataUpdateFileResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDataUpdateFileResponseRemoteMessage, IFileResponseRemoteMessage,
                      ZOR_DATA_UPDATE_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ItemEndFileRequestRemoteMessageReserved;

#define ZOR_ITEM_END_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS(X)                                                   \
  X(PLAIN, ItemEndFileRequestRemoteMessageReserved*, getItemEndFileRequestRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IItemEndFileRequestRemoteMessage, IFileRequestRemoteMessage,
                      ZOR_ITEM_END_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)

typedef ObjectReserved ItemEndFileResponseRemoteMessageReserved;

#define ZOR_ITEM_END_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS(X)                                                    \
  X(PLAIN, SendFileResponseStatusEnum, getStatus, (), (), const)                                                   \
  X(PLAIN, void, setStatus, (SendFileResponseStatusEnum p_status), (p_status), )                                   \
  X(PLAIN, ItemEndFileResponseRemoteMessageReserved*, getItemEndFileResponseRemoteMessageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IItemEndFileResponseRemoteMessage, IFileResponseRemoteMessage,
                      ZOR_ITEM_END_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IMouseEventInputRemoteMessage, "@100", Remote, MOUSE_EVENT_INPUT_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IKeyboardEventInputRemoteMessage, "@101", Remote, KEYBOARD_EVENT_INPUT_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IItemBeginClipboardRemoteMessage, "ItemBeginClipboardRemoteMessage",
                             Remote, ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IDataUpdateClipboardRemoteMessage, "DataUpdateClipboardRemoteMessage",
                             Remote, DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IItemEndClipboardRemoteMessage, "ItemEndClipboardRemoteMessage",
                             Remote, ITEM_END_CLIPBOARD_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFetchClipboardFileRequestRemoteMessage, "FetchClipboardFileRequestRemoteMessage",
                             Remote, FETCH_CLIPBOARD_FILE_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IFetchClipboardFileResponseRemoteMessage, "FetchClipboardFileResponseRemoteMessage",
                             Remote, FETCH_CLIPBOARD_FILE_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IItemBeginFileRequestRemoteMessage, "ItemBeginFileRequestRemoteMessage",
                             Remote, ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IItemBeginFileResponseRemoteMessage, "ItemBeginFileResponseRemoteMessage",
                             Remote, ITEM_BEGIN_FILE_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IDataUpdateFileRequestRemoteMessage, "DataUpdateFileRequestRemoteMessage",
                             Remote, DATA_UPDATE_FILE_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IDataUpdateFileResponseRemoteMessage, "DataUpdateFileResponseRemoteMessage",
                             Remote, DATA_UPDATE_FILE_RESPONSE_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IItemEndFileRequestRemoteMessage, "ItemEndFileRequestRemoteMessage",
                             Remote, ITEM_END_FILE_REQUEST_REMOTE_MESSAGE)
ZOR_INTERFACE_TRAITS_BY_GUID(IItemEndFileResponseRemoteMessage, "ItemEndFileResponseRemoteMessage",
                             Remote, ITEM_END_FILE_RESPONSE_REMOTE_MESSAGE)
