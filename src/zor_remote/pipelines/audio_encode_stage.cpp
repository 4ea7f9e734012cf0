#include "zor_remote/pipelines/audio_encode_stage.h"

#include <utility>

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_encoder_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/os/time.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_remote_connection.h"

namespace zor {

AudioEncodeRequestThreadData::AudioEncodeRequestThreadData(IServerToClientRemoteConnection* p_connection,
                                                           uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality,
                                                           uint32_t p_audioStreamID, uint64_t p_audioTrackID,
                                                           uint8_t p_channel, bool_t p_ackRequested,
                                                           IAudioEncoderContext* p_audioEncoderContext,
                                                           IAudioTrack* p_audioTrack)
    : m_connection(p_connection),
      m_sourceIndex(p_sourceIndex),
      m_quality(p_quality),
      m_audioStreamID(p_audioStreamID),
      m_audioTrackID(p_audioTrackID),
      m_channel(p_channel),
      m_ackRequested(p_ackRequested),
      m_audioEncoderContext(RefPtr<IAudioEncoderContext>::share(p_audioEncoderContext)),
      m_audioTrack(RefPtr<IAudioTrack>::share(p_audioTrack)),
      m_encodeTime(0),
      m_channelGone(FALSE) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_audioEncoderContext != NULL);
  ZOR_ASSERT(p_audioTrack != NULL);
}

AudioEncodeRequestThreadData::~AudioEncodeRequestThreadData() = default;

void zor_encodeAudioRequest(AudioEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  ZOR_ASSERT(p_record->m_connection != NULL);
  ZOR_ASSERT(p_record->m_audioEncoderContext != NULL);
  const char* qualityName = zor_getAudioQualityTypeString(p_record->m_quality);
  {
    RefPtr<IServerAudioRemoteChannel> channel = RefPtr<IServerAudioRemoteChannel>::adopt(
        zor_acquireEncodeAudioChannel(static_cast<const EncodeChannelSource*>(p_context), p_record->m_connection));
    if (channel == nullptr) {
      ZOR_LOG_WARN("Unable to send audio track:%llu (channel:%u) in source:%u for quality type:%s: no audio channel. "
                   "Track dropped",
                   (unsigned long long)p_record->m_audioTrackID, (unsigned int)p_record->m_channel,
                   p_record->m_sourceIndex, qualityName);
      p_record->m_channelGone = TRUE;
      return;
    }
  }
  const int64_t start = zor_getCurrentTime();
  RefPtr<IPackedAudioData> packedAudio =
      RefPtr<IPackedAudioData>::adopt(p_record->m_audioEncoderContext->encode(p_record->m_audioTrack.get()));
  if (packedAudio == nullptr) {
    ZOR_LOG_WARN("Unable to encode audio track:%llu (channel:%u) in source:%u for quality type:%s",
                 (unsigned long long)p_record->m_audioTrackID, (unsigned int)p_record->m_channel,
                 p_record->m_sourceIndex, qualityName);
    return;
  }
  p_record->m_encodeTime = zor_getCurrentTime() - start;
  p_record->m_packedAudio = std::move(packedAudio);
}

void zor_sendEncodedAudio(AudioEncodeRequestThreadData* p_record, void* p_context) {
  ZOR_ASSERT(p_record != NULL);
  if (p_record->m_packedAudio == nullptr) {
    return;
  }
  const char* qualityName = zor_getAudioQualityTypeString(p_record->m_quality);
  RefPtr<IServerAudioRemoteChannel> channel = RefPtr<IServerAudioRemoteChannel>::adopt(
      zor_acquireEncodeAudioChannel(static_cast<const EncodeChannelSource*>(p_context), p_record->m_connection));
  if (channel == nullptr) {
    ZOR_LOG_WARN("Unable to send audio track:%llu (channel:%u) in source:%u for quality type:%s: no audio channel. "
                 "Track dropped",
                 (unsigned long long)p_record->m_audioTrackID, (unsigned int)p_record->m_channel,
                 p_record->m_sourceIndex, qualityName);
    return;
  }
  const Array<uint8_t>* bytes = p_record->m_packedAudio->getPackedData();
  ZOR_LOG_DEBUG("Encoded audio track:%llu (channel:%u) in %lf ms. Send audio in source:%u for quality type:%s to "
                "client with payload size:%llu",
                (unsigned long long)p_record->m_audioTrackID, (unsigned int)p_record->m_channel,
                p_record->m_encodeTime / 1e6, p_record->m_sourceIndex, qualityName,
                (unsigned long long)(bytes != nullptr ? bytes->getSize() : 0));
  (void)channel->sendTrackUpdate(p_record->m_audioStreamID, p_record->m_audioTrackID, p_record->m_channel,
                                 p_record->m_ackRequested, p_record->m_packedAudio.get());
  p_record->m_packedAudio.reset();
}

bool_t zor_requestAudioEncode(AudioEncodePipeline& p_pipeline, IServerToClientRemoteConnection* p_connection,
                              uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID,
                              uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                              IAudioEncoderContext* p_encoderContext, ThreadPool* p_pool, IAudioTrack* p_track) {
  ZOR_ASSERT(p_connection != NULL);
  if (p_encoderContext == nullptr) {
    ZOR_LOG_WARN("Cannot encode audio track with NULL audio encoder context");
    return FALSE;
  }
  if (p_pool == nullptr) {
    ZOR_LOG_WARN("Cannot encode audio track with NULL encoder thread pool");
    return FALSE;
  }
  if (p_track == nullptr) {
    ZOR_LOG_WARN("Cannot request audio encoding from NULL audio track");
    return FALSE;
  }
  ZOR_LOG_TRACE("Start new async task to encode audio track:%llu (channel:%u)", (unsigned long long)p_audioTrackID,
                (unsigned int)p_channel);
  const RefPtr<AudioEncodeRequestThreadData> record = RefPtr<AudioEncodeRequestThreadData>::adopt(
      new AudioEncodeRequestThreadData(p_connection, p_sourceIndex, p_quality, p_audioStreamID, p_audioTrackID,
                                       p_channel, p_ackRequested, p_encoderContext, p_track));
  return p_pipeline.requestOnCaller(record.get(), p_pool);
}

}  // namespace zor
