#include "zor_core/serialization/zbf_serializer.h"

#include <cstring>

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/serialization/base64.h"

namespace zor {

namespace {

// A name's text carries a UInt16 length.
constexpr size_t MAX_NAME_TEXT_LENGTH = 0xFFFF;

// The stored codes of the integer widths: 16 bits and more are all one variable-length form.
uint8_t getStoredTypeCode(uint8_t p_type) { return p_type >= 4 && p_type <= 9 ? 16 : p_type; }

const String& getMainHeaderName() {
  static const String s_name(ZOR_ZBF_MAIN_HEADER_NAME);
  return s_name;
}

// The Base128 bytes of p_value at p_bytes, the last first with p_backwards; returns their count.
uint32_t putBase128(uint64_t p_value, uint8_t* p_bytes, bool_t p_backwards) {
  uint32_t size = 0;
  while (p_value >= 0x80) {
    p_bytes[size++] = static_cast<uint8_t>(p_value) | 0x80;
    p_value >>= 7;
  }
  p_bytes[size++] = static_cast<uint8_t>(p_value);
  if (p_backwards) {
    for (uint32_t i = 0; i < size / 2; ++i) {
      const uint8_t swapped = p_bytes[i];
      p_bytes[i] = p_bytes[size - 1 - i];
      p_bytes[size - 1 - i] = swapped;
    }
  }
  return size;
}

// The longest string value whose block is gathered on the stack, and the room it takes: its
// length and the block's size in at most 3 bytes each, and the base64 text with its NUL.
constexpr size_t SHORT_VALUE_LENGTH = 189;
constexpr size_t SHORT_VALUE_BYTES = 3 + (SHORT_VALUE_LENGTH + 2) / 3 * 4 + 1 + 3;
// The longest class name text whose object header is gathered on the stack.
constexpr size_t SHORT_HEADER_NAME_LENGTH = 252;

// The room on the stack for a short text's base64 and its NUL.
constexpr size_t SHORT_TEXT_SIZE = 257;

// The refusal of fitsNameLength, logged in the name of p_function, kept out of the way of the
// check, which every declaration and object makes.
[[gnu::cold, gnu::noinline]] bool_t refuseNameLength(size_t p_length, const char* p_function) {
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
               "Name is too large (length: %llu characters > %llu characters), cannot write it",
               static_cast<unsigned long long>(p_length), static_cast<unsigned long long>(MAX_NAME_TEXT_LENGTH));
  return FALSE;
}

// Whether the text of p_name fits the UInt16 length of a name; the refusal is logged.
inline bool_t fitsNameLength(const String& p_name) {
  // Four characters for every three bytes, the last group padded.
  const size_t length = (p_name.getLength() + 2) / 3 * 4;
  return length > MAX_NAME_TEXT_LENGTH ? refuseNameLength(length, ZOR_FUNCTION) : TRUE;
}

// The type name of a declaration that names none.
const String& getNoTypeName() {
  static const String s_empty;
  return s_empty;
}

}  // namespace

void ZbfSerializerLevel::release_This() {
  m_lastDescribed = nullptr;
  m_header.clear();
  m_headerSize = 0;
  if (m_binaryWriter != nullptr) {
    m_binaryWriter->release();
    m_binaryWriter = nullptr;
  }
  for (size_t i = 0; i < m_structuresById.getSize(); ++i) {
    delete m_structuresById[i];
  }
  m_structuresById.clear();
  // Only structures of a header pass that never ended are still here; endWriteHeader moved the
  // others into the array, so none is in both.
  for (HashMap<String, ZbfStructureReadingKey*>::iterator it = m_structureRegistry.begin();
       it != m_structureRegistry.end(); ++it) {
    delete it->m_second;
  }
  m_structureRegistry.clear();
  m_structureStack.clear();
  m_placesValues = FALSE;
  m_structuresByName.clear();
  m_valueStack.clear();
}

IObject* ZbfSerializer::clone() const {
  ZbfSerializer* copy = new ZbfSerializer();
  copy->copyUnsafe(this);
  return copy;
}

bool_t ZbfSerializer::begin() {
  ZbfSerializerLevel& level = getLevel();
  if (level.m_binaryWriter != nullptr) {
    return FALSE;
  }
  level.m_binaryWriter = new BinaryWriter();
  Array<unsigned char>* output = new Array<unsigned char>();
  // As the raw writer's: a document's many small appends then only compare with the capacity.
  output->setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  level.m_binaryWriter->setOutputData(output);
  // The writer holds its own references.
  output->release();
  return TRUE;
}

bool_t ZbfSerializer::end() {
  if (getLevel().m_binaryWriter == nullptr) {
    return FALSE;
  }
  clear();
  return TRUE;
}

