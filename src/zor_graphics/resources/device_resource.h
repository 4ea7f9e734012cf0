// What every device resource of the graphics module shares: the owner device, held with one
// reference, and object services that act on the root only. A resource's state is what its
// device recorded into it (owner, storage size, layout, atlas): clearing, copying or reading a
// document of the object must not drop the device's reference nor carry it into another object.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

// The owner device field of a resource's first level.
struct DeviceOwnerLevel : StatelessLevelSteps {
  void init_This() { m_graphicsDevice = nullptr; }
  void release_This() {
    if (m_graphicsDevice != nullptr) {
      m_graphicsDevice->release();
    }
  }

  IGraphicsDevice* m_graphicsDevice = nullptr;
};

// The owner device operations of a resource level whose Level derives from DeviceOwnerLevel.
template <typename Derived, typename Base, typename Level>
class DeviceOwnerLevelT : public ObjectLevelT<Derived, Base, Level> {
 public:
  IGraphicsDevice* getGraphicsDevice(bool_t p_addRef) const override {
    return zor_handOut(this->getLevel().m_graphicsDevice, p_addRef);
  }
  // The new device gains its reference before the old one loses its own: setting the device
  // already held keeps it alive.
  void setGraphicsDevice(IGraphicsDevice* p_device) override {
    zor_replaceHeld(this->getLevel().m_graphicsDevice, p_device);
  }
};

// The registered class over the levels Leaf of a resource handed out as I.
template <typename Final, typename Leaf, typename I>
class DeviceResourceT : public Leaf {
 public:
  void clear() override { ObjectT<I>::clear(); }
  void copyUnsafe(const IObject* p_src) override { ObjectT<I>::copyUnsafe(p_src); }
  IObject* clone() const override {
    Final* copy = new Final();
    copy->copyUnsafe(this);
    return copy;
  }
};

}  // namespace zor
