/*
 * Plays sounds through OpenAL and keeps its own record of each source beside the library's.
 * Callers name a source by an id; takeSource turns that into a referenced SoundSource, and
 * HeldSource locks it for the length of an operation. Each source sits in two maps, by id for
 * callers and by OpenAL name for the event callback, under the level's mutex, while its values and
 * queue are under its own. Finished buffers and state changes come back through
 * openALEventCallback, which runs the owners' callbacks. Sources and sounds can be made once
 * initialize has succeeded, and deinitialize deletes the sources still left.
 */
#include "lib_modules/zor_lib_openal/device/openal_audio_device.h"

#include <cstring>

#include "lib_modules/zor_lib_openal/sound/openal_sound.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/object/outer_object.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

namespace {

const char* const NOT_INITIALIZED = "This audio device has not been initialized yet";

// OpenAL numbers its six distance models from 0xD001 to 0xD006, so the enum's values 1 to 6 are
// mapped by addition: 3 gives 0xD003, which is AL_LINEAR_DISTANCE. Renumbering the enum would
// silently select other models. A value outside that range, 0 included, is logged and becomes
// AL_NONE, which turns distance attenuation off.
ALenum toALDistanceModel(DistanceModelEnum p_model) {
  const uint32_t value = static_cast<uint32_t>(p_model);
  if (value >= 1 && value <= 6) {
    return static_cast<ALenum>(0xD000 + value);
  }
  ZOR_LOG_WARN("Unsupported distance model:%d", static_cast<int>(value));
  return AL_NONE;
}

// The components are copied into an array because OpenAL reads three consecutive floats, and this
// way nothing depends on how Vector3 lays out its members.
void sendVector(ALenum p_parameter, const Vector3<float>& p_value) {
  const ALfloat values[3] = {p_value.x, p_value.y, p_value.z};
  g_openAL.alListenerfv(p_parameter, values);
}

// AL_ORIENTATION takes six floats in a fixed order, the "at" vector first and the "up" vector
// after it.
void sendOrientation(const Orientation3D<float>& p_orientation) {
  const ALfloat values[6] = {p_orientation.at.x, p_orientation.at.y, p_orientation.at.z,
                             p_orientation.up.x, p_orientation.up.y, p_orientation.up.z};
  g_openAL.alListenerfv(AL_ORIENTATION, values);
}

void sourceVector(ALuint p_source, ALenum p_parameter, const Vector3<float>& p_value) {
  const ALfloat values[3] = {p_value.x, p_value.y, p_value.z};
  g_openAL.alSourcefv(p_source, p_parameter, values);
}

// Cursors are in microseconds and OpenAL offsets in seconds: 2500000 becomes 2.5. The division is
// done in double, so precision is lost just once, in the final narrowing to float.
float toSeconds(uint64_t p_cursor) { return static_cast<float>(static_cast<double>(p_cursor) / 1000000.0); }

// Holds a reference on a source and its mutex for a scope.
class HeldSource {
 public:
  // Takes over the reference that takeSource added, without adding another. A null source is
  // accepted and locks nothing, so callers can wrap the result of takeSource directly and test it
  // afterwards.
  explicit HeldSource(SoundSource* p_source) : m_source(p_source) {
    if (m_source != nullptr) {
      m_source->m_mutex.lock();
    }
  }
  ~HeldSource() {
    if (m_source != nullptr) {
      // The mutex lives inside the source, so it has to be unlocked before the release, which may
      // drop the last reference.
      m_source->m_mutex.unlock();
      m_source->release();
    }
  }
  // A copy would unlock and release the same source a second time.
  HeldSource(const HeldSource&) = delete;
  HeldSource& operator=(const HeldSource&) = delete;

  SoundSource* operator->() const { return m_source; }
  explicit operator bool() const { return m_source != nullptr; }
  // Null for a speaker source. The held source itself must not be null, so callers test the holder
  // first.
  SoundSourceForListener* listener() const {
    return m_source->isForListener() ? static_cast<SoundSourceForListener*>(m_source) : nullptr;
  }

 private:
  SoundSource* m_source;
};

// One AL call per stored value type; the overload set lets one setter template serve every field.
void sourceValue(ALuint p_source, ALenum p_parameter, float p_value) {
  g_openAL.alSourcef(p_source, p_parameter, p_value);
}

void sourceValue(ALuint p_source, ALenum p_parameter, bool_t p_value) {
  g_openAL.alSourcei(p_source, p_parameter, p_value ? 1 : 0);
}

void sourceValue(ALuint p_source, ALenum p_parameter, const Vector3<float>& p_value) {
  sourceVector(p_source, p_parameter, p_value);
}

// Reads a value every source keeps; p_none when the source is unknown.
template <typename T>
T sourceField(SoundSource* p_taken, T SoundSource::*p_field, T p_none) {
  HeldSource source(p_taken);
  // The built-in ->* needs a raw pointer, hence the explicit operator->(). The value is copied
  // into the result before the holder's destructor unlocks the source.
  return source ? source.operator->()->*p_field : p_none;
}

// Stores a value every source keeps and hands it to OpenAL.
template <typename T>
bool_t setSourceField(SoundSource* p_taken, T SoundSource::*p_field, ALenum p_parameter, const T& p_value) {
  HeldSource source(p_taken);
  if (!source) {
    return FALSE;
  }
  // The stored value and the OpenAL call share one lock, so two threads setting the same field
  // cannot leave the record holding one value and OpenAL the other.
  source.operator->()->*p_field = p_value;
  sourceValue(source->m_alSource, p_parameter, p_value);
  return TRUE;
}

// Reads a value only a listener source keeps; p_none for speaker sources and unknown ones.
template <typename T>
T listenerField(SoundSource* p_taken, T SoundSourceForListener::*p_field, T p_none) {
  HeldSource source(p_taken);
  // A null source is ruled out before listener() is asked, since that call reads the source.
  SoundSourceForListener* listener = source ? source.listener() : nullptr;
  return listener != nullptr ? listener->*p_field : p_none;
}

// Stores a value only a listener source keeps and hands it to OpenAL; speaker sources refuse it.
template <typename T>
bool_t setListenerField(SoundSource* p_taken, T SoundSourceForListener::*p_field, ALenum p_parameter,
                        const T& p_value) {
  HeldSource source(p_taken);
  SoundSourceForListener* listener = source ? source.listener() : nullptr;
  // An unknown id and a speaker source end here alike; the caller gets FALSE in both cases and
  // cannot tell them apart.
  if (listener == nullptr) {
    return FALSE;
  }
  listener->*p_field = p_value;
  sourceValue(source->m_alSource, p_parameter, p_value);
  return TRUE;
}

// Records the state the source is put into, then asks OpenAL for the same transition.
bool_t changeSourceState(SoundSource* p_taken, SoundSourceStateEnum p_state, void(AL_APIENTRY* p_call)(ALuint)) {
  HeldSource source(p_taken);
  if (!source) {
    return FALSE;
  }
  // The new state is readable through getSoundSourceState at once, without waiting for the event
  // thread. The state changed event that follows waits for this source's mutex and then records
  // what OpenAL reports.
  source->m_state = p_state;
  p_call(source->m_alSource);
  return TRUE;
}

}  // namespace

