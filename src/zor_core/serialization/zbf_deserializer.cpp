/*
 * Decodes a binary document whose leading table describes its structures, then serves values by
 * name or item index. begin binds the caller's bytes, reads the table and makes the main header
 * the current structure. Later calls look a field up in the current structure and position the
 * reader on its block. Entering nested content opens a group of blocks and, when the current
 * structure changes, stacks the one to return to. The end calls undo this in reverse, so they must
 * nest strictly and follow only a begin that entered something.
 */
#include "zor_core/serialization/zbf_deserializer.h"

#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/serialization/base64.h"
#include "zor_common/serialization/raw_type_enum.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

constexpr uint32_t MAX_VALUE_NAME_LENGTH = ZBF_MAXIMUM_VALUE_NAME_TEXT_LENGTH;
// The table stores its name lengths as UInt16.
constexpr uint32_t MAX_TABLE_NAME_LENGTH = 0xFFFF;

// The codes a value can be located by; every other code leaves its value without a size.
bool_t isValidTypeCode(uint32_t p_code) {
  // Codes 253, 254 and 255 are arrays, structures and objects to the begin methods below. The gaps
  // are 0, 10, 13, 14 and 17 to 252: a field with such a code is refused while the table is read,
  // so locateFields never has to size one.
  return (p_code >= 1 && p_code <= 9) || p_code == 11 || p_code == 12 || p_code == 15 || p_code == 16 ||
         (p_code >= 253 && p_code <= 255);
}

// Arrays do not nest: an array's items are values or structures.
bool_t isValidItemTypeCode(uint32_t p_code) { return p_code != 253 && isValidTypeCode(p_code); }

const String& getMainHeaderName() {
  static const String s_name(ZOR_ZBF_MAIN_HEADER_NAME);
  return s_name;
}

}  // namespace

// m_structuresById owns the structures. The registry, the key stack and the current key only point
// at them, so all of these are emptied along with it.
void ZbfDeserializerLevel::release_This() {
  if (m_binaryReader != nullptr) {
    m_binaryReader->release();
    m_binaryReader = nullptr;
  }
  for (size_t i = 0; i < m_structuresById.getSize(); ++i) {
    delete m_structuresById[i];
  }
  m_structuresById.clear();
  m_structureRegistry.clear();
  m_keyStack.clear();
  m_openArrayItemTypes.clear();
  m_curStructureReadingKey = nullptr;
  m_inputSize = 0;
  m_header.clear();
  // Points at one of the structures deleted above. It has to go together with m_header: if the
  // remembered class name survived, an object of the next document with the same name text would
  // skip the lookup and use a deleted structure.
  m_headerStructure = nullptr;
}

IObject* ZbfDeserializer::clone() const {
  ZbfDeserializer* copy = new ZbfDeserializer();
  copy->copyUnsafe(this);
  return copy;
}

// Refused while a reader exists, so one document must be ended before the next begins. The reader
// also stays set when readTable fails, so a failed begin still needs its state released before
// another try. The caller's bytes must stay valid as long as values are read from them.
bool_t ZbfDeserializer::begin(const void* p_data, size_t p_size) {
  ZbfDeserializerLevel& level = getLevel();
  if (level.m_binaryReader != nullptr) {
    return FALSE;
  }
  level.m_binaryReader = new BinaryReader();
  // The reader works on the caller's bytes in place; it never writes through them.
  Array<unsigned char>* input = new Array<unsigned char>();
  input->bindFixedSizeData(static_cast<unsigned char*>(const_cast<void*>(p_data)), p_data != nullptr ? p_size : 0);
  level.m_binaryReader->setInputData(input);
  input->release();
  level.m_inputSize = p_data != nullptr ? p_size : 0;
  level.m_keyStack.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  return readTable();
}

bool_t ZbfDeserializer::end() {
  if (getLevel().m_binaryReader == nullptr) {
    return FALSE;
  }
  clear();
  return TRUE;
}

