// The services every 2D shape level shares, written once over the level's table of fields: the
// defaults, release, copy, exact comparison, fields by path and the serialized form under the
// passes of the serializers. A level lists its fields in a list macro and hands it to
// ZOR_SHAPE_FIELDS, which declares the members in the rows' order and the table over them:
//
//   #define ZOR_CIRCLE_FIELDS(p_row) p_row(Number, T, radius, "radius", 0)
//   ZOR_SHAPE_FIELDS(Circle, ZOR_CIRCLE_FIELDS)
//
// A row is (kind, type, member, key[, initial value][, name converter]):
//   Number  a T or double, Float or Double in the formats, an attribute of the text formats;
//   Flag    a bool_t, a Boolean in the formats, reached by path as an unsigned byte;
//   Enum    a four-byte enumeration that travels as its low byte, named by the row's converter in
//           the text formats; an absent key reads as 0; reached by path as its int32_t;
//   Member  a nested value that serializes itself, a child element of the text formats;
//   Points  an Array of nested values, declared as 253 of 254 under the element's type name;
//   Values  an Array<double>, one run of doubles laid out about square in the text formats;
//   Run     a fixed run of N uint32_t (type uint32_t[N]), all on one line, element content;
//   Records an Array of records, as Points, reached only inside an element ("<key>[i].<field>");
//   Owned   an Array<E*> of reference-counted values, one reference held for each entry, null
//           entries allowed; each item names its type, an empty name standing for a null entry;
//           deep-copied, no part of the comparison and not reached by path.
//   Element a Number, Flag or Enum (by its type) written as a child element in the second pass of
//           a text format rather than as an attribute in the first; its row takes the same
//           initial value and, for an enumeration, converter. Over a nested value it is a
//           Member whose key alone names nothing (only "<key>.<field>" reaches into it).
// Number, Flag, Enum and Element rows take their initial value; the others start empty and are
// emptied by release_This. Arrays are one case by their key (their first element) and one by "<key>[i]".
#pragma once

#include <cmath>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/bit_patterns.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

// Arrays compare by count, then element by element by the bit patterns of their fields: -0 differs
// from +0 and a NaN equals the same bit pattern.
template <typename E>
bool_t zor_compareShapeArrayBitPatterns(const Array<E>& p_a, const Array<E>& p_b) {
  if (p_a.getSize() != p_b.getSize()) {
    return FALSE;
  }
  for (size_t i = 0; i < p_a.getSize(); ++i) {
    if (!zor_compareBitPatterns(p_a[i], p_b[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// ---- Rows: one field of level C each ----

// A row's own field, found by a case of the level's table; p_index is the number of an indexed
// case ("points[3]"), p_indexed whether the root matched that case.
struct ShapeRowPath {
  const String& m_rest;
  unsigned int m_index;
  bool_t m_indexed;
};

template <typename C, typename F>
struct ShapeNumberRow {
  F C::*m_member;
  String m_key;
  F m_initial;
  static constexpr unsigned int CASES = 1;

  void init(C& p_shape) const { p_shape.*m_member = m_initial; }
  void release(C&) const {}
  void copy(C& p_shape, const C& p_other) const { p_shape.*m_member = p_other.*m_member; }
  bool_t compare(const C& p_a, const C& p_b) const { return (p_a.*m_member == p_b.*m_member) ? TRUE : FALSE; }
  bool_t compareBitPatterns(const C& p_a, const C& p_b) const {
    return zor_compareBitPatterns(p_a.*m_member, p_b.*m_member);
  }
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    return ValueServices::writeNumberField(p_serializer, p_firstPass, p_header, p_flag, m_key, p_shape.*m_member);
  }
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    return ValueServices::readField(p_deserializer, m_key, p_shape.*m_member);
  }
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    return ValueServices::referField(p_shape.*m_member, p_path.m_rest);
  }
};

template <typename C, typename F>
struct ShapeFlagRow {
  static_assert(std::is_same_v<F, bool_t>, "a flag is a bool_t");
  bool_t C::*m_member;
  String m_key;
  bool_t m_initial;
  static constexpr unsigned int CASES = 1;

  void init(C& p_shape) const { p_shape.*m_member = m_initial; }
  void release(C&) const {}
  void copy(C& p_shape, const C& p_other) const { p_shape.*m_member = p_other.*m_member; }
  bool_t compare(const C& p_a, const C& p_b) const { return (p_a.*m_member == p_b.*m_member) ? TRUE : FALSE; }
  bool_t compareBitPatterns(const C& p_a, const C& p_b) const {
    return zor_compareBitPatterns(p_a.*m_member, p_b.*m_member);
  }
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    if (p_header) {
      return p_serializer->writeHeaderSingleBooleanVariable(m_key, p_shape.*m_member, p_flag);
    }
    if (!LayoutSerialization::writesPlainFields(p_serializer, p_firstPass)) {
      return TRUE;
    }
    return p_serializer->writeSingleBooleanVariable(m_key, p_shape.*m_member, TRUE, nullptr);
  }
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    bool_t found = FALSE;
    return p_deserializer->readSingleBooleanVariable(m_key, found, p_shape.*m_member, nullptr);
  }
  // bool_t is the unsigned byte, so the flag carries the byte's code.
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    return ValueServices::referField(p_shape.*m_member, p_path.m_rest);
  }
};

