/*
 * Holds one named datum whose type tag is chosen at construction, and gives typed access to it.
 * Scalars, enumerations and shared pointers lie directly in m_storage, while the other kinds own a
 * heap object behind m_storage.m_pointer. The kind lists at the top generate the switches and
 * accessors, so a kind's tag, type and accessor suffix are stated together. The constructors
 * allocate and then initialise; the destructor releases and then frees, and clear does the middle
 * two steps alone. A mismatched accessor logs a line and answers a default, and the datum leaves
 * through a copy, raw bytes or a VariableReference.
 */
#include "zor_common/variant/variable_value.h"

#include <cstring>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/object/i_object.h"

namespace zor {

namespace {

// The scalars held inside the value: suffix, type, member of the storage, the tag the accessor
// names and the other tag it also accepts (the same one when there is none).
#define ZOR_SCALAR_KINDS(X)                                               \
  X(Bool, bool_t, m_bool, ZOR_VARIABLE_BOOL, ZOR_VARIABLE_UINT8)          \
  X(Int8, int8_t, m_int8, ZOR_VARIABLE_INT8, ZOR_VARIABLE_INT8)           \
  X(UInt8, uint8_t, m_uint8, ZOR_VARIABLE_UINT8, ZOR_VARIABLE_UINT8)      \
  X(Int16, int16_t, m_int16, ZOR_VARIABLE_INT16, ZOR_VARIABLE_INT16)      \
  X(UInt16, uint16_t, m_uint16, ZOR_VARIABLE_UINT16, ZOR_VARIABLE_UINT16) \
  X(Int32, int32_t, m_int32, ZOR_VARIABLE_INT32, ZOR_VARIABLE_ENUM)       \
  X(UInt32, uint32_t, m_uint32, ZOR_VARIABLE_UINT32, ZOR_VARIABLE_UINT32) \
  X(Int64, int64_t, m_int64, ZOR_VARIABLE_INT64, ZOR_VARIABLE_INT64)      \
  X(UInt64, uint64_t, m_uint64, ZOR_VARIABLE_UINT64, ZOR_VARIABLE_UINT64) \
  X(Float, float, m_float, ZOR_VARIABLE_FLOAT, ZOR_VARIABLE_FLOAT)        \
  X(Double, double, m_double, ZOR_VARIABLE_DOUBLE, ZOR_VARIABLE_DOUBLE)

// Every kind that owns one heap object of its type.
#define ZOR_HEAP_KINDS(X)                \
  X(String, String, ZOR_VARIABLE_STRING) \
  ZOR_VARIANT_VALUE_TYPE_KINDS(X)        \
  ZOR_VARIANT_COLOR_KINDS(X)             \
  X(GUID, GUID_t, ZOR_VARIABLE_GUID)     \
  X(ObjectGUIDReference, ObjectGUIDReference, ZOR_VARIABLE_GUID_OBJECT_REFERENCE)

// Reports and nothing more; each accessor still has to return its own default or leave the datum
// alone.
void refuseAccess(const char* p_function, const char* p_typeText) {
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Value is not a %s", p_typeText);
}

// The refusal text of a compound getter: the type-name text, except for the int32_t rectangle,
// whose getters' lines have always ended in a blank.
const char* getterTypeText(VariableTypeEnum p_type) {
  if (p_type == VariableTypeEnum::ZOR_VARIABLE_RECT_INT32) {
    return "Rect<int32_t> ";
  }
  return zor_getVariableTypeName(p_type);
}

// Resets what a heap kind holds to its initial value.
template <typename T>
void resetHeapDatum(T& p_datum) {
  p_datum.clear();
}

// A GUID is emptied by zeroing its bytes rather than through a clear member.
template <>
void resetHeapDatum<GUID_t>(GUID_t& p_datum) {
  memset(p_datum.m_bytes, 0, sizeof(p_datum.m_bytes));
}

// Builds its cases from the first tag of each row. The second tags would repeat labels such as
// UINT8, so ENUM is not counted as a scalar here and callers that want it test for it separately.
bool_t isScalarKind(VariableTypeEnum p_type) {
  switch (p_type) {
#define ZOR_SCALAR_CASE(p_suffix, p_type, p_member, p_tag, p_otherTag) case VariableTypeEnum::p_tag:
    ZOR_SCALAR_KINDS(ZOR_SCALAR_CASE)
#undef ZOR_SCALAR_CASE
    return TRUE;
    default:
      return FALSE;
  }
}

// The kinds whose datum lives inside the value: the scalars, enumerations and the shared kinds.
bool_t isInlineKind(VariableTypeEnum p_type) {
  // For these kinds m_storage is the datum itself, so it may be zeroed or have its address handed
  // out. Doing the same for a heap kind would lose or expose the owning pointer.
  return (isScalarKind(p_type) || p_type == VariableTypeEnum::ZOR_VARIABLE_ENUM ||
          p_type == VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE ||
          p_type == VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE)
             ? TRUE
             : FALSE;
}

// True for the kinds whose m_storage.m_pointer is an object owned by this value. It uses the same
// list as allocateValueType and freeValueType, so the three agree on who owns heap storage.
bool_t isHeapKind(VariableTypeEnum p_type) {
  switch (p_type) {
#define ZOR_HEAP_CASE(p_suffix, p_type, p_tag) case VariableTypeEnum::p_tag:
    ZOR_HEAP_KINDS(ZOR_HEAP_CASE)
#undef ZOR_HEAP_CASE
    return TRUE;
    default:
      return FALSE;
  }
}

// copyValueToData hands out these kinds as their bytes, so each must be exactly its bytes.
#define ZOR_ASSERT_COPIED_AS_BYTES(p_suffix, p_type, p_tag) \
  static_assert(std::is_trivially_copyable_v<p_type>, #p_type " is copied as bytes");
ZOR_VARIANT_VALUE_TYPE_KINDS(ZOR_ASSERT_COPIED_AS_BYTES)
ZOR_VARIANT_COLOR_KINDS(ZOR_ASSERT_COPIED_AS_BYTES)
ZOR_ASSERT_COPIED_AS_BYTES(GUID, GUID_t, ZOR_VARIABLE_GUID)
#define ZOR_ASSERT_SCALAR_COPIED_AS_BYTES(p_suffix, p_type, p_member, p_tag, p_otherTag) \
  ZOR_ASSERT_COPIED_AS_BYTES(p_suffix, p_type, p_tag)
ZOR_SCALAR_KINDS(ZOR_ASSERT_SCALAR_COPIED_AS_BYTES)
#undef ZOR_ASSERT_SCALAR_COPIED_AS_BYTES
#undef ZOR_ASSERT_COPIED_AS_BYTES

template <typename T>
uint32_t copyBytes(void* p_data, const T* p_datum, uint32_t p_size) {
  static_assert(std::is_trivially_copyable_v<T>, "only values that are exactly their bytes are copied as bytes");
  // The table's size never exceeds the type's in-memory size; the bound keeps the copy inside
  // the object even if a type's layout shrinks.
  const uint32_t count = p_size < sizeof(T) ? p_size : static_cast<uint32_t>(sizeof(T));
  // With a table size of 4 and a datum of 8 bytes, 4 bytes are copied and 4 is returned: the
  // result is the number of bytes really written, not the size of the type.
  memcpy(p_data, p_datum, count);
  return count;
}

}  // namespace

// Makes an untyped value: NONE matches no kind, so nothing is allocated and the accessors refuse.
VariableValue::VariableValue() : m_type(VariableTypeEnum::ZOR_VARIABLE_NONE), m_borrowedObject(TRUE) {
  m_storage.m_uint64 = 0;
  allocateValueType();
  init_This();
}

VariableValue::VariableValue(VariableTypeEnum p_type) : m_type(p_type), m_borrowedObject(TRUE) {
  using enum VariableTypeEnum;
  // An untyped value is made by the constructor without arguments, so NONE is not accepted here.
  ZOR_ASSERT(p_type != ZOR_VARIABLE_NONE);
  // The storage is zeroed before the allocation, since zeroing it afterwards would wipe the
  // pointer to the new heap object.
  m_storage.m_uint64 = 0;
  allocateValueType();
  init_This();
}

// The order matters: release_This resets the heap object through its pointer, which freeValueType
// deletes and sets to null.
VariableValue::~VariableValue() {
  release_This();
  freeValueType();
}

VariableValue* VariableValue::clone() const {
  // The typed constructor asserts against NONE, so an untyped value needs the other one. Either
  // way the copy has the source's tag, as copy_This demands.
  VariableValue* copy = m_type == VariableTypeEnum::ZOR_VARIABLE_NONE ? new VariableValue() : new VariableValue(m_type);
  copy->copy_This(*this);
  return copy;
}

// Empties the name and the datum but keeps the tag and any heap object, so the value can be filled
// again at once. init_This has to follow, because release_This leaves the pointer of a released
// string or object in place.
void VariableValue::clear() {
  release_This();
  init_This();
}

// The parentheses in new p_type() value-initialise the object. A pointer already stored would be
// overwritten without being freed, so this runs once, from the constructors.
void VariableValue::allocateValueType() {
  switch (m_type) {
#define ZOR_ALLOCATE(p_suffix, p_type, p_tag) \
  case VariableTypeEnum::p_tag:               \
    m_storage.m_pointer = new p_type();       \
    break;
    ZOR_HEAP_KINDS(ZOR_ALLOCATE)
#undef ZOR_ALLOCATE
    default:
      break;
  }
}

// The cast back to the real type is needed for its destructor to run, as a void pointer carries no
// type. Setting the pointer to null makes a repeated call harmless.
void VariableValue::freeValueType() {
  switch (m_type) {
#define ZOR_FREE(p_suffix, p_type, p_tag)             \
  case VariableTypeEnum::p_tag:                       \
    delete static_cast<p_type*>(m_storage.m_pointer); \
    m_storage.m_pointer = nullptr;                    \
    break;
    ZOR_HEAP_KINDS(ZOR_FREE)
#undef ZOR_FREE
    default:
      break;
  }
}

// Zeroes the datum for inline kinds only; a heap kind keeps its pointer, and its object was just
// built or reset. For the shared kinds this drops the pointer without releasing it, so any
// reference must be given up beforehand.
void VariableValue::init_This() {
  m_borrowedObject = TRUE;
  if (isInlineKind(m_type)) {
    m_storage.m_uint64 = 0;
  }
}

// Gives back the one count this value holds but does not clear the pointer. The caller must
// overwrite it or stop using the value, or a second call would release the same count again.
void VariableValue::releaseHeldReference() {
  switch (m_type) {
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
      if (m_storage.m_string != nullptr) {
        m_storage.m_string->release();
      }
      break;
    case VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE:
      if (m_storage.m_object != nullptr) {
        m_storage.m_object->release();
      }
      break;
    default:
      break;
  }
}

// Resets heap objects in place and gives up shared references. Scalars and enumerations are left
// untouched here; clear has init_This zero them.
void VariableValue::release_This() {
  m_name.clear();
  switch (m_type) {
#define ZOR_RESET(p_suffix, p_type, p_tag)                      \
  case VariableTypeEnum::p_tag:                                 \
    resetHeapDatum(*static_cast<p_type*>(m_storage.m_pointer)); \
    break;
    ZOR_HEAP_KINDS(ZOR_RESET)
#undef ZOR_RESET
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
    case VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE:
      releaseHeldReference();
      break;
    default:
      break;
  }
}

// Copies name, borrowed flag and datum through the public accessors. Heap kinds end up with
// separate objects, while strings and objects held by reference are shared, each value having its
// own count.
void VariableValue::copy_This(const VariableValue& p_src) {
  // The datum is copied into storage of the source's kind, which only a value of that kind has.
  ZOR_ASSERT(m_type == p_src.m_type);
  m_name = p_src.m_name;
  m_type = p_src.m_type;
  m_borrowedObject = p_src.m_borrowedObject;
  switch (m_type) {
#define ZOR_COPY_SCALAR(p_suffix, p_type, p_member, p_tag, p_otherTag) \
  case VariableTypeEnum::p_tag:                                        \
    setValue##p_suffix(p_src.getValue##p_suffix());                    \
    break;
    ZOR_SCALAR_KINDS(ZOR_COPY_SCALAR)
#undef ZOR_COPY_SCALAR
    case VariableTypeEnum::ZOR_VARIABLE_ENUM:
      // The enumeration has no accessors of its own; the Int32 pair accepts its tag as the second
      // one.
      setValueInt32(p_src.getValueInt32());
      break;
#define ZOR_COPY_HEAP(p_suffix, p_type, p_tag)      \
  case VariableTypeEnum::p_tag:                     \
    setValue##p_suffix(p_src.getValue##p_suffix()); \
    break;
      ZOR_HEAP_KINDS(ZOR_COPY_HEAP)
#undef ZOR_COPY_HEAP
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
      // The setter adds a reference for this value and releases the string it held before, so the
      // source's own count is not touched.
      setValueStringRef(p_src.getValueStringRef());
      break;
    case VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE:
      // The object is shared even when the borrowed flag is FALSE; the flag leads to a clone in
      // copyValueToVariableReference, not here.
      setValueObjectRef(p_src.getValueObjectRef());
      break;
    default:
      break;
  }
}

// Answers null for any path; the datum is reached through the two functions below.
VariableReference* VariableValue::getVariableReferenceByPath(const String&) { return nullptr; }

// Gives null for enumerations, shared references and untyped values, so callers must check the
// result. The reference points into this value's storage and must not be used once the value is
// destroyed.
VariableReference* VariableValue::getVariableReference() {
  if (isScalarKind(m_type)) {
    // Relies on each scalar member starting at the address of m_storage itself.
    return new VariableReference(m_type, &m_storage);
  }
  if (isHeapKind(m_type)) {
    return new VariableReference(m_type, m_storage.m_pointer);
  }
  return nullptr;
}

// Covers more kinds than getVariableReference: enumerations and the two shared kinds get a
// reference as well, and an object GUID reference is presented as a plain GUID. Untyped values
// still give null.
VariableReference* VariableValue::createVariableReference() {
  if (m_type == VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE) {
    const ObjectGUIDReference* reference = static_cast<const ObjectGUIDReference*>(m_storage.m_pointer);
    // Designates the GUID that getGUID returns, under the GUID tag. With the value's own tag,
    // changeValueGUID would refuse the write; the const_cast is what allows it.
    return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_GUID, const_cast<GUID_t*>(&reference->getGUID()));
  }
  // A reference of the shared kinds designates the variable that holds the pointer, which is this
  // value's storage; the change operations keep its one reference counted.
  if (isInlineKind(m_type)) {
    return new VariableReference(m_type, &m_storage);
  }
  if (isHeapKind(m_type)) {
    // The address is that of the heap object, not of m_storage, so a change writes into the object
    // and this value keeps owning it.
    return new VariableReference(m_type, m_storage.m_pointer);
  }
  return nullptr;
}

// Picks the change operation by this value's tag and leaves the conversion to the target: an INT32
// value of 300 sent to a UINT8 variable is stored there as 44. The result is the operation's own,
// FALSE when it refuses. Untyped values and object GUID references reach the default and give
// FALSE without a log line. The reference is not released here, so the caller still has to do
// that.
bool_t VariableValue::copyValueToVariableReference(VariableReference* p_reference) const {
  if (p_reference == nullptr) {
    return FALSE;
  }
  switch (m_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
      return p_reference->changeValueBool(m_storage.m_bool);
    case VariableTypeEnum::ZOR_VARIABLE_INT8:
      return p_reference->changeValueInt8(m_storage.m_int8);
    case VariableTypeEnum::ZOR_VARIABLE_UINT8:
      return p_reference->changeValueUInt8(m_storage.m_uint8);
    case VariableTypeEnum::ZOR_VARIABLE_INT16:
      return p_reference->changeValueInt16(m_storage.m_int16);
    case VariableTypeEnum::ZOR_VARIABLE_UINT16:
      return p_reference->changeValueUInt16(m_storage.m_uint16);
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
    // An enumeration travels as a plain int32_t, so it can be written to any scalar variable and
    // not just to another enumeration.
    case VariableTypeEnum::ZOR_VARIABLE_ENUM:
      return p_reference->changeValueInt32(m_storage.m_int32);
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      return p_reference->changeValueUInt32(m_storage.m_uint32);
    case VariableTypeEnum::ZOR_VARIABLE_INT64:
      return p_reference->changeValueInt64(m_storage.m_int64);
    case VariableTypeEnum::ZOR_VARIABLE_UINT64:
      return p_reference->changeValueUInt64(m_storage.m_uint64);
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      return p_reference->changeValueFloat(m_storage.m_float);
    case VariableTypeEnum::ZOR_VARIABLE_DOUBLE:
      return p_reference->changeValueDouble(m_storage.m_double);
#define ZOR_COPY_TO_REFERENCE(p_suffix, p_type, p_tag) \
  case VariableTypeEnum::p_tag:                        \
    return p_reference->changeValue##p_suffix(*static_cast<const p_type*>(m_storage.m_pointer));
      // The kinds are listed piecemeal instead of through ZOR_HEAP_KINDS, which would also bring
      // in ObjectGUIDReference.
      ZOR_COPY_TO_REFERENCE(String, String, ZOR_VARIABLE_STRING)
      ZOR_VARIANT_VALUE_TYPE_KINDS(ZOR_COPY_TO_REFERENCE)
      ZOR_VARIANT_COLOR_KINDS(ZOR_COPY_TO_REFERENCE)
      ZOR_COPY_TO_REFERENCE(GUID, GUID_t, ZOR_VARIABLE_GUID)
#undef ZOR_COPY_TO_REFERENCE
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
      return p_reference->changeValueStringReference(m_storage.m_string);
    case VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE:
      // The flag is turned round to become p_clone: a borrowed object is shared with a reference
      // added, any other is cloned, so that the target gets an object of its own.
      return p_reference->changeValueObjectReference(m_storage.m_object, m_borrowedObject ? FALSE : TRUE);
    default:
      return FALSE;
  }
}

uint32_t VariableValue::getValueSize() const { return zor_getVariableTypeSize(m_type); }

// Writes the datum to p_data, which needs room for getValueSize bytes, and returns the number of
// bytes copied. Strings, the shared kinds and untyped values write nothing and return 0, as their
// contents cannot be handed out as plain bytes.
uint32_t VariableValue::copyValueToData(void* p_data) const {
  const uint32_t size = getValueSize();
  if (isScalarKind(m_type) || m_type == VariableTypeEnum::ZOR_VARIABLE_ENUM) {
    return copyBytes(p_data, &m_storage, size);
  }
  switch (m_type) {
#define ZOR_COPY_HEAP_BYTES(p_suffix, p_type, p_tag) \
  case VariableTypeEnum::p_tag:                      \
    return copyBytes(p_data, static_cast<const p_type*>(m_storage.m_pointer), size);
    ZOR_VARIANT_VALUE_TYPE_KINDS(ZOR_COPY_HEAP_BYTES)
    ZOR_VARIANT_COLOR_KINDS(ZOR_COPY_HEAP_BYTES)
    ZOR_COPY_HEAP_BYTES(GUID, GUID_t, ZOR_VARIABLE_GUID)
#undef ZOR_COPY_HEAP_BYTES
    case VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE:
      *static_cast<ObjectGUIDReference*>(p_data) = *static_cast<const ObjectGUIDReference*>(m_storage.m_pointer);
      // For this kind 0 does not mean that nothing was written: the datum was assigned as an
      // object, not copied as bytes. p_data must therefore already hold a constructed
      // ObjectGUIDReference.
      return 0;
    default:
      return 0;
  }
}

const String& VariableValue::getName() const { return m_name; }

void VariableValue::setName(const String& p_name) { m_name = p_name; }

VariableTypeEnum VariableValue::getType() const { return m_type; }

bool_t VariableValue::isBorrowedObject() const { return m_borrowedObject; }

// Changes no reference count. The flag is read when the datum is copied to a variable reference,
// so it has to be set before that; clear puts it back to TRUE.
void VariableValue::setBorrowedObject(bool_t p_borrowedObject) { m_borrowedObject = p_borrowedObject; }

// Reads and writes the member without converting: getValueInt32 on an INT16 value logs and returns
// 0. The second tag works in one direction only, so getValueBool accepts a UINT8 value while
// getValueUInt8 refuses a BOOL one. As 0 is also a valid datum, callers that must tell a refusal
// apart check getType first.
#define ZOR_SCALAR_ACCESSORS(p_suffix, p_type, p_member, p_tag, p_otherTag)            \
  p_type VariableValue::getValue##p_suffix() const {                                   \
    if (m_type == VariableTypeEnum::p_tag || m_type == VariableTypeEnum::p_otherTag) { \
      return m_storage.p_member;                                                       \
    }                                                                                  \
    refuseAccess(ZOR_FUNCTION, zor_getVariableTypeName(VariableTypeEnum::p_tag));      \
    return 0;                                                                          \
  }                                                                                    \
  void VariableValue::setValue##p_suffix(p_type p_value) {                             \
    if (m_type == VariableTypeEnum::p_tag || m_type == VariableTypeEnum::p_otherTag) { \
      m_storage.p_member = p_value;                                                    \
      return;                                                                          \
    }                                                                                  \
    refuseAccess(ZOR_FUNCTION, zor_getVariableTypeName(VariableTypeEnum::p_tag));      \
  }
