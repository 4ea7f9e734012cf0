// DeviceSound, the plain device sound: what a device made of a sound, remembering the device and
// the sound resource it was made from, both referenced. The OpenAL sound extends it through its
// wrapper and adds the device's buffers. Other modules see it as IDeviceSound.
#pragma once

#include "zor_common/audio/i_audio_device.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_audio.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct DeviceSoundLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceSound", ZOR_DEVICE_SOUND_CLASS_GUID)

  DeviceSoundLevel() = default;
  DeviceSoundLevel(const DeviceSoundLevel&) = delete;
  DeviceSoundLevel& operator=(const DeviceSoundLevel&) = delete;

  void release_This();
  void copy_This(const DeviceSoundLevel& p_src);

  IAudioDevice* m_audioDevice = nullptr;
  ISound* m_systemResource = nullptr;
};

class DeviceSound : public ObjectLevelT<DeviceSound, ObjectT<IDeviceSound>, DeviceSoundLevel> {
 public:
  IAudioDevice* getAudioDevice(bool_t p_addRef) const override;
  void setAudioDevice(IAudioDevice* p_device) override;
  ISound* getSystemResource(bool_t p_addRef) const override;
  void setSystemResource(ISound* p_sound) override;
  DeviceSoundReserved* getDeviceSoundReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