template <typename C, typename E>
struct ShapeEnumRow {
  static_assert(std::is_enum_v<E> && sizeof(E) == 4, "an enumeration field is held in 32 bits");
  E C::*m_member;
  String m_key;
  E m_initial;
  SerializationConverter_FUNC<uint8_t> m_converter;
  static constexpr unsigned int CASES = 1;

  void init(C& p_shape) const { p_shape.*m_member = m_initial; }
  void release(C&) const {}
  void copy(C& p_shape, const C& p_other) const { p_shape.*m_member = p_other.*m_member; }
  bool_t compare(const C& p_a, const C& p_b) const { return (p_a.*m_member == p_b.*m_member) ? TRUE : FALSE; }
  bool_t compareBitPatterns(const C& p_a, const C& p_b) const {
    return zor_compareBitPatterns(p_a.*m_member, p_b.*m_member);
  }
  // Only the low byte travels.
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    const uint8_t byte = static_cast<uint8_t>(static_cast<uint32_t>(p_shape.*m_member) & 0xFFu);
    if (p_header) {
      return LayoutSerialization::writeHeaderEnumField(p_serializer, m_key, byte, p_flag);
    }
    if (!LayoutSerialization::writesPlainFields(p_serializer, p_firstPass)) {
      return TRUE;
    }
    return LayoutSerialization::writeEnumField(p_serializer, m_key, byte, m_converter);
  }
  // The byte starts at 0, so an absent key sets the enumeration's zero value.
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    uint8_t byte = 0;
    if (!LayoutSerialization::readEnumField(p_deserializer, m_key, byte, m_converter)) {
      return FALSE;
    }
    p_shape.*m_member = static_cast<E>(byte);
    return TRUE;
  }
  // The field whatever follows its name.
  VariableReference* refer(C& p_shape, const ShapeRowPath&) const {
    return new VariableReference(zor_getVariableTypeEnum<int32_t>(), &(p_shape.*m_member));
  }
};

template <typename C, typename M>
struct ShapeMemberRow {
  M C::*m_member;
  String m_key;
  static constexpr unsigned int CASES = 1;

  void init(C&) const {}
  void release(C& p_shape) const { (p_shape.*m_member).clear(); }
  void copy(C& p_shape, const C& p_other) const { p_shape.*m_member = p_other.*m_member; }
  bool_t compare(const C& p_a, const C& p_b) const { return (p_a.*m_member == p_b.*m_member) ? TRUE : FALSE; }
  bool_t compareBitPatterns(const C& p_a, const C& p_b) const {
    return zor_compareBitPatterns(p_a.*m_member, p_b.*m_member);
  }
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    return MemberFieldRules::write(p_serializer, p_firstPass, p_header, p_flag, m_key, p_shape.*m_member);
  }
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    return MemberFieldRules::read(p_deserializer, m_key, p_shape.*m_member);
  }
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    return MemberFieldRules::refer(p_shape.*m_member, p_path.m_rest);
  }
};

template <typename C, typename E>
struct ShapePointsRow {
  Array<E> C::*m_member;
  String m_key;
  static constexpr unsigned int CASES = 2;

  void init(C&) const {}
  // Back to the array's default state, storage freed.
  void release(C& p_shape) const { (p_shape.*m_member).clear(); }
  void copy(C& p_shape, const C& p_other) const { (p_shape.*m_member).copy(&(p_other.*m_member)); }
  bool_t compare(const C& p_a, const C& p_b) const {
    return zor_compareShapeArrayBitPatterns(p_a.*m_member, p_b.*m_member);
  }
  bool_t compareBitPatterns(const C& p_a, const C& p_b) const { return compare(p_a, p_b); }
  // Element content: the second pass of a text format.
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    const Array<E>& points = p_shape.*m_member;
    const uint32_t count = static_cast<uint32_t>(points.getSize());
    if (p_header) {
      return p_serializer->writeHeaderMultipleStructureTypeVariables(m_key, count, points.getData(), p_flag);
    }
    if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
      return TRUE;
    }
    if (points.getData() == nullptr) {
      return p_serializer->writeMultipleStructureTypeVariables<E>(m_key, 0, nullptr, 0, nullptr);
    }
    return p_serializer->writeMultipleStructureTypeVariables(m_key, count, points.getData(), 0, nullptr);
  }
  // The deserializer grows the array only with the items really there.
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    bool_t found = FALSE;
    return p_deserializer->readMultipleStructureTypeVariables(m_key, found, p_shape.*m_member, nullptr);
  }
  // The key alone names the first element whatever follows; "<key>[i]" element i, and what
  // follows goes on into it.
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    Array<E>& points = p_shape.*m_member;
    if (!p_path.m_indexed) {
      if (points.getSize() == 0) {
        return nullptr;
      }
      return new VariableReference(zor_getVariableTypeEnum<E>(), &points[0]);
    }
    if (p_path.m_index >= points.getSize()) {
      return nullptr;
    }
    return MemberFieldRules::refer(points[p_path.m_index], p_path.m_rest);
  }
};

