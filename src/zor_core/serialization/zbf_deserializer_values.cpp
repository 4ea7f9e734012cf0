// The value reads of the zbf deserializer: a value is found by name in the structure being read,
// taken from its stored form and, when it was stored with another scalar type than the one asked
// for, converted. Conversion is what lets a field change its scalar type between versions of a
// class without breaking the documents already written.
//
// Every stored scalar is first widened without loss into one of five forms (a Boolean, a signed or
// an unsigned 64-bit integer, a float or a double) and then narrowed to the requested type by one
// rule per pair of forms. Integers keep their low bits; floating values are truncated toward zero
// through a signed 32- or 64-bit conversion whose out-of-range and NaN results are that width's
// most negative value.
#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_core/serialization/zbf_deserializer.h"

namespace zor {

namespace {

enum class StoredFormEnum { BOOLEAN, SIGNED, UNSIGNED, FLOATING };

struct StoredScalar {
  StoredFormEnum m_form = StoredFormEnum::UNSIGNED;
  // The integer forms and the Boolean (0 or 1).
  int64_t m_signed = 0;
  uint64_t m_unsigned = 0;
  // A stored float is widened exactly.
  double m_floating = 0;
};

// The requested types, by their type codes: UInt8 and Boolean share a C++ type and differ only
// here.
template <typename T, uint8_t CODE>
struct Requested {
  typedef T Type;
  static constexpr uint8_t code = CODE;
  static constexpr bool isBoolean = CODE == 1;
  static constexpr bool isSigned = CODE == 2 || CODE == 4 || CODE == 6 || CODE == 8;
  static constexpr bool isFloating = CODE == 11 || CODE == 12;
  // Floating values reach the narrow integers through a 32-bit conversion, the others through a
  // 64-bit one.
  static constexpr bool truncatesThrough32 = CODE >= 2 && CODE <= 6;
};

int32_t truncateTo32(double p_value) {
  return p_value >= -2147483648.0 && p_value < 2147483648.0 ? static_cast<int32_t>(p_value) : INT32_MIN;
}

int64_t truncateTo64(double p_value) {
  return p_value >= -9223372036854775808.0 && p_value < 9223372036854775808.0 ? static_cast<int64_t>(p_value)
                                                                              : INT64_MIN;
}

template <typename R>
typename R::Type convert(const StoredScalar& p_stored) {
  typedef typename R::Type T;
  if constexpr (R::isBoolean) {
    // NaN is not 0.
    const bool nonZero = p_stored.m_form == StoredFormEnum::FLOATING ? p_stored.m_floating != 0
                                                                     : p_stored.m_unsigned != 0;
    return nonZero ? 1 : 0;
  } else if constexpr (R::isFloating) {
    switch (p_stored.m_form) {
      case StoredFormEnum::SIGNED:
        return static_cast<T>(p_stored.m_signed);
      case StoredFormEnum::FLOATING:
        return static_cast<T>(p_stored.m_floating);
      case StoredFormEnum::BOOLEAN:
      case StoredFormEnum::UNSIGNED:
        break;
    }
    return static_cast<T>(p_stored.m_unsigned);
  } else {
    if (p_stored.m_form == StoredFormEnum::FLOATING) {
      return R::truncatesThrough32 ? static_cast<T>(truncateTo32(p_stored.m_floating))
                                   : static_cast<T>(truncateTo64(p_stored.m_floating));
    }
    // Signed values are sign-extended and unsigned ones zero-extended into 64 bits already, so
    // both keep the low bits of the requested width from here.
    return p_stored.m_form == StoredFormEnum::SIGNED ? static_cast<T>(p_stored.m_signed)
                                                     : static_cast<T>(p_stored.m_unsigned);
  }
}

template <typename V>
bool_t takeSigned(bool_t p_read, V p_value, StoredScalar& p_stored) {
  p_stored.m_form = StoredFormEnum::SIGNED;
  p_stored.m_signed = p_value;
  p_stored.m_unsigned = static_cast<uint64_t>(p_stored.m_signed);
  return p_read;
}

template <typename V>
bool_t takeUnsigned(bool_t p_read, V p_value, StoredScalar& p_stored) {
  p_stored.m_form = StoredFormEnum::UNSIGNED;
  p_stored.m_unsigned = p_value;
  p_stored.m_signed = static_cast<int64_t>(p_stored.m_unsigned);
  return p_read;
}

// One fixed-width integer through the reader's read of its type, widened by its signedness.
template <typename V>
bool_t readFixedInteger(IBinaryReader* p_reader, bool_t (IBinaryReader::*p_read)(V&), StoredScalar& p_stored) {
  V value = 0;
  const bool_t read = (p_reader->*p_read)(value);
  if constexpr (std::is_signed_v<V>) {
    return takeSigned(read, value, p_stored);
  } else {
    return takeUnsigned(read, value, p_stored);
  }
}

// One stored value in the fixed form of p_code; false for a code that is no scalar.
bool_t readFixed(IBinaryReader* p_reader, uint8_t p_code, StoredScalar& p_stored) {
  switch (p_code) {
    case 1: {
      bool_t value = FALSE;
      const bool_t read = p_reader->readSingleBoolean(value);
      takeUnsigned(read, value, p_stored);
      p_stored.m_form = StoredFormEnum::BOOLEAN;
      return read;
    }
    case 2:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleInt8, p_stored);
    case 3:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleUInt8, p_stored);
    case 4:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleInt16, p_stored);
    case 5:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleUInt16, p_stored);
    case 6:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleInt32, p_stored);
    case 7:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleUInt32, p_stored);
    case 8:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleInt64, p_stored);
    case 9:
      return readFixedInteger(p_reader, &IBinaryReader::readSingleUInt64, p_stored);
    case 11: {
      float value = 0;
      p_stored.m_form = StoredFormEnum::FLOATING;
      const bool_t read = p_reader->readSingleFloat(value);
      p_stored.m_floating = value;
      return read;
    }
    case 12:
      p_stored.m_form = StoredFormEnum::FLOATING;
      return p_reader->readSingleDouble(p_stored.m_floating);
    default:
      return FALSE;
  }
}