bool_t ZbfDeserializer::readTable() {
  ZbfDeserializerLevel& level = getLevel();
  uint32_t count = 0;
  if (!level.m_binaryReader->readSingleUInt32Base128(count, FALSE)) {
    return FALSE;
  }
  // Every entry takes at least three bytes, so a count beyond the input is refused before any
  // entry is made for it.
  if (count > level.m_inputSize) {
    ZOR_LOG_WARN("Invalid structure table: %u structures in a document of %llu bytes", count,
                 static_cast<unsigned long long>(level.m_inputSize));
    return FALSE;
  }
  for (uint32_t k = 0; k < count; ++k) {
    if (!readStructureEntry(count)) {
      return FALSE;
    }
  }
  HashMap<String, ZbfStructureReadingKey*>::iterator main = level.m_structureRegistry.find(getMainHeaderName());
  if (main == level.m_structureRegistry.end()) {
    ZOR_LOG_WARN("Unable to get reading key for main_header. Corrupted data or incompatible file format");
    return FALSE;
  }
  // The top-level values end with the document.
  if (!locateFields(main->m_second)) {
    return FALSE;
  }
  // Set without a push on m_keyStack, so an empty stack means that the top level is current.
  level.m_curStructureReadingKey = main->m_second;
  return TRUE;
}