template <typename C, typename F>
struct ShapeValuesRow {
  static_assert(std::is_same_v<F, double>, "a run of values holds doubles");
  Array<double> C::*m_member;
  String m_key;
  static constexpr unsigned int CASES = 2;

  void init(C&) const {}
  void release(C& p_shape) const { (p_shape.*m_member).clear(); }
  void copy(C& p_shape, const C& p_other) const { (p_shape.*m_member).copy(&(p_other.*m_member)); }
  bool_t compare(const C& p_a, const C& p_b) const {
    return zor_compareShapeArrayBitPatterns(p_a.*m_member, p_b.*m_member);
  }
  bool_t compareBitPatterns(const C& p_a, const C& p_b) const { return compare(p_a, p_b); }
  // floor(sqrt(n)) values a line in the text formats, so n values take about sqrt(n) lines.
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    const Array<double>& values = p_shape.*m_member;
    const uint32_t count = static_cast<uint32_t>(values.getSize());
    if (p_header) {
      return p_serializer->writeHeaderMultipleDoubleVariables(m_key, count, values.getData(), p_flag);
    }
    if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
      return TRUE;
    }
    const uint32_t perLine = static_cast<uint32_t>(std::sqrt(static_cast<double>(count)));
    return p_serializer->writeMultipleDoubleVariables(m_key, count, values.getData(), perLine);
  }
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    bool_t found = FALSE;
    return p_deserializer->readMultipleDoubleVariables(m_key, found, p_shape.*m_member, nullptr);
  }
  // The key alone names the first value whatever follows; "<key>[i]" value i when nothing does.
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    Array<double>& values = p_shape.*m_member;
    if (!p_path.m_indexed) {
      if (values.getSize() == 0) {
        return nullptr;
      }
      return new VariableReference(zor_getVariableTypeEnum<double>(), &values[0]);
    }
    if (p_path.m_index >= values.getSize() || p_path.m_rest.getLength() != 0) {
      return nullptr;
    }
    return new VariableReference(zor_getVariableTypeEnum<double>(), &values[p_path.m_index]);
  }
};

template <typename C, typename F>
struct ShapeRunRow {
  static_assert(std::is_same_v<std::remove_extent_t<F>, uint32_t> && std::rank_v<F> == 1, "a run holds uint32_t");
  static constexpr uint32_t COUNT = static_cast<uint32_t>(std::extent_v<F>);
  F C::*m_member;
  String m_key;
  static constexpr unsigned int CASES = 2;

  void init(C& p_shape) const {
    for (uint32_t i = 0; i < COUNT; ++i) {
      (p_shape.*m_member)[i] = 0;
    }
  }
  void release(C&) const {}
  void copy(C& p_shape, const C& p_other) const {
    for (uint32_t i = 0; i < COUNT; ++i) {
      (p_shape.*m_member)[i] = (p_other.*m_member)[i];
    }
  }
  bool_t compare(const C& p_a, const C& p_b) const { return zor_compareBitPatterns(p_a.*m_member, p_b.*m_member); }
  bool_t compareBitPatterns(const C& p_a, const C& p_b) const { return compare(p_a, p_b); }
  // Element content: the second pass of a text format, every value on one line.
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    if (p_header) {
      return p_serializer->writeHeaderMultipleUInt32Variables(m_key, COUNT, p_shape.*m_member, p_flag);
    }
    if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
      return TRUE;
    }
    return p_serializer->writeMultipleUInt32Variables(m_key, COUNT, p_shape.*m_member, COUNT, FALSE);
  }
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    bool_t found = FALSE;
    return p_deserializer->readMultipleUInt32Variables(m_key, found, COUNT, p_shape.*m_member, nullptr);
  }
  // The key alone names the first value whatever follows; "<key>[i]" value i when nothing does.
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    if (!p_path.m_indexed) {
      return new VariableReference(zor_getVariableTypeEnum<uint32_t>(), &(p_shape.*m_member)[0]);
    }
    if (p_path.m_index >= COUNT || p_path.m_rest.getLength() != 0) {
      return nullptr;
    }
    return new VariableReference(zor_getVariableTypeEnum<uint32_t>(), &(p_shape.*m_member)[p_path.m_index]);
  }
};

// Records have no variable type of their own: only their fields are reached, through the element.
template <typename C, typename E>
struct ShapeRecordsRow : ShapePointsRow<C, E> {
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    Array<E>& records = p_shape.*(this->m_member);
    if (!p_path.m_indexed || p_path.m_index >= records.getSize() || p_path.m_rest.getLength() == 0) {
      return nullptr;
    }
    return records[p_path.m_index].getVariableReferenceByPath(p_path.m_rest);
  }
};

