// The framework's text: UTF-8 bytes with a terminating NUL. Short texts live in a buffer inside
// the object; longer ones move to a heap block that grows by doubling. Heap work goes through
// virtual operations so a derived class can bring its own allocator. Comparison is length-first
// (a shorter text orders before a longer one), positions are byte offsets unless an operation
// says characters.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string_hash.h"
#include "zor_common/text/wrapped_string.h"

struct GUID_t;

namespace zor {

template <typename T>
class Array;
template <typename T>
class List;
template <typename K, typename V>
class HashMap;
template <typename A, typename B>
struct Pair;

class String : public RefCountedData {
 public:
  // Bytes of the inline buffer; an allocated size equal to it means the inline buffer is in use.
  static constexpr size_t STATIC_BUFFER_SIZE = 64;

  // The constructors that copy bytes are inline so a text that fits the inline buffer is one
  // copy with no call; longer texts take the assignment path.
  String() : m_data(m_staticBuffer), m_size(1), m_allocatedSize(STATIC_BUFFER_SIZE) { m_staticBuffer[0] = 0; }
  // A length of 0 takes the text up to its first NUL; null gives the empty string. A byte range
  // that may be empty is copied with newFromBytes.
  String(const char* p_text, size_t p_length = 0) : String() {
    if (p_text != nullptr) {
      constructFromBytes(p_text, p_length == 0 ? strlen(p_text) : p_length);
    }
  }
  String(const String& p_other) : String() {
    if (p_other.m_data != nullptr && p_other.m_size != 0) {
      constructFromBytes(p_other.m_data, p_other.m_size - 1);
    }
  }
  String(const std::string& p_text) : String() { constructFromBytes(p_text.data(), p_text.size()); }
  String(const WrappedString& p_text);
  // A count of 0 takes the units up to the first 0 unit.
  String(const char16* p_units, size_t p_count = 0);
  String(const char32* p_units, size_t p_count = 0);
  ~String() override {
    if (m_allocatedSize > STATIC_BUFFER_SIZE) {
      String::freeBuffer(m_data);
    }
  }

  // Heap work and storage; every operation that needs them reaches them through the virtual table
  // (an append that fits the storage needs none), except the constructors and the destructor,
  // which can reach only String's own. So a derived class that
  // brings its own allocator starts every constructor, its copy constructor included, from
  // String() and sets the text in its body, and calls clear() in its destructor: its blocks then
  // come from and go back to its own allocator alone.
  virtual void clear();
  // Sets the size (NUL included) growing the storage when needed; writes no NUL, never shrinks.
  virtual void resize(size_t p_newSize);
  virtual char* allocateBuffer(size_t p_bytes);
  virtual char* reallocateBuffer(char* p_buffer, size_t p_newBytes);
  virtual void freeBuffer(char* p_buffer);

  const char* getData() const { return m_data; }
  char* getMutableData() { return m_data; }
  // Bytes in use including the terminating NUL.
  size_t getSize() const { return m_size; }
  // Bytes of text, the NUL not counted.
  size_t getLength() const { return m_size == 0 ? 0 : m_size - 1; }
  // A view of the bytes; valid until this String changes.
  WrappedString getWrapped() const {
    WrappedString view;
    view.bindData(m_data, getLength());
    return view;
  }

  // Assignment.
  String& operator=(const String& p_other);
  String& operator=(const char* p_text);
  String& operator=(const char16* p_units);
  String& operator=(const char32* p_units);
  void assignUTF8String(const char* p_text);
  void assignUTF8SubString(const char* p_text, size_t p_length);
  void assignUnicode16String(const char16* p_units);
  void assignUnicode16SubString(const char16* p_units, size_t p_count);
  void assignUnicode32String(const char32* p_units);
  void assignUnicode32SubString(const char32* p_units, size_t p_count);