OpenALAudioDevice::~OpenALAudioDevice() {
  // deinitialize warns when there is nothing to close, so the test keeps the destruction of an
  // unopened or already closed device quiet.
  if (getLevel().m_initialized) {
    (void)deinitialize();
  }
}

// Device sounds are given this pointer as their owner, and the ownership checks compare against
// it. Both sides have to use the outer object, as comparing with "this" could reject the device's
// own sounds when it is part of a larger object.
IAudioDevice* OpenALAudioDevice::outerDevice() const { return zor_getOuterObject<IAudioDevice>(this); }

// Looks an id up and returns the source with a reference added, which the caller must release or
// hand to a HeldSource. Null means an uninitialised device or an unknown id; p_log governs the
// warning for the first case, and the second is not logged here.
SoundSource* OpenALAudioDevice::takeSource(uint32_t p_source, bool_t p_log) const {
  const OpenALAudioDeviceLevel& level = getLevel();
  if (!level.m_initialized) {
    if (p_log) {
      ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    }
    return nullptr;
  }
  // The owner's callbacks may ask the device about a source from the event thread.
  LockGuard<RecursiveMutex> guard(level.m_mutex);
  HashMap<uint32_t, SoundSource*>::const_iterator it = level.m_sourceMap.findConst(p_source);
  if (it == level.m_sourceMap.endConst()) {
    return nullptr;
  }
  ZOR_ASSERT(it->m_second != NULL);
  // The reference is added while the map is still locked. Otherwise deleteSoundSource on another
  // thread could drop the last one between the lookup and this line.
  it->m_second->addRef();
  return it->m_second;
}

// ---- Lifecycle ----

bool_t OpenALAudioDevice::initialize(IWindow*, const AudioDeviceSettings& p_settings) {
  // Opens device, context and events in that order. Each failure undoes the steps before it and
  // sets the pointers back to null, with m_initialized still FALSE, so a later call can start
  // afresh. The window is not used.
  OpenALAudioDeviceLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("This audio device has been already initialized");
    return FALSE;
  }
  level.m_settings = p_settings.m_value;
  const char* chosen = nullptr;
  // With a null device this query returns a list of names, each ended by a zero byte, with an
  // empty name closing the list: "A\0BC\0\0" holds "A" and "BC". Stepping by strlen + 1 therefore
  // lands on the next name or on the end.
  const ALCchar* names = g_openAL.alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
  for (const ALCchar* name = names; name != nullptr && *name != '\0'; name += strlen(name) + 1) {
    ZOR_LOG_DEBUG("Audio device: %s", zor_escapeLogText(name).getData());
    if (strcmp(name, "OpenAL Soft") == 0) {
      chosen = name;
      break;
    }
  }
  ZOR_LOG_INFO("Selected audio device: %s", zor_escapeLogText(chosen != nullptr ? chosen : "default").getData());
  // With no matching name chosen is still null, which asks OpenAL for its default device.
  level.m_alDevice = g_openAL.alcOpenDevice(chosen);
  if (level.m_alDevice == nullptr) {
    ZOR_LOG_WARN("Unable to initialize OpenAL device with error:%d", g_openAL.alcGetError(nullptr));
    return FALSE;
  }
  level.m_alContext = g_openAL.alcCreateContext(level.m_alDevice, nullptr);
  if (level.m_alContext == nullptr) {
    ZOR_LOG_WARN("Unable to initialize OpenAL context with error:%d", g_openAL.alcGetError(nullptr));
    g_openAL.alcCloseDevice(level.m_alDevice);
    level.m_alDevice = nullptr;
    return FALSE;
  }
  if (!g_openAL.alcMakeContextCurrent(level.m_alContext)) {
    ZOR_LOG_WARN("Unable to make process-wide current OpenAL context with error:%d", g_openAL.alcGetError(nullptr));
    g_openAL.alcDestroyContext(level.m_alContext);
    g_openAL.alcCloseDevice(level.m_alDevice);
    level.m_alContext = nullptr;
    level.m_alDevice = nullptr;
    return FALSE;
  }
  // The installed headers have no values for the event types: the library names its own. Without
  // them no queued sound would ever be reported played.
  level.m_bufferCompletedEvent = g_openAL.alGetEnumValue("AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT");
  // alGetEnumValue returns 0 for a name the library does not know, which is what the test below
  // relies on.
  level.m_stateChangedEvent = g_openAL.alGetEnumValue("AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT");
  if (level.m_bufferCompletedEvent == 0 || level.m_stateChangedEvent == 0) {
    ZOR_LOG_WARN("Unable to initialize OpenAL events: the library names no buffer completed (%d) or state changed "
                 "(%d) event",
                 level.m_bufferCompletedEvent, level.m_stateChangedEvent);
    // The context is current by now, so it is first detached, then destroyed, and the device is
    // closed last.
    g_openAL.alcMakeContextCurrent(nullptr);
    g_openAL.alcDestroyContext(level.m_alContext);
    g_openAL.alcCloseDevice(level.m_alDevice);
    level.m_alContext = nullptr;
    level.m_alDevice = nullptr;
    return FALSE;
  }
  // A new context starts with OpenAL's own defaults, so the stored listener values and distance
  // model are sent to it. This also carries over values kept from an earlier opening of the same
  // device.
  g_openAL.alListenerf(AL_GAIN, level.m_masterVolume);
  sendVector(AL_POSITION, level.m_listenerPosition);
  sendVector(AL_VELOCITY, level.m_listenerVelocity);
  sendOrientation(level.m_listenerOrientation);
  g_openAL.alDistanceModel(toALDistanceModel(level.m_distanceModel));
  const ALenum types[2] = {level.m_stateChangedEvent, level.m_bufferCompletedEvent};
  g_openAL.alEventControlSOFT(2, types, AL_TRUE);
  // "this" comes back as p_userParam in openALEventCallback, a static function that has no other
  // way to reach the device.
  g_openAL.alEventCallbackSOFT(&OpenALAudioDevice::openALEventCallback, this);
  // Set last, because takeSource and the public calls treat this flag as proof that the context is
  // usable.
  level.m_initialized = TRUE;
  return TRUE;
}

