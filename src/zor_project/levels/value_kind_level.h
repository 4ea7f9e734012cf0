// The level of an element that owns one value of its kind (a 2D shape, a solid's description)
// through one reference, absent until read or asked for, and the segment counts that the engines
// divide it by. One template serves every kind; a kind K names its class, interface, value type,
// class GUID, value key, count keys and defaults, and the read rules of its family:
//
//   MAX_COUNT       a stored count above it fails the read with a WARN
//   ANY_VALUE_TYPE  TRUE: a value stored under any type name is read as a default value of the
//                   kind's own type, filled from the stored fields; FALSE: only the kind's own
//                   type and the one of the other coordinate type are read, any other fails
//
// An absent value keeps its key's place in the binary formats with an entry that names no type,
// and is left out of the text formats.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

// The steps of a kind's fields that do not depend on its value type, compiled once.
struct ValueKindFields {
  // The counts under their keys, header or value pass.
  static bool_t writeCounts(ISerializer* p_serializer, const String* p_keys, const uint32_t* p_counts,
                            uint32_t p_size, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // A missing key keeps the count; one above p_max fails the read with a WARN.
  static bool_t readCounts(IDeserializer* p_deserializer, const String* p_keys, uint32_t* p_counts, uint32_t p_size,
                           uint32_t p_max);
  // The header and value passes of the value under p_key.
  static bool_t writeValueHeader(ISerializer* p_serializer, const String& p_key, const String& p_typeName);
  static bool_t beginWriteValue(ISerializer* p_serializer, const String& p_key, const String& p_typeName,
                                bool_t p_held, bool_t p_attributePass, bool_t& p_written);
  // Opens the value entry: p_open tells whether it holds a value (and must be ended). Unless
  // p_anyType, the value is then of p_typeName or p_otherTypeName, and any other stored type
  // fails with a WARN.
  static bool_t beginReadValue(IDeserializer* p_deserializer, const String& p_key, const String& p_typeName,
                               const String& p_otherTypeName, bool_t p_anyType, bool_t& p_open);
};

// The identity of a level that kind K names: K's name with T's label in braces, K's class GUID
// shared by every instance.
template <typename T, typename K>
struct KindLevelIdentity {
  static const String& getLevelTemplateTypeName() { return zor_getNameAssociatedToType<T>(); }
  static const String& getLevelClassName() {
    static const String s_name = String(K::NAME) + "{" + getLevelTemplateTypeName() + "}";
    return s_name;
  }
  static VariableTypeEnum getLevelTemplateTypeEnum() { return zor_getVariableTypeEnum<T>(); }
  static uint32_t getLevelTemplateTypeSize() { return static_cast<uint32_t>(sizeof(T)); }
  static const GUID_t& getLevelClassGUID() { return K::classGUID(); }
};

template <typename T, typename K>
struct ValueKindLevel : KindLevelIdentity<T, K> {
  typedef typename K::template Value<T> Value;
  typedef typename K::template Class<T> Class;
  typedef std::conditional_t<std::is_same_v<T, float>, double, float> OtherT;
  static constexpr uint32_t COUNTS = K::COUNTS;

  ValueKindLevel() = default;
  ValueKindLevel(const ValueKindLevel&) = delete;
  ValueKindLevel& operator=(const ValueKindLevel&) = delete;

  void init_This() {
    m_value = nullptr;
    for (uint32_t i = 0; i < COUNTS; ++i) {
      m_counts[i] = K::defaultCounts()[i];
    }
  }
  void release_This() { m_value.reset(); }
  // A value of its own, equal to the source's.
  void copy_This(const ValueKindLevel& p_src) {
    m_value = nullptr;
    if (p_src.m_value) {
      m_value = RefPtr<Value>::adopt(new Value());
      *m_value = *p_src.m_value;
    }
    for (uint32_t i = 0; i < COUNTS; ++i) {
      m_counts[i] = p_src.m_counts[i];
    }
  }
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    return readValue(p_deserializer) && readCounts(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return writeValue(p_serializer, p_attributePass, p_structurePass, p_flag) &&
           writeCounts(p_serializer, p_attributePass, p_structurePass, p_flag);
  }

