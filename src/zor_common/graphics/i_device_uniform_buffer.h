// A uniform buffer on a device: the values of a uniform buffer laid out as a device material's
// shaders read them. A draw command holds one reference to the buffer it is executed with.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins. Its own operations are appended after IObject's.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IDeviceUniformBuffer : public IObject {
 public:
  ~IDeviceUniformBuffer() override = 0;
};

inline IDeviceUniformBuffer::~IDeviceUniformBuffer() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceUniformBuffer, "DeviceUniformBuffer", Graphics, DEVICE_UNIFORM_BUFFER)