// Closes down in the reverse order of initialize: sources, then context, then device. The flag is
// cleared at the very end, since deleting a source goes through takeSource, which returns null on
// an uninitialised device.
bool_t OpenALAudioDevice::deinitialize() {
  OpenALAudioDeviceLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("This audio device has not been initialized before, cannot deinitialize");
    return FALSE;
  }
  // Stopping the sources below would raise state changed events, so that event type is switched
  // off beforehand.
  if (level.m_alDevice != nullptr) {
    const ALenum type = level.m_stateChangedEvent;
    g_openAL.alEventControlSOFT(1, &type, AL_FALSE);
  }
  // Each source goes as deleteSoundSource takes it: what is queued is handed back first.
  Array<uint32_t> ids;
  {
    // The ids are copied out because deleteSoundSource removes entries from this map, which would
    // upset a running iteration. It also runs the owners' callbacks, and those should not be
    // called with the level's mutex held.
    LockGuard<RecursiveMutex> guard(level.m_mutex);
    for (HashMap<uint32_t, SoundSource*>::iterator it = level.m_sourceMap.begin(); it != level.m_sourceMap.end();
         ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      ids.pushBack(it->m_first);
    }
  }
  for (size_t i = 0; i < ids.getSize(); ++i) {
    (void)deleteSoundSource(ids[i]);
  }
  // Ids start from 1 again after the next initialize, so an id kept from before can then name a
  // different source.
  level.m_lastSoundSourceID = 0;
  // On failure the context, the device and the flag are left as they are, so deinitialize can be
  // called again; the sources are gone by then.
  if (!g_openAL.alcMakeContextCurrent(nullptr)) {
    ZOR_LOG_WARN("Unable to remove process-wide current OpenAL context");
    return FALSE;
  }
  // The context belongs to the device, so it is destroyed before the device is closed.
  if (level.m_alContext != nullptr) {
    g_openAL.alcDestroyContext(level.m_alContext);
    level.m_alContext = nullptr;
  }
  if (level.m_alDevice != nullptr) {
    g_openAL.alcCloseDevice(level.m_alDevice);
    level.m_alDevice = nullptr;
  }
  level.m_initialized = FALSE;
  return TRUE;
}

// ---- Device sounds ----

IDeviceSound* OpenALAudioDevice::createDeviceSoundFromSystemResource(ISound* p_sound) {
  // Makes an OpenALSound and fills it through the same path as a later update. The caller receives
  // the reference the new object starts with; a failed fill releases it and returns null.
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return nullptr;
  }
  if (p_sound == nullptr) {
    ZOR_LOG_WARN("System resource is NULL. Unable to create device sound");
    return nullptr;
  }
  OpenALSound* sound = new OpenALSound();
  // The owner must be set before the update below, which refuses a sound whose audio device is not
  // this one.
  sound->setAudioDevice(outerDevice());
  sound->setSystemResource(p_sound);
  // Called on the outer device and not directly on this object, so an outer object with its own
  // version of the update takes part.
  if (!outerDevice()->updateDeviceSoundFromSystemResource(sound, p_sound)) {
    sound->release();
    return nullptr;
  }
  return sound;
}

bool_t OpenALAudioDevice::updateDeviceSoundFromSystemResource(IDeviceSound* p_deviceSound, ISound* p_sound) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  if (p_sound == nullptr) {
    ZOR_LOG_WARN("System resource is NULL. Unable to create device sound");
    return FALSE;
  }
  if (p_deviceSound == nullptr) {
    ZOR_LOG_WARN("Device sound is NULL. Unable to update");
    return FALSE;
  }
  // OpenAL buffers belong to the device they were made on, so another device's sound is turned
  // away before its data is touched.
  if (p_deviceSound->getAudioDevice(FALSE) != outerDevice()) {
    ZOR_LOG_WARN("Device sound has been created by a different audio device. Unable to update");
    return FALSE;
  }
  ZOR_ASSERT(p_deviceSound->findClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID));
  // The concrete sound is looked up by class id, since the interface pointer received need not be
  // the OpenALSound object itself.
  OpenALSound* sound = static_cast<OpenALSound*>(p_deviceSound->findInterfaceObjectByClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID));
  if (!sound->update(p_sound->getModel(), p_sound->getRegularChannels(), p_sound->getSubwooferChannels(),
                     p_sound->getOverheadChannels())) {
    ZOR_LOG_WARN("Unable to update sound data");
    return FALSE;
  }
  return TRUE;
}

// Frees what the sound holds on the device, not the sound object: the caller's reference is
// untouched and still has to be released.
bool_t OpenALAudioDevice::deleteDeviceSound(IDeviceSound* p_deviceSound) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  if (p_deviceSound == nullptr) {
    ZOR_LOG_WARN("Device audio sound is NULL. Unable to delete");
    return FALSE;
  }
  if (p_deviceSound->getAudioDevice(FALSE) != outerDevice()) {
    ZOR_LOG_WARN("Device sound has been created by a different audio device. Unable to delete");
    return FALSE;
  }
  ZOR_ASSERT(p_deviceSound->findClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID));
  static_cast<OpenALSound*>(p_deviceSound->findInterfaceObjectByClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID))
      ->releaseDeviceResources();
  return TRUE;
}

// ---- Listener ----

void OpenALAudioDevice::clearSourceMap(HashMap<uint32_t, uint32_t>& p_map) { p_map.clear(); }

// This and the listener getters below answer from the stored values without asking OpenAL, so they
// work before initialize as well.
float OpenALAudioDevice::getMasterVolume() const { return getLevel().m_masterVolume; }

const Vector3<float>& OpenALAudioDevice::getListenerPosition() const { return getLevel().m_listenerPosition; }

// Writing through this reference changes the stored value alone; OpenAL hears of it at the next
// updateListener. The mutable velocity and orientation behave the same way.
Vector3<float>& OpenALAudioDevice::getMutableListenerPosition() { return getLevel().m_listenerPosition; }

const Vector3<float>& OpenALAudioDevice::getListenerVelocity() const { return getLevel().m_listenerVelocity; }

Vector3<float>& OpenALAudioDevice::getMutableListenerVelocity() { return getLevel().m_listenerVelocity; }

const Orientation3D<float>& OpenALAudioDevice::getListenerOrientation() const {
  return getLevel().m_listenerOrientation;
}

Orientation3D<float>& OpenALAudioDevice::getMutableListenerOrientation() { return getLevel().m_listenerOrientation; }

// The companion is the null device's, which the wrapper reaches.
AudioDeviceReserved* OpenALAudioDevice::getAudioDeviceReserved() const { return WAudioDevice::getAudioDeviceReserved(); }

// Refused before initialize, as there is no context to receive the gain. The volume scales all
// sources, on top of each source's own gain.
bool_t OpenALAudioDevice::setMasterVolume(float p_volume) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  g_openAL.alListenerf(AL_GAIN, p_volume);
  getLevel().m_masterVolume = p_volume;
  return TRUE;
}

bool_t OpenALAudioDevice::setListenerPosition(const Vector3<float>& p_position) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  getLevel().m_listenerPosition = p_position;
  sendVector(AL_POSITION, p_position);
  return TRUE;
}

