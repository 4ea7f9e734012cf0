#include "zor_audio/device/audio_device.h"

namespace zor {

namespace {

// Built on first use, safely when several threads arrive together; writing through a mutable
// getter changes what every null device reports.
Vector3<float>& sharedVector(int p_which) {
  static Vector3<float> s_vectors[4];
  return s_vectors[p_which];
}

Orientation3D<float>& sharedOrientation(int p_which) {
  static Orientation3D<float> s_orientations[2];
  return s_orientations[p_which];
}

}  // namespace

const Vector3<float>& AudioDevice::getListenerPosition() const { return sharedVector(0); }
Vector3<float>& AudioDevice::getMutableListenerPosition() { return sharedVector(1); }
const Vector3<float>& AudioDevice::getListenerVelocity() const { return sharedVector(2); }
Vector3<float>& AudioDevice::getMutableListenerVelocity() { return sharedVector(3); }
const Orientation3D<float>& AudioDevice::getListenerOrientation() const { return sharedOrientation(0); }
Orientation3D<float>& AudioDevice::getMutableListenerOrientation() { return sharedOrientation(1); }

}  // namespace zor