template <typename C, typename E>
struct ShapeOwnedRow {
  Array<E*> C::*m_member;
  String m_key;
  static constexpr unsigned int CASES = 1;

  void init(C&) const {}
  void release(C& p_shape) const { releaseAll(p_shape.*m_member); }
  // The entries held already are kept: the copy constructor starts empty and assignment clears.
  void copy(C& p_shape, const C& p_other) const {
    const Array<E*>& source = p_other.*m_member;
    for (size_t i = 0; i < source.getSize(); ++i) {
      if (source[i] != nullptr) {
        E* copied = new E();
        *copied = *source[i];
        (p_shape.*m_member).pushBack(copied);
      }
    }
  }
  bool_t compare(const C&, const C&) const { return TRUE; }
  bool_t compareBitPatterns(const C&, const C&) const { return TRUE; }
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    const Array<E*>& entries = p_shape.*m_member;
    ISerializer* tli = zor_getEntrySerializer(p_serializer);
    const String& typeName = zor_getNameAssociatedToType<E>();
    // Every entry describes its fields into the one structure of the declared array, whose name
    // the zbf reader looks its items up by.
    if (p_header) {
      for (size_t i = 0; i < entries.getSize(); ++i) {
        if (tli->beginWriteHeaderStructure(getStructureName())) {
          if (entries[i] != nullptr) {
            entries[i]->writeSerialized(p_serializer, TRUE, p_flag);
          }
          tli->endWriteHeaderStructure();
        }
      }
      return p_serializer->writeHeaderVariable(m_key, 253, 254, getStructureName());
    }
    if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
      return TRUE;
    }
    if (!tli->beginWriteMultipleVariables(m_key, static_cast<uint32_t>(entries.getSize()), 254)) {
      return FALSE;
    }
    const String none;
    for (size_t i = 0; i < entries.getSize(); ++i) {
      if (!tli->beginWriteUnknownSingleVariableItem(static_cast<uint32_t>(i), entries[i] != nullptr ? typeName : none)) {
        tli->endWriteMultipleVariables();
        return FALSE;
      }
      bool_t flag = FALSE;
      if (entries[i] != nullptr && !entries[i]->writeSerialized(p_serializer, FALSE, flag)) {
        tli->endWriteSingleVariableItem();
        tli->endWriteMultipleVariables();
        return FALSE;
      }
      tli->endWriteSingleVariableItem();
    }
    tli->endWriteMultipleVariables();
    return TRUE;
  }
  // The entries held are released only once the stored list has opened; the list then grows with
  // the items read, never by the stored count, and a failing item is released and cut off.
  bool_t read(C& p_shape, IDeserializer* p_deserializer) const {
    IDeserializer* tli = zor_getEntryDeserializer(p_deserializer);
    bool_t found = FALSE;
    if (!tli->beginReadMultipleVariables(m_key, found, nullptr)) {
      return FALSE;
    }
    if (!found) {
      return TRUE;
    }
    Array<E*>& entries = p_shape.*m_member;
    releaseAll(entries);
    const uint32_t count = tli->getNumberOfItems();
    for (uint32_t i = 0; i < count; ++i) {
      String typeName;
      if (!tli->beginReadUnknownSingleVariableItem(i, typeName)) {
        tli->endReadMultipleVariables(254);
        return FALSE;
      }
      // A null entry has no end call.
      if (typeName.getLength() == 0) {
        entries.pushBack(nullptr);
        continue;
      }
      E* entry = new E();
      if (!entry->readSerialized(p_deserializer)) {
        tli->endReadSingleVariableItem();
        entry->release();
        tli->endReadMultipleVariables(254);
        return FALSE;
      }
      tli->endReadSingleVariableItem();
      entries.pushBack(entry);
    }
    tli->endReadMultipleVariables(254);
    return TRUE;
  }
  VariableReference* refer(C&, const ShapeRowPath&) const { return nullptr; }

 private:
  static void releaseAll(Array<E*>& p_entries) {
    for (size_t i = 0; i < p_entries.getSize(); ++i) {
      if (p_entries[i] != nullptr) {
        p_entries[i]->release();
      }
    }
    p_entries.clear();
  }
  static const String& getStructureName() {
    static const String* const s_name = new String(zor_getNameAssociatedToType<E>() + "*");
    return *s_name;
  }
};

// A number, flag or enumeration that the text formats hold as a child element in the second pass,
// after the nested members before it, where the plain rows make an attribute in the first: the
// documents of the solids of revolution and of the profile parameters keep their fields after the
// origin. Raw and zbf write it as the plain row does, in their one pass; reading and paths are the
// plain row's. A nested value in such a level is a Member row that the path alone does not reach.
template <typename C, typename F>
using ShapePlainRow = std::conditional_t<
    std::is_class_v<F>, ShapeMemberRow<C, F>,
    std::conditional_t<std::is_enum_v<F>, ShapeEnumRow<C, F>,
                       std::conditional_t<std::is_same_v<F, bool_t>, ShapeFlagRow<C, F>, ShapeNumberRow<C, F>>>>;

