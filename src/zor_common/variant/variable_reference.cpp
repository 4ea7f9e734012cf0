#include "zor_common/variant/variable_reference.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "zor_common/object/i_object.h"
#include "zor_common/runtime/log.h"

namespace zor {

namespace {

// Type-name texts of the tags, indexed by tag; tags without a text of their own are "Unknown".
const char* const s_typeNames[] = {
    "Unknown",                     // 0
    "bool_t",                      // 1
    "int8_t",                      // 2
    "uint8_t",                     // 3
    "int16_t",                     // 4
    "uint16_t",                    // 5
    "int32_t",                     // 6
    "uint32_t",                    // 7
    "int64_t",                     // 8
    "uint64_t",                    // 9
    "float",                       // 10
    "double",                      // 11
    "String",                      // 12
    "Unknown",                     // 13
    "Vector2<int32_t>",            // 14
    "Unknown",                     // 15
    "Vector2<int64_t>",            // 16
    "Vector2<float>",              // 17
    "Vector2<double>",             // 18
    "Unknown",                     // 19
    "Unknown",                     // 20
    "Unknown",                     // 21
    "Unknown",                     // 22
    "Vector3<float>",              // 23
    "Vector3<double>",             // 24
    "Unknown",                     // 25
    "Unknown",                     // 26
    "Unknown",                     // 27
    "Unknown",                     // 28
    "Vector4<float>",              // 29
    "Vector4<double>",             // 30
    "Matrix3x3<float>",            // 31
    "Matrix3x3<double>",           // 32
    "Matrix4x4<float>",            // 33
    "Matrix4x4<double>",           // 34
    "ExtPositionX<float>",         // 35
    "ExtPositionX<double>",        // 36
    "ExtPositionY<float>",         // 37
    "ExtPositionY<double>",        // 38
    "ExtPositionZ<float>",         // 39
    "ExtPositionZ<double>",        // 40
    "ExtDimensionWidth<float>",    // 41
    "ExtDimensionWidth<double>",   // 42
    "ExtDimensionHeight<float>",   // 43
    "ExtDimensionHeight<double>",  // 44
    "ExtDimensionDepth<float>",    // 45
    "ExtDimensionDepth<double>",   // 46
    "ExtVector2<int32_t>",         // 47
    "ExtVector2<int64_t>",         // 48
    "ExtVector2<float>",           // 49
    "ExtVector2<double>",          // 50
    "ExtVector3<float>",           // 51
    "ExtVector3<double>",          // 52
    "RectSize<int32_t>",           // 53
    "RectSize<int64_t>",           // 54
    "RectSize<float>",             // 55
    "RectSize<double>",            // 56
    "Rect<int32_t>",               // 57
    "Rect<int64_t>",               // 58
    "Rect<float>",                 // 59
    "Rect<double>",                // 60
    "BoxSize<float>",              // 61
    "BoxSize<double>",             // 62
    "Box<float>",                  // 63
    "Box<double>",                 // 64
    "ExtRect<int32_t>",            // 65
    "ExtRect<int64_t>",            // 66
    "ExtRect<float>",              // 67
    "ExtRect<double>",             // 68
    "ExtBox<float>",               // 69
    "ExtBox<double>",              // 70
    "ColorRGB<float>",             // 71
    "ColorRGB<double>",            // 72
    "ColorRGBA<float>",            // 73
    "ColorRGBA<double>",           // 74
    "GUID_t",                      // 75
    "ObjectGUIDReference",         // 76
};

const char* getTypeNameText(int32_t p_type) {
  if (p_type < 0 || static_cast<size_t>(p_type) >= sizeof(s_typeNames) / sizeof(s_typeNames[0])) {
    return "Unknown";
  }
  return s_typeNames[p_type];
}

bool_t refuse(const char* p_function, const char* p_sourceText, int32_t p_type) {
  zor_printLog("common", FALSE, LogLevelEnum::WARN, p_function, "Unable to convert %s to type:%s", p_sourceText,
               getTypeNameText(p_type));
  return FALSE;
}

// Truncation toward zero through a signed intermediate. Values the intermediate cannot hold
// (NaN, beyond its range) are otherwise undefined in C++; they saturate here, NaN giving 0.
template <typename I>
I truncateToSigned(double p_value) {
  if (std::isnan(p_value)) {
    return 0;
  }
  // Both bounds are powers of two, so they are exact in a double.
  const double upper = -static_cast<double>(std::numeric_limits<I>::min());
  if (p_value >= upper) {
    return std::numeric_limits<I>::max();
  }
  if (p_value < -upper) {
    return std::numeric_limits<I>::min();
  }
  return static_cast<I>(p_value);
}

uint64_t truncateToUInt64(double p_value) {
  const double twoTo63 = 9223372036854775808.0;
  if (std::isnan(p_value) || p_value < twoTo63) {
    return static_cast<uint64_t>(truncateToSigned<int64_t>(p_value));
  }
  return static_cast<uint64_t>(truncateToSigned<int64_t>(p_value - twoTo63)) | (uint64_t(1) << 63);
}

// Writes a scalar source into a scalar or enumeration target by the conversion table of the
// change operations. p_isBool tells a bool_t source from an unsigned 8-bit one (the same C type).
template <typename S>
bool_t writeScalar(int32_t p_type, void* p_pointer, S p_value, bool p_isBool) {
  constexpr bool isFloating = std::is_floating_point_v<S>;
  // A bool_t source reaches every target but bool_t itself as 1 or 0.
  if (p_isBool && p_type != static_cast<int32_t>(VariableTypeEnum::ZOR_VARIABLE_BOOL)) {
    return writeScalar<int32_t>(p_type, p_pointer, p_value != 0 ? 1 : 0, false);
  }
  switch (static_cast<VariableTypeEnum>(p_type)) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
      if (p_isBool) {
        *static_cast<bool_t*>(p_pointer) = static_cast<bool_t>(p_value);
      } else {
        // NaN compares unequal to 0 and so gives 1.
        *static_cast<bool_t*>(p_pointer) = (p_value != 0) ? 1 : 0;
      }
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_INT8:
    case VariableTypeEnum::ZOR_VARIABLE_UINT8:
      if constexpr (isFloating) {
        *static_cast<uint8_t*>(p_pointer) = static_cast<uint8_t>(truncateToSigned<int32_t>(p_value));
      } else {
        *static_cast<uint8_t*>(p_pointer) = static_cast<uint8_t>(p_value);
      }
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_INT16:
    case VariableTypeEnum::ZOR_VARIABLE_UINT16:
      if constexpr (isFloating) {
        *static_cast<uint16_t*>(p_pointer) = static_cast<uint16_t>(truncateToSigned<int32_t>(p_value));
      } else {
        *static_cast<uint16_t*>(p_pointer) = static_cast<uint16_t>(p_value);
      }
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
    case VariableTypeEnum::ZOR_VARIABLE_ENUM:
      if constexpr (isFloating) {
        *static_cast<int32_t*>(p_pointer) = truncateToSigned<int32_t>(p_value);
      } else {
        *static_cast<int32_t*>(p_pointer) = static_cast<int32_t>(p_value);
      }
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      if constexpr (isFloating) {
        *static_cast<uint32_t*>(p_pointer) = static_cast<uint32_t>(truncateToSigned<int64_t>(p_value));
      } else {
        *static_cast<uint32_t*>(p_pointer) = static_cast<uint32_t>(p_value);
      }
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_INT64:
      if constexpr (isFloating) {
        *static_cast<int64_t*>(p_pointer) = truncateToSigned<int64_t>(p_value);
      } else {
        *static_cast<int64_t*>(p_pointer) = static_cast<int64_t>(p_value);
      }
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_UINT64:
      if constexpr (isFloating) {
        *static_cast<uint64_t*>(p_pointer) = truncateToUInt64(p_value);
      } else {
        *static_cast<uint64_t*>(p_pointer) = static_cast<uint64_t>(p_value);
      }
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      *static_cast<float*>(p_pointer) = static_cast<float>(p_value);
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_DOUBLE:
      *static_cast<double*>(p_pointer) = static_cast<double>(p_value);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

VariableReference::VariableReference(VariableTypeEnum p_type, void* p_pointer)
    : m_type(static_cast<int32_t>(p_type)), m_pointer(p_pointer) {}

bool_t VariableReference::hasStorage(const char* p_function) const {
  if (m_pointer == nullptr) {
    zor_printLog("common", FALSE, LogLevelEnum::WARN, p_function,
                 "Unable to change variable of type:%s through a reference without address", getTypeNameText(m_type));
    return FALSE;
  }
  return TRUE;
}

#define ZOR_CHANGE_SCALAR(p_source, p_isBool)              \
  if (!hasStorage(ZOR_FUNCTION)) {                         \
    return FALSE;                                          \
  }                                                        \
  if (writeScalar(m_type, m_pointer, p_value, p_isBool)) { \
    return TRUE;                                           \
  }                                                        \
  return refuse(ZOR_FUNCTION, p_source, m_type)

bool_t VariableReference::changeValueBool(bool_t p_value) { ZOR_CHANGE_SCALAR("bool_t", true); }
bool_t VariableReference::changeValueUInt8(uint8_t p_value) { ZOR_CHANGE_SCALAR("uint8_t", false); }
bool_t VariableReference::changeValueInt8(int8_t p_value) { ZOR_CHANGE_SCALAR("int8_t", false); }
bool_t VariableReference::changeValueUInt16(uint16_t p_value) { ZOR_CHANGE_SCALAR("uint16_t", false); }
bool_t VariableReference::changeValueInt16(int16_t p_value) { ZOR_CHANGE_SCALAR("int16_t", false); }
bool_t VariableReference::changeValueUInt32(uint32_t p_value) { ZOR_CHANGE_SCALAR("uint32_t", false); }
bool_t VariableReference::changeValueInt32(int32_t p_value) { ZOR_CHANGE_SCALAR("int32_t", false); }
bool_t VariableReference::changeValueUInt64(uint64_t p_value) { ZOR_CHANGE_SCALAR("uint64_t", false); }
bool_t VariableReference::changeValueInt64(int64_t p_value) { ZOR_CHANGE_SCALAR("int64_t", false); }
bool_t VariableReference::changeValueFloat(float p_value) { ZOR_CHANGE_SCALAR("float", false); }
bool_t VariableReference::changeValueDouble(double p_value) { ZOR_CHANGE_SCALAR("double", false); }

#undef ZOR_CHANGE_SCALAR

bool_t VariableReference::changeValueString(const String& p_value) {
  if (!hasStorage(ZOR_FUNCTION)) {
    return FALSE;
  }
  if (m_type != static_cast<int32_t>(VariableTypeEnum::ZOR_VARIABLE_STRING)) {
    return refuse(ZOR_FUNCTION, "String", m_type);
  }
  *static_cast<String*>(m_pointer) = p_value;
  return TRUE;
}

bool_t VariableReference::changeValueGUID(const GUID_t& p_value) {
  if (!hasStorage(ZOR_FUNCTION)) {
    return FALSE;
  }
  if (m_type != static_cast<int32_t>(VariableTypeEnum::ZOR_VARIABLE_GUID)) {
    return refuse(ZOR_FUNCTION, "GUID_t", m_type);
  }
  memcpy(static_cast<GUID_t*>(m_pointer)->m_bytes, p_value.m_bytes, sizeof(p_value.m_bytes));
  return TRUE;
}

bool_t VariableReference::changeValueObjectReference(IObject* p_object, bool_t p_clone) {
  if (!hasStorage(ZOR_FUNCTION)) {
    return FALSE;
  }
  if (m_type != static_cast<int32_t>(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE)) {
    return refuse(ZOR_FUNCTION, "IObject *", m_type);
  }
  IObject** variable = static_cast<IObject**>(m_pointer);
  IObject* content = nullptr;
  if (p_object != nullptr) {
    content = p_clone ? p_object->clone() : p_object->addRef();
  }
  if (*variable != nullptr) {
    (*variable)->release();
  }
  *variable = content;
  return TRUE;
}

VariableTypeEnum VariableReference::getType() const { return static_cast<VariableTypeEnum>(m_type); }

void* VariableReference::getPointer() const { return m_pointer; }

void VariableReference::release() { delete this; }

}  // namespace zor
