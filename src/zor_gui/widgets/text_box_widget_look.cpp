// What the text box hands its look: the setters that push one value at once, the full update when
// the aspect is unfolded, and the scroll state from the look's measurements.
#include <algorithm>

#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/os/time.h"
#include "zor_common/variant/variable_value.h"
#include "zor_gui/widgets/text_box_widget.h"
#include "zor_gui/widgets/tool_bar_widget.h"
#include "zor_gui/widgets/widget_look_steps.h"

namespace zor {

namespace {

// The variables the box sets, the names setFeedbackValue answers for it.
const char* const ASPECT_NAMES[] = {
    "Text_Color", "Text_Font_Family", "Text_Font_Size", "Text_Font_Bold", "Text_Font_Italic", "Text_Font_Underline",
    "Text_Font_StrikeOut", "Text_Font_Raster", "Text_String", "Text_Selection_Color",
    "Text_Selection_OutOfFocus_Color", "Text_Selection_StartPositionInBytes", "Text_Selection_EndPositionInBytes",
    "Background_Color_Hidden", "Background_Color", "Background_Image_Hidden", "Background_Image",
    "Background_Image_SubImageID", "Cursor_Color", "Indentation", "VerticalPlacement", "PageType", "MarginNewline",
    "MarginMaxNewlines", "EllipsisType", "EllipsisLength", "PasswordDisplayCharacter", "LineCounter",
    "HScrollBar_Hidden", "VScrollBar_Hidden", "Cursor_PositionInBytes", "Cursor_Draw", "HScrollBar_Enabled",
    "HScrollBar_Max", "HScrollBar_Value", "VScrollBar_Enabled", "VScrollBar_Max", "VScrollBar_Value",
    "SkipPosition_X", "SkipPosition_Y", "Temp_SolvedRect", "Temp_SolvedTransform", "Temp_MaxTextWidth",
    "Temp_ScreenLines", "Temp_TotalLines"};

// Holds each variable name as a ready String, so a push or a read does not build one from a
// literal every time. A name must be spelled here exactly as the look spells it, and as in
// ASPECT_NAMES, since values are matched by name. The Temp_ names at the end are read back by the
// two scroll methods and are not written in this code.
struct LookKeys {
  String m_textColor{"Text_Color"};
  String m_fontFamily{"Text_Font_Family"};
  String m_fontSize{"Text_Font_Size"};
  String m_fontBold{"Text_Font_Bold"};
  String m_fontItalic{"Text_Font_Italic"};
  String m_fontUnderline{"Text_Font_Underline"};
  String m_fontStrikeOut{"Text_Font_StrikeOut"};
  String m_fontRaster{"Text_Font_Raster"};
  String m_textString{"Text_String"};
  String m_backgroundColor{"Background_Color"};
  String m_backgroundImage{"Background_Image"};
  String m_backgroundSubImage{"Background_Image_SubImageID"};
  String m_cursorColor{"Cursor_Color"};
  String m_selectionColor{"Text_Selection_Color"};
  String m_selectionOutOfFocusColor{"Text_Selection_OutOfFocus_Color"};
  String m_indentation{"Indentation"};
  String m_verticalPlacement{"VerticalPlacement"};
  String m_pageType{"PageType"};
  String m_marginNewline{"MarginNewline"};
  String m_marginMaxNewlines{"MarginMaxNewlines"};
  String m_ellipsisType{"EllipsisType"};
  String m_ellipsisLength{"EllipsisLength"};
  String m_passwordCharacter{"PasswordDisplayCharacter"};
  String m_lineCounter{"LineCounter"};
  String m_hHidden{"HScrollBar_Hidden"};
  String m_vHidden{"VScrollBar_Hidden"};
  String m_hEnabled{"HScrollBar_Enabled"};
  String m_vEnabled{"VScrollBar_Enabled"};
  String m_hMax{"HScrollBar_Max"};
  String m_vMax{"VScrollBar_Max"};
  String m_hValue{"HScrollBar_Value"};
  String m_vValue{"VScrollBar_Value"};
  String m_skipX{"SkipPosition_X"};
  String m_skipY{"SkipPosition_Y"};
  String m_cursorPosition{"Cursor_PositionInBytes"};
  String m_cursorDraw{"Cursor_Draw"};
  String m_selectionStart{"Text_Selection_StartPositionInBytes"};
  String m_selectionEnd{"Text_Selection_EndPositionInBytes"};
  String m_solvedRect{"Temp_SolvedRect"};
  String m_solvedTransform{"Temp_SolvedTransform"};
  String m_maxTextWidth{"Temp_MaxTextWidth"};
  String m_screenLines{"Temp_ScreenLines"};
  String m_totalLines{"Temp_TotalLines"};
  // Lookup table for setFeedbackValue. The count comes from the array itself, so a name added to
  // ASPECT_NAMES is picked up here with no other change.
  HashMap<String, unsigned int>* m_aspectNames =
      String::createMapOfStringCases(sizeof(ASPECT_NAMES) / sizeof(ASPECT_NAMES[0]), const_cast<const char**>(ASPECT_NAMES));
};

// Builds the names on the first call and hands out the same object afterwards; C++ makes that
// first initialisation safe across threads. The object is deliberately left undeleted, so a widget
// destroyed late at program exit can still use the names.
const LookKeys& keys() {
  static const LookKeys* const s_keys = new LookKeys();
  return *s_keys;
}

// The text page type the look draws for a behaviour; a value with no behaviour is logged and
// drawn as one line.
int32_t pageTypeOf(TextBoxWidgetBehaviorEnum p_behavior) {
  // PASSWORD and PIN share one page type, so the look cannot tell them apart by this value.
  switch (p_behavior) {
    case TextBoxWidgetBehaviorEnum::MULTILINE:
      return 1;
    case TextBoxWidgetBehaviorEnum::PASSWORD:
    case TextBoxWidgetBehaviorEnum::PIN:
      return 2;
    case TextBoxWidgetBehaviorEnum::ELLIPSIS:
      return 3;
    default:
      // Values from 0 to 12 without a case above give 0 silently. Values outside that range, such
      // as 13 or -1, give 0 as well but leave a warning.
      if (static_cast<int32_t>(p_behavior) < 0 || static_cast<int32_t>(p_behavior) > 12) {
        ZOR_LOG(LogLevelEnum::WARN, FALSE, "Unsupported TextBoxWidget behavior:%d", static_cast<int>(p_behavior));
      }
      return 0;
  }
}

// The width a rectangle holds, in whole pixels.
template <typename T>
uint32_t wholeWidth(const Rect<T>& p_rect) {
  // The test comes before the cast because turning a negative floating-point value into an
  // unsigned integer is undefined in C++. A width of 120.7 gives 120, and -3 or a NaN gives 0.
  return p_rect.width > T(0) ? static_cast<uint32_t>(p_rect.width) : 0u;
}

}  // namespace

// The pattern for the plain setters: store receives the field in the level, the new value and a
// lambda that sends this one value to the look. The lambda captures p_value by reference, so it
// has to run before the setter returns and must not be kept for later.
template <typename T>
void TextBoxWidget<T>::setTextColor(const ColorRGBA<float>& p_value) {
  store(this->getLevel().m_textColor, p_value,
        [&](ITextBoxWidget<T>* p_self) { (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_textColor, p_value); });
}

// Sends all parts of the font together from the level, so a changed size also resends the family
// and the flags. It does not test the update lock itself; updateTextBoxAspect does that before
// calling it.
template <typename T>
void TextBoxWidget<T>::pushFont() {
  ITextBoxWidget<T>* self = top();
  const FontDescription& font = this->getLevel().m_textFont;
  const auto& k = keys();
  // The names carry no label in this array, so the helper can tell them apart only by position.
  // Keep the order family, size, bold, italic, underline, strike-out, raster.
  const String* const names[7] = {&k.m_fontFamily,    &k.m_fontSize,      &k.m_fontBold,  &k.m_fontItalic,
                                  &k.m_fontUnderline, &k.m_fontStrikeOut, &k.m_fontRaster};
  zor_writeWidgetFont<T>(self, names, font);
}

template <typename T>
void TextBoxWidget<T>::setTextFont(const FontDescription& p_value) {
  // The lambda ignores its argument and pushFont reads the font from the level, so the level must
  // already hold p_value when the lambda runs.
  store(this->getLevel().m_textFont, p_value, [&](ITextBoxWidget<T>*) { pushFont(); });
}

template <typename T>
void TextBoxWidget<T>::setBackgroundColor(const ColorRGBA<float>& p_value) {
  // The colour is handed on whatever the background type is, so it is already in place if the type
  // later changes to one that shows it.
  store(this->getLevel().m_backgroundColor, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_backgroundColor, p_value);
  });
}