template <typename C, typename F>
struct ShapeElementRow : ShapePlainRow<C, F> {
  // A nested member goes out in the second pass already.
  bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
               bool_t& p_flag) const {
    if constexpr (std::is_class_v<F>) {
      return ShapePlainRow<C, F>::write(p_shape, p_serializer, p_firstPass, p_header, p_flag);
    } else {
      if (p_header) {
        return ShapePlainRow<C, F>::write(p_shape, p_serializer, p_firstPass, p_header, p_flag);
      }
      if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
        return TRUE;
      }
      return writeElement(p_shape.*(this->m_member), p_serializer);
    }
  }
  // A nested value without a variable type of its own is reached only through its fields.
  VariableReference* refer(C& p_shape, const ShapeRowPath& p_path) const {
    if constexpr (std::is_class_v<F>) {
      if (p_path.m_rest.getLength() == 0) {
        return nullptr;
      }
      return (p_shape.*(this->m_member)).getVariableReferenceByPath(p_path.m_rest);
    } else {
      return ShapePlainRow<C, F>::refer(p_shape, p_path);
    }
  }

 private:
  template <typename V>
  bool_t writeElement(const V& p_field, ISerializer* p_serializer) const {
    if constexpr (std::is_enum_v<V>) {
      const uint8_t byte = static_cast<uint8_t>(static_cast<uint32_t>(p_field) & 0xFFu);
      return p_serializer->writeSingleUInt8Variable(this->m_key, byte, FALSE, FALSE, this->m_converter);
    } else if constexpr (std::is_same_v<V, bool_t>) {
      return p_serializer->writeSingleBooleanVariable(this->m_key, p_field, FALSE, nullptr);
    } else if constexpr (std::is_same_v<V, float>) {
      return p_serializer->writeSingleFloatVariable(this->m_key, p_field, FALSE, nullptr);
    } else {
      static_assert(std::is_same_v<V, double>, "an element field is a number, a flag, an enumeration or a value");
      return p_serializer->writeSingleDoubleVariable(this->m_key, p_field, FALSE, nullptr);
    }
  }
};

// The kinds a row names: the member's type and the row over it.
#define ZOR_SHAPE_KIND(p_kind, p_field, p_row)        \
  struct ShapeKind##p_kind {                          \
    template <typename F>                             \
    struct FieldOf {                                  \
      typedef p_field Type;                           \
    };                                                \
    template <typename C, typename F>                 \
    using Row = p_row<C, F>;                          \
  };
ZOR_SHAPE_KIND(Number, F, ShapeNumberRow)
ZOR_SHAPE_KIND(Flag, F, ShapeFlagRow)
ZOR_SHAPE_KIND(Enum, F, ShapeEnumRow)
ZOR_SHAPE_KIND(Member, F, ShapeMemberRow)
ZOR_SHAPE_KIND(Points, Array<F>, ShapePointsRow)
ZOR_SHAPE_KIND(Values, Array<F>, ShapeValuesRow)
ZOR_SHAPE_KIND(Run, F, ShapeRunRow)
ZOR_SHAPE_KIND(Records, Array<F>, ShapeRecordsRow)
ZOR_SHAPE_KIND(Owned, Array<F*>, ShapeOwnedRow)
ZOR_SHAPE_KIND(Element, F, ShapeElementRow)
#undef ZOR_SHAPE_KIND

template <typename K, typename F>
using ShapeFieldOf = typename K::template FieldOf<F>::Type;

// ---- The steps over a level's rows ----

struct ShapeFieldTable {
  template <typename C>
  static void init(C& p_shape) {
    std::apply([&](const auto&... p_rows) { (p_rows.init(p_shape), ...); }, C::getShapeFields());
  }
  template <typename C>
  static void release(C& p_shape) {
    std::apply([&](const auto&... p_rows) { (p_rows.release(p_shape), ...); }, C::getShapeFields());
  }
  template <typename C>
  static void copy(C& p_shape, const C& p_other) {
    std::apply([&](const auto&... p_rows) { (p_rows.copy(p_shape, p_other), ...); }, C::getShapeFields());
  }
  // Exact, in the rows' order; stops at the first difference.
  template <typename C>
  static bool_t compare(const C& p_a, const C& p_b) {
    return std::apply([&](const auto&... p_rows) { return ((p_rows.compare(p_a, p_b) != FALSE) && ...); },
                      C::getShapeFields())
               ? TRUE
               : FALSE;
  }
  // The same over the rows' bit patterns (zor_compareBitPatterns): how a record held in an array compares.
  template <typename C>
  static bool_t compareBitPatterns(const C& p_a, const C& p_b) {
    return std::apply(
               [&](const auto&... p_rows) { return ((p_rows.compareBitPatterns(p_a, p_b) != FALSE) && ...); },
               C::getShapeFields())
               ? TRUE
               : FALSE;
  }
  // The first failed field ends the read; the fields before it keep what was read.
  template <typename C>
  static bool_t read(C& p_shape, IDeserializer* p_deserializer) {
    return std::apply([&](const auto&... p_rows) { return ((p_rows.read(p_shape, p_deserializer) != FALSE) && ...); },
                      C::getShapeFields())
               ? TRUE
               : FALSE;
  }
  // One pass in the rows' order; the first failed field ends it.
  template <typename C>
  static bool_t write(const C& p_shape, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                      bool_t& p_flag) {
    return std::apply(
               [&](const auto&... p_rows) {
                 return ((p_rows.write(p_shape, p_serializer, p_firstPass, p_header, p_flag) != FALSE) && ...);
               },
               C::getShapeFields())
               ? TRUE
               : FALSE;
  }
  // FALSE when the path's root is none of the level's cases: the whole path then belongs to the
  // base level. Otherwise p_reference is the row's answer (null when the path names nothing).
  template <typename C>
  static bool_t refer(C& p_shape, const String& p_path, VariableReference*& p_reference) {
    const Cases& cases = getCases<C>();
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    unsigned int index = 0;
    const unsigned int found = String::getCaseFromString(root, index, *cases.m_map);
    if (found >= cases.m_count) {
      return FALSE;
    }
    const ShapeRowPath path = {rest, index, cases.m_indexed[found]};
    const unsigned int row = cases.m_rows[found];
    unsigned int position = 0;
    p_reference = nullptr;
    std::apply(
        [&](const auto&... p_rows) {
          (void)(((position++ == row) && ((p_reference = p_rows.refer(p_shape, path)), true)) || ...);
        },
        C::getShapeFields());
    return TRUE;
  }

