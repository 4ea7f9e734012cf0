// The drawables' device-independent levels: the owner device for both kinds and the size of an
// offscreen surface. The window itself and the surfaces belong to each device's own drawable
// classes.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_offscreen_drawable.h"
#include "zor_common/graphics/device/i_device_window_drawable.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/system/i_window.h"
#include "zor_core/object/object_identity.h"
#include "zor_graphics/resources/device_resource.h"

namespace zor {

// Adds no state to the owner level, only a class identity of its own; the inherited steps null the
// device at init and release it at the end.
struct DeviceDrawableLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceDrawable", ZOR_DEVICE_DRAWABLE_CLASS_GUID)
};

// Templated on the interface, so that plain, window and offscreen drawables share one level
// holding the owner device.
template <typename I>
class DeviceDrawableT : public DeviceOwnerLevelT<DeviceDrawableT<I>, ObjectT<I>, DeviceDrawableLevel> {
 public:
  // The base depends on I, so the call needs this-> for the name to be found.
  DeviceDrawableReserved* getDeviceDrawableReserved() const override { return this->getLevelReserved(); }
};

class DeviceDrawable final : public DeviceResourceT<DeviceDrawable, DeviceDrawableT<IDeviceDrawable>, IDeviceDrawable> {
};

// Does not derive from DeviceOwnerLevel: DeviceDrawableLevel beneath it already holds the device,
// and a second field would need its own reference.
struct DeviceWindowDrawableLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceWindowDrawable", ZOR_DEVICE_WINDOW_DRAWABLE_CLASS_GUID)
};

class DeviceWindowDrawable final
    : public DeviceResourceT<DeviceWindowDrawable,
                             ObjectLevelT<DeviceWindowDrawable, DeviceDrawableT<IDeviceWindowDrawable>,
                                          DeviceWindowDrawableLevel>,
                             IDeviceWindowDrawable> {
 public:
  // The window is kept by each device's drawable class; this level has none.
  IWindow* getWindow(bool_t) const override { return nullptr; }
  DeviceWindowDrawableReserved* getDeviceWindowDrawableReserved() const override { return getLevelReserved(); }
};

// The size belongs to this level, which clear() and copyUnsafe() pass over: the clone of a 640 by
// 480 drawable starts at 0 by 0 with no device.
struct DeviceOffscreenDrawableLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DeviceOffscreenDrawable", ZOR_DEVICE_OFFSCREEN_DRAWABLE_CLASS_GUID)

  void init_This() {
    // Repeats the field initialisers, so that running this step on a level already in use also
    // resets the size.
    m_width = 0;
    m_height = 0;
  }

  int32_t m_width = 0;
  int32_t m_height = 0;
};

class DeviceOffscreenDrawable final
    : public DeviceResourceT<DeviceOffscreenDrawable,
                             ObjectLevelT<DeviceOffscreenDrawable, DeviceDrawableT<IDeviceOffscreenDrawable>,
                                          DeviceOffscreenDrawableLevel>,
                             IDeviceOffscreenDrawable> {
 public:
  int32_t getWidth() const override { return getLevel().m_width; }
  // Records the number as given, without a range check, and resizes no surface; the device's own
  // class has to keep the two in step.
  void setWidth(int32_t p_width) override { getLevel().m_width = p_width; }
  int32_t getHeight() const override { return getLevel().m_height; }
  void setHeight(int32_t p_height) override { getLevel().m_height = p_height; }
  DeviceOffscreenDrawableReserved* getDeviceOffscreenDrawableReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
