#include "zor_common/text/string.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/utf8_character.h"

namespace {

// The step of every forward character walk: an invalid character is one byte, so the walk stays
// inside the text and never swallows the byte that broke a sequence.
size_t getStep(const char* p_data, size_t p_position, size_t p_length) {
  return zor_readUTF8Character(p_data + p_position, p_length - p_position).m_byteCount;
}

// The byte count of the character at p_position for getCharacter and deleteCharacter: 1 for any
// byte below 0x80 (a NUL inside the text too), the sequence's bytes for a well-formed one, and 0
// for a byte that starts no well-formed character.
size_t getCharacterByteCount(const char* p_data, size_t p_position, size_t p_length) {
  zor::UTF8Character character = zor_readUTF8Character(p_data + p_position, p_length - p_position);
  return character.m_valid ? character.m_byteCount : 0;
}

// Whether p_bytes points into a String's storage, which an edit may release or move.
bool isInside(const char* p_bytes, const char* p_storage, size_t p_storageSize) {
  uintptr_t bytes = reinterpret_cast<uintptr_t>(p_bytes);
  uintptr_t storage = reinterpret_cast<uintptr_t>(p_storage);
  return bytes >= storage && bytes - storage < p_storageSize;
}

bool isContinuationByte(unsigned char p_byte) { return (p_byte & 0xC0) == 0x80; }

bool isLineBreak(char p_byte) { return p_byte == '\n' || p_byte == '\r'; }

bool isValidCodePoint(zor::char32 p_codePoint) { return static_cast<uint32_t>(p_codePoint) <= 0x10FFFF; }

bool isHighSurrogate(uint32_t p_unit) { return p_unit >= 0xD800 && p_unit <= 0xDBFF; }
bool isLowSurrogate(uint32_t p_unit) { return p_unit >= 0xDC00 && p_unit <= 0xDFFF; }

// The code point that starts at p_units[p_index] and the number of units it takes: a surrogate
// pair is one code point, a lone surrogate stands for itself.
uint32_t readUnicode16(const zor::char16* p_units, size_t p_index, size_t p_count, size_t& p_taken) {
  uint32_t unit = p_units[p_index];
  if (isHighSurrogate(unit) && p_index + 1 < p_count && isLowSurrogate(p_units[p_index + 1])) {
    p_taken = 2;
    return 0x10000 + ((unit - 0xD800) << 10) + (p_units[p_index + 1] - 0xDC00);
  }
  p_taken = 1;
  return unit;
}

size_t getUnicode16Count(const zor::char16* p_units) {
  size_t count = 0;
  while (p_units[count] != 0) {
    count++;
  }
  return count;
}

size_t getUnicode32Count(const zor::char32* p_units) {
  size_t count = 0;
  while (p_units[count] != 0) {
    count++;
  }
  return count;
}

// A String that cannot get the storage it needs cannot go on: the reason is logged (echoed to
// standard output) before the process ends, as the heap's process-ending forms end it.
[[noreturn]] void failAllocation(const char* p_function, const char* p_reason, size_t p_first, size_t p_second)
    __attribute__((format(printf, 2, 0)));
[[noreturn]] void failAllocation(const char* p_function, const char* p_reason, size_t p_first, size_t p_second) {
  zor_printLogWithPassedFormat(ZOR_MODULE_NAME, TRUE, zor::LogLevelEnum::ERROR, p_function, p_reason, p_first,
                               p_second);
  fflush(nullptr);
  abort();
}

size_t doubleSize(size_t p_size) {
  if (p_size > SIZE_MAX / 2) {
    failAllocation(ZOR_FUNCTION, "String storage of %zu bytes cannot be doubled (%zu bytes at most)", p_size,
                   SIZE_MAX / 2);
  }
  return p_size * 2;
}

size_t addSizes(size_t p_first, size_t p_second) {
  if (p_second > SIZE_MAX - p_first) {
    failAllocation(ZOR_FUNCTION, "String size of %zu plus %zu bytes overflows", p_first, p_second);
  }
  return p_first + p_second;
}

// What a unit reader returns for a unit that has no UTF-8 form and is left out.
constexpr uint32_t SKIPPED_UNIT = 0xFFFFFFFFu;

// Appends the UTF-8 form of p_count units that p_read decodes one code point at a time (setting
// how many units it took). The text is sized once for all of them, then written in place.
template <typename Read>
void appendCodePoints(zor::String& p_text, size_t p_count, Read p_read) {
  size_t bytes = 0;
  for (size_t index = 0, taken = 0; index < p_count; index += taken) {
    uint32_t codePoint = p_read(index, taken);
    if (codePoint != SKIPPED_UNIT) {
      bytes = addSizes(bytes, zor_getUTF8ByteCount(codePoint));
    }
  }
  if (bytes == 0) {
    return;
  }
  size_t oldSize = p_text.getSize() == 0 ? 1 : p_text.getSize();
  p_text.resize(addSizes(oldSize, bytes));
  char* out = p_text.getMutableData() + oldSize - 1;
  for (size_t index = 0, taken = 0; index < p_count; index += taken) {
    uint32_t codePoint = p_read(index, taken);
    if (codePoint != SKIPPED_UNIT) {
      out += zor_writeUTF8Character(codePoint, out);
    }
  }
  *out = 0;
}

}  // namespace

