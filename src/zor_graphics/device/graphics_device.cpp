#include "zor_graphics/device/graphics_device.h"

namespace zor {

const String& GraphicsDevice::getLongName() const {
  static const String s_longName("None");
  return s_longName;
}

const String& GraphicsDevice::getName() const {
  static const String s_name("none");
  return s_name;
}

const String& GraphicsDevice::getDescription() const {
  static const String s_description("None");
  return s_description;
}

}  // namespace zor