  // The value's and the counts' steps, for a level that keeps more fields between them.
  bool_t readValue(IDeserializer* p_deserializer) {
    bool_t open = FALSE;
    if (!ValueKindFields::beginReadValue(p_deserializer, K::valueKey(), zor_getNameAssociatedToType<Value>(),
                                         zor_getNameAssociatedToType<typename K::template Value<OtherT>>(),
                                         K::ANY_VALUE_TYPE, open)) {
      return FALSE;
    }
    if (open) {
      RefPtr<Value> read = RefPtr<Value>::adopt(new Value());
      const bool_t ok = read->readSerialized(p_deserializer);
      p_deserializer->endReadSingleVariable();
      if (!ok) {
        return FALSE;
      }
      m_value = read;
    }
    return TRUE;
  }
  bool_t readCounts(IDeserializer* p_deserializer) {
    return ValueKindFields::readCounts(p_deserializer, K::countKeys(), m_counts, COUNTS, K::MAX_COUNT);
  }
  bool_t writeValue(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) const {
    const String& typeName = zor_getNameAssociatedToType<Value>();
    if (p_structurePass) {
      if (m_value && p_serializer->beginWriteHeaderStructure(typeName)) {
        m_value->writeSerialized(p_serializer, TRUE, p_flag);
        p_serializer->endWriteHeaderStructure();
      }
      return ValueKindFields::writeValueHeader(p_serializer, K::valueKey(), typeName);
    }
    bool_t open = FALSE;
    if (!ValueKindFields::beginWriteValue(p_serializer, K::valueKey(), typeName, m_value ? TRUE : FALSE,
                                          p_attributePass, open)) {
      return FALSE;
    }
    if (!open) {
      return TRUE;
    }
    bool_t flag = FALSE;
    const bool_t written = m_value->writeSerialized(p_serializer, FALSE, flag);
    p_serializer->endWriteSingleVariable();
    return written;
  }
  bool_t writeCounts(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) const {
    return ValueKindFields::writeCounts(p_serializer, K::countKeys(), m_counts, COUNTS, p_attributePass,
                                        p_structurePass, p_flag);
  }

  // The held value, made a default one when there is none; p_addRef adds a reference for the
  // caller.
  Value* mutableValue(bool_t p_addRef) {
    if (!m_value) {
      m_value = RefPtr<Value>::adopt(new Value());
    }
    if (p_addRef) {
      m_value->addRef();
    }
    return m_value.get();
  }

  RefPtr<Value> m_value;
  uint32_t m_counts[COUNTS];
};

// The kinds: class, value, GUID constant, read rules, value key, count keys and defaults.
#define ZOR_VALUE_KIND(p_class, p_value, p_constant, p_rules, p_key, p_counts, p_defaults, ...) \
  template <typename T>                                                                         \
  class p_class;                                                                                \
  struct p_class##Kind : p_rules {                                                              \
    template <typename U>                                                                       \
    using Value = p_value<U>;                                                                   \
    template <typename U>                                                                       \
    using Interface = I##p_class<U>;                                                            \
    template <typename U>                                                                       \
    using Class = p_class<U>;                                                                   \
    static constexpr const char* NAME = #p_class;                                               \
    static constexpr uint32_t COUNTS = p_counts;                                                \
    static const uint32_t* defaultCounts() {                                                    \
      static const uint32_t s_defaults[p_counts] = p_defaults;                                 \
      return s_defaults;                                                                        \
    }                                                                                           \
    static const GUID_t& classGUID() { return ZOR_##p_constant##_CLASS_GUID; }                  \
    static const String& valueKey() {                                                           \
      static const String s_key(p_key);                                                         \
      return s_key;                                                                             \
    }                                                                                           \
    static const String* countKeys() {                                                          \
      static const String s_keys[p_counts] = {__VA_ARGS__};                                    \
      return s_keys;                                                                            \
    }                                                                                           \
  };
#define ZOR_VALUE_KIND_DEFAULTS(...) {__VA_ARGS__}

// A count's getter and setter in an element class over a ValueKindLevel.
#define ZOR_VALUE_KIND_COUNT_OPERATIONS(p_name, p_index)                                     \
  uint32_t get##p_name() const override { return this->getLevel().m_counts[p_index]; }      \
  void set##p_name(uint32_t p_segments) override { this->getLevel().m_counts[p_index] = p_segments; }

// The float and double instances of the elements of one kind family.
#define ZOR_VALUE_KIND_EXTERN(p_class)  \
  extern template class p_class<float>; \
  extern template class p_class<double>;
#define ZOR_VALUE_KIND_INSTANCES(p_class)                 \
  template struct ValueKindLevel<float, p_class##Kind>;  \
  template struct ValueKindLevel<double, p_class##Kind>; \
  template class p_class<float>;                         \
  template class p_class<double>;

}  // namespace zor
