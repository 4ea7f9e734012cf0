#include "zor_core/json/json_parser.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/block_pool.h"
#include "zor_common/text/utf8_character.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

namespace {

bool_t isWhitespace(char p_character) { return p_character == ' ' || p_character == '\n' || p_character == '\r'; }

bool_t startsUnquotedValue(char p_character) {
  return (p_character >= '0' && p_character <= '9') || p_character == '-' ||
         (p_character >= 'a' && p_character <= 'z') || (p_character >= 'A' && p_character <= 'Z');
}

// A name, value or array text: where its first character lies and how many bytes joined it.
// Characters that were skipped inside it (whitespace in a name) are not counted, so the view is
// its first length bytes.
struct Run {
  const char* m_start = nullptr;
  size_t m_length = 0;

  void restart(const char* p_start) {
    m_start = p_start;
    m_length = 0;
  }
  void join(const char* p_character, size_t p_width) {
    if (m_start == nullptr) {
      m_start = p_character;
    }
    m_length += p_width;
  }
  WrappedString view() const {
    WrappedString text;
    text.bindData(m_start, m_length);
    return text;
  }
};

// The scan of one object or one array: the character under the cursor, its width (cut at the end
// of the input), and the in-string and escape flags, which every character read updates once.
struct Scan {
  bool_t m_inString = FALSE;
  bool_t m_escapeNext = FALSE;
  char m_character = 0;
  size_t m_width = 0;
  // The character read is a double quote that no backslash escapes.
  bool_t m_quote = FALSE;

  // False for a byte that starts no UTF-8 character or a sequence with a byte that continues none.
  bool_t read(const char* p_cursor, const char* p_end) {
    m_character = *p_cursor;
    m_width = zor_getUTF8StepWidth(p_cursor, static_cast<size_t>(p_end - p_cursor));
    if (m_width == 0) {
      return FALSE;
    }
    const bool_t escaped = m_escapeNext;
    m_escapeNext = !escaped && m_character == '\\';
    m_quote = !escaped && m_character == '"';
    return TRUE;
  }
  bool_t outside(char p_character) const { return m_character == p_character && !m_inString; }
};

// The end of the run of bytes from p_cursor that the walk would only join to the text being
// read, one by one, leaving the scan's flags as they are: ASCII characters other than a quote or
// a backslash, and outside a string none of p_stops either. Such runs make up most of a value.
template <size_t N>
const char* endOfPlainRun(const char* p_cursor, const char* p_end, const Scan& p_scan, const char (&p_stops)[N]) {
  if (p_scan.m_escapeNext) {
    return p_cursor;
  }
  while (p_cursor < p_end) {
    const unsigned char byte = static_cast<unsigned char>(*p_cursor);
    if (byte >= 0x80 || byte == '"' || byte == '\\') {
      break;
    }
    if (!p_scan.m_inString) {
      bool_t stop = FALSE;
      for (size_t i = 0; i + 1 < N; ++i) {
        stop = stop || byte == static_cast<unsigned char>(p_stops[i]);
      }
      if (stop) {
        break;
      }
    }
    ++p_cursor;
  }
  return p_cursor;
}

void addAttribute(JsonElement* p_element, const WrappedString& p_name, const Run& p_value) {
  p_element->getMutableAttributes().pushBack(p_name, p_value.view(), nullptr);
}

}  // namespace

void JsonParserLevel::init_This() {
  m_elementTree = nullptr;
  m_depth = 0;
  m_tooDeep = FALSE;
}

void JsonParserLevel::release_This() {
  if (m_elementTree != nullptr) {
    m_elementTree->release();
    m_elementTree = nullptr;
  }
}

bool_t JsonParser::parse() {
  JsonParserLevel& level = getLevel();
  level.release_This();
  Array<unsigned char>* input = getInputData();
  if (input == nullptr) {
    ZOR_LOG_WARN("Unable to parse. Input data is NULL");
    return FALSE;
  }
  // Every element, map and bucket list of the tree has a reference counter: their cells are
  // pooled with the tree's other blocks.
  const PooledCounterScope pooledCounters;
  level.m_elementTree = new JsonElement();
  level.m_depth = 0;
  level.m_tooDeep = FALSE;
  if (input->getSize() != 0) {
    const char* cursor = reinterpret_cast<const char*>(input->getData());
    const char* end = cursor + input->getSize();
    parseElement(cursor, end, level.m_elementTree);
  }
  if (level.m_tooDeep) {
    ZOR_LOG_WARN("Objects and arrays are nested deeper than %u levels. Unable to parse json",
                 JsonParserLevel::MAX_NESTING_DEPTH);
    level.release_This();
    return FALSE;
  }
  return TRUE;
}

void JsonParser::parseNested(const char*& p_cursor, const char* p_end, JsonElement* p_element, bool_t p_array) {
  JsonParserLevel& level = getLevel();
  if (level.m_depth >= JsonParserLevel::MAX_NESTING_DEPTH) {
    level.m_tooDeep = TRUE;
    p_cursor = p_end;
    return;
  }
  ++level.m_depth;
  if (p_array) {
    parseElementArray(p_cursor, p_end, p_element);
  } else {
    parseElement(p_cursor, p_end, p_element);
  }
  --level.m_depth;
}

