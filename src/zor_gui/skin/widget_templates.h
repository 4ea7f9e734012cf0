// The widget-template builders the gui module publishes in its table: each returns a new template
// whose content is one configured widget (a name, a boundary, its defaults, sometimes sample
// items) that shows the aspect template it is given, by GUID alone. The templates passed in are
// read for their GUIDs only and must be given, except the menu bar's third, which is not read. The
// caller owns the one reference of the result; none answers null.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/project/i_template_2d.h"

namespace zor {

// Buttons: a push button, option and check buttons, and their radio and check box forms.
ITemplate2D<float>* guiCreateRegularButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateOptionRadioWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateCheckBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateOptionButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateCheckButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);

// Windows, the tool bar and the containers.
ITemplate2D<float>* guiCreateFormWindowWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateFrameWindowWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateToolBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateFrameBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateScrollClientAreaWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);

// Tool bar buttons without a caption: the icon of the size given, p_image and p_grayImage each
// set (with p_subImageID) only when not the null GUID.
ITemplate2D<float>* guiCreateToolBarRegularButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                                const RectSize<float>& p_iconSize,
                                                                const GUID_t& p_image, const GUID_t& p_grayImage,
                                                                uint32_t p_subImageID);
ITemplate2D<float>* guiCreateToolBarOptionButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                               const RectSize<float>& p_iconSize,
                                                               const GUID_t& p_image, const GUID_t& p_grayImage,
                                                               uint32_t p_subImageID);
ITemplate2D<float>* guiCreateToolBarCheckButtonWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                              const RectSize<float>& p_iconSize,
                                                              const GUID_t& p_image, const GUID_t& p_grayImage,
                                                              uint32_t p_subImageID);

// Text and picture boxes.
ITemplate2D<float>* guiCreateTextBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateNumberBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreatePictureBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);

// Scroll bars, step bars and separators: which way each runs comes from its aspect template.
ITemplate2D<float>* guiCreateHScrollBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateVScrollBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateHStepBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateVStepBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateHSeparatorWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);
ITemplate2D<float>* guiCreateVSeparatorWidgetTemplate(ITemplate2D<float>* p_aspectTemplate);

// Views with sample items, each item drawn by p_itemTemplate.

// Sixteen icons "Item 1" to "Item 16", each a sub-image from 0 to 246 of p_image (and of
// p_grayImage, the same number), drawn by a generator of the builder's own with a fixed seed:
// the same pictures on every call.
ITemplate2D<float>* guiCreateIconViewWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate, const GUID_t& p_image,
                                                    const GUID_t& p_grayImage);
// Five rows "ListItem1" to "ListItem5".
ITemplate2D<float>* guiCreateListViewWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate);
// Two opened parents of three children each, "TreeItem1" to "TreeItem8", indexes 0 to 7.
ITemplate2D<float>* guiCreateTreeViewWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate);
// Three tabs "Page1" to "Page3", the first checked and shown.
ITemplate2D<float>* guiCreateTabStripWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate);
// Combo boxes whose drop-down is a clone of p_dropDownTemplate: five items "ComboBoxItem1" to
// "ComboBoxItem5", or five colours (Black, White, Red, Green, Blue) showing White.
ITemplate2D<float>* guiCreateComboBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                    ITemplate2D<float>* p_itemTemplate,
                                                    ITemplate2D<float>* p_dropDownTemplate);
ITemplate2D<float>* guiCreateColorComboBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                         ITemplate2D<float>* p_itemTemplate,
                                                         ITemplate2D<float>* p_dropDownTemplate);

// Menus. A menu box without items, as large as its content, scrolling vertically up to
// p_maxHeightInRows rows.
ITemplate2D<float>* guiCreateMenuBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                   const ColorRGBA<float>& p_backgroundColor,
                                                   uint32_t p_maxHeightInRows);
// A menu bar of three items "MenuItem1" to "MenuItem3" whose submenus open below them as clones
// of p_popupTemplate; p_unused is not read and may be null.
ITemplate2D<float>* guiCreateMenuBarWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                   ITemplate2D<float>* p_itemTemplate, ITemplate2D<float>* p_unused,
                                                   ITemplate2D<float>* p_popupTemplate);
// A menu box of icons, p_width × p_height.
ITemplate2D<float>* guiCreateIconsMenuBoxWidgetTemplate(ITemplate2D<float>* p_aspectTemplate,
                                                        const ColorRGBA<float>& p_backgroundColor, uint32_t p_width,
                                                        uint32_t p_height);

}  // namespace zor
