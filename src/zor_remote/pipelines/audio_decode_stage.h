// The viewer's audio decode pipeline: the record of one received audio track, the decode step that
// turns its packed bytes (the payload of the data message it came in) into a track with the audio
// stream's decoder context, on the stream's pool, and the release step that hands every track,
// decoded or not, to the connection's audio-track callback in request order.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_remote/pipelines/ordered_pipeline.h"

namespace zor {

class DataMessage;
class IAudioDecoderContext;
class IAudioTrack;
class IClientToServerRemoteConnection;

// The layout of the packed track, as the track update stated it.
struct PackedAudioLayout {
  uint8_t m_numOfChannels = 0;
  uint64_t m_numOfSamples = 0;
  uint32_t m_samplesPerSec = 0;
  uint32_t m_codecSampleRate = 0;
  AudioTypeBitsEnum m_codecAudioFormat = AudioTypeBitsEnum::NONE;
  AudioModelEnum m_codecAudioModel = AudioModelEnum::NONE;
  uint32_t m_timeWindow = 0;
  uint32_t m_uncompressedSize = 0;
  bool_t m_keyTrack = FALSE;
};

// One track on its way; every object it names but the connection is retained and released with it.
// The connection owns the pipeline and stops it before it goes, so a record never keeps it alive
// (the last reference dropped on the pipeline's result thread would stop the pipeline from within).
// The decode step fills m_track, left null when there is none.
class AudioDecodeRecord : public ThreadData {
 public:
  AudioDecodeRecord(IClientToServerRemoteConnection* p_connection, uint32_t p_sourceIndex,
                    AudioQualityTypeEnum p_quality, uint32_t p_streamID, uint64_t p_trackID, uint8_t p_channel,
                    bool_t p_ackRequested, IAudioDecoderContext* p_audioDecoderContext, DataMessage* p_message,
                    const PackedAudioLayout& p_layout);
  // Out of line: the header leaves the held classes incomplete.
  ~AudioDecodeRecord() override;
  AudioDecodeRecord(const AudioDecodeRecord&) = delete;
  AudioDecodeRecord& operator=(const AudioDecodeRecord&) = delete;

  IClientToServerRemoteConnection* m_connection;
  uint32_t m_sourceIndex;
  AudioQualityTypeEnum m_quality;
  uint32_t m_streamID;
  uint64_t m_trackID;
  uint8_t m_channel;
  bool_t m_ackRequested;
  RefPtr<IAudioDecoderContext> m_audioDecoderContext;
  RefPtr<DataMessage> m_message;
  PackedAudioLayout m_layout;
  RefPtr<IAudioTrack> m_track;
};

// The two steps of the pipeline; the context is unused.
void zor_decodeAudioRecord(AudioDecodeRecord* p_record, void* p_context);
void zor_releaseAudioRecord(AudioDecodeRecord* p_record, void* p_context);

// The pipeline with the two steps, named "audio decode" in its log lines.
class AudioDecodePipeline : public OrderedPipeline<AudioDecodeRecord> {
 public:
  AudioDecodePipeline() : OrderedPipeline("audio decode", &zor_decodeAudioRecord, &zor_releaseAudioRecord, nullptr) {}
};

// Checks the arguments (a decoder context, a data message and a pool are needed), builds the record
// and requests it. FALSE with a WARN when refused.
bool_t zor_requestAudioDecode(AudioDecodePipeline& p_pipeline, IClientToServerRemoteConnection* p_connection,
                              uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_streamID,
                              uint64_t p_trackID, uint8_t p_channel, bool_t p_ackRequested,
                              IAudioDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                              const PackedAudioLayout& p_layout);

}  // namespace zor
