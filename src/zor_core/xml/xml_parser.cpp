#include "zor_core/xml/xml_parser.h"

#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/block_pool.h"
#include "zor_common/text/utf8_character.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

namespace {

const char* const INVALID_UTF8 = "Not a valid utf-8 format. Unable to parse xml";

// A run of characters: where it starts and how many bytes it has.
struct Run {
  const char* m_start = nullptr;
  size_t m_length = 0;

  void restartAt(const char* p_at) {
    m_start = p_at;
    m_length = 0;
  }
  void join(const char* p_at, size_t p_width) {
    if (m_length == 0) {
      m_start = p_at;
    }
    m_length += p_width;
  }
  bool_t isEmpty() const { return m_length == 0; }
  WrappedString take() const {
    WrappedString view;
    view.bindData(m_start, m_length);
    return view;
  }
};

// The first byte from p_at on that is p_stop or not ASCII, or p_end. Eight bytes are looked at
// a step: a word with no such byte is passed whole, and the bytes of the word that has one are
// then looked at one by one.
const char* skipPlainBytes(const char* p_at, const char* p_end, char p_stop) {
  constexpr uint64_t ONES = 0x0101010101010101ull;
  constexpr uint64_t HIGHS = 0x8080808080808080ull;
  const uint64_t stops = ONES * static_cast<unsigned char>(p_stop);
  while (p_end - p_at >= 8) {
    uint64_t word;
    memcpy(&word, p_at, sizeof(word));
    const uint64_t matched = word ^ stops;
    // A byte of matched is 0 where the word holds p_stop: the borrow sets its high bit.
    if ((((matched - ONES) & ~matched) | word) & HIGHS) {
      break;
    }
    p_at += 8;
  }
  while (p_at < p_end && static_cast<unsigned char>(*p_at) < 0x80 && *p_at != p_stop) {
    ++p_at;
  }
  return p_at;
}

// Whether a byte ends a plain run of a name: a space, "=", ">", "/", "?" or a byte of a wider
// character; one load of a table per byte where the comparisons took six.
struct NameEnds {
  bool m_ends[256];

  constexpr NameEnds() : m_ends() {
    for (int byte = 0; byte < 256; ++byte) {
      m_ends[byte] = byte >= 0x80 || byte == ' ' || byte == '=' || byte == '>' || byte == '/' || byte == '?';
    }
  }
};
constexpr NameEnds NAME_ENDS;

// Whether any byte of p_word is p_byte: the borrow of a zero byte of the difference sets its high
// bit (a byte above a zero one may be flagged too, which does not change the answer).
constexpr uint64_t holdsByte(uint64_t p_word, unsigned char p_byte) {
  constexpr uint64_t ONES = 0x0101010101010101ull;
  constexpr uint64_t HIGHS = 0x8080808080808080ull;
  const uint64_t matched = p_word ^ (ONES * p_byte);
  return (matched - ONES) & ~matched & HIGHS;
}

// Joins the character at p_at (p_width bytes) to the run, then the bytes after it that do not
// end a name, and returns where the joined bytes end. A byte it stops at goes through the tag's
// states like any other. Eight bytes are looked at a step, as for plain text: a word that may hold
// a byte ending a name (">" and "?" are told by one test with the low bit set, "=" with "<", which
// the bytes one by one then tell apart) is read byte by byte.
const char* joinPlainName(Run& p_run, const char* p_at, size_t p_width, const char* p_end) {
  constexpr uint64_t ONES = 0x0101010101010101ull;
  constexpr uint64_t HIGHS = 0x8080808080808080ull;
  const char* plain = p_at + p_width;
  while (p_end - plain >= 8) {
    uint64_t word;
    memcpy(&word, plain, sizeof(word));
    const uint64_t lowSet = word | ONES;
    if ((word & HIGHS) | holdsByte(word, ' ') | holdsByte(word, '/') | holdsByte(lowSet, '?') |
        holdsByte(lowSet, '=')) {
      break;
    }
    plain += 8;
  }
  while (plain < p_end && !NAME_ENDS.m_ends[static_cast<unsigned char>(*plain)]) {
    ++plain;
  }
  p_run.join(p_at, static_cast<size_t>(plain - p_at));
  return plain;
}

// Whether the bytes at p_at (a "<") are "</" p_name ">" and would be read as just that end tag:
// every byte of the name is one the tag's states join to a name without a second look (ASCII, not
// a space, "/", ">" or "?").
bool_t closesElement(const char* p_at, const char* p_end, const WrappedString& p_name) {
  const size_t length = p_name.getLength();
  if (static_cast<size_t>(p_end - p_at) < length + 3 || p_at[1] != '/' || p_at[length + 2] != '>') {
    return FALSE;
  }
  const char* name = p_name.getData();
  const char* at = p_at + 2;
  for (size_t i = 0; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(name[i]);
    if (static_cast<unsigned char>(at[i]) != byte || byte >= 0x80 || byte == ' ' || byte == '/' || byte == '>' ||
        byte == '?') {
      return FALSE;
    }
  }
  return TRUE;
}

// Hands the local cursor back to the caller's and returns p_element.
XmlElement* handBack(const char*& p_cursor, const char* p_local, XmlElement* p_element) {
  p_cursor = p_local;
  return p_element;
}

enum class TagStateEnum { TAG_NAME, ATTRIBUTE_NAME, VALUE_WAIT, QUOTED_VALUE, SELF_CLOSE, END_OF_START_TAG };

}  // namespace

