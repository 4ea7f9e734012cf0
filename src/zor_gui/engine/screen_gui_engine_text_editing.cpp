// What a key does to a text box: the characters each behaviour admits, the length limit, the
// control keys, and the shortcuts for selecting, copying and pasting. Every edit is made on the
// text at once, so no key is lost however fast keys come; what needs the laid-out text (placing
// the caret a line up or down, scrolling it into view) is finished after the next frame by the
// key-down feedback, which then works on the latest text. The clipboard is another program's
// text: it is read as bytes, bounded, and made valid UTF-8 before anything is inserted.
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

typedef TextBoxWidgetBehaviorEnum Behavior;

// At most this many clipboard bytes are looked at for one paste: a larger clipboard is cut.
constexpr size_t kMaxPasteBytes = size_t(1) << 20;

// Spaces one Tab can add to a line.
constexpr size_t kTabStop = 4;

bool_t isHexDigit(uint32_t p_character) {
  return (p_character >= '0' && p_character <= '9') || (p_character >= 'A' && p_character <= 'F');
}

// Whether p_behavior admits the printable character p_character.
bool_t admits(Behavior p_behavior, uint32_t p_character) {
  switch (p_behavior) {
    case Behavior::PIN:
    case Behavior::COLOR_RGB_HEX:
    case Behavior::COLOR_RGB_REG_HEX:
    case Behavior::COLOR_RGBA_HEX:
    case Behavior::COLOR_RGBA_REG_HEX:
      return isHexDigit(p_character);
    case Behavior::COLOR_RGB_REG:
    case Behavior::COLOR_RGBA_REG:
      return p_character >= '0' && p_character <= '9';
    default:
      return TRUE;
  }
}

// The characters a text of the box may hold: maxCharacters, at least 1.
size_t limitOf(ITextBoxWidget<float>* p_box) {
  const uint32_t maximum = p_box->getMaxCharacters();
  return maximum >= 2 ? maximum : 1;
}

bool_t isLineBreak(unsigned char p_byte) { return p_byte == '\n' || p_byte == '\r'; }

// The characters of p_bytes[p_from, p_to), line breaks not counted; p_bytes is valid UTF-8.
size_t countCharacters(const char* p_bytes, size_t p_from, size_t p_to) {
  size_t count = 0;
  for (size_t i = p_from; i < p_to; ++i) {
    const unsigned char byte = static_cast<unsigned char>(p_bytes[i]);
    if ((byte & 0xC0u) != 0x80u && !isLineBreak(byte)) {
      ++count;
    }
  }
  return count;
}

// The characters p_box can take in place of its selection before its text reaches the limit.
size_t roomIn(ITextBoxWidget<float>* p_box, const String& p_text) {
  const size_t length = p_text.getLength();
  uint32_t low = p_box->getTextSelectionStartPositionInBytes();
  uint32_t high = p_box->getTextSelectionEndPositionInBytes();
  if (low > high) {
    const uint32_t swap = low;
    low = high;
    high = swap;
  }
  low = low < length ? low : static_cast<uint32_t>(length);
  high = high < length ? high : static_cast<uint32_t>(length);
  const size_t kept = countCharacters(p_text.getData(), 0, length) - countCharacters(p_text.getData(), low, high);
  const size_t limit = limitOf(p_box);
  return kept < limit ? limit - kept : 0;
}

