/*
 * Plays sounds on one audio device, as playbacks grouped in rendering slots. A playback owns one
 * device source per channel, and each source gets the playback's factor multiplied by the slot's.
 * The owner's changing calls run on one thread at a time, while the mutex guards the maps against
 * the device's callbacks, which look playbacks up by id. The usual path copies a playback under
 * the mutex, lets the mutex go and then calls the device with the copy. A device has to be set and
 * initialised before slots are created, and a slot before its playbacks.
 */
#include "zor_audio/context/audio_context.h"

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/outer_object.h"
#include "zor_common/zor_threading/lock_guard.h"

// The helpers log with the operation's function text, so a line names the operation it belongs to.
#define ZOR_CONTEXT_WARN(p_function, ...) \
  zor_printLog(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, (p_function), __VA_ARGS__)
// For the helpers that receive their message as a parameter, where the format is not a literal at
// the call.
#define ZOR_CONTEXT_WARN_WITH_PASSED_FORMAT(p_function, ...) \
  zor_printLogWithPassedFormat(ZOR_MODULE_NAME, FALSE, zor::LogLevelEnum::WARN, (p_function), __VA_ARGS__)

namespace zor {

namespace {

// After 4294967295 comes 1: 0 is never issued.
uint32_t issueID(uint32_t& p_last) {
  // Both callers hold the context's mutex, which keeps two calls from getting the same number.
  p_last = p_last == UINT32_MAX ? 1 : p_last + 1;
  return p_last;
}

// The values an uninitialised context hands out, built once per process and shared by every
// context: one for each getter.
Vector3<float>& defaultVector(int p_which) {
  // Index 0 is the listener's position, 1 its mutable form, 2 the velocity and 3 its mutable form.
  // The mutable ones are objects of their own, so writing through them before initialisation does
  // not alter what the const getters return.
  static Vector3<float> s_vectors[4];
  return s_vectors[p_which];
}

Orientation3D<float>& defaultOrientation(int p_which) {
  static Orientation3D<float> s_orientations[2];
  return s_orientations[p_which];
}

// The caller holds the mutex, both for the lookup and while it uses the result: the pointer is the
// map's own object, which dropPlayback deletes once it has taken it out. An unknown id gives null,
// and the caller decides whether that is worth a warning.
SoundPlayback* findPlayback(const HashMap<uint32_t, SoundPlayback*>& p_map, uint32_t p_id) {
  HashMap<uint32_t, SoundPlayback*>::const_iterator it = p_map.findConst(p_id);
  if (it == p_map.endConst()) {
    return nullptr;
  }
  ZOR_ASSERT(it->m_second != NULL);
  return it->m_second;
}

// Has the same contract as findPlayback: null for an unknown id, and the mutex held by the caller
// while it looks.
AudioRenderingSlot* findSlot(const HashMap<uint32_t, AudioRenderingSlot*>& p_map, uint32_t p_id) {
  HashMap<uint32_t, AudioRenderingSlot*>::const_iterator it2 = p_map.findConst(p_id);
  if (it2 == p_map.endConst()) {
    return nullptr;
  }
  ZOR_ASSERT(it2->m_second != NULL);
  return it2->m_second;
}

// Takes a snapshot that stays usable after the mutex is let go. The device can then be called
// without the lock, which a callback from the device into this context needs for itself. The
// source list is copied too, so a later change of the playback's own list does not disturb a loop
// over the copy.
void copyOf(const SoundPlayback& p_playback, AudioContext::PlaybackCopy& p_copy) {
  p_copy.m_slotID = p_playback.m_renderingSlotID;
  p_copy.m_forListener = p_playback.isForListener();
  p_copy.m_stream = p_playback.m_stream;
  p_copy.m_state = p_playback.m_state;
  p_copy.m_volume = p_playback.m_volume;
  p_copy.m_pitch = p_playback.m_pitch;
  // Only the speaker kind has a panning, so the cast is valid only after isForListener has ruled
  // the other kind out. A listener playback gets a default vector, which applyVolume does not
  // read.
  p_copy.m_panning = p_copy.m_forListener ? Vector3<float>()
                                          : static_cast<const SoundPlaybackForDeviceSpeakers&>(p_playback).m_panning;
  p_copy.m_sources.copy(&p_playback.m_sources);
}

// One changing call of the owner's, for its whole run: the calls of one thread may nest, and
// the first call's return leaves the context to whichever thread calls next.
class ChangingCall {
 public:
#ifndef NDEBUG
  // Debug builds assert here that the changing calls do not come from two threads at once. The
  // constructor checks the sequence before it raises the depth, so nested calls on the same thread
  // pass.
  ChangingCall(AudioContextLevel& p_level, const char* p_function) : m_level(p_level) {
    if (!m_level.m_changingCalls.isCalledOnValidSequence()) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, "m_changingCalls.isCalledOnValidSequence()");
    }
    ++m_level.m_changingDepth;
  }
  ~ChangingCall() {
    // Only the outermost call detaches the sequence. When creating a device sound leads to a
    // nested update, the depth goes 1, 2, 1, 0, and the detach comes at 0. Detaching at the inner
    // return would let another thread in while the outer call is still running.
    if (--m_level.m_changingDepth == 0) {
      m_level.m_changingCalls.detach();
    }
  }
#else
  // Without debug assertions the object is empty, so the call sites stay the same and nothing is
  // checked.
  ChangingCall(AudioContextLevel&, const char*) {}
#endif
  ChangingCall(const ChangingCall&) = delete;
  ChangingCall& operator=(const ChangingCall&) = delete;

#ifndef NDEBUG
 private:
  AudioContextLevel& m_level;
#endif
};

// The device passes back the interface it was given when the source was created, which is the
// outer object and need not be an AudioContext itself. The lookup by class identifier finds the
// AudioContext behind it, so the callbacks can reach the level and its mutex.
AudioContext* findImplementation(IAudioContext* p_audioContext) {
  IObject* found = p_audioContext->findInterfaceObjectByClassGUID(ZOR_AUDIO_CONTEXT_CLASS_GUID);
  AudioContext* sliAudioContext = found != nullptr ? static_cast<AudioContext*>(found) : nullptr;
  ZOR_ASSERT(sliAudioContext != NULL);
  return sliAudioContext;
}

}  // namespace

// ---- Level ----

void AudioContextLevel::release_This() {
  // Goes in the order sources, maps, slots, device. It can run twice: the second run finds empty
  // maps and a null device, so it has nothing to delete or release.
  const ChangingCall call(*this, ZOR_FUNCTION);
  Array<AudioRenderingSlot*> slots;
  Array<uint32_t> playbackIDs;
  Array<SoundPlaybackSource> sources;
  IAudioDevice* device = nullptr;
  {
    // Two parallel arrays are filled with one entry per source, so a playback 7 with two sources
    // puts 7 in playbackIDs twice. The lock ends with this block because the deletions below may
    // call back into the context.
    LockGuard<Mutex> guard(m_mutex);
    device = m_device;
    for (HashMap<uint32_t, SoundPlayback*>::iterator it = m_soundPlaybacks.begin(); it != m_soundPlaybacks.end();
         ++it) {
      for (size_t i = 0; i < it->m_second->m_sources.getSize(); ++i) {
        playbackIDs.pushBack(it->m_first);
        sources.pushBack(it->m_second->m_sources[i]);
      }
    }
  }
  // The playbacks stay findable while their sources go, so a stream's queued sounds still reach
  // its callback.
  for (size_t i = 0; device != nullptr && i < sources.getSize(); ++i) {
    // A refusal is logged and the loop goes on, since the context is being given up and the
    // remaining sources still have to go.
    if (!device->deleteSoundSource(sources[i].m_soundSourceID)) {
      ZOR_LOG_WARN("Unable to delete sound playback id:%d with sound source id:%d", playbackIDs[i],
                   sources[i].m_soundSourceID);
    }
  }
  {
    LockGuard<Mutex> guard(m_mutex);
    for (HashMap<uint32_t, AudioRenderingSlot*>::iterator it = m_renderingSlots.begin(); it != m_renderingSlots.end();
         ++it) {
      // The slot pointers are saved before the map is cleared, so the slots can be deleted after
      // the lock is let go.
      slots.pushBack(it->m_second);
    }
    m_renderingSlots.clear();
    m_soundPlaybacks.clear();
    m_device = nullptr;
    m_initialized = FALSE;
  }
  for (size_t i = 0; i < slots.getSize(); ++i) {
    delete slots[i];
  }
  // Drops the reference that setDevice took. It comes after the slots are deleted, so the device
  // outlives whatever they still hold.
  if (device != nullptr) {
    device->release();
  }
}

// ---- Checks and shared steps ----