template <typename T>
void TextBoxWidget<T>::setBackgroundImageGUIDRef(const GUID_t& p_guid) {
  // The image is identified by a GUID and a sub-ID, which travel as two separate variables.
  // Changing one here leaves the other as it was, so switching to an image with a different sub-ID
  // takes both setters.
  store(this->getLevel().m_backgroundImageID.m_guid, p_guid,
        [&](ITextBoxWidget<T>* p_self) { (void)p_self->setAspectVariableValueGUID(keys().m_backgroundImage, p_guid); });
}

template <typename T>
void TextBoxWidget<T>::setBackgroundImageSubDataID(uint32_t p_subDataID) {
  store(this->getLevel().m_backgroundImageID.m_subDataID, p_subDataID, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt32(keys().m_backgroundSubImage, p_subDataID);
  });
}

template <typename T>
void TextBoxWidget<T>::setBackgroundType(BackgroundTypeEnum p_value) {
  // Passes the type alone; colour and image are not resent, unlike in the full update, which goes
  // through zor_pushBackground.
  store(this->getLevel().m_backgroundType, p_value,
        [&](ITextBoxWidget<T>* p_self) { zor_pushBackgroundLayers(p_self, p_value); });
}

template <typename T>
void TextBoxWidget<T>::setCursorColor(const ColorRGBA<float>& p_value) {
  store(this->getLevel().m_cursorColor, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_cursorColor, p_value);
  });
}

