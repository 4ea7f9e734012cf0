// The interface of one encoded audio packet: the bytes an audio encoder made of one track, with
// the description of the sound they hold so that a decoder can rebuild the track. Encoder
// contexts hand one out and decoder contexts take one.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDeserializer;
class ISerializer;

// The companion through which an encoder context fills a packet, and the object services a
// wrapper runs on the packet's level. The order of the operations is frozen.
class PackedAudioDataReserved {
 public:
  virtual ~PackedAudioDataReserved() = 0;

  virtual void setNumOfChannels(uint8_t p_numOfChannels) = 0;
  virtual void setNumOfSamples(uint64_t p_numOfSamples) = 0;
  virtual void setSamplesPerSec(uint32_t p_samplesPerSec) = 0;
  virtual void setCodecSampleRate(uint32_t p_codecSampleRate) = 0;
  virtual void setCodecAudioFormat(AudioTypeBitsEnum p_format) = 0;
  virtual void setCodecAudioModel(AudioModelEnum p_model) = 0;
  virtual void setTimeWindow(uint32_t p_timeWindow) = 0;
  virtual Array<uint8_t>* getMutablePackedData() = 0;
  // Replaces the bytes with a copy of p_data.
  virtual void setPackedData(const Array<uint8_t>& p_data) = 0;
  virtual void setUncompressedSize(uint32_t p_size) = 0;
  virtual void setKeyTrack(bool_t p_keyTrack) = 0;
  // Every scalar to 0 and false.
  virtual void init_This() = 0;
  // Frees the bytes.
  virtual void release_This() = 0;
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  virtual void destroy() = 0;
};

inline PackedAudioDataReserved::~PackedAudioDataReserved() {}

#define ZOR_PACKED_AUDIO_DATA_OPERATIONS(X)                                                                            \
  X(PLAIN, uint8_t, getNumOfChannels, (), (), const)                                                                   \
  X(PLAIN, uint64_t, getNumOfSamples, (), (), const)                                                                   \
  X(PLAIN, uint32_t, getSamplesPerSec, (), (), const)                                                                  \
  X(PLAIN, uint32_t, getCodecSampleRate, (), (), const)                                                                \
  X(PLAIN, AudioTypeBitsEnum, getCodecAudioFormat, (), (), const)                                                      \
  X(PLAIN, AudioModelEnum, getCodecAudioModel, (), (), const)                                                          \
  X(PLAIN, uint32_t, getTimeWindow, (), (), const)                                                                     \
  X(PLAIN, const Array<uint8_t>*, getPackedData, (), (), const)                                                        \
  /* 0 when the encoded bytes are not packed once more. */                                                             \
  X(PLAIN, uint32_t, getUncompressedSize, (), (), const)                                                               \
  X(PLAIN, bool_t, isKeyTrack, (), (), const)                                                                          \
  X(PLAIN, PackedAudioDataReserved*, getPackedAudioDataReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPackedAudioData, IObject, ZOR_PACKED_AUDIO_DATA_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IPackedAudioData, "PackedAudioData", Sample, PACKED_AUDIO_DATA)
