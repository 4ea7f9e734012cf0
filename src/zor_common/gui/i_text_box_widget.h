// ITextBoxWidget<T>: a field of one or several lines of text that the user edits, with a cursor, a
// selection, optional scroll bars and thirteen behaviours. Its fields, in key order, are those of
// the accessors below from "textColor" to "mouseWheel"; a setter writes the aspect variables of
// its field ("Text_Color", the seven "Text_Font_..." variables, "Background_...", "Cursor_Color",
// "Text_Selection_Color", "Text_Selection_OutOfFocus_Color", "PageType", "Text_String",
// "Indentation", "VerticalPlacement", "MarginNewline", "MarginMaxNewlines", "EllipsisType",
// "EllipsisLength", "PasswordDisplayCharacter", "HScrollBar_Hidden", "VScrollBar_Hidden",
// "LineCounter"), and those of "maxCharacters", "editable", the range, the metric text and the
// auto-hide and wheel flags only store. Positions in the text are byte offsets into its UTF-8
// text, a CR LF pair counting as one character for the cursor; editing a box without a text does
// nothing. T is used only in the cursor coordinates, the solved rectangle and the solved
// transform. Its operations follow IWidget's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
using TextBoxWidgetReserved = ObjectReserved;

#define ZOR_TEXT_BOX_WIDGET_OPERATIONS(X)                                                                       \
  /* setFeedbackValue answers TRUE also for the text box's aspect variables; updateUnfoldedAspect */            \
  /* then writes every text box field. */                                                                       \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                                                                 \
  /* Deletes the selection, inserts at the cursor and moves the cursor past what was inserted; */              \
  /* in the NUMERIC behaviour an inserted string is normalised afterwards (see setText). */                     \
  X(PLAIN, void, insertAsciiCharacter, (char p_character), (p_character), )                                     \
  X(PLAIN, void, insertUnicode16Character, (char16 p_character), (p_character), )                               \
  X(PLAIN, void, insertString, (const String& p_string), (p_string), )                                          \
  /* Deletes the selection, else the character at the cursor (p_forward) or the one before it. */              \
  X(PLAIN, void, deleteCharacter, (bool_t p_forward), (p_forward), )                                            \
  /* Moves text to or from the next tab stop, 4 characters apart. */                                            \
  X(PLAIN, void, indent, (bool_t p_unindent), (p_unindent), )                                                   \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, TextColor)                                                     \
  ZOR_GUI_RECORD_OPERATIONS(X, FontDescription, TextFont)                                                       \
  ZOR_GUI_BACKGROUND_OPERATIONS(X)                                                                               \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, CursorColor)                                                   \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, TextSelectionColor)                                            \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, TextSelectionOutOfFocusColor)                                  \
  /* The setter stores even an unchanged value and always selects the aspect state. */                         \
  ZOR_GUI_BORDER_OPERATIONS(X)                                                                                   \
  /* "PageType": 0 for the single-line, numeric, file name and colour behaviours, 1 for MULTILINE, */          \
  /* 2 for PASSWORD and PIN, 3 for ELLIPSIS; a value above COLOR_RGBA_REG_HEX is kept, logged with */          \
  /* the WARN "Unsupported TextBoxWidget behavior:%d" and gives 0. With PASSWORD or PIN the */                 \
  /* widget's writer writes an empty text under "text", so the text never reaches a file in the */             \
  /* clear; a stored text is still read. */                                                                     \
  ZOR_GUI_VALUE_OPERATIONS(X, TextBoxWidgetBehaviorEnum, Behavior)                                              \
  /* Replaces the text by a copy of its own (setText) or by p_text shared with the caller, one */               \
  /* reference added (setTextObject, null leaving no text), then resets the view. In the NUMERIC */            \
  /* behaviour a text other than empty, "NONE" or "MAX" is normalised: the number is rounded to */              \
  /* the nearest multiple of "multiple" symmetrically about zero (7.3 gives 7.5 and -7.3 gives */              \
  /* -7.5 with the multiple 0.5; a multiple of 0 or less leaves it unrounded), limited to */                   \
  /* "maxRange" and then to "minRange", and followed by a blank and "metricText" when that is */               \
  /* not empty. */                                                                                               \
  X(PLAIN, void, setText, (const String& p_text), (p_text), )                                                   \
  X(PLAIN, void, setTextObject, (String * p_text), (p_text), )                                                  \
  /* Null without a text; no reference for the caller. */                                                       \
  X(PLAIN, String*, getText, (), (), const)                                                                     \
  ZOR_GUI_VALUE_OPERATIONS(X, TextIndentationEnum, Indentation)                                                 \
  ZOR_GUI_VALUE_OPERATIONS(X, VerticalPlacementEnum, VPlacement)                                                \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MarginNewline)                                                               \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, MarginMaxNewlines)                                                      \
  ZOR_GUI_VALUE_OPERATIONS(X, TextEllipsisTypeEnum, EllipsisType)                                               \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, EllipsisLength)                                                         \
  ZOR_GUI_TEXT_OPERATIONS(X, PasswordDisplayCharacter)                                                          \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, MaxCharacters)                                                          \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Editable)                                                                    \
  /* The range and the multiple are double in both instances. */                                               \
  ZOR_GUI_VALUE_OPERATIONS(X, double, MinRange)                                                                 \
  ZOR_GUI_VALUE_OPERATIONS(X, double, MaxRange)                                                                 \
  ZOR_GUI_VALUE_OPERATIONS(X, double, Multiple)                                                                 \
  ZOR_GUI_TEXT_OPERATIONS(X, MetricText)                                                                        \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, HScroll)                                                                     \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, HScrollAutoHide)                                                             \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, VScroll)                                                                     \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, VScrollAutoHide)                                                             \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, LineCounter)                                                                 \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MouseWheel)                                                                  \
  /* The horizontal scroll offset in pixels and the first line shown, limited so that the text's */           \
  /* end stays in view; written as "SkipPosition_X" ("_Y"), with p_updateScrollBar into */                     \
  /* "HScrollBar_Value" ("VScrollBar_Value") first. */                                                          \
  X(PLAIN, uint32_t, getSkipPositionX, (), (), const)                                                           \
  X(PLAIN, void, setSkipPositionX, (uint32_t p_position, bool_t p_updateScrollBar), (p_position, p_updateScrollBar), ) \
  X(PLAIN, uint32_t, getSkipPositionY, (), (), const)                                                           \
  X(PLAIN, void, setSkipPositionY, (uint32_t p_line, bool_t p_updateScrollBar), (p_line, p_updateScrollBar), )  \
  /* The cursor: the x kept for vertical moves, in screen and in text coordinates, its y in screen */         \
  /* and relative coordinates, its current x, its column, line and byte offset. */                             \
  X(PLAIN, const T&, getCursorTargetXPositionInScreenCoords, (), (), const)                                     \
  X(PLAIN, const T&, getCursorYPositionInScreenCoords, (), (), const)                                           \
  X(PLAIN, const T&, getCursorTargetXPositionInTextCoords, (), (), const)                                       \
  X(PLAIN, const T&, getCursorYPositionInRelativeCoords, (), (), const)                                         \
  X(PLAIN, const T&, getCursorXPositionInScreenCoords, (), (), const)                                           \
  X(PLAIN, const T&, getCursorXPositionInTextCoords, (), (), const)                                             \
  X(PLAIN, uint32_t, getCursorXPositionInCharacters, (), (), const)                                             \
  X(PLAIN, uint32_t, getCursorYPositionInLines, (), (), const)                                                  \
  X(PLAIN, uint32_t, getCursorPositionInBytes, (), (), const)                                                   \
  /* What the aspect reported at its last update. */                                                            \
  X(PLAIN, const Rect<T>&, getSolvedRect, (), (), const)                                                        \
  X(PLAIN, const Matrix3x3<T>&, getSolvedTransform, (), (), const)                                              \
  X(PLAIN, uint32_t, getMaxTextWidth, (), (), const)                                                            \
  X(PLAIN, uint32_t, getScreenLines, (), (), const)                                                             \
  X(PLAIN, uint32_t, getTotalLines, (), (), const)                                                              \
  /* Reads the cursor feedback of the aspect; without p_keepTargetX the target x values follow. A */           \
  /* missing value leaves the coordinates alone. */                                                             \
  X(PLAIN, void, updateCursorFeedback, (bool_t p_keepTargetX), (p_keepTargetX), )                               \
  X(PLAIN, void, moveCursorToPointer, (), (), )                                                                 \
  X(PLAIN, void, moveCursorLeft, (), (), )                                                                      \
  X(PLAIN, void, moveCursorRight, (), (), )                                                                     \
  X(PLAIN, uint32_t, getTextSelectionStartPositionInBytes, (), (), const)                                       \
  /* Records the cursor's coordinates as the selection's anchor when p_position is the cursor's. */            \
  X(PLAIN, void, setTextSelectionStartPositionInBytes, (uint32_t p_position), (p_position), )                   \
  X(PLAIN, uint32_t, getTextSelectionEndPositionInBytes, (), (), const)                                         \
  /* Writes the two "Text_Selection_..." positions in ascending order. */                                       \
  X(PLAIN, void, setTextSelectionEndPositionInBytes, (uint32_t p_position), (p_position), )                     \
  X(PLAIN, TextBoxWidgetReserved<T>*, getTextBoxWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITextBoxWidget, IWidget<T>, ZOR_TEXT_BOX_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ITextBoxWidget, "TextBoxWidget", Gui, TEXT_BOX_WIDGET)