AudioContext::~AudioContext() {
  // Done here, while this is still an AudioContext, for the callbacks the device may make
  // meanwhile; the level's own release then finds nothing left.
  getLevel().release_This();
}

IAudioContext* AudioContext::outerContext() { return zor_getOuterObject<IAudioContext>(this); }

// Reads the flag and the device under one lock, so the two belong together, and logs or asserts
// after the lock is gone. setDevice refuses a change once the context is initialised, so a caller
// that got TRUE goes on to use m_device without locking again. The warning carries the caller's
// function text.
bool_t AudioContext::checkInitialized(const char* p_function) const {
  const AudioContextLevel& level = getLevel();
  bool_t initialized = FALSE;
  bool_t hasDevice = FALSE;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    initialized = level.m_initialized;
    hasDevice = level.m_device != nullptr;
  }
  if (!initialized) {
    ZOR_CONTEXT_WARN(p_function, "This audio context has not been initialized yet");
    return FALSE;
  }
  if (!hasDevice) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "m_device != NULL");
  }
  return TRUE;
}

// Fills p_copy and returns TRUE, or logs under the caller's name and leaves p_copy untouched. The
// warning is written outside the locked block, so logging does not hold up a device callback.
bool_t AudioContext::copyPlayback(uint32_t p_playbackID, PlaybackCopy& p_copy, const char* p_function) const {
  const AudioContextLevel& level = getLevel();
  {
    LockGuard<Mutex> guard(level.m_mutex);
    const SoundPlayback* playback = findPlayback(level.m_soundPlaybacks, p_playbackID);
    if (playback != nullptr) {
      copyOf(*playback, p_copy);
      return TRUE;
    }
  }
  ZOR_CONTEXT_WARN(p_function, "Unable to find sound playback id:%d", p_playbackID);
  return FALSE;
}

// Sets each source to the playback's volume times the slot's times a gain. A listener playback has
// a gain of 1, so 0.5 in a slot at 0.8 gives 0.4. A speaker playback takes the gain from the
// speaker channel that each source feeds, so its sources can differ. The loop stops at the first
// refusal: sources before it have the new volume and later ones are not reached.
bool_t AudioContext::applyVolume(uint32_t p_playbackID, const PlaybackCopy& p_copy, float p_slotVolume,
                                 const char* p_message, const char* p_function) {
  IAudioDevice* device = getLevel().m_device;
  for (size_t i = 0; i < p_copy.m_sources.getSize(); ++i) {
    const uint32_t source = p_copy.m_sources[i].m_soundSourceID;
    const float gain =
        p_copy.m_forListener ? 1.0f : zor_getGainFromPanning(p_copy.m_panning, device->getSoundSourceSpeakerChannel(source));
    if (!device->setSoundSourceVolume(source, p_copy.m_volume * p_slotVolume * gain)) {
      ZOR_CONTEXT_WARN_WITH_PASSED_FORMAT(p_function, p_message, p_playbackID, source);
      return FALSE;
    }
  }
  return TRUE;
}

// Makes the same walk as applyVolume, with no gain from the panning: a playback at 1.5 in a slot
// at 2.0 sets each source to 3.0. It also stops at the first refusal, so later sources are not
// reached.
bool_t AudioContext::applyPitch(uint32_t p_playbackID, const PlaybackCopy& p_copy, float p_slotPitch,
                                const char* p_message, const char* p_function) {
  IAudioDevice* device = getLevel().m_device;
  for (size_t i = 0; i < p_copy.m_sources.getSize(); ++i) {
    const uint32_t source = p_copy.m_sources[i].m_soundSourceID;
    if (!device->setSoundSourcePitch(source, p_copy.m_pitch * p_slotPitch)) {
      ZOR_CONTEXT_WARN_WITH_PASSED_FORMAT(p_function, p_message, p_playbackID, source);
      return FALSE;
    }
  }
  return TRUE;
}

// Deletes the sources in list order and stops at the first refusal. p_sources is either a copy of
// a stored playback's list or, in createPlayback, the list of a playback that is not in the map
// yet. In the second case the lookup after a refusal finds nothing and there is nothing to trim.
bool_t AudioContext::deleteSources(uint32_t p_playbackID, const Array<SoundPlaybackSource>& p_sources,
                                   const char* p_function) {
  IAudioDevice* device = getLevel().m_device;
  for (size_t i = 0; i < p_sources.getSize(); ++i) {
    if (!device->deleteSoundSource(p_sources[i].m_soundSourceID)) {
      ZOR_CONTEXT_WARN(p_function, "Unable to delete sound playback id:%d with sound source id:%d", p_playbackID,
                       p_sources[i].m_soundSourceID);
      // The sources already deleted leave the playback, so a later attempt starts at the refused
      // one instead of failing on a source the device no longer holds.
      LockGuard<Mutex> guard(getLevel().m_mutex);
      SoundPlayback* playback = findPlayback(getLevel().m_soundPlaybacks, p_playbackID);
      // The list is trimmed only if it still begins with the source this call began with and holds
      // at least i entries. With sources 4, 5 and 6 and a refusal at 6, i is 2: 4 and 5 are
      // removed and 6 is left for the next attempt.
      if (playback != nullptr && i != 0 && playback->m_sources.getSize() >= i &&
          playback->m_sources[0].m_soundSourceID == p_sources[0].m_soundSourceID) {
        playback->m_sources.remove(0, i, FALSE);
      }
      return FALSE;
    }
  }
  return TRUE;
}

// Takes the playback out of both maps under one lock, so a callback never meets it in only one of
// them. An unknown id is ignored. The device is told nothing about the sources here, which is why
// callers run deleteSources first.
void AudioContext::dropPlayback(uint32_t p_playbackID) {
  AudioContextLevel& level = getLevel();
  SoundPlayback* playback = nullptr;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    playback = findPlayback(level.m_soundPlaybacks, p_playbackID);
    if (playback == nullptr) {
      return;
    }
    level.m_soundPlaybacks.remove(p_playbackID);
    AudioRenderingSlot* slot = findSlot(level.m_renderingSlots, playback->m_renderingSlotID);
    if (slot != nullptr) {
      slot->m_playbacks.remove(p_playbackID);
    }
  }
  // Its device sound is released outside the mutex: that may destroy a device's sound.
  delete playback;
}

// ---- Device and listener ----

AudioContextReserved* AudioContext::getAudioContextReserved() const { return getLevelReserved(); }

// With p_addRef the reference is taken under the same lock that reads the pointer, so setDevice
// cannot release the device in between, and the caller then owes a release. Without it the pointer
// is only borrowed. The result is null while no device is set.
IAudioDevice* AudioContext::getDevice(bool_t p_addRef) const {
  const AudioContextLevel& level = getLevel();
  LockGuard<Mutex> guard(level.m_mutex);
  if (p_addRef && level.m_device != nullptr) {
    level.m_device->addRef();
  }
  return level.m_device;
}

// Changes the device only while the context is uninitialised; null is accepted and leaves the
// context without one. The new device gets its reference before the old one is released, so
// setting the same device again cannot destroy it.
void AudioContext::setDevice(IAudioDevice* p_device) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  AudioContextLevel& level = getLevel();
  if (p_device != nullptr) {
    p_device->addRef();
  }
  IAudioDevice* old = nullptr;
  bool_t refused = FALSE;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    refused = level.m_initialized;
    if (!refused) {
      old = level.m_device;
      level.m_device = p_device;
    }
  }
  // The context keeps its present device, so the reference taken at the top is given back.
  if (refused) {
    if (p_device != nullptr) {
      p_device->release();
    }
    ZOR_LOG_WARN("The context has been initialized, unable to change device");
    return;
  }
  // Released after the lock has gone, because the last release may destroy the device.
  if (old != nullptr) {
    old->release();
  }
  if (p_device != nullptr) {
    HashMap<uint32_t, uint32_t> attributes;
    p_device->clearSourceMap(attributes);
  }
}

// Needs a device from setDevice, and fails when the context is already initialised. The flag is
// set only after the device has accepted, so after a failure the context can still be given
// another device or be initialised again. The device's own initialisation runs without the mutex.
bool_t AudioContext::initialize(IWindow* p_window, const AudioDeviceSettings& p_settings) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  AudioContextLevel& level = getLevel();
  IAudioDevice* device = nullptr;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    if (level.m_initialized) {
      ZOR_LOG_WARN("This audio context has been already initialized");
      return FALSE;
    }
    device = level.m_device;
  }
  if (device == nullptr) {
    ZOR_LOG_WARN("Unable to initialize without a device");
    return FALSE;
  }
  if (!device->initialize(p_window, p_settings)) {
    ZOR_LOG_WARN("Unable to initialize the audio device");
    return FALSE;
  }
  LockGuard<Mutex> guard(level.m_mutex);
  level.m_initialized = TRUE;
  return TRUE;
}