void JsonParser::parseElement(const char*& p_cursor, const char* p_end, JsonElement* p_element) {
  enum { BEFORE_NAME, NAME, VALUE_START, VALUE, AFTER_VALUE } state = BEFORE_NAME;
  Scan scan;
  Run name;
  Run value;
  WrappedString memberName;
  while (p_cursor < p_end) {
    if (!scan.read(p_cursor, p_end)) {
      ZOR_LOG_WARN("Not a valid utf-8 format. Unable to parse json");
      p_cursor = p_end;
      return;
    }
    const char c = scan.m_character;
    switch (state) {
      case BEFORE_NAME:
        if (scan.outside('}')) {
          return;
        }
        if (scan.m_quote) {
          scan.m_inString = !scan.m_inString;
        } else if (!isWhitespace(c) || scan.m_inString) {
          name.restart(p_cursor);
          name.join(p_cursor, scan.m_width);
          state = NAME;
        }
        break;
      case NAME:
        if (scan.outside('}')) {
          return;
        }
        if (scan.outside(':')) {
          memberName = name.view();
          state = VALUE_START;
        } else if (scan.m_quote) {
          scan.m_inString = !scan.m_inString;
        } else if (!isWhitespace(c) || scan.m_inString) {
          name.join(p_cursor, scan.m_width);
        }
        break;
      case VALUE_START:
        if (c == '}') {
          return;
        }
        if (c == '{' || c == '[') {
          p_cursor += scan.m_width;
          if (p_cursor >= p_end) {
            return;
          }
          JsonElement* child = new JsonElement();
          child->setName(memberName);
          parseNested(p_cursor, p_end, child, c == '[');
          // A second member of the same name is read and dropped: the first one stays.
          p_element->pushBack(memberName, child);
          child->release();
          if (p_cursor >= p_end) {
            return;
          }
          // Past the closing bracket the nested walk stopped on.
          ++p_cursor;
          state = AFTER_VALUE;
          continue;
        }
        if (scan.m_quote) {
          scan.m_inString = !scan.m_inString;
          value.restart(p_cursor + scan.m_width);
          state = VALUE;
        } else if (startsUnquotedValue(c)) {
          value.restart(p_cursor);
          value.join(p_cursor, scan.m_width);
          state = VALUE;
        }
        break;
      case VALUE:
        if ((scan.m_quote && scan.m_inString) || scan.outside(',') || scan.outside('}')) {
          addAttribute(p_element, memberName, value);
          if (c == '}') {
            return;
          }
          // A comma is the separator the next state would move past.
          scan.m_inString = FALSE;
          state = c == ',' ? BEFORE_NAME : AFTER_VALUE;
          break;
        }
        value.join(p_cursor, scan.m_width);
        if (scan.m_quote) {
          scan.m_inString = !scan.m_inString;
        }
        p_cursor += scan.m_width;
        {
          const char* const runEnd = endOfPlainRun(p_cursor, p_end, scan, ",}");
          if (runEnd != p_cursor) {
            value.join(p_cursor, static_cast<size_t>(runEnd - p_cursor));
            p_cursor = runEnd;
          }
        }
        continue;
      case AFTER_VALUE:
        if (c == '}') {
          return;
        }
        if (c == ',') {
          state = BEFORE_NAME;
        } else if (scan.m_quote) {
          scan.m_inString = !scan.m_inString;
        }
        break;
    }
    p_cursor += scan.m_width;
  }
  // The document has no closing brace: the end of the input ends its last unquoted value.
  if (state == VALUE && !scan.m_inString) {
    addAttribute(p_element, memberName, value);
  }
}

void JsonParser::parseElementArray(const char*& p_cursor, const char* p_end, JsonElement* p_element) {
  Scan scan;
  Run content;
  bool_t afterItem = FALSE;
  while (p_cursor < p_end) {
    if (!scan.read(p_cursor, p_end)) {
      ZOR_LOG_WARN("Not a valid utf-8 format. Unable to parse json");
      p_cursor = p_end;
      return;
    }
    const char c = scan.m_character;
    if (scan.outside(']')) {
      break;
    }
    if (afterItem) {
      if (scan.outside(',')) {
        afterItem = FALSE;
      } else if (scan.m_quote) {
        scan.m_inString = !scan.m_inString;
      }
    } else if (scan.outside('{') || scan.outside('[')) {
      p_cursor += scan.m_width;
      if (p_cursor >= p_end) {
        break;
      }
      JsonElement* item = new JsonElement();
      parseNested(p_cursor, p_end, item, c == '[');
      p_element->insertItem(item);
      item->release();
      afterItem = TRUE;
      if (p_cursor >= p_end) {
        break;
      }
      ++p_cursor;
      continue;
    } else {
      content.join(p_cursor, scan.m_width);
      if (scan.m_quote) {
        scan.m_inString = !scan.m_inString;
      }
      p_cursor += scan.m_width;
      const char* const runEnd = endOfPlainRun(p_cursor, p_end, scan, "]{[");
      if (runEnd != p_cursor) {
        content.join(p_cursor, static_cast<size_t>(runEnd - p_cursor));
        p_cursor = runEnd;
      }
      continue;
    }
    p_cursor += scan.m_width;
  }
  if (content.m_length != 0) {
    p_element->setContent(content.view());
  }
}

}  // namespace zor
