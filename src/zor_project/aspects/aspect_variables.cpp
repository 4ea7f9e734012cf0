#include "zor_project/aspects/aspect_variables.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_project/aspects/variable_items.h"

namespace zor {

namespace {

struct AspectVariableKeys {
  String m_aspectVariables{"aspectVariables"};
  // The type name of every stored variable, and the structure its fields are declared in.
  String m_variableType{"AspectVariable"};
  String m_variableStructure{"AspectVariable*"};
};

const VariableItemNames& variableItems() {
  static const AspectVariableKeys* const s_keys = new AspectVariableKeys();
  static const VariableItemNames s_names = {s_keys->m_aspectVariables, s_keys->m_variableType,
                                            s_keys->m_variableStructure};
  return s_names;
}

// A variable read before its template was bound has no descriptor and is written as it was read,
// so saving before binding loses nothing.
bool_t isWritten(const AspectVariable* p_variable) {
  if (p_variable->getValue() == nullptr) {
    return FALSE;
  }
  const VariableDescriptor* descriptor = p_variable->getDescriptor();
  return descriptor == nullptr || !descriptor->isTemporary();
}

}  // namespace

void AspectVariables::release(AspectVariablesByName*& p_map) {
  if (p_map == nullptr) {
    return;
  }
  for (auto it = p_map->begin(); it != p_map->end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    it->m_second->release();
  }
  p_map->release();
  p_map = nullptr;
}

bool_t AspectVariables::file(AspectVariablesByName*& p_map, AspectVariable* p_variable) {
  const VariableValue* value = p_variable->getValue();
  if (value == nullptr) {
    p_variable->release();
    return FALSE;
  }
  if (p_map == nullptr) {
    p_map = new AspectVariablesByName();
  }
  if (!p_map->pushBack(value->getName(), p_variable, nullptr)) {
    p_variable->release();
    return FALSE;
  }
  return TRUE;
}

void AspectVariables::remove(AspectVariablesByName* p_map, const String& p_name) {
  if (p_map == nullptr) {
    return;
  }
  auto found = p_map->find(p_name);
  if (found == p_map->end()) {
    return;
  }
  AspectVariable* variable = found->m_second;
  ZOR_ASSERT(variable != NULL);
  (void)p_map->remove(p_name);
  variable->release();
}

AspectVariable* AspectVariables::make(const String& p_name, VariableDescriptor* p_descriptor,
                                      VariableValue* p_value) {
  if (p_value->getName() != p_name) {
    p_value->setName(p_name);
  }
  AspectVariable* variable = new AspectVariable();
  variable->setName(p_name);
  (void)variable->setDescriptor(p_descriptor);
  // The type was checked against the descriptor: the variable takes the value.
  const bool_t taken = variable->setValue(p_value);
  ZOR_ASSERT(taken);
  return variable;
}

void AspectVariables::replace(AspectVariablesByName*& p_map, const String& p_name, VariableDescriptor* p_descriptor,
                              VariableValue* p_value) {
  remove(p_map, p_name);
  (void)file(p_map, make(p_name, p_descriptor, p_value));
}

void AspectVariables::copy(AspectVariablesByName*& p_map, const AspectVariablesByName* p_source) {
  if (p_source == nullptr) {
    return;
  }
  if (p_map == nullptr) {
    p_map = new AspectVariablesByName();
  }
  for (auto it = p_source->beginConst(); it != p_source->endConst(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    if (it->m_second->getValue() != nullptr) {
      (void)file(p_map, new AspectVariable(*it->m_second));
    }
  }
}

bool_t AspectVariables::read(IDeserializer* p_deserializer, AspectVariablesByName*& p_map) {
  Array<AspectVariable*> read;
  const bool_t succeeded = VariableItems<AspectVariable>::read(p_deserializer, variableItems(), read);
  for (size_t i = 0; i < read.getSize(); ++i) {
    if (succeeded) {
      (void)file(p_map, read[i]);
    } else {
      read[i]->release();
    }
  }
  return succeeded;
}

bool_t AspectVariables::write(ISerializer* p_serializer, const AspectVariablesByName* p_map, bool_t p_attributePass,
                              bool_t p_structurePass, bool_t& p_flag) {
  Array<const AspectVariable*> written;
  if (p_map != nullptr) {
    for (auto it = p_map->beginConst(); it != p_map->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      if (isWritten(it->m_second)) {
        written.pushBack(it->m_second);
      }
    }
  }
  return VariableItems<AspectVariable>::write(p_serializer, variableItems(), written, p_attributePass,
                                              p_structurePass, p_flag);
}

AspectVariablesByName* AspectVariables::share(AspectVariablesByName* p_map, bool_t p_addRef) {
  if (p_map != nullptr && p_addRef) {
    p_map->addRef();
  }
  return p_map;
}

VariableDescriptor* AspectVariables::findDeclared(const VariableDescriptorsByName& p_descriptors,
                                                  const String& p_name) {
  auto found = p_descriptors.findConst(p_name);
  return found != p_descriptors.endConst() ? found->m_second : nullptr;
}

bool_t AspectVariables::bind(AspectVariable* p_variable, const VariableDescriptorsByName& p_descriptors,
                             const String& p_name) {
  VariableDescriptor* descriptor = findDeclared(p_descriptors, p_name);
  const VariableValue* value = p_variable->getValue();
  if (descriptor == nullptr || value == nullptr || descriptor->getType() != value->getType()) {
    return FALSE;
  }
  (void)p_variable->setDescriptor(descriptor);
  return TRUE;
}

}  // namespace zor
