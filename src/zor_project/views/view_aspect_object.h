// The object operations of the look that view items and view columns share, over their level
// helper: the template's resource reference, the variables and their typed setters, the template
// reference, and the copy of the variables to an instance element. The outermost object, of the
// class's interface, is the one that answers, so that an object built around this one counts.
//
//   class X : public ViewAspectObjectT<T, X, WrapperLevelT<X, W, XLevel>, IX> { ... };
//
// with XLevel deriving from ViewAspectFields.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_template.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/guid_reference.h"
#include "zor_common/variant/variable_value.h"
#include "zor_project/aspects/aspect_variables.h"
#include "zor_project/views/view_aspect_fields.h"

namespace zor {

template <typename T, typename Derived, typename Base, typename Interface>
class ViewAspectObjectT : public Base {
 public:
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override {
    Base::collectResourceGUIDReferences(p_recursive, p_out);
    this->getLevel().collectTemplate(p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    Base::replaceGUIDsWhereAvailable(p_recursive, p_map);
    this->getLevel().replaceTemplate(p_map);
  }

  AspectVariablesByName* getAspectVariables(bool_t p_addRef) const override {
    return this->getLevel().getVariables(p_addRef);
  }
  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OVERRIDE, outer()->)
  bool_t setAspectVariableValue(const String& p_name, VariableValue* p_value) override {
    if (!this->getLevel().setVariable(p_name, p_value)) {
      return FALSE;
    }
    this->getTLIObject()->setDirty(TRUE);
    return TRUE;
  }
  const GUIDReference<ITemplate>& getAspectTemplate() const override { return this->getLevel().m_aspectTemplate; }
  GUIDReference<ITemplate>* getMutableAspectTemplate() override { return &this->getLevel().m_aspectTemplate; }
  void setAspectTemplate(const GUIDReference<ITemplate>& p_template) override {
    if (!this->getLevel().isOtherTemplate(p_template)) {
      return;
    }
    this->getLevel().m_aspectTemplate = p_template;
    this->getTLIObject()->setDirty(TRUE);
  }

  bool_t updateInstanceElementToMatchItem(IElement2D<T>*) override { return TRUE; }
  // The outermost object's dirty flag and map.
  bool_t copyAspectVariablesToInstanceElement(IElement2D<T>* p_element) const override {
    Interface* top = outer();
    return zor_copyViewAspectVariables<T>(top->isDirty(), top->getAspectVariables(FALSE), p_element);
  }

 protected:
  Interface* outer() const {
    IObject* tli = this->getTLIObject();
    Interface* object = tli != nullptr ? dynamic_cast<Interface*>(tli) : nullptr;
    return object != nullptr ? object : const_cast<Derived*>(static_cast<const Derived*>(this));
  }
};

}  // namespace zor