// Deletes the playbacks slot by slot, each slot after its playbacks, and then shuts the device
// down. The device stays set, so initialize can follow. When the device refuses a step, the
// context remains initialised and the slots already finished are gone, so a further call goes on
// with what is left.
bool_t AudioContext::deinitialize() {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  AudioContextLevel& level = getLevel();
  Array<uint32_t> slotIDs;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    if (!level.m_initialized) {
      ZOR_LOG_WARN("This audio context has not been initialized before, cannot deinitialize");
      return FALSE;
    }
    for (HashMap<uint32_t, AudioRenderingSlot*>::iterator it = level.m_renderingSlots.begin();
         it != level.m_renderingSlots.end(); ++it) {
      slotIDs.pushBack(it->m_first);
    }
  }
  for (size_t i = 0; i < slotIDs.getSize(); ++i) {
    // The ids are collected first because dropPlayback removes entries from the same map that is
    // walked here.
    Array<uint32_t> playbackIDs;
    {
      LockGuard<Mutex> guard(level.m_mutex);
      AudioRenderingSlot* slot = findSlot(level.m_renderingSlots, slotIDs[i]);
      for (HashMap<uint32_t, SoundPlayback*>::iterator it = slot->m_playbacks.begin(); it != slot->m_playbacks.end();
           ++it) {
        playbackIDs.pushBack(it->m_first);
      }
    }
    for (size_t j = 0; j < playbackIDs.getSize(); ++j) {
      PlaybackCopy copy;
      if (!copyPlayback(playbackIDs[j], copy, ZOR_FUNCTION)) {
        // The playback is no longer in the map, so it has no sources left to delete here.
        continue;
      }
      if (!deleteSources(playbackIDs[j], copy.m_sources, ZOR_FUNCTION)) {
        return FALSE;
      }
      dropPlayback(playbackIDs[j]);
    }
    AudioRenderingSlot* slot = nullptr;
    {
      LockGuard<Mutex> guard(level.m_mutex);
      slot = findSlot(level.m_renderingSlots, slotIDs[i]);
      level.m_renderingSlots.remove(slotIDs[i]);
    }
    delete slot;
  }
  // Comes after the playbacks are gone, so a callback made during the shutdown finds no playback
  // and returns at once.
  if (!level.m_device->deinitialize()) {
    ZOR_LOG_WARN("Unable to deinitialize the audio device");
    return FALSE;
  }
  LockGuard<Mutex> guard(level.m_mutex);
  level.m_initialized = FALSE;
  return TRUE;
}

bool_t AudioContext::updateDeviceSoundFromSystemResource(IDeviceSound* p_deviceSound, ISound* p_sound) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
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
  return getLevel().m_device->updateDeviceSoundFromSystemResource(p_deviceSound, p_sound);
}

// Returns a device sound that already has its samples, or null. The caller owns the reference to
// it.
IDeviceSound* AudioContext::createDeviceSoundFromSystemResource(ISound* p_sound) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (p_sound == nullptr) {
    ZOR_LOG_WARN("System resource is NULL. Unable to create device sound");
    return nullptr;
  }
  IDeviceSound* deviceSound = getLevel().m_device->createDeviceSoundFromSystemResource(p_sound);
  if (deviceSound == nullptr) {
    return nullptr;
  }
  // A device that bound the sound has already uploaded it: a second upload would only copy the
  // samples again.
  if (deviceSound->getSystemResource(FALSE) == p_sound) {
    return deviceSound;
  }
  // The update is called on the outer object, so an object that wraps this context takes part in
  // the upload as well. If it fails, the new device sound is released here and the caller has
  // nothing to clean up.
  if (!outerContext()->updateDeviceSoundFromSystemResource(deviceSound, p_sound)) {
    deviceSound->release();
    return nullptr;
  }
  // The sound is bound only after a successful upload. createPlayback later refuses a device sound
  // without a bound sound, so this link is what makes the result playable.
  deviceSound->setSystemResource(p_sound);
  return deviceSound;
}

// The answer 0 stands for an uninitialised context as well as for silence; only the warning in the
// log tells the two apart.
float AudioContext::getMasterVolume() const {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getMasterVolume() : 0.0f;
}

bool_t AudioContext::setMasterVolume(float p_volume) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  return checkInitialized(ZOR_FUNCTION) && getLevel().m_device->setMasterVolume(p_volume);
}

const Vector3<float>& AudioContext::getListenerPosition() const {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getListenerPosition() : defaultVector(0);
}

Vector3<float>& AudioContext::getMutableListenerPosition() {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getMutableListenerPosition() : defaultVector(1);
}

bool_t AudioContext::setListenerPosition(const Vector3<float>& p_position) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  return checkInitialized(ZOR_FUNCTION) && getLevel().m_device->setListenerPosition(p_position);
}

const Vector3<float>& AudioContext::getListenerVelocity() const {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getListenerVelocity() : defaultVector(2);
}

Vector3<float>& AudioContext::getMutableListenerVelocity() {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getMutableListenerVelocity() : defaultVector(3);
}

bool_t AudioContext::setListenerVelocity(const Vector3<float>& p_velocity) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  return checkInitialized(ZOR_FUNCTION) && getLevel().m_device->setListenerVelocity(p_velocity);
}

const Orientation3D<float>& AudioContext::getListenerOrientation() const {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getListenerOrientation() : defaultOrientation(0);
}

Orientation3D<float>& AudioContext::getMutableListenerOrientation() {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getMutableListenerOrientation() : defaultOrientation(1);
}

bool_t AudioContext::setListenerOrientation(const Orientation3D<float>& p_orientation) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  return checkInitialized(ZOR_FUNCTION) && getLevel().m_device->setListenerOrientation(p_orientation);
}

bool_t AudioContext::updateListener() {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  return checkInitialized(ZOR_FUNCTION) && getLevel().m_device->updateListener();
}

// NONE is also the answer of a context that has not been initialised.
DistanceModelEnum AudioContext::getDistanceModel() const {
  return checkInitialized(ZOR_FUNCTION) ? getLevel().m_device->getDistanceModel() : DistanceModelEnum::NONE;
}

bool_t AudioContext::setDistanceModel(DistanceModelEnum p_model) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  // The device's answer: a model it refuses is not reported as set.
  return checkInitialized(ZOR_FUNCTION) && getLevel().m_device->setDistanceModel(p_model);
}

// ---- Rendering slots ----

uint32_t AudioContext::createAudioRenderingSlot(float p_volume, float p_pitch) {
  // Returns the new slot's id, or 0 on failure, which issueID never gives out. Volume and pitch
  // are factors for the whole slot: they are multiplied into every source of the playbacks created
  // in it.
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return 0;
  }
  AudioRenderingSlot* slot = new AudioRenderingSlot(p_volume, p_pitch);
  AudioContextLevel& level = getLevel();
  LockGuard<Mutex> guard(level.m_mutex);
  const uint32_t id = issueID(level.m_lastRenderingSlotID);
  level.m_renderingSlots.pushBack(id, slot, nullptr);
  return id;
}

// Deletes the slot's playbacks one after another and then the slot. If the device refuses to
// delete a source, the slot stays with the playbacks that are left, and the call can be made
// again.
bool_t AudioContext::deleteAudioRenderingSlot(uint32_t p_slotID) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  AudioContextLevel& level = getLevel();
  Array<uint32_t> playbackIDs;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    AudioRenderingSlot* slot = findSlot(level.m_renderingSlots, p_slotID);
    if (slot != nullptr) {
      for (HashMap<uint32_t, SoundPlayback*>::iterator it = slot->m_playbacks.begin(); it != slot->m_playbacks.end();
           ++it) {
        playbackIDs.pushBack(it->m_first);
      }
    } else {
      // Since 0 is never issued as an id, a list holding just 0 marks a missing slot. A slot that
      // exists without playbacks gives an empty list instead, and is deleted normally.
      playbackIDs.pushBack(0);
    }
  }
  if (playbackIDs.getSize() == 1 && playbackIDs[0] == 0) {
    ZOR_LOG_WARN("Unable to find audio rendering slot id:%d", p_slotID);
    return FALSE;
  }
  for (size_t i = 0; i < playbackIDs.getSize(); ++i) {
    PlaybackCopy copy;
    if (!copyPlayback(playbackIDs[i], copy, ZOR_FUNCTION)) {
      continue;
    }
    if (!deleteSources(playbackIDs[i], copy.m_sources, ZOR_FUNCTION)) {
      return FALSE;
    }
    dropPlayback(playbackIDs[i]);
  }
  // The slot is looked up again because the mutex was free while the playbacks were deleted. It
  // leaves the map under the lock and is deleted outside it.
  AudioRenderingSlot* slot = nullptr;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    slot = findSlot(level.m_renderingSlots, p_slotID);
    level.m_renderingSlots.remove(p_slotID);
  }
  delete slot;
  return TRUE;
}

