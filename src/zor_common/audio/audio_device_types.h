// The values that cross the audio device interface besides the audio vocabulary: the distance
// models of the listener's space, the states of a device's sound sources and of a context's
// playbacks (the same four values), and the settings a device is initialised with.
#pragma once

#include <cstdint>

namespace zor {

// How a source placed in the listener's space is attenuated with its distance.
enum class DistanceModelEnum : uint32_t {
  NONE = 0,
  INVERSE_DISTANCE = 1,
  INVERSE_DISTANCE_CLAMPED = 2,
  LINEAR_DISTANCE = 3,
  LINEAR_DISTANCE_CLAMPED = 4,
  EXPONENT_DISTANCE = 5,
  EXPONENT_DISTANCE_CLAMPED = 6
};

enum class SoundSourceStateEnum : uint32_t { INITIAL = 0, PLAYING = 1, PAUSED = 2, STOPPED = 3 };

enum class SoundPlaybackStateEnum : uint32_t { INITIAL = 0, PLAYING = 1, PAUSED = 2, STOPPED = 3 };

// Handed to a device's initialize; the device keeps the value and nothing reads it back.
class AudioDeviceSettings {
 public:
  AudioDeviceSettings() = default;
  explicit AudioDeviceSettings(uint32_t p_value) : m_value(p_value) {}

  uint32_t m_value = 0;
};

}  // namespace zor