 private:
  static constexpr unsigned int MAX_CASES = 24;
  // The level's case names (a row's key, and "<key>[i]" after an array's key) to the row and
  // whether the case is the indexed one; built on first use and kept for the process.
  struct Cases {
    HashMap<String, unsigned int>* m_map;
    unsigned int m_count;
    unsigned int m_rows[MAX_CASES];
    bool_t m_indexed[MAX_CASES];
  };
  template <typename C>
  static const Cases& getCases() {
    static const Cases* const s_cases = std::apply(
        [](const auto&... p_rows) {
          static_assert((std::decay_t<decltype(p_rows)>::CASES + ... + 0) <= MAX_CASES, "too many cases for a level");
          Cases* cases = new Cases();
          String* names = new String[MAX_CASES];
          const char* texts[MAX_CASES];
          unsigned int count = 0;
          unsigned int row = 0;
          [[maybe_unused]] auto add = [&](const auto& p_row) {
            names[count] = p_row.m_key;
            cases->m_rows[count] = row;
            cases->m_indexed[count] = FALSE;
            ++count;
            if (std::decay_t<decltype(p_row)>::CASES == 2) {
              names[count] = p_row.m_key + "[i]";
              cases->m_rows[count] = row;
              cases->m_indexed[count] = TRUE;
              ++count;
            }
            ++row;
          };
          (add(p_rows), ...);
          for (unsigned int i = 0; i < count; ++i) {
            texts[i] = names[i].getData();
          }
          cases->m_map = String::createMapOfStringCases(count, texts);
          cases->m_count = count;
          delete[] names;
          return cases;
        },
        C::getShapeFields());
    return *s_cases;
  }
};

}  // namespace zor

#define ZOR_SHAPE_FIELD_MEMBER(p_kind, p_type, p_member, p_key, ...) \
  zor::ShapeFieldOf<zor::ShapeKind##p_kind, p_type> p_member;
#define ZOR_SHAPE_FIELD_ROW(p_kind, p_type, p_member, p_key, ...)                                       \
  typename zor::ShapeKind##p_kind::template Row<ZorShape, p_type>{&ZorShape::p_member, zor::String(p_key) \
                                                                  __VA_OPT__(, ) __VA_ARGS__},

// The members of p_list's rows, public as the shapes' fields are, and the table over them, built
// once for the process.
#define ZOR_SHAPE_FIELDS(p_class, p_list)                                 \
  p_list(ZOR_SHAPE_FIELD_MEMBER) static const auto& getShapeFields() {    \
    using ZorShape [[maybe_unused]] = p_class;                            \
    static const auto s_rows = std::tuple{p_list(ZOR_SHAPE_FIELD_ROW)};   \
    return s_rows;                                                        \
  }

