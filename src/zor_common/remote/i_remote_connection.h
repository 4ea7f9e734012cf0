// The interfaces through which the channels, the server components and the applications reach a
// remote connection: IRemoteConnection, what both ends offer (sending, the task queue, the
// streaming settings, the last error), IServerToClientRemoteConnection, the server's end of one
// viewer, and IClientToServerRemoteConnection, the viewer's end with the callbacks through which
// the viewer receives what the server sends.
//
// The operations follow IObject's, each level's after its base's, and their order is frozen: the
// plug-ins call connections through these slots. Operations that follow a companion getter were
// appended after it and keep their places. Getters of strings and records hand out the member;
// a channel setter releases the channel held before and takes a reference to the new one (null
// clears it); a channel getter hands out the member without a reference; a callback getter gives
// the pointer its setter stored, null while none is set.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/text/string.h"

namespace zor {

// Builds three connection interfaces from operation lists and declares the callback types that
// those lists store and hand out. At the server's end, tracks, frame slices and cursors go in
// through the encode requests to be sent; at the viewer's end, received ones go through the decode
// requests and come out at the receive callbacks. Both ends share the base's sending, task queue,
// streaming settings and single last error. Callbacks belong in place before start or connect
// brings in the transport, because an event that occurs while its pointer is null has no receiver.
class AsyncData;
// receiveMessage takes a reference to a DataMessage pointer, so it returns two results: the
// recreated message as its value and the raw one through the argument. The viewer's decode
// requests then take a raw message as p_message, because the packed bytes are its payload and not
// a field of the recreated message.
class DataMessage;
class DisplayLayout;
// The contexts are arguments of each request, not state reachable through the connection. Encoder
// contexts appear only in the server's requests and decoder contexts only in the viewer's, and the
// cursor requests take neither.
class IAudioDecoderContext;
class IAudioEncoderContext;
class IAudioGrabber;
class IAudioTrack;
// The channel getters have the same names at both ends but return different types, so they stand
// in the two derived interfaces; code that holds only an IRemoteConnection cannot reach a channel.
// As a getter adds no reference, a caller that keeps the pointer must take one itself:
// setAudioChannel with null releases the connection's reference, and that may be the last one.
class IClientAudioRemoteChannel;
class IClientClipboardRemoteChannel;
class IClientDisplayRemoteChannel;
class IClientFileRemoteChannel;
class IClientInputRemoteChannel;
// Named ahead of its definition because the callback types take a pointer to it, while its own
// operation list in turn takes those callback types.
class IClientToServerRemoteConnection;
// The transport goes in through connect, or through start at the server's end, and no operation
// hands it out again. Users of a connection therefore send through sendMessage or
// sendMessageAsync.
class IClientTransport;
// Only a getter exists for the clipboard manager: neither start nor a setter takes one. The
// server's end also has lockClipboardUpdate and unlockClipboardUpdate, which return nothing, so
// code that locks must reach the unlock on its failure paths too, or isClipboardUpdateLocked may
// go on answering true.
class IClipboardManager;
// Only frameDecodeRequest takes a diffmap; frameEncodeRequest has no such parameter.
class IDiffmap;
class IDisplayHandler;
class IFrameDecoderContext;
class IFrameEncoderContext;
class IImage;
// The two directions treat a cursor differently. cursorFrameEncodeRequest takes the finished
// object, whereas cursorFrameDecodeRequest takes its parts (image format, hot spot, cursor type,
// compression format and unpacked size) with the packed bytes in p_message, and the viewer's
// callback receives an object again.
class IPointerCursorData;
class IServerAudioRemoteChannel;
// If this channel is absent, fetchClipboardFileAsync has already run its callback with OTHER when
// it answers false. A caller that cleans up both in the callback and after a false answer would do
// so twice for one request.
class IServerClipboardRemoteChannel;
class IServerDisplayRemoteChannel;
class IServerFileRemoteChannel;
class IServerInputRemoteChannel;
// Whether setClientOwnership sends a notice depends on the flag held before. If it is already
// true, (true, false) queues nothing, (true, true) queues the notice again, and (false, false)
// queues one because the value changed. p_force therefore serves a viewer that has to be told the
// present state even though nothing changed.
class IServerToClientRemoteConnection;
class IServerTransport;
// The system display, the audio grabber and the display handler are arguments of start and have
// getters but no setters, so this interface offers no way to exchange one of them while the
// connection runs.
class ISystemDisplay;
// Unpacked pixels enter frameEncodeRequest and leave through the viewer's frame callback. In
// between, frameDecodeRequest needs the width, the height and p_uncompressedSize beside the packed
// bytes. That size is 32 bits wide, so it must stay below 4 GiB: a picture of 3840 by 2160 at four
// bytes a pixel takes 33,177,600 bytes.
class IUnpackedFrameData;
// A task gets the queue as its second argument beside its data. The queue holds a reference of its
// own to that data, so the caller of pushBackNewTask still has to release the one it holds.
class TaskQueue;
// The pool is named in each encode or decode request. Work in a pool can finish out of order:
// slice 1 may be decoded before slice 0. The connection still delivers the decoded results in
// request order, so a receive callback need not sort them.
class ThreadPool;

// A task of the connection's task queue.
typedef void (*RemoteConnectionTask_FUNC)(AsyncData* p_data, TaskQueue* p_queue);

// Called once when a file transfer or a clipboard file fetch ends, after the connection's last
// error was set to the transfer's final message.
typedef void (*ServerSendFileCallback_FUNC)(IServerToClientRemoteConnection* p_connection,
                                            SendFileResponseStatusEnum p_status);
// Differs from the server's type only in the connection it names, so one function cannot serve
// both ends without a cast. The status tells how the transfer ended and getLastError gives the
// text. The connection has one last error and hands it out by reference, so a callback that wants
// to keep the text should copy it before another operation replaces it.
typedef void (*ClientSendFileCallback_FUNC)(IClientToServerRemoteConnection* p_connection,
                                            SendFileResponseStatusEnum p_status);

// The server end's callbacks. In passthrough mode every message after admission goes to the
// passthrough callback, with its payload bytes, instead of the connection's own handling; the ping
// callback runs after the main channel recorded a ping; the status callback follows the steps of
// the connection's thread; the session-selection callback chooses the session of an authenticated
// user and answers false with the reason in p_error.
typedef void (*ServerEventPassthroughMessage_FUNC)(IServerToClientRemoteConnection* p_connection,
                                                   IRemoteMessage* p_message, const void* p_payload,
                                                   uint64_t p_payloadSize);
// The ping is recorded before this runs, so getLastPingTime can be read inside the callback for
// the ping just received. Nothing is returned, so the callback cannot refuse a ping.
typedef void (*ServerEventPing_FUNC)(IServerToClientRemoteConnection* p_connection);
// Unlike the viewer's status callback this one returns nothing, so it cannot end the connection by
// its answer; that takes a call of stop. The status is a plain number, and the values 1 to 4
// listed for the viewer's callback are not stated for this one.
typedef void (*ServerEventStatus_FUNC)(IServerToClientRemoteConnection* p_connection, uint32_t p_status);
// The two const strings are input and the other two are output: on true the choice is read from
// p_selectedSession, on false the reason from p_error. It is needed as soon as a user has been
// authenticated, so it has to be installed before the connection gets that far.
// setEventSelectSession stores it, and the list has no getter to read it back.
typedef bool_t (*ServerEventSelectSession_FUNC)(IServerToClientRemoteConnection* p_connection,
                                                const String& p_sessionID, const String& p_username,
                                                String& p_selectedSession, String& p_error);

// The viewer end's callbacks, called by the connection and its channels on their own threads; the
// decoded tracks, frames and cursors arrive in request order. Only the results of the status and
// the clipboard-file-path callbacks are looked at: a false status answer stops the connection, and
// the path callback answers whether it found the local path of a relative path.
typedef bool_t (*ClientEventReceiveAudioTrack_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                    uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality,
                                                    uint32_t p_audioStreamID, uint64_t p_audioTrackID,
                                                    uint8_t p_channel, bool_t p_ackRequested, IAudioTrack* p_track);
// The source index is the only key here. A track also names its quality, stream and channel, so a
// receiver has to match a layout to its tracks by p_sourceIndex.
typedef bool_t (*ClientEventReceiveAudioLayout_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                     uint32_t p_sourceIndex, uint32_t p_numOfChannels,
                                                     uint32_t p_samplesPerSec, AudioTypeBitsEnum p_format,
                                                     AudioModelEnum p_model, AudioOrderEnum p_order);
// One call delivers one slice, so a frame cut into four slices takes four calls with the same
// p_frameID and different p_slice values. p_slice has 8 bits and can tell at most 256 slices
// apart. The server's encode request has p_lastSlice, but neither this callback nor
// frameDecodeRequest does, so the arguments do not show that a frame is complete. p_ackRequested
// has its counterpart in the decode request.
typedef bool_t (*ClientEventReceiveFrame_FUNC)(IClientToServerRemoteConnection* p_connection, uint32_t p_screenIndex,
                                               FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                                               uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested,
                                               int64_t p_decodeTime, IUnpackedFrameData* p_frame);
// Delivers the cursor's picture, not its place, which comes through the pointer position callback.
// The number is called p_cursorFrameID here and p_frameID in cursorFrameDecodeRequest; it is
// separate from the p_frameID of the picture frames.
typedef bool_t (*ClientEventReceivePointerCursorData_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                           uint32_t p_screenIndex, uint64_t p_cursorFrameID,
                                                           IPointerCursorData* p_cursor);
// No screen index is passed, so the position cannot be taken as relative to a numbered screen. The
// coordinates are signed and can express a point left of or above the origin, such as (-200, 50).
typedef bool_t (*ClientEventReceivePointerPosition_FUNC)(IClientToServerRemoteConnection* p_connection, int32_t p_x,
                                                         int32_t p_y);
// Carries no content, only the connection. A receiver that gathers several forms of one item can
// start an empty collection here and finish it in the end callback.
typedef bool_t (*ClientEventBeginClipboardItem_FUNC)(IClientToServerRemoteConnection* p_connection);
// The text is passed by reference, so a receiver that needs it after returning has to copy it.
typedef bool_t (*ClientEventReceiveClipboardString_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                         const String& p_text);
typedef bool_t (*ClientEventReceiveClipboardImage_FUNC)(IClientToServerRemoteConnection* p_connection, IImage* p_image);
// p_format must be kept with the bytes, because they do not show by themselves how they are to be
// read.
typedef bool_t (*ClientEventReceiveClipboardCustomData_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                             const String& p_format, Array<unsigned char>* p_data);
// What arrives is a list of descriptors; a file itself is obtained with fetchClipboardFileAsync by
// its relative path. A list can also come back to the end that sent it, and the server's end
// recognises this with isEchoedClipboardFileList: the same list counts as an echo three seconds
// after it was sent, but not after six, when it is treated as a different one.
typedef bool_t (*ClientEventReceiveClipboardFileList_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                           List<ClipboardFileDescriptor>* p_files);
// p_localPath is output and counts only when the answer is true; a false answer says that the
// relative path is unknown here. At the server's end the same question is answered by an
// operation, resolveClipboardFileSourcePath, and not by a callback.
typedef bool_t (*ClientEventGetClipboardFilePath_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                       const String& p_relativePath, String& p_localPath);
// Has the same signature as the begin callback, so the compiler does not notice when the two are
// exchanged in their setters.
typedef bool_t (*ClientEventEndClipboardItem_FUNC)(IClientToServerRemoteConnection* p_connection);
// The round-trip time in milliseconds.
typedef bool_t (*ClientEventUpdateNetworkLatency_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                       uint32_t p_latency);
// The layout and the rectangle come in one call, so a receiver can replace both together and never
// combine a new layout with an old rectangle. Both are references and have to be copied if they
// are kept.
typedef bool_t (*ClientEventReceiveDisplayLayout_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                       const DisplayLayout& p_layout,
                                                       const Rect<int>& p_virtualScreenRect);
// The payload comes as a plain pointer, so p_payloadSize is the only statement of its length. The
// mode is chosen by the p_passthrough argument of connect and can be asked for with isPassthrough;
// installing this callback does not switch it on.
typedef void (*ClientEventPassthroughMessage_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                   IRemoteMessage* p_message, const void* p_payload,
                                                   uint64_t p_payloadSize);
// 1 the connection ended or failed, 2 credentials are needed, 3 before each authentication
// attempt, 4 connected.
typedef bool_t (*ClientEventStatus_FUNC)(IClientToServerRemoteConnection* p_connection, uint32_t p_status);
// The signature is identical to those of the connection status and the latency callbacks, so
// passing a function to the wrong setter compiles. The mistake matters because the answers are
// treated differently: false from the connection status callback stops the connection, while the
// answer given here is not looked at. The status values 1 to 4 belong to the connection and must
// not be read into p_status here.
typedef bool_t (*ClientEventDisplayChannelStatus_FUNC)(IClientToServerRemoteConnection* p_connection,
                                                       uint32_t p_status);

// The three names are aliases of one type, so the compiler does not keep them apart and functions
// cannot be overloaded on them. That is why each level's companion getter has a name of its own
// instead of overriding its base's.
typedef ObjectReserved RemoteConnectionReserved;
// In the server's list the companion getter is not the last row: getSessionID, setSessionID,
// setEventSelectSession and getStreamingSettingsCopy follow it. Moving them up beside related
// operations would shift the slots behind them, so a further operation belongs after
// getStreamingSettingsCopy.
typedef ObjectReserved ServerToClientRemoteConnectionReserved;
// In the viewer's list only the two session identifier operations follow the companion getter. It
// has no counterpart of getStreamingSettingsCopy, so the streaming settings are read here through
// the base's getters, which hand out the member itself and not a copy.
typedef ObjectReserved ClientToServerRemoteConnectionReserved;

// sendMessage sends at once on the stream of the message's family (a request first gets its
// identifier); receiveMessage gives the next message recreated by class, with the raw message in
// p_dataMessage, or null. The task queue takes a reference to p_data; p_delay is in microseconds.
#define ZOR_REMOTE_CONNECTION_OPERATIONS(X)                                                                \
  X(PLAIN, IRemoteMessage*, receiveMessage, (DataMessage * &p_dataMessage), (p_dataMessage), )            \
  X(CHECKED, bool_t, sendMessage, (IRemoteMessage * p_message, Array<unsigned char> * p_payload),          \
    (p_message, p_payload), )                                                                              \
  X(CHECKED, bool_t, pushBackNewTask,                                                                      \
    (RemoteConnectionTask_FUNC p_callback, AsyncData * p_data, bool_t p_ownThread, uint64_t p_delay),      \
    (p_callback, p_data, p_ownThread, p_delay), )                                                          \
  X(PLAIN, bool_t, isPassthrough, (), (), const)                                                           \
  X(PLAIN, void*, getUserData, (), (), const)                                                              \
  X(PLAIN, const StreamingRemoteSettings&, getStreamingSettings, (), (), const)                            \
  X(PLAIN, StreamingRemoteSettings&, getMutableStreamingSettings, (), (), )                                \
  X(PLAIN, void, setStreamingSettings, (const StreamingRemoteSettings& p_settings), (p_settings), )        \
  X(PLAIN, const String&, getLastError, (), (), const)                                                     \
  X(PLAIN, void, setLastError, (const String& p_error), (p_error), )                                       \
  X(PLAIN, RemoteConnectionReserved*, getRemoteConnectionReserved, (), (), const)

// Adding a row to this list, even at its end, moves the slots of both derived interfaces. It has
// eleven rows, so sendMessageAsync is the twelfth operation after IObject's; with one more row it
// would be the thirteenth, and a plug-in built earlier would call the wrong function. Additions
// therefore go to the ends of the derived lists. Units need care as well: p_delay is in
// microseconds, so half a second is 500000, while the latency callback counts milliseconds and
// updateNetworkRTT takes nanoseconds.
ZOR_DECLARE_INTERFACE(IRemoteConnection, IObject, ZOR_REMOTE_CONNECTION_OPERATIONS)

// sendMessageAsync queues the send on the task queue with references of its own, so the caller
// releases its reference in every case. The encode requests queue one track, frame slice or cursor
// for encoding and sending. fetchClipboardFileAsync without a clipboard channel or with an empty
// relative path sets the last error, calls p_callback with OTHER and answers false.
// setClientOwnership queues the notice to the viewer only when the flag changed or p_force is set.
// isEchoedClipboardFileList answers whether p_files is the list this end last sent, at most five
// seconds ago. getStreamingSettingsCopy answers the streaming settings as one whole request set
// them, taken under the connection's lock: the read of a thread other than the one that handles
// the main channel (the slicer's).
#define ZOR_SERVER_TO_CLIENT_REMOTE_CONNECTION_OPERATIONS(X)                                                          \
  X(CHECKED, bool_t, sendMessageAsync, (IRemoteMessage * p_message, Array<unsigned char> * p_payload),                \
    (p_message, p_payload), )                                                                                         \
  X(CHECKED, bool_t, audioEncodeRequest,                                                                              \
    (uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID, uint64_t p_audioTrackID,       \
     uint8_t p_channel, bool_t p_ackRequested, IAudioEncoderContext * p_encoderContext, ThreadPool * p_pool,          \
     IAudioTrack * p_track),                                                                                          \
    (p_sourceIndex, p_quality, p_audioStreamID, p_audioTrackID, p_channel, p_ackRequested, p_encoderContext, p_pool,  \
     p_track), )                                                                                                      \
  X(CHECKED, bool_t, frameEncodeRequest,                                                                              \
    (uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID, uint64_t p_frameID,                \
     uint8_t p_slice, bool_t p_lastSlice, IFrameEncoderContext * p_encoderContext, ThreadPool * p_pool,               \
     IUnpackedFrameData * p_frame),                                                                                   \
    (p_screenIndex, p_layer, p_frameStreamID, p_frameID, p_slice, p_lastSlice, p_encoderContext, p_pool, p_frame), )  \
  X(CHECKED, bool_t, cursorFrameEncodeRequest,                                                                        \
    (uint32_t p_screenIndex, uint64_t p_cursorFrameID, ThreadPool * p_pool, IPointerCursorData * p_cursor),           \
    (p_screenIndex, p_cursorFrameID, p_pool, p_cursor), )                                                             \
  X(CHECKED, bool_t, sendFileAsync,                                                                                   \
    (const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,                         \
     ServerSendFileCallback_FUNC p_callback, void* p_userData),                                                       \
    (p_sourceFilePath, p_directoryPath, p_fileName, p_callback, p_userData), )                                        \
  X(CHECKED, bool_t, fetchClipboardFileAsync,                                                                         \
    (const String& p_relativePath, const String& p_directoryPath, const String& p_fileName,                           \
     ServerSendFileCallback_FUNC p_callback),                                                                         \
    (p_relativePath, p_directoryPath, p_fileName, p_callback), )                                                      \
  X(CHECKED, bool_t, start,                                                                                           \
    (IServerTransport * p_transport, bool_t p_passthrough, void* p_userData, bool_t p_agent,                          \
     ISystemDisplay* p_display, IAudioGrabber* p_audioGrabber, IDisplayHandler* p_displayHandler),                    \
    (p_transport, p_passthrough, p_userData, p_agent, p_display, p_audioGrabber, p_displayHandler), )                 \
  X(CHECKED, bool_t, stop, (), (), )                                                                                  \
  X(PLAIN, void, switchDesktop, (), (), )                                                                             \
  X(PLAIN, void, setClientOwnership, (bool_t p_ownership, bool_t p_force), (p_ownership, p_force), )                  \
  X(PLAIN, IServerAudioRemoteChannel*, getAudioChannel, (), (), const)                                                \
  X(PLAIN, void, setAudioChannel, (IServerAudioRemoteChannel * p_channel), (p_channel), )                             \
  X(PLAIN, IServerDisplayRemoteChannel*, getDisplayChannel, (), (), const)                                            \
  X(PLAIN, void, setDisplayChannel, (IServerDisplayRemoteChannel * p_channel), (p_channel), )                         \
  X(PLAIN, IServerInputRemoteChannel*, getInputChannel, (), (), const)                                                \
  X(PLAIN, void, setInputChannel, (IServerInputRemoteChannel * p_channel), (p_channel), )                             \
  X(PLAIN, IServerClipboardRemoteChannel*, getClipboardChannel, (), (), const)                                        \
  X(PLAIN, void, setClipboardChannel, (IServerClipboardRemoteChannel * p_channel), (p_channel), )                     \
  X(PLAIN, IServerFileRemoteChannel*, getFileChannel, (), (), const)                                                  \
  X(PLAIN, void, setFileChannel, (IServerFileRemoteChannel * p_channel), (p_channel), )                               \
  X(PLAIN, ISystemDisplay*, getSystemDisplay, (), (), const)                                                          \
  X(PLAIN, IAudioGrabber*, getAudioGrabber, (), (), const)                                                            \
  X(PLAIN, IDisplayHandler*, getDisplayHandler, (), (), const)                                                        \
  X(PLAIN, IClipboardManager*, getClipboardManager, (), (), const)                                                    \
  X(PLAIN, const ServerRemoteSettings&, getServerSettings, (), (), const)                                             \
  X(PLAIN, ServerRemoteSettings&, getMutableServerSettings, (), (), )                                                 \
  X(PLAIN, void, setServerSettings, (const ServerRemoteSettings& p_settings), (p_settings), )                         \
  X(PLAIN, const GUID_t&, getAgentGUID, (), (), const)                                                                \
  X(PLAIN, GUID_t&, getMutableAgentGUID, (), (), )                                                                    \
  X(PLAIN, void, setAgentGUID, (const GUID_t& p_guid), (p_guid), )                                                    \
  X(PLAIN, const String&, getUsername, (), (), const)                                                                 \
  X(PLAIN, const String&, getClientMachineUserID, (), (), const)                                                      \
  X(PLAIN, void, lockClipboardUpdate, (), (), )                                                                       \
  X(PLAIN, void, unlockClipboardUpdate, (), (), )                                                                     \
  X(PLAIN, bool_t, isClipboardUpdateLocked, (), (), const)                                                            \
  X(PLAIN, bool_t, hasClientOwnership, (), (), const)                                                                 \
  X(PLAIN, int64_t, getLastPingTime, (), (), const)                                                                   \
  X(PLAIN, bool_t, resolveClipboardFileSourcePath, (const String& p_relativePath, String& p_sourcePath),              \
    (p_relativePath, p_sourcePath), const)                                                                            \
  X(PLAIN, bool_t, isEchoedClipboardFileList, (const List<ClipboardFileDescriptor>& p_files), (p_files), )            \
  X(PLAIN, ServerEventPassthroughMessage_FUNC, getEventPassthroughMessage, (), (), const)                             \
  X(PLAIN, ServerEventPing_FUNC, getEventPing, (), (), const)                                                         \
  X(PLAIN, ServerEventStatus_FUNC, getEventStatus, (), (), const)                                                     \
  X(PLAIN, void, setEventPassthroughMessage, (ServerEventPassthroughMessage_FUNC p_callback), (p_callback), )         \
  X(PLAIN, void, setEventPing, (ServerEventPing_FUNC p_callback), (p_callback), )                                     \
  X(PLAIN, void, setEventStatus, (ServerEventStatus_FUNC p_callback), (p_callback), )                                 \
  X(PLAIN, ServerToClientRemoteConnectionReserved*, getServerToClientRemoteConnectionReserved, (), (), const)         \
  X(PLAIN, const String&, getSessionID, (), (), const)                                                                \
  X(PLAIN, void, setSessionID, (const String& p_sessionID), (p_sessionID), )                                          \
  X(PLAIN, void, setEventSelectSession, (ServerEventSelectSession_FUNC p_callback), (p_callback), )                 \
  X(PLAIN, StreamingRemoteSettings, getStreamingSettingsCopy, (), (), const)

ZOR_DECLARE_INTERFACE(IServerToClientRemoteConnection, IRemoteConnection,
                      ZOR_SERVER_TO_CLIENT_REMOTE_CONNECTION_OPERATIONS)

// The decode requests queue one received track, frame slice or cursor (its packed bytes are the
// payload of p_message) for decoding; the results reach the matching callback in request order.
#define ZOR_CLIENT_TO_SERVER_REMOTE_CONNECTION_OPERATIONS(X)                                                          \
  X(CHECKED, bool_t, sendMessageAsync, (IRemoteMessage * p_message, Array<unsigned char> * p_payload),                \
    (p_message, p_payload), )                                                                                         \
  X(CHECKED, bool_t, audioDecodeRequest,                                                                              \
    (uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID, uint64_t p_audioTrackID,       \
     uint8_t p_channel, bool_t p_ackRequested, IAudioDecoderContext * p_decoderContext, ThreadPool * p_pool,          \
     DataMessage * p_message, uint8_t p_numOfChannels, uint64_t p_numOfSamples, uint32_t p_samplesPerSec,             \
     uint32_t p_codecSampleRate, AudioTypeBitsEnum p_codecAudioFormat, AudioModelEnum p_codecAudioModel,              \
     uint32_t p_timeWindow, uint32_t p_uncompressedSize, bool_t p_keyTrack),                                          \
    (p_sourceIndex, p_quality, p_audioStreamID, p_audioTrackID, p_channel, p_ackRequested, p_decoderContext, p_pool,  \
     p_message, p_numOfChannels, p_numOfSamples, p_samplesPerSec, p_codecSampleRate, p_codecAudioFormat,              \
     p_codecAudioModel, p_timeWindow, p_uncompressedSize, p_keyTrack), )                                              \
  X(CHECKED, bool_t, frameDecodeRequest,                                                                              \
    (uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID, uint64_t p_frameID,                \
     uint8_t p_slice, bool_t p_ackRequested, IFrameDecoderContext * p_decoderContext, ThreadPool * p_pool,            \
     DataMessage * p_message, uint32_t p_width, uint32_t p_height, uint64_t p_videoFrameID, IDiffmap * p_diffmap,     \
     uint32_t p_uncompressedSize),                                                                                    \
    (p_screenIndex, p_layer, p_frameStreamID, p_frameID, p_slice, p_ackRequested, p_decoderContext, p_pool,           \
     p_message, p_width, p_height, p_videoFrameID, p_diffmap, p_uncompressedSize), )                                  \
  X(CHECKED, bool_t, cursorFrameDecodeRequest,                                                                        \
    (uint32_t p_screenIndex, uint64_t p_frameID, const String& p_imageFormat, const Vector2<int>& p_hotSpot,          \
     PointerCursorTypeEnum p_cursorType, const String& p_compressionFormat, uint32_t p_uncompressedSize,              \
     ThreadPool* p_pool, DataMessage* p_message),                                                                     \
    (p_screenIndex, p_frameID, p_imageFormat, p_hotSpot, p_cursorType, p_compressionFormat, p_uncompressedSize,       \
     p_pool, p_message), )                                                                                            \
  X(CHECKED, bool_t, sendFileAsync,                                                                                   \
    (const String& p_sourceFilePath, const String& p_directoryPath, const String& p_fileName,                         \
     ClientSendFileCallback_FUNC p_callback, void* p_userData),                                                       \
    (p_sourceFilePath, p_directoryPath, p_fileName, p_callback, p_userData), )                                        \
  X(CHECKED, bool_t, fetchClipboardFileAsync,                                                                         \
    (const String& p_relativePath, const String& p_directoryPath, const String& p_fileName,                           \
     ClientSendFileCallback_FUNC p_callback),                                                                         \
    (p_relativePath, p_directoryPath, p_fileName, p_callback), )                                                      \
  X(CHECKED, bool_t, connect, (IClientTransport * p_transport, bool_t p_passthrough, void* p_userData),               \
    (p_transport, p_passthrough, p_userData), )                                                                       \
  X(CHECKED, bool_t, disconnect, (), (), )                                                                            \
  X(PLAIN, const String&, getUsername, (), (), const)                                                                 \
  X(PLAIN, void, setUsername, (const String& p_username), (p_username), )                                             \
  X(PLAIN, const String&, getPassword, (), (), const)                                                                 \
  X(PLAIN, void, setPassword, (const String& p_password), (p_password), )                                             \
  X(PLAIN, IClientAudioRemoteChannel*, getAudioChannel, (), (), const)                                                \
  X(PLAIN, void, setAudioChannel, (IClientAudioRemoteChannel * p_channel), (p_channel), )                             \
  X(PLAIN, IClientDisplayRemoteChannel*, getDisplayChannel, (), (), const)                                            \
  X(PLAIN, void, setDisplayChannel, (IClientDisplayRemoteChannel * p_channel), (p_channel), )                         \
  X(PLAIN, IClientInputRemoteChannel*, getInputChannel, (), (), const)                                                \
  X(PLAIN, void, setInputChannel, (IClientInputRemoteChannel * p_channel), (p_channel), )                             \
  X(PLAIN, IClientClipboardRemoteChannel*, getClipboardChannel, (), (), const)                                        \
  X(PLAIN, void, setClipboardChannel, (IClientClipboardRemoteChannel * p_channel), (p_channel), )                     \
  X(PLAIN, IClientFileRemoteChannel*, getFileChannel, (), (), const)                                                  \
  X(PLAIN, void, setFileChannel, (IClientFileRemoteChannel * p_channel), (p_channel), )                               \
  X(PLAIN, const ClientRemoteSettings&, getClientSettings, (), (), const)                                             \
  X(PLAIN, ClientRemoteSettings&, getMutableClientSettings, (), (), )                                                 \
  X(PLAIN, void, setClientSettings, (const ClientRemoteSettings& p_settings), (p_settings), )                         \
  X(PLAIN, const String&, getMachineUserID, (), (), const)                                                            \
  X(PLAIN, void, setMachineUserID, (const String& p_machineUserID), (p_machineUserID), )                              \
  X(PLAIN, bool_t, hasClientOwnership, (), (), const)                                                                 \
  X(PLAIN, ClientEventReceiveAudioTrack_FUNC, getEventReceiveAudioTrack, (), (), const)                               \
  X(PLAIN, ClientEventReceiveAudioLayout_FUNC, getEventReceiveAudioLayout, (), (), const)                             \
  X(PLAIN, ClientEventReceiveFrame_FUNC, getEventReceiveFrame, (), (), const)                                         \
  X(PLAIN, ClientEventReceivePointerCursorData_FUNC, getEventReceivePointerCursorData, (), (), const)                 \
  X(PLAIN, ClientEventReceivePointerPosition_FUNC, getEventReceivePointerPosition, (), (), const)                     \
  X(PLAIN, ClientEventBeginClipboardItem_FUNC, getEventBeginClipboardItem, (), (), const)                             \
  X(PLAIN, ClientEventReceiveClipboardString_FUNC, getEventReceiveClipboardString, (), (), const)                     \
  X(PLAIN, ClientEventReceiveClipboardImage_FUNC, getEventReceiveClipboardImage, (), (), const)                       \
  X(PLAIN, ClientEventReceiveClipboardCustomData_FUNC, getEventReceiveClipboardCustomData, (), (), const)             \
  X(PLAIN, ClientEventReceiveClipboardFileList_FUNC, getEventReceiveClipboardFileList, (), (), const)                 \
  X(PLAIN, ClientEventGetClipboardFilePath_FUNC, getEventGetClipboardFilePath, (), (), const)                         \
  X(PLAIN, ClientEventEndClipboardItem_FUNC, getEventEndClipboardItem, (), (), const)                                 \
  X(PLAIN, ClientEventUpdateNetworkLatency_FUNC, getEventUpdateNetworkLatency, (), (), const)                         \
  X(PLAIN, ClientEventReceiveDisplayLayout_FUNC, getEventReceiveDisplayLayout, (), (), const)                         \
  X(PLAIN, ClientEventPassthroughMessage_FUNC, getEventPassthroughMessage, (), (), const)                             \
  X(PLAIN, ClientEventStatus_FUNC, getEventStatus, (), (), const)                                                     \
  X(PLAIN, ClientEventDisplayChannelStatus_FUNC, getEventDisplayChannelStatus, (), (), const)                         \
  X(PLAIN, void, setEventReceiveAudioTrack, (ClientEventReceiveAudioTrack_FUNC p_callback), (p_callback), )           \
  X(PLAIN, void, setEventReceiveAudioLayout, (ClientEventReceiveAudioLayout_FUNC p_callback), (p_callback), )         \
  X(PLAIN, void, setEventReceiveFrame, (ClientEventReceiveFrame_FUNC p_callback), (p_callback), )                     \
  X(PLAIN, void, setEventReceivePointerCursorData, (ClientEventReceivePointerCursorData_FUNC p_callback),             \
    (p_callback), )                                                                                                   \
  X(PLAIN, void, setEventReceivePointerPosition, (ClientEventReceivePointerPosition_FUNC p_callback), (p_callback), ) \
  X(PLAIN, void, setEventBeginClipboardItem, (ClientEventBeginClipboardItem_FUNC p_callback), (p_callback), )         \
  X(PLAIN, void, setEventReceiveClipboardString, (ClientEventReceiveClipboardString_FUNC p_callback), (p_callback), ) \
  X(PLAIN, void, setEventReceiveClipboardImage, (ClientEventReceiveClipboardImage_FUNC p_callback), (p_callback), )   \
  X(PLAIN, void, setEventReceiveClipboardCustomData, (ClientEventReceiveClipboardCustomData_FUNC p_callback),         \
    (p_callback), )                                                                                                   \
  X(PLAIN, void, setEventReceiveClipboardFileList, (ClientEventReceiveClipboardFileList_FUNC p_callback),             \
    (p_callback), )                                                                                                   \
  X(PLAIN, void, setEventGetClipboardFilePath, (ClientEventGetClipboardFilePath_FUNC p_callback), (p_callback), )     \
  X(PLAIN, void, setEventEndClipboardItem, (ClientEventEndClipboardItem_FUNC p_callback), (p_callback), )             \
  X(PLAIN, void, setEventUpdateNetworkLatency, (ClientEventUpdateNetworkLatency_FUNC p_callback), (p_callback), )     \
  X(PLAIN, void, setEventReceiveDisplayLayout, (ClientEventReceiveDisplayLayout_FUNC p_callback), (p_callback), )     \
  X(PLAIN, void, setEventPassthroughMessage, (ClientEventPassthroughMessage_FUNC p_callback), (p_callback), )         \
  X(PLAIN, void, setEventStatus, (ClientEventStatus_FUNC p_callback), (p_callback), )                                 \
  X(PLAIN, void, setEventDisplayChannelStatus, (ClientEventDisplayChannelStatus_FUNC p_callback), (p_callback), )     \
  X(PLAIN, ClientToServerRemoteConnectionReserved*, getClientToServerRemoteConnectionReserved, (), (), const)         \
  X(PLAIN, const String&, getSessionID, (), (), const)                                                                \
  X(PLAIN, void, setSessionID, (const String& p_sessionID), (p_sessionID), )

ZOR_DECLARE_INTERFACE(IClientToServerRemoteConnection, IRemoteConnection,
                      ZOR_CLIENT_TO_SERVER_REMOTE_CONNECTION_OPERATIONS)

}  // namespace zor

// Each interface has its own name and class identifier, the base included, so the two ends can be
// told apart although both are also an IRemoteConnection. An entry copied for a new interface
// needs both values changed, or two interfaces would share one identity.
ZOR_INTERFACE_TRAITS_BY_GUID(IRemoteConnection, "RemoteConnection", Remote, REMOTE_CONNECTION)
ZOR_INTERFACE_TRAITS_BY_GUID(IServerToClientRemoteConnection, "ServerToClientRemoteConnection",
                             Remote, SERVER_TO_CLIENT_REMOTE_CONNECTION)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientToServerRemoteConnection, "ClientToServerRemoteConnection",
                             Remote, CLIENT_TO_SERVER_REMOTE_CONNECTION)