// Reads the slot's own factor, so the device is not asked and no check for initialisation is made.
// An unknown slot answers 0 with a warning.
float AudioContext::getAudioRenderingVolume(uint32_t p_slotID) const {
  const AudioContextLevel& level = getLevel();
  {
    LockGuard<Mutex> guard(level.m_mutex);
    const AudioRenderingSlot* slot = findSlot(level.m_renderingSlots, p_slotID);
    if (slot != nullptr) {
      return slot->m_volume;
    }
  }
  ZOR_LOG_WARN("Unable to find audio rendering slot id:%d", p_slotID);
  return 0.0f;
}

float AudioContext::getAudioRenderingPitch(uint32_t p_slotID) const {
  const AudioContextLevel& level = getLevel();
  {
    LockGuard<Mutex> guard(level.m_mutex);
    const AudioRenderingSlot* slot = findSlot(level.m_renderingSlots, p_slotID);
    if (slot != nullptr) {
      return slot->m_pitch;
    }
  }
  ZOR_LOG_WARN("Unable to find audio rendering slot id:%d", p_slotID);
  return 0.0f;
}

namespace {

// The slot's playbacks copied under the mutex after the slot's factor is stored; FALSE when the
// slot is not there.
bool_t storeSlotFactor(AudioContextLevel& p_level, uint32_t p_slotID, float p_value, bool_t p_volume,
                       Array<uint32_t>& p_ids, Array<AudioContext::PlaybackCopy*>& p_copies) {
  // One lock covers both the store and the copying, so the copies match the slot as it was when
  // its factor changed. The two arrays run in parallel, an id beside its copy. The copies belong
  // to the caller, which hands them to deleteCopies; a missing slot leaves both arrays as they
  // were.
  LockGuard<Mutex> guard(p_level.m_mutex);
  AudioRenderingSlot* slot = findSlot(p_level.m_renderingSlots, p_slotID);
  if (slot == nullptr) {
    return FALSE;
  }
  (p_volume ? slot->m_volume : slot->m_pitch) = p_value;
  for (HashMap<uint32_t, SoundPlayback*>::iterator it = slot->m_playbacks.begin(); it != slot->m_playbacks.end();
       ++it) {
    AudioContext::PlaybackCopy* copy = new AudioContext::PlaybackCopy();
    copyOf(*it->m_second, *copy);
    p_ids.pushBack(it->m_first);
    p_copies.pushBack(copy);
  }
  return TRUE;
}

void deleteCopies(Array<AudioContext::PlaybackCopy*>& p_copies) {
  for (size_t i = 0; i < p_copies.getSize(); ++i) {
    delete p_copies[i];
  }
  p_copies.clear();
}

}  // namespace

// Stores the slot's volume and then sends the new product to every source in the slot. Going from
// 1.0 to 0.5 takes the source of a listener playback at 0.6 down to 0.3. The slot keeps the new
// volume even if the device refuses a source, so FALSE can mean that only some sources follow it.
// No initialisation check is needed: slots are only created in an initialised context and are gone
// once it is deinitialised.
bool_t AudioContext::setAudioRenderingVolume(uint32_t p_slotID, float p_volume) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  Array<uint32_t> ids;
  Array<PlaybackCopy*> copies;
  if (!storeSlotFactor(getLevel(), p_slotID, p_volume, TRUE, ids, copies)) {
    ZOR_LOG_WARN("Unable to find audio rendering slot id:%d", p_slotID);
    return FALSE;
  }
  bool_t applied = TRUE;
  for (size_t i = 0; applied && i < ids.getSize(); ++i) {
    applied = applyVolume(ids[i], *copies[i], p_volume,
                          "Unable to set volume for sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
  }
  // Runs after a refusal as well as after success, because the loop ends through its condition and
  // not by returning.
  deleteCopies(copies);
  return applied;
}

// Works as setAudioRenderingVolume does, with the pitch as the factor: a playback at 1.2 in a slot
// set to 0.5 ends at 0.6.
bool_t AudioContext::setAudioRenderingPitch(uint32_t p_slotID, float p_pitch) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  Array<uint32_t> ids;
  Array<PlaybackCopy*> copies;
  if (!storeSlotFactor(getLevel(), p_slotID, p_pitch, FALSE, ids, copies)) {
    ZOR_LOG_WARN("Unable to find audio rendering slot id:%d", p_slotID);
    return FALSE;
  }
  bool_t applied = TRUE;
  for (size_t i = 0; applied && i < ids.getSize(); ++i) {
    applied = applyPitch(ids[i], *copies[i], p_pitch,
                         "Unable to set pitch for sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
  }
  deleteCopies(copies);
  return applied;
}

// ---- Playbacks ----

uint32_t AudioContext::createPlayback(uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch,
                                      bool_t p_play, uint64_t p_cursor, bool_t p_loop,
                                      const Vector3<float>* p_panning, AudioModelEnum p_model,
                                      AudioChannelTypeEnum p_targetChannel, AudioChannelTypeEnum p_speakerChannel,
                                      const Vector3<float>* p_listenerVectors, const float* p_listenerValues,
                                      SoundEventCallback_FUNC p_eventCallback, bool_t p_stream,
                                      QueueBufferCallback_FUNC p_streamCallback, const char* p_function) {
  // The four public creation methods all end here. A non-null p_panning makes a playback for
  // device speakers; null makes one for the listener, and then p_listenerVectors must hold three
  // vectors and p_listenerValues seven floats. The result is the new id, or 0 with no playback
  // left in the maps.
  const ChangingCall call(getLevel(), p_function);
  if (!checkInitialized(p_function)) {
    return 0;
  }
  const bool_t stream = p_stream;
  ISound* sound = nullptr;
  if (!stream) {
    if (p_deviceSound == nullptr) {
      ZOR_CONTEXT_WARN(p_function, "Device sound is NULL. Unable to create sound playback");
      return 0;
    }
    // The sound behind the device sound supplies the audio model that decides the channels. A
    // stream has no sound at this point and takes p_model instead.
    sound = p_deviceSound->getSystemResource(FALSE);
    if (sound == nullptr) {
      ZOR_CONTEXT_WARN(p_function, "System resource associated to device sound is NULL. Unable to create sound playback");
      return 0;
    }
  }
  AudioContextLevel& level = getLevel();
  float slotVolume = 0.0f;
  float slotPitch = 0.0f;
  uint32_t id = 0;
  {
    // The factors and the id are needed before any source exists: the sources are created with
    // their final volume and pitch, and with the id their callbacks will carry. The lock is let go
    // again before the device is called.
    LockGuard<Mutex> guard(level.m_mutex);
    const AudioRenderingSlot* slot = findSlot(level.m_renderingSlots, p_slotID);
    if (slot != nullptr) {
      slotVolume = slot->m_volume;
      slotPitch = slot->m_pitch;
      id = issueID(level.m_lastSoundPlaybackID);
    }
  }
  // The id is still 0 only if the slot was not found, as issueID never returns 0.
  if (id == 0) {
    ZOR_CONTEXT_WARN(p_function, "Unable to find audio rendering slot id:%d", p_slotID);
    return 0;
  }

  SoundPlayback* playback = nullptr;
  if (p_panning != nullptr) {
    SoundPlaybackForDeviceSpeakers* speakers = new SoundPlaybackForDeviceSpeakers();
    speakers->m_panning = *p_panning;
    playback = speakers;
  } else {
    playback = new SoundPlaybackForListener();
  }
  playback->m_renderingSlotID = p_slotID;
  playback->m_volume = p_volume;
  playback->m_pitch = p_pitch;
  playback->m_stream = stream;
  if (stream) {
    playback->m_streamCallback = p_streamCallback;
  } else {
    // The playback takes a reference of its own, so the caller may release the device sound while
    // it is still playing.
    p_deviceSound->addRef();
    playback->m_deviceSound = p_deviceSound;
    playback->m_eventCallback = p_eventCallback;
  }

  List<AudioChannelTypeEnum> channels;
  // Each channel in this list gets one source. If the list is empty the playback is still stored,
  // but with no source, and pushBackSoundInPlaybackStream will refuse it.
  zor_mapTargetChannelToSourceChannel(p_targetChannel, stream ? p_model : sound->getModel(), channels);
  IAudioDevice* device = level.m_device;
  IAudioContext* outer = outerContext();
  IDeviceSound* sourceSound = stream ? nullptr : p_deviceSound;
  const uint64_t cursor = stream ? 0 : p_cursor;
  const bool_t loop = stream ? FALSE : p_loop;
  for (List<AudioChannelTypeEnum>::const_iterator it = channels.beginConst(); it != channels.endConst(); ++it) {
    const AudioChannelTypeEnum channel = *it;
    // Only the first source reports events, so the user's callback is not repeated for every
    // channel of one sound. Streams pass none here, because their callback travels with each sound
    // that is pushed.
    SoundEventCallback_FUNC callback =
        !stream && playback->m_sources.isEmpty() ? &AudioContext::soundEventCallback : nullptr;
    uint32_t source = 0;
    if (p_panning != nullptr) {
      // With NONE each source goes to the speaker of its own channel. Any other value sends all
      // the sources to that one speaker.
      const AudioChannelTypeEnum speaker = p_speakerChannel != AudioChannelTypeEnum::NONE ? p_speakerChannel : channel;
      // This is the same product that applyVolume sets later: 0.5 in a slot at 0.8 with a gain of
      // 0.5 starts at 0.2. The two have to agree, or the first volume change would make the sound
      // jump.
      source = device->createSoundSourceForDeviceSpeaker(
          sourceSound, p_volume * slotVolume * zor_getGainFromPanning(*p_panning, speaker), p_pitch * slotPitch,
          cursor, loop, channel, speaker, callback, outer, id);
    } else {
      // The indices follow the order in which the public methods fill the arrays: position,
      // velocity and direction, then inner and outer radius, inner and outer cone angle, rolloff
      // factor, and lowest and highest gain. A change of order has to be made in both places.
      source = device->createSoundSourceForListener(
          sourceSound, p_volume * slotVolume, p_pitch * slotPitch, cursor, loop, channel, p_listenerVectors[0],
          p_listenerVectors[1], p_listenerVectors[2], p_listenerValues[0], p_listenerValues[1], p_listenerValues[2],
          p_listenerValues[3], p_listenerValues[4], p_listenerValues[5], p_listenerValues[6], callback, outer, id);
    }
    if (source == 0) {
      // The sources made so far are deleted before the playback that lists them. If one of those
      // deletions is refused, deleteSources has already logged it, so the creation warning is left
      // out.
      const bool_t deleted = deleteSources(id, playback->m_sources, p_function);
      delete playback;
      if (deleted) {
        if (p_panning != nullptr) {
          ZOR_CONTEXT_WARN(p_function, "Unable to create sound source for device speakers");
        } else {
          ZOR_CONTEXT_WARN(p_function, "Unable to create sound source for listener");
        }
      }
      return 0;
    }
    // For a stream the PLAYING state matters although nothing is queued yet:
    // pushBackSoundInPlaybackStream reads it to decide whether the sources are to be started once
    // they have a sound.
    if (p_play) {
      playback->m_state = SoundPlaybackStateEnum::PLAYING;
      (void)device->playSoundSource(source);
    }
    SoundPlaybackSource entry;
    entry.m_soundSourceID = source;
    entry.m_channel = channel;
    playback->m_sources.pushBack(entry);
  }

  {
    LockGuard<Mutex> guard(level.m_mutex);
    // The mutex was free during the device calls, so the slot found earlier has to be looked up
    // again before it is used.
    AudioRenderingSlot* slot = findSlot(level.m_renderingSlots, p_slotID);
    if (slot != nullptr) {
      // Both maps receive the same pointer under one lock. From here on the device's callbacks can
      // find the playback by its id.
      slot->m_playbacks.pushBack(id, playback, nullptr);
      level.m_soundPlaybacks.pushBack(id, playback, nullptr);
      return id;
    }
  }
  // The slot went while the sources were made: the owner broke the rule of one creator at a time.
  ZOR_CONTEXT_WARN(p_function, "Unable to find audio rendering slot id:%d", p_slotID);
  (void)deleteSources(id, playback->m_sources, p_function);
  delete playback;
  return 0;
}

