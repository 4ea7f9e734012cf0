/*
 * Releases, clones, writes and reads lists of reference-counted variable entries in which null is
 * a legal entry. Writing depends on the pass: the structure pass describes the entries' fields and
 * declares the array, while the pass for elements writes the items themselves. Reading turns each
 * stored item back into a new entry or a null. Failure paths close whatever item and array are
 * still open before they report the failure.
 */
#include "zor_graphics/resources/variable_entries.h"

#include "zor_common/base/log.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/object_entries.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

namespace {

template <typename E>
const String& getStructureName() {
  // Allocated once per entry type and never deleted, so the returned reference stays valid even
  // while other statics are destroyed at exit.
  static const String* const s_name = new String(zor_getNameAssociatedToType<E>() + "*");
  return *s_name;
}

}  // namespace

template <typename E>
void VariableEntries<E>::releaseAll(Array<E*>& p_entries) {
  for (size_t i = 0; i < p_entries.getSize(); ++i) {
    if (p_entries[i] != nullptr) {
      p_entries[i]->release();
    }
  }
  p_entries.clear();
}

template <typename E>
void VariableEntries<E>::appendClones(Array<E*>& p_entries, const Array<E*>& p_source) {
  // p_entries must not be p_source itself: the size is read again on every turn and would grow
  // with each append, so the loop would not end.
  for (size_t i = 0; i < p_source.getSize(); ++i) {
    p_entries.pushBack(p_source[i] != nullptr ? p_source[i]->clone() : nullptr);
  }
}

template <typename E>
bool_t VariableEntries<E>::write(ISerializer* p_serializer, const String& p_key, const Array<E*>& p_entries,
                                 bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  ISerializer* tli = zor_getEntrySerializer(p_serializer);
  // Every entry describes its fields into the one structure of the declared array, by whose name
  // the zbf reader looks its items up.
  if (p_structurePass) {
    for (size_t i = 0; i < p_entries.getSize(); ++i) {
      if (tli->beginWriteHeaderStructure(getStructureName<E>())) {
        if (p_entries[i] != nullptr) {
          p_entries[i]->writeSerialized(p_serializer, TRUE, p_flag);
        }
        tli->endWriteHeaderStructure();
      }
    }
    // Reached with an empty list too, so the array is declared under its key even when no entry
    // described a field.
    return p_serializer->writeHeaderVariable(p_key, 253, 254, getStructureName<E>());
  }
  // Having nothing to write in this pass counts as success, so the caller goes on with its other
  // fields.
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  if (!tli->beginWriteMultipleVariables(p_key, static_cast<uint32_t>(p_entries.getSize()), 254)) {
    return FALSE;
  }
  const String none;
  for (size_t i = 0; i < p_entries.getSize(); ++i) {
    const E* entry = p_entries[i];
    // For a list of an entry, a null and an entry, three items are written at indexes 0 to 2; item
    // 1 has an empty name and no fields.
    if (!tli->beginWriteUnknownSingleVariableItem(static_cast<uint32_t>(i),
                                                  entry != nullptr ? entry->getClassName() : none)) {
      tli->endWriteMultipleVariables();
      return FALSE;
    }
    // The entries get a flag of their own here, so this pass leaves the caller's p_flag unchanged;
    // the structure pass is the one that hands it on.
    bool_t flag = FALSE;
    if (entry != nullptr && !entry->writeSerialized(p_serializer, FALSE, flag)) {
      tli->endWriteSingleVariableItem();
      tli->endWriteMultipleVariables();
      return FALSE;
    }
    tli->endWriteSingleVariableItem();
  }
  tli->endWriteMultipleVariables();
  return TRUE;
}

template <typename E>
bool_t VariableEntries<E>::read(IDeserializer* p_deserializer, const String& p_key, uint32_t p_max,
                                Array<E*>& p_entries) {
  IDeserializer* tli = zor_getEntryDeserializer(p_deserializer);
  bool_t found = FALSE;
  if (!tli->beginReadMultipleVariables(p_key, found, nullptr)) {
    return FALSE;
  }
  if (!found) {
    return TRUE;
  }
  const uint32_t count = tli->getNumberOfItems();
  bool_t succeeded = TRUE;
  for (uint32_t i = 0; i < count; ++i) {
    // Tested before the item is opened, so only the array is left to close. With p_max 2 and a
    // count of 3, items 0 and 1 are appended and the read fails at i = 2; a count of exactly 2
    // succeeds.
    if (i == p_max) {
      ZOR_LOG_WARN("Unable to read %u items of %s: at most %u are accepted", count, p_key.getData(), p_max);
      succeeded = FALSE;
      break;
    }
    String typeName;
    if (!tli->beginReadUnknownSingleVariableItem(i, typeName)) {
      succeeded = FALSE;
      break;
    }
    // An empty name stands for a null entry, which has no end call.
    if (typeName.getLength() == 0) {
      p_entries.pushBack(nullptr);
      continue;
    }
    E* entry = new E();
    const bool_t read = entry->readSerialized(p_deserializer);
    // The item is closed before the result is looked at, so a failed entry does not leave it open.
    tli->endReadSingleVariableItem();
    if (!read) {
      // The entry has not joined the list, so releasing the list later would not reach it.
      entry->release();
      succeeded = FALSE;
      break;
    }
    p_entries.pushBack(entry);
  }
  tli->endReadMultipleVariables(254);
  return succeeded;
}

// The member functions are defined in this source file alone, so a further kind of entry needs its
// own line here or its users fail to link.
template struct VariableEntries<VariableDescriptor>;
template struct VariableEntries<VariableValue>;

}  // namespace zor
