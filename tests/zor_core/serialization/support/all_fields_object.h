// The shared test object of the object formats: a core class with a field of every kind an object
// can write (the eleven scalars, a string, arrays of values and of strings, an optional value that
// is set and one that is null, a structure-type value, a nested object and a null object), which
// writes and reads itself under the writing convention: the simple fields in the attribute pass,
// the arrays, the structure and the objects in the element pass, all in one pass for a binary
// format. A format's tests write one, read it back and compare field by field; makeFilled gives
// the fixed values whose encodings a format pins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/reflection/class_guids.h"
#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor_core_test {

constexpr zor::GUID_t ALL_FIELDS_OBJECT_GUID = zor_makeGUID("6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5b");

class AllFieldsObject;

struct AllFieldsLevel {
  ZOR_CLASS_IDENTITY("AllFieldsObject", ALL_FIELDS_OBJECT_GUID)

  // In declaration order, which is the order of the fields in a document.
  zor::bool_t m_boolean = FALSE;
  int8_t m_int8 = 0;
  uint8_t m_uint8 = 0;
  int16_t m_int16 = 0;
  uint16_t m_uint16 = 0;
  int32_t m_int32 = 0;
  uint32_t m_uint32 = 0;
  int64_t m_int64 = 0;
  uint64_t m_uint64 = 0;
  float m_float = 0;
  double m_double = 0;
  zor::String m_string;
  // Owned; null means absent.
  int32_t* m_presentOptional = nullptr;
  double* m_absentOptional = nullptr;
  zor::Array<int32_t> m_int32Values;
  zor::Array<zor::String> m_strings;
  zor::Rect<int32_t> m_frame;
  // One count each.
  AllFieldsObject* m_nested = nullptr;
  AllFieldsObject* m_nullObject = nullptr;

  void init_This();
  void release_This();
  void copy_This(const AllFieldsLevel& p_src);
  zor::bool_t readSerialized_This(zor::IDeserializer* p_deserializer);
  zor::bool_t writeSerialized_This(zor::ISerializer* p_serializer, zor::bool_t p_attributePass, zor::bool_t p_header,
                                   zor::bool_t& p_flag);
};

class AllFieldsObject : public zor::ObjectLevelT<AllFieldsObject, zor::ObjectT<zor::IObject>, AllFieldsLevel> {
 public:
  // Every field set, the optional double left null, a nested object with a few fields of its own
  // (and a null nested object) and the null object null.
  static AllFieldsObject* makeFilled();

  zor::IObject* clone() const override;

  AllFieldsLevel& fields() { return getLevel(); }
  const AllFieldsLevel& fields() const { return getLevel(); }

  // The names of the fields that differ from p_other's, nested ones as "nested.<name>"; empty
  // when the two are equal. Floating fields compare by value.
  std::vector<std::string> findDifferences(const AllFieldsObject& p_other) const;
};

// An installed application data with the core module initialised and the test object's class
// registered, so its nested objects are created through the registry as every object is.
class AllFieldsApplicationData : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<AllFieldsObject>();
  }
};

}  // namespace zor_core_test

// What the object templates check a created object against when a field holds an AllFieldsObject.
template <>
struct zor::InterfaceClassGUID<zor_core_test::AllFieldsObject> {
  static const zor::GUID_t& get() { return zor_core_test::ALL_FIELDS_OBJECT_GUID; }
};