bool_t ZbfSerializer::beginWriteHeader() {
  ZbfSerializerLevel& level = getLevel();
  ZbfStructureReadingKey* structure = new ZbfStructureReadingKey();
  structure->m_name = getMainHeaderName();
  if (!level.m_structureRegistry.pushBack(structure->m_name, structure, nullptr)) {
    delete structure;
    return FALSE;
  }
  level.m_structureStack.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  level.m_structureStack.pushBack(Pair<ZbfStructureReadingKey*, uint32_t>(structure, 0));
  return TRUE;
}

void ZbfSerializer::endWriteHeader() {
  endDescription();
  assignStructureIds();
  writeStructureTable();
  ZbfSerializerLevel& level = getLevel();
  level.m_structureRegistry.clear();
  level.m_lastDescribed = nullptr;
  level.m_placesValues = FALSE;
  for (size_t i = 0; i < level.m_structuresById.getSize(); ++i) {
    if (level.m_structuresById[i]->m_sparse) {
      level.m_placesValues = TRUE;
    }
  }
  if (!level.m_placesValues) {
    return;
  }
  ZbfStructureReadingKey* mainHeader = nullptr;
  for (size_t i = 0; i < level.m_structuresById.getSize(); ++i) {
    ZbfStructureReadingKey* structure = level.m_structuresById[i];
    level.m_structuresByName.pushBack(structure->m_name, structure, nullptr);
    if (structure->m_name == getMainHeaderName()) {
      mainHeader = structure;
    }
  }
  pushValueFrame(mainHeader, FALSE, nullptr);
}

void ZbfSerializer::endDescription() {
  Array<Pair<ZbfStructureReadingKey*, uint32_t>>& stack = getLevel().m_structureStack;
  if (stack.isEmpty()) {
    ZOR_LOG_WARN("Cannot pop further, the list is empty");
    return;
  }
  const Pair<ZbfStructureReadingKey*, uint32_t> top = stack.popBack();
  ZbfStructureReadingKey* structure = top.m_first;
  ++structure->m_descriptions;
  if (top.m_second != structure->m_fieldsByIndex.getSize()) {
    structure->m_sparse = TRUE;
  }
}

bool_t ZbfSerializer::beginWriteHeaderStructure(const String& p_typeName) {
  if (!fitsNameLength(p_typeName)) {
    return FALSE;
  }
  ZbfSerializerLevel& level = getLevel();
  // The members of an array describe one structure after another: the last one found is the
  // one the name finds again.
  ZbfStructureReadingKey* structure = level.m_lastDescribed;
  if (structure == nullptr || !zor_isSameZbfName(structure->m_name, p_typeName)) {
    HashMap<String, ZbfStructureReadingKey*>::iterator found = level.m_structureRegistry.find(p_typeName);
    if (found != level.m_structureRegistry.end()) {
      structure = found->m_second;
    } else {
      structure = new ZbfStructureReadingKey();
      structure->m_name = p_typeName;
      level.m_structureRegistry.pushBack(structure->m_name, structure, nullptr);
    }
  }
  level.m_lastDescribed = structure;
  level.m_structureStack.pushBack(Pair<ZbfStructureReadingKey*, uint32_t>(structure, 0));
  return TRUE;
}

void ZbfSerializer::endWriteHeaderStructure() { endDescription(); }

bool_t ZbfSerializer::writeHeaderVariable(const String& p_name, uint8_t p_type, uint8_t p_itemType,
                                          const String& p_typeName) {
  return declareField(p_name, p_type, p_itemType, &p_typeName);
}

#define ZOR_ZBF_SERIALIZER_DEFINE_HEADER(p_kind, p_type, p_code)                                                    \
  bool_t ZbfSerializer::writeHeaderSingle##p_kind##Variable(const String& p_name, const p_type&, bool_t&) {         \
    return declareField(p_name, p_code, 0, nullptr);                                                                \
  }                                                                                                                 \
  bool_t ZbfSerializer::writeHeaderMultiple##p_kind##Variables(const String& p_name, uint32_t, const p_type*,       \
                                                               bool_t&) {                                           \
    return declareField(p_name, 253, p_code, nullptr);                                                              \
  }
ZOR_SERIALIZER_ALL_TYPES(ZOR_ZBF_SERIALIZER_DEFINE_HEADER)
#undef ZOR_ZBF_SERIALIZER_DEFINE_HEADER

inline bool_t ZbfSerializer::declareField(const String& p_name, uint8_t p_type, uint8_t p_itemType,
                                          const String* p_typeName) {
  ZbfSerializerLevel& level = getLevel();
  const size_t depth = level.m_structureStack.getSize();
  if (depth == 0) {
    return FALSE;
  }
  Pair<ZbfStructureReadingKey*, uint32_t>& top = level.m_structureStack[depth - 1];
  const ZbfStructureReadingKey* structure = top.m_first;
  // The k-th declaration of a description that writes the whole field list in index order
  // names the field of index k; any other description makes the structure sparse.
  const uint32_t declaration = top.m_second;
  // A structure described again mostly declares the same fields in the same order: the field of
  // that index, when it has the name, is the one the name finds. Its name was measured when it
  // was first declared; a declaration without a type name has nothing more to measure.
  if (declaration < structure->m_fieldsByIndex.getSize()) {
    const ZbfStructureField* expected = structure->m_fieldsByIndex[declaration];
    if (expected != nullptr && zor_isSameZbfName(expected->m_name, p_name)) {
      if (p_typeName != nullptr && !fitsNameLength(*p_typeName)) {
        return FALSE;
      }
      ++top.m_second;
      return TRUE;
    }
  }
  return declareNewField(p_name, p_type, p_itemType, p_typeName != nullptr ? *p_typeName : getNoTypeName());
}

