// What the reflection and serialization services of the math, colour and layout values share: a
// type's field-name table (the keys of its serialized fields, which are also the names its field
// paths use), the per-field rules for reading, writing and declaring fields of a number type, and
// the driver of the passes.
//
// Text formats (XML, JSON) get a value in two passes: every number field in the attribute pass and
// nested content in the second, so all attributes of an element come before its children. Raw and
// zbf get each field once, in field order. The serializer's own header mode declares the fields
// instead of writing them.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

// A value type keeps one table, built on first use and read-only afterwards. The map of cases is
// never freed and lives until the process ends; the keys live as long as the table, which the
// math values hold as a function-local static and the layout values make with new and never
// destroy, so that they serve until the very end of the process.
template <unsigned int N>
class ValueFieldNames {
 public:
  static constexpr unsigned int NO_CASE = 0xFFFFFFFFu;

  explicit ValueFieldNames(const char* (&p_names)[N]) : m_cases(String::createMapOfStringCases(N, p_names)) {
    for (unsigned int i = 0; i < N; ++i) {
      m_keys[i] = p_names[i];
    }
  }
  ValueFieldNames(const ValueFieldNames&) = delete;
  ValueFieldNames& operator=(const ValueFieldNames&) = delete;

  const String& getKey(unsigned int p_case) const { return m_keys[p_case]; }

  // The case of the path's root (the text before its first '.'), matched exactly, or NO_CASE.
  // p_rest receives the text after that '.' (empty without one); p_elementIndex the number in
  // brackets of a root that matched an indexed name ("v[3]" for "v[i]"), else it is left alone.
  unsigned int findCase(const String& p_path, unsigned int& p_elementIndex, String& p_rest) const {
    String root;
    return findCase(p_path, p_elementIndex, p_rest, root);
  }
  // The same, handing out the root as well.
  unsigned int findCase(const String& p_path, unsigned int& p_elementIndex, String& p_rest, String& p_root) const {
    String::getStringPathRoot(p_path, p_root, p_rest);
    return String::getCaseFromString(p_root, p_elementIndex, *m_cases);
  }
  // For tables without indexed names.
  unsigned int findCase(const String& p_path, String& p_rest) const {
    unsigned int elementIndex = 0;
    return findCase(p_path, elementIndex, p_rest);
  }

 private:
  String m_keys[N];
  HashMap<String, unsigned int>* m_cases;
};

