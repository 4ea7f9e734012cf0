#include "zor_project/views/view_aspect_fields.h"

#include "zor_common/base/log.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/record_items.h"

namespace zor {

namespace {

struct ViewAspectKeys {
  String m_aspectTemplate{"aspectTemplate"};
  String m_templates{"Templates"};
};

const ViewAspectKeys& keys() {
  static const ViewAspectKeys* const s_keys = new ViewAspectKeys();
  return *s_keys;
}

}  // namespace

void ViewAspectFields::releaseAspect() {
  AspectVariables::release(m_aspectVariables);
  m_aspectTemplate.clear();
}

void ViewAspectFields::copyAspect(const ViewAspectFields& p_src) {
  AspectVariables::copy(m_aspectVariables, p_src.m_aspectVariables);
  m_aspectTemplate = p_src.m_aspectTemplate;
}

bool_t ViewAspectFields::readVariables(IDeserializer* p_deserializer) {
  return AspectVariables::read(p_deserializer, m_aspectVariables);
}

bool_t ViewAspectFields::readTemplate(IDeserializer* p_deserializer) {
  return RecordItems::readNested(p_deserializer, keys().m_aspectTemplate,
                                 static_cast<ObjectGUIDReference&>(m_aspectTemplate));
}

bool_t ViewAspectFields::writeVariables(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                        bool_t& p_flag) const {
  return AspectVariables::write(p_serializer, m_aspectVariables, p_attributePass, p_structurePass, p_flag);
}

bool_t ViewAspectFields::writeTemplate(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                       bool_t& p_flag) const {
  return RecordItems::writeNested(p_serializer, keys().m_aspectTemplate,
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
    if (!AspectVariables::bind(variable, p_template->getVariableDescriptors(), it->m_first)) {
      dropped.pushBack(it->m_first);
    }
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
  VariableDescriptor* descriptor =
      bound != nullptr ? AspectVariables::findDeclared(bound->getVariableDescriptors(), p_name) : nullptr;
  if (descriptor == nullptr || descriptor->getType() != p_value->getType()) {
    p_value->release();
    return FALSE;
  }
  bindDescriptors(bound);
  AspectVariables::replace(m_aspectVariables, p_name, descriptor, p_value);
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
  return AspectVariables::share(m_aspectVariables, p_addRef);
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
