// One look of an element that has several: named by feature, state and action, it lists by GUID
// the element's children that draw it and holds the look's variable values, typed by declarations
// the element owns and shares with its other looks. The element picks a look by its three names
// and copies its values into those children. The operations come after IObject's in a fixed
// order, the typed setters in the order of aspect_variable_setters.h.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/aspect_variable.h"
#include "zor_common/project/aspect_variable_setters.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

typedef ObjectReserved ElementAspectReserved;
// The variables of an aspect by name; one reference held to each.
typedef HashMap<String, AspectVariable*> AspectVariablesByName;
// The declarations an element shares with its aspects, by name.
typedef HashMap<String, VariableDescriptor*> AspectVariableDescriptors;

#define ZOR_ELEMENT_ASPECT_OPERATIONS(X)                                                                           \
  X(PLAIN, const String&, getFeature, (), (), const)                                                               \
  X(PLAIN, void, setFeature, (const String& p_feature), (p_feature), )                                             \
  X(PLAIN, const String&, getState, (), (), const)                                                                 \
  X(PLAIN, void, setState, (const String& p_state), (p_state), )                                                   \
  X(PLAIN, const String&, getAction, (), (), const)                                                                \
  X(PLAIN, void, setAction, (const String& p_action), (p_action), )                                                \
  /* Unbound: the owning element binds it to the child of that GUID. */                                            \
  X(PLAIN, void, pushBackElementLayer, (const GUID_t& p_guid), (p_guid), )                                         \
  /* FALSE, nothing changed, for an index at or past the count. */                                                 \
  X(CHECKED, bool_t, removeElementLayer, (uint32_t p_index), (p_index), )                                          \
  X(PLAIN, void, clearAllElementLayers, (), (), )                                                                  \
  X(PLAIN, const Array<ObjectGUIDReference>*, getElementLayers, (), (), const)                                     \
  X(PLAIN, Array<ObjectGUIDReference>*, getMutableElementLayers, (), (), )                                         \
  /* Holds one reference to p_descriptors (null allowed) in place of the map held; every stored */                 \
  /* variable then takes the descriptor of its name, when it has the variable's type. */                           \
  X(PLAIN, void, setVariableDescriptors, (AspectVariableDescriptors* p_descriptors), (p_descriptors), )            \
  /* Null without variables; p_addRef adds a reference for the caller. */                                          \
  X(PLAIN, AspectVariablesByName*, getAspectVariables, (bool_t p_addRef), (p_addRef), )                            \
  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OPERATION, X)                                        \
  /* Takes over the caller's reference in every case. FALSE, the value released, without a */                      \
  /* descriptor map, for an undeclared name or for a value of another type than the declared one. */               \
  X(CHECKED, bool_t, setAspectVariableValue, (const String& p_name, VariableValue* p_value), (p_name, p_value), )  \
  X(PLAIN, ElementAspectReserved*, getElementAspectReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IElementAspect, IObject, ZOR_ELEMENT_ASPECT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IElementAspect, "ElementAspect", Project, ELEMENT_ASPECT)