ZOR_SCALAR_KINDS(ZOR_SCALAR_ACCESSORS)
#undef ZOR_SCALAR_ACCESSORS

// A refused const getter answers one default object per operation, built once and never
// written. A refused mutable getter answers an object of the calling thread, reset first, so
// what one caller wrote into it never reaches another.
#define ZOR_HEAP_ACCESSORS(p_suffix, p_type, p_tag)                               \
  const p_type& VariableValue::getValue##p_suffix() const {                       \
    if (m_type == VariableTypeEnum::p_tag) {                                      \
      return *static_cast<const p_type*>(m_storage.m_pointer);                    \
    }                                                                             \
    refuseAccess(ZOR_FUNCTION, getterTypeText(VariableTypeEnum::p_tag));          \
    static const p_type s_fallback{};                                             \
    return s_fallback;                                                            \
  }                                                                               \
  p_type& VariableValue::getMutableValue##p_suffix() {                            \
    if (m_type == VariableTypeEnum::p_tag) {                                      \
      return *static_cast<p_type*>(m_storage.m_pointer);                          \
    }                                                                             \
    refuseAccess(ZOR_FUNCTION, getterTypeText(VariableTypeEnum::p_tag));          \
    thread_local p_type t_fallback{};                                             \
    t_fallback = p_type{};                                                        \
    return t_fallback;                                                            \
  }                                                                               \
  void VariableValue::setValue##p_suffix(const p_type& p_value) {                 \
    if (m_type == VariableTypeEnum::p_tag) {                                      \
      *static_cast<p_type*>(m_storage.m_pointer) = p_value;                       \
      return;                                                                     \
    }                                                                             \
    refuseAccess(ZOR_FUNCTION, zor_getVariableTypeName(VariableTypeEnum::p_tag)); \
  }
