// The recording fake device as the mesh buffer tests and the mesh fuzz target need it: it keeps a
// copy of the bytes each vertex and index buffer was made with and of every sub-data write (the
// caller's array is gone once the call returns), initialises without a window, and, as the back ends do, refuses a write that
// reaches past the buffer it was made with, noting that it was asked for one.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_graphics_test {

class MeshBufferDevice : public FakeVulkanDevice {
 public:
  struct Write {
    const void* m_buffer;
    size_t m_offset;
    std::vector<uint8_t> m_bytes;
  };

  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override {
    (void)FakeVulkanDevice::initialize(p_window, p_settings);
    return TRUE;
  }
  IDeviceVertexBuffer* createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>& p_layout, size_t p_size,
                                                void* p_data) override {
    return recordBuffer(m_vertexBuffers, FakeVulkanDevice::createDeviceVertexBuffer(p_layout, p_size, p_data), p_size,
                        p_data);
  }
  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                         void* p_data) override {
    return FakeVulkanDevice::updateDeviceVertexBufferSubData(p_buffer, p_offset, p_size, p_data) &&
                   recordWrite<FakeVertexBuffer>(m_vertexWrites, p_buffer, p_offset, p_size, p_data)
               ? TRUE
               : FALSE;
  }
  IDeviceIndexBuffer* createDeviceIndexBuffer(VariableTypeEnum p_type, size_t p_size, void* p_data) override {
    return recordBuffer(m_indexBuffers, FakeVulkanDevice::createDeviceIndexBuffer(p_type, p_size, p_data), p_size,
                        p_data);
  }
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                        void* p_data) override {
    return FakeVulkanDevice::updateDeviceIndexBufferSubData(p_buffer, p_offset, p_size, p_data) &&
                   recordWrite<FakeIndexBuffer>(m_indexWrites, p_buffer, p_offset, p_size, p_data)
               ? TRUE
               : FALSE;
  }

  // The indices of a recorded index buffer or write.
  static std::vector<uint32_t> indicesOf(const Write& p_write) {
    std::vector<uint32_t> indices(p_write.m_bytes.size() / 4);
    if (!indices.empty()) {
      std::memcpy(indices.data(), p_write.m_bytes.data(), indices.size() * 4);
    }
    return indices;
  }

  std::vector<Write> m_vertexBuffers;
  std::vector<Write> m_vertexWrites;
  std::vector<Write> m_indexBuffers;
  std::vector<Write> m_indexWrites;
  // Set once a write past a buffer's end was asked for.
  bool m_pastTheEnd = false;

 private:
  static std::vector<uint8_t> bytesOf(const void* p_data, size_t p_size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(p_data);
    return p_data != nullptr ? std::vector<uint8_t>(bytes, bytes + p_size) : std::vector<uint8_t>(p_size);
  }
  // A buffer the fake device made, recorded with the bytes it was made with.
  template <typename Buffer>
  static Buffer* recordBuffer(std::vector<Write>& p_buffers, Buffer* p_buffer, size_t p_size, const void* p_data) {
    p_buffers.push_back(Write{p_buffer, 0, bytesOf(p_data, p_size)});
    return p_buffer;
  }
  // A write the fake device took, recorded; false, noted, when it reaches past the buffer's end.
  template <typename Fake, typename Buffer>
  bool recordWrite(std::vector<Write>& p_writes, Buffer* p_buffer, size_t p_offset, size_t p_size, const void* p_data) {
    p_writes.push_back(Write{p_buffer, p_offset, bytesOf(p_data, p_size)});
    const size_t bufferSize = static_cast<Fake*>(p_buffer)->m_byteSize;
    if (p_size > bufferSize || p_offset > bufferSize - p_size) {
      m_pastTheEnd = true;
      return false;
    }
    return true;
  }
};

}  // namespace zor_graphics_test
