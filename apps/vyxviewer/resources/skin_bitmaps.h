// The pictures of the viewer's looks, drawn in code into image textures so that no image file is
// kept: the 16 × 16 icon atlas of the menus and its grey copy, and the skin images the button,
// check box, text box, scroll-bar and window button looks cut their cells from.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/layout/rect.h"

namespace vyx_resources {

// The icon atlas: 16 columns of 16-pixel cells, 6 rows, numbered row by row from 0. Cell 0 stays
// empty (it means "no icon"); so does every cell the menus do not use.
constexpr uint32_t kIconCellSize = 16;
constexpr uint32_t kIconColumns = 16;
constexpr uint32_t kIconRows = 6;
// The cells drawn: the position arrows (bottom, left-bottom, left-top, left, right-bottom,
// right-top, right, top), remove, one monitor, two monitors, primary and the window-size reset.
constexpr uint32_t kDrawnIconCells[] = {1, 2, 3, 4, 5, 6, 7, 8, 43, 48, 49, 82, 84};

// The button skin: a 4 × 2 grid of 32 × 24 faces (columns "Normal", "MouseOn", "Click", "Gray",
// rows released and checked) and, below it, the text field's frame.
constexpr float kButtonCellWidth = 32.0f;
constexpr float kButtonCellHeight = 24.0f;
const zor::Rect<float> kButtonFirstCell(0, 0, kButtonCellWidth, kButtonCellHeight);
const zor::Rect<float> kButtonInnerRect(3, 3, 26, 18);
const zor::Rect<float> kButtonOuterRect(0, 0, kButtonCellWidth, kButtonCellHeight);
const zor::Rect<float> kTextFieldCell(0, 48, 32, 24);
const zor::Rect<float> kTextFieldInnerRect(2, 2, 28, 20);
const zor::Rect<float> kTextFieldOuterRect(0, 0, 32, 24);

// The check box skin: a 4 × 2 grid of 16 × 16 boxes, the second row ticked.
const zor::Rect<float> kCheckFirstCell(0, 0, 16, 16);

// The scroll-bar skin, in the cells the scroll-bar button look cuts: the arrow and track faces
// (16 × 16, columns resting, under the pointer, pressed) in three rows from y 0, the slide's faces
// (17 × 17) in a column at x 48, and the small pictures on the faces beside them.
constexpr uint32_t kScrollBarSkinWidth = 80;
constexpr uint32_t kScrollBarSkinHeight = 68;

// The window buttons: a grid of 16 × 16 pictures, columns minimize, maximize, restore and close,
// rows resting, under the pointer, pressed, disabled and out of focus; filed as atlas cells row by
// row.
constexpr uint32_t kWindowButtonColumns = 4;
constexpr uint32_t kWindowButtonRows = 5;
constexpr uint32_t kWindowButtonSize = 16;

// Each fills p_texture (new, empty) with its picture, RGBA with 8 bits a channel, and files its
// cells; false when the texture's image cannot be made.
zor::bool_t drawIconAtlas(zor::IImageTexture2D* p_texture);
// The same picture in grey, each pixel's luminance at half contrast, alpha kept.
zor::bool_t drawGrayCopy(const zor::IImageTexture2D* p_source, zor::IImageTexture2D* p_texture);
zor::bool_t drawButtonSkin(zor::IImageTexture2D* p_texture);
zor::bool_t drawCheckMarkSkin(zor::IImageTexture2D* p_texture);
zor::bool_t drawScrollBarSkin(zor::IImageTexture2D* p_texture);
zor::bool_t drawWindowButtonSkin(zor::IImageTexture2D* p_texture);

}  // namespace vyx_resources