// Reads one table entry: id, name length, name and field count, then for each field its name
// length, name, type, item type, index and structure id. The structure enters the registry only as
// the last step, so a name lookup never meets a half-read entry.
bool_t ZbfDeserializer::readStructureEntry(uint32_t p_count) {
  ZbfDeserializerLevel& level = getLevel();
  BinaryReader* reader = level.m_binaryReader;
  uint32_t id = 0;
  if (!reader->readSingleUInt32Base128(id, FALSE)) {
    return FALSE;
  }
  ZbfStructureReadingKey* structure = new ZbfStructureReadingKey();
  structure->m_id = id;
  // Stored before the first check that can fail, so that release_This deletes the structure on
  // every early return below.
  level.m_structuresById.pushBack(structure);
  if (id == 0 || id > p_count) {
    ZOR_LOG_WARN("Invalid structure table: structure %llu carries the id %u, outside 1 to %u",
                 static_cast<unsigned long long>(level.m_structuresById.getSize()), id, p_count);
    return FALSE;
  }
  uint32_t nameLength = 0;
  if (!reader->readSingleUInt32Base128(nameLength, FALSE)) {
    return FALSE;
  }
  if (nameLength > MAX_TABLE_NAME_LENGTH) {
    ZOR_LOG_WARN("Invalid structure table: structure %u has a name of %u characters", id, nameLength);
    return FALSE;
  }
  if (nameLength != 0 && !readText(nameLength, structure->m_name)) {
    return FALSE;
  }
  uint32_t fieldCount = 0;
  if (!reader->readSingleUInt32Base128(fieldCount, FALSE)) {
    return FALSE;
  }
  if (fieldCount > level.m_inputSize) {
    ZOR_LOG_WARN("Invalid structure table: structure %s declares %u fields in a document of %llu bytes",
                 zor_escapeLogText(structure->m_name).getData(), fieldCount,
                 static_cast<unsigned long long>(level.m_inputSize));
    return FALSE;
  }
  // The fields are kept in reading order until their indices are known to be sound; until then
  // the structure owns them through this array alone.
  for (uint32_t f = 0; f < fieldCount; ++f) {
    ZbfStructureField* field = new ZbfStructureField();
    structure->m_fieldsByIndex.pushBack(field);
    uint32_t length = 0;
    // A field must have a name, while the structure's own name may be empty.
    if (!reader->readSingleUInt32Base128(length, FALSE) || length == 0) {
      return FALSE;
    }
    if (length > MAX_TABLE_NAME_LENGTH) {
      ZOR_LOG_WARN("Invalid structure table: a field of structure %s has a name of %u characters",
                   zor_escapeLogText(structure->m_name).getData(), length);
      return FALSE;
    }
    uint32_t type = 0;
    uint32_t itemType = 0;
    if (!readText(length, field->m_name) || !reader->readSingleUInt32Base128(type, FALSE) ||
        !reader->readSingleUInt32Base128(itemType, FALSE) ||
        !reader->readSingleUInt32Base128(field->m_fieldIndex, FALSE) ||
        !reader->readSingleUInt32Base128(field->m_structureId, FALSE)) {
      return FALSE;
    }
    // The item type must be a valid code only for an array, but it has to fit a byte for every
    // field: 0x1FE would be cut to 0xFE below and pass for 254, a structure.
    if (!isValidTypeCode(type) || (type == 253 && !isValidItemTypeCode(itemType)) || itemType > 0xFF) {
      ZOR_LOG_WARN("Unable to calculate length of unknown type: 0x%X", type == 253 || itemType > 0xFF ? itemType : type);
      return FALSE;
    }
    field->m_type = static_cast<uint8_t>(type);
    field->m_itemType = static_cast<uint8_t>(itemType);
    // Only the upper bound is checked: 0 stands for no structure, and an id may refer to an entry
    // further down the table, since ids are resolved when values are read.
    if (field->m_structureId > p_count) {
      ZOR_LOG_WARN("Invalid structure table: field %s of structure %s names the structure %u of %u",
                   zor_escapeLogText(field->m_name).getData(), zor_escapeLogText(structure->m_name).getData(),
                   field->m_structureId, p_count);
      return FALSE;
    }
  }
  Array<ZbfStructureField*> byIndex;
  if (!byIndex.resize(fieldCount)) {
    return FALSE;
  }
  // The loop below takes a null place for a free one, so every place must start as null.
  for (uint32_t i = 0; i < fieldCount; ++i) {
    byIndex[i] = nullptr;
  }
  // Sorts the fields from reading order into index order. Three fields read with the indices 2, 0,
  // 1 end up as second, third, first; the indices 0, 0, 1 are refused at the second field because
  // place 0 is taken.
  for (uint32_t f = 0; f < fieldCount; ++f) {
    ZbfStructureField* field = structure->m_fieldsByIndex[f];
    if (field->m_fieldIndex >= fieldCount || byIndex[field->m_fieldIndex] != nullptr) {
      ZOR_LOG_WARN("Invalid structure table: field %s of structure %s has the index %u, taken or beyond its %u fields",
                   zor_escapeLogText(field->m_name).getData(), zor_escapeLogText(structure->m_name).getData(),
                   field->m_fieldIndex, fieldCount);
      return FALSE;
    }
    byIndex[field->m_fieldIndex] = field;
  }
  // Distinct indices below the count fill every place.
  structure->m_fieldsByIndex.swap(byIndex);
  for (uint32_t i = 0; i < fieldCount; ++i) {
    ZbfStructureField* field = structure->m_fieldsByIndex[i];
    // A repeated name keeps its first field; the other stays reachable by index, and so is still
    // stepped over when values are located.
    structure->m_fieldsByName.pushBack(field->m_name, field, nullptr);
  }
  // Needs the finished name map, hence a second pass. The flag tells findField whether its
  // shortcut may return this field: with two fields of one name at 0 and 3, the one at 3 gets
  // FALSE and the name leads to 0 on either path.
  for (uint32_t i = 0; i < fieldCount; ++i) {
    ZbfStructureField* field = structure->m_fieldsByIndex[i];
    HashMap<String, ZbfStructureField*>::const_iterator named = structure->m_fieldsByName.findConst(field->m_name);
    field->m_foundByName = named != structure->m_fieldsByName.endConst() && named->m_second == field;
  }
  level.m_structureRegistry.pushBack(structure->m_name, structure, nullptr);
  return TRUE;
}