bool_t ZbfSerializer::declareNewField(const String& p_name, uint8_t p_type, uint8_t p_itemType,
                                      const String& p_typeName) {
  ZbfSerializerLevel& level = getLevel();
  Pair<ZbfStructureReadingKey*, uint32_t>& top = level.m_structureStack[level.m_structureStack.getSize() - 1];
  ZbfStructureReadingKey* structure = top.m_first;
  const uint32_t declaration = top.m_second;
  // A structure name that the table cannot hold was never described, so a field of it could
  // not be read either.
  if (!fitsNameLength(p_name) || !fitsNameLength(p_typeName)) {
    return FALSE;
  }
  ++top.m_second;
  HashMap<String, ZbfStructureField*>::iterator found = structure->m_fieldsByName.find(p_name);
  if (found != structure->m_fieldsByName.end()) {
    // The first declaration of a name stands.
    if (found->m_second->m_fieldIndex != declaration) {
      structure->m_sparse = TRUE;
    }
    return TRUE;
  }
  ZbfStructureField* field = new ZbfStructureField();
  field->m_name = p_name;
  field->m_type = getStoredTypeCode(p_type);
  field->m_itemType = getStoredTypeCode(p_itemType);
  field->m_typeName = p_typeName;
  field->m_fieldIndex = static_cast<uint32_t>(structure->m_fieldsByIndex.getSize());
  structure->m_fieldsByIndex.pushBack(field);
  structure->m_fieldsByName.pushBack(field->m_name, field, nullptr);
  // The values of the descriptions already finished go without this field.
  if (structure->m_descriptions != 0 || field->m_fieldIndex != declaration) {
    structure->m_sparse = TRUE;
  }
  return TRUE;
}

void ZbfSerializer::assignStructureIds() {
  ZbfSerializerLevel& level = getLevel();
  uint32_t nextId = 1;
  HashMap<String, ZbfStructureReadingKey*>::iterator mainHeader = level.m_structureRegistry.find(getMainHeaderName());
  if (mainHeader != level.m_structureRegistry.end()) {
    mainHeader->m_second->m_id = nextId++;
    level.m_structuresById.pushBack(mainHeader->m_second);
  }
  for (HashMap<String, ZbfStructureReadingKey*>::iterator it = level.m_structureRegistry.begin();
       it != level.m_structureRegistry.end(); ++it) {
    if (it->m_second->m_name == getMainHeaderName()) {
      continue;
    }
    it->m_second->m_id = nextId++;
    level.m_structuresById.pushBack(it->m_second);
  }
}

// The table's writes are not checked one by one: a writer that fails here fails the value writes
// that follow, which the caller sees.
void ZbfSerializer::writeStructureTable() {
  ZbfSerializerLevel& level = getLevel();
  BinaryWriter* writer = level.m_binaryWriter;
  if (writer == nullptr) {
    return;
  }
  writer->writeSingleUInt32Base128(static_cast<uint32_t>(level.m_structuresById.getSize()), FALSE);
  for (size_t i = 0; i < level.m_structuresById.getSize(); ++i) {
    ZbfStructureReadingKey* structure = level.m_structuresById[i];
    writer->writeSingleUInt32Base128(structure->m_id, FALSE);
    writeText(structure->m_name, TRUE);
    writer->writeSingleUInt32Base128(static_cast<uint32_t>(structure->m_fieldsByName.getSize()), FALSE);
    for (HashMap<String, ZbfStructureField*>::iterator it = structure->m_fieldsByName.begin();
         it != structure->m_fieldsByName.end(); ++it) {
      ZbfStructureField* field = it->m_second;
      // Only structures described in this document have an id; any other type name keeps 0.
      if (field->m_typeName.getLength() != 0) {
        HashMap<String, ZbfStructureReadingKey*>::iterator typed = level.m_structureRegistry.find(field->m_typeName);
        if (typed != level.m_structureRegistry.end()) {
          field->m_structureId = typed->m_second->m_id;
        }
      }
      writeText(field->m_name, TRUE);
      writer->writeSingleUInt16Base128(field->m_type, FALSE);
      writer->writeSingleUInt16Base128(field->m_itemType, FALSE);
      writer->writeSingleUInt32Base128(field->m_fieldIndex, FALSE);
      writer->writeSingleUInt32Base128(field->m_structureId, FALSE);
    }
  }
}

