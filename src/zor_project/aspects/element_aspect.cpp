#include "zor_project/aspects/element_aspect.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/record_items.h"
#include "zor_project/aspects/variable_items.h"

namespace zor {

namespace {

constexpr uint32_t kMaxElementLayers = kMaxVariableItems;

struct ElementAspectKeys {
  String m_normal{"Normal"};
  String m_feature{"feature"};
  String m_state{"state"};
  String m_action{"action"};
  String m_elementLayers{"elementLayers"};
  String m_aspectVariables{"aspectVariables"};
  // The type name of every stored variable, and the structure its fields are declared in.
  String m_variableType{"AspectVariable"};
  String m_variableStructure{"AspectVariable*"};
};

const ElementAspectKeys& keys() {
  static const ElementAspectKeys* const s_keys = new ElementAspectKeys();
  return *s_keys;
}

void releaseVariables(AspectVariablesByName*& p_variables) {
  if (p_variables == nullptr) {
    return;
  }
  for (auto it = p_variables->begin(); it != p_variables->end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    it->m_second->release();
  }
  p_variables->release();
  p_variables = nullptr;
}

// The stored variables a document carries: a value, and a descriptor, if any, that is not
// temporary. A variable read without a descriptor keeps its place in the document.
bool_t isWritten(const AspectVariable* p_variable) {
  if (p_variable->getValue() == nullptr) {
    return FALSE;
  }
  const VariableDescriptor* descriptor = p_variable->getDescriptor();
  return descriptor == nullptr || !descriptor->isTemporary();
}

const VariableItemNames& variableItems() {
  static const VariableItemNames s_names = {keys().m_aspectVariables, keys().m_variableType, keys().m_variableStructure};
  return s_names;
}

}  // namespace

void ElementAspectLevel::init_This() {
  m_feature = keys().m_normal;
  m_state = keys().m_normal;
  m_action = keys().m_normal;
  m_variableDescriptors = nullptr;
  m_aspectVariables = nullptr;
}

void ElementAspectLevel::release_This() {
  m_feature.clear();
  m_state.clear();
  m_action.clear();
  m_elementLayers.clear();
  if (m_variableDescriptors != nullptr) {
    m_variableDescriptors->release();
    m_variableDescriptors = nullptr;
  }
  releaseVariables(m_aspectVariables);
}

bool_t ElementAspectLevel::fileVariable(AspectVariable* p_variable) {
  const VariableValue* value = p_variable->getValue();
  if (value == nullptr) {
    p_variable->release();
    return FALSE;
  }
  if (m_aspectVariables == nullptr) {
    m_aspectVariables = new AspectVariablesByName();
  }
  if (!m_aspectVariables->pushBack(value->getName(), p_variable, nullptr)) {
    p_variable->release();
    return FALSE;
  }
  return TRUE;
}

void ElementAspectLevel::copy_This(const ElementAspectLevel& p_src) {
  m_feature = p_src.m_feature;
  m_state = p_src.m_state;
  m_action = p_src.m_action;
  m_elementLayers.clear();
  for (size_t i = 0; i < p_src.m_elementLayers.getSize(); ++i) {
    m_elementLayers.pushBack(p_src.m_elementLayers[i]);
  }
  if (p_src.m_aspectVariables == nullptr) {
    return;
  }
  for (auto it = p_src.m_aspectVariables->beginConst(); it != p_src.m_aspectVariables->endConst(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    if (it->m_second->getValue() != nullptr) {
      fileVariable(it->m_second->clone());
    }
  }
  // The map exists whenever the source had one, as a copy of an aspect without values still
  // answers a map.
  if (m_aspectVariables == nullptr) {
    m_aspectVariables = new AspectVariablesByName();
  }
}

void ElementAspectLevel::attachDescriptors() {
  if (m_variableDescriptors == nullptr || m_aspectVariables == nullptr) {
    return;
  }
  for (auto it = m_aspectVariables->begin(); it != m_aspectVariables->end(); ++it) {
    AspectVariable* variable = it->m_second;
    auto found = m_variableDescriptors->find(variable->getName());
    if (found == m_variableDescriptors->end() || found->m_second == nullptr) {
      continue;
    }
    const VariableValue* value = variable->getValue();
    if (value == nullptr || value->getType() == found->m_second->getType()) {
      variable->setDescriptor(found->m_second);
    }
  }
}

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
  Array<AspectVariable*> read;
  const bool_t succeeded = VariableItems<AspectVariable>::read(p_deserializer, variableItems(), read);
  // Every variable with a value is kept under its value's name, the first of a name winning.
  for (size_t i = 0; i < read.getSize(); ++i) {
    if (succeeded) {
      fileVariable(read[i]);
    } else {
      read[i]->release();
    }
  }
  if (succeeded) {
    attachDescriptors();
  }
  return succeeded;
}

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
         VariableItems<AspectVariable>::write(p_serializer, variableItems(), writtenVariables(), p_attributePass,
                                              p_structurePass, p_flag);
}

Array<const AspectVariable*> ElementAspectLevel::writtenVariables() const {
  Array<const AspectVariable*> written;
  if (m_aspectVariables != nullptr) {
    for (auto it = m_aspectVariables->beginConst(); it != m_aspectVariables->endConst(); ++it) {
      if (isWritten(it->m_second)) {
        written.pushBack(it->m_second);
      }
    }
  }
  return written;
}

void ElementAspect::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  static const GUID_t s_null = GUID_t();
  Array<ObjectGUIDReference>& layers = this->getLevel().m_elementLayers;
  for (size_t i = 0; i < layers.getSize(); ++i) {
    if (layers[i].getGUID() == s_null) {
      continue;
    }
    auto found = p_map.find(layers[i].getGUID());
    if (found != p_map.end()) {
      layers[i].setGUID(found->m_second);
    }
  }
}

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

void ElementAspect::pushBackElementLayer(const GUID_t& p_guid) {
  ObjectGUIDReference layer;
  layer.setGUID(p_guid);
  this->getLevel().m_elementLayers.pushBack(layer);
}

bool_t ElementAspect::removeElementLayer(uint32_t p_index) {
  Array<ObjectGUIDReference>& layers = this->getLevel().m_elementLayers;
  if (p_index >= layers.getSize()) {
    return FALSE;
  }
  for (size_t i = p_index; i + 1 < layers.getSize(); ++i) {
    layers[i] = layers[i + 1];
  }
  return layers.resize(layers.getSize() - 1);
}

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
  AspectVariablesByName* variables = this->getLevel().m_aspectVariables;
  if (variables != nullptr && p_addRef) {
    variables->addRef();
  }
  return variables;
}

bool_t ElementAspect::setAspectVariableValue(const String& p_name, VariableValue* p_value) {
  if (p_value == nullptr) {
    return FALSE;
  }
  ElementAspectLevel& level = this->getLevel();
  VariableDescriptor* descriptor = nullptr;
  if (level.m_variableDescriptors != nullptr) {
    auto found = level.m_variableDescriptors->find(p_name);
    if (found != level.m_variableDescriptors->end()) {
      descriptor = found->m_second;
    }
  }
  if (descriptor == nullptr || p_value->getType() != descriptor->getType()) {
    p_value->release();
    return FALSE;
  }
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