// The level services of a shape class p_class over its direct base p_base: the base's level
// first in every service, then the own rows. The default constructor runs init_This, the copy
// constructor builds the base by default and copies every level, the destructor releases the own
// level; the class supplies its value constructors, getClassName, getID and what differs. p_base names its own copy, comparison, read and write as the _Backwards forms (a
// root forwards them to its _This forms).
#define ZOR_SHAPE_LEVEL_SERVICES(p_class, p_base)                                                                 \
  p_class() : p_base() { init_This(); }                                                                          \
  p_class(const p_class& p_other) : p_base() { copy_Backwards(p_other); }                                        \
  ~p_class() override { release_This(); }                                                                        \
  void init_This() { zor::ShapeFieldTable::init(*this); }                                                        \
  void release_This() { zor::ShapeFieldTable::release(*this); }                                                  \
  void clear() override {                                                                                        \
    release_This();                                                                                              \
    p_base::clear();                                                                                             \
    init_This();                                                                                                 \
  }                                                                                                              \
  void copy_Backwards(const p_class& p_other) {                                                                  \
    p_base::copy_Backwards(p_other);                                                                             \
    zor::ShapeFieldTable::copy(*this, p_other);                                                                  \
  }                                                                                                              \
  p_class& operator=(const p_class& p_other) {                                                                   \
    if (&p_other != this) {                                                                                      \
      clear();                                                                                                   \
      copy_Backwards(p_other);                                                                                   \
    }                                                                                                            \
    return *this;                                                                                                \
  }                                                                                                              \
  zor::bool_t compare_Backwards(const p_class& p_other) const {                                                  \
    if (!p_base::compare_Backwards(p_other)) {                                                                   \
      return FALSE;                                                                                              \
    }                                                                                                            \
    return zor::ShapeFieldTable::compare(*this, p_other);                                                        \
  }                                                                                                              \
  zor::bool_t operator==(const p_class& p_other) const { return compare_Backwards(p_other); }                    \
  zor::bool_t operator!=(const p_class& p_other) const { return compare_Backwards(p_other) ? FALSE : TRUE; }     \
  zor::VariableReference* getVariableReferenceByPath(const zor::String& p_path) override {                       \
    zor::VariableReference* reference = nullptr;                                                                 \
    if (zor::ShapeFieldTable::refer(*this, p_path, reference)) {                                                 \
      return reference;                                                                                          \
    }                                                                                                            \
    return p_base::getVariableReferenceByPath(p_path);                                                           \
  }                                                                                                              \
  zor::bool_t readSerialized_Backwards(zor::IDeserializer* p_deserializer) {                                     \
    if (!p_base::readSerialized_Backwards(p_deserializer)) {                                                     \
      return FALSE;                                                                                              \
    }                                                                                                            \
    return zor::ShapeFieldTable::read(*this, p_deserializer);                                                    \
  }                                                                                                              \
  zor::bool_t writeSerialized_Backwards(zor::ISerializer* p_serializer, zor::bool_t p_simple, zor::bool_t p_header, \
                                        zor::bool_t& p_flag) const {                                             \
    if (!p_base::writeSerialized_Backwards(p_serializer, p_simple, p_header, p_flag)) {                          \
      return FALSE;                                                                                              \
    }                                                                                                            \
    return zor::ShapeFieldTable::write(*this, p_serializer, p_simple, p_header, p_flag);                         \
  }                                                                                                              \
  zor::bool_t writeSerialized(zor::ISerializer* p_serializer, zor::bool_t p_header, zor::bool_t& p_flag)         \
      const override {                                                                                           \
    return zor::ValueServices::writeInPasses(p_serializer, [&](zor::bool_t p_simple) {                           \
      return writeSerialized_Backwards(p_serializer, p_simple, p_header, p_flag);                                \
    });                                                                                                          \
  }

// A shape that reads as it is (the commands clear first and define their own readSerialized).
#define ZOR_SHAPE_READ_SERVICE()                                                  \
  zor::bool_t readSerialized(zor::IDeserializer* p_deserializer) override {       \
    return readSerialized_Backwards(p_deserializer);                              \
  }

