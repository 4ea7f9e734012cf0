// The map of aspect variables that a look, an instance element, a view item and a view column
// keep: created on the first variable, one reference held to it and, through it, to each variable,
// never a null entry, kept in the order the variables were filed. A variable read from a document
// carries a name and a value but no descriptor yet; it is kept, and its owner gives it the
// template's declaration once one is bound. The steps here are the ones every owner takes alike;
// when a descriptor is attached and what becomes of a variable without one is the owner's.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/project/aspect_variable.h"
#include "zor_common/project/aspect_variable_setters.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_template.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

struct AspectVariables {
  // Releases every variable and the map; the map pointer becomes null.
  static void release(AspectVariablesByName*& p_map);
  // Files p_variable under its value's name, creating the map when there is none, and takes over
  // its reference; FALSE, the variable released, without a value or when the name is filed already.
  static bool_t file(AspectVariablesByName*& p_map, AspectVariable* p_variable);
  // Releases and removes the variable of p_name, if there is one.
  static void remove(AspectVariablesByName* p_map, const String& p_name);
  // A new variable of p_name sharing p_descriptor and holding p_value, whose type the caller checked
  // against the descriptor's; its name is p_name's, as is the value's, so that a read files it under
  // that name again.
  static AspectVariable* make(const String& p_name, VariableDescriptor* p_descriptor, VariableValue* p_value);
  // The variable of p_name removed, then the one make() gives filed last, so a replaced variable
  // moves to the end of the order.
  static void replace(AspectVariablesByName*& p_map, const String& p_name, VariableDescriptor* p_descriptor,
                      VariableValue* p_value);
  // Into a map of its own, a new variable for every source variable with a value (its descriptor
  // shared, its value cloned); a source with a map gives a map, even when no variable has a value.
  static void copy(AspectVariablesByName*& p_map, const AspectVariablesByName* p_source);
  // "aspectVariables": every variable read that has a value is filed, the first of a name winning.
  // On FALSE nothing read is kept.
  static bool_t read(IDeserializer* p_deserializer, AspectVariablesByName*& p_map);
  // "aspectVariables": the variables with a value whose descriptor, if there is one, is not
  // temporary, in the map's order; written also when none qualifies.
  static bool_t write(ISerializer* p_serializer, const AspectVariablesByName* p_map, bool_t p_attributePass,
                      bool_t p_structurePass, bool_t& p_flag);
  // The map, with a reference added for the caller when asked and there is one.
  static AspectVariablesByName* share(AspectVariablesByName* p_map, bool_t p_addRef);
  // The declaration of p_name among p_descriptors, or null.
  static VariableDescriptor* findDeclared(const VariableDescriptorsByName& p_descriptors, const String& p_name);
  // Gives p_variable the declaration of p_name among p_descriptors when it is declared with the
  // type of the variable's value; FALSE, nothing changed, without a value, a declaration or a match.
  static bool_t bind(AspectVariable* p_variable, const VariableDescriptorsByName& p_descriptors, const String& p_name);
};

// The typed setters' values, named after the variable they are set for.
struct AspectVariableValues {
  template <typename V>
  static VariableValue* makePLAIN(const String& p_name, const V& p_value) {
    return zor_createVariableValue<V>(p_name, p_value);
  }
  template <typename V>
  static VariableValue* makeBOOLEAN(const String& p_name, const V& p_value) {
    return zor_createBooleanVariableValue(p_name, p_value);
  }
  // The value owns the object: a copy written from it into a field holds a clone.
  template <typename V>
  static VariableValue* makeOWNED(const String& p_name, const V& p_value) {
    VariableValue* value = zor_createVariableValue<V>(p_name, p_value);
    value->setBorrowedObject(FALSE);
    return value;
  }
};

}  // namespace zor

// One typed setter of ZOR_ASPECT_VARIABLE_SETTER_KINDS, building its value and handing it to
// p_target's setAspectVariableValue (p_target is an object access such as this-> or top()->):
// ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OVERRIDE, top()->).
#define ZOR_ASPECT_VARIABLE_SETTER_OVERRIDE(p_target, p_suffix, p_parameter, p_type, p_form)          \
  bool_t setAspectVariableValue##p_suffix(const String& p_name, p_parameter p_value) override {       \
    return p_target setAspectVariableValue(p_name,                                                    \
                                           zor::AspectVariableValues::make##p_form<p_type>(p_name, p_value)); \
  }