template <typename T>
void TextBoxWidget<T>::setTextSelectionColor(const ColorRGBA<float>& p_value) {
  store(this->getLevel().m_textSelectionColor, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_selectionColor, p_value);
  });
}

template <typename T>
void TextBoxWidget<T>::setTextSelectionOutOfFocusColor(const ColorRGBA<float>& p_value) {
  store(this->getLevel().m_textSelectionOutOfFocusColor, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueColorRGBAFloat(keys().m_selectionOutOfFocusColor, p_value);
  });
}

// Selects the border from the level. There is no lock test here, and updateTextBoxAspect calls it
// ahead of its own, so the border is applied even while aspect updates are locked.
template <typename T>
void TextBoxWidget<T>::applyBorder() {
  zor_selectBorder(top(), this->getLevel().m_border);
}

// Does not go through store as the other setters do: the border is selected again on every call,
// even when the value is the same.
template <typename T>
void TextBoxWidget<T>::setBorder(BorderTypeEnum p_value) {
  // Must be written first, because applyBorder takes the border from the level and not from an
  // argument.
  this->getLevel().m_border = p_value;
  applyBorder();
}

// Shared by setBehavior and the full update, so both send the same number for a behaviour. It
// reads the level, which must be up to date before the call.
template <typename T>
void TextBoxWidget<T>::pushPageType() {
  (void)top()->setAspectVariableValueInt32(keys().m_pageType, pageTypeOf(this->getLevel().m_behavior));
}

template <typename T>
void TextBoxWidget<T>::setBehavior(TextBoxWidgetBehaviorEnum p_value) {
  // As with the font, the push rereads the level, so the new behaviour has to be stored before the
  // lambda runs.
  store(this->getLevel().m_behavior, p_value, [&](ITextBoxWidget<T>*) { pushPageType(); });
}

template <typename T>
void TextBoxWidget<T>::setIndentation(TextIndentationEnum p_value) {
  // The look receives the enumerator's number, so renumbering TextIndentationEnum would change
  // what it draws. The same holds for the vertical placement and the ellipsis type.
  store(this->getLevel().m_indentation, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueInt32(keys().m_indentation, static_cast<int32_t>(p_value));
  });
}

