// The own level of the anchored rectangle and the anchored box, which differ only in how many axes
// they have: A anchor bytes (AnchorLevel), then L size limits of T in
// (minimum, maximum) pairs, one pair an axis, then the anchored origin O, under the name table's
// cases in that order. The classes keep their named fields and hand them over as pointers in key
// order; this level gives them their defaults, copy, comparison, paths and serialized form.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/anchor_level.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T, typename O, unsigned int A, unsigned int L>
struct AnchoredExtentLevel {
  static_assert(L % 2 == 0, "the limits come in pairs");

  static constexpr unsigned int ORIGIN_CASE = A + L;
  static constexpr unsigned int FIELD_COUNT = A + L + 1;
  typedef ValueFieldNames<FIELD_COUNT> FieldNames;
  typedef AnchorLevel<A> Anchors;
  typedef typename Anchors::Converters Converters;

  struct Fields {
    uint8_t* m_anchors[A];
    T* m_limits[L];
    O* m_origin;
  };

  // Anchors 0 and limits from 0 to p_maximumSize; the origin belongs to release_This.
  static void init(const Fields& p_fields, T p_maximumSize) {
    Anchors::init(p_fields.m_anchors);
    for (unsigned int i = 0; i < L; i += 2) {
      *p_fields.m_limits[i] = 0;
      *p_fields.m_limits[i + 1] = p_maximumSize;
    }
  }
  static void copy(const Fields& p_to, const Fields& p_from) {
    Anchors::copy(p_to.m_anchors, p_from.m_anchors);
    for (unsigned int i = 0; i < L; ++i) {
      *p_to.m_limits[i] = *p_from.m_limits[i];
    }
    *p_to.m_origin = *p_from.m_origin;
  }
  // Exact: a NaN limit makes a value unequal even to itself.
  static bool_t compare(const Fields& p_a, const Fields& p_b) {
    if (!Anchors::compare(p_a.m_anchors, p_b.m_anchors)) {
      return FALSE;
    }
    for (unsigned int i = 0; i < L; ++i) {
      if (!(*p_a.m_limits[i] == *p_b.m_limits[i])) {
        return FALSE;
      }
    }
    return *p_a.m_origin == *p_b.m_origin;
  }

  // The minimum is tested first, so an inverted pair ends at the minimum; a NaN size stays.
  static void limit(T& p_size, T p_minimum, T p_maximum) {
    if (p_minimum > p_size) {
      p_size = p_minimum;
    } else if (p_size > p_maximum) {
      p_size = p_maximum;
    }
  }

  // FALSE when the path's root names no field of this level: the whole path then belongs to the
  // base value. Deeper paths below "origin" go to the origin.
  static bool_t refer(const FieldNames& p_names, const String& p_path, const Fields& p_fields,
                      VariableReference*& p_reference) {
    String rest;
    const unsigned int fieldCase = p_names.findCase(p_path, rest);
    if (fieldCase < A) {
      p_reference = Anchors::refer(p_fields.m_anchors, fieldCase, rest);
    } else if (fieldCase < A + L) {
      p_reference = ValueServices::referField(*p_fields.m_limits[fieldCase - A], rest);
    } else if (fieldCase == ORIGIN_CASE) {
      p_reference = LayoutSerialization::referMember(*p_fields.m_origin, rest);
    } else {
      return FALSE;
    }
    return TRUE;
  }

  static bool_t read(IDeserializer* p_deserializer, const FieldNames& p_names, const Fields& p_fields,
                     const Converters& p_converters) {
    if (!Anchors::read(p_deserializer, p_names, p_fields.m_anchors, p_converters) ||
        !ValueServices::readFields(p_deserializer, p_names, A, p_fields.m_limits)) {
      return FALSE;
    }
    return LayoutSerialization::readMember(p_deserializer, p_names.getKey(ORIGIN_CASE), *p_fields.m_origin);
  }

  // The anchors and limits are plain fields, the origin a nested member.
  static bool_t write(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                      const FieldNames& p_names, const Fields& p_fields, const Converters& p_converters) {
    const T* limits[L];
    for (unsigned int i = 0; i < L; ++i) {
      limits[i] = p_fields.m_limits[i];
    }
    if (!Anchors::write(p_serializer, p_firstPass, p_header, p_flag, p_names, p_fields.m_anchors, p_converters) ||
        !ValueServices::writeFields(p_serializer, p_firstPass, p_header, p_flag, p_names, A, limits)) {
      return FALSE;
    }
    return LayoutSerialization::writeMemberField(p_serializer, p_firstPass, p_header, p_flag,
                                                 p_names.getKey(ORIGIN_CASE), *p_fields.m_origin);
  }
};

}  // namespace zor