// Reads p_length bytes of base64 and decodes them into p_value; the length counts the encoded
// bytes, not the decoded text. It is checked against the document size first, so a corrupt length
// cannot demand a huge buffer.
bool_t ZbfDeserializer::readText(uint32_t p_length, String& p_value) {
  const ZbfDeserializerLevel& level = getLevel();
  if (p_length > level.m_inputSize) {
    ZOR_LOG_WARN("Unable to read a text of %u characters from a document of %llu bytes", p_length,
                 static_cast<unsigned long long>(level.m_inputSize));
    return FALSE;
  }
  // Most texts are short: those are read on the stack, where a String would bring a block of its
  // own for its counter.
  char shortText[256];
  bool_t decoded = FALSE;
  // A text of exactly 256 bytes still fits, since the decoder is given the length and the buffer
  // needs no terminator.
  if (p_length <= sizeof(shortText)) {
    if (!level.m_binaryReader->readBytes(shortText, p_length)) {
      return FALSE;
    }
    decoded = zor_decodeBase64Text(shortText, p_length, p_value);
  } else {
    String longText;
    longText.resize(static_cast<size_t>(p_length) + 1);
    if (!level.m_binaryReader->readBytes(longText.getMutableData(), p_length)) {
      return FALSE;
    }
    decoded = zor_decodeBase64Text(longText.getData(), p_length, p_value);
  }
  if (!decoded) {
    ZOR_LOG_WARN("Unable to decode a text of %u characters, it is not base64", p_length);
    return FALSE;
  }
  return TRUE;
}

bool_t ZbfDeserializer::readLengthAndText(String& p_value) {
  uint32_t length = 0;
  if (!getLevel().m_binaryReader->readSingleUInt32Base128(length, FALSE)) {
    return FALSE;
  }
  // An empty text is stored as a length of 0 with nothing after it, so there is nothing to decode.
  if (length == 0) {
    p_value = "";
    return TRUE;
  }
  return readText(length, p_value);
}

// Reads a length and a type name. p_typeName is emptied first, so a refused length leaves no
// earlier name in it, and a length of 0 succeeds with an empty name. p_message only names the
// variable in the log.
bool_t ZbfDeserializer::readTypeName(String& p_typeName, const char* p_message) {
  p_typeName = "";
  uint32_t length = 0;
  if (!getLevel().m_binaryReader->readSingleUInt32Base128(length, FALSE)) {
    return FALSE;
  }
  if (length > MAX_VALUE_NAME_LENGTH) {
    ZOR_LOG_WARN("Variable %s is too large (length: %d bytes > 1024 bytes). Invalid format", p_message,
                 static_cast<int>(length));
    return FALSE;
  }
  return length == 0 || readText(length, p_typeName);
}

// Tries the field after the one found last, then the name map, so callers asking in index order
// skip the hash lookup. After index 1 is found, index 2 is tried first; a request for index 5 goes
// through the map and makes 6 the next guess. A missing name returns null and leaves the guess
// alone. The current structure must not be null, which the begin methods check beforehand.
const ZbfStructureField* ZbfDeserializer::findField(const String& p_name) const {
  const ZbfStructureReadingKey* structure = getLevel().m_curStructureReadingKey;
  const uint32_t next = structure->m_nextReadIndex;
  if (next < structure->m_fieldsByIndex.getSize()) {
    const ZbfStructureField* expected = structure->m_fieldsByIndex[next];
    if (expected != nullptr && expected->m_foundByName && zor_isSameZbfName(expected->m_name, p_name)) {
      structure->m_nextReadIndex = next + 1;
      return expected;
    }
  }
  HashMap<String, ZbfStructureField*>::const_iterator found = structure->m_fieldsByName.findConst(p_name);
  if (found == structure->m_fieldsByName.endConst()) {
    return nullptr;
  }
  structure->m_nextReadIndex = found->m_second->m_fieldIndex + 1;
  return found->m_second;
}

bool_t ZbfDeserializer::positionOn(size_t p_index) { return getLevel().m_binaryReader->readFromBlockIndex(p_index); }

// Selects the field's block and tells whether it holds a value. FALSE is returned only when the
// block cannot be selected; an absent value is TRUE with p_present FALSE.
bool_t ZbfDeserializer::positionOnField(const ZbfStructureField* p_field, bool_t& p_present) {
  p_present = TRUE;
  if (!positionOn(p_field->m_fieldIndex)) {
    return FALSE;
  }
  const bool_t block = p_field->m_type == 15 || p_field->m_type >= 253;
  // Only types 15 and 253 to 255 can be absent, and an empty block marks that. An empty block of
  // type 254 is absent if its structure has two fields, but present if it has none.
  if (block && getLevel().m_binaryReader->getLevel().m_bytesStream.getSelectedBlockSize() == 0) {
    // The value of a structure without fields is the empty block itself.
    const ZbfStructureReadingKey* structure =
        p_field->m_type == 254 ? findStructureById(p_field->m_structureId) : nullptr;
    p_present = structure != nullptr && structure->m_fieldsByIndex.isEmpty();
  }
  return TRUE;
}