bool_t OpenALAudioDevice::setListenerVelocity(const Vector3<float>& p_velocity) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  getLevel().m_listenerVelocity = p_velocity;
  sendVector(AL_VELOCITY, p_velocity);
  return TRUE;
}

bool_t OpenALAudioDevice::setListenerOrientation(const Orientation3D<float>& p_orientation) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  getLevel().m_listenerOrientation = p_orientation;
  sendOrientation(p_orientation);
  return TRUE;
}

// Sends position, velocity and orientation together, for callers that changed them through the
// mutable getters. The master volume and the distance model are not part of it, as their setters
// send them straight away.
bool_t OpenALAudioDevice::updateListener() {
  const OpenALAudioDeviceLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  sendVector(AL_POSITION, level.m_listenerPosition);
  sendVector(AL_VELOCITY, level.m_listenerVelocity);
  sendOrientation(level.m_listenerOrientation);
  return TRUE;
}

// Unlike the listener getters, this one warns and answers NONE on an uninitialised device, even
// though a model is stored.
DistanceModelEnum OpenALAudioDevice::getDistanceModel() const {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return DistanceModelEnum::NONE;
  }
  return getLevel().m_distanceModel;
}

bool_t OpenALAudioDevice::setDistanceModel(DistanceModelEnum p_model) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  getLevel().m_distanceModel = p_model;
  g_openAL.alDistanceModel(toALDistanceModel(p_model));
  return TRUE;
}

// ---- Sources ----

uint32_t OpenALAudioDevice::addSource(SoundSource* p_source, IDeviceSound* p_deviceSound, const char* p_function) {
  (void)g_openAL.alGetError();
  // The error flag was read just before to clear it, so an error found after this call belongs to
  // alGenSources. On any failure this method releases p_source and returns 0, and the caller must
  // not touch the source again.
  g_openAL.alGenSources(1, &p_source->m_alSource);
  const ALenum error = g_openAL.alGetError();
  if (error != AL_NO_ERROR) {
    p_source->m_alSource = 0;
    // Logged under the caller's function name, so the message shows which kind of source was being
    // created.
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Unable to generate OpenAL source with error:%d", error);
    p_source->release();
    return 0;
  }
  // Without a device sound the source is left with no buffer. That is the form
  // pushBackSoundInSourceQueue needs, as OpenAL refuses to queue onto a source that was given a
  // single buffer this way.
  if (p_deviceSound != nullptr) {
    ZOR_ASSERT(p_deviceSound->findClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID));
    const OpenALSound* sound =
        static_cast<const OpenALSound*>(p_deviceSound->findInterfaceObjectByClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID));
    ALuint buffer = 0;
    // A source plays one channel of the sound, so the channel selects which of the sound's buffers
    // is attached.
    if (!sound->getALBufferFromChannel(p_source->m_soundChannel, buffer)) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Unable to get OpenAL buffer from sound channel:%s(%d)",
                   zor_getAudioChannelTypeString(p_source->m_soundChannel), static_cast<int>(p_source->m_soundChannel));
      p_source->release();
      return 0;
    }
    g_openAL.alSourcei(p_source->m_alSource, AL_BUFFER, static_cast<ALint>(buffer));
  }
  // Not 0 for an id from issueID, so callers can use 0 as the mark of failure.
  return p_source->m_soundSourceID;
}

namespace {

// The id, the device sound and the values the two kinds of source share.
void fillSource(SoundSource* p_source, uint32_t p_id, IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                bool_t p_loop, AudioChannelTypeEnum p_soundChannel, SoundEventCallback_FUNC p_eventCallback,
                IAudioContext* p_context, uint32_t p_playbackID) {
  // The source keeps the pointer beyond this call, so it takes a reference of its own. The context
  // is stored as a plain pointer with no reference added here, so it has to outlive the callbacks
  // that receive it.
  if (p_deviceSound != nullptr) {
    p_deviceSound->addRef();
  }
  p_source->m_deviceSound = p_deviceSound;
  p_source->m_volume = p_volume;
  p_source->m_pitch = p_pitch;
  p_source->m_loop = p_loop;
  p_source->m_soundChannel = p_soundChannel;
  p_source->m_eventCallback = p_eventCallback;
  p_source->m_context = p_context;
  p_source->m_soundSourceID = p_id;
  p_source->m_playbackID = p_playbackID;
}

// Counts up from the last id and skips 0, which stands for "no source": 0 gives 1, 7 gives 8, and
// UINT32_MAX wraps round to 1.
uint32_t issueID(uint32_t& p_last) {
  p_last = p_last == UINT32_MAX ? 1 : p_last + 1;
  return p_last;
}

}  // namespace

// Creates a source that stands at a loudspeaker's place around the listener. The record is filled
// first, then the OpenAL source is made and configured, and the maps learn of it last, so neither
// an id lookup nor an event can find it half set up.
uint32_t OpenALAudioDevice::createSoundSourceForDeviceSpeaker(IDeviceSound* p_deviceSound, float p_volume,
                                                              float p_pitch, uint64_t p_cursor, bool_t p_loop,
                                                              AudioChannelTypeEnum p_soundChannel,
                                                              AudioChannelTypeEnum p_speakerChannel,
                                                              SoundEventCallback_FUNC p_eventCallback,
                                                              IAudioContext* p_context, uint32_t p_playbackID) {
  OpenALAudioDeviceLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return 0;
  }
  // A null device sound is allowed and gives a source meant for queued sounds.
  if (p_deviceSound != nullptr && p_deviceSound->getAudioDevice(FALSE) != outerDevice()) {
    ZOR_LOG_WARN("Device sound has been created by a different audio device. Cannot create sound source");
    return 0;
  }
  const uint32_t id = issueID(level.m_lastSoundSourceID);
  SoundSourceForDeviceSpeaker* source = new SoundSourceForDeviceSpeaker();
  fillSource(source, id, p_deviceSound, p_volume, p_pitch, p_loop, p_soundChannel, p_eventCallback, p_context,
             p_playbackID);
  source->m_speakerChannel = p_speakerChannel;
  // addSource has already released the source on failure. The id stays used up, so ids may have
  // gaps.
  if (addSource(source, p_deviceSound, ZOR_FUNCTION) == 0) {
    return 0;
  }
  float position[3] = {0.0f, 0.0f, 0.0f};
  float direction[3] = {0.0f, 0.0f, 0.0f};
  zor_getSpeakerPositionFromAudioChannel(p_speakerChannel, position, direction);
  const ALfloat zero[3] = {0.0f, 0.0f, 0.0f};
  const ALuint name = source->m_alSource;
  g_openAL.alSourcefv(name, AL_POSITION, position);
  g_openAL.alSourcefv(name, AL_VELOCITY, zero);
  g_openAL.alSourcefv(name, AL_DIRECTION, direction);
  g_openAL.alSourcef(name, AL_GAIN, p_volume);
  g_openAL.alSourcef(name, AL_PITCH, p_pitch);
  // Cones of 360 degrees cover all directions, so the speaker's direction does not weaken the
  // sound.
  g_openAL.alSourcef(name, AL_CONE_INNER_ANGLE, 360.0f);
  g_openAL.alSourcef(name, AL_CONE_OUTER_ANGLE, 360.0f);
  g_openAL.alSourcei(name, AL_LOOPING, p_loop ? 1 : 0);
  // The source is not playing yet; OpenAL keeps the offset and applies it when playback starts.
  g_openAL.alSourcef(name, AL_SEC_OFFSET, toSeconds(p_cursor));
  // The position is measured from the listener, so the speakers keep their places when the
  // listener moves or turns.
  g_openAL.alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
  LockGuard<RecursiveMutex> guard(level.m_mutex);
  // The reference from "new" passes to this map, and the one added next belongs to the name map.
  // deleteSoundSource gives back one for each.
  level.m_sourceMap.pushBack(id, source, nullptr);
  source->addRef();
  level.m_alNameMap.pushBack(name, source, nullptr);
  return id;
}