template <typename T>
void TextBoxWidget<T>::setVPlacement(VerticalPlacementEnum p_value) {
  store(this->getLevel().m_vPlacement, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueInt32(keys().m_verticalPlacement, static_cast<int32_t>(p_value));
  });
}

template <typename T>
void TextBoxWidget<T>::setMarginNewline(bool_t p_value) {
  store(this->getLevel().m_marginNewline, p_value,
        [&](ITextBoxWidget<T>* p_self) { (void)p_self->setAspectVariableValueBool(keys().m_marginNewline, p_value); });
}

template <typename T>
void TextBoxWidget<T>::setMarginMaxNewlines(uint32_t p_value) {
  store(this->getLevel().m_marginMaxNewlines, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt32(keys().m_marginMaxNewlines, p_value);
  });
}

template <typename T>
void TextBoxWidget<T>::setEllipsisType(TextEllipsisTypeEnum p_value) {
  store(this->getLevel().m_ellipsisType, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueInt32(keys().m_ellipsisType, static_cast<int32_t>(p_value));
  });
}

template <typename T>
void TextBoxWidget<T>::setEllipsisLength(uint32_t p_value) {
  store(this->getLevel().m_ellipsisLength, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueUInt32(keys().m_ellipsisLength, p_value);
  });
}

template <typename T>
void TextBoxWidget<T>::setPasswordDisplayCharacter(const String& p_value) {
  store(this->getLevel().m_passwordDisplayCharacter, p_value, [&](ITextBoxWidget<T>* p_self) {
    (void)p_self->setAspectVariableValueString(keys().m_passwordCharacter, p_value);
  });
}

// The level says whether the bar is wanted, while the look's variable says whether it is hidden,
// so the value is inverted: TRUE is sent as FALSE. With m_hScrollAutoHide set, scrollHorizontally
// writes the same variable again from the measured widths.
template <typename T>
void TextBoxWidget<T>::setHScroll(bool_t p_value) {
  store(this->getLevel().m_hScroll, p_value,
        [&](ITextBoxWidget<T>* p_self) { (void)p_self->setAspectVariableValueBool(keys().m_hHidden, !p_value); });
}

// Inverted like setHScroll; here scrollVertically may later rewrite the variable when
// m_vScrollAutoHide is set.
template <typename T>
void TextBoxWidget<T>::setVScroll(bool_t p_value) {
  store(this->getLevel().m_vScroll, p_value,
        [&](ITextBoxWidget<T>* p_self) { (void)p_self->setAspectVariableValueBool(keys().m_vHidden, !p_value); });
}

template <typename T>
void TextBoxWidget<T>::setLineCounter(bool_t p_value) {
  store(this->getLevel().m_lineCounter, p_value,
        [&](ITextBoxWidget<T>* p_self) { (void)p_self->setAspectVariableValueBool(keys().m_lineCounter, p_value); });
}

// Moves the text sideways, in pixels, and limits the position so that the view does not run past
// the end of the widest line. It relies on the rectangle and text width that scrollHorizontally
// last stored and does not measure anew, so after a text or size change that method has to run
// first.
template <typename T>
void TextBoxWidget<T>::setSkipPositionX(uint32_t p_position, bool_t p_updateScrollBar) {
  Level& level = this->getLevel();
  const uint32_t width = wholeWidth(level.m_solvedRect);
  uint32_t position = p_position;
  // The sum is taken in 64 bits, since a position near the 32-bit maximum would wrap and slip past
  // the test. With a width of 200 and a text width of 500, position 400 gives 600 and is cut to
  // 300. If the text is only 150 wide, the position becomes 0.
  if (static_cast<uint64_t>(position) + width > level.m_maxTextWidth) {
    position = level.m_maxTextWidth > width ? level.m_maxTextWidth - width : 0u;
  }
  // Stored before the lock test, so the level keeps the new position even when nothing may be sent
  // to the look.
  level.m_skipPosition.x = position;
  ITextBoxWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  // With FALSE the bar's value is left alone, so bar and text agree only if the bar already stands
  // at the limited position.
  if (p_updateScrollBar) {
    (void)self->setAspectVariableValueFloat(keys().m_hValue, static_cast<float>(position));
  }
  (void)self->setAspectVariableValueUInt32(keys().m_skipX, position);
}

