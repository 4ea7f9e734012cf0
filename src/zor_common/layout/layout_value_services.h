// What the common services of every layout value share: a type's process-wide key strings and
// field-name table, the reflection step that hands out a reference to a field, and the reading and
// writing of one field under the pass rules of the serializers. Text formats get two passes
// (numbers and enums first, nested values second, so that every attribute of a value's element
// comes before its children); raw and zbf get one.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/text/type_names.h"
#include "zor_common/variant/variable_reference.h"

namespace zor {

// The keys of a type's fields in declaration order, which are also their reflection names. Each
// type makes one with new on first use and keeps it until the process ends.
template <unsigned int N>
class LayoutFieldNames {
 public:
  static constexpr unsigned int NO_CASE = 0xFFFFFFFFu;

  explicit LayoutFieldNames(const char* (&p_names)[N]) : m_cases(String::createMapOfStringCases(N, p_names)) {
    for (unsigned int i = 0; i < N; ++i) {
      m_keys[i] = p_names[i];
    }
  }
  LayoutFieldNames(const LayoutFieldNames&) = delete;
  LayoutFieldNames& operator=(const LayoutFieldNames&) = delete;

  const String& getKey(unsigned int p_case) const { return m_keys[p_case]; }

  // The case of the path's root, the text before its first '.', matched exactly; NO_CASE when the
  // root is no field name. p_rest receives the text after the '.' (empty without one).
  unsigned int findCase(const String& p_path, String& p_rest) const {
    String root;
    String::getStringPathRoot(p_path, root, p_rest);
    unsigned int index = 0;
    return String::getCaseFromString(root, index, *m_cases);
  }

 private:
  String m_keys[N];
  HashMap<String, unsigned int>* m_cases;
};

// How a layout value reaches the services of a value it nests or derives from: that value's own
// members, except for the math vectors, whose field level (keys and reflection names "x", "y" and
// "z", each a number of T's kind) is given at the end of this header.
template <typename M>
struct LayoutMemberServices {
  static VariableReference* getVariableReferenceByPath(M& p_member, const String& p_path) {
    return p_member.getVariableReferenceByPath(p_path);
  }
  static bool_t readSerialized(M& p_member, IDeserializer* p_deserializer) {
    return p_member.readSerialized(p_deserializer);
  }
  static bool_t writeSerialized(const M& p_member, ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) {
    return p_member.writeSerialized(p_serializer, p_header, p_flag);
  }
};

struct LayoutSerialization {
  // The serializers' own kind code of a nested structure in a structure description.
  static constexpr uint8_t STRUCTURE_KIND = 254;

  static bool_t writesPlainFields(ISerializer* p_serializer, bool_t p_firstPass) {
    return (p_serializer->isBinary() || p_firstPass) ? TRUE : FALSE;
  }
  static bool_t writesNestedMembers(ISerializer* p_serializer, bool_t p_firstPass) {
    return (p_serializer->isBinary() || !p_firstPass) ? TRUE : FALSE;
  }

  // The two-pass driver: p_level(firstPass) once with FALSE for the binary formats, twice (TRUE,
  // then FALSE) for the text formats; a failed pass ends the write.
  template <typename F>
  static bool_t writeInPasses(ISerializer* p_serializer, F p_level) {
    bool_t firstPass = p_serializer->isBinary() ? FALSE : TRUE;
    for (;;) {
      if (!p_level(firstPass)) {
        return FALSE;
      }
      if (!firstPass) {
        return TRUE;
      }
      firstPass = FALSE;
    }
  }