// Creates a source placed in the world, whose loudness depends on the listener's distance and on
// its cone. It follows the same order as the speaker version, and the listener setters further
// down accept just this kind.
uint32_t OpenALAudioDevice::createSoundSourceForListener(
    IDeviceSound* p_deviceSound, float p_volume, float p_pitch, uint64_t p_cursor, bool_t p_loop,
    AudioChannelTypeEnum p_soundChannel, const Vector3<float>& p_position, const Vector3<float>& p_velocity,
    const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius, float p_innerConeAngle,
    float p_outerConeAngle, float p_rolloffFactor, float p_minGain, float p_maxGain,
    SoundEventCallback_FUNC p_eventCallback, IAudioContext* p_context, uint32_t p_playbackID) {
  OpenALAudioDeviceLevel& level = getLevel();
  if (!level.m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return 0;
  }
  if (p_deviceSound != nullptr && p_deviceSound->getAudioDevice(FALSE) != outerDevice()) {
    ZOR_LOG_WARN("Device sound has been created by a different audio device. Cannot create sound source");
    return 0;
  }
  const uint32_t id = issueID(level.m_lastSoundSourceID);
  SoundSourceForListener* source = new SoundSourceForListener();
  fillSource(source, id, p_deviceSound, p_volume, p_pitch, p_loop, p_soundChannel, p_eventCallback, p_context,
             p_playbackID);
  source->m_position = p_position;
  source->m_velocity = p_velocity;
  source->m_direction = p_direction;
  source->m_innerRadius = p_innerRadius;
  source->m_outerRadius = p_outerRadius;
  source->m_innerConeAngle = p_innerConeAngle;
  source->m_outerConeAngle = p_outerConeAngle;
  source->m_rolloffFactor = p_rolloffFactor;
  source->m_minGain = p_minGain;
  source->m_maxGain = p_maxGain;
  if (addSource(source, p_deviceSound, ZOR_FUNCTION) == 0) {
    return 0;
  }
  const ALuint name = source->m_alSource;
  sourceVector(name, AL_POSITION, p_position);
  sourceVector(name, AL_VELOCITY, p_velocity);
  sourceVector(name, AL_DIRECTION, p_direction);
  g_openAL.alSourcef(name, AL_GAIN, p_volume);
  g_openAL.alSourcef(name, AL_PITCH, p_pitch);
  // The radii become OpenAL's reference and maximum distances. Under the linear model with a
  // rolloff of 1, radii of 1 and 11 give a gain of 1 - (6 - 1) / (11 - 1) = 0.5 at distance 6,
  // before the volume is applied. The other models use the two distances differently.
  g_openAL.alSourcef(name, AL_REFERENCE_DISTANCE, p_innerRadius);
  g_openAL.alSourcef(name, AL_MAX_DISTANCE, p_outerRadius);
  g_openAL.alSourcef(name, AL_CONE_INNER_ANGLE, p_innerConeAngle);
  g_openAL.alSourcef(name, AL_CONE_OUTER_ANGLE, p_outerConeAngle);
  g_openAL.alSourcef(name, AL_ROLLOFF_FACTOR, p_rolloffFactor);
  g_openAL.alSourcef(name, AL_MIN_GAIN, p_minGain);
  g_openAL.alSourcef(name, AL_MAX_GAIN, p_maxGain);
  g_openAL.alSourcef(name, AL_SEC_OFFSET, toSeconds(p_cursor));
  g_openAL.alSourcei(name, AL_LOOPING, p_loop ? 1 : 0);
  // Position, velocity and direction are in world coordinates, the same ones the listener's values
  // use.
  g_openAL.alSourcei(name, AL_SOURCE_RELATIVE, AL_FALSE);
  LockGuard<RecursiveMutex> guard(level.m_mutex);
  // As for speaker sources, the two maps hold one reference each.
  level.m_sourceMap.pushBack(id, source, nullptr);
  source->addRef();
  level.m_alNameMap.pushBack(name, source, nullptr);
  return id;
}

// Takes a source out of use in stages: stop it and empty its queue under its own mutex, hand the
// queued sounds back with no mutex held, then remove it from both maps. An unknown id returns
// FALSE, and so does a second deletion of the same id.
bool_t OpenALAudioDevice::deleteSoundSource(uint32_t p_source) {
  OpenALAudioDeviceLevel& level = getLevel();
  SoundSource* source = takeSource(p_source, TRUE);
  if (source == nullptr) {
    return FALSE;
  }
  List<SoundBuffer*> queued;
  IAudioContext* context = nullptr;
  uint32_t playbackID = 0;
  {
    // Holding the source's mutex waits for an event handler still at work on it, so the queue is
    // not taken away in the middle of its loop.
    LockGuard<RecursiveMutex> guard(source->m_mutex);
    g_openAL.alSourceStop(source->m_alSource);
    // A stopped source lets go of its whole queue, so no buffer stays queued once its sound goes.
    g_openAL.alSourcei(source->m_alSource, AL_BUFFER, 0);
    // The entries move to a local list, which leaves the source's own list empty and lets the
    // callbacks below run after the mutex is released.
    queued.swap(source->m_queue);
    // An event that already holds this source may still arrive at processOpenALSourceState; with
    // the callback cleared it no longer reaches the owner.
    source->m_eventCallback = nullptr;
    context = source->m_context;
    playbackID = source->m_playbackID;
  }
  // Every queued sound reaches its callback once: here, as nothing will play it any more.
  for (List<SoundBuffer*>::iterator it = queued.begin(); it != queued.end(); ++it) {
    SoundBuffer* entry = *it;
    ZOR_ASSERT(entry != NULL);
    // The callback is optional. When present, it gets the same arguments as for a sound that
    // played to its end, so it cannot tell the two cases apart by them.
    if (entry->m_callback != nullptr) {
      entry->m_callback(context, playbackID, p_source, entry->m_deviceSound, entry->m_userData);
    }
    entry->release();
  }
  queued.clear();
  {
    LockGuard<RecursiveMutex> guard(level.m_mutex);
    // Each removal reports whether the entry was still there. If two threads delete the same id at
    // once, both can hold the source, but just one of them drops each map's reference.
    if (level.m_alNameMap.remove(source->m_alSource)) {
      source->release();
    }
    if (level.m_sourceMap.remove(p_source)) {
      source->release();
    }
  }
  // The reference taken above; an event being processed may still hold one of its own.
  source->release();
  return TRUE;
}