// The vertical counterpart of setSkipPositionX, counted in lines instead of pixels. The limits are
// the line counts last stored by scrollVertically or by the full update that calls it.
template <typename T>
void TextBoxWidget<T>::setSkipPositionY(uint32_t p_line, bool_t p_updateScrollBar) {
  Level& level = this->getLevel();
  const uint32_t screen = level.m_screenLines;
  const uint32_t total = level.m_totalLines;
  uint32_t line = p_line;
  if (static_cast<uint64_t>(std::min(screen, total)) + line > total) {
    line = screen < total ? total - screen : 0u;
  }
  // Kept even under the lock, as with the horizontal position.
  level.m_skipPosition.y = line;
  ITextBoxWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  if (p_updateScrollBar) {
    (void)self->setAspectVariableValueFloat(keys().m_vValue, static_cast<float>(line));
  }
  (void)self->setAspectVariableValueUInt32(keys().m_skipY, line);
}

// Answers whether the name belongs to this widget, its base class included. No value is read or
// stored here.
template <typename T>
bool_t TextBoxWidget<T>::setFeedbackValue(const String& p_name) {
  // The base class is asked first, so the table is searched only for names it does not claim.
  if (Helper::setFeedbackValue(p_name)) {
    return TRUE;
  }
  // The call needs this variable, but its content is not used; the returned number decides, and
  // 0xFFFFFFFF means the name is not in the table.
  unsigned int index = 0;
  return String::getCaseFromString(p_name, index, *keys().m_aspectNames) != 0xFFFFFFFFu ? TRUE : FALSE;
}

template <typename T>
void TextBoxWidget<T>::updateUnfoldedAspect() {
  // The base class goes first, so the box's own values are written after whatever the base sets.
  Helper::updateUnfoldedAspect();
  updateTextBoxAspect();
}

// Sends the whole level to the look, then reads the look's measurements back. The order matters:
// text, font, page type and margins must be in place before the scroll methods ask for sizes, or
// these would describe the previous content. A new setter for a stored value needs its push here
// too, or the value is missing after the aspect is unfolded.
template <typename T>
void TextBoxWidget<T>::updateTextBoxAspect() {
  // Stands before the lock test on purpose of order: the border is selected even if the method
  // then returns early.
  applyBorder();
  ITextBoxWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  Level& level = this->getLevel();
  // Runs before the caret and the selection are pushed, so both use the positions it leaves in the
  // level.
  level.clampPositions();
  (void)self->setAspectVariableValueColorRGBAFloat(keys().m_textColor, level.m_textColor);
  pushFont();
  (void)self->setAspectVariableValueStringRef(keys().m_textString, level.m_text.get());
  zor_pushBackground(self, level.m_backgroundType, level.m_backgroundColor, level.m_backgroundImageID);
  (void)self->setAspectVariableValueColorRGBAFloat(keys().m_cursorColor, level.m_cursorColor);
  (void)self->setAspectVariableValueColorRGBAFloat(keys().m_selectionColor, level.m_textSelectionColor);
  (void)self->setAspectVariableValueColorRGBAFloat(keys().m_selectionOutOfFocusColor,
                                                   level.m_textSelectionOutOfFocusColor);
  (void)self->setAspectVariableValueInt32(keys().m_indentation, static_cast<int32_t>(level.m_indentation));
  (void)self->setAspectVariableValueInt32(keys().m_verticalPlacement, static_cast<int32_t>(level.m_vPlacement));
  pushPageType();
  (void)self->setAspectVariableValueBool(keys().m_marginNewline, level.m_marginNewline);
  (void)self->setAspectVariableValueUInt32(keys().m_marginMaxNewlines, level.m_marginMaxNewlines);
  (void)self->setAspectVariableValueInt32(keys().m_ellipsisType, static_cast<int32_t>(level.m_ellipsisType));
  (void)self->setAspectVariableValueUInt32(keys().m_ellipsisLength, level.m_ellipsisLength);
  (void)self->setAspectVariableValueString(keys().m_passwordCharacter, level.m_passwordDisplayCharacter);
  (void)self->setAspectVariableValueBool(keys().m_lineCounter, level.m_lineCounter);
  (void)self->setAspectVariableValueBool(keys().m_hHidden, !level.m_hScroll);
  (void)self->setAspectVariableValueBool(keys().m_vHidden, !level.m_vScroll);
  refreshCaret(TRUE);
  // The stored start may lie after the end, so the pair is put in order for the look only: start 9
  // and end 4 are sent as 4 and 9, and the level keeps its own order.
  pushSelection(std::min(level.m_selectionStart, level.m_selectionEnd),
                std::max(level.m_selectionStart, level.m_selectionEnd));
  scrollHorizontally();
  scrollVertically();
}