  // ---- Structure description (header mode): every field, whatever the pass. ----
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const int& p_value, bool_t& p_flag) {
    return p_serializer->writeHeaderSingleInt32Variable(p_key, p_value, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const long& p_value, bool_t& p_flag) {
    return p_serializer->writeHeaderSingleInt64Variable(p_key, p_value, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const float& p_value, bool_t& p_flag) {
    return p_serializer->writeHeaderSingleFloatVariable(p_key, p_value, p_flag);
  }
  static bool_t writeHeaderField(ISerializer* p_serializer, const String& p_key, const double& p_value,
                                 bool_t& p_flag) {
    return p_serializer->writeHeaderSingleDoubleVariable(p_key, p_value, p_flag);
  }
  static bool_t writeHeaderEnumField(ISerializer* p_serializer, const String& p_key, const uint8_t& p_value,
                                     bool_t& p_flag) {
    return p_serializer->writeHeaderSingleUInt8Variable(p_key, p_value, p_flag);
  }
  // The member's type is described first when the serializer has not described it yet; the
  // result of that description is not looked at.
  template <typename M>
  static bool_t writeHeaderMember(ISerializer* p_serializer, const String& p_key, const M& p_member, bool_t& p_flag) {
    const String& typeName = zor_getNameAssociatedToType<M>();
    if (p_serializer->beginWriteHeaderStructure(typeName)) {
      LayoutMemberServices<M>::writeSerialized(p_member, p_serializer, TRUE, p_flag);
      p_serializer->endWriteHeaderStructure();
    }
    return p_serializer->writeHeaderVariable(p_key, STRUCTURE_KIND, 0, typeName);
  }

  // ---- Values: numbers and enums as properties (XML attributes). ----
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const int& p_value) {
    return p_serializer->writeSingleInt32Variable(p_key, p_value, FALSE, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const long& p_value) {
    return p_serializer->writeSingleInt64Variable(p_key, p_value, FALSE, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const float& p_value) {
    return p_serializer->writeSingleFloatVariable(p_key, p_value, TRUE, nullptr);
  }
  static bool_t writeField(ISerializer* p_serializer, const String& p_key, const double& p_value) {
    return p_serializer->writeSingleDoubleVariable(p_key, p_value, TRUE, nullptr);
  }
  // Text formats store the converter's name of the byte, or its number when it has none.
  static bool_t writeEnumField(ISerializer* p_serializer, const String& p_key, uint8_t p_value,
                               SerializationConverter_FUNC<uint8_t> p_converter) {
    const uint8_t byte = p_value;
    return p_serializer->writeSingleUInt8Variable(p_key, byte, FALSE, TRUE, p_converter);
  }
  // A nested member opens a variable of its own (XML: a child element).
  template <typename M>
  static bool_t writeMember(ISerializer* p_serializer, const String& p_key, const M& p_member) {
    if (!p_serializer->beginWriteSingleVariable(p_key, FALSE)) {
      return FALSE;
    }
    bool_t flag = FALSE;
    const bool_t result = LayoutMemberServices<M>::writeSerialized(p_member, p_serializer, FALSE, flag);
    p_serializer->endWriteSingleVariable();
    return result;
  }

  // ---- Reading: never resets first. A number or member whose key is missing keeps its value. ----
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, int& p_value) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt32Variable(p_key, found, p_value, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, long& p_value) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt64Variable(p_key, found, p_value, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, float& p_value) {
    bool_t found = FALSE;
    return p_deserializer->readSingleFloatVariable(p_key, found, p_value, nullptr);
  }
  static bool_t readField(IDeserializer* p_deserializer, const String& p_key, double& p_value) {
    bool_t found = FALSE;
    return p_deserializer->readSingleDoubleVariable(p_key, found, p_value, nullptr);
  }
  // An enum whose key is missing becomes 0; on a failed read the field keeps its value.
  static bool_t readEnumField(IDeserializer* p_deserializer, const String& p_key, uint8_t& p_value,
                              SerializationConverter_FUNC<uint8_t> p_converter) {
    bool_t found = FALSE;
    uint8_t byte = 0;
    if (!p_deserializer->readSingleUInt8Variable(p_key, found, byte, p_converter)) {
      return FALSE;
    }
    p_value = byte;
    return TRUE;
  }
  // A failed read of the member's content ends at once, without leaving the variable.
  template <typename M>
  static bool_t readMember(IDeserializer* p_deserializer, const String& p_key, M& p_member) {
    bool_t present = FALSE;
    if (!p_deserializer->beginReadSingleVariable(p_key, present)) {
      return FALSE;
    }
    if (!present) {
      return TRUE;
    }
    if (!LayoutMemberServices<M>::readSerialized(p_member, p_deserializer)) {
      return FALSE;
    }
    p_deserializer->endReadSingleVariable();
    return TRUE;
  }

  // ---- Levels made of numbers alone: p_count fields of T under the keys from p_firstCase on. ----
  template <typename T, unsigned int N>
  static bool_t writeNumberFields(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                                  const LayoutFieldNames<N>& p_names, unsigned int p_firstCase,
                                  const T* const* p_fields, unsigned int p_count) {
    if (p_header) {
      for (unsigned int i = 0; i < p_count; ++i) {
        if (!writeHeaderField(p_serializer, p_names.getKey(p_firstCase + i), *p_fields[i], p_flag)) {
          return FALSE;
        }
      }
      return TRUE;
    }
    if (!writesPlainFields(p_serializer, p_firstPass)) {
      return TRUE;
    }
    for (unsigned int i = 0; i < p_count; ++i) {
      if (!writeField(p_serializer, p_names.getKey(p_firstCase + i), *p_fields[i])) {
        return FALSE;
      }
    }
    return TRUE;
  }
  template <typename T, unsigned int N>
  static bool_t readNumberFields(IDeserializer* p_deserializer, const LayoutFieldNames<N>& p_names,
                                 unsigned int p_firstCase, T* const* p_fields, unsigned int p_count) {
    for (unsigned int i = 0; i < p_count; ++i) {
      if (!readField(p_deserializer, p_names.getKey(p_firstCase + i), *p_fields[i])) {
        return FALSE;
      }
    }
    return TRUE;
  }
  // The field of the path among p_count number fields named from case 0 on.
  template <typename T, unsigned int N>
  static VariableReference* referNumberFields(const LayoutFieldNames<N>& p_names, const String& p_path,
                                              T* const* p_fields, unsigned int p_count) {
    String rest;
    const unsigned int fieldCase = p_names.findCase(p_path, rest);
    if (fieldCase >= p_count) {
      return nullptr;
    }
    return referField(*p_fields[fieldCase], rest);
  }

  // ---- Reflection. ----
  // A number or enum field: a reference of the field's own code, unless the path goes on.
  template <typename F>
  static VariableReference* referField(F& p_field, const String& p_rest) {
    if (p_rest.getLength() != 0) {
      return nullptr;
    }
    return new VariableReference(zor_getVariableTypeEnum<F>(), &p_field);
  }
  // A nested member: the member itself, or what its own reflection gives for the rest.
  template <typename M>
  static VariableReference* referMember(M& p_member, const String& p_rest) {
    if (p_rest.getLength() == 0) {
      return new VariableReference(zor_getVariableTypeEnum<M>(), &p_member);
    }
    return LayoutMemberServices<M>::getVariableReferenceByPath(p_member, p_rest);
  }
};

// The math vectors' field level.
template <typename T>
struct LayoutMemberServices<Vector2<T>> {
  static const LayoutFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"x", "y"};
    static const LayoutFieldNames<2>* const s_fieldNames = new LayoutFieldNames<2>(s_names);
    return *s_fieldNames;
  }
  static VariableReference* getVariableReferenceByPath(Vector2<T>& p_vector, const String& p_path) {
    T* const fields[] = {&p_vector.x, &p_vector.y};
    return LayoutSerialization::referNumberFields(getFieldNames(), p_path, fields, 2);
  }
  static bool_t readSerialized_This(Vector2<T>& p_vector, IDeserializer* p_deserializer) {
    T* const fields[] = {&p_vector.x, &p_vector.y};
    return LayoutSerialization::readNumberFields(p_deserializer, getFieldNames(), 0, fields, 2);
  }
  static bool_t readSerialized(Vector2<T>& p_vector, IDeserializer* p_deserializer) {
    return readSerialized_This(p_vector, p_deserializer);
  }
  static bool_t writeSerialized_This(const Vector2<T>& p_vector, ISerializer* p_serializer, bool_t p_firstPass,
                                     bool_t p_header, bool_t& p_flag) {
    const T* const fields[] = {&p_vector.x, &p_vector.y};
    return LayoutSerialization::writeNumberFields(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), 0,
                                                  fields, 2);
  }
  static bool_t writeSerialized(const Vector2<T>& p_vector, ISerializer* p_serializer, bool_t p_header,
                                bool_t& p_flag) {
    return LayoutSerialization::writeInPasses(p_serializer, [&](bool_t p_firstPass) {
      return writeSerialized_This(p_vector, p_serializer, p_firstPass, p_header, p_flag);
    });
  }
};

