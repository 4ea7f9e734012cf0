/*
 * Gives SamplerControl its field lookup and its serialization. The parts that do not depend on the
 * value type sit in SamplerControlLevel, and the template bodies take their keys from there, so
 * reading and writing agree on the names. Writing goes through writeInPasses, which is handed the
 * object itself, while the pass method decides what a given pass puts out. The value comes before
 * the slot in reading, in the header and in the content.
 */
#include "zor_common/graphics/sampler_control.h"

#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"

namespace zor {

namespace {

// The enumerator is the index of its name in s_names, and CASE_COUNT sizes the table, so a new
// path needs an entry in both at the same position.
enum SamplerControlCase : unsigned int { ATTRIBUTE_SLOT = 0, CASE_COUNT };

// Only the slot has a path.
const ValueFieldNames<CASE_COUNT>& getPathNames() {
  static const char* s_names[] = {"attributeSlot"};
  // Allocated once on first use and never deleted, so the reference stays valid even for code that
  // runs during static destruction.
  static const ValueFieldNames<CASE_COUNT>* const s_fieldNames = new ValueFieldNames<CASE_COUNT>(s_names);
  return *s_fieldNames;
}

}  // namespace

// Kept apart from the path names: the key is needed for serialization, but staticValue cannot be
// reached by path.
const String& SamplerControlLevel::getStaticValueKey() {
  static const String* const s_key = new String("staticValue");
  return *s_key;
}

const String& SamplerControlLevel::getAttributeSlotKey() { return getPathNames().getKey(ATTRIBUTE_SLOT); }

VariableReference* SamplerControlLevel::referSlot(const String& p_path, uint32_t& p_attributeSlot) {
  String rest;
  // rest receives what findCase leaves of the path, and referField then decides whether that
  // remainder is acceptable for a plain number.
  if (getPathNames().findCase(p_path, rest) != ATTRIBUTE_SLOT) {
    return nullptr;
  }
  return ValueServices::referField(p_attributeSlot, rest);
}

template <typename T>
bool_t SamplerControl<T>::readSerialized_This(IDeserializer* p_deserializer) {
  // Filled by the call but not tested; only the returned results decide success.
  bool_t found = FALSE;
  return GraphicsStaticValueRules::read(p_deserializer, SamplerControlLevel::getStaticValueKey(), staticValue) &&
         p_deserializer->readSingleUInt32Variable(SamplerControlLevel::getAttributeSlotKey(), found, attributeSlot,
                                                  nullptr);
}

template <typename T>
bool_t SamplerControl<T>::writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
  return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
}

template <typename T>
bool_t SamplerControl<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                                               bool_t& p_flag) const {
  const String& valueKey = SamplerControlLevel::getStaticValueKey();
  const String& slotKey = SamplerControlLevel::getAttributeSlotKey();
  // The header branch comes before the pass test, so p_firstPass has no effect on it, and p_flag
  // is used only here.
  if (p_header) {
    return GraphicsStaticValueRules::writeHeader(p_serializer, valueKey, staticValue, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(slotKey, attributeSlot, p_flag);
  }
  if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
    // A pass with nothing to write is a success; FALSE would read as a failed write.
    return TRUE;
  }
  return GraphicsStaticValueRules::write(p_serializer, valueKey, staticValue) &&
         p_serializer->writeSingleUInt32Variable(slotKey, attributeSlot, FALSE, FALSE, nullptr);
}

// The member bodies above are visible only in this source file, so a type missing from the
// argument list would compile elsewhere but fail to link. p_name is unused here; the list supplies
// it with each type.
#define ZOR_DEFINE_SAMPLER_CONTROL_INSTANCE(p_type, p_name) template class SamplerControl<p_type>;
ZOR_SAMPLER_CONTROL_ARGUMENTS(ZOR_DEFINE_SAMPLER_CONTROL_INSTANCE)
#undef ZOR_DEFINE_SAMPLER_CONTROL_INSTANCE

}  // namespace zor