// Appends one channel of a sound to a source's queue; it does not start playback, which
// playSoundsInSourceQueue does. When it returns FALSE nothing was recorded, so the callback will
// not be called for this sound and p_userData is still the caller's to deal with.
bool_t OpenALAudioDevice::pushBackSoundInSourceQueue(uint32_t p_source, IDeviceSound* p_deviceSound,
                                                     AudioChannelTypeEnum p_soundChannel,
                                                     QueueBufferCallback_FUNC p_queueCallback, void* p_userData) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  // The source stays locked to the end of the method. A buffer could otherwise finish, and its
  // event look for it in m_queue, before the entry is added there.
  HeldSource source(takeSource(p_source, FALSE));
  if (!source) {
    ZOR_LOG_WARN("Unable to find soundSourceID:%u", p_source);
    return FALSE;
  }
  if (p_deviceSound == nullptr) {
    ZOR_LOG_WARN("Device sound is NULL. Cannot push back in source queue");
    return FALSE;
  }
  if (p_deviceSound->getAudioDevice(FALSE) != outerDevice()) {
    ZOR_LOG_WARN("Device sound has been created by a different audio device. Cannot push back in source queue");
    return FALSE;
  }
  ZOR_ASSERT(p_deviceSound->findClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID));
  const OpenALSound* sound =
      static_cast<const OpenALSound*>(p_deviceSound->findInterfaceObjectByClassGUID(ZOR_OPENAL_SOUND_CLASS_GUID));
  ALuint buffer = 0;
  // The buffer belongs to the sound, and OpenAL queues just its name, so the entry made below is
  // also given the device sound.
  if (!sound->getALBufferFromChannel(p_soundChannel, buffer)) {
    ZOR_LOG_WARN("Unable to get OpenAL buffer from sound channel:%s(%d)", zor_getAudioChannelTypeString(p_soundChannel),
                 static_cast<int>(p_soundChannel));
    return FALSE;
  }
  (void)g_openAL.alGetError();
  // Queued in OpenAL first and recorded after success, so the list holds no entry that OpenAL
  // refused. Both keep the same order, which processOpenALQueuedBuffers relies on when it matches
  // names.
  g_openAL.alSourceQueueBuffers(source->m_alSource, 1, &buffer);
  const ALenum error = g_openAL.alGetError();
  if (error != AL_NO_ERROR) {
    ZOR_LOG_WARN("Unable to queue OpenAL buffer on soundSourceID:%u with error:%d", p_source, error);
    return FALSE;
  }
  source->m_queue.pushBack(new SoundBuffer(p_deviceSound, buffer, p_queueCallback, p_userData));
  return TRUE;
}

// Starts the listed sources that are not already playing. With ids 3, 9 and 4 where 9 is unknown,
// source 3 is started, 4 is not looked at and the result is FALSE. An empty list starts nothing
// and returns TRUE.
bool_t OpenALAudioDevice::playSoundsInSourceQueue(Array<uint32_t> p_sources) {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("%s", NOT_INITIALIZED);
    return FALSE;
  }
  // The sources are a stream's channels. Started one call at a time, the library's mixer may run
  // between two calls and start the later source a mixing period (5 ms) behind the other: its
  // channel then stays out of step for as long as the stream plays. One call starts them all on
  // the same sample.
  Array<ALuint> names;
  bool_t found = TRUE;
  for (size_t i = 0; i < p_sources.getSize(); ++i) {
    SoundSource* soundSource = takeSource(p_sources[i], FALSE);
    if (soundSource == nullptr) {
      ZOR_LOG_WARN("Unable to find soundSourceID:%u", p_sources[i]);
      // The sources before it are still started; the ones after it are not touched.
      found = FALSE;
      break;
    }
    // OpenAL is asked for the live state, as the stored m_state is brought up to date by events
    // and may lag behind.
    ALint state = AL_INITIAL;
    g_openAL.alGetSourcei(soundSource->m_alSource, AL_SOURCE_STATE, &state);
    // A playing source is left alone: played again, it would start its queue over.
    if (state != AL_PLAYING) {
      names.pushBack(soundSource->m_alSource);
    }
    soundSource->release();
  }
  if (names.getSize() > 0) {
    // m_state is not written here, unlike in changeSourceState; it changes when the state changed
    // event arrives.
    g_openAL.alSourcePlayv(static_cast<ALsizei>(names.getSize()), names.getData());
  }
  return found;
}

// ---- Events ----

void AL_APIENTRY OpenALAudioDevice::openALEventCallback(ALenum p_eventType, ALuint p_object, ALuint, ALsizei,
                                                        const ALchar*, void* p_userParam) {
  // Called by OpenAL, possibly on a thread of its own, for the two event types enabled in
  // initialize. p_object is then the name of the source concerned.
  if (p_userParam == nullptr) {
    return;
  }
  OpenALAudioDevice* device = static_cast<OpenALAudioDevice*>(p_userParam);
  OpenALAudioDeviceLevel& level = device->getLevel();
  SoundSource* source = nullptr;
  {
    // The level's mutex covers the lookup and the added reference alone. It is released before the
    // handlers lock the source and run callbacks, so the two mutexes are not nested here.
    LockGuard<RecursiveMutex> guard(level.m_mutex);
    HashMap<ALuint, SoundSource*>::iterator it = level.m_alNameMap.find(p_object);
    // The source was deleted after the event was raised, or is not in the maps yet; the event is
    // dropped.
    if (it == level.m_alNameMap.end()) {
      return;
    }
    source = it->m_second;
    source->addRef();
  }
  // The event values are obtained from the library at run time, so they cannot be case labels of a
  // switch.
  if (p_eventType == level.m_bufferCompletedEvent) {
    device->processOpenALQueuedBuffers(source);
  } else if (p_eventType == level.m_stateChangedEvent) {
    device->processOpenALSourceState(source);
  }
  source->release();
}