template <typename T>
struct LayoutMemberServices<Vector3<T>> {
  static const LayoutFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"x", "y", "z"};
    static const LayoutFieldNames<3>* const s_fieldNames = new LayoutFieldNames<3>(s_names);
    return *s_fieldNames;
  }
  static VariableReference* getVariableReferenceByPath(Vector3<T>& p_vector, const String& p_path) {
    T* const fields[] = {&p_vector.x, &p_vector.y, &p_vector.z};
    return LayoutSerialization::referNumberFields(getFieldNames(), p_path, fields, 3);
  }
  static bool_t readSerialized_This(Vector3<T>& p_vector, IDeserializer* p_deserializer) {
    T* const fields[] = {&p_vector.x, &p_vector.y, &p_vector.z};
    return LayoutSerialization::readNumberFields(p_deserializer, getFieldNames(), 0, fields, 3);
  }
  static bool_t readSerialized(Vector3<T>& p_vector, IDeserializer* p_deserializer) {
    return readSerialized_This(p_vector, p_deserializer);
  }
  static bool_t writeSerialized_This(const Vector3<T>& p_vector, ISerializer* p_serializer, bool_t p_firstPass,
                                     bool_t p_header, bool_t& p_flag) {
    const T* const fields[] = {&p_vector.x, &p_vector.y, &p_vector.z};
    return LayoutSerialization::writeNumberFields(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), 0,
                                                  fields, 3);
  }
  static bool_t writeSerialized(const Vector3<T>& p_vector, ISerializer* p_serializer, bool_t p_header,
                                bool_t& p_flag) {
    return LayoutSerialization::writeInPasses(p_serializer, [&](bool_t p_firstPass) {
      return writeSerialized_This(p_vector, p_serializer, p_firstPass, p_header, p_flag);
    });
  }
};

}  // namespace zor
