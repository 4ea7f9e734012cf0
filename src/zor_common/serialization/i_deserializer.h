// The reader side of the object formats (raw, zbf, XML, JSON): every framework object reads
// itself through these named-variable operations and never knows the format. A reader that does
// not find a variable sets its found flag to false and still succeeds; the member keeps its value.
//
// The operations follow IObject's and their order is the dispatch-table layout shared by the
// program and every plug-in: it is frozen, like IObject's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

class DeserializerReserved;
class FileFormatHeader;

#define ZOR_DESERIALIZER_OPERATIONS(X)                                                                                 \
  /* Starts reading a document held in memory, which must stay valid until end. False when reading */                  \
  /* has already begun or the data cannot be parsed. */                                                                \
  X(CHECKED, bool_t, begin, (const void* p_data, size_t p_size), (p_data, p_size), )                                   \
  X(PLAIN, bool_t, end, (), (), )                                                                                      \
  /* Every begin that answers true and reports found is matched by its own end. */                                     \
  X(CHECKED, bool_t, beginReadSingleVariable, (const String& p_name, bool_t& p_found), (p_name, p_found), )            \
  /* Returns the type name stored with the value (empty when none). */                                                 \
  X(CHECKED, bool_t, beginReadUnknownSingleVariable,                                                                   \
    (const String& p_name, String& p_typeName), (p_name, p_typeName), )                                                \
  X(PLAIN, void, endReadSingleVariable, (), (), )                                                                      \
  /* Makes the object's class name and class GUID text available to the two getters below. */                          \
  X(CHECKED, bool_t, beginReadSingleObject, (const String& p_name, bool_t& p_found), (p_name, p_found), )              \
  X(PLAIN, void, endReadSingleObject, (), (), )                                                                        \
  /* The item count becomes getNumberOfItems; p_itemType, when given, receives the stored item type */                 \
  /* where the format stores it. */                                                                                    \
  X(CHECKED, bool_t, beginReadMultipleVariables,                                                                       \
    (const String& p_name, bool_t& p_found, uint8_t* p_itemType), (p_name, p_found, p_itemType), )                     \
  X(PLAIN, void, endReadMultipleVariables, (uint8_t p_itemType), (p_itemType), )                                       \
  X(CHECKED, bool_t, beginReadSingleVariableItem, (uint32_t p_index, bool_t& p_found), (p_index, p_found), )           \
  X(CHECKED, bool_t, beginReadUnknownSingleVariableItem,                                                               \
    (uint32_t p_index, String& p_typeName), (p_index, p_typeName), )                                                   \
  X(PLAIN, void, endReadSingleVariableItem, (), (), )                                                                  \
  X(CHECKED, bool_t, beginReadSingleObjectItem, (uint32_t p_index, bool_t& p_found), (p_index, p_found), )             \
  X(PLAIN, void, endReadSingleObjectItem, (), (), )                                                                    \
  /* Reads a bare count written by writeNumberOfItems. */                                                              \
  X(CHECKED, bool_t, readNumberOfItems, (), (), )                                                                      \
  X(PLAIN, const String&, getCurrentClassName, (), (), const)                                                          \
  /* Empty when the stored GUID is all zero. */                                                                        \
  X(PLAIN, const String&, getCurrentClassGUID, (), (), const)                                                          \
  X(PLAIN, uint32_t, getNumberOfItems, (), (), const)                                                                  \
  X(PLAIN, bool_t, isBinary, (), (), const)                                                                            \
  X(PLAIN, bool_t, isHeaderRequired, (), (), const)                                                                    \
  X(CHECKED, bool_t, readSingleString, (String& p_value), (p_value), )                                                 \
  X(PLAIN, const String&, getWorkingDirectory, (), (), const)                                                          \
  X(PLAIN, void, setWorkingDirectory, (const String& p_directory), (p_directory), )                                    \
  /* Optional values: p_value receives a new value owned by the caller, or null. */                                    \
  X(CHECKED, bool_t, readSinglePointerBooleanVariable,                                                                 \
    (const String& p_name, bool_t& p_found, bool_t*& p_value, SerializationConverter_FUNC<bool_t> p_converter),        \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerInt8Variable,                                                                    \
    (const String& p_name, bool_t& p_found, int8_t*& p_value, SerializationConverter_FUNC<int8_t> p_converter),        \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerUInt8Variable,                                                                   \
    (const String& p_name, bool_t& p_found, uint8_t*& p_value, SerializationConverter_FUNC<uint8_t> p_converter),      \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerInt16Variable,                                                                   \
    (const String& p_name, bool_t& p_found, int16_t*& p_value, SerializationConverter_FUNC<int16_t> p_converter),      \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerUInt16Variable,                                                                  \
    (const String& p_name, bool_t& p_found, uint16_t*& p_value, SerializationConverter_FUNC<uint16_t> p_converter),    \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerInt32Variable,                                                                   \
    (const String& p_name, bool_t& p_found, int32_t*& p_value, SerializationConverter_FUNC<int32_t> p_converter),      \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerUInt32Variable,                                                                  \
    (const String& p_name, bool_t& p_found, uint32_t*& p_value, SerializationConverter_FUNC<uint32_t> p_converter),    \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerInt64Variable,                                                                   \
    (const String& p_name, bool_t& p_found, int64_t*& p_value, SerializationConverter_FUNC<int64_t> p_converter),      \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerUInt64Variable,                                                                  \
    (const String& p_name, bool_t& p_found, uint64_t*& p_value, SerializationConverter_FUNC<uint64_t> p_converter),    \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerFloatVariable,                                                                   \
    (const String& p_name, bool_t& p_found, float*& p_value, SerializationConverter_FUNC<float> p_converter),          \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerDoubleVariable,                                                                  \
    (const String& p_name, bool_t& p_found, double*& p_value, SerializationConverter_FUNC<double> p_converter),        \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSinglePointerStringVariable,                                                                  \
    (const String& p_name, bool_t& p_found, String*& p_value, SerializationConverter_FUNC<String> p_converter),        \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleBooleanVariable,                                                                        \
    (const String& p_name, bool_t& p_found, bool_t& p_value, SerializationConverter_FUNC<bool_t> p_converter),         \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleInt8Variable,                                                                           \
    (const String& p_name, bool_t& p_found, int8_t& p_value, SerializationConverter_FUNC<int8_t> p_converter),         \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleUInt8Variable,                                                                          \
    (const String& p_name, bool_t& p_found, uint8_t& p_value, SerializationConverter_FUNC<uint8_t> p_converter),       \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleInt16Variable,                                                                          \
    (const String& p_name, bool_t& p_found, int16_t& p_value, SerializationConverter_FUNC<int16_t> p_converter),       \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleUInt16Variable,                                                                         \
    (const String& p_name, bool_t& p_found, uint16_t& p_value, SerializationConverter_FUNC<uint16_t> p_converter),     \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleInt32Variable,                                                                          \
    (const String& p_name, bool_t& p_found, int32_t& p_value, SerializationConverter_FUNC<int32_t> p_converter),       \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleUInt32Variable,                                                                         \
    (const String& p_name, bool_t& p_found, uint32_t& p_value, SerializationConverter_FUNC<uint32_t> p_converter),     \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleInt64Variable,                                                                          \
    (const String& p_name, bool_t& p_found, int64_t& p_value, SerializationConverter_FUNC<int64_t> p_converter),       \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleUInt64Variable,                                                                         \
    (const String& p_name, bool_t& p_found, uint64_t& p_value, SerializationConverter_FUNC<uint64_t> p_converter),     \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleFloatVariable,                                                                          \
    (const String& p_name, bool_t& p_found, float& p_value, SerializationConverter_FUNC<float> p_converter),           \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleDoubleVariable,                                                                         \
    (const String& p_name, bool_t& p_found, double& p_value, SerializationConverter_FUNC<double> p_converter),         \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  X(CHECKED, bool_t, readSingleStringVariable,                                                                         \
    (const String& p_name, bool_t& p_found, String& p_value, SerializationConverter_FUNC<String> p_converter),         \
    (p_name, p_found, p_value, p_converter), )                                                                         \
  /* Into a caller-sized buffer of p_count values. */                                                                  \
  X(CHECKED, bool_t, readMultipleBooleanVariables,                                                                     \
    (const String& p_name, bool_t& p_found, uint32_t p_count, bool_t* p_values,                                        \
     SerializationConverter_FUNC<bool_t> p_converter),                                                                 \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleInt8Variables,                                                                        \
    (const String& p_name, bool_t& p_found, uint32_t p_count, int8_t* p_values,                                        \
     SerializationConverter_FUNC<int8_t> p_converter),                                                                 \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleUInt8Variables,                                                                       \
    (const String& p_name, bool_t& p_found, uint32_t p_count, uint8_t* p_values,                                       \
     SerializationConverter_FUNC<uint8_t> p_converter),                                                                \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleInt16Variables,                                                                       \
    (const String& p_name, bool_t& p_found, uint32_t p_count, int16_t* p_values,                                       \
     SerializationConverter_FUNC<int16_t> p_converter),                                                                \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleUInt16Variables,                                                                      \
    (const String& p_name, bool_t& p_found, uint32_t p_count, uint16_t* p_values,                                      \
     SerializationConverter_FUNC<uint16_t> p_converter),                                                               \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleInt32Variables,                                                                       \
    (const String& p_name, bool_t& p_found, uint32_t p_count, int32_t* p_values,                                       \
     SerializationConverter_FUNC<int32_t> p_converter),                                                                \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleUInt32Variables,                                                                      \
    (const String& p_name, bool_t& p_found, uint32_t p_count, uint32_t* p_values,                                      \
     SerializationConverter_FUNC<uint32_t> p_converter),                                                               \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleInt64Variables,                                                                       \
    (const String& p_name, bool_t& p_found, uint32_t p_count, int64_t* p_values,                                       \
     SerializationConverter_FUNC<int64_t> p_converter),                                                                \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleUInt64Variables,                                                                      \
    (const String& p_name, bool_t& p_found, uint32_t p_count, uint64_t* p_values,                                      \
     SerializationConverter_FUNC<uint64_t> p_converter),                                                               \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleFloatVariables,                                                                       \
    (const String& p_name, bool_t& p_found, uint32_t p_count, float* p_values,                                         \
     SerializationConverter_FUNC<float> p_converter),                                                                  \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleDoubleVariables,                                                                      \
    (const String& p_name, bool_t& p_found, uint32_t p_count, double* p_values,                                        \
     SerializationConverter_FUNC<double> p_converter),                                                                 \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  X(CHECKED, bool_t, readMultipleStringVariables,                                                                      \
    (const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values,                                        \
     SerializationConverter_FUNC<String> p_converter),                                                                 \
    (p_name, p_found, p_count, p_values, p_converter), )                                                               \
  /* Any length: the array is resized to the stored count. */                                                          \
  X(CHECKED, bool_t, readMultipleBooleanVariables,                                                                     \
    (const String& p_name, bool_t& p_found, Array<bool_t>& p_values, SerializationConverter_FUNC<bool_t> p_converter), \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleInt8Variables,                                                                        \
    (const String& p_name, bool_t& p_found, Array<int8_t>& p_values, SerializationConverter_FUNC<int8_t> p_converter), \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleUInt8Variables,                                                                       \
    (const String& p_name, bool_t& p_found, Array<uint8_t>& p_values,                                                  \
     SerializationConverter_FUNC<uint8_t> p_converter),                                                                \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleInt16Variables,                                                                       \
    (const String& p_name, bool_t& p_found, Array<int16_t>& p_values,                                                  \
     SerializationConverter_FUNC<int16_t> p_converter),                                                                \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleUInt16Variables,                                                                      \
    (const String& p_name, bool_t& p_found, Array<uint16_t>& p_values,                                                 \
     SerializationConverter_FUNC<uint16_t> p_converter),                                                               \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleInt32Variables,                                                                       \
    (const String& p_name, bool_t& p_found, Array<int32_t>& p_values,                                                  \
     SerializationConverter_FUNC<int32_t> p_converter),                                                                \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleUInt32Variables,                                                                      \
    (const String& p_name, bool_t& p_found, Array<uint32_t>& p_values,                                                 \
     SerializationConverter_FUNC<uint32_t> p_converter),                                                               \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleInt64Variables,                                                                       \
    (const String& p_name, bool_t& p_found, Array<int64_t>& p_values,                                                  \
     SerializationConverter_FUNC<int64_t> p_converter),                                                                \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleUInt64Variables,                                                                      \
    (const String& p_name, bool_t& p_found, Array<uint64_t>& p_values,                                                 \
     SerializationConverter_FUNC<uint64_t> p_converter),                                                               \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleFloatVariables,                                                                       \
    (const String& p_name, bool_t& p_found, Array<float>& p_values, SerializationConverter_FUNC<float> p_converter),   \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleDoubleVariables,                                                                      \
    (const String& p_name, bool_t& p_found, Array<double>& p_values, SerializationConverter_FUNC<double> p_converter), \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(CHECKED, bool_t, readMultipleStringVariables,                                                                      \
    (const String& p_name, bool_t& p_found, Array<String>& p_values, SerializationConverter_FUNC<String> p_converter), \
    (p_name, p_found, p_values, p_converter), )                                                                        \
  X(PLAIN, DeserializerReserved*, getDeserializerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeserializer, IObject, ZOR_DESERIALIZER_OPERATIONS,
    // A structure-type field (a plain value type that reads itself). An absent field reports found
    // false and leaves the value alone. p_converter is accepted and not used.
    template <typename T>
    bool_t readSingleStructureTypeVariable(const String& p_name, bool_t& p_found, T& p_value,
                                           std::type_identity_t<SerializationConverter_FUNC<T>> p_converter);
    // An array of structures: p_values ends up holding one element per stored item, an item the
    // format reports absent at its default value. The array grows as items are read, so a stored
    // count larger than the items really there allocates nothing for the missing ones. On FALSE it
    // holds the items read before the failing one.
    template <typename T>
    bool_t readMultipleStructureTypeVariables(const String& p_name, bool_t& p_found, Array<T>& p_values,
                                              std::type_identity_t<SerializationConverter_FUNC<T>> p_converter);

    // A nested object held through the static type T of the member. On TRUE, found tells whether
    // the field was present and *p_object receives a new object that is a T (the caller owns it),
    // or null. The object is created by its stored class GUID and template type, else by its class
    // name, else by p_defaultClassName (may be empty); one that is no T is released and treated as
    // absent. A deferred-file or compressed placeholder is replaced by the object it stands for,
    // when this deserializer is trusted; a placeholder that cannot be followed fails the read with
    // found FALSE and a null object. When the object's own read fails, *p_object keeps it for the
    // caller to release.
    template <typename T>
    bool_t readSingleObject(const String& p_name, bool_t& p_found, T** p_object, const String& p_defaultClassName);
    // On TRUE with found TRUE, *p_count is the number of stored items and *p_objects a new array of
    // that many entries (null for none), allocated with new[]: the caller deletes it with delete[]
    // and owns one reference to every non-null entry. An item that is absent, null, of no class
    // that may be created, or a placeholder that cannot be followed is a null entry. On FALSE
    // *p_count is the number of entries settled before the failing item, which *p_objects holds in
    // the same way; the failing item's object is released.
    template <typename T>
    bool_t readMultipleObjects(const String& p_name, bool_t& p_found, uint32_t* p_count, T*** p_objects,
                               const String& p_defaultClassName);
    // The XML declaration record (XML only: its absence fails) and the header record "fileHeader";
    // found FALSE when the document holds none.
    bool_t readHeaderFromFile(bool_t& p_found, FileFormatHeader& p_header);)

// The object seen as a T, or null (the object released) when it is none.
template <typename T>
T* zor_castObjectEntry(IObject* p_object) {
  if constexpr (std::is_same_v<T, IObject>) {
    return p_object;
  } else {
    if (p_object == nullptr) {
      return nullptr;
    }
    T* typed = dynamic_cast<T*>(p_object);
    if (typed == nullptr) {
      p_object->release();
    }
    return typed;
  }
}

template <typename T>
bool_t IDeserializer::readSingleObject(const String& p_name, bool_t& p_found, T** p_object,
                                       const String& p_defaultClassName) {
  const ObjectEntryContext context = {ZOR_MODULE_NAME, ZOR_FUNCTION, &InterfaceClassGUID<T>::get()};
  IObject* object = nullptr;
  bool_t present = FALSE;
  bool_t found = FALSE;
  const bool_t read = zor_readObjectEntry(this, p_name, present, found, &object, p_defaultClassName, context);
  // An absent field, or a document that could not be entered, leaves the caller's pointer alone.
  if (!present) {
    if (read) {
      p_found = FALSE;
    }
    return read;
  }
  *p_object = zor_castObjectEntry<T>(object);
  p_found = (found && *p_object != nullptr) ? TRUE : FALSE;
  return read;
}

template <typename T>
bool_t IDeserializer::readMultipleObjects(const String& p_name, bool_t& p_found, uint32_t* p_count, T*** p_objects,
                                          const String& p_defaultClassName) {
  const ObjectEntryContext context = {ZOR_MODULE_NAME, ZOR_FUNCTION, &InterfaceClassGUID<T>::get()};
  IDeserializer* tli = zor_getEntryDeserializer(this);
  bool_t present = FALSE;
  if (!tli->beginReadMultipleVariables(p_name, present, nullptr)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  const uint32_t count = tli->getNumberOfItems();
  // The entries grow as items are read, so a stored count larger than the items really there
  // allocates nothing for the missing ones.
  Array<IObject*> entries;
  bool_t read = TRUE;
  for (uint32_t i = 0; i < count; ++i) {
    IObject* object = nullptr;
    if (!zor_readObjectItem(this, i, &object, p_defaultClassName, context)) {
      read = FALSE;
      break;
    }
    entries.pushBack(object);
  }
  tli->endReadMultipleVariables(255);
  const uint32_t settled = static_cast<uint32_t>(entries.getSize());
  T** objects = settled != 0 ? new T*[settled] : nullptr;
  for (uint32_t i = 0; i < settled; ++i) {
    objects[i] = zor_castObjectEntry<T>(entries[i]);
  }
  *p_count = settled;
  *p_objects = objects;
  if (read) {
    p_found = TRUE;
  }
  return read;
}

template <typename T>
bool_t IDeserializer::readSingleStructureTypeVariable(const String& p_name, bool_t& p_found, T& p_value,
                                                      std::type_identity_t<SerializationConverter_FUNC<T>>) {
  bool_t present = FALSE;
  if (!beginReadSingleVariable(p_name, present)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  if (!p_value.readSerialized(this)) {
    return FALSE;
  }
  endReadSingleVariable();
  p_found = TRUE;
  return TRUE;
}

template <typename T>
bool_t IDeserializer::readMultipleStructureTypeVariables(const String& p_name, bool_t& p_found, Array<T>& p_values,
                                                         std::type_identity_t<SerializationConverter_FUNC<T>>) {
  bool_t present = FALSE;
  if (!beginReadMultipleVariables(p_name, present, nullptr)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  const uint32_t count = getNumberOfItems();
  bool_t succeeded = p_values.resize(0);
  for (uint32_t i = 0; succeeded && i < count; ++i) {
    if (!p_values.resize(i + 1)) {
      succeeded = FALSE;
      break;
    }
    p_values[i] = T();
    bool_t itemPresent = FALSE;
    if (!beginReadSingleVariableItem(i, itemPresent)) {
      p_values.resize(i);
      succeeded = FALSE;
      break;
    }
    if (itemPresent) {
      succeeded = p_values[i].readSerialized(this);
      endReadSingleVariableItem();
      if (!succeeded) {
        // A half-read item is no element.
        p_values.resize(i);
      }
    }
  }
  endReadMultipleVariables(254);
  if (succeeded) {
    p_found = TRUE;
  }
  return succeeded;
}

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IDeserializer, "Deserializer", Core, DESERIALIZER)
