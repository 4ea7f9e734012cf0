// The aspect-template builders of the default looks that the gui module publishes in its table:
// each gathers one look tree per state into a new template, with the variables a widget drives
// the look by, and returns it with the one reference, which the caller owns. None answers null.
#pragma once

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

}  // namespace zor
