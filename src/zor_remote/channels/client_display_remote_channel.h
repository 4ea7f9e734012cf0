// The viewer's end of the display channel: it tells the server which frame codecs the viewer's
// decoders accept (filtered by the client settings), keeps one initialised decoder for every codec
// the server proposes and the viewer can serve, opens and ends the frame streams the server
// announces, each with its decoder context and worker pool, and hands frame slices and cursor
// images to the connection's decode pipelines and layouts and pointer positions to its callbacks.
//
// handleMessage runs on the connection's reader thread; start, stop, updateFrameCodecs and
// getFrameDecoder may run on others. The decoder map and the stream table each have a lock of
// their own, and no path holds both. Neither is held across a call into a decoder, a pool or the
// connection: a frame's decode request, which may wait for the pipeline, runs on references to its
// stream's context and pool taken under the lock.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/picture/frame_layer_type.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/client_stream.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class IFrameDecoderContext;

// One open frame stream: its screen and frame layer.
using ClientFrameStream = ClientStream<IFrameDecoderContext, FrameLayerTypeEnum>;

// The channel keeps nothing that a copy or a document carries; the connection is not retained.
struct ClientDisplayRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IClientDisplayRemoteChannel)

  ClientDisplayRemoteChannelLevel() = default;
  ClientDisplayRemoteChannelLevel(const ClientDisplayRemoteChannelLevel&) = delete;
  ClientDisplayRemoteChannelLevel& operator=(const ClientDisplayRemoteChannelLevel&) = delete;

  void init_This();
  // The decoders, then every frame stream, then the cursor pool.
  void release_This();
  // The decoders and every frame stream, each table taken out under its lock and released
  // without it.
  void dropDecodersAndStreams();

  // The decoders by "%llx|%s" of adapter and codec; null until the first is stored.
  IHashMapOfObjects<String>* m_frameDecoders = nullptr;
  mutable Mutex m_frameDecodersMutex;
  HashMap<uint32_t, ClientFrameStream*> m_frameStreams;
  Mutex m_frameStreamsMutex;
  ThreadPool* m_cursorThreadPool = nullptr;
  IClientToServerRemoteConnection* m_connection = nullptr;
};

class ClientDisplayRemoteChannel
    : public ObjectLevelT<ClientDisplayRemoteChannel, RemoteChannelT<IClientDisplayRemoteChannel>,
                          ClientDisplayRemoteChannelLevel> {
 public:
  // Drops the decoders and the frame streams and sends the codec requests of every usable request
  // of every listed decoder, appended to p_request (or to a new request). FALSE only without a
  // connection.
  bool_t updateFrameCodecs(IFrameCodecsDisplayRequestRemoteMessage* p_request) override;
  bool_t start(IClientToServerRemoteConnection* p_connection) override;
  bool_t stop() override;
  // FALSE without a connection, and for a codec response when no decoder is registered at all.
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  // The decoder chosen for the adapter and codec, with a reference for the caller, or null.
  IFrameDecoder* getFrameDecoder(uint64_t p_adapterID, const String& p_codecName) const override;
  ClientDisplayRemoteChannelReserved* getClientDisplayRemoteChannelReserved() const override {
    return getLevelReserved();
  }

 private:
  bool_t selectFrameDecoders(IRemoteMessage* p_message);
  void handleLayout(IRemoteMessage* p_message);
  void handleFrameUpdate(IRemoteMessage* p_message, DataMessage* p_dataMessage);
  void handleCursorUpdate(IRemoteMessage* p_message, DataMessage* p_dataMessage);
  void handleFrameStreamStart(IRemoteMessage* p_message);
  void handleFrameStreamEnd(IRemoteMessage* p_message);
};

// The decoder key of an adapter and a codec: "%llx|%s", so adapter 0x1002 and "vp9" give "1002|vp9".
String zor_getFrameDecoderKey(uint64_t p_adapterID, const String& p_codecName);

// The size of a frame stream's pool: 4 for SMALL_DYNAMIC, for LARGE_DYNAMIC 4 with a multi-slice
// codec and 1 without, 8 for every other layer.
uint32_t zor_getFrameStreamPoolSize(FrameLayerTypeEnum p_layer, bool_t p_multiSlice);

}  // namespace zor
