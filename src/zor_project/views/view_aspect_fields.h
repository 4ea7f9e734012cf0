// The look that view items and view columns share: the template that draws them, named by GUID,
// and their own values for that template's variables, kept in the order they were set. The
// setters that compare a field before they store it and mark the outermost object dirty are an
// accessor column of the level rows (GET_SET_CHANGED), as is the form that marks it on every call
// (GET_SET_TOUCHED).
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/project/aspect_variable.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_template.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/guid_reference.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"
#include "zor_project/aspects/aspect_variables.h"

// GET_SET_CHANGED(getter, setter): the setter leaves an equal value alone, else stores it and
// marks the outermost object dirty (a NaN never equals, so it is stored every time).
#define ZOR_RECORD_ACCESSORS_GET_SET_CHANGED(p_getter, p_setter) ZOR_VIEW_GET_SET_CHANGED, p_getter, p_setter
// GET_SET_TOUCHED(getter, setter): the setter stores the value and marks the object every time.
#define ZOR_RECORD_ACCESSORS_GET_SET_TOUCHED(p_getter, p_setter) ZOR_VIEW_GET_SET_TOUCHED, p_getter, p_setter
#define ZOR_VIEW_GET_SET_CHANGED(p_getter, p_setter, p_kind, p_member) \
  ZOR_VIEW_GET_SET_ON_CHANGE(, p_getter, p_setter, p_kind, p_member)
// The form of GET_SET_CHANGED for a level whose fields others keep a record of: p_afterChange
// runs once the new value is stored, before the object is marked.
#define ZOR_VIEW_GET_SET_ON_CHANGE(p_afterChange, p_getter, p_setter, p_kind, p_member)         \
  ZOR_RECORD_GETTER(p_getter, p_kind, p_member)                                                 \
  void p_setter(zor::RecordFieldAccessType<zor::Field##p_kind> p_value) override {              \
    auto& field = static_cast<ZorOwner*>(this)->getOwnLevel().p_member;                         \
    if (field == p_value) {                                                                     \
      return;                                                                                   \
    }                                                                                           \
    field = p_value;                                                                            \
    p_afterChange                                                                               \
    static_cast<ZorOwner*>(this)->getTLIObject()->setDirty(TRUE);                               \
  }
#define ZOR_VIEW_GET_SET_TOUCHED(p_getter, p_setter, p_kind, p_member)             \
  ZOR_RECORD_GETTER(p_getter, p_kind, p_member)                                    \
  void p_setter(zor::RecordFieldAccessType<zor::Field##p_kind> p_value) override { \
    static_cast<ZorOwner*>(this)->getOwnLevel().p_member = p_value;                \
    static_cast<ZorOwner*>(this)->getTLIObject()->setDirty(TRUE);                  \
  }

namespace zor {

struct ViewAspectFields {
  ViewAspectFields() = default;
  ViewAspectFields(const ViewAspectFields&) = delete;
  ViewAspectFields& operator=(const ViewAspectFields&) = delete;

  void initAspect() { m_aspectVariables = nullptr; }
  void releaseAspect();
  // Every source variable with a value (its descriptor shared, its value cloned) under its value's
  // name, and the template reference as the reference's assignment takes it (its GUID only).
  void copyAspect(const ViewAspectFields& p_src);
  // "aspectVariables" then "aspectTemplate". A variable read has no descriptor yet and is kept
  // when it has a value; the template's descriptors are given at the first use after binding.
  bool_t readAspect(IDeserializer* p_deserializer) {
    return readVariables(p_deserializer) && readTemplate(p_deserializer);
  }
  bool_t writeAspect(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                     bool_t& p_flag) const {
    return writeVariables(p_serializer, p_attributePass, p_structurePass, p_flag) &&
           writeTemplate(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  // The two keys one by one, for a level that writes others between them.
  bool_t readVariables(IDeserializer* p_deserializer);
  bool_t readTemplate(IDeserializer* p_deserializer);
  bool_t writeVariables(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                        bool_t& p_flag) const;
  bool_t writeTemplate(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                       bool_t& p_flag) const;

  // The bound template when the reference is clean and bound to a 2D template, else null.
  ITemplate* boundTemplate() const;
  // Gives each variable without a descriptor the one of its name from p_template; a variable
  // the template does not declare, or of another type, is dropped.
  void bindDescriptors(ITemplate* p_template);
  // The checked set: takes over p_value in every case; TRUE when it was filed.
  bool_t setVariable(const String& p_name, VariableValue* p_value);
  // ("Templates", GUID) for a set template GUID.
  void collectTemplate(HashMultiSet<String, GUID_t>& p_out) const;
  // The mapped GUID, dirty, when p_map holds the template's.
  void replaceTemplate(HashMap<GUID_t, GUID_t>& p_map);
  AspectVariablesByName* getVariables(bool_t p_addRef) const;
  // Whether the reference changes: another GUID or another bound object.
  bool_t isOtherTemplate(const GUIDReference<ITemplate>& p_template) const {
    return m_aspectTemplate.getGUID() != p_template.getGUID() || m_aspectTemplate.getObject() != p_template.getObject()
               ? TRUE
               : FALSE;
  }

  // One reference held to the map and, through it, to each variable; never a null entry.
  AspectVariablesByName* m_aspectVariables = nullptr;
  GUIDReference<ITemplate> m_aspectTemplate;
};

// Hands each variable of p_variables that has a value to p_element, when it is a 2D instance
// element of coordinate type T, with a reference of its own; the element's answer is not looked
// at. Nothing when p_dirty is FALSE.
template <typename T>
bool_t zor_copyViewAspectVariables(bool_t p_dirty, AspectVariablesByName* p_variables, IElement2D<T>* p_element);

// The list a lookup adds its finds to: p_list when the caller gave one, else a new list with one
// reference, the caller's.
inline IListOfObjects* listOrNew(IListOfObjects* p_list) {
  if (p_list != nullptr) {
    return p_list;
  }
  IListOfObjects* list = zor_createObject<IListOfObjects>();
  ZOR_ASSERT(list != NULL);
  return list;
}

}  // namespace zor
