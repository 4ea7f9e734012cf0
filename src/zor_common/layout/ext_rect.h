// The anchored rectangle: the layout description of a 2D element, a Rect whose four numbers are
// instructions, each paired with an anchor that says what it is measured from (the parent, the
// previous or next neighbour, the content, a separator). solveRect turns it into a plain Rect in
// the parent's frame, the resolved width and height held between the limits; the anchored origin
// travels with it and is resolved by its users.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/anchored_extent_level.h"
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

  // The anchors and limits only; the base rectangle and the origin are left alone.
  void init_This() { Level::init(levelFields(), DEFAULT_MAX_SIZE); }
  void release_This() { origin.clear(); }
  void clear() {
    release_This();
    Rect<T>::clear();
    init_This();
  }

  ZOR_DERIVED_LAYOUT_VALUE_SERVICES(ExtRect, Rect<T>)

  const String& getClassName() const { return zor_getNameAssociatedToType<ExtRect<T>>(); }

  // Resolves the rectangle into p_rect, in the parent's frame, against the parent, the previous
  // and next neighbours, the content size (divided by p_displayScale for the "_NO_DS" anchors) and,
  // below a docking layout, its separator positions (either array may be null; a missing
  // separator reads as 0) and thickness. FALSE, with a WARN line, when an anchor has a value that
  // its enum lacks; the fields written before it keep their values. The limits always apply.
  bool_t solveRect(Rect<T>& p_rect, const Rect<T>& p_parentRect, const Rect<T>& p_prevRect, const Rect<T>& p_nextRect,
                   const RectSize<T>& p_contentSize, double p_displayScale, const Array<T>* p_hSeparators,
                   const Array<T>* p_vSeparators, T p_thickness) const;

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
  typedef AnchoredExtentLevel<T, ExtVector2<T>, 4, 4> Level;
  static constexpr SerializationConverter_FUNC<uint8_t> CONVERTERS[4] = {
      zor_convertPositionXAnchorEnum, zor_convertPositionYAnchorEnum, zor_convertSizeWidthAnchorEnum,
      zor_convertSizeHeightAnchorEnum};

  static const typename Level::FieldNames& getFieldNames() {
    static const char* s_names[] = {"xAnchor",  "yAnchor",   "widthAnchor", "heightAnchor", "minWidth",
                                    "maxWidth", "minHeight", "maxHeight",   "origin"};
    static const typename Level::FieldNames* const s_fieldNames = new typename Level::FieldNames(s_names);
    return *s_fieldNames;
  }
  typename Level::Fields levelFields() {
    return {{&xAnchor, &yAnchor, &widthAnchor, &heightAnchor}, {&minWidth, &maxWidth, &minHeight, &maxHeight}, &origin};
  }
  // Only read through.
  typename Level::Fields levelFields() const { return const_cast<ExtRect*>(this)->levelFields(); }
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