// A missing name and a field of another type both count as absent: TRUE, with p_present FALSE and
// p_field null. A field of the right type without a value also gives p_present FALSE, but keeps
// p_field set.
bool_t ZbfDeserializer::positionOnFieldOfType(const String& p_name, uint8_t p_type, const ZbfStructureField*& p_field,
                                              bool_t& p_present) {
  p_present = FALSE;
  p_field = findField(p_name);
  if (p_field == nullptr || p_field->m_type != p_type) {
    p_field = nullptr;
    return TRUE;
  }
  return positionOnField(p_field, p_present);
}

// Ids count from 1 in table order, so id 3 gives the entry at place 2. An id of 0 or past the end
// gives null, which callers have to check.
ZbfStructureReadingKey* ZbfDeserializer::findStructureById(uint32_t p_id) const {
  const Array<ZbfStructureReadingKey*>& structures = getLevel().m_structuresById;
  return p_id != 0 && p_id <= structures.getSize() ? structures[p_id - 1] : nullptr;
}

// Opens a group with one block for each field, from the last index down to 0. pushBlock is told
// just the type, so the reader must already stand at the values. On success the group stays open
// for the caller to pop.
bool_t ZbfDeserializer::locateFields(const ZbfStructureReadingKey* p_structure) {
  BinaryReader* reader = getLevel().m_binaryReader;
  reader->beginGroupOfBlocks();
  for (size_t i = p_structure->m_fieldsByIndex.getSize(); i > 0; --i) {
    if (!reader->pushBlock(static_cast<RawTypeEnum>(p_structure->m_fieldsByIndex[i - 1]->m_type))) {
      // The unfinished group is closed and popped, so a failure leaves the reader with as many
      // groups as before.
      reader->endGroupOfBlocks();
      reader->popGroupOfBlocks();
      return FALSE;
    }
  }
  reader->endGroupOfBlocks();
  return TRUE;
}

// Does for the items of an array what locateFields does for fields: one block for each item, all
// of the same type, so that positionOn can go to an item by its index.
bool_t ZbfDeserializer::locateItems(uint32_t p_count, uint8_t p_itemType) {
  BinaryReader* reader = getLevel().m_binaryReader;
  reader->beginGroupOfBlocks();
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!reader->pushBlock(static_cast<RawTypeEnum>(p_itemType))) {
      reader->endGroupOfBlocks();
      reader->popGroupOfBlocks();
      return FALSE;
    }
  }
  reader->endGroupOfBlocks();
  return TRUE;
}

// Locates the fields before touching the key stack, so a failure leaves the current structure in
// place.
bool_t ZbfDeserializer::enterStructure(ZbfStructureReadingKey* p_structure) {
  if (!locateFields(p_structure)) {
    return FALSE;
  }
  ZbfDeserializerLevel& level = getLevel();
  level.m_keyStack.pushBack(level.m_curStructureReadingKey);
  level.m_curStructureReadingKey = p_structure;
  // The guess lives in the structure, which all values of that type share. A structure nested in
  // itself therefore disturbs the outer one's guess, which costs a map lookup but never yields a
  // wrong field.
  p_structure->m_nextReadIndex = 0;
  return TRUE;
}

// Undoes enterStructure: pops the group of blocks and returns to the structure stacked before it.
// It cannot tell whether a begin really entered something, so calling it after a value was not
// found would leave the parent instead.
void ZbfDeserializer::leaveStructure() {
  ZbfDeserializerLevel& level = getLevel();
  if (level.m_curStructureReadingKey == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_curStructureReadingKey != NULL");
  }
  level.m_binaryReader->popGroupOfBlocks();
  if (level.m_keyStack.isEmpty()) {
    ZOR_LOG_WARN("Cannot pop further, the list is empty");
    // With no structure to return to, the current key becomes null, and the begin methods refuse
    // further reads with a warning.
    level.m_curStructureReadingKey = nullptr;
    return;
  }
  level.m_curStructureReadingKey = level.m_keyStack.popBack();
}