// The length of the UTF-8 sequence that starts at p_bytes[p_at] (at most p_size - p_at bytes),
// or 0 when no valid one does: a stray continuation byte, a truncated or overlong sequence, a
// surrogate, a value above U+10FFFF, and NUL, which the texts cannot hold.
size_t validSequenceAt(const unsigned char* p_bytes, size_t p_at, size_t p_size) {
  const unsigned char lead = p_bytes[p_at];
  if (lead == 0) {
    return 0;
  }
  if (lead < 0x80u) {
    return 1;
  }
  size_t length = 0;
  uint32_t value = 0;
  uint32_t minimum = 0;
  if ((lead & 0xE0u) == 0xC0u) {
    length = 2;
    value = lead & 0x1Fu;
    minimum = 0x80u;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3;
    value = lead & 0x0Fu;
    minimum = 0x800u;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4;
    value = lead & 0x07u;
    minimum = 0x10000u;
  } else {
    return 0;
  }
  if (p_size - p_at < length) {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = p_bytes[p_at + i];
    if ((next & 0xC0u) != 0x80u) {
      return 0;
    }
    value = (value << 6) | (next & 0x3Fu);
  }
  if (value < minimum || value > 0x10FFFFu || (value >= 0xD800u && value <= 0xDFFFu)) {
    return 0;
  }
  return length;
}

// p_raw as valid UTF-8 holding at most p_room characters (line breaks not counted): every byte
// that starts no valid sequence becomes U+FFFD, and only the first kMaxPasteBytes are read.
String cleanPaste(const String& p_raw, size_t p_room) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p_raw.getData());
  const size_t size = p_raw.getLength() < kMaxPasteBytes ? p_raw.getLength() : kMaxPasteBytes;
  String clean;
  size_t characters = 0;
  size_t at = 0;
  while (at < size) {
    const size_t length = validSequenceAt(bytes, at, size);
    const bool_t lineBreak = length == 1 && isLineBreak(bytes[at]);
    if (!lineBreak) {
      if (characters == p_room) {
        break;
      }
      ++characters;
    }
    if (length == 0) {
      clean.pushBackUTF8SubString(kReplacement, 3);
      at += 1;
    } else {
      clean.pushBackUTF8SubString(reinterpret_cast<const char*>(bytes + at), length);
      at += length;
    }
  }
  return clean;
}

// The first p_room characters of the valid UTF-8 text p_text (line breaks not counted).
String cutToRoom(const String& p_text, size_t p_room) { return cleanPaste(p_text, p_room); }

