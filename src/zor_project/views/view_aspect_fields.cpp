#include "zor_project/views/view_aspect_fields.h"

#include "zor_common/base/log.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/record_items.h"
#include "zor_project/aspects/variable_items.h"

namespace zor {

namespace {

struct ViewAspectKeys {
  String m_aspectVariables{"aspectVariables"};
  String m_variableType{"AspectVariable"};
  String m_variableStructure{"AspectVariable*"};
  String m_aspectTemplate{"aspectTemplate"};
  String m_templates{"Templates"};
};

const ViewAspectKeys& keys() {
  static const ViewAspectKeys* const s_keys = new ViewAspectKeys();
  return *s_keys;
}

const VariableItemNames& variableItems() {
  static const VariableItemNames s_names = {keys().m_aspectVariables, keys().m_variableType,
                                            keys().m_variableStructure};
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

VariableDescriptor* findDescriptor(ITemplate* p_template, const String& p_name) {
  const VariableDescriptorsByName& descriptors = p_template->getVariableDescriptors();
  auto found = descriptors.findConst(p_name);
  return found != descriptors.endConst() ? found->m_second : nullptr;
}

// Files p_variable under its value's name, taking over its reference; a variable without a value
// or of a name filed already is released.
void fileVariable(AspectVariablesByName*& p_map, AspectVariable* p_variable) {
  const VariableValue* value = p_variable->getValue();
  if (value == nullptr) {
    p_variable->release();
    return;
  }
  if (p_map == nullptr) {
    p_map = new AspectVariablesByName();
  }
  if (!p_map->pushBack(value->getName(), p_variable, nullptr)) {
    p_variable->release();
  }
}

}  // namespace

void ViewAspectFields::releaseAspect() {
  if (m_aspectVariables != nullptr) {
    for (auto it = m_aspectVariables->begin(); it != m_aspectVariables->end(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      it->m_second->release();
    }
    m_aspectVariables->release();
    m_aspectVariables = nullptr;
  }
  m_aspectTemplate.clear();
}

void ViewAspectFields::copyAspect(const ViewAspectFields& p_src) {
  if (p_src.m_aspectVariables != nullptr) {
    m_aspectVariables = new AspectVariablesByName();
    for (auto it = p_src.m_aspectVariables->beginConst(); it != p_src.m_aspectVariables->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      if (it->m_second->getValue() != nullptr) {
        fileVariable(m_aspectVariables, new AspectVariable(*it->m_second));
      }
    }
  }
  m_aspectTemplate = p_src.m_aspectTemplate;
}

bool_t ViewAspectFields::readAspect(IDeserializer* p_deserializer) {
  Array<AspectVariable*> read;
  const bool_t succeeded = VariableItems<AspectVariable>::read(p_deserializer, variableItems(), read);
  for (size_t i = 0; i < read.getSize(); ++i) {
    if (succeeded) {
      fileVariable(m_aspectVariables, read[i]);
    } else {
      read[i]->release();
    }
  }
  return succeeded && RecordItems::readNested(p_deserializer, keys().m_aspectTemplate,
                                              static_cast<ObjectGUIDReference&>(m_aspectTemplate));
}

bool_t ViewAspectFields::writeAspect(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                     bool_t& p_flag) const {
  Array<const AspectVariable*> written;
  if (m_aspectVariables != nullptr) {
    for (auto it = m_aspectVariables->beginConst(); it != m_aspectVariables->endConst(); ++it) {
      ZOR_ASSERT(it->m_second != NULL);
      if (isWritten(it->m_second)) {
        written.pushBack(it->m_second);
      }
    }
  }
  return VariableItems<AspectVariable>::write(p_serializer, variableItems(), written, p_attributePass,
                                              p_structurePass, p_flag) &&
         RecordItems::writeNested(p_serializer, keys().m_aspectTemplate,
                                  static_cast<const ObjectGUIDReference&>(m_aspectTemplate), p_attributePass,
                                  p_structurePass, p_flag);
}

ITemplate* ViewAspectFields::boundTemplate() const {
  if (m_aspectTemplate.isDirty()) {
    return nullptr;
  }
  IObject* bound = m_aspectTemplate.getObject();
  if (bound == nullptr || !bound->findClassGUID(ZOR_TEMPLATE_2D_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<ITemplate*>(bound);
}

void ViewAspectFields::bindDescriptors(ITemplate* p_template) {
  if (m_aspectVariables == nullptr) {
    return;
  }
  Array<String> dropped;
  for (auto it = m_aspectVariables->begin(); it != m_aspectVariables->end(); ++it) {
    AspectVariable* variable = it->m_second;
    if (variable->getDescriptor() != nullptr) {
      continue;
    }
    VariableDescriptor* descriptor = findDescriptor(p_template, it->m_first);
    if (descriptor == nullptr || variable->getValue() == nullptr ||
        descriptor->getType() != variable->getValue()->getType()) {
      dropped.pushBack(it->m_first);
      continue;
    }
    (void)variable->setDescriptor(descriptor);
  }
  for (size_t i = 0; i < dropped.getSize(); ++i) {
    auto found = m_aspectVariables->find(dropped[i]);
    AspectVariable* variable = found->m_second;
    (void)m_aspectVariables->remove(dropped[i]);
    variable->release();
  }
}

bool_t ViewAspectFields::setVariable(const String& p_name, VariableValue* p_value) {
  if (p_value == nullptr) {
    return FALSE;
  }
  ITemplate* bound = boundTemplate();
  VariableDescriptor* descriptor = bound != nullptr ? findDescriptor(bound, p_name) : nullptr;
  if (descriptor == nullptr || descriptor->getType() != p_value->getType()) {
    p_value->release();
    return FALSE;
  }
  bindDescriptors(bound);
  if (m_aspectVariables == nullptr) {
    m_aspectVariables = new AspectVariablesByName();
  }
  auto found = m_aspectVariables->find(p_name);
  if (found != m_aspectVariables->end()) {
    AspectVariable* old = found->m_second;
    (void)m_aspectVariables->remove(p_name);
    old->release();
  }
  // Filed and written under the name it is set by, so a read files it there again.
  if (p_value->getName() != p_name) {
    p_value->setName(p_name);
  }
  AspectVariable* variable = new AspectVariable();
  variable->setName(p_name);
  (void)variable->setDescriptor(descriptor);
  const bool_t taken = variable->setValue(p_value);
  ZOR_ASSERT(taken);
  (void)m_aspectVariables->pushBack(p_name, variable, nullptr);
  return TRUE;
}

void ViewAspectFields::collectTemplate(HashMultiSet<String, GUID_t>& p_out) const {
  if (m_aspectTemplate.getGUID() != GUID_t()) {
    p_out.pushBack(keys().m_templates, m_aspectTemplate.getGUID());
  }
}

void ViewAspectFields::replaceTemplate(HashMap<GUID_t, GUID_t>& p_map) {
  if (m_aspectTemplate.getGUID() == GUID_t()) {
    return;
  }
  auto found = p_map.find(m_aspectTemplate.getGUID());
  if (found != p_map.end()) {
    m_aspectTemplate.setGUID(found->m_second);
  }
}

AspectVariablesByName* ViewAspectFields::getVariables(bool_t p_addRef) const {
  if (m_aspectVariables != nullptr && p_addRef) {
    m_aspectVariables->addRef();
  }
  return m_aspectVariables;
}

template <typename T>
bool_t zor_copyViewAspectVariables(bool_t p_dirty, AspectVariablesByName* p_variables, IElement2D<T>* p_element) {
  if (!p_dirty || p_variables == nullptr || p_element == nullptr ||
      !p_element->findClassGUID(ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID)) {
    return TRUE;
  }
  IInstanceElement2D<T>* instance = dynamic_cast<IInstanceElement2D<T>*>(p_element);
  if (instance == nullptr) {
    return TRUE;
  }
  for (auto it = p_variables->begin(); it != p_variables->end(); ++it) {
    VariableValue* value = it->m_second != nullptr ? it->m_second->getValue() : nullptr;
    if (value != nullptr) {
      value->addRef();
      (void)instance->setAspectVariableValue(value->getName(), value);
    }
  }
  return TRUE;
}

template bool_t zor_copyViewAspectVariables<float>(bool_t, AspectVariablesByName*, IElement2D<float>*);
template bool_t zor_copyViewAspectVariables<double>(bool_t, AspectVariablesByName*, IElement2D<double>*);

}  // namespace zor
