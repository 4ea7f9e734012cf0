// Shared by the JSON object format tests: a small card class (an integer attribute, a multi-line
// title, a nested object without fields of its own, an array of integers two to a line), a shelf
// that holds an array of objects with null entries and an integer after it, a holder of doubles
// and floats, and a fixture that registers them and runs documents through the JSON serializer
// and deserializer.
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

namespace zor_json_format_test {

using zor::bool_t;
using zor::IDeserializer;
using zor::IObject;
using zor::ISerializer;
using zor::String;

// The card and leaf GUIDs reappear as literal text in the writer test's saved document, so
// changing either one here changes the classGUID that test must expect.
constexpr zor::GUID_t EXAMPLE_CARD_GUID = zor_makeGUID("5b0c3e1d-92a4-4c7f-8e61-0a1b2c3d4e5f");
constexpr zor::GUID_t EXAMPLE_LEAF_GUID = zor_makeGUID("8e2d4f60-13b5-4d8a-9f72-1b2c3d4e5f60");
constexpr zor::GUID_t EXAMPLE_SHELF_GUID = zor_makeGUID("c4a71e29-6f3c-48d0-a183-2c3d4e5f6071");
constexpr zor::GUID_t EXAMPLE_MEASURES_GUID = zor_makeGUID("d9b82f3a-7a4d-49e1-b294-3d4e5f607182");

// Takes the pointer by reference so that the caller's slot is null afterwards. A null slot is left
// alone, which lets the shelf pass its null entries and makes a second release of the same slot
// harmless.
inline void releaseObject(IObject*& p_object) {
  if (p_object != nullptr) {
    p_object->release();
    p_object = nullptr;
  }
}

// No fields beyond the root's.
struct ExampleLeafLevel {
  ZOR_CLASS_IDENTITY("ExampleLeaf", EXAMPLE_LEAF_GUID)
  void init_This() {}
  void release_This() {}
  void copy_This(const ExampleLeafLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class ExampleLeaf : public zor::ObjectLevelT<ExampleLeaf, zor::ObjectT<IObject>, ExampleLeafLevel> {
 public:
  // The result is a fresh object, not a copy: its fields keep their initial values, in line with
  // the empty copy_This. The other example classes do the same.
  IObject* clone() const override { return new ExampleLeaf(); }
};

// The attribute pass writes count; the element pass title, child and values (two to a line).
struct ExampleCardLevel {
  ZOR_CLASS_IDENTITY("ExampleCard", EXAMPLE_CARD_GUID)
  int32_t m_count = 0;
  String m_title;
  // The card owns one reference to its child and gives it up in release_This.
  IObject* m_child = nullptr;
  zor::Array<int32_t> m_values;

  // Sets m_child to null without releasing it, so it must run while no child is held.
  void init_This() {
    m_count = 0;
    m_child = nullptr;
  }
  void release_This() {
    m_title.clear();
    m_values.clear();
    releaseObject(m_child);
  }
  void copy_This(const ExampleCardLevel&) {}
  // The reads are chained, so the first one that returns FALSE ends the sequence and fails the
  // load. They share found and nothing looks at it afterwards: a missing member fails the card
  // only if its read call returns FALSE.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt32Variable(String("count"), found, m_count, nullptr) &&
           p_deserializer->readSingleStringVariable(String("title"), found, m_title, nullptr) &&
           p_deserializer->readSingleObject<IObject>(String("child"), found, &m_child, String()) &&
           p_deserializer->readMultipleInt32Variables(String("values"), found, m_values, nullptr);
  }
  // The header flag is tested first, then the attribute flag. The attribute pass has to come
  // before the element pass, because the serializer refuses an attribute once a nested member such
  // as child has been written.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t&) {
    if (p_header) {
      return TRUE;
    }
    if (p_attributePass) {
      // FALSE asks for decimal rather than hexadecimal, and TRUE for an attribute, which stays on
      // the object's opening line.
      return p_serializer->writeSingleInt32Variable(String("count"), m_count, FALSE, TRUE, nullptr);
    }
    return p_serializer->writeSingleStringVariable(String("title"), m_title, FALSE, nullptr) &&
           p_serializer->writeSingleObject<IObject>(String("child"), m_child) &&
           p_serializer->writeMultipleInt32Variables(String("values"), static_cast<uint32_t>(m_values.getSize()),
                                                     m_values.getData(), 2, FALSE);
  }
};

class ExampleCard : public zor::ObjectLevelT<ExampleCard, zor::ObjectT<IObject>, ExampleCardLevel> {
 public:
  IObject* clone() const override { return new ExampleCard(); }
  ExampleCardLevel& fields() { return getLevel(); }
};

// An array of objects, null entries included, then an integer that shows where the reader stands
// after the array.
struct ExampleShelfLevel {
  ZOR_CLASS_IDENTITY("ExampleShelf", EXAMPLE_SHELF_GUID)
  zor::Array<IObject*> m_items;
  int32_t m_after = 0;