// A variable-length integer, which does not record the writer's width or signedness: the signed
// requests and the floating ones read it as signed, the others as unsigned, in 64 bits, so that a
// value of any width reads whole before the requested width keeps its low bits. The unsigned
// read takes the low bits of every code that locates, the signed code of the most negative Int64
// (wider than 64 bits) included.
template <typename R>
bool_t readVariableLength(BinaryReader* p_reader, bool_t p_backwards, StoredScalar& p_stored) {
  if constexpr (R::isSigned || R::isFloating) {
    int64_t value = 0;
    const bool_t read = p_reader->readSingleInt64Base128(value, p_backwards);
    return takeSigned(read, value, p_stored);
  } else {
    uint64_t value = 0;
    const bool_t read = p_reader->getLevel().m_bytesStream.readSingleUInt64Base128LowBits(value, p_backwards);
    return takeUnsigned(read, value, p_stored);
  }
}

// The value at the reader's position, stored with p_code, as R; the stored code equal to the
// requested one is the plain fixed form.
template <typename R>
bool_t readScalar(BinaryReader* p_reader, uint8_t p_code, bool_t p_backwards, typename R::Type& p_value) {
  StoredScalar stored;
  if (p_code == 16) {
    if (!readVariableLength<R>(p_reader, p_backwards, stored)) {
      return FALSE;
    }
  } else if (!readFixed(p_reader, p_code, stored)) {
    return FALSE;
  }
  p_value = convert<R>(stored);
  return TRUE;
}

// The fixed forms of whole arrays move in one copy.
template <typename R>
bool_t readFixedItems(IBinaryReader* p_reader, uint32_t p_count, typename R::Type* p_values) {
  typedef typename R::Type T;
  if constexpr (R::isBoolean) {
    return p_reader->readMultipleBooleans(p_count, p_values);
  } else if constexpr (std::is_same_v<T, int8_t>) {
    return p_reader->readMultipleInt8(p_count, p_values);
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    return p_reader->readMultipleUInt8(p_count, p_values);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return p_reader->readMultipleInt16(p_count, p_values);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    return p_reader->readMultipleUInt16(p_count, p_values);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return p_reader->readMultipleInt32(p_count, p_values);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return p_reader->readMultipleUInt32(p_count, p_values);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return p_reader->readMultipleInt64(p_count, p_values);
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    return p_reader->readMultipleUInt64(p_count, p_values);
  } else if constexpr (std::is_same_v<T, float>) {
    return p_reader->readMultipleFloat(p_count, p_values);
  } else {
    return p_reader->readMultipleDouble(p_count, p_values);
  }
}