namespace zor {

char* _strupr(char* p_text) {
  // Locale-free on purpose: only ASCII letters change, every byte from 0x80 up stays.
  for (char* byte = p_text; *byte != 0; byte++) {
    if (*byte >= 'a' && *byte <= 'z') {
      *byte = static_cast<char>(*byte - 'a' + 'A');
    }
  }
  return p_text;
}

char* _strlwr(char* p_text) {
  for (char* byte = p_text; *byte != 0; byte++) {
    if (*byte >= 'A' && *byte <= 'Z') {
      *byte = static_cast<char>(*byte - 'A' + 'a');
    }
  }
  return p_text;
}

String::String(const WrappedString& p_text) : String() { assignUTF8SubString(p_text.getData(), p_text.getLength()); }

String::String(const char16* p_units, size_t p_count) : String() {
  if (p_units == nullptr) {
    return;
  }
  if (p_count == 0) {
    assignUnicode16String(p_units);
  } else {
    assignUnicode16SubString(p_units, p_count);
  }
}

String::String(const char32* p_units, size_t p_count) : String() {
  if (p_units == nullptr) {
    return;
  }
  if (p_count == 0) {
    assignUnicode32String(p_units);
  } else {
    assignUnicode32SubString(p_units, p_count);
  }
}

void String::clear() {
  if (m_allocatedSize > STATIC_BUFFER_SIZE) {
    freeBuffer(m_data);
  }
  m_data = m_staticBuffer;
  m_data[0] = 0;
  m_size = 1;
  m_allocatedSize = STATIC_BUFFER_SIZE;
}

void String::resize(size_t p_newSize) {
  if (m_allocatedSize >= p_newSize) {
    m_size = p_newSize;
    return;
  }
  size_t allocated = doubleSize(p_newSize);
  if (m_allocatedSize == STATIC_BUFFER_SIZE) {
    char* block = allocateBuffer(allocated);
    memcpy(block, m_data, m_size);
    m_data = block;
  } else {
    m_data = reallocateBuffer(m_data, allocated);
  }
  m_allocatedSize = allocated;
  m_size = p_newSize;
}

char* String::allocateBuffer(size_t p_bytes) {
  char* block = static_cast<char*>(zor_tryMalloc(p_bytes));
  if (block == nullptr) {
    failAllocation(ZOR_FUNCTION, "String cannot allocate %zu bytes", p_bytes, 0);
  }
  return block;
}

char* String::reallocateBuffer(char* p_buffer, size_t p_newBytes) {
  char* block = static_cast<char*>(zor_tryRealloc(p_buffer, p_newBytes));
  if (block == nullptr) {
    failAllocation(ZOR_FUNCTION, "String cannot grow its block to %zu bytes from %zu", p_newBytes,
                   static_cast<size_t>(m_allocatedSize));
  }
  return block;
}

void String::freeBuffer(char* p_buffer) { zor_free(p_buffer); }

void String::assignBytes(const char* p_text, size_t p_length) {
  // A source inside this String's own storage may be released or moved below.
  if (p_length != 0 && isInside(p_text, m_data, m_allocatedSize)) {
    String copy(p_text, p_length);
    assignBytes(copy.m_data, p_length);
    return;
  }
  size_t size = addSizes(p_length, 1);
  if (size <= STATIC_BUFFER_SIZE) {
    if (m_allocatedSize > STATIC_BUFFER_SIZE) {
      freeBuffer(m_data);
    }
    m_data = m_staticBuffer;
    m_allocatedSize = STATIC_BUFFER_SIZE;
  } else if (m_allocatedSize < size) {
    size_t allocated = doubleSize(size);
    if (m_allocatedSize == STATIC_BUFFER_SIZE) {
      m_data = allocateBuffer(allocated);
    } else {
      m_data = reallocateBuffer(m_data, allocated);
    }
    m_allocatedSize = allocated;
  }
  m_size = size;
  if (p_length != 0) {
    memcpy(m_data, p_text, p_length);
  }
  m_data[p_length] = 0;
}

String& String::operator=(const String& p_other) {
  if (this == &p_other) {
    return *this;
  }
  if (p_other.m_data == nullptr || p_other.m_size == 0) {
    clear();
    return *this;
  }
  assignBytes(p_other.m_data, p_other.m_size - 1);
  return *this;
}

String& String::operator=(const char* p_text) {
  assignUTF8String(p_text);
  return *this;
}

String& String::operator=(const char16* p_units) {
  assignUnicode16String(p_units);
  return *this;
}

String& String::operator=(const char32* p_units) {
  assignUnicode32String(p_units);
  return *this;
}

void String::assignUTF8String(const char* p_text) {
  if (p_text == nullptr) {
    clear();
    return;
  }
  assignUTF8SubString(p_text, strlen(p_text));
}

void String::assignUTF8SubString(const char* p_text, size_t p_length) {
  if (p_text == nullptr || p_length == 0) {
    clear();
    return;
  }
  assignBytes(p_text, p_length);
}

void String::assignUnicode16String(const char16* p_units) {
  clear();
  pushBackUnicode16String(p_units);
}

void String::assignUnicode16SubString(const char16* p_units, size_t p_count) {
  clear();
  pushBackUnicode16SubString(p_units, p_count);
}

void String::assignUnicode32String(const char32* p_units) {
  clear();
  pushBackUnicode32String(p_units);
}

void String::assignUnicode32SubString(const char32* p_units, size_t p_count) {
  clear();
  pushBackUnicode32SubString(p_units, p_count);
}

void String::appendChecked(const char* p_bytes, size_t p_count, const char* p_function) {
  if (m_size == 0) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "m_size != 0");
  }
  if (p_bytes == nullptr) {
    return;
  }
  appendBytes(p_bytes, p_count);
}