ZbfStructureReadingKey* ZbfSerializer::findFieldStructure(const ZbfStructureField* p_field) const {
  const Array<ZbfStructureReadingKey*>& structures = getLevel().m_structuresById;
  if (p_field == nullptr || p_field->m_structureId == 0 || p_field->m_structureId > structures.getSize()) {
    return nullptr;
  }
  return structures[p_field->m_structureId - 1];
}

ZbfStructureReadingKey* ZbfSerializer::findNamedStructure(const String& p_name) const {
  // Only a document whose values are placed has the structures by name.
  if (!getLevel().m_placesValues) {
    return nullptr;
  }
  const HashMap<String, ZbfStructureReadingKey*>& structures = getLevel().m_structuresByName;
  HashMap<String, ZbfStructureReadingKey*>::const_iterator found = structures.findConst(p_name);
  return found != structures.endConst() ? found->m_second : nullptr;
}

ZbfStructureReadingKey* ZbfSerializer::getItemStructure() const {
  const Array<ZbfValueFrame>& stack = getLevel().m_valueStack;
  if (stack.isEmpty()) {
    return nullptr;
  }
  const ZbfValueFrame& top = stack[stack.getSize() - 1];
  return top.m_array ? top.m_itemStructure : nullptr;
}

void ZbfSerializer::pushValueFrame(ZbfStructureReadingKey* p_structure, bool_t p_array,
                                   ZbfStructureReadingKey* p_itemStructure) {
  ZbfSerializerLevel& level = getLevel();
  if (!level.m_placesValues) {
    return;
  }
  ZbfValueFrame frame;
  frame.m_structure = p_array ? nullptr : p_structure;
  frame.m_itemStructure = p_itemStructure;
  frame.m_array = p_array;
  level.m_valueStack.pushBack(frame);
}

// The stand-ins of a value that ends early are written before its block closes; a writer that
// fails here fails the writes that follow, which the caller sees.
void ZbfSerializer::popValueFrame() {
  ZbfSerializerLevel& level = getLevel();
  if (!level.m_placesValues || level.m_valueStack.isEmpty()) {
    return;
  }
  const ZbfValueFrame frame = level.m_valueStack.popBack();
  if (frame.m_structure != nullptr) {
    writeStandIns(frame.m_structure, frame.m_nextIndex,
                  static_cast<uint32_t>(frame.m_structure->m_fieldsByIndex.getSize()));
  }
}

bool_t ZbfSerializer::writeStandIns(const ZbfStructureReadingKey* p_structure, uint32_t p_from, uint32_t p_to) {
  static const uint8_t s_zeros[8] = {};
  BinaryWriter* writer = getLevel().m_binaryWriter;
  for (uint32_t i = p_from; i < p_to; ++i) {
    const ZbfStructureField* field = p_structure->m_fieldsByIndex[i];
    size_t size = 1;
    switch (field->m_type) {
      case 4:
      case 5:
        size = 2;
        break;
      case 6:
      case 7:
      case 11:
        size = 4;
        break;
      case 8:
      case 9:
      case 12:
        size = 8;
        break;
      default:
        // One byte 0: false, 0, the reversed Base128 of 0, or the empty block.
        break;
    }
    if (writer == nullptr || !writer->writeBytes(s_zeros, size)) {
      return FALSE;
    }
  }
  return TRUE;
}

inline bool_t ZbfSerializer::placeValue(const String* p_name, const ZbfStructureField** p_field,
                                       const char* p_function) {
  *p_field = nullptr;
  return !getLevel().m_placesValues || placeValueInStructure(p_name, p_field, p_function);
}

bool_t ZbfSerializer::placeValueInStructure(const String* p_name, const ZbfStructureField** p_field,
                                            const char* p_function) {
  ZbfSerializerLevel& level = getLevel();
  if (level.m_valueStack.isEmpty()) {
    return TRUE;
  }
  ZbfValueFrame& frame = level.m_valueStack[level.m_valueStack.getSize() - 1];
  ZbfStructureReadingKey* structure = frame.m_structure;
  if (structure == nullptr) {
    return TRUE;
  }
  const ZbfStructureField* field = nullptr;
  if (p_name == nullptr) {
    field = frame.m_nextIndex < structure->m_fieldsByIndex.getSize() ? structure->m_fieldsByIndex[frame.m_nextIndex]
                                                                      : nullptr;
  } else {
    HashMap<String, ZbfStructureField*>::const_iterator found = structure->m_fieldsByName.findConst(*p_name);
    field = found != structure->m_fieldsByName.endConst() ? found->m_second : nullptr;
  }
  // A value of no declared field has no place: it goes where it comes, as it always has.
  if (field == nullptr) {
    return TRUE;
  }
  if (field->m_fieldIndex < frame.m_nextIndex) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Unable to write field %s of structure %s: its place, index %u, comes before the field written last",
                 field->m_name.getData(), structure->m_name.getData(), field->m_fieldIndex);
    return FALSE;
  }
  if (!writeStandIns(structure, frame.m_nextIndex, field->m_fieldIndex)) {
    return FALSE;
  }
  frame.m_nextIndex = field->m_fieldIndex + 1;
  *p_field = field;
  return TRUE;
}