// Copies the look's rectangle, transform and text width into the level, then sets the horizontal
// bar and the skip position to match. It writes to the look without testing the lock, so callers
// check that first.
template <typename T>
void TextBoxWidget<T>::scrollHorizontally() {
  ITextBoxWidget<T>* self = top();
  // Each of these may come back null. One that is not null has to be released by this method,
  // which the loop at the end does.
  VariableValue* rect = self->getFeedbackValue(keys().m_solvedRect, FALSE);
  VariableValue* transform = self->getFeedbackValue(keys().m_solvedTransform, FALSE);
  VariableValue* maxWidth = self->getFeedbackValue(keys().m_maxTextWidth, FALSE);
  // All three or nothing: if one measurement is missing, the level and the bar keep their earlier
  // state instead of mixing old and new sizes.
  if (rect != nullptr && transform != nullptr && maxWidth != nullptr) {
    Level& level = this->getLevel();
    const Rect<float>& solved = rect->getValueRectFloat();
    // The look measures in float whatever T is, so each part is converted to the widget's own unit
    // type.
    level.m_solvedRect = Rect<T>(static_cast<T>(solved.x), static_cast<T>(solved.y), static_cast<T>(solved.width),
                                 static_cast<T>(solved.height));
    const Matrix3x3<float>& matrix = transform->getValueMatrix3x3Float();
    for (unsigned int i = 0; i < Matrix3x3<T>::ELEMENT_COUNT; ++i) {
      level.m_solvedTransform.v[i] = static_cast<T>(matrix.v[i]);
    }
    const uint32_t width = wholeWidth(level.m_solvedRect);
    level.m_maxTextWidth = maxWidth->getValueUInt32();
    const uint32_t widest = level.m_maxTextWidth;
    // Text exactly as wide as the box takes the other branch, since there is nothing to scroll.
    if (widest > width) {
      // Without a wanted bar its hidden and enabled variables stay untouched, but the maximum and
      // the position below are still kept in step, because the text can be scrolled without a bar.
      if (level.m_hScroll) {
        if (level.m_hScrollAutoHide) {
          (void)self->setAspectVariableValueBool(keys().m_hHidden, FALSE);
        }
        (void)self->setAspectVariableValueBool(keys().m_hEnabled, TRUE);
      }
      (void)self->setAspectVariableValueFloat(keys().m_hMax, static_cast<float>(widest - width));
      // Pulls the position back when the text got narrower or the box wider. With a text width of
      // 500 and a box width of 200 the maximum is 300, so a position of 350 becomes 300, while 250
      // stays and is not sent again.
      if (static_cast<uint64_t>(level.m_skipPosition.x) + width > widest) {
        level.m_skipPosition.x = widest - width;
        (void)self->setAspectVariableValueFloat(keys().m_hValue, static_cast<float>(level.m_skipPosition.x));
        (void)self->setAspectVariableValueUInt32(keys().m_skipX, level.m_skipPosition.x);
      }
    } else {
      // The text fits. The bar is disabled, but it disappears only with auto-hide; otherwise it
      // stays visible.
      if (level.m_hScroll) {
        if (level.m_hScrollAutoHide) {
          (void)self->setAspectVariableValueBool(keys().m_hHidden, TRUE);
        }
        (void)self->setAspectVariableValueBool(keys().m_hEnabled, FALSE);
      }
      // Any leftover offset would push fitting text out of view, so bar and text both go back to
      // 0.
      level.m_skipPosition.x = 0;
      (void)self->setAspectVariableValueFloat(keys().m_hValue, 0.0f);
      (void)self->setAspectVariableValueUInt32(keys().m_skipX, 0u);
    }
  }
  // Stands outside the test above, so that values which did arrive are released even when another
  // was null.
  for (VariableValue* value : {rect, transform, maxWidth}) {
    if (value != nullptr) {
      value->release();
    }
  }
}

