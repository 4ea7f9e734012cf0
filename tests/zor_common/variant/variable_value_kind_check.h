// The whole-life check of one plain compound kind of VariableValue (a vector, matrix, layout
// value, colour or GUID_t), shared by the test files that split the kinds between them so that
// each compiles in reasonable time.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "zor_common/support/log_test_support.h"
#include "variant_test_support.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/variant/variable_value.h"

namespace zor_test {

using zor::String;
using zor::VariableReference;
using zor::VariableTypeEnum;
using zor::VariableValue;

inline VariableTypeEnum tagOf(int32_t p_tag) { return static_cast<VariableTypeEnum>(p_tag); }

inline std::string warnLine(const std::string& p_message) { return "WARN : " + p_message + "\n"; }

// The whole life of a value of one plain compound kind (a vector, matrix, layout value, colour
// or GUID_t), checked against a distinctive sample.
template <typename T>
void checkCompoundKind(int32_t p_tag, const std::string& p_text, uint32_t p_size,
                       const T& (VariableValue::*p_get)() const, T& (VariableValue::*p_getMutable)(),
                       void (VariableValue::*p_set)(const T&)) {
  const T initial{};
  const T sample = zor_test::patternedValue<T>(0x3C);
  const T other = zor_test::patternedValue<T>(0x3D);
  // The value types name the same tag for themselves.
  EXPECT_EQ(zor_getVariableTypeEnum<T>(), tagOf(p_tag));

  VariableValue* value = new VariableValue(tagOf(p_tag));
  EXPECT_EQ(value->getType(), tagOf(p_tag));
  EXPECT_EQ(value->getValueSize(), p_size);
  EXPECT_EQ(value->isBorrowedObject(), TRUE);
  EXPECT_TRUE((value->*p_get)() == initial);
  (value->*p_set)(sample);
  value->setName(String("field"));
  EXPECT_TRUE((value->*p_get)() == sample);
  EXPECT_EQ(&(value->*p_getMutable)(), &(value->*p_get)());

  // A clone owns a copy of its own.
  VariableValue* copy = value->clone();
  EXPECT_EQ(copy->getType(), tagOf(p_tag));
  EXPECT_EQ(copy->getName(), String("field"));
  EXPECT_TRUE((copy->*p_get)() == sample);
  (copy->*p_getMutable)() = other;
  EXPECT_TRUE((value->*p_get)() == sample);
  copy->release();

  // Both kinds of reference lie over the heap object.
  for (VariableReference* reference : {value->getVariableReference(), value->createVariableReference()}) {
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->getType(), tagOf(p_tag));
    EXPECT_EQ(reference->getPointer(), &(value->*p_get)());
    reference->release();
  }

  // Written into a field of its type through the field's reference.
  T field{};
  VariableReference* fieldReference = new VariableReference(tagOf(p_tag), &field);
  EXPECT_EQ(value->copyValueToVariableReference(fieldReference), TRUE);
  EXPECT_TRUE(field == sample);
  fieldReference->release();

  // The raw bytes: as many as the size gives, nothing after them.
  PatternedStorage bytes;
  EXPECT_EQ(value->copyValueToData(bytes.m_bytes), p_size);
  EXPECT_EQ(memcmp(bytes.m_bytes, &(value->*p_get)(), p_size), 0);
  EXPECT_EQ(bytes.m_bytes[p_size], PatternedStorage::FILL);

  // Another kind's accessors refuse it and change nothing.
  EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(value->getValueInt32(), 0); }), warnLine("Value is not a int32_t"));
  EXPECT_EQ(capturedOutput([&] { value->setValueDouble(1.0); }), warnLine("Value is not a double"));
  EXPECT_TRUE((value->*p_get)() == sample);

  value->clear();
  EXPECT_EQ(value->getType(), tagOf(p_tag));
  EXPECT_TRUE(value->getName().getSize() == 1);
  EXPECT_TRUE((value->*p_get)() == initial);
  value->release();

  // This kind's accessors refuse a value of another kind.
  VariableValue* number = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_INT32);
  number->setValueInt32(7);
  const std::string getterText = p_tag == 57 ? p_text + " " : p_text;
  EXPECT_EQ(capturedOutput([&] { EXPECT_TRUE((number->*p_get)() == initial); }),
            warnLine("Value is not a " + getterText));
  EXPECT_EQ(capturedOutput([&] { EXPECT_TRUE((number->*p_getMutable)() == initial); }),
            warnLine("Value is not a " + getterText));
  EXPECT_EQ(capturedOutput([&] { (number->*p_set)(sample); }), warnLine("Value is not a " + p_text));
  EXPECT_EQ(number->getValueInt32(), 7);
  number->release();
}

struct KindCase {
  std::string text;
  std::function<void()> check;
};

template <typename T>
inline KindCase kindCase(int32_t p_tag, const char* p_text, uint32_t p_size, const T& (VariableValue::*p_get)() const,
                  T& (VariableValue::*p_getMutable)(), void (VariableValue::*p_set)(const T&)) {
  return {p_text, [=] { checkCompoundKind<T>(p_tag, p_text, p_size, p_get, p_getMutable, p_set); }};
}


}  // namespace zor_test

// Expands to the case of one kind: its accessors are VariableValue's getValue<suffix>,
// getMutableValue<suffix> and setValue<suffix>.
#define ZOR_KIND(p_suffix, p_type, p_tag, p_text, p_size)                                         \
  zor_test::kindCase<zor::p_type>(p_tag, p_text, p_size, &zor::VariableValue::getValue##p_suffix, \
                                  &zor::VariableValue::getMutableValue##p_suffix,                 \
                                  &zor::VariableValue::setValue##p_suffix)
