// The interfaces of the display channel pair. The server end answers the viewer's layout, screen
// and frame-codec requests, sends the frames, cursors and pointer positions that its slicer makes
// and throttles them by their acknowledgements; the viewer end tells the server its codecs, keeps
// the decoders of its frame streams and hands the decoded results to the viewer's callbacks.
//
// Both derive from IRemoteChannel, whose operations come first; the server end declares
// updateNetworkRTT once more, in its inherited slot, so that its wrapper level forwards it itself.
// The order is frozen: plug-ins call the channels through these slots. Operations that need the
// connection answer false, 0 or null while the channel is not started.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/picture/pointer_cursor_type.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/remote/i_remote_channel.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"

namespace zor {

class DataMessage;
class IClientToServerRemoteConnection;
class IFrameCodecsDisplayRequestRemoteMessage;
class IFrameDecoder;
class IFrameEncoder;
class IPackedFrameData;
class IRemoteMessage;
class IServerToClientRemoteConnection;

typedef ObjectReserved ServerDisplayRemoteChannelReserved;
typedef ObjectReserved ClientDisplayRemoteChannelReserved;

// canSendFrameUpdate is false while the stream has eight frames unacknowledged, or its oldest
// unacknowledged frame is older than the server settings' acknowledgement limit;
// canSendCursorFrameUpdate and canSendPointerPosition are false from the eighth unacknowledged
// update on. checkFrameEncodersChanged answers true once after
// the encoders were selected again. startFrameStream answers the new stream's identifier, counted
// from 1, or 0. getFrameEncoderAdapters lists the adapters whose encoders serve frame streams, by
// adapter identifier.
#define ZOR_SERVER_DISPLAY_REMOTE_CHANNEL_OPERATIONS(X)                                                               \
  X(REDECLARED, void, updateNetworkRTT, (int64_t p_rtt), (p_rtt), )                                                     \
  X(CHECKED, bool_t, start, (IServerToClientRemoteConnection * p_connection), (p_connection), )                      \
  X(CHECKED, bool_t, stop, (), (), )                                                                                  \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage * p_message, DataMessage * p_dataMessage),                        \
    (p_message, p_dataMessage), )                                                                                     \
  X(PLAIN, bool_t, canSendFrameUpdate, (uint32_t p_frameStreamID), (p_frameStreamID), )                               \
  X(PLAIN, int64_t, getLastFrameRoundTripTime, (uint32_t p_frameStreamID), (p_frameStreamID), )                       \
  X(PLAIN, uint32_t, getDynamicFramerate, (uint32_t p_frameStreamID), (p_frameStreamID), const)                       \
  X(PLAIN, bool_t, canSendCursorFrameUpdate, (), (), )                                                                \
  X(PLAIN, bool_t, canSendPointerPosition, (), (), )                                                                  \
  X(PLAIN, bool_t, checkFrameEncodersChanged, (), (), )                                                               \
  X(CHECKED, bool_t, sendFrameUpdate,                                                                                 \
    (uint32_t p_frameStreamID, uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested,                            \
     IPackedFrameData* p_packedFrame),                                                                                \
    (p_frameStreamID, p_frameID, p_slice, p_ackRequested, p_packedFrame), )                                           \
  X(CHECKED, bool_t, sendCursorFrameUpdate,                                                                           \
    (uint32_t p_screenIndex, uint64_t p_frameID, const String& p_imageFormat, const Vector2<int32_t>& p_hotSpot,      \
     PointerCursorTypeEnum p_cursorType, const String& p_compressionFormat, uint32_t p_uncompressedSize,              \
     Array<uint8_t>* p_data),                                                                                         \
    (p_screenIndex, p_frameID, p_imageFormat, p_hotSpot, p_cursorType, p_compressionFormat, p_uncompressedSize,       \
     p_data), )                                                                                                       \
  X(CHECKED, bool_t, sendPointerPosition, (double p_x, double p_y), (p_x, p_y), )                                     \
  X(CHECKED, bool_t, sendLayoutChangedEvent, (), (), )                                                                \
  X(PLAIN, uint32_t, startFrameStream, (uint32_t p_screenIndex, uint64_t p_adapterID, FrameLayerTypeEnum p_layer),    \
    (p_screenIndex, p_adapterID, p_layer), )                                                                          \
  X(CHECKED, bool_t, endFrameStream,                                                                                  \
    (uint32_t p_frameStreamID, uint32_t p_screenIndex, FrameLayerTypeEnum p_layer),                                   \
    (p_frameStreamID, p_screenIndex, p_layer), )                                                                      \
  X(PLAIN, uint32_t, getNetworkQuality, (), (), const)                                                                \
  X(PLAIN, IFrameEncoder*, getFrameEncoder, (uint64_t p_adapterID, FrameLayerTypeEnum p_layer),                       \
    (p_adapterID, p_layer), const)                                                                                    \
  X(CHECKED, bool_t, getFrameEncoderAdapters, (HashMap<uint64_t, MonitorAdapter> & p_adapters), (p_adapters), )       \
  X(PLAIN, ServerDisplayRemoteChannelReserved*, getServerDisplayRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IServerDisplayRemoteChannel, IRemoteChannel, ZOR_SERVER_DISPLAY_REMOTE_CHANNEL_OPERATIONS)

// updateFrameCodecs drops the open frame streams and sends the codec requests of every decoder the
// viewer has, in p_request or in a new request when it is null; start sends them at once.
#define ZOR_CLIENT_DISPLAY_REMOTE_CHANNEL_OPERATIONS(X)                                                     \
  X(CHECKED, bool_t, updateFrameCodecs, (IFrameCodecsDisplayRequestRemoteMessage * p_request), (p_request), ) \
  X(CHECKED, bool_t, start, (IClientToServerRemoteConnection * p_connection), (p_connection), )            \
  X(CHECKED, bool_t, stop, (), (), )                                                                        \
  X(CHECKED, bool_t, handleMessage, (IRemoteMessage * p_message, DataMessage * p_dataMessage),              \
    (p_message, p_dataMessage), )                                                                           \
  X(PLAIN, IFrameDecoder*, getFrameDecoder, (uint64_t p_adapterID, const String& p_codecName),              \
    (p_adapterID, p_codecName), const)                                                                      \
  X(PLAIN, ClientDisplayRemoteChannelReserved*, getClientDisplayRemoteChannelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IClientDisplayRemoteChannel, IRemoteChannel, ZOR_CLIENT_DISPLAY_REMOTE_CHANNEL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IServerDisplayRemoteChannel, "ServerDisplayRemoteChannel",
                             Remote, SERVER_DISPLAY_REMOTE_CHANNEL)
ZOR_INTERFACE_TRAITS_BY_GUID(IClientDisplayRemoteChannel, "ClientDisplayRemoteChannel",
                             Remote, CLIENT_DISPLAY_REMOTE_CHANNEL)