void XmlParserLevel::init_This() {
  m_elementTree = nullptr;
  m_depth = 0;
  m_tooDeep = FALSE;
  m_parentClosed = FALSE;
}

void XmlParserLevel::release_This() {
  if (m_elementTree != nullptr) {
    m_elementTree->release();
    m_elementTree = nullptr;
  }
}

XmlElement* XmlParser::parseElement(const char*& p_cursor, const char* p_end, bool_t& p_endOfData,
                                    XmlElement* p_parent) {
  // The cursor is read and moved for every byte: it is kept in a local, which no store through
  // another pointer can change, and handed back at every return and around every child.
  const char* cursor = p_cursor;
  // The width of the character at the cursor, cut to the bytes left so that no run reaches past
  // the input; 0 for invalid UTF-8, which ends the parse. The warning names this function rather
  // than the lambda, like every other line of the parse.
  const char* const function = ZOR_FUNCTION;
  auto widthAtCursor = [&]() -> size_t {
    const size_t width = zor_getUTF8StepWidth(cursor, static_cast<size_t>(p_end - cursor));
    if (width == 0) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, function, "%s", INVALID_UTF8);
      p_endOfData = TRUE;
    }
    return width;
  };

  // Text up to the next "<".
  const char* const textStart = cursor;
  while (TRUE) {
    if (cursor >= p_end) {
      p_endOfData = TRUE;
      return handBack(p_cursor, cursor, nullptr);
    }
    const size_t width = widthAtCursor();
    if (width == 0) {
      return handBack(p_cursor, cursor, nullptr);
    }
    if (*cursor == '<') {
      break;
    }
    cursor += width;
    // ASCII text is valid as it stands: only the next "<" or a wider character needs a look.
    cursor = skipPlainBytes(cursor, p_end, '<');
  }
  if (p_parent != nullptr && cursor != textStart) {
    WrappedString text;
    text.bindData(textStart, static_cast<size_t>(cursor - textStart));
    // The parser's elements are all of this class: no call through the table is needed.
    p_parent->XmlElement::setContent(text);
  }
  // The parent's own end tag, the most common tag after a start tag, is passed without making the
  // element that the states below would make and the parent would then drop.
  if (p_parent != nullptr && closesElement(cursor, p_end, p_parent->XmlElement::getName())) {
    cursor += p_parent->XmlElement::getName().getLength() + 3;
    if (cursor >= p_end) {
      p_endOfData = TRUE;
    }
    getLevel().m_parentClosed = TRUE;
    return handBack(p_cursor, cursor, nullptr);
  }
  XmlElement* element = new XmlElement();
  ++cursor;

  TagStateEnum state = TagStateEnum::TAG_NAME;
  Run run;
  run.restartAt(cursor);
  WrappedString pendingName;
  // "?" once the tag turned out to be a processing instruction, which then closes with it.
  char closing = '/';
  while (state != TagStateEnum::SELF_CLOSE && state != TagStateEnum::END_OF_START_TAG) {
    if (cursor >= p_end) {
      // The element as far as it was built; a name or value being collected is lost.
      p_endOfData = TRUE;
      return handBack(p_cursor, cursor, element);
    }
    const size_t width = widthAtCursor();
    if (width == 0) {
      element->release();
      return handBack(p_cursor, cursor, nullptr);
    }
    const char character = *cursor;
    switch (state) {
      case TagStateEnum::TAG_NAME:
        if (character == '?') {
          element->setProcessingInstruction(TRUE);
          closing = '?';
          run.restartAt(cursor + width);
        } else if (character == '/' && closing == '/') {
          if (!run.isEmpty()) {
            element->XmlElement::setName(run.take());
          }
          if (element->getName().getLength() != 0) {
            state = TagStateEnum::SELF_CLOSE;
            continue;
          }
          element->setEndTag(TRUE);
          run.restartAt(cursor + width);
        } else if (character == '>') {
          if (!run.isEmpty()) {
            element->XmlElement::setName(run.take());
          }
          state = TagStateEnum::END_OF_START_TAG;
          continue;
        } else if (character == ' ') {
          if (!run.isEmpty()) {
            element->XmlElement::setName(run.take());
          }
          run.restartAt(cursor + width);
          state = TagStateEnum::ATTRIBUTE_NAME;
        } else {
          cursor = joinPlainName(run, cursor, width, p_end);
          continue;
        }
        break;
      case TagStateEnum::ATTRIBUTE_NAME:
        if (character == '=') {
          if (!run.isEmpty()) {
            pendingName = run.take();
          }
          state = TagStateEnum::VALUE_WAIT;
        } else if (character == '>') {
          state = TagStateEnum::END_OF_START_TAG;
          continue;
        } else if (character == closing) {
          state = TagStateEnum::SELF_CLOSE;
          continue;
        } else if (character == ' ') {
          if (!run.isEmpty()) {
            pendingName = run.take();
          }
          run.restartAt(cursor + width);
        } else {
          cursor = joinPlainName(run, cursor, width, p_end);
          continue;
        }
        break;
      case TagStateEnum::VALUE_WAIT:
        if (character == '"') {
          run.restartAt(cursor + width);
          state = TagStateEnum::QUOTED_VALUE;
        } else if (character == '>') {
          state = TagStateEnum::END_OF_START_TAG;
          continue;
        } else if (character == closing) {
          state = TagStateEnum::SELF_CLOSE;
          continue;
        }
        break;
      case TagStateEnum::QUOTED_VALUE:
        // Only the closing quote ends a value: a "/" or ">" inside it (a path, a URL) is text.
        if (character == '"') {
          element->appendAttribute(pendingName, run.take());
          pendingName = WrappedString();
          run.restartAt(cursor + width);
          state = TagStateEnum::ATTRIBUTE_NAME;
        } else {
          run.join(cursor, width);
          // The ASCII characters up to the closing quote join the value as they stand.
          const char* plain = skipPlainBytes(cursor + width, p_end, '"');
          run.join(cursor + width, static_cast<size_t>(plain - cursor - width));
          cursor = plain;
          continue;
        }
        break;
      case TagStateEnum::SELF_CLOSE:
      case TagStateEnum::END_OF_START_TAG:
        break;
    }
    cursor += width;
  }

  if (state == TagStateEnum::SELF_CLOSE) {
    // Past the closing character and the one after it, normally ">".
    const bool_t closingWasLast = cursor + 1 >= p_end;
    cursor += widthAtCursor();
    if (cursor < p_end) {
      const size_t width = widthAtCursor();
      if (width == 0) {
        element->release();
        return handBack(p_cursor, cursor, nullptr);
      }
      cursor += width;
    }
    if (cursor >= p_end || closingWasLast) {
      p_endOfData = TRUE;
    }
    return handBack(p_cursor, cursor, element);
  }

  ++cursor;
  if (cursor >= p_end) {
    p_endOfData = TRUE;
  }
  if (element->getEndTag() || p_endOfData) {
    return handBack(p_cursor, cursor, element);
  }
  if (getLevel().m_depth >= MAX_DEPTH) {
    ZOR_LOG_WARN("Elements nested deeper than %zu levels. Unable to parse xml", MAX_DEPTH);
    getLevel().m_tooDeep = TRUE;
    p_endOfData = TRUE;
    element->release();
    return handBack(p_cursor, cursor, nullptr);
  }
  ++getLevel().m_depth;
  while (TRUE) {
    p_cursor = cursor;
    XmlElement* child = parseElement(p_cursor, p_end, p_endOfData, element);
    cursor = p_cursor;
    if (getLevel().m_parentClosed) {
      getLevel().m_parentClosed = FALSE;
      break;
    }
    if (child != nullptr) {
      if (child->getEndTag() && child->getName() == element->getName()) {
        child->release();
        break;
      }
      element->appendChild(child->getName(), child);
    }
    if (p_endOfData) {
      break;
    }
  }
  --getLevel().m_depth;
  element->noteChildrenComplete();
  return handBack(p_cursor, cursor, element);
}

bool_t XmlParser::parse() {
  XmlParserLevel& level = getLevel();
  level.release_This();
  const Array<unsigned char>* input = getInputData();
  if (input == nullptr) {
    ZOR_LOG_WARN("Unable to parse. Input data is NULL");
    return FALSE;
  }
  // Every element, map and bucket list of the tree has a reference counter: their cells are
  // pooled with the tree's other blocks.
  const PooledCounterScope pooledCounters;
  level.m_elementTree = new XmlElement();
  level.m_depth = 0;
  level.m_tooDeep = FALSE;
  level.m_parentClosed = FALSE;
  const char* cursor = reinterpret_cast<const char*>(input->getData());
  const char* const end = cursor + input->getSize();
  bool_t endOfData = FALSE;
  while (!endOfData) {
    XmlElement* element = parseElement(cursor, end, endOfData, nullptr);
    if (element != nullptr) {
      level.m_elementTree->appendChild(element->getName(), element);
    }
  }
  if (level.m_tooDeep) {
    level.release_This();
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