// Takes finished buffers off the OpenAL queue and hands the matching entries back to their owners.
// The callbacks run with the source's mutex held; it is recursive, so a callback may queue the
// next sound on the same source from this thread.
void OpenALAudioDevice::processOpenALQueuedBuffers(SoundSource* p_source) {
  LockGuard<RecursiveMutex> guard(p_source->m_mutex);
  ALint processed = 0;
  // The count is read once. Buffers that finish during the loop raise an event of their own and
  // are handled then.
  g_openAL.alGetSourcei(p_source->m_alSource, AL_BUFFERS_PROCESSED, &processed);
  for (ALint i = 0; i < processed; ++i) {
    ALuint name = 0;
    g_openAL.alSourceUnqueueBuffers(p_source->m_alSource, 1, &name);
    if (p_source->m_queue.isEmpty()) {
      continue;
    }
    // The list mirrors the OpenAL queue; should a name come back out of turn, the entries queued
    // before it are handed back with it, so no callback receives another sound's user data.
    List<SoundBuffer*>::iterator match = p_source->m_queue.begin();
    // A buffer may be queued more than once, so the search stops at the first entry with that
    // name, which is the one queued earliest.
    while (match != p_source->m_queue.end() && (*match)->m_buffer != name) {
      ++match;
    }
    if (match == p_source->m_queue.end()) {
      ZOR_LOG_WARN("Unqueued OpenAL buffer:%u is not queued on soundSourceID:%u", name, p_source->m_soundSourceID);
      continue;
    }
    if (match != p_source->m_queue.begin()) {
      ZOR_LOG_WARN("Unqueued OpenAL buffer:%u is not the first queued on soundSourceID:%u", name,
                   p_source->m_soundSourceID);
    }
    // Pops from the front up to and including the matched entry. With buffers 5, 7 and 9 queued
    // and 7 coming back, 5 and 7 are handed back and 9 stays. The loop ends because the search
    // above found the name in the list.
    bool_t last = FALSE;
    while (!last) {
      SoundBuffer* soundBuffer = p_source->m_queue.front();
      ZOR_ASSERT(soundBuffer != NULL);
      last = soundBuffer->m_buffer == name;
      // Removed before the callback runs, so a callback that queues another sound finds the list
      // without the finished one.
      p_source->m_queue.popFront();
      if (soundBuffer->m_callback != nullptr) {
        soundBuffer->m_callback(p_source->m_context, p_source->m_playbackID, p_source->m_soundSourceID,
                                soundBuffer->m_deviceSound, soundBuffer->m_userData);
      }
      // Released after the callback, which is still given the entry's device sound.
      soundBuffer->release();
    }
  }
}

// Copies OpenAL's state into the record and tells the owner. The state is queried afresh and not
// taken from the event, so an event that arrives late still records the current state.
void OpenALAudioDevice::processOpenALSourceState(SoundSource* p_source) {
  LockGuard<RecursiveMutex> guard(p_source->m_mutex);
  ALint state = 0;
  g_openAL.alGetSourcei(p_source->m_alSource, AL_SOURCE_STATE, &state);
  switch (state) {
    case AL_INITIAL:
      p_source->m_state = SoundSourceStateEnum::INITIAL;
      break;
    case AL_PLAYING:
      p_source->m_state = SoundSourceStateEnum::PLAYING;
      break;
    case AL_PAUSED:
      p_source->m_state = SoundSourceStateEnum::PAUSED;
      break;
    case AL_STOPPED:
      p_source->m_state = SoundSourceStateEnum::STOPPED;
      break;
    default:
      // The recorded state stays as it was, and the owner is still called below.
      ZOR_LOG_WARN("Unsupported source state:%d", state);
      break;
  }
  // Called under the source's mutex with no state passed; the owner can read it with
  // getSoundSourceState, as the mutex is recursive.
  if (p_source->m_eventCallback != nullptr) {
    p_source->m_eventCallback(p_source->m_context, p_source->m_playbackID, p_source->m_soundSourceID);
  }
}

// ---- Per-source operations: answered from the stored values, under the source's mutex ----

bool_t OpenALAudioDevice::playSoundSource(uint32_t p_source) {
  // The reference from takeSource passes into changeSourceState, whose HeldSource releases it; the
  // pause, stop and rewind calls work the same way. Playing a source that is already playing
  // starts it over from the beginning.
  return changeSourceState(takeSource(p_source, TRUE), SoundSourceStateEnum::PLAYING, g_openAL.alSourcePlay);
}

bool_t OpenALAudioDevice::stopSoundSource(uint32_t p_source) {
  return changeSourceState(takeSource(p_source, TRUE), SoundSourceStateEnum::STOPPED, g_openAL.alSourceStop);
}

bool_t OpenALAudioDevice::pauseSoundSource(uint32_t p_source) {
  return changeSourceState(takeSource(p_source, TRUE), SoundSourceStateEnum::PAUSED, g_openAL.alSourcePause);
}

bool_t OpenALAudioDevice::rewindSoundSource(uint32_t p_source) {
  // Rewinding stops the source and puts it back in the initial state, at the start of its sound.
  return changeSourceState(takeSource(p_source, TRUE), SoundSourceStateEnum::INITIAL, g_openAL.alSourceRewind);
}

// A playing source jumps to the new place at once; for any other, OpenAL keeps the offset for the
// next play. The cursor is in microseconds.
bool_t OpenALAudioDevice::seekSoundSource(uint32_t p_source, uint64_t p_cursor) {
  HeldSource source(takeSource(p_source, TRUE));
  if (!source) {
    return FALSE;
  }
  g_openAL.alSourcef(source->m_alSource, AL_SEC_OFFSET, toSeconds(p_cursor));
  return TRUE;
}

// Returns the recorded state. INITIAL is also the answer for an unknown id, so it does not prove
// that the source exists.
SoundSourceStateEnum OpenALAudioDevice::getSoundSourceState(uint32_t p_source) const {
  HeldSource source(takeSource(p_source, TRUE));
  return source ? source->m_state : SoundSourceStateEnum::INITIAL;
}

uint64_t OpenALAudioDevice::getSoundSourceCursor(uint32_t p_source) const {
  HeldSource source(takeSource(p_source, TRUE));
  if (!source) {
    return 0;
  }
  ALfloat seconds = 0.0f;
  // For a queued source the offset counts from the first buffer still queued, so it falls back
  // when processOpenALQueuedBuffers removes finished ones.
  g_openAL.alGetSourcef(source->m_alSource, AL_SEC_OFFSET, &seconds);
  return static_cast<uint64_t>(static_cast<double>(seconds) * 1000000.0);
}

// An unknown id gives 0, the same as a silent source. The getters below likewise return a neutral
// value instead of an error.
float OpenALAudioDevice::getSoundSourceVolume(uint32_t p_source) const {
  return sourceField<float>(takeSource(p_source, TRUE), &SoundSource::m_volume, 0.0f);
}

bool_t OpenALAudioDevice::setSoundSourceVolume(uint32_t p_source, float p_volume) {
  return setSourceField<float>(takeSource(p_source, TRUE), &SoundSource::m_volume, AL_GAIN, p_volume);
}

float OpenALAudioDevice::getSoundSourcePitch(uint32_t p_source) const {
  return sourceField<float>(takeSource(p_source, TRUE), &SoundSource::m_pitch, 0.0f);
}

