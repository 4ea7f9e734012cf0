#include "zor_remote/pipelines/audio_decode_stage.h"

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/transport/data_message.h"

namespace zor {

AudioDecodeRecord::AudioDecodeRecord(IClientToServerRemoteConnection* p_connection, uint32_t p_sourceIndex,
                                     AudioQualityTypeEnum p_quality, uint32_t p_streamID, uint64_t p_trackID,
                                     uint8_t p_channel, bool_t p_ackRequested,
                                     IAudioDecoderContext* p_audioDecoderContext, DataMessage* p_message,
                                     const PackedAudioLayout& p_layout)
    : m_connection(p_connection),
      m_sourceIndex(p_sourceIndex),
      m_quality(p_quality),
      m_streamID(p_streamID),
      m_trackID(p_trackID),
      m_channel(p_channel),
      m_ackRequested(p_ackRequested),
      m_audioDecoderContext(RefPtr<IAudioDecoderContext>::share(p_audioDecoderContext)),
      m_message(RefPtr<DataMessage>::share(p_message)),
      m_layout(p_layout) {
  ZOR_ASSERT(p_connection != NULL);
  ZOR_ASSERT(p_audioDecoderContext != NULL);
  ZOR_ASSERT(p_message != NULL);
}

AudioDecodeRecord::~AudioDecodeRecord() = default;

void zor_decodeAudioRecord(AudioDecodeRecord* p_record, void*) {
  ZOR_ASSERT(p_record != NULL);
  ZOR_ASSERT(p_record->m_connection != NULL);
  ZOR_ASSERT(p_record->m_audioDecoderContext != NULL);
  ZOR_LOG_TRACE("Start to decode audio track:%llu (channel:%u)", (unsigned long long)p_record->m_trackID,
                (unsigned int)p_record->m_channel);
  DataMessage* message = p_record->m_message.get();
  if (message->getPayloadSize() == 0) {
    return;
  }
  const int64_t start = zor_getCurrentTime();
  RefPtr<IPackedAudioData> packed =
      RefPtr<IPackedAudioData>::adopt(zor_createObjectAs<IPackedAudioData>(ZOR_PACKED_AUDIO_DATA_CLASS_GUID, FALSE));
  IPackedAudioData* packedAudio = packed.get();
  ZOR_ASSERT(packedAudio != NULL);
  PackedAudioDataReserved* reserved = packedAudio->getPackedAudioDataReserved();
  // The packed track reads the bytes where they arrived.
  reserved->getMutablePackedData()->bindFixedSizeData(message->getPayload(), message->getPayloadSize());
  const PackedAudioLayout& layout = p_record->m_layout;
  reserved->setNumOfChannels(layout.m_numOfChannels);
  reserved->setNumOfSamples(layout.m_numOfSamples);
  reserved->setSamplesPerSec(layout.m_samplesPerSec);
  reserved->setCodecSampleRate(layout.m_codecSampleRate);
  reserved->setCodecAudioFormat(layout.m_codecAudioFormat);
  reserved->setCodecAudioModel(layout.m_codecAudioModel);
  reserved->setTimeWindow(layout.m_timeWindow);
  reserved->setUncompressedSize(layout.m_uncompressedSize);
  reserved->setKeyTrack(layout.m_keyTrack);
  p_record->m_track = RefPtr<IAudioTrack>::adopt(p_record->m_audioDecoderContext->decode(packedAudio));
  reserved->getMutablePackedData()->bindFixedSizeData(nullptr, 0);
  if (p_record->m_track == nullptr) {
    ZOR_LOG_WARN("Unable to decode audio track");
    return;
  }
  ZOR_LOG_DEBUG("Decoded audio track:%llu (channel:%u) in %lf ms. Enqueue audio track in source:%u for quality type:%s",
                (unsigned long long)p_record->m_trackID, (unsigned int)p_record->m_channel,
                (zor_getCurrentTime() - start) / 1e6, p_record->m_sourceIndex,
                zor_getAudioQualityTypeString(p_record->m_quality));
}

void zor_releaseAudioRecord(AudioDecodeRecord* p_record, void*) {
  ZOR_ASSERT(p_record != NULL);
  ClientEventReceiveAudioTrack_FUNC callback = p_record->m_connection->getEventReceiveAudioTrack();
  // Also without a track: the application acknowledges what the server asked it to.
  if (callback != nullptr) {
    callback(p_record->m_connection, p_record->m_sourceIndex, p_record->m_quality, p_record->m_streamID,
             p_record->m_trackID, p_record->m_channel, p_record->m_ackRequested, p_record->m_track.get());
  }
  ZOR_LOG_TRACE("End decode of audio track:%llu (channel:%u)", (unsigned long long)p_record->m_trackID,
                (unsigned int)p_record->m_channel);
}

bool_t zor_requestAudioDecode(AudioDecodePipeline& p_pipeline, IClientToServerRemoteConnection* p_connection,
                              uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_streamID,
                              uint64_t p_trackID, uint8_t p_channel, bool_t p_ackRequested,
                              IAudioDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                              const PackedAudioLayout& p_layout) {
  ZOR_ASSERT(p_connection != NULL);
  if (p_decoderContext == nullptr) {
    ZOR_LOG_WARN("Cannot decompress audio data with NULL audio decoder context");
    return FALSE;
  }
  if (p_message == nullptr) {
    ZOR_LOG_WARN("Cannot request audio decompression from NULL data message");
    return FALSE;
  }
  if (p_pool == nullptr) {
    ZOR_LOG_WARN("Cannot decompress audio data with NULL decoder thread pool");
    return FALSE;
  }
  ZOR_LOG_TRACE("Start new async task to decode audio track:%llu (channel:%u)", (unsigned long long)p_trackID,
                (unsigned int)p_channel);
  const RefPtr<AudioDecodeRecord> record = RefPtr<AudioDecodeRecord>::adopt(
      new AudioDecodeRecord(p_connection, p_sourceIndex, p_quality, p_streamID, p_trackID, p_channel, p_ackRequested,
                            p_decoderContext, p_message, p_layout));
  return p_pipeline.request(record.get(), p_pool);
}

}  // namespace zor