// The model passed as NONE is not read, because a playback that is not a stream takes the model of
// its sound.
uint32_t AudioContext::createSoundPlaybackForDeviceSpeakers(
    uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch, bool_t p_play, uint64_t p_cursor,
    bool_t p_loop, const Vector3<float>& p_panning, AudioChannelTypeEnum p_targetChannel,
    AudioChannelTypeEnum p_speakerChannel, const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>*,
    SoundEventCallback_FUNC p_eventCallback) {
  return createPlayback(p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, &p_panning,
                        AudioModelEnum::NONE, p_targetChannel, p_speakerChannel, nullptr, nullptr,
                        p_eventCallback, FALSE, nullptr, ZOR_FUNCTION);
}

uint32_t AudioContext::createSoundPlaybackForListener(
    uint32_t p_slotID, IDeviceSound* p_deviceSound, float p_volume, float p_pitch, bool_t p_play, uint64_t p_cursor,
    bool_t p_loop, AudioChannelTypeEnum p_targetChannel, const Vector3<float>& p_position,
    const Vector3<float>& p_velocity, const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius,
    float p_innerConeAngle, float p_outerConeAngle, float p_rolloffFactor, float p_minGain, float p_maxGain,
    SoundEventCallback_FUNC p_eventCallback) {
  // The arrays live only as long as this call, which is enough because createPlayback reads them
  // before it returns and stores no pointer to them.
  const Vector3<float> vectors[3] = {p_position, p_velocity, p_direction};
  const float values[7] = {p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle,
                           p_rolloffFactor, p_minGain,     p_maxGain};
  return createPlayback(p_slotID, p_deviceSound, p_volume, p_pitch, p_play, p_cursor, p_loop, nullptr,
                        AudioModelEnum::NONE, p_targetChannel, AudioChannelTypeEnum::NONE, vectors, values,
                        p_eventCallback, FALSE, nullptr, ZOR_FUNCTION);
}

// A stream starts empty: no device sound, cursor 0 and no loop. Its sounds come later through
// pushBackSoundInPlaybackStream, and p_streamCallback is kept in the playback to receive them
// back.
uint32_t AudioContext::createSoundPlaybackStreamForDeviceSpeakers(
    uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, const Vector3<float>& p_panning,
    AudioModelEnum p_model, AudioChannelTypeEnum p_targetChannel, AudioChannelTypeEnum p_speakerChannel,
    const HashMap<AudioChannelTypeEnum, AudioChannelTypeEnum>*, QueueBufferCallback_FUNC p_streamCallback) {
  return createPlayback(p_slotID, nullptr, p_volume, p_pitch, p_play, 0, FALSE, &p_panning, p_model, p_targetChannel,
                        p_speakerChannel, nullptr, nullptr, nullptr, TRUE, p_streamCallback, ZOR_FUNCTION);
}

// Differs from createSoundPlaybackForListener in that p_model decides the channels and the stream
// callback takes the place of the event callback.
uint32_t AudioContext::createSoundPlaybackStreamForListener(
    uint32_t p_slotID, float p_volume, float p_pitch, bool_t p_play, AudioModelEnum p_model,
    AudioChannelTypeEnum p_targetChannel, const Vector3<float>& p_position, const Vector3<float>& p_velocity,
    const Vector3<float>& p_direction, float p_innerRadius, float p_outerRadius, float p_innerConeAngle,
    float p_outerConeAngle, float p_rolloffFactor, float p_minGain, float p_maxGain,
    QueueBufferCallback_FUNC p_streamCallback) {
  const Vector3<float> vectors[3] = {p_position, p_velocity, p_direction};
  const float values[7] = {p_innerRadius, p_outerRadius, p_innerConeAngle, p_outerConeAngle,
                           p_rolloffFactor, p_minGain,     p_maxGain};
  return createPlayback(p_slotID, nullptr, p_volume, p_pitch, p_play, 0, FALSE, nullptr, p_model, p_targetChannel,
                        AudioChannelTypeEnum::NONE, vectors, values, nullptr, TRUE, p_streamCallback, ZOR_FUNCTION);
}