  // Appending. The byte forms are inline: an append that fits the storage writes in place and
  // reaches none of the virtual operations; the rest take the out-of-line path, which grows the
  // storage and copies a source that lies inside it first.
  void pushBackAsciiCharacter(char p_character) {
    if (m_size != 0 && m_size < m_allocatedSize) {
      m_data[m_size - 1] = p_character;
      m_data[m_size] = 0;
      m_size++;
      return;
    }
    appendChecked(&p_character, 1, ZOR_FUNCTION);
  }
  void pushBackUnicode16Character(char16 p_unit);
  void pushBackUnicode32Character(char32 p_codePoint);
  void pushBackUTF8String(const char* p_text) {
    const size_t length = p_text == nullptr ? 0 : strlen(p_text);
    if (!appendInPlace(p_text, length)) {
      appendChecked(p_text, length, ZOR_FUNCTION);
    }
  }
  void pushBackUTF8SubString(const char* p_text, size_t p_length) {
    if (!appendInPlace(p_text, p_length)) {
      appendChecked(p_text, p_length, ZOR_FUNCTION);
    }
  }
  void pushBackUnicode16String(const char16* p_units);
  void pushBackUnicode16SubString(const char16* p_units, size_t p_count);
  void pushBackUnicode32String(const char32* p_units);
  void pushBackUnicode32SubString(const char32* p_units, size_t p_count);
  String& operator+=(const String& p_other) {
    pushBackUTF8SubString(p_other.m_data, p_other.getLength());
    return *this;
  }
  String& operator+=(const char* p_text) {
    pushBackUTF8String(p_text);
    return *this;
  }
  String& operator+=(const char16* p_units);
  String& operator+=(const char32* p_units);
  String operator+(const String& p_other) const;
  String operator+(const char* p_text) const;
  String operator+(const char16* p_units) const;
  String operator+(const char32* p_units) const;

  // Inserting and deleting by byte offset.
  void insertAsciiCharacter(char p_character, size_t p_position);
  void insertUnicode16Character(char16 p_unit, size_t p_position);
  void insertUnicode32Character(char32 p_codePoint, size_t p_position);
  void insertString(const String& p_other, size_t p_position);
  void deleteCharacter(size_t p_position);
  bool_t deleteAsciiCharacter(char p_character, size_t p_position);
  void deleteRange(size_t p_position, size_t p_count);

  // Characters and positions.
  size_t getLengthInCharacters(bool_t p_skipLineBreaks) const;
  const char* getCharacter(size_t p_position, size_t& p_count) const;
  String getCharacterString(size_t p_position) const;
  size_t getNextCharacterPositionInBytes(size_t p_position) const;
  size_t getPrevCharacterPositionInBytes(size_t p_position) const;
  size_t getCharacterPositionInBytes(size_t p_index, bool_t p_fromEnd) const;
  size_t getLineStartInBytes(size_t p_position) const;
  size_t getLineStartInCharacters(size_t p_position) const;
  size_t getLineEndInBytes(size_t p_position) const;

  // Conversion and case.
  char16* convertToUnicode16(Array<char16>& p_units) const;
  char32* convertToUnicode32(Array<char32>& p_codePoints) const;
  void convertToUpperCase();
  void convertToLowerCase();

  // Comparison: length first, then bytes. Equality is inline: names and keys are compared
  // everywhere a document or a map is walked.
  bool_t operator==(const String& p_other) const {
    const size_t length = getLength();
    return length == p_other.getLength() &&
           (length == 0 || m_data == p_other.m_data || memcmp(m_data, p_other.m_data, length) == 0);
  }
  bool_t operator!=(const String& p_other) const { return !(*this == p_other); }
  bool_t operator<(const String& p_other) const;
  bool_t operator<=(const String& p_other) const;
  bool_t operator>(const String& p_other) const;
  bool_t operator>=(const String& p_other) const;
  bool_t operator==(const char* p_text) const;
  bool_t operator!=(const char* p_text) const;
  bool_t operator<(const char* p_text) const;
  bool_t operator<=(const char* p_text) const;
  bool_t operator>(const char* p_text) const;
  bool_t operator>=(const char* p_text) const;
  bool_t operator==(const char16* p_units) const;
  bool_t operator!=(const char16* p_units) const;
  bool_t operator<(const char16* p_units) const;
  bool_t operator<=(const char16* p_units) const;
  bool_t operator>(const char16* p_units) const;
  bool_t operator>=(const char16* p_units) const;
  bool_t operator==(const char32* p_units) const;
  bool_t operator!=(const char32* p_units) const;
  bool_t operator<(const char32* p_units) const;
  bool_t operator<=(const char32* p_units) const;
  bool_t operator>(const char32* p_units) const;
  bool_t operator>=(const char32* p_units) const;

  // Exactly p_length bytes, embedded NULs kept: a length of 0 (or null bytes) gives the empty
  // string.
  static String newFromBytes(const char* p_bytes, size_t p_length);

  // Shared constants, built on first use and alive until exit.
  static const String& getConstEmpty();
  static const String& getConstNull();