// The services of the root of a shape family (Shape2D, Shape3D), one level over RefCountedData
// whose rows hold the origin. The virtual operations come in slot order (clear, getClassName,
// getID, getVariableReferenceByPath, readSerialized, writeSerialized) and every derived class
// appends its own after them; the _Backwards names are the _This forms, which the derived levels'
// services call their base by. The default constructor runs init_This, the copy constructor
// copy_This; the class supplies its value constructor and its rows.
#define ZOR_SHAPE_ROOT_SERVICES(p_class)                                                                        \
  p_class() { init_This(); }                                                                                   \
  p_class(const p_class& p_other) : zor::RefCountedData() { copy_This(p_other); }                              \
  ~p_class() override { release_This(); }                                                                      \
  void init_This() { zor::ShapeFieldTable::init(*this); }                                                      \
  void release_This() { zor::ShapeFieldTable::release(*this); }                                                \
  virtual void clear() {                                                                                       \
    release_This();                                                                                            \
    init_This();                                                                                               \
  }                                                                                                            \
  virtual const zor::String& getClassName() const { return zor_getNameAssociatedToType<p_class>(); }           \
  virtual uint32_t getID() const { return 0; }                                                                 \
  virtual zor::VariableReference* getVariableReferenceByPath(const zor::String& p_path) {                      \
    zor::VariableReference* reference = nullptr;                                                               \
    zor::ShapeFieldTable::refer(*this, p_path, reference);                                                     \
    return reference;                                                                                          \
  }                                                                                                            \
  virtual zor::bool_t readSerialized(zor::IDeserializer* p_deserializer) {                                     \
    return readSerialized_This(p_deserializer);                                                                \
  }                                                                                                            \
  virtual zor::bool_t writeSerialized(zor::ISerializer* p_serializer, zor::bool_t p_header, zor::bool_t& p_flag) \
      const {                                                                                                  \
    return zor::ValueServices::writeInPasses(p_serializer, [&](zor::bool_t p_simple) {                         \
      return writeSerialized_This(p_serializer, p_simple, p_header, p_flag);                                   \
    });                                                                                                        \
  }                                                                                                            \
  void copy_This(const p_class& p_other) { zor::ShapeFieldTable::copy(*this, p_other); }                       \
  p_class& operator=(const p_class& p_other) {                                                                 \
    if (&p_other != this) {                                                                                    \
      clear();                                                                                                 \
      copy_This(p_other);                                                                                      \
    }                                                                                                          \
    return *this;                                                                                              \
  }                                                                                                            \
  /* Origins compare: a moved shape is never taken as unchanged. */                                            \
  zor::bool_t compare_This(const p_class& p_other) const { return zor::ShapeFieldTable::compare(*this, p_other); } \
  zor::bool_t operator==(const p_class& p_other) const { return compare_This(p_other); }                       \
  zor::bool_t operator!=(const p_class& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }        \
  zor::bool_t readSerialized_This(zor::IDeserializer* p_deserializer) {                                        \
    return zor::ShapeFieldTable::read(*this, p_deserializer);                                                  \
  }                                                                                                            \
  zor::bool_t writeSerialized_This(zor::ISerializer* p_serializer, zor::bool_t p_simple, zor::bool_t p_header,  \
                                   zor::bool_t& p_flag) const {                                                \
    return zor::ShapeFieldTable::write(*this, p_serializer, p_simple, p_header, p_flag);                       \
  }                                                                                                            \
  void copy_Backwards(const p_class& p_other) { copy_This(p_other); }                                          \
  zor::bool_t compare_Backwards(const p_class& p_other) const { return compare_This(p_other); }                \
  zor::bool_t readSerialized_Backwards(zor::IDeserializer* p_deserializer) {                                   \
    return readSerialized_This(p_deserializer);                                                                \
  }                                                                                                            \
  zor::bool_t writeSerialized_Backwards(zor::ISerializer* p_serializer, zor::bool_t p_simple, zor::bool_t p_header, \
                                        zor::bool_t& p_flag) const {                                           \
    return writeSerialized_This(p_serializer, p_simple, p_header, p_flag);                                     \
  }

// The services of a record that is its own root level: a plain value, no virtual operation. The
// default constructor runs init_This, the copy constructor copy_This; release_This puts the
// nested members back to their defaults, init_This the numbers and runs.
#define ZOR_SHAPE_RECORD_SERVICES(p_class)                                                                   \
  p_class() { init_This(); }                                                                                 \
  p_class(const p_class& p_other) { copy_This(p_other); }                                                    \
  ~p_class() { release_This(); }                                                                             \
  void init_This() { zor::ShapeFieldTable::init(*this); }                                                    \
  void release_This() { zor::ShapeFieldTable::release(*this); }                                              \
  void clear() {                                                                                             \
    release_This();                                                                                          \
    init_This();                                                                                             \
  }                                                                                                          \
  void copy_This(const p_class& p_other) { zor::ShapeFieldTable::copy(*this, p_other); }                     \
  p_class& operator=(const p_class& p_other) {                                                               \
    if (&p_other != this) {                                                                                  \
      clear();                                                                                               \
      copy_This(p_other);                                                                                    \
    }                                                                                                        \
    return *this;                                                                                            \
  }                                                                                                          \
  zor::bool_t compare_This(const p_class& p_other) const { return zor::ShapeFieldTable::compare(*this, p_other); } \
  zor::bool_t compareBitPatterns(const p_class& p_other) const {                                             \
    return zor::ShapeFieldTable::compareBitPatterns(*this, p_other);                                         \
  }                                                                                                          \
  zor::bool_t operator==(const p_class& p_other) const { return compare_This(p_other); }                     \
  zor::bool_t operator!=(const p_class& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }      \
  zor::VariableReference* getVariableReferenceByPath(const zor::String& p_path) {                            \
    zor::VariableReference* reference = nullptr;                                                             \
    zor::ShapeFieldTable::refer(*this, p_path, reference);                                                   \
    return reference;                                                                                        \
  }                                                                                                          \
  zor::bool_t readSerialized_This(zor::IDeserializer* p_deserializer) {                                      \
    return zor::ShapeFieldTable::read(*this, p_deserializer);                                                \
  }                                                                                                          \
  zor::bool_t readSerialized(zor::IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); } \
  zor::bool_t writeSerialized_This(zor::ISerializer* p_serializer, zor::bool_t p_simple, zor::bool_t p_header, \
                                   zor::bool_t& p_flag) const {                                              \
    return zor::ShapeFieldTable::write(*this, p_serializer, p_simple, p_header, p_flag);                     \
  }                                                                                                          \
  zor::bool_t writeSerialized(zor::ISerializer* p_serializer, zor::bool_t p_header, zor::bool_t& p_flag) const { \
    return zor::ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);                         \
  }