// The lines a Tab with a selection indents at most: one more than the line breaks inside it.
size_t selectedLines(ITextBoxWidget<float>* p_box, const String& p_text) {
  const uint32_t start = p_box->getTextSelectionStartPositionInBytes();
  const uint32_t end = p_box->getTextSelectionEndPositionInBytes();
  const size_t length = p_text.getLength();
  size_t low = start < end ? start : end;
  size_t high = start < end ? end : start;
  low = low < length ? low : length;
  high = high < length ? high : length;
  size_t lines = 1;
  for (size_t i = low; i < high; ++i) {
    if (p_text.getData()[i] == '\n' || (p_text.getData()[i] == '\r' && (i + 1 >= length || p_text.getData()[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines;
}

uint32_t truncatedPixels(float p_value) {
  if (!(p_value > 0.0f)) {
    return 0;
  }
  return p_value >= 4294967295.0f ? UINT32_MAX : static_cast<uint32_t>(p_value);
}

// Scrolls p_box so that its caret is in view before a control key acts on it.
void bringCursorIntoView(ITextBoxWidget<float>* p_box) {
  const uint32_t cx = truncatedPixels(p_box->getCursorXPositionInTextCoords());
  const uint32_t sx = p_box->getSkipPositionX();
  const uint32_t w = truncatedPixels(p_box->getSolvedRect().width);
  const uint32_t step = w > 499 ? 100 : w / 5;
  if (cx < sx) {
    p_box->setSkipPositionX(cx < step ? 0 : cx - step, TRUE);
  } else if (static_cast<uint64_t>(sx) + w + 1 < cx) {
    p_box->setSkipPositionX(static_cast<uint32_t>(static_cast<uint64_t>(cx) - w + step), TRUE);
  }
  const uint32_t cl = p_box->getCursorYPositionInLines();
  const uint32_t sy = p_box->getSkipPositionY();
  const uint32_t n = p_box->getScreenLines();
  if (cl < sy) {
    p_box->setSkipPositionY(cl, TRUE);
  } else if (static_cast<int64_t>(sy) + n - 1 < cl) {
    p_box->setSkipPositionY(static_cast<uint32_t>(static_cast<int64_t>(cl) + 1 - n), TRUE);
  }
}

bool_t isBroughtIntoView(SystemKeyEnum p_key) {
  switch (p_key) {
    case SystemKeyEnum::BACK:
    case SystemKeyEnum::RETURN:
    case SystemKeyEnum::LEFT:
    case SystemKeyEnum::UP:
    case SystemKeyEnum::RIGHT:
    case SystemKeyEnum::DOWN:
    case SystemKeyEnum::DELETE:
      return TRUE;
    default:
      return FALSE;
  }
}

bool_t isShortcutLetter(SystemKeyEnum p_key) {
  return p_key == SystemKeyEnum::A || p_key == SystemKeyEnum::C || p_key == SystemKeyEnum::V ? TRUE : FALSE;
}

// The letter of the shortcut a key event makes (A, C or V), or NONE. Only the letter's own event
// makes it. One that carries its control code (Control+A is 1) is that shortcut by itself: the
// keys may well be up again by the time the event is read, as when keys come from another program
// or a slow frame. One that carries a printable character is none: with Control held the window
// gives a letter its control code. A letter event without a character asks the display whether
// Control is held. The keys held now are never asked for any other event: a slow frame reads an
// event long after it came, when the keys of later events (a Control+A typed after it) may be
// held, and the text would be selected after each such event read late.
SystemKeyEnum shortcutOf(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key) {
  if (!isShortcutLetter(p_key)) {
    return SystemKeyEnum::NONE;
  }
  const uint32_t key = static_cast<uint32_t>(p_key);
  if (p_character == key - static_cast<uint32_t>(SystemKeyEnum::A) + 1) {
    return p_key;
  }
  if (p_character >= 32) {
    return SystemKeyEnum::NONE;
  }
  ISystemDisplay* display = p_window->getSystemDisplay();
  return display != nullptr && display->isKeyDown(SystemKeyEnum::CONTROL) ? p_key : SystemKeyEnum::NONE;
}

}  // namespace

bool_t ScreenGuiEngine::isTableKey(SystemKeyEnum p_key) {
  const int32_t value = static_cast<int32_t>(p_key);
  return value >= 0 && value < 255 ? TRUE : FALSE;
}

void ScreenGuiEngine::queueKeyRecord(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, uint32_t p_character,
                                     uint32_t p_key, bool_t p_extendSelection, bool_t p_keepSelection,
                                     uint32_t p_eventID, bool_t p_changeText) {
  IWidget<float>* widget = p_box;
  // Several keys may come before one frame ends: each takes the selection from the keys before it
  // at once, so the next key (a shortcut, a Shift move) finds it as this one left it, and their
  // records, finishing later, must not put back a selection of their own. Up and Down (0) learn
  // their caret only from the next frame and place it there.
  p_engine->getLevel().m_liveRecords.takeSelections(widget);
  if (p_eventID != 0 && !p_keepSelection) {
    placeKeySelection(p_engine, p_box, p_extendSelection);
  }
  (void)queueWidgetEvent(new WidgetEventKeyDownData(p_engine, widget, p_character, p_key, p_extendSelection,
                                                    p_keepSelection, p_eventID),
                         &widgetEventKeyDownFeedback, TRUE);
  if (p_changeText) {
    raiseChangeText(p_engine, widget);
  }
  raiseRedraw(p_engine);
}

void ScreenGuiEngine::editTextBox(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, uint32_t p_character,
                                  SystemKeyEnum p_key) {
  IWidget<float>* widget = p_box;
  const Behavior behavior = p_box->getBehavior();
  const bool_t editable = p_box->isEditable();
  const uint32_t key = static_cast<uint32_t>(p_key);
  if (p_character >= 32) {
    const String* text = p_box->getText();
    // A character beyond 16 bits, or half of a surrogate pair, has no place in the box's text.
    const bool_t fits = p_character <= 0xFFFFu && !(p_character >= 0xD800u && p_character <= 0xDFFFu);
    if (fits && admits(behavior, p_character) && editable && text != nullptr && roomIn(p_box, *text) > 0) {
      p_box->insertUnicode16Character(static_cast<char16>(p_character));
      raiseResize(p_engine, widget);
      queueKeyRecord(p_engine, p_box, p_character, key, FALSE, FALSE, 2, TRUE);
    }
  } else {
    if (isBroughtIntoView(p_key)) {
      bringCursorIntoView(p_box);
    }
    switch (p_key) {
      case SystemKeyEnum::BACK:
        if (editable) {
          p_box->deleteCharacter(FALSE);
          queueKeyRecord(p_engine, p_box, p_character, key, FALSE, FALSE, 1, TRUE);
        }
        break;
      case SystemKeyEnum::TAB: {
        const String* text = p_box->getText();
        if ((behavior == Behavior::SINGLELINE || behavior == Behavior::MULTILINE) && editable && text != nullptr) {
          const bool_t shift = p_engine->getLevel().m_keyStates[static_cast<int32_t>(SystemKeyEnum::SHIFT)] != 0;
          const bool_t selection =
              p_box->getTextSelectionStartPositionInBytes() != p_box->getTextSelectionEndPositionInBytes();
          // An indent adds up to a tab stop of spaces to each line it moves: it is made only when
          // the text stays within its limit whatever the lines hold.
          const size_t lines = selection ? selectedLines(p_box, *text) : 1;
          const size_t length = countCharacters(text->getData(), 0, text->getLength());
          if (shift || length + kTabStop * lines <= limitOf(p_box)) {
            p_box->indent(shift);
            const bool_t keep =
                p_box->getTextSelectionStartPositionInBytes() != p_box->getTextSelectionEndPositionInBytes();
            queueKeyRecord(p_engine, p_box, p_character, key, FALSE, keep, 1, TRUE);
          }
        }
        break;
      }
      case SystemKeyEnum::RETURN:
        if (editable) {
          if (behavior == Behavior::MULTILINE) {
            p_box->insertAsciiCharacter('\n');
            queueKeyRecord(p_engine, p_box, p_character, key, FALSE, FALSE, 1, TRUE);
          } else if (behavior == Behavior::NUMERIC) {
            p_box->insertString(String());
            raiseChangeText(p_engine, widget);
          }
          widgetEventValueChanged(p_engine, widget);
          raiseRedraw(p_engine);
        }
        break;
      case SystemKeyEnum::LEFT:
        p_box->moveCursorLeft();
        queueKeyRecord(p_engine, p_box, p_character, key, TRUE, FALSE, 3, FALSE);
        break;
      case SystemKeyEnum::RIGHT:
        p_box->moveCursorRight();
        queueKeyRecord(p_engine, p_box, p_character, key, TRUE, FALSE, 3, FALSE);
        break;
      case SystemKeyEnum::UP:
      case SystemKeyEnum::DOWN: {
        queueKeyRecord(p_engine, p_box, p_character, key, TRUE, FALSE, 0, FALSE);
        const Vector2<float> preferred(p_box->getCursorTargetXPositionInScreenCoords(),
                                       p_box->getCursorYPositionInScreenCoords());
        (void)p_engine->setGraphicsFeedbackRequest(preferred, p_key == SystemKeyEnum::UP ? -1 : 1, FALSE);
        break;
      }
      case SystemKeyEnum::DELETE:
        if (editable) {
          p_box->deleteCharacter(TRUE);
          queueKeyRecord(p_engine, p_box, p_character, key, FALSE, FALSE, 1, TRUE);
        }
        break;
      default:
        break;
    }
  }
  applyShortcut(p_engine, p_box, p_character, p_key);
}

void ScreenGuiEngine::applyShortcut(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, uint32_t p_character,
                                    SystemKeyEnum p_key) {
  IWindow* window = p_engine->getLevel().m_screenWindow;
  ZOR_ASSERT(window != NULL);
  const SystemKeyEnum shortcut = shortcutOf(window, p_character, p_key);
  if (shortcut == SystemKeyEnum::NONE) {
    return;
  }
  IWidget<float>* widget = p_box;
  const uint32_t key = static_cast<uint32_t>(p_key);
  const Behavior behavior = p_box->getBehavior();
  const String* text = p_box->getText();
  if (shortcut == SystemKeyEnum::A) {
    if (text != nullptr) {
      p_box->setTextSelectionStartPositionInBytes(0);
      p_box->setTextSelectionEndPositionInBytes(static_cast<uint32_t>(text->getLength()));
      queueKeyRecord(p_engine, p_box, p_character, key, FALSE, TRUE, 1, FALSE);
    }
  } else if (shortcut == SystemKeyEnum::C) {
    // A password or a PIN never leaves the box.
    if (behavior == Behavior::PASSWORD || behavior == Behavior::PIN || text == nullptr) {
      return;
    }
    const uint32_t start = p_box->getTextSelectionStartPositionInBytes();
    const uint32_t end = p_box->getTextSelectionEndPositionInBytes();
    const size_t length = text->getLength();
    size_t low = start < end ? start : end;
    size_t high = start < end ? end : start;
    high = high < length ? high : length;
    if (low >= high) {
      return;
    }
    const String copied(text->getData() + low, high - low);
    (void)window->clearClipboard();
    (void)window->setStringToClipboard(copied);
  } else if (shortcut == SystemKeyEnum::V && p_box->isEditable()) {
    const bool_t plain =
        behavior == Behavior::SINGLELINE || behavior == Behavior::MULTILINE || behavior == Behavior::PASSWORD;
    if ((!plain && behavior != Behavior::NUMERIC) || text == nullptr) {
      return;
    }
    String pasted;
    if (!window->getStringFromClipboard(pasted)) {
      return;
    }
    const size_t room = roomIn(p_box, *text);
    if (behavior == Behavior::NUMERIC) {
      // Written back as the number the text reads as, so the box holds a number whatever was pasted.
      const String clean = cleanPaste(pasted, kMaxPasteBytes);
      String number;
      zor_convertDoubleToString(zor_convertStringToDouble(clean.getData()), number);
      p_box->insertString(cutToRoom(number, room));
      raiseResize(p_engine, widget);
      queueKeyRecord(p_engine, p_box, p_character, key, FALSE, FALSE, 1, TRUE);
      return;
    }
    const String clean = cleanPaste(pasted, room);
    if (clean.getLength() == 0) {
      return;
    }
    p_box->insertString(clean);
    raiseResize(p_engine, widget);
    queueKeyRecord(p_engine, p_box, p_character, key, FALSE, FALSE, 1, FALSE);
  }
}

void ScreenGuiEngine::widgetEventKeyDown(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, uint32_t p_character,
                                         SystemKeyEnum p_key) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  // A key the table does not know only reaches the application.
  ITextBoxWidget<float>* box = isTableKey(p_key)
                                   ? zor_asWidgetKind<ITextBoxWidget<float>>(p_widget, ZOR_TEXT_BOX_WIDGET_CLASS_GUID)
                                   : nullptr;
  if (box != nullptr && !isOutOfFocusForInput(p_widget)) {
    editTextBox(p_engine, box, p_character, p_key);
  }
  WidgetKeyEvent_FUNC handler = p_engine->engines().m_widgetEventKeyDown;
  if (handler != nullptr && !p_widget->isUnfoldedAspect()) {
    handler(p_widget, p_character, p_key);
  }
}

}  // namespace zor
