// How a view item is sized and placed in its cell: a fixed size, fitting to its column and row,
// growing with its content, its placement, margins and size limits. A template suggests one for
// the items it draws. A plain value; two boundaries compare field by field, so a NaN margin
// equals nothing and 0 equals -0.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/project/project_value_paths.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

struct ItemBoundaryLimits {
  // A power of two, not 65535.
  static constexpr double DEFAULT_MAX_SIZE = 65536.0;
};

template <typename T>
class ItemBoundary {
 public:
  // Every scalar is an attribute, the fixed size an element.
#define ZOR_ITEM_BOUNDARY_FIELDS(p_row)                                                                          \
  p_row(NestedRecord<RectSize<T>>, m_fixedSize, "fixedSize", ELEMENT, RectSize<T>())                             \
  p_row(Boolean, m_fitColumnWidth, "fitColumnWidth", ATTRIBUTE, FALSE)                                           \
  p_row(Boolean, m_fitRowHeight, "fitRowHeight", ATTRIBUTE, FALSE)                                               \
  p_row(Boolean, m_addContentWidth, "addContentWidth", ATTRIBUTE, FALSE)                                         \
  p_row(Boolean, m_addContentHeight, "addContentHeight", ATTRIBUTE, FALSE)                                       \
  p_row(CheckedEnum8<HorizontalPlacementEnum>, m_hPlacement, "hPlacement", ATTRIBUTE, HorizontalPlacementEnum::LEFT, \
        NONE, &zor_convertHorizontalPlacementEnum)                                                               \
  p_row(CheckedEnum8<VerticalPlacementEnum>, m_vPlacement, "vPlacement", ATTRIBUTE, VerticalPlacementEnum::TOP,  \
        NONE, &zor_convertVerticalPlacementEnum)                                                                 \
  p_row(Scalar<T>, m_marginLeft, "marginLeft", ATTRIBUTE, T())                                                   \
  p_row(Scalar<T>, m_marginRight, "marginRight", ATTRIBUTE, T())                                                 \
  p_row(Scalar<T>, m_marginTop, "marginTop", ATTRIBUTE, T())                                                     \
  p_row(Scalar<T>, m_marginBottom, "marginBottom", ATTRIBUTE, T())                                               \
  p_row(Scalar<T>, m_minWidth, "minWidth", ATTRIBUTE, T())                                                       \
  p_row(Scalar<T>, m_maxWidth, "maxWidth", ATTRIBUTE, static_cast<T>(ItemBoundaryLimits::DEFAULT_MAX_SIZE))      \
  p_row(Scalar<T>, m_minHeight, "minHeight", ATTRIBUTE, T())                                                     \
  p_row(Scalar<T>, m_maxHeight, "maxHeight", ATTRIBUTE, static_cast<T>(ItemBoundaryLimits::DEFAULT_MAX_SIZE))
  ZOR_VALUE_RECORD(ItemBoundary, ZOR_ITEM_BOUNDARY_FIELDS)
#undef ZOR_ITEM_BOUNDARY_FIELDS

  ItemBoundary() = default;
  // Every field as given; the GUI's default looks build their boundaries with it.
  ItemBoundary(const RectSize<T>& p_fixedSize, bool_t p_fitColumnWidth, bool_t p_fitRowHeight,
               bool_t p_addContentWidth, bool_t p_addContentHeight, HorizontalPlacementEnum p_hPlacement,
               VerticalPlacementEnum p_vPlacement, T p_marginLeft, T p_marginRight, T p_marginTop, T p_marginBottom,
               T p_minWidth, T p_maxWidth, T p_minHeight, T p_maxHeight)
      : m_fixedSize(p_fixedSize),
        m_fitColumnWidth(p_fitColumnWidth),
        m_fitRowHeight(p_fitRowHeight),
        m_addContentWidth(p_addContentWidth),
        m_addContentHeight(p_addContentHeight),
        m_hPlacement(p_hPlacement),
        m_vPlacement(p_vPlacement),
        m_marginLeft(p_marginLeft),
        m_marginRight(p_marginRight),
        m_marginTop(p_marginTop),
        m_marginBottom(p_marginBottom),
        m_minWidth(p_minWidth),
        m_maxWidth(p_maxWidth),
        m_minHeight(p_minHeight),
        m_maxHeight(p_maxHeight) {}

  const String& getClassName() const { return zor_getNameAssociatedToType<ItemBoundary<T>>(); }

  // "fixedSize" alone as the size, or a field of it ("fixedSize.width"); every other field alone.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    static const String s_fixedSize("fixedSize");
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    if (root == s_fixedSize) {
      return ProjectValuePaths::referNested(m_fixedSize, rest);
    }
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::ItemBoundary<float>, "ItemBoundary{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::ItemBoundary<double>, "ItemBoundary{double}")
