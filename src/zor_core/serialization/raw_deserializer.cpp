/*
 * Reads a raw document from front to back. begin creates one binary reader over the caller's
 * bytes, the read methods take lengths, counts, base64 text and plain values from it in turn, and
 * end drops it. Every read that consumes bytes gets the reader from getRunReader, so outside a run
 * it logs a warning and returns FALSE. Strings, type names and object headers start with a length
 * from readCount, which is held against m_inputSize before their text is read. The stream has no
 * marks to search for, so after a failed read the position stays wherever it stopped and the run
 * cannot be realigned.
 */
#include "zor_core/serialization/raw_deserializer.h"

#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/serialization/base64.h"
#include "zor_core/serialization/binary_reader.h"
#include "zor_core/serialization/raw_serializer.h"

namespace zor {

// The pointer is overwritten without a release, so a level that may still hold a reader has to go
// through release_This first, or that reader leaks.
void RawDeserializerLevel::init_This() {
  m_reader = nullptr;
  m_inputSize = 0;
  m_header.clear();
}

// Setting the pointer to null makes a second call harmless and is what lets begin start another
// run. The header cache goes too, because it describes the document just left.
void RawDeserializerLevel::release_This() {
  if (m_reader != nullptr) {
    m_reader->release();
    m_reader = nullptr;
  }
  m_inputSize = 0;
  m_header.clear();
}

// m_reader is a plain owning pointer: copied, it would have two levels releasing a single
// reference.
void RawDeserializerLevel::copy_This(const RawDeserializerLevel&) {}

RawDeserializer::RawDeserializer() { getDeserializerReserved()->setPassesOverUnmadeObjects(FALSE); }

// A clone made in the middle of a run has no reader, so it needs a begin of its own before it can
// read.
IObject* RawDeserializer::clone() const {
  RawDeserializer* copy = new RawDeserializer();
  copy->copyUnsafe(this);
  return copy;
}

// A second begin is refused and leaves the current reader and its position untouched; the run has
// to be ended first.
bool_t RawDeserializer::begin(const void* p_data, size_t p_size) {
  if (getLevel().m_reader != nullptr) {
    ZOR_LOG_WARN("Deserialization has already begun");
    return FALSE;
  }
  // A null pointer with a size of 100 becomes an empty input. begin still succeeds, and checkCount
  // then refuses any count above 0.
  const size_t size = p_data != nullptr ? p_size : 0;
  // The caller's bytes are read in place; the array never writes, resizes or frees them.
  Array<unsigned char>* input = new Array<unsigned char>();
  input->bindFixedSizeData(static_cast<unsigned char*>(const_cast<void*>(p_data)), size);
  BinaryReader* reader = new BinaryReader();
  reader->setInputData(input);
  // The reader keeps the array from here on. This gives up the reference that came with new, so
  // the array goes when the reader does.
  input->release();
  getLevel().m_reader = reader;
  getLevel().m_inputSize = size;
  return TRUE;
}

// Whether the whole input was consumed is not checked: leftover bytes are no error here.
bool_t RawDeserializer::end() {
  if (getLevel().m_reader == nullptr) {
    ZOR_LOG_WARN("Deserialization has not begun");
    return FALSE;
  }
  clear();
  return TRUE;
}

// p_function is handed down from the public operation so that the warning names the call the user
// made, not this helper.
IBinaryReader* RawDeserializer::getRunReader(const char* p_function) {
  IBinaryReader* reader = getLevel().m_reader;
  if (reader == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Deserialization has not begun");
  }
  return reader;
}

// Base128 keeps seven bits of the number in each byte, so 100 takes one byte and 300 takes two.
bool_t RawDeserializer::readCount(IBinaryReader* p_reader, uint32_t& p_count) {
  return p_reader->readSingleUInt32Base128(p_count, FALSE);
}

// Dividing the input size avoids the overflow that multiplying the count could cause. With 10
// bytes of input and 4-byte values, 10 / 4 gives 2, so a count of 3 is refused. The bound is the
// whole input, not what is left of it: it limits what gets allocated, and the read that follows
// must still report running out of bytes. p_itemSize must not be 0.
bool_t RawDeserializer::checkCount(uint32_t p_count, size_t p_itemSize, const char* p_function) const {
  const size_t inputSize = getLevel().m_inputSize;
  if (p_count > inputSize / p_itemSize) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Stored count %u of %llu-byte values exceeds the input of %llu bytes. Invalid format", p_count,
                 static_cast<unsigned long long>(p_itemSize), static_cast<unsigned long long>(inputSize));
    return FALSE;
  }
  return TRUE;
}

