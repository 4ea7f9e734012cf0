/*
 * Keeps one look of an element: three names, a list of layer GUIDs and a map of variables by name.
 * A second map, handed in through setVariableDescriptors, says which variable names and types are
 * declared. attachDescriptors joins the two after a read and again when a descriptor map arrives,
 * so document and map may come in either order. Setting a value is stricter and needs the
 * descriptor map first. Both maps are reference-counted, and release_This gives the level's
 * references back.
 */
#include "zor_project/aspects/element_aspect.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_project/aspects/variable_items.h"

namespace zor {

namespace {

// The limit handed to readArray for the layer list: 1 << 16, so 65536, shared with the variable
// items.
constexpr uint32_t kMaxElementLayers = kMaxVariableItems;

// m_normal is the starting value of the three names; the others are document keys, used by both
// the read and the write, so changing one leaves existing documents with a key no longer looked
// up.
struct ElementAspectKeys {
  String m_normal{"Normal"};
  String m_feature{"feature"};
  String m_state{"state"};
  String m_action{"action"};
  String m_elementLayers{"elementLayers"};
};

// Built on the first call and deliberately not deleted, so the strings outlast static destruction
// at process exit.
const ElementAspectKeys& keys() {
  static const ElementAspectKeys* const s_keys = new ElementAspectKeys();
  return *s_keys;
}

}  // namespace

// The pointers are overwritten without a release, so the level must hold no map when this runs, or
// its reference would leak.
void ElementAspectLevel::init_This() {
  m_feature = keys().m_normal;
  m_state = keys().m_normal;
  m_action = keys().m_normal;
  m_variableDescriptors = nullptr;
  m_aspectVariables = nullptr;
}

// Leaves the names empty, not "Normal" as init_This sets them.
void ElementAspectLevel::release_This() {
  m_feature.clear();
  m_state.clear();
  m_action.clear();
  m_elementLayers.clear();
  // Nulling the pointer keeps a second call from releasing the same reference again.
  if (m_variableDescriptors != nullptr) {
    m_variableDescriptors->release();
    m_variableDescriptors = nullptr;
  }
  AspectVariables::release(m_aspectVariables);
}

void ElementAspectLevel::copy_This(const ElementAspectLevel& p_src) {
  m_feature = p_src.m_feature;
  m_state = p_src.m_state;
  m_action = p_src.m_action;
  // Emptied first because the loop appends: a target with 2 layers and a source with 3 ends with
  // 3, not 5.
  m_elementLayers.clear();
  for (size_t i = 0; i < p_src.m_elementLayers.getSize(); ++i) {
    m_elementLayers.pushBack(p_src.m_elementLayers[i]);
  }
  // The map exists whenever the source had one, as a copy of an aspect without values still
  // answers a map.
  AspectVariables::copy(m_aspectVariables, p_src.m_aspectVariables);
}

void ElementAspectLevel::attachDescriptors() {
  if (m_variableDescriptors == nullptr || m_aspectVariables == nullptr) {
    return;
  }
  for (auto it = m_aspectVariables->begin(); it != m_aspectVariables->end(); ++it) {
    AspectVariable* variable = it->m_second;
    VariableDescriptor* descriptor = AspectVariables::findDeclared(*m_variableDescriptors, variable->getName());
    if (descriptor == nullptr) {
      continue;
    }
    const VariableValue* value = variable->getValue();
    // A variable without a value has no type to conflict, so the name alone decides; a value of
    // another type leaves the variable's descriptor unchanged.
    if (value == nullptr || value->getType() == descriptor->getType()) {
      variable->setDescriptor(descriptor);
    }
  }
}

// Stops at the first failure and undoes nothing here: names read before a bad layer array keep
// their new values.
bool_t ElementAspectLevel::readSerialized_This(IDeserializer* p_deserializer) {
  if (!RecordFields::readString(p_deserializer, keys().m_feature, m_feature) ||
      !RecordFields::readString(p_deserializer, keys().m_state, m_state) ||
      !RecordFields::readString(p_deserializer, keys().m_action, m_action)) {
    return FALSE;
  }
  bool_t found = FALSE;
  if (!RecordItems::readArray(p_deserializer, keys().m_elementLayers, kMaxElementLayers, m_elementLayers, found)) {
    return FALSE;
  }
  // Every variable with a value is kept under its value's name, the first of a name winning.
  const bool_t succeeded = AspectVariables::read(p_deserializer, m_aspectVariables);
  // Serves an owner that handed its map over before the read; without a map this does nothing and
  // setVariableDescriptors joins them later.
  if (succeeded) {
    attachDescriptors();
  }
  return succeeded;
}

// Writes in the order readSerialized_This reads, and the first failing write skips the rest.
bool_t ElementAspectLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                bool_t p_structurePass, bool_t& p_flag) const {
  const RecordFieldRoleEnum name = RecordFieldRoleEnum::ATTRIBUTE;
  return RecordFields::writeString(p_serializer, keys().m_feature, m_feature, name, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeString(p_serializer, keys().m_state, m_state, name, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordFields::writeString(p_serializer, keys().m_action, m_action, name, p_attributePass, p_structurePass,
                                   p_flag) &&
         RecordItems::writeArray(p_serializer, keys().m_elementLayers, m_elementLayers, p_attributePass,
                                 p_structurePass, p_flag) &&
         AspectVariables::write(p_serializer, m_aspectVariables, p_attributePass, p_structurePass, p_flag);
}

void ElementAspect::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  static const GUID_t s_null = GUID_t();
  Array<ObjectGUIDReference>& layers = this->getLevel().m_elementLayers;
  for (size_t i = 0; i < layers.getSize(); ++i) {
    if (layers[i].getGUID() == s_null) {
      continue;
    }
    // Each layer is looked up once, so replacements do not chain: with A to B and B to C in the
    // map, a layer A becomes B, not C.
    auto found = p_map.find(layers[i].getGUID());
    if (found != p_map.end()) {
      layers[i].setGUID(found->m_second);
    }
  }
}

// A stored variable without a value, or whose value gives no reference, does not end the search:
// the path then goes to the object's own lookup.
VariableReference* ElementAspect::getVariableReferenceByPath(const String& p_path) {
  AspectVariablesByName* variables = this->getLevel().m_aspectVariables;
  if (variables != nullptr) {
    auto found = variables->find(p_path);
    if (found != variables->end() && found->m_second->getValue() != nullptr) {
      VariableReference* reference = found->m_second->getValue()->getVariableReference();
      if (reference != nullptr) {
        return reference;
      }
    }
  }
  return Helper::getVariableReferenceByPath(p_path);
}

// Duplicates are not checked for: the same GUID pushed twice makes two entries, each removed by
// its own index.
void ElementAspect::pushBackElementLayer(const GUID_t& p_guid) {
  ObjectGUIDReference layer;
  layer.setGUID(p_guid);
  this->getLevel().m_elementLayers.pushBack(layer);
}

bool_t ElementAspect::removeElementLayer(uint32_t p_index) {
  Array<ObjectGUIDReference>& layers = this->getLevel().m_elementLayers;
  // Also refuses any index on an empty list, so getSize() - 1 below cannot wrap around.
  if (p_index >= layers.getSize()) {
    return FALSE;
  }
  // Shifting keeps the order of the rest: removing index 1 of A, B, C, D gives A, C, D, D, and the
  // resize drops the last.
  for (size_t i = p_index; i + 1 < layers.getSize(); ++i) {
    layers[i] = layers[i + 1];
  }
  return layers.resize(layers.getSize() - 1);
}

// Null is accepted and drops the map held; the variables then keep the descriptors they have, as
// attachDescriptors returns at once.
void ElementAspect::setVariableDescriptors(AspectVariableDescriptors* p_descriptors) {
  ElementAspectLevel& level = this->getLevel();
  // The new reference first: the map held may be the one given.
  if (p_descriptors != nullptr) {
    p_descriptors->addRef();
  }
  if (level.m_variableDescriptors != nullptr) {
    level.m_variableDescriptors->release();
  }
  level.m_variableDescriptors = p_descriptors;
  level.attachDescriptors();
}

AspectVariablesByName* ElementAspect::getAspectVariables(bool_t p_addRef) {
  return AspectVariables::share(this->getLevel().m_aspectVariables, p_addRef);
}

// Consumes the caller's reference to p_value on refusal as well as on success, so the caller must
// not release it afterwards.
bool_t ElementAspect::setAspectVariableValue(const String& p_name, VariableValue* p_value) {
  if (p_value == nullptr) {
    return FALSE;
  }
  ElementAspectLevel& level = this->getLevel();
  VariableDescriptor* descriptor = level.m_variableDescriptors != nullptr
                                       ? AspectVariables::findDeclared(*level.m_variableDescriptors, p_name)
                                       : nullptr;
  // Without a descriptor map every name counts as undeclared, so a value set before
  // setVariableDescriptors is refused.
  if (descriptor == nullptr || p_value->getType() != descriptor->getType()) {
    p_value->release();
    return FALSE;
  }
  // Created only after the checks, so a refused call does not leave an empty map behind.
  if (level.m_aspectVariables == nullptr) {
    level.m_aspectVariables = new AspectVariablesByName();
  }
  auto found = level.m_aspectVariables->find(p_name);
  if (found != level.m_aspectVariables->end()) {
    AspectVariable* variable = found->m_second;
    ZOR_ASSERT(variable != NULL);
    variable->setDescriptor(descriptor);
    // The stored value itself comes with a reference of the caller's, which is given back.
    if (variable->getValue() == p_value) {
      p_value->release();
      return TRUE;
    }
    if (!variable->setValue(p_value)) {
      p_value->release();
      return FALSE;
    }
    return TRUE;
  }
  AspectVariable* variable = new AspectVariable();
  variable->setName(p_name);
  variable->setDescriptor(descriptor);
  if (!variable->setValue(p_value) || !level.m_aspectVariables->pushBack(p_name, variable, nullptr)) {
    p_value->release();
    variable->release();
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