bool_t ZbfSerializer::writeText(const String& p_value, bool_t p_name) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  if (writer == nullptr) {
    return FALSE;
  }
  const auto writeEncoded = [&](const char* p_text, size_t p_length) -> bool_t {
    if (p_name) {
      if (!fitsNameLength(p_value) || !writer->writeSingleUInt16Base128(static_cast<uint16_t>(p_length), FALSE)) {
        return FALSE;
      }
    } else if (!writer->writeSingleUInt32Base128(static_cast<uint32_t>(p_length), FALSE)) {
      return FALSE;
    }
    return writer->writeBytes(p_text, p_length);
  };
  // Most texts are short: those are made on the stack, where a String would bring a block of its
  // own for its counter even when its text fits inside it.
  char shortText[SHORT_TEXT_SIZE];
  if (p_value.getLength() <= (sizeof(shortText) - 1) / 4 * 3) {
    const int encoded = zor_encodeBase64(shortText, sizeof(shortText), p_value.getData(), p_value.getLength());
    if (encoded < 0) {
      return FALSE;
    }
    return writeEncoded(shortText, static_cast<size_t>(encoded));
  }
  String longText;
  zor_encodeStringBase64(p_value, longText);
  return writeEncoded(longText.getData(), longText.getLength());
}

bool_t ZbfSerializer::fitsValueNameLength(const String& p_name, const char* p_kind, const char* p_function) {
  const size_t length = (p_name.getLength() + 2) / 3 * 4;
  if (length > ZBF_MAXIMUM_VALUE_NAME_TEXT_LENGTH) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Variable %s is too large (length: %d bytes > %u bytes). Invalid format", p_kind,
                 static_cast<int>(length > INT32_MAX ? INT32_MAX : length), ZBF_MAXIMUM_VALUE_NAME_TEXT_LENGTH);
    return FALSE;
  }
  return TRUE;
}

bool_t ZbfSerializer::beginObjectBlock(const String& p_className, const String& p_classGUID, const char* p_function) {
  ZbfSerializerLevel& level = getLevel();
  BinaryWriter* writer = level.m_binaryWriter;
  if (writer == nullptr) {
    return FALSE;
  }
  // The members of an array are mostly of one class: its header, measured, encoded and gathered
  // once, goes in one append.
  if (level.m_headerSize != 0 && zor_isSameZbfName(p_className, level.m_header.m_className) &&
      zor_isSameZbfName(p_classGUID, level.m_header.m_classGUIDText)) {
    return writer->beginBlock() && (writer->writeBytesWithinCapacity(level.m_headerBytes, level.m_headerSize) ||
                                    writer->writeBytes(level.m_headerBytes, level.m_headerSize));
  }
  if (!fitsValueNameLength(p_className, "className", p_function) || !writer->beginBlock()) {
    return FALSE;
  }
  level.m_headerSize = 0;
  if (!zor_isSameZbfName(p_classGUID, level.m_header.m_classGUIDText)) {
    // The bytes that the text does not give, all 16 for an empty text, stay 0.
    GUID_t guid{};
    guid.fromString(p_classGUID.getData());
    level.m_header.m_classGUID = guid;
    level.m_header.m_classGUIDText = p_classGUID;
  }
  // A name already written has been measured and encoded.
  const bool_t sameClass = zor_isSameZbfName(p_className, level.m_header.m_className);
  if (!sameClass && !fitsNameLength(p_className)) {
    return FALSE;
  }
  const String& text = sameClass && level.m_header.m_classNameText.getLength() != 0
                           ? level.m_header.m_classNameText
                           : level.m_header.getNameText(p_className);
  const uint8_t flag = 0;
  const size_t guidSize = sizeof(level.m_header.m_classGUID.m_bytes);
  // The header in one append where the buffer has room for it, each part on its own elsewhere.
  if (text.getLength() <= SHORT_HEADER_NAME_LENGTH) {
    uint8_t* const header = level.m_headerBytes;
    const uint32_t prefixSize = putBase128(text.getLength(), header, FALSE);
    std::memcpy(header + prefixSize, text.getData(), text.getLength());
    uint8_t* const guid = header + prefixSize + text.getLength();
    std::memcpy(guid, level.m_header.m_classGUID.m_bytes, guidSize);
    guid[guidSize] = flag;
    level.m_headerSize = static_cast<uint32_t>(guid + guidSize + 1 - header);
    if (writer->writeBytesWithinCapacity(header, level.m_headerSize)) {
      return TRUE;
    }
  }
  return writer->writeSingleUInt16Base128(static_cast<uint16_t>(text.getLength()), FALSE) &&
         writer->writeBytes(text.getData(), text.getLength()) &&
         writer->writeBytes(level.m_header.m_classGUID.m_bytes, guidSize) && writer->writeSingleUInt8(flag);
}