bool_t RawDeserializer::readText(IBinaryReader* p_reader, uint32_t p_length, String& p_value, const char* p_function) {
  if (!checkCount(p_length, 1, p_function)) {
    return FALSE;
  }
  // Shared by the stack and the heap buffer below. p_value is handed over only once all the bytes
  // have been read, so a text cut short leaves it as it was.
  const auto readInto = [&](char* p_bytes) -> bool_t {
    if (!p_reader->readBytes(p_bytes, p_length)) {
      return FALSE;
    }
    // Text that is not base64 is a damaged document, not a value.
    if (!zor_decodeBase64Text(p_bytes, p_length, p_value)) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Stored text of %u bytes is not base64. Invalid format", p_length);
      return FALSE;
    }
    return TRUE;
  };
  // Most texts are short: those are read on the stack, where a String would bring a block of its
  // own for its counter.
  char shortText[256];
  // 256 characters are the text of a 192-byte value, which is also the longest that
  // RawSerializer::writeString encodes on its stack.
  if (p_length <= sizeof(shortText)) {
    return readInto(shortText);
  }
  String longText;
  // The cast comes before the addition, since in 32 bits the largest length plus one would wrap to
  // 0.
  longText.resize(static_cast<size_t>(p_length) + 1);
  return readInto(longText.getMutableData());
}

bool_t RawDeserializer::readStringValue(IBinaryReader* p_reader, String& p_value, const char* p_function) {
  uint32_t length = 0;
  if (!readCount(p_reader, length)) {
    return FALSE;
  }
  // An empty string is stored as its length alone, so no text follows and the next value starts
  // right here.
  if (length == 0) {
    p_value = "";
    return TRUE;
  }
  return readText(p_reader, length, p_value, p_function);
}

// p_message is the caller's own wording for a name that is too long. A stored length of 0 is a
// valid empty name and gives TRUE, unlike a refused length, which also leaves p_typeName empty but
// gives FALSE.
bool_t RawDeserializer::readTypeName(String& p_typeName, const char* p_message, const char* p_function) {
  IBinaryReader* reader = getRunReader(p_function);
  if (reader == nullptr) {
    return FALSE;
  }
  uint32_t length = 0;
  if (!readCount(reader, length)) {
    return FALSE;
  }
  p_typeName = "";
  if (length > RAW_MAXIMUM_NAME_TEXT_LENGTH) {
    zor_printLogWithPassedFormat(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, p_message,
                                 static_cast<int>(length > INT32_MAX ? INT32_MAX : length));
    return FALSE;
  }
  return length == 0 || readText(reader, length, p_typeName, p_function);
}

// The header is a Base128 length, that many bytes of base64 class name, the GUID's bytes and one
// closing byte. A null object is the length 0 with nothing after it. p_found is set to FALSE for a
// null object and for a name that is too long; the other failures leave it unchanged, so callers
// must test the return value first.
bool_t RawDeserializer::readObjectHeader(bool_t& p_found, const char* p_function) {
  IBinaryReader* reader = getRunReader(p_function);
  if (reader == nullptr) {
    return FALSE;
  }
  uint32_t length = 0;
  if (!readCount(reader, length)) {
    return FALSE;
  }
  // Done before any check on the length, so that a null object or a header that fails further on
  // cannot leave the previous object's class in place.
  clearCurrentClass();
  if (length > RAW_MAXIMUM_NAME_TEXT_LENGTH) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, ZOR_RAW_CLASS_NAME_TOO_LARGE_MESSAGE,
                 static_cast<int>(length > INT32_MAX ? INT32_MAX : length));
    p_found = FALSE;
    return FALSE;
  }
  // Only the length was written for a null object. Going on to read a GUID here would eat the
  // bytes of the next value.
  if (length == 0) {
    p_found = FALSE;
    return TRUE;
  }
  RawDeserializerLevel& level = getLevel();
  if (!checkCount(length, 1, p_function)) {
    return FALSE;
  }
  // The length is at most RAW_MAXIMUM_NAME_TEXT_LENGTH here.
  char text[RAW_MAXIMUM_NAME_TEXT_LENGTH + 1];
  if (!reader->readBytes(text, length)) {
    return FALSE;
  }
  text[length] = 0;
  // The raw base64 text is compared, so a run of objects of one class skips the decoding
  // altogether.
  if (!level.m_header.isLastNameText(text, length)) {
    String className;
    // Text that is not base64 is a damaged document, not a value.
    if (!zor_decodeStringBase64(String(text, length), className)) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Stored text of %u bytes is not base64. Invalid format", length);
      return FALSE;
    }
    // Reached only after the text was decoded, so damaged text never enters the cache and cannot
    // match a later header.
    level.m_header.setName(className, text, length);
  }
  GUID_t classGUID;
  uint8_t terminator = 0;
  // The closing byte has to be consumed to reach the object's first member; its value is not
  // looked at.
  if (!reader->readBytes(classGUID.m_bytes, sizeof(classGUID.m_bytes)) || !reader->readSingleUInt8(terminator)) {
    return FALSE;
  }
  // Published only after the whole header was read, so a header cut off in its GUID leaves the
  // current class empty.
  setCurrentClassName(level.m_header.m_className);
  // An all-zero GUID keeps the text empty, matching the writer, which stores zeros for an empty
  // GUID text.
  if (!classGUID.isNull()) {
    setCurrentClassGUID(level.m_header.getGUIDText(classGUID));
  }
  p_found = TRUE;
  return TRUE;
}