// Queues one device sound on every source of a stream, each source with the channel it was created
// for, so the channels of one sound stay spread over the sources. p_userData is not read here; it
// goes with the queue entry and comes back in the stream's callback.
bool_t AudioContext::pushBackSoundInPlaybackStream(uint32_t p_playbackID, IDeviceSound* p_deviceSound,
                                                   void* p_userData) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  if (p_deviceSound == nullptr) {
    ZOR_LOG_WARN("Device sound is NULL. Unable to create sound playback");
    return FALSE;
  }
  PlaybackCopy copy;
  if (!copyPlayback(p_playbackID, copy, ZOR_FUNCTION)) {
    return FALSE;
  }
  if (!copy.m_stream) {
    ZOR_LOG_WARN("Playback id:%d is not an audio stream", p_playbackID);
    return FALSE;
  }
  // Without a source nothing would ever hand the sound back to the stream's callback.
  if (copy.m_sources.isEmpty()) {
    ZOR_LOG_WARN("Playback id:%d has no sound source to push back in", p_playbackID);
    return FALSE;
  }
  IAudioDevice* device = getLevel().m_device;
  Array<uint32_t> playing;
  const size_t count = copy.m_sources.getSize();
  for (size_t i = 0; i < count; ++i) {
    const SoundPlaybackSource& source = copy.m_sources[i];
    // The stream's callback rides on the last source: a refusal by any source before it leaves no
    // entry that would call back, so a false result always means the sound is not handed back.
    QueueBufferCallback_FUNC callback = i + 1 == count ? &AudioContext::queueBufferCallback : nullptr;
    // With two sources, the first is queued with a null callback and the second, where i + 1
    // equals 2, with queueBufferCallback.
    if (!device->pushBackSoundInSourceQueue(source.m_soundSourceID, p_deviceSound, source.m_channel, callback,
                                            p_userData)) {
      ZOR_LOG_WARN("Unable to push back sound in playback id:%d dealing with sound source id:%d", p_playbackID,
                   source.m_soundSourceID);
      return FALSE;
    }
    if (copy.m_state == SoundPlaybackStateEnum::PLAYING) {
      playing.pushBack(source.m_soundSourceID);
    }
  }
  // The sources of a playing stream are started together, after all of them hold the sound, so no
  // channel sets off while another is still waiting for its entry. A stream in any other state
  // only queues the sound until it is played.
  if (copy.m_state == SoundPlaybackStateEnum::PLAYING && !device->playSoundsInSourceQueue(playing)) {
    ZOR_LOG_WARN("Unable to play %u sound sources", static_cast<unsigned int>(playing.getSize()));
    return FALSE;
  }
  return TRUE;
}

// The device calls this with the ids it was given at creation. The source's new state is read and
// stored in the playback, and then the user's callback is told. The playback is looked up twice
// because the lock is let go while the device is asked for the state, and the playback may be gone
// by then. An unknown id ends the call without a word.
void AudioContext::soundEventCallback(IAudioContext* p_audioContext, uint32_t p_playbackID, uint32_t p_soundSourceID) {
  ZOR_ASSERT(p_audioContext != NULL);
  ZOR_ASSERT(p_soundSourceID != 0);
  AudioContext* context = findImplementation(p_audioContext);
  AudioContextLevel& level = context->getLevel();
  IAudioDevice* device = nullptr;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    if (findPlayback(level.m_soundPlaybacks, p_playbackID) == nullptr) {
      return;
    }
    device = level.m_device;
  }
  const SoundSourceStateEnum state = device->getSoundSourceState(p_soundSourceID);
  SoundEventCallback_FUNC callback = nullptr;
  uint32_t slotID = 0;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    SoundPlayback* playback = findPlayback(level.m_soundPlaybacks, p_playbackID);
    if (playback == nullptr) {
      return;
    }
    // The source states 0 to 3 are taken over as playback states by number, so the two
    // enumerations have to keep those values in step. A higher state leaves the stored one as it
    // was.
    if (static_cast<uint32_t>(state) <= 3) {
      playback->m_state = static_cast<SoundPlaybackStateEnum>(state);
    }
    callback = playback->m_eventCallback;
    slotID = playback->m_renderingSlotID;
  }
  // The mutex is free here, so a callback that calls this context does not wait for a lock its own
  // thread holds. The slot id was copied under the lock for the same reason.
  if (callback != nullptr) {
    callback(p_audioContext, slotID, p_playbackID);
  }
}

// Hands a pushed sound back to the stream's callback, with the user data from the push. Callback
// and slot id are copied under the mutex and used after it is let go. A playback that was already
// dropped gets no call.
void AudioContext::queueBufferCallback(IAudioContext* p_audioContext, uint32_t p_playbackID, uint32_t p_soundSourceID,
                                       IDeviceSound* p_deviceSound, void* p_userData) {
  ZOR_ASSERT(p_audioContext != NULL);
  ZOR_ASSERT(p_soundSourceID != 0);
  AudioContext* context = findImplementation(p_audioContext);
  AudioContextLevel& level = context->getLevel();
  QueueBufferCallback_FUNC callback = nullptr;
  uint32_t slotID = 0;
  {
    LockGuard<Mutex> guard(level.m_mutex);
    const SoundPlayback* playback = findPlayback(level.m_soundPlaybacks, p_playbackID);
    if (playback == nullptr) {
      return;
    }
    callback = playback->m_streamCallback;
    slotID = playback->m_renderingSlotID;
  }
  if (callback != nullptr) {
    callback(p_audioContext, slotID, p_playbackID, p_deviceSound, p_userData);
  }
}

// Once the playback and its slot have been found, the playback is dropped whatever the device
// answers, so its id is no longer valid after the call. The result tells whether every source was
// deleted.
bool_t AudioContext::deleteSoundPlayback(uint32_t p_playbackID) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  PlaybackCopy copy;
  if (!copyPlayback(p_playbackID, copy, ZOR_FUNCTION)) {
    return FALSE;
  }
  bool_t slotFound = FALSE;
  {
    LockGuard<Mutex> guard(getLevel().m_mutex);
    slotFound = findSlot(getLevel().m_renderingSlots, copy.m_slotID) != nullptr;
  }
  if (!slotFound) {
    ZOR_LOG_WARN("Unable to find audio rendering slot id:%d related to sound playback id:%d", copy.m_slotID,
                 p_playbackID);
    return FALSE;
  }
  // The playback stays findable until its sources are gone: the device hands each entry still
  // queued on a stream's source to the stream's callback.
  const bool_t deleted = deleteSources(p_playbackID, copy.m_sources, ZOR_FUNCTION);
  dropPlayback(p_playbackID);
  return deleted;
}

// The shared body of play, stop, pause and rewind: p_operation runs on each source in turn. The
// state in p_state is stored only after every source has accepted, so after a refusal the playback
// keeps its former state although earlier sources have already changed. A null p_state leaves the
// state alone. p_message needs two %d places, for the playback and for the source.
bool_t AudioContext::controlPlayback(uint32_t p_playbackID, bool_t (IAudioDevice::*p_operation)(uint32_t),
                                     const SoundPlaybackStateEnum* p_state, const char* p_message,
                                     const char* p_function) {
  const ChangingCall call(getLevel(), p_function);
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  PlaybackCopy copy;
  if (!copyPlayback(p_playbackID, copy, p_function)) {
    return FALSE;
  }
  IAudioDevice* device = getLevel().m_device;
  for (size_t i = 0; i < copy.m_sources.getSize(); ++i) {
    if (!(device->*p_operation)(copy.m_sources[i].m_soundSourceID)) {
      ZOR_CONTEXT_WARN_WITH_PASSED_FORMAT(p_function, p_message, p_playbackID, copy.m_sources[i].m_soundSourceID);
      return FALSE;
    }
  }
  if (p_state != nullptr) {
    // The playback is looked up again by id, because the lock was not held during the device
    // calls.
    LockGuard<Mutex> guard(getLevel().m_mutex);
    SoundPlayback* playback = findPlayback(getLevel().m_soundPlaybacks, p_playbackID);
    if (playback != nullptr) {
      playback->m_state = *p_state;
    }
  }
  return TRUE;
}

