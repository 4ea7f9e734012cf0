// How material inputs and sampler controls read, write, declare and clear their "staticValue": a
// number is one plain field (never an attribute, so text formats put it with the content), any
// other value a nested variable with its own keys, described once in a structure header under
// its type name.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

struct GraphicsStaticValueRules {
#define ZOR_GRAPHICS_STATIC_NUMBER_RULES(p_type, p_kind)                                                          \
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, p_type& p_value) {                      \
    bool_t found = FALSE;                                                                                        \
    return p_deserializer->readSingle##p_kind##Variable(p_key, found, p_value, nullptr);                         \
  }                                                                                                              \
  static bool_t writeHeader(ISerializer* p_serializer, const String& p_key, const p_type& p_value, bool_t& p_flag) { \
    return p_serializer->writeHeaderSingle##p_kind##Variable(p_key, p_value, p_flag);                            \
  }
#define ZOR_GRAPHICS_STATIC_INTEGER_RULES(p_type, p_kind)                                                         \
  ZOR_GRAPHICS_STATIC_NUMBER_RULES(p_type, p_kind)                                                                \
  static bool_t write(ISerializer* p_serializer, const String& p_key, const p_type& p_value) {                   \
    return p_serializer->writeSingle##p_kind##Variable(p_key, p_value, FALSE, FALSE, nullptr);                   \
  }
#define ZOR_GRAPHICS_STATIC_FLOATING_RULES(p_type, p_kind)                                                        \
  ZOR_GRAPHICS_STATIC_NUMBER_RULES(p_type, p_kind)                                                                \
  static bool_t write(ISerializer* p_serializer, const String& p_key, const p_type& p_value) {                   \
    return p_serializer->writeSingle##p_kind##Variable(p_key, p_value, FALSE, nullptr);                          \
  }

  ZOR_GRAPHICS_STATIC_INTEGER_RULES(int8_t, Int8)
  ZOR_GRAPHICS_STATIC_INTEGER_RULES(uint8_t, UInt8)
  ZOR_GRAPHICS_STATIC_INTEGER_RULES(int16_t, Int16)
  ZOR_GRAPHICS_STATIC_INTEGER_RULES(uint16_t, UInt16)
  ZOR_GRAPHICS_STATIC_INTEGER_RULES(int32_t, Int32)
  ZOR_GRAPHICS_STATIC_INTEGER_RULES(uint32_t, UInt32)
  ZOR_GRAPHICS_STATIC_INTEGER_RULES(int64_t, Int64)
  ZOR_GRAPHICS_STATIC_INTEGER_RULES(uint64_t, UInt64)
  ZOR_GRAPHICS_STATIC_FLOATING_RULES(float, Float)
  ZOR_GRAPHICS_STATIC_FLOATING_RULES(double, Double)

#undef ZOR_GRAPHICS_STATIC_NUMBER_RULES
#undef ZOR_GRAPHICS_STATIC_INTEGER_RULES
#undef ZOR_GRAPHICS_STATIC_FLOATING_RULES

  // A nested value: its key absent keeps it; a failed nested read ends at once.
  template <typename T>
    requires std::is_class_v<T>
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, T& p_value) {
    return LayoutSerialization::readMember(p_deserializer, p_key, p_value);
  }
  // The variable is closed whether or not the nested write succeeded.
  template <typename T>
    requires std::is_class_v<T>
  static bool_t write(ISerializer* p_serializer, const String& p_key, const T& p_value) {
    return LayoutSerialization::writeMember(p_serializer, p_key, p_value);
  }
  // The structure is described only when the serializer asks for it; the field is declared
  // either way.
  template <typename T>
    requires std::is_class_v<T>
  static bool_t writeHeader(ISerializer* p_serializer, const String& p_key, const T& p_value, bool_t& p_flag) {
    return LayoutSerialization::writeHeaderMember(p_serializer, p_key, p_value, p_flag);
  }

  // A class value gives back what it holds (a GUID reference its bound object) and then takes its
  // default; a number is left as it is, its owners assigning a whole value right after building.
  template <typename T>
  static void release(T& p_value) {
    if constexpr (std::is_class_v<T>) {
      if constexpr (requires { p_value.clear(); }) {
        p_value.clear();
      }
    }
  }
  template <typename T>
  static void init(T& p_value) {
    if constexpr (std::is_class_v<T>) {
      p_value = T();
    }
  }
};

}  // namespace zor
