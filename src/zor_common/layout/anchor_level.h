// The anchors of an anchored value's own level: A anchor bytes under the name table's cases 0 to
// A-1, each stored by its enum's converter in the text formats. The anchored vectors' own level is
// this alone; the anchored rectangle and box put their limits and origin behind it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

template <unsigned int A>
struct AnchorLevel {
  typedef SerializationConverter_FUNC<uint8_t> Converters[A];
  typedef uint8_t* const Anchors[A];

  // The level of a value that holds nothing else.
  struct Fields {
    uint8_t* m_anchors[A];
  };

  static void init(const Anchors& p_anchors) {
    for (uint8_t* anchor : p_anchors) {
      *anchor = 0;
    }
  }
  static void copy(const Anchors& p_to, const Anchors& p_from) {
    for (unsigned int i = 0; i < A; ++i) {
      *p_to[i] = *p_from[i];
    }
  }
  static bool_t compare(const Anchors& p_a, const Anchors& p_b) {
    for (unsigned int i = 0; i < A; ++i) {
      if (*p_a[i] != *p_b[i]) {
        return FALSE;
      }
    }
    return TRUE;
  }
  // An anchor is a leaf: no path goes on behind it.
  static VariableReference* refer(const Anchors& p_anchors, unsigned int p_case, const String& p_rest) {
    return ValueServices::referField(*p_anchors[p_case], p_rest);
  }
  template <unsigned int N>
  static bool_t read(IDeserializer* p_deserializer, const ValueFieldNames<N>& p_names, const Anchors& p_anchors,
                     const Converters& p_converters) {
    return LayoutSerialization::readEnumFields(p_deserializer, p_names, 0, p_anchors, p_converters);
  }
  // Plain fields: the first pass of a text format.
  template <unsigned int N>
  static bool_t write(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                      const ValueFieldNames<N>& p_names, const Anchors& p_anchors, const Converters& p_converters) {
    const uint8_t* anchors[A];
    for (unsigned int i = 0; i < A; ++i) {
      anchors[i] = p_anchors[i];
    }
    return LayoutSerialization::writeEnumFields(p_serializer, p_firstPass, p_header, p_flag, p_names, 0, anchors,
                                                p_converters);
  }

  // ---- The same over Fields, the form the derived values' services take. ----
  static void init(const Fields& p_fields) { init(p_fields.m_anchors); }
  static void copy(const Fields& p_to, const Fields& p_from) { copy(p_to.m_anchors, p_from.m_anchors); }
  static bool_t compare(const Fields& p_a, const Fields& p_b) { return compare(p_a.m_anchors, p_b.m_anchors); }
  // Anchors are bytes: their exact comparison is already one of bit patterns.
  static bool_t compareBitPatterns(const Fields& p_a, const Fields& p_b) { return compare(p_a, p_b); }
  // FALSE when the path's root names no anchor: the whole path then belongs to the base value.
  template <unsigned int N>
  static bool_t refer(const ValueFieldNames<N>& p_names, const String& p_path, const Fields& p_fields,
                      VariableReference*& p_reference) {
    String rest;
    const unsigned int fieldCase = p_names.findCase(p_path, rest);
    if (fieldCase >= A) {
      return FALSE;
    }
    p_reference = refer(p_fields.m_anchors, fieldCase, rest);
    return TRUE;
  }
  template <unsigned int N>
  static bool_t read(IDeserializer* p_deserializer, const ValueFieldNames<N>& p_names, const Fields& p_fields,
                     const Converters& p_converters) {
    return read(p_deserializer, p_names, p_fields.m_anchors, p_converters);
  }
  template <unsigned int N>
  static bool_t write(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                      const ValueFieldNames<N>& p_names, const Fields& p_fields, const Converters& p_converters) {
    return write(p_serializer, p_firstPass, p_header, p_flag, p_names, p_fields.m_anchors, p_converters);
  }
};

}  // namespace zor
