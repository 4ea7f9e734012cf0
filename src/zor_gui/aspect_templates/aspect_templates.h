// The default looks of the scrolling widgets, the text box and the menu items, each built in code
// as a new template (content root, aspects named action-state-feature, and the variables whose
// paths reach the nodes a widget instance changes), returned with the one reference, which the
// caller owns. Materials and sub-templates are referred to by GUID only. A required sub-template
// that is null is refused with a WARN and a null result; a failed creation ends the process.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/i_template_2d.h"

namespace zor {

class IMaterial;

// A scroll bar of five buttons: p_buttonTemplates[0] and [1] the arrows at the start and the end,
// [2] and [3] the track before and after the slide, [4] the slide; disabled, the arrows and one
// track button only.
zor::ITemplate2D<float>* guiCreateScrollBarAspectTemplate(zor::ITemplate2D<float>** p_buttonTemplates,
                                                          bool_t p_vertical);

// A framed client area (with a frame, without, or a thin one) with a horizontal and a vertical
// bar along its bottom and right edges, shared by every aspect.
zor::ITemplate2D<float>* guiCreateScrollClientAreaAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate);

// A text box in three border features times three actions; each bar template may be null, which
// leaves that bar and its variables out.
zor::ITemplate2D<float>* guiCreateTextBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_textMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::IMaterial* p_cursorMaterial, zor::IMaterial* p_selectionMaterial,
    zor::ITemplate2D<float>* p_hScrollBarTemplate, zor::ITemplate2D<float>* p_vScrollBarTemplate);

// The items of drop-down menus (icon, caption, shortcut, check image, sub-menu arrow), of colour
// menus (a swatch in place of the icon, no check image) and of menu bars (a caption).
zor::ITemplate2D<float>* guiCreateMenuItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                         zor::IMaterial* p_iconMaterial,
                                                         zor::IMaterial* p_textMaterial,
                                                         zor::IMaterial* p_signMaterial);
zor::ITemplate2D<float>* guiCreateColorMenuItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                              zor::IMaterial* p_iconMaterial,
                                                              zor::IMaterial* p_textMaterial,
                                                              zor::IMaterial* p_signMaterial);
zor::ITemplate2D<float>* guiCreateMenuBarItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                            zor::IMaterial* p_textMaterial);

// The rows of tree views and the parent rows of property views: 24 aspects (four actions, two
// states, no parent sign, an open one, a closed one). The background and text materials are
// required; a null icon or sign material leaves out what it would draw.
zor::ITemplate2D<float>* guiCreateSingleRowTreeItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                                  zor::IMaterial* p_iconMaterial,
                                                                  zor::IMaterial* p_textMaterial,
                                                                  zor::IMaterial* p_signMaterial,
                                                                  bool_t p_secondSignSet);
zor::ITemplate2D<float>* guiCreateParentPropertyItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                                   zor::IMaterial* p_iconMaterial,
                                                                   zor::IMaterial* p_textMaterial,
                                                                   zor::IMaterial* p_signMaterial,
                                                                   bool_t p_secondSignSet);

// The number box: the text box's nine aspects with "NumberBox" nodes and, when its template is
// given, a vertical step bar along the right edge in place of the scroll bars. The item look keeps
// the three thin-border aspects, fitted to p_outerRect and framed by the text material.
zor::ITemplate2D<float>* guiCreateNumberBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_textMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::IMaterial* p_cursorMaterial, zor::IMaterial* p_selectionMaterial,
    zor::ITemplate2D<float>* p_stepBarTemplate);
zor::ITemplate2D<float>* guiCreateNumberBoxItemAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_textMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::IMaterial* p_cursorMaterial, zor::IMaterial* p_selectionMaterial,
    zor::ITemplate2D<float>* p_stepBarTemplate);

// The rows of a property view: the name in a text box on the left half, the value's editor on
// the right half, each widget dressed by the template passed for it (all required).
zor::ITemplate2D<float>* guiCreateTextPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate);
zor::ITemplate2D<float>* guiCreateAnyPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                zor::ITemplate2D<float>* p_buttonTemplate,
                                                                const GUID_t& p_iconImageID,
                                                                uint32_t p_iconSubImageID);
// p_colorIcon: the selected item's icon is a colour swatch, else an image.
zor::ITemplate2D<float>* guiCreateListPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                 zor::ITemplate2D<float>* p_comboBoxTemplate,
                                                                 zor::ITemplate2D<float>* p_menuBoxTemplate,
                                                                 bool_t p_colorIcon);
// The drop-down holds "FALSE" at index 0 and "TRUE" at index 1.
zor::ITemplate2D<float>* guiCreateBooleanPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                    zor::ITemplate2D<float>* p_comboBoxTemplate,
                                                                    zor::ITemplate2D<float>* p_menuItemTemplate,
                                                                    zor::ITemplate2D<float>* p_menuBoxTemplate);
zor::ITemplate2D<float>* guiCreateNumberPropertyItemAspectTemplate(zor::ITemplate2D<float>* p_textBoxTemplate,
                                                                   zor::ITemplate2D<float>* p_numberBoxTemplate);

