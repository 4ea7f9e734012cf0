/*
 * Keeps a device sound's two counted references, to its device and to its resource. Setters,
 * release and copy share one replace step, and the getters one hand-out step.
 */
#include "zor_audio/sound/device_sound.h"

namespace zor {

namespace {

template <typename T>
void replaceReference(T*& p_field, T* p_value) {
  // The new value is referenced before the old one is released: if both are one object with a
  // count of 1, the other order would destroy it.
  if (p_value != nullptr) {
    p_value->addRef();
  }
  if (p_field != nullptr) {
    p_field->release();
  }
  p_field = p_value;
}

// With p_addRef the caller owes a release; otherwise the pointer is borrowed.
template <typename T>
T* handOut(T* p_value, bool_t p_addRef) {
  if (p_addRef && p_value != nullptr) {
    p_value->addRef();
  }
  return p_value;
}

}  // namespace

void DeviceSoundLevel::release_This() {
  replaceReference<IAudioDevice>(m_audioDevice, nullptr);
  replaceReference<ISound>(m_systemResource, nullptr);
}

void DeviceSoundLevel::copy_This(const DeviceSoundLevel& p_src) {
  replaceReference(m_audioDevice, p_src.m_audioDevice);
  replaceReference(m_systemResource, p_src.m_systemResource);
}

IAudioDevice* DeviceSound::getAudioDevice(bool_t p_addRef) const { return handOut(getLevel().m_audioDevice, p_addRef); }

void DeviceSound::setAudioDevice(IAudioDevice* p_device) { replaceReference(getLevel().m_audioDevice, p_device); }

ISound* DeviceSound::getSystemResource(bool_t p_addRef) const { return handOut(getLevel().m_systemResource, p_addRef); }

void DeviceSound::setSystemResource(ISound* p_sound) { replaceReference(getLevel().m_systemResource, p_sound); }

}  // namespace zor
