// The arrays of reference-counted variable records that looks and templates store (aspect
// variables, variable descriptors): each item carries its type name before its fields, and the
// zbf header declares the array by a structure name of its own. A document cannot make the
// reader build another type: an item naming any type but the expected one fails the read, with a
// WARN naming it, before anything is made for it; an item with an empty type name is a null item
// and is skipped.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

// Far above any look, low enough that a forged count cannot make a reader loop for long.
constexpr uint32_t kMaxVariableItems = 1u << 16;

struct VariableItemNames {
  const String& m_key;
  // The type name each item carries.
  const String& m_type;
  // The structure the zbf header declares the items in.
  const String& m_structure;
};

template <typename E>
struct VariableItems {
  // An element entry in the second pass of the text formats.
  [[nodiscard]] static bool_t write(ISerializer* p_serializer, const VariableItemNames& p_names,
                                    const Array<const E*>& p_items, bool_t p_attributePass, bool_t p_structurePass,
                                    bool_t& p_flag) {
    ISerializer* tli = zor_getEntrySerializer(p_serializer);
    if (p_structurePass) {
      for (size_t i = 0; i < p_items.getSize(); ++i) {
        if (tli->beginWriteHeaderStructure(p_names.m_structure)) {
          p_items[i]->writeSerialized(p_serializer, TRUE, p_flag);
          tli->endWriteHeaderStructure();
        }
      }
      return p_serializer->writeHeaderVariable(p_names.m_key, 253, 254, p_names.m_structure);
    }
    if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    if (!tli->beginWriteMultipleVariables(p_names.m_key, static_cast<uint32_t>(p_items.getSize()), 254)) {
      return FALSE;
    }
    for (size_t i = 0; i < p_items.getSize(); ++i) {
      if (!tli->beginWriteUnknownSingleVariableItem(static_cast<uint32_t>(i), p_names.m_type)) {
        tli->endWriteMultipleVariables();
        return FALSE;
      }
      bool_t flag = FALSE;
      const bool_t succeeded = p_items[i]->writeSerialized(p_serializer, FALSE, flag);
      tli->endWriteSingleVariableItem();
      if (!succeeded) {
        tli->endWriteMultipleVariables();
        return FALSE;
      }
    }
    tli->endWriteMultipleVariables();
    return TRUE;
  }

  // Appends the items read, in order, each with one reference the caller takes over; an absent
  // key reads nothing. On FALSE the items read before the failing one stay in p_items.
  [[nodiscard]] static bool_t read(IDeserializer* p_deserializer, const VariableItemNames& p_names,
                                   Array<E*>& p_items) {
    IDeserializer* tli = zor_getEntryDeserializer(p_deserializer);
    bool_t present = FALSE;
    if (!tli->beginReadMultipleVariables(p_names.m_key, present, nullptr)) {
      return FALSE;
    }
    if (!present) {
      return TRUE;
    }
    const uint32_t count = tli->getNumberOfItems();
    bool_t succeeded = TRUE;
    for (uint32_t i = 0; succeeded && i < count; ++i) {
      if (i == kMaxVariableItems) {
        ZOR_LOG_WARN("Unable to read %u items of %s: at most %u are accepted", count, p_names.m_key.getData(),
                     kMaxVariableItems);
        succeeded = FALSE;
        break;
      }
      String typeName;
      if (!tli->beginReadUnknownSingleVariableItem(i, typeName)) {
        succeeded = FALSE;
        break;
      }
      // A null item has no end call.
      if (typeName.getLength() == 0) {
        continue;
      }
      if (typeName != p_names.m_type) {
        ZOR_LOG_WARN("Item %u of %s holds type %s, not %s: read refused", i, p_names.m_key.getData(),
                     zor_escapeLogText(typeName).getData(), p_names.m_type.getData());
        tli->endReadSingleVariableItem();
        succeeded = FALSE;
        break;
      }
      E* item = new E();
      succeeded = item->readSerialized(p_deserializer);
      tli->endReadSingleVariableItem();
      if (succeeded) {
        p_items.pushBack(item);
      } else {
        item->release();
      }
    }
    tli->endReadMultipleVariables(254);
    return succeeded;
  }
};

}  // namespace zor