ZOR_HEAP_KINDS(ZOR_HEAP_ACCESSORS)
#undef ZOR_HEAP_ACCESSORS

String* VariableValue::getValueStringRef() const {
  // The pointer comes without a reference of its own. A caller that keeps it beyond the life of
  // this value, or past the next change to it, must add one.
  if (m_type == VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE) {
    return m_storage.m_string;
  }
  refuseAccess(ZOR_FUNCTION, "String *");
  return nullptr;
}

// Null has two meanings here, a refused access or an empty reference, and just the first writes a
// log line. No reference is added for the caller.
IObject* VariableValue::getValueObjectRef() const {
  if (m_type == VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE) {
    return m_storage.m_object;
  }
  refuseAccess(ZOR_FUNCTION, "Object *");
  return nullptr;
}

void VariableValue::setValueStringRef(String* p_value) {
  if (m_type != VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE) {
    refuseAccess(ZOR_FUNCTION, "String *");
    return;
  }
  // Taken before the old string is released, so setting the string already held never lets its
  // count reach zero.
  if (p_value != nullptr) {
    p_value->addRef();
  }
  String* old = m_storage.m_string;
  // The new pointer is in place before the release below, so the value does not point at a
  // destroyed string in between.
  m_storage.m_string = p_value;
  if (old != nullptr) {
    old->release();
  }
}

// Follows the same order as setValueStringRef: take the new reference, store it, then release the
// old one. Null empties the value. The borrowed flag is not changed.
void VariableValue::setValueObjectRef(IObject* p_value) {
  if (m_type != VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE) {
    refuseAccess(ZOR_FUNCTION, "Object *");
    return;
  }
  IObject* stored = p_value != nullptr ? p_value->addRef() : nullptr;
  IObject* old = m_storage.m_object;
  m_storage.m_object = stored;
  if (old != nullptr) {
    old->release();
  }
}

// The name comes from the type's registration, not from the datum, so it is the same for values of
// any tag.
const String& VariableValue::getClassName() const { return zor_getNameAssociatedToType<VariableValue>(); }

}  // namespace zor