// Compares the wanted type with the array opened last. The index appears only in the log here;
// positionOn is what acts on it.
bool_t ZbfDeserializer::isInArrayOf(uint8_t p_itemType, uint32_t p_index) const {
  const Array<uint8_t>& open = getLevel().m_openArrayItemTypes;
  // No array has items of type 0, so with no array open every item read is refused.
  const uint8_t stored = open.isEmpty() ? 0 : open[open.getSize() - 1];
  if (stored != p_itemType) {
    ZOR_LOG_WARN("Unable to read item %u as of type %u, the array entered last holds items of type %u", p_index,
                 static_cast<unsigned int>(p_itemType), static_cast<unsigned int>(stored));
    return FALSE;
  }
  return TRUE;
}

// Returns FALSE when the document cannot be read. A field that is missing, empty or of another
// type gives TRUE with p_found FALSE and enters nothing, so endReadSingleVariable must follow only
// when p_found is TRUE.
bool_t ZbfDeserializer::beginReadSingleVariable(const String& p_name, bool_t& p_found) {
  if (getLevel().m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single variable: %s", p_name.getData());
    return FALSE;
  }
  const ZbfStructureField* field = findField(p_name);
  if (field == nullptr || field->m_type != 254) {
    p_found = FALSE;
    return TRUE;
  }
  ZbfStructureReadingKey* structure = findStructureById(field->m_structureId);
  bool_t present = FALSE;
  if (structure == nullptr || !positionOnField(field, present)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  if (!enterStructure(structure)) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

// Reports an absent value through an empty p_typeName and TRUE. Nothing is entered in that case,
// and endReadSingleVariable must not be called.
bool_t ZbfDeserializer::beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) {
  if (getLevel().m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single object: %s", p_name.getData());
    return FALSE;
  }
  p_typeName = "";
  const ZbfStructureField* field = nullptr;
  bool_t present = FALSE;
  if (!positionOnFieldOfType(p_name, 254, field, present)) {
    return FALSE;
  }
  if (!present) {
    return TRUE;
  }
  if (!readTypeName(p_typeName, "className")) {
    return FALSE;
  }
  if (p_typeName.getLength() == 0) {
    return TRUE;
  }
  // The structure is the one the table gives the field, whatever name the value carries.
  ZbfStructureReadingKey* structure = findStructureById(field->m_structureId);
  return structure != nullptr && enterStructure(structure);
}

void ZbfDeserializer::endReadSingleVariable() { leaveStructure(); }

// Expects the reader at the start of an object: the class name, the GUID bytes and a flag byte,
// followed by the fields. The flag is read only to move past it. On success with p_found TRUE the
// object's structure has been entered and needs leaveStructure.
bool_t ZbfDeserializer::readObjectHeader(bool_t& p_found) {
  ZbfDeserializerLevel& level = getLevel();
  BinaryReader* reader = level.m_binaryReader;
  uint32_t length = 0;
  if (!reader->readSingleUInt32Base128(length, FALSE)) {
    return FALSE;
  }
  // Done before the early returns, so an object without a name, or with a null GUID, does not
  // appear under the class of the one read before it.
  clearCurrentClass();
  if (length > MAX_VALUE_NAME_LENGTH) {
    ZOR_LOG_WARN("Variable className is too large (length: %d bytes > 1024 bytes). Invalid format",
                 static_cast<int>(length));
    p_found = FALSE;
    return FALSE;
  }
  if (length == 0) {
    p_found = FALSE;
    return TRUE;
  }
  if (length > level.m_inputSize) {
    ZOR_LOG_WARN("Unable to read a text of %u characters from a document of %llu bytes", length,
                 static_cast<unsigned long long>(level.m_inputSize));
    return FALSE;
  }
  // The length is at most MAX_VALUE_NAME_LENGTH here.
  char text[MAX_VALUE_NAME_LENGTH + 1];
  if (!reader->readBytes(text, length)) {
    return FALSE;
  }
  text[length] = 0;
  // Compares the encoded text with that of the last object, so a run of objects of one class
  // decodes its name and searches the registry once. m_headerStructure and the name change
  // together, after decoding has succeeded, and so always describe the same class.
  if (!level.m_header.isLastNameText(text, length)) {
    String className;
    if (!zor_decodeStringBase64(String(text, length), className)) {
      ZOR_LOG_WARN("Unable to decode a text of %u characters, it is not base64", length);
      return FALSE;
    }
    HashMap<String, ZbfStructureReadingKey*>::iterator structure = level.m_structureRegistry.find(className);
    level.m_headerStructure = structure != level.m_structureRegistry.end() ? structure->m_second : nullptr;
    level.m_header.setName(className, text, length);
  }
  setCurrentClassName(level.m_header.m_className);
  GUID_t guid = {};
  uint8_t flag = 0;
  if (!reader->readBytes(guid.m_bytes, sizeof(guid.m_bytes)) || !reader->readSingleUInt8(flag)) {
    return FALSE;
  }
  if (!guid.isNull()) {
    setCurrentClassGUID(level.m_header.getGUIDText(guid));
  }
  // A class the table does not describe is no failure: TRUE with p_found FALSE, and the class name
  // and GUID stay set for the caller to look at.
  if (level.m_headerStructure == nullptr) {
    p_found = FALSE;
    return TRUE;
  }
  if (!enterStructure(level.m_headerStructure)) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

bool_t ZbfDeserializer::beginReadSingleObject(const String& p_name, bool_t& p_found) {
  if (getLevel().m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single object: %s", p_name.getData());
    return FALSE;
  }
  const ZbfStructureField* field = nullptr;
  bool_t present = FALSE;
  if (!positionOnFieldOfType(p_name, 255, field, present)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  return readObjectHeader(p_found);
}

void ZbfDeserializer::endReadSingleObject() { leaveStructure(); }

// Opens an array and reports its size through setNumberOfItems. Items of plain types are not
// located: the reader is left right after the count, and they are read one after another from
// there.
bool_t ZbfDeserializer::beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) {
  ZbfDeserializerLevel& level = getLevel();
  if (level.m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for multiple variables: %s", p_name.getData());
    return FALSE;
  }
  const ZbfStructureField* field = nullptr;
  bool_t present = FALSE;
  if (!positionOnFieldOfType(p_name, 253, field, present)) {
    return FALSE;
  }
  if (!present) {
    p_found = FALSE;
    return TRUE;
  }
  uint32_t count = 0;
  if (!level.m_binaryReader->readSingleUInt32Base128(count, FALSE)) {
    return FALSE;
  }
  // Every item takes a byte at least; callers size their storage by this count.
  if (count > level.m_inputSize) {
    ZOR_LOG_WARN("Unable to read %u items of %s from a document of %llu bytes", count, p_name.getData(),
                 static_cast<unsigned long long>(level.m_inputSize));
    return FALSE;
  }
  setNumberOfItems(count);
  // Nothing is pushed for an empty array, so there is nothing for endReadMultipleVariables to
  // undo.
  if (count == 0) {
    return TRUE;
  }
  const uint8_t itemType = field->m_itemType;
  ZbfStructureReadingKey* structure = nullptr;
  // Resolved before locateItems opens its group, so a missing structure leaves no group behind.
  if (itemType == 254) {
    structure = findStructureById(field->m_structureId);
    if (structure == nullptr) {
      return FALSE;
    }
  }
  if ((itemType == 254 || itemType == 255) && !locateItems(count, itemType)) {
    return FALSE;
  }
  // Structure items all share one structure, which is made current once for the whole array.
  // Object items may differ in class, so readObjectHeader enters a structure for each of them.
  if (itemType == 254) {
    level.m_keyStack.pushBack(level.m_curStructureReadingKey);
    level.m_curStructureReadingKey = structure;
  }
  level.m_openArrayItemTypes.pushBack(itemType);
  if (p_itemType != nullptr) {
    *p_itemType = itemType;
  }
  p_found = TRUE;
  return TRUE;
}

// Mirrors what the array opened: for structures the item group and the shared structure, for
// objects the item group alone, for plain values nothing. p_itemType counts only when no array is
// recorded as open.
void ZbfDeserializer::endReadMultipleVariables(uint8_t p_itemType) {
  ZbfDeserializerLevel& level = getLevel();
  if (level.m_curStructureReadingKey == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_curStructureReadingKey != NULL");
  }
  // What the array pushed is undone, whatever the caller took it for.
  const uint8_t itemType = level.m_openArrayItemTypes.isEmpty() ? p_itemType : level.m_openArrayItemTypes.popBack();
  if (itemType == 254) {
    leaveStructure();
  } else if (itemType == 255) {
    level.m_binaryReader->popGroupOfBlocks();
  }
}

// Opens the fields of one structure item inside the item group. The shared structure is already
// current, so the key stack does not change: three items open and close three field groups above
// the same item group.
bool_t ZbfDeserializer::beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) {
  const ZbfDeserializerLevel& level = getLevel();
  if (level.m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single item: %u", p_index);
    return FALSE;
  }
  if (!isInArrayOf(254, p_index) || !positionOn(p_index) || !locateFields(level.m_curStructureReadingKey)) {
    return FALSE;
  }
  p_found = TRUE;
  return TRUE;
}

bool_t ZbfDeserializer::beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) {
  const ZbfDeserializerLevel& level = getLevel();
  if (level.m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single object item: %u", p_index);
    return FALSE;
  }
  if (!isInArrayOf(254, p_index) || !positionOn(p_index) || !readTypeName(p_typeName, "typeName")) {
    return FALSE;
  }
  // An item with an empty type name opens no field group, so endReadSingleVariableItem must not
  // follow it.
  if (p_typeName.getLength() == 0) {
    return TRUE;
  }
  return positionOn(p_index) && locateFields(level.m_curStructureReadingKey);
}

