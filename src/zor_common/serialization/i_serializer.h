// The writer side of the object formats (raw, zbf, XML, JSON): every framework object writes
// itself through these named-variable operations and never knows the format. One instance serves
// one document: begin, the writes, the output taken, then end.
//
// The operations follow IObject's and their order is the dispatch-table layout shared by the
// program and every plug-in: it is frozen, like IObject's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

// Sends an object graph to a serializer in two passes, through a frozen list of format-specific
// operations and a set of templates built on top of them. The describing templates take structures
// or objects first and then declare the field with a type code; the writing templates open a
// frame, let the value or a helper write into it, and close it. Objects go through the shared
// helpers of object_entries.h, while plain structures are called directly through their
// writeSerialized. The caller's p_flag is threaded by reference through the describing pass,
// whereas the value pass of structures uses a local one.
class FileFormatHeader;
// A forward declaration is enough because getSerializerReserved hands this type out only as a
// pointer. Code that looks inside it needs the full definition.
class SerializerReserved;

// A row gives the kind (CHECKED or PLAIN), return type, name, parenthesised parameters, the same
// names again as call arguments, and a qualifier that is const or left empty. For example,
// writeNumberOfItems has (const uint32_t& p_count), then (p_count), then nothing after the last
// comma. The two lists must agree in order and number, since the second can be used to forward a
// call declared by the first. Notes between rows must be block comments: the backslashes join the
// rows into one line, so a line comment would swallow the rows after it.
#define ZOR_SERIALIZER_OPERATIONS(X)                                                                                   \
  /* False when writing has already begun. */                                                                          \
  X(CHECKED, bool_t, begin, (), (), )                                                                                  \
  /* Drops the writer and its output; the output must be taken before. */                                              \
  X(PLAIN, bool_t, end, (), (), )                                                                                      \
  /* The header pass that describes every structure before any value (zbf only; the other formats */                   \
  /* answer true and skip it). */                                                                                      \
  X(CHECKED, bool_t, beginWriteHeader, (), (), )                                                                       \
  X(PLAIN, void, endWriteHeader, (), (), )                                                                             \
  /* True when the caller must now declare the fields of the structure p_typeName. */                                  \
  X(CHECKED, bool_t, beginWriteHeaderStructure, (const String& p_typeName), (p_typeName), )                            \
  X(PLAIN, void, endWriteHeaderStructure, (), (), )                                                                    \
  /* p_itemType is the item type code for arrays (0 otherwise); p_typeName is given for the */                         \
  /* structure-type (254) and object (255) codes, empty otherwise. */                                                  \
  X(CHECKED, bool_t, writeHeaderVariable,                                                                              \
    (const String& p_name, uint8_t p_type, uint8_t p_itemType, const String& p_typeName),                              \
    (p_name, p_type, p_itemType, p_typeName), )                                                                        \
  /* p_declaration is true only for the XML declaration record. */                                                     \
  X(CHECKED, bool_t, beginWriteSingleVariable,                                                                         \
    (const String& p_name, bool_t p_declaration), (p_name, p_declaration), )                                           \
  /* Stores the type name with the value, so a reader can learn the type. */                                           \
  X(CHECKED, bool_t, beginWriteUnknownSingleVariable,                                                                  \
    (const String& p_name, const String& p_typeName, bool_t p_declaration), (p_name, p_typeName, p_declaration), )     \
  X(PLAIN, void, endWriteSingleVariable, (), (), )                                                                     \
  X(CHECKED, bool_t, beginWriteSingleObject,                                                                           \
    (const String& p_name, const String& p_className, const String& p_classGUID),                                      \
    (p_name, p_className, p_classGUID), )                                                                              \
  X(PLAIN, void, endWriteSingleObject, (), (), )                                                                       \
  X(CHECKED, bool_t, beginWriteMultipleVariables,                                                                      \
    (const String& p_name, uint32_t p_count, uint8_t p_itemType), (p_name, p_count, p_itemType), )                     \
  X(PLAIN, void, endWriteMultipleVariables, (), (), )                                                                  \
  X(CHECKED, bool_t, beginWriteSingleVariableItem, (uint32_t p_index), (p_index), )                                    \
  X(CHECKED, bool_t, beginWriteUnknownSingleVariableItem,                                                              \
    (uint32_t p_index, const String& p_typeName), (p_index, p_typeName), )                                             \
  X(PLAIN, void, endWriteSingleVariableItem, (), (), )                                                                 \
  X(CHECKED, bool_t, beginWriteSingleObjectItem,                                                                       \
    (uint32_t p_index, const String& p_className, const String& p_classGUID), (p_index, p_className, p_classGUID), )   \
  X(PLAIN, void, endWriteSingleObjectItem, (), (), )                                                                   \
  /* A bare count (binary formats); text formats write nothing. */                                                     \
  X(CHECKED, bool_t, writeNumberOfItems, (const uint32_t& p_count), (p_count), )                                       \
  X(PLAIN, const String&, getCurrentClassName, (), (), const)                                                          \
  X(PLAIN, const String&, getCurrentClassGUID, (), (), const)                                                          \
  X(PLAIN, uint32_t, getNumberOfItems, (), (), const)                                                                  \
  /* The bytes written so far; null and 0 before begin. */                                                             \
  X(PLAIN, const uint8_t*, getOutputData, (), (), const)                                                               \
  X(PLAIN, size_t, getOutputDataSize, (), (), const)                                                                   \
  /* True for raw and zbf: one value pass, exist flags on optional values, the container header. */                    \
  X(PLAIN, bool_t, isBinary, (), (), const)                                                                            \
  /* True for zbf: the header pass is required. */                                                                     \
  X(PLAIN, bool_t, isHeaderRequired, (), (), const)                                                                    \
  /* A bare string without name or framing (binary formats only). */                                                   \
  X(CHECKED, bool_t, writeSingleString, (const String& p_value), (p_value), )                                          \
  /* The directory against which relative deferred-file paths are resolved. */                                         \
  X(PLAIN, const String&, getWorkingDirectory, (), (), const)                                                          \
  X(PLAIN, void, setWorkingDirectory, (const String& p_directory), (p_directory), )                                    \
  /* Whether objects kept in deferred files are also saved to their own files. */                                      \
  X(PLAIN, bool_t, getSaveDeferredFiles, (), (), const)                                                                \
  X(PLAIN, void, setSaveDeferredFiles, (bool_t p_save), (p_save), )                                                    \
  /* Header-pass declarations of optional values (binary formats precede each with the Boolean */                      \
  /* "exist_" + name), single values and arrays of values. The value arguments are not read. */                        \
  X(CHECKED, bool_t, writeHeaderSinglePointerBooleanVariable,                                                          \
    (const String& p_name, const bool_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderSinglePointerInt8Variable,                                                             \
    (const String& p_name, const int8_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderSinglePointerUInt8Variable,                                                            \
    (const String& p_name, const uint8_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSinglePointerInt16Variable,                                                            \
    (const String& p_name, const int16_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSinglePointerUInt16Variable,                                                           \
    (const String& p_name, const uint16_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                      \
  X(CHECKED, bool_t, writeHeaderSinglePointerInt32Variable,                                                            \
    (const String& p_name, const int32_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSinglePointerUInt32Variable,                                                           \
    (const String& p_name, const uint32_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                      \
  X(CHECKED, bool_t, writeHeaderSinglePointerInt64Variable,                                                            \
    (const String& p_name, const int64_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSinglePointerUInt64Variable,                                                           \
    (const String& p_name, const uint64_t* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                      \
  X(CHECKED, bool_t, writeHeaderSinglePointerFloatVariable,                                                            \
    (const String& p_name, const float* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                         \
  X(CHECKED, bool_t, writeHeaderSinglePointerDoubleVariable,                                                           \
    (const String& p_name, const double* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderSinglePointerStringVariable,                                                           \
    (const String& p_name, const String* p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderSingleBooleanVariable,                                                                 \
    (const String& p_name, const bool_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderSingleInt8Variable,                                                                    \
    (const String& p_name, const int8_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderSingleUInt8Variable,                                                                   \
    (const String& p_name, const uint8_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSingleInt16Variable,                                                                   \
    (const String& p_name, const int16_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSingleUInt16Variable,                                                                  \
    (const String& p_name, const uint16_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                      \
  X(CHECKED, bool_t, writeHeaderSingleInt32Variable,                                                                   \
    (const String& p_name, const int32_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSingleUInt32Variable,                                                                  \
    (const String& p_name, const uint32_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                      \
  X(CHECKED, bool_t, writeHeaderSingleInt64Variable,                                                                   \
    (const String& p_name, const int64_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                       \
  X(CHECKED, bool_t, writeHeaderSingleUInt64Variable,                                                                  \
    (const String& p_name, const uint64_t& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                      \
  X(CHECKED, bool_t, writeHeaderSingleFloatVariable,                                                                   \
    (const String& p_name, const float& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                         \
  X(CHECKED, bool_t, writeHeaderSingleDoubleVariable,                                                                  \
    (const String& p_name, const double& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderSingleStringVariable,                                                                  \
    (const String& p_name, const String& p_value, bool_t& p_flag), (p_name, p_value, p_flag), )                        \
  X(CHECKED, bool_t, writeHeaderMultipleBooleanVariables,                                                              \
    (const String& p_name, uint32_t p_count, const bool_t* p_values, bool_t& p_flag),                                  \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleInt8Variables,                                                                 \
    (const String& p_name, uint32_t p_count, const int8_t* p_values, bool_t& p_flag),                                  \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleUInt8Variables,                                                                \
    (const String& p_name, uint32_t p_count, const uint8_t* p_values, bool_t& p_flag),                                 \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleInt16Variables,                                                                \
    (const String& p_name, uint32_t p_count, const int16_t* p_values, bool_t& p_flag),                                 \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleUInt16Variables,                                                               \
    (const String& p_name, uint32_t p_count, const uint16_t* p_values, bool_t& p_flag),                                \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleInt32Variables,                                                                \
    (const String& p_name, uint32_t p_count, const int32_t* p_values, bool_t& p_flag),                                 \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleUInt32Variables,                                                               \
    (const String& p_name, uint32_t p_count, const uint32_t* p_values, bool_t& p_flag),                                \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleInt64Variables,                                                                \
    (const String& p_name, uint32_t p_count, const int64_t* p_values, bool_t& p_flag),                                 \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleUInt64Variables,                                                               \
    (const String& p_name, uint32_t p_count, const uint64_t* p_values, bool_t& p_flag),                                \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleFloatVariables,                                                                \
    (const String& p_name, uint32_t p_count, const float* p_values, bool_t& p_flag),                                   \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleDoubleVariables,                                                               \
    (const String& p_name, uint32_t p_count, const double* p_values, bool_t& p_flag),                                  \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  X(CHECKED, bool_t, writeHeaderMultipleStringVariables,                                                               \
    (const String& p_name, uint32_t p_count, const String* p_values, bool_t& p_flag),                                  \
    (p_name, p_count, p_values, p_flag), )                                                                             \
  /* A null value writes nothing in text formats and a placeholder after a false exist flag in binary ones. */         \
  X(CHECKED, bool_t, writeSinglePointerBooleanVariable,                                                                \
    (const String& p_name, const bool_t* p_value, bool_t p_attribute,                                                  \
     SerializationConverter_FUNC<bool_t> p_converter),                                                                 \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  X(CHECKED, bool_t, writeSinglePointerInt8Variable,                                                                   \
    (const String& p_name, const int8_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                            \
     SerializationConverter_FUNC<int8_t> p_converter),                                                                 \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerUInt8Variable,                                                                  \
    (const String& p_name, const uint8_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<uint8_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerInt16Variable,                                                                  \
    (const String& p_name, const int16_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<int16_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerUInt16Variable,                                                                 \
    (const String& p_name, const uint16_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                          \
     SerializationConverter_FUNC<uint16_t> p_converter),                                                               \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerInt32Variable,                                                                  \
    (const String& p_name, const int32_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<int32_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerUInt32Variable,                                                                 \
    (const String& p_name, const uint32_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                          \
     SerializationConverter_FUNC<uint32_t> p_converter),                                                               \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerInt64Variable,                                                                  \
    (const String& p_name, const int64_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<int64_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerUInt64Variable,                                                                 \
    (const String& p_name, const uint64_t* p_value, bool_t p_hexadecimal, bool_t p_attribute,                          \
     SerializationConverter_FUNC<uint64_t> p_converter),                                                               \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSinglePointerFloatVariable,                                                                  \
    (const String& p_name, const float* p_value, bool_t p_attribute, SerializationConverter_FUNC<float> p_converter),  \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  X(CHECKED, bool_t, writeSinglePointerDoubleVariable,                                                                 \
    (const String& p_name, const double* p_value, bool_t p_attribute,                                                  \
     SerializationConverter_FUNC<double> p_converter),                                                                 \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  X(CHECKED, bool_t, writeSinglePointerStringVariable,                                                                 \
    (const String& p_name, const String* p_value, bool_t p_attribute,                                                  \
     SerializationConverter_FUNC<String> p_converter),                                                                 \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  /* The hexadecimal flag asks text formats for "0x" hexadecimal; binary formats ignore attribute and converter. */    \
  X(CHECKED, bool_t, writeSingleBooleanVariable,                                                                       \
    (const String& p_name, const bool_t& p_value, bool_t p_attribute,                                                  \
     SerializationConverter_FUNC<bool_t> p_converter),                                                                 \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  X(CHECKED, bool_t, writeSingleInt8Variable,                                                                          \
    (const String& p_name, const int8_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                            \
     SerializationConverter_FUNC<int8_t> p_converter),                                                                 \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleUInt8Variable,                                                                         \
    (const String& p_name, const uint8_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<uint8_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleInt16Variable,                                                                         \
    (const String& p_name, const int16_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<int16_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleUInt16Variable,                                                                        \
    (const String& p_name, const uint16_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                          \
     SerializationConverter_FUNC<uint16_t> p_converter),                                                               \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleInt32Variable,                                                                         \
    (const String& p_name, const int32_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<int32_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleUInt32Variable,                                                                        \
    (const String& p_name, const uint32_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                          \
     SerializationConverter_FUNC<uint32_t> p_converter),                                                               \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleInt64Variable,                                                                         \
    (const String& p_name, const int64_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                           \
     SerializationConverter_FUNC<int64_t> p_converter),                                                                \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleUInt64Variable,                                                                        \
    (const String& p_name, const uint64_t& p_value, bool_t p_hexadecimal, bool_t p_attribute,                          \
     SerializationConverter_FUNC<uint64_t> p_converter),                                                               \
    (p_name, p_value, p_hexadecimal, p_attribute, p_converter), )                                                      \
  X(CHECKED, bool_t, writeSingleFloatVariable,                                                                         \
    (const String& p_name, const float& p_value, bool_t p_attribute, SerializationConverter_FUNC<float> p_converter),  \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  X(CHECKED, bool_t, writeSingleDoubleVariable,                                                                        \
    (const String& p_name, const double& p_value, bool_t p_attribute,                                                  \
     SerializationConverter_FUNC<double> p_converter),                                                                 \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  X(CHECKED, bool_t, writeSingleStringVariable,                                                                        \
    (const String& p_name, const String& p_value, bool_t p_attribute,                                                  \
     SerializationConverter_FUNC<String> p_converter),                                                                 \
    (p_name, p_value, p_attribute, p_converter), )                                                                     \
  /* Text formats put p_valuesPerLine values on a line (0: all on one line). */                                        \
  X(CHECKED, bool_t, writeMultipleBooleanVariables,                                                                    \
    (const String& p_name, uint32_t p_count, const bool_t* p_values, uint32_t p_valuesPerLine),                        \
    (p_name, p_count, p_values, p_valuesPerLine), )                                                                    \
  X(CHECKED, bool_t, writeMultipleInt8Variables,                                                                       \
    (const String& p_name, uint32_t p_count, const int8_t* p_values, uint32_t p_valuesPerLine, bool_t p_hexadecimal),  \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal), )                                                     \
  /* Byte arrays may hold enumeration values: text formats write each through p_converter as */                        \
  /* writeSingleUInt8Variable does (its name, else the number); binary formats ignore it. */                           \
  X(CHECKED, bool_t, writeMultipleUInt8Variables,                                                                      \
    (const String& p_name, uint32_t p_count, const uint8_t* p_values, uint32_t p_valuesPerLine, bool_t p_hexadecimal,  \
     SerializationConverter_FUNC<uint8_t> p_converter),                                                                \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal, p_converter), )                                        \
  X(CHECKED, bool_t, writeMultipleInt16Variables,                                                                      \
    (const String& p_name, uint32_t p_count, const int16_t* p_values, uint32_t p_valuesPerLine, bool_t p_hexadecimal), \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal), )                                                     \
  X(CHECKED, bool_t, writeMultipleUInt16Variables,                                                                     \
    (const String& p_name, uint32_t p_count, const uint16_t* p_values, uint32_t p_valuesPerLine,                       \
     bool_t p_hexadecimal),                                                                                            \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal), )                                                     \
  X(CHECKED, bool_t, writeMultipleInt32Variables,                                                                      \
    (const String& p_name, uint32_t p_count, const int32_t* p_values, uint32_t p_valuesPerLine, bool_t p_hexadecimal), \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal), )                                                     \
  X(CHECKED, bool_t, writeMultipleUInt32Variables,                                                                     \
    (const String& p_name, uint32_t p_count, const uint32_t* p_values, uint32_t p_valuesPerLine,                       \
     bool_t p_hexadecimal),                                                                                            \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal), )                                                     \
  X(CHECKED, bool_t, writeMultipleInt64Variables,                                                                      \
    (const String& p_name, uint32_t p_count, const int64_t* p_values, uint32_t p_valuesPerLine, bool_t p_hexadecimal), \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal), )                                                     \
  X(CHECKED, bool_t, writeMultipleUInt64Variables,                                                                     \
    (const String& p_name, uint32_t p_count, const uint64_t* p_values, uint32_t p_valuesPerLine,                       \
     bool_t p_hexadecimal),                                                                                            \
    (p_name, p_count, p_values, p_valuesPerLine, p_hexadecimal), )                                                     \
  X(CHECKED, bool_t, writeMultipleFloatVariables,                                                                      \
    (const String& p_name, uint32_t p_count, const float* p_values, uint32_t p_valuesPerLine),                         \
    (p_name, p_count, p_values, p_valuesPerLine), )                                                                    \
  X(CHECKED, bool_t, writeMultipleDoubleVariables,                                                                     \
    (const String& p_name, uint32_t p_count, const double* p_values, uint32_t p_valuesPerLine),                        \
    (p_name, p_count, p_values, p_valuesPerLine), )                                                                    \
  X(CHECKED, bool_t, writeMultipleStringVariables,                                                                     \
    (const String& p_name, uint32_t p_count, const String* p_values, uint32_t p_valuesPerLine),                        \
    (p_name, p_count, p_values, p_valuesPerLine), )                                                                    \
  /* The body of a null object where an object would stand (binary formats: an empty class name). */                   \
  X(CHECKED, bool_t, writeNullObject, (), (), )                                                                        \
  /* An empty variable body (zbf: an empty block). */                                                                  \
  X(CHECKED, bool_t, writeEmptyVariable, (), (), )                                                                     \
  X(PLAIN, SerializerReserved*, getSerializerReserved, (), (), const)

// Expands the operation list into the interface and adds the convenience members given as the last
// argument. Member templates cannot be virtual, so they take no place in the frozen dispatch order
// and are compiled into the code that calls them. The members are macro argument text: commas have
// to stay inside parentheses, as they do in the parameter lists, and preprocessor directives must
// not be put among them. A type T used as a structure needs a writeSerialized callable on a const
// value and a name known to zor_getNameAssociatedToType.
ZOR_DECLARE_INTERFACE(ISerializer, IObject, ZOR_SERIALIZER_OPERATIONS,
    // Structure-type fields: plain value types that write themselves (Rect, Vector3 ...) and are
    // stored under their type name, zor_getNameAssociatedToType<T>(). A structure is described once
    // for each value offered when the format asks for it (zbf); the field is then declared with
    // code 254.
    template <typename T>
    bool_t writeHeaderSingleStructureTypeVariable(const String& p_name, const T* p_value, bool_t& p_flag);
    // The value's own passes inside a single variable, which is closed whatever they answer.
    template <typename T>
    bool_t writeSingleStructureTypeVariable(const String& p_name, const T& p_value);
    // Declared as an array (253) of structures (254); each element is offered for description.
    template <typename T>
    bool_t writeHeaderMultipleStructureTypeVariables(const String& p_name, uint32_t p_count, const T* p_values,
                                                      bool_t& p_flag);
    // A null p_values is written as an empty array whatever p_count says. p_valuesPerLine and
    // p_converter are accepted for symmetry with the value families and not used.
    template <typename T>
    bool_t writeMultipleStructureTypeVariables(const String& p_name, uint32_t p_count, const T* p_values,
                                               uint32_t p_valuesPerLine,
                                               std::type_identity_t<SerializationConverter_FUNC<T>> p_converter);

    // Nested objects, held through the static type T of the member (an interface derived from
    // IObject). The header pass describes the object's structure, or that of the placeholder
    // written in its place, and declares the field as an object (255).
    template <typename T>
    bool_t writeHeaderSingleObject(const String& p_name, T* p_object, bool_t& p_flag);
    // The object's class name and class GUID text, then its own fields. An object with a
    // deferred-file path is written as a DeferredFileObject naming the file and, unless this
    // serializer does not save deferred files or the file is read-only, saved to that file (a
    // relative path below the working directory); an object with compression settings as a
    // CompressedObject holding a compressed nested document of it in this serializer's format. A
    // null object writes the null object body.
    template <typename T>
    bool_t writeSingleObject(const String& p_name, T* p_object);
    // Each non-null entry is described as writeHeaderSingleObject describes it; the field is
    // declared as an array (253) of objects (255).
    template <typename T>
    bool_t writeHeaderMultipleObjects(const String& p_name, uint32_t p_count, T** p_objects, bool_t& p_flag);
    // p_count entries, null entries included; a null p_objects is written as an empty array.
    template <typename T>
    bool_t writeMultipleObjects(const String& p_name, uint32_t p_count, T** p_objects);
    // A whole data document: the header pass when the format wants one, the XML declaration record
    // for XML, the header record "fileHeader" and the object "fileObject". False for a null object,
    // with nothing written.
    bool_t writeHeaderAndObjectToFile(FileFormatHeader& p_header, IObject* p_object);)

template <typename T>
bool_t ISerializer::writeHeaderSingleObject(const String& p_name, T* p_object, bool_t& p_flag) {
  // Built here and not in the helper, so that the module and function macros expand in this
  // template. The module name is therefore the one in force where the header is included, not one
  // fixed for the interface.
  const ObjectEntryContext context = {ZOR_MODULE_NAME, ZOR_FUNCTION, nullptr};
  // Description comes before the declaration below, so the structure is offered to the format
  // before a field refers to it. The helper also gets null objects, as this method makes no test
  // of its own. Its answer is not used: the field is declared whatever happened during
  // description, and what the helper has to report to the caller travels through p_flag.
  zor_describeObjectEntry(this, p_object, p_flag, context);
  // The 0 means that this is no array, so there is no item type. The type name stays empty, unlike
  // in the structure methods, which pass theirs: T is just the static type of the member, and the
  // class of the actual object is recorded with its value, through beginWriteSingleObject.
  return writeHeaderVariable(p_name, 255, 0, String());
}

// Value-pass partner of writeHeaderSingleObject. It opens no frame itself: the helper receives the
// field name and does the framing along with the choice between plain, deferred, compressed and
// null forms. A change to those forms thus belongs in the helper, where the array items can share
// it.
template <typename T>
bool_t ISerializer::writeSingleObject(const String& p_name, T* p_object) {
  // Same three-part context as in the describing method, with the function macro now expanding in
  // the writing one.
  const ObjectEntryContext context = {ZOR_MODULE_NAME, ZOR_FUNCTION, nullptr};
  // The null case goes through as it is, and the helper's answer becomes the result, so a failure
  // deep inside a nested object reaches the caller as FALSE.
  return zor_writeObjectEntry(this, p_name, p_object, context);
}

// Describes the entries one after the other and then declares one array field for them. Entries
// may be of different classes behind the same T, which is why the whole array is walked and not
// just its first entry.
template <typename T>
bool_t ISerializer::writeHeaderMultipleObjects(const String& p_name, uint32_t p_count, T** p_objects,
                                               bool_t& p_flag) {
  const ObjectEntryContext context = {ZOR_MODULE_NAME, ZOR_FUNCTION, nullptr};
  // The null test sits in the loop condition, so a null array with p_count 4 describes nothing and
  // still reaches the declaration below. Without it, p_objects[0] would be read through a null
  // pointer.
  for (uint32_t i = 0; p_objects != nullptr && i < p_count; ++i) {
    // Null entries are handed over too, so the decision about them lies in the helper. The entries
    // share the caller's p_flag: a value set while describing entry 0 is still there when entry 1
    // is described, and remains for the caller after the loop. As in the single case, the helper's
    // answer does not stop the work.
    zor_describeObjectEntry(this, p_objects[i], p_flag, context);
  }
  // The pair 253 and 255 reads as "array whose items are objects". The item code must be the one
  // writeMultipleObjects passes when it opens the array, or the header would describe something
  // other than the values that follow. The declaration carries no count; that is given in the
  // value pass.
  return writeHeaderVariable(p_name, 253, 255, String());
}

// Writes one array frame with an item for each entry, and stops at the first failure. Once the
// array has been opened, it is closed on every way out, so the serializer's nesting stays balanced
// even when FALSE is returned. Items written before a failure are not taken back here, so FALSE
// means that the output holds an incomplete array.
template <typename T>
bool_t ISerializer::writeMultipleObjects(const String& p_name, uint32_t p_count, T** p_objects) {
  const ObjectEntryContext context = {ZOR_MODULE_NAME, ZOR_FUNCTION, nullptr};
  // The array frame is opened and closed through this pointer, while the items below are given
  // this, as the other object helpers are. Keep the begin and both end calls on the same pointer,
  // so that the frame that was opened is the one that gets closed.
  ISerializer* tli = zor_getEntrySerializer(this);
  // The count announced here has to equal the number of items the loop writes. With p_count 3 and
  // a valid pointer, 3 is announced and items 0 to 2 follow; with p_count 3 and a null pointer, 0
  // is announced and the loop does not run. A caller therefore need not clear its count when it
  // has no array.
  if (!tli->beginWriteMultipleVariables(p_name, p_objects != nullptr ? p_count : 0, 255)) {
    // No end call on this path: the array was not opened, and closing would end a frame that
    // belongs to the caller.
    return FALSE;
  }
  // Repeats the null test used for the count, so that the two agree. If one were changed alone,
  // the announced number and the written items would differ.
  for (uint32_t i = 0; p_objects != nullptr && i < p_count; ++i) {
    // A null entry keeps its place and index. For the entries A, null, B the count is 3 and the
    // items are 0, 1 and 2, with item 1 standing for the null; skipping it would shift B and leave
    // the array one item short of its count.
    if (!zor_writeObjectItem(this, i, p_objects[i], context)) {
      // Closes the array only. The item's own frame is the business of zor_writeObjectItem, which
      // gets the index and opens it, so no item end call appears here.
      tli->endWriteMultipleVariables();
      return FALSE;
    }
  }
  // Also reached by the empty array, which is thus an opened and closed frame without items and
  // counts as a success.
  tli->endWriteMultipleVariables();
  return TRUE;
}

// Describes the structure from a live value, because the fields are declared by the value's own
// writeSerialized and not by a separate table. For that reason a null p_value cannot be described;
// the field is still declared under its type name. No context is built here, as structures do not
// pass through the object helpers.
template <typename T>
bool_t ISerializer::writeHeaderSingleStructureTypeVariable(const String& p_name, const T* p_value, bool_t& p_flag) {
  // Fetched once, so that the structure's description and the field's declaration below carry the
  // same name. That name is what ties the two together in the header.
  const String& typeName = zor_getNameAssociatedToType<T>();
  // The order of the tests matters: a null value must not open a structure, since there would be
  // nothing to declare its fields and it would have to be closed again empty. When the format
  // answers FALSE, because it wants no description now, neither the fields nor the end call
  // follow.
  if (p_value != nullptr && beginWriteHeaderStructure(typeName)) {
    // TRUE selects the header pass, in which the value declares its fields instead of writing
    // them. The same function is called with FALSE in the value pass, so a structure keeps both
    // lists in one place. The answer is not examined; p_flag is the caller's variable and carries
    // out whatever the value sets in it.
    p_value->writeSerialized(this, TRUE, p_flag);
    // Pairs with the begin in the condition and runs whatever writeSerialized answered, so that
    // the field declaration below is not made inside the structure.
    endWriteHeaderStructure();
  }
  // Runs even when the structure was not described just now, since the field belongs to the
  // enclosing structure and has to be listed there. The 0 is the item type of a non-array, and the
  // name tells which structure the code 254 refers to.
  return writeHeaderVariable(p_name, 254, 0, typeName);
}

// Takes a reference, so there is no null form of a single structure in the value pass, although
// the describing method accepts a null pointer. The fields are written by the value itself between
// the begin and end calls, and nest inside the named variable.
template <typename T>
bool_t ISerializer::writeSingleStructureTypeVariable(const String& p_name, const T& p_value) {
  // FALSE marks an ordinary variable, not the XML declaration record. If the variable cannot be
  // opened, the method leaves at once without the end call, because there is no frame of its own
  // to close.
  if (!beginWriteSingleVariable(p_name, FALSE)) {
    return FALSE;
  }
  // writeSerialized takes its flag by reference in both passes, so one has to be supplied here
  // too. This method has no flag parameter, and what the value puts into this one is dropped on
  // return.
  bool_t flag = FALSE;
  // The answer is kept instead of returned directly, because the variable still has to be closed.
  // An early return here would leave it open, and the caller's next write would land inside it.
  const bool_t written = p_value.writeSerialized(this, FALSE, flag);
  endWriteSingleVariable();
  // The value's own answer, so a field that could not be written makes the whole call fail
  // although the frame was closed properly.
  return written;
}

// Array form of the description above. All elements have the type T and thus one type name, so
// what differs between them can only be the fields they choose to declare. Whether an element is
// really described is left to the format's answer.
template <typename T>
bool_t ISerializer::writeHeaderMultipleStructureTypeVariables(const String& p_name, uint32_t p_count,
                                                              const T* p_values, bool_t& p_flag) {
  const String& typeName = zor_getNameAssociatedToType<T>();
  // A null or empty array skips the loop and leaves just the field declaration. The structure's
  // name is then given without any description made by this call.
  for (uint32_t i = 0; p_values != nullptr && i < p_count; ++i) {
    // Asked again for each element and not just once before the loop. With three elements and a
    // format that answers TRUE for the first alone, element 0 declares its fields and elements 1
    // and 2 are passed over without an end call, since the begin and the end stand or fall
    // together.
    if (beginWriteHeaderStructure(typeName)) {
      // Header pass again, with the one p_flag of the caller shared by the elements. As the answer
      // is ignored, an element that fails does not keep the later ones from being offered.
      p_values[i].writeSerialized(this, TRUE, p_flag);
      endWriteHeaderStructure();
    }
  }
  // Here the item type is the structure code and the type name belongs to the items, not to the
  // array. An array of Rect, for instance, is declared as 253 with items 254 and the name
  // registered for Rect.
  return writeHeaderVariable(p_name, 253, 254, typeName);
}

// Writes an array frame and, inside it, an item frame around each structure. The last two
// parameters are unnamed because nothing reads them. The converter's type is wrapped in
// std::type_identity_t to keep it out of template argument deduction: T is then found from
// p_values alone, and a caller can pass nullptr for the converter, which could not be matched
// against a function type that depends on T. The methods used are called directly on this, unlike
// the array frame of writeMultipleObjects.
template <typename T>
bool_t ISerializer::writeMultipleStructureTypeVariables(const String& p_name, uint32_t p_count, const T* p_values,
                                                        uint32_t, std::type_identity_t<SerializationConverter_FUNC<T>>) {
  // Handled before p_count is looked at, so a null pointer with a count of 7 gives an array of 0
  // items and no element is read. The field is still present in the output, as the description
  // pass has declared it regardless of the pointer.
  if (p_values == nullptr) {
    // The item code 254 is given even without items, so that the empty array has the same type as
    // a filled one and as the header declaration.
    if (!beginWriteMultipleVariables(p_name, 0, 254)) {
      return FALSE;
    }
    // The empty frame has to be closed like any other; returning straight after the begin would
    // place the next field inside this array.
    endWriteMultipleVariables();
    return TRUE;
  }
  // A valid pointer with p_count 0 comes this way, and the result is the same empty array as in
  // the null case, because the loop below makes no turn. Otherwise p_count must not exceed the
  // number of elements behind p_values, as it is both the announced count and the loop limit.
  if (!beginWriteMultipleVariables(p_name, p_count, 254)) {
    return FALSE;
  }
  for (uint32_t i = 0; i < p_count; ++i) {
    // Items are opened by position instead of by name. The indexes run from 0 to p_count - 1
    // without gaps, in agreement with the count given when the array was opened.
    if (!beginWriteSingleVariableItem(i)) {
      // Just the array is closed here: the item failed to open, so an item end call would have no
      // partner.
      endWriteMultipleVariables();
      return FALSE;
    }
    // Declared inside the loop, so that each element starts with FALSE and cannot see what the one
    // before it left in the flag. This differs from the description pass, where the elements share
    // the caller's flag.
    bool_t flag = FALSE;
    // FALSE selects the value pass. The answer is stored because two frames are open at this
    // point, the item and the array, and both have to be closed before the method may leave.
    const bool_t written = p_values[i].writeSerialized(this, FALSE, flag);
    // Comes before the test of the answer, so the item is closed on success and on failure alike.
    // The order is inner frame first: closing the array while the item is open would break the
    // nesting.
    endWriteSingleVariableItem();
    // If element 2 of 5 fails, elements 0 and 1 are complete, item 2 is closed with whatever it
    // had written, and elements 3 and 4 are not attempted. The count of 5 has been announced by
    // then, so the caller has to take FALSE as a failure of the document and not of one element.
    if (!written) {
      endWriteMultipleVariables();
      return FALSE;
    }
  }
  // Normal end, reached after p_count complete items; the failure paths above have made their own
  // end call, so the array is closed once on each path.
  endWriteMultipleVariables();
  return TRUE;
}

}  // namespace zor

// Ties the interface to its registered name and identifier for code that looks up interface traits
// by type. It stands after the closing brace of the namespace, though it names ISerializer without
// a qualifier, so it should stay at global scope and below the declaration of the interface.
ZOR_INTERFACE_TRAITS_BY_GUID(ISerializer, "Serializer", Core, SERIALIZER)
