// The text box's editing: insertion and deletion at the caret, tab stops, caret moves, the
// selection and the replacement of the whole text. Every position stays within the text after
// each step, so a position from the pointer or a caller never reaches past it.
#include <algorithm>

#include "zor_common/os/time.h"
#include "zor_common/variant/variable_value.h"
#include "zor_gui/widgets/text_box_widget.h"

namespace zor {

namespace {

// Must equal the byte length of s_stop in indentBlock, which adds this number to its offsets after
// each insertion.
constexpr uint32_t TAB_STOP = 4;
// What the look reports for a pointer over no character.
constexpr uint32_t NO_CHARACTER = 0xFFFFFFFEu;

// The Temp_ names are read back from the look as feedback values; the others are aspect variables
// that this code writes.
struct EditingKeys {
  String m_cursorPosition{"Cursor_PositionInBytes"};
  String m_cursorDraw{"Cursor_Draw"};
  String m_selectionStart{"Text_Selection_StartPositionInBytes"};
  String m_selectionEnd{"Text_Selection_EndPositionInBytes"};
  String m_textString{"Text_String"};
  String m_cursorFeedback{"Temp_CursorFeedback"};
  String m_cursorXScreen{"Temp_CursorXPositionInScreenCoords"};
  String m_cursorYScreen{"Temp_CursorYPositionInScreenCoords"};
  String m_cursorXRelative{"Temp_CursorXPositionInRelativeCoords"};
  String m_cursorYRelative{"Temp_CursorYPositionInRelativeCoords"};
  String m_cursorLine{"Temp_CursorYPositionInLines"};
  String m_pointerChar{"Temp_PointerOnCharInBytes"};
  String m_pointerFeedback{"Temp_PointerFeedback"};
};

// Built on first use and never deleted, so the references handed out stay valid even while other
// static objects are being destroyed.
const EditingKeys& keys() {
  static const EditingKeys* const s_keys = new EditingKeys();
  return *s_keys;
}

// The bound covers both bytes of the pair, so an empty text or a position on the last byte gives
// FALSE. In "a\r\nb" only position 1 gives TRUE.
bool_t isCrLfAt(const String& p_text, uint32_t p_position) {
  const size_t length = p_text.getLength();
  return p_position + 1 < length && p_text.getData()[p_position] == '\r' && p_text.getData()[p_position + 1] == '\n';
}

// Releases the feedback values it holds.
struct HeldValues {
  // All slots start as null, so a return halfway through the fetching releases just the values
  // already held. Slot 0 is for the first value asked for, and updateCursorFeedback fills all six.
  VariableValue* m_values[6] = {};
  // Gives back one reference per held value on every way out of the method. The struct must not be
  // copied, as the copy would release the same values a second time.
  ~HeldValues() {
    for (VariableValue* value : m_values) {
      if (value != nullptr) {
        value->release();
      }
    }
  }
};

}  // namespace

// Positions are clamped even when the look is locked, but the blink state then stays as it was.
// Callers pass FALSE when the byte position has not moved or was pushed just before.
template <typename T>
void TextBoxWidget<T>::refreshCaret(bool_t p_position) {
  Level& level = this->getLevel();
  level.clampPositions();
  ITextBoxWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  if (p_position) {
    (void)self->setAspectVariableValueUInt32(keys().m_cursorPosition, level.m_cursorPosition);
  }
  (void)self->setAspectVariableValueBool(keys().m_cursorDraw, TRUE);
  level.m_cursorDrawn = TRUE;
  level.m_cursorDrawTime = zor_getCurrentTime();
}

// The ends are passed on as given, without sorting. A caller whose selection may run backwards has
// to order them first, as setTextSelectionEndPositionInBytes does.
template <typename T>
void TextBoxWidget<T>::pushSelection(uint32_t p_start, uint32_t p_end) {
  ITextBoxWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  (void)self->setAspectVariableValueUInt32(keys().m_selectionStart, p_start);
  (void)self->setAspectVariableValueUInt32(keys().m_selectionEnd, p_end);
}

// Removes the bytes between the two ends, whichever comes first: in "abcdef" with start 5 and end
// 2, three bytes go from position 2, leaving "abf" and the caret at 2. The new caret position is
// not pushed here; deleteCharacter, for one, does that with refreshCaret(TRUE).
template <typename T>
bool_t TextBoxWidget<T>::deleteSelection() {
  Level& level = this->getLevel();
  String* text = level.m_text.get();
  // A shared text can be changed by its owner between calls, so the ends are brought within it
  // before they are compared or used as a range.
  level.clampPositions();
  if (text == nullptr || level.m_selectionStart == level.m_selectionEnd) {
    return FALSE;
  }
  const uint32_t low = std::min(level.m_selectionStart, level.m_selectionEnd);
  const uint32_t high = std::max(level.m_selectionStart, level.m_selectionEnd);
  text->deleteRange(low, high - low);
  level.m_cursorPosition = low;
  // The selection ran forward from its anchor, so the caret jumps back there and takes the
  // geometry saved by setTextSelectionStartPositionInBytes. In a backward selection the low end is
  // not the anchor, and the saved values would not fit.
  if (low == level.m_selectionStart) {
    level.m_caret.m_targetXScreen = level.m_anchor.m_xScreen;
    level.m_caret.m_yScreen = level.m_anchor.m_yScreen;
    level.m_caret.m_targetXText = level.m_anchor.m_xText;
    level.m_caret.m_yRelative = level.m_anchor.m_yRelative;
    level.m_caret.m_line = level.m_anchor.m_line;
  }
  level.m_selectionStart = low;
  level.m_selectionEnd = low;
  // This can rewrite a NUMERIC text and collapse the selection onto the caret, so the ends pushed
  // next are read from the level again instead of reusing low.
  level.applyNumericFormat();
  pushSelection(level.m_selectionStart, level.m_selectionEnd);
  return TRUE;
}

// Needs a text. The step is asked of the text because a character may take several bytes. FALSE
// tells indent to stop inserting and the single-character inserts to skip the refresh.
template <typename T>
bool_t TextBoxWidget<T>::advanceAfterInsert() {
  Level& level = this->getLevel();
  const uint32_t next = static_cast<uint32_t>(level.m_text.get()->getNextCharacterPositionInBytes(level.m_cursorPosition));
  if (next == level.m_cursorPosition) {
    return FALSE;
  }
  level.m_cursorPosition = next;
  stepOverLineFeed();
  return TRUE;
}

// A CR typed before a LF makes a pair: the caret goes past both.
template <typename T>
void TextBoxWidget<T>::stepOverLineFeed() {
  Level& level = this->getLevel();
  // With "a\nb" and a CR typed at 1, the caret has moved to 2; the pair is found at 1 and the
  // caret goes on to 3. The test for zero keeps the subtraction from wrapping.
  if (level.m_cursorPosition > 0 && isCrLfAt(*level.m_text.get(), level.m_cursorPosition - 1)) {
    level.m_cursorPosition += 1;
  }
}

// A box without a text ignores typing; no text is created for it. Unlike insertString, this does
// not normalise a NUMERIC text after the insertion.
template <typename T>
void TextBoxWidget<T>::insertAsciiCharacter(char p_character) {
  Level& level = this->getLevel();
  if (level.m_text.get() == nullptr) {
    return;
  }
  (void)deleteSelection();
  level.m_text.get()->insertAsciiCharacter(p_character, level.m_cursorPosition);
  if (advanceAfterInsert()) {
    refreshCaret(TRUE);
  }
}

template <typename T>
void TextBoxWidget<T>::insertUnicode16Character(char16 p_character) {
  Level& level = this->getLevel();
  // Half of a surrogate pair has no UTF-8 form of its own: it would leave the text invalid.
  if (level.m_text.get() == nullptr || (p_character >= 0xD800 && p_character <= 0xDFFF)) {
    return;
  }
  (void)deleteSelection();
  // One character can become several UTF-8 bytes: 0x00E9 takes two, so a caret at 3 has to end at
  // 5. That is why advanceAfterInsert finds the new position instead of adding one.
  level.m_text.get()->insertUnicode16Character(p_character, level.m_cursorPosition);
  if (advanceAfterInsert()) {
    refreshCaret(TRUE);
  }
}

// The caret moves by the byte length of the string, not by its characters. A string that ends in
// CR and lands before a LF also takes the caret past that LF.
template <typename T>
void TextBoxWidget<T>::insertString(const String& p_string) {
  Level& level = this->getLevel();
  if (level.m_text.get() == nullptr) {
    return;
  }
  (void)deleteSelection();
  level.m_text.get()->insertString(p_string, level.m_cursorPosition);
  level.m_cursorPosition += static_cast<uint32_t>(p_string.getLength());
  stepOverLineFeed();
  // The caret was moved by plain addition, so it is brought within the text before the numeric
  // format, which may replace the text, works from it.
  level.clampPositions();
  level.applyNumericFormat();
  refreshCaret(TRUE);
}

// A selection is deleted in place of a character, whichever direction was asked for. Otherwise one
// character goes, with a CR LF pair counting as one.
template <typename T>
void TextBoxWidget<T>::deleteCharacter(bool_t p_forward) {
  Level& level = this->getLevel();
  String* text = level.m_text.get();
  if (text == nullptr) {
    return;
  }
  if (deleteSelection()) {
    refreshCaret(TRUE);
    return;
  }
  if (p_forward) {
    // Once the CR is deleted the LF slides into its place, so the second deletion uses the same
    // position. The caret does not move, hence refreshCaret(FALSE).
    if (isCrLfAt(*text, level.m_cursorPosition)) {
      text->deleteCharacter(level.m_cursorPosition);
    }
    text->deleteCharacter(level.m_cursorPosition);
    refreshCaret(FALSE);
    return;
  }
  if (level.m_cursorPosition == 0) {
    return;
  }
  // In "a\r\nb" with the caret at 3, the LF at 2 goes and the caret becomes 2; the CR at 1 then
  // goes as an ordinary previous character, leaving "ab" with the caret at 1. Positions below 2
  // are excluded so the subtraction cannot wrap.
  if (level.m_cursorPosition > 1 && isCrLfAt(*text, level.m_cursorPosition - 2)) {
    // The LF goes first, then the CR as the character before the caret.
    level.m_cursorPosition -= 1;
    text->deleteCharacter(level.m_cursorPosition);
  }
  const uint32_t previous = static_cast<uint32_t>(text->getPrevCharacterPositionInBytes(level.m_cursorPosition));
  if (previous != level.m_cursorPosition) {
    level.m_cursorPosition = previous;
    text->deleteCharacter(previous);
    refreshCaret(TRUE);
    return;
  }
  // No earlier character was found, yet the caret may have moved in the LF step above, so its
  // position is still pushed, without restarting the blink.
  level.clampPositions();
  if (!locked()) {
    (void)top()->setAspectVariableValueUInt32(keys().m_cursorPosition, level.m_cursorPosition);
  }
}

// Worked out from the text and the caret on each call, not from the look's feedback, so indent
// gets a column that already reflects edits not yet drawn.
template <typename T>
uint32_t TextBoxWidget<T>::getCursorXPositionInCharacters() const {
  const Level& level = this->getLevel();
  const String* text = level.m_text.get();
  if (text == nullptr || text->getLength() == 0) {
    return 0;
  }
  return static_cast<uint32_t>(text->getLineStartInCharacters(level.m_cursorPosition));
}

// With a selection whole lines are moved; without one, spaces are added or removed just before the
// caret up to a tab stop.
template <typename T>
void TextBoxWidget<T>::indent(bool_t p_unindent) {
  Level& level = this->getLevel();
  String* text = level.m_text.get();
  if (text == nullptr) {
    return;
  }
  level.clampPositions();
  if (level.m_selectionStart != level.m_selectionEnd) {
    indentBlock(p_unindent);
    return;
  }
  const uint32_t column = top()->getCursorXPositionInCharacters();
  if (!p_unindent) {
    // From column 6 this inserts two spaces to reach 8; from column 8, already a stop, it inserts
    // four.
    for (uint32_t count = TAB_STOP - column % TAB_STOP; count > 0; --count) {
      text->insertAsciiCharacter(' ', level.m_cursorPosition);
      if (!advanceAfterInsert()) {
        break;
      }
    }
  } else {
    // Back to the previous tab stop; a caret at a line start takes a whole stop. At the start of
    // the text there is nothing before the caret to take.
    const uint32_t below = column - 1u;
    // Column 6 gives 6 - (5 - 1) = 2 and column 8 gives 8 - (7 - 3) = 4. For column 0, below wraps
    // to 0xFFFFFFFF and the unsigned arithmetic still yields 4.
    for (uint32_t count = column - (below - below % TAB_STOP); count > 0 && level.m_cursorPosition > 0; --count) {
      const uint32_t previous = static_cast<uint32_t>(text->getPrevCharacterPositionInBytes(level.m_cursorPosition));
      // Only spaces are taken, so the caret can stop short of the tab stop: after "ab" and two
      // spaces the count is 4, but the loop ends at the "b". A line break before the caret ends it
      // too.
      if (previous == level.m_cursorPosition || text->getData()[previous] != ' ') {
        break;
      }
      text->deleteCharacter(previous);
      level.m_cursorPosition = previous;
    }
  }
  refreshCaret(TRUE);
}

// Every line of the selection that holds a character moves by a tab stop; empty lines, with any
// line end, are passed over, so the walk reaches the selection's last line.
template <typename T>
void TextBoxWidget<T>::indentBlock(bool_t p_unindent) {
  // Relies on indent having checked that there is a text and a non-empty selection within it.
  Level& level = this->getLevel();
  String& text = *level.m_text.get();
  const uint32_t low = std::min(level.m_selectionStart, level.m_selectionEnd);
  const uint32_t high = std::max(level.m_selectionStart, level.m_selectionEnd);
  // Noted before the text changes, because the insertions and removals below shift the offsets it
  // is compared with.
  const bool_t caretAtHigh = level.m_cursorPosition == high ? TRUE : FALSE;
  // Starts at the beginning of the line, so a selection that begins in mid-line still moves the
  // whole line.
  const uint32_t first = static_cast<uint32_t>(text.getLineStartInBytes(low));
  // A selection that ends at a line start leaves that line alone.
  uint32_t walkEnd = static_cast<uint32_t>(text.getLineStartInBytes(high)) == high && high > first
                         ? static_cast<uint32_t>(text.getPrevCharacterPositionInBytes(high))
                         : static_cast<uint32_t>(text.getLineEndInBytes(high));
  static const String s_stop("    ");
  uint32_t start = first;
  uint32_t end = first;
  for (;;) {
    end = static_cast<uint32_t>(text.getLineEndInBytes(start));
    uint32_t content = end - start;
    // In a CR LF line the CR stands before the line end and is not content, so a line holding just
    // "\r\n" counts as empty. Content above zero also guarantees that end - 1 is not before start.
    if (content > 0 && end < text.getLength() && text.getData()[end] == '\n' && text.getData()[end - 1] == '\r') {
      --content;
    }
    if (content > 0) {
      if (!p_unindent) {
        text.insertString(s_stop, start);
        end += TAB_STOP;
        // The limit moves with the text. For "a\nb" fully selected it goes from 3 to 7 after the
        // first line, so the second line, now at 6, is still reached; with the old limit the walk
        // would stop there.
        walkEnd += TAB_STOP;
      } else {
        uint32_t removed = 0;
        // A line with fewer than four leading spaces loses just those it has. Each deletion brings
        // the next byte to start, so the index stays put while the text shrinks.
        while (removed < TAB_STOP && start < text.getLength() && text.getData()[start] == ' ') {
          text.deleteRange(start, 1);
          ++removed;
        }
        end -= removed;
        walkEnd -= removed;
      }
    }
    if (end >= text.getLength()) {
      break;
    }
    const uint32_t next = static_cast<uint32_t>(text.getNextCharacterPositionInBytes(end));
    // No progress would mean an endless loop, and a line starting beyond walkEnd lies outside the
    // selection.
    if (next == end || next > walkEnd) {
      break;
    }
    start = next;
  }
  level.m_selectionStart = first;
  // For a CR LF line end the selection stops before the CR, so the pair is not split.
  level.m_selectionEnd = (end > 0 && end <= text.getLength() && text.getData()[end - 1] == '\r') ? end - 1 : end;
  // The caret stays on the end of the selection it was on, now at the adjusted offsets; a caret
  // anywhere else goes to the start of the first line.
  level.m_cursorPosition = caretAtHigh ? level.m_selectionEnd : first;
  level.clampPositions();
  ITextBoxWidget<T>* self = top();
  if (self->isAspectUpdateLocked()) {
    return;
  }
  (void)self->setAspectVariableValueUInt32(keys().m_cursorPosition, level.m_cursorPosition);
  pushSelection(level.m_selectionStart, level.m_selectionEnd);
  // The position has just been pushed, so only the blink is restarted.
  refreshCaret(FALSE);
}

// A new text is shown with the caret hidden and its blink stopped.
template <typename T>
void TextBoxWidget<T>::showNewText() {
  Level& level = this->getLevel();
  level.resetView();
  // Comes before the push below so that the look receives the normalised text. While the look is
  // locked the level is still updated, but nothing is pushed here.
  level.applyNumericFormat();
  ITextBoxWidget<T>* self = top();
  if (!self->isAspectUpdateLocked()) {
    (void)self->setAspectVariableValueBool(keys().m_cursorDraw, FALSE);
    level.m_cursorDrawn = FALSE;
    level.m_cursorDrawTime = 0;
    (void)self->setAspectVariableValueStringRef(keys().m_textString, level.m_text.get());
  }
}

// The box gets its own copy, and the caret keeps its byte position when it fits: a caret at 10
// becomes 4 in a text of four bytes, while one at 2 stays. The selection collapses onto it.
template <typename T>
void TextBoxWidget<T>::setText(const String& p_text) {
  Level& level = this->getLevel();
  level.m_text.own(p_text);
  level.m_cursorPosition = std::min(level.m_cursorPosition, static_cast<uint32_t>(p_text.getLength()));
  level.m_selectionStart = level.m_cursorPosition;
  level.m_selectionEnd = level.m_cursorPosition;
  level.clampPositions();
  showNewText();
}

// The String stays the caller's too, so edits made in the box change that same object. Unlike
// setText, the caret goes to the start. Null leaves the box without a text, and the editing
// methods then return early.
template <typename T>
void TextBoxWidget<T>::setTextObject(String* p_text) {
  Level& level = this->getLevel();
  level.m_text.share(p_text);
  level.m_cursorPosition = 0;
  level.m_selectionStart = 0;
  level.m_selectionEnd = 0;
  showNewText();
}

// All five values are fetched before the first is stored, so a missing one leaves the old caret
// geometry whole instead of half updated.
template <typename T>
void TextBoxWidget<T>::updateCursorFeedback(bool_t p_keepTargetX) {
  ITextBoxWidget<T>* self = top();
  HeldValues held;
  held.m_values[0] = self->getFeedbackValue(keys().m_cursorFeedback, TRUE);
  if (held.m_values[0] == nullptr || !held.m_values[0]->getValueBool()) {
    return;
  }
  // The order is fixed by the indices used below: name i lands in slot i + 1, after the flag in
  // slot 0.
  const String* names[] = {&keys().m_cursorXScreen, &keys().m_cursorYScreen, &keys().m_cursorXRelative,
                           &keys().m_cursorYRelative, &keys().m_cursorLine};
  for (int i = 0; i < 5; ++i) {
    held.m_values[i + 1] = self->getFeedbackValue(*names[i], TRUE);
    if (held.m_values[i + 1] == nullptr) {
      return;
    }
  }
  Level& level = this->getLevel();
  const T xScreen = static_cast<T>(held.m_values[1]->getValueFloat());
  // Adds the horizontal scroll offset to the x within the visible part: an offset of 30 and a
  // relative x of 12 give 42.
  const T xText = static_cast<T>(level.m_skipPosition.x) + static_cast<T>(held.m_values[3]->getValueFloat());
  // A vertical move passes TRUE to keep the x it aims for, so crossing a short line does not pull
  // the caret left on the longer lines after it.
  if (!p_keepTargetX) {
    level.m_caret.m_targetXScreen = xScreen;
    level.m_caret.m_targetXText = xText;
  }
  level.m_caret.m_xScreen = xScreen;
  level.m_caret.m_xText = xText;
  level.m_caret.m_yScreen = static_cast<T>(held.m_values[2]->getValueFloat());
  level.m_caret.m_yRelative = static_cast<T>(held.m_values[4]->getValueFloat());
  level.m_caret.m_line = held.m_values[5]->getValueUInt32();
}

template <typename T>
void TextBoxWidget<T>::moveCursorToPointer() {
  ITextBoxWidget<T>* self = top();
  HeldValues held;
  held.m_values[0] = self->getFeedbackValue(keys().m_pointerChar, TRUE);
  held.m_values[1] = self->getFeedbackValue(keys().m_pointerFeedback, TRUE);
  Level& level = this->getLevel();
  // NO_CHARACTER has to be ruled out here, because the clamp would otherwise turn it into a jump
  // to the end of the text. With no usable hit the caret stays, but is still shown and its blink
  // restarted.
  if (held.m_values[0] != nullptr && held.m_values[1] != nullptr && held.m_values[1]->getValueBool() &&
      held.m_values[0]->getValueUInt32() != NO_CHARACTER) {
    level.m_cursorPosition = held.m_values[0]->getValueUInt32();
    level.clampPositions();
  }
  refreshCaret(TRUE);
}

// Leaves the selection as it is; a caller that wants it dropped or extended sets the ends itself.
template <typename T>
void TextBoxWidget<T>::moveCursorLeft() {
  Level& level = this->getLevel();
  String* text = level.m_text.get();
  if (text == nullptr || level.m_cursorPosition == 0) {
    return;
  }
  // From 3 in "a\r\nb" the caret first goes to 2, between CR and LF, and the step below takes it
  // to 1, so it never rests inside the pair.
  if (level.m_cursorPosition > 1 && isCrLfAt(*text, level.m_cursorPosition - 2)) {
    level.m_cursorPosition -= 1;
  }
  const uint32_t previous = static_cast<uint32_t>(text->getPrevCharacterPositionInBytes(level.m_cursorPosition));
  if (previous == level.m_cursorPosition) {
    return;
  }
  level.m_cursorPosition = previous;
  refreshCaret(TRUE);
}

template <typename T>
void TextBoxWidget<T>::moveCursorRight() {
  Level& level = this->getLevel();
  String* text = level.m_text.get();
  if (text == nullptr || level.m_cursorPosition >= text->getLength()) {
    return;
  }
  // The reverse of moveCursorLeft: from 1 in "a\r\nb" it steps to 2 and then on to 3.
  if (isCrLfAt(*text, level.m_cursorPosition)) {
    level.m_cursorPosition += 1;
  }
  const uint32_t next = static_cast<uint32_t>(text->getNextCharacterPositionInBytes(level.m_cursorPosition));
  if (next == level.m_cursorPosition) {
    return;
  }
  level.m_cursorPosition = next;
  refreshCaret(TRUE);
}

// Nothing is pushed here; the look receives both ends from setTextSelectionEndPositionInBytes, so
// the start is set first.
template <typename T>
void TextBoxWidget<T>::setTextSelectionStartPositionInBytes(uint32_t p_position) {
  Level& level = this->getLevel();
  level.m_selectionStart = p_position;
  level.clampPositions();
  // The caret's geometry describes the anchor only while the two share a position. To have it
  // saved for deleteSelection, move the caret and update its feedback before setting the start.
  if (level.m_selectionStart == level.m_cursorPosition) {
    level.m_anchor.m_xScreen = level.m_caret.m_xScreen;
    level.m_anchor.m_yScreen = level.m_caret.m_yScreen;
    level.m_anchor.m_xText = level.m_caret.m_xText;
    level.m_anchor.m_yRelative = level.m_caret.m_yRelative;
    level.m_anchor.m_line = level.m_caret.m_line;
  }
}

// The level keeps the ends as set, so the end may lie before the start and still show which way
// the selection ran. The look gets them in order: start 7 and end 3 are pushed as 3 and 7.
template <typename T>
void TextBoxWidget<T>::setTextSelectionEndPositionInBytes(uint32_t p_position) {
  Level& level = this->getLevel();
  level.m_selectionEnd = p_position;
  level.clampPositions();
  pushSelection(std::min(level.m_selectionStart, level.m_selectionEnd),
                std::max(level.m_selectionStart, level.m_selectionEnd));
}

// The header declares the class as an extern template, so the members defined here must be
// instantiated here for both types. A member added to this code needs its own row, or its callers
// may fail to link.
#define ZOR_TEXT_BOX_EDITING_INSTANCE(p_type)                                               \
  template void TextBoxWidget<p_type>::refreshCaret(bool_t);                                \
  template void TextBoxWidget<p_type>::pushSelection(uint32_t, uint32_t);                   \
  template bool_t TextBoxWidget<p_type>::deleteSelection();                                 \
  template bool_t TextBoxWidget<p_type>::advanceAfterInsert();                              \
  template void TextBoxWidget<p_type>::stepOverLineFeed();                                  \
  template void TextBoxWidget<p_type>::insertAsciiCharacter(char);                          \
  template void TextBoxWidget<p_type>::insertUnicode16Character(char16);                    \
  template void TextBoxWidget<p_type>::insertString(const String&);                         \
  template void TextBoxWidget<p_type>::deleteCharacter(bool_t);                             \
  template uint32_t TextBoxWidget<p_type>::getCursorXPositionInCharacters() const;          \
  template void TextBoxWidget<p_type>::indent(bool_t);                                      \
  template void TextBoxWidget<p_type>::indentBlock(bool_t);                                 \
  template void TextBoxWidget<p_type>::showNewText();                                       \
  template void TextBoxWidget<p_type>::setText(const String&);                              \
  template void TextBoxWidget<p_type>::setTextObject(String*);                              \
  template void TextBoxWidget<p_type>::updateCursorFeedback(bool_t);                        \
  template void TextBoxWidget<p_type>::moveCursorToPointer();                               \
  template void TextBoxWidget<p_type>::moveCursorLeft();                                    \
  template void TextBoxWidget<p_type>::moveCursorRight();                                   \
  template void TextBoxWidget<p_type>::setTextSelectionStartPositionInBytes(uint32_t);      \
  template void TextBoxWidget<p_type>::setTextSelectionEndPositionInBytes(uint32_t);
ZOR_TEXT_BOX_EDITING_INSTANCE(float)
ZOR_TEXT_BOX_EDITING_INSTANCE(double)
#undef ZOR_TEXT_BOX_EDITING_INSTANCE

}  // namespace zor