// The label of a requested type in the log lines (Boolean shares int8's, as the byte streams do).
template <typename R>
const char* getBase128Label() {
  switch (R::code) {
    case 1:
    case 2:
      return "int8";
    case 3:
      return "uint8";
    case 4:
      return "int16";
    case 5:
      return "uint16";
    case 6:
      return "int32";
    case 7:
      return "uint32";
    case 8:
      return "int64";
    case 9:
      return "uint64";
    case 11:
      return "float";
    default:
      return "double";
  }
}

// n items stored with p_itemType, read forwards into p_values.
template <typename R>
bool_t readItemsAs(BinaryReader* p_reader, uint8_t p_itemType, uint32_t p_count, typename R::Type* p_values) {
  if (p_itemType == R::code) {
    return readFixedItems<R>(p_reader, p_count, p_values);
  }
  if (p_itemType == 16) {
    for (uint32_t i = 0; i < p_count; ++i) {
      if (!readScalar<R>(p_reader, 16, FALSE, p_values[i])) {
        ZOR_LOG_WARN("Unable to read %u %s in base128, stopped at values[%d]", p_count, getBase128Label<R>(),
                     static_cast<int>(i));
        return FALSE;
      }
    }
    return TRUE;
  }
  // Converted one by one, so no buffer of the stored type is needed.
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!readScalar<R>(p_reader, p_itemType, FALSE, p_values[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace

template <typename R>
bool_t ZbfDeserializer::readSingleValue(const String& p_name, bool_t& p_found, typename R::Type& p_value,
                                        const char* p_label) {
  if (getLevel().m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single %s: %s", p_label, p_name.getData());
    return FALSE;
  }
  const ZbfStructureField* field = findField(p_name);
  if (field == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  if (!positionOn(field->m_fieldIndex)) {
    return FALSE;
  }
  p_found = TRUE;
  // A reversed integer is read from its last byte, where the reader stands.
  return readScalar<R>(getLevel().m_binaryReader, field->m_type, TRUE, p_value);
}

template <typename R>
bool_t ZbfDeserializer::readMultipleValues(const String& p_name, bool_t& p_found, uint32_t p_count,
                                           typename R::Type* p_values) {
  bool_t present = FALSE;
  uint8_t itemType = 0;
  if (!beginReadMultipleVariables(p_name, present, &itemType)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  const uint32_t count = getNumberOfItems() < p_count ? getNumberOfItems() : p_count;
  setNumberOfItems(count);
  const bool_t read = readItemsAs<R>(getLevel().m_binaryReader, itemType, count, p_values);
  endReadMultipleVariables(itemType);
  if (!read) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

template <typename R>
bool_t ZbfDeserializer::readMultipleValues(const String& p_name, bool_t& p_found, Array<typename R::Type>& p_values) {
  bool_t present = FALSE;
  uint8_t itemType = 0;
  if (!beginReadMultipleVariables(p_name, present, &itemType)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  // The count was checked against the document's size when the array was entered.
  const uint32_t count = getNumberOfItems();
  const bool_t read = p_values.resize(count) && readItemsAs<R>(getLevel().m_binaryReader, itemType, count,
                                                                  p_values.getData());
  endReadMultipleVariables(itemType);
  if (!read) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

bool_t ZbfDeserializer::readSingleStringValue(const String& p_name, bool_t& p_found, String& p_value) {
  if (getLevel().m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single string: %s", p_name.getData());
    return FALSE;
  }
  const ZbfStructureField* field = nullptr;
  bool_t present = FALSE;
  // A string never converts to or from a scalar.
  if (!positionOnFieldOfType(p_name, 15, field, present)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  if (!readLengthAndText(p_value)) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

bool_t ZbfDeserializer::readMultipleStrings(const String& p_name, bool_t& p_found, uint32_t p_count,
                                            String* p_values) {
  bool_t present = FALSE;
  uint8_t itemType = 0;
  if (!beginReadMultipleVariables(p_name, present, &itemType)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  if (itemType != 15) {
    endReadMultipleVariables(itemType);
    p_found = FALSE;
    return TRUE;
  }
  const uint32_t count = getNumberOfItems() < p_count ? getNumberOfItems() : p_count;
  setNumberOfItems(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (!readLengthAndText(p_values[i])) {
      endReadMultipleVariables(15);
      return FALSE;
    }
  }
  endReadMultipleVariables(15);
  p_found = TRUE;
  return TRUE;
}

bool_t ZbfDeserializer::readMultipleStrings(const String& p_name, bool_t& p_found, Array<String>& p_values) {
  bool_t present = FALSE;
  uint8_t itemType = 0;
  if (!beginReadMultipleVariables(p_name, present, &itemType)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  if (itemType != 15) {
    endReadMultipleVariables(itemType);
    p_found = FALSE;
    return TRUE;
  }
  // A string is far larger than the byte its length may take, so the array grows with the items
  // really read rather than by the stored count at once.
  const uint32_t count = getNumberOfItems();
  p_values.resize(0);
  for (uint32_t i = 0; i < count; ++i) {
    String value;
    if (!readLengthAndText(value)) {
      endReadMultipleVariables(15);
      return FALSE;
    }
    p_values.pushBack(value);
  }
  endReadMultipleVariables(15);
  p_found = TRUE;
  return TRUE;
}

#define ZOR_ZBF_DESERIALIZER_DEFINE_READS(p_kind, p_type, p_code, p_label)                                         \
  bool_t ZbfDeserializer::readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,     \
                                                       SerializationConverter_FUNC<p_type>) {                     \
    return readSingleValue<Requested<p_type, p_code>>(p_name, p_found, p_value, p_label);                          \
  }                                                                                                                \
  bool_t ZbfDeserializer::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, \
                                                          p_type* p_values, SerializationConverter_FUNC<p_type>) { \
    return readMultipleValues<Requested<p_type, p_code>>(p_name, p_found, p_count, p_values);                      \
  }                                                                                                                \
  bool_t ZbfDeserializer::readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found,                   \
                                                          Array<p_type>& p_values,                                 \
                                                          SerializationConverter_FUNC<p_type>) {                   \
    return readMultipleValues<Requested<p_type, p_code>>(p_name, p_found, p_values);                               \
  }
ZOR_ZBF_DESERIALIZER_DEFINE_READS(Boolean, bool_t, 1, "boolean")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(Int8, int8_t, 2, "int8")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(UInt8, uint8_t, 3, "uint8")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(Int16, int16_t, 4, "int16")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(UInt16, uint16_t, 5, "uint16")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(Int32, int32_t, 6, "int32")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(UInt32, uint32_t, 7, "uint32")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(Int64, int64_t, 8, "int64")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(UInt64, uint64_t, 9, "uint64")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(Float, float, 11, "float")
ZOR_ZBF_DESERIALIZER_DEFINE_READS(Double, double, 12, "double")
#undef ZOR_ZBF_DESERIALIZER_DEFINE_READS

bool_t ZbfDeserializer::readSingleStringVariable(const String& p_name, bool_t& p_found, String& p_value,
                                                 SerializationConverter_FUNC<String>) {
  return readSingleStringValue(p_name, p_found, p_value);
}

bool_t ZbfDeserializer::readMultipleStringVariables(const String& p_name, bool_t& p_found, uint32_t p_count,
                                                    String* p_values, SerializationConverter_FUNC<String>) {
  return readMultipleStrings(p_name, p_found, p_count, p_values);
}

bool_t ZbfDeserializer::readMultipleStringVariables(const String& p_name, bool_t& p_found, Array<String>& p_values,
                                                    SerializationConverter_FUNC<String>) {
  return readMultipleStrings(p_name, p_found, p_values);
}

}  // namespace zor