  void init_This() { m_after = 0; }
  // The array holds plain pointers, so the objects are released before clear() forgets them.
  void release_This() {
    for (size_t i = 0; i < m_items.getSize(); ++i) {
      releaseObject(m_items[i]);
    }
    m_items.clear();
  }
  void copy_This(const ExampleShelfLevel&) {}
  // Both count and items start out empty, so if the read leaves them untouched the loop does
  // nothing and delete[] gets a null pointer.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    uint32_t count = 0;
    IObject** items = nullptr;
    const bool_t read = p_deserializer->readMultipleObjects<IObject>(String("items"), found, &count, &items, String());
    for (uint32_t i = 0; i < count; ++i) {
      // The shelf takes over the reference that comes with the entry. This happens before read is
      // checked, so objects delivered by a read that then fails are still released with the shelf.
      m_items.pushBack(items[i]);
    }
    // Frees just the block of pointers; the objects now belong to m_items.
    delete[] items;
    return read && p_deserializer->readSingleInt32Variable(String("after"), found, m_after, nullptr);
  }
  // The header and attribute passes succeed without writing. In the element pass items goes first
  // and after second, the order in which readSerialized_This asks for them.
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

// A double and a float as attributes, and an array of doubles.
struct ExampleMeasuresLevel {
  ZOR_CLASS_IDENTITY("ExampleMeasures", EXAMPLE_MEASURES_GUID)
  double m_double = 0;
  float m_float = 0;
  zor::Array<double> m_doubles;

  void init_This() {
    m_double = 0;
    m_float = 0;
  }
  void release_This() { m_doubles.clear(); }
  void copy_This(const ExampleMeasuresLevel&) {}
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleDoubleVariable(String("double"), found, m_double, nullptr) &&
           p_deserializer->readSingleFloatVariable(String("float"), found, m_float, nullptr) &&
           p_deserializer->readMultipleDoubleVariables(String("doubles"), found, m_doubles, nullptr);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t&) {
    if (p_header) {
      return TRUE;
    }
    if (p_attributePass) {
      return p_serializer->writeSingleDoubleVariable(String("double"), m_double, TRUE, nullptr) &&
             p_serializer->writeSingleFloatVariable(String("float"), m_float, TRUE, nullptr);
    }
    // A per-line count of 0 keeps the values together: the writer test's two hexadecimal values,
    // written with 0, share one line.
    return p_serializer->writeMultipleDoubleVariables(String("doubles"), static_cast<uint32_t>(m_doubles.getSize()),
                                                      m_doubles.getData(), 0);
  }
};

class ExampleMeasures : public zor::ObjectLevelT<ExampleMeasures, zor::ObjectT<IObject>, ExampleMeasuresLevel> {
 public:
  IObject* clone() const override { return new ExampleMeasures(); }
  ExampleMeasuresLevel& fields() { return getLevel(); }
};

// An empty array gives an empty string without touching getData(). Otherwise the size is passed
// along, so zero bytes in the data do not cut the text short.
inline std::string textOf(const zor::Array<unsigned char>& p_bytes) {
  return p_bytes.getSize() == 0 ? std::string()
                                : std::string(reinterpret_cast<const char*>(p_bytes.getData()), p_bytes.getSize());
}

inline std::string textOf(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

class JsonFormatFixture : public zor_core_test::TextFormatFixture {
 protected:
  JsonFormatFixture() : TextFormatFixture("JsonSerializer", "JsonDeserializer", "json") {}

  // A saved object is identified by class name and GUID, and loading has to create it from those,
  // so a new example class needs its allocator added here before documents holding it can be read.
  void addObjectAllocators() override {
    zor_addObjectAllocator<ExampleCard>();
    zor_addObjectAllocator<ExampleLeaf>();
    zor_addObjectAllocator<ExampleShelf>();
    zor_addObjectAllocator<ExampleMeasures>();
  }
};

}  // namespace zor_json_format_test
