// Shared by the tests of the object templates: the core module initialised, a recording
// deserializer that carries a companion (so its creator can trust it), and helpers that write one
// object field into a recorded document and find its entry there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/object/i_object.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/deserializer_reserved.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/core_test_support.h"

namespace object_templates_test {

inline std::string text(const zor::String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

class TestCompanion : public zor::DeserializerReserved {
 public:
  void init_This() override {}
  void release_This() override {}
  void destroy() override {}
};

// A recording deserializer whose trust and placeholder depth can be set, as a data-file loader
// sets its own.
class CompanionRecordingDeserializer : public zor_test::RecordingDeserializer {
 public:
  using RecordingDeserializer::RecordingDeserializer;
  zor::DeserializerReserved* getDeserializerReserved() const override { return &m_companion; }

 private:
  mutable TestCompanion m_companion;
};

class ObjectTemplatesTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// The document of one writeSingleObject of p_object under "field", followed by a string field
// "after" that shows where the reader stands.
template <typename T>
zor_test::RecordedNode writeField(T* p_object, zor_test::RecordingFormatEnum p_format) {
  zor_test::RecordingSerializer serializer(p_format);
  EXPECT_TRUE(serializer.writeSingleObject(zor::String("field"), p_object));
  EXPECT_TRUE(serializer.writeSingleStringVariable(zor::String("after"), zor::String("next"), TRUE, nullptr));
  return serializer.m_document;
}

inline zor_test::RecordedEntry& findEntry(zor_test::RecordedNode& p_document, const std::string& p_name) {
  for (zor_test::RecordedEntry& entry : p_document.m_entries) {
    if (entry.m_name == p_name) {
      return entry;
    }
  }
  ADD_FAILURE() << "no entry " << p_name;
  static zor_test::RecordedEntry s_none;
  return s_none;
}

// The reader is positioned after the object field: the next field reads.
inline void expectAfterField(zor::IDeserializer* p_deserializer) {
  zor::String after;
  zor::bool_t found = FALSE;
  EXPECT_TRUE(p_deserializer->readSingleStringVariable(zor::String("after"), found, after, nullptr));
  EXPECT_TRUE(found);
  EXPECT_EQ(text(after), "next");
}

}  // namespace object_templates_test
