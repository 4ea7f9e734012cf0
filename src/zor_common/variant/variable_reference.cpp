/*
 * Writes a source value into a variable known by a type tag and an address, converting it to the
 * variable's type where the rules allow. Each change operation first checks that there is an
 * address, then compares or switches on the tag, and writes as its last step, so a refused change
 * leaves the variable as it was. Scalars meet in writeScalar and colours in writeColor, which
 * convert; the other kinds need exactly their own tag. Refusals go through refuse or hasStorage,
 * which log and give FALSE. The two shared kinds also keep the reference count of the pointer they
 * replace.
 */
#include "zor_common/reflection/variable_reference.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_value_kinds.h"

namespace zor {

namespace {

// Returns FALSE itself, so a caller can log and leave with one return statement. p_type is the
// target's tag, not the source's.
bool_t refuse(const char* p_function, const char* p_sourceText, int32_t p_type) {
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Unable to convert %s to type:%s", p_sourceText,
               zor_getVariableTypeName(static_cast<VariableTypeEnum>(p_type)));
  return FALSE;
}

// Truncation toward zero through a signed intermediate. Values the intermediate cannot hold
// (NaN, beyond its range) are otherwise undefined in C++; they saturate here, NaN giving 0.
template <typename I>
I truncateToSigned(double p_value) {
  // NaN has to be caught first: it compares false with both bounds below and would reach the cast.
  if (std::isnan(p_value)) {
    return 0;
  }
  // Both bounds are powers of two, so they are exact in a double.
  const double upper = -static_cast<double>(std::numeric_limits<I>::min());
  // For int32_t the bound is 2147483648.0, one above the largest value, so the test is >= and
  // 2147483647.9 still passes and truncates to 2147483647.
  if (p_value >= upper) {
    return std::numeric_limits<I>::max();
  }
  // The lower bound itself is representable, so it goes on to the cast; anything below it gives
  // the minimum.
  if (p_value < -upper) {
    return std::numeric_limits<I>::min();
  }
  return static_cast<I>(p_value);
}

// Splits the range at 2^63, since the signed helper cannot reach the upper half. Below that,
// negatives wrap: -1.0 becomes -1 and then 18446744073709551615. From 2^63 up, the excess is
// truncated and the top bit added back, so 2^63 + 4096 gives 4096 with bit 63 set. From 2^64 up,
// the excess saturates at 2^63 - 1, which with the top bit is the largest uint64_t.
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
    // A bool_t holding 5 becomes 1.0 in a double variable, yet a BOOL target keeps the byte 5. The
    // nested call passes false, so it cannot come back to this branch.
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
    // Signed and unsigned targets of one width share a case because the stored bits are the same.
    // A float goes through int32_t first: 300.7 becomes 300 and is stored as 44, and -1.5 becomes
    // -1 and is stored as the byte 255.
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
    // Enumerations are written as four bytes like an INT32, so the variable behind an ENUM tag
    // must be that wide. Here a float out of range saturates instead of losing its high bits.
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
    case VariableTypeEnum::ZOR_VARIABLE_ENUM:
      if constexpr (isFloating) {
        *static_cast<int32_t*>(p_pointer) = truncateToSigned<int32_t>(p_value);
      } else {
        *static_cast<int32_t*>(p_pointer) = static_cast<int32_t>(p_value);
      }
      return TRUE;
    // The intermediate is int64_t because int32_t would saturate the upper half of the range:
    // 3000000000.0 arrives intact, and -1.0 wraps to 4294967295.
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
    // Nothing has been written and nothing logged at this point; the change operation turns this
    // FALSE into the refusal line, since it knows the source's name.
    default:
      return FALSE;
  }
}