void ZbfDeserializer::endReadSingleVariableItem() {
  const ZbfDeserializerLevel& level = getLevel();
  if (level.m_curStructureReadingKey == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_curStructureReadingKey != NULL");
  }
  // Pops the item's field group only; the array's structure stays current for the next item and is
  // left in endReadMultipleVariables.
  level.m_binaryReader->popGroupOfBlocks();
}

// A wrong array type or an index that cannot be selected is a failure, while an item without a
// class name, or with one the table lacks, is TRUE with p_found FALSE.
bool_t ZbfDeserializer::beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) {
  if (getLevel().m_curStructureReadingKey == nullptr) {
    ZOR_LOG_WARN("Reading key is NULL. Unable to read content for single object item: %u", p_index);
    return FALSE;
  }
  return isInArrayOf(255, p_index) && positionOn(p_index) && readObjectHeader(p_found);
}

void ZbfDeserializer::endReadSingleObjectItem() { leaveStructure(); }

// Reads a count at the reader's present position, with no field lookup, and holds it to the
// document size before callers can size storage by it. Without a reader it returns FALSE.
bool_t ZbfDeserializer::readNumberOfItems() {
  const ZbfDeserializerLevel& level = getLevel();
  uint32_t count = 0;
  if (level.m_binaryReader == nullptr || !level.m_binaryReader->readSingleUInt32Base128(count, FALSE)) {
    return FALSE;
  }
  if (count > level.m_inputSize) {
    ZOR_LOG_WARN("Unable to read %u items from a document of %llu bytes", count,
                 static_cast<unsigned long long>(level.m_inputSize));
    return FALSE;
  }
  setNumberOfItems(count);
  return TRUE;
}

// Reads the text at the reader's present position, so the caller must have positioned it first.
// Returns FALSE when no document is open.
bool_t ZbfDeserializer::readSingleString(String& p_value) {
  return getLevel().m_binaryReader != nullptr && readLengthAndText(p_value);
}

}  // namespace zor
