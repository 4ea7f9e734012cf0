/*
 * Reads a keyed list of input references item by item, and writes and reads a 16-bit sampler
 * control as two plain keys. Both directions of the control build their keys with flatKey, so a
 * key "wrap" gives "wrap.staticValue" and "wrap.attributeSlot" each time.
 */
#include "zor_graphics/materials/material_fields.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

bool_t MaterialInputList::read(IDeserializer* p_deserializer, const String& p_key,
                               Array<ObjectInputGUIDReference>& p_items) {
  bool_t present = FALSE;
  if (!p_deserializer->beginReadMultipleVariables(p_key, present, nullptr)) {
    return FALSE;
  }
  // An absent list is a success that leaves p_items as it was; the old items go only once a list
  // is present.
  if (!present) {
    return TRUE;
  }
  const uint32_t count = p_deserializer->getNumberOfItems();
  bool_t succeeded = p_items.resize(0);
  for (uint32_t i = 0; succeeded && i < count; ++i) {
    bool_t exists = FALSE;
    if (!p_deserializer->beginReadSingleVariableItem(i, exists)) {
      // The break, not a return, lets the list still be closed below.
      succeeded = FALSE;
      break;
    }
    // An absent item skips the end call, which pairs only with an item that was there to read.
    if (!exists) {
      continue;
    }
    ObjectInputGUIDReference item;
    succeeded = item.readSerialized(p_deserializer);
    // The item is closed before its result is looked at, so a failed item does not stay open.
    p_deserializer->endReadSingleVariableItem();
    if (succeeded) {
      p_items.pushBack(item);
    }
  }
  p_deserializer->endReadMultipleVariables(254);
  return succeeded;
}

namespace {

String flatKey(const String& p_key, const char* p_member) { return p_key + "." + p_member; }

}  // namespace

bool_t FlatSamplerControl16::write(ISerializer* p_serializer, const String& p_key,
                                   const SamplerControl<int16_t>& p_value,
                                   SerializationConverter_FUNC<int16_t> p_converter, bool_t p_attributePass,
                                   bool_t p_structurePass, bool_t& p_flag) {
  const String valueKey = flatKey(p_key, "staticValue");
  const String slotKey = flatKey(p_key, "attributeSlot");
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleInt16Variable(valueKey, p_value.staticValue, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(slotKey, p_value.attributeSlot, p_flag);
  }
  // A pass that does not take ELEMENT fields has nothing to do here, which counts as success.
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleInt16Variable(valueKey, p_value.staticValue, FALSE, FALSE, p_converter) &&
         p_serializer->writeSingleUInt32Variable(slotKey, p_value.attributeSlot, FALSE, FALSE, nullptr);
}

bool_t FlatSamplerControl16::read(IDeserializer* p_deserializer, const String& p_key,
                                  SamplerControl<int16_t>& p_value, SerializationConverter_FUNC<int16_t> p_converter) {
  bool_t found = FALSE;
  int16_t value = 0;
  if (!p_deserializer->readSingleInt16Variable(flatKey(p_key, "staticValue"), found, value, p_converter)) {
    return FALSE;
  }
  // Reached only after a successful read, so a failure leaves the static value unchanged.
  p_value.staticValue = value;
  return p_deserializer->readSingleUInt32Variable(flatKey(p_key, "attributeSlot"), found, p_value.attributeSlot,
                                                  nullptr);
}

}  // namespace zor