  // ---- BEGIN text formatting and conversions members ----
  // Formatting with the C library's printf and wprintf formats. A format that the library cannot
  // format leaves the output unchanged.
  // Length of the formatted text without its NUL, or -1; formats a copy of the arguments, so the
  // caller's list stays usable.
  static int _vscprintf(const char* p_format, va_list p_arguments) __attribute__((format(printf, 1, 0)));
  static void newArgList(String& p_out, const char* p_format, va_list p_arguments)
      __attribute__((format(printf, 2, 0)));
  static String newArgList(const char* p_format, va_list p_arguments) __attribute__((format(printf, 1, 0)));
  static void newFormatted(String& p_out, const char* p_format, ...) __attribute__((format(printf, 2, 3)));
  static String newFormatted(const char* p_format, ...) __attribute__((format(printf, 1, 2)));
  // Wide formats; the result is stored as UTF-8.
  static void newArgList(String& p_out, const char32* p_format, va_list p_arguments);
  static String newArgList(const char32* p_format, va_list p_arguments);
  static void newFormatted(String& p_out, const char32* p_format, ...);
  static String newFormatted(const char32* p_format, ...);
  // The 36-character text form: lower-case hexadecimal of the bytes in memory order, in groups of
  // 4, 2, 2, 2 and 6 bytes, no braces.
  static String newFromGUID(const GUID_t& p_guid);
  // Writes the text unchanged to standard output; it is never taken as a format.
  static void print(const String& p_text);
  // ---- END text formatting and conversions members ----
  // ---- BEGIN search, splitting, parsing and path members ----
  // Searching and replacing; positions are byte offsets. With p_skipBrackets, bytes inside "()",
  // "[]" or "{}" (the kinds not told apart) are passed over. A forward search ends at the first NUL.
  bool_t searchCharacter(char p_character, bool_t p_fromEnd, bool_t p_skipBrackets, size_t& p_position) const;
  // Replaces the one byte that searchCharacter finds; call until false to replace them all.
  bool_t replaceCharacter(char p_character, char p_replacement, bool_t p_fromEnd, bool_t p_skipBrackets);
  bool_t searchString(const String& p_text, bool_t p_fromEnd, size_t& p_position) const;
  // Replaces the first (or, from the end, the last) occurrence only.
  bool_t replaceString(const String& p_text, const String& p_replacement, bool_t p_fromEnd);

  // Splitting. An output pointer may be null (that part is not produced) or this String itself.
  // Nothing found leaves the outputs untouched.
  bool_t getSeparatedStrings(char p_character, String* p_left, String* p_right, bool_t p_fromEnd,
                             bool_t p_skipBrackets) const;
  bool_t getSeparatedStrings(const String& p_separator, String* p_left, String* p_right, bool_t p_fromEnd) const;
  String getSeparatedStringLeft(char p_character, String* p_right, bool_t p_fromEnd, bool_t p_skipBrackets) const;
  String getSeparatedStringRight(char p_character, String* p_left, bool_t p_fromEnd, bool_t p_skipBrackets) const;
  // Splits at the character p_index characters from the start (or back from the end).
  void getLeftAndRight(size_t p_index, String* p_left, String* p_right, bool_t p_fromEnd) const;

  // Parsing. The contents of the first outermost bracket pair; p_before gets the bytes before it.
  String parseBracketsString(char p_open, char p_close, String* p_before) const;
  // The decimal number that starts the first outermost bracket pair's contents; 0 without one or above 32 bits.
  unsigned int parseBracketsUInt32(char p_open, char p_close) const;
  // Appends the non-empty pieces between separators; one blank after a separator is dropped. A
  // text without the separator is appended whole, even when empty.
  void parseCsvString(char p_separator, List<String>& p_out) const;
  // "first..last" (an empty end 0xFFFFFFFE, open), "n" as (n, n); a bound no 32-bit decimal gives (1, 0).
  Pair<unsigned int, unsigned int> parseRangeUInt32() const;
  // The key of p_name[key] or p_name[key,range], the range in p_range; else the empty string.
  String parseBracketsStringAndIndexRange(const String& p_name, char p_open, char p_close,
                                          Pair<unsigned int, unsigned int>* p_range) const;
  // True when the text matches p_pattern, where each "*" stands for any run of bytes.
  bool_t compareTruncatedString(const String& p_pattern) const;

