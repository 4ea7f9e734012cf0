// The server's audio encode pipeline: the record of one grabbed track, the encode step that packs
// it with the audio stream's encoder context on a worker of the caller's pool, and the release step
// that hands the packed track to the connection's audio channel in request order. The connection
// owns the pipeline and forwards its audioEncodeRequest to zor_requestAudioEncode.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_remote/pipelines/encode_channel_source.h"
#include "zor_remote/pipelines/ordered_pipeline.h"

namespace zor {

class IAudioEncoderContext;
class IAudioTrack;
class IPackedAudioData;
class IServerToClientRemoteConnection;

// One track on its way; every object it names but the connection is retained and released with it
// (the connection owns the pipeline and stops it before it goes). The encode step fills
// m_packedAudio (left null when the track is not encoded) and m_encodeTime.
class AudioEncodeRequestThreadData : public ThreadData {
 public:
  AudioEncodeRequestThreadData(IServerToClientRemoteConnection* p_connection, uint32_t p_sourceIndex,
                               AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID, uint64_t p_audioTrackID,
                               uint8_t p_channel, bool_t p_ackRequested, IAudioEncoderContext* p_audioEncoderContext,
                               IAudioTrack* p_audioTrack);
  // Out of line: the header leaves the held classes incomplete.
  ~AudioEncodeRequestThreadData() override;
  AudioEncodeRequestThreadData(const AudioEncodeRequestThreadData&) = delete;
  AudioEncodeRequestThreadData& operator=(const AudioEncodeRequestThreadData&) = delete;

  IServerToClientRemoteConnection* m_connection;
  // Only for log lines.
  uint32_t m_sourceIndex;
  AudioQualityTypeEnum m_quality;
  uint32_t m_audioStreamID;
  uint64_t m_audioTrackID;
  uint8_t m_channel;
  bool_t m_ackRequested;
  RefPtr<IAudioEncoderContext> m_audioEncoderContext;
  RefPtr<IAudioTrack> m_audioTrack;
  RefPtr<IPackedAudioData> m_packedAudio;
  // Nanoseconds.
  int64_t m_encodeTime;
  // Set by the encode step when it found no audio channel and dropped the track.
  bool_t m_channelGone;
};

// The two steps of the pipeline; the context is the pipeline's EncodeChannelSource (null: the
// plain one). A track whose audio channel is gone is neither encoded nor sent, with a WARN.
void zor_encodeAudioRequest(AudioEncodeRequestThreadData* p_record, void* p_context);
void zor_sendEncodedAudio(AudioEncodeRequestThreadData* p_record, void* p_context);

// The pipeline with the two steps, named "audio encode" in its log lines. p_channels, when given,
// must outlive the pipeline.
class AudioEncodePipeline : public OrderedPipeline<AudioEncodeRequestThreadData> {
 public:
  explicit AudioEncodePipeline(const EncodeChannelSource* p_channels = nullptr)
      : OrderedPipeline("audio encode", &zor_encodeAudioRequest, &zor_sendEncodedAudio,
                        const_cast<EncodeChannelSource*>(p_channels)) {}
};

// Checks the arguments (an encoder context, a pool and a track are needed), waits until p_pool has
// a free worker, then builds the record and requests it. FALSE with a WARN when refused.
bool_t zor_requestAudioEncode(AudioEncodePipeline& p_pipeline, IServerToClientRemoteConnection* p_connection,
                              uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID,
                              uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                              IAudioEncoderContext* p_encoderContext, ThreadPool* p_pool, IAudioTrack* p_track);

}  // namespace zor
