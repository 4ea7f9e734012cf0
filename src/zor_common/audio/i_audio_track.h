// The interface of an audio track: a run of interleaved sample frames in one sample format, with
// its channel model and the order of the channels inside a frame, and an optional descriptor that
// stores the samples compressed or in a foreign file format. Sound is captured, encoded, decoded,
// converted and played in tracks.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_enums.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDataFormatInfo;
class IDeserializer;
class ISerializer;

// The companion through which the converter and the decoders set single fields of a track without
// touching its samples (the caller keeps the data's size right), and the object services a
// wrapper runs on the track's level. The order of the operations is frozen.
class AudioTrackReserved {
 public:
  virtual ~AudioTrackReserved() = 0;

  virtual void setNumOfChannels(uint8_t p_numOfChannels) = 0;
  virtual void setNumOfSamples(uint64_t p_numOfSamples) = 0;
  virtual void setSamplesPerSec(uint32_t p_samplesPerSec) = 0;
  virtual void setFormat(AudioFormatEnum p_format) = 0;
  virtual void setModel(AudioModelEnum p_model) = 0;
  virtual void setOrder(AudioOrderEnum p_order) = 0;
  // The defaults: 1 channel, 0 samples, 14400 Hz, UINT_8, MONO, MONO; the data untouched.
  virtual void init_This() = 0;
  // Frees the samples and releases the descriptor.
  virtual void release_This() = 0;
  // Every level up to the track's, copied from the inner object p_src.
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  virtual void destroy() = 0;
};

inline AudioTrackReserved::~AudioTrackReserved() {}

#define ZOR_AUDIO_TRACK_OPERATIONS(X)                                                                                  \
  /* Clears the track, then sets it up with the model's channel count and room for the samples; an  */                 \
  /* unknown format or model leaves the defaults. */                                                                   \
  X(PLAIN, void, init,                                                                                                 \
    (uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format, AudioModelEnum p_model,              \
     AudioOrderEnum p_order),                                                                                          \
    (p_numOfSamples, p_samplesPerSec, p_format, p_model, p_order), )                                                   \
  /* Keeps the samples that fit. */                                                                                    \
  X(PLAIN, void, changeSize, (uint64_t p_numOfSamples), (p_numOfSamples), )                                            \
  /* Fills p_destination, already described, with this track's sound at its rate, length, format */                  \
  /* and order; the channel model must be the same. */                                                                 \
  X(CHECKED, bool_t, convert, (IAudioTrack * p_destination), (p_destination), const)                                  \
  /* A 0 argument keeps the track's own value. */                                                                      \
  X(CHECKED, bool_t, changeFormat,                                                                                     \
    (uint32_t p_samplesPerSec, AudioFormatEnum p_format, AudioModelEnum p_model, AudioOrderEnum p_order),              \
    (p_samplesPerSec, p_format, p_model, p_order), )                                                                   \
  /* Every sample byte zero; an empty track is mute. */                                                                \
  X(PLAIN, bool_t, isMute, (), (), const)                                                                              \
  X(CHECKED, bool_t, append, (IAudioTrack * p_source), (p_source), )                                                   \
  /* One channel into p_destination, which becomes a mono track. */                                                    \
  X(CHECKED, bool_t, getChannel, (IAudioTrack * p_destination, AudioChannelTypeEnum p_channelType),                   \
    (p_destination, p_channelType), const)                                                                             \
  X(CHECKED, bool_t, setChannel, (const IAudioTrack* p_source, AudioChannelTypeEnum p_channelType),                   \
    (p_source, p_channelType), )                                                                                       \
  X(PLAIN, uint8_t, getNumOfChannels, (), (), const)                                                                   \
  X(PLAIN, uint64_t, getNumOfSamples, (), (), const)                                                                   \
  X(PLAIN, uint32_t, getSamplesPerSec, (), (), const)                                                                  \
  /* Null while the track holds no samples. */                                                                         \
  X(PLAIN, uint8_t*, getData, (), (), )                                                                                \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  X(PLAIN, AudioFormatEnum, getFormat, (), (), const)                                                                  \
  X(PLAIN, AudioModelEnum, getModel, (), (), const)                                                                    \
  X(PLAIN, AudioOrderEnum, getOrder, (), (), const)                                                                    \
  /* Lent, or with one more reference for p_addReference, which the caller releases. */                                \
  X(PLAIN, IDataFormatInfo*, getDataFormatInfo, (bool_t p_addReference), (p_addReference), const)                      \
  /* Takes a reference on the new descriptor before the old one is released. */                                        \
  X(PLAIN, void, setDataFormatInfo, (IDataFormatInfo * p_info), (p_info), )                                            \
  X(PLAIN, AudioTrackReserved*, getAudioTrackReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioTrack, IObject, ZOR_AUDIO_TRACK_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IAudioTrack, "AudioTrack", Sample, AUDIO_TRACK)