bool_t ZbfSerializer::beginTypedBlock(const String& p_typeName, const char* p_kind, const char* p_function) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  if (writer == nullptr || !fitsValueNameLength(p_typeName, p_kind, p_function) || !writer->beginBlock()) {
    return FALSE;
  }
  return writeText(p_typeName, TRUE);
}

void ZbfSerializer::closeBlock() {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  if (writer != nullptr) {
    writer->endBlock();
  }
}

bool_t ZbfSerializer::beginWriteSingleVariable(const String& p_name, bool_t) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  if (writer == nullptr || !placeValue(&p_name, &field, ZOR_FUNCTION) || !writer->beginBlock()) {
    return FALSE;
  }
  pushValueFrame(findFieldStructure(field), FALSE, nullptr);
  return TRUE;
}

bool_t ZbfSerializer::beginWriteUnknownSingleVariable(const String& p_name, const String& p_typeName, bool_t) {
  const ZbfStructureField* field = nullptr;
  // The readers name a single variable's type name "className" when they refuse it.
  if (!placeValue(&p_name, &field, ZOR_FUNCTION) || !beginTypedBlock(p_typeName, "className", ZOR_FUNCTION)) {
    return FALSE;
  }
  // Readers take the fields of the structure the table gives the field, whatever the type name.
  pushValueFrame(findFieldStructure(field), FALSE, nullptr);
  return TRUE;
}

void ZbfSerializer::endWriteSingleVariable() {
  popValueFrame();
  closeBlock();
}

bool_t ZbfSerializer::beginWriteSingleObject(const String& p_name, const String& p_className,
                                             const String& p_classGUID) {
  const ZbfStructureField* field = nullptr;
  if (!placeValue(&p_name, &field, ZOR_FUNCTION) || !beginObjectBlock(p_className, p_classGUID, ZOR_FUNCTION)) {
    return FALSE;
  }
  pushValueFrame(findNamedStructure(p_className), FALSE, nullptr);
  return TRUE;
}

void ZbfSerializer::endWriteSingleObject() {
  popValueFrame();
  closeBlock();
}

bool_t ZbfSerializer::openArray(const String& p_name, uint32_t p_count, const ZbfStructureField** p_field,
                                const char* p_function) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  return writer != nullptr && placeValue(&p_name, p_field, p_function) && writer->beginBlock() &&
         writer->writeSingleUInt32Base128(p_count, FALSE);
}

bool_t ZbfSerializer::beginWriteMultipleVariables(const String& p_name, uint32_t p_count, uint8_t) {
  const ZbfStructureField* field = nullptr;
  if (!openArray(p_name, p_count, &field, ZOR_FUNCTION)) {
    return FALSE;
  }
  pushValueFrame(nullptr, TRUE, findFieldStructure(field));
  return TRUE;
}

void ZbfSerializer::endWriteMultipleVariables() {
  popValueFrame();
  closeBlock();
}

bool_t ZbfSerializer::beginWriteSingleVariableItem(uint32_t) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  if (writer == nullptr || !writer->beginBlock()) {
    return FALSE;
  }
  pushValueFrame(getItemStructure(), FALSE, nullptr);
  return TRUE;
}

bool_t ZbfSerializer::beginWriteUnknownSingleVariableItem(uint32_t, const String& p_typeName) {
  if (!beginTypedBlock(p_typeName, "typeName", ZOR_FUNCTION)) {
    return FALSE;
  }
  pushValueFrame(getItemStructure(), FALSE, nullptr);
  return TRUE;
}

void ZbfSerializer::endWriteSingleVariableItem() {
  popValueFrame();
  closeBlock();
}

bool_t ZbfSerializer::beginWriteSingleObjectItem(uint32_t, const String& p_className, const String& p_classGUID) {
  if (!beginObjectBlock(p_className, p_classGUID, ZOR_FUNCTION)) {
    return FALSE;
  }
  pushValueFrame(findNamedStructure(p_className), FALSE, nullptr);
  return TRUE;
}

void ZbfSerializer::endWriteSingleObjectItem() {
  popValueFrame();
  closeBlock();
}

bool_t ZbfSerializer::writeNumberOfItems(const uint32_t& p_count) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  return writer != nullptr && writer->writeSingleUInt32Base128(p_count, FALSE);
}

const uint8_t* ZbfSerializer::getOutputData() const {
  const BinaryWriter* writer = getLevel().m_binaryWriter;
  const Array<unsigned char>* output = writer != nullptr ? writer->getOutputData(FALSE) : nullptr;
  return output != nullptr ? output->getData() : nullptr;
}

size_t ZbfSerializer::getOutputDataSize() const {
  const BinaryWriter* writer = getLevel().m_binaryWriter;
  const Array<unsigned char>* output = writer != nullptr ? writer->getOutputData(FALSE) : nullptr;
  return output != nullptr ? output->getSize() : 0;
}

