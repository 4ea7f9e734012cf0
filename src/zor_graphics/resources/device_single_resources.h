// The device resources whose one level holds the owner device and, for some, a little of the
// device's bookkeeping: the light slot, the path and storage buffers, the font face with its
// size metrics and used flag, and the vertex and index buffers with their layout and index type.
// Each device derives its own class from the resource's wrapper, whose inner object is one of
// these.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/device/i_device_font_face.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_light.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/system/font_types.h"
#include "zor_core/object/object_identity.h"
#include "zor_graphics/resources/device_resource.h"

namespace zor {

// Adds nothing but its identity to the owner level. It is a struct of its own because the class
// name and guid belong to the level type; a struct shared by two resources would give both the
// same identity.
struct DeviceLightLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceLight", ZOR_DEVICE_LIGHT_CLASS_GUID)
};

// The class passes itself to both templates. IDeviceLight appears twice: under ObjectT at the
// bottom of the chain, and as the interface argument of DeviceResourceT at the top.
class DeviceLight final
    : public DeviceResourceT<DeviceLight, DeviceOwnerLevelT<DeviceLight, ObjectT<IDeviceLight>, DeviceLightLevel>,
                             IDeviceLight> {
 public:
  // Hands out the pointer from getLevelReserved under the interface's own reserved type; each
  // class below has the same kind of override.
  DeviceLightReserved* getDeviceLightReserved() const override { return getLevelReserved(); }
};

struct DevicePathBufferLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DevicePathBuffer", ZOR_DEVICE_PATH_BUFFER_CLASS_GUID)
};

class DevicePathBuffer final
    : public DeviceResourceT<DevicePathBuffer,
                             DeviceOwnerLevelT<DevicePathBuffer, ObjectT<IDevicePathBuffer>, DevicePathBufferLevel>,
                             IDevicePathBuffer> {
 public:
  DevicePathBufferReserved* getDevicePathBufferReserved() const override { return getLevelReserved(); }
};

struct DeviceStorageBufferLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceStorageBuffer", ZOR_DEVICE_STORAGE_BUFFER_CLASS_GUID)
};

class DeviceStorageBuffer final
    : public DeviceResourceT<
          DeviceStorageBuffer,
          DeviceOwnerLevelT<DeviceStorageBuffer, ObjectT<IDeviceStorageBuffer>, DeviceStorageBufferLevel>,
          IDeviceStorageBuffer> {
 public:
  DeviceStorageBufferReserved* getDeviceStorageBufferReserved() const override { return getLevelReserved(); }
};

struct DeviceFontFaceLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceFontFace", ZOR_DEVICE_FONT_FACE_CLASS_GUID)

  // A new face is used, so that it survives the first sweep of the font cache after it was made.
  void init_This() {
    // This init hides the one of the base, so the owner part is set up only because it is called
    // here.
    DeviceOwnerLevel::init_This();
    m_used = TRUE;
    m_sizeMetrics = FontSizeMetrics();
  }

  // Nothing in this class clears the flag by itself: a face stays marked until setUsed(FALSE) is
  // called.
  bool_t m_used = TRUE;
  FontSizeMetrics m_sizeMetrics;
};

class DeviceFontFace final
    : public DeviceResourceT<DeviceFontFace,
                             DeviceOwnerLevelT<DeviceFontFace, ObjectT<IDeviceFontFace>, DeviceFontFaceLevel>,
                             IDeviceFontFace> {
 public:
  bool_t isUsed() const override { return getLevel().m_used; }
  void setUsed(bool_t p_used) override { getLevel().m_used = p_used; }
  const FontSizeMetrics& getFontSizeMetrics() const override { return getLevel().m_sizeMetrics; }
  // A write through this reference changes the stored metrics directly and shows at once in
  // getFontSizeMetrics. The reference must not outlive the face.
  FontSizeMetrics& getMutableFontSizeMetrics() override { return getLevel().m_sizeMetrics; }
  void setFontSizeMetrics(const FontSizeMetrics& p_metrics) override { getLevel().m_sizeMetrics = p_metrics; }
  DeviceFontFaceReserved* getDeviceFontFaceReserved() const override { return getLevelReserved(); }
};

struct DeviceVertexBufferLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceVertexBuffer", ZOR_DEVICE_VERTEX_BUFFER_CLASS_GUID)

  DeviceVertexBufferLevel() = default;
  // Copying is barred, so the attribute map cannot be duplicated along with its level. The default
  // constructor above has to be spelled out because declaring a copy constructor suppresses the
  // implicit one.
  DeviceVertexBufferLevel(const DeviceVertexBufferLevel&) = delete;
  DeviceVertexBufferLevel& operator=(const DeviceVertexBufferLevel&) = delete;

  // The owner part is released first, then the map is emptied, so no layout survives the release
  // even while the object's memory still exists.
  void release_This() {
    DeviceOwnerLevel::release_This();
    m_vertexAttributes.clear();
  }

  SortedMap<uint32_t, VertexAttributeInfo> m_vertexAttributes;
};

class DeviceVertexBuffer final
    : public DeviceResourceT<
          DeviceVertexBuffer,
          DeviceOwnerLevelT<DeviceVertexBuffer, ObjectT<IDeviceVertexBuffer>, DeviceVertexBufferLevel>,
          IDeviceVertexBuffer> {
 public:
  const SortedMap<uint32_t, VertexAttributeInfo>& getVertexAttributesDescriptors() const override {
    return getLevel().m_vertexAttributes;
  }
  // Edits through this reference change the stored layout in place, without a copy.
  SortedMap<uint32_t, VertexAttributeInfo>& getMutableVertexAttributesDescriptors() override {
    return getLevel().m_vertexAttributes;
  }
  void setVertexAttributesDescriptors(const SortedMap<uint32_t, VertexAttributeInfo>& p_descriptors) override {
    // A caller may hand back the very map it got from one of the getters; it already has the
    // wanted content, so copying it onto itself is skipped. Any other map replaces the whole
    // layout and is not merged into it.
    if (&p_descriptors != &getLevel().m_vertexAttributes) {
      getLevel().m_vertexAttributes = p_descriptors;
    }
  }
  DeviceVertexBufferReserved* getDeviceVertexBufferReserved() const override { return getLevelReserved(); }
};

struct DeviceIndexBufferLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceIndexBuffer", ZOR_DEVICE_INDEX_BUFFER_CLASS_GUID)

  void init_This() {
    // Has to be called explicitly, as this init hides the base's.
    DeviceOwnerLevel::init_This();
    m_indexType = VariableTypeEnum::ZOR_VARIABLE_NONE;
  }

  VariableTypeEnum m_indexType = VariableTypeEnum::ZOR_VARIABLE_NONE;
};

class DeviceIndexBuffer final
    : public DeviceResourceT<DeviceIndexBuffer,
                             DeviceOwnerLevelT<DeviceIndexBuffer, ObjectT<IDeviceIndexBuffer>, DeviceIndexBufferLevel>,
                             IDeviceIndexBuffer> {
 public:
  // This class holds no storage; a device's class answers from its own.
  uint32_t getIndexCount() const override { return 0; }
  VariableTypeEnum getIndexType() const override { return getLevel().m_indexType; }
  // Records the type only: no index data is converted and the value is not checked. Until the
  // first call getIndexType answers ZOR_VARIABLE_NONE.
  void setIndexType(VariableTypeEnum p_type) override { getLevel().m_indexType = p_type; }
  DeviceIndexBufferReserved* getDeviceIndexBufferReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
