// The accessor shapes that the operation lists of the widgets, items and columns repeat, spelled
// once (zor_common/object/interface_operations.h): a record value read, changed in place and
// replaced; a value or a text read and replaced; an image reference in its two parts; and the
// groups of fields that several levels share in the same order. Flags are read with is<K> and set
// with set<K> (ZOR_VIEW_ITEM_FLAG_OPERATIONS).
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/math/color.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/records/font_description.h"
#include "zor_common/text/string.h"

#define ZOR_GUI_RECORD_OPERATIONS(X, p_type, p_name)                \
  X(PLAIN, const p_type&, get##p_name, (), (), const)               \
  X(PLAIN, p_type&, getMutable##p_name, (), (), )                   \
  X(PLAIN, void, set##p_name, (const p_type& p_value), (p_value), )

#define ZOR_GUI_VALUE_OPERATIONS(X, p_type, p_name) \
  X(PLAIN, p_type, get##p_name, (), (), const)      \
  X(PLAIN, void, set##p_name, (p_type p_value), (p_value), )

#define ZOR_GUI_TEXT_OPERATIONS(X, p_name)                 \
  X(PLAIN, const String&, get##p_name, (), (), const)      \
  X(PLAIN, void, set##p_name, (const String& p_value), (p_value), )

// An image reference (a ResourceID): the image's GUID and its sub-image number. An image never set
// answers the null GUID and the sub-data id NONE (ResourceID::SUB_DATA_ID_NONE).
#define ZOR_GUI_IMAGE_OPERATIONS(X, p_name)                                                 \
  X(PLAIN, const GUID_t&, get##p_name##ImageGUIDRef, (), (), const)                         \
  X(PLAIN, void, set##p_name##ImageGUIDRef, (const GUID_t& p_guid), (p_guid), )             \
  X(PLAIN, uint32_t, get##p_name##ImageSubDataID, (), (), const)                            \
  X(PLAIN, void, set##p_name##ImageSubDataID, (uint32_t p_subDataID), (p_subDataID), )

// The ten icon images of a button, a list item and a list column, in key order ("iconImageID" to
// "iconSelectedGrayImageID").
#define ZOR_GUI_ICON_IMAGE_OPERATIONS(X)                  \
  ZOR_GUI_IMAGE_OPERATIONS(X, Icon)                       \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconOutOfFocus)             \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconMouseOn)                \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconClick)                  \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconGray)                   \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconSelected)               \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconSelectedOutOfFocus)     \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconSelectedMouseOn)        \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconSelectedClick)          \
  ZOR_GUI_IMAGE_OPERATIONS(X, IconSelectedGray)

// "backgroundColor", "backgroundImageID" and "backgroundType". The type's setter writes
// "Background_Color_Hidden" (TRUE unless COLOR or COLOR_IMAGE) and "Background_Image_Hidden"
// (TRUE unless IMAGE or COLOR_IMAGE).
#define ZOR_GUI_BACKGROUND_OPERATIONS(X)                               \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, BackgroundColor)      \
  ZOR_GUI_IMAGE_OPERATIONS(X, Background)                              \
  ZOR_GUI_VALUE_OPERATIONS(X, BackgroundTypeEnum, BackgroundType)

// "border": the setter selects the aspect state "NoBorder" for NONE, "ThinBorder" for THIN and
// "Normal" otherwise, "Normal" also when the named state cannot be selected.
#define ZOR_GUI_BORDER_OPERATIONS(X) ZOR_GUI_VALUE_OPERATIONS(X, BorderTypeEnum, Border)

// The widget-like fields of items and columns ("alphaValue", "eventParentCount", "outOfFocus",
// "forcedFocus", "toolTipText", "mouseOnText"): the setters only store. The alpha value is a float
// in both instances.
#define ZOR_GUI_WIDGET_FIELD_OPERATIONS(X)                     \
  ZOR_GUI_VALUE_OPERATIONS(X, float, AlphaValue)               \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, EventParentCount)      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, OutOfFocus)                 \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ForcedFocus)                \
  ZOR_GUI_TEXT_OPERATIONS(X, ToolTipText)                      \
  ZOR_GUI_TEXT_OPERATIONS(X, MouseOnText)

// The instance element operations that a widget level declares again in their inherited places:
// setFeedbackValue answers TRUE also for the aspect variables the level writes or reads itself,
// and updateUnfoldedAspect runs the base level's update, then writes the level's fields.
#define ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                        \
  X(REDECLARED, bool_t, setFeedbackValue, (const String& p_name), (p_name), ) \
  X(REDECLARED, void, updateUnfoldedAspect, (), (), )

// The instance element operations of an item or a column, declared again at every level with that
// level's behaviour: the element created is the level's own widget class, owned by the caller, and
// the update copies into a widget of that class only while the item is modified (TRUE at once
// otherwise), then runs the base level's update.
#define ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X)                                               \
  X(REDECLARED, IElement2D<T>*, createInstanceElementToMatchItem, (), (), )                         \
  X(REDECLARED, bool_t, updateInstanceElementToMatchItem, (IElement2D<T>* p_element), (p_element), )