// The serializer operations of each number type. The found flag of a read is never looked at: an
// absent field keeps its value and the read goes on as far as the deserializer reports success.
struct ValueServices {
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, int32_t& p_field) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt32Variable(p_key, found, p_field, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_field) {
    bool_t found = FALSE;
    return p_deserializer->readSingleUInt32Variable(p_key, found, p_field, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, int64_t& p_field) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt64Variable(p_key, found, p_field, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_field) {
    bool_t found = FALSE;
    return p_deserializer->readSingleUInt64Variable(p_key, found, p_field, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, float& p_field) {
    bool_t found = FALSE;
    return p_deserializer->readSingleFloatVariable(p_key, found, p_field, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, double& p_field) {
    bool_t found = FALSE;
    return p_deserializer->readSingleDoubleVariable(p_key, found, p_field, nullptr);
  }

  // Numbers go out as attributes, integers in decimal.
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const int32_t& p_field) {
    return p_serializer->writeSingleInt32Variable(p_key, p_field, FALSE, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const uint32_t& p_field) {
    return p_serializer->writeSingleUInt32Variable(p_key, p_field, FALSE, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const int64_t& p_field) {
    return p_serializer->writeSingleInt64Variable(p_key, p_field, FALSE, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const uint64_t& p_field) {
    return p_serializer->writeSingleUInt64Variable(p_key, p_field, FALSE, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const float& p_field) {
    return p_serializer->writeSingleFloatVariable(p_key, p_field, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const double& p_field) {
    return p_serializer->writeSingleDoubleVariable(p_key, p_field, TRUE, nullptr);
  }

  // The pass-through flag goes on unchanged; the values never set or read it.
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const int32_t& p_field,
                                 bool_t& p_flag) {
    return p_serializer->writeHeaderSingleInt32Variable(p_key, p_field, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const uint32_t& p_field,
                                 bool_t& p_flag) {
    return p_serializer->writeHeaderSingleUInt32Variable(p_key, p_field, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const int64_t& p_field,
                                 bool_t& p_flag) {
    return p_serializer->writeHeaderSingleInt64Variable(p_key, p_field, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const uint64_t& p_field,
                                 bool_t& p_flag) {
    return p_serializer->writeHeaderSingleUInt64Variable(p_key, p_field, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const float& p_field, bool_t& p_flag) {
    return p_serializer->writeHeaderSingleFloatVariable(p_key, p_field, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const double& p_field,
                                 bool_t& p_flag) {
    return p_serializer->writeHeaderSingleDoubleVariable(p_key, p_field, p_flag);
  }

  // Arrays of floating elements: the matrices' single field.
  static bool_t readArrayField(IDeserializer* p_deserializer, const String& p_key, uint32_t p_count, float* p_field) {
    bool_t found = FALSE;
    return p_deserializer->readMultipleFloatVariables(p_key, found, p_count, p_field, nullptr);
  }
  static bool_t readArrayField(IDeserializer* p_deserializer, const String& p_key, uint32_t p_count, double* p_field) {
    bool_t found = FALSE;
    return p_deserializer->readMultipleDoubleVariables(p_key, found, p_count, p_field, nullptr);
  }
  static bool_t writeArrayField(ISerializer* p_serializer, const String& p_key, uint32_t p_count, const float* p_field,
                                uint32_t p_valuesPerLine) {
    return p_serializer->writeMultipleFloatVariables(p_key, p_count, p_field, p_valuesPerLine);
  }
  static bool_t writeArrayField(ISerializer* p_serializer, const String& p_key, uint32_t p_count, const double* p_field,
                                uint32_t p_valuesPerLine) {
    return p_serializer->writeMultipleDoubleVariables(p_key, p_count, p_field, p_valuesPerLine);
  }
  static bool_t writeHeaderArrayField(ISerializer* p_serializer, const String& p_key, uint32_t p_count,
                                      const float* p_field, bool_t& p_flag) {
    return p_serializer->writeHeaderMultipleFloatVariables(p_key, p_count, p_field, p_flag);
  }
  static bool_t writeHeaderArrayField(ISerializer* p_serializer, const String& p_key, uint32_t p_count,
                                      const double* p_field, bool_t& p_flag) {
    return p_serializer->writeHeaderMultipleDoubleVariables(p_key, p_count, p_field, p_flag);
  }

  // ---- A run of M number fields of one type, keyed by the table's cases from p_firstCase on;
  // the forms without a first case take the whole table. ----

  // Stops at the first failed read: the fields before it keep what was read, the rest their old
  // contents.
  template <typename T, unsigned int N, unsigned int M>
  static bool_t readFields(IDeserializer* p_deserializer, const ValueFieldNames<N>& p_names, unsigned int p_firstCase,
                           T* const (&p_fields)[M]) {
    for (unsigned int i = 0; i < M; ++i) {
      if (!readField(p_deserializer, p_names.getKey(p_firstCase + i), *p_fields[i])) {
        return FALSE;
      }
    }
    return TRUE;
  }
  template <typename T, unsigned int N>
  static bool_t readFields(IDeserializer* p_deserializer, const ValueFieldNames<N>& p_names, T* const (&p_fields)[N]) {
    return readFields(p_deserializer, p_names, 0, p_fields);
  }

  // One pass: every field declared in header mode; in value mode a field goes out when the format
  // is binary or this is the attribute pass.
  template <typename T, unsigned int N, unsigned int M>
  static bool_t writeFields(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t& p_flag,
                            const ValueFieldNames<N>& p_names, unsigned int p_firstCase,
                            const T* const (&p_fields)[M]) {
    for (unsigned int i = 0; i < M; ++i) {
      if (!writeNumberField(p_serializer, p_attributePass, p_header, p_flag, p_names.getKey(p_firstCase + i),
                            *p_fields[i])) {
        return FALSE;
      }
    }
    return TRUE;
  }
  // The pass rule of one number field: declared in header mode; in value mode written when the
  // format is binary or this is the attribute pass.
  template <typename T>
  static bool_t writeNumberField(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t& p_flag,
                                 const String& p_key, const T& p_field) {
    if (p_header) {
      return writeHeaderField(p_serializer, p_key, p_field, p_flag);
    }
    if (p_serializer->isBinary() || p_attributePass) {
      return writeField(p_serializer, p_key, p_field);
    }
    return TRUE;
  }
  template <typename T, unsigned int N>
  static bool_t writeFields(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t& p_flag,
                            const ValueFieldNames<N>& p_names, const T* const (&p_fields)[N]) {
    return writeFields(p_serializer, p_attributePass, p_header, p_flag, p_names, 0, p_fields);
  }

  // A field is a leaf: its name with nothing after it (but an optional trailing '.') gives a new
  // reference of the field's own code, owned by the caller; everything else gives null.
  template <typename T, unsigned int N>
  static VariableReference* referFields(const ValueFieldNames<N>& p_names, const String& p_path,
                                        T* const (&p_fields)[N]) {
    String rest;
    const unsigned int fieldCase = p_names.findCase(p_path, rest);
    if (fieldCase >= N) {
      return nullptr;
    }
    return referField(*p_fields[fieldCase], rest);
  }
  // The leaf rule for one field whose name matched, given what followed the name.
  template <typename F>
  static VariableReference* referField(F& p_field, const String& p_rest) {
    if (p_rest.getLength() != 0) {
      return nullptr;
    }
    return new VariableReference(zor_getVariableTypeEnum<F>(), &p_field);
  }

  // ---- A value made of one array field of C floating elements (the matrices' "v"), whose table
  // holds the array's name (case 0) and its indexed form "<name>[i]" (case 1). ----

  // The name alone refers to the first element, "<name>[i]" with a decimal i < C to element i;
  // both with the element's code. Anything else (another name, an index that is too large, not
  // decimal or followed by more text, a path that goes on) gives null.
  template <typename T, unsigned int C>
  static VariableReference* referArray(const ValueFieldNames<2>& p_names, const String& p_path, T (&p_array)[C]) {
    String root;
    String rest;
    unsigned int elementIndex = 0;
    const unsigned int fieldCase = p_names.findCase(p_path, elementIndex, rest, root);
    if (rest.getLength() != 0) {
      return nullptr;
    }
    if (fieldCase == 0) {
      return new VariableReference(zor_getVariableTypeEnum<T>(), &p_array[0]);
    }
    if (fieldCase == 1 && parseElementIndex(root, p_names.getKey(0).getLength(), C, elementIndex)) {
      return new VariableReference(zor_getVariableTypeEnum<T>(), &p_array[elementIndex]);
    }
    return nullptr;
  }

  // The index of a root "<name>[digits]" whose name is p_nameLength bytes long, when it is below
  // p_count. The case lookup alone would also take "v[2]x", "v[]" or "v[abc]" (as 0) and wrap
  // indexes past 32 bits.
  static bool_t parseElementIndex(const String& p_root, size_t p_nameLength, unsigned int p_count,
                                  unsigned int& p_index) {
    const char* text = p_root.getData();
    const size_t length = p_root.getLength();
    if (length < p_nameLength + 3 || text[p_nameLength] != '[' || text[length - 1] != ']') {
      return FALSE;
    }
    unsigned int index = 0;
    for (size_t i = p_nameLength + 1; i + 1 < length; ++i) {
      if (text[i] < '0' || text[i] > '9') {
        return FALSE;
      }
      index = index * 10 + static_cast<unsigned int>(text[i] - '0');
      if (index >= p_count) {
        return FALSE;
      }
    }
    p_index = index;
    return TRUE;
  }

  // The array is element content, not an attribute: text formats get it in the second pass, the
  // binary ones in their single pass; the format is not asked.
  template <typename T, unsigned int C>
  static bool_t writeArray(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t& p_flag,
                           const String& p_key, const T (&p_array)[C], uint32_t p_valuesPerLine) {
    if (p_header) {
      return writeHeaderArrayField(p_serializer, p_key, C, p_array, p_flag);
    }
    if (p_attributePass) {
      return TRUE;
    }
    return writeArrayField(p_serializer, p_key, C, p_array, p_valuesPerLine);
  }

  // The passes of writeSerialized: p_level(attributePass) with TRUE then FALSE for text formats
  // (the second is skipped when the first fails), once with FALSE for binary ones.
  template <typename F>
  static bool_t writeInPasses(ISerializer* p_serializer, F p_level) {
    if (!p_serializer->isBinary()) {
      if (!p_level(TRUE)) {
        return FALSE;
      }
    }
    return p_level(FALSE);
  }
  // The same over a value's own level, writeSerialized_This.
  template <typename V>
  static bool_t writeInPasses(const V& p_value, ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) {
    return writeInPasses(p_serializer, [&](bool_t p_attributePass) {
      return p_value.writeSerialized_This(p_serializer, p_attributePass, p_header, p_flag);
    });
  }
};

// How a value's number fields are read, written and reached by path (see ComponentFields).
struct NumberFieldRules {
  template <typename T>
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, T& p_field) {
    return ValueServices::readField(p_deserializer, p_key, p_field);
  }
  template <typename T>
  static bool_t write(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_header, bool_t& p_flag,
                      const String& p_key, const T& p_field) {
    return ValueServices::writeNumberField(p_serializer, p_attributePass, p_header, p_flag, p_key, p_field);
  }
  template <typename T>
  static VariableReference* refer(T& p_field, const String& p_rest) {
    return ValueServices::referField(p_field, p_rest);
  }
};

}  // namespace zor
