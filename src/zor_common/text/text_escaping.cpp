#include "zor_common/text/text_escaping.h"

#include <cstddef>
#include <cstring>

#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"

namespace {

// One escape of a format: the byte it stands for and its text.
struct Escape {
  char m_byte;
  const char* m_text;
  size_t m_length;
};

// In the order the references are compared when unescaping.
const Escape XML_ESCAPES[] = {
    {'&', "&amp;", 5}, {'<', "&lt;", 4}, {'>', "&gt;", 4}, {'"', "&quot;", 6}, {'\'', "&apos;", 6},
};

const Escape JSON_ESCAPES[] = {
    {'\b', "\\b", 2}, {'\f', "\\f", 2}, {'\n', "\\n", 2}, {'\r', "\\r", 2},
    {'\t', "\\t", 2}, {'"', "\\\"", 2}, {'\\', "\\\\", 2},
};

template <size_t N>
const Escape* findByByte(const Escape (&p_table)[N], char p_byte) {
  for (const Escape& escape : p_table) {
    if (escape.m_byte == p_byte) {
      return &escape;
    }
  }
  return nullptr;
}

// The escape whose text starts at p_at and lies wholly before p_end.
template <size_t N>
const Escape* findByText(const Escape (&p_table)[N], const char* p_at, const char* p_end) {
  const size_t left = static_cast<size_t>(p_end - p_at);
  for (const Escape& escape : p_table) {
    if (escape.m_length <= left && memcmp(p_at, escape.m_text, escape.m_length) == 0) {
      return &escape;
    }
  }
  return nullptr;
}

// The source is copied first, so p_dst may be p_src itself. Unchanged bytes are appended in runs.
template <size_t N>
void escapeText(const Escape (&p_table)[N], const zor::String& p_src, zor::String& p_dst) {
  const zor::String source(p_src);
  p_dst.clear();
  const char* at = source.getData();
  const char* end = at + source.getLength();
  const char* run = at;
  for (; at < end; ++at) {
    const Escape* escape = findByByte(p_table, *at);
    if (escape == nullptr) {
      continue;
    }
    p_dst.pushBackUTF8SubString(run, static_cast<size_t>(at - run));
    p_dst.pushBackUTF8SubString(escape->m_text, escape->m_length);
    run = at + 1;
  }
  p_dst.pushBackUTF8SubString(run, static_cast<size_t>(end - run));
}

// Decoded output is never scanned again: scanning goes on right after a decoded escape.
template <size_t N>
void unescapeText(const Escape (&p_table)[N], char p_introducer, const zor::String& p_src, zor::String& p_dst) {
  const zor::String source(p_src);
  p_dst.clear();
  const char* at = source.getData();
  const char* end = at + source.getLength();
  const char* run = at;
  while (at < end) {
    const Escape* escape = *at == p_introducer ? findByText(p_table, at, end) : nullptr;
    if (escape == nullptr) {
      ++at;
      continue;
    }
    p_dst.pushBackUTF8SubString(run, static_cast<size_t>(at - run));
    p_dst.pushBackAsciiCharacter(escape->m_byte);
    at += escape->m_length;
    run = at;
  }
  p_dst.pushBackUTF8SubString(run, static_cast<size_t>(end - run));
}

// How many bytes from p_at on a log line shows escaped: one for a C0 control, DEL or a backslash;
// the whole UTF-8 sequence of a C1 control (U+0080..U+009F) or of the line and paragraph
// separators U+2028 and U+2029, which readers that split by Unicode take as line ends too; 0 for
// any other byte. Invalid sequences are not looked into.
size_t logEscapeLength(const unsigned char* p_at, size_t p_left) {
  if (p_at[0] < 0x20 || p_at[0] == 0x7F || p_at[0] == '\\') {
    return 1;
  }
  if (p_at[0] == 0xC2 && p_left >= 2 && p_at[1] >= 0x80 && p_at[1] <= 0x9F) {
    return 2;
  }
  if (p_at[0] == 0xE2 && p_left >= 3 && p_at[1] == 0x80 && (p_at[2] == 0xA8 || p_at[2] == 0xA9)) {
    return 3;
  }
  return 0;
}

}  // namespace

void zor_escapeXmlText(const zor::String& p_src, zor::String& p_dst) { escapeText(XML_ESCAPES, p_src, p_dst); }

void zor_unescapeXmlText(const zor::String& p_src, zor::String& p_dst) {
  unescapeText(XML_ESCAPES, '&', p_src, p_dst);
}

void zor_escapeJsonText(const zor::String& p_src, zor::String& p_dst) { escapeText(JSON_ESCAPES, p_src, p_dst); }

void zor_unescapeJsonText(const zor::String& p_src, zor::String& p_dst) {
  unescapeText(JSON_ESCAPES, '\\', p_src, p_dst);
}

zor::String zor_escapeLogText(const zor::String& p_src) {
  static const char s_hex[] = "0123456789abcdef";
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p_src.getData());
  const size_t length = p_src.getLength();
  size_t plain = 0;
  while (plain < length && logEscapeLength(bytes + plain, length - plain) == 0) {
    ++plain;
  }
  if (plain == length) {
    return p_src;
  }
  zor::Array<char> escaped;
  escaped.pushBackRange(p_src.getData(), plain);
  for (size_t i = plain; i < length; ++i) {
    const unsigned char byte = bytes[i];
    const size_t count = logEscapeLength(bytes + i, length - i);
    if (count == 0) {
      escaped.pushBack(static_cast<char>(byte));
      continue;
    }
    if (count > 1) {
      // Each byte of the character, so that the log shows the bytes the text holds.
      for (size_t k = 0; k < count; ++k) {
        const char code[4] = {'\\', 'x', s_hex[bytes[i + k] >> 4], s_hex[bytes[i + k] & 0x0F]};
        escaped.pushBackRange(code, 4);
      }
      i += count - 1;
      continue;
    }
    escaped.pushBack('\\');
    switch (byte) {
      case '\\':
        escaped.pushBack('\\');
        break;
      case '\t':
        escaped.pushBack('t');
        break;
      case '\n':
        escaped.pushBack('n');
        break;
      case '\r':
        escaped.pushBack('r');
        break;
      default: {
        const char code[3] = {'x', s_hex[byte >> 4], s_hex[byte & 0x0F]};
        escaped.pushBackRange(code, 3);
      }
    }
  }
  return zor::String::newFromBytes(escaped.getData(), escaped.getSize());
}