// Writes a value of one of the types that take no conversion: only a target of exactly its type.
template <typename V>
bool_t assignValue(const char* p_function, const char* p_sourceText, VariableTypeEnum p_accepted, int32_t p_type,
                   void* p_pointer, const V& p_value) {
  // The tag is the sole evidence of what p_pointer addresses, so it must match before the cast to
  // V below; even a closely related type is refused.
  if (p_type != static_cast<int32_t>(p_accepted)) {
    return refuse(p_function, p_sourceText, p_type);
  }
  *static_cast<V*>(p_pointer) = p_value;
  return TRUE;
}

// Left undefined for other types, so convertColor does not compile when it has to ask for the
// alpha of something that is neither ColorRGB nor ColorRGBA.
template <typename C>
struct ColorTraits;
template <typename T>
struct ColorTraits<ColorRGB<T>> {
  static constexpr bool hasAlpha = false;
};
template <typename T>
struct ColorTraits<ColorRGBA<T>> {
  static constexpr bool hasAlpha = true;
};

// Component-wise conversion between two colour types, red to blue (and alpha) in order.
template <typename D, typename S>
void convertColor(D& p_target, const S& p_source) {
  if constexpr (std::is_same_v<D, S>) {
    p_target = p_source;
  } else {
    // The component type comes from the target, so a double colour is narrowed to float here when
    // the target is a float colour.
    typedef decltype(p_target.r) T;
    p_target.r = static_cast<T>(p_source.r);
    p_target.g = static_cast<T>(p_source.g);
    p_target.b = static_cast<T>(p_source.b);
    if constexpr (ColorTraits<D>::hasAlpha) {
      if constexpr (ColorTraits<S>::hasAlpha) {
        p_target.a = static_cast<T>(p_source.a);
      } else {
        // A source without alpha gives an opaque target: RGB (0.2, 0.4, 0.6) becomes RGBA (0.2,
        // 0.4, 0.6, 1). In the other direction the alpha is dropped.
        p_target.a = static_cast<T>(1);
      }
    }
  }
}

// Any of the four colour types is accepted by a variable of any of the four, so the switch picks
// the target's type from the tag while S is fixed by the operation.
template <typename S>
bool_t writeColor(const char* p_function, const char* p_sourceText, int32_t p_type, void* p_pointer, const S& p_value) {
  switch (static_cast<VariableTypeEnum>(p_type)) {
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT:
      convertColor(*static_cast<ColorRGB<float>*>(p_pointer), p_value);
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_DOUBLE:
      convertColor(*static_cast<ColorRGB<double>*>(p_pointer), p_value);
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT:
      convertColor(*static_cast<ColorRGBA<float>*>(p_pointer), p_value);
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE:
      convertColor(*static_cast<ColorRGBA<double>*>(p_pointer), p_value);
      return TRUE;
    default:
      return refuse(p_function, p_sourceText, p_type);
  }
}

// The source text of a refusal: the type-name text of the operation's own type, except for the
// anchored x position in float, whose line has always carried a blank after the type.
const char* sourceText(VariableTypeEnum p_type) {
  if (p_type == VariableTypeEnum::ZOR_VARIABLE_EXT_POSITION_X_FLOAT) {
    return "ExtPositionX<float> ";
  }
  return zor_getVariableTypeName(p_type);
}

}  // namespace

VariableReference::VariableReference(VariableTypeEnum p_type, void* p_pointer)
    : m_type(static_cast<int32_t>(p_type)), m_pointer(p_pointer) {}

// Must come before any write, because the operations dereference m_pointer unchecked afterwards. A
// reference without an address is refused here whatever its type, so that line is logged rather
// than the one about conversion.
bool_t VariableReference::hasStorage(const char* p_function) const {
  if (m_pointer == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Unable to change variable of type:%s through a reference without address",
                 zor_getVariableTypeName(static_cast<VariableTypeEnum>(m_type)));
    return FALSE;
  }
  return TRUE;
}

