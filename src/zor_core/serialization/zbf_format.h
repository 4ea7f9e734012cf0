// The zbf structure table in memory, shared by the zbf writer and reader: one reading key for each
// structure of a document (the class of an object or a structure type, or "main_header", the top
// level) and one field descriptor for each of its fields. The writer builds them while the header
// pass describes the structures; the reader builds them from the table at the head of a document.
//
// The fields-by-index array and the fields-by-name map hold plain pointers; the key itself owns
// every field descriptor reachable through either of them and deletes each exactly once. A key,
// in turn, belongs to the serializer or deserializer that created it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/text/string.h"

namespace zor {

// The name of the top-level structure: its fields are the document's top-level variables, and a
// document without it cannot be read.
#define ZOR_ZBF_MAIN_HEADER_NAME "main_header"

// The longest class or type name text (base64) stored inside a value that a reader takes; the
// writer refuses a longer one, which no reader would read back.
constexpr uint32_t ZBF_MAXIMUM_VALUE_NAME_TEXT_LENGTH = 1024;

// One field of a structure entry.
struct ZbfStructureField {
  String m_name;
  // A RawTypeEnum value as stored in the table: the six integer widths of 16 bits and more are all
  // stored as 16 (reversed Base128).
  uint8_t m_type = 0;
  // The type of the items for an array (253), 0 otherwise.
  uint8_t m_itemType = 0;
  // The structure or class name given with the declaration. Only the writer knows it (the table
  // stores the structure id instead); the reader leaves it empty.
  String m_typeName;
  // The position of the field's value within every value of its structure.
  uint32_t m_fieldIndex = 0;
  // The id of the structure a structure-type field (or an array of them) holds, 0 when none.
  uint32_t m_structureId = 0;
  // Reader only: the field its name finds. Of fields that repeat a name only the first is; the
  // others are reached by index alone.
  bool_t m_foundByName = FALSE;
};

// One structure entry of the table.
struct ZbfStructureReadingKey {
  ZbfStructureReadingKey() {}
  // Deletes the field descriptors.
  ~ZbfStructureReadingKey();
  ZbfStructureReadingKey(const ZbfStructureReadingKey&) = delete;
  ZbfStructureReadingKey& operator=(const ZbfStructureReadingKey&) = delete;

  // Element i is the field with field index i; null where no field has that index. Both sides
  // fill it.
  Array<ZbfStructureField*> m_fieldsByIndex;
  HashMap<String, ZbfStructureField*> m_fieldsByName;
  String m_name;
  // 1 to the structure count; 0 until the writer assigns one.
  uint32_t m_id = 0;
  // Writer only: the descriptions of the structure finished so far.
  uint32_t m_descriptions = 0;
  // Writer only: some value of the structure leaves out a field that another one writes, or
  // declares its fields in another order than their indices, so its values are placed by index.
  bool_t m_sparse = FALSE;
  // Reader only: the index after the field found last in a value of this structure, where the
  // next field is looked for first: a class reads its fields mostly in the order it wrote them.
  // Only a guess, checked by name; reset whenever a value of the structure is entered.
  mutable uint32_t m_nextReadIndex = 0;
};

// Whether two names are the same. The names a description declares and the class names of
// objects are short and compared for every object: compared here a word at a time, the last word
// overlapping the one before, without a call.
[[gnu::always_inline]] inline bool_t zor_isSameZbfName(const String& p_left, const String& p_right) {
  const size_t length = p_left.getLength();
  if (length != p_right.getLength()) {
    return FALSE;
  }
  const char* left = p_left.getData();
  const char* right = p_right.getData();
  const auto loadWord = [](const char* p_at) {
    uint64_t word = 0;
    std::memcpy(&word, p_at, sizeof(word));
    return word;
  };
  const auto loadHalfWord = [](const char* p_at) {
    uint32_t word = 0;
    std::memcpy(&word, p_at, sizeof(word));
    return word;
  };
  if (length >= 8) {
    for (size_t i = 0; i + 8 < length; i += 8) {
      if (loadWord(left + i) != loadWord(right + i)) {
        return FALSE;
      }
    }
    return loadWord(left + length - 8) == loadWord(right + length - 8);
  }
  if (length >= 4) {
    return loadHalfWord(left) == loadHalfWord(right) &&
           loadHalfWord(left + length - 4) == loadHalfWord(right + length - 4);
  }
  for (size_t i = 0; i < length; ++i) {
    if (left[i] != right[i]) {
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace zor