// The pitch is a playback rate factor: 2 plays twice as fast and an octave higher, and 1 leaves
// the sound unchanged.
bool_t OpenALAudioDevice::setSoundSourcePitch(uint32_t p_source, float p_pitch) {
  return setSourceField<float>(takeSource(p_source, TRUE), &SoundSource::m_pitch, AL_PITCH, p_pitch);
}

bool_t OpenALAudioDevice::getSoundSourceLoop(uint32_t p_source) const {
  return sourceField<bool_t>(takeSource(p_source, TRUE), &SoundSource::m_loop, FALSE);
}

// While a source loops, OpenAL does not count its queued buffers as processed, so their callbacks
// wait until looping is turned off or the source is deleted.
bool_t OpenALAudioDevice::setSoundSourceLoop(uint32_t p_source, bool_t p_loop) {
  return setSourceField<bool_t>(takeSource(p_source, TRUE), &SoundSource::m_loop, AL_LOOPING, p_loop);
}

AudioChannelTypeEnum OpenALAudioDevice::getSoundSourceSoundChannel(uint32_t p_source) const {
  HeldSource source(takeSource(p_source, TRUE));
  return source ? source->m_soundChannel : AudioChannelTypeEnum::NONE;
}

AudioChannelTypeEnum OpenALAudioDevice::getSoundSourceSpeakerChannel(uint32_t p_source) const {
  HeldSource source(takeSource(p_source, TRUE));
  // The create methods make two kinds of source, so one that is not for the listener is a speaker
  // source and the cast below holds.
  if (!source || source->isForListener()) {
    return AudioChannelTypeEnum::NONE;
  }
  return static_cast<SoundSourceForDeviceSpeaker*>(source.operator->())->m_speakerChannel;
}

// A speaker source also returns the default vector: its place follows from its speaker channel and
// is not kept in the record.
Vector3<float> OpenALAudioDevice::getSoundSourcePosition(uint32_t p_source) const {
  return listenerField<Vector3<float>>(takeSource(p_source, TRUE), &SoundSourceForListener::m_position, Vector3<float>());
}

bool_t OpenALAudioDevice::setSoundSourcePosition(uint32_t p_source, const Vector3<float>& p_position) {
  return setListenerField<Vector3<float>>(takeSource(p_source, TRUE), &SoundSourceForListener::m_position, AL_POSITION, p_position);
}

Vector3<float> OpenALAudioDevice::getSoundSourceVelocity(uint32_t p_source) const {
  return listenerField<Vector3<float>>(takeSource(p_source, TRUE), &SoundSourceForListener::m_velocity, Vector3<float>());
}

// OpenAL uses the velocity for the Doppler shift alone. It does not move the source, so the
// position has to be set separately.
bool_t OpenALAudioDevice::setSoundSourceVelocity(uint32_t p_source, const Vector3<float>& p_velocity) {
  return setListenerField<Vector3<float>>(takeSource(p_source, TRUE), &SoundSourceForListener::m_velocity, AL_VELOCITY, p_velocity);
}

Vector3<float> OpenALAudioDevice::getSoundSourceDirection(uint32_t p_source) const {
  return listenerField<Vector3<float>>(takeSource(p_source, TRUE), &SoundSourceForListener::m_direction, Vector3<float>());
}

// A zero vector makes the source radiate equally in all directions, and the cone angles then have
// no effect.
bool_t OpenALAudioDevice::setSoundSourceDirection(uint32_t p_source, const Vector3<float>& p_direction) {
  return setListenerField<Vector3<float>>(takeSource(p_source, TRUE), &SoundSourceForListener::m_direction, AL_DIRECTION, p_direction);
}

float OpenALAudioDevice::getSoundSourceInnerRadius(uint32_t p_source) const {
  return listenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_innerRadius, 0.0f);
}

// Sent as the reference distance, the same mapping createSoundSourceForListener uses; the outer
// radius goes to the maximum distance.
bool_t OpenALAudioDevice::setSoundSourceInnerRadius(uint32_t p_source, float p_radius) {
  return setListenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_innerRadius, AL_REFERENCE_DISTANCE, p_radius);
}

float OpenALAudioDevice::getSoundSourceOuterRadius(uint32_t p_source) const {
  return listenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_outerRadius, 0.0f);
}

bool_t OpenALAudioDevice::setSoundSourceOuterRadius(uint32_t p_source, float p_radius) {
  return setListenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_outerRadius, AL_MAX_DISTANCE, p_radius);
}

float OpenALAudioDevice::getSoundSourceInnerConeAngle(uint32_t p_source) const {
  return listenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_innerConeAngle, 0.0f);
}

// The angle is the cone's full width in degrees: 90 keeps the full gain up to 45 degrees either
// side of the direction.
bool_t OpenALAudioDevice::setSoundSourceInnerConeAngle(uint32_t p_source, float p_angle) {
  return setListenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_innerConeAngle, AL_CONE_INNER_ANGLE, p_angle);
}

float OpenALAudioDevice::getSoundSourceOuterConeAngle(uint32_t p_source) const {
  return listenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_outerConeAngle, 0.0f);
}

// Beyond this cone OpenAL applies its outer gain, which is not set here and is 0 by default, so
// the source falls silent there. Between the two cones the gain is interpolated.
bool_t OpenALAudioDevice::setSoundSourceOuterConeAngle(uint32_t p_source, float p_angle) {
  return setListenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_outerConeAngle, AL_CONE_OUTER_ANGLE, p_angle);
}

float OpenALAudioDevice::getSoundSourceRolloffFactor(uint32_t p_source) const {
  return listenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_rolloffFactor, 0.0f);
}

// Scales how fast the sound fades with distance; 0 keeps it at the same loudness however far away
// the listener is.
bool_t OpenALAudioDevice::setSoundSourceRolloffFactor(uint32_t p_source, float p_factor) {
  return setListenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_rolloffFactor, AL_ROLLOFF_FACTOR, p_factor);
}

float OpenALAudioDevice::getSoundSourceMinGain(uint32_t p_source) const {
  return listenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_minGain, 0.0f);
}

// The lower limit is applied after distance and cone attenuation, so a value above 0 keeps the
// source audible at any distance.
bool_t OpenALAudioDevice::setSoundSourceMinGain(uint32_t p_source, float p_gain) {
  return setListenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_minGain, AL_MIN_GAIN, p_gain);
}

float OpenALAudioDevice::getSoundSourceMaxGain(uint32_t p_source) const {
  return listenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_maxGain, 0.0f);
}

// The upper limit applies to the source's attenuated gain, before the master volume: a volume of 2
// with a maximum of 1 comes out as at most 1.
bool_t OpenALAudioDevice::setSoundSourceMaxGain(uint32_t p_source, float p_gain) {
  return setListenerField<float>(takeSource(p_source, TRUE), &SoundSourceForListener::m_maxGain, AL_MAX_GAIN, p_gain);
}

}  // namespace zor
