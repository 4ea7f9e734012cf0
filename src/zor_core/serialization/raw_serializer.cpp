/*
 * Writes a raw document by appending to one binary writer, which begin creates with its output
 * array and end drops. Values go out in call order with no names, item types or exist flags, so
 * the calls themselves define the layout that RawDeserializer must follow. Strings, type names and
 * class names are stored as a Base128 length and base64 text; arrays as a count and their values.
 * The header cache keeps the last class in stored form for the next object header. The output has
 * to be fetched through getOutputData before end, because outside a run it is null.
 */
#include "zor_core/serialization/raw_serializer.h"

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/base64.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/serialization/binary_writer.h"

namespace zor {

namespace {
// The room on the stack for a short value's base64 text and its NUL.
constexpr size_t RAW_SHORT_VALUE_TEXT_SIZE = 257;
}  // namespace

// As in the reader's level, the pointer is overwritten without a release, so release_This must
// come first wherever a writer may still be held.
void RawSerializerLevel::init_This() {
  m_writer = nullptr;
  m_header.clear();
}

void RawSerializerLevel::release_This() {
  if (m_writer != nullptr) {
    m_writer->release();
    m_writer = nullptr;
  }
  m_header.clear();
}

// A copy takes neither the writer nor the cache: two levels holding the one pointer would both
// release it.
void RawSerializerLevel::copy_This(const RawSerializerLevel&) {}

// The clone is outside any run, even when the source is in the middle of one, and has no output
// until its own begin.
IObject* RawSerializer::clone() const {
  RawSerializer* copy = new RawSerializer();
  copy->copyUnsafe(this);
  return copy;
}

// A second begin is refused, so it cannot discard a document that is still being written.
bool_t RawSerializer::begin() {
  if (getLevel().m_writer != nullptr) {
    ZOR_LOG_WARN("Serialization has already begun");
    return FALSE;
  }
  // Grows only, to powers of two, so appending a document costs a logarithmic number of copies.
  Array<unsigned char>* output = new Array<unsigned char>();
  output->setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  BinaryWriter* writer = new BinaryWriter();
  writer->setOutputData(output);
  // The writer keeps the array from here on, and this gives up the reference that came with new.
  output->release();
  getLevel().m_writer = writer;
  return TRUE;
}

// The document goes with the writer, so pointers obtained from getOutputData must not be used
// after this.
bool_t RawSerializer::end() {
  if (getLevel().m_writer == nullptr) {
    ZOR_LOG_WARN("Serialization has not begun");
    return FALSE;
  }
  clear();
  return TRUE;
}

// Null outside a run, with the warning logged under the public operation's name, so callers only
// have to return FALSE.
IBinaryWriter* RawSerializer::getRunWriter(const char* p_function) {
  IBinaryWriter* writer = getLevel().m_writer;
  if (writer == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Serialization has not begun");
  }
  return writer;
}

bool_t RawSerializer::writeString(IBinaryWriter* p_writer, const String& p_value) {
  // Empty text is a length of 0 and nothing else, which the reader turns back into an empty string
  // without reading on.
  if (p_value.getLength() == 0) {
    return p_writer->writeSingleUInt32Base128(0, FALSE);
  }
  // Most values are short: their text is made on the stack, not in two strings from the heap.
  char shortText[RAW_SHORT_VALUE_TEXT_SIZE];
  const size_t size = p_value.getLength();
  // Base64 turns 3 bytes into 4 characters. The 257-byte buffer leaves 256 for text, so 256 / 4 *
  // 3 = 192 bytes is the longest value that fits together with its NUL; 193 bytes take the heap
  // path.
  if (size <= (sizeof(shortText) - 1) / 4 * 3) {
    const int length = zor_encodeBase64(shortText, sizeof(shortText), p_value.getData(), size);
    // A negative length means the encoding failed. It is tested first, because the cast would turn
    // it into a huge stored length.
    return length >= 0 && p_writer->writeSingleUInt32Base128(static_cast<uint32_t>(length), FALSE) &&
           p_writer->writeBytes(shortText, static_cast<size_t>(length));
  }
  String text;
  zor_encodeStringBase64(p_value, text);
  const uint32_t length = static_cast<uint32_t>(text.getLength());
  return p_writer->writeSingleUInt32Base128(length, FALSE) && p_writer->writeBytes(text.getData(), length);
}

// For type names, which do not pass through the header cache and are encoded anew on each call.
bool_t RawSerializer::writeName(IBinaryWriter* p_writer, const String& p_name, const char* p_message,
                                const char* p_function) {
  String text;
  zor_encodeStringBase64(p_name, text);
  return writeNameText(p_writer, text, p_message, p_function);
}

bool_t RawSerializer::writeNameText(IBinaryWriter* p_writer, const String& p_text, const char* p_message,
                                    const char* p_function) {
  const size_t length = p_text.getLength();
  // Tested before the first write, so a refused name adds nothing to the output. The reader
  // applies the same limit and would reject the document anyway.
  if (length > RAW_MAXIMUM_NAME_TEXT_LENGTH) {
    zor_printLogWithPassedFormat(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, p_message,
                                 static_cast<int>(length > INT32_MAX ? INT32_MAX : length));
    return FALSE;
  }
  // The limit tested above has to stay within 16 bits, or this cast would cut the length and the
  // reader would lose its place.
  const uint16_t storedLength = static_cast<uint16_t>(length);
  return p_writer->writeSingleUInt16Base128(storedLength, FALSE) &&
         p_writer->writeBytes(p_text.getData(), storedLength);
}

// Stores the class name, the GUID's bytes and a closing zero byte. For the class name "Object"
// that is 1 byte of length, 8 characters of base64, 16 bytes of GUID and the zero: 26 bytes. The
// name and GUID are checked before the first byte goes out, so a refused class leaves the output
// unchanged.
bool_t RawSerializer::writeObjectHeader(const String& p_className, const String& p_classGUID, const char* p_function) {
  IBinaryWriter* writer = getRunWriter(p_function);
  if (writer == nullptr) {
    return FALSE;
  }
  // An empty class name is how a null object is stored: a reader would take the header for one.
  if (p_className.getLength() == 0) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Class name is empty, unable to write an object header");
    return FALSE;
  }
  RawSerializerLevel& level = getLevel();
  // The GUID is parsed only when its text differs from the last header's. After a clear the cached
  // text is empty and the cached GUID is all zeros, so an object without a GUID matches at once
  // and zeros are stored.
  if (!(p_classGUID == level.m_header.m_classGUIDText)) {
    // A partly parsed text would store some other class's GUID.
    GUID_t classGUID = GUID_t();
    // Parsing goes into a local, so a text that fails leaves the cached pair as it was. An empty
    // text is not an error: it skips the parse and keeps the zeros.
    if (p_classGUID.getLength() != 0 && !RecordFields::parseText(p_classGUID, classGUID)) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Class GUID text is not a whole GUID: %s",
                   zor_escapeLogText(p_classGUID).getData());
      return FALSE;
    }
    // Text and bytes must change together, since the next header trusts the bytes whenever the
    // text matches.
    level.m_header.m_classGUID = classGUID;
    level.m_header.m_classGUIDText = p_classGUID;
  }
  const uint8_t terminator = 0;
  // The parts are written from left to right and the first failure stops the rest, so the order
  // here is the order that readObjectHeader expects.
  return writeNameText(writer, level.m_header.getNameText(p_className), ZOR_RAW_CLASS_NAME_TOO_LARGE_MESSAGE,
                       p_function) &&
         writer->writeBytes(level.m_header.m_classGUID.m_bytes, sizeof(level.m_header.m_classGUID.m_bytes)) &&
         writer->writeSingleUInt8(terminator);
}

