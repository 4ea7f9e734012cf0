// The anchored rectangle: the layout description of a 2D element, a Rect whose four numbers are
// instructions, each paired with an anchor that says what it is measured from (the parent, the
// previous or next neighbour, the content, a separator). solveRect turns it into a plain Rect in
// the parent's frame, the resolved width and height held between the limits; the anchored origin
// travels with it and is resolved by its users.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"

namespace zor {

template <typename T>
class ExtRect : public Rect<T> {
 public:
  // 65536, unlike the anchored box's 65535.
  static constexpr T DEFAULT_MAX_SIZE = static_cast<T>(65536);

  ExtRect() : Rect<T>(), origin() { init_This(); }
  // Stores everything as passed: nothing is clamped and the limits may be inverted.
  ExtRect(const Rect<T>& p_rect, unsigned char p_xAnchor, unsigned char p_yAnchor, unsigned char p_widthAnchor,
          unsigned char p_heightAnchor, T p_minWidth, T p_maxWidth, T p_minHeight, T p_maxHeight,
          const ExtVector2<T>& p_origin)
      : Rect<T>(p_rect),
        xAnchor(p_xAnchor),
        yAnchor(p_yAnchor),
        widthAnchor(p_widthAnchor),
        heightAnchor(p_heightAnchor),
        minWidth(p_minWidth),
        maxWidth(p_maxWidth),
        minHeight(p_minHeight),
        maxHeight(p_maxHeight),
        origin(p_origin) {}
  ExtRect(const ExtRect& p_other) : Rect<T>(), origin() { copy_Backwards(p_other); }

  // The anchors and limits only; the base rectangle and the origin are left alone.
  void init_This() {
    xAnchor = 0;
    yAnchor = 0;
    widthAnchor = 0;
    heightAnchor = 0;
    minWidth = 0;
    maxWidth = DEFAULT_MAX_SIZE;
    minHeight = 0;
    maxHeight = DEFAULT_MAX_SIZE;
  }
  void release_This() { origin.clear(); }
  void clear() {
    release_This();
    Rect<T>::clear();
    init_This();
  }
  void copy_Backwards(const ExtRect& p_other) {
    Rect<T>::copy_This(p_other);
    xAnchor = p_other.xAnchor;
    yAnchor = p_other.yAnchor;
    widthAnchor = p_other.widthAnchor;
    heightAnchor = p_other.heightAnchor;
    minWidth = p_other.minWidth;
    maxWidth = p_other.maxWidth;
    minHeight = p_other.minHeight;
    maxHeight = p_other.maxHeight;
    origin = p_other.origin;
  }
  ExtRect& operator=(const ExtRect& p_other) {
    if (this != &p_other) {
      clear();
      copy_Backwards(p_other);
    }
    return *this;
  }