// The list-like widgets: a container view with a frame, without, or with a thin one, and a
// horizontal and a vertical bar along its bottom and right edges (both templates required). The
// list view's bars stand beside the three layers and are listed by every aspect; the tree view and
// property view looks are the list view's without the margin variables, the property view's thin
// border cut from the crop cell; the menu box's bars sit inside every layer's container.
zor::ITemplate2D<float>* guiCreateListViewAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate);
zor::ITemplate2D<float>* guiCreateTreeViewAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate);
zor::ITemplate2D<float>* guiCreatePropertyViewAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate);
zor::ITemplate2D<float>* guiCreateMenuBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, zor::IMaterial* p_frameMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::ITemplate2D<float>* p_hScrollBarTemplate,
    zor::ITemplate2D<float>* p_vScrollBarTemplate);

// The windows: a layer per size state (normal, minimized and, for the form window, maximized)
// and action (Normal, Gray, OutOfFocus), and the window buttons each state shows, dressed by the
// templates passed (form: minimize, maximize, restore, close; frame: minimize, restore, close; all
// required). The frame materials are the form window's per size state, the frame window's per action.
zor::ITemplate2D<float>* guiCreateFormWindowAspectTemplate(zor::ITemplate2D<float>** p_windowButtonTemplates,
                                                           zor::IMaterial* p_normalFrameMaterial,
                                                           zor::IMaterial* p_minimizedFrameMaterial,
                                                           zor::IMaterial* p_maximizedFrameMaterial,
                                                           zor::IMaterial* p_textMaterial,
                                                           zor::IMaterial* p_colorMaterial,
                                                           zor::IMaterial* p_imageMaterial);
zor::ITemplate2D<float>* guiCreateFrameWindowAspectTemplate(zor::ITemplate2D<float>** p_windowButtonTemplates,
                                                            zor::IMaterial* p_frameMaterial,
                                                            zor::IMaterial* p_grayFrameMaterial,
                                                            zor::IMaterial* p_outOfFocusFrameMaterial,
                                                            zor::IMaterial* p_textMaterial,
                                                            zor::IMaterial* p_colorMaterial,
                                                            zor::IMaterial* p_imageMaterial);

// The container widgets: a titled frame box (framed, grey, borderless, thin) and a tool bar
// (framed, borderless, thin); the frame box never reads p_backgroundRect. The docking layout is one
// element whose 16 horizontal and 16 vertical separators and thickness its variables reach.
zor::ITemplate2D<float>* guiCreateFrameBoxAspectTemplate(const zor::Rect<float>& p_cropRect,
                                                         const zor::Rect<float>& p_clientRect,
                                                         const zor::Rect<float>& p_innerRect,
                                                         const zor::Rect<float>& p_outerRect,
                                                         const zor::Rect<float>& p_backgroundRect,
                                                         zor::IMaterial* p_frameMaterial,
                                                         zor::IMaterial* p_colorMaterial,
                                                         zor::IMaterial* p_imageMaterial);
zor::ITemplate2D<float>* guiCreateToolBarAspectTemplate(const zor::Rect<float>& p_cropRect,
                                                        const zor::Rect<float>& p_clientRect,
                                                        const zor::Rect<float>& p_innerRect,
                                                        const zor::Rect<float>& p_outerRect,
                                                        const zor::Rect<float>& p_backgroundRect,
                                                        zor::IMaterial* p_frameMaterial,
                                                        zor::IMaterial* p_colorMaterial,
                                                        zor::IMaterial* p_imageMaterial);
zor::ITemplate2D<float>* guiCreateDockingLayoutAspectTemplate();

// The closed combo box in three border features times four actions, its drop-down button cut
// from row 2 of the button grid at p_buttonCellRect (column 0, 1, 2 for Normal, MouseOn, Click;
// disabled, column 0 in the gray button material). The text material is required; every other
// null material leaves out what it would draw.
zor::ITemplate2D<float>* guiCreateComboBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, const zor::Rect<float>& p_buttonCellRect,
    const zor::Rect<float>& p_buttonInnerRect, const zor::Rect<float>& p_buttonOuterRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_buttonMaterial, zor::IMaterial* p_grayButtonMaterial,
    zor::IMaterial* p_iconColorMaterial, zor::IMaterial* p_iconImageMaterial, zor::IMaterial* p_textMaterial,
    zor::IMaterial* p_colorMaterial, zor::IMaterial* p_imageMaterial);

// The tab strip: a row of tabs over a client box that shows the current page; a null material
// leaves out the frame or background it would draw. The tab page item: unselected and selected
// tabs, each plain or gray; both frame materials are required, and a null close-button template
// leaves the close button out.
zor::ITemplate2D<float>* guiCreateTabStripAspectTemplate(const zor::Rect<float>& p_cropRect,
                                                         const zor::Rect<float>& p_clientRect,
                                                         const zor::Rect<float>& p_innerRect,
                                                         const zor::Rect<float>& p_outerRect,
                                                         zor::IMaterial* p_frameMaterial,
                                                         zor::IMaterial* p_colorMaterial,
                                                         zor::IMaterial* p_imageMaterial);
zor::ITemplate2D<float>* guiCreateTabPageItemAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_selectedFrameMaterial, zor::IMaterial* p_iconMaterial,
    zor::IMaterial* p_textMaterial, zor::ITemplate2D<float>* p_exitButtonTemplate);

}  // namespace zor