bool_t RawSerializer::beginWriteUnknownSingleVariable(const String&, const String& p_typeName, bool_t) {
  IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);
  return writer != nullptr && writeName(writer, p_typeName, ZOR_RAW_CLASS_NAME_TOO_LARGE_MESSAGE, ZOR_FUNCTION);
}

bool_t RawSerializer::beginWriteUnknownSingleVariableItem(uint32_t, const String& p_typeName) {
  IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);
  return writer != nullptr && writeName(writer, p_typeName, ZOR_RAW_TYPE_NAME_TOO_LARGE_MESSAGE, ZOR_FUNCTION);
}

bool_t RawSerializer::beginWriteSingleObject(const String&, const String& p_className, const String& p_classGUID) {
  return writeObjectHeader(p_className, p_classGUID, ZOR_FUNCTION);
}

bool_t RawSerializer::beginWriteSingleObjectItem(uint32_t, const String& p_className, const String& p_classGUID) {
  return writeObjectHeader(p_className, p_classGUID, ZOR_FUNCTION);
}

// The item type is dropped. The caller must go on to write exactly p_count items, because nothing
// in the stream marks the array's end.
bool_t RawSerializer::beginWriteMultipleVariables(const String&, uint32_t p_count, uint8_t) {
  return writeNumberOfItems(p_count);
}

