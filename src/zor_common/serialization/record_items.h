// How a record hands a nested value and an array of records to the object formats: a nested
// value or an array is an element, declared by its type name in the structure pass, and an
// array read from a peer is bounded before anything is allocated for it. The record's scalars go
// through RecordFields.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"

namespace zor {

struct RecordItems {
  // A nested value (a rectangle, a refresh rate) as the element p_key.
  template <typename T>
  [[nodiscard]] static bool_t writeNested(ISerializer* p_serializer, const String& p_key, const T& p_value,
                                          bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    if (p_structurePass) {
      return p_serializer->writeHeaderSingleStructureTypeVariable(p_key, &p_value, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    return p_serializer->writeSingleStructureTypeVariable(p_key, p_value);
  }

  // p_count items from p_items (null for none) as the array element p_key; every item is offered
  // for declaration, so an empty array declares no item type.
  template <typename T>
  [[nodiscard]] static bool_t writeItems(ISerializer* p_serializer, const String& p_key, uint32_t p_count,
                                         const T* p_items, bool_t p_attributePass, bool_t p_structurePass,
                                         bool_t& p_flag) {
    const T* items = p_count != 0 ? p_items : nullptr;
    if (p_structurePass) {
      return p_serializer->writeHeaderMultipleStructureTypeVariables(p_key, p_count, items, p_flag);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    return p_serializer->writeMultipleStructureTypeVariables(p_key, p_count, items, 1, nullptr);
  }

  template <typename T>
  [[nodiscard]] static bool_t writeArray(ISerializer* p_serializer, const String& p_key, const Array<T>& p_items,
                                         bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return writeItems(p_serializer, p_key, static_cast<uint32_t>(p_items.getSize()), p_items.getData(),
                      p_attributePass, p_structurePass, p_flag);
  }

  // An absent key keeps the value; a failed nested read fails.
  template <typename T>
  [[nodiscard]] static bool_t readNested(IDeserializer* p_deserializer, const String& p_key, T& p_value) {
    bool_t found = FALSE;
    return p_deserializer->readSingleStructureTypeVariable(p_key, found, p_value, nullptr);
  }

  // The array element p_key into p_items, which is replaced by the items present, in order. An
  // absent key leaves p_items and p_found alone. A count above p_max is refused, with a WARN
  // line, before p_items changes; a failed item fails the read with p_items holding the items
  // read before it.
  template <typename T>
  [[nodiscard]] static bool_t readArray(IDeserializer* p_deserializer, const String& p_key, uint32_t p_max,
                                        Array<T>& p_items, bool_t& p_found) {
    bool_t present = FALSE;
    if (!p_deserializer->beginReadMultipleVariables(p_key, present, nullptr)) {
      return FALSE;
    }
    if (!present) {
      return TRUE;
    }
    const uint32_t count = p_deserializer->getNumberOfItems();
    if (count > p_max) {
      ZOR_LOG_WARN("Unable to read %u items of %s: at most %u are accepted", count, p_key.getData(), p_max);
      p_deserializer->endReadMultipleVariables(254);
      return FALSE;
    }
    // The items grow as they are read, so a count larger than the items really there allocates
    // nothing for the missing ones.
    bool_t succeeded = p_items.resize(0);
    for (uint32_t i = 0; succeeded && i < count; ++i) {
      bool_t exists = FALSE;
      if (!p_deserializer->beginReadSingleVariableItem(i, exists)) {
        succeeded = FALSE;
        break;
      }
      if (exists) {
        T item;
        succeeded = item.readSerialized(p_deserializer);
        p_deserializer->endReadSingleVariableItem();
        if (succeeded) {
          p_items.pushBack(item);
        }
      }
    }
    p_deserializer->endReadMultipleVariables(254);
    if (succeeded) {
      p_found = TRUE;
    }
    return succeeded;
  }
};

}  // namespace zor