bool_t ZbfSerializer::writeSingleString(const String& p_value) { return writeText(p_value, FALSE); }

bool_t ZbfSerializer::writeSingleBooleanVariable(const String& p_name, const bool_t& p_value, bool_t,
                                                 SerializationConverter_FUNC<bool_t>) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  return writer != nullptr && placeValue(&p_name, &field, ZOR_FUNCTION) && writer->writeSingleBoolean(p_value);
}

bool_t ZbfSerializer::writeSingleInt8Variable(const String& p_name, const int8_t& p_value, bool_t, bool_t,
                                              SerializationConverter_FUNC<int8_t>) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  return writer != nullptr && placeValue(&p_name, &field, ZOR_FUNCTION) && writer->writeSingleInt8(p_value);
}

bool_t ZbfSerializer::writeSingleUInt8Variable(const String& p_name, const uint8_t& p_value, bool_t, bool_t,
                                               SerializationConverter_FUNC<uint8_t>) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  return writer != nullptr && placeValue(&p_name, &field, ZOR_FUNCTION) && writer->writeSingleUInt8(p_value);
}

// The wider integers go backwards, so that a reader stepping back from the end of the enclosing
// value meets the last byte of the value first.
#define ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH(p_kind, p_type)                                               \
  bool_t ZbfSerializer::writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t, bool_t, \
                                                      SerializationConverter_FUNC<p_type>) {                    \
    BinaryWriter* writer = getLevel().m_binaryWriter;                                                           \
    const ZbfStructureField* field = nullptr;                                                                   \
    return writer != nullptr && placeValue(&p_name, &field, ZOR_FUNCTION) &&                                    \
           writer->writeSingle##p_kind##Base128(p_value, TRUE);                                                 \
  }
ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH(Int16, int16_t)
ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH(UInt16, uint16_t)
ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH(Int32, int32_t)
ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH(UInt32, uint32_t)
ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH(Int64, int64_t)
ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH(UInt64, uint64_t)
#undef ZOR_ZBF_SERIALIZER_DEFINE_VARIABLE_LENGTH

bool_t ZbfSerializer::writeSingleFloatVariable(const String& p_name, const float& p_value, bool_t,
                                               SerializationConverter_FUNC<float>) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  return writer != nullptr && placeValue(&p_name, &field, ZOR_FUNCTION) && writer->writeSingleFloat(p_value);
}

bool_t ZbfSerializer::writeSingleDoubleVariable(const String& p_name, const double& p_value, bool_t,
                                                SerializationConverter_FUNC<double>) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  return writer != nullptr && placeValue(&p_name, &field, ZOR_FUNCTION) && writer->writeSingleDouble(p_value);
}

bool_t ZbfSerializer::writeSingleStringVariable(const String& p_name, const String& p_value, bool_t,
                                                SerializationConverter_FUNC<String>) {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  if (writer == nullptr || !placeValue(&p_name, &field, ZOR_FUNCTION)) {
    return FALSE;
  }
  // The block of a short text holds its length and its base64 text, whose sizes are known before
  // anything is written: the block's size follows them as endBlock would write it, without the
  // stack of open blocks, and the three go in one append where the buffer has room for them.
  // Elsewhere each goes on its own, whole or not at all, and after a failed one the size counts
  // what was written, as endBlock's would.
  if (p_value.getLength() == 0) {
    // No text, and a block of one byte: the GUID text of every object without a GUID.
    static const uint8_t s_emptyBlock[2] = {0x00, 0x01};
    if (writer->writeBytesWithinCapacity(s_emptyBlock, sizeof(s_emptyBlock))) {
      return TRUE;
    }
  }
  if (p_value.getLength() <= SHORT_VALUE_LENGTH) {
    char valueBytes[SHORT_VALUE_BYTES];
    const uint32_t length = static_cast<uint32_t>((p_value.getLength() + 2) / 3 * 4);
    const uint32_t prefixSize = putBase128(length, reinterpret_cast<uint8_t*>(valueBytes), FALSE);
    char* const text = valueBytes + prefixSize;
    if (zor_encodeBase64(text, sizeof(valueBytes) - prefixSize, p_value.getData(), p_value.getLength()) ==
        static_cast<int>(length)) {
      const uint32_t sizeSize =
          putBase128(prefixSize + length, reinterpret_cast<uint8_t*>(text + length), TRUE);
      if (writer->writeBytesWithinCapacity(valueBytes, prefixSize + length + sizeSize)) {
        return TRUE;
      }
      const bool_t prefixWritten = writer->writeSingleUInt32Base128(length, FALSE);
      const bool_t textWritten = prefixWritten && writer->writeBytes(text, length);
      const uint64_t content = (prefixWritten ? prefixSize : 0) + (textWritten ? length : 0);
      return writer->writeSingleUInt64Base128(content, TRUE) && textWritten;
    }
  }
  if (!writer->beginBlock()) {
    return FALSE;
  }
  const bool_t written = writeText(p_value, FALSE);
  return writer->endBlock() && written;
}