// The complete body of a scalar change. Its last return has no semicolon, since the place of use
// supplies it. ZOR_FUNCTION is expanded inside each member, and p_value is the member's own
// parameter, so members must keep that name.
#define ZOR_CHANGE_SCALAR(p_source, p_isBool)              \
  if (!hasStorage(ZOR_FUNCTION)) {                         \
    return FALSE;                                          \
  }                                                        \
  if (writeScalar(m_type, m_pointer, p_value, p_isBool)) { \
    return TRUE;                                           \
  }                                                        \
  return refuse(ZOR_FUNCTION, p_source, m_type)

// This operation and changeValueUInt8 use the same instance of writeScalar, because the two C
// types are one; the flag alone makes 5 arrive as 1 here and as 5 there.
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

// Defines one change operation per kind in the list. The one tag serves both as the accepted type
// and as the source's name in a refusal, so the two cannot disagree.
#define ZOR_CHANGE_VALUE_TYPE(p_suffix, p_type, p_tag)                                                                \
  bool_t VariableReference::changeValue##p_suffix(const p_type& p_value) {                                            \
    if (!hasStorage(ZOR_FUNCTION)) {                                                                                  \
      return FALSE;                                                                                                   \
    }                                                                                                                 \
    return assignValue(ZOR_FUNCTION, sourceText(VariableTypeEnum::p_tag), VariableTypeEnum::p_tag, m_type, m_pointer, \
                       p_value);                                                                                      \
  }
ZOR_VARIANT_VALUE_TYPE_KINDS(ZOR_CHANGE_VALUE_TYPE)
#undef ZOR_CHANGE_VALUE_TYPE

#define ZOR_CHANGE_COLOR(p_suffix, p_type, p_tag)                                                     \
  bool_t VariableReference::changeValue##p_suffix(const p_type& p_value) {                            \
    if (!hasStorage(ZOR_FUNCTION)) {                                                                  \
      return FALSE;                                                                                   \
    }                                                                                                 \
    return writeColor(ZOR_FUNCTION, sourceText(VariableTypeEnum::p_tag), m_type, m_pointer, p_value); \
  }
ZOR_VARIANT_COLOR_KINDS(ZOR_CHANGE_COLOR)
#undef ZOR_CHANGE_COLOR

bool_t VariableReference::changeValueGUID(const GUID_t& p_value) {
  if (!hasStorage(ZOR_FUNCTION)) {
    return FALSE;
  }
  if (m_type != static_cast<int32_t>(VariableTypeEnum::ZOR_VARIABLE_GUID)) {
    return refuse(ZOR_FUNCTION, "GUID_t", m_type);
  }
  // The memcpy below fills just m_bytes, and it is valid for as long as the type stays trivially
  // copyable.
  static_assert(std::is_trivially_copyable_v<GUID_t>, "a GUID is written as its bytes");
  memcpy(static_cast<GUID_t*>(m_pointer)->m_bytes, p_value.m_bytes, sizeof(p_value.m_bytes));
  return TRUE;
}

bool_t VariableReference::changeValueStringReference(String* p_value) {
  if (!hasStorage(ZOR_FUNCTION)) {
    return FALSE;
  }
  if (m_type != static_cast<int32_t>(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE)) {
    return refuse(ZOR_FUNCTION, "String *", m_type);
  }
  String** variable = static_cast<String**>(m_pointer);
  // The new string gets its reference before the old one is released. If both are the same string
  // with a count of 1, the opposite order would destroy it before it is stored again.
  if (p_value != nullptr) {
    p_value->addRef();
  }
  if (*variable != nullptr) {
    (*variable)->release();
  }
  *variable = p_value;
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
    // A clone is stored without a further addRef, so the count it comes with becomes the
    // variable's own. Otherwise the variable shares p_object and adds a count for itself.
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

// The private destructor rules out references on the stack, which this delete could not free.
// Being virtual, it runs the code behind the object's dispatch table rather than a delete in the
// caller's module.
void VariableReference::release() { delete this; }

}  // namespace zor