bool_t RawSerializer::writeNumberOfItems(const uint32_t& p_count) {
  IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);
  return writer != nullptr && writer->writeSingleUInt32Base128(p_count, FALSE);
}

// The pointer leads into the writer's growing array. A later write may move the array, so fetch
// the pointer again after writing more.
const uint8_t* RawSerializer::getOutputData() const {
  const IBinaryWriter* writer = getLevel().m_writer;
  if (writer == nullptr) {
    return nullptr;
  }
  const Array<unsigned char>* output = writer->getOutputData(FALSE);
  return output != nullptr ? output->getData() : nullptr;
}

size_t RawSerializer::getOutputDataSize() const {
  const IBinaryWriter* writer = getLevel().m_writer;
  if (writer == nullptr) {
    return 0;
  }
  const Array<unsigned char>* output = writer->getOutputData(FALSE);
  return output != nullptr ? output->getSize() : 0;
}

// The same bytes as a string variable, which calls this method, so either read method can take
// them back.
bool_t RawSerializer::writeSingleString(const String& p_value) {
  IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);
  return writer != nullptr && writeString(writer, p_value);
}

bool_t RawSerializer::writeSingleStringVariable(const String&, const String& p_value, bool_t,
                                                SerializationConverter_FUNC<String>) {
  return writeSingleString(p_value);
}

// The count, then each string with its own length. The two strings "" and "abc" take 1 byte for
// the count, 1 for the empty string and 1 + 4 for "abc", 7 bytes in all. A failure part of the way
// leaves the count and the earlier strings in the output.
bool_t RawSerializer::writeMultipleStringVariables(const String&, uint32_t p_count, const String* p_values, uint32_t) {
  IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);
  if (writer == nullptr) {
    return FALSE;
  }
  if (p_values == nullptr && p_count != 0) {
    ZOR_LOG_WARN("Unable to write %u strings, values are NULL", p_count);
    return FALSE;
  }
  if (!writer->writeSingleUInt32Base128(p_count, FALSE)) {
    return FALSE;
  }
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeString(writer, p_values[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// The single zero length stands where a class name's length would, and no GUID or closing byte
// follows. That is how readObjectHeader tells a null object apart.
bool_t RawSerializer::writeNullObject() {
  IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);
  return writer != nullptr && writer->writeSingleUInt16Base128(0, FALSE);
}

// A null array of a non-zero count is refused: the stream would append that many bytes of
// nothing in particular.
#define ZOR_RAW_SERIALIZER_WRITE_MULTIPLE_BODY(p_streamMultiple)         \
  IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);                    \
  if (writer == nullptr) {                                               \
    return FALSE;                                                        \
  }                                                                      \
  if (p_values == nullptr && p_count != 0) {                             \
    ZOR_LOG_WARN("Unable to write %u values, values are NULL", p_count); \
    return FALSE;                                                        \
  }                                                                      \
  return writer->writeSingleUInt32Base128(p_count, FALSE) &&             \
         (p_count == 0 || writer->p_streamMultiple(p_count, p_values));

