// ITextElement2D<T>: a 2D element that draws a text in a font, laid out by a page's settings
// and cut to a crop rectangle. The text is its own copy unless a string shared by reference is
// set. Graphics slots 0 (fill), 1 (stroke), 2 (cursor) and 3 (selection), physics slots 0 and 1.
// The layout results the graphics module writes back (the solved rectangle and transform, the
// line counts, the cursor and pointer positions) are run-time values of the implementation,
// reached by path only and never read from a file. Its operations follow IElement2D's and their
// order is frozen.
#pragma once

#include "zor_common/layout/rect.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_TEXT_ELEMENT_2D_OPERATIONS(X)                                                          \
  X(PLAIN, const String&, getText, (), (), const)                                                  \
  X(PLAIN, void, setText, (const String& p_text), (p_text), )                                      \
  /* LEFT by default. */                                                                           \
  X(PLAIN, TextIndentationEnum, getIndentation, (), (), const)                                     \
  X(PLAIN, void, setIndentation, (TextIndentationEnum p_indentation), (p_indentation), )           \
  X(PLAIN, const FontDescription&, getFont, (), (), const)                                         \
  X(PLAIN, FontDescription&, getMutableFont, (), (), )                                             \
  X(PLAIN, void, setFont, (const FontDescription& p_font), (p_font), )                             \
  X(PLAIN, const TextPage&, getPage, (), (), const)                                                \
  X(PLAIN, TextPage&, getMutablePage, (), (), )                                                    \
  X(PLAIN, void, setPage, (const TextPage& p_page), (p_page), )                                    \
  ZOR_DRAWING_ELEMENT_2D_RECT_OPERATIONS(X, CropRect)                                              \
  /* The shared text or null; no reference added. Never stored. */                                 \
  X(PLAIN, String*, getTextByRef, (), (), const)                                                   \
  /* Takes a reference to p_text before dropping the one held; a copy of the element shares it. */ \
  X(PLAIN, void, setTextByRef, (String* p_text), (p_text), )                                       \
  X(PLAIN, TextElement2DReserved<T>*, getTextElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITextElement2D, IElement2D<T>, ZOR_TEXT_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ITextElement2D, "TextElement2D", Project, TEXT_ELEMENT_2D)