void String::appendBytes(const char* p_bytes, size_t p_count) {
  if (p_count == 0 || appendInPlace(p_bytes, p_count)) {
    return;
  }
  // Appending a piece of this String itself: the storage may move under the source.
  if (isInside(p_bytes, m_data, m_allocatedSize)) {
    String copy(p_bytes, p_count);
    appendBytes(copy.m_data, p_count);
    return;
  }
  size_t oldSize = m_size;
  resize(addSizes(oldSize, p_count));
  memcpy(m_data + oldSize - 1, p_bytes, p_count);
  m_data[oldSize - 1 + p_count] = 0;
}

void String::pushBackUnicode16Character(char16 p_unit) {
  char bytes[4];
  size_t count = zor_writeUTF8Character(p_unit, bytes);
  ZOR_ASSERT(m_size != 0);
  appendBytes(bytes, count);
}

void String::pushBackUnicode32Character(char32 p_codePoint) {
  if (!isValidCodePoint(p_codePoint)) {
    return;
  }
  char bytes[4];
  size_t count = zor_writeUTF8Character(static_cast<uint32_t>(p_codePoint), bytes);
  ZOR_ASSERT(m_size != 0);
  appendBytes(bytes, count);
}

void String::pushBackUnicode16String(const char16* p_units) {
  if (p_units == nullptr) {
    return;
  }
  pushBackUnicode16SubString(p_units, getUnicode16Count(p_units));
}