// The flags and the converter are ignored: an integer is stored by its value alone, in the width
// of its type.
#define ZOR_RAW_SERIALIZER_DEFINE_INTEGER(p_kind, p_type, p_code)                                           \
  bool_t RawSerializer::writeSingle##p_kind##Variable(const String&, const p_type& p_value, bool_t, bool_t, \
                                                      SerializationConverter_FUNC<p_type>) {                \
    IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);                                                     \
    return writer != nullptr && writer->writeSingle##p_kind(p_value);                                       \
  }
ZOR_SERIALIZER_INTEGER_TYPES(ZOR_RAW_SERIALIZER_DEFINE_INTEGER)
#undef ZOR_RAW_SERIALIZER_DEFINE_INTEGER

#define ZOR_RAW_SERIALIZER_DEFINE_MULTIPLE_INTEGER(p_kind, p_type, p_code)                                        \
  bool_t RawSerializer::writeMultiple##p_kind##Variables(const String&, uint32_t p_count, const p_type* p_values, \
                                                         uint32_t, bool_t) {                                      \
    ZOR_RAW_SERIALIZER_WRITE_MULTIPLE_BODY(writeMultiple##p_kind)                                                 \
  }
ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_RAW_SERIALIZER_DEFINE_MULTIPLE_INTEGER)
#undef ZOR_RAW_SERIALIZER_DEFINE_MULTIPLE_INTEGER

bool_t RawSerializer::writeMultipleUInt8Variables(const String&, uint32_t p_count, const uint8_t* p_values, uint32_t,
                                                  bool_t, SerializationConverter_FUNC<uint8_t>) {
  // Written out by hand because this overload also takes a converter, which the other integer
  // arrays' signatures lack.
  ZOR_RAW_SERIALIZER_WRITE_MULTIPLE_BODY(writeMultipleUInt8)
}

// The stream's names of these families differ from the variables' (writeMultipleBooleans).
#define ZOR_RAW_SERIALIZER_DEFINE_PLAIN(p_kind, p_type, p_streamMultiple)                                         \
  bool_t RawSerializer::writeSingle##p_kind##Variable(const String&, const p_type& p_value, bool_t,               \
                                                      SerializationConverter_FUNC<p_type>) {                      \
    IBinaryWriter* writer = getRunWriter(ZOR_FUNCTION);                                                           \
    return writer != nullptr && writer->writeSingle##p_kind(p_value);                                             \
  }                                                                                                               \
  bool_t RawSerializer::writeMultiple##p_kind##Variables(const String&, uint32_t p_count, const p_type* p_values, \
                                                         uint32_t) {                                              \
    ZOR_RAW_SERIALIZER_WRITE_MULTIPLE_BODY(p_streamMultiple)                                                      \
  }
// These single forms take one flag where the integer ones take two, so they need a macro of their
// own. The array forms share the body above: the count first, and no call to the stream when it is
// 0.
ZOR_RAW_SERIALIZER_DEFINE_PLAIN(Boolean, bool_t, writeMultipleBooleans)
ZOR_RAW_SERIALIZER_DEFINE_PLAIN(Float, float, writeMultipleFloat)
ZOR_RAW_SERIALIZER_DEFINE_PLAIN(Double, double, writeMultipleDouble)
#undef ZOR_RAW_SERIALIZER_DEFINE_PLAIN
#undef ZOR_RAW_SERIALIZER_WRITE_MULTIPLE_BODY

}  // namespace zor