// Does for lines what scrollHorizontally does for pixels, with the lines that fit on screen
// against the total. It has the same all-or-nothing rule and leaves the lock test to its callers.
template <typename T>
void TextBoxWidget<T>::scrollVertically() {
  ITextBoxWidget<T>* self = top();
  VariableValue* screen = self->getFeedbackValue(keys().m_screenLines, FALSE);
  VariableValue* total = self->getFeedbackValue(keys().m_totalLines, FALSE);
  if (screen != nullptr && total != nullptr) {
    Level& level = this->getLevel();
    // These two counts stay in the level because setSkipPositionY and followLaidOutSize work from
    // them later.
    level.m_screenLines = screen->getValueUInt32();
    level.m_totalLines = total->getValueUInt32();
    const uint32_t shown = level.m_screenLines;
    const uint32_t lines = level.m_totalLines;
    if (shown < lines) {
      if (level.m_vScroll) {
        if (level.m_vScrollAutoHide) {
          (void)self->setAspectVariableValueBool(keys().m_vHidden, FALSE);
        }
        (void)self->setAspectVariableValueBool(keys().m_vEnabled, TRUE);
      }
      (void)self->setAspectVariableValueFloat(keys().m_vMax, static_cast<float>(lines - shown));
      // With 10 lines shown out of 30 the last valid first line is 20, so 25 becomes 20. A
      // position still in range is left alone and not resent.
      if (static_cast<uint64_t>(level.m_skipPosition.y) + shown > lines) {
        level.m_skipPosition.y = lines - shown;
        (void)self->setAspectVariableValueFloat(keys().m_vValue, static_cast<float>(level.m_skipPosition.y));
        (void)self->setAspectVariableValueUInt32(keys().m_skipY, level.m_skipPosition.y);
      }
    } else {
      // All lines fit, also when the counts are equal. As in the horizontal case, only auto-hide
      // hides the disabled bar.
      if (level.m_vScroll) {
        if (level.m_vScrollAutoHide) {
          (void)self->setAspectVariableValueBool(keys().m_vHidden, TRUE);
        }
        (void)self->setAspectVariableValueBool(keys().m_vEnabled, FALSE);
      }
      level.m_skipPosition.y = 0;
      (void)self->setAspectVariableValueFloat(keys().m_vValue, 0.0f);
      (void)self->setAspectVariableValueUInt32(keys().m_skipY, 0u);
    }
  }
  // Releases what was received, even if only one of the two counts came back.
  for (VariableValue* value : {screen, total}) {
    if (value != nullptr) {
      value->release();
    }
  }
}

// Brings the scroll state up to date after layout has given the box another size. It returns TRUE
// when it measured again, and FALSE when the size is unchanged or the look cannot be updated now.
template <typename T>
bool_t TextBoxWidget<T>::followLaidOutSize() {
  ITextBoxWidget<T>* self = top();
  const Rect<T>& laidOut = self->getElement2DReserved()->getSolvedRect();
  Level& level = this->getLevel();
  // Leaving for a missing aspect or a lock does not record the size, so the difference remains and
  // a later call still catches up.
  if ((laidOut.width == level.m_laidOutSize.width && laidOut.height == level.m_laidOutSize.height) ||
      self->getUnfoldedAspect() == nullptr || self->isAspectUpdateLocked()) {
    return FALSE;
  }
  level.m_laidOutSize = RectSize<T>(laidOut.width, laidOut.height);
  // Has to be worked out before the scroll methods run, because they overwrite the line counts and
  // may move the position. With 50 lines, 10 on screen and a skip of 40, the box shows its last
  // line.
  const bool_t atLastLine = level.m_screenLines < level.m_totalLines &&
                            static_cast<uint64_t>(level.m_skipPosition.y) + level.m_screenLines >= level.m_totalLines;
  scrollHorizontally();
  scrollVertically();
  // Lower, a box that showed its last line would otherwise cut it off at its bottom edge.
  if (atLastLine && level.m_screenLines < level.m_totalLines) {
    setSkipPositionY(level.m_totalLines - level.m_screenLines, TRUE);
  }
  return TRUE;
}