template <typename T, typename W>
bool_t ZbfSerializer::writeMultipleValues(const String& p_name, uint32_t p_count, const T* p_values,
                                          uint8_t, W p_write) {
  // Without values there is nothing to write after a count, and a count without its values
  // would make the reader take what follows for them.
  const uint32_t count = p_values != nullptr ? p_count : 0;
  const ZbfStructureField* field = nullptr;
  if (!openArray(p_name, count, &field, ZOR_FUNCTION)) {
    return FALSE;
  }
  const bool_t written = count == 0 || p_write(getLevel().m_binaryWriter, count, p_values);
  const bool_t closed = getLevel().m_binaryWriter->endBlock();
  return written && closed;
}

bool_t ZbfSerializer::writeMultipleBooleanVariables(const String& p_name, uint32_t p_count, const bool_t* p_values,
                                                    uint32_t) {
  return writeMultipleValues(p_name, p_count, p_values, 1,
                             [](BinaryWriter* p_writer, uint32_t p_n, const bool_t* p_items) {
                               return p_writer->writeMultipleBooleans(p_n, p_items);
                             });
}

#define ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(p_kind, p_type, p_code, p_write)                                 \
  bool_t ZbfSerializer::writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count,                    \
                                                         const p_type* p_values, uint32_t, bool_t) {                \
    return writeMultipleValues(p_name, p_count, p_values, p_code,                                                   \
                               [](BinaryWriter* p_writer, uint32_t p_n, const p_type* p_items) {                    \
                                 return p_writer->p_write(p_n, p_items);                                            \
                               });                                                                                  \
  }
ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(Int8, int8_t, 2, writeMultipleInt8)
ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(Int16, int16_t, 4, writeMultipleInt16Base128)
ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(UInt16, uint16_t, 5, writeMultipleUInt16Base128)
ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(Int32, int32_t, 6, writeMultipleInt32Base128)
ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(UInt32, uint32_t, 7, writeMultipleUInt32Base128)
ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(Int64, int64_t, 8, writeMultipleInt64Base128)
ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER(UInt64, uint64_t, 9, writeMultipleUInt64Base128)

bool_t ZbfSerializer::writeMultipleUInt8Variables(const String& p_name, uint32_t p_count, const uint8_t* p_values,
                                                  uint32_t, bool_t, SerializationConverter_FUNC<uint8_t>) {
  return writeMultipleValues(p_name, p_count, p_values, 3,
                             [](BinaryWriter* p_writer, uint32_t p_n, const uint8_t* p_items) {
                               return p_writer->writeMultipleUInt8(p_n, p_items);
                             });
}
#undef ZOR_ZBF_SERIALIZER_DEFINE_MULTIPLE_INTEGER

bool_t ZbfSerializer::writeMultipleFloatVariables(const String& p_name, uint32_t p_count, const float* p_values,
                                                  uint32_t) {
  return writeMultipleValues(p_name, p_count, p_values, 11,
                             [](BinaryWriter* p_writer, uint32_t p_n, const float* p_items) {
                               return p_writer->writeMultipleFloat(p_n, p_items);
                             });
}

bool_t ZbfSerializer::writeMultipleDoubleVariables(const String& p_name, uint32_t p_count, const double* p_values,
                                                   uint32_t) {
  return writeMultipleValues(p_name, p_count, p_values, 12,
                             [](BinaryWriter* p_writer, uint32_t p_n, const double* p_items) {
                               return p_writer->writeMultipleDouble(p_n, p_items);
                             });
}

bool_t ZbfSerializer::writeMultipleStringVariables(const String& p_name, uint32_t p_count, const String* p_values,
                                                   uint32_t) {
  // Items of a string array are not blocks: each is its length and text.
  return writeMultipleValues(p_name, p_count, p_values, 15,
                             [this](BinaryWriter*, uint32_t p_n, const String* p_items) {
                               for (uint32_t i = 0; i < p_n; ++i) {
                                 if (!writeText(p_items[i], FALSE)) {
                                   return FALSE;
                                 }
                               }
                               return TRUE;
                             });
}

bool_t ZbfSerializer::writeNullObject() {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  // A null field carries no name: it takes the next place.
  const ZbfStructureField* field = nullptr;
  if (writer == nullptr || !placeValue(nullptr, &field, ZOR_FUNCTION) || !writer->beginBlock()) {
    return FALSE;
  }
  const uint16_t emptyClassName = 0;
  const bool_t written = writer->writeSingleUInt16Base128(emptyClassName, FALSE);
  return writer->endBlock() && written;
}

bool_t ZbfSerializer::writeEmptyVariable() {
  BinaryWriter* writer = getLevel().m_binaryWriter;
  const ZbfStructureField* field = nullptr;
  if (writer == nullptr || !placeValue(nullptr, &field, ZOR_FUNCTION) || !writer->beginBlock()) {
    return FALSE;
  }
  return writer->endBlock();
}

}  // namespace zor
