// The aspect-template builders of the default looks that the gui module publishes in its table:
// each gathers one look tree per state into a new template, with the variables a widget drives
// the look by, and returns it with the one reference, which the caller owns. None answers null.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/i_template_2d.h"

namespace zor {

class IMaterial;

// A text box without scroll bars inside a row: states "Normal", "Gray" and "OutOfFocus" of the
// feature "ThinBorder". Only the third rectangle (the outer rectangle, inset by 1 for the inner)
// and the last five materials (frame and text, colour background, image background, cursor,
// selection) are read.
ITemplate2D<float>* guiCreateTextBoxItemAspectTemplate(const Rect<float>& p_rect1, const Rect<float>& p_rect2,
                                                       const Rect<float>& p_outerRect, IMaterial* p_material1,
                                                       IMaterial* p_frameMaterial,
                                                       IMaterial* p_colorBackgroundMaterial,
                                                       IMaterial* p_imageBackgroundMaterial,
                                                       IMaterial* p_cursorMaterial, IMaterial* p_selectionMaterial);

// The buttons' templates: eight states, "Normal", "MouseOn", "Click" and "Gray" released and
// selected ("Check"), each cut from its cell of a 4 × 2 grid that starts at the first cell, columns
// by action and rows by state.

// A push button whose framed face stretches, with an optional icon and caption.
ITemplate2D<float>* guiCreateRegularButtonAspectTemplate(const Rect<float>& p_firstCell, const Rect<float>& p_innerRect,
                                                         const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                         IMaterial* p_iconMaterial, IMaterial* p_captionMaterial);
// The same face with an icon and no caption.
ITemplate2D<float>* guiCreateIconButtonAspectTemplate(const Rect<float>& p_firstCell, const Rect<float>& p_innerRect,
                                                      const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                      IMaterial* p_iconMaterial);
// A check box: a box picture of fixed size with an optional caption to its right.
ITemplate2D<float>* guiCreateCheckButtonAspectTemplate(const Rect<float>& p_firstCell,
                                                       const Rect<float>& p_placementRect,
                                                       IMaterial* p_pictureMaterial, IMaterial* p_captionMaterial);

// The list items' templates: eight states, resting, "Gray", "OutOfFocus" and "MouseOn", each
// unselected ("Normal") and selected ("Check"), shown through a button; the background and caption
// materials must be given, the icon material may be null. Text, font and icon size reach every
// state, colours and icons one action and state each.

// A row of a list view, as wide as its column and as high as its content.
ITemplate2D<float>* guiCreateSingleRowListItemAspectTemplate(IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                             IMaterial* p_captionMaterial);
// An item of an icon view, of a fixed 80 × 100.
ITemplate2D<float>* guiCreateIconListItemAspectTemplate(IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                        IMaterial* p_captionMaterial);

// The small pieces larger looks are made of, without variables.

// A window button of fixed size, each state a sub-image of a grid of p_columnCount × p_rowCount
// pictures numbered row by row: column p_column (the last one when beyond the grid), rows by state
// ("Normal", "MouseOn", "Click", "Gray", and "OutOfFocus" with the grey picture when asked for).
ITemplate2D<float>* guiCreateWindowButtonAspectTemplate(const Rect<float>& p_pictureRect,
                                                        const Rect<float>& p_placementRect, uint32_t p_columnCount,
                                                        uint32_t p_rowCount, IMaterial* p_material, uint32_t p_column,
                                                        bool_t p_outOfFocus);
// A scroll bar button of kind 0 to 3 (a kind above 3 draws cells of size 0): a framed face from
// its cells of the frame texture side by side ("Normal", "MouseOn", "Click"; kind 3 "Normal" and
// "Click" one above the other), "Gray" the normal cell of the grey frame material.
ITemplate2D<float>* guiCreateScrollBarButtonAspectTemplate(IMaterial* p_frameMaterial,
                                                           IMaterial* p_grayFrameMaterial, uint32_t p_kind,
                                                           bool_t p_variant);
// A tool bar button: eight states as the regular button's, all from the same rectangles, framed
// under the pointer (material 5), when pressed and whenever checked (material 6), with the regular
// button's 32 variables. Material 7 is not read; the caption material must be given.
ITemplate2D<float>* guiCreateToolBarButtonAspectTemplate(const Rect<float>& p_frameSourceRect,
                                                         const Rect<float>& p_clientRect,
                                                         const Rect<float>& p_innerRect,
                                                         const Rect<float>& p_outerRect,
                                                         IMaterial* p_mouseOnFrameMaterial,
                                                         IMaterial* p_clickFrameMaterial, IMaterial* p_unused,
                                                         IMaterial* p_iconMaterial, IMaterial* p_captionMaterial);
// A picture box: a nine-part frame (feature "Normal"), none ("NoBorder") or a thin line of the
// colour-background material ("ThinBorder"), each resting, grey and out of focus, with the eight
// variables its widget sets the backgrounds by.
ITemplate2D<float>* guiCreatePictureBoxAspectTemplate(const Rect<float>& p_frameSourceRect,
                                                      const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                      IMaterial* p_frameMaterial, IMaterial* p_colorBackgroundMaterial,
                                                      IMaterial* p_imageBackgroundMaterial);
// A pair of small-change buttons, stacked (vertical) or side by side, each a button widget that
// shows one of the two templates given (the add button's first) by GUID.
ITemplate2D<float>* guiCreateStepBarAspectTemplate(ITemplate2D<float>** p_buttonTemplates, bool_t p_vertical);
// A separator line 2 units thick, usable as a widget and as a list item.
ITemplate2D<float>* guiCreateSeparatorAspectTemplate(IMaterial* p_aspectMaterial, bool_t p_vertical);

}  // namespace zor