// Nothing is consumed: the format has no marker before a plain value, so the value's own read
// takes the first byte.
bool_t RawDeserializer::beginReadSingleVariable(const String&, bool_t& p_found) {
  p_found = TRUE;
  return TRUE;
}

bool_t RawDeserializer::beginReadUnknownSingleVariable(const String&, String& p_typeName) {
  return readTypeName(p_typeName, ZOR_RAW_CLASS_NAME_TOO_LARGE_MESSAGE, ZOR_FUNCTION);
}

bool_t RawDeserializer::beginReadSingleObject(const String&, bool_t& p_found) {
  return readObjectHeader(p_found, ZOR_FUNCTION);
}

// Only the count is read. The item type is not written to, so the caller has to know it already.
bool_t RawDeserializer::beginReadMultipleVariables(const String&, bool_t& p_found, uint8_t*) {
  if (!readNumberOfItems()) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

bool_t RawDeserializer::beginReadSingleVariableItem(uint32_t, bool_t& p_found) {
  p_found = TRUE;
  return TRUE;
}

bool_t RawDeserializer::beginReadUnknownSingleVariableItem(uint32_t, String& p_typeName) {
  return readTypeName(p_typeName, ZOR_RAW_TYPE_NAME_TOO_LARGE_MESSAGE, ZOR_FUNCTION);
}

bool_t RawDeserializer::beginReadSingleObjectItem(uint32_t, bool_t& p_found) {
  return readObjectHeader(p_found, ZOR_FUNCTION);
}

// There is one count per deserializer, not one per nesting level: entering an inner array replaces
// the outer array's count, so a caller that loops over items must keep its own copy.
bool_t RawDeserializer::readNumberOfItems() {
  IBinaryReader* reader = getRunReader(ZOR_FUNCTION);
  uint32_t count = 0;
  if (reader == nullptr || !readCount(reader, count)) {
    return FALSE;
  }
  setNumberOfItems(count);
  return TRUE;
}

bool_t RawDeserializer::readSingleString(String& p_value) {
  IBinaryReader* reader = getRunReader(ZOR_FUNCTION);
  return reader != nullptr && readStringValue(reader, p_value, ZOR_FUNCTION);
}

bool_t RawDeserializer::readSingleStringVariable(const String&, bool_t& p_found, String& p_value,
                                                 SerializationConverter_FUNC<String>) {
  if (!readSingleString(p_value)) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

// The stored count has to equal p_count before any value is touched. A string that fails later
// leaves the ones before it already overwritten, with p_found unchanged.
bool_t RawDeserializer::readMultipleStringVariables(const String&, bool_t& p_found, uint32_t p_count, String* p_values,
                                                    SerializationConverter_FUNC<String>) {
  IBinaryReader* reader = getRunReader(ZOR_FUNCTION);
  uint32_t count = 0;
  if (reader == nullptr || !readCount(reader, count) || count != p_count) {
    return FALSE;
  }
  for (uint32_t i = 0; i < count; ++i) {
    if (!readStringValue(reader, p_values[i], ZOR_FUNCTION)) {
      return FALSE;
    }
  }
  p_found = TRUE;
  return TRUE;
}

bool_t RawDeserializer::readMultipleStringVariables(const String&, bool_t& p_found, Array<String>& p_values,
                                                    SerializationConverter_FUNC<String>) {
  IBinaryReader* reader = getRunReader(ZOR_FUNCTION);
  uint32_t count = 0;
  // Every stored string takes at least its length byte.
  if (reader == nullptr || !readCount(reader, count) || !checkCount(count, 1, ZOR_FUNCTION)) {
    return FALSE;
  }
  // Into an array of the run's own, so a failed read leaves the caller's values as they were.
  Array<String> values;
  if (!values.resize(count)) {
    return FALSE;
  }
  for (uint32_t i = 0; i < count; ++i) {
    if (!readStringValue(reader, values[i], ZOR_FUNCTION)) {
      return FALSE;
    }
  }
  // The caller's array takes over the new strings without copying them, and its old ones are
  // destroyed with the local array.
  p_values.swap(values);
  p_found = TRUE;
  return TRUE;
}

// The values' width in the stream, which for Boolean is one byte whatever bool_t's size.
#define ZOR_RAW_DESERIALIZER_DEFINE(p_kind, p_type, p_width, p_streamMultiple)                                     \
  bool_t RawDeserializer::readSingle##p_kind##Variable(const String&, bool_t& p_found, p_type& p_value,            \
                                                       SerializationConverter_FUNC<p_type>) {                      \
    IBinaryReader* reader = getRunReader(ZOR_FUNCTION);                                                            \
    if (reader == nullptr) {                                                                                       \
      return FALSE;                                                                                                \
    }                                                                                                              \
    p_found = TRUE;                                                                                                \
    return reader->readSingle##p_kind(p_value);                                                                    \
  }                                                                                                                \
  bool_t RawDeserializer::readMultiple##p_kind##Variables(const String&, bool_t& p_found, uint32_t p_count,        \
                                                          p_type* p_values, SerializationConverter_FUNC<p_type>) { \
    IBinaryReader* reader = getRunReader(ZOR_FUNCTION);                                                            \
    uint32_t count = 0;                                                                                            \
    if (reader == nullptr || !readCount(reader, count) || count != p_count) {                                      \
      return FALSE;                                                                                                \
    }                                                                                                              \
    if (count != 0 && !reader->p_streamMultiple(count, p_values)) {                                                \
      return FALSE;                                                                                                \
    }                                                                                                              \
    p_found = TRUE;                                                                                                \
    return TRUE;                                                                                                   \
  }                                                                                                                \
  bool_t RawDeserializer::readMultiple##p_kind##Variables(const String&, bool_t& p_found, Array<p_type>& p_values, \
                                                          SerializationConverter_FUNC<p_type>) {                   \
    IBinaryReader* reader = getRunReader(ZOR_FUNCTION);                                                            \
    uint32_t count = 0;                                                                                            \
    if (reader == nullptr || !readCount(reader, count) || !checkCount(count, p_width, ZOR_FUNCTION) ||             \
        !p_values.resize(count)) {                                                                                 \
      return FALSE;                                                                                                \
    }                                                                                                              \
    if (count != 0 && !reader->p_streamMultiple(count, p_values.getData())) {                                      \
      return FALSE;                                                                                                \
    }                                                                                                              \
    p_found = TRUE;                                                                                                \
    return TRUE;                                                                                                   \
  }
