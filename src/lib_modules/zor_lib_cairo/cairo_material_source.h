// How a drawing attribute's material becomes the source of a cairo context: the node that feeds
// the material's base-colour stage is turned into a cairo source, placed by the command's drawing
// matrix. Whatever cannot be turned into one leaves the context's source as it was.
#pragma once

#include <cairo.h>

#include "zor_common/graphics/device/i_drawing_attribute.h"

namespace zor {

// (p_x, p_y): the reference corner of the drawn element, the texture pixel that the command's
// origin shows (zero for elements that sample the texture at their own coordinates).
void zor_setCairoMaterial(cairo_t* p_context, const cairo_matrix_t* p_matrix, IDrawingAttribute* p_attribute,
                          float p_x, float p_y);
// The line width, cap and join of a stroke attribute; width 1 without one.
void zor_setCairoStroke(cairo_t* p_context, IDrawingAttribute* p_stroke);

}  // namespace zor