  // Exact, field by field: a NaN anywhere makes a value unequal even to itself.
  bool_t compare_Backwards(const ExtRect& p_other) const {
    if (!Rect<T>::compare_This(p_other)) {
      return FALSE;
    }
    if (xAnchor != p_other.xAnchor || yAnchor != p_other.yAnchor || widthAnchor != p_other.widthAnchor ||
        heightAnchor != p_other.heightAnchor) {
      return FALSE;
    }
    if (!(minWidth == p_other.minWidth) || !(maxWidth == p_other.maxWidth) || !(minHeight == p_other.minHeight) ||
        !(maxHeight == p_other.maxHeight)) {
      return FALSE;
    }
    return origin == p_other.origin;
  }
  bool_t operator==(const ExtRect& p_other) const { return compare_Backwards(p_other); }
  bool_t operator!=(const ExtRect& p_other) const { return compare_Backwards(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<ExtRect<T>>(); }

  // Resolves the rectangle into p_rect, in the parent's frame, against the parent, the previous
  // and next neighbours, the content size (divided by p_displayScale for the "_NO_DS" anchors) and,
  // below a docking layout, its separator positions (either array may be null; a missing
  // separator reads as 0) and thickness. FALSE, with a WARN line, when an anchor has a value that
  // its enum lacks; the fields written before it keep their values. The limits always apply.
  bool_t solveRect(Rect<T>& p_rect, const Rect<T>& p_parentRect, const Rect<T>& p_prevRect, const Rect<T>& p_nextRect,
                   const RectSize<T>& p_contentSize, double p_displayScale, const Array<T>* p_hSeparators,
                   const Array<T>* p_vSeparators, T p_thickness) const;

  // Names: the anchors, the limits and "origin" (whose deeper paths go to the origin); every
  // other path goes whole to the base rectangle.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    String rest;
    const unsigned int fieldCase = getFieldNames().findCase(p_path, rest);
    if (fieldCase < ANCHOR_COUNT) {
      return LayoutSerialization::referField(*anchorField(fieldCase), rest);
    }
    if (fieldCase < ANCHOR_COUNT + LIMIT_COUNT) {
      return LayoutSerialization::referField(*limitField(fieldCase - ANCHOR_COUNT), rest);
    }
    if (fieldCase == ORIGIN_CASE) {
      return LayoutSerialization::referMember(origin, rest);
    }
    return Rect<T>::getVariableReferenceByPath(p_path);
  }

  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    if (!Rect<T>::readSerialized_This(p_deserializer)) {
      return FALSE;
    }
    const LayoutFieldNames<FIELD_COUNT>& names = getFieldNames();
    for (unsigned int i = 0; i < ANCHOR_COUNT; ++i) {
      if (!LayoutSerialization::readEnumField(p_deserializer, names.getKey(i), *anchorField(i), getConverter(i))) {
        return FALSE;
      }
    }
    for (unsigned int i = 0; i < LIMIT_COUNT; ++i) {
      if (!LayoutSerialization::readField(p_deserializer, names.getKey(ANCHOR_COUNT + i), *limitField(i))) {
        return FALSE;
      }
    }
    return LayoutSerialization::readMember(p_deserializer, names.getKey(ORIGIN_CASE), origin);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_Backwards(p_deserializer); }

  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                                   bool_t& p_flag) const {
    if (!Rect<T>::writeSerialized_This(p_serializer, p_firstPass, p_header, p_flag)) {
      return FALSE;
    }
    const LayoutFieldNames<FIELD_COUNT>& names = getFieldNames();
    if (p_header) {
      for (unsigned int i = 0; i < ANCHOR_COUNT; ++i) {
        if (!LayoutSerialization::writeHeaderEnumField(p_serializer, names.getKey(i), *anchorField(i), p_flag)) {
          return FALSE;
        }
      }
      for (unsigned int i = 0; i < LIMIT_COUNT; ++i) {
        if (!LayoutSerialization::writeHeaderField(p_serializer, names.getKey(ANCHOR_COUNT + i), *limitField(i),
                                                   p_flag)) {
          return FALSE;
        }
      }
      return LayoutSerialization::writeHeaderMember(p_serializer, names.getKey(ORIGIN_CASE), origin, p_flag);
    }
    if (LayoutSerialization::writesPlainFields(p_serializer, p_firstPass)) {
      for (unsigned int i = 0; i < ANCHOR_COUNT; ++i) {
        if (!LayoutSerialization::writeEnumField(p_serializer, names.getKey(i), *anchorField(i), getConverter(i))) {
          return FALSE;
        }
      }
      for (unsigned int i = 0; i < LIMIT_COUNT; ++i) {
        if (!LayoutSerialization::writeField(p_serializer, names.getKey(ANCHOR_COUNT + i), *limitField(i))) {
          return FALSE;
        }
      }
    }
    if (LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
      return LayoutSerialization::writeMember(p_serializer, names.getKey(ORIGIN_CASE), origin);
    }
    return TRUE;
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return LayoutSerialization::writeInPasses(p_serializer, [&](bool_t p_firstPass) {
      return writeSerialized_Backwards(p_serializer, p_firstPass, p_header, p_flag);
    });
  }

  uint8_t xAnchor;
  uint8_t yAnchor;
  uint8_t widthAnchor;
  uint8_t heightAnchor;
  T minWidth;
  T maxWidth;
  T minHeight;
  T maxHeight;
  ExtVector2<T> origin;

 private:
  static constexpr unsigned int ANCHOR_COUNT = 4;
  static constexpr unsigned int LIMIT_COUNT = 4;
  static constexpr unsigned int ORIGIN_CASE = ANCHOR_COUNT + LIMIT_COUNT;
  static constexpr unsigned int FIELD_COUNT = ORIGIN_CASE + 1;

  static const LayoutFieldNames<FIELD_COUNT>& getFieldNames() {
    static const char* s_names[] = {"xAnchor",  "yAnchor",   "widthAnchor", "heightAnchor", "minWidth",
                                    "maxWidth", "minHeight", "maxHeight",   "origin"};
    static const LayoutFieldNames<FIELD_COUNT>* const s_fieldNames = new LayoutFieldNames<FIELD_COUNT>(s_names);
    return *s_fieldNames;
  }
  static SerializationConverter_FUNC<uint8_t> getConverter(unsigned int p_anchor) {
    static const SerializationConverter_FUNC<uint8_t> s_converters[ANCHOR_COUNT] = {
        zor_convertPositionXAnchorEnum, zor_convertPositionYAnchorEnum, zor_convertSizeWidthAnchorEnum,
        zor_convertSizeHeightAnchorEnum};
    return s_converters[p_anchor];
  }
  // The anchors and the limits in key order.
  uint8_t* anchorField(unsigned int p_anchor) {
    uint8_t* const anchors[ANCHOR_COUNT] = {&xAnchor, &yAnchor, &widthAnchor, &heightAnchor};
    return anchors[p_anchor];
  }
  const uint8_t* anchorField(unsigned int p_anchor) const { return const_cast<ExtRect*>(this)->anchorField(p_anchor); }
  T* limitField(unsigned int p_limit) {
    T* const limits[LIMIT_COUNT] = {&minWidth, &maxWidth, &minHeight, &maxHeight};
    return limits[p_limit];
  }
  const T* limitField(unsigned int p_limit) const { return const_cast<ExtRect*>(this)->limitField(p_limit); }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtRect<int>, "ExtRect{int32}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtRect<long>, "ExtRect{int64}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtRect<float>, "ExtRect{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtRect<double>, "ExtRect{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtRect<int>, ZOR_VARIABLE_EXT_RECT_INT32)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtRect<long>, ZOR_VARIABLE_EXT_RECT_INT64)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtRect<float>, ZOR_VARIABLE_EXT_RECT_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtRect<double>, ZOR_VARIABLE_EXT_RECT_DOUBLE)
