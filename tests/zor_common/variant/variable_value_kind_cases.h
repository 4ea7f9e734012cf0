// Shared by the serialized-value tests of every format: one value of each kind a variable value
// stores, with a distinctive datum (the extremes of the integer widths, patterned value types), and
// how to tell that a value holds it.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "variant_test_support.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/variant/variable_value_kinds.h"

namespace zor_test {

// Supplies a table of storable kinds, each with a function that writes a known datum into a
// VariableValue and a predicate that recognises it. A test can call set on one value, carry it
// through its format, and ask holds about the result. The simple kinds are written out by hand,
// while the rest are generated from the framework's kind lists through a macro.
struct StoredKindCase {
  std::string name;
  zor::VariableTypeEnum tag;
  std::function<void(zor::VariableValue*)> set;
  std::function<bool(const zor::VariableValue*)> holds;
};

// Builds a fresh vector on each call. The lambdas capture nothing, so cases share no state; being
// generic, they fit both the mutable pointer of set and the const pointer of holds.
inline std::vector<StoredKindCase> everyStorableKind() {
  // The kind lists name the value types as the framework does, without their namespace.
  using namespace zor;
  using T = zor::VariableTypeEnum;
  // Comparisons are exact, so the data expose lossy conversions: the UInt64 maximum, 2^64 - 1,
  // would round to 2^64 in a double, and -1e300 does not fit a float. Enum uses the same setter
  // and getter as Int32, so its predicate also tests the type to tell the two apart.
  std::vector<StoredKindCase> cases = {
      {"Bool", T::ZOR_VARIABLE_BOOL, [](auto v) { v->setValueBool(1); }, [](auto v) { return v->getValueBool() == 1; }},
      {"Int8", T::ZOR_VARIABLE_INT8, [](auto v) { v->setValueInt8(-128); },
       [](auto v) { return v->getValueInt8() == -128; }},
      {"UInt8", T::ZOR_VARIABLE_UINT8, [](auto v) { v->setValueUInt8(255); },
       [](auto v) { return v->getValueUInt8() == 255; }},
      {"Int16", T::ZOR_VARIABLE_INT16, [](auto v) { v->setValueInt16(-32768); },
       [](auto v) { return v->getValueInt16() == -32768; }},
      {"UInt16", T::ZOR_VARIABLE_UINT16, [](auto v) { v->setValueUInt16(65535); },
       [](auto v) { return v->getValueUInt16() == 65535; }},
      {"Int32", T::ZOR_VARIABLE_INT32, [](auto v) { v->setValueInt32(std::numeric_limits<int32_t>::min()); },
       [](auto v) { return v->getValueInt32() == std::numeric_limits<int32_t>::min(); }},
      {"UInt32", T::ZOR_VARIABLE_UINT32, [](auto v) { v->setValueUInt32(0xFFFFFFFFu); },
       [](auto v) { return v->getValueUInt32() == 0xFFFFFFFFu; }},
      {"Int64", T::ZOR_VARIABLE_INT64, [](auto v) { v->setValueInt64(std::numeric_limits<int64_t>::min()); },
       [](auto v) { return v->getValueInt64() == std::numeric_limits<int64_t>::min(); }},
      {"UInt64", T::ZOR_VARIABLE_UINT64, [](auto v) { v->setValueUInt64(std::numeric_limits<uint64_t>::max()); },
       [](auto v) { return v->getValueUInt64() == std::numeric_limits<uint64_t>::max(); }},
      {"Float", T::ZOR_VARIABLE_FLOAT, [](auto v) { v->setValueFloat(0.1f); },
       [](auto v) { return v->getValueFloat() == 0.1f; }},
      {"Double", T::ZOR_VARIABLE_DOUBLE, [](auto v) { v->setValueDouble(-1e300); },
       [](auto v) { return v->getValueDouble() == -1e300; }},
      {"Enum", T::ZOR_VARIABLE_ENUM, [](auto v) { v->setValueInt32(-7); },
       [](auto v) { return v->getType() == T::ZOR_VARIABLE_ENUM && v->getValueInt32() == -7; }},
      {"String", T::ZOR_VARIABLE_STRING, [](auto v) { v->setValueString(zor::String("two words")); },
       [](auto v) { return v->getValueString() == zor::String("two words"); }},
      {"ObjectGUIDReference", T::ZOR_VARIABLE_GUID_OBJECT_REFERENCE,
       [](auto v) { v->getMutableValueObjectGUIDReference().setGUID(patternedValue<zor::GUID_t>(0x3C)); },
       [](auto v) { return v->getValueObjectGUIDReference().getGUID() == patternedValue<zor::GUID_t>(0x3C); }},
  };
// The suffix becomes both the case name and the accessor names: GUID yields "GUID", setValueGUID
// and getValueGUID. The seed 0x3C must stay the same in both lambdas, or holds would compare
// against a different pattern.
#define ZOR_TEST_HEAP_CASE(p_suffix, p_type, p_tag)                                                          \
  cases.push_back({#p_suffix, T::p_tag, [](auto v) { v->setValue##p_suffix(patternedValue<p_type>(0x3C)); }, \
                   [](auto v) { return v->getValue##p_suffix() == patternedValue<p_type>(0x3C); }});
  // Each list applies the macro to its entries, so a kind added there gets a case here without an
  // edit. No semicolon follows because the expansion ends in one.
  ZOR_VARIANT_VALUE_TYPE_KINDS(ZOR_TEST_HEAP_CASE)
  ZOR_VARIANT_COLOR_KINDS(ZOR_TEST_HEAP_CASE)
  ZOR_TEST_HEAP_CASE(GUID, zor::GUID_t, ZOR_VARIABLE_GUID)
#undef ZOR_TEST_HEAP_CASE
  return cases;
}

}  // namespace zor_test