void String::pushBackUnicode16SubString(const char16* p_units, size_t p_count) {
  if (p_units == nullptr) {
    return;
  }
  appendCodePoints(*this, p_count, [p_units, p_count](size_t p_index, size_t& p_taken) {
    return readUnicode16(p_units, p_index, p_count, p_taken);
  });
}

void String::pushBackUnicode32String(const char32* p_units) {
  if (p_units == nullptr) {
    return;
  }
  pushBackUnicode32SubString(p_units, getUnicode32Count(p_units));
}

void String::pushBackUnicode32SubString(const char32* p_units, size_t p_count) {
  if (p_units == nullptr) {
    return;
  }
  appendCodePoints(*this, p_count, [p_units](size_t p_index, size_t& p_taken) {
    p_taken = 1;
    return isValidCodePoint(p_units[p_index]) ? static_cast<uint32_t>(p_units[p_index]) : SKIPPED_UNIT;
  });
}

String& String::operator+=(const char16* p_units) {
  pushBackUnicode16String(p_units);
  return *this;
}

String& String::operator+=(const char32* p_units) {
  pushBackUnicode32String(p_units);
  return *this;
}

String String::operator+(const String& p_other) const {
  String result(*this);
  result += p_other;
  return result;
}

String String::operator+(const char* p_text) const {
  String result(*this);
  result += p_text;
  return result;
}

String String::operator+(const char16* p_units) const {
  String result(*this);
  result += p_units;
  return result;
}

String String::operator+(const char32* p_units) const {
  String result(*this);
  result += p_units;
  return result;
}

void String::insertBytes(const char* p_bytes, size_t p_count, size_t p_position) {
  ZOR_ASSERT(m_size != 0);
  if (p_position > getLength() || p_count == 0) {
    return;
  }
  if (isInside(p_bytes, m_data, m_allocatedSize)) {
    String copy(p_bytes, p_count);
    insertBytes(copy.m_data, p_count, p_position);
    return;
  }
  size_t oldSize = m_size;
  resize(addSizes(oldSize, p_count));
  // Everything from the position up to and including the old NUL moves towards the end.
  memmove(m_data + p_position + p_count, m_data + p_position, oldSize - p_position);
  memcpy(m_data + p_position, p_bytes, p_count);
  m_data[m_size - 1] = 0;
}

void String::insertAsciiCharacter(char p_character, size_t p_position) { insertBytes(&p_character, 1, p_position); }

void String::insertUnicode16Character(char16 p_unit, size_t p_position) {
  char bytes[4];
  size_t count = zor_writeUTF8Character(p_unit, bytes);
  insertBytes(bytes, count, p_position);
}

void String::insertUnicode32Character(char32 p_codePoint, size_t p_position) {
  if (!isValidCodePoint(p_codePoint)) {
    return;
  }
  char bytes[4];
  size_t count = zor_writeUTF8Character(static_cast<uint32_t>(p_codePoint), bytes);
  insertBytes(bytes, count, p_position);
}

void String::insertString(const String& p_other, size_t p_position) {
  insertBytes(p_other.m_data, p_other.getLength(), p_position);
}

void String::deleteCharacter(size_t p_position) {
  ZOR_ASSERT(m_size != 0);
  size_t length = getLength();
  if (p_position >= length) {
    return;
  }
  size_t count = getCharacterByteCount(m_data, p_position, length);
  if (count == 0) {
    return;
  }
  deleteRange(p_position, count);
}