  // Paths. "/" and "\\" both separate; a path holding a "\\" anywhere splits at its last "\\".
  // Everything up to and including the last separator.
  String getDirectoryPath() const;
  // The part after the last separator (the whole text without one); p_directory gets the rest.
  String getFileName(String* p_directory) const;
  // The name of the last directory; p_parent gets the path up to and including the separator
  // before it.
  String getDirectoryName(String* p_parent) const;
  bool_t isAbsolutePath() const;
  // Every "\\" becomes "/".
  void setCoherentPathSlashes();
  // Ends the path with "/" (the empty path becomes "/") and makes its slashes coherent.
  void normalizeDirectoryPath();
  // Pushes every directory prefix to the front of p_out, so the list reads from the top down.
  void getNestedDirectories(List<String>& p_out) const;

  // Reflection. Splits a dotted variable path at its first ".".
  static void getStringPathRoot(const String& p_path, String& p_root, String& p_rest);
  // A new map from the i-th name to i; the caller owns it.
  static HashMap<String, unsigned int>* createMapOfStringCases(unsigned int p_count, const char** p_names);
  // The case number of p_name, 0xFFFFFFFF when unknown. An indexed name "points[3]" resolves to
  // the case "points[i]" and sets p_index to 3; a plain name leaves p_index untouched.
  static unsigned int getCaseFromString(const String& p_name, unsigned int& p_index,
                                        const HashMap<String, unsigned int>& p_cases);
  // ---- END search, splitting, parsing and path members ----

 protected:
  char* m_data;
  uint64_t m_size;
  uint64_t m_allocatedSize;
  char m_staticBuffer[STATIC_BUFFER_SIZE];

 private:
  // Sets the text of a String just made empty: a text that fits stays in the inline buffer.
  void constructFromBytes(const char* p_bytes, size_t p_length) {
    if (p_length < STATIC_BUFFER_SIZE) {
      memcpy(m_staticBuffer, p_bytes, p_length);
      m_staticBuffer[p_length] = 0;
      m_size = p_length + 1;
      return;
    }
    assignBytes(p_bytes, p_length);
  }
  // Appends when the bytes fit the current storage, which then does not move: a source inside it
  // stays valid, and memmove copies it correctly even where it overlaps the end. False (nothing
  // done) for a broken String, null bytes or bytes that do not fit.
  bool appendInPlace(const char* p_bytes, size_t p_count) {
    if (m_size == 0 || p_bytes == nullptr || p_count > m_allocatedSize - m_size) {
      return false;
    }
    if (p_count != 0) {
      memmove(m_data + m_size - 1, p_bytes, p_count);
      m_size += p_count;
      m_data[m_size - 1] = 0;
    }
    return true;
  }
  // The out-of-line append: asserts a constructed String in the name of p_function (the public
  // operation), ignores null bytes, then grows the storage.
  void appendChecked(const char* p_bytes, size_t p_count, const char* p_function);
  // Replaces the text with p_length bytes under the assignment storage rule.
  void assignBytes(const char* p_text, size_t p_length);
  // Inserts p_count bytes before p_position (p_position up to the length).
  void insertBytes(const char* p_bytes, size_t p_count, size_t p_position);
  // Appends p_count bytes; the caller has asserted a constructed String.
  void appendBytes(const char* p_bytes, size_t p_count);
  int32_t compare(const char* p_bytes, size_t p_length) const;
};

String operator+(const char* p_left, const String& p_right);
String operator+(const char16* p_left, const String& p_right);
String operator+(const char32* p_left, const String& p_right);

bool_t operator==(const char* p_left, const String& p_right);
bool_t operator!=(const char* p_left, const String& p_right);
bool_t operator<(const char* p_left, const String& p_right);
bool_t operator<=(const char* p_left, const String& p_right);
bool_t operator>(const char* p_left, const String& p_right);
bool_t operator>=(const char* p_left, const String& p_right);
bool_t operator==(const char16* p_left, const String& p_right);
bool_t operator!=(const char16* p_left, const String& p_right);
bool_t operator<(const char16* p_left, const String& p_right);
bool_t operator<=(const char16* p_left, const String& p_right);
bool_t operator>(const char16* p_left, const String& p_right);
bool_t operator>=(const char16* p_left, const String& p_right);
bool_t operator==(const char32* p_left, const String& p_right);
bool_t operator!=(const char32* p_left, const String& p_right);
bool_t operator<(const char32* p_left, const String& p_right);
bool_t operator<=(const char32* p_left, const String& p_right);
bool_t operator>(const char32* p_left, const String& p_right);
bool_t operator>=(const char32* p_left, const String& p_right);

// In-place ASCII case maps of a NUL-terminated text, returning it; bytes from 0x80 up stay. They
// live in the namespace: a name that starts with an underscore is reserved at global scope.
char* _strupr(char* p_text);
char* _strlwr(char* p_text);

}  // namespace zor
