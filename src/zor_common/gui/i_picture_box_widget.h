// IPictureBoxWidget<T>: a box that shows a background colour and image. Its fields, in key order:
// "backgroundColor", "backgroundImageID", "backgroundType", "border" (unchanged values skipped),
// "imageWidthLock" ("Background_Image_WidthAnchor" = CONTENT_WIDTH when locked, else RIGHT),
// "imageHeightLock" ("Background_Image_HeightAnchor" = CONTENT_HEIGHT when locked, else BOTTOM) and
// "imageStretch" ("Background_Image_Stretch"): a locked dimension keeps the image's own size. Its
// operations follow IWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using PictureBoxWidgetReserved = ObjectReserved;

#define ZOR_PICTURE_BOX_WIDGET_OPERATIONS(X)        \
  ZOR_GUI_BACKGROUND_OPERATIONS(X)                  \
  ZOR_GUI_BORDER_OPERATIONS(X)                      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ImageWidthLock)  \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ImageHeightLock) \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ImageStretch)    \
  X(PLAIN, PictureBoxWidgetReserved<T>*, getPictureBoxWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IPictureBoxWidget, IWidget<T>, ZOR_PICTURE_BOX_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IPictureBoxWidget, "PictureBoxWidget", Gui, PICTURE_BOX_WIDGET)