bool_t String::deleteAsciiCharacter(char p_character, size_t p_position) {
  ZOR_ASSERT(m_size != 0);
  if (p_position >= getLength() || m_data[p_position] != p_character ||
      static_cast<unsigned char>(p_character) >= 0x80) {
    return FALSE;
  }
  deleteRange(p_position, 1);
  return TRUE;
}

void String::deleteRange(size_t p_position, size_t p_count) {
  ZOR_ASSERT(m_size != 0);
  size_t length = getLength();
  if (p_count == 0 || p_count > length || p_position > length - p_count) {
    return;
  }
  memmove(m_data + p_position, m_data + p_position + p_count, length - p_position - p_count);
  resize(m_size - p_count);
  m_data[m_size - 1] = 0;
}

size_t String::getLengthInCharacters(bool_t p_skipLineBreaks) const {
  size_t length = zor_getUTF8WalkLength(m_data, getLength());
  size_t characters = 0;
  for (size_t position = 0; position < length; position += getStep(m_data, position, length)) {
    if (!p_skipLineBreaks || !isLineBreak(m_data[position])) {
      characters++;
    }
  }
  return characters;
}

const char* String::getCharacter(size_t p_position, size_t& p_count) const {
  size_t length = getLength();
  if (p_position > length) {
    return nullptr;
  }
  // The terminating NUL counts as a one-byte character.
  p_count = p_position == length ? 1 : getCharacterByteCount(m_data, p_position, length);
  return m_data + p_position;
}

String String::getCharacterString(size_t p_position) const {
  size_t count = 0;
  const char* character = getCharacter(p_position, count);
  // The terminating NUL and a byte that starts no character give no text.
  if (character == nullptr || count == 0 || p_position == getLength()) {
    return String();
  }
  return String(character, count);
}

size_t String::getNextCharacterPositionInBytes(size_t p_position) const {
  size_t length = getLength();
  if (p_position >= length) {
    return p_position;
  }
  return p_position + getStep(m_data, p_position, length);
}

size_t String::getPrevCharacterPositionInBytes(size_t p_position) const {
  size_t length = getLength();
  if (p_position > length) {
    p_position = length;
  }
  if (p_position == 0) {
    return 0;
  }
  size_t before = p_position - 1;
  size_t lead = before;
  while (lead > 0 && isContinuationByte(static_cast<unsigned char>(m_data[lead])) && p_position - lead < 4) {
    lead--;
  }
  // Only a well-formed character that ends exactly at the position is stepped over whole; any
  // other byte is an invalid one-byte character, as the forward walk reads it.
  UTF8Character character = zor_readUTF8Character(m_data + lead, length - lead);
  if (character.m_valid && character.m_byteCount == p_position - lead) {
    return lead;
  }
  return before;
}

size_t String::getCharacterPositionInBytes(size_t p_index, bool_t p_fromEnd) const {
  if (p_fromEnd) {
    size_t position = getLength();
    for (size_t step = 0; step < p_index && position > 0; step++) {
      position = getPrevCharacterPositionInBytes(position);
    }
    return position;
  }
  size_t length = zor_getUTF8WalkLength(m_data, getLength());
  size_t position = 0;
  for (size_t step = 0; step < p_index && position < length; step++) {
    position += getStep(m_data, position, length);
  }
  return position;
}

size_t String::getLineStartInBytes(size_t p_position) const {
  size_t position = p_position > getLength() ? getLength() : p_position;
  while (position > 0 && !isLineBreak(m_data[position - 1])) {
    position--;
  }
  return position;
}

size_t String::getLineStartInCharacters(size_t p_position) const {
  size_t position = p_position > getLength() ? getLength() : p_position;
  size_t characters = 0;
  while (position > 0) {
    position = getPrevCharacterPositionInBytes(position);
    if (isLineBreak(m_data[position])) {
      break;
    }
    characters++;
  }
  return characters;
}

