// The flags of the first option byte of GraphicsDeviceSettings (m_option1), which the GPU devices
// read in initialize. Without any flag a device takes what its API offers, as the device tests on
// Mesa's lavapipe and llvmpipe need.
#pragma once

#include <cstdint>

namespace zor {

// Only graphics hardware: a Vulkan physical device of the CPU type, or an OpenGL renderer that
// reports itself unaccelerated, is an emulation of a GPU on the processor and is refused, so that
// initialize fails and the caller goes on to its next device. The device logs why in one line.
constexpr uint8_t GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY = 0x01;

}  // namespace zor
