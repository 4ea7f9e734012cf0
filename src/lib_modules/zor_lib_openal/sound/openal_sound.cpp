/*
 * Copies the channels of a sound into OpenAL buffers, one mono buffer per channel, and finds the
 * buffer for a given channel type. An update picks a row of the model table, checks the channel
 * counts against it, sizes the buffer arrays and uploads track by track. The lookup relies on the
 * order in which update filled those arrays: the position of a regular channel is its buffer's
 * index. Releasing empties the arrays, so it can run more than once, as happens in destruction.
 */
#include "lib_modules/zor_lib_openal/sound/openal_sound.h"

#include <climits>

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/base/log.h"
#include "zor_common/object/outer_object.h"

namespace zor {

namespace {

struct ModelBuffers {
  AudioModelEnum m_model;
  uint32_t m_regular;
  uint32_t m_subwoofer;
  const char* m_message;
};

// One row per playable model: the regular and subwoofer buffers it needs, and the warning for a
// sound with fewer. The counts are minimums for the input but exact for the buffers: a stereo
// update given 4 regular channels uploads the first 2 and ignores the rest.
const ModelBuffers s_models[] = {
    {AudioModelEnum::MONO, 1, 0, "Mono requires at least 1 regular channel. Unable to update data"},
    {AudioModelEnum::STEREO, 2, 0, "Stereo requires at least 2 regular channels. Unable to update data"},
    {AudioModelEnum::QUADRAPHONIC, 4, 0, "Quadraphonic requires at least 4 regular channels. Unable to update data"},
    {AudioModelEnum::SURROUND_5_1, 5, 1,
     "Surround 5.1 requires at least 5 regular channels and 1 subwoofer channel. Unable to update data"},
    {AudioModelEnum::SURROUND_6_1, 6, 1,
     "Surround 6.1 requires at least 6 regular channels and 1 subwoofer channel. Unable to update data"},
    {AudioModelEnum::SURROUND_7_1, 7, 1,
     "Surround 7.1 requires at least 7 regular channels and 1 subwoofer channel. Unable to update data"},
};

// A missing array counts as empty, so mono, which needs 0 subwoofer channels, accepts a null
// subwoofer array, while 5.1 is refused before the null pointer is used.
uint64_t countOf(const IArrayOfObjects* p_array) { return p_array != nullptr ? p_array->getSize() : 0; }

// OpenAL refuses to delete a buffer that is still attached to a source, so sources have to let go
// of these buffers first. The array is emptied whether or not the library is there.
void deleteBuffers(Array<ALuint>& p_buffers) {
  // Without the library its buffers went with it.
  if (p_buffers.getSize() != 0 && g_openAL.alDeleteBuffers != nullptr) {
    g_openAL.alDeleteBuffers(static_cast<ALsizei>(p_buffers.getSize()), p_buffers.getData());
  }
  p_buffers.clear();
}

// p_count buffers in p_buffers, the ones held kept when there are already that many.
bool_t prepareBuffers(Array<ALuint>& p_buffers, uint32_t p_count) {
  // Keeping the names when the count matches lets an update of the same model refill its buffers
  // without generating new ones.
  if (p_buffers.getSize() == p_count) {
    return TRUE;
  }
  deleteBuffers(p_buffers);
  if (p_count == 0) {
    return TRUE;
  }
  if (!p_buffers.resize(p_count)) {
    return FALSE;
  }
  (void)g_openAL.alGetError();
  // The error state was read and dropped just before, so the code fetched after this call belongs
  // to it and not to an earlier one.
  g_openAL.alGenBuffers(static_cast<ALsizei>(p_count), p_buffers.getData());
  const ALenum error = g_openAL.alGetError();
  if (error != AL_NO_ERROR) {
    ZOR_LOG_WARN("Unable to generate %u OpenAL buffers with error:%d", p_count, error);
    // The array already has p_count elements but no generated names. Left that way, the size test
    // at the top would take them for real buffers on the next update.
    p_buffers.clear();
    return FALSE;
  }
  return TRUE;
}

// Expects p_array to be non-null and p_index to be within it; update has checked both through
// countOf. The cast drops const only to reach get. A null element fails the dynamic_cast like one
// of another type, and is reported the same way.
bool_t uploadElement(ALuint p_buffer, const IArrayOfObjects* p_array, uint32_t p_index) {
  IObject* element = const_cast<IArrayOfObjects*>(p_array)->get(p_index);
  IAudioTrack* track = dynamic_cast<IAudioTrack*>(element);
  if (track == nullptr) {
    ZOR_LOG_WARN("Channel %u is not an audio track. Unable to update data", p_index);
    return FALSE;
  }
  return uploadOpenALAudioTrack(p_buffer, track);
}

}  // namespace

bool_t uploadOpenALAudioTrack(ALuint p_buffer, IAudioTrack* p_track) {
  ALenum format = AL_NONE;
  uint64_t bytesPerSample = 0;
  // Each track holds a single channel, so the bytes per sample are also the bytes per frame: 1, 2
  // or 4.
  switch (p_track->getFormat()) {
    case AudioFormatEnum::UINT_8:
      format = AL_FORMAT_MONO8;
      bytesPerSample = 1;
      break;
    case AudioFormatEnum::INT_16_LE:
      format = AL_FORMAT_MONO16;
      bytesPerSample = 2;
      break;
    case AudioFormatEnum::FLOAT_32_LE:
      format = AL_FORMAT_MONO_FLOAT32;
      bytesPerSample = 4;
      break;
    default:
      ZOR_LOG_WARN("Unable to update data from unsupported audio format:%s(%d)",
                   zor_getAudioFormatString(p_track->getFormat()), static_cast<int>(p_track->getFormat()));
      return FALSE;
  }
  // In 64 bits: the track's own count must fit its bytes and OpenAL's size type.
  const uint64_t samples = p_track->getNumOfSamples();
  const uint64_t size = samples * bytesPerSample;
  // The product may have wrapped, so the division test comes first and rejects any count whose
  // size does not fit 64 bits. For 1000 samples of INT_16_LE the size is 2000 bytes, which must
  // not exceed what the track holds. The last two tests keep the narrowing casts in the upload
  // call from changing a value.
  if (samples > UINT64_MAX / bytesPerSample || size > p_track->getSize() || size > static_cast<uint64_t>(INT_MAX) ||
      p_track->getSamplesPerSec() > static_cast<uint32_t>(INT_MAX)) {
    ZOR_LOG_WARN("Unable to update data of %llu samples from an audio track of %llu bytes",
                 static_cast<unsigned long long>(samples), static_cast<unsigned long long>(p_track->getSize()));
    return FALSE;
  }
  (void)g_openAL.alGetError();
  g_openAL.alBufferData(p_buffer, format, p_track->getData(), static_cast<ALsizei>(size),
                        static_cast<ALsizei>(p_track->getSamplesPerSec()));
  const ALenum error = g_openAL.alGetError();
  if (error != AL_NO_ERROR) {
    ZOR_LOG_WARN("Unable to update OpenAL buffer data with error:%d", error);
    return FALSE;
  }
  return TRUE;
}

// The device is asked first, while the object is still whole. The release that follows finds empty
// arrays, and does nothing, if the device has already let the buffers go.
OpenALSound::~OpenALSound() {
  IAudioDevice* device = getAudioDevice(FALSE);
  if (device != nullptr) {
    (void)device->deleteDeviceSound(zor_getOuterObject<IDeviceSound>(this));
  }
  releaseDeviceResources_This();
}

// The model and all channel counts are checked before a buffer is touched, so those refusals leave
// the sound as it was. A later failure is not rolled back: channels uploaded before it keep their
// new samples.
bool_t OpenALSound::update(AudioModelEnum p_model, const IArrayOfObjects* p_regularChannels,
                           const IArrayOfObjects* p_subwooferChannels, const IArrayOfObjects*) {
  const ModelBuffers* model = nullptr;
  for (const ModelBuffers& row : s_models) {
    if (row.m_model == p_model) {
      model = &row;
    }
  }
  if (model == nullptr) {
    ZOR_LOG_WARN("Unable to update data from unsupported audio model:%s(%d)", zor_getAudioModelString(p_model),
                 static_cast<int>(p_model));
    return FALSE;
  }
  if (countOf(p_regularChannels) < model->m_regular || countOf(p_subwooferChannels) < model->m_subwoofer) {
    ZOR_LOG_WARN("%s", model->m_message);
    return FALSE;
  }
  OpenALSoundLevel& level = getLevel();
  if (!prepareBuffers(level.m_regularChannels, model->m_regular)) {
    return FALSE;
  }
  for (uint32_t i = 0; i < model->m_regular; ++i) {
    if (!uploadElement(level.m_regularChannels[i], p_regularChannels, i)) {
      return FALSE;
    }
  }
  if (!prepareBuffers(level.m_subwooferChannels, model->m_subwoofer)) {
    return FALSE;
  }
  // The table asks for 0 or 1 subwoofer buffers, so a single upload covers it. With 0,
  // prepareBuffers has just removed the one left by an earlier surround model.
  if (model->m_subwoofer == 1 && !uploadElement(level.m_subwooferChannels[0], p_subwooferChannels, 0)) {
    return FALSE;
  }
  deleteBuffers(level.m_overheadChannels);
  return TRUE;
}

// Maps a channel type to a position in the regular array, or to the subwoofer buffer. Only the
// number of buffers is checked, not the model last uploaded: STEREO_LEFT on a 7.1 sound yields the
// buffer of its front left channel. On failure p_buffer is left unchanged.
bool_t OpenALSound::getALBufferFromChannel(AudioChannelTypeEnum p_channel, ALuint& p_buffer) const {
  typedef AudioChannelTypeEnum C;
  uint32_t index = 0;
  bool_t subwoofer = FALSE;
  // What the channel needs of the sound, for the log line; the format stays a literal so that
  // its arguments are checked.
  const char* requirement = nullptr;
  switch (p_channel) {
    case C::MONO:
    case C::STEREO_LEFT:
    case C::SURROUND_5_1_FRONT_LEFT:
    case C::SURROUND_6_1_FRONT_LEFT:
    case C::SURROUND_7_1_FRONT_LEFT:
      index = 0;
      requirement = "1 regular channel";
      break;
    case C::QUADRAPHONIC_FRONT_LEFT:
      index = 0;
      requirement = "1 regular channels";
      break;
    case C::STEREO_RIGHT:
    case C::QUADRAPHONIC_FRONT_RIGHT:
    case C::SURROUND_5_1_FRONT_RIGHT:
    case C::SURROUND_6_1_FRONT_RIGHT:
    case C::SURROUND_7_1_FRONT_RIGHT:
      index = 1;
      requirement = "2 regular channels";
      break;
    case C::QUADRAPHONIC_BACK_LEFT:
    case C::SURROUND_5_1_FRONT_CENTER:
    case C::SURROUND_6_1_FRONT_CENTER:
    case C::SURROUND_7_1_FRONT_CENTER:
      index = 2;
      requirement = "3 regular channels";
      break;
    // The same position means different speakers by model: index 3 is back right in quadraphonic
    // sound but side left in the surround models.
    case C::QUADRAPHONIC_BACK_RIGHT:
    case C::SURROUND_5_1_SIDE_LEFT:
    case C::SURROUND_6_1_SIDE_LEFT:
    case C::SURROUND_7_1_SIDE_LEFT:
      index = 3;
      requirement = "4 regular channels";
      break;
    case C::SURROUND_5_1_SIDE_RIGHT:
    case C::SURROUND_6_1_SIDE_RIGHT:
    case C::SURROUND_7_1_SIDE_RIGHT:
      index = 4;
      requirement = "5 regular channels";
      break;
    case C::SURROUND_6_1_BACK_CENTER:
    case C::SURROUND_7_1_BACK_LEFT:
      index = 5;
      requirement = "6 regular channels";
      break;
    case C::SURROUND_7_1_BACK_RIGHT:
      index = 6;
      requirement = "7 regular channels";
      break;
    case C::SURROUND_5_1_SUBWOOFER:
    case C::SURROUND_6_1_SUBWOOFER:
    case C::SURROUND_7_1_SUBWOOFER:
      subwoofer = TRUE;
      requirement = "1 subwoofer channel";
      break;
    default:
      ZOR_LOG_WARN("Unable to get OpenAL buffer from unsupported channel:%s(%d)", zor_getAudioChannelTypeString(p_channel),
                   static_cast<int>(p_channel));
      return FALSE;
  }
  const Array<ALuint>& buffers = subwoofer ? getLevel().m_subwooferChannels : getLevel().m_regularChannels;
  // SURROUND_7_1_BACK_RIGHT has index 6 and so needs 7 buffers; a 6.1 sound holds 6 and is refused
  // here. A subwoofer request keeps index 0 and fails on an empty array.
  if (buffers.getSize() <= index) {
    ZOR_LOG_WARN("Channel:%s(%d) at least %s. Unable to get OpenAL buffer", zor_getAudioChannelTypeString(p_channel),
                 static_cast<int>(p_channel), requirement);
    return FALSE;
  }
  p_buffer = buffers[index];
  return TRUE;
}

void OpenALSound::releaseDeviceResources() { releaseDeviceResources_This(); }

// The non-virtual body, which the destructor calls directly; the virtual method forwards to it.
void OpenALSound::releaseDeviceResources_This() {
  OpenALSoundLevel& level = getLevel();
  deleteBuffers(level.m_regularChannels);
  deleteBuffers(level.m_subwooferChannels);
  deleteBuffers(level.m_overheadChannels);
}

}  // namespace zor