size_t String::getLineEndInBytes(size_t p_position) const {
  size_t length = getLength();
  for (size_t position = p_position; position < length; position++) {
    if (m_data[position] == '\n') {
      return position;
    }
    if (m_data[position] == '\r') {
      return position + 1 < length && m_data[position + 1] == '\n' ? position + 1 : position;
    }
  }
  return length;
}

// The view walks the same characters as getLengthInCharacters counts: up to the first NUL.
char16* String::convertToUnicode16(Array<char16>& p_units) const { return getWrapped().convertToUnicode16(p_units); }

char32* String::convertToUnicode32(Array<char32>& p_codePoints) const {
  return getWrapped().convertToUnicode32(p_codePoints);
}

void String::convertToUpperCase() { _strupr(m_data); }

void String::convertToLowerCase() { _strlwr(m_data); }

int32_t String::compare(const char* p_bytes, size_t p_length) const {
  return zor_memcmp(m_data, getLength(), p_bytes, p_length);
}

bool_t String::operator<(const String& p_other) const { return compare(p_other.m_data, p_other.getLength()) < 0; }
bool_t String::operator<=(const String& p_other) const { return compare(p_other.m_data, p_other.getLength()) <= 0; }
bool_t String::operator>(const String& p_other) const { return compare(p_other.m_data, p_other.getLength()) > 0; }
bool_t String::operator>=(const String& p_other) const { return compare(p_other.m_data, p_other.getLength()) >= 0; }

// A null text pointer compares as the empty text.
#define ZOR_STRING_TEXT_COMPARISON(op)                                          \
  bool_t String::operator op(const char* p_text) const {                        \
    return compare(p_text, p_text == nullptr ? 0 : strlen(p_text)) op 0;        \
  }                                                                             \
  bool_t String::operator op(const char16* p_units) const { return *this op String(p_units); } \
  bool_t String::operator op(const char32* p_units) const { return *this op String(p_units); }

ZOR_STRING_TEXT_COMPARISON(==)
ZOR_STRING_TEXT_COMPARISON(!=)
ZOR_STRING_TEXT_COMPARISON(<)
ZOR_STRING_TEXT_COMPARISON(<=)
ZOR_STRING_TEXT_COMPARISON(>)
ZOR_STRING_TEXT_COMPARISON(>=)

#undef ZOR_STRING_TEXT_COMPARISON

// Text on the left: the operands swap and the mirrored member answers.
#define ZOR_STRING_MIRRORED_COMPARISON(op, mirrored)                                                        \
  bool_t operator op(const char* p_left, const String& p_right) { return p_right mirrored p_left; }       \
  bool_t operator op(const char16* p_left, const String& p_right) { return p_right mirrored p_left; }     \
  bool_t operator op(const char32* p_left, const String& p_right) { return p_right mirrored p_left; }

ZOR_STRING_MIRRORED_COMPARISON(==, ==)
ZOR_STRING_MIRRORED_COMPARISON(!=, !=)
ZOR_STRING_MIRRORED_COMPARISON(<, >)
ZOR_STRING_MIRRORED_COMPARISON(<=, >=)
ZOR_STRING_MIRRORED_COMPARISON(>, <)
ZOR_STRING_MIRRORED_COMPARISON(>=, <=)

#undef ZOR_STRING_MIRRORED_COMPARISON

String operator+(const char* p_left, const String& p_right) {
  String result(p_left);
  result += p_right;
  return result;
}

String operator+(const char16* p_left, const String& p_right) {
  String result(p_left);
  result += p_right;
  return result;
}

String operator+(const char32* p_left, const String& p_right) {
  String result(p_left);
  result += p_right;
  return result;
}

String String::newFromBytes(const char* p_bytes, size_t p_length) {
  String result;
  result.assignUTF8SubString(p_bytes, p_length);
  return result;
}

const String& String::getConstEmpty() {
  static const String empty;
  return empty;
}

const String& String::getConstNull() {
  static const String text("null");
  return text;
}

}  // namespace zor
