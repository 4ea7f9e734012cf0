// Shared by the XML object format tests: two small classes shaped like a saved window and its
// label (an attribute, an integer, an array of doubles, a nested object, a string), a shelf that
// holds an array of objects with null entries, and a fixture that registers them and runs
// documents through the XML serializer and deserializer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/reflection/class_guids.h"
#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/text_format_fixture.h"

namespace zor_xml_format_test {

using zor::bool_t;
using zor::IDeserializer;
using zor::IObject;
using zor::ISerializer;
using zor::String;

constexpr zor::GUID_t EXAMPLE_WINDOW_GUID = zor_makeGUID("4d9e2a71-83c5-4f0b-9a6e-1b2c3d4e5f60");
constexpr zor::GUID_t EXAMPLE_LABEL_GUID = zor_makeGUID("7c1b5e92-04d3-4a8f-b6e5-2c3d4e5f6071");
constexpr zor::GUID_t EXAMPLE_SHELF_GUID = zor_makeGUID("a3f60d18-5e2b-47c9-8d1a-3d4e5f607182");

inline void releaseObject(IObject*& p_object) {
  if (p_object != nullptr) {
    p_object->release();
    p_object = nullptr;
  }
}

// The element pass writes the title.
struct ExampleLabelLevel {
  ZOR_CLASS_IDENTITY("ExampleLabel", EXAMPLE_LABEL_GUID)
  String m_title;

  void init_This() {}
  void release_This() { m_title.clear(); }
  void copy_This(const ExampleLabelLevel& p_src) { m_title = p_src.m_title; }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleStringVariable(String("title"), found, m_title, nullptr);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t&) {
    return p_header || p_attributePass || p_serializer->writeSingleStringVariable(String("title"), m_title, FALSE, nullptr);
  }
};

class ExampleLabel : public zor::ObjectLevelT<ExampleLabel, zor::ObjectT<IObject>, ExampleLabelLevel> {
 public:
  IObject* clone() const override {
    ExampleLabel* copy = new ExampleLabel();
    copy->copyUnsafe(this);
    return copy;
  }
  ExampleLabelLevel& fields() { return getLevel(); }
};

// The attribute pass writes visible; the element pass width, weights and child.
struct ExampleWindowLevel {
  ZOR_CLASS_IDENTITY("ExampleWindow", EXAMPLE_WINDOW_GUID)
  bool_t m_visible = FALSE;
  int32_t m_width = 0;
  zor::Array<double> m_weights;
  IObject* m_child = nullptr;

  void init_This() {
    m_visible = FALSE;
    m_width = 0;
    m_child = nullptr;
  }
  void release_This() {
    m_weights.clear();
    releaseObject(m_child);
  }
  void copy_This(const ExampleWindowLevel& p_src) {
    m_visible = p_src.m_visible;
    m_width = p_src.m_width;
    m_weights.copy(&p_src.m_weights);
    releaseObject(m_child);
    m_child = p_src.m_child != nullptr ? p_src.m_child->clone() : nullptr;
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleBooleanVariable(String("visible"), found, m_visible, nullptr) &&
           p_deserializer->readSingleInt32Variable(String("width"), found, m_width, nullptr) &&
           p_deserializer->readMultipleDoubleVariables(String("weights"), found, m_weights, nullptr) &&
           p_deserializer->readSingleObject<IObject>(String("child"), found, &m_child, String());
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t&) {
    if (p_header) {
      return TRUE;
    }
    if (p_attributePass) {
      return p_serializer->writeSingleBooleanVariable(String("visible"), m_visible, TRUE, nullptr);
    }
    return p_serializer->writeSingleInt32Variable(String("width"), m_width, FALSE, FALSE, nullptr) &&
           p_serializer->writeMultipleDoubleVariables(String("weights"),
                                                      static_cast<uint32_t>(m_weights.getSize()),
                                                      m_weights.getData(), 0) &&
           p_serializer->writeSingleObject<IObject>(String("child"), m_child);
  }
};

class ExampleWindow : public zor::ObjectLevelT<ExampleWindow, zor::ObjectT<IObject>, ExampleWindowLevel> {
 public:
  IObject* clone() const override {
    ExampleWindow* copy = new ExampleWindow();
    copy->copyUnsafe(this);
    return copy;
  }
  ExampleWindowLevel& fields() { return getLevel(); }
};

// An array of objects, null entries included, then an integer that shows where the reader stands
// after the array.
struct ExampleShelfLevel {
  ZOR_CLASS_IDENTITY("ExampleShelf", EXAMPLE_SHELF_GUID)
  zor::Array<IObject*> m_items;
  int32_t m_after = 0;

  void init_This() { m_after = 0; }
  void release_This() {
    for (size_t i = 0; i < m_items.getSize(); ++i) {
      releaseObject(m_items[i]);
    }
    m_items.clear();
  }
  void copy_This(const ExampleShelfLevel&) {}
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    uint32_t count = 0;
    IObject** items = nullptr;
    const bool_t read = p_deserializer->readMultipleObjects<IObject>(String("items"), found, &count, &items, String());
    for (uint32_t i = 0; i < count; ++i) {
      m_items.pushBack(items[i]);
    }
    delete[] items;
    return read && p_deserializer->readSingleInt32Variable(String("after"), found, m_after, nullptr);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t&) {
    return p_header || p_attributePass ||
           (p_serializer->writeMultipleObjects<IObject>(String("items"), static_cast<uint32_t>(m_items.getSize()),
                                                        m_items.getData()) &&
            p_serializer->writeSingleInt32Variable(String("after"), m_after, FALSE, FALSE, nullptr));
  }
};

class ExampleShelf : public zor::ObjectLevelT<ExampleShelf, zor::ObjectT<IObject>, ExampleShelfLevel> {
 public:
  IObject* clone() const override { return new ExampleShelf(); }
  ExampleShelfLevel& fields() { return getLevel(); }
};

inline std::string textOf(const zor::Array<unsigned char>& p_bytes) {
  return p_bytes.getSize() == 0 ? std::string()
                                : std::string(reinterpret_cast<const char*>(p_bytes.getData()), p_bytes.getSize());
}

inline std::string textOf(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

class XmlFormatFixture : public zor_core_test::TextFormatFixture {
 protected:
  XmlFormatFixture() : TextFormatFixture("XmlSerializer", "XmlDeserializer", "xml") {}

  void addObjectAllocators() override {
    zor_addObjectAllocator<ExampleWindow>();
    zor_addObjectAllocator<ExampleLabel>();
    zor_addObjectAllocator<ExampleShelf>();
  }
};

}  // namespace zor_xml_format_test