bool_t AudioContext::playSoundPlayback(uint32_t p_playbackID) {
  static const SoundPlaybackStateEnum s_state = SoundPlaybackStateEnum::PLAYING;
  return controlPlayback(p_playbackID, &IAudioDevice::playSoundSource, &s_state,
                         "Unable to play sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

bool_t AudioContext::stopSoundPlayback(uint32_t p_playbackID) {
  static const SoundPlaybackStateEnum s_state = SoundPlaybackStateEnum::STOPPED;
  return controlPlayback(p_playbackID, &IAudioDevice::stopSoundSource, &s_state,
                         "Unable to stop sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

// A paused stream still accepts sounds, but pushing one does not start its sources; that takes a
// call of playSoundPlayback.
bool_t AudioContext::pauseSoundPlayback(uint32_t p_playbackID) {
  static const SoundPlaybackStateEnum s_state = SoundPlaybackStateEnum::PAUSED;
  return controlPlayback(p_playbackID, &IAudioDevice::pauseSoundSource, &s_state,
                         "Unable to pause sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

// The state goes back to INITIAL and not to PLAYING, so a sound pushed into a rewound stream is
// queued without being started.
bool_t AudioContext::rewindSoundPlayback(uint32_t p_playbackID) {
  static const SoundPlaybackStateEnum s_state = SoundPlaybackStateEnum::INITIAL;
  return controlPlayback(p_playbackID, &IAudioDevice::rewindSoundSource, &s_state,
                         "Unable to seek sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

// Gives every source the same cursor, so the channels stay together, and leaves the playback's
// stored state unchanged. After a refusal the sources before it have already moved.
bool_t AudioContext::seekSoundPlayback(uint32_t p_playbackID, uint64_t p_cursor) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  PlaybackCopy copy;
  if (!copyPlayback(p_playbackID, copy, ZOR_FUNCTION)) {
    return FALSE;
  }
  IAudioDevice* device = getLevel().m_device;
  for (size_t i = 0; i < copy.m_sources.getSize(); ++i) {
    if (!device->seekSoundSource(copy.m_sources[i].m_soundSourceID, p_cursor)) {
      ZOR_LOG_WARN("Unable to seek sound playback id:%d with sound source id:%d", p_playbackID,
                   copy.m_sources[i].m_soundSourceID);
      return FALSE;
    }
  }
  return TRUE;
}

// The shared body of the getters that ask the device. The first source answers for the whole
// playback, which works because the setters give all its sources the same value. p_failure is
// returned for an uninitialised context, an unknown id or a playback without sources, so a caller
// cannot tell it from a real value of the same size.
template <typename R>
R AudioContext::readFirstSource(uint32_t p_playbackID, R (IAudioDevice::*p_getter)(uint32_t) const, R p_failure,
                                const char* p_function) const {
  if (!checkInitialized(p_function)) {
    return p_failure;
  }
  PlaybackCopy copy;
  if (!copyPlayback(p_playbackID, copy, p_function) || copy.m_sources.isEmpty()) {
    return p_failure;
  }
  return (getLevel().m_device->*p_getter)(copy.m_sources[0].m_soundSourceID);
}

// The shared body of the setters that pass one value to every source. A non-null
// p_speakersValueName limits the value to listener playbacks and is the word used in the warning
// when a speaker playback is refused. The value is not kept in the playback, so the matching
// getter asks the device for it. The loop stops at the first refusal, with the earlier sources
// already changed.
template <typename V>
bool_t AudioContext::setListenerValue(uint32_t p_playbackID, bool_t (IAudioDevice::*p_setter)(uint32_t, V),
                                      V p_value, const char* p_speakersValueName, const char* p_message,
                                      const char* p_function) {
  const ChangingCall call(getLevel(), p_function);
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  PlaybackCopy copy;
  if (!copyPlayback(p_playbackID, copy, p_function)) {
    return FALSE;
  }
  if (p_speakersValueName != nullptr && !copy.m_forListener) {
    ZOR_CONTEXT_WARN(p_function, "Unable to set %s in sound playback id:%d for device speakers", p_speakersValueName,
                     p_playbackID);
    return FALSE;
  }
  IAudioDevice* device = getLevel().m_device;
  for (size_t i = 0; i < copy.m_sources.getSize(); ++i) {
    if (!(device->*p_setter)(copy.m_sources[i].m_soundSourceID, p_value)) {
      ZOR_CONTEXT_WARN_WITH_PASSED_FORMAT(p_function, p_message, p_playbackID, copy.m_sources[i].m_soundSourceID);
      return FALSE;
    }
  }
  return TRUE;
}

// Asks the device instead of reading the stored state, so the answer does not depend on an event
// having arrived. A source state above 3 is reported as INITIAL, as is any failure, whereas
// soundEventCallback ignores such a state.
SoundPlaybackStateEnum AudioContext::getSoundPlaybackState(uint32_t p_playbackID) const {
  const SoundSourceStateEnum state = readFirstSource<SoundSourceStateEnum>(
      p_playbackID, &IAudioDevice::getSoundSourceState, SoundSourceStateEnum::INITIAL, ZOR_FUNCTION);
  return static_cast<uint32_t>(state) <= 3 ? static_cast<SoundPlaybackStateEnum>(state)
                                           : SoundPlaybackStateEnum::INITIAL;
}

uint64_t AudioContext::getSoundPlaybackCursor(uint32_t p_playbackID) const {
  return readFirstSource<uint64_t>(p_playbackID, &IAudioDevice::getSoundSourceCursor, 0, ZOR_FUNCTION);
}

// Returns the playback's own factor, without the slot's volume or the panning gain: a playback at
// 0.5 in a slot at 0.8 answers 0.5, while its source may be set to 0.4.
float AudioContext::getSoundPlaybackVolume(uint32_t p_playbackID) const {
  PlaybackCopy copy;
  return checkInitialized(ZOR_FUNCTION) && copyPlayback(p_playbackID, copy, ZOR_FUNCTION) ? copy.m_volume : 0.0f;
}

float AudioContext::getSoundPlaybackPitch(uint32_t p_playbackID) const {
  PlaybackCopy copy;
  return checkInitialized(ZOR_FUNCTION) && copyPlayback(p_playbackID, copy, ZOR_FUNCTION) ? copy.m_pitch : 0.0f;
}

namespace {

// Tells storePlaybackField which value to write: VOLUME and PITCH are taken from p_value, PANNING
// from p_panning.
enum class PlaybackFieldEnum { VOLUME, PITCH, PANNING };

// Stores one of the playback's own values and copies the playback and its slot's factors; without
// the playback or its slot it logs (once the lock is let go) and refuses.
bool_t storePlaybackField(AudioContextLevel& p_level, uint32_t p_playbackID, PlaybackFieldEnum p_field,
                          float p_value, const Vector3<float>* p_panning, AudioContext::PlaybackCopy& p_copy,
                          float& p_slotVolume, float& p_slotPitch, const char* p_function) {
  bool_t playbackFound = FALSE;
  bool_t slotFound = FALSE;
  {
    LockGuard<Mutex> guard(p_level.m_mutex);
    SoundPlayback* playback = findPlayback(p_level.m_soundPlaybacks, p_playbackID);
    if (playback != nullptr) {
      playbackFound = TRUE;
      const AudioRenderingSlot* slot = findSlot(p_level.m_renderingSlots, playback->m_renderingSlotID);
      if (p_field == PlaybackFieldEnum::VOLUME) {
        playback->m_volume = p_value;
      } else if (p_field == PlaybackFieldEnum::PITCH) {
        playback->m_pitch = p_value;
      } else {
        // Neither the pointer nor the kind of the playback is checked here.
        // setSoundPlaybackPanning, the one caller that uses PANNING, has refused listener
        // playbacks before this, and a playback does not change its kind.
        static_cast<SoundPlaybackForDeviceSpeakers*>(playback)->m_panning = *p_panning;
      }
      // Copied after the write, so the copy already has the new value that applyVolume or
      // applyPitch will send to the device.
      copyOf(*playback, p_copy);
      if (slot != nullptr) {
        slotFound = TRUE;
        p_slotVolume = slot->m_volume;
        p_slotPitch = slot->m_pitch;
      }
    }
  }
  if (!playbackFound) {
    ZOR_CONTEXT_WARN(p_function, "Unable to find sound playback id:%d", p_playbackID);
    return FALSE;
  }
  // The copy was filled even without a slot, which is how the warning can name the slot's id.
  if (!slotFound) {
    ZOR_CONTEXT_WARN(p_function, "Unable to find audio rendering slot id:%d", p_copy.m_slotID);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// The volume is stored before the device is asked, so it stays in the playback even if a source
// refuses it, and the next change of the slot's volume multiplies it in.
bool_t AudioContext::setSoundPlaybackVolume(uint32_t p_playbackID, float p_volume) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  PlaybackCopy copy;
  float slotVolume = 0.0f;
  float slotPitch = 0.0f;
  if (!storePlaybackField(getLevel(), p_playbackID, PlaybackFieldEnum::VOLUME, p_volume, nullptr, copy, slotVolume,
                          slotPitch, ZOR_FUNCTION)) {
    return FALSE;
  }
  return applyVolume(p_playbackID, copy, slotVolume, "Unable to set volume in sound playback id:%d with sound source id:%d",
                     ZOR_FUNCTION);
}

bool_t AudioContext::setSoundPlaybackPitch(uint32_t p_playbackID, float p_pitch) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  PlaybackCopy copy;
  float slotVolume = 0.0f;
  float slotPitch = 0.0f;
  if (!storePlaybackField(getLevel(), p_playbackID, PlaybackFieldEnum::PITCH, p_pitch, nullptr, copy, slotVolume,
                          slotPitch, ZOR_FUNCTION)) {
    return FALSE;
  }
  return applyPitch(p_playbackID, copy, slotPitch, "Unable to set pitch in sound playback id:%d with sound source id:%d",
                    ZOR_FUNCTION);
}

bool_t AudioContext::getSoundPlaybackLoop(uint32_t p_playbackID) const {
  return readFirstSource<bool_t>(p_playbackID, &IAudioDevice::getSoundSourceLoop, FALSE, ZOR_FUNCTION);
}

// Looping applies to both kinds of playback, so no value name is passed and speaker playbacks are
// not refused.
bool_t AudioContext::setSoundPlaybackLoop(uint32_t p_playbackID, bool_t p_loop) {
  return setListenerValue<bool_t>(p_playbackID, &IAudioDevice::setSoundSourceLoop, p_loop, nullptr,
                                  "Unable to set loop in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

// Answers from the playback, because the device is only given the volumes worked out from the
// panning and not the vector itself.
Vector3<float> AudioContext::getSoundPlaybackPanning(uint32_t p_playbackID) const {
  PlaybackCopy copy;
  if (!checkInitialized(ZOR_FUNCTION) || !copyPlayback(p_playbackID, copy, ZOR_FUNCTION)) {
    return Vector3<float>();
  }
  if (copy.m_forListener) {
    ZOR_LOG_WARN("Unable to get panning in sound playback id:%d for listener", p_playbackID);
    return Vector3<float>();
  }
  return copy.m_panning;
}

bool_t AudioContext::setSoundPlaybackPanning(uint32_t p_playbackID, const Vector3<float>& p_panning) {
  const ChangingCall call(getLevel(), ZOR_FUNCTION);
  if (!checkInitialized(ZOR_FUNCTION)) {
    return FALSE;
  }
  PlaybackCopy copy;
  if (!copyPlayback(p_playbackID, copy, ZOR_FUNCTION)) {
    return FALSE;
  }
  if (copy.m_forListener) {
    ZOR_LOG_WARN("Unable to set panning in sound playback id:%d for listener", p_playbackID);
    return FALSE;
  }
  float slotVolume = 0.0f;
  float slotPitch = 0.0f;
  // The earlier copy only settled which kind of playback this is. This call fills it again, now
  // with the new panning, and fetches the slot's volume for the product.
  if (!storePlaybackField(getLevel(), p_playbackID, PlaybackFieldEnum::PANNING, 0.0f, &p_panning, copy, slotVolume,
                          slotPitch, ZOR_FUNCTION)) {
    return FALSE;
  }
  return applyVolume(p_playbackID, copy, slotVolume, "Unable to set volume in sound playback id:%d with sound source id:%d",
                     ZOR_FUNCTION);
}

// Unlike the setter, the getter does not look at the kind of playback, so for device speakers the
// answer is whatever the device reports for the source.
Vector3<float> AudioContext::getSoundPlaybackPosition(uint32_t p_playbackID) const {
  return readFirstSource<Vector3<float>>(p_playbackID, &IAudioDevice::getSoundSourcePosition, Vector3<float>(), ZOR_FUNCTION);
}

bool_t AudioContext::setSoundPlaybackPosition(uint32_t p_playbackID, const Vector3<float>& p_position) {
  // The type is spelled out as a const reference to match the device's setter. Left to deduction,
  // the setter would give a reference and the value a plain vector, and the call would not
  // compile.
  return setListenerValue<const Vector3<float>&>(p_playbackID, &IAudioDevice::setSoundSourcePosition, p_position,
                                  "position",
                                  "Unable to set position in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

Vector3<float> AudioContext::getSoundPlaybackVelocity(uint32_t p_playbackID) const {
  return readFirstSource<Vector3<float>>(p_playbackID, &IAudioDevice::getSoundSourceVelocity, Vector3<float>(), ZOR_FUNCTION);
}

// The warnings call this value speed, which is the word to look for in a log.
bool_t AudioContext::setSoundPlaybackVelocity(uint32_t p_playbackID, const Vector3<float>& p_velocity) {
  return setListenerValue<const Vector3<float>&>(p_playbackID, &IAudioDevice::setSoundSourceVelocity, p_velocity,
                                  "speed",
                                  "Unable to set speed in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

Vector3<float> AudioContext::getSoundPlaybackDirection(uint32_t p_playbackID) const {
  return readFirstSource<Vector3<float>>(p_playbackID, &IAudioDevice::getSoundSourceDirection, Vector3<float>(), ZOR_FUNCTION);
}

bool_t AudioContext::setSoundPlaybackDirection(uint32_t p_playbackID, const Vector3<float>& p_direction) {
  return setListenerValue<const Vector3<float>&>(p_playbackID, &IAudioDevice::setSoundSourceDirection, p_direction,
                                  "direction",
                                  "Unable to set direction in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

float AudioContext::getSoundPlaybackInnerRadius(uint32_t p_playbackID) const {
  return readFirstSource<float>(p_playbackID, &IAudioDevice::getSoundSourceInnerRadius, 0.0f, ZOR_FUNCTION);
}

// The radius goes to the device as given and is not compared with the outer radius here; whether
// it is accepted is the device's answer.
bool_t AudioContext::setSoundPlaybackInnerRadius(uint32_t p_playbackID, float p_radius) {
  return setListenerValue<float>(p_playbackID, &IAudioDevice::setSoundSourceInnerRadius, p_radius,
                                  "inner radius",
                                  "Unable to set inner radius in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

float AudioContext::getSoundPlaybackOuterRadius(uint32_t p_playbackID) const {
  return readFirstSource<float>(p_playbackID, &IAudioDevice::getSoundSourceOuterRadius, 0.0f, ZOR_FUNCTION);
}

bool_t AudioContext::setSoundPlaybackOuterRadius(uint32_t p_playbackID, float p_radius) {
  return setListenerValue<float>(p_playbackID, &IAudioDevice::setSoundSourceOuterRadius, p_radius,
                                  "outer radius",
                                  "Unable to set outer radius in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

// Read from the device each time: the playback keeps none of the listener values it was created
// with, so there is no second copy to hold in step.
float AudioContext::getSoundPlaybackInnerConeAngle(uint32_t p_playbackID) const {
  return readFirstSource<float>(p_playbackID, &IAudioDevice::getSoundSourceInnerConeAngle, 0.0f, ZOR_FUNCTION);
}

bool_t AudioContext::setSoundPlaybackInnerConeAngle(uint32_t p_playbackID, float p_angle) {
  return setListenerValue<float>(p_playbackID, &IAudioDevice::setSoundSourceInnerConeAngle, p_angle,
                                  "inner cone angle",
                                  "Unable to set inner cone angle in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

float AudioContext::getSoundPlaybackOuterConeAngle(uint32_t p_playbackID) const {
  return readFirstSource<float>(p_playbackID, &IAudioDevice::getSoundSourceOuterConeAngle, 0.0f, ZOR_FUNCTION);
}

bool_t AudioContext::setSoundPlaybackOuterConeAngle(uint32_t p_playbackID, float p_angle) {
  return setListenerValue<float>(p_playbackID, &IAudioDevice::setSoundSourceOuterConeAngle, p_angle,
                                  "outer cone angle",
                                  "Unable to set outer cone angle in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

float AudioContext::getSoundPlaybackRolloffFactor(uint32_t p_playbackID) const {
  return readFirstSource<float>(p_playbackID, &IAudioDevice::getSoundSourceRolloffFactor, 0.0f, ZOR_FUNCTION);
}

// When a source refuses the factor, the ones before it already have it, and
// getSoundPlaybackRolloffFactor reports that of the first source.
bool_t AudioContext::setSoundPlaybackRolloffFactor(uint32_t p_playbackID, float p_factor) {
  return setListenerValue<float>(p_playbackID, &IAudioDevice::setSoundSourceRolloffFactor, p_factor,
                                  "rolloff factor",
                                  "Unable to set rolloff factor in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

float AudioContext::getSoundPlaybackMinGain(uint32_t p_playbackID) const {
  return readFirstSource<float>(p_playbackID, &IAudioDevice::getSoundSourceMinGain, 0.0f, ZOR_FUNCTION);
}

// The gain limits are sent as they are, without the slot's volume, so a later
// setAudioRenderingVolume does not send them again or scale them.
bool_t AudioContext::setSoundPlaybackMinGain(uint32_t p_playbackID, float p_gain) {
  return setListenerValue<float>(p_playbackID, &IAudioDevice::setSoundSourceMinGain, p_gain,
                                  "min gain",
                                  "Unable to set min gain in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

float AudioContext::getSoundPlaybackMaxGain(uint32_t p_playbackID) const {
  return readFirstSource<float>(p_playbackID, &IAudioDevice::getSoundSourceMaxGain, 0.0f, ZOR_FUNCTION);
}

// As with the lowest gain, only listener playbacks accept this; one for device speakers is refused
// before any source is touched.
bool_t AudioContext::setSoundPlaybackMaxGain(uint32_t p_playbackID, float p_gain) {
  return setListenerValue<float>(p_playbackID, &IAudioDevice::setSoundSourceMaxGain, p_gain,
                                  "max gain",
                                  "Unable to max gain in sound playback id:%d with sound source id:%d", ZOR_FUNCTION);
}

}  // namespace zor
