// Shared by the drawing element tests: a device path buffer and a graphics attribute that note
// what reaches them, and a document read back as the interface asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_core/recording_fakes.h"
#include "zor_project/element/element_test_support.h"

namespace zor_drawing_test {

// Counts its own destruction, so a test sees the element give its reference back.
class CountedPathBuffer : public zor_core_test::RecordingFake<zor::IDevicePathBuffer> {
 public:
  explicit CountedPathBuffer(int& p_destroyed) : m_destroyed(p_destroyed) {}
  ~CountedPathBuffer() override { ++m_destroyed; }

 private:
  int& m_destroyed;
};

// Notes the variable names that paths hand it.
class NotingGraphicsAttribute : public zor_core_test::RecordingFake<zor::IGraphicsAttribute> {
 public:
  zor::bool_t setVariableValue(const zor::String& p_name, zor::VariableValue*) override {
    m_set += std::string(p_name.getData()) + ";";
    return TRUE;
  }
  zor::VariableReference* getVariableReference(const zor::String& p_name) override {
    m_referred += std::string(p_name.getData()) + ";";
    return new zor::VariableReference(zor::VariableTypeEnum::ZOR_VARIABLE_UINT8, &m_byte);
  }

  std::string m_set;
  std::string m_referred;
  uint8_t m_byte = 0;
};

class NotingPhysicsAttribute : public zor_core_test::RecordingFake<zor::IPhysicsAttribute> {};

template <typename I>
I* readAs(const char* p_deserializer, const std::string& p_bytes) {
  zor::IObject* object = zor_element_test::readDocument(p_deserializer, p_bytes);
  I* read = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
  if (read == nullptr && object != nullptr) {
    object->release();
  }
  return read;
}

}  // namespace zor_drawing_test