// The method bodies live in this source file, so other files can link to them only through these
// explicit instantiations. A method added above needs its own line here with the same signature.
#define ZOR_TEXT_BOX_LOOK_INSTANCE(p_type)                                                              \
  template void TextBoxWidget<p_type>::setTextColor(const ColorRGBA<float>&);                           \
  template void TextBoxWidget<p_type>::pushFont();                                                      \
  template void TextBoxWidget<p_type>::setTextFont(const FontDescription&);                             \
  template void TextBoxWidget<p_type>::setBackgroundColor(const ColorRGBA<float>&);                     \
  template void TextBoxWidget<p_type>::setBackgroundImageGUIDRef(const GUID_t&);                        \
  template void TextBoxWidget<p_type>::setBackgroundImageSubDataID(uint32_t);                           \
  template void TextBoxWidget<p_type>::setBackgroundType(BackgroundTypeEnum);                           \
  template void TextBoxWidget<p_type>::setCursorColor(const ColorRGBA<float>&);                         \
  template void TextBoxWidget<p_type>::setTextSelectionColor(const ColorRGBA<float>&);                  \
  template void TextBoxWidget<p_type>::setTextSelectionOutOfFocusColor(const ColorRGBA<float>&);        \
  template void TextBoxWidget<p_type>::applyBorder();                                                   \
  template void TextBoxWidget<p_type>::setBorder(BorderTypeEnum);                                       \
  template void TextBoxWidget<p_type>::pushPageType();                                                  \
  template void TextBoxWidget<p_type>::setBehavior(TextBoxWidgetBehaviorEnum);                          \
  template void TextBoxWidget<p_type>::setIndentation(TextIndentationEnum);                             \
  template void TextBoxWidget<p_type>::setVPlacement(VerticalPlacementEnum);                            \
  template void TextBoxWidget<p_type>::setMarginNewline(bool_t);                                        \
  template void TextBoxWidget<p_type>::setMarginMaxNewlines(uint32_t);                                  \
  template void TextBoxWidget<p_type>::setEllipsisType(TextEllipsisTypeEnum);                          \
  template void TextBoxWidget<p_type>::setEllipsisLength(uint32_t);                                     \
  template void TextBoxWidget<p_type>::setPasswordDisplayCharacter(const String&);                      \
  template void TextBoxWidget<p_type>::setHScroll(bool_t);                                              \
  template void TextBoxWidget<p_type>::setVScroll(bool_t);                                              \
  template void TextBoxWidget<p_type>::setLineCounter(bool_t);                                          \
  template void TextBoxWidget<p_type>::setSkipPositionX(uint32_t, bool_t);                              \
  template void TextBoxWidget<p_type>::setSkipPositionY(uint32_t, bool_t);                              \
  template bool_t TextBoxWidget<p_type>::setFeedbackValue(const String&);                               \
  template void TextBoxWidget<p_type>::updateUnfoldedAspect();                                          \
  template void TextBoxWidget<p_type>::updateTextBoxAspect();                                           \
  template void TextBoxWidget<p_type>::scrollHorizontally();                                            \
  template void TextBoxWidget<p_type>::scrollVertically();                                              \
  template bool_t TextBoxWidget<p_type>::followLaidOutSize();
// Only float and double are instantiated; a widget with another unit type would need a further
// line.
ZOR_TEXT_BOX_LOOK_INSTANCE(float)
ZOR_TEXT_BOX_LOOK_INSTANCE(double)
#undef ZOR_TEXT_BOX_LOOK_INSTANCE

}  // namespace zor
