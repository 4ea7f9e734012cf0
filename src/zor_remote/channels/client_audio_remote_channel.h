// The viewer's end of the audio channel: it tells the server which audio codecs the viewer's
// decoders accept (one request per codec name, from the decoder that ranks it highest), keeps one
// initialised decoder per codec the server proposes, opens and ends the audio streams the server
// announces, each with its decoder context and decode pool, hands track updates to the
// connection's audio decode pipeline and the audio layout to the connection's callback.
//
// The channel has one lock over its tables and its connection, taken for each look and change and
// never across a decode request, a decoder, a pool or a callback: a track's request runs on
// references to its stream's context and pool taken under the lock, and a stream or decoder that
// leaves the tables goes after the lock is given back. Once stop has taken the tables, a message
// handled meanwhile files nothing. A track the viewer cannot hand to the pipeline is acknowledged
// at once when the server asked for it, so the server's count of tracks in flight never waits for
// a track that will not be played.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/channels/client_stream.h"
#include "zor_remote/channels/remote_channel.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

class AudioCodecInfo;
class IAudioDecoderContext;

// One open audio stream: its audio source and quality type.
using ClientAudioStream = ClientStream<IAudioDecoderContext, AudioQualityTypeEnum>;

struct ClientAudioRemoteChannelLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IClientAudioRemoteChannel)

  ClientAudioRemoteChannelLevel() = default;
  ClientAudioRemoteChannelLevel(const ClientAudioRemoteChannelLevel&) = delete;
  ClientAudioRemoteChannelLevel& operator=(const ClientAudioRemoteChannelLevel&) = delete;

  void init_This();
  // The decoders, then every stream: taken out under the lock, released without it.
  void release_This();
  // Moves both tables out; under the lock.
  void takeTables(IHashMapOfObjects<String>*& p_decoders, HashMap<uint32_t, ClientAudioStream*>& p_streams);
  // Releases what takeTables moved out; without the lock, as a stream's pool joins its workers.
  static void releaseTables(IHashMapOfObjects<String>* p_decoders,
                            HashMap<uint32_t, ClientAudioStream*>& p_streams);
  // The connection, under the lock.
  IClientToServerRemoteConnection* getConnection() const;

  // Codec name to decoder; null until the first decoder is stored.
  IHashMapOfObjects<String>* m_audioDecoders = nullptr;
  HashMap<uint32_t, ClientAudioStream*> m_audioStreams;
  // Not retained.
  IClientToServerRemoteConnection* m_connection = nullptr;
  // Guards every member above.
  mutable Mutex m_mutex;
};

class ClientAudioRemoteChannel
    : public ObjectLevelT<ClientAudioRemoteChannel, RemoteChannelT<IClientAudioRemoteChannel>,
                          ClientAudioRemoteChannelLevel> {
 public:
  // Sends the codec requests; FALSE only without a connection.
  bool_t start(IClientToServerRemoteConnection* p_connection) override;
  bool_t stop() override;
  bool_t handleMessage(IRemoteMessage* p_message, DataMessage* p_dataMessage) override;
  // Valid until stop; the channel keeps its reference.
  IAudioDecoder* getAudioDecoder(const String& p_codecName) const override;
  ClientAudioRemoteChannelReserved* getClientAudioRemoteChannelReserved() const override {
    return getLevelReserved();
  }

 private:
  // Under the channel's lock; the handlers below take it themselves.
  IAudioDecoder* findAudioDecoder(const String& p_codecName) const;
  void selectAudioDecoders(IRemoteMessage* p_message);
  void handleLayoutResponse(IRemoteMessage* p_message);
  void handleTrackUpdate(IRemoteMessage* p_message, DataMessage* p_dataMessage);
  void handleStreamStart(IRemoteMessage* p_message);
  void handleStreamEnd(IRemoteMessage* p_message);
  void acknowledge(uint32_t p_audioStreamID, uint64_t p_audioTrackID);
};

// The size of an audio stream's decode pool: 2 when the agreed codec splits channels, else 1.
uint32_t zor_getAudioStreamPoolSize(const AudioCodecInfo* p_info);

}  // namespace zor