// Each line makes three readers for its type. The single form sets p_found before it reads, so
// only the return value tells whether the value arrived. The caller-sized form allocates nothing
// and just compares counts. The array form checks the count against the width first, so 3 Int32
// values need an input of at least 12 bytes, then resizes the caller's array in place: unlike the
// string form, a read that fails after that has already changed it.
ZOR_RAW_DESERIALIZER_DEFINE(Boolean, bool_t, 1, readMultipleBooleans)
ZOR_RAW_DESERIALIZER_DEFINE(Int8, int8_t, 1, readMultipleInt8)
ZOR_RAW_DESERIALIZER_DEFINE(UInt8, uint8_t, 1, readMultipleUInt8)
ZOR_RAW_DESERIALIZER_DEFINE(Int16, int16_t, 2, readMultipleInt16)
ZOR_RAW_DESERIALIZER_DEFINE(UInt16, uint16_t, 2, readMultipleUInt16)
ZOR_RAW_DESERIALIZER_DEFINE(Int32, int32_t, 4, readMultipleInt32)
ZOR_RAW_DESERIALIZER_DEFINE(UInt32, uint32_t, 4, readMultipleUInt32)
ZOR_RAW_DESERIALIZER_DEFINE(Int64, int64_t, 8, readMultipleInt64)
ZOR_RAW_DESERIALIZER_DEFINE(UInt64, uint64_t, 8, readMultipleUInt64)
ZOR_RAW_DESERIALIZER_DEFINE(Float, float, 4, readMultipleFloat)
ZOR_RAW_DESERIALIZER_DEFINE(Double, double, 8, readMultipleDouble)
#undef ZOR_RAW_DESERIALIZER_DEFINE

}  // namespace zor
